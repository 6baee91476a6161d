// The Schedule tab's reads and writes: the record, record-advanced, holiday record,
// capture schedule and picture capture records of the camera, and their copies to other
// cameras of its group.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/CameraSettings/StreamSavePlan.h"
#include "ui/CameraSettings/StreamScheduleConvert.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace Vantic;

namespace {

// Carries one read from its device call to the result handler. The blocks start as the page's own
// copy, and the reads then fill them block by block.
struct tagScheduleRead
{
    // Follows the record block alone; the other reads can fail without clearing it.
    bool ok = false;
    tagScheduleBlocks blocks;
    bool holidayEnabled = false;
    bool alarmAbility = false;
    JpegCaptureAbility jpegCapture;
};

// Which blocks reached the current camera, and how the copies went.
struct tagScheduleWrite
{
    bool record = false;
    bool advanced = false;
    bool holiday = false;
    bool capture = false;
    bool picture = false;
    // Covers the current camera and its copies together, while the flags above speak of the
    // current camera alone.
    tagSaveOutcome outcome;
    // The copy targets that get an operation log entry once the save's result arrives.
    std::vector<CHandle<CStream>> loggedTargets;
};

} // namespace

// Gives an empty name when the handle no longer leads to a stream, so callers can build messages
// without a check of their own.
QString CStreamConfigLogic::StreamName(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return QString();
    return CharArrayToQString(pStream->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
}

// The device login and channel number of a camera; -1 where either is missing.
std::pair<int, int> CStreamConfigLogic::StreamAddress(const CHandle<CStream>& hStream)
{
    // The locked pointers keep the stream and its channel alive until the address has been read.
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
    const std::shared_ptr<CDevice> pDevice =
        pChannel != nullptr ? pChannel->GetDevice() : nullptr;
    // A device is found only through a channel, so past this check pChannel is set as well and the
    // last line needs no test for it.
    if (pDevice == nullptr)
        return {-1, -1};
    // A copy target's device need not be one the background login has reached yet.
    if (!pDevice->IsLogin())
        pDevice->Login();
    // The user ID is read after the login attempt above, so a login made just now is the one
    // returned.
    return {pDevice->GetUserID(), pChannel->GetChannelInfo()->ChannelNo};
}

// Decides from the device type code alone, without asking the camera. ReadSchedule and
// SaveSchedule take the result by value into their calls, so one read or save works with the same
// kinds from start to end.
tagScheduleKinds CStreamConfigLogic::ScheduleKinds() const
{
    const CDeviceTypeAbility* pTypes = m_context.Module<CDeviceTypeAbility>();
    const std::uint16_t type = DeviceTypeCode();
    tagScheduleKinds kinds;
    kinds.holiday = pTypes->SupportsHolidaySchedule(type);
    kinds.captureSchedule = pTypes->SupportsSnapshotSchedule(type);
    kinds.pictureCapture = pTypes->SupportsSnapshotConfig(type);
    return kinds;
}

bool CStreamConfigLogic::IsIPCType() const
{
    return m_context.Module<CDeviceTypeAbility>()->IsIPCType(DeviceTypeCode());
}

bool CStreamConfigLogic::OffersCabac() const
{
    const VideoCompressInfoAbility& video = m_pLoad->compressInfo.VideoCompressInfo;
    // Only the first channel's main stream is looked at. The empty test has to come first, because
    // front() on an empty list is undefined.
    return !video.channels.empty() && video.channels.front().MainChannel.VideoCabac;
}

// Tabs count from 1 and the array from 0, so tab 1 uses slot 0. A number outside 1 to
// kStreamConfigTabs is ignored.
void CStreamConfigLogic::SetCopyTargets(int tab, const std::vector<CHandle<CStream>>& targets)
{
    if (tab >= 1 && tab <= kStreamConfigTabs)
        m_copyTargets[std::size_t(tab - 1)] = targets;
}

const std::vector<CHandle<CStream>>& CStreamConfigLogic::CopyTargets(int tab) const
{
    // The function returns a reference, so an out-of-range tab needs an empty list that outlives
    // the call; a temporary would leave the caller with a dangling reference.
    static const std::vector<CHandle<CStream>> kNone;
    return tab >= 1 && tab <= kStreamConfigTabs ? m_copyTargets[std::size_t(tab - 1)] : kNone;
}

std::vector<CHandle<CStream>> CStreamConfigLogic::TakeCopyTargets(int tab)
{
    if (tab < 1 || tab > kStreamConfigTabs)
        return {};
    // Hands the list over and leaves an empty one behind, so a later save of the tab copies to
    // other cameras only after new targets are set.
    return std::exchange(m_copyTargets[std::size_t(tab - 1)], {});
}

// Working reads the copy the tab edits; the other choice reads the blocks as last read from or
// written to the device. Any non-zero switch counts as on.
tagScheduleValues CStreamConfigLogic::Schedule(ConfigCopy copy) const
{
    const tagScheduleBlocks& b = copy == ConfigCopy::Working ? m_schedule : m_scheduleRead;
    tagScheduleValues values;
    values.record = ConfigRecord::U32(b.record.data(), CameraRecord::kSwitch) != 0;
    values.capture = b.captureSchedule[CameraRecord::kCaptureSwitch] != 0;
    return values;
}

void CStreamConfigLogic::SetSchedule(const tagScheduleValues& values)
{
    ConfigRecord::SetU32(m_schedule.record.data(), CameraRecord::kSwitch, values.record ? 1 : 0);
    // Where the device type has no capture schedule, its block stays untouched, just as
    // SaveSchedule does not send it.
    if (ScheduleKinds().captureSchedule)
        m_schedule.captureSchedule[CameraRecord::kCaptureSwitch] = values.capture ? 1 : 0;
}

ScheduleMap CStreamConfigLogic::RecordWeek(bool withHoliday,
                                           CStreamScheduleConvert::Conversion conversion) const
{
    // The holiday has a block of its own here, so a null pointer tells the converter to leave it
    // out, either because the caller did not ask for it or because the device type has none.
    const bool holiday = withHoliday && ScheduleKinds().holiday;
    return CStreamScheduleConvert::RecordWeek(
        m_schedule.record.data(), holiday ? m_schedule.recordHoliday.data() : nullptr, conversion);
}

// Writes the editor's week into the working blocks only; nothing reaches the camera before
// SaveSchedule.
void CStreamConfigLogic::SetRecordWeek(const ScheduleMap& week, bool withHoliday)
{
    using Convert = CStreamScheduleConvert;
    for (int day = 0; day < CameraRecord::kDays; ++day) {
        // A day missing from the week is still converted, as an empty list, rather than skipped.
        // The editor's week therefore replaces the stored one as a whole, and no old segments stay
        // behind on days the user emptied.
        const auto found = week.find(day);
        Convert::FromEditor(found != week.end() ? found->second : std::vector<ScheduleSegment>(),
                            m_schedule.record.data(), Convert::RecordDay(day), Convert::RECORD);
    }
    if (withHoliday && ScheduleKinds().holiday) {
        const auto found = week.find(CameraRecord::kHoliday);
        Convert::FromEditor(found != week.end() ? found->second : std::vector<ScheduleSegment>(),
                            m_schedule.recordHoliday.data(), Convert::RecordHoliday(),
                            Convert::RECORD);
    }
}

// The capture days and their holiday share one block, unlike the record schedule, so the holiday
// is chosen by a flag rather than by a second pointer.
ScheduleMap CStreamConfigLogic::CaptureWeek(bool withHoliday,
                                            CStreamScheduleConvert::Conversion conversion) const
{
    return CStreamScheduleConvert::CaptureWeek(m_schedule.captureSchedule.data(), withHoliday,
                                               conversion);
}

void CStreamConfigLogic::SetCaptureWeek(const ScheduleMap& week, bool withHoliday)
{
    using Convert = CStreamScheduleConvert;
    for (int day = 0; day < CameraRecord::kDays; ++day) {
        const auto found = week.find(day);
        Convert::FromEditor(found != week.end() ? found->second : std::vector<ScheduleSegment>(),
                            m_schedule.captureSchedule.data(), Convert::CaptureDay(day),
                            Convert::CAPTURE);
    }
    // A week without a holiday entry leaves the holiday in the block as it was, whereas a missing
    // weekday is written as an empty one.
    const auto found = week.find(CameraRecord::kHoliday);
    if (withHoliday && found != week.end())
        Convert::FromEditor(found->second, m_schedule.captureSchedule.data(),
                            Convert::CaptureHoliday(), Convert::CAPTURE);
}

void CStreamConfigLogic::SetRecordAllDay()
{
    CStreamScheduleConvert::SetRecordAllDay(m_schedule.record.data());
}

// Stops at the first segment whose type is neither 1 nor 2. A week without segments passes.
bool CStreamConfigLogic::OnlyContinuousAndEvent(const ScheduleMap& week) const
{
    const bool holiday = ScheduleKinds().holiday;
    for (const auto& [day, segments] : week) {
        // A holiday the device type does not support is never saved, so its segments must not
        // decide the answer.
        if (day == CameraRecord::kHoliday && !holiday)
            continue;
        for (const ScheduleSegment& segment : segments) {
            if (segment.GetType() != 1 && segment.GetType() != 2)
                return false;
        }
    }
    return true;
}

// These values are spread over two blocks, the record and the record-advanced one, so both are
// needed to read them.
CameraRecord::tagRecordAdvanced CStreamConfigLogic::AdvancedRecord() const
{
    return CameraRecord::RecordAdvancedOf(m_schedule.record.data(),
                                          m_schedule.recordAdvanced.data());
}

// May change both blocks. SaveSchedule sends the record block every time, but the advanced block
// only if it differs from the as-read copy.
void CStreamConfigLogic::SetAdvancedRecord(const CameraRecord::tagRecordAdvanced& values)
{
    CameraRecord::SetRecordAdvanced(m_schedule.record.data(), m_schedule.recordAdvanced.data(),
                                    values);
}

CameraRecord::tagPictureCapture CStreamConfigLogic::PictureCapture() const
{
    return CameraRecord::PictureCaptureOf(m_schedule.pictureCapture.data());
}

void CStreamConfigLogic::SetPictureCapture(const CameraRecord::tagPictureCapture& values)
{
    CameraRecord::SetPictureCapture(m_schedule.pictureCapture.data(), values);
}

// Reads the tab's blocks in a device call and takes them over in the result handler. The call
// captures values and no pointer to this object, so members change only in the handlers.
void CStreamConfigLogic::ReadSchedule(int tab)
{
    // Marks which state of the page this read belongs to. The call and both handlers compare it,
    // so a late answer cannot land in the page after the serial has moved on.
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    // Without a login nothing is asked: the tab's read is finished at once and the blocks stay as
    // they are.
    if (userID < 0) {
        FinishTabRead(tab, true);
        return;
    }
    const tagScheduleKinds kinds = ScheduleKinds();
    // A failed read keeps what the record held.
    auto pStart = std::make_shared<tagScheduleRead>();
    // When edits are to be kept, the working copy may hold unsaved values. Starting from it would
    // let a failed read pass those edits off as read from the device, so the as-read copy is used
    // instead.
    pStart->blocks = KeepsEdits(tab) ? m_scheduleRead : m_schedule;
    Calls()
        .Call([pStart, channel, kinds, stale = IsStale(serial)](const CDeviceCallToken& call) {
            const int login = call.Login();
            tagScheduleRead read = *pStart;
            // Spares the camera a row of requests nobody waits for. The value returned here has ok
            // false, but the result handler drops it by its serial anyway.
            if (stale())
                return read;
            tagScheduleBlocks& b = read.blocks;
            // Only this answer decides whether the tab's read succeeded. The return values of the
            // block reads below are ignored, so a camera that refuses one of them still gets its
            // tab.
            read.ok = CRemoteCfgApi::GetRecordConfig(login, channel, b.record) == 0;
            CRemoteCfgApi::GetRecordAdvancedConfig(login, channel, b.recordAdvanced);
            if (kinds.holiday)
                CRemoteCfgApi::GetHolidayRecordConfig(login, channel, b.recordHoliday);
            if (kinds.captureSchedule)
                CRemoteCfgApi::GetSnapshotScheduleConfig(login, channel,
                                                         b.captureSchedule);
            if (kinds.pictureCapture)
                CRemoteCfgApi::GetSnapshotConfig(login, channel, b.pictureCapture);
            read.holidayEnabled = CRemoteCfgApi::HasHolidayEnabled(login);
            AlarmAbility alarm;
            int error = 0;
            CCapabilityApp::GetAlarmAbility(alarm, {channel}, &error, login);
            read.alarmAbility = alarm.present;
            CCapabilityApp::GetJpegCaptureAbility(read.jpegCapture, channel, {}, &error,
                                                  login);
            return read;
        })
        .OnResult([this, serial, tab](tagScheduleRead read) {
            // The serial is compared before any member is touched, so blocks of an earlier state
            // cannot overwrite the present ones.
            if (serial != m_nSerial)
                return;
            // Asked again on arrival, because the user may have begun to edit while the read was
            // under way. The as-read copy is replaced in either case, so later comparisons use
            // what the device really holds.
            if (!KeepsEdits(tab))
                m_schedule = read.blocks;
            m_scheduleRead = read.blocks;
            m_bHolidayEnabled = read.holidayEnabled;
            m_bAlarmAbility = read.alarmAbility;
            m_jpegCapture = read.jpegCapture;
            FinishTabRead(tab, read.ok);
        })
        .OnEnd([this, serial, tab](DeviceCallEnd) {
            if (serial == m_nSerial)
                FinishTabRead(tab, false);
        })
        .Start();
}

// Sends the working blocks to the current camera and then to the copy targets. All input is taken
// by value first, so edits made while the save runs are neither sent nor recorded as saved.
void CStreamConfigLogic::SaveSchedule()
{
    const std::uint64_t serial = m_nSerial;
    const CHandle<CStream> hStream = m_hStream;
    const int channel = m_pLoad->channel;
    const tagScheduleBlocks blocks = m_schedule;
    const tagScheduleKinds kinds = ScheduleKinds();
    // The advanced block goes out only where the camera offers CABAC and the block was changed.
    // After a successful write the as-read copy matches it, so saving again without an edit skips
    // it.
    const bool writeAdvanced =
        OffersCabac() && blocks.recordAdvanced != m_scheduleRead.recordAdvanced;
    const CDeviceTypeAbility* pTypes = m_context.Module<CDeviceTypeAbility>();
    // Taking the targets empties the tab's list, so they belong to this save alone.
    const auto pPlan = std::make_shared<CStreamSavePlan>(hStream, TakeCopyTargets(TAB_SCHEDULE));
    // A by-value capture of a reference copies the object behind it, so writeAll owns its list and
    // does not depend on the plan for it.
    const std::vector<CHandle<CStream>>& targets = pPlan->Targets();
    const QString cameraName = StreamName(hStream);
    const tagTabSaveEnd ending =
        CopyTabEnding(TAB_SCHEDULE,
                      PageText(QT_TRANSLATE_NOOP("CStreamConfig", "Record configuration")), *pPlan,
                      kOperationLogSchedule, QT_TR_NOOP("Record configuration"));
    // The save's writes, run by its call and, dry, by the survey of its end.
    const auto writeAll = [=](int login, const CStreamSavePlan& plan) {
        tagScheduleWrite write;
        tagSaveOutcome& out = write.outcome;
        // With always false, the name is added only while nothing has failed yet. If the record
        // succeeds and both the holiday and the picture block fail, the camera is named once.
        const auto fail = [&out](const QString& name, bool always) {
            if (always || out.ok)
                out.failedCameras += name + " ";
            out.ok = false;
        };
        // A camera without a channel is not written; without a login its writes are asked all
        // the same, and the gate notes they never left.
        if (channel < 0) {
            // Returning here skips the copies as well, and with every flag still false the as-read
            // blocks stay unchanged.
            fail(cameraName, true);
            return write;
        }
        // Position 0 of the plan is the current camera; the copies follow from 1.
        plan.Enter(0);
        // The setters work on a scratch copy, so the captured blocks stay intact for the copies
        // below and for a further run of this function.
        tagScheduleBlocks b = blocks;
        write.record = CRemoteCfgApi::SetRecordConfig(login, channel, b.record) == 0;
        // A failed block does not stop the rest: each one is tried, and its own flag remembers how
        // it went.
        if (!write.record)
            fail(cameraName, true);
        if (writeAdvanced) {
            write.advanced = CRemoteCfgApi::SetRecordAdvancedConfig(
                                 login, channel, b.recordAdvanced)
                             == 0;
            if (!write.advanced)
                fail(cameraName, true);
        }
        if (kinds.holiday) {
            write.holiday = CRemoteCfgApi::SetHolidayRecordConfig(
                                login, channel, b.recordHoliday)
                            == 0;
            if (!write.holiday)
                fail(cameraName, false);
        }
        if (kinds.pictureCapture) {
            write.picture = CRemoteCfgApi::SetSnapshotConfig(login, channel,
                                                             b.pictureCapture)
                            == 0;
            if (!write.picture)
                fail(cameraName, false);
        }
        if (kinds.captureSchedule) {
            write.capture = CRemoteCfgApi::SetSnapshotScheduleConfig(
                                login, channel, b.captureSchedule)
                            == 0;
            if (!write.capture)
                fail(cameraName, false);
        }
        if (targets.empty())
            return write;
        // The copies record at most a minute past the event.
        ConfigBlock<508> record = blocks.record;
        // The limit applies to the copies alone, since the current camera was already sent its own
        // value. A duration of 300 becomes 60 for the targets, while 30 stays 30.
        const std::uint32_t duration =
            ConfigRecord::U32(record.data(), CameraRecord::kDuration);
        if (duration > 60)
            ConfigRecord::SetU32(record.data(), CameraRecord::kDuration, 60);
        bool copiesOk = true;
        plan.ForEachCopy([&](std::size_t i, const CHandle<CStream>& hTarget, int targetUser,
                             int targetChannel) {
            const QString name = StreamName(hTarget);
            // The target's device type decides which of its records go.
            const std::uint16_t type = plan.TypeCode(int(i) + 1, targetUser);
            const bool addressed = targetChannel >= 0;
            const bool holiday = pTypes->SupportsHolidaySchedule(type);
            const bool captureSchedule = pTypes->SupportsSnapshotSchedule(type);
            const bool pictureCapture = pTypes->SupportsSnapshotConfig(type);
            // Each target gets a fresh copy of the limited record. The advanced block is not sent
            // to targets at all.
            ConfigBlock<508> copy = record;
            if (!addressed
                || CRemoteCfgApi::SetRecordConfig(targetUser, targetChannel, copy) != 0) {
                out.failedCameras += name + " ";
                copiesOk = false;
            }
            const auto copyFailed = [&] {
                if (copiesOk)
                    out.failedCameras += name + " ";
                copiesOk = false;
            };
            // Taken from the captured blocks for each target, so nothing a setter does to one
            // camera's data carries over to the next.
            tagScheduleBlocks c = blocks;
            if (holiday
                && CRemoteCfgApi::SetHolidayRecordConfig(targetUser, targetChannel,
                                                         c.recordHoliday)
                       != 0)
                copyFailed();
            if (captureSchedule
                && CRemoteCfgApi::SetSnapshotScheduleConfig(
                       targetUser, targetChannel, c.captureSchedule)
                       != 0)
                copyFailed();
            if (pictureCapture
                && CRemoteCfgApi::SetSnapshotConfig(targetUser, targetChannel,
                                                    c.pictureCapture)
                       != 0)
                copyFailed();
            if (copiesOk)
                write.loggedTargets.push_back(hTarget);
        });
        if (!copiesOk)
            out.ok = false;
        return write;
    };
    // The same writeAll serves the call and the survey at its end, so both go through the writes
    // in the same order.
    CallTabSave(Calls(), pPlan, writeAll)
        .OnResult([this, serial, hStream, blocks, writeAdvanced, kinds, pPlan,
                   ending](tagScheduleWrite write) {
            // Only what reached the device becomes the as-read copy.
            if (serial == m_nSerial) {
                // Block by block, because a save can succeed in part. If the record is written and
                // the holiday fails, only the record moves to the as-read copy, and the holiday
                // still counts as changed.
                if (write.record)
                    m_scheduleRead.record = blocks.record;
                if (writeAdvanced && write.advanced)
                    m_scheduleRead.recordAdvanced = blocks.recordAdvanced;
                if (kinds.holiday && write.holiday)
                    m_scheduleRead.recordHoliday = blocks.recordHoliday;
                if (kinds.captureSchedule && write.capture)
                    m_scheduleRead.captureSchedule = blocks.captureSchedule;
                if (kinds.pictureCapture && write.picture)
                    m_scheduleRead.pictureCapture = blocks.pictureCapture;
            }
            // A block that was not due counts as fine. For a device type with none of the optional
            // kinds and an unchanged advanced block, the record write alone decides.
            const bool currentOk = write.record && (!writeAdvanced || write.advanced)
                                   && (!kinds.holiday || write.holiday)
                                   && (!kinds.captureSchedule || write.capture)
                                   && (!kinds.pictureCapture || write.picture);
            // Stands outside the serial check on purpose: the camera was written even if the page
            // has moved on, and hStream still names the right one.
            if (currentOk)
                WriteOperationLog(hStream, kOperationLogSchedule, tr("Record configuration"));
            for (const CHandle<CStream>& hTarget : write.loggedTargets)
                WriteOperationLog(hTarget, kOperationLogSchedule, tr("Record configuration"));
            // The saved signal goes out only when this call has not already dealt with the
            // outcome, so the user is not told twice.
            if (!TellUnansweredSave(ending, pPlan, serial))
                emit SignalScheduleSaved(write.outcome);
        })
        .OnEnd([this, serial, pPlan, ending](DeviceCallEnd end, const CDeviceCallToken& call) {
            EndTabSave(ending, pPlan, serial, end, call);
        })
        .AlsoOnLanes(pPlan->Lanes())
        .Start();
}
