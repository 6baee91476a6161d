/*
 * Keeps the records of the camera on the settings page in a working and an as-read copy per tab,
 * and moves them between the page and the device. Load fetches the device-wide records; ReadTab
 * then fills one tab, edits go to the working copy, and a save moves what was written into the
 * as-read copy. Device calls run on a worker and return their results to the page's thread. Each
 * carries the serial of its camera, so a late result never overwrites another camera's records.
 * Saves without a full answer end in TellTabSave, which rereads the tab with its edits kept.
 */
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/CameraSettings/StreamSavePlan.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Async/FollowLogin.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/AccessCameraAccess.h"
#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

// What a Quality read brings back.
struct tagQualityRead
{
    // Follows the compression read alone; the audio, ability and access-camera reads may fail
    // without failing the tab.
    bool ok = false;
    tagQualityBlocks blocks;
    // Stays empty when the ability read fails, which tells the result handler to keep the table it
    // has.
    std::vector<std::uint8_t> ability;
    bool accessCameraRead = false;
};

// The access-camera requests still waiting for reports, by the id their callback carries
// as user data: the device library's thread never holds a page that may be gone. Never
// destroyed, so a report that comes late at exit still finds it.
class CAccessCameraRequests
{
public:
    static CAccessCameraRequests& Instance()
    {
        // A static local is initialised once, even if the page's thread and the library's thread
        // get here together.
        static auto* pRequests = new CAccessCameraRequests;
        return *pRequests;
    }
    // Gives out the id that goes to the library in place of a pointer. Ids are not reused within a
    // run, so a late report cannot be taken for a newer request's.
    quint64 Add(CStreamConfigLogic* pLogic)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const quint64 request = m_nNext++;
        m_requests[request] = pLogic;
        return request;
    }
    // Once this returns, no report for the request can reach the page: Report looks up and emits
    // under the same lock.
    void Remove(quint64 request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.erase(request);
    }
    void RemoveAll(const CStreamConfigLogic* pLogic)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // erase hands back the next iterator; stepping on from an erased one would be undefined.
        for (auto it = m_requests.begin(); it != m_requests.end();)
            it = it->second == pLogic ? m_requests.erase(it) : std::next(it);
    }
    // Device library thread. The lock keeps the page from going while the report is queued.
    void Report(quint64 request, long state)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_requests.find(request);
        // The emit runs with the lock held, so the page's own slot has to be connected as queued.
        // A direct call would reach CloseAccessCameraRequest and then Remove, which locks this
        // same mutex and would never return.
        if (it != m_requests.end())
            emit it->second->SetAccessCameraInfo(request, state);
    }

private:
    std::mutex m_mutex;
    std::map<quint64, CStreamConfigLogic*> m_requests; // not owned
    // Starts at 1, since an m_nAccessRequest of 0 means that no request is open.
    quint64 m_nNext = 1;
};

// user is not a pointer to anything: SendAccessCameraInfo packed the request id into it. An id
// that is no longer registered is simply not found.
void AccessCameraInfoCallback(std::int32_t /*handle*/, std::uint32_t state, void* user)
{
    CAccessCameraRequests::Instance().Report(reinterpret_cast<quintptr>(user), long(state));
}

// Closing may wait for a report on the library's thread: never on the GUI thread. The
// request is out of the registry by then, so nothing it still reports reaches a page.
void CloseAccessCameraHandle(std::int32_t handle)
{
    // A negative handle means that no request was started, so callers may pass -1 without
    // checking.
    if (handle >= 0)
        RunDeviceWorkDetached([handle] { CAccessCameraAccess::Close(handle); });
}

// What a Quality write did: written is false after the first refused write.
struct tagQualityWrite
{
    // Speaks of the page's own camera; a copy that failed leaves it true. A refused audio encoding
    // write on a type where it does not count leaves it true as well.
    bool written = true;
    // Copy targets in list order: the names of those that failed, and those written
    // before the first failure (they are logged).
    QStringList failedCopies;
    std::vector<CHandle<CStream>> loggedCopies;
};

// Compares all N bytes, including those no control shows. The template makes both blocks the same
// size.
template <std::size_t N>
bool Differs(const ConfigBlock<N>& a, const ConfigBlock<N>& b)
{
    return std::memcmp(a.data(), b.data(), N) != 0;
}

// Looks at the first channel entry only; Load asks for the ability of a single channel. The
// empty() test has to stand before front(), which is undefined on an empty vector.
bool HasAudioInType(const AudioVideoCompressInfoAbility& ability)
{
    const AudioChannelList& audio = ability.AudioCompressInfo.Audio;
    return ability.present && audio.present && !audio.entries.empty()
           && audio.entries.front().AudioInType.present;
}

// The same test for the voice talk encoding, on its own channel list.
bool HasVoiceTalkEncode(const AudioVideoCompressInfoAbility& ability)
{
    const VoiceTalkChannelList& talk = ability.AudioCompressInfo.VoiceTalk;
    return ability.present && talk.present && !talk.entries.empty()
           && talk.entries.front().VoiceTalkEncodeType.present;
}

} // namespace

// m_pLoad and the ability table exist from the start, so the getters can be called before the
// first Load without a null check.
CStreamConfigLogic::CStreamConfigLogic(CUiContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_pLoad(std::make_unique<tagStreamLoad>())
    , m_ability(Q::kAbilityBytes, 0)
{
    m_tabReads.Reset();
    m_pEffectTimer = new QTimer(this);
    m_pEffectTimer->setSingleShot(true);
    connect(m_pEffectTimer, &QTimer::timeout, this, &CStreamConfigLogic::SendEffect);
    // Reports come on the device library's thread; they are handled on ours.
    connect(this, &CStreamConfigLogic::SetAccessCameraInfo, this,
            &CStreamConfigLogic::OnAccessCameraReport, Qt::QueuedConnection);
}

CStreamConfigLogic::~CStreamConfigLogic()
{
    // Out of the registry first: a report on its way then finds nothing to queue to.
    CAccessCameraRequests::Instance().RemoveAll(this);
    CloseAccessCameraHandle(m_lAccessCfgHandle);
}

// Lets go of the camera. The effect timer is stopped first so that no pending effect goes out, and
// the new serial makes the results of calls already on their way count as stale. The tabs' records
// stay until the next Load resets them.
void CStreamConfigLogic::ClearStream()
{
    m_pEffectTimer->stop();
    m_bEffectPending = false;
    m_pendingItems = 0;
    m_hStream = CHandle<CStream>();
    NextSerial();
    m_bLoading = false;
    *m_pLoad = tagStreamLoad();
    FollowDeviceLogin(-1);
}

// loaded is the user ID that Load got. A negative one leaves m_login empty, and UserID then
// answers -1. The lambda keeps the stream's handle, not the device, so a camera that has gone
// gives null instead of being kept alive.
void CStreamConfigLogic::FollowDeviceLogin(int loaded)
{
    m_login = nullptr;
    if (loaded >= 0) {
        const CHandle<CStream> hStream = m_hStream;
        m_login = CurrentLoginOf(
            [hStream] {
                const std::shared_ptr<CStream> pStream = hStream.Lock();
                const std::shared_ptr<CChannel> pChannel =
                    pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
                return pChannel != nullptr ? pChannel->GetDevice() : nullptr;
            },
            loaded);
    }
    // Also passed on when empty, so the queue does not go on with the previous camera's login.
    Calls().FollowLogin(m_login);
}

std::uint16_t CStreamConfigLogic::DeviceTypeCode() const
{
    return ConfigRecord::U16(m_pLoad->deviceCfg.data(), DeviceParams::kTypeCode);
}

int CStreamConfigLogic::DeviceChannelCount() const
{
    return ConfigRecord::U8(m_pLoad->deviceCfg.data(), DeviceParams::kAnalogCount);
}

// A test of one bit: a flag byte of 0x06 gives true, because 0x06 & 0x04 is 0x04, while 0x03 gives
// false.
bool CStreamConfigLogic::ResolutionsFromAbility() const
{
    // Capability flags of the device parameters: bit value 4 names the ability table.
    return (ConfigRecord::U8(m_pLoad->deviceCfg.data(), 133) & 0x04) != 0;
}

// Rests on the video-out block that Load reads and RefreshVideoOut renews. The resolution texts
// depend on it, so they have to be built again after a refresh.
bool CStreamConfigLogic::IsPal() const
{
    return Q::IsPalStandard(m_pLoad->videoOut[Q::kVideoOutStandard]);
}

// Resets both copies of the tabs' records together; clearing only one would make a tab look
// modified before it was read. The copy targets chosen for the previous camera are dropped as
// well.
void CStreamConfigLogic::InitialMembers()
{
    m_quality = tagQualityBlocks();
    m_qualityRead = tagQualityBlocks();
    m_bAccessCameraRead = false;
    m_schedule = tagScheduleBlocks();
    m_scheduleRead = tagScheduleBlocks();
    m_bHolidayEnabled = false;
    m_bAlarmAbility = false;
    m_jpegCapture = JpegCaptureAbility();
    m_display = tagDisplayBlocks();
    m_displayRead = tagDisplayBlocks();
    ClearDetection();
    m_ptz = tagPtzBlocks();
    m_ptzDecoderRead.fill(0);
    m_connection = tagConnectionCfg();
    m_connectionRead = tagConnectionCfg();
    m_bDateTypes = false;
    m_dateTypes.clear();
    for (auto& targets : m_copyTargets)
        targets.clear();
    // Filled with zeros, not cleared: AbilityEntries gets just a data pointer, so the table must
    // keep its full length.
    std::fill(m_ability.begin(), m_ability.end(), 0);
    m_effectModeBlock.fill(0);
    m_effectCache.clear();
    m_tabReads.Reset();
    m_keepEdits.fill(false);
}

// Tabs are numbered from 1 and their read states from 0, so tab 3 is state 2. A tab needs a read
// when it was not visited yet or when its last read got no answer; a number out of range never
// does.
bool CStreamConfigLogic::NeedsRead(int tab) const
{
    if (tab < 1 || tab > kStreamConfigTabs)
        return false;
    const std::size_t at = std::size_t(tab - 1);
    return !m_tabReads.IsVisited(at) || m_tabReads.IsUnanswered(at);
}

bool CStreamConfigLogic::IsReading(int tab) const
{
    return tab >= 1 && m_tabReads.IsReading(std::size_t(tab - 1));
}

// A finished read is not enough: ReadFailed also looks at the load the tab depends on.
bool CStreamConfigLogic::TabWasRead(int tab) const
{
    return tab >= 1 && m_tabReads.IsRead(std::size_t(tab - 1)) && !ReadFailed(tab);
}

// Needs both a login at load time and a current one. m_login is asked on each call, so after a new
// login of the device the new ID is used, not the one Load stored.
int CStreamConfigLogic::UserID() const
{
    return m_pLoad->userID >= 0 && m_login ? m_login() : -1;
}

// A tab fails with its own unanswered read, with an unanswered Load, or when a logged-in device
// refused its parameters. Without a login those parameters were never asked for, so deviceRead
// being false does not count then. The Connection tab is exempt from all three.
bool CStreamConfigLogic::ReadFailed(int tab) const
{
    if (tab < 1 || tab > kStreamConfigTabs || tab == TAB_CONNECTION)
        return false;
    return m_tabReads.IsUnanswered(std::size_t(tab - 1)) || !m_pLoad->answered
           || (m_pLoad->userID >= 0 && !m_pLoad->deviceRead);
}

// The common end of a tab's read. The keep-edits mark goes only on success, so when the read after
// a save fails, the next try still leaves the operator's edits alone. The signal is sent on
// failure too, so the page can leave its reading state.
void CStreamConfigLogic::FinishTabRead(int tab, bool ok)
{
    if (tab >= 1 && tab <= kStreamConfigTabs) {
        const std::size_t at = std::size_t(tab - 1);
        if (ok) {
            m_tabReads.MarkAnswered(at);
            m_keepEdits[at] = false;
        } else {
            m_tabReads.MarkUnanswered(at);
        }
    }
    emit SignalTabRead(tab);
}

// Only marks the tab; the caller starts the read itself, as TellTabSave does.
void CStreamConfigLogic::MarkForRead(int tab)
{
    if (tab >= 1)
        m_tabReads.MarkUnread(std::size_t(tab - 1));
}

// Starts over for the camera in m_hStream: the members are reset, the serial moves on and the old
// login is dropped before the new call is queued. The page therefore shows nothing of the previous
// camera while the device is asked. SignalLoaded follows on an answer and on a timeout.
void CStreamConfigLogic::Load()
{
    InitialMembers();
    const std::uint64_t serial = NextSerial();
    *m_pLoad = tagStreamLoad();
    FollowDeviceLogin(-1);
    m_bLoading = true;
    const CHandle<CStream> hStream = m_hStream;
    // Behind whatever another screen left with the camera's device: the page never reads
    // what an abandoned write is about to change.
    Calls().ShareDeviceLane(CStreamSavePlan::DeviceOf(hStream));
    // The worker gets the handle and the stale check but not this, so it never touches members
    // that belong to the page's thread.
    Calls()
        .Call([hStream, stale = IsStale(serial)](const CDeviceCallToken&) {
            tagStreamLoad load;
            if (stale())
                return load;
            const std::shared_ptr<CStream> pStream = hStream.Lock();
            const std::shared_ptr<CChannel> pChannel =
                pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
            const std::shared_ptr<CDevice> pDevice =
                pChannel != nullptr ? pChannel->GetDevice() : nullptr;
            // The stream, its channel or its device no longer exists. This is marked apart from a
            // device that does not answer.
            if (pDevice == nullptr) {
                load.handlesGone = true;
                return load;
            }
            const tagChannelData* pChannelData = pChannel->GetChannelInfo();
            load.channel = pChannelData->ChannelNo;
            load.channelType = pChannelData->ChannelType;
            const tagDeviceData device = pDevice->GetDeviceInfoCopy();
            load.deviceName = CharArrayToQString(device.Name, TEXT_ENCODING_LANGUAGE);
            load.dvrType = device.DVRType;
            load.deviceLSH = device.LSH;
            // A channel of a device entered by protocol is never logged in.
            if (load.channelType != kForeignChannelType) {
                // A login takes as long as the network does, which is why it happens on the
                // worker. For a foreign channel both lines are skipped and userID keeps its
                // initial value.
                if (!pDevice->IsLogin())
                    pDevice->Login();
                load.userID = pDevice->GetUserID();
            }
            qDebug() << "---EC--- GetAudioVideoCompressInfo Begin";
            CCapabilityApp::GetAudioVideoCompressInfo(load.compressInfo, {load.channel},
                                                      {1}, {load.channel},
                                                      &load.abilityError, load.userID);
            qDebug() << "---EC--- GetAudioVideoCompressInfo End";
            CCapabilityApp::GetCameraParam(load.cameraParam, {load.channel},
                                           &load.abilityError, load.userID);
            load.cameraParamPresent = load.cameraParam.present;
            int pictureError = 0;
            CCapabilityApp::GetVideoPicAbility(load.videoPic, load.channel,
                                               std::string(), &pictureError,
                                               load.userID);
            BasicCapability basic;
            CCapabilityApp::GetBasicCapability(basic, &load.abilityError, load.userID);
            // The software part counts only when both it and its parent were reported. needReboot
            // is copied regardless, so NeedsRebootFor must look at softwareAbility first.
            load.softwareAbility = basic.present && basic.software.present;
            load.needReboot = basic.software.NeedReboot;
            if (load.softwareAbility)
                load.redundancyRecord = basic.software.RedundancyRecord;
            // The ability queries above are asked even without a login; the reads below need one.
            if (load.userID < 0)
                return load;
            // Failed reads leave their records zero-filled.
            qDebug() << "---EC--- GetDeviceV40Parameters Begin";
            // The one read here whose result is kept: ReadFailed uses it to fail the tabs of a
            // device that is logged in but refuses its parameters.
            load.deviceRead =
                CRemoteCfgApi::GetDeviceV40Parameters(load.userID, load.deviceCfg) == 0;
            qDebug() << "---EC--- GetDeviceV40Parameters End";
            qDebug() << "---EC--- GetAudioInputParameters Begin";
            CRemoteCfgApi::GetAudioInputParameters(load.userID, load.channel,
                                                   load.audioInput);
            qDebug() << "---EC--- GetAudioInputParameters End";
            qDebug() << "---EC--- GetVideoOutInfo Begin";
            CRemoteCfgApi::GetVideoOutInfo(load.userID, load.videoOut);
            qDebug() << "---EC--- GetVideoOutInfo End";
            return load;
        })
        .OnResult([this, serial](tagStreamLoad load) {
            if (serial != m_nSerial)
                return;
            m_bLoading = false;
            *m_pLoad = std::move(load);
            // Comes after *m_pLoad is filled, since the user ID passed on is the one just loaded.
            FollowDeviceLogin(m_pLoad->userID);
            // Goes into both copies, so the loaded audio input does not look like an edit on the
            // Quality tab.
            m_quality.audioInput = m_pLoad->audioInput;
            m_qualityRead.audioInput = m_pLoad->audioInput;
            emit SignalLoaded();
        })
        .OnEnd([this, serial](DeviceCallEnd) {
            if (serial != m_nSerial)
                return;
            // The device did not answer in time: the page says so and asks again later.
            m_bLoading = false;
            *m_pLoad = tagStreamLoad();
            // Set on an emptied load, so ReadFailed holds for the tabs other than Connection, and
            // none of them passes as read.
            m_pLoad->answered = false;
            emit SignalLoaded();
        })
        .Start();
}

CDeviceCallQueue& CStreamConfigLogic::Calls()
{
    return CDeviceCallQueue::Of(this);
}

// Keeps two copies of the number in step: m_nSerial for comparisons on the page's thread and the
// atomic one for workers. Going from 4 to 5, for instance, makes each check made with IsStale(4)
// answer true.
std::uint64_t CStreamConfigLogic::NextSerial()
{
    m_pLiveSerial->store(++m_nSerial);
    return m_nSerial;
}

// Captures the counter and not this, so a worker can ask without reaching into the page.
std::function<bool()> CStreamConfigLogic::IsStale(std::uint64_t serial) const
{
    return [live = m_pLiveSerial, serial] { return live->load() != serial; };
}

// Marks the tab as being read and hands it to the reader for its kind; only the Quality read is
// done here. FinishTabRead later ends the reading state, also for a tab that has nothing to ask.
void CStreamConfigLogic::ReadTab(int tab)
{
    // Until the device answers the tab holds nothing of this camera's: locked, not saved.
    if (tab >= 1)
        m_tabReads.MarkReading(std::size_t(tab - 1));
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    if (tab == TAB_PICTURE) {
        ReadPicture(tab);
        return;
    }
    if (tab == TAB_SCHEDULE) {
        ReadSchedule(tab);
        return;
    }
    if (tab == TAB_DISPLAY) {
        ReadDisplay(tab);
        return;
    }
    if (Detection::Layout(tab) != nullptr) {
        ReadDetection(tab);
        return;
    }
    if (tab == TAB_PTZ) {
        ReadPtz(tab);
        return;
    }
    if (tab == TAB_CONNECTION) {
        ReadConnection(tab);
        return;
    }
    if (tab != TAB_QUALITY || userID < 0) {
        // The other tabs come with their own records; nothing to read for them yet.
        FinishTabRead(tab, true);
        return;
    }
    // Asked here on the page's thread; the worker gets only the answer.
    const bool accessCamera =
        m_context.Module<CDeviceTypeAbility>()->SupportsAccessCamera(DeviceTypeCode());
    // The reads start from what the records hold: a failed read keeps it.
    auto pStart = std::make_shared<tagQualityRead>();
    // While edits are kept, the result goes only to the as-read copy, so the read starts from that
    // one.
    pStart->blocks = KeepsEdits(tab) ? m_qualityRead : m_quality;
    Calls()
        .Call([pStart, channel, accessCamera,
               stale = IsStale(serial)](const CDeviceCallToken& call) {
            const int login = call.Login();
            tagQualityRead read = *pStart;
            if (stale())
                return read;
            read.ok = CRemoteCfgApi::GetCompressionConfig(login, channel,
                                                          read.blocks.compression)
                      == 0;
            // Read into a zeroed block on the heap and copied to read.ability only on success, so
            // half a table never replaces the old one.
            auto pAbility = std::make_unique<ConfigBlock<Q::kAbilityBytes>>();
            pAbility->fill(0);
            if (CRemoteCfgApi::GetCompressionAbility(login, channel, *pAbility) == 0)
                read.ability.assign(pAbility->begin(), pAbility->end());
            CRemoteCfgApi::GetAudioCompressionConfig(login, channel,
                                                     read.blocks.audioEncode);
            CRemoteCfgApi::GetAudioInputParameters(login, channel,
                                                   read.blocks.audioInput);
            if (accessCamera) {
                // The first byte is set to 68, the same number as the record's size in
                // ConfigBlock<68>, before the request goes out.
                read.blocks.accessCameraInfo[0] = 68;
                read.accessCameraRead =
                    CRemoteCfgApi::GetAccessCameraInfo(login, channel,
                                                       read.blocks.accessCameraInfo)
                    == 0;
            }
            return read;
        })
        .OnResult([this, serial, tab](tagQualityRead read) {
            if (serial != m_nSerial)
                return;
            // Has to be asked before FinishTabRead clears the mark. With edits to keep, only the
            // as-read copy is renewed.
            if (!KeepsEdits(tab))
                m_quality = read.blocks;
            m_qualityRead = read.blocks;
            m_bAccessCameraRead = read.accessCameraRead;
            if (!read.ability.empty())
                m_ability = std::move(read.ability);
            FinishTabRead(tab, read.ok);
        })
        .OnEnd([this, serial, tab](DeviceCallEnd) {
            if (serial == m_nSerial)
                FinishTabRead(tab, false);
        })
        .Start();
}

namespace {

QString DeviceText(const std::string& text)
{
    return ToQString(text.c_str(), TEXT_ENCODING_LANGUAGE);
}

// Pairs each name, worded for PAL or not, with the code the device gave it. An entry whose Index
// is -1 is left out, so the list can be shorter than the ability's.
std::vector<tagResolutionItem> ResolutionItems(const std::vector<VideoResolutionAbility>& entries,
                                               bool pal)
{
    std::vector<tagResolutionItem> items;
    for (const VideoResolutionAbility& entry : entries) {
        // An entry without its index offers nothing; the others keep their own codes.
        if (entry.Index != -1)
            items.push_back({DeviceText(Q::ResolutionText(entry.Name, pal)), entry.Index});
    }
    return items;
}

// The counterpart for device types whose resolutions come as bare codes: each code is turned into
// its key and then into the text for the video standard.
std::vector<tagResolutionItem> FixedItems(const std::vector<int>& codes, bool pal)
{
    std::vector<tagResolutionItem> items;
    for (int code : codes)
        items.push_back({QString::fromStdString(Q::ResolutionText(Q::ResolutionKey(code), pal)),
                         code});
    return items;
}

} // namespace

// Reads one copy of the Quality blocks into the values the page shows. The encodings and rates are
// handled apart, through StreamEncoding and SetStreamEncoding.
tagQualityValues CStreamConfigLogic::Quality(ConfigCopy copy) const
{
    const tagQualityBlocks& blocks = copy == ConfigCopy::Working ? m_quality : m_qualityRead;
    tagQualityValues values;
    for (int stream = 0; stream < Q::kStreams; ++stream) {
        const Q::tagStreamEntry entry = Q::StreamEntry(blocks.compression, stream);
        tagStreamQualityValues& shown = values.streams[std::size_t(stream)];
        shown.resolution = entry.resolution;
        shown.rank = Q::RankOfQuality(entry.picQuality);
        shown.bitrateType = entry.bitrateType;
        std::uint32_t kbps = CRemoteCfgApi::BitrateCodeToKbps(entry.bitrate);
        // An event stream without a rate counts the ability table's first.
        if (stream == Q::STREAM_EVENT && kbps == 0) {
            // Only the number shown changes; the record keeps its zero rate. There is no break, so
            // of several rate entries with options the last one decides.
            for (const Q::AbilityEntry& ability : Q::AbilityEntries(m_ability.data())) {
                if (ability.type == Q::ABILITY_BITRATES && !ability.options.empty())
                    kbps = CRemoteCfgApi::BitrateCodeToKbps(ability.options.front().value);
            }
        }
        shown.dailySizeGB = Q::FileSizePerDay(kbps);
    }
    // The event parameter flag is a single bit inside the event stream's type byte.
    values.eventParams = (Q::StreamEntry(blocks.compression, Q::STREAM_EVENT).streamType
                          & Q::kEventParamBit)
                         != 0;
    values.interfaceType = blocks.accessCameraInfo[Q::kAccessInterface];
    values.audioEncode = blocks.audioEncode[Q::kAudioCodeByte];
    values.audioInput = blocks.audioInput[Q::kAudioCodeByte];
    values.cameraInfo = DeviceText(ConfigRecord::Text(blocks.accessCameraInfo.data(),
                                                      Q::kAccessInfoText,
                                                      Q::kAccessInfoTextBytes));
    return values;
}

// The counterpart of Quality for the working copy. Values that are not set leave their field as it
// was, so a control without a current item cannot write a wrong code.
void CStreamConfigLogic::SetQuality(const tagQualityValues& values)
{
    for (int stream = 0; stream < Q::kStreams; ++stream) {
        const tagStreamQualityValues& edited = values.streams[std::size_t(stream)];
        Q::tagStreamEntry entry = Q::StreamEntry(m_quality.compression, stream);
        if (edited.resolution)
            entry.resolution = std::uint8_t(*edited.resolution);
        // Written on each call, edited or not. A quality that the ranks do not reproduce exactly
        // therefore changes here; TakeShownRanks keeps that from counting as an edit.
        entry.picQuality = Q::QualityOfRank(edited.rank);
        // Sets or clears the one bit and keeps the rest of the type, so ticking the box does not
        // change what kind of stream it is.
        if (stream == Q::STREAM_EVENT && values.eventParams)
            entry.streamType = *values.eventParams ? (entry.streamType | Q::kEventParamBit)
                                                   : (entry.streamType & ~Q::kEventParamBit);
        Q::SetStreamEntry(m_quality.compression, stream, entry);
    }
    if (values.interfaceType)
        m_quality.accessCameraInfo[Q::kAccessInterface] = std::uint8_t(*values.interfaceType);
    // On a device without this setting the block stays as read, so nothing appears modified that
    // could not be saved.
    if (WritesAudioEncode() && values.audioEncode)
        m_quality.audioEncode[Q::kAudioCodeByte] = std::uint8_t(*values.audioEncode);
    if (WritesAudioInput() && values.audioInput)
        m_quality.audioInput[Q::kAudioCodeByte] = std::uint8_t(*values.audioInput);
}

// Takes the resolutions from the first source that applies: the compression ability Load fetched,
// then the fixed lists for the device type, then the ability table read with the tab. The sources
// are not mixed.
tagQualityLists CStreamConfigLogic::QualityLists() const
{
    tagQualityLists lists;
    const bool pal = IsPal();
    const VideoCompressInfoAbility& video = m_pLoad->compressInfo.VideoCompressInfo;
    if (video.present) {
        // An ability that is present but has no channel gives empty lists; it does not fall
        // through to the other sources.
        const VideoChannelAbility* pChannel =
            video.channels.empty() ? nullptr : &video.channels.front();
        lists.resolutions[Q::STREAM_MAIN] =
            pChannel != nullptr ? ResolutionItems(pChannel->MainChannel.VideoResolutionList, pal)
                                : std::vector<tagResolutionItem>();
        lists.resolutions[Q::STREAM_SUB] =
            pChannel != nullptr && !pChannel->SubChannelList.empty()
                ? ResolutionItems(pChannel->SubChannelList.front().VideoResolutionList, pal)
                : std::vector<tagResolutionItem>();
        lists.eventRows = pChannel != nullptr && pChannel->EventChannel.present;
        if (lists.eventRows)
            lists.resolutions[Q::STREAM_EVENT] =
                ResolutionItems(pChannel->EventChannel.VideoResolutionList, pal);
        return lists;
    }
    // No ability table is announced, so the codes follow from channel, channel count and device
    // type. The event stream gets the main stream's list.
    if (!ResolutionsFromAbility()) {
        const Q::FixedResolutions fixed =
            Q::FixedResolutionLists(Channel(), DeviceChannelCount(), DeviceTypeCode());
        lists.resolutions[Q::STREAM_MAIN] = FixedItems(fixed.main, pal);
        lists.resolutions[Q::STREAM_SUB] = FixedItems(fixed.sub, pal);
        lists.resolutions[Q::STREAM_EVENT] = FixedItems(fixed.main, pal);
        return lists;
    }
    for (const Q::AbilityEntry& entry : Q::AbilityEntries(m_ability.data())) {
        // Maps the entry's type to a stream; other types, such as the bitrates, give -1 and are
        // skipped.
        const int stream = entry.type == Q::ABILITY_MAIN_RESOLUTIONS    ? Q::STREAM_MAIN
                           : entry.type == Q::ABILITY_SUB_RESOLUTIONS   ? Q::STREAM_SUB
                           : entry.type == Q::ABILITY_EVENT_RESOLUTIONS ? Q::STREAM_EVENT
                                                                        : -1;
        if (stream < 0)
            continue;
        std::vector<tagResolutionItem> items;
        for (const Q::AbilityOption& option : entry.options)
            items.push_back({DeviceText(Q::ResolutionText(option.text, pal)), int(option.value)});
        // Assigned, not appended, so a later entry for the same stream replaces an earlier one.
        lists.resolutions[std::size_t(stream)] = std::move(items);
    }
    return lists;
}

// Writes the resolution the page shows into both copies, so that showing it does not turn into an
// unsaved change.
void CStreamConfigLogic::TakeShownEventResolution(int code)
{
    for (tagQualityBlocks* pBlocks : {&m_quality, &m_qualityRead}) {
        Q::tagStreamEntry entry = Q::StreamEntry(pBlocks->compression, Q::STREAM_EVENT);
        entry.resolution = std::uint8_t(code);
        Q::SetStreamEntry(pBlocks->compression, Q::STREAM_EVENT, entry);
    }
}

// SetQuality stores a quality by way of its rank, which can change a value that lies between
// ranks. Here the as-read copy gets the same rounding, so the tab does not look modified. It takes
// the working copy's value, so a rank already edited by then would pass for read.
void CStreamConfigLogic::TakeShownRanks()
{
    for (int stream = 0; stream < Q::kStreams; ++stream) {
        const Q::tagStreamEntry working = Q::StreamEntry(m_quality.compression, stream);
        Q::tagStreamEntry read = Q::StreamEntry(m_qualityRead.compression, stream);
        read.picQuality = Q::QualityOfRank(Q::RankOfQuality(working.picQuality));
        Q::SetStreamEntry(m_qualityRead.compression, stream, read);
    }
}

Q::tagStreamEntry CStreamConfigLogic::StreamEncoding(int stream) const
{
    return Q::StreamEntry(m_quality.compression, stream);
}

void CStreamConfigLogic::SetStreamEncoding(int stream, const Q::tagStreamEntry& entry)
{
    Q::SetStreamEntry(m_quality.compression, stream, entry);
}

// Reads the entry, changes one field and writes it back, so the stream's other settings stay as
// they are.
void CStreamConfigLogic::SetStreamResolution(int stream, int code)
{
    Q::tagStreamEntry entry = Q::StreamEntry(m_quality.compression, stream);
    entry.resolution = std::uint8_t(code);
    Q::SetStreamEntry(m_quality.compression, stream, entry);
}

std::optional<Q::AbilityOptions> CStreamConfigLogic::AbilityBitrates() const
{
    return Q::LastOptions(m_ability, Q::ABILITY_BITRATES);
}

std::optional<Q::AbilityOptions> CStreamConfigLogic::AbilityFrameRates() const
{
    return Q::LastOptions(m_ability, Q::ABILITY_FRAME_RATES);
}

// The function it returns holds copies of all it needs and does not touch this object, so it can
// run on a worker even after the page has moved on.
std::function<Q::tagStreamLimits()> CStreamConfigLogic::StreamLimits(int stream) const
{
    // Asked on a worker when the dialog reads: the device's login of that moment.
    const std::function<int()> login = m_pLoad->userID >= 0 ? m_login : nullptr;
    const int channel = m_pLoad->channel;
    // Copied now: edits made after this call do not change the limits that are asked for.
    const ConfigBlock<Q::kCompressionBytes> compression = m_quality.compression;
    return [login, channel, stream, compression] {
        return Q::ReadStreamLimits(login ? login() : -1, channel, stream, compression);
    };
}

// Compares the working copy with the as-read one, each tab by its own rules. A tab without a case
// here is never modified.
bool CStreamConfigLogic::IsTabModified(int tab) const
{
    switch (tab) {
    case TAB_QUALITY:
        return Differs(m_quality.compression, m_qualityRead.compression)
               || Differs(m_quality.accessCameraInfo, m_qualityRead.accessCameraInfo)
               || Differs(m_quality.audioEncode, m_qualityRead.audioEncode)
               || Differs(m_quality.audioInput, m_qualityRead.audioInput);
    case TAB_SCHEDULE: {
        // Each block counts where the device type has it.
        const tagScheduleKinds kinds = ScheduleKinds();
        return Differs(m_schedule.record, m_scheduleRead.record)
               || (OffersCabac()
                   && Differs(m_schedule.recordAdvanced, m_scheduleRead.recordAdvanced))
               || (kinds.holiday
                   && Differs(m_schedule.recordHoliday, m_scheduleRead.recordHoliday))
               || (kinds.captureSchedule
                   && Differs(m_schedule.captureSchedule, m_scheduleRead.captureSchedule))
               || (kinds.pictureCapture
                   && Differs(m_schedule.pictureCapture, m_scheduleRead.pictureCapture));
    }
    case TAB_MOTION:
    case TAB_TAMPER:
    case TAB_VIDEO_LOSS: {
        // Motion, tamper and video loss index the same arrays as 0, 1 and 2, so their tab numbers
        // have to stay consecutive.
        const std::size_t i = std::size_t(tab - TAB_MOTION);
        return m_detection[i].part != m_detectionRead[i].part
               || (HolidaySupported() && m_detection[i].holiday != m_detectionRead[i].holiday);
    }
    case TAB_PTZ:
        // Only the decoder block has an as-read copy; the rest of m_ptz does not count as an edit.
        return Differs(m_ptz.decoder, m_ptzDecoderRead);
    case TAB_CONNECTION:
        return !(m_connection == m_connectionRead);
    case TAB_DISPLAY:
        return !(m_display.nameOSD == m_displayRead.nameOSD)
               || !(m_display.privacy == m_displayRead.privacy)
               || IsTextOverlayModified(m_display.showString, m_displayRead.showString);
    default:
        return false;
    }
}

// Drops a tab's edits by copying the as-read records back, without asking the device. On the PTZ
// tab only the decoder block is put back.
void CStreamConfigLogic::RevertTab(int tab)
{
    if (tab == TAB_QUALITY)
        m_quality = m_qualityRead;
    else if (tab == TAB_SCHEDULE)
        m_schedule = m_scheduleRead;
    else if (tab == TAB_DISPLAY)
        m_display = m_displayRead;
    else if (tab == TAB_PTZ)
        m_ptz.decoder = m_ptzDecoderRead;
    else if (tab == TAB_CONNECTION)
        m_connection = m_connectionRead;
    else if (Detection::Layout(tab) != nullptr)
        m_detection[std::size_t(tab - TAB_MOTION)] = m_detectionRead[std::size_t(tab - TAB_MOTION)];
}

// Two conditions: the device must report the setting, and the gate byte of the main stream must
// not be 0xFF. The byte is taken from the working copy, so a changed encoding can change the
// answer.
bool CStreamConfigLogic::WritesAudioInput() const
{
    return HasAudioInType(m_pLoad->compressInfo)
           && m_quality.compression[Q::kMainStream + Q::kAudioInputGate] != 0xFF;
}

bool CStreamConfigLogic::WritesAudioEncode() const
{
    return HasVoiceTalkEncode(m_pLoad->compressInfo);
}

// Writes compression, audio input and audio encoding in that order. The first refusal that counts
// ends the save, and the copies are tried only when the page's own camera has taken its part.
// RewriteAndReread sends the blocks even if unchanged and then reads the tab again.
void CStreamConfigLogic::SaveQuality(QualitySaveKind kind)
{
    const std::uint64_t serial = m_nSerial;
    const CHandle<CStream> hStream = m_hStream;
    const int channel = m_pLoad->channel;
    const tagQualityBlocks blocks = m_quality;
    const tagQualityBlocks asRead = m_qualityRead;
    const bool rewrite = kind == QualitySaveKind::RewriteAndReread;
    // In an ordinary save only what changed is sent: with just the audio input edited, the
    // compression block is not written again.
    const bool writeCompression = rewrite || Differs(blocks.compression, asRead.compression);
    const bool writeInput =
        WritesAudioInput() && (rewrite || Differs(blocks.audioInput, asRead.audioInput));
    const bool writeEncode =
        WritesAudioEncode() && (rewrite || Differs(blocks.audioEncode, asRead.audioEncode));
    // A refused audio encoding write counts on every device type but 2301.
    const bool encodeCounts = DeviceTypeCode() != 2301;
    // The copies get the records even where they did not change here, so they need the conditions
    // without the comparison. Both are worked out before the lambda, which must not read members
    // on the worker.
    const bool writesInput = WritesAudioInput();
    const bool writesEncode = WritesAudioEncode();
    // The page keeps its list of targets for now: when the camera itself refuses, no copy was
    // tried and the next save still needs them.
    const auto pPlan = std::make_shared<CStreamSavePlan>(hStream, CopyTargets(TAB_QUALITY));
    // An access camera's request sent with this save (its success would save again).
    const quint64 accessRequest = rewrite ? 0 : m_nAccessRequest;
    QString cameraName;
    if (const std::shared_ptr<CStream> pStream = hStream.Lock())
        cameraName = CharArrayToQString(pStream->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
    const tagTabSaveEnd ending = CopyTabEnding(TAB_QUALITY, QString(), *pPlan, kOperationLogQuality,
                                               QT_TR_NOOP("Quality configuration"));
    // The save's writes, run by its call and, dry, by the survey of its end.
    const auto writeAll = [=](int login, const CStreamSavePlan& plan) {
        tagQualityWrite write;
        // A camera without a channel is not written; without a login its writes are asked all
        // the same, and the gate notes they never left.
        if (channel < 0) {
            write.written = false;
            return write;
        }
        plan.Enter(0);
        tagQualityBlocks out = blocks;
        if (writeCompression
            && !CStreamSavePlan::Took(
                CRemoteCfgApi::SetCompressionConfig(login, channel, out.compression))) {
            write.written = false;
            return write;
        }
        if (writeInput
            && !CStreamSavePlan::Took(
                CRemoteCfgApi::SetAudioInputParameters(login, channel, out.audioInput))) {
            write.written = false;
            return write;
        }
        // A refusal on a type where it does not count falls through, and the copies are still
        // written.
        if (writeEncode
            && !CStreamSavePlan::Took(
                CRemoteCfgApi::SetAudioCompressionConfig(login, channel, out.audioEncode))
            && encodeCounts)
            write.written = false;
        if (!write.written)
            return write;
        // The copies take the whole records, with the current camera's
        // audio conditions.
        plan.ForEachCopy([&](std::size_t, const CHandle<CStream>& hTarget, int targetUser,
                             int targetChannel) {
            tagQualityBlocks copy = blocks;
            const bool ok =
                targetChannel >= 0
                && CStreamSavePlan::Took(CRemoteCfgApi::SetCompressionConfig(
                    targetUser, targetChannel, copy.compression))
                && (!writesInput
                    || CStreamSavePlan::Took(CRemoteCfgApi::SetAudioInputParameters(
                        targetUser, targetChannel, copy.audioInput)))
                && (!writesEncode
                    || CStreamSavePlan::Took(CRemoteCfgApi::SetAudioCompressionConfig(
                        targetUser, targetChannel, copy.audioEncode))
                    || !encodeCounts);
            // Take targets A, B and C where only B fails: failedCopies gets B, loggedCopies gets
            // A, and C, although written, is in neither list.
            if (!ok)
                write.failedCopies << StreamName(hTarget);
            else if (write.failedCopies.isEmpty())
                write.loggedCopies.push_back(hTarget);
        });
        return write;
    };
    CallTabSave(Calls(), pPlan, writeAll)
        .OnResult([this, serial, hStream, blocks, asRead, cameraName, rewrite, pPlan,
                   ending](tagQualityWrite write) {
            // The access camera may have changed what the camera offers: the tab shows
            // the device's values anew, whatever this save's outcome.
            const auto reread = [this, serial, rewrite] {
                if (rewrite && serial == m_nSerial)
                    ReadTab(TAB_QUALITY);
            };
            if (!write.written) {
                if (!TellUnansweredSave(ending, pPlan, serial))
                    emit SignalQualitySaved(false, false, cameraName);
                reread();
                return;
            }
            // The copies were tried: the list is used up, whatever their results.
            if (serial == m_nSerial)
                m_copyTargets[TAB_QUALITY - 1].clear();
            // Compares stream type and video encoding against the values as read. The snapshots
            // are used because the members may belong to another camera by now.
            const auto typeDiffers = [&](std::size_t stream) {
                return blocks.compression[stream + Q::kStreamType]
                           != asRead.compression[stream + Q::kStreamType]
                       || blocks.compression[stream + Q::kVideoEncoding]
                              != asRead.compression[stream + Q::kVideoEncoding];
            };
            // The event stream is not looked at; a change of main stream, sub stream or the first
            // audio encoding byte is what asks for a restart.
            const bool reboot = typeDiffers(Q::kMainStream) || typeDiffers(Q::kSubStream)
                                || blocks.audioEncode[0] != asRead.audioEncode[0];
            // Only what reached the device becomes the as-read copy, and only while the
            // page still shows that camera.
            if (serial == m_nSerial) {
                // The access-camera record is left out on purpose: this save does not write it,
                // and OnAccessCameraReport moves it once the camera reports success.
                m_qualityRead.compression = blocks.compression;
                m_qualityRead.audioEncode = blocks.audioEncode;
                m_qualityRead.audioInput = blocks.audioInput;
            }
            WriteOperationLog(hStream, kOperationLogQuality, tr("Quality configuration"));
            for (const CHandle<CStream>& hCopy : write.loggedCopies)
                WriteOperationLog(hCopy, kOperationLogQuality, tr("Quality configuration"));
            // Comes after the as-read copy and the log entries, because TellUnansweredSave writes
            // no log of its own.
            if (TellUnansweredSave(ending, pPlan, serial)) {
                reread();
                return;
            }
            if (!write.failedCopies.isEmpty()) {
                emit SignalQualitySaved(false, false, write.failedCopies.join(' '));
                reread();
                return;
            }
            emit SignalQualitySaved(true, reboot, cameraName);
            reread();
        })
        .OnEnd([this, serial, pPlan, accessRequest, ending](DeviceCallEnd end,
                                                            const CDeviceCallToken& call) {
            // The save ended: the camera may still take its information record, but its
            // success no longer writes the tab again.
            if (accessRequest != 0 && accessRequest == m_nAccessRequest)
                CloseAccessCameraRequest();
            EndTabSave(ending, pPlan, serial, end, call);
        })
        .AlsoOnLanes(pPlan->Lanes())
        .Start();
}

// Sends the access-camera record as a request of its own, answered by reports. True means only
// that the request was queued; what became of it comes later through SignalAccessCameraInfo or
// SignalWriteEnded. False means nothing was started.
bool CStreamConfigLogic::SendAccessCameraInfo()
{
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    // A record that never came from the camera is not sent back to it.
    if (userID < 0 || channel < 0 || !m_bAccessCameraRead)
        return false;
    // One request at a time: the earlier one is taken out and closed before its id is overwritten.
    CloseAccessCameraRequest();
    // Registered before the send, since a report may arrive on the library's thread before
    // SendInfo has even returned.
    const quint64 request = CAccessCameraRequests::Instance().Add(this);
    m_nAccessRequest = request;
    m_nAccessSerial = m_nSerial;
    // Kept apart from the working copy, so that edits made while the camera decides are not taken
    // for values it accepted.
    m_accessCameraSent = m_quality.accessCameraInfo;
    const ConfigBlock<68> record = m_quality.accessCameraInfo;
    struct tagStart
    {
        std::int32_t handle = -1;
        DeviceWriteFate fate = DeviceWriteFate::NotSent;
    };
    Calls()
        .Call([channel, record, request](const CDeviceCallToken& call) {
            const int login = call.Login();
            tagStart start;
            start.handle = CAccessCameraAccess::SendInfo(
                login, channel, record, AccessCameraInfoCallback,
                reinterpret_cast<void*>(quintptr(request)));
            // Speaks of the latest write, so it is taken right behind SendInfo and before anything
            // else is sent.
            start.fate = CDeviceWriteGate::LastFate();
            return start;
        })
        .OnResult([this, request](tagStart start) {
            // A later request took over meanwhile: this one is called off.
            if (request != m_nAccessRequest) {
                // This also covers a final report handled before this result: the id is 0 by then,
                // the handle was not known yet, and it has to be closed here.
                CloseAccessCameraHandle(start.handle);
                return;
            }
            m_lAccessCfgHandle = start.handle;
            if (start.handle >= 0)
                return;
            // No report will come. The device may still take a request it did not answer.
            if (start.fate == DeviceWriteFate::Held) {
                CloseAccessCameraRequest();
                emit SignalWriteEnded(HeldText());
                return;
            }
            // A request that could not be started is handled like a failure reported by the
            // library, so the page has one path for both.
            OnAccessCameraReport(request, CAccessCameraAccess::Failed);
        })
        .OnDiscard([](tagStart& start) { CAccessCameraAccess::Close(start.handle); })
        // The camera may still take the record, but nobody waits for it any more: its late
        // reports save nothing again.
        .OnEnd([this, request](DeviceCallEnd end, const CDeviceCallToken& call) {
            if (request == m_nAccessRequest)
                CloseAccessCameraRequest();
            // A request the device answered is closed with the wait: its reports save nothing.
            emit SignalWriteEnded(CDeviceWriteEnd::ActionText(
                end, call, CDeviceCallQueue::EndText(DeviceCallEnd::Cancelled), QString()));
        })
        .Start();
    return true;
}

// Takes the request out of the registry first and closes the handle second, so reports sent during
// the closing find no page. With no request open, the id is 0 and the handle -1, and the call does
// nothing, so it may be repeated.
void CStreamConfigLogic::CloseAccessCameraRequest()
{
    if (m_nAccessRequest != 0)
        CAccessCameraRequests::Instance().Remove(m_nAccessRequest);
    m_nAccessRequest = 0;
    CloseAccessCameraHandle(m_lAccessCfgHandle);
    m_lAccessCfgHandle = -1;
}

// Runs on the page's thread. Success and failure end the request; any other state is only passed
// on, and the request stays open for the next report.
void CStreamConfigLogic::OnAccessCameraReport(quint64 request, long state)
{
    // Reports of a superseded request, or of a camera the page has left, are stale.
    if (request == 0 || request != m_nAccessRequest || m_nAccessSerial != m_nSerial)
        return;
    // Takes the record that was sent, not the working copy, which the operator may have changed
    // since.
    if (state == CAccessCameraAccess::Succeeded)
        m_qualityRead.accessCameraInfo = m_accessCameraSent;
    if (state == CAccessCameraAccess::Succeeded || state == CAccessCameraAccess::Failed)
        CloseAccessCameraRequest();
    emit SignalAccessCameraInfo(state);
}

QString CStreamConfigLogic::HeldText()
{
    return CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut);
}

// Looks the text up under the page's context and not under this class's. The literals are marked
// with QT_TRANSLATE_NOOP at the call, so the translation tools find them.
QString CStreamConfigLogic::PageText(const char* text)
{
    return QCoreApplication::translate("CStreamConfig", text);
}

bool CStreamConfigLogic::KeepsEdits(int tab) const
{
    return tab >= 1 && tab <= kStreamConfigTabs && m_keepEdits[std::size_t(tab - 1)];
}

// Collects what a save needs to tell its end. logText is kept as a pointer and translated only
// when the entry is written, so it has to be a string literal or live as long. A caller may
// replace log, as SaveDisplay does.
CStreamConfigLogic::tagTabSaveEnd CStreamConfigLogic::CopyTabEnding(
    int tab, const QString& what, const CStreamSavePlan& plan, int logCode, const char* logText)
{
    tagTabSaveEnd ending;
    ending.tab = tab;
    ending.what = what;
    // Names section 0, the page's own camera; TellTabSave uses this text only when the save had no
    // copies.
    ending.refusal = PageText(QT_TRANSLATE_NOOP("CStreamConfig", "Save failed! Failed Camera:"))
                     + plan.Name(0) + " ";
    ending.log = [this, logCode, logText](const CHandle<CStream>& hCamera, bool) {
        WriteOperationLog(hCamera, logCode, tr(logText));
    };
    return ending;
}

// For a save whose call ended without a result. The survey repeats the writes dry, so what the
// gate noted can be held against what the save would have written. The tab is read again only if
// the work had begun, since otherwise the device was not changed.
void CStreamConfigLogic::EndTabSave(const tagTabSaveEnd& ending,
                                    const std::shared_ptr<CStreamSavePlan>& pPlan,
                                    std::uint64_t serial, DeviceCallEnd end,
                                    const CDeviceCallToken& call)
{
    const std::shared_ptr<CDeviceWriteGate> pSurvey = pPlan->Survey();
    // What the device holds is read again behind the write it may still have.
    TellTabSave(ending, pPlan, serial, end, call,
                CDeviceWriteEnd::StateOf(*call.Gate(), pSurvey.get()), call.WorkBegan(),
                pSurvey.get());
}

// For a save that did return a result. False means that each write got its answer and the caller
// reports the outcome itself; true means the end was told here and the caller must not signal a
// second one.
bool CStreamConfigLogic::TellUnansweredSave(const tagTabSaveEnd& ending,
                                            const std::shared_ptr<CStreamSavePlan>& pPlan,
                                            std::uint64_t serial)
{
    const CDeviceWriteEnd::tagState state = pPlan->Returned();
    if (state.held.empty() && state.notSent.empty())
        return false;
    // The result logged what the device took; what the library gave up waiting for or never
    // sent is told as at an end.
    tagTabSaveEnd told = ending;
    // Without this, TellTabSave would log the written cameras a second time.
    told.log = nullptr;
    // Only a held write to section 0 can still change the camera on the page. With held sections
    // of {2}, a copy is pending and the tab is not read again.
    const bool ownHeld = std::find(state.held.begin(), state.held.end(), 0) != state.held.end();
    TellTabSave(told, pPlan, serial, std::nullopt, *pPlan->Call(), state, ownHeld, nullptr);
    return true;
}

// The shared end of a save that was not fully answered: it logs the cameras, sets the targets for
// the next save, rereads the tab if asked and sends one text. The logging and the text happen even
// if the page has moved on; the targets and the reread belong to the camera still shown.
void CStreamConfigLogic::TellTabSave(const tagTabSaveEnd& ending,
                                     const std::shared_ptr<CStreamSavePlan>& pPlan,
                                     std::uint64_t serial, std::optional<DeviceCallEnd> end,
                                     const CDeviceCallToken& call,
                                     const CDeviceWriteEnd::tagState& state, bool readAgain,
                                     const CDeviceWriteGate* pSurvey)
{
    // A camera can be in both lists when it took one block and refused another. It is logged only
    // when nothing was refused.
    for (int section : state.written) {
        if (ending.log
            && std::find(state.refused.begin(), state.refused.end(), section)
                   == state.refused.end())
            ending.log(pPlan->Camera(section), section == 0);
    }
    if (serial == m_nSerial) {
        // Unless the operator chose other cameras meanwhile, the next save writes the copies
        // the device did not take whole.
        const std::vector<CHandle<CStream>>& chosen = CopyTargets(ending.tab);
        // If A and B were the targets and only A took the save, B remains chosen. If the operator
        // has picked C in the meantime, C stands.
        if (chosen.empty() || chosen == pPlan->Targets())
            SetCopyTargets(ending.tab, pPlan->TargetsLeft(state));
        // The tab keeps what the operator edited for the next save.
        if (readAgain) {
            // The mark must be set before ReadTab, whose reader looks at it right away to choose
            // the records it starts from.
            m_keepEdits[std::size_t(ending.tab - 1)] = true;
            MarkForRead(ending.tab);
            ReadTab(ending.tab);
        }
    }
    // The cameras are named when the save had copies; a save of the camera alone is not.
    CDeviceWriteEnd::tagTexts texts;
    texts.written = PageText(QT_TRANSLATE_NOOP("CStreamConfig", "Save successful."));
    // Without copies the refusal already names the camera; with copies the names are added per
    // section.
    if (pPlan->Targets().empty()) {
        texts.refused = ending.refusal;
    } else {
        texts.refused = PageText(QT_TRANSLATE_NOOP("CStreamConfig", "Save failed! Failed Camera:"));
        texts.sectionName = [pPlan](int section) { return pPlan->Name(section); };
    }
    // No end value means the call returned normally, and the text then rests on the gate's notes
    // alone.
    const QString text = end ? CDeviceWriteEnd::Text(*end, call, pSurvey, texts)
                             : CDeviceWriteEnd::Text(*call.Gate(), pSurvey, texts);
    emit SignalTabSaveEnded(ending.tab, ending.what.isEmpty() ? text : ending.what + ' ' + text);
}

// change selects one flag of the ability. A device that did not report its software ability never
// asks for a restart here.
bool CStreamConfigLogic::NeedsRebootFor(bool NeedRebootAbility::*change) const
{
    return m_pLoad->softwareAbility && m_pLoad->needReboot.*change;
}

// Reads the video-out block again, starting from the current one. done runs only after an answer
// and only while the page still shows the same camera, so a caller must not count on it.
void CStreamConfigLogic::RefreshVideoOut(std::function<void()> done)
{
    const std::uint64_t serial = m_nSerial;
    const ConfigBlock<1372> start = m_pLoad->videoOut;
    Calls()
        .Call([start](const CDeviceCallToken& call) {
            const int login = call.Login();
            ConfigBlock<1372> videoOut = start;
            CRemoteCfgApi::GetVideoOutInfo(login, videoOut);
            return videoOut;
        })
        .OnResult([this, serial, done](ConfigBlock<1372> videoOut) {
            if (serial != m_nSerial)
                return;
            // Stored before done runs, so that IsPal already gives the new standard there.
            m_pLoad->videoOut = videoOut;
            if (done)
                done();
        })
        .Start();
}

// Writes an entry under the user logged in now. It is skipped silently when the camera is gone or
// offline, or when there is no current user, so the log can lack a save that took place.
void CStreamConfigLogic::WriteOperationLog(const CHandle<CStream>& hStream, int code,
                                           const QString& text)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr || !pStream->IsOnline())
        return;
    const tagStreamData stream = pStream->GetStreamInfo();
    USER_DATA user;
    if (!m_context.Module<CUserMgr>()->GetCurrentUser(user))
        return;
    m_context.Module<CLocalLogMgr>()->InsertOperationLog(
        -1, stream.GroupLSH, stream.LSH, QDateTime::currentSecsSinceEpoch(), code,
        ToStdString(text), user.LSH, false, -1, false, -1);
}
