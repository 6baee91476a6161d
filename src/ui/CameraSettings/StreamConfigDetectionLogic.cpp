// The detection tabs' reads and writes: the motion, tamper and video-loss parts of the
// camera's picture block with their holiday handling, and the device's alarm outputs and
// IP channels they list.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/CameraSettings/StreamSavePlan.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"

#include "module/InfoMgr/CapabilitySet/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <algorithm>
#include <memory>

using namespace Vantic;

namespace {

namespace D = DetectionRecord;

// Keeps a detection part per tab as raw device bytes, in a working copy that the page edits and a
// baseline of what was last read or written. This table tells the shared code where a tab's fields
// lie, so Detection and SetDetection can translate between bytes and plain values. ReadDetection
// fills both copies through a queued device call, and SaveDetection sends a snapshot of the
// working copy and moves the baseline on for what the device accepted. Results are matched against
// m_nSerial before they touch the records. ClearDetection gives the parts their size, which the
// accessors rely on without checking.
const tagDetectionLayout kLayouts[] = {
    {TAB_MOTION, D::kMotionBytes, D::kMotionEnable, 1, D::kMotionHandling, D::kMotionSchedule,
     1242, 1243, 605, QT_TRANSLATE_NOOP("CStreamConfigLogic", "Motion Detection configuration")},
    {TAB_TAMPER, D::kTamperBytes, D::kTamperEnable, 4, D::kTamperHandling, D::kTamperSchedule,
     1246, 1247, 606,
     QT_TRANSLATE_NOOP("CStreamConfigLogic", "Tampering Detection configuration")},
    {TAB_VIDEO_LOSS, D::kVideoLossBytes, D::kVideoLossEnable, 1, D::kVideoLossHandling,
     D::kVideoLossSchedule, 1244, 1245, 607,
     QT_TRANSLATE_NOOP("CStreamConfigLogic", "Video Loss Detection configuration")},
};

// A 4-byte field is read whole, because the tamper record keeps its sensitivity there; the other
// two tabs use a single byte.
std::uint32_t EnableValue(const tagDetectionLayout& layout, const std::vector<std::uint8_t>& part)
{
    return layout.enableWidth == 4 ? ConfigRecord::U32(part.data(), layout.enable)
                                   : part[layout.enable];
}

// Carries one read from the device call to its result handler, so the call itself never writes to
// the object's records.
struct tagDetectionRead
{
    // Reflects the detection part alone. A failed holiday, alarm output or IP channel read does
    // not clear it.
    bool ok = false;
    tagDetectionBlocks blocks;
    tagDetectionDevice device;
    bool holidayEnabled = false;
};

// The block starts with the bytes already held, and the block is copied back whatever the result.
// The part must not be longer than the tab's block, since std::copy does not check the room.
// Returns 0 on success.
int ReadPart(int tab, int userID, int channel, std::vector<std::uint8_t>& part)
{
    switch (tab) {
    case TAB_MOTION: {
        auto pBlock = std::make_unique<ConfigBlock<6536>>();
        std::copy(part.begin(), part.end(), pBlock->begin());
        const int result = CRemoteCfgApi::GetMotionConfig(userID, channel, *pBlock);
        part.assign(pBlock->begin(), pBlock->end());
        return result;
    }
    case TAB_TAMPER: {
        ConfigBlock<336> block{};
        std::copy(part.begin(), part.end(), block.begin());
        const int result = CRemoteCfgApi::GetTamperConfig(userID, channel, block);
        part.assign(block.begin(), block.end());
        return result;
    }
    default: {
        ConfigBlock<328> block{};
        std::copy(part.begin(), part.end(), block.begin());
        const int result = CRemoteCfgApi::GetVideoLossConfig(userID, channel, block);
        part.assign(block.begin(), block.end());
        return result;
    }
    }
}

// Mirrors ReadPart and returns 0 on success. Tabs other than Motion and Tampering are sent as
// video loss, so the caller must have found a layout for the tab first.
int WritePart(int tab, int userID, int channel, const std::vector<std::uint8_t>& part)
{
    switch (tab) {
    case TAB_MOTION: {
        auto pBlock = std::make_unique<ConfigBlock<6536>>();
        std::copy(part.begin(), part.end(), pBlock->begin());
        return CRemoteCfgApi::SetMotionConfig(userID, channel, *pBlock);
    }
    case TAB_TAMPER: {
        ConfigBlock<336> block{};
        std::copy(part.begin(), part.end(), block.begin());
        return CRemoteCfgApi::SetTamperConfig(userID, channel, block);
    }
    default: {
        ConfigBlock<328> block{};
        std::copy(part.begin(), part.end(), block.begin());
        return CRemoteCfgApi::SetVideoLossConfig(userID, channel, block);
    }
    }
}

} // namespace

// Null means the number is not a detection tab, and the callers use that as their check. The
// pointer refers to a static table and stays valid.
const tagDetectionLayout* Detection::Layout(int tab)
{
    for (const tagDetectionLayout& layout : kLayouts) {
        if (layout.tab == tab)
            return &layout;
    }
    return nullptr;
}

// Gives the working copy and baseline the same zeroed bytes and empties the device lists. It has
// to run before any accessor, which would otherwise index into an empty part.
void CStreamConfigLogic::ClearDetection()
{
    for (const tagDetectionLayout& layout : kLayouts) {
        // Slots are tab numbers less TAB_MOTION, which works as long as the three tab numbers are
        // consecutive.
        const std::size_t i = std::size_t(layout.tab - TAB_MOTION);
        m_detection[i] = tagDetectionBlocks();
        m_detection[i].part.assign(layout.bytes, 0);
        m_detectionRead[i] = m_detection[i];
    }
    m_detectionDevice.fill(tagDetectionDevice());
}

// Clamping keeps the index inside the array: a tab below TAB_MOTION gets slot 0 and one above
// TAB_VIDEO_LOSS the last. It is no validity check, so callers look up the layout as well.
tagDetectionBlocks& CStreamConfigLogic::WorkingDetection(int tab)
{
    return m_detection[std::size_t(std::clamp(tab, int(TAB_MOTION), int(TAB_VIDEO_LOSS)) - TAB_MOTION)];
}

const tagDetectionBlocks& CStreamConfigLogic::DetectionBlocks(int tab) const
{
    return m_detection[std::size_t(std::clamp(tab, int(TAB_MOTION), int(TAB_VIDEO_LOSS)) - TAB_MOTION)];
}

// Decodes the working copy or the baseline, as asked, into plain values. A tab without a layout
// yields the defaults.
tagDetectionValues CStreamConfigLogic::Detection(int tab, ConfigCopy copy) const
{
    tagDetectionValues values;
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    if (pLayout == nullptr)
        return values;
    const std::vector<std::uint8_t>& part =
        (copy == ConfigCopy::Working ? DetectionBlocks(tab) : DetectionRead(tab)).part;
    const std::uint32_t enable = EnableValue(*pLayout, part);
    values.enabled = enable != 0;
    const std::uint32_t mask = ConfigRecord::U32(part.data(), pLayout->handling);
    values.monitor = (mask & D::kMaskMonitor) != 0;
    values.audio = (mask & D::kMaskAudio) != 0;
    values.upload = (mask & D::kMaskUpload) != 0;
    values.alarmOutput = (mask & D::kMaskAlarmOutput) != 0;
    values.email = (mask & D::kMaskEmail) != 0;
    values.pictureToFtp = (mask & D::kMaskPictureToFtp) != 0;
    // The list of outputs lies at a fixed distance after the handling mask, one byte per output;
    // any nonzero byte counts as on.
    const std::uint8_t* relays = part.data() + pLayout->handling + D::kOutputList;
    for (std::size_t i = 0; i < D::kOutputs; ++i)
        values.outputs[i] = relays[i] != 0;
    if (tab == TAB_MOTION) {
        const std::uint8_t* records = part.data() + D::kMotionRecordList;
        for (std::size_t i = 0; i < D::kRecordChannels; ++i)
            values.recordChannels[i] = records[i] != 0;
        const std::uint8_t sensitivity = part[D::kMotionSensitivity];
        // 0xFF in the record becomes -1 here, and SetDetection turns a negative value back into
        // 0xFF.
        values.motionSensitivity = sensitivity == 0xFF ? -1 : int(sensitivity);
    }
    if (tab == TAB_TAMPER) {
        // The enable field doubles as the sensitivity: 2 reads as enabled with sensitivity 2, and
        // 0 as disabled with sensitivity 0.
        values.tamperSensitivity = int(enable);
        const std::size_t at = D::kTamperArea;
        values.tamperArea = {ConfigRecord::U16(part.data(), at), ConfigRecord::U16(part.data(), at + 2),
                             ConfigRecord::U16(part.data(), at + 4),
                             ConfigRecord::U16(part.data(), at + 6)};
    }
    return values;
}

// The reverse of Detection, applied to the working copy; the baseline moves only after a
// successful write or a new read. The schedule, tamper area and motion grid are not touched, so
// values.tamperArea has no effect here.
void CStreamConfigLogic::SetDetection(int tab, const tagDetectionValues& values)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    if (pLayout == nullptr)
        return;
    std::vector<std::uint8_t>& part = WorkingDetection(tab).part;
    // Switching tamper detection off writes 0 over its sensitivity, as both share the field: 3
    // with the box ticked is stored as 3, without it as 0.
    if (tab == TAB_TAMPER)
        ConfigRecord::SetU32(part.data(), pLayout->enable,
                             values.enabled ? std::uint32_t(values.tamperSensitivity) : 0);
    else
        part[pLayout->enable] = values.enabled ? 1 : 0;
    if (tab == TAB_MOTION)
        part[D::kMotionSensitivity] =
            values.motionSensitivity < 0 ? 0xFF : std::uint8_t(values.motionSensitivity);
    // The mask is built anew rather than merged with the stored one, so a further action needs its
    // bit both here and in Detection.
    std::uint32_t mask = 0;
    mask |= values.monitor ? D::kMaskMonitor : 0;
    mask |= values.audio ? D::kMaskAudio : 0;
    mask |= values.upload ? D::kMaskUpload : 0;
    mask |= values.alarmOutput ? D::kMaskAlarmOutput : 0;
    mask |= values.email ? D::kMaskEmail : 0;
    // Picture upload is a Motion action; for the other tabs the bit stays 0 whatever the value
    // says.
    mask |= tab == TAB_MOTION && values.pictureToFtp ? D::kMaskPictureToFtp : 0;
    ConfigRecord::SetU32(part.data(), pLayout->handling, mask);
    std::uint8_t* relays = part.data() + pLayout->handling + D::kOutputList;
    for (std::size_t i = 0; i < D::kOutputs; ++i)
        relays[i] = values.outputs[i] ? 1 : 0;
    if (tab == TAB_MOTION) {
        std::uint8_t* records = part.data() + D::kMotionRecordList;
        for (std::size_t i = 0; i < D::kRecordChannels; ++i)
            records[i] = values.recordChannels[i] ? 1 : 0;
    }
}

// Stores x, y, width and height as four consecutive 16-bit fields, in the order Detection reads
// them. Values are cut to 16 bits, so the caller must stay within 0 to 65535.
void CStreamConfigLogic::SetTamperArea(const tagPictureArea& area)
{
    std::vector<std::uint8_t>& part = WorkingDetection(TAB_TAMPER).part;
    const std::size_t at = D::kTamperArea;
    ConfigRecord::SetU16(part.data(), at, std::uint16_t(area.x));
    ConfigRecord::SetU16(part.data(), at + 2, std::uint16_t(area.y));
    ConfigRecord::SetU16(part.data(), at + 4, std::uint16_t(area.width));
    ConfigRecord::SetU16(part.data(), at + 6, std::uint16_t(area.height));
}

// The grid lies at the very start of the motion part, so no offset is added. The part must be at
// least as long as the grid.
D::MotionGrid CStreamConfigLogic::MotionGrid() const
{
    D::MotionGrid grid{};
    const std::vector<std::uint8_t>& part = DetectionBlocks(TAB_MOTION).part;
    std::copy(part.begin(), part.begin() + std::ptrdiff_t(grid.size()), grid.begin());
    return grid;
}

// Replaces the top left rows by columns of the stored grid and leaves the remaining bytes as they
// were. Row r starts at kMotionGridRowBytes * r on both sides, however few columns are copied.
void CStreamConfigLogic::SetMotionGrid(const D::MotionGrid& grid, int rows, int columns)
{
    std::vector<std::uint8_t>& part = WorkingDetection(TAB_MOTION).part;
    // Negative counts become 0 before the cast. A -1 cast directly would turn into a huge number,
    // which the upper limit would then cut to the full grid instead of nothing.
    const std::size_t rowCount = std::min<std::size_t>(std::size_t(std::max(rows, 0)), D::kMotionGridRows);
    const std::size_t columnCount =
        std::min<std::size_t>(std::size_t(std::max(columns, 0)), D::kMotionGridRowBytes);
    for (std::size_t r = 0; r < rowCount; ++r)
        std::copy_n(grid.begin() + std::ptrdiff_t(D::kMotionGridRowBytes * r), columnCount,
                    part.begin() + std::ptrdiff_t(D::kMotionGridRowBytes * r));
}

// Builds the editor's week from the working part. The holiday segments join in only if the device
// type supports them and holidays are enabled; otherwise the converter gets a null pointer for
// them.
ScheduleMap CStreamConfigLogic::DetectionWeek(int tab, int segmentType) const
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    if (pLayout == nullptr)
        return {};
    const tagDetectionBlocks& b = DetectionBlocks(tab);
    const bool holiday = HolidaySupported() && HolidayEnabled();
    return CDeviceScheduleConvert::ToEditor(b.part.data(), pLayout->schedule,
                                            holiday ? b.holiday.data() : nullptr,
                                            HolidayBlock::kSegments, segmentType);
}

// Counterpart of DetectionWeek, with the same holiday condition. The two must agree, or segments
// that were not loaded into the week would be written back.
void CStreamConfigLogic::SetDetectionWeek(int tab, const ScheduleMap& week)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    if (pLayout == nullptr)
        return;
    tagDetectionBlocks& b = WorkingDetection(tab);
    // The holiday segments change only when the editor showed their row.
    const bool holiday = HolidaySupported() && HolidayEnabled();
    CDeviceScheduleConvert::FromEditor(week, b.part.data(), pLayout->schedule,
                                       holiday ? b.holiday.data() : nullptr,
                                       HolidayBlock::kSegments);
}

// Covers the part's own schedule; the holiday block is not passed on and keeps its segments.
void CStreamConfigLogic::SetDetectionAllDay(int tab)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    if (pLayout != nullptr)
        CDeviceScheduleConvert::SetAllDay(WorkingDetection(tab).part.data(), pLayout->schedule);
}

// The table holds the untranslated text marked with QT_TRANSLATE_NOOP, and tr looks it up at the
// time of the call. Other tabs give an empty string.
QString CStreamConfigLogic::DetectionName(int tab)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    return pLayout != nullptr ? tr(pLayout->name) : QString();
}

const tagDetectionDevice& CStreamConfigLogic::DetectionDevice(int tab) const
{
    const int at = std::clamp(tab, int(TAB_MOTION), int(TAB_VIDEO_LOSS)) - TAB_MOTION;
    return m_detectionDevice[std::size_t(at)];
}

const tagDetectionBlocks& CStreamConfigLogic::DetectionRead(int tab) const
{
    return m_detectionRead[std::size_t(std::clamp(tab, int(TAB_MOTION), int(TAB_VIDEO_LOSS)) - TAB_MOTION)];
}

// Tells what the device type can do, whereas HolidayEnabled tells what is switched on. The week
// conversions require both, but reading and writing the holiday block depend on this one alone.
bool CStreamConfigLogic::HolidaySupported() const
{
    return m_context.Module<CDeviceTypeAbility>()->SupportsHolidaySchedule(DeviceTypeCode());
}

bool CStreamConfigLogic::IsNoDetectionType() const
{
    return m_context.Module<CDeviceTypeAbility>()->IsNoDetectionType(
        std::uint16_t(m_pLoad->dvrType & 0xFFFF));
}

// Queues the device reads and returns at once; the records change later, in the result handler.
// Without a login, or for a tab that is not a detection tab, the read is finished immediately and
// the records stay as they are.
void CStreamConfigLogic::ReadDetection(int tab)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    if (userID < 0 || pLayout == nullptr) {
        FinishTabRead(tab, true);
        return;
    }
    const tagDetectionLayout layout = *pLayout;
    const bool holiday = HolidaySupported();
    auto pStart = std::make_shared<tagDetectionRead>();
    // The starting blocks decide what a failed read leaves behind. When the user's edits are to be
    // kept, the baseline is the start, so unsaved edits cannot slip into it as if the device had
    // sent them.
    pStart->blocks = KeepsEdits(tab) ? DetectionRead(tab) : DetectionBlocks(tab);
    Calls()
        .Call([pStart, layout, holiday, channel,
               stale = IsStale(serial)](const CDeviceCallToken& call) {
            const int login = call.Login();
            tagDetectionRead read = *pStart;
            // Spares the device the remaining calls when the read is already out of date. The
            // result handler compares the serial again, since it can also change while the calls
            // run.
            if (stale())
                return read;
            // A failed read keeps what the records held.
            read.ok = ReadPart(layout.tab, login, channel, read.blocks.part) == 0;
            if (holiday)
                CRemoteCfgApi::GetHolidayHandleConfig(login, channel,
                                                      layout.holidayRead,
                                                      read.blocks.holiday);
            read.holidayEnabled = CRemoteCfgApi::HasHolidayEnabled(login);
            auto pOutputs = std::make_unique<AlarmOutputSettings>();
            // If this fails, the output lists keep their defaults and the tab still counts as
            // read, because read.ok was settled above.
            if (CRemoteCfgApi::GetAlarmOutputSettings(login, *pOutputs) == 0) {
                for (std::size_t i = 0; i < 32; ++i)
                    read.device.localOutputs[i] =
                        ConfigRecord::U32(pOutputs->ports[i].data(), 0) != 0;
                for (std::size_t k = 0; k < 64; ++k) {
                    // Entries lie back to back: entry 3 starts at kEntries + 3 * kEntryBytes, with
                    // the device id and output number at fixed places inside it.
                    const std::size_t at =
                        IPAlarmTable::kEntries + IPAlarmTable::kEntryBytes * k;
                    read.device.ipOutputs[k] =
                        IPChanRef{pOutputs->ipTable[at + IPAlarmTable::kDeviceId],
                                  pOutputs->ipTable[at + IPAlarmTable::kNumber]};
                }
            }
            auto pIp = std::make_unique<ConfigBlock<IPParams::kBytes>>();
            pIp->fill(0);
            if (CRemoteCfgApi::GetIPParametersV40(login, *pIp) == 0) {
                read.device.firstIpChannel =
                    int(ConfigRecord::U32(pIp->data(), IPParams::kFirstDigital));
                // Keeps the source device of each IP channel slot; the page skips a slot whose
                // device is 0 and uses the others to list channels and label outputs.
                for (int k = 0; k < IPParams::kChannels; ++k)
                    read.device.ipChannelDevices[std::size_t(k)] =
                        (*pIp)[IPParams::Source(k) + IPParams::kSourceDevice];
            }
            // Picture upload by FTP is offered on the Motion tab alone, so the other tabs save
            // this call.
            if (layout.tab == TAB_MOTION) {
                BasicCapability basic;
                int error = 0;
                CCapabilityApp::GetBasicCapability(basic, &error, login);
                // Both sections must be present for uploadFtp to count; otherwise
                // OffersPictureToFtp goes by the device type.
                read.device.basicValid = basic.present && basic.software.present;
                read.device.uploadFtp = basic.software.UploadFTP;
            }
            return read;
        })
        .OnResult([this, serial, tab](tagDetectionRead read) {
            if (serial != m_nSerial)
                return;
            // With edits to keep, the fresh blocks go into the baseline alone and the page's
            // unsaved values survive.
            if (!KeepsEdits(tab))
                WorkingDetection(tab) = read.blocks;
            m_detectionRead[std::size_t(tab - TAB_MOTION)] = read.blocks;
            m_detectionDevice[std::size_t(tab - TAB_MOTION)] = read.device;
            // One flag serves all three tabs, so the read that finishes last sets it.
            m_bHolidayEnabled = read.holidayEnabled;
            FinishTabRead(tab, read.ok);
        })
        .OnEnd([this, serial, tab](DeviceCallEnd) {
            if (serial == m_nSerial)
                FinishTabRead(tab, false);
        })
        .Start();
}

// Sends the part and, where supported, the holiday block in a queued call. Everything the call
// needs is copied beforehand, so later edits or a change of camera do not alter what is written or
// where.
void CStreamConfigLogic::SaveDetection(int tab)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    if (pLayout == nullptr)
        return;
    const tagDetectionLayout layout = *pLayout;
    const std::uint64_t serial = m_nSerial;
    const CHandle<CStream> hStream = m_hStream;
    const int channel = m_pLoad->channel;
    const tagDetectionBlocks blocks = DetectionBlocks(tab);
    const bool holiday = HolidaySupported();
    // Both flags start false, so a write that was never reached counts as not done.
    struct tagWrite
    {
        bool part = false;
        bool holiday = false;
    };
    // The empty list means the save has no copy targets and concerns this camera alone.
    const auto pPlan = std::make_shared<CStreamSavePlan>(hStream, std::vector<CHandle<CStream>>());
    tagTabSaveEnd ending;
    ending.tab = tab;
    ending.what = DetectionName(tab);
    ending.refusal = PageText(QT_TRANSLATE_NOOP("CStreamConfig", "Save failed!"));
    ending.log = [this, layout](const CHandle<CStream>& hCamera, bool) {
        WriteOperationLog(hCamera, layout.logCode, tr(layout.name));
    };
    // The save's writes, run by its call and, dry, by the survey of its end.
    const auto writeAll = [=](int login, const CStreamSavePlan& plan) {
        tagWrite write;
        // A camera without a channel is not written; without a login its writes are asked all
        // the same, and the gate notes they never left.
        if (channel < 0)
            return write;
        plan.Enter(0);
        const int part = WritePart(layout.tab, login, channel, blocks.part);
        write.part = part == 0;
        // The holiday block follows only a part that the plan counts as taken. Otherwise
        // write.holiday stays false and the device is not left with new holiday hours beside an
        // old part.
        if (holiday && CStreamSavePlan::Took(part)) {
            ConfigBlock<276> block = blocks.holiday;
            write.holiday = CRemoteCfgApi::SetHolidayHandleConfig(
                                login, channel, layout.holidayWrite, block)
                            == 0;
        }
        return write;
    };
    CallTabSave(Calls(), pPlan, writeAll)
        .OnResult([this, serial, tab, hStream, blocks, holiday, layout, pPlan,
                   ending](tagWrite write) {
            const std::size_t i = std::size_t(tab - TAB_MOTION);
            // The baseline moves separately for the part and the holiday block. If the part is
            // accepted and the holiday block refused, the part's baseline advances, the holiday's
            // does not, and the save as a whole is reported as failed.
            if (serial == m_nSerial && write.part)
                m_detectionRead[i].part = blocks.part;
            if (serial == m_nSerial && holiday && write.holiday)
                m_detectionRead[i].holiday = blocks.holiday;
            const bool saved = write.part && (!holiday || write.holiday);
            // Logged against the handle taken at the start, without a serial check, so a save that
            // ends after the page moved to another camera is still recorded for the right one.
            if (saved)
                WriteOperationLog(hStream, layout.logCode, tr(layout.name));
            // The signal is sent only when TellUnansweredSave returns false, so one save does not
            // get two reports.
            if (!TellUnansweredSave(ending, pPlan, serial))
                emit SignalDetectionSaved(tab, saved);
        })
        .OnEnd([this, serial, pPlan, ending](DeviceCallEnd end, const CDeviceCallToken& call) {
            EndTabSave(ending, pPlan, serial, end, call);
        })
        .AlsoOnLanes(pPlan->Lanes())
        .Start();
}
