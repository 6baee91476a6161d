#include "CLibrary.h"

#include "CAttachment.h"
#include "CSession.h"
#include "LastError.h"
#include "devlink/Diagnostics.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace devlink {

namespace {

constexpr std::size_t kVoiceFrameBytes = 160;
constexpr int kVoiceFrameMs = 20;

} // namespace

CLibrary& CLibrary::Instance()
{
    static CLibrary library;
    return library;
}

bool CLibrary::Init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_init)
        return true;
    {
        std::lock_guard<std::mutex> eventLock(m_eventMutex);
        m_eventStop = false;
    }
    m_eventThread = std::thread([this]() {
        pthread_setname_np(pthread_self(), "dlk-events");
        EventLoop();
    });
    m_init = true;
    return true;
}

void CLibrary::Cleanup()
{
    std::map<std::int32_t, std::shared_ptr<CSession>> sessions;
    std::map<std::int32_t, std::shared_ptr<CAttachment>> attachments;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_init)
            return;
        m_init = false;
        sessions.swap(m_sessions);
        attachments.swap(m_attachments);
        m_alarmHandles.clear();
        m_exceptionCallback = nullptr;
        m_messageCallback = nullptr;
        m_previewCallback = nullptr;
    }
    StopClientAudio();
    for (auto& entry : attachments)
        entry.second->Stop();
    for (auto& entry : sessions)
        entry.second->Close();
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_eventStop = true;
        m_eventReady.notify_all();
    }
    if (m_eventThread.joinable()) {
        if (m_eventThread.get_id() == std::this_thread::get_id())
            m_eventThread.detach();
        else
            m_eventThread.join();
    }
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_events.clear();
    }
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (m_pLogFile != nullptr) {
        std::fclose(m_pLogFile);
        m_pLogFile = nullptr;
    }
}

bool CLibrary::IsInit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_init;
}

void CLibrary::SetConnectTimeMs(int timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectTimeMs = timeoutMs;
}

int CLibrary::ConnectTimeMs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connectTimeMs;
}

void CLibrary::SetRecvTimeMs(int timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recvTimeMs = timeoutMs;
}

int CLibrary::ReplyTimeoutMs()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int recvTimeMs = m_recvTimeMs > 0 ? m_recvTimeMs : 10000;
    return m_connectTimeMs > recvTimeMs ? m_connectTimeMs : recvTimeMs;
}

void CLibrary::SetLogFolder(int level, const std::string& folder)
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (m_pLogFile != nullptr) {
        std::fclose(m_pLogFile);
        m_pLogFile = nullptr;
    }
    m_logLevel = level;
    if (level <= 0 || folder.empty())
        return;
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    ::mkdir(path.c_str(), 0755);
    path += "devlink.log";
    // It names devices and users: its owner's alone, an older file's mode mended too.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    ::fchmod(file, 0600);
    m_pLogFile = ::fdopen(file, "a");
    if (m_pLogFile == nullptr)
        ::close(file);
}

void CLibrary::Log(int level, const char* format, ...)
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    if (m_pLogFile == nullptr || level > m_logLevel)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(m_pLogFile, "%s [%d] ", stamp, level);
    va_list args;
    va_start(args, format);
    std::vfprintf(m_pLogFile, format, args);
    va_end(args);
    std::fputc('\n', m_pLogFile);
    std::fflush(m_pLogFile);
}

void CLibrary::SetExceptionCallback(DLK_ExceptionCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_exceptionCallback = callback;
    m_pExceptionUser = user;
}

void CLibrary::SetMessageCallback(DLK_MessageCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messageCallback = callback;
    m_pMessageUser = user;
}

void CLibrary::SetPreviewResponseCallback(DLK_PreviewResponseCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_previewCallback = callback;
    m_pPreviewUser = user;
}

std::int32_t CLibrary::AddSession(const std::shared_ptr<CSession>& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int32_t userId = m_nextUserId++;
    if (m_nextUserId < 0)
        m_nextUserId = 0;
    m_sessions[userId] = session;
    return userId;
}

std::shared_ptr<CSession> CLibrary::FindSession(std::int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(userId);
    return it == m_sessions.end() ? nullptr : it->second;
}

std::shared_ptr<CSession> CLibrary::TakeSession(std::int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(userId);
    if (it == m_sessions.end())
        return nullptr;
    std::shared_ptr<CSession> session = it->second;
    m_sessions.erase(it);
    for (auto alarm = m_alarmHandles.begin(); alarm != m_alarmHandles.end();) {
        if (alarm->second.userId == userId)
            alarm = m_alarmHandles.erase(alarm);
        else
            ++alarm;
    }
    return session;
}

std::int32_t CLibrary::AddAttachment(const std::shared_ptr<CAttachment>& attachment)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int32_t handle = m_nextAttachment++;
    if (m_nextAttachment < 0)
        m_nextAttachment = 0;
    m_attachments[handle] = attachment;
    return handle;
}

std::shared_ptr<CAttachment> CLibrary::FindAttachment(std::int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_attachments.find(handle);
    return it == m_attachments.end() ? nullptr : it->second;
}

std::shared_ptr<CAttachment> CLibrary::TakeAttachment(std::int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_attachments.find(handle);
    if (it == m_attachments.end())
        return nullptr;
    std::shared_ptr<CAttachment> attachment = it->second;
    m_attachments.erase(it);
    return attachment;
}

std::vector<std::int32_t> CLibrary::AttachmentsOf(std::int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::int32_t> handles;
    for (const auto& entry : m_attachments) {
        if (entry.second->UserId() == userId)
            handles.push_back(entry.first);
    }
    return handles;
}

std::int32_t CLibrary::AddAlarmHandle(std::int32_t userId, std::uint32_t deviceAlarmId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int32_t handle = m_nextAlarmHandle++;
    if (m_nextAlarmHandle < 0)
        m_nextAlarmHandle = 0;
    m_alarmHandles[handle] = AlarmHandle{userId, deviceAlarmId};
    return handle;
}

bool CLibrary::TakeAlarmHandle(std::int32_t alarmHandle, std::int32_t* userId,
                               std::uint32_t* deviceAlarmId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_alarmHandles.find(alarmHandle);
    if (it == m_alarmHandles.end())
        return false;
    *userId = it->second.userId;
    *deviceAlarmId = it->second.deviceAlarmId;
    m_alarmHandles.erase(it);
    return true;
}

bool CLibrary::StartClientAudio(DLK_VoiceDataCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_audioMutex);
    if (m_audioRunning)
        return false;
    m_audioRunning = true;
    m_audioStopRequested = false;
    m_audioCallback = callback;
    m_pAudioUser = user;
    m_audioThread = std::thread([this]() {
        pthread_setname_np(pthread_self(), "dlk-audio");
        ClientAudioLoop();
    });
    return true;
}

bool CLibrary::StopClientAudio()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_audioMutex);
        if (!m_audioRunning)
            return false;
        m_audioStopRequested = true;
        m_audioStop.notify_all();
        thread.swap(m_audioThread);
    }
    if (thread.joinable())
        thread.join();
    std::lock_guard<std::mutex> lock(m_audioMutex);
    m_audioRunning = false;
    return true;
}

bool CLibrary::IsClientAudioRunning()
{
    std::lock_guard<std::mutex> lock(m_audioMutex);
    return m_audioRunning;
}

void CLibrary::ClientAudioLoop()
{
    // The client's microphone: 20 ms frames of mu-law silence to every broadcast member.
    std::uint8_t frame[kVoiceFrameBytes];
    std::memset(frame, 0xFF, sizeof frame);
    std::unique_lock<std::mutex> lock(m_audioMutex);
    while (!m_audioStopRequested) {
        DLK_VoiceDataCallback callback = m_audioCallback;
        void* user = m_pAudioUser;
        lock.unlock();
        std::vector<std::shared_ptr<CAttachment>> members;
        {
            std::lock_guard<std::mutex> tableLock(m_mutex);
            for (const auto& entry : m_attachments) {
                if (entry.second->Kind() == AttachKind::Broadcast)
                    members.push_back(entry.second);
            }
        }
        for (const auto& member : members)
            member->SendVoice(frame, sizeof frame);
        if (callback != nullptr)
            callback(-1, reinterpret_cast<char*>(frame), sizeof frame, 0, user);
        lock.lock();
        m_audioStop.wait_for(lock, std::chrono::milliseconds(kVoiceFrameMs),
                             [this]() { return m_audioStopRequested; });
    }
}

void CLibrary::Post(std::function<void()> event)
{
    std::lock_guard<std::mutex> lock(m_eventMutex);
    if (m_eventStop)
        return;
    m_events.push_back(std::move(event));
    m_eventReady.notify_one();
}

void CLibrary::PostException(std::uint32_t type, std::int32_t userId, std::int32_t handle)
{
    Post([this, type, userId, handle]() {
        DLK_ExceptionCallback callback = nullptr;
        void* user = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            callback = m_exceptionCallback;
            user = m_pExceptionUser;
        }
        if (callback != nullptr)
            callback(type, userId, handle, user);
    });
}

void CLibrary::PostAlarm(std::int32_t userId, const DLK_ALARM_SENDER& sender,
                         std::int32_t command, std::vector<std::uint8_t> record,
                         std::vector<std::uint8_t> picture)
{
    (void)userId;
    auto payload = std::make_shared<std::pair<std::vector<std::uint8_t>,
                                              std::vector<std::uint8_t>>>(std::move(record),
                                                                          std::move(picture));
    Post([this, sender, command, payload]() {
        DLK_MessageCallback callback = nullptr;
        void* user = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            callback = m_messageCallback;
            user = m_pMessageUser;
        }
        if (callback == nullptr)
            return;
        DLK_ALARM_SENDER senderCopy = sender;
        std::vector<std::uint8_t>& record = payload->first;
        std::vector<std::uint8_t>& picture = payload->second;
        if (command == DLK_COMM_ALARM_RULE) {
            // The picture pointer is ours, valid for the callback only.
            record.resize(sizeof(DLK_RULE_ALARM_RECORD), 0);
            auto* rule = reinterpret_cast<DLK_RULE_ALARM_RECORD*>(record.data());
            rule->pictureLength = static_cast<std::uint32_t>(picture.size());
            rule->picture = picture.empty() ? nullptr : picture.data();
        }
        callback(command, &senderCopy, reinterpret_cast<char*>(record.data()),
                 static_cast<std::uint32_t>(record.size()), user);
    });
}

void CLibrary::PostPreviewResponse(std::int32_t userId, std::int32_t realHandle)
{
    Post([this, userId, realHandle]() {
        DLK_PreviewResponseCallback callback = nullptr;
        void* user = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            callback = m_previewCallback;
            user = m_pPreviewUser;
        }
        if (callback != nullptr)
            callback(userId, realHandle, user);
    });
}

void CLibrary::RejectAlarm(const std::string& address, std::uint16_t port,
                           std::int32_t command, std::size_t recordBytes)
{
    ++m_rejectedAlarms;
    Log(1, "alarm message 0x%x with a %zu-byte record from %s:%u dropped", command,
        recordBytes, address.c_str(), static_cast<unsigned>(port));
}

std::uint64_t RejectedAlarmMessages()
{
    return CLibrary::Instance().RejectedAlarms();
}

void CLibrary::EventLoop()
{
    std::unique_lock<std::mutex> lock(m_eventMutex);
    for (;;) {
        m_eventReady.wait(lock, [this]() { return m_eventStop || !m_events.empty(); });
        if (m_eventStop)
            return;
        std::function<void()> event = std::move(m_events.front());
        m_events.pop_front();
        lock.unlock();
        event();
        lock.lock();
    }
}

std::shared_ptr<CSession> CLibrary::LiveSession(std::int32_t userId)
{
    if (!IsInit()) {
        SetLastError(DLK_ERR_NOT_INIT);
        return nullptr;
    }
    std::shared_ptr<CSession> session = FindSession(userId);
    if (session == nullptr) {
        SetLastError(DLK_ERR_HANDLE);
        return nullptr;
    }
    if (!session->IsAlive()) {
        SetLastError(DLK_ERR_RECEIVE);
        return nullptr;
    }
    return session;
}

} // namespace devlink
