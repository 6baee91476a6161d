// A loopback listener that runs a handler on a thread per accepted connection. Stop()
// closes the listener and every open connection and joins their threads.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace devsim {

class CTcpServer
{
public:
    using Handler = std::function<void(int fd)>;

    CTcpServer() = default;
    ~CTcpServer();
    CTcpServer(const CTcpServer&) = delete;
    CTcpServer& operator=(const CTcpServer&) = delete;

    // Port 0 takes any free port. False when the address cannot be bound.
    bool Start(const std::string& address, std::uint16_t port, Handler handler);
    void Stop();
    // Stop() that keeps the port for a later Start(): a bound socket that does not listen
    // holds it, so connections are refused meanwhile and no other program on the machine
    // (a listener on "any free port", an outgoing connection) can take it.
    void StopKeepingPort();
    // Closes the open connections but keeps listening.
    void DropConnections();
    bool IsRunning() const { return m_listenFd >= 0; }
    std::uint16_t Port() const { return m_port; }
    const std::string& Address() const { return m_address; }

private:
    void StopServing(bool keepPort);
    void AcceptLoop();

    std::string m_address;
    // Read by status and resolver threads while a restart stops and starts the listener.
    std::atomic<std::uint16_t> m_port{0};
    std::atomic<int> m_listenFd{-1};
    Handler m_handler;
    std::thread m_acceptThread;
    int m_wakeFds[2] = {-1, -1}; // wakes the accept loop at Stop()
    int m_holdFd = -1;            // keeps the port between StopKeepingPort() and Start()
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::set<int> m_connections;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::list<Worker> m_workers;
};

} // namespace devsim
