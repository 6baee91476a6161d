/*
 * Drives a video wall: it maps monitors, each one output of a decoder split into windows, onto
 * decode channels, and starts, cycles or stops camera streams in those windows. Monitors name
 * their decoder and output by index into m_decoders and that decoder's outputs, while m_monitors
 * holds copies of the wall last loaded or saved. GetMonitors builds the wall from the stored
 * records, and SaveMonitors programs the decoders first and then writes the records in one batch,
 * undoing both if the batch fails. The decode calls work on a monitor's selected window:
 * PrepareWindow finds its decode channel, the decoder is told, and after that the stored streams
 * and window states are updated. Failures are reported through SetError together with a false, a
 * result code or an empty handle, though some lookups return empty without setting an error.
 */
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorCode.h"

#include <devlink/Devlink.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Vantic {

namespace {

// Used by StartCycleDecode when the system parameters are absent or hold a time that is not
// positive.
constexpr int kDefaultCycleSeconds = 10;
// Byte ranges inside DLK_MATRIX_STREAM_SOURCE that StartCycleDecode copies into a cycle list
// entry. The two parts adjoin: the server part runs from 4 to 4 + 220 = 224, where the device part
// begins, and that one ends at 224 + 268 = 492. They must be kept in step with the layout of the
// library's structure.
constexpr size_t kServerPartAt = 4;
constexpr size_t kServerPartBytes = 220;
constexpr size_t kDevicePartAt = 224;
constexpr size_t kDevicePartBytes = 268;
// Upper limit for strncmp in GetWindowStream, so at most 16 characters of an address are compared.
constexpr size_t kAddressCompareBytes = 16;

// Region usage stored in the table from a window role, and back.
int UsageOfRole(int role)
{
    switch (role) {
    case WINDOW_ROLE_ALARM:
        return 2;
    case WINDOW_ROLE_OTHER:
        return 1;
    default:
        return 0;
    }
}

// Inverse of UsageOfRole for the values it writes: alarm is stored as 2 and read back as alarm. A
// usage other than 1 or 2 reads as preview, so an unknown number in the table still gives a usable
// role.
int RoleOfUsage(int usage)
{
    switch (usage) {
    case 1:
        return WINDOW_ROLE_OTHER;
    case 2:
        return WINDOW_ROLE_ALARM;
    default:
        return WINDOW_ROLE_PREVIEW;
    }
}

// Both ends are included and counted from first: Range(1, 4, 7) gives 5, 6, 7, 8.
std::vector<int> Range(int first, int from, int to)
{
    std::vector<int> values;
    for (int offset = from; offset <= to; ++offset)
        values.push_back(first + offset);
    return values;
}

// Lists the decode channels an output of this decoder kind may use, in the order they are to be
// tried. The ranges of different outputs can overlap, so the caller has to skip channels that are
// already taken. An empty result means that the output gets no channel at all.
std::vector<int> FixedCandidates(int kind, int first, const tagDecoderOutputData& output)
{
    const bool vga = output.OutputType == DEC_OUTPUT_VGA;
    const bool bnc = output.OutputType == DEC_OUTPUT_BNC;
    const int number = output.OutputNo;
    switch (kind) {
    case DECODER_KIND_29_ONE_BNC:
    case DECODER_KIND_27_ONE_BNC:
    case DECODER_KIND_28:
        return Range(first, 0, 3);
    // The first VGA output may draw on all eight channels. The second one shares the upper four
    // with BNC 11 and 12, while BNC 9 and 10 share the lower four.
    case DECODER_KIND_27_FOUR_BNC:
        if (vga && number == 1)
            return Range(first, 0, 7);
        if (vga && number == 2)
            return Range(first, 4, 7);
        if (bnc && (number == 9 || number == 10))
            return Range(first, 0, 3);
        if (bnc && (number == 11 || number == 12))
            return Range(first, 4, 7);
        return {};
    case DECODER_KIND_27_EIGHT_BNC:
        if (vga && number == 1)
            return Range(first, 0, 15);
        // Each of these outputs has its own block of four: number 3 gives offsets 8 to 11.
        if (vga && number >= 2 && number <= 4)
            return Range(first, 4 * (number - 1), 4 * (number - 1) + 3);
        if (bnc && number >= 9 && number <= 16) {
            // BNC outputs share a block in pairs, by integer division: 13 and 14 both give block
            // 2, offsets 8 to 11, the same block as VGA output 3.
            const int block = (number - 9) / 2;
            return Range(first, 4 * block, 4 * block + 3);
        }
        return {};
    default:
        return {};
    }
}

bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// The five managers must already be available from the context, because each pointer it returns is
// dereferenced at once.
std::unique_ptr<CTvwallCtrl> CTvwallCtrl::Create(CModuleContext& context)
{
    return std::make_unique<CTvwallCtrl>(*context.Get<CDecoderMgr>(), *context.Get<CDeviceMgr>(),
                                         *context.Get<CGroupMgr>(), *context.Get<CSMSMgr>(),
                                         *context.Get<CSystemParamMgr>());
}

CTvwallCtrl::CTvwallCtrl(CDecoderMgr& decoderMgr, CDeviceMgr& deviceMgr, CGroupMgr& groupMgr,
                         CSMSMgr& smsMgr, CSystemParamMgr& paramMgr)
    : m_decoderMgr(decoderMgr)
    , m_deviceMgr(deviceMgr)
    , m_groupMgr(groupMgr)
    , m_smsMgr(smsMgr)
    , m_paramMgr(paramMgr)
{
    // The decoder list is taken once, here. Later changes reach it through AddDecoder and
    // RemoveDecoder.
    m_decoderMgr.GetAllDecoders(m_decoders);
}

// Reads the library's last error, so it belongs directly after the failed call, before another
// library call can replace that value.
void CTvwallCtrl::SetLibraryError()
{
    SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_DEVLINK, static_cast<int>(DLK_GetLastError()));
}

// The index is a position in m_decoders, the same number a MonitorInfo carries. Out of range gives
// an empty handle, which callers test instead of checking the index themselves.
CHandle<CDecoder> CTvwallCtrl::GetDecoder(int decoderIndex)
{
    if (decoderIndex < 0 || decoderIndex >= static_cast<int>(m_decoders.size()))
        return CHandle<CDecoder>();
    return m_decoders[static_cast<size_t>(decoderIndex)];
}

void CTvwallCtrl::GetDecoders(std::vector<CHandle<CDecoder>>& decoders)
{
    decoders = m_decoders;
}

// New decoders go to the end, so the indices already held by monitors keep their meaning. Empty
// handles and decoders already listed are ignored.
void CTvwallCtrl::AddDecoder(const CHandle<CDecoder>& hDecoder)
{
    if (hDecoder.Empty())
        return;
    if (std::find(m_decoders.begin(), m_decoders.end(), hDecoder) == m_decoders.end())
        m_decoders.push_back(hDecoder);
}

// Decoders behind the removed one move down a place: after index 0 is removed, the former index 1
// is index 0. An index taken before this call may therefore name another decoder afterwards.
void CTvwallCtrl::RemoveDecoder(const CHandle<CDecoder>& hDecoder)
{
    m_decoders.erase(std::remove(m_decoders.begin(), m_decoders.end(), hDecoder),
                     m_decoders.end());
}

// Gives an empty handle when the decoder index is out of range, so one test on the result covers a
// bad decoder as well.
CHandle<CDecOutput> CTvwallCtrl::GetOutput(int decoderIndex, int outputIndex)
{
    CHandle<CDecoder> hDecoder = GetDecoder(decoderIndex);
    if (hDecoder.Empty())
        return CHandle<CDecOutput>();
    return hDecoder->GetOutput(outputIndex);
}

// Asks the decoder for the current settings of one output, addressed by its OutputNo and not by
// its index in the decoder. hOutput must not be empty. No error is set on failure: callers that
// report it call SetLibraryError themselves, and others just move on.
bool CTvwallCtrl::ReadDisplayConfig(int userId, const CHandle<CDecOutput>& hOutput,
                                    DLK_MATRIX_DISPLAY_CFG& config)
{
    // Zeroed on each call, so a config variable that is used again carries nothing over from an
    // earlier read. The size field is filled in before the library sees the structure.
    std::memset(&config, 0, sizeof(config));
    config.size = sizeof(config);
    return DLK_MatrixGetDisplayCfg(userId,
                                   static_cast<uint32_t>(hOutput->GetDecOutputInfo()->OutputNo),
                                   &config)
           != 0;
}

// Appends one new MonitorInfo per placed output to the caller's vector, then makes the vector's
// whole content the current wall. The caller owns the raw pointers. With TVWALL_MONITORS_REFRESH
// it also logs in to the decoders and starts decoding again in windows that have stored streams
// and an enabled channel.
void CTvwallCtrl::GetMonitors(std::vector<MonitorInfo*>& monitors, TvwallMonitorRefresh refresh)
{
    for (int i = 0; i < static_cast<int>(m_decoders.size()); ++i) {
        CHandle<CDecoder> hDecoder = m_decoders[static_cast<size_t>(i)];
        if (hDecoder.Empty())
            continue;
        const std::string decoderName = hDecoder->GetDecoderInfo()->Name;
        for (int j = 0; j < hDecoder->GetOutputCount(); ++j) {
            CHandle<CDecOutput> hOutput = hDecoder->GetOutput(j);
            if (hOutput.Empty())
                continue;
            const tagDecoderOutputData output = *hOutput->GetDecOutputInfo();
            // A size of zero marks an output that is not on the wall. StoreMonitors writes 0 by 0
            // to each output before it places the monitors.
            if (output.Width == 0 || output.Height == 0)
                continue;
            std::vector<tagDecoderOutputRegionData> regions;
            m_decoderMgr.GetOutputRegions(regions, output.LSH);

            auto pMonitor = std::make_unique<MonitorInfo>();
            pMonitor->SetDecoderIndex(i);
            pMonitor->SetOutputIndex(j);
            pMonitor->SetMonitorNo(MonitorInfo::MakeMonitorNo(i, j));
            // Types 0 to 4 become kinds 1 to 5. A type outside that range is treated like type 0
            // and gives kind 1.
            const bool knownType = output.OutputType >= 0 && output.OutputType <= 4;
            pMonitor->SetOutputKind(knownType ? output.OutputType + 1 : 1);
            pMonitor->SetName(decoderName + "_" + output.Name);
            pMonitor->SetRect(MonitorRect(output.XPos, output.YPos, output.Width, output.Height));
            pMonitor->SetWindowCount(output.DivideType);
            // Region k supplies the role of window k. Regions beyond the division are ignored, and
            // windows without a region keep the role a new MonitorInfo has.
            for (int k = 0; k < static_cast<int>(regions.size()) && k < output.DivideType; ++k)
                pMonitor->SetWindowRole(k, RoleOfUsage(regions[static_cast<size_t>(k)].Usage));

            if (refresh == TVWALL_MONITORS_REFRESH) {
                hDecoder->Login();
                DLK_MATRIX_DISPLAY_CFG config;
                const int userId = hDecoder->GetUserID();
                // An output whose settings cannot be read is left out of the result, and its
                // MonitorInfo is freed by the unique_ptr.
                if (!ReadDisplayConfig(userId, hOutput, config))
                    continue;
                // The decoder's value is the window number plus the start channel, as SetSound
                // writes it. With start channel 1, a value of 3 means window 2.
                if (config.audioOn != 0)
                    pMonitor->SetSoundWindow(config.audioWindow - hDecoder->GetStartDecChannel(),
                                             true);
                for (int p = 0; p < output.DivideType && p < kMonitorMaxWindows; ++p) {
                    std::vector<CHandle<CStream>> streams;
                    GetWindowStreams(streams, hOutput, p);
                    // A window without stored streams is left as the decoder has it.
                    if (streams.empty())
                        continue;
                    if (!ReadDisplayConfig(userId, hOutput, config))
                        continue;
                    // The join table leads from the window to the decode channel feeding it, and
                    // the two status queries below go by that channel.
                    const uint32_t channel = config.joinDecodeChannel[p];
                    uint32_t enabled = 0;
                    uint32_t cycling = 0;
                    if (DLK_MatrixGetDecChanEnable(userId, channel, &enabled) == 0
                        || DLK_MatrixGetLoopDecChanEnable(userId, channel, &cycling) == 0) {
                        continue;
                    }
                    if (streams.size() == 1) {
                        if (enabled != 0) {
                            // The start calls take their target from the monitor's selected
                            // window, so it has to be set first. After a refresh, the selection
                            // stays on the last window that was started here.
                            pMonitor->SetSelectedWindow(p);
                            StartDynamicDecode(streams.front(), pMonitor.get());
                        }
                        // The cycle mark follows the number of stored streams, one or several,
                        // even when the channel is disabled and nothing was started.
                        pMonitor->SetCycleWindow(p, false);
                    } else {
                        // A paused cycle is sent again too, but with cycling off, so that it stays
                        // paused.
                        if (enabled != 0 && (cycling == 0 || cycling == 1)) {
                            pMonitor->SetSelectedWindow(p);
                            StartCycleDecode(streams, pMonitor.get(),
                                             cycling == 1 ? TVWALL_CYCLE_ON : TVWALL_CYCLE_OFF);
                        }
                        pMonitor->SetCycleWindow(p, true);
                    }
                }
            }
            // Ownership passes to the caller here. Until this point, leaving the loop body frees
            // the monitor.
            monitors.push_back(pMonitor.release());
        }
    }
    SetMonitors(monitors);
}

// Replaces the current wall with copies, so the caller's objects may be freed afterwards. The
// pointers must not lead into m_monitors itself, because it is cleared before they are read. Null
// entries are skipped.
void CTvwallCtrl::SetMonitors(const std::vector<MonitorInfo*>& monitors)
{
    m_monitors.clear();
    for (const MonitorInfo* pMonitor : monitors) {
        if (pMonitor != nullptr)
            m_monitors.push_back(*pMonitor);
    }
}

// Picks a decode channel for each window of one output and returns them in window order.
// usedChannels is shared by the outputs of one decoder and grows here, which stops two windows
// from getting the same channel. A window for which no channel is left keeps 0.
std::vector<int> CTvwallCtrl::AssignDecodeChannels(int decoderKind, int firstChannel,
                                                   int decoderChannelCount,
                                                   const tagDecoderOutputData& output,
                                                   const std::vector<int>& outputChannels,
                                                   int preferredChannel,
                                                   std::vector<int>& usedChannels)
{
    const bool multi = decoderKind == DECODER_KIND_MULTI_INTERFACE;
    // A multi-interface decoder is limited by the channels listed for this output, the other kinds
    // by the channel count of the whole decoder.
    const int channelCount =
        multi ? static_cast<int>(outputChannels.size()) : decoderChannelCount;
    // The smallest of the three limits wins, and a negative one counts as no windows. This also
    // bounds the index that ApplyDisplayConfig uses in the join table.
    const int windows = std::max(0, std::min({output.DivideType, channelCount,
                                              kMonitorMaxWindows}));
    std::vector<int> joins(static_cast<size_t>(windows), 0);
    const std::vector<int> fixed = FixedCandidates(decoderKind, firstChannel, output);
    for (int w = 0; w < windows; ++w) {
        int chosen = -1;
        if (multi) {
            // Windows spread over the channel groups of four, from the output's own first.
            for (int remainder = 0; remainder < 4 && chosen < 0; ++remainder) {
                // The first pass takes offsets from the preferred channel up, the second also
                // those below it. With offsets 0 to 7, preferred 4, first channel 1 and nothing
                // used, four windows get channels 5, 1, 6, 2: offsets 4 and 0 have remainder 0,
                // offsets 5 and 1 have remainder 1.
                for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
                    for (int offset : outputChannels) {
                        if (offset % 4 != remainder || (pass == 0 && offset < preferredChannel))
                            continue;
                        if (!Contains(usedChannels, firstChannel + offset)) {
                            chosen = firstChannel + offset;
                            break;
                        }
                    }
                }
            }
        } else {
            // The candidates are tried in order, so an output programmed earlier takes the lowest
            // channels of a shared range and later ones get what remains.
            for (int candidate : fixed) {
                if (!Contains(usedChannels, candidate)) {
                    chosen = candidate;
                    break;
                }
            }
        }
        if (chosen >= 0) {
            usedChannels.push_back(chosen);
            joins[static_cast<size_t>(w)] = chosen;
        }
    }
    return joins;
}

// Sends one output its new division and channels. The settings read beforehand are handed back in
// previous, so that RestoreDecoders can undo the change. The decoder must already be logged in, as
// no login is tried here. On a false return the error is set, and channels may already have been
// added to usedChannels.
bool CTvwallCtrl::ApplyDisplayConfig(const CHandle<CDecoder>& hDecoder,
                                     const CHandle<CDecOutput>& hOutput, int windowCount,
                                     std::vector<int>& usedChannels,
                                     DLK_MATRIX_DISPLAY_CFG& previous)
{
    if (hDecoder.Empty() || hOutput.Empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return false;
    }
    if (!hDecoder->IsLogin()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_LOGIN);
        return false;
    }
    const int userId = hDecoder->GetUserID();
    DLK_MATRIX_DISPLAY_CFG config;
    if (!ReadDisplayConfig(userId, hOutput, config)) {
        SetLibraryError();
        return false;
    }
    previous = config;
    // Clears the joins of the old division. Going from nine windows to four would otherwise leave
    // the old channels joined to windows 4 to 8.
    std::memset(config.joinDecodeChannel, 0, sizeof(config.joinDecodeChannel));
    // A copy carries the new division into the assignment. The output's own record stays as it is
    // until StoreMonitors writes it.
    tagDecoderOutputData output = *hOutput->GetDecOutputInfo();
    output.DivideType = windowCount;
    const std::vector<int> joins = AssignDecodeChannels(
        hDecoder->GetDecoderKind(), hDecoder->GetStartDecChannel(), hDecoder->GetDecChanCount(),
        output, hOutput->GetDecChannelList(), hOutput->GetPreferredDecChannel(), usedChannels);
    for (size_t w = 0; w < joins.size(); ++w)
        config.joinDecodeChannel[w] = static_cast<uint8_t>(joins[w]);
    config.windowMode = static_cast<uint32_t>(output.DivideType);
    // Asked through the gate as a part of its decoder's layout (ProgramDecoders).
    if (DLK_MatrixSetDisplayCfg(userId, static_cast<uint32_t>(output.OutputNo), &config) == 0) {
        SetLibraryError();
        return false;
    }
    return true;
}

// What is needed to undo one output: its decoder, its number there, and the settings it had before
// ApplyDisplayConfig changed them.
struct CTvwallCtrl::ProgrammedOutput
{
    CHandle<CDecoder> hDecoder;
    uint32_t outputNo = 0;
    DLK_MATRIX_DISPLAY_CFG previous{};
};

// ProgramDecoders and StoreMonitors both go through this choice instead of using the monitor's
// count directly. For example, a monitor asking for 9 windows on an output that offers 1 and 4
// gets 1.
int CTvwallCtrl::StoredWindowCount(const CHandle<CDecOutput>& hOutput, int windowCount)
{
    // The monitor's division when the output offers it, else one window where that is
    // offered, else what the output had.
    if (hOutput->IsDivideSupported(windowCount))
        return windowCount;
    return hOutput->IsDivideSupported(1) ? 1 : hOutput->GetDecOutputInfo()->DivideType;
}

// Returns false only when an output could not be programmed; the outputs changed before it are
// then sent their old settings. A gate that lets nothing more through is not a failure: the result
// is true and the decoders left out are listed in unsent, so callers must look at both.
bool CTvwallCtrl::ProgramDecoders(const std::vector<MonitorInfo*>& monitors,
                                  std::vector<ProgrammedOutput>& programmed,
                                  std::vector<int>& unsent)
{
    // Starts empty for each decoder, so the channels are handed out afresh and the old joins do
    // not count as taken.
    std::vector<std::vector<int>> usedChannels(m_decoders.size());
    // Decoder after decoder, each with its monitors in their order: the channels each one
    // hands out are the same as in the monitors' order, and a stop never leaves a decoder
    // with some outputs on new channels and others on old ones that may be the same.
    std::vector<int> decoderOrder;
    // Keeps the order in which decoders first appear: monitors on decoders 2, 0, 2 give the order
    // 2, 0.
    for (const MonitorInfo* pMonitor : monitors) {
        if (pMonitor != nullptr && !Contains(decoderOrder, pMonitor->GetDecoderIndex()))
            decoderOrder.push_back(pMonitor->GetDecoderIndex());
    }
    for (int decoder : decoderOrder) {
        // One write through the gate per decoder, noted under its row: once the call that
        // saves ended, no decoder is sent anything more.
        CDeviceWriteGate::MarkSection(decoder);
        CDeviceWrite write("decoder layout");
        // Once one decoder is held back, the later ones are too, without asking the gate again. If
        // the gate closes at the second of decoders 0, 1, 2, unsent becomes 1, 2.
        if (!unsent.empty() || !write.MayGo()) {
            unsent.push_back(decoder);
            continue;
        }
        for (const MonitorInfo* pMonitor : monitors) {
            if (pMonitor == nullptr || pMonitor->GetDecoderIndex() != decoder)
                continue;
            const CHandle<CDecOutput> hOutput =
                GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
            // A bad decoder index also ends here, because GetOutput returns an empty handle for
            // it. The indexing of usedChannels below relies on that.
            if (hOutput.Empty())
                continue;
            ProgrammedOutput done;
            done.hDecoder = GetDecoder(pMonitor->GetDecoderIndex());
            done.outputNo = static_cast<uint32_t>(hOutput->GetDecOutputInfo()->OutputNo);
            const size_t decoderIndex = static_cast<size_t>(pMonitor->GetDecoderIndex());
            const int windowCount = StoredWindowCount(hOutput, pMonitor->GetWindowCount());
            if (!ApplyDisplayConfig(done.hDecoder, hOutput, windowCount,
                                    usedChannels[decoderIndex], done.previous)) {
                // The refusal's error stays; the outputs programmed so far get theirs back.
                write.Answer(false);
                RestoreDecoders(programmed);
                programmed.clear();
                return false;
            }
            // Noted only after the decoder accepted it, so an output that was refused is not part
            // of the undo.
            programmed.push_back(done);
        }
        write.Answer(true);
    }
    return true;
}

// Goes backwards, so that an output programmed twice ends with its oldest settings: if the saved
// ones were A and then B, B is sent first and A last. The result of a send is not examined, so one
// refused restore does not keep the others from being tried.
void CTvwallCtrl::RestoreDecoders(const std::vector<ProgrammedOutput>& programmed)
{
    for (auto it = programmed.rbegin(); it != programmed.rend(); ++it) {
        GatedSend("DLK_MatrixSetDisplayCfg", [&] {
            return DLK_MatrixSetDisplayCfg(it->hDecoder->GetUserID(), it->outputNo,
                                           &it->previous);
        });
    }
}

// Writes the wall to the database: all outputs are reset first, then the monitors in monitors and
// kept are placed. The streams of kept monitors are left alone, because their decoders were not
// sent a new layout. Returns true only if each statement and the commit succeeded.
bool CTvwallCtrl::StoreMonitors(std::vector<MonitorInfo*>& monitors, TvwallSaveType saveType,
                                const std::vector<MonitorInfo*>& kept)
{
    // One batch: a refused statement rolls every row of the wall back.
    CDataBaseTransaction batch;
    bool stored = true;
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        if (hDecoder.Empty())
            continue;
        std::vector<CHandle<CDecOutput>> outputs;
        hDecoder->GetOutputs(outputs);
        for (const CHandle<CDecOutput>& hOutput : outputs) {
            // In these lines the call stands before "&& stored" on purpose: the other way round,
            // the first failure would skip the statements that follow. The reset makes an output
            // that is in neither list count as not placed.
            stored = hOutput->SetDivideType(1) && stored;
            stored = hOutput->SetPosition(0, 0) && stored;
            stored = hOutput->SetSize(0, 0) && stored;
        }
    }
    // The regions are deleted as a whole and added again per placed monitor, so none remain from a
    // larger earlier division.
    stored = m_decoderMgr.DeleteAllOutputRegions() && stored;
    // Shared by both loops below, so sent and kept monitors are stored in the same way: division,
    // position, size, and one region row per window with its role.
    const auto place = [this, &stored](const MonitorInfo& monitor,
                                       const CHandle<CDecOutput>& hOutput) {
        stored = hOutput->SetDivideType(StoredWindowCount(hOutput, monitor.GetWindowCount()))
                 && stored;
        const MonitorRect& rect = monitor.GetRect();
        stored = hOutput->SetPosition(rect.GetX(), rect.GetY()) && stored;
        stored = hOutput->SetSize(rect.GetWidth(), rect.GetHeight()) && stored;
        const int outputLSH = hOutput->GetDecOutputInfo()->LSH;
        for (int m = 0; m < monitor.GetWindowCount() && m < kMonitorMaxWindows; ++m) {
            stored = m_decoderMgr.AddOutputRegion(outputLSH, m, "",
                                                  UsageOfRole(monitor.GetWindowRole(m)))
                     && stored;
        }
    };
    for (MonitorInfo* pMonitor : monitors) {
        if (pMonitor == nullptr)
            continue;
        CHandle<CDecOutput> hOutput =
            GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
        // A save that also changes the layout ends what the windows were showing: their stored
        // streams are removed and they are marked as not decoding (state 1) and not cycling. A
        // save of places only keeps the streams.
        if (saveType != TVWALL_SAVE_PLACES_ONLY) {
            for (int w = 0; w < pMonitor->GetWindowCount() && w < kMonitorMaxWindows; ++w) {
                if (!hOutput.Empty())
                    stored = m_decoderMgr.ClearStreamsOnWall(hOutput->GetDecOutputInfo()->LSH, w)
                             && stored;
                pMonitor->SetWindowDecodeState(w, 1);
                pMonitor->SetCycleWindow(w, false);
            }
        }
        if (!hOutput.Empty())
            place(*pMonitor, hOutput);
    }
    for (const MonitorInfo* pMonitor : kept) {
        const CHandle<CDecOutput> hOutput =
            GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
        if (!hOutput.Empty())
            place(*pMonitor, hOutput);
    }
    return batch.Commit() && stored;
}

// For callers that do not need to know which decoders were left out: the details of a stop end
// with this call.
bool CTvwallCtrl::SaveMonitors(std::vector<MonitorInfo*>& monitors, TvwallSaveType saveType)
{
    TvwallSaveStop stop;
    return SaveMonitors(monitors, saveType, stop);
}

// stop.stored is input, the wall as it was stored before, while unsentDecoders and wall are
// results. A true return can mean a partial save, so check unsentDecoders. When everything was
// sent, stop.wall stays empty and the monitors passed in are the new wall.
bool CTvwallCtrl::SaveMonitors(std::vector<MonitorInfo*>& monitors, TvwallSaveType saveType,
                               TvwallSaveStop& stop)
{
    stop.unsentDecoders.clear();
    stop.wall.clear();
    // The decoders take their part before anything is stored: a refusal leaves the stored
    // wall as it was.
    std::vector<ProgrammedOutput> programmed;
    if (saveType == TVWALL_SAVE_LAYOUT_AND_CHANNELS
        && !ProgramDecoders(monitors, programmed, stop.unsentDecoders))
        return false;
    const std::vector<int>& unsent = stop.unsentDecoders;
    // Tells whether a monitor's decoder got its layout. A null entry counts as not reached, which
    // also removes it from the list of sent monitors below.
    const auto reached = [&unsent](const MonitorInfo* pMonitor) {
        return pMonitor != nullptr && !Contains(unsent, pMonitor->GetDecoderIndex());
    };
    if (!unsent.empty() && std::none_of(monitors.begin(), monitors.end(), reached)) {
        // Stopped before the first decoder: nothing was sent, nothing changes.
        stop.wall = stop.stored;
        return true;
    }
    std::vector<MonitorInfo*> sent = monitors;
    std::vector<MonitorInfo> keptCopies;
    if (!unsent.empty()) {
        sent.erase(std::remove_if(sent.begin(), sent.end(),
                                  [&reached](const MonitorInfo* p) { return !reached(p); }),
                   sent.end());
        // Decoders that were not reached still run their old layout, so their stored monitors are
        // written back unchanged.
        for (const MonitorInfo& info : stop.stored) {
            if (Contains(unsent, info.GetDecoderIndex()))
                keptCopies.push_back(info);
        }
    }
    // The pointers are taken once keptCopies is complete, since a later push_back could move its
    // elements.
    std::vector<MonitorInfo*> kept;
    for (MonitorInfo& info : keptCopies)
        kept.push_back(&info);
    // What the outputs hold now, for a batch that does not commit.
    std::vector<std::pair<CHandle<CDecOutput>, tagDecoderOutputData>> before;
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        std::vector<CHandle<CDecOutput>> outputs;
        if (!hDecoder.Empty())
            hDecoder->GetOutputs(outputs);
        for (const CHandle<CDecOutput>& hOutput : outputs)
            before.emplace_back(hOutput, *hOutput->GetDecOutputInfo());
    }
    bool stored = false;
    try {
        stored = StoreMonitors(sent, saveType, kept);
    } catch (const CError&) {
        // The batch rolled back as the error passed.
        stored = false;
    }
    if (!stored) {
        // Rows, records and decoders all go back to what they were.
        for (const auto& [hOutput, data] : before)
            hOutput->RestorePlacement(data);
        RestoreDecoders(programmed);
        SetError(ERROR_MODULE_DATABASE, ERROR_LIBRARY_MODULE, kDatabaseRefusedError);
        return false;
    }
    if (unsent.empty()) {
        SetMonitors(monitors);
        return true;
    }
    // The wall as stored: the monitors sent where they stand, a stored one of a decoder not
    // reached in place of its output's monitor, and that decoder's others behind.
    std::vector<bool> taken(keptCopies.size(), false);
    for (const MonitorInfo* pMonitor : monitors) {
        if (pMonitor == nullptr)
            continue;
        if (reached(pMonitor)) {
            stop.wall.push_back(*pMonitor);
            continue;
        }
        for (std::size_t i = 0; i < keptCopies.size(); ++i) {
            // Matched by monitor number, which GetMonitors makes from the decoder and output
            // index. A new monitor on a decoder not reached, with no stored counterpart, does not
            // enter the wall.
            if (!taken[i] && keptCopies[i].GetMonitorNo() == pMonitor->GetMonitorNo()) {
                stop.wall.push_back(keptCopies[i]);
                taken[i] = true;
            }
        }
    }
    for (std::size_t i = 0; i < keptCopies.size(); ++i) {
        if (!taken[i])
            stop.wall.push_back(keptCopies[i]);
    }
    // SetMonitors takes pointers, so they are collected once stop.wall has stopped growing. It
    // copies the monitors, and stop.wall remains the caller's.
    std::vector<MonitorInfo*> pointers;
    for (MonitorInfo& info : stop.wall)
        pointers.push_back(&info);
    SetMonitors(pointers);
    return true;
}

// Describes where a decoder fetches a camera's stream: the device and, if the stream runs through
// a stream server, that server too. The caller must zero source first, because the server fields
// are not touched for a direct stream. On false, source may be partly filled and no error is set.
bool CTvwallCtrl::MakeStreamSource(const CHandle<CStream>& hStream,
                                   DLK_MATRIX_STREAM_SOURCE& source)
{
    if (hStream.Empty())
        return false;
    const tagStreamData stream = hStream->GetStreamInfo();
    // A SMSLSH of -1 stands for a direct connection. With any other value the server must exist;
    // there is no falling back to the direct way.
    if (stream.SMSLSH != -1) {
        CHandle<CSMS> hServer = m_smsMgr.GetSMSByLsh(stream.SMSLSH);
        if (hServer.Empty())
            return false;
        const tagSMSData* pServer = hServer->GetSMSInfo();
        source.size = sizeof(source);
        source.viaStreamServer = 1;
        std::memcpy(source.serverAddress, pServer->Address, sizeof(pServer->Address));
        source.serverPort = pServer->Port;
        source.serverProtocol = static_cast<uint8_t>(pServer->Protocol);
    }
    CHandle<CChannel> hChannel = hStream->GetChannel();
    if (hChannel.Empty())
        return false;
    CHandle<CDevice> hDevice = m_deviceMgr.GetDeviceByChannel(hChannel);
    if (hDevice.Empty())
        return false;
    const tagDeviceData device = hDevice->GetDeviceInfoCopy();
    source.size = sizeof(source);
    source.channel = static_cast<uint8_t>(hChannel->GetChannelInfo()->ChannelNo);
    source.streamType = static_cast<uint8_t>(stream.StreamType);
    source.protocol = static_cast<uint8_t>(stream.Protocol);
    std::memcpy(source.deviceAddress, device.Address, sizeof(device.Address));
    source.devicePort = device.Port;
    std::memcpy(source.userName, device.UserName, sizeof(source.userName));
    std::memcpy(source.password, device.UserPwd, sizeof(source.password));
    return true;
}

// Common first step of the decode calls: checks the monitor, logs in to the decoder and finds the
// channel joined to the selected window. hDecoder, hOutput and decodeChannel may be used only
// after TVWALL_RESULT_OK. noChannelResult lets the caller choose the code for a window without a
// channel: the start calls pass TVWALL_RESULT_NO_DECODE_CHANNEL, stop, pause and resume pass
// TVWALL_RESULT_FAILED.
int CTvwallCtrl::PrepareWindow(const MonitorInfo* pMonitor, CHandle<CDecoder>& hDecoder,
                               CHandle<CDecOutput>& hOutput, int& decodeChannel,
                               int noChannelResult)
{
    if (pMonitor == nullptr) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return TVWALL_RESULT_FAILED;
    }
    hDecoder = GetDecoder(pMonitor->GetDecoderIndex());
    hOutput = GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
    if (hDecoder.Empty() || hOutput.Empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return TVWALL_RESULT_FAILED;
    }
    if (!hDecoder->Login()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_LOGIN);
        return TVWALL_RESULT_LOGIN_FAILED;
    }
    const int window = pMonitor->GetSelectedWindow();
    // Checked because the window is used as an index into the join table below.
    if (window < 0 || window >= kMonitorMaxWindows) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return TVWALL_RESULT_FAILED;
    }
    DLK_MATRIX_DISPLAY_CFG config;
    if (!ReadDisplayConfig(hDecoder->GetUserID(), hOutput, config)) {
        SetLibraryError();
        return TVWALL_RESULT_FAILED;
    }
    decodeChannel = config.joinDecodeChannel[window];
    // Channels count from the decoder's start channel, so a smaller number means that none is
    // joined. With start channel 1, the 0 that AssignDecodeChannels leaves for an unserved window
    // ends here.
    if (decodeChannel < hDecoder->GetStartDecChannel()) {
        if (noChannelResult == TVWALL_RESULT_NO_DECODE_CHANNEL)
            SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_NO_DECODE_CHANNEL);
        else
            SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return noChannelResult;
    }
    return TVWALL_RESULT_OK;
}

// Shows one stream in the monitor's selected window. The stored stream and the window states
// change only after the decoder accepted the start, so a refusal leaves them as they were.
int CTvwallCtrl::StartDynamicDecode(const CHandle<CStream>& hStream, MonitorInfo* pMonitor)
{
    if (pMonitor == nullptr || hStream.Empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return TVWALL_RESULT_FAILED;
    }
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    int channel = -1;
    const int prepared =
        PrepareWindow(pMonitor, hDecoder, hOutput, channel, TVWALL_RESULT_NO_DECODE_CHANNEL);
    if (prepared != TVWALL_RESULT_OK)
        return prepared;
    DLK_MATRIX_STREAM_SOURCE source;
    std::memset(&source, 0, sizeof(source));
    if (!MakeStreamSource(hStream, source)) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return TVWALL_RESULT_FAILED;
    }
    if (!GatedSend("DLK_MatrixStartDynamic_V30", [&] {
            return DLK_MatrixStartDynamic_V30(hDecoder->GetUserID(),
                                              static_cast<uint32_t>(channel), &source);
        })) {
        SetLibraryError();
        return TVWALL_RESULT_FAILED;
    }
    const int window = pMonitor->GetSelectedWindow();
    const int outputLSH = hOutput->GetDecOutputInfo()->LSH;
    const tagStreamData stream = hStream->GetStreamInfo();
    CDecoderMgr* pDecoderMgr = &m_decoderMgr;
    // Cleared before adding, so the window is left with this one stream. GetMonitors and
    // GetWindowStream take a single stored stream as a window that does not cycle.
    pDecoderMgr->ClearStreamsOnWall(outputLSH, window);
    pDecoderMgr->AddStreamOnWall(outputLSH, window, stream.GroupLSH, stream.LSH, true);
    // Decode state 0 means decoding; StopDecode and StoreMonitors set 1.
    pMonitor->SetWindowDecodeState(window, 0);
    pMonitor->SetCycleWindow(window, false);
    return TVWALL_RESULT_OK;
}

// Gives the selected window a list of cameras to show in turn. With TVWALL_CYCLE_OFF the list is
// still sent and stored, but the cycle starts paused, and ResumeCycleDecode can set it going. A
// list of one camera becomes an ordinary start.
int CTvwallCtrl::StartCycleDecode(const std::vector<CHandle<CStream>>& streams,
                                  MonitorInfo* pMonitor, TvwallCycle cycle)
{
    if (pMonitor == nullptr || streams.empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return TVWALL_RESULT_FAILED;
    }
    if (streams.size() == 1)
        return StartDynamicDecode(streams.front(), pMonitor);
    if (streams.size() > static_cast<size_t>(kTvwallMaxCycleCameras)) {
        // The decoder's list has room for 64 cameras; more is refused, not cut short.
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CTvwallCtrl::StartCycleDecode]Too many cameras for cycling: %d",
                   static_cast<int>(streams.size()));
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return TVWALL_RESULT_FAILED;
    }
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    int channel = -1;
    const int prepared =
        PrepareWindow(pMonitor, hDecoder, hOutput, channel, TVWALL_RESULT_NO_DECODE_CHANNEL);
    if (prepared != TVWALL_RESULT_OK)
        return prepared;

    auto pList = std::make_unique<DLK_MATRIX_LOOP_DECINFO>();
    std::memset(pList.get(), 0, sizeof(DLK_MATRIX_LOOP_DECINFO));
    pList->size = sizeof(DLK_MATRIX_LOOP_DECINFO);
    uint32_t dwellSeconds = kDefaultCycleSeconds;
    CSystemParam* pParam = m_paramMgr.GetSystemParam();
    // A stored time of 0 or less is ignored, and the default of 10 seconds stays.
    if (pParam != nullptr && pParam->GetParamInfo()->TVWallCycleTime > 0)
        dwellSeconds = static_cast<uint32_t>(pParam->GetParamInfo()->TVWallCycleTime);
    pList->dwellSeconds = dwellSeconds;
    for (size_t i = 0; i < streams.size(); ++i) {
        DLK_MATRIX_STREAM_SOURCE source;
        std::memset(&source, 0, sizeof(source));
        // One camera that cannot be resolved refuses the whole list. Nothing has been sent at this
        // point, so the decoder keeps what it was doing.
        if (!MakeStreamSource(streams[i], source)) {
            SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
            return TVWALL_RESULT_FAILED;
        }
        // An entry holds the server and device parts as plain bytes, without the fields before
        // them, so they are cut from the filled source by offset. The index i stays within the
        // entries thanks to the check on the number of streams above.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&source);
        DLK_MATRIX_LOOP_ENTRY& entry = pList->entries[i];
        entry.enable = 1;
        std::memcpy(entry.server, bytes + kServerPartAt, kServerPartBytes);
        std::memcpy(entry.device, bytes + kDevicePartAt, kDevicePartBytes);
    }
    const int32_t userId = hDecoder->GetUserID();
    // The list goes out before the switch. If the list is refused, the || ends the chain there and
    // cycling is not touched.
    if (!GatedSend("DLK_MatrixSetLoopDecChanInfo_V30",
                   [&] {
                       return DLK_MatrixSetLoopDecChanInfo_V30(
                           userId, static_cast<uint32_t>(channel), pList.get());
                   })
        || !GatedSend("DLK_MatrixSetLoopDecChanEnable", [&] {
               return DLK_MatrixSetLoopDecChanEnable(userId, static_cast<uint32_t>(channel),
                                                     cycle == TVWALL_CYCLE_ON ? 1 : 0);
           })) {
        SetLibraryError();
        return TVWALL_RESULT_FAILED;
    }
    const int window = pMonitor->GetSelectedWindow();
    const int outputLSH = hOutput->GetDecOutputInfo()->LSH;
    CDecoderMgr* pDecoderMgr = &m_decoderMgr;
    pDecoderMgr->ClearStreamsOnWall(outputLSH, window);
    // Stored in the order of the list. GetMonitors reads the streams back to start the same cycle
    // after a refresh.
    for (const CHandle<CStream>& hStream : streams) {
        const tagStreamData stream = hStream->GetStreamInfo();
        pDecoderMgr->AddStreamOnWall(outputLSH, window, stream.GroupLSH, stream.LSH, true);
    }
    pMonitor->SetWindowDecodeState(window, 0);
    // Loop state 0 means the cycle runs and 1 that it is paused, as in EnableCycleDecode.
    pMonitor->SetWindowLoopState(window, cycle == TVWALL_CYCLE_ON ? 0 : 1);
    pMonitor->SetCycleWindow(window, true);
    return TVWALL_RESULT_OK;
}

// Ends decoding in the selected window. The stored streams and the cycle mark are not changed
// here, only the decode state, so the window still knows what it was showing.
int CTvwallCtrl::StopDecode(MonitorInfo* pMonitor)
{
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    int channel = -1;
    const int prepared = PrepareWindow(pMonitor, hDecoder, hOutput, channel, TVWALL_RESULT_FAILED);
    if (prepared != TVWALL_RESULT_OK)
        return prepared;
    const int32_t userId = hDecoder->GetUserID();
    // pMonitor can be used without a check from here on, because PrepareWindow returns a failure
    // for null.
    const int window = pMonitor->GetSelectedWindow();
    if (pMonitor->IsCycleWindow(window)) {
        // Ends the cycling on the camera shown now.
        DLK_MATRIX_DEC_CHAN_INFO info;
        std::memset(&info, 0, sizeof(info));
        if (DLK_MatrixGetDecChanInfo_V30(userId, static_cast<uint32_t>(channel), &info) == 0) {
            SetLibraryError();
            return TVWALL_RESULT_FAILED;
        }
        // The source the decoder reports for the channel is started as a plain single stream,
        // which takes the channel out of its cycle before the stop below. The size is set anew in
        // the copy, so it does not depend on what the decoder returned.
        DLK_MATRIX_STREAM_SOURCE source = info.source;
        source.size = sizeof(source);
        // Part of the stop: it always reaches the decoder.
        if (DLK_MatrixStartDynamic_V30(userId, static_cast<uint32_t>(channel), &source) == 0) {
            SetLibraryError();
            return TVWALL_RESULT_FAILED;
        }
    }
    if (DLK_MatrixStopDynamic(userId, static_cast<uint32_t>(channel)) == 0) {
        SetLibraryError();
        return TVWALL_RESULT_FAILED;
    }
    pMonitor->SetWindowDecodeState(window, 1);
    return TVWALL_RESULT_OK;
}

int CTvwallCtrl::PauseCycleDecode(MonitorInfo* pMonitor)
{
    return EnableCycleDecode(pMonitor, false);
}

int CTvwallCtrl::ResumeCycleDecode(MonitorInfo* pMonitor)
{
    return EnableCycleDecode(pMonitor, true);
}

// Switches the cycle on or off without sending the camera list again, so it relies on the list
// StartCycleDecode sent earlier. The loop state changes only after the decoder agreed.
int CTvwallCtrl::EnableCycleDecode(MonitorInfo* pMonitor, bool enable)
{
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    int channel = -1;
    const int prepared = PrepareWindow(pMonitor, hDecoder, hOutput, channel, TVWALL_RESULT_FAILED);
    if (prepared != TVWALL_RESULT_OK)
        return prepared;
    if (!GatedSend("DLK_MatrixSetLoopDecChanEnable", [&] {
            return DLK_MatrixSetLoopDecChanEnable(hDecoder->GetUserID(),
                                                  static_cast<uint32_t>(channel), enable ? 1 : 0);
        })) {
        SetLibraryError();
        return TVWALL_RESULT_FAILED;
    }
    // The window's loop state is 1 while its cycle is paused.
    pMonitor->SetWindowLoopState(pMonitor->GetSelectedWindow(), enable ? 0 : 1);
    return TVWALL_RESULT_OK;
}

// Works on the copies in m_monitors, so the wall must have been loaded or saved before. Without an
// alarm window it returns its own result code and sets no error.
int CTvwallCtrl::StartDecodeOnAlarmWindow(const CHandle<CStream>& hStream)
{
    MonitorInfo* pCandidate = nullptr;
    for (MonitorInfo& monitor : m_monitors) {
        for (int w = 0; w < monitor.GetWindowCount() && w < kMonitorMaxWindows; ++w) {
            if (monitor.GetWindowRole(w) == WINDOW_ROLE_ALARM) {
                // StartDynamicDecode has no window parameter; the choice reaches it as the
                // monitor's selected window.
                monitor.SetSelectedWindow(w);
                pCandidate = &monitor;
                break;
            }
        }
    }
    if (pCandidate == nullptr)
        return TVWALL_RESULT_NO_ALARM_WINDOW;
    return StartDynamicDecode(hStream, pCandidate);
}

// Turns the sound of the monitor's output on, for the selected window, or off. The settings are
// read first and sent back whole, so division, channels and format stay as the decoder has them.
// No login is tried here.
bool CTvwallCtrl::SetSound(MonitorInfo* pMonitor, bool on)
{
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    if (pMonitor != nullptr) {
        hDecoder = GetDecoder(pMonitor->GetDecoderIndex());
        hOutput = GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
    }
    if (hDecoder.Empty() || hOutput.Empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return false;
    }
    DLK_MATRIX_DISPLAY_CFG config;
    const int32_t userId = hDecoder->GetUserID();
    if (!ReadDisplayConfig(userId, hOutput, config)) {
        SetLibraryError();
        return false;
    }
    config.audioOn = on ? 1 : 0;
    if (on) {
        // Window number plus start channel: window 2 with start channel 1 is sent as 3, and
        // GetMonitors subtracts the start channel again. When switching off, the old value is left
        // in place.
        config.audioWindow = static_cast<uint8_t>(pMonitor->GetSelectedWindow()
                                                  + hDecoder->GetStartDecChannel());
    }
    if (!GatedSend("DLK_MatrixSetDisplayCfg", [&] {
            return DLK_MatrixSetDisplayCfg(
                userId, static_cast<uint32_t>(hOutput->GetDecOutputInfo()->OutputNo), &config);
        })) {
        SetLibraryError();
        return false;
    }
    return true;
}

// Changes the stored role of one window by updating its region row. The row must already exist, as
// StoreMonitors creates it when the wall is saved; a window without one is an error. The role held
// in pMonitor is not changed here.
bool CTvwallCtrl::SetWindowRole(MonitorInfo* pMonitor, int window, int role)
{
    CHandle<CDecOutput> hOutput;
    if (pMonitor != nullptr && window >= 0 && window < pMonitor->GetWindowCount())
        hOutput = GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
    if (hOutput.Empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return false;
    }
    const int outputLSH = hOutput->GetDecOutputInfo()->LSH;
    CDecoderMgr* pDecoderMgr = &m_decoderMgr;
    std::vector<tagDecoderOutputRegionData> regions;
    pDecoderMgr->GetOutputRegions(regions, outputLSH);
    for (const tagDecoderOutputRegionData& region : regions) {
        if (region.RegionNo == window) {
            return pDecoderMgr->UpdateOutputRegion(region.RegionIndex, UsageOfRole(role),
                                                   outputLSH, window);
        }
    }
    SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
    return false;
}

// Sets the video format on the decoder and then the output's name. The order matters: if the
// decoder refuses the format, the name stays as it was. An empty name is refused before anything
// is sent.
bool CTvwallCtrl::ModifyOutput(const CHandle<CDecoder>& hDecoder,
                               const CHandle<CDecOutput>& hOutput, const std::string& name,
                               int videoStandard, int resolution)
{
    if (hDecoder.Empty() || hOutput.Empty() || name.empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return false;
    }
    DLK_MATRIX_DISPLAY_CFG config;
    const int32_t userId = hDecoder->GetUserID();
    if (!ReadDisplayConfig(userId, hOutput, config)) {
        SetLibraryError();
        return false;
    }
    config.videoStandard = static_cast<uint8_t>(videoStandard);
    config.resolution = static_cast<uint8_t>(resolution);
    if (!GatedSend("DLK_MatrixSetDisplayCfg", [&] {
            return DLK_MatrixSetDisplayCfg(
                userId, static_cast<uint32_t>(hOutput->GetDecOutputInfo()->OutputNo), &config);
        })) {
        SetLibraryError();
        return false;
    }
    hOutput->SetName(name);
    return true;
}

// Reads the format from the decoder itself, not from stored data. On failure, videoStandard and
// resolution keep the values the caller had in them.
bool CTvwallCtrl::GetOutputFormat(const CHandle<CDecoder>& hDecoder,
                                  const CHandle<CDecOutput>& hOutput, int& videoStandard,
                                  int& resolution)
{
    if (hDecoder.Empty() || hOutput.Empty()) {
        SetError(ERROR_MODULE_TVWALL, ERROR_LIBRARY_MODULE, TVWALL_ERROR_FAILED);
        return false;
    }
    DLK_MATRIX_DISPLAY_CFG config;
    if (!ReadDisplayConfig(hDecoder->GetUserID(), hOutput, config)) {
        SetLibraryError();
        return false;
    }
    videoStandard = config.videoStandard;
    resolution = config.resolution;
    return true;
}

// Appends the streams stored for a window and does not clear the vector first. A row whose group
// or stream can no longer be found is skipped, so the result can be shorter than the stored list.
void CTvwallCtrl::GetWindowStreams(std::vector<CHandle<CStream>>& streams,
                                   const CHandle<CDecOutput>& hOutput, int window)
{
    if (hOutput.Empty())
        return;
    std::vector<tagStreamOnWallData> rows;
    m_decoderMgr.GetStreamsOnWall(
        rows, hOutput->GetDecOutputInfo()->LSH, window);
    CGroupMgr* pGroupMgr = &m_groupMgr;
    for (const tagStreamOnWallData& row : rows) {
        CHandle<CGroup> hGroup = pGroupMgr->GetGroupByLsh(row.GroupLSH);
        if (hGroup.Empty())
            continue;
        CHandle<CStream> hStream = hGroup->GetStreamByLsh(row.StreamLSH);
        if (!hStream.Empty())
            streams.push_back(hStream);
    }
}

void CTvwallCtrl::GetWindowStreamsOf(std::vector<CHandle<CStream>>& streams, int decoderIndex,
                                     int outputIndex, int window)
{
    GetWindowStreams(streams, GetOutput(decoderIndex, outputIndex), window);
}

// Finds the stream a window is showing. A single stored stream is returned without asking the
// decoder; in a cycle, the source now being decoded is compared with the stored streams. The
// handle is empty when the decoder is not logged in, a query fails or nothing matches, and this
// function sets no error itself.
CHandle<CStream> CTvwallCtrl::GetWindowStream(const MonitorInfo* pMonitor, int window)
{
    if (pMonitor == nullptr || window < 0 || window >= pMonitor->GetWindowCount()
        || window >= kMonitorMaxWindows) {
        return CHandle<CStream>();
    }
    CHandle<CDecoder> hDecoder = GetDecoder(pMonitor->GetDecoderIndex());
    CHandle<CDecOutput> hOutput =
        GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
    if (hDecoder.Empty() || hOutput.Empty() || !hDecoder->IsLogin())
        return CHandle<CStream>();
    std::vector<CHandle<CStream>> streams;
    GetWindowStreams(streams, hOutput, window);
    if (streams.size() == 1)
        return streams.front();
    const int32_t userId = hDecoder->GetUserID();
    DLK_MATRIX_DISPLAY_CFG config;
    if (!ReadDisplayConfig(userId, hOutput, config))
        return CHandle<CStream>();
    DLK_MATRIX_DEC_CHAN_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (DLK_MatrixGetDecChanInfo_V30(userId, config.joinDecodeChannel[window], &info) == 0)
        return CHandle<CStream>();
    // Each stored stream is compared by the address and port its video comes from, and the first
    // match in stored order is returned.
    for (const CHandle<CStream>& hStream : streams) {
        const tagStreamData stream = hStream->GetStreamInfo();
        // A direct stream (SMSLSH of -1) is recognised by its device, one through a stream server
        // by that server, matching the two ways MakeStreamSource fills a source.
        if (stream.SMSLSH == -1) {
            CHandle<CChannel> hChannel = hStream->GetChannel();
            CHandle<CDevice> hDevice =
                m_deviceMgr.GetDeviceByChannel(hChannel);
            if (hDevice.Empty())
                continue;
            const tagDeviceData device = hDevice->GetDeviceInfoCopy();
            if (std::strncmp(device.Address, info.source.deviceAddress, kAddressCompareBytes) == 0
                && device.Port == info.source.devicePort) {
                return hStream;
            }
        } else {
            CHandle<CSMS> hServer =
                m_smsMgr.GetSMSByLsh(stream.SMSLSH);
            if (hServer.Empty())
                continue;
            const tagSMSData* pServer = hServer->GetSMSInfo();
            if (std::strncmp(pServer->Address, info.source.serverAddress, kAddressCompareBytes)
                    == 0
                && pServer->Port == info.source.serverPort) {
                return hStream;
            }
        }
    }
    return CHandle<CStream>();
}

// The output settings are read from the database when their manager is built: it is
// asked for only here, when a wall is operated.
bool CTvwallCtrl::SetOutputMode(int mode)
{
    return CTvwallMgr::GetInstance()->SetCurOutputCfg(mode);
}

int CTvwallCtrl::GetOutputMode()
{
    return CTvwallMgr::GetInstance()->GetCurOutputCfg();
}

} // namespace Vantic
