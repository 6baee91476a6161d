// One stream fetched through a stream-media server: libavformat's RTSP client (RTP over
// the RTSP connection), the frames put back into the stream format and handed to the
// data callback on the player's own thread.
#pragma once

#include "flowrecv/Flowrecv.h"

#include <atomic>
#include <memory>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct AVFormatContext;

namespace flowrecv {

class CSmsPlayer : public std::enable_shared_from_this<CSmsPlayer>
{
public:
    // How long opening may take before the server counts as not answering.
    static constexpr int kOpenTimeoutMs = 4000;
    // Silence after which the player gives up; the caller's own watchdog reconnects.
    static constexpr int kReadTimeoutMs = 20000;

    CSmsPlayer(int id, QOVS_DataCallback dataCallback, QOVS_MessageCallback messageCallback);
    ~CSmsPlayer();
    CSmsPlayer(const CSmsPlayer&) = delete;
    CSmsPlayer& operator=(const CSmsPlayer&) = delete;

    // Connects and sets the stream up, not yet playing. False with *error set.
    bool Open(const std::string& url, void* user, int* error);
    bool Play(int* error);
    // Ends the thread and the connection; no callback runs after it returns (unless it is
    // called from a callback, which then is the last one).
    void Stop();

    // The camera's picture settings through the server (RTSP GET_PARAMETER and
    // SET_PARAMETER "video_effect" on a connection of their own). False with *error set.
    bool GetVideoParams(std::uint32_t values[4], int* error);
    bool SetVideoParams(const std::uint32_t values[4], int* error);

    int Id() const { return m_id; }
    const std::string& Url() const { return m_url; }

private:
    static int Interrupt(void* opaque);
    void ReadLoop();
    void CloseFormat();
    // One request on a new connection to the server; the reply's body when it is 200 OK.
    bool Exchange(const char* method, const std::string& body, std::string* reply,
                  int* error);

    const int m_id;
    const QOVS_DataCallback m_dataCallback;
    const QOVS_MessageCallback m_messageCallback;
    void* m_pUser = nullptr;
    std::string m_url;
    std::mutex m_mutex;               // Open, Play and Stop
    AVFormatContext* m_pFormat = nullptr;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<std::int64_t> m_deadlineMs{0}; // 0: none
    std::thread m_thread;
    bool m_stoppedFromCallback = false; // set and read on the player's thread only
};

} // namespace flowrecv
