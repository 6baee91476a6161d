// Seeded random damage on the stream-media receive path: a small RTSP server of the test
// answers with garbage or sends damaged RTP and transport-stream data; the player must
// neither crash nor hand on anything but whole packets after a header. The simulated
// server's request reading gets garbage too. Meant for the AddressSanitizer build.
#include "flowrecv/Flowrecv.h"
#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <streamformat/StreamMuxer.h>
#include <streamformat/StreamParser.h>

#include <gtest/gtest.h>

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace VanticTest;

namespace {

enum class Damage {
    GarbageReplies,   // random bytes in place of every reply
    DamagedStream,    // a valid session whose RTP and TS data are damaged here and there
    RandomStream,     // a valid session, then random bytes
    CutStream,        // a valid session that stops in the middle of an interleaved frame
};

struct Received
{
    std::mutex lock;
    int blocks = 0;
    bool headerFirst = true;
    bool wholePackets = true;
    streamformat::StreamParser parser;
    std::atomic<bool> ended{false};
};

void OnData(int, int dataType, std::uint8_t* data, std::uint32_t sizeBytes, void* user)
{
    auto* received = static_cast<Received*>(user);
    std::lock_guard<std::mutex> guard(received->lock);
    if (received->blocks++ == 0)
        received->headerFirst = dataType == QOVS_DATA_HEADER && sizeBytes == 40;
    if (dataType == QOVS_DATA_STREAM && sizeBytes % 188 != 0)
        received->wholePackets = false;
    received->parser.Input(data, sizeBytes);
    streamformat::AccessUnit unit;
    while (received->parser.Next(&unit)) {
    }
}

int OnMessage(int, int message, void* user)
{
    if (message == QOVS_MSG_STREAM_END)
        static_cast<Received*>(user)->ended = true;
    return 0;
}

bool SendText(int fd, const std::string& text)
{
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Reads one request head; its CSeq and method.
bool ReadRequest(int fd, std::string* method, int* cseq)
{
    std::string head;
    char byte = 0;
    while (head.size() < 8192) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 5000) <= 0 || ::recv(fd, &byte, 1, 0) != 1)
            return false;
        head.push_back(byte);
        if (head.size() >= 4 && head.compare(head.size() - 4, 4, "\r\n\r\n") == 0)
            break;
    }
    *method = head.substr(0, head.find(' '));
    const std::size_t at = head.find("CSeq:");
    *cseq = at == std::string::npos ? 0 : std::atoi(head.c_str() + at + 5);
    return true;
}

std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// A valid stream of made-up frames (an IDR every tenth), as RTP over the connection.
std::vector<std::uint8_t> MakeInterleaved(std::mt19937& random, Damage damage)
{
    streamformat::StreamHeader header;
    header.width = 64;
    header.height = 48;
    header.audioCodec = streamformat::kAudioG711Ulaw;
    header.audioChannels = 1;
    header.audioSampleRate = 8000;
    header.baseTimeMs = 1700000000000;
    streamformat::StreamMuxer muxer(header);
    std::vector<std::uint8_t> ts;
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<std::uint8_t> unit = {0, 0, 0, 1, static_cast<std::uint8_t>(
                                                          frame % 10 == 0 ? 0x65 : 0x41)};
        const std::vector<std::uint8_t> body = RandomBytes(random, 50 + random() % 3000);
        unit.insert(unit.end(), body.begin(), body.end());
        muxer.WriteVideo(unit.data(), unit.size(), frame % 10 == 0,
                         header.baseTimeMs + frame * 40, &ts);
        if (frame % 3 == 0) {
            const std::vector<std::uint8_t> sound = RandomBytes(random, 160);
            muxer.WriteAudio(sound.data(), sound.size(), header.baseTimeMs + frame * 40, &ts);
        }
    }
    std::vector<std::uint8_t> out;
    std::uint16_t sequence = 0;
    for (std::size_t offset = 0; offset < ts.size(); offset += 7 * 188) {
        std::vector<std::uint8_t> payload(ts.begin() + offset,
                                          ts.begin() + std::min(ts.size(), offset + 7 * 188));
        std::vector<std::uint8_t> rtp = {0x80, 33, static_cast<std::uint8_t>(sequence >> 8),
                                         static_cast<std::uint8_t>(sequence), 0, 0, 0, 0,
                                         1, 2, 3, 4};
        ++sequence;
        if (damage == Damage::DamagedStream) {
            switch (random() % 8) {
            case 0: // flipped bytes
                for (int i = 0; i < 5; ++i)
                    payload[random() % payload.size()] ^= static_cast<std::uint8_t>(random());
                break;
            case 1: // a cut packet
                payload.resize(random() % payload.size());
                break;
            case 2: // a broken RTP header
                rtp[0] = static_cast<std::uint8_t>(random());
                rtp[1] = static_cast<std::uint8_t>(random());
                break;
            case 3: { // stray bytes between frames
                const std::vector<std::uint8_t> stray = RandomBytes(random, 1 + random() % 40);
                out.insert(out.end(), stray.begin(), stray.end());
                break;
            }
            default:
                break;
            }
        }
        rtp.insert(rtp.end(), payload.begin(), payload.end());
        out.push_back('$');
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(rtp.size() >> 8));
        out.push_back(static_cast<std::uint8_t>(rtp.size()));
        out.insert(out.end(), rtp.begin(), rtp.end());
    }
    if (damage == Damage::RandomStream)
        out = RandomBytes(random, out.size());
    if (damage == Damage::CutStream)
        out.resize(out.size() / 2 + random() % 100);
    return out;
}

// One connection of the damaging server.
void Serve(int fd, std::mt19937 random, Damage damage)
{
    std::string method;
    int cseq = 0;
    while (ReadRequest(fd, &method, &cseq)) {
        if (damage == Damage::GarbageReplies) {
            const std::vector<std::uint8_t> garbage = RandomBytes(random, random() % 600);
            std::string reply = random() % 2 ? "RTSP/1.0 200 OK\r\nCSeq: " + std::to_string(cseq)
                                                   + "\r\nContent-Length: 4000\r\n\r\n"
                                             : std::string();
            reply.append(garbage.begin(), garbage.end());
            // Mostly the server hangs up after it; now and then it keeps the client waiting.
            if (!SendText(fd, reply) || random() % 4 != 0)
                return;
            continue;
        }
        const std::string start = "RTSP/1.0 200 OK\r\nCSeq: " + std::to_string(cseq) + "\r\n";
        if (method == "DESCRIBE") {
            // A header line that is damaged now and then.
            streamformat::StreamHeader header;
            header.width = 64;
            header.height = 48;
            std::uint8_t bytes[streamformat::kHeaderSize];
            streamformat::EncodeHeader(header, bytes);
            std::string info = "i=vantic-stream-header "
                               + QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes)
                                     .toBase64()
                                     .toStdString()
                               + "\r\n";
            if (random() % 2)
                info[30 + random() % 20] = static_cast<char>('A' + random() % 26);
            const std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=x\r\n" + info
                                    + "c=IN IP4 0.0.0.0\r\nt=0 0\r\na=control:*\r\n"
                                      "m=video 0 RTP/AVP 33\r\na=control:trackID=0\r\n";
            SendText(fd, start + "Content-Type: application/sdp\r\nContent-Length: "
                             + std::to_string(sdp.size()) + "\r\n\r\n" + sdp);
        } else if (method == "SETUP") {
            SendText(fd, start + "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"
                                 "Session: 1234;timeout=60\r\n\r\n");
        } else if (method == "PLAY") {
            SendText(fd, start + "Session: 1234\r\n\r\n");
            const std::vector<std::uint8_t> stream = MakeInterleaved(random, damage);
            ::send(fd, stream.data(), stream.size(), MSG_NOSIGNAL);
            return;
        } else {
            SendText(fd, start + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n\r\n");
        }
    }
}

class CDamagingServer
{
public:
    CDamagingServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_fd, 4) == 0
            && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~CDamagingServer() { ::close(m_fd); }

    std::uint16_t Port() const { return m_port; }
    // Serves the next connection with the damage.
    std::thread ServeOne(unsigned seed, Damage damage)
    {
        return std::thread([this, seed, damage]() {
            pollfd pfd{m_fd, POLLIN, 0};
            if (::poll(&pfd, 1, 5000) <= 0)
                return;
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0)
                return;
            Serve(client, std::mt19937(seed), damage);
            // Let the player read what was sent before the close.
            ::shutdown(client, SHUT_WR);
            pollfd done{client, POLLIN, 0};
            char sink[4096];
            while (::poll(&done, 1, 3000) > 0 && ::recv(client, sink, sizeof sink, 0) > 0) {
            }
            ::close(client);
        });
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

} // namespace

TEST(QovsGarbageStream, DamagedServersNeverCrashThePlayerNorLeakHalfPackets)
{
    ASSERT_EQ(InitStreamClientLib(), 0);
    CDamagingServer server;
    ASSERT_NE(server.Port(), 0);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(server.Port())
                            + "/127.0.0.1:8000:QOV-MR3100QT:0:1:admin:12345/av_stream";
    const Damage damages[] = {Damage::GarbageReplies, Damage::DamagedStream,
                              Damage::RandomStream, Damage::CutStream};
    int played = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const Damage damage = damages[seed % 4];
        std::thread serving = server.ServeOne(seed, damage);
        Received received;
        const int player = QOVS_CreatePlayerEx(nullptr, 0, OnData, OnMessage, nullptr);
        ASSERT_GT(player, 0);
        if (QOVS_OpenURLEx(player, url.c_str(), &received) == 0 && QOVS_Play(player) == 0) {
            ++played;
            // The server closes after its data: the player ends by itself.
            EXPECT_TRUE(WaitUntil([&] { return received.ended.load(); }, 15000)) << seed;
        }
        QOVS_Stop(player);
        serving.join();
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_TRUE(received.headerFirst) << "seed " << seed;
        EXPECT_TRUE(received.wholePackets) << "seed " << seed;
    }
    // The damaged and cut streams get through the handshake.
    EXPECT_GE(played, 20);
    FiniStreamClientLib();
}

TEST(QovsGarbageStream, ServerSurvivesGarbageRequests)
{
    CTestSite site;
    ASSERT_TRUE(site.Start());
    const std::uint16_t port = site.Simulator().StreamServerRtspPort("SMS-1");
    const std::string device = "127.0.0.1:" + std::to_string(site.Port("DVR-1"));
    std::mt19937 random(7);
    const std::string pieces[] = {"DESCRIBE ", "SETUP ", "PLAY ", "GET_PARAMETER ", "rtsp://x/",
                                  device, ":QOV-MR3100QT:", "1000", ":", "/av_stream",
                                  " RTSP/1.0\r\n", "CSeq: 2\r\n", "Content-Length: 99999\r\n",
                                  "Transport: RTP/AVP/TCP\r\n", "\r\n", "[", "]", "$\x00\xff\xff"};
    for (int round = 0; round < 60; ++round) {
        std::string request;
        const int count = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) {
            if (random() % 4 == 0) {
                const std::vector<std::uint8_t> bytes = RandomBytes(random, random() % 64);
                request.append(bytes.begin(), bytes.end());
            } else {
                request += pieces[random() % std::size(pieces)];
            }
        }
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        pollfd pfd{fd, POLLIN, 0};
        char sink[4096];
        while (::poll(&pfd, 1, 3000) > 0 && ::recv(fd, sink, sizeof sink, 0) > 0) {
        }
        ::close(fd);
    }
    // Still serving a proper client afterwards.
    ASSERT_EQ(InitStreamClientLib(), 0);
    Received received;
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/" + device
                            + ":QOV-MR3100QT:0:1:admin:12345/av_stream";
    const int player = QOVS_CreatePlayerEx(nullptr, 0, OnData, OnMessage, nullptr);
    ASSERT_EQ(QOVS_OpenURLEx(player, url.c_str(), &received), 0);
    ASSERT_EQ(QOVS_Play(player), 0);
    EXPECT_TRUE(WaitUntil(
        [&] {
            std::lock_guard<std::mutex> guard(received.lock);
            return received.blocks > 5;
        },
        20000));
    QOVS_Stop(player);
    FiniStreamClientLib();
}

// A refused login is answered as RTSP has it: 401 with the way to authenticate, which
// clients need to ask again.
TEST(SmsServerReplies, AnUnauthorizedAnswerNamesHowToAuthenticate)
{
    CTestSite site;
    ASSERT_TRUE(site.Start());
    const std::uint16_t port = site.Simulator().StreamServerRtspPort("SMS-1");
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/127.0.0.1:"
                            + std::to_string(site.Port("DVR-1"))
                            + ":QOV-MR3100QT:0:1:admin:wrong/av_stream";
    const std::string request = "DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 2\r\n\r\n";
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(request.size()));
    std::string reply;
    pollfd pfd{fd, POLLIN, 0};
    char buffer[4096];
    while (reply.find("\r\n\r\n") == std::string::npos && ::poll(&pfd, 1, 20000) > 0) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        reply.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    EXPECT_EQ(reply.rfind("RTSP/1.0 401 Unauthorized\r\n", 0), 0u) << reply;
    EXPECT_NE(reply.find("\r\nWWW-Authenticate: Basic realm=\""), std::string::npos) << reply;
}
