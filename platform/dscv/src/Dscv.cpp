// The discovery library: one UDP socket, a receive thread that turns answers into
// reports, and a refresh thread that asks again every DSCV_REFRESH_SECONDS.
#include "dscv/Dscv.h"
#include "dscv/DscvWire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// What became of this thread's last request (DSCV_GetLastRequestState).
thread_local int t_requestState = DSCV_REQUEST_NOT_SENT;

using dscv::Message;

struct Target {
    sockaddr_storage address{};
    socklen_t length = 0;
};

// A device is gone when it missed this many inquiries in a row.
constexpr int kMissedRoundsForGone = 2;

struct KnownDevice {
    DSCV_REPORT report{};
    std::uint64_t lastRound = 0;
};

bool ParseTarget(const std::string& entry, Target* target)
{
    std::string host;
    std::string port;
    if (!entry.empty() && entry.front() == '[') {
        const std::size_t close = entry.find("]:");
        if (close == std::string::npos)
            return false;
        host = entry.substr(1, close - 1);
        port = entry.substr(close + 2);
    } else {
        const std::size_t colon = entry.rfind(':');
        if (colon == std::string::npos)
            return false;
        host = entry.substr(0, colon);
        port = entry.substr(colon + 1);
    }
    char* end = nullptr;
    const long portNumber = std::strtol(port.c_str(), &end, 10);
    if (port.empty() || *end != '\0' || portNumber < 1 || portNumber > 65535)
        return false;
    *target = Target{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target->address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target->address);
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(portNumber));
        target->length = sizeof(sockaddr_in);
        return true;
    }
    if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(portNumber));
        target->length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

bool ParseTargets(const std::string& text, std::vector<Target>* targets)
{
    std::vector<Target> parsed;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        std::string entry = text.substr(start, comma - start);
        entry.erase(0, entry.find_first_not_of(' '));
        entry.erase(entry.find_last_not_of(' ') + 1);
        if (!entry.empty()) {
            Target target;
            if (!ParseTarget(entry, &target))
                return false;
            parsed.push_back(target);
        }
        start = comma + 1;
    }
    if (parsed.empty())
        return false;
    *targets = std::move(parsed);
    return true;
}

std::string DefaultTargets()
{
    const char* environment = std::getenv("VANTIC_DSCV_TARGETS");
    if (environment != nullptr && *environment != '\0')
        return environment;
    return "127.0.0.1:" + std::to_string(DSCV_DEFAULT_PORT);
}

template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

DSCV_REPORT ReportOf(const Message& hello)
{
    DSCV_REPORT report{};
    CopyText(report.text, "VDSCV");
    CopyText(report.serialNumber, hello.Value("serial"));
    CopyText(report.macAddress, hello.Value("mac"));
    CopyText(report.ipv4Address, hello.Value("ip"));
    CopyText(report.ipv4SubnetMask, hello.Value("mask"));
    report.deviceType = hello.Number("type");
    report.port = hello.Number("port");
    report.encoderCount = hello.Number("encoders");
    report.diskCount = hello.Number("disks");
    CopyText(report.softwareVersion, hello.Value("software"));
    CopyText(report.dspVersion, hello.Value("dsp"));
    CopyText(report.bootTime, hello.Value("boot"));
    CopyText(report.description, hello.Value("desc"));
    return report;
}

bool SameNetwork(const DSCV_REPORT& a, const DSCV_REPORT& b)
{
    return std::strcmp(a.ipv4Address, b.ipv4Address) == 0
           && std::strcmp(a.ipv4SubnetMask, b.ipv4SubnetMask) == 0 && a.port == b.port
           && std::strcmp(a.bootTime, b.bootTime) == 0
           && std::strcmp(a.softwareVersion, b.softwareVersion) == 0;
}

class CDiscovery
{
public:
    static CDiscovery& Instance()
    {
        static CDiscovery instance;
        return instance;
    }

    int SetTargets(const char* text)
    {
        std::vector<Target> targets;
        const std::string wanted = text != nullptr && *text != '\0' ? text : DefaultTargets();
        if (!ParseTargets(wanted, &targets))
            return 0;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_targets = std::move(targets);
        return 1;
    }

    void SetReplyTimeout(int timeoutMs) { m_replyTimeoutMs = std::max(1, timeoutMs); }

    int Start(DSCV_CALLBACK callback, void* user)
    {
        std::lock_guard<std::mutex> control(m_controlMutex);
        if (callback == nullptr || m_running)
            return 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_targets.empty() && !ParseTargets(DefaultTargets(), &m_targets))
                return 0;
        }
        const int fd = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return 0;
        // One dual-stack socket reaches IPv4 and IPv6 targets alike.
        const int off = 0;
        const int on = 1;
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        sockaddr_in6 any{};
        any.sin6_family = AF_INET6;
        any.sin6_addr = in6addr_any;
        if (bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0) {
            close(fd);
            return 0;
        }
        m_fd = fd;
        m_callback = callback;
        m_user = user;
        m_stop = false;
        m_round = 0;
        m_known.clear();
        m_running = true;
        m_receiveThread = std::thread([this]() { ReceiveLoop(); });
        m_refreshThread = std::thread([this]() { RefreshLoop(); });
        return 1;
    }

    int Stop()
    {
        std::lock_guard<std::mutex> control(m_controlMutex);
        if (!m_running)
            return 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_receiveThread.join();
        m_refreshThread.join();
        close(m_fd);
        m_fd = -1;
        m_running = false;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = nullptr;
        m_user = nullptr;
        m_known.clear();
        return 1;
    }

    int SendInquiry()
    {
        if (!m_running)
            return 0;
        std::vector<DSCV_REPORT> gone;
        std::uint64_t round = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            round = ++m_round;
            for (auto it = m_known.begin(); it != m_known.end();) {
                if (it->second.lastRound + kMissedRoundsForGone < round) {
                    gone.push_back(it->second.report);
                    it = m_known.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (DSCV_REPORT& report : gone) {
            report.result = DSCV_RESULT_GONE;
            Report(report);
        }
        Message inquiry{"INQUIRY", {{"seq", std::to_string(round)}}};
        return SendToTargets(inquiry) ? 1 : 0;
    }

    int Request(const char* kind, const char* mac, const char* ip, const char* mask,
                const char* secretKey, const char* secret, const char* port)
    {
        t_requestState = DSCV_REQUEST_NOT_SENT;
        if (!m_running || mac == nullptr || *mac == '\0')
            return 0;
        std::uint32_t seq = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            seq = ++m_nextRequest;
            m_answers.erase(seq);
        }
        Message request{kind,
                        {{"seq", std::to_string(seq)},
                         {"mac", mac},
                         {"ip", ip != nullptr ? ip : ""},
                         {"mask", mask != nullptr ? mask : ""},
                         {"port", port != nullptr ? port : ""},
                         {secretKey, secret != nullptr ? secret : ""}}};
        if (!SendToTargets(request))
            return 0;
        t_requestState = DSCV_REQUEST_UNANSWERED;
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool answered = m_wake.wait_for(
            lock, std::chrono::milliseconds(m_replyTimeoutMs.load()),
            [&]() { return m_stop || m_answers.count(seq) > 0; });
        if (!answered || m_stop)
            return 0;
        t_requestState = DSCV_REQUEST_ANSWERED;
        const std::uint32_t result = m_answers[seq];
        m_answers.erase(seq);
        return result == 1 ? 1 : 0;
    }

private:
    bool SendToTargets(const Message& message)
    {
        std::string datagram;
        if (!dscv::Encode(message, &datagram))
            return false;
        std::vector<Target> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            targets = m_targets;
        }
        bool sent = false;
        for (const Target& target : targets) {
            sockaddr_storage address = target.address;
            socklen_t length = target.length;
            // The dual-stack socket speaks to IPv4 targets through mapped addresses.
            if (address.ss_family == AF_INET) {
                const auto v4 = *reinterpret_cast<const sockaddr_in*>(&target.address);
                sockaddr_in6 mapped{};
                mapped.sin6_family = AF_INET6;
                mapped.sin6_port = v4.sin_port;
                mapped.sin6_addr.s6_addr[10] = 0xFF;
                mapped.sin6_addr.s6_addr[11] = 0xFF;
                std::memcpy(&mapped.sin6_addr.s6_addr[12], &v4.sin_addr, 4);
                std::memcpy(&address, &mapped, sizeof mapped);
                length = sizeof mapped;
            }
            if (sendto(m_fd, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&address), length)
                == static_cast<ssize_t>(datagram.size()))
                sent = true;
        }
        return sent;
    }

    void Report(const DSCV_REPORT& report)
    {
        // Reports are delivered outside the lock, so a callback may call us back.
        DSCV_CALLBACK callback = nullptr;
        void* user = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
            callback = m_callback;
            user = m_user;
        }
        if (callback != nullptr)
            callback(&report, user);
    }

    void HandleHello(const Message& hello)
    {
        DSCV_REPORT report = ReportOf(hello);
        if (report.serialNumber[0] == '\0')
            return;
        const std::string serial = report.serialNumber;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_known.find(serial);
            if (it == m_known.end()) {
                report.result = DSCV_RESULT_FOUND;
                m_known[serial] = KnownDevice{report, m_round};
            } else {
                const bool changed = !SameNetwork(it->second.report, report);
                it->second.report = report;
                it->second.lastRound = m_round;
                if (!changed)
                    return;
                report.result = DSCV_RESULT_CHANGED;
            }
        }
        Report(report);
    }

    void HandleBye(const Message& bye)
    {
        DSCV_REPORT report{};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_known.find(bye.Value("serial"));
            if (it == m_known.end())
                return;
            report = it->second.report;
            m_known.erase(it);
        }
        report.result = DSCV_RESULT_GONE;
        Report(report);
    }

    void ReceiveLoop()
    {
        pthread_setname_np(pthread_self(), "dscv-receive");
        std::vector<char> buffer(dscv::kMaxDatagramBytes);
        while (true) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stop)
                    return;
            }
            pollfd wait{m_fd, POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0)
                continue;
            const ssize_t size = recv(m_fd, buffer.data(), buffer.size(), 0);
            Message message;
            if (size <= 0 || !dscv::Decode(buffer.data(), static_cast<std::size_t>(size),
                                           &message))
                continue;
            if (message.kind == "HELLO") {
                HandleHello(message);
            } else if (message.kind == "BYE") {
                HandleBye(message);
            } else if (message.kind == "ACK") {
                std::lock_guard<std::mutex> lock(m_mutex);
                const std::uint32_t seq = message.Number("seq");
                if (seq != 0 && seq <= m_nextRequest)
                    m_answers[seq] = message.Number("result");
                m_wake.notify_all();
            }
        }
    }

    void RefreshLoop()
    {
        pthread_setname_np(pthread_self(), "dscv-refresh");
        while (true) {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::seconds(DSCV_REFRESH_SECONDS),
                                [this]() { return m_stop; }))
                return;
            lock.unlock();
            SendInquiry();
        }
    }

    std::mutex m_controlMutex;  // Start and Stop
    std::mutex m_mutex;         // everything below
    std::condition_variable m_wake;
    std::vector<Target> m_targets;
    std::atomic<int> m_replyTimeoutMs{3000};
    std::atomic<bool> m_running{false};
    int m_fd = -1;
    bool m_stop = false;
    DSCV_CALLBACK m_callback = nullptr;
    void* m_user = nullptr;
    std::uint64_t m_round = 0;
    std::map<std::string, KnownDevice> m_known;
    std::uint32_t m_nextRequest = 0;
    std::map<std::uint32_t, std::uint32_t> m_answers;
    std::thread m_receiveThread;
    std::thread m_refreshThread;
};

} // namespace

extern "C" {

int DSCV_SetTargets(const char* targets)
{
    return CDiscovery::Instance().SetTargets(targets);
}

void DSCV_SetReplyTimeout(int timeoutMs)
{
    CDiscovery::Instance().SetReplyTimeout(timeoutMs);
}

int DSCV_Start_V20(DSCV_CALLBACK callback, void* user)
{
    return CDiscovery::Instance().Start(callback, user);
}

int DSCV_Stop()
{
    return CDiscovery::Instance().Stop();
}

int DSCV_SendInquiry()
{
    return CDiscovery::Instance().SendInquiry();
}

int DSCV_GetLastRequestState()
{
    return t_requestState;
}

int DSCV_SendUpdateIp(const char* macAddress, const char* ipv4Address, const char* subnetMask,
                      const char* password, const char* port)
{
    return CDiscovery::Instance().Request("UPDATEIP", macAddress, ipv4Address, subnetMask,
                                          "password", password, port);
}

int DSCV_SendSetUserPasswd(const char* macAddress, const char* ipv4Address,
                           const char* subnetMask, const char* restorePassword,
                           const char* port)
{
    return CDiscovery::Instance().Request("RESETPWD", macAddress, ipv4Address, subnetMask,
                                          "code", restorePassword, port);
}

} // extern "C"
