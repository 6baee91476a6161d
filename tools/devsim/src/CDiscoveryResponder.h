// The site's answer to LAN discovery: one UDP port on which every simulated device
// answers inquiries for itself and takes network changes and password restores.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>

namespace dscv {
struct Message;
}

namespace devsim {

class CSimDevice;

class CDiscoveryResponder
{
public:
    explicit CDiscoveryResponder(std::vector<CSimDevice*> devices);
    ~CDiscoveryResponder();
    CDiscoveryResponder(const CDiscoveryResponder&) = delete;
    CDiscoveryResponder& operator=(const CDiscoveryResponder&) = delete;

    bool Start(const std::string& address, std::uint16_t port);
    void Stop();
    std::uint16_t Port() const { return m_port; }
    // Tells the clients that asked lately that the device went away.
    void SayGoodbye(CSimDevice* device);

private:
    void Run();
    void Handle(const dscv::Message& message, const sockaddr_storage& from, socklen_t length);
    void Send(const dscv::Message& message, const sockaddr_storage& to, socklen_t length);
    void Announce(CSimDevice* device, const sockaddr_storage& to, socklen_t length);
    void AnnounceToInquirers(CSimDevice* device);
    CSimDevice* FindByMac(const std::string& mac) const;

    struct Inquirer {
        sockaddr_storage address{};
        socklen_t length = 0;
    };

    std::vector<CSimDevice*> m_devices;  // not owned
    std::string m_bootTime;
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;                  // m_inquirers
    std::vector<Inquirer> m_inquirers;   // the latest few, newest last
};

} // namespace devsim
