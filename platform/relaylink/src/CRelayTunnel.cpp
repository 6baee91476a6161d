#include "CRelayTunnel.h"

#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"
#include "relaylink/Relaylink.h"

#include <pthread.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace relaylink {

using namespace devlink;

namespace {

constexpr int kRelayTimeoutMs = 3000;

} // namespace

CRelayTunnel::CRelayTunnel(std::string relayAddress, std::uint16_t relayPort,
                           std::string target, std::uint16_t targetPort)
    : m_relayAddress(std::move(relayAddress)),
      m_relayPort(relayPort),
      m_target(std::move(target)),
      m_targetPort(targetPort)
{
}

CRelayTunnel::~CRelayTunnel()
{
    Close();
}

int CRelayTunnel::ConnectRelay(bool probeOnly)
{
    std::uint32_t error = DLK_ERR_NONE;
    const int fd = ConnectTcp(m_relayAddress, m_relayPort, kRelayTimeoutMs, &error);
    if (fd < 0)
        return -RELAYLINK_ERR_RELAY;
    CWireWriter open;
    open.Text(m_target);
    open.U16(m_targetPort);
    open.U8(probeOnly ? 1 : 0);
    Frame frame;
    if (!SendFrame(fd, MsgType::RelayOpen, 1, open.Bytes(), kRelayTimeoutMs)
        || ReadFrame(fd, kMaxGreetingBytes, kRelayTimeoutMs, &frame) != IoResult::Ok
        || frame.type != static_cast<std::uint16_t>(MsgType::RelayResult)) {
        CloseSocket(fd);
        return -RELAYLINK_ERR_RELAY;
    }
    CWireReader reader(frame.payload);
    const std::uint32_t result = reader.U32();
    // A relay that keeps the tunnel only for a limited time says so after the result.
    if (!reader.Done())
        m_bLimited = reader.U8() != 0;
    if (!reader.Done() || result != DLK_ERR_NONE) {
        CloseSocket(fd);
        return -(result == DLK_ERR_RESOLVE ? RELAYLINK_ERR_UNKNOWN : RELAYLINK_ERR_RELAY);
    }
    return fd;
}

int CRelayTunnel::Open()
{
    const int probe = ConnectRelay(true);
    if (probe < 0)
        return -probe;
    CloseSocket(probe);
    m_listenFd = ListenTcp("127.0.0.1", 0, &m_localPort);
    if (m_listenFd < 0)
        return RELAYLINK_ERR_LOCAL_PORT;
    m_acceptThread = std::thread([this]() {
        pthread_setname_np(pthread_self(), "relay-accept");
        AcceptLoop();
    });
    return m_bLimited ? RELAYLINK_RELAYED_LIMITED : RELAYLINK_RELAYED;
}

void CRelayTunnel::Close()
{
    if (m_closing.exchange(true))
        return;
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_listenFd = -1;
    std::list<std::thread> pipes;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int fd : m_fds)
            ::shutdown(fd, SHUT_RDWR);
        pipes.swap(m_pipes);
    }
    for (std::thread& pipe : pipes)
        pipe.join();
}

void CRelayTunnel::AcceptLoop()
{
    while (!m_closing) {
        pollfd pfd{m_listenFd, POLLIN, 0};
        if (::poll(&pfd, 1, 100) <= 0)
            continue;
        const int local = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (local < 0)
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fds.insert(local);
        m_pipes.emplace_back([this, local]() {
            pthread_setname_np(pthread_self(), "relay-pipe");
            Pipe(local);
        });
    }
}

void CRelayTunnel::Pipe(int local)
{
    const int relay = ConnectRelay(false);
    if (relay >= 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closing)
            ::shutdown(relay, SHUT_RDWR);
        m_fds.insert(relay);
    }
    std::uint8_t buffer[16384];
    bool open = relay >= 0;
    while (open && !m_closing) {
        pollfd fds[2] = {{local, POLLIN, 0}, {relay, POLLIN, 0}};
        if (::poll(fds, 2, 200) < 0)
            break;
        for (int i = 0; i < 2 && open; ++i) {
            if (fds[i].revents == 0)
                continue;
            const int from = i == 0 ? local : relay;
            const int to = i == 0 ? relay : local;
            const ssize_t n = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0 || !SendAll(to, buffer, static_cast<std::size_t>(n), kRelayTimeoutMs))
                open = false;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fds.erase(local);
    ::close(local);
    if (relay >= 0) {
        m_fds.erase(relay);
        ::close(relay);
    }
}

} // namespace relaylink
