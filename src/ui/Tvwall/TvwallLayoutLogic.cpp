/*
 * Compares the monitors on the wall with the layout saved last, counts decode channels against
 * windows in use, and runs the calls that read and store the wall. SaveSnapshot fills m_saved, and
 * the removal and rename methods keep it in line with edits made between saves. GetChangeKind
 * compares a wall with such a list by position, and SaveWall turns its answer into the kind of
 * save. The static functions work on their arguments alone and leave m_saved untouched.
 */
#include "ui/Tvwall/TvwallLayoutLogic.h"

#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"

#include <algorithm>
#include <memory>

using Vantic::CDecOutput;
using Vantic::CDecoder;
using Vantic::CHandle;
using Vantic::MonitorInfo;

namespace {

bool SameRect(const MonitorRect& a, const MonitorRect& b)
{
    return a.GetX() == b.GetX() && a.GetY() == b.GetY() && a.GetWidth() == b.GetWidth()
           && a.GetHeight() == b.GetHeight();
}

} // namespace

// Copies the records by value, so later edits on the wall don't reach the saved layout. The wall's
// order is kept, which GetChangeKind needs because it pairs entries by index.
void TvwallLayoutLogic::SaveSnapshot(const std::vector<MonitorInfo*>& wall)
{
    m_saved.clear();
    for (const MonitorInfo* info : wall) {
        if (info != nullptr)
            m_saved.emplace_back(*info);
    }
}

// The monitor number is derived from row and output, so it is rebuilt with the row. With
// removedRow 1, a monitor on row 3 goes to row 2, while rows 0 and 1 stay and give false. True
// tells a caller that keeps the number elsewhere to refresh it.
bool TvwallLayoutLogic::MoveUpBehind(MonitorInfo& info, int removedRow)
{
    if (info.GetDecoderIndex() <= removedRow)
        return false;
    const int row = info.GetDecoderIndex() - 1;
    info.SetDecoderIndex(row);
    info.SetMonitorNo(MonitorInfo::MakeMonitorNo(row, info.GetOutputIndex()));
    return true;
}

void TvwallLayoutLogic::RemoveDecoderRow(int decoderRow)
{
    // Erasing has to come before the shift. With row 1 removed, moving up first would turn row 2
    // into row 1, and the erase would then take it as well.
    m_saved.erase(std::remove_if(m_saved.begin(), m_saved.end(),
                                 [decoderRow](const MonitorInfo& info) {
                                     return info.GetDecoderIndex() == decoderRow;
                                 }),
                  m_saved.end());
    for (MonitorInfo& info : m_saved)
        MoveUpBehind(info, decoderRow);
}

void TvwallLayoutLogic::RemoveSaved(int monitorNo)
{
    m_saved.erase(std::remove_if(m_saved.begin(), m_saved.end(),
                                 [monitorNo](const MonitorInfo& info) {
                                     return info.GetMonitorNo() == monitorNo;
                                 }),
                  m_saved.end());
}

void TvwallLayoutLogic::RenameSaved(int monitorNo, const std::string& name)
{
    for (MonitorInfo& info : m_saved) {
        if (info.GetMonitorNo() == monitorNo)
            info.SetName(name);
    }
}

// Entries are paired by index, so the same monitors in another order count as a layout change. The
// wall must hold no null pointers here.
int TvwallLayoutLogic::GetChangeKind(const std::vector<MonitorInfo*>& wall,
                                     const std::vector<MonitorInfo>& saved)
{
    if (wall.size() != saved.size())
        return TVWALL_CHANGE_LAYOUT;
    for (std::size_t i = 0; i < wall.size(); ++i) {
        const MonitorInfo& now = *wall[i];
        const MonitorInfo& before = saved[i];
        if (now.GetDecoderIndex() != before.GetDecoderIndex()
            || now.GetOutputIndex() != before.GetOutputIndex()
            || now.GetMonitorNo() != before.GetMonitorNo())
            return TVWALL_CHANGE_LAYOUT;
    }
    int kind = TVWALL_CHANGE_NONE;
    // A move only sets kind and the loop goes on. If monitor 0 was moved and monitor 1 went from 1
    // window to 4, kind is PLACES after the first pass and the second returns LAYOUT.
    for (std::size_t i = 0; i < wall.size(); ++i) {
        const MonitorInfo& now = *wall[i];
        const MonitorInfo& before = saved[i];
        if (now.GetWindowCount() != before.GetWindowCount())
            return TVWALL_CHANGE_LAYOUT;
        if (!SameRect(now.GetRect(), before.GetRect()))
            kind = TVWALL_CHANGE_PLACES;
        // The window counts are equal at this point, so one index fits both records.
        for (int window = 0; window < now.GetWindowCount(); ++window) {
            if (now.GetWindowRole(window) != before.GetWindowRole(window))
                kind = TVWALL_CHANGE_PLACES;
        }
    }
    return kind;
}

// A negative window count adds nothing: counts of 4, -1 and 1 on the row give 5. Negative rows
// give 0.
int TvwallLayoutLogic::GetUsedWindowCount(const std::vector<MonitorInfo*>& wall, int decoderRow)
{
    if (decoderRow < 0)
        return 0;
    int used = 0;
    for (const MonitorInfo* info : wall) {
        if (info->GetDecoderIndex() == decoderRow)
            used += std::max(info->GetWindowCount(), 0);
    }
    return used;
}

bool TvwallLayoutLogic::HasFreeDecodeChannel(const CHandle<CDecoder>& hDecoder, int outputRow,
                                             const std::vector<MonitorInfo*>& wall,
                                             int decoderRow)
{
    if (decoderRow < 0 || outputRow < 0 || hDecoder.Empty())
        return false;
    const CHandle<CDecOutput> hOutput = hDecoder->GetOutput(outputRow);
    if (hOutput.Empty())
        return false;
    int available = 0;
    int used = 0;
    // A decoder of this kind is judged by the channel list of the chosen output; the others share
    // one pool for the whole decoder.
    if (hDecoder->GetDecoderKind() == kOwnChannelsDecoderKind) {
        available = int(hOutput->GetDecChannelList().size());
        const bool combined = hOutput->GetDecOutputInfo()->OutputType + 1 == kCombinedOutputKind;
        for (const MonitorInfo* info : wall) {
            if (info->GetDecoderIndex() != decoderRow)
                continue;
            // Both flags false is a match too, so a plain output is charged with the windows of
            // all plain monitors on this decoder row, and a combined one with those of the
            // combined monitors.
            if ((info->GetOutputKind() == kCombinedOutputKind) == combined)
                used += std::max(info->GetWindowCount(), 0);
        }
    } else {
        available = hDecoder->GetDecChanCount();
        used = GetUsedWindowCount(wall, decoderRow);
    }
    // With 16 channels, 15 used windows leave room for one more and 16 leave none.
    return used < available;
}

tagDecoderWindows TvwallLayoutLogic::GetDecoderWindows(const CHandle<CDecoder>& hDecoder)
{
    tagDecoderWindows windows;
    if (hDecoder.Empty())
        return windows;
    windows.total = hDecoder->GetDecChanCount();
    if (hDecoder->GetDecoderKind() == kOwnChannelsDecoderKind) {
        std::vector<CHandle<CDecOutput>> outputs;
        hDecoder->GetOutputs(outputs);
        // Only the first combined output sets the reserve; without one it stays 0.
        for (const CHandle<CDecOutput>& hOutput : outputs) {
            if (!hOutput.Empty()
                && hOutput->GetDecOutputInfo()->OutputType + 1 == kCombinedOutputKind) {
                windows.reserved = int(hOutput->GetDecChannelList().size());
                break;
            }
        }
    }
    return windows;
}

std::vector<MonitorInfo> TvwallLayoutLogic::LoadWall(Vantic::CTvwallCtrl& ctrl, bool readDevices)
{
    std::vector<MonitorInfo*> loaded;
    ctrl.GetMonitors(loaded, readDevices ? Vantic::TVWALL_MONITORS_REFRESH
                                         : Vantic::TVWALL_MONITORS_STORED);
    std::vector<MonitorInfo> monitors;
    for (MonitorInfo* info : loaded) {
        // The loaded records are owned here. Each is copied into the result and freed at the end
        // of its pass.
        std::unique_ptr<MonitorInfo> owned(info);
        const int selected = owned->GetSelectedWindow();
        monitors.emplace_back(*owned);
        // Set explicitly, so the selected window carries over whatever the copy itself keeps.
        monitors.back().SetSelectedWindow(selected);
    }
    return monitors;
}

TvwallLayoutLogic::SaveOutcome TvwallLayoutLogic::SaveWall(Vantic::CTvwallCtrl& ctrl,
                                                           std::vector<MonitorInfo> monitors,
                                                           int changeKind,
                                                           std::vector<MonitorInfo> saved)
{
    SaveOutcome outcome;
    std::vector<MonitorInfo*> pointers;
    // The pointers lead into monitors, so that vector must not grow or be moved from until
    // SaveMonitors has returned.
    for (MonitorInfo& info : monitors)
        pointers.push_back(&info);
    Vantic::TvwallSaveStop stop;
    stop.stored = std::move(saved);
    // Just a layout change asks for the channels too; a kind of NONE is saved like PLACES.
    outcome.saved = ctrl.SaveMonitors(pointers,
                                      changeKind == TVWALL_CHANGE_LAYOUT
                                          ? Vantic::TVWALL_SAVE_LAYOUT_AND_CHANNELS
                                          : Vantic::TVWALL_SAVE_PLACES_ONLY,
                                      stop);
    outcome.errorCode = ctrl.GetErrorCode();
    // The wall from stop is taken only if the save succeeded and left decoders unsent. After a
    // full or a failed save the caller gets back the records it passed in.
    outcome.monitors = outcome.saved && !stop.unsentDecoders.empty() ? std::move(stop.wall)
                                                                       : std::move(monitors);
    return outcome;
}
