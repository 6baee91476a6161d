#include "CSmsRelay.h"

#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <pthread.h>

#include <streamformat/StreamHeader.h>

#include <chrono>
#include <cstdlib>
#include <sys/socket.h>

namespace devsim {

using namespace devlink;

namespace {

constexpr int kIoTimeoutMs = 3000;
constexpr std::int32_t kZeroChannelInUrl = 1000;
constexpr char kDeviceTag[] = ":QOV-MR3100QT:";
constexpr char kPathEnd[] = "/av_stream";

bool ParseNumber(const std::string& text, long minimum, long maximum, long* value)
{
    if (text.empty() || text.size() > 10)
        return false;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || parsed < minimum || parsed > maximum)
        return false;
    *value = parsed;
    return true;
}

// Whether a block of transport-stream packets starts with the PAT the muxer writes before
// every key frame.
bool StartsAtKeyFrame(const std::vector<std::uint8_t>& block)
{
    return block.size() >= streamformat::kTsPacketSize && block[0] == 0x47
           && (block[1] & 0x1F) == 0 && block[2] == 0;
}

} // namespace

bool SmsSource::Parse(const std::string& path, SmsSource* source)
{
    const std::string end(kPathEnd);
    if (path.size() < 2 || path[0] != '/' || path.size() < end.size() + 1
        || path.compare(path.size() - end.size(), end.size(), end) != 0)
        return false;
    std::string rest = path.substr(1, path.size() - 1 - end.size());
    SmsSource parsed;
    std::size_t pos = 0;
    if (!rest.empty() && rest[0] == '[') {
        pos = rest.find(']');
        if (pos == std::string::npos || pos + 1 >= rest.size() || rest[pos + 1] != ':')
            return false;
        parsed.address = rest.substr(1, pos - 1);
        pos += 2;
    } else {
        const std::size_t colon = rest.find(':');
        if (colon == std::string::npos)
            return false;
        parsed.address = rest.substr(0, colon);
        pos = colon + 1;
    }
    const std::size_t tag = rest.find(kDeviceTag, pos);
    if (parsed.address.empty() || tag == std::string::npos)
        return false;
    long port = 0;
    if (!ParseNumber(rest.substr(pos, tag - pos), 1, 65535, &port))
        return false;
    pos = tag + sizeof(kDeviceTag) - 1;
    // channel, stream type, user: each up to the next ':'; the password is the rest.
    std::string fields[3];
    for (std::string& field : fields) {
        const std::size_t colon = rest.find(':', pos);
        if (colon == std::string::npos)
            return false;
        field = rest.substr(pos, colon - pos);
        pos = colon + 1;
    }
    long channel = 0;
    long streamType = 0;
    if (!ParseNumber(fields[0], 0, kZeroChannelInUrl, &channel)
        || !ParseNumber(fields[1], 0, 1, &streamType) || fields[2].size() > kMaxNameBytes)
        return false;
    parsed.port = static_cast<std::uint16_t>(port);
    parsed.zeroChannel = channel == kZeroChannelInUrl;
    parsed.channel = parsed.zeroChannel ? 1 : static_cast<std::int32_t>(channel) + 1;
    parsed.streamType = static_cast<std::uint32_t>(streamType);
    parsed.user = fields[2];
    parsed.password = rest.substr(pos);
    *source = parsed;
    return true;
}

std::string SmsSource::Key() const
{
    return address + '|' + std::to_string(port) + '|' + std::to_string(channel) + '|'
           + (zeroChannel ? "z" : "c") + std::to_string(streamType) + '|' + user + '|'
           + password;
}

int SmsDeviceLogin(const SmsSource& source, std::array<std::uint8_t, 16>* token,
                   std::uint32_t* error)
{
    const int fd = ConnectTcp(source.address, source.port, kIoTimeoutMs, error);
    if (fd < 0)
        return -1;
    auto fail = [fd, error](std::uint32_t number) {
        CloseSocket(fd);
        *error = number;
        return -1;
    };
    std::uint8_t clientNonce[kNonceBytes];
    RandomBytes(clientNonce, sizeof clientNonce);
    CWireWriter hello;
    hello.U16(kProtocolVersion);
    hello.Text(source.user);
    hello.Raw(clientNonce, sizeof clientNonce);
    Frame frame;
    if (!SendFrame(fd, MsgType::HelloLogin, 0, hello.Bytes(), kIoTimeoutMs)
        || ReadFrame(fd, kMaxGreetingBytes, kIoTimeoutMs, &frame) != IoResult::Ok
        || frame.type != static_cast<std::uint16_t>(MsgType::Challenge)
        || frame.payload.size() != kNonceBytes)
        return fail(DLK_ERR_RECEIVE);
    const auto proof = ComputeProof(ProofRole::Client, source.password, source.user,
                                    clientNonce, frame.payload.data());
    const std::vector<std::uint8_t> deviceNonce = frame.payload;
    if (!SendFrame(fd, MsgType::Proof, 0, proof.data(), proof.size(), kIoTimeoutMs)
        || ReadFrame(fd, kMaxGreetingBytes, kIoTimeoutMs, &frame) != IoResult::Ok
        || frame.type != static_cast<std::uint16_t>(MsgType::LoginResult))
        return fail(DLK_ERR_RECEIVE);
    CWireReader result(frame.payload);
    const std::uint32_t loginError = result.U32();
    if (!result.Ok())
        return fail(DLK_ERR_BAD_DATA);
    if (loginError != DLK_ERR_NONE)
        return fail(loginError);
    DLK_DEVICEINFO_V30 info{};
    std::uint8_t deviceProof[kProofBytes];
    result.Raw(&info, sizeof info);
    result.Raw(token->data(), token->size());
    result.Raw(deviceProof, sizeof deviceProof);
    const auto expected = ComputeProof(ProofRole::Device, source.password, source.user,
                                       clientNonce, deviceNonce.data());
    if (!result.Done() || !ProofsEqual(expected.data(), deviceProof))
        return fail(DLK_ERR_PASSWORD);
    *error = DLK_ERR_NONE;
    return fd;
}

bool SmsDeviceCall(int fd, std::uint32_t op, std::int32_t channel, std::uint32_t arg,
                   std::uint32_t outSize, const std::vector<std::uint8_t>& input,
                   std::vector<std::uint8_t>* output, std::uint32_t* error)
{
    constexpr std::uint32_t kSequence = 1;
    CWireWriter call;
    call.U32(op);
    call.I32(channel);
    call.U32(arg);
    call.U32(outSize);
    call.Blob(input.data(), input.size());
    if (!SendFrame(fd, MsgType::Call, kSequence, call.Bytes(), kIoTimeoutMs)) {
        *error = DLK_ERR_SEND;
        return false;
    }
    // Skip whatever else the device says until the reply.
    for (int frames = 0; frames < 64; ++frames) {
        Frame frame;
        if (ReadFrame(fd, kMaxPayloadBytes, kIoTimeoutMs, &frame) != IoResult::Ok) {
            *error = DLK_ERR_RECEIVE;
            return false;
        }
        if (frame.type != static_cast<std::uint16_t>(MsgType::Reply)
            || frame.sequence != kSequence)
            continue;
        CWireReader reply(frame.payload);
        const std::uint32_t callError = reply.U32();
        std::vector<std::uint8_t> bytes = reply.Blob(kMaxPayloadBytes);
        if (!reply.Done()) {
            *error = DLK_ERR_BAD_DATA;
            return false;
        }
        *error = callError;
        if (output != nullptr)
            *output = std::move(bytes);
        return callError == DLK_ERR_NONE;
    }
    *error = DLK_ERR_BAD_DATA;
    return false;
}

CSmsRelay::CSmsRelay(const SmsSource& source)
    : m_source(source)
{
}

CSmsRelay::~CSmsRelay()
{
    Stop();
}

bool CSmsRelay::Start(std::uint32_t* error)
{
    m_sessionFd = SmsDeviceLogin(m_source, &m_token, error);
    if (m_sessionFd < 0)
        return false;
    m_streamFd = ConnectTcp(m_source.address, m_source.port, kIoTimeoutMs, error);
    if (m_streamFd < 0) {
        Stop();
        return false;
    }
    CWireWriter hello;
    hello.Raw(m_token.data(), m_token.size());
    hello.U32(static_cast<std::uint32_t>(m_source.zeroChannel ? AttachKind::ZeroStream
                                                              : AttachKind::LiveStream));
    hello.I32(m_source.channel);
    hello.U32(m_source.streamType);
    Frame frame;
    if (!SendFrame(m_streamFd, MsgType::HelloAttach, 0, hello.Bytes(), kIoTimeoutMs)
        || ReadFrame(m_streamFd, kMaxGreetingBytes, kIoTimeoutMs, &frame) != IoResult::Ok
        || frame.type != static_cast<std::uint16_t>(MsgType::AttachResult)) {
        *error = DLK_ERR_RECEIVE;
        Stop();
        return false;
    }
    CWireReader reader(frame.payload);
    const std::uint32_t attachError = reader.U32();
    if (!reader.Done() || attachError != DLK_ERR_NONE) {
        *error = reader.Ok() ? attachError : DLK_ERR_BAD_DATA;
        Stop();
        return false;
    }
    m_running = true;
    m_thread = std::thread([this]() {
        pthread_setname_np(pthread_self(), "sim-sms-relay");
        Run();
    });
    *error = DLK_ERR_NONE;
    return true;
}

void CSmsRelay::Stop()
{
    m_stopRequested = true;
    for (int fd : {m_sessionFd, m_streamFd}) {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
    if (m_thread.joinable())
        m_thread.join();
    CloseSocket(m_sessionFd);
    CloseSocket(m_streamFd);
    m_sessionFd = -1;
    m_streamFd = -1;
    m_running = false;
}

std::vector<std::uint8_t> CSmsRelay::WaitHeader(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_headerCame.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [this]() { return !m_header.empty() || !m_running.load(); });
    return m_header;
}

int CSmsRelay::Subscribe(Sink sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int id = m_nextId++;
    if (!m_subscribers.empty())
        m_keyFrameWanted = true;
    m_subscribers[id] = Subscriber{std::move(sink), false};
    return id;
}

int CSmsRelay::Unsubscribe(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_subscribers.erase(id);
    return static_cast<int>(m_subscribers.size());
}

void CSmsRelay::Deliver(std::uint32_t dataType, const std::vector<std::uint8_t>& data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (dataType == DLK_SYSHEAD) {
        if (data.size() >= streamformat::kHeaderSize)
            m_header.assign(data.begin(), data.begin() + streamformat::kHeaderSize);
        m_headerCame.notify_all();
        return;
    }
    const bool keyFrame = StartsAtKeyFrame(data);
    for (auto& entry : m_subscribers) {
        Subscriber& subscriber = entry.second;
        subscriber.started = subscriber.started || keyFrame;
        if (subscriber.started)
            subscriber.sink(dataType, data.data(), data.size());
    }
}

void CSmsRelay::Run()
{
    using Clock = std::chrono::steady_clock;
    auto lastPing = Clock::now();
    std::uint32_t sequence = 100;
    while (!m_stopRequested.load()) {
        Frame frame;
        const IoResult result = ReadFrame(m_streamFd, kMaxPayloadBytes, 200, &frame);
        if (result == IoResult::Ok
            && frame.type == static_cast<std::uint16_t>(MsgType::StreamData)) {
            CWireReader reader(frame.payload);
            const std::uint32_t dataType = reader.U32();
            if (reader.Ok()) {
                std::vector<std::uint8_t> bytes(frame.payload.begin() + 4, frame.payload.end());
                Deliver(dataType, bytes);
            }
        } else if (result != IoResult::Ok && result != IoResult::Timeout) {
            break;
        }
        // The session stays alive on pings; replies and pongs are read and dropped.
        if (Clock::now() - lastPing >= std::chrono::milliseconds(kHeartbeatIntervalMs)) {
            lastPing = Clock::now();
            if (!SendFrame(m_sessionFd, MsgType::Ping, ++sequence, nullptr, 0, kIoTimeoutMs))
                break;
        }
        if (m_keyFrameWanted.exchange(false)) {
            CWireWriter call;
            call.U32(static_cast<std::uint32_t>(Op::MakeKeyFrame));
            call.I32(m_source.channel);
            const auto kind = m_source.zeroChannel ? AttachKind::ZeroStream
                                                   : AttachKind::LiveStream;
            call.U32(static_cast<std::uint32_t>(kind) | (m_source.streamType << 8));
            call.U32(0);
            call.Blob(nullptr, 0);
            SendFrame(m_sessionFd, MsgType::Call, ++sequence, call.Bytes(), kIoTimeoutMs);
        }
        bool sessionOk = true;
        for (;;) {
            Frame ignored;
            const IoResult drained = ReadFrame(m_sessionFd, kMaxPayloadBytes, 0, &ignored);
            if (drained == IoResult::Timeout)
                break;
            if (drained != IoResult::Ok) {
                sessionOk = false;
                break;
            }
        }
        if (!sessionOk)
            break;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        m_headerCame.notify_all();
        for (auto& entry : m_subscribers)
            entry.second.sink(0, nullptr, 0);
    }
}

} // namespace devsim
