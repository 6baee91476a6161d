// A device on loopback for tests of the library against a peer that misbehaves: it
// serves each connection, one at a time, with a script of the test's.
#pragma once

#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace VanticTest {

class CScriptedPeer
{
public:
    using Script = std::function<void(CScriptedPeer& peer, int fd)>;

    explicit CScriptedPeer(Script script) : m_script(std::move(script))
    {
        m_listenFd = devlink::ListenTcp("127.0.0.1", 0, &m_port);
        m_thread = std::thread([this]() { Run(); });
    }
    ~CScriptedPeer()
    {
        m_stop = true;
        m_thread.join();
        devlink::CloseSocket(m_listenFd);
    }
    std::uint16_t Port() const { return m_port; }
    bool Stopping() const { return m_stop; }

    // Sends bytes one at a time, each after gapMs, until done or the test ends.
    void Drip(int fd, const std::vector<std::uint8_t>& bytes, int gapMs)
    {
        for (std::uint8_t byte : bytes) {
            if (m_stop || !devlink::SendAll(fd, &byte, 1, 200))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        }
    }
    // Holds the connection open without a word until the client goes or the test ends.
    void Hold(int fd)
    {
        while (!m_stop) {
            pollfd pfd{fd, POLLRDHUP, 0};
            if (::poll(&pfd, 1, 20) > 0)
                return;
        }
    }
    // Takes the hello and answers nothing yet.
    bool SkipHello(int fd)
    {
        std::uint8_t clientNonce[devlink::kNonceBytes] = {};
        std::string user;
        return ReadHello(fd, clientNonce, &user);
    }
    // Takes the hello; the client's nonce and user name.
    bool ReadHello(int fd, std::uint8_t* clientNonce, std::string* user)
    {
        devlink::Frame frame;
        if (devlink::ReadFrame(fd, devlink::kMaxGreetingBytes, 2000, &frame)
            != devlink::IoResult::Ok)
            return false;
        devlink::CWireReader hello(frame.payload);
        hello.U16();
        *user = hello.Text(devlink::kMaxNameBytes);
        return hello.Raw(clientNonce, devlink::kNonceBytes);
    }
    // A proper login as "admin" / "12345", so that calls can follow.
    bool AcceptLogin(int fd)
    {
        std::uint8_t clientNonce[devlink::kNonceBytes] = {};
        std::string user;
        if (!ReadHello(fd, clientNonce, &user))
            return false;
        const std::uint8_t deviceNonce[devlink::kNonceBytes] = {7};
        devlink::Frame frame;
        if (!devlink::SendFrame(fd, devlink::MsgType::Challenge, 0, deviceNonce,
                                devlink::kNonceBytes, 500)
            || devlink::ReadFrame(fd, devlink::kMaxGreetingBytes, 2000, &frame)
                   != devlink::IoResult::Ok)
            return false;
        devlink::CWireWriter result;
        result.U32(DLK_ERR_NONE);
        DLK_DEVICEINFO_V30 info{};
        result.Raw(&info, sizeof info);
        const std::uint8_t token[devlink::kTokenBytes] = {};
        result.Raw(token, sizeof token);
        const auto proof = devlink::ComputeProof(devlink::ProofRole::Device, "12345", user,
                                                 clientNonce, deviceNonce);
        result.Raw(proof.data(), proof.size());
        return devlink::SendFrame(fd, devlink::MsgType::LoginResult, 0, result.Bytes(), 500);
    }

private:
    void Run()
    {
        while (!m_stop) {
            pollfd pfd{m_listenFd, POLLIN, 0};
            if (::poll(&pfd, 1, 20) <= 0)
                continue;
            const int fd = ::accept(m_listenFd, nullptr, nullptr);
            if (fd < 0)
                continue;
            m_script(*this, fd);
            devlink::CloseSocket(fd);
        }
    }

    Script m_script;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace VanticTest
