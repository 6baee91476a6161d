#pragma once

// The camera settings page without its widgets: the chosen camera, the records of its
// device read into working and as-read copies, which tabs still need reading, the save
// prompt's comparisons, and the reads and writes, each a call on the device-call runner.
// A result that comes back for a camera the page has left since is dropped.

#include "ui/RemoteConfigDialogs/PageReads.h"
#include "ui/CameraSettings/StreamConfigValues.h"
#include "ui/CameraSettings/StreamPictureRules.h"
#include "ui/CameraSettings/StreamScheduleConvert.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Schedule/ScheduleTypes.h"

#include "module/InfoMgr/CapabilitySet/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/CameraSettingsRecords.h"
#include "module/InfoMgr/CapabilitySet/CompressCapability.h"
#include "module/InfoMgr/CapabilitySet/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CDeviceCallQueue;
class CDeviceCallToken;
class CStreamSavePlan;
class CUiContext;
class QTimer;
enum class DeviceCallEnd;
namespace Vantic {
class CDeviceWriteGate;
} // namespace Vantic

// The page's tabs, numbered as the page counts them.
enum StreamConfigTab
{
    TAB_PICTURE = 1,
    TAB_QUALITY = 2,
    TAB_SCHEDULE = 3,
    TAB_DISPLAY = 4,
    TAB_MOTION = 5,
    TAB_TAMPER = 6,
    TAB_VIDEO_LOSS = 7,
    TAB_PTZ = 8,
    TAB_CONNECTION = 9,
};
constexpr int kStreamConfigTabs = 9;

// Channel types of a camera's channel record.
constexpr int kZeroChannelType = 2;    // a zero channel
constexpr int kForeignChannelType = 3; // a device entered by protocol, never logged in

// Operation-log codes of the tabs' saves.
constexpr int kOperationLogQuality = 600;
constexpr int kOperationLogSchedule = 601;
constexpr int kOperationLogOSD = 602;
constexpr int kOperationLogTextOverlay = 603;
constexpr int kOperationLogPrivacy = 604;
constexpr int kOperationLogPTZ = 608;
constexpr int kOperationLogConnection = 609;

namespace PtzRecords = Vantic::PtzRecords;
namespace TextOverlay = Vantic::TextOverlay;

// The OSD fields after the date position, as the picture block holds them.
enum OsdField
{
    OSD_DATE_FORMAT = 0,
    OSD_WEEK = 1,
    OSD_ATTRIBUTE = 2,
    OSD_HOUR_FORMAT = 3,
    OSD_FONT_SIZE = 4,
};

// What a camera load learnt about the camera and its device.
struct tagStreamLoad
{
    int userID = -1;          // -1: the device could not be logged in
    int channel = -1;
    int channelType = 0;      // 2 zero channel, 3 a channel never logged in
    int dvrType = -1;         // of the device entry
    int deviceLSH = -1;
    QString deviceName;
    bool handlesGone = false; // the camera, its channel or device went meanwhile
    bool answered = true;     // false: the wait ended (time-out, cancel) without an answer
    int abilityError = 0;
    bool cameraParamPresent = false;
    Vantic::tagCameraParamCapability cameraParam;
    Vantic::VideoPicAbility videoPic; // the channel's picture ability
    Vantic::ConfigBlock<180> deviceCfg{};
    Vantic::ConfigBlock<1372> videoOut{};
    Vantic::ConfigBlock<8> audioInput{};
    Vantic::AudioVideoCompressInfoAbility compressInfo;
    bool deviceRead = true;       // the device parameters came (every tab depends on them)
    bool softwareAbility = false; // the basic capability's software part was read
    bool redundancyRecord = true; // offered unless the software part says otherwise
    Vantic::NeedRebootAbility needReboot;
};

// The Quality tab's records, working copies and as-read copies.
struct tagQualityBlocks
{
    Vantic::ConfigBlock<116> compression{};
    Vantic::ConfigBlock<68> accessCameraInfo{};
    Vantic::ConfigBlock<8> audioEncode{};
    Vantic::ConfigBlock<8> audioInput{};
};

// The Schedule tab's records.
struct tagScheduleBlocks
{
    Vantic::ConfigBlock<508> record{};
    Vantic::ConfigBlock<36> recordAdvanced{};
    Vantic::ConfigBlock<92> recordHoliday{};
    Vantic::ConfigBlock<596> captureSchedule{};
    Vantic::ConfigBlock<1840> pictureCapture{};
};

// The Display tab's records: name and OSD fields, text overlays and privacy zones.
struct tagDisplayBlocks
{
    Vantic::DisplayConfigRecord nameOSD;
    Vantic::ConfigBlock<420> showString{};
    Vantic::PrivacyMaskRecord privacy;
};

bool operator==(const Vantic::DisplayConfigRecord& a, const Vantic::DisplayConfigRecord& b);
bool operator==(const Vantic::PrivacyMaskRecord& a, const Vantic::PrivacyMaskRecord& b);

// Where a detection tab's fields sit in its part of the picture block.
struct tagDetectionLayout
{
    int tab;
    std::size_t bytes;
    std::size_t enable;       // Motion and VideoLoss a byte, Cover a u32
    std::size_t enableWidth;
    std::size_t handling;     // u32 mask, then 96 output switches
    std::size_t schedule;     // 7 days of 8 four-byte segments
    int holidayRead;
    int holidayWrite;
    int logCode;
    const char* name;         // the tab's name in messages and the log
};
namespace Detection {
using Vantic::DetectionRecord::kMotionRecordList;
using Vantic::DetectionRecord::kMotionSensitivity;
using Vantic::DetectionRecord::kOutputList;
using Vantic::DetectionRecord::kOutputs;
using Vantic::DetectionRecord::kTamperArea;
// The layout of tab 5, 6 or 7; null for any other.
const tagDetectionLayout* Layout(int tab);
} // namespace Detection

struct tagDetectionBlocks
{
    std::vector<std::uint8_t> part;
    Vantic::ConfigBlock<276> holiday{};
};

// What the detection tabs list: the device's alarm outputs and IP channels.
struct tagDetectionDevice
{
    std::array<bool, 32> localOutputs{};
    std::array<Vantic::IPChanRef, 64> ipOutputs{};
    std::array<std::uint8_t, 64> ipChannelDevices{}; // 0: the IP channel is not in use
    int firstIpChannel = 0;
    bool basicValid = false;
    bool uploadFtp = false;
};

// How the client itself takes the camera's stream: kept in the camera entry.
struct tagConnectionCfg
{
    std::uint8_t protocol = 0;   // 0 TCP, 1 UDP; 2 and 3 carried through
    std::uint8_t streamType = 0; // 0 main, 1 sub
    bool useSMS = false;
    int smsLsh = -1;
    bool operator==(const tagConnectionCfg& other) const
    {
        return protocol == other.protocol && streamType == other.streamType
               && useSMS == other.useSMS && smsLsh == other.smsLsh;
    }
};

struct tagPtzBlocks
{
    Vantic::ConfigBlock<4016> protocols{};
    Vantic::ConfigBlock<784> decoder{};
};

// Which of the Schedule records the camera's device type has.
struct tagScheduleKinds
{
    bool holiday = false;        // holiday record schedule
    bool captureSchedule = false;
    bool pictureCapture = false;
};

// What a Quality save writes: the records that differ from their as-read copies, or, once
// an access camera took its new information, every record again with the tab read anew.
enum class QualitySaveKind
{
    ChangedRecords,
    RewriteAndReread,
};

// The outcome of a save for the message: the cameras whose writes failed.
struct tagSaveOutcome
{
    bool ok = true;
    QString failedCameras; // each name followed by a blank
};

class CStreamConfigLogic : public QObject
{
    Q_OBJECT
public:
    CStreamConfigLogic(CUiContext& context, QObject* parent = nullptr);
    ~CStreamConfigLogic() override;

    // The chosen camera, empty while none is.
    const Vantic::CHandle<Vantic::CStream>& Stream() const { return m_hStream; }
    void SetStream(const Vantic::CHandle<Vantic::CStream>& hStream) { m_hStream = hStream; }
    void ClearStream();

    // Clears the records, marks every tab for reading and reads the camera's device
    // records on the pool: SignalLoaded follows unless another load starts first.
    void Load();
    // The page's device calls, one after another in the order they were asked for. Work
    // queued for a camera the page has left since asks the device nothing.
    CDeviceCallQueue& Calls();
    bool IsLoading() const { return m_bLoading; }
    const tagStreamLoad& LoadResult() const { return *m_pLoad; }
    // The login of the camera's device now: one that logged in again since the load (a
    // restart, a dropped link) has another id; between a drop and the next login the last
    // one stands, and the device's answer says so. -1 when the load had none. The page's
    // calls go under it as it is when their work starts.
    int UserID() const;
    int Channel() const { return m_pLoad->channel; }
    // The device type code of the device parameters, the key of the type predicates.
    std::uint16_t DeviceTypeCode() const;
    // Channels of the device (analog), from the device parameters.
    int DeviceChannelCount() const;
    bool ResolutionsFromAbility() const;
    bool IsPal() const;

    // Zero-fills every record and marks every tab for reading.
    void InitialMembers();
    // The tab was not read since the load, or its last read failed.
    bool NeedsRead(int tab) const;
    void MarkForRead(int tab);

    // Reads the tab's records; SignalTabRead follows (also when a read failed: the
    // records then keep what they held). Until then the tab is being read.
    void ReadTab(int tab);
    // The tab's read is under way: it shows nothing of the camera's yet, takes no edits and
    // is not saved.
    bool IsReading(int tab) const;
    // The tab's last read failed, or the camera's device parameters did: the tab holds
    // no device values, is not written, and reads again on its next turn.
    bool ReadFailed(int tab) const;
    // The tab shows what the device holds: its read answered, and nothing failed. Only
    // such a tab is saved.
    bool TabWasRead(int tab) const;

    // Quality tab: its records, and the values it shows and stores.
    const tagQualityBlocks& QualityBlocks() const { return m_quality; }
    const tagQualityBlocks& QualityRead() const { return m_qualityRead; }
    tagQualityValues Quality(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    // A resolution without a choice, the event switch where its box is hidden and audio the
    // camera does not take keep what the records hold.
    void SetQuality(const tagQualityValues& values);
    // The resolutions the lists offer: the capability's, the fixed lists, or the ability
    // table's.
    tagQualityLists QualityLists() const;
    // Set by a show where the event resolution had no item: both copies take the code the
    // list shows, so the prompt does not report it.
    void TakeShownEventResolution(int code);
    // The ranks as shown: the as-read copy takes the quality an unchanged rank writes back.
    void TakeShownRanks();
    // The advanced encoding of a stream (CameraQuality::Stream), and its edit back.
    Vantic::CameraQuality::tagStreamEntry StreamEncoding(int stream) const;
    void SetStreamEncoding(int stream, const Vantic::CameraQuality::tagStreamEntry& entry);
    void SetStreamResolution(int stream, int code);
    // The bitrate and frame-rate lists of the compression ability table; none without.
    std::optional<Vantic::CameraQuality::AbilityOptions> AbilityBitrates() const;
    std::optional<Vantic::CameraQuality::AbilityOptions> AbilityFrameRates() const;
    // Asks the device, on a worker, for a stream's limits at the settings the record holds.
    std::function<Vantic::CameraQuality::tagStreamLimits()> StreamLimits(int stream) const;

    // Working and as-read copies of the tab differ.
    bool IsTabModified(int tab) const;
    // Puts the as-read copies back over the working ones.
    void RevertTab(int tab);

    // Writes the Quality records that differ from their as-read copies to the current
    // camera, then the whole records to the copy targets (used up once the current camera
    // took its write); on success the as-read copies follow and the operation log gets
    // its entries.
    // SignalQualitySaved follows with the outcome; SignalTabSaveEnded instead when the wait
    // ended before the answer, as for every tab's save.
    void SaveQuality(QualitySaveKind kind = QualitySaveKind::ChangedRecords);
    // Access cameras: sends the camera's information record as a long configuration, after
    // closing the last request's handle. Its reports come as SignalAccessCameraInfo while
    // the page still shows that camera and no later request started. False when the camera
    // has no login or channel, or its record was never read.
    bool SendAccessCameraInfo();
    // The open long-configuration handle of the last request; -1 when none is.
    std::int32_t AccessCfgHandle() const { return m_lAccessCfgHandle; }
    // Picture tab: brightness, contrast, saturation and hue as levels 1 to 10, sharpness
    // and noise reduction as the camera counts them.
    using EffectLevels = VideoEffectValues;
    const EffectLevels& Effect() const { return m_effect; }
    const EffectLevels& EffectConfirmed() const { return m_effectConfirmed; }
    const Vantic::VideoPicAbility& PictureAbility() const { return m_pLoad->videoPic; }
    const Vantic::tagCameraParamCapability& CameraParam() const { return m_pLoad->cameraParam; }
    bool IsExtendedEffect() const;
    bool SupportsEffectMode() const;
    // The camera's mode block as read (zero until then) with the mode last chosen.
    const EffectModeBlockData& EffectModeBlock() const { return m_effectModeBlock; }
    // The mode the camera's mode block holds.
    int StoredEffectMode() const { return CStreamPictureRules::Mode(m_effectModeBlock); }
    int EffectMode() const { return m_nEffectMode; }
    void SetEffectMode(int mode) { m_nEffectMode = mode; }
    // The mode's values from the per-mode query, while the camera stays chosen.
    bool HasCachedEffect(int mode) const { return m_effectCache.count(mode) != 0; }
    // Reads the camera's live effect; SignalEffectRead follows.
    void RefreshVideoEffect();
    // Applies a value at once, as a single item where the camera takes them, else as the
    // four-value set. Writes go one at a time, at most one per 100 ms; a drag's last
    // value is always sent.
    void SetEffectLevel(int item, int level);
    // The four levels as one set.
    void SetEffectLevels(const std::array<int, kEffectLevelItems>& levels);
    // A slider let go: true when the value differs from the confirmed one, which it
    // becomes (the change is then logged).
    bool ConfirmEffectLevel(int item, int level);
    int EffectWritesSent() const { return m_nEffectWrites; }
    // Writes the mode in the camera's mode block; on an extended-effect camera the mode's
    // values are asked first (once per camera) and SignalEffectModeValues follows, on
    // another camera Custom reads the live effect again.
    void ChangeEffectMode(int mode);
    // The values of the mode last chosen (asked when not cached); SignalEffectDefaults
    // follows when there are some.
    void RestoreEffectDefaults();

    // Schedule tab.
    const tagScheduleBlocks& ScheduleBlocks() const { return m_schedule; }
    const tagScheduleBlocks& ScheduleRead() const { return m_scheduleRead; }
    tagScheduleValues Schedule(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    // The capture switch is stored only where the device type has the capture schedule.
    void SetSchedule(const tagScheduleValues& values);
    // The record week (days 0 to 6; with the holiday row when asked and the device type has
    // the holiday schedule) and the capture week, for the schedule editor and back.
    ScheduleMap RecordWeek(bool withHoliday, Vantic::CStreamScheduleConvert::Conversion conversion) const;
    // The holiday schedule changes only with withHoliday: an editor without its row knows
    // nothing of it.
    void SetRecordWeek(const ScheduleMap& week, bool withHoliday);
    ScheduleMap CaptureWeek(bool withHoliday, Vantic::CStreamScheduleConvert::Conversion conversion) const;
    void SetCaptureWeek(const ScheduleMap& week, bool withHoliday);
    // Every day records all day.
    void SetRecordAllDay();
    // Whether a week holds only timed and event recording (what type 2301 takes), the
    // holiday row counting where the device type has it.
    bool OnlyContinuousAndEvent(const ScheduleMap& week) const;
    // The advanced recording and snapshot settings, and their edits back.
    Vantic::CameraRecord::tagRecordAdvanced AdvancedRecord() const;
    void SetAdvancedRecord(const Vantic::CameraRecord::tagRecordAdvanced& values);
    Vantic::CameraRecord::tagPictureCapture PictureCapture() const;
    void SetPictureCapture(const Vantic::CameraRecord::tagPictureCapture& values);
    tagScheduleKinds ScheduleKinds() const;
    // As the device answered with the tab's read: at least one holiday is switched on.
    bool HolidayEnabled() const { return m_bHolidayEnabled; }
    bool AlarmAbilityPresent() const { return m_bAlarmAbility; }
    // The channel's capture capability, read with the tab, for the advanced snapshot.
    const Vantic::JpegCaptureAbility& JpegCapture() const { return m_jpegCapture; }
    bool IsIPCType() const;
    // The record-advanced block is written only on cameras whose main stream offers CABAC.
    bool OffersCabac() const;
    // Writes the Schedule records to the camera, then to the copy targets (whose record
    // duration is held to 60). SignalScheduleSaved follows.
    void SaveSchedule();
    // Cameras the next save of the tab also writes; emptied by that save.
    void SetCopyTargets(int tab, const std::vector<Vantic::CHandle<Vantic::CStream>>& targets);
    const std::vector<Vantic::CHandle<Vantic::CStream>>& CopyTargets(int tab) const;
    // The tab's copy targets, handed to the save that writes them; the tab's list is empty after.
    std::vector<Vantic::CHandle<Vantic::CStream>> TakeCopyTargets(int tab);

    // Display tab.
    const tagDisplayBlocks& DisplayBlocks() const { return m_display; }
    const tagDisplayBlocks& DisplayRead() const { return m_displayRead; }
    tagDisplayValues Display(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    // Stores the tab; a text removed since the read goes back without a position. Returns
    // the overlays that lost theirs.
    std::vector<int> SetDisplay(const tagDisplayEdit& edit);
    // Zones switched off are saved empty.
    void ClearPrivacyAreas();
    // The bytes the camera name and an overlay text take at most.
    static int NameLimitBytes();
    static int OverlayTextLimitBytes();
    // The last text overlay read failed: the table is locked and the block not written.
    bool TextOverlayFailed() const { return m_bTextOverlayFailed; }
    // Date formats the camera offers, as codes, when its picture ability lists them.
    bool HasDateTypes() const { return m_bDateTypes; }
    const std::vector<std::string>& DateTypes() const { return m_dateTypes; }
    // The read copy's date format follows a show that found no item for it.
    void SetDisplayReadDateFormat(std::uint8_t code)
    {
        m_displayRead.nameOSD.osdFields[OSD_DATE_FORMAT] = code;
    }
    bool SupportsOsdFontSize() const;
    bool SupportsPrivacyMask() const;
    // A shown entry counts whole; a hidden one only by its text and length.
    static bool IsTextOverlayModified(const Vantic::ConfigBlock<420>& working,
                                      const Vantic::ConfigBlock<420>& asRead);
    // Writes the name and OSD fields (the name too), the text overlays and the privacy
    // zones to the camera, then the OSD fields without names to the copy targets.
    // SignalDisplaySaved follows.
    void SaveDisplay();

    // Connection tab.
    const tagConnectionCfg& Connection() const { return m_connection; }
    const tagConnectionCfg& ConnectionRead() const { return m_connectionRead; }
    void SetConnection(const tagConnectionCfg& connection) { m_connection = connection; }
    // Stores the settings in the camera entry and in the copy targets' entries (a zero
    // channel takes the main stream); false when the camera went meanwhile.
    bool SaveConnection();

    // PTZ tab.
    const tagPtzBlocks& PtzBlocks() const { return m_ptz; }
    const Vantic::ConfigBlock<784>& PtzDecoderRead() const { return m_ptzDecoderRead; }
    // The protocols the device lists (at most 200), and the decoder's values.
    std::vector<tagPtzProtocol> PtzProtocols() const;
    tagPtzValues Ptz(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetPtz(const tagPtzValues& values);
    // Writes the decoder block to the camera, then to the copy targets; SignalPtzSaved.
    void SavePtz();

    // Motion, Cover and VideoLoss tabs.
    const tagDetectionBlocks& DetectionBlocks(int tab) const;
    const tagDetectionBlocks& DetectionRead(int tab) const;
    tagDetectionValues Detection(int tab, Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    // Stores the switch (Tampering: its sensitivity, 0 off), the Motion sensitivity, the
    // actions, the outputs and the Motion record switches; the drawn area and grid go with
    // SetTamperArea and SetMotionGrid.
    void SetDetection(int tab, const tagDetectionValues& values);
    void SetTamperArea(const tagPictureArea& area);
    // The grid's first rows and columns, as the preview covers them: cells outside the
    // picture keep what the device holds.
    Vantic::DetectionRecord::MotionGrid MotionGrid() const;
    void SetMotionGrid(const Vantic::DetectionRecord::MotionGrid& grid, int rows, int columns);
    // The tab's arming week with the holiday row where the device has holiday handling and
    // a holiday is on, for the editor and back; switched on, it arms all day.
    ScheduleMap DetectionWeek(int tab, int segmentType) const;
    void SetDetectionWeek(int tab, const ScheduleMap& week);
    void SetDetectionAllDay(int tab);
    // The tab's name in messages.
    static QString DetectionName(int tab);
    // What the tab's own read found of the device (each tab keeps what it read).
    const tagDetectionDevice& DetectionDevice(int tab) const;
    bool HolidaySupported() const;
    bool IsNoDetectionType() const;
    // Writes the tab's part, then its holiday handling; SignalDetectionSaved follows.
    void SaveDetection(int tab);

    // A camera-image change of this kind takes a device reboot, as the device says.
    bool NeedsRebootFor(bool Vantic::NeedRebootAbility::*change) const;
    // Reads the video output record again, then calls done (unless another camera was
    // chosen meanwhile).
    void RefreshVideoOut(std::function<void()> done);

    // The audio writes the camera's ability offers.
    bool WritesAudioInput() const;
    bool WritesAudioEncode() const;

signals:
    void SignalLoaded();
    void SignalTabRead(int tab);
    // reboot: a change of stream or encoding type that takes a device restart.
    void SignalQualitySaved(bool saved, bool reboot, const QString& cameraName);
    void SignalScheduleSaved(const tagSaveOutcome& outcome);
    void SignalDisplaySaved(const tagSaveOutcome& outcome);
    void SignalDetectionSaved(int tab, bool saved);
    void SignalPtzSaved(const tagSaveOutcome& outcome);
    void SignalEffectRead();
    // The sliders show these values without sending them.
    void SignalEffectModeValues(const VideoEffectValues& values);
    // The sliders take these values and send each one that changes.
    void SignalEffectDefaults(const VideoEffectValues& values);
    // A write was refused: the levels are back at the confirmed ones.
    void SignalEffectFailed();
    // A report of the current access-camera request: 1 set, 2 failed, 3 in progress.
    void SignalAccessCameraInfo(long state);
    // Emitted on the device library's thread for a request of this page; handled queued.
    void SetAccessCameraInfo(quint64 request, long state);
    // A tab's save ended before its answer (the page's time-out): text says what the device
    // took, what it may still take and what was not sent. The tab is read again meanwhile.
    void SignalTabSaveEnded(int tab, const QString& text);
    // A write of its own (a picture level, a mode, the access-camera record) ended so.
    void SignalWriteEnded(const QString& text);

private slots:
    void OnAccessCameraReport(quint64 request, long state);

public:
    void WriteOperationLog(const Vantic::CHandle<Vantic::CStream>& hStream, int code,
                           const QString& text);
    // Worker-side helpers: a camera's name, and its device login and channel number
    // (-1 where either is missing; the device is logged in when it is not).
    static QString StreamName(const Vantic::CHandle<Vantic::CStream>& hStream);
    static std::pair<int, int> StreamAddress(const Vantic::CHandle<Vantic::CStream>& hStream);
    // A text of the page's own (marked with QT_TRANSLATE_NOOP("CStreamConfig", ...)).
    static QString PageText(const char* text);
    // What the page says of a write the device did not answer: it may still take effect.
    static QString HeldText();

private:
    // How the end of a tab's save speaks: the words before it, the refusal of a save of the
    // camera alone, and the log entries of a camera the device took whole.
    struct tagTabSaveEnd
    {
        int tab = 0;
        QString what;
        QString refusal;
        std::function<void(const Vantic::CHandle<Vantic::CStream>& hCamera, bool shown)> log;
    };
    // How a save with copies ends: what the tab's words begin with, the camera's refusal, and
    // the log entry (logText marked in this class) of a camera the device took whole.
    tagTabSaveEnd CopyTabEnding(int tab, const QString& what, const CStreamSavePlan& plan,
                                int logCode, const char* logText);
    // A tab's save ended before its answer: what the device took whole is logged, the copy
    // targets it did not take whole stay for the next save, the tab is read again into its
    // as-read copies only (behind the write the device still has), and the end is told.
    void EndTabSave(const tagTabSaveEnd& ending, const std::shared_ptr<CStreamSavePlan>& pPlan,
                    std::uint64_t serial, DeviceCallEnd end, const CDeviceCallToken& call);
    // A tab's save returned with a write the device held (the library gave up waiting) or one
    // that never left: it is told as an end is, the copies not taken whole stay, and the tab
    // is read again behind the camera's own held write; true then. False when the device
    // answered every write: the tab's own words follow.
    bool TellUnansweredSave(const tagTabSaveEnd& ending,
                            const std::shared_ptr<CStreamSavePlan>& pPlan, std::uint64_t serial);
    // What either tells, from where the save's writes stood (state): end is the call's end,
    // none for a save that returned.
    void TellTabSave(const tagTabSaveEnd& ending, const std::shared_ptr<CStreamSavePlan>& pPlan,
                     std::uint64_t serial, std::optional<DeviceCallEnd> end,
                     const CDeviceCallToken& call, const CDeviceWriteEnd::tagState& state,
                     bool readAgain, const Vantic::CDeviceWriteGate* pSurvey);
    // The tab's next read replaces only its as-read copies: the operator's edits of a save
    // that ended unanswered stay for the next one. Cleared once a read answered.
    bool KeepsEdits(int tab) const;
    // The page's calls follow the camera's device from the login loaded (-1: none).
    void FollowDeviceLogin(int loaded);
    void ReadSchedule(int tab);
    void ReadDisplay(int tab);
    void ReadDetection(int tab);
    void ReadPtz(int tab);
    void ReadConnection(int tab);
    // A tab's read ended: a failed one is read again on the tab's next turn.
    void FinishTabRead(int tab, bool ok);
    // A new camera load: results and queued work of the ones before are dropped.
    std::uint64_t NextSerial();
    // For work of the load serial: true once the page has left it, so the work asks the
    // device nothing.
    std::function<bool()> IsStale(std::uint64_t serial) const;
    void ClearDetection();
    tagDetectionBlocks& WorkingDetection(int tab);
    void ReadPicture(int tab);
    void SendEffectSoon();
    void SendEffect();
    // Forgets the last access-camera request and closes its handle.
    void CloseAccessCameraRequest();
    void SendSingleEffect();
    // The per-mode query's answer on the worker: whether it was answered and its values.
    static bool AskModeEffect(int userID, int channel, int mode, ModeEffectAnswer& answer);

    CUiContext& m_context; // not owned
    Vantic::CHandle<Vantic::CStream> m_hStream;
    std::unique_ptr<tagStreamLoad> m_pLoad;
    // The login source of the page's calls: the loaded camera's device; empty without one.
    std::function<int()> m_login;
    CPageReads<kStreamConfigTabs> m_tabReads; // by tab - 1
    std::array<bool, kStreamConfigTabs> m_keepEdits{}; // by tab - 1
    std::uint64_t m_nSerial = 0; // camera loads; older results are dropped
    // m_nSerial as the workers see it.
    std::shared_ptr<std::atomic<std::uint64_t>> m_pLiveSerial =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    bool m_bLoading = false;

    tagQualityBlocks m_quality;
    tagQualityBlocks m_qualityRead;
    bool m_bAccessCameraRead = false; // the information record came with the tab's read
    quint64 m_nAccessRequest = 0;     // the last access-camera request; 0 none
    std::uint64_t m_nAccessSerial = 0; // the camera load it was made for
    std::int32_t m_lAccessCfgHandle = -1; // owned: closed by the next request or with us
    Vantic::ConfigBlock<68> m_accessCameraSent{};
    std::vector<std::uint8_t> m_ability; // the compression ability table

    tagScheduleBlocks m_schedule;
    tagScheduleBlocks m_scheduleRead;
    bool m_bHolidayEnabled = false;
    bool m_bAlarmAbility = false;
    Vantic::JpegCaptureAbility m_jpegCapture;

    tagDisplayBlocks m_display;
    tagDisplayBlocks m_displayRead;
    bool m_bTextOverlayFailed = false;

    std::array<tagDetectionBlocks, 3> m_detection;
    std::array<tagDetectionBlocks, 3> m_detectionRead;
    std::array<tagDetectionDevice, 3> m_detectionDevice;

    tagConnectionCfg m_connection;
    tagConnectionCfg m_connectionRead;
    tagPtzBlocks m_ptz;
    Vantic::ConfigBlock<784> m_ptzDecoderRead{};
    bool m_bDateTypes = false;
    std::vector<std::string> m_dateTypes;
    std::array<std::vector<Vantic::CHandle<Vantic::CStream>>, kStreamConfigTabs> m_copyTargets;

    EffectLevels m_effect = kDefaultVideoEffect;
    EffectLevels m_effectConfirmed{6, 6, 6, 6, 6, 6};
    EffectModeBlockData m_effectModeBlock{};
    std::map<int, VideoEffectValues> m_effectCache;
    int m_nEffectMode = 0;
    QTimer* m_pEffectTimer = nullptr; // child
    QElapsedTimer m_lastEffectSend;
    bool m_bEffectWriting = false;
    bool m_bEffectPending = false;   // the four-value set
    unsigned m_pendingItems = 0;     // single items, one bit each
    int m_nEffectWrites = 0;
    std::uint64_t m_nEffectEdits = 0; // a read started before an edit shows nothing
};
