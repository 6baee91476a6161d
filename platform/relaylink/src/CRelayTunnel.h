// One tunnel: a loopback listener whose connections are piped through the relay.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace relaylink {

class CRelayTunnel
{
public:
    CRelayTunnel(std::string relayAddress, std::uint16_t relayPort, std::string target,
                 std::uint16_t targetPort);
    ~CRelayTunnel();

    // Asks the relay whether it knows the target, then opens the local port.
    int Open();
    void Close();
    std::uint16_t LocalPort() const { return m_localPort; }

private:
    int ConnectRelay(bool probeOnly);
    void AcceptLoop();
    void Pipe(int local);

    std::string m_relayAddress;
    std::uint16_t m_relayPort = 0;
    std::string m_target;
    std::uint16_t m_targetPort = 0;
    int m_listenFd = -1;
    std::uint16_t m_localPort = 0;
    bool m_bLimited = false; // the relay keeps this tunnel for a limited time
    std::atomic<bool> m_closing{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::set<int> m_fds;
    std::list<std::thread> m_pipes;
};

} // namespace relaylink
