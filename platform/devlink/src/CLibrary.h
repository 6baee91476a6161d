// Process-wide state of the library: the handle tables, the callbacks and the thread
// that delivers exceptions and alarm messages.
#pragma once

#include "devlink/Devlink.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devlink {

class CSession;
class CAttachment;

class CLibrary
{
public:
    static CLibrary& Instance();

    bool Init();
    void Cleanup();
    bool IsInit();

    void SetConnectTimeMs(int timeoutMs);
    int ConnectTimeMs();
    // How long a call waits for its reply.
    // 0: the default reply wait.
    void SetRecvTimeMs(int timeoutMs);
    // The wait for a reply: the receive time (10 s by default), never below the connect time.
    int ReplyTimeoutMs();
    void SetLogFolder(int level, const std::string& folder);
    void Log(int level, const char* format, ...);

    void SetExceptionCallback(DLK_ExceptionCallback callback, void* user);
    void SetMessageCallback(DLK_MessageCallback callback, void* user);
    void SetPreviewResponseCallback(DLK_PreviewResponseCallback callback, void* user);

    std::int32_t AddSession(const std::shared_ptr<CSession>& session);
    std::shared_ptr<CSession> FindSession(std::int32_t userId);
    // The session of a login that still has its link; nullptr with the library's last
    // error set (not initialised, unknown handle, link gone) otherwise.
    std::shared_ptr<CSession> LiveSession(std::int32_t userId);
    std::shared_ptr<CSession> TakeSession(std::int32_t userId);

    std::int32_t AddAttachment(const std::shared_ptr<CAttachment>& attachment);
    std::shared_ptr<CAttachment> FindAttachment(std::int32_t handle);
    std::shared_ptr<CAttachment> TakeAttachment(std::int32_t handle);
    // Attachments of one login, e.g. to stop them at logout.
    std::vector<std::int32_t> AttachmentsOf(std::int32_t userId);

    std::int32_t AddAlarmHandle(std::int32_t userId, std::uint32_t deviceAlarmId);
    bool TakeAlarmHandle(std::int32_t alarmHandle, std::int32_t* userId,
                         std::uint32_t* deviceAlarmId);

    // Client audio for broadcast.
    bool StartClientAudio(DLK_VoiceDataCallback callback, void* user);
    bool StopClientAudio();
    bool IsClientAudioRunning();

    // Delivered on the library's event thread, in order.
    void PostException(std::uint32_t type, std::int32_t userId, std::int32_t handle);
    void PostAlarm(std::int32_t userId, const DLK_ALARM_SENDER& sender, std::int32_t command,
                   std::vector<std::uint8_t> record, std::vector<std::uint8_t> picture);
    void PostPreviewResponse(std::int32_t userId, std::int32_t realHandle);
    // Counts and logs an alarm message that is not passed on.
    void RejectAlarm(const std::string& address, std::uint16_t port, std::int32_t command,
                     std::size_t recordBytes);
    std::uint64_t RejectedAlarms() const { return m_rejectedAlarms; }

private:
    CLibrary() = default;
    void EventLoop();
    void ClientAudioLoop();
    void Post(std::function<void()> event);

    std::mutex m_mutex;
    bool m_init = false;
    int m_connectTimeMs = 3000;
    int m_recvTimeMs = 0;
    DLK_ExceptionCallback m_exceptionCallback = nullptr;
    void* m_pExceptionUser = nullptr;
    DLK_MessageCallback m_messageCallback = nullptr;
    void* m_pMessageUser = nullptr;
    DLK_PreviewResponseCallback m_previewCallback = nullptr;
    void* m_pPreviewUser = nullptr;
    std::map<std::int32_t, std::shared_ptr<CSession>> m_sessions;
    std::map<std::int32_t, std::shared_ptr<CAttachment>> m_attachments;
    struct AlarmHandle {
        std::int32_t userId = -1;
        std::uint32_t deviceAlarmId = 0;
    };
    std::map<std::int32_t, AlarmHandle> m_alarmHandles;
    std::int32_t m_nextUserId = 0;
    std::int32_t m_nextAttachment = 0;
    std::int32_t m_nextAlarmHandle = 0;

    std::mutex m_eventMutex;
    std::condition_variable m_eventReady;
    std::deque<std::function<void()>> m_events;
    bool m_eventStop = false;
    std::thread m_eventThread;

    std::mutex m_audioMutex;
    std::condition_variable m_audioStop;
    bool m_audioRunning = false;
    bool m_audioStopRequested = false;
    DLK_VoiceDataCallback m_audioCallback = nullptr;
    void* m_pAudioUser = nullptr;
    std::thread m_audioThread;

    std::atomic<std::uint64_t> m_rejectedAlarms{0};

    std::mutex m_logMutex;
    std::FILE* m_pLogFile = nullptr;
    int m_logLevel = 0;
};

} // namespace devlink
