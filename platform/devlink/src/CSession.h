// One login: a TCP session to a device. A reader thread takes replies, alarm events
// and heartbeats; calls wait for their reply by sequence number.
#pragma once

#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devlink {

class CSession : public std::enable_shared_from_this<CSession>
{
public:
    ~CSession();

    // Connects and logs in; nullptr with *error set on failure.
    static std::shared_ptr<CSession> Login(const std::string& address, std::uint16_t port,
                                           const std::string& user,
                                           const std::string& password, int timeoutMs,
                                           DLK_DEVICEINFO_V30* info, std::uint32_t* error);

    // Starts the reader once the session has its handle.
    void Start(std::int32_t userId);
    // Sends one call and waits for its reply. output may be null.
    bool Call(Op op, std::int32_t channel, std::uint32_t arg, const void* input,
              std::size_t inputBytes, std::uint32_t outSize, std::vector<std::uint8_t>* output,
              std::uint32_t* error);
    // Logs out (best effort) and stops the reader; no exception is reported.
    void Close();

    bool IsAlive() const { return !m_dead; }
    std::int32_t UserId() const { return m_userId; }
    const std::string& Address() const { return m_address; }
    std::uint16_t Port() const { return m_port; }
    const std::array<std::uint8_t, kTokenBytes>& Token() const { return m_token; }
    const DLK_DEVICEINFO_V30& Info() const { return m_info; }

private:
    struct Pending {
        bool done = false;
        bool lost = false; // the link broke before the reply
        std::uint32_t error = 0;
        std::vector<std::uint8_t> output;
    };

    CSession() = default;
    void ReaderLoop();
    void HandleFrame(const Frame& frame);
    void MarkDead(bool reportLoss);

    int m_fd = -1;
    std::int32_t m_userId = -1;
    std::string m_address;
    std::uint16_t m_port = 0;
    std::array<std::uint8_t, kTokenBytes> m_token{};
    DLK_DEVICEINFO_V30 m_info{};
    std::thread m_reader;
    std::mutex m_sendMutex;
    std::mutex m_mutex;
    std::condition_variable m_replied;
    std::map<std::uint32_t, Pending*> m_pending;
    std::uint32_t m_nextSequence = 1;
    std::atomic<bool> m_dead{false};
    std::atomic<bool> m_closing{false};
    std::atomic<long long> m_lastSentMs{0};
};

} // namespace devlink
