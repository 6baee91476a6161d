/*
 * Runs one simulated device: it listens on a port, logs clients in by challenge and proof, and
 * answers their calls from the record store, the spec and state in memory. HandleConnection leads
 * either to RunLogin and then RunSession, or to RunAttach for a stream, playback or voice link
 * tied to a login by its token. HandleCall routes the calls. m_mutex guards sessions, streams,
 * faults and device state, m_controlMutex guards stop and restart, and a session's sendMutex keeps
 * its frames whole. Faults and stalls, set from outside by key, make calls fail or hang.
 */
#include "CSimDevice.h"

#include "CSimMailFtpUpnp.h"
#include "CSimSnmp.h"
#include "CVideoLibrary.h"
#include "devlink/Devlink.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"
#include "streamformat/StreamMuxer.h"

#include <pthread.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

namespace devsim {

using namespace devlink;

namespace {

constexpr int kSendTimeoutMs = 5000;
// At 8000 one-byte samples a second, 160 bytes last 20 ms; this and kVoiceFrameMs must change
// together.
constexpr std::size_t kVoiceFrameBytes = 160;
constexpr int kVoiceFrameMs = 20;
// Every device has one voice channel, number 1, as its login reply says.
constexpr std::int32_t kAudioChannels = 1;
// RunLogin answers further logins with DLK_ERR_TOO_MANY_LINKS while this many are open.
constexpr std::size_t kMaxSessions = 128;
constexpr int kMaxRestartDownMs = 3600 * 1000;
// At this factor a frame slot of 40 ms lasts 800 ms.
constexpr double kMaxSlowFactor = 20.0;
// Channel flags, one per channel from the first: the record channels of the motion part
// of the picture configuration and the linked channels of an alarm input's.
constexpr std::size_t kMotionRecordChannels = 768 + 6472;
constexpr std::size_t kAlarmInLinkedChannels = 364;
// Flag 0 stands for the device's start channel, so with start channel 1 flag 5 means channel 6.
constexpr int kLinkFlags = 64;

// The local wall clock in milliseconds, counted as if it were UTC: two hours ahead of UTC adds
// 7,200,000 ms.
std::int64_t LocalNowMs()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + static_cast<std::int64_t>(now.offsetFromUtc()) * 1000;
}

// Lowest byte first, so 0x01020304 is written as 04 03 02 01. A value that would not fit whole is
// left out, so a short record is never written past its end.
void PutU32(std::vector<std::uint8_t>* record, std::size_t offset, std::uint32_t value)
{
    if (offset + 4 <= record->size()) {
        for (int i = 0; i < 4; ++i)
            (*record)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The same order and limit as PutU32: 554, which is 0x022A, is written as 2A 02.
void PutU16(std::vector<std::uint8_t>* record, std::size_t offset, std::uint16_t value)
{
    if (offset + 2 <= record->size()) {
        (*record)[offset] = static_cast<std::uint8_t>(value);
        (*record)[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
}

// The width counts UTF-8 bytes, not characters. No ending zero is written: shorter text relies on
// the record being zeroed, and text of full width fills the field.
void PutText(std::vector<std::uint8_t>* record, std::size_t offset, std::size_t width,
             const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()),
                                                    width);
    if (offset + count <= record->size())
        std::memcpy(record->data() + offset, bytes.constData(), count);
}

// Reads what PutU32 writes. Bytes beyond the end give 0, so a caller that must tell this from a
// real 0 checks the size first.
std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    if (offset + 4 <= bytes.size()) {
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

struct PictureSize {
    int code;
    int width;
    int height;
};

// Codes 7 and 8 have a name in CaptureSizeName but no size here, so Capture refuses them even if
// the spec lists them.
const PictureSize g_pictureSizes[] = {
    {0, 352, 288}, {1, 176, 144}, {2, 704, 576}, {3, 1600, 1200}, {4, 800, 600},
    {5, 1280, 720}, {6, 640, 480}, {9, 1920, 1080},
};

} // namespace

CSimDevice::CSimDevice(const DeviceSpec& spec, const QString& stateFolder,
                       CVideoLibrary* video)
    : m_spec(spec),
      m_pVideo(video),
      m_store(stateFolder.isEmpty() ? QString()
                                    : QDir(stateFolder).filePath(
                                        QString::fromStdString(spec.serial)),
              [this](const CommandRow& row, std::int32_t channel) {
                  // Supplies a record's start value. This can take m_mutex, as the IP channel
                  // table asks IsIpChannelOnline, so code that holds m_mutex must not read the
                  // store.
                  return DefaultRecord(row, channel);
              },
              spec.patches)
{
    // The recordings reach back into the device through three callbacks: faults, so searches and
    // playback share the device's fault table, the channel check, and the channels an event
    // records.
    m_recordings = std::make_unique<CSimRecordings>(
        spec, video,
        [this](const std::string& key, std::uint32_t* error) { return CheckFault(key, error); },
        [this](std::int32_t channel) {
            // An NVR server records the channels of the site's devices it serves.
            return m_spec.role == DeviceRole::NvrServer ? channel >= 1 && channel <= 256
                                                        : IsVideoChannel(channel);
        },
        [this](std::uint16_t majorType, std::int32_t source) {
            return EventLinks(majorType, source);
        });
    // Without RAID in the spec the pointer stays null, and HandleCall answers RAID calls with
    // DLK_ERR_NOT_SUPPORTED.
    if (!spec.raid.isEmpty())
        m_pRaid = std::make_unique<CSimRaid>(spec.raid);
    // Keyed by channel number: start 1 with 4 channels gives keys 1 to 4. The handlers only look
    // keys up afterwards, so a miss means that the decoder has no such channel.
    for (int i = 0; i < spec.decoder.decodeChannels; ++i)
        m_decodeChannels[spec.decoder.startDecodeChannel + i] = DecodeChannel();
    for (std::size_t i = 0; i < spec.ip.size(); ++i) {
        // No lock is needed yet: nothing listens before Start, so no other thread works on the
        // device.
        if (!spec.ip[i].online)
            m_offlineIpChannels.insert(spec.ipStartChannel + static_cast<std::int32_t>(i));
    }
}

// False when the device has no RAID; otherwise the answer is that of FailDisk.
bool CSimDevice::FailRaidDisk(int disk)
{
    if (m_pRaid == nullptr)
        return false;
    // The adapter rebuilds onto a spare by itself when its switch says so.
    const CommandRow* row = CCommandTable::Find(1134);
    const std::vector<std::uint8_t> adapter =
        row != nullptr ? m_store.Get(*row, -1) : std::vector<std::uint8_t>();
    // The size check comes first, so an unknown command or a short record counts as switched off.
    return m_pRaid->FailDisk(disk, adapter.size() > 20 && adapter[20] == 1);
}

// Going offline ends the channel's live streams, since ServeStream asks before each frame, and new
// ones are refused in RunAttach. Setting the same state twice changes nothing.
bool CSimDevice::SetIpChannelOnline(std::int32_t channel, bool online)
{
    if (!IsIpChannel(channel))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (online)
        m_offlineIpChannels.erase(channel);
    else
        m_offlineIpChannels.insert(channel);
    return true;
}

// Locks m_mutex, so code that already holds it, such as WorkState, must look into
// m_offlineIpChannels itself.
bool CSimDevice::IsIpChannelOnline(std::int32_t channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return IsIpChannel(channel) && m_offlineIpChannels.count(channel) == 0;
}

// The threads use this object's members, so they have to be gone before the members are destroyed.
CSimDevice::~CSimDevice()
{
    Stop();
}

// The network share comes before the listener: if it cannot be published, the device never
// listens.
bool CSimDevice::Start(const std::string& address, std::uint16_t port)
{
    m_stopping = false;
    m_address = address;
    if (m_spec.recording.nas.enabled) {
        std::vector<std::int32_t> channels;
        // Only channels 0 to 255 are tried for the share.
        for (std::int32_t channel = 0; channel < 256; ++channel) {
            if (IsVideoChannel(channel))
                channels.push_back(channel);
        }
        std::string error;
        if (!m_recordings->PublishNasShare(channels, &error)) {
            std::fprintf(stderr, "devsim: %s: %s\n", qPrintable(m_spec.name), error.c_str());
            return false;
        }
    }
    if (!m_server.Start(address, port, [this](int fd) { HandleConnection(fd); }))
        return false;
    // Read back from the server and not taken from the argument, since Restart must return to the
    // port really in use.
    m_port = m_server.Port();
    return true;
}

// Order matters here: forbid new restarts, wait for a running one, then stop the listener, and
// only then empty the lists the connection threads work with.
void CSimDevice::Stop()
{
    std::thread restart;
    {
        std::lock_guard<std::mutex> lock(m_controlMutex);
        // Set under the lock that Restart checks it with, so no restart thread can start after
        // this block.
        m_stopping = true;
        restart.swap(m_restartThread);
    }
    // Joined outside the lock: the restart takes it to bring the listener back.
    if (restart.joinable())
        restart.join();
    // Only now, as a restart still running could otherwise bring the listener back after it was
    // stopped.
    m_server.Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions.clear();
    m_streams.clear();
}

// Returns at once, except for joining a finished thread; the work runs on a thread of its own. The
// device stays reachable for graceMs first, so an answer can still be read.
void CSimDevice::Restart(int downMs, int graceMs)
{
    // The down time counts from this call and includes the grace: 1000 ms with a grace of 200
    // leaves the device away for about 800. Negative times become 0, and an hour is the most.
    const auto until = std::chrono::steady_clock::now()
                       + std::chrono::milliseconds(qBound(0, downMs, kMaxRestartDownMs));
    std::lock_guard<std::mutex> lock(m_controlMutex);
    if (m_stopping)
        return;
    // A restart asked for while one runs keeps the device down until the later end; only
    // one thread ever stops and starts the listener.
    if (m_restarting) {
        // The running thread reads this value again on each round, so the later end takes effect
        // without waking it.
        m_restartUntil = std::max(m_restartUntil, until);
        return;
    }
    // The previous restart has finished (it clears m_restarting last), so this is quick.
    if (m_restartThread.joinable())
        m_restartThread.join();
    m_restarting = true;
    m_restartUntil = until;
    m_restartThread = std::thread([this, graceMs]() {
        pthread_setname_np(pthread_self(), "sim-restart");
        if (graceMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(graceMs));
        // Stopping the listener joins the connection threads, one of which may have asked
        // for this restart: the lock is not held here. The port stays the device's while
        // it is down, so it comes back where its clients look for it.
        m_server.StopKeepingPort();
        for (;;) {
            {
                std::lock_guard<std::mutex> controlLock(m_controlMutex);
                // Checked about every 20 ms with the lock held only for the check, so Stop and
                // Status are not kept waiting through the down time.
                if (m_stopping || std::chrono::steady_clock::now() >= m_restartUntil) {
                    // A port that could not be kept (taken meanwhile) is tried again until
                    // it is free: the device stays down rather than gone for good.
                    if (m_stopping
                        || m_server.Start(m_address, m_port,
                                          [this](int fd) { HandleConnection(fd); })) {
                        // Cleared under the lock as the thread's last act; Restart relies on this
                        // when it joins the old thread while holding the same lock.
                        m_restarting = false;
                        return;
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

// Picks the armed sessions under m_mutex but sends without it, so a client that reads slowly does
// not block the whole device. The shared pointers keep the sessions valid meanwhile. Returns how
// many sends worked.
int CSimDevice::TriggerAlarm(std::int32_t command, const std::vector<std::uint8_t>& record,
                             const std::vector<std::uint8_t>& picture)
{
    std::vector<std::shared_ptr<Session>> armed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& session : m_sessions) {
            if (session->alive && !session->alarmIds.empty())
                armed.push_back(session);
        }
    }
    // The event carries the command, the record and the picture, in this order; without a picture
    // the last part is empty.
    CWireWriter event;
    event.I32(command);
    event.Blob(record.data(), record.size());
    event.Blob(picture.data(), picture.size());
    int reached = 0;
    for (const auto& session : armed) {
        // The session's own thread and its held calls write to the same socket, and two frames
        // must not mix.
        std::lock_guard<std::mutex> lock(session->sendMutex);
        if (SendFrame(session->fd, MsgType::AlarmEvent, 0, event.Bytes(), kSendTimeoutMs))
            ++reached;
    }
    return reached;
}

void CSimDevice::DropLinks()
{
    m_server.DropConnections();
}

// Shuts the sockets down but does not close them: the thread serving the link still uses the
// descriptor and ends when its next read or send fails.
void CSimDevice::DropVoice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int fd : m_voiceFds)
        ::shutdown(fd, SHUT_RDWR);
}

void CSimDevice::SetStalled(bool stalled)
{
    // The loops that serve logins, calls, streams and voice look at this flag themselves, so both
    // stalling and releasing take effect within a short poll and not at once.
    m_stalled = stalled;
}

void CSimDevice::SetStreamSlowFactor(double factor)
{
    // Anything not a number goes back to normal speed; the bound keeps a stream's wait
    // for its next frame short enough for a stop.
    m_slowFactor = std::isfinite(factor) ? qBound(1.0, factor, kMaxSlowFactor) : 1.0;
}

// A positive count fails that many calls, a negative one fails them until the fault is removed,
// and 0 removes it. Setting a key again replaces its error and count.
void CSimDevice::SetFault(const std::string& key, std::uint32_t error, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (count == 0)
        m_faults.erase(key);
    else
        m_faults[key] = {error, count};
}

// Also releases stalled commands: their waiting calls go on after the next poll. The call counters
// are kept.
void CSimDevice::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
    m_stalledKeys.clear();
}

// The key must be one that CallKey forms. A fault key with a channel, such as "get:1000:1", never
// matches here, because a call is looked up as "get:1000".
void CSimDevice::SetCommandStalled(const std::string& key, bool stalled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (stalled)
        m_stalledKeys.insert(key);
    else
        m_stalledKeys.erase(key);
}

// Names a call for stalling and for the "held:" counters. These keys are not always the fault
// keys: SetupAlarm fails by "alarm" but stalls by "op:" and its number, and "backup" stalls
// progress and stop as well as the start.
std::string CSimDevice::CallKey(Op op, std::uint32_t arg)
{
    if (CSimRaid::Handles(op))
        return CSimRaid::CallKey(op, arg);
    switch (op) {
    case Op::GetConfig:
    case Op::GetDeviceConfig:
        return "get:" + std::to_string(arg);
    case Op::SetConfig:
        return "set:" + std::to_string(arg);
    case Op::GetAbility:
        return "ability:" + std::to_string(arg);
    case Op::RemoteControl:
        return "remote:" + std::to_string(arg);
    case Op::WorkState:
        return "workstate";
    case Op::CaptureJpeg:
        return "capture";
    case Op::Reboot:
        return "reboot";
    case Op::Restore:
        return "restore";
    case Op::GetAlarmOut:
        return "alarmout:get";
    case Op::SetAlarmOut:
        return "alarmout:set";
    case Op::SetUserPassword:
        return "password";
    case Op::Ptz:
        return "ptz";
    case Op::FindStart:
        return "find";
    case Op::FindNext:
        return "findnext";
    case Op::FormatStart:
    case Op::FormatProgress:
        return "format";
    case Op::UpgradeStart:
    case Op::UpgradeState:
        return "upgrade";
    case Op::ConfigFileGet:
    case Op::ConfigFileSet:
        return "configfile";
    case Op::BackupDiskList:
        return "backupdisks";
    case Op::BackupStart:
    case Op::BackupProgress:
    case Op::BackupStop:
        return "backup";
    case Op::EmailTestStart:
    case Op::EmailTestState:
        return "emailtest";
    case Op::UploadStart:
    case Op::UploadState:
        return "upload";
    case Op::FlowSample:
        return "flowtest";
    case Op::LongCfgStart:
    case Op::LongCfgState:
        return "accesscamera";
    default:
        return "op:" + std::to_string(static_cast<std::uint32_t>(op));
    }
}

// Polls until neither the device nor the key is stalled. It also returns when the device stops,
// the session ends or the client has gone, without telling which, so the caller runs the call in
// each case.
void CSimDevice::WaitWhileStalled(const std::string& key, const Session& session)
{
    // A call read just before the whole device stalled is held too: a stalled device
    // answers nothing. The status counts held calls as "held:<key>".
    bool counted = false;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_stalled && m_stalledKeys.count(key) == 0)
                return;
            // Counted once per call and not once per poll, so the counter gives the number of
            // calls that were held.
            if (!counted)
                ++m_counters["held:" + key];
            counted = true;
        }
        if (m_stopping || !session.alive)
            return;
        // The other end gone: the answer has no one to reach.
        pollfd pfd{session.fd, POLLRDHUP, 0};
        // A timeout of 0 only looks. POLLRDHUP reports a client that has closed its side, even if
        // it sent data before.
        if (::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Counts the call whether or not it fails, so a handler asks once per call and key. Without a
// fault *error keeps its value. It locks m_mutex, which callers must not hold.
bool CSimDevice::CheckFault(const std::string& key, std::uint32_t* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counters[key];
    auto it = m_faults.find(key);
    if (it == m_faults.end())
        return false;
    *error = it->second.first;
    // With a count of 2 the first call leaves 1, the second leaves 0 and removes the fault, and
    // the third succeeds. A negative count is never lowered.
    if (it->second.second > 0 && --it->second.second == 0)
        m_faults.erase(it);
    return true;
}

// Gathers a snapshot for the status. It takes the locks one after the other and never holds
// m_controlMutex together with m_mutex, so no order between the two arises.
QJsonObject CSimDevice::Status()
{
    // Read before the device's lock: the recordings keep a lock of their own.
    QJsonArray playSpeeds;
    QJsonArray playRates;
    if (m_recordings != nullptr) {
        for (int level : m_recordings->PlaySpeedLevels())
            playSpeeds.append(level);
        for (std::uint32_t rate : m_recordings->PlayRatesKiB())
            playRates.append(static_cast<qint64>(rate));
    }
    bool restarting = false;
    {
        std::lock_guard<std::mutex> controlLock(m_controlMutex);
        restarting = m_restarting;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    QJsonObject status;
    status["name"] = m_spec.name;
    status["role"] = QString::fromLatin1(CSiteConfig::RoleName(m_spec.role));
    status["typeCode"] = m_spec.typeCode;
    status["serial"] = QString::fromStdString(m_spec.serial);
    status["address"] = QString::fromStdString(m_address);
    status["port"] = m_port;
    status["online"] = m_server.IsRunning();
    // From the restart command until the device listens again.
    status["restarting"] = restarting;
    status["stalled"] = m_stalled.load();
    status["slowFactor"] = m_slowFactor.load();
    int armed = 0;
    // Counts logins with at least one alarm subscription; a login with three still counts once.
    for (const auto& session : m_sessions)
        armed += session->alarmIds.empty() ? 0 : 1;
    status["logins"] = static_cast<int>(m_sessions.size());
    status["armedLogins"] = armed;
    status["streams"] = static_cast<int>(m_streams.size());
    status["playSpeedLevels"] = playSpeeds;
    status["playRatesKiB"] = playRates;
    status["voiceTalk"] = m_talkRunning;
    status["broadcastMembers"] = m_broadcastMembers;
    QJsonObject counters;
    for (const auto& entry : m_counters)
        counters[QString::fromStdString(entry.first)] = entry.second;
    status["calls"] = counters;
    QJsonObject remoteControls;
    // Shows the latest input of each remote control command as hex digits.
    for (const auto& entry : m_remoteControls)
        remoteControls[QString::number(entry.first)] = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(entry.second.data()),
                       static_cast<int>(entry.second.size())).toHex());
    status["remoteControls"] = remoteControls;
    // Includes finished copies, since an entry goes only when the client stops it.
    status["backupsRunning"] = static_cast<int>(m_backups.size());
    status["lastBackupKind"] = static_cast<int>(m_lastBackupKind);
    status["lastBackupRequest"] = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(m_lastBackupRequest.data()),
                   static_cast<int>(m_lastBackupRequest.size())).toHex());
    QJsonArray faults;
    // Reads "key=error (count)", where the count is what is left: "capture=23 (2)" fails two more
    // captures, and a negative count has no end.
    for (const auto& entry : m_faults)
        faults.append(QStringLiteral("%1=%2 (%3)").arg(QString::fromStdString(entry.first))
                          .arg(entry.second.first).arg(entry.second.second));
    status["faults"] = faults;
    return status;
}

// With start channel 33 and 4 IP channels this holds for 33 to 36; without IP channels it never
// holds.
bool CSimDevice::IsIpChannel(std::int32_t channel) const
{
    return channel >= m_spec.ipStartChannel
           && channel < m_spec.ipStartChannel + static_cast<std::int32_t>(m_spec.ip.size());
}

bool CSimDevice::IsVideoChannel(std::int32_t channel) const
{
    const bool analog = channel >= m_spec.startChannel
                        && channel < m_spec.startChannel
                                         + static_cast<std::int32_t>(m_spec.analog.size());
    return analog || IsIpChannel(channel);
}

// Looks in the IP range first, as IsVideoChannel is true for both kinds. The pointer leads into
// m_spec; null means the device has no such channel.
const ChannelSpec* CSimDevice::ChannelOf(std::int32_t channel) const
{
    if (IsIpChannel(channel))
        return &m_spec.ip[static_cast<std::size_t>(channel - m_spec.ipStartChannel)];
    if (IsVideoChannel(channel))
        return &m_spec.analog[static_cast<std::size_t>(channel - m_spec.startChannel)];
    return nullptr;
}

// Applied to a command once its row is known, since the row's scope says what the number means.
bool CSimDevice::IsChannelValid(CommandScope scope, std::int32_t channel) const
{
    switch (scope) {
    case CommandScope::Device:
        // The number is ignored, so callers may pass -1, as FailRaidDisk does when it reads the
        // store.
        return true;
    case CommandScope::Channel:
        // Decode channels count as well, so that a decoder's own channels are accepted.
        return IsVideoChannel(channel) || m_decodeChannels.count(channel) > 0;
    case CommandScope::Zero:
        // Zero channels are numbered from 1, so 0 is refused even when there are some.
        return channel >= 1 && channel <= m_spec.zeroChannels;
    case CommandScope::Number:
        return channel >= 0 && channel < 4096;
    }
    return false;
}

// Finds the login that an attaching connection names. Ended sessions are passed over, and the
// shared pointer keeps the session valid for the link even after the login has gone.
std::shared_ptr<CSimDevice::Session> CSimDevice::FindSession(const std::uint8_t* token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& session : m_sessions) {
        if (session->alive && std::memcmp(session->token.data(), token, kTokenBytes) == 0)
            return session;
    }
    return nullptr;
}

// Runs for each new connection; the first frame decides what it becomes. A greeting that is
// unreadable, late or of another type ends it without an answer.
void CSimDevice::HandleConnection(int fd)
{
    Frame hello;
    // The size limit for greetings applies here, well before a login allows larger frames.
    if (ReadFrame(fd, kMaxGreetingBytes, kLinkTimeoutMs * 2, &hello) != IoResult::Ok)
        return;
    // A stalled device takes the connection and answers nothing, logins included, until
    // it is released or the other end gives up.
    while (m_stalled && !m_stopping) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pollfd pfd{fd, POLLRDHUP, 0};
        // Without this look a client that gave up would keep its thread here until the stall ends.
        if (::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            return;
    }
    if (hello.type == static_cast<std::uint16_t>(MsgType::HelloLogin))
        RunLogin(fd, hello);
    else if (hello.type == static_cast<std::uint16_t>(MsgType::HelloAttach))
        RunAttach(fd, hello);
}

// The exchange is greeting, challenge, proof and result; on success the same thread goes on to
// serve the session. The password itself never travels, only a proof made from it and both random
// values.
void CSimDevice::RunLogin(int fd, const Frame& hello)
{
    CWireReader reader(hello.payload);
    const std::uint16_t version = reader.U16();
    const std::string user = reader.Text(kMaxNameBytes);
    std::uint8_t clientNonce[kNonceBytes];
    reader.Raw(clientNonce, sizeof clientNonce);
    if (!reader.Done())
        return;
    // Answered with the error alone, so a client of another version learns the reason and is not
    // just cut off.
    if (version != kProtocolVersion) {
        CWireWriter result;
        result.U32(DLK_ERR_VERSION);
        SendFrame(fd, MsgType::LoginResult, 0, result.Bytes(), kSendTimeoutMs);
        return;
    }
    // An unknown user gets a challenge too, so the exchange does not tell which
    // accounts exist.
    std::uint8_t deviceNonce[kNonceBytes];
    // New for every login, so a proof from an earlier exchange does not fit this one.
    RandomBytes(deviceNonce, sizeof deviceNonce);
    if (!SendFrame(fd, MsgType::Challenge, 0, deviceNonce, sizeof deviceNonce, kSendTimeoutMs))
        return;
    Frame proofFrame;
    if (ReadFrame(fd, kMaxGreetingBytes, kLinkTimeoutMs * 2, &proofFrame) != IoResult::Ok
        || proofFrame.type != static_cast<std::uint16_t>(MsgType::Proof)
        || proofFrame.payload.size() != kProofBytes)
        return;
    std::string password;
    const bool known = UserPassword(user, &password);
    // An unknown user and a wrong password give the same error.
    std::uint32_t error = DLK_ERR_NONE;
    if (!known
        || !ProofsEqual(ComputeProof(ProofRole::Client, password, user, clientNonce,
                                     deviceNonce).data(),
                        proofFrame.payload.data()))
        error = DLK_ERR_PASSWORD;
    std::uint32_t faultError = DLK_ERR_NONE;
    // Asked only after a correct proof, so wrong passwords neither count as "login" calls nor use
    // up the fault.
    if (error == DLK_ERR_NONE && CheckFault("login", &faultError))
        error = faultError;
    auto session = std::make_shared<Session>();
    if (error == DLK_ERR_NONE) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_sessions.size() >= kMaxSessions)
            error = DLK_ERR_TOO_MANY_LINKS;
    }
    CWireWriter result;
    result.U32(error);
    if (error != DLK_ERR_NONE) {
        // A refused login gets the error and nothing else; device data, token and proof follow
        // only on success.
        SendFrame(fd, MsgType::LoginResult, 0, result.Bytes(), kSendTimeoutMs);
        return;
    }
    DLK_DEVICEINFO_V30 info{};
    // Cut to the field's width; the zeroed record ends a shorter serial number.
    std::memcpy(info.serialNumber, m_spec.serial.data(),
                std::min(m_spec.serial.size(), sizeof info.serialNumber));
    info.alarmInCount = static_cast<std::uint8_t>(m_spec.alarmIn);
    info.alarmOutCount = static_cast<std::uint8_t>(m_spec.alarmOut);
    info.diskCount = static_cast<std::uint8_t>(m_spec.disksMB.size());
    info.deviceType = m_spec.shortType;
    // The login record has no place of its own for decode channels, so a decoder reports them in
    // the fields for analog channels.
    if (m_spec.role == DeviceRole::Decoder) {
        info.analogChannelCount = m_spec.decoder.decodeChannels;
        info.startChannel = m_spec.decoder.startDecodeChannel;
    } else {
        info.analogChannelCount = static_cast<std::uint8_t>(m_spec.analog.size());
        info.startChannel = m_spec.startChannel;
    }
    info.audioChannelCount = static_cast<std::uint8_t>(kAudioChannels);
    info.ipChannelCount = static_cast<std::uint8_t>(m_spec.ip.size());
    info.zeroChannelCount = static_cast<std::uint8_t>(m_spec.zeroChannels);
    info.support = 0x0F;
    info.deviceTypeCode = m_spec.typeCode;
    session->fd = fd;
    session->user = user;
    // The token stands for this login: RunAttach finds the session by it when the client opens
    // further connections.
    RandomBytes(session->token.data(), session->token.size());
    // Proves to the client that the device knows the password too; the role sets it apart from the
    // client's own proof.
    const auto deviceProof = ComputeProof(ProofRole::Device, password, user,
                                          clientNonce, deviceNonce);
    result.Raw(&info, sizeof info);
    result.Raw(session->token.data(), session->token.size());
    result.Raw(deviceProof.data(), deviceProof.size());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Added before the answer goes out, so a client that attaches a stream right after reading
        // its token is found.
        m_sessions.push_back(session);
    }
    if (SendFrame(fd, MsgType::LoginResult, 0, result.Bytes(), kSendTimeoutMs))
        RunSession(session);
    // Cleared before the session leaves the list: streams and voice links hold the session and end
    // when they see this.
    session->alive = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions.erase(std::remove(m_sessions.begin(), m_sessions.end(), session),
                     m_sessions.end());
}

// Reads and answers one call after another until the client logs out, goes away, stays silent too
// long or breaks the protocol, or until the device stops or a send fails.
void CSimDevice::RunSession(const std::shared_ptr<Session>& session)
{
    // Calls of a stalled command wait on threads of their own, so the session's other calls
    // are still answered; they end with the session.
    std::vector<std::thread> held;
    // Runs on every way out of this function. It marks the session ended before joining, as the
    // held calls wait for just that. It is declared after the vector and so destroyed first; a
    // thread still joinable when the vector goes would end the program.
    struct JoinHeld {
        Session& session;
        std::vector<std::thread>& threads;
        ~JoinHeld()
        {
            session.alive = false;
            for (std::thread& thread : threads)
                thread.join();
        }
    } joinHeld{*session, held};
    auto lastReceived = std::chrono::steady_clock::now();
    while (!m_stopping) {
        if (m_stalled) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Time spent stalled does not count as silence, so the session survives a long stall.
            lastReceived = std::chrono::steady_clock::now();
            // A stalled device still notices that the other end has gone.
            pollfd pfd{session->fd, POLLRDHUP, 0};
            if (::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLRDHUP | POLLHUP | POLLERR)))
                return;
            continue;
        }
        Frame frame;
        // The short wait lets the loop notice a stop or a stall about four times a second while
        // the client is quiet.
        const IoResult result = ReadFrame(session->fd, kMaxPayloadBytes, 250, &frame);
        if (result == IoResult::Timeout) {
            // A live client sends something, at least a ping, within this time; a longer silence
            // means that the link is dead.
            if (std::chrono::steady_clock::now() - lastReceived
                > std::chrono::milliseconds(kLinkTimeoutMs * 2))
                return;
            continue;
        }
        if (result != IoResult::Ok)
            return;
        // A request read just as the device stalled waits with the others: a stalled device
        // answers nothing.
        while (m_stalled && !m_stopping) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pollfd pfd{session->fd, POLLRDHUP, 0};
            if (::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLRDHUP | POLLHUP | POLLERR)))
                return;
        }
        lastReceived = std::chrono::steady_clock::now();
        switch (static_cast<MsgType>(frame.type)) {
        case MsgType::Ping: {
            // The answer carries the request's sequence number, by which a client can match the
            // two.
            std::lock_guard<std::mutex> lock(session->sendMutex);
            SendFrame(session->fd, MsgType::Pong, frame.sequence, nullptr, 0, kSendTimeoutMs);
            break;
        }
        // Needs no answer: that it arrived was already noted as a sign of life above.
        case MsgType::Pong:
            break;
        case MsgType::Call: {
            CWireReader reader(frame.payload);
            const auto op = static_cast<Op>(reader.U32());
            const std::int32_t channel = reader.I32();
            const std::uint32_t arg = reader.U32();
            const std::uint32_t outSize = reader.U32();
            const std::vector<std::uint8_t> input = reader.Blob(kMaxPayloadBytes);
            // A call that does not parse ends the session without a reply, as does Logout below.
            if (!reader.Done())
                return;
            if (op == Op::Logout)
                return;
            bool commandStalled = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                commandStalled = m_stalledKeys.count(CallKey(op, arg)) != 0;
            }
            // Decided before the call is handled, because HandleCall would wait on this thread and
            // block the pings and the other calls.
            if (commandStalled) {
                // Captures copies: the frame and its input are gone when the loop goes on, and the
                // shared pointer keeps the session. The threads are joined only when the session
                // ends.
                held.emplace_back([this, session, op, channel, arg, outSize, input,
                                   sequence = frame.sequence] {
                    pthread_setname_np(pthread_self(), "sim-held-call");
                    Result reply = HandleCall(*session, op, channel, arg, outSize, input);
                    // The wait may have ended because the session did; there is then no one to
                    // answer.
                    if (!session->alive)
                        return;
                    CWireWriter out;
                    out.U32(reply.first);
                    out.Blob(reply.second.data(), reply.second.size());
                    std::lock_guard<std::mutex> lock(session->sendMutex);
                    SendFrame(session->fd, MsgType::Reply, sequence, out.Bytes(),
                              kSendTimeoutMs);
                });
                break;
            }
            Result reply = HandleCall(*session, op, channel, arg, outSize, input);
            CWireWriter out;
            // Each reply is the error code followed by the data, which may be empty.
            out.U32(reply.first);
            out.Blob(reply.second.data(), reply.second.size());
            std::lock_guard<std::mutex> lock(session->sendMutex);
            if (!SendFrame(session->fd, MsgType::Reply, frame.sequence, out.Bytes(),
                           kSendTimeoutMs))
                return;
            // The link stays until the device goes down, so the answer is read first.
            if (op == Op::Reboot && reply.first == DLK_ERR_NONE)
                Restart(1000, 200);
            break;
        }
        default:
            // Anything else from a client is a protocol error: end the session.
            return;
        }
    }
}

// Ties a new connection to a login and serves it on this thread. All checks end in one
// AttachResult, so the client gets exactly one answer. For playback the channel field carries the
// play's id.
void CSimDevice::RunAttach(int fd, const Frame& hello)
{
    CWireReader reader(hello.payload);
    std::uint8_t token[kTokenBytes];
    reader.Raw(token, sizeof token);
    const auto kind = static_cast<AttachKind>(reader.U32());
    const std::int32_t channel = reader.I32();
    const std::uint32_t streamType = reader.U32();
    if (!reader.Done())
        return;
    std::shared_ptr<Session> session = FindSession(token);
    // The checks run in order and the first that fails decides the error. The token comes first,
    // so a connection without a login learns nothing about the channels.
    std::uint32_t error = DLK_ERR_NONE;
    if (session == nullptr)
        error = DLK_ERR_NOT_PERMITTED;
    else if (kind == AttachKind::LiveStream && !IsVideoChannel(channel))
        error = DLK_ERR_CHANNEL;
    else if (kind == AttachKind::ZeroStream && (channel < 1 || channel > m_spec.zeroChannels))
        error = DLK_ERR_CHANNEL;
    else if ((kind == AttachKind::VoiceTalk || kind == AttachKind::Broadcast)
             && (channel < 1 || channel > kAudioChannels))
        error = DLK_ERR_CHANNEL;
    else if ((kind == AttachKind::LiveStream || kind == AttachKind::ZeroStream)
             && streamType > DLK_STREAM_SUB)
        error = DLK_ERR_PARAMETER;
    else if (kind == AttachKind::LiveStream && IsIpChannel(channel)
             && !IsIpChannelOnline(channel))
        error = DLK_ERR_NOT_SUPPORTED;
    else if (kind == AttachKind::Playback
             && !m_recordings->HasPlay(static_cast<std::uint32_t>(channel)))
        error = DLK_ERR_HANDLE;
    else if (kind != AttachKind::LiveStream && kind != AttachKind::ZeroStream
             && kind != AttachKind::VoiceTalk && kind != AttachKind::Broadcast
             && kind != AttachKind::Playback)
        error = DLK_ERR_PARAMETER;
    // Playback has no fault key at this point; live and zero streams share "realplay".
    if (error == DLK_ERR_NONE && kind != AttachKind::Playback) {
        const char* key = kind == AttachKind::VoiceTalk  ? "voice"
                          : kind == AttachKind::Broadcast ? "broadcast"
                                                          : "realplay";
        CheckFault(key, &error);
    }
    const bool isVoice = kind == AttachKind::VoiceTalk || kind == AttachKind::Broadcast;
    if (error == DLK_ERR_NONE && isVoice) {
        // Registered before the client hears of it, so a drop right after the start
        // finds it.
        std::lock_guard<std::mutex> lock(m_mutex);
        // The device holds one talk at a time, while a broadcast may have many members.
        if (kind == AttachKind::VoiceTalk && m_talkRunning) {
            error = DLK_ERR_VOICE_BUSY;
        } else {
            m_voiceFds.insert(fd);
            if (kind == AttachKind::VoiceTalk)
                m_talkRunning = true;
            else
                ++m_broadcastMembers;
        }
    }
    CWireWriter result;
    result.U32(error);
    // Only remembered here: a voice link is registered already, and its entry must be taken back
    // below even if the answer could not be sent.
    const bool sent = SendFrame(fd, MsgType::AttachResult, 0, result.Bytes(), kSendTimeoutMs);
    if (error != DLK_ERR_NONE)
        return;
    if (kind == AttachKind::Playback) {
        if (sent)
            m_recordings->ServePlayback(fd, static_cast<std::uint32_t>(channel), [&]() {
                return !m_stopping && session->alive;
            });
        return;
    }
    if (kind == AttachKind::LiveStream || kind == AttachKind::ZeroStream) {
        if (sent)
            ServeStream(fd, session, kind, channel, streamType);
        return;
    }
    if (sent)
        ServeVoice(fd, session, kind);
    // Undoes the registration above. Only voice links that were accepted get here, so the flag and
    // the count stay in step.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_voiceFds.erase(fd);
    if (kind == AttachKind::Broadcast)
        --m_broadcastMembers;
    else
        m_talkRunning = false;
}

// Sends a ready-made video loop over and over at its frame rate, with this stream's own times,
// tables and sound. Ends when a send fails, the device stops, the login ends or the IP channel
// goes offline.
void CSimDevice::ServeStream(int fd, const std::shared_ptr<Session>& session, AttachKind kind,
                             std::int32_t channel, std::uint32_t streamType)
{
    const ChannelSpec* spec = kind == AttachKind::ZeroStream ? nullptr : ChannelOf(channel);
    VideoSize size = streamType == DLK_STREAM_SUB ? m_spec.subSize : m_spec.mainSize;
    if (spec != nullptr) {
        // The channel's own size counts only when both numbers are given; otherwise the device's
        // size stays.
        const VideoSize own = streamType == DLK_STREAM_SUB ? spec->subSize : spec->mainSize;
        if (own.width > 0 && own.height > 0)
            size = own;
    }
    const bool audio = spec != nullptr && spec->audio;
    const int bitrateKbps = streamType == DLK_STREAM_SUB ? m_spec.subKbps : m_spec.mainKbps;
    const QString label
        = kind == AttachKind::ZeroStream
              ? ChannelLabel(m_spec.name, channel, QStringLiteral("Zero channel"))
              : ChannelLabel(m_spec.name, channel, spec != nullptr ? spec->name : QString());
    // Zero channels carry no text or privacy marks, so later changes do not concern them.
    const bool marked = kind == AttachKind::LiveStream;
    // Read before the marks are: a write in between then causes one more look later and is not
    // missed.
    std::uint32_t marksSeen = m_marksWrites.load();
    streamformat::PictureMarks marks;
    if (marked)
        marks = ChannelMarks(channel, size.width, size.height);
    std::shared_ptr<const VideoLoop> loop
        = m_pVideo->Get(size.width, size.height, bitrateKbps, label, marks, m_spec.groupFrames);
    // The client has been told that the attach worked; without a loop the link just ends.
    if (loop == nullptr || loop->muxed.empty())
        return;
    // A loop with new marks is encoded beside the stream and taken at the loop's start.
    std::future<std::shared_ptr<const VideoLoop>> remade;
    // Shared through m_streams with MakeKeyFrame, which asks for a key frame here, and Capture,
    // which reads the loop and the last frame. It is filled before it enters the list, so neither
    // sees it half set.
    auto state = std::make_shared<StreamState>();
    state->kind = kind;
    state->channel = channel;
    state->streamType = streamType;
    state->loop = loop;
    state->label = label;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streams.push_back(state);
    }
    streamformat::StreamHeader header;
    header.width = static_cast<std::uint16_t>(loop->width);
    header.height = static_cast<std::uint16_t>(loop->height);
    header.frameRateMilli = loop->frameRateMilli;
    header.baseTimeMs = LocalNowMs();
    if (audio) {
        header.audioCodec = streamformat::kAudioG711Ulaw;
        header.audioChannels = 1;
        header.audioSampleRate = 8000;
    }
    // Writes this stream's own tables and sound; the video comes muxed from the loop.
    streamformat::StreamMuxer muxer(header);
    // 20 ms of a soft tone, the channel's sound.
    std::uint8_t tone[kVoiceFrameBytes];
    // The value changes every 10 samples, so one period is 20 samples, a tone of 400 Hz at 8000
    // samples a second.
    for (std::size_t i = 0; i < sizeof tone; ++i)
        tone[i] = static_cast<std::uint8_t>((i / 10) % 2 ? 0xF0 : 0x70);
    std::int64_t audioMs = 0;
    // Each stream frame begins with its data type in four bytes, lowest first, which tells the
    // system header from stream data.
    auto dataType = [](std::uint32_t type) {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(type >> (8 * i)));
        return bytes;
    };
    std::vector<std::uint8_t> head = dataType(DLK_SYSHEAD);
    const std::vector<std::uint8_t> headerBytes = muxer.HeaderBytes();
    head.insert(head.end(), headerBytes.begin(), headerBytes.end());
    // The system header goes first, ahead of the stream data.
    bool ok = SendFrame(fd, MsgType::StreamData, 0, head, kSendTimeoutMs);
    const std::vector<std::uint8_t> streamDataType = dataType(DLK_STREAMDATA);
    const auto start = std::chrono::steady_clock::now();
    // The rate is in thousandths of a frame per second: 25000 gives 40 ms.
    const double frameMs = 1000000.0 / static_cast<double>(loop->frameRateMilli);
    std::size_t index = 0;
    std::vector<std::uint8_t> audioPackets;
    auto next = start;
    const bool ipChannel = kind == AttachKind::LiveStream && IsIpChannel(channel);
    while (ok && !m_stopping && session->alive && (!ipChannel || IsIpChannelOnline(channel))) {
        // The exchange takes the request back, so one request causes one jump. If the next frame
        // is a key frame anyway, nothing needs to change.
        if (state->keyFrameWanted.exchange(false) && !loop->frames[index].keyFrame) {
            // Jump to the next key frame of the loop; times keep running.
            std::size_t probe = index;
            do {
                // Wraps at the end: in a loop of 100 frames with key frames at 0 and 50, frame 60
                // leads to 0. Without another key frame the search stops where it began.
                probe = (probe + 1) % loop->frames.size();
            } while (!loop->frames[probe].keyFrame && probe != index);
            index = probe;
        }
        const MuxedFrame& frame = loop->muxed[index];
        // Stamped by its frame slot, not by when it goes out: a late sender on a busy
        // machine still gives the stream's own frame times.
        const std::int64_t elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
            next - start).count();
        // Only the frame's first packet carries times: it is copied and re-stamped.
        head = streamDataType;
        // Frames that carry tables in the loop get new ones from this stream's muxer; the loop's
        // own are stepped over by the offset below.
        if (frame.tablesBytes > 0)
            muxer.WriteTables(&head);
        const std::size_t stampAt = head.size();
        // Points at the first packet after the loop's tables. The loop is shared and must not be
        // changed, so this packet is stamped in a copy.
        const std::uint8_t* first = frame.packets.data() + frame.tablesBytes;
        head.insert(head.end(), first, first + streamformat::kTsPacketSize);
        // The shift is in ticks of the 90 kHz clock, 90 per ms. A frame made for 120 ms and sent
        // at 4120 ms moves by 4000 ms, or 360,000 ticks.
        streamformat::RestampPackets(head.data() + stampAt, streamformat::kTsPacketSize,
                                     (elapsedMs - frame.loopTimeMs) * 90);
        audioPackets.clear();
        // Adds as many 20 ms pieces as the video time has passed: with frames of 40 ms that is two
        // each. Without sound the loop never starts.
        for (; audio && audioMs + kVoiceFrameMs <= elapsedMs; audioMs += kVoiceFrameMs)
            muxer.WriteAudio(tone, sizeof tone, header.baseTimeMs + audioMs, &audioPackets);
        const std::size_t restAt = frame.tablesBytes + streamformat::kTsPacketSize;
        // Three parts in one frame: the stamped start, the untouched rest straight from the shared
        // loop, and the sound. The large part needs no copy.
        const BytePart parts[3] = {{head.data(), head.size()},
                                   {frame.packets.data() + restAt, frame.packets.size() - restAt},
                                   {audioPackets.data(), audioPackets.size()}};
        ok = SendFrameParts(fd, MsgType::StreamData, 0, parts, 3, kSendTimeoutMs);
        // Capture draws this frame when it is asked for the channel's picture.
        state->sentFrame = static_cast<std::int64_t>(index);
        index = (index + 1) % loop->muxed.size();
        // The counter is a cheap test made for each frame. A pending future holds back the next
        // one, so a stream has one encoding at a time, and a write made meanwhile is found
        // afterwards.
        if (marked && !remade.valid() && m_marksWrites.load() != marksSeen) {
            marksSeen = m_marksWrites.load();
            streamformat::PictureMarks now = ChannelMarks(channel, loop->width, loop->height);
            // The counter is shared by all channels, so a write for another one arrives here too;
            // only different marks are worth a new loop.
            if (now.Key() != marks.Key()) {
                marks = now;
                // Everything the task needs is copied into it. Leaving this function waits for the
                // task, because the future of std::async waits when destroyed, so the device is
                // still there while it runs.
                remade = std::async(std::launch::async, [this, w = loop->width, h = loop->height,
                                                         bitrateKbps, label, now] {
                    return m_pVideo->Get(w, h, bitrateKbps, label, now, m_spec.groupFrames);
                });
            }
        }
        if (index == 0 && remade.valid()
            && remade.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            std::shared_ptr<const VideoLoop> next = remade.get();
            // Taken only with the same number of frames, so that the position and the times run
            // on.
            if (next != nullptr && next->muxed.size() == loop->muxed.size()) {
                loop = next;
                // Capture reads the stream's loop under this lock.
                std::lock_guard<std::mutex> lock(m_mutex);
                state->loop = next;
            }
        }
        // In microseconds, and read anew for each frame, so a changed slow factor works from the
        // next one: 40 ms at 1.5 give 60,000.
        const std::chrono::microseconds slot(static_cast<long long>(frameMs * 1000.0
                                                                    * m_slowFactor.load()));
        // Counts on from the last slot and not from now, so small delays do not add up.
        next += slot;
        while (m_stalled && !m_stopping && session->alive)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_until(next);
        // Far behind (a stall, a busy machine): the missed slots are skipped, not sent in a
        // burst, and the times stay on the slot grid.
        const auto behind = std::chrono::steady_clock::now() - next;
        // Being 2.5 seconds behind with slots of 40 ms skips 62 whole slots, or 2480 ms; the
        // remaining 20 ms are caught up normally.
        if (behind > std::chrono::seconds(2))
            next += slot * (behind / slot);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_streams.erase(std::remove(m_streams.begin(), m_streams.end(), state), m_streams.end());
}

// Works in steps of 20 ms. A talk gets a tone frame on each step, a broadcast member only pings,
// and what the client sends is counted. RunAttach removes the link from the lists afterwards.
void CSimDevice::ServeVoice(int fd, const std::shared_ptr<Session>& session, AttachKind kind)
{
    std::uint8_t tone[kVoiceFrameBytes];
    for (std::size_t i = 0; i < sizeof tone; ++i)
        tone[i] = (i / 8) % 2 ? 0x80 : 0x00;
    auto next = std::chrono::steady_clock::now();
    auto lastPing = next;
    bool ok = true;
    while (ok && !m_stopping && session->alive && !m_stalled) {
        const auto now = std::chrono::steady_clock::now();
        if (kind == AttachKind::VoiceTalk) {
            ok = SendFrame(fd, MsgType::VoiceData, 0, tone, sizeof tone, kSendTimeoutMs);
        } else if (now - lastPing >= std::chrono::milliseconds(kHeartbeatIntervalMs)) {
            ok = SendFrame(fd, MsgType::Ping, 0, nullptr, 0, kSendTimeoutMs);
            // Pings go only to broadcast members, as a talk's tone frames already keep its link
            // busy.
            lastPing = now;
        }
        // Take whatever the client sent meanwhile.
        for (;;) {
            // Looks without waiting and reads until nothing is left, so the sending keeps its
            // pace.
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, 0) <= 0)
                break;
            Frame frame;
            // A closed link also counts as readable; the read then fails, which ends the outer
            // loop too.
            if (ReadFrame(fd, 64 * 1024, 0, &frame) != IoResult::Ok) {
                ok = false;
                break;
            }
            // Other frames, such as pings, are read and dropped.
            if (frame.type == static_cast<std::uint16_t>(MsgType::VoiceData)) {
                if (kind == AttachKind::Broadcast)
                    m_broadcastBytes += frame.payload.size();
                else
                    m_talkBytes += frame.payload.size();
            }
        }
        next += std::chrono::milliseconds(kVoiceFrameMs);
        std::this_thread::sleep_until(next);
    }
    // A stalled device holds the talk open without a word, as a hung device would.
    while (m_stalled && !m_stopping && session->alive)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// The one entry for calls, on the session's thread or on that of a held call. Whole groups of
// operations go to their own handlers first, and the switch takes the rest. Faults are checked in
// the branches, since each has its own key.
CSimDevice::Result CSimDevice::HandleCall(Session& session, Op op, std::int32_t channel,
                                          std::uint32_t arg, std::uint32_t outSize,
                                          const std::vector<std::uint8_t>& input)
{
    // Comes before the routing, so a stall also covers the groups handled elsewhere.
    WaitWhileStalled(CallKey(op, arg), session);
    if (CSimRecordings::Handles(op))
        return m_recordings->HandleCall(op, channel, arg, outSize, input);
    if (IsMaintenance(op))
        return Maintenance(op, channel, arg, input);
    if (IsSettingsTask(op))
        return SettingsTask(op, arg, input);
    if (IsLongConfig(op))
        return LongConfig(op, channel, arg, input);
    if (IsBackup(op))
        return Backup(op, arg, input);
    if (CSimRaid::Handles(op)) {
        if (m_pRaid == nullptr)
            return {DLK_ERR_NOT_SUPPORTED, {}};
        return m_pRaid->Call(op, channel, arg, input,
                             [this](const std::string& key, std::uint32_t* error) {
                                 return CheckFault(key, error);
                             });
    }
    std::uint32_t error = DLK_ERR_NONE;
    switch (op) {
    case Op::GetConfig:
        return GetConfig(arg, channel, outSize);
    case Op::SetConfig:
        return SetConfig(arg, channel, input);
    case Op::GetAbility:
        if (CheckFault("ability:" + std::to_string(arg), &error))
            return {error, {}};
        // A document in the spec wins over the limits built here.
        if (arg == DLK_ABILITY_COMPRESSION_LIMIT && m_spec.abilities.count(arg) == 0)
            return CompressionLimitAbility(input, outSize);
        return GetAbility(arg, outSize);
    case Op::CaptureJpeg:
        if (CheckFault("capture", &error))
            return {error, {}};
        // Only the low 16 bits carry the size code; the upper ones are ignored.
        return Capture(channel, arg & 0xFFFF);
    case Op::WorkState:
        if (CheckFault("workstate", &error))
            return {error, {}};
        return WorkState();
    case Op::SetupAlarm: {
        if (CheckFault("alarm", &error))
            return {error, {}};
        std::lock_guard<std::mutex> lock(m_mutex);
        // The ids count across the whole device, so no two logins hold the same one. The set is
        // changed under m_mutex because TriggerAlarm reads it from other threads.
        const std::uint32_t id = m_nextAlarmId++;
        session.alarmIds.insert(id);
        std::vector<std::uint8_t> out(4, 0);
        PutU32(&out, 0, id);
        return {DLK_ERR_NONE, out};
    }
    case Op::CloseAlarm: {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Looks only in the caller's own set, so one login cannot close another's subscription.
        return {session.alarmIds.erase(arg) > 0 ? DLK_ERR_NONE : DLK_ERR_HANDLE, {}};
    }
    case Op::Ptz: {
        Result result = CheckFault("ptz", &error) ? Result{error, {}} : Ptz(channel, input);
        // Recorded after the call with its result, so refused and failed commands show up as well.
        RecordPtz(session.user, channel, input, result.first);
        return result;
    }
    case Op::MakeKeyFrame: {
        if (CheckFault("keyframe", &error))
            return {error, {}};
        // The argument packs two values: the low byte is the kind, the next the stream type, so a
        // type of 1 adds 0x100.
        const auto kind = static_cast<AttachKind>(arg & 0xFF);
        const std::uint32_t streamType = (arg >> 8) & 0xFF;
        if (kind == AttachKind::LiveStream ? !IsVideoChannel(channel)
                                           : (channel < 1 || channel > m_spec.zeroChannels))
            return {DLK_ERR_CHANNEL, {}};
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& stream : m_streams) {
            // Marks each matching stream; its own thread makes the jump. A zero channel's stream
            // type is not compared, and success is reported even if nobody watches.
            if (stream->kind == kind && stream->channel == channel
                && (kind == AttachKind::ZeroStream || stream->streamType == streamType))
                stream->keyFrameWanted = true;
        }
        return {DLK_ERR_NONE, {}};
    }
    case Op::SetUserPassword:
        if (CheckFault("password", &error))
            return {error, {}};
        return SetSingleUserPassword(session, input);
    case Op::FlowSample:
        if (CheckFault("flowtest", &error))
            return {error, {}};
        return FlowSample(static_cast<std::int32_t>(arg));
    case Op::Matrix:
        if (CheckFault("matrix", &error))
            return {error, {}};
        return Matrix(static_cast<MatrixOp>(arg), channel, input);
    case Op::RemoteControl: {
        // The general key comes first: when "remote" fails the call, the key with the command is
        // neither counted nor used up.
        if (CheckFault("remote", &error) || CheckFault("remote:" + std::to_string(arg), &error))
            return {error, {}};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Kept before the command is carried out, so the status also shows input that a
            // handler below refuses.
            m_remoteControls[arg] = input;
        }
        if (IsWirelessControl(arg))
            return WirelessControl(arg, input);
        if (arg == DLK_SET_SINGLE_VIDEO_EFFECT)
            return SingleVideoEffect(input);
        return {DLK_ERR_NONE, {}};
    }
    case Op::Reboot:
        if (CheckFault("reboot", &error))
            return {error, {}};
        // Only confirms. RunSession starts the restart once the answer is sent, since the restart
        // cuts this very link.
        return {DLK_ERR_NONE, {}};
    case Op::GetAlarmOut: {
        if (CheckFault("alarmout:get", &error))
            return {error, {}};
        std::lock_guard<std::mutex> lock(m_mutex);
        return {DLK_ERR_NONE, std::vector<std::uint8_t>(m_alarmOutStates.begin(),
                                                        m_alarmOutStates.end())};
    }
    case Op::SetAlarmOut: {
        if (CheckFault("alarmout:set", &error))
            return {error, {}};
        // Analog outputs take the numbers 0 to 31 and IP outputs those from 32 to 95: with 4 IP
        // outputs, 32 to 35 are valid.
        const bool analog = channel >= 0 && channel < m_spec.alarmOut && channel < 32;
        const bool ip = channel >= 32 && channel < 32 + m_spec.ipAlarmOut && channel < 96;
        if (!analog && !ip)
            return {DLK_ERR_PARAMETER, {}};
        std::lock_guard<std::mutex> lock(m_mutex);
        // Any value but 0 is kept as 1.
        m_alarmOutStates[static_cast<size_t>(channel)] = arg != 0 ? 1 : 0;
        return {DLK_ERR_NONE, {}};
    }
    case Op::Restore:
        if (CheckFault("restore", &error))
            return {error, {}};
        m_store.Restore();
        return {DLK_ERR_NONE, {}};
    case Op::GetDeviceConfig: {
        if (CheckFault("get:" + std::to_string(arg), &error))
            return {error, {}};
        // Only this one command is served, with a buffer of 1 to 65,536 bytes.
        if (arg != DLK_GET_MODE_VIDEO_EFFECT || outSize == 0 || outSize > 64 * 1024)
            return {DLK_ERR_NOT_SUPPORTED, {}};
        return ModeVideoEffect(input, outSize);
    }
    case Op::Logout:
        return {DLK_ERR_NONE, {}};
    default:
        // Searches, playback, tags and the tasks were routed above.
        break;
    }
    return {DLK_ERR_NOT_SUPPORTED, {}};
}

// Checks faults, command, buffer and channel in this order, so a fault can be set even for a
// command the device does not know. Most records then come from the store; time, users and RAID
// lists are built from live state.
CSimDevice::Result CSimDevice::GetConfig(std::uint32_t command, std::int32_t channel,
                                         std::uint32_t outSize)
{
    std::uint32_t error = DLK_ERR_NONE;
    if (CheckFault("get:" + std::to_string(command), &error)
        || CheckFault("get:" + std::to_string(command) + ":" + std::to_string(channel), &error))
        return {error, {}};
    const CommandRow* row = CCommandTable::Find(command);
    // A row holds both a get and a set number, so one found by its set number is refused here.
    if (row == nullptr || row->getCommand != command)
        return {DLK_ERR_NOT_SUPPORTED, {}};
    // The buffer may be larger than the record but not smaller; nothing is cut.
    if (outSize < row->sizeBytes)
        return {DLK_ERR_PARAMETER, {}};
    if (!IsChannelValid(row->scope, channel))
        return {DLK_ERR_CHANNEL, {}};
    // Only decoders that describe their outputs can tell a wrong output number.
    if (command == kCmdDisplayCfg && DescribesOutputs()
        && !DecoderOutput(channel, nullptr, nullptr))
        return {DLK_ERR_CHANNEL, {}};
    if (command == DLK_GET_TIMECFG) {
        std::int64_t offsetMs = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            offsetMs = m_clockOffsetMs;
        }
        // The clock is the machine's plus the offset that setting the time left behind, so it
        // keeps running between calls.
        const QDateTime now = QDateTime::currentDateTime().addMSecs(offsetMs);
        std::vector<std::uint8_t> record(24, 0);
        PutU32(&record, 0, static_cast<std::uint32_t>(now.date().year()));
        PutU32(&record, 4, static_cast<std::uint32_t>(now.date().month()));
        PutU32(&record, 8, static_cast<std::uint32_t>(now.date().day()));
        PutU32(&record, 12, static_cast<std::uint32_t>(now.time().hour()));
        PutU32(&record, 16, static_cast<std::uint32_t>(now.time().minute()));
        PutU32(&record, 20, static_cast<std::uint32_t>(now.time().second()));
        return {DLK_ERR_NONE, record};
    }
    if (command == kCmdUserTable)
        return {DLK_ERR_NONE, UserTable(m_store.Get(*row, channel))};
    std::vector<std::uint8_t> record = m_store.Get(*row, channel);
    if (m_pRaid != nullptr
        && (command == kCmdPdList || command == kCmdArrayList || command == kCmdVdList
            || command == kCmdArraySpace)) {
        // The adapter's lists follow its state, not the store.
        if (!m_pRaid->FillList(command, channel, &record))
            return {DLK_ERR_PARAMETER, {}};
        return {DLK_ERR_NONE, record};
    }
    ApplyFormats(command, &record);
    if (command == DLK_GET_VIDEO_EFFECT_MODE)
        ShowModeValues(channel, &record);
    // By now the record may differ from the stored one, as formats and mode values were filled in;
    // the store is not changed by reading.
    return {DLK_ERR_NONE, record};
}

// The checks mirror those of GetConfig, with one more fault key per channel. Commands with a
// meaning beyond their bytes are handled around the store's write.
CSimDevice::Result CSimDevice::SetConfig(std::uint32_t command, std::int32_t channel,
                                         const std::vector<std::uint8_t>& input)
{
    std::uint32_t error = DLK_ERR_NONE;
    if (CheckFault("set:" + std::to_string(command), &error)
        || CheckFault("set:" + std::to_string(command) + ":" + std::to_string(channel), &error))
        return {error, {}};
    const CommandRow* row = CCommandTable::Find(command);
    if (row == nullptr || row->setCommand != command)
        return {DLK_ERR_NOT_SUPPORTED, {}};
    // Exact, unlike reading: the fixed offsets used below, such as byte 11, are in range because
    // of it.
    if (input.size() != row->sizeBytes)
        return {DLK_ERR_PARAMETER, {}};
    if (!IsChannelValid(row->scope, channel))
        return {DLK_ERR_CHANNEL, {}};
    if (command == kCmdDisplayCfg) {
        error = CheckDisplayConfig(*row, channel, input);
        if (error != DLK_ERR_NONE)
            return {error, {}};
    }
    if (command == DLK_SET_TRACK_ZOOM_CFG && (input[11] < 1 || input[11] > 15))
        return {DLK_ERR_PARAMETER, {}};
    if (command == DLK_SET_TIMECFG) {
        const QDate date(static_cast<int>(GetU32(input, 0)), static_cast<int>(GetU32(input, 4)),
                         static_cast<int>(GetU32(input, 8)));
        const QTime time(static_cast<int>(GetU32(input, 12)), static_cast<int>(GetU32(input, 16)),
                         static_cast<int>(GetU32(input, 20)));
        // Refuses dates such as 30 February or hour 24, leaving the offset as it was.
        if (!date.isValid() || !time.isValid())
            return {DLK_ERR_PARAMETER, {}};
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only the difference is kept: setting 10:00 when the machine says 09:00 stores 3,600,000
        // ms. The machine's clock is not touched.
        m_clockOffsetMs = QDateTime::currentDateTime().msecsTo(QDateTime(date, time));
        return {DLK_ERR_NONE, {}};
    }
    if (command == 6012 || command == 6008) {
        error = ApplyCameraChange(command, channel, input);
        if (error != DLK_ERR_NONE)
            return {error, {}};
    }
    // The user table's set command is its get command plus one.
    if (command == kCmdUserTable + 1)
        SetUserTable(input);
    if (!m_store.Set(*row, channel, input.data(), input.size()))
        return {DLK_ERR_BUSY, {}};
    // Runs after the write was accepted, so a refused block leaves the mode values alone.
    if (command == DLK_SET_VIDEO_EFFECT_MODE)
        TakeModeBlock(channel, input);
    // The picture record (name, date, privacy) and the text overlays show in the picture.
    if (row->getCommand == 1002 || row->getCommand == 1030)
        ++m_marksWrites;
    return {DLK_ERR_NONE, {}};
}

// Takes the first answer there is: an override set while running, the spec's document, the
// decoder's description, and last the built list of capture sizes.
CSimDevice::Result CSimDevice::GetAbility(std::uint32_t type, std::uint32_t outSize)
{
    std::vector<std::uint8_t> document;
    QByteArray overridden;
    {
        // Copied out under the lock, since overrides can change while the device runs. An empty
        // one counts as none.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_abilityOverrides.find(type);
        if (found != m_abilityOverrides.end())
            overridden = found->second;
    }
    auto it = m_spec.abilities.find(type);
    if (!overridden.isEmpty()) {
        document.assign(overridden.begin(), overridden.end());
    } else if (it != m_spec.abilities.end()) {
        document.assign(it->second.begin(), it->second.end());
    } else {
        document = DecoderAbility(type);
        // Decoders get no such list.
        if (document.empty() && type == DLK_ABILITY_CAPTURE && m_spec.role != DeviceRole::Decoder) {
            // Capture ability: one entry of type 1 listing the picture sizes.
            document.assign(160232, 0);
            PutU32(&document, 0, 160232);
            PutU32(&document, 4, 1);
            PutU32(&document, 8, 1);
            PutU32(&document, 8 + 36, static_cast<std::uint32_t>(m_spec.captureSizes.size()));
            // Nodes of 52 bytes: the size code, then its name.
            for (std::size_t i = 0; i < m_spec.captureSizes.size() && i < 256; ++i) {
                const int code = m_spec.captureSizes[i];
                // The list starts at 8 and its nodes 40 bytes later, so node 0 lies at 48 and node
                // 1 at 100.
                const std::size_t node = 8 + 40 + 52 * i;
                PutU32(&document, node, static_cast<std::uint32_t>(code));
                const std::string name = CaptureSizeName(code);
                std::memcpy(document.data() + node + 4, name.data(), std::min<std::size_t>(name.size(), 32));
            }
        }
    }
    if (document.empty())
        return {DLK_ERR_NOT_SUPPORTED, {}};
    // Refused and not cut, since half a document would be of no use.
    if (document.size() > outSize)
        return {DLK_ERR_BUFFER_TOO_SMALL, {}};
    return {DLK_ERR_NONE, document};
}

// Builds one of two records: the plain one for type codes 27 to 29 without subsystems, or the one
// for decoders with subsystems. Other combinations give an empty result, which GetAbility takes as
// "nothing built".
std::vector<std::uint8_t> CSimDevice::DecoderAbility(std::uint32_t type) const
{
    if (m_spec.role != DeviceRole::Decoder)
        return {};
    const DecoderSpec& decoder = m_spec.decoder;
    const bool multi = !decoder.subsystems.empty();
    // Copies what fits the field. The rest stays 0, which ends the list for a reader.
    auto put = [](std::uint8_t* out, std::size_t width, const Divisions& divisions) {
        for (std::size_t i = 0; i < width && i < divisions.size(); ++i)
            out[i] = divisions[i];
    };
    if (type == DLK_ABILITY_DECODER && !multi
        && (m_spec.typeCode == 27 || m_spec.typeCode == 28 || m_spec.typeCode == 29)) {
        DLK_MATRIX_ABILITY ability{};
        ability.size = sizeof ability;
        ability.decodeChannelCount = decoder.decodeChannels;
        ability.startDecodeChannel = decoder.startDecodeChannel;
        ability.vgaCount = decoder.vga;
        ability.bncCount = decoder.bnc;
        ability.hdmiCount = decoder.hdmi;
        ability.dviCount = decoder.dvi;
        // The second limit is the size of the record's array; further outputs are counted but have
        // no list.
        for (int i = 0; i < decoder.vga && i < 8; ++i)
            put(ability.vgaDivisions[i], 12, DivisionsOf(decoder.vgaDivisions, i));
        put(ability.bncDivisions, 4,
            decoder.bncDivisions.empty() ? decoder.divisions : decoder.bncDivisions);
        for (int i = 0; i < decoder.hdmi && i < 4; ++i)
            put(ability.hdmiDivisions[i], 8, DivisionsOf(decoder.hdmiDivisions, i));
        for (int i = 0; i < decoder.dvi && i < 4; ++i)
            put(ability.dviDivisions[i], 8, DivisionsOf(decoder.dviDivisions, i));
        for (int index : decoder.resolutions)
            ability.resolutions[index] = 1;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ability);
        return std::vector<std::uint8_t>(bytes, bytes + sizeof ability);
    }
    if (type == DLK_ABILITY_MULTI_DECODER && multi) {
        DLK_MATRIX_ABILITY_V41 ability{};
        ability.size = sizeof ability;
        // At most 6 fit the record. DecoderOutput uses the same limit, so an output that is not
        // described is not accepted either.
        ability.subsystemCount = static_cast<std::uint8_t>(std::min<std::size_t>(
            decoder.subsystems.size(), 6));
        ability.startDecodeChannel = decoder.startDecodeChannel;
        // Running totals place each subsystem after the one before: if the first has 16 channels
        // and 4 outputs, the second starts at channel 16 and output 4.
        std::uint8_t firstChannel = 0;
        std::uint8_t firstOutput = 0;
        for (std::size_t s = 0; s < ability.subsystemCount; ++s) {
            const DecoderSubsystem& spec = decoder.subsystems[s];
            DLK_MATRIX_SUBSYSTEM& sub = ability.subsystems[s];
            sub.kind = spec.kind;
            sub.decodeChannelCount = spec.decodeChannels;
            sub.outputCount = spec.outputs;
            sub.firstDecodeChannel = firstChannel;
            sub.firstOutput = firstOutput;
            // Resolution numbers of a subsystem start at 1, while the plain record above uses them
            // as they are.
            for (int index : spec.resolutions)
                sub.resolutions[index - 1] = 1;
            // Joins the masks: an interface is marked if one of them has its bit, so masks 1 and 4
            // mark interfaces 0 and 2.
            for (int mask : spec.interfaces) {
                for (int n = 0; n < 8; ++n)
                    sub.interfaces[n] = (mask & (1 << n)) != 0 ? 1 : sub.interfaces[n];
            }
            for (int o = 0; o < spec.outputs && o < 8; ++o)
                put(sub.divisions[o], 8, DivisionsOf(spec.divisions, o));
            firstChannel = static_cast<std::uint8_t>(firstChannel + spec.decodeChannels);
            firstOutput = static_cast<std::uint8_t>(firstOutput + spec.outputs);
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ability);
        return std::vector<std::uint8_t>(bytes, bytes + sizeof ability);
    }
    return {};
}

// Outputs without a list of their own share the decoder's common one. The result is a reference,
// so the list passed in must outlive its use.
const Divisions& CSimDevice::DivisionsOf(const std::vector<Divisions>& perOutput,
                                         int index) const
{
    return index < static_cast<int>(perOutput.size()) ? perOutput[static_cast<std::size_t>(index)]
                                                      : m_spec.decoder.divisions;
}

// The same devices for which DecoderAbility builds a record. For others there is nothing to check
// a display record against.
bool CSimDevice::DescribesOutputs() const
{
    const std::uint16_t type = m_spec.typeCode;
    return m_spec.role == DeviceRole::Decoder
           && (!m_spec.decoder.subsystems.empty() || type == 27 || type == 28 || type == 29);
}

// Tells whether an output exists and what it offers. Both pointers may be null when only the first
// matters, and they are written only on success.
bool CSimDevice::DecoderOutput(std::int32_t number, Divisions* divisions,
                               std::vector<int>* resolutions) const
{
    if (!DescribesOutputs())
        return false;
    const DecoderSpec& decoder = m_spec.decoder;
    Divisions found;
    std::vector<int> flagged;
    // As the client reads the record: what fits, up to the first 0; nothing is one window.
    auto fit = [&found](const Divisions& list, std::size_t widthBytes) {
        for (std::size_t i = 0; i < list.size() && i < widthBytes && list[i] != 0; ++i)
            found.push_back(list[i]);
    };
    auto inRange = [&decoder, &flagged](int lowest, int highest) {
        for (int index : decoder.resolutions) {
            if (index >= lowest && index <= highest)
                flagged.push_back(index);
        }
    };
    bool known = false;
    if (!decoder.subsystems.empty()) {
        int firstOutput = 0;
        const std::size_t count = std::min<std::size_t>(decoder.subsystems.size(), 6);
        for (std::size_t s = 0; s < count && !known; ++s) {
            const DecoderSubsystem& sub = decoder.subsystems[s];
            // Position within the subsystem: with start number 1 and 4 outputs in the first,
            // number 6 gives 5 there, which is too high, and then 1 in the second, its second
            // output.
            const int k = number - decoder.startDecodeChannel - firstOutput;
            if (k >= 0 && k < sub.outputs) {
                known = true;
                // The record describes 8 outputs per subsystem; later ones exist but fall back to
                // a single window.
                if (k < 8)
                    fit(DivisionsOf(sub.divisions, k), 8);
                // Other kinds of subsystem offer no resolutions, so a new one is refused for them
                // in CheckDisplayConfig.
                if (sub.kind == 2)
                    flagged = sub.resolutions;
            }
            firstOutput += sub.outputs;
        }
    } else if (number >= 1 && number <= decoder.vga) {
        // Without subsystems the number itself tells the connector: VGA from 1, BNC from 9, HDMI
        // from 25 and DVI from 29.
        known = true;
        if (number <= 8)
            fit(DivisionsOf(decoder.vgaDivisions, number - 1), 12);
        // The resolution numbers are split by connector as well: 0 to 9 here, 10 to 21 for HDMI
        // and 22 to 33 for DVI. BNC outputs get none.
        inRange(0, 9);
    } else if (number >= 9 && number < 9 + decoder.bnc) {
        known = true;
        fit(decoder.bncDivisions.empty() ? decoder.divisions : decoder.bncDivisions, 4);
    } else if (number >= 25 && number < 25 + decoder.hdmi) {
        known = true;
        if (number < 29)
            fit(DivisionsOf(decoder.hdmiDivisions, number - 25), 8);
        inRange(10, 21);
    } else if (number >= 29 && number < 29 + decoder.dvi) {
        known = true;
        if (number < 33)
            fit(DivisionsOf(decoder.dviDivisions, number - 29), 8);
        inRange(22, 33);
    }
    if (!known)
        return false;
    if (found.empty())
        found.push_back(1);
    if (divisions != nullptr)
        *divisions = found;
    if (resolutions != nullptr)
        *resolutions = flagged;
    return true;
}

// Compares the new record with what the output offers and with what is stored now. Decoders that
// do not describe their outputs accept everything.
std::uint32_t CSimDevice::CheckDisplayConfig(const CommandRow& row, std::int32_t output,
                                             const std::vector<std::uint8_t>& input)
{
    if (!DescribesOutputs())
        return DLK_ERR_NONE;
    Divisions divisions;
    std::vector<int> resolutions;
    if (!DecoderOutput(output, &divisions, &resolutions))
        return DLK_ERR_CHANNEL;
    // What the output has already passes, so a write that changes something else is
    // never refused for it.
    const std::vector<std::uint8_t> current = m_store.Get(row, output);
    const std::uint32_t windowMode = GetU32(input, 8);
    // If an output offers 1, 4 and 9 windows, a write with 6 is refused unless 6 is already
    // stored.
    const bool divisionOffered =
        std::find(divisions.begin(), divisions.end(), windowMode) != divisions.end();
    if (windowMode != GetU32(current, 8) && !divisionOffered)
        return DLK_ERR_PARAMETER;
    const int resolution = input[6];
    const bool resolutionOffered =
        std::find(resolutions.begin(), resolutions.end(), resolution) != resolutions.end();
    // Resolution 0 passes too, whatever the output offers.
    if (resolution != 0 && resolution != current[6] && !resolutionOffered)
        return DLK_ERR_PARAMETER;
    return DLK_ERR_NONE;
}

// Draws the test picture for the channel and frame and scales it to the size asked for. The size
// must be in the table above and among those the spec allows.
CSimDevice::Result CSimDevice::Capture(std::int32_t channel, std::uint32_t sizeCode)
{
    if (!IsVideoChannel(channel))
        return {DLK_ERR_CHANNEL, {}};
    const PictureSize* size = nullptr;
    for (const PictureSize& entry : g_pictureSizes) {
        if (entry.code == static_cast<int>(sizeCode))
            size = &entry;
    }
    bool accepted = false;
    for (int code : m_spec.captureSizes)
        accepted = accepted || code == static_cast<int>(sizeCode);
    if (size == nullptr || !accepted)
        return {DLK_ERR_NOT_SUPPORTED, {}};
    // The picture the channel shows now: the frame its live stream sent last (the main
    // stream's before the sub stream's), or with nobody watching, the frame the clock says.
    std::shared_ptr<const VideoLoop> loop;
    QString label;
    std::int64_t frame = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Loop, label and frame are copied under the lock and drawn after it, so a large picture
        // does not hold up the device.
        for (const auto& stream : m_streams) {
            if (stream->kind != AttachKind::LiveStream || stream->channel != channel
                || stream->loop == nullptr || stream->sentFrame.load() < 0)
                continue;
            // The first stream found is taken, and a main stream replaces it whatever their order
            // in the list.
            if (loop == nullptr || stream->streamType == DLK_STREAM_MAIN) {
                loop = stream->loop;
                label = stream->label;
                frame = stream->sentFrame.load();
            }
        }
    }
    VideoSize source = m_spec.mainSize;
    if (loop != nullptr) {
        source = {loop->width, loop->height};
    } else {
        const ChannelSpec* spec = ChannelOf(channel);
        // The channel was checked at the start, so the pointer is not null here.
        if (spec->mainSize.width > 0 && spec->mainSize.height > 0)
            source = spec->mainSize;
        label = ChannelLabel(m_spec.name, channel, spec->name);
        // Steps on every 40 ms through 100 frames, so the picture repeats after 4 seconds.
        frame = (LocalNowMs() / 40) % 100;
    }
    QImage image = streamformat::DrawTestPatternFrame(source.width, source.height, label, frame);
    if (image.isNull())
        return {DLK_ERR_RESOURCE, {}};
    // Stretched to exactly the size asked for, even if the proportions differ.
    image = image.scaled(size->width, size->height, Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 80))
        return {DLK_ERR_RESOURCE, {}};
    return {DLK_ERR_NONE, std::vector<std::uint8_t>(jpeg.begin(), jpeg.end())};
}

CSimDevice::Result CSimDevice::WorkState()
{
    DLK_WORKSTATE_V30 state{};
    // Held to the end, as streams, offline channels and formatted disks are all read below.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto fill = [&](std::int32_t channel, bool online) {
        // Entries count from the start channel: with start 1, IP channel 33 lands at 32. Channels
        // beyond the 64 entries are left out.
        const int index = channel - m_spec.startChannel;
        if (index < 0 || index >= 64)
            return;
        DLK_CHANNEL_STATE& entry = state.channels[index];
        entry.signalLost = online ? 0 : 1;
        for (const auto& stream : m_streams) {
            if (stream->kind == AttachKind::LiveStream && stream->channel == channel) {
                ++entry.linkCount;
                // Fixed rates per stream and not measured ones: a main and a sub stream together
                // show 1,280,000.
                entry.bitRate += stream->streamType == DLK_STREAM_SUB ? 256000 : 1024000;
            }
        }
        entry.ipLinkCount = IsIpChannel(channel) && online ? 1 : 0;
    };
    for (std::size_t i = 0; i < m_spec.analog.size(); ++i)
        fill(m_spec.startChannel + static_cast<std::int32_t>(i), true);
    for (std::size_t i = 0; i < m_spec.ip.size(); ++i) {
        const std::int32_t channel = m_spec.ipStartChannel + static_cast<std::int32_t>(i);
        fill(channel, m_offlineIpChannels.count(channel) == 0);
    }
    // Disks: 33 entries of volume, free space (MB) and state from byte 4.
    for (std::size_t i = 0; i < m_spec.disksMB.size() && i < 33; ++i) {
        const bool formatted = m_formattedDisks.count(static_cast<std::int32_t>(i)) != 0;
        // Three words, or 12 bytes, per disk. A formatted disk shows its whole size as free.
        const std::uint32_t entry[3] = {m_spec.disksMB[i],
                                        formatted ? m_spec.disksMB[i] : m_spec.disksFreeMB[i], 0};
        std::memcpy(state.diskStates + 12 * i, entry, sizeof entry);
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&state);
    return {DLK_ERR_NONE, std::vector<std::uint8_t>(bytes, bytes + sizeof state)};
}

// Checks the input and the channel, then hands over by kind. The handlers lock m_mutex themselves,
// so it must not be held when they are called.
CSimDevice::Result CSimDevice::Ptz(std::int32_t channel, const std::vector<std::uint8_t>& input)
{
    CWireReader reader(input);
    const auto kind = static_cast<PtzKind>(reader.U32());
    const std::uint32_t command = reader.U32();
    const std::uint32_t a = reader.U32();
    const std::uint32_t b = reader.U32();
    const std::uint32_t c = reader.U32();
    // The five numbers are always sent, even by kinds that use fewer, so shorter input is an
    // error.
    if (!reader.Ok())
        return {DLK_ERR_PARAMETER, {}};
    // A decoder relays PTZ to the camera it decodes on that decode channel.
    if (m_spec.role == DeviceRole::Decoder) {
        // Held for this check only; the lock ends with the block, before a handler takes it again.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_decodeChannels.find(channel);
        if (it == m_decodeChannels.end())
            return {DLK_ERR_CHANNEL, {}};
        // A channel that decodes nothing has no camera to pass the command to.
        if (it->second.decodeState == 0)
            return {DLK_ERR_NOT_PERMITTED, {}};
    } else if (!IsVideoChannel(channel)) {
        return {DLK_ERR_CHANNEL, {}};
    }
    switch (kind) {
    case PtzKind::Control:
    case PtzKind::ControlWithSpeed:
        return {command == 0 ? DLK_ERR_PARAMETER : DLK_ERR_NONE, {}};
    case PtzKind::Track:
        return {TrackCommand(channel, command), {}};
    case PtzKind::Preset:
        return {PresetCommand(channel, command, a), {}};
    case PtzKind::Cruise:
        return {CruiseCommand(channel, command, a, b, c), {}};
    case PtzKind::FocusOnePush:
    case PtzKind::ResetLens:
        return {DLK_ERR_NONE, {}};
    case PtzKind::GetCruise: {
        if (a < 1 || a > 16)
            return {DLK_ERR_PARAMETER, {}};
        DLK_CRUISE_RET cruise{};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto& route = PtzStoreOf(channel).routes[a - 1];
            // Copied under the lock, so a route being edited is never read halfway.
            std::copy(route.begin(), route.end(), cruise.points);
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&cruise);
        return {DLK_ERR_NONE, std::vector<std::uint8_t>(bytes, bytes + sizeof cruise)};
    }
    case PtzKind::SelZoomIn:
        // Exactly one frame must follow the five numbers.
        return {reader.Remaining() == sizeof(DLK_POINT_FRAME) ? DLK_ERR_NONE : DLK_ERR_PARAMETER,
                {}};
    }
    return {DLK_ERR_NOT_SUPPORTED, {}};
}

// Makes the channel's store on first use. The caller holds m_mutex and uses the reference only
// under it.
CSimDevice::PtzStore& CSimDevice::PtzStoreOf(std::int32_t channel)
{
    auto [it, added] = m_ptzStores.try_emplace(channel);
    if (added) {
        // A new camera comes with four presets on every route, as a factory setup.
        for (auto& route : it->second.routes)
            for (int i = 0; i < 4; ++i)
                route[i] = {static_cast<std::uint8_t>(i + 1), 5, 4, 0};
    }
    return it->second;
}

// Storing a preset twice or clearing one that is not set succeeds without effect, and going to a
// preset does not ask whether it was stored.
std::uint32_t CSimDevice::PresetCommand(std::int32_t channel, std::uint32_t command,
                                        std::uint32_t preset)
{
    if (preset == 0 || preset > 255)
        return DLK_ERR_PARAMETER;
    std::lock_guard<std::mutex> lock(m_mutex);
    PtzStore& store = PtzStoreOf(channel);
    switch (command) {
    case 8: // store the current position
        store.presets.insert(preset);
        return DLK_ERR_NONE;
    case 9:
        store.presets.erase(preset);
        return DLK_ERR_NONE;
    case 39: // going to a preset stops what the camera was running
        store.patternRunning = false;
        store.runningRoute = 0;
        return DLK_ERR_NONE;
    default:
        return DLK_ERR_PARAMETER;
    }
}

// Recording and running a pattern exclude each other, and running a pattern also ends a cruise.
std::uint32_t CSimDevice::TrackCommand(std::int32_t channel, std::uint32_t command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    PtzStore& store = PtzStoreOf(channel);
    switch (command) {
    case 34:
        store.patternRecording = true;
        store.patternRunning = false;
        return DLK_ERR_NONE;
    case 35: // ends a recording or stops a run
        store.patternRecording = false;
        store.patternRunning = false;
        return DLK_ERR_NONE;
    case 36:
        // A recording has to be ended with 35 before the pattern can run.
        if (store.patternRecording)
            return DLK_ERR_NOT_PERMITTED;
        store.patternRunning = true;
        store.runningRoute = 0;
        return DLK_ERR_NONE;
    default:
        // Other numbers are accepted without effect; only 0 is an error.
        return command == 0 ? DLK_ERR_PARAMETER : DLK_ERR_NONE;
    }
}

// Routes and points are numbered from 1. The points of a route lie without gaps from the first
// slot, and the first with preset 0 ends it; each branch has to keep this up.
std::uint32_t CSimDevice::CruiseCommand(std::int32_t channel, std::uint32_t command,
                                        std::uint32_t route, std::uint32_t point,
                                        std::uint32_t value)
{
    if (route < 1 || route > 16)
        return DLK_ERR_PARAMETER;
    std::lock_guard<std::mutex> lock(m_mutex);
    PtzStore& store = PtzStoreOf(channel);
    auto& points = store.routes[route - 1];
    // The number of points in use; a route with its four first presets gives 4, a full one 32.
    const auto count = static_cast<std::uint32_t>(
        std::find_if(points.begin(), points.end(),
                     [](const DLK_CRUISE_POINT& p) { return p.presetNumber == 0; })
        - points.begin());
    switch (command) {
    case 37:
        if (count == 0)
            return DLK_ERR_NOT_PERMITTED;
        store.runningRoute = static_cast<int>(route);
        store.patternRunning = false;
        return DLK_ERR_NONE;
    case 38:
        // Stopping a route that is not running succeeds and leaves the running one alone.
        if (store.runningRoute == static_cast<int>(route))
            store.runningRoute = 0;
        return DLK_ERR_NONE;
    case 41: // opens the writing of a new point, which must come right after the last
        // After 4 points only point 5 is accepted, and a route with 32 is full.
        return point == count + 1 && point <= 32 ? DLK_ERR_NONE : DLK_ERR_PARAMETER;
    case 42:
        return DLK_ERR_NONE;
    case 30:
    case 31:
    case 32: {
        // A point is written in place or appended right after the last one.
        if (point < 1 || point > 32 || point > count + 1)
            return DLK_ERR_PARAMETER;
        DLK_CRUISE_POINT& target = points[point - 1];
        // Dwell and speed above 255 are lowered to 255. A preset out of range is refused instead,
        // since a 0 would end the route at this point.
        const auto byte = static_cast<std::uint8_t>(std::min<std::uint32_t>(value, 255));
        if (command == 30) {
            if (value < 1 || value > 255)
                return DLK_ERR_PARAMETER;
            target.presetNumber = byte;
        } else if (command == 31) {
            target.dwell = byte;
        } else {
            target.speed = byte;
        }
        return DLK_ERR_NONE;
    }
    case 33: // removes the point; the ones after it move up
        if (point < 1 || point > count)
            return DLK_ERR_PARAMETER;
        // Removing point 2 of 4 moves points 3 and 4 to 2 and 3. For the last slot there is
        // nothing to move.
        std::move(points.begin() + point, points.end(), points.begin() + point - 1);
        // Clears the last slot, which would otherwise keep a second copy of point 32 after a full
        // route moved up.
        points.back() = DLK_CRUISE_POINT{};
        return DLK_ERR_NONE;
    default:
        return DLK_ERR_PARAMETER;
    }
}

// Looks the channel up without creating a store, so asking leaves no trace.
std::vector<std::uint32_t> CSimDevice::Presets(std::int32_t channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_ptzStores.find(channel);
    if (found == m_ptzStores.end())
        return {};
    return {found->second.presets.begin(), found->second.presets.end()};
}

// Keeps the latest 1000 commands for PtzCommands, dropping the oldest. Reads the five numbers in
// the same order as Ptz.
void CSimDevice::RecordPtz(const std::string& user, std::int32_t channel,
                           const std::vector<std::uint8_t>& input, std::uint32_t error)
{
    constexpr std::size_t kKeptCommands = 1000;
    CWireReader reader(input);
    PtzCommand received;
    received.user = user;
    received.channel = channel;
    received.kind = reader.U32();
    received.command = reader.U32();
    received.a = reader.U32();
    received.b = reader.U32();
    received.c = reader.U32();
    const std::size_t argumentBytes = 5 * sizeof(std::uint32_t);
    // What follows the numbers, such as the frame of a zoom selection, is kept as raw bytes.
    if (input.size() > argumentBytes)
        received.extra.assign(input.begin() + argumentBytes, input.end());
    received.error = error;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ptzCommands.size() >= kKeptCommands)
        m_ptzCommands.erase(m_ptzCommands.begin());
    m_ptzCommands.push_back(std::move(received));
}

std::vector<PtzCommand> CSimDevice::PtzCommands()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ptzCommands;
}

// Holds m_mutex throughout, so nothing called from here may lock it again.
CSimDevice::Result CSimDevice::Matrix(MatrixOp op, std::int32_t channel,
                                      const std::vector<std::uint8_t>& input)
{
    if (m_spec.role != DeviceRole::Decoder)
        return {DLK_ERR_NOT_SUPPORTED, {}};
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_decodeChannels.find(channel);
    if (it == m_decodeChannels.end())
        return {DLK_ERR_CHANNEL, {}};
    DecodeChannel& decode = it->second;
    auto value = [](std::uint32_t v) {
        std::vector<std::uint8_t> out(4, 0);
        PutU32(&out, 0, v);
        return out;
    };
    switch (op) {
    case MatrixOp::StartDynamic:
        if (input.size() != sizeof(DLK_MATRIX_STREAM_SOURCE))
            return {DLK_ERR_PARAMETER, {}};
        // Ends a cycle on the channel but keeps its list, so SetLoopEnable can take it up again.
        decode.source = input;
        decode.decodeState = 1;
        decode.loopEnable = 0;
        return {DLK_ERR_NONE, {}};
    case MatrixOp::StopDynamic:
        decode.source.clear();
        decode.decodeState = 0;
        decode.loopEnable = 0;
        return {DLK_ERR_NONE, {}};
    case MatrixOp::GetDecChanEnable:
        return {DLK_ERR_NONE, value(decode.enable)};
    case MatrixOp::SetDecChanEnable:
        if (input.size() != 4)
            return {DLK_ERR_PARAMETER, {}};
        decode.enable = GetU32(input, 0) != 0 ? 1 : 0;
        return {DLK_ERR_NONE, {}};
    case MatrixOp::GetLoopEnable:
        return {DLK_ERR_NONE, value(decode.loopEnable)};
    case MatrixOp::SetLoopEnable:
        if (input.size() != 4)
            return {DLK_ERR_PARAMETER, {}};
        // The cycle's list has to be set before it can be switched.
        if (decode.loopInfo.empty())
            return {DLK_ERR_ORDER, {}};
        decode.loopEnable = GetU32(input, 0) != 0 ? 1 : 0;
        // Set when disabling too: the channel then counts as a paused cycle and not as idle.
        decode.decodeState = 2;
        return {DLK_ERR_NONE, {}};
    case MatrixOp::GetLoopInfo:
        if (decode.loopInfo.empty())
            return {DLK_ERR_ORDER, {}};
        return {DLK_ERR_NONE, decode.loopInfo};
    case MatrixOp::SetLoopInfo: {
        if (input.size() != sizeof(DLK_MATRIX_LOOP_DECINFO))
            return {DLK_ERR_PARAMETER, {}};
        decode.loopInfo = input;
        // The channel shows the first enabled camera of the list.
        DLK_MATRIX_LOOP_DECINFO info{};
        std::memcpy(&info, input.data(), sizeof info);
        // Zeroed first, so if no entry is enabled the old camera does not stay behind.
        decode.source.assign(sizeof(DLK_MATRIX_STREAM_SOURCE), 0);
        for (const DLK_MATRIX_LOOP_ENTRY& entry : info.entries) {
            if (entry.enable == 1) {
                // The loop entry lacks the first four bytes of a source, its size, so it is put in
                // here.
                PutU32(&decode.source, 0, sizeof(DLK_MATRIX_STREAM_SOURCE));
                std::memcpy(decode.source.data() + 4, entry.server, sizeof entry.server);
                std::memcpy(decode.source.data() + 224, entry.device, sizeof entry.device);
                break;
            }
        }
        decode.decodeState = 2;
        return {DLK_ERR_NONE, {}};
    }
    case MatrixOp::GetDecChanInfo: {
        DLK_MATRIX_DEC_CHAN_INFO info{};
        if (!decode.source.empty())
            std::memcpy(&info.source, decode.source.data(), sizeof info.source);
        info.decodeState = decode.decodeState;
        // The stream counts as arriving whenever the channel decodes.
        info.streamState = decode.decodeState != 0 ? 1 : 0;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&info);
        return {DLK_ERR_NONE, std::vector<std::uint8_t>(bytes, bytes + sizeof info)};
    }
    }
    return {DLK_ERR_NOT_SUPPORTED, {}};
}

// Turns the link flags of a stored record into channel numbers: flag 2 with start channel 1 is
// channel 3. Reads the store, so m_mutex must not be held.
std::vector<std::int32_t> CSimDevice::EventLinks(std::uint16_t majorType, std::int32_t source)
{
    // As configured now: the client's writes change what later events record.
    const bool motion = majorType == DLK_EVENT_MOTION;
    const CommandRow* row = CCommandTable::Find(motion ? DLK_GET_PICCFG : DLK_GET_ALARMINCFG);
    const std::size_t offset = motion ? kMotionRecordChannels : kAlarmInLinkedChannels;
    std::vector<std::int32_t> channels;
    if (row == nullptr)
        return channels;
    const std::vector<std::uint8_t> record = m_store.Get(*row, source);
    for (int index = 0; index < kLinkFlags; ++index) {
        const std::size_t at = offset + static_cast<std::size_t>(index);
        // A record shorter than the flags gives fewer channels and is not read past its end.
        if (at < record.size() && record[at] != 0)
            channels.push_back(m_spec.startChannel + index);
    }
    return channels;
}

// Builds what the device reports for a record before a client has written it. The record starts at
// zero, the switch sets what this file knows, and the other parts of the device add theirs.
std::vector<std::uint8_t> CSimDevice::DefaultRecord(const CommandRow& row, std::int32_t channel)
{
    std::vector<std::uint8_t> record(row.sizeBytes, 0);
    // Most records begin with their own size.
    if (row.sizeBytes >= 8 && row.getCommand < 0x10000)
        PutU32(&record, 0, row.sizeBytes);
    switch (row.getCommand) {
    case DLK_GET_DEVICECFG:
        PutText(&record, 4, 32, m_spec.name);
        PutU32(&record, 92, m_spec.softwareVersion);
        record[116] = static_cast<std::uint8_t>(m_spec.alarmIn);
        record[117] = static_cast<std::uint8_t>(m_spec.alarmOut);
        record[131] = static_cast<std::uint8_t>(m_spec.ip.size());
        break;
    case DLK_GET_DEVICECFG_V40:
        if (m_spec.firmwareOffered)
            record[164] = 1;
        break;
    case DLK_GET_PICCFG:
        if (const ChannelSpec* spec = ChannelOf(channel))
            PutText(&record, 4, 32, spec->name);
        // Motion records the channel itself.
        if (channel >= m_spec.startChannel && channel - m_spec.startChannel < kLinkFlags)
            record[kMotionRecordChannels + static_cast<std::size_t>(channel - m_spec.startChannel)] = 1;
        break;
    case DLK_GET_COMPRESSCFG: {
        // Main (4), event (60) and sub (88) entries: the stream's picture size as a
        // resolution code, variable bit rate, a quality and a bit rate the loops fit in.
        const auto sizeCode = [](int width) -> std::uint8_t {
            // Chosen by width alone: 1920 gives 19, 704 gives 3, 352 gives 1 and anything narrower
            // 2.
            return width >= 1280 ? 19 : width >= 704 ? 3 : width >= 352 ? 1 : 2;
        };
        const std::uint8_t mainCode = sizeCode(m_spec.mainSize.width);
        const std::uint32_t mainRate = m_spec.mainSize.width >= 1280 ? 24 : 21; // 2560, 1536 kbit/s
        // The event entry starts with the same values as the main one.
        for (const std::size_t entry : {std::size_t(4), std::size_t(60)}) {
            record[entry + 1] = mainCode;
            record[entry + 3] = 1;
            PutU32(&record, entry + 4, mainRate);
        }
        record[88 + 1] = sizeCode(m_spec.subSize.width);
        record[88 + 3] = 3;
        PutU32(&record, 88 + 4, 15); // 512 kbit/s
        break;
    }
    case DLK_GET_ZEROCHANCFG:
        record[4] = 1;
        break;
    case DLK_GET_ZERO_ZOOM:
        // Byte 13 at 0 reads as zoomed whatever the enable byte says: not zoomed at start.
        record[13] = 1;
        break;
    case DLK_GET_TRACK_ZOOM_CFG:
        record[11] = 1;
        break;
    case DLK_GET_IPALARMINCFG:
        // Channel numbers go from 1 to 64 and begin again: input 0 gets 1, input 63 gets 64 and
        // input 64 gets 1.
        for (int i = 0; i < m_spec.ipAlarmIn && i < 128; ++i)
            record[4 + 20 * i] = static_cast<std::uint8_t>(1 + i % 64);
        break;
    case DLK_GET_IPALARMOUTCFG:
        for (int i = 0; i < m_spec.ipAlarmOut && i < 64; ++i)
            record[4 + 20 * i] = static_cast<std::uint8_t>(1 + i % 64);
        break;
    case DLK_GET_ALARMINCFG:
        // Inputs are numbered from 0 but named from 1, so input 0 is "Alarm In 1".
        PutText(&record, 4, 32, QStringLiteral("Alarm In %1").arg(channel + 1));
        // An input records every video channel.
        for (int index = 0; index < kLinkFlags; ++index) {
            if (IsVideoChannel(m_spec.startChannel + index))
                record[kAlarmInLinkedChannels + static_cast<std::size_t>(index)] = 1;
        }
        break;
    case DLK_GET_IPPARACFG_V40:
        PutU32(&record, 8, static_cast<std::uint32_t>(m_spec.analog.size()));
        PutU32(&record, 12, static_cast<std::uint32_t>(m_spec.ip.size()));
        PutU32(&record, 16, m_spec.ipStartChannel);
        // The analog flags come from the spec, while the IP flags below ask for the current state,
        // which locks m_mutex once per channel.
        for (std::size_t i = 0; i < m_spec.analog.size() && i < 64; ++i)
            record[20 + i] = m_spec.analog[i].online ? 1 : 0;
        for (std::size_t i = 0; i < m_spec.ip.size() && i < 64; ++i)
            record[19028 + 496 * i + 4] = IsIpChannelOnline(m_spec.ipStartChannel
                                                            + static_cast<std::int32_t>(i))
                                              ? 1
                                              : 0;
        break;
    case kCmdRtsp:
        PutU32(&record, 0, row.sizeBytes);
        PutU16(&record, 4, m_spec.rtspPort);
        break;
    case kCmdVideoEffect:
        for (int i = 0; i < 4; ++i)
            PutU32(&record, 4 * i, 6);
        break;
    case kCmdDisplayCfg: {
        PutU32(&record, 0, row.sizeBytes);
        record[7] = 2;
        PutU32(&record, 8, 1);
        const DecoderSpec& decoder = m_spec.decoder;
        // Spreads the decode channels over the windows, shifted by the output: with channels 1 to
        // 4, output 1 gets 2, 3, 4, 1 and so on. Without decode channels the loop is skipped,
        // which also avoids a division by zero.
        for (int w = 0; w < 16 && decoder.decodeChannels > 0; ++w)
            record[12 + w] = static_cast<std::uint8_t>(decoder.startDecodeChannel
                                                       + (channel + w) % decoder.decodeChannels);
        break;
    }
    default:
        FillHardwareRecord(row.getCommand, &record);
        break;
    }
    // These run for each record after the switch, so where both write the same byte, theirs stays.
    FillConfigRecord(row.getCommand, channel, &record);
    FillServiceRecord(row.getCommand, &record);
    FillMailFtpUpnpRecord(row.getCommand, &record);
    FillSnmpRecord(row.getCommand, &record);
    FillWirelessRecord(row.getCommand, &record);
    FillCameraImageRecord(row.getCommand, &record);
    FillVideoEffectModeRecord(row.getCommand, &record);
    return record;
}

} // namespace devsim
