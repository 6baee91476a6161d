#include "CSession.h"

#include "CLibrary.h"
#include "LastError.h"
#include "RoundTripWatch.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <pthread.h>

#include <chrono>
#include <cstring>
#include <sys/socket.h>

namespace devlink {

namespace {

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Reads the greeting reply of the expected type by the login's deadline.
bool ReadGreeting(int fd, Deadline deadline, MsgType expected, Frame* frame,
                  std::uint32_t* error)
{
    const IoResult result = ReadFrameBy(fd, kMaxGreetingBytes, deadline, frame);
    if (result == IoResult::Timeout) {
        *error = DLK_ERR_RECEIVE_TIMEOUT;
        return false;
    }
    if (result == IoResult::Closed) {
        *error = DLK_ERR_RECEIVE;
        return false;
    }
    if (result == IoResult::Malformed || frame->type != static_cast<std::uint16_t>(expected)) {
        *error = DLK_ERR_BAD_DATA;
        return false;
    }
    return true;
}

// Takes a lock by the deadline. Polled rather than a timed mutex, whose timed lock
// ThreadSanitizer cannot follow; the send lock is contended only while a frame goes out.
bool LockBy(std::unique_lock<std::mutex>& lock, Deadline deadline)
{
    while (!lock.try_lock()) {
        if (MsLeft(deadline) == 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The exact record size of each alarm message type; 0 for a type the library does not know.
std::size_t AlarmRecordBytes(std::int32_t command)
{
    switch (command) {
    case DLK_COMM_ALARM:
        return sizeof(DLK_ALARM_RECORD);
    case DLK_COMM_ALARM_V30:
        return sizeof(DLK_ALARM_RECORD_V30);
    case DLK_COMM_ALARM_RULE:
        return sizeof(DLK_RULE_ALARM_RECORD);
    case DLK_COMM_ALARM_AUX:
        return sizeof(DLK_AUX_ALARM_RECORD);
    default:
        return 0;
    }
}

} // namespace

CSession::~CSession()
{
    Close();
}

std::shared_ptr<CSession> CSession::Login(const std::string& address, std::uint16_t port,
                                          const std::string& user,
                                          const std::string& password, int timeoutMs,
                                          DLK_DEVICEINFO_V30* info, std::uint32_t* error)
{
    if (user.size() > kMaxNameBytes) {
        *error = DLK_ERR_PASSWORD;
        return nullptr;
    }
    NoteRoundTrip("login");
    // One deadline for the whole exchange: connecting, the challenge and the result.
    const Deadline deadline = DeadlineIn(timeoutMs);
    const int fd = ConnectTcp(address, port, timeoutMs, error);
    if (fd < 0)
        return nullptr;
    std::shared_ptr<CSession> session(new CSession);
    session->m_fd = fd;
    session->m_address = address;
    session->m_port = port;

    std::uint8_t clientNonce[kNonceBytes];
    RandomBytes(clientNonce, sizeof clientNonce);
    CWireWriter hello;
    hello.U16(kProtocolVersion);
    hello.Text(user);
    hello.Raw(clientNonce, sizeof clientNonce);
    if (!SendFrame(fd, MsgType::HelloLogin, 0, hello.Bytes(), MsLeft(deadline))) {
        *error = DLK_ERR_SEND;
        return nullptr;
    }
    Frame frame;
    if (!ReadGreeting(fd, deadline, MsgType::Challenge, &frame, error))
        return nullptr;
    CWireReader challenge(frame.payload);
    std::uint8_t deviceNonce[kNonceBytes];
    challenge.Raw(deviceNonce, sizeof deviceNonce);
    if (!challenge.Done()) {
        *error = DLK_ERR_BAD_DATA;
        return nullptr;
    }
    const auto proof = ComputeProof(ProofRole::Client, password, user, clientNonce, deviceNonce);
    if (!SendFrame(fd, MsgType::Proof, 0, proof.data(), proof.size(), MsLeft(deadline))) {
        *error = DLK_ERR_SEND;
        return nullptr;
    }
    if (!ReadGreeting(fd, deadline, MsgType::LoginResult, &frame, error))
        return nullptr;
    // A refusal is its error number alone; anything else is not what a device of ours says.
    CWireReader result(frame.payload);
    const std::uint32_t loginError = result.U32();
    if (!result.Ok() || (loginError != DLK_ERR_NONE && !result.Done())) {
        *error = DLK_ERR_BAD_DATA;
        return nullptr;
    }
    if (loginError != DLK_ERR_NONE) {
        *error = FromDevice(loginError);
        return nullptr;
    }
    std::uint8_t deviceProof[kProofBytes];
    result.Raw(&session->m_info, sizeof session->m_info);
    result.Raw(session->m_token.data(), session->m_token.size());
    result.Raw(deviceProof, sizeof deviceProof);
    if (!result.Done()) {
        *error = DLK_ERR_BAD_DATA;
        return nullptr;
    }
    // The device proves it knows the password too, so a stranger cannot pose as it.
    const auto expected = ComputeProof(ProofRole::Device, password, user, clientNonce,
                                       deviceNonce);
    if (!ProofsEqual(expected.data(), deviceProof)) {
        *error = DLK_ERR_PASSWORD;
        return nullptr;
    }
    if (info != nullptr)
        *info = session->m_info;
    *error = DLK_ERR_NONE;
    return session;
}

void CSession::Start(std::int32_t userId)
{
    m_userId = userId;
    m_lastSentMs = NowMs();
    // The thread keeps the session alive until it has finished.
    std::shared_ptr<CSession> self = shared_from_this();
    m_reader = std::thread([self]() {
        pthread_setname_np(pthread_self(), "dlk-session");
        self->ReaderLoop();
    });
}

bool CSession::Call(Op op, std::int32_t channel, std::uint32_t arg, const void* input,
                    std::size_t inputBytes, std::uint32_t outSize,
                    std::vector<std::uint8_t>* output, std::uint32_t* error)
{
    NoteRequest(DLK_REQUEST_NOT_SENT);
    if (m_dead) {
        *error = DLK_ERR_RECEIVE;
        return false;
    }
    NoteRoundTrip(OpName(op));
    CWireWriter call;
    call.U32(static_cast<std::uint32_t>(op));
    call.I32(channel);
    call.U32(arg);
    call.U32(outSize);
    call.Blob(input, inputBytes);
    Pending pending;
    std::uint32_t sequence = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sequence = m_nextSequence++;
        if (m_nextSequence == 0)
            m_nextSequence = 1;
        m_pending[sequence] = &pending;
    }
    // One deadline for the call: waiting to send, sending and the reply.
    const Deadline deadline = DeadlineIn(CLibrary::Instance().ReplyTimeoutMs());
    bool sent = false;
    {
        std::unique_lock<std::mutex> lock(m_sendMutex, std::defer_lock);
        if (LockBy(lock, deadline)) {
            // From here on the device may have the request, or a part of it.
            NoteRequest(DLK_REQUEST_UNANSWERED);
            sent = SendFrame(m_fd, MsgType::Call, sequence, call.Bytes(), MsLeft(deadline));
            m_lastSentMs = NowMs();
        }
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!sent) {
        m_pending.erase(sequence);
        *error = DLK_ERR_SEND;
        return false;
    }
    const bool answered = m_replied.wait_until(lock, deadline,
                                               [&pending]() { return pending.done; });
    m_pending.erase(sequence);
    if (!answered) {
        *error = DLK_ERR_RECEIVE_TIMEOUT;
        return false;
    }
    // A link that broke before the reply is no answer of the device's.
    if (!pending.lost)
        NoteRequest(DLK_REQUEST_ANSWERED);
    *error = pending.error;
    if (pending.error != DLK_ERR_NONE)
        return false;
    if (output != nullptr)
        *output = std::move(pending.output);
    return true;
}

void CSession::Close()
{
    if (m_closing.exchange(true))
        return;
    if (!m_dead && m_reader.joinable()) {
        // Tell the device, but do not wait long for a device that is going away.
        CWireWriter call;
        call.U32(static_cast<std::uint32_t>(Op::Logout));
        call.I32(0);
        call.U32(0);
        call.U32(0);
        call.Blob(nullptr, 0);
        std::lock_guard<std::mutex> lock(m_sendMutex);
        SendFrame(m_fd, MsgType::Call, 0, call.Bytes(), 200);
    }
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
    if (m_reader.joinable()) {
        if (m_reader.get_id() == std::this_thread::get_id())
            m_reader.detach();
        else
            m_reader.join();
    }
    MarkDead(false);
    if (m_fd >= 0) {
        CloseSocket(m_fd);
        m_fd = -1;
    }
}

void CSession::ReaderLoop()
{
    long long lastReceivedMs = NowMs();
    for (;;) {
        Frame frame;
        const IoResult result = ReadFrame(m_fd, kMaxPayloadBytes, kHeartbeatIntervalMs / 4,
                                          &frame);
        if (m_closing)
            break;
        const long long now = NowMs();
        if (result == IoResult::Ok) {
            lastReceivedMs = now;
            HandleFrame(frame);
        } else if (result == IoResult::Timeout) {
            if (now - lastReceivedMs > kLinkTimeoutMs) {
                CLibrary::Instance().Log(1, "link to %s:%u timed out", m_address.c_str(),
                                         static_cast<unsigned>(m_port));
                MarkDead(true);
                return;
            }
        } else {
            CLibrary::Instance().Log(1, "link to %s:%u %s", m_address.c_str(),
                                     static_cast<unsigned>(m_port),
                                     result == IoResult::Closed ? "closed" : "sent bad data");
            MarkDead(true);
            return;
        }
        if (now - m_lastSentMs >= kHeartbeatIntervalMs) {
            std::lock_guard<std::mutex> lock(m_sendMutex);
            SendFrame(m_fd, MsgType::Ping, 0, nullptr, 0, kHeartbeatIntervalMs);
            m_lastSentMs = now;
        }
    }
}

void CSession::HandleFrame(const Frame& frame)
{
    switch (static_cast<MsgType>(frame.type)) {
    case MsgType::Reply: {
        CWireReader reader(frame.payload);
        const std::uint32_t error = reader.U32();
        std::vector<std::uint8_t> output = reader.Blob(kMaxPayloadBytes);
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_pending.find(frame.sequence);
        if (it == m_pending.end())
            return;
        // A failure carries no output; a number outside the library's table is reported
        // as an unknown device error.
        const bool sound = reader.Done() && (error == DLK_ERR_NONE || output.empty());
        it->second->error = sound ? FromDevice(error) : DLK_ERR_BAD_DATA;
        it->second->output = std::move(output);
        it->second->done = true;
        m_replied.notify_all();
        return;
    }
    case MsgType::AlarmEvent: {
        CWireReader reader(frame.payload);
        const std::int32_t command = reader.I32();
        std::vector<std::uint8_t> record = reader.Blob(64 * 1024);
        std::vector<std::uint8_t> picture = reader.Blob(kMaxPayloadBytes);
        // Callers read the record as the type's structure: pass on only those that are one.
        const std::size_t expectedBytes = AlarmRecordBytes(command);
        if (!reader.Done() || expectedBytes == 0 || record.size() != expectedBytes) {
            CLibrary::Instance().RejectAlarm(m_address, m_port, command, record.size());
            return;
        }
        DLK_ALARM_SENDER sender{};
        sender.userId = m_userId;
        sender.port = m_port;
        std::memcpy(sender.serialNumber, m_info.serialNumber, sizeof sender.serialNumber);
        std::strncpy(sender.address, m_address.c_str(), sizeof sender.address - 1);
        CLibrary::Instance().PostAlarm(m_userId, sender, command, std::move(record),
                                       std::move(picture));
        return;
    }
    case MsgType::Ping: {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        SendFrame(m_fd, MsgType::Pong, frame.sequence, nullptr, 0, kHeartbeatIntervalMs);
        return;
    }
    default:
        // Pongs keep the link alive; anything else is ignored.
        return;
    }
}

void CSession::MarkDead(bool reportLoss)
{
    if (m_dead.exchange(true))
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_pending) {
            entry.second->error = DLK_ERR_RECEIVE;
            entry.second->lost = true;
            entry.second->done = true;
        }
        m_replied.notify_all();
    }
    if (reportLoss && !m_closing)
        CLibrary::Instance().PostException(EXCEPTION_EXCHANGE, m_userId, 0);
}

} // namespace devlink
