/*
 * Runs an accept thread that hands each accepted descriptor to a worker thread, and takes both
 * down again in a fixed order. Starting and stopping meet in StopServing(), which ends the accept
 * thread first, then the listener, then the connections and their workers. m_mutex guards the
 * connection set and the worker list, which these threads share.
 */
#include "CTcpServer.h"

#include "devlink/DevlinkWire.h"

#include <pthread.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devsim {

CTcpServer::~CTcpServer()
{
    Stop();
}

bool CTcpServer::Start(const std::string& address, std::uint16_t port, Handler handler)
{
    StopServing(true);
    m_stopping = false;
    std::uint16_t boundPort = 0;
    // The held port is bound again while the hold is still there, then the hold goes.
    const int fd = devlink::ListenTcp(address, port, &boundPort);
    // A failed bind of the same port keeps the hold, so a later Start() can try again with the
    // port still reserved. Asking for a different port, 0 included, gives the hold up.
    if (m_holdFd >= 0 && (fd >= 0 || port != m_port)) {
        ::close(m_holdFd);
        m_holdFd = -1;
    }
    if (fd < 0)
        return false;
    if (::pipe2(m_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    m_port = boundPort;
    m_listenFd = fd;
    m_address = address;
    m_handler = std::move(handler);
    m_acceptThread = std::thread([this]() {
        pthread_setname_np(pthread_self(), "sim-accept");
        AcceptLoop();
    });
    return true;
}

void CTcpServer::Stop()
{
    StopServing(false);
    if (m_holdFd >= 0) {
        ::close(m_holdFd);
        m_holdFd = -1;
    }
}

void CTcpServer::StopKeepingPort()
{
    StopServing(true);
}

void CTcpServer::StopServing(bool keepPort)
{
    if (m_listenFd < 0 && !m_acceptThread.joinable())
        return;
    m_stopping = true;
    if (m_wakeFds[1] >= 0) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFds[1], &wake, 1);
    }
    // The accept thread must be gone before the descriptors it polls are closed and before
    // m_workers is taken, as it is the one that adds workers.
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    for (int& wakeFd : m_wakeFds) {
        if (wakeFd >= 0)
            ::close(wakeFd);
        wakeFd = -1;
    }
    const int fd = m_listenFd.exchange(-1);
    if (keepPort && fd >= 0 && m_holdFd < 0) {
        // The shut-down listener itself is the hold: it refuses connections and stays
        // bound, so the port is never free for another program while the device is down.
        ::shutdown(fd, SHUT_RDWR);
        m_holdFd = fd;
    } else if (fd >= 0) {
        ::close(fd);
    }
    DropConnections();
    // Joined outside the lock, because each worker takes m_mutex on its way out. A handler must
    // not stop its own server: its thread would join itself.
    std::list<Worker> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        workers.swap(m_workers);
    }
    for (Worker& worker : workers) {
        if (worker.thread.joinable())
            worker.thread.join();
    }
}

void CTcpServer::DropConnections()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int fd : m_connections)
        ::shutdown(fd, SHUT_RDWR);
}

void CTcpServer::AcceptLoop()
{
    while (!m_stopping) {
        const int listenFd = m_listenFd;
        pollfd pfds[2] = {{listenFd, POLLIN, 0}, {m_wakeFds[0], POLLIN, 0}};
        // The wake byte ends the poll without POLLIN on the listener, so the loop goes round and
        // sees m_stopping.
        if (::poll(pfds, 2, 1000) <= 0 || (pfds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Threads of closed connections are joined here, so they do not pile up.
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            // The flag is set after the worker has released m_mutex, so joining under the lock
            // cannot deadlock.
            if (*it->finished) {
                it->thread.join();
                it = m_workers.erase(it);
                continue;
            }
            ++it;
        }
        m_connections.insert(fd);
        auto finished = std::make_shared<std::atomic<bool>>(false);
        m_workers.push_back({std::thread([this, fd, finished]() {
                                 pthread_setname_np(pthread_self(), "sim-conn");
                                 m_handler(fd);
                                 {
                                     // Erased and closed under one lock, or DropConnections()
                                     // could shut down a descriptor number already reused for
                                     // another connection. The handler must leave the closing to
                                     // this block.
                                     std::lock_guard<std::mutex> connectionLock(m_mutex);
                                     m_connections.erase(fd);
                                     ::close(fd);
                                 }
                                 *finished = true;
                             }),
                             finished});
    }
}

} // namespace devsim
