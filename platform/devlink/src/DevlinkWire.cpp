/*
 * Moves length-prefixed frames over TCP sockets and holds the set-up pieces around them:
 * connecting, listening, random bytes and password proofs. Sending goes through SendFrame or
 * SendFrameParts, which put an encoded header before the payload; reading goes through ReadFrame
 * or ReadFrameBy, which wait for a first byte and then share ReadFrameRest. The send and read
 * loops use non-blocking calls and do their waiting in poll, measured against a steady-clock
 * deadline. No state is kept between calls, so whoever owns the descriptor must keep two frames
 * from being written, or read, at the same time on one socket.
 */
#include "devlink/DevlinkWire.h"

#include "devlink/Devlink.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace devlink {

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative time-out as no limit: a deadline 5 ms in the past
// gives 0, not -5.
int RemainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// Waits for the socket; 1 ready, 0 timed out, -1 failed.
int WaitFd(int fd, short events, int timeoutMs)
{
    pollfd pfd{fd, events, 0};
    for (;;) {
        const int rc = ::poll(&pfd, 1, timeoutMs);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0)
            return -1;
        // The returned events are not examined, so an error or a hang-up counts as ready too; the
        // socket call that follows is what reports it.
        return rc == 0 ? 0 : 1;
    }
}

// Lowest byte first, whatever the byte order of the host: 0x1234 in two bytes goes out as 34 12.
void PutLe(std::uint8_t* out, std::uint64_t value, int sizeBytes)
{
    for (int i = 0; i < sizeBytes; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetLe(const std::uint8_t* in, int sizeBytes)
{
    std::uint64_t value = 0;
    // The cast comes before the shift because a bare byte is promoted to int, which is too narrow
    // for the upper bytes of a 64-bit value.
    for (int i = 0; i < sizeBytes; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

} // namespace

// Layout by offset: magic at 0, version at 4, type at 6, sequence at 8, payload size at 12, all
// little-endian. DecodeFrameHeader reads the same offsets, so the two must change together.
std::array<std::uint8_t, kFrameHeaderBytes> EncodeFrameHeader(MsgType type,
                                                             std::uint32_t sequence,
                                                             std::uint32_t payloadBytes)
{
    std::array<std::uint8_t, kFrameHeaderBytes> out{};
    PutLe(out.data(), kFrameMagic, 4);
    PutLe(out.data() + 4, kProtocolVersion, 2);
    PutLe(out.data() + 6, static_cast<std::uint16_t>(type), 2);
    PutLe(out.data() + 8, sequence, 4);
    PutLe(out.data() + 12, payloadBytes, 4);
    return out;
}

// Expects a full header at bytes. A wrong magic or version leaves the output untouched, while an
// oversized payload returns false with the output already filled in.
bool DecodeFrameHeader(const std::uint8_t* bytes, std::uint32_t maxPayloadBytes,
                       FrameHeader* header)
{
    if (GetLe(bytes, 4) != kFrameMagic || GetLe(bytes + 4, 2) != kProtocolVersion)
        return false;
    header->type = static_cast<std::uint16_t>(GetLe(bytes + 6, 2));
    header->sequence = static_cast<std::uint32_t>(GetLe(bytes + 8, 4));
    header->payloadBytes = static_cast<std::uint32_t>(GetLe(bytes + 12, 4));
    // The size comes from the peer, so it is bounded here, before ReadFrameRest allocates a buffer
    // of that size.
    return header->payloadBytes <= maxPayloadBytes;
}

// A negative time-out waits without limit, and zero sends only what the socket takes at once.
// After false, part of the data may already be out, so the stream can no longer be relied on to
// stand at a frame boundary.
bool SendAll(int fd, const void* data, std::size_t sizeBytes, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t sent = 0;
    while (sent < sizeBytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process. MSG_DONTWAIT keeps the call from blocking even on a blocking
        // socket, so the deadline holds.
        const ssize_t n = ::send(fd, bytes + sent, sizeBytes - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int left = timeoutMs < 0 ? -1 : RemainingMs(deadline);
            if (left == 0 || WaitFd(fd, POLLOUT, left) <= 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

// Ok means every byte arrived. On any other result the bytes taken so far are gone from the socket
// and their number is not reported, so the read cannot be resumed.
IoResult ReadAll(int fd, void* data, std::size_t sizeBytes, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto* bytes = static_cast<std::uint8_t*>(data);
    std::size_t got = 0;
    while (got < sizeBytes) {
        // What has arrived is taken at once; the wait is only for what has not, so a frame
        // that is already there costs no extra poll per part.
        const ssize_t n = ::recv(fd, bytes + got, sizeBytes - got, MSG_DONTWAIT);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        // Zero is the peer's orderly end of stream and leaves errno unset, so it is tested before
        // errno is looked at.
        if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return IoResult::Closed;
        if (errno == EINTR)
            continue;
        // With no time left the poll still runs once with 0, so bytes that have just arrived are
        // taken rather than reported as a time-out.
        const int left = timeoutMs < 0 ? -1 : RemainingMs(deadline);
        const int ready = WaitFd(fd, POLLIN, left);
        if (ready == 0)
            return IoResult::Timeout;
        if (ready < 0)
            return IoResult::Closed;
    }
    return IoResult::Ok;
}

bool SendFrame(int fd, MsgType type, std::uint32_t sequence, const std::uint8_t* payload,
               std::size_t payloadBytes, int timeoutMs)
{
    if (payloadBytes > kMaxPayloadBytes)
        return false;
    const auto header = EncodeFrameHeader(type, sequence,
                                          static_cast<std::uint32_t>(payloadBytes));
    // One buffer keeps small frames in one segment.
    if (payloadBytes <= 4096) {
        std::uint8_t buffer[kFrameHeaderBytes + 4096];
        std::memcpy(buffer, header.data(), kFrameHeaderBytes);
        // An empty payload may come with a null pointer, as from an empty vector, and memcpy must
        // not be given one.
        if (payloadBytes > 0)
            std::memcpy(buffer + kFrameHeaderBytes, payload, payloadBytes);
        return SendAll(fd, buffer, kFrameHeaderBytes + payloadBytes, timeoutMs);
    }
    // Header and payload share the time-out.
    const Deadline deadline = DeadlineIn(timeoutMs);
    // With 1000 ms given and 200 spent on the header, the payload gets 800. A negative time-out
    // has to be passed on by hand, since DeadlineIn would turn it into a deadline that has already
    // passed.
    return SendAll(fd, header.data(), header.size(), timeoutMs)
           && SendAll(fd, payload, payloadBytes, timeoutMs < 0 ? -1 : MsLeft(deadline));
}

bool SendFrame(int fd, MsgType type, std::uint32_t sequence,
               const std::vector<std::uint8_t>& payload, int timeoutMs)
{
    return SendFrame(fd, type, sequence, payload.data(), payload.size(), timeoutMs);
}

// Sends one frame whose payload lies in several buffers, without first copying them together. The
// receiver sees the same bytes as from SendFrame; the buffers must stay valid until the call
// returns.
bool SendFrameParts(int fd, MsgType type, std::uint32_t sequence, const BytePart* parts,
                    std::size_t partCount, int timeoutMs)
{
    constexpr std::size_t kMaxParts = 15;
    if (partCount > kMaxParts)
        return false;
    std::size_t payloadBytes = 0;
    for (std::size_t i = 0; i < partCount; ++i)
        payloadBytes += parts[i].sizeBytes;
    if (payloadBytes > kMaxPayloadBytes)
        return false;
    const auto header = EncodeFrameHeader(type, sequence,
                                          static_cast<std::uint32_t>(payloadBytes));
    iovec vectors[kMaxParts + 1];
    std::size_t count = 0;
    // iovec has no const pointer, hence the casts; sendmsg only reads from these buffers.
    vectors[count++] = {const_cast<std::uint8_t*>(header.data()), header.size()};
    for (std::size_t i = 0; i < partCount; ++i) {
        // Empty parts are left out, so each entry has bytes to send and a sendmsg result of 0 can
        // be treated as failure.
        if (parts[i].sizeBytes > 0)
            vectors[count++] = {const_cast<std::uint8_t*>(parts[i].data), parts[i].sizeBytes};
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    iovec* next = vectors;
    while (count > 0) {
        msghdr message{};
        message.msg_iov = next;
        message.msg_iovlen = count;
        ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int left = timeoutMs < 0 ? -1 : RemainingMs(deadline);
            if (left == 0 || WaitFd(fd, POLLOUT, left) <= 0)
                return false;
            continue;
        }
        if (n <= 0)
            return false;
        // Drop what went out, part by part.
        while (count > 0 && static_cast<std::size_t>(n) >= next->iov_len) {
            n -= static_cast<ssize_t>(next->iov_len);
            ++next;
            --count;
        }
        if (count > 0) {
            // The entry that went out partly now starts at its first unsent byte. With entries of
            // 16 and 100 bytes and 50 sent, the first is dropped, n falls to 34, and the second
            // goes on at offset 34 with 66 bytes left.
            next->iov_base = static_cast<std::uint8_t*>(next->iov_base) + n;
            next->iov_len -= static_cast<std::size_t>(n);
        }
    }
    return true;
}

namespace {

// The frame whose first byte is waiting: header and payload by restDeadline.
IoResult ReadFrameRest(int fd, std::uint32_t maxPayloadBytes, Deadline restDeadline,
                       Frame* frame)
{
    std::uint8_t headerBytes[kFrameHeaderBytes];
    IoResult result = ReadAll(fd, headerBytes, sizeof headerBytes, MsLeft(restDeadline));
    if (result != IoResult::Ok)
        return result;
    FrameHeader header;
    if (!DecodeFrameHeader(headerBytes, maxPayloadBytes, &header))
        return IoResult::Malformed;
    frame->type = header.type;
    frame->sequence = header.sequence;
    // DecodeFrameHeader has already held this size to maxPayloadBytes.
    frame->payload.resize(header.payloadBytes);
    if (header.payloadBytes == 0)
        return IoResult::Ok;
    return ReadAll(fd, frame->payload.data(), header.payloadBytes, MsLeft(restDeadline));
}

} // namespace

// A negative time-out becomes a deadline of now, not an endless one, so callers that allow waiting
// without limit must check the sign themselves.
Deadline DeadlineIn(int timeoutMs)
{
    return Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
}

int MsLeft(Deadline deadline)
{
    return RemainingMs(deadline);
}

// A negative time-out waits without limit for a frame to begin. Timeout means that nothing was
// read, so the caller may simply call again.
IoResult ReadFrame(int fd, std::uint32_t maxPayloadBytes, int timeoutMs, Frame* frame)
{
    // Wait for the first byte only, so a time-out never leaves half a frame consumed.
    const int ready = WaitFd(fd, POLLIN, timeoutMs);
    if (ready == 0)
        return IoResult::Timeout;
    if (ready < 0)
        return IoResult::Closed;
    // A peer that stops mid-frame is cut off rather than waited on for ever; the grace
    // covers the whole rest of the frame, not each part of it.
    const IoResult result = ReadFrameRest(fd, maxPayloadBytes, DeadlineIn(kLinkTimeoutMs * 2),
                                          frame);
    // A time-out inside the frame leaves the stream between boundaries, so it is reported as
    // Malformed to keep it apart from the harmless one above.
    return result == IoResult::Timeout ? IoResult::Malformed : result;
}

// One deadline covers both the wait and the whole frame. Timeout can therefore also come after
// part of the frame was read, unlike in ReadFrame.
IoResult ReadFrameBy(int fd, std::uint32_t maxPayloadBytes, Deadline deadline, Frame* frame)
{
    const int ready = WaitFd(fd, POLLIN, MsLeft(deadline));
    if (ready == 0)
        return IoResult::Timeout;
    if (ready < 0)
        return IoResult::Closed;
    return ReadFrameRest(fd, maxPayloadBytes, deadline, frame);
}

// Tries the resolved addresses in order and returns the first socket that connects, left in
// non-blocking mode and owned by the caller. On failure it returns -1, with the error of the last
// attempt.
int ConnectTcp(const std::string& address, std::uint16_t port, int timeoutMs,
               std::uint32_t* error)
{
    *error = DLK_ERR_NONE;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Numeric addresses skip the name service and its files.
    in_addr ipv4{};
    in6_addr ipv6{};
    if (::inet_pton(AF_INET, address.c_str(), &ipv4) == 1
        || ::inet_pton(AF_INET6, address.c_str(), &ipv6) == 1)
        hints.ai_flags = AI_NUMERICHOST;
    // The service string is always a decimal port, so no service name needs to be looked up.
    hints.ai_flags |= AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    if (address.empty() || ::getaddrinfo(address.c_str(), service.c_str(), &hints, &list) != 0
        || list == nullptr) {
        *error = DLK_ERR_CONNECT;
        return -1;
    }
    // One deadline for all addresses together, started after the name lookup: of 3000 ms, a first
    // address that takes 2000 leaves 1000 for the next. A negative time-out leaves no waiting time
    // here.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int fd = -1;
    for (addrinfo* ai = list; ai != nullptr && fd < 0; ai = ai->ai_next) {
        const int candidate = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC,
                                       ai->ai_protocol);
        if (candidate < 0) {
            *error = DLK_ERR_SOCKET;
            continue;
        }
        ::fcntl(candidate, F_SETFL, ::fcntl(candidate, F_GETFL) | O_NONBLOCK);
        int rc = ::connect(candidate, ai->ai_addr, ai->ai_addrlen);
        if (rc < 0 && errno == EINPROGRESS) {
            if (WaitFd(candidate, POLLOUT, RemainingMs(deadline)) == 1) {
                // A failed connect makes the socket writable too, so only SO_ERROR tells whether
                // the connection stands.
                int soError = 0;
                socklen_t len = sizeof soError;
                ::getsockopt(candidate, SOL_SOCKET, SO_ERROR, &soError, &len);
                rc = soError == 0 ? 0 : -1;
            }
        }
        if (rc == 0) {
            fd = candidate;
        } else {
            ::close(candidate);
            *error = DLK_ERR_CONNECT;
        }
    }
    ::freeaddrinfo(list);
    // An earlier address may have left its error behind, so success clears it.
    if (fd >= 0) {
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        *error = DLK_ERR_NONE;
    }
    return fd;
}

// Takes a numeric IPv4 address only, and binds without listening. SO_REUSEADDR must be set before
// the bind; it is also what lets ListenTcp bind the same port a second time while neither socket
// listens.
int BindTcp(const std::string& address, std::uint16_t port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1)
        return -1;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace {

// Tells which port the system picked after a bind to port 0; 0 means the query failed.
std::uint16_t LocalPort(int fd)
{
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return 0;
    return ntohs(addr.sin_port);
}

} // namespace

// Returns a listening socket owned by the caller, or -1. For port 0, if the system picks 40000, a
// second socket is bound to 40000 by number and replaces the first. boundPort may be null.
int ListenTcp(const std::string& address, std::uint16_t port, std::uint16_t* boundPort)
{
    int fd = BindTcp(address, port);
    if (fd < 0)
        return -1;
    if (port == 0) {
        // The port the system picked is bound again by its number while the first socket
        // still holds it: only a port bound by number stays bound after a shutdown().
        const int numbered = BindTcp(address, LocalPort(fd));
        ::close(fd);
        if (numbered < 0)
            return -1;
        fd = numbered;
    }
    if (::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    if (boundPort != nullptr)
        *boundPort = LocalPort(fd);
    return fd;
}

// The shutdown comes first because close alone does not wake a thread that is waiting on the
// socket. A negative descriptor is ignored, so the result of a failed connect can be passed in.
void CloseSocket(int fd)
{
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

// HMAC-SHA256 with the password as key, over role label, client nonce, device nonce and user name.
// Both ends must use this same order. The label makes the two roles' proofs differ for the same
// nonces, and with the user name, the one part of free length, at the end, the message can be
// split in only one way.
std::array<std::uint8_t, kProofBytes> ComputeProof(ProofRole role, const std::string& password,
                                                   const std::string& user,
                                                   const std::uint8_t* clientNonce,
                                                   const std::uint8_t* deviceNonce)
{
    QByteArray message(role == ProofRole::Client ? "devlink-client" : "devlink-device");
    message.append(reinterpret_cast<const char*>(clientNonce), kNonceBytes);
    message.append(reinterpret_cast<const char*>(deviceNonce), kNonceBytes);
    message.append(user.data(), static_cast<qsizetype>(user.size()));
    const QByteArray key(password.data(), static_cast<qsizetype>(password.size()));
    const QByteArray mac = QMessageAuthenticationCode::hash(message, key,
                                                            QCryptographicHash::Sha256);
    std::array<std::uint8_t, kProofBytes> out{};
    std::memcpy(out.data(), mac.constData(), kProofBytes);
    return out;
}

bool ProofsEqual(const std::uint8_t* a, const std::uint8_t* b)
{
    // Constant time, so the comparison does not tell how much of a guess was right.
    std::uint8_t diff = 0;
    // A bit once set in diff stays set, so the loop runs through all the bytes: 0x41 against 0x43
    // leaves 0x02, and the result is false.
    for (std::size_t i = 0; i < kProofBytes; ++i)
        diff |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return diff == 0;
}

// Draws from the operating system's generator, one call per byte with the low eight bits kept.
void RandomBytes(std::uint8_t* out, std::size_t sizeBytes)
{
    for (std::size_t i = 0; i < sizeBytes; ++i)
        out[i] = static_cast<std::uint8_t>(QRandomGenerator::system()->generate());
}

} // namespace devlink
