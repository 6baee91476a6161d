// Seeded random and malformed frames against both ends: the simulator's listeners and the
// library facing a hostile device. Neither may crash or hang, and both must keep serving.
#include "DevlinkFixture.h"
#include "ScriptedPeer.h"

#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <QThread>


#include <atomic>
#include <cstring>
#include <random>
#include <vector>

using namespace devlink;

namespace {

std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t maxBytes)
{
    std::vector<std::uint8_t> bytes(random() % (maxBytes + 1));
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// A frame with a sound header and a random type and payload, or a damaged one.
std::vector<std::uint8_t> RandomFrame(std::mt19937& random)
{
    static const std::uint16_t types[] = {0x0001, 0x0002, 0x0003, 0x0004, 0x0010, 0x0011,
                                          0x0020, 0x0030, 0x0040, 0x0041, 0x0050, 0x0100,
                                          0x0101, 0x0102, 0x0110, 0x0200, 0x0201, 0x7777};
    std::vector<std::uint8_t> payload = RandomBytes(random, 96);
    const auto type = static_cast<MsgType>(types[random() % (sizeof types / sizeof types[0])]);
    auto header = EncodeFrameHeader(type, random(), static_cast<std::uint32_t>(payload.size()));
    std::vector<std::uint8_t> frame(header.begin(), header.end());
    frame.insert(frame.end(), payload.begin(), payload.end());
    switch (random() % 6) {
    case 0: // wrong magic or version
        frame[random() % 6] ^= static_cast<std::uint8_t>(1 + random() % 255);
        break;
    case 1: // a length far beyond the limit
        frame[15] = 0x7F;
        break;
    case 2: // truncated
        frame.resize(random() % frame.size());
        break;
    case 3: // plain noise
        frame = RandomBytes(random, 64);
        break;
    default:
        break;
    }
    return frame;
}

// A call frame whose fields are random but well framed, sent after a real login.
std::vector<std::uint8_t> RandomCall(std::mt19937& random)
{
    CWireWriter call;
    // Any operation but a reboot, which would take the device away for a second.
    std::uint32_t op = 1 + random() % static_cast<std::uint32_t>(Op::LabelDelete);
    if (op == static_cast<std::uint32_t>(Op::Reboot))
        op = static_cast<std::uint32_t>(Op::RemoteControl);
    call.U32(op);
    call.I32(static_cast<std::int32_t>(random() % 80) - 2);
    const std::uint32_t commands[] = {100, 1002, 1003, 1040, 1062, 1102, 118, 119, 512, 1026,
                                      0x10001, 0x1000D, 7, 3, static_cast<std::uint32_t>(random())};
    call.U32(commands[random() % (sizeof commands / sizeof commands[0])]);
    call.U32(random() % 3 == 0 ? static_cast<std::uint32_t>(random()) : random() % 70000);
    const std::vector<std::uint8_t> input = RandomBytes(random, random() % 4 == 0 ? 60000 : 64);
    if (random() % 5 == 0) {
        call.U32(static_cast<std::uint32_t>(random())); // a lying block length
        call.Raw(input.data(), input.size());
    } else {
        call.Blob(input.data(), input.size());
    }
    std::vector<std::uint8_t> payload = call.Bytes();
    if (random() % 4 == 0)
        payload.resize(random() % (payload.size() + 1));
    return payload;
}

// Logs in with the wire helpers, as the library does, and gives the socket.
int RawLogin(const std::string& address, std::uint16_t port)
{
    // Bounds, not pauses: a loaded machine may take seconds to answer a greeting.
    constexpr int kWaitMs = 10000;
    std::uint32_t error = 0;
    const int fd = ConnectTcp(address, port, kWaitMs, &error);
    if (fd < 0)
        return -1;
    std::uint8_t clientNonce[kNonceBytes] = {1, 2, 3};
    CWireWriter hello;
    hello.U16(kProtocolVersion);
    hello.Text("admin");
    hello.Raw(clientNonce, sizeof clientNonce);
    Frame frame;
    if (!SendFrame(fd, MsgType::HelloLogin, 0, hello.Bytes(), kWaitMs)
        || ReadFrame(fd, kMaxGreetingBytes, kWaitMs, &frame) != IoResult::Ok
        || frame.payload.size() != kNonceBytes) {
        CloseSocket(fd);
        return -1;
    }
    const auto proof = ComputeProof(ProofRole::Client, "12345", "admin", clientNonce,
                                    frame.payload.data());
    if (!SendFrame(fd, MsgType::Proof, 0, proof.data(), proof.size(), kWaitMs)
        || ReadFrame(fd, kMaxGreetingBytes, kWaitMs, &frame) != IoResult::Ok) {
        CloseSocket(fd);
        return -1;
    }
    return fd;
}

// Sends, then drains whatever comes back until the peer closes or goes quiet.
void SendAndDrain(int fd, const std::vector<std::uint8_t>& bytes)
{
    SendAll(fd, bytes.data(), bytes.size(), 500);
    Frame frame;
    for (int i = 0; i < 4; ++i) {
        const IoResult result = ReadFrame(fd, kMaxPayloadBytes, 30, &frame);
        if (result != IoResult::Ok)
            break;
    }
}

} // namespace

TEST_F(DevlinkTest, SimulatorSurvivesMalformedFrames)
{
    std::mt19937 random(20261216);
    devsim::CSimulator& simulator = m_pSite->Simulator();
    const std::uint16_t ports[] = {m_pSite->Port("DVR-1"), m_pSite->Port("DEC-28"),
                                   simulator.ResolverPort(), simulator.RelayPort(),
                                   simulator.ControlPort(), simulator.StreamServerPort("SMS-1")};
    for (int round = 0; round < 240; ++round) {
        const std::uint16_t port = ports[random() % (sizeof ports / sizeof ports[0])];
        std::uint32_t error = 0;
        const int fd = ConnectTcp("127.0.0.1", port, 2000, &error);
        ASSERT_GE(fd, 0) << "round " << round;
        for (int i = 0; i < 3; ++i)
            SendAndDrain(fd, RandomFrame(random));
        CloseSocket(fd);
    }
    // Well framed calls with random contents on a real session.
    for (const char* device : {"DVR-1", "DEC-28", "NVR-1"}) {
        for (int round = 0; round < 40; ++round) {
            const int fd = RawLogin("127.0.0.1", m_pSite->Port(device));
            ASSERT_GE(fd, 0) << device << " round " << round;
            for (int i = 0; i < 5; ++i) {
                const std::vector<std::uint8_t> payload = RandomCall(random);
                const auto header = EncodeFrameHeader(MsgType::Call, random(),
                                                       static_cast<std::uint32_t>(payload.size()));
                std::vector<std::uint8_t> frame(header.begin(), header.end());
                frame.insert(frame.end(), payload.begin(), payload.end());
                SendAndDrain(fd, frame);
            }
            CloseSocket(fd);
        }
    }
    // Everything still serves.
    EXPECT_GE(Login("DVR-1"), 0);
    EXPECT_GE(Login("DEC-28"), 0);
    EXPECT_FALSE(simulator.Status().isEmpty());
}

namespace {

// A device that logs the client in properly and then misbehaves at random.
class CHostileDevice
{
public:
    explicit CHostileDevice(std::uint32_t seed) : m_random(seed) {}
    std::uint16_t Port() const { return m_peer.Port(); }
    // 0: garbage instead of the challenge; 1: garbage after the challenge; 2: a real login,
    // then garbage replies and events.
    std::atomic<int> mode{2};

private:
    void Serve(int fd)
    {
        Frame frame;
        if (ReadFrame(fd, kMaxGreetingBytes, 1000, &frame) != IoResult::Ok)
            return;
        if (mode == 0) {
            Garbage(fd, 3);
            return;
        }
        CWireReader hello(frame.payload);
        hello.U16();
        const std::string user = hello.Text(kMaxNameBytes);
        std::uint8_t clientNonce[kNonceBytes] = {};
        hello.Raw(clientNonce, sizeof clientNonce);
        std::uint8_t deviceNonce[kNonceBytes] = {9};
        SendFrame(fd, MsgType::Challenge, 0, deviceNonce, sizeof deviceNonce, 500);
        if (ReadFrame(fd, kMaxGreetingBytes, 1000, &frame) != IoResult::Ok)
            return;
        if (mode == 1) {
            Garbage(fd, 3);
            return;
        }
        CWireWriter result;
        result.U32(0);
        DLK_DEVICEINFO_V30 info{};
        std::memcpy(info.serialNumber, "HOSTILE", 7);
        result.Raw(&info, sizeof info);
        std::uint8_t token[kTokenBytes] = {};
        result.Raw(token, sizeof token);
        const auto proof = ComputeProof(ProofRole::Device, "12345", user, clientNonce,
                                        deviceNonce);
        result.Raw(proof.data(), proof.size());
        SendFrame(fd, MsgType::LoginResult, 0, result.Bytes(), 500);
        // Answer each call with something random, and push random events meanwhile.
        for (int i = 0; i < 20 && !m_peer.Stopping(); ++i) {
            const IoResult read = ReadFrame(fd, kMaxPayloadBytes, 100, &frame);
            if (read == IoResult::Closed || read == IoResult::Malformed)
                return;
            if (m_random() % 3 == 0) {
                CWireWriter reply;
                reply.U32(m_random() % 50);
                const std::vector<std::uint8_t> output = RandomBytes(m_random, 200);
                reply.Blob(output.data(), output.size());
                SendFrame(fd, MsgType::Reply, read == IoResult::Ok ? frame.sequence : m_random(),
                          reply.Bytes(), 500);
            } else if (m_random() % 2 == 0) {
                CWireWriter alarm;
                alarm.I32(m_random() % 2 ? DLK_COMM_ALARM_RULE : DLK_COMM_ALARM_V30);
                const std::vector<std::uint8_t> record = RandomBytes(m_random, 400);
                alarm.Blob(record.data(), record.size());
                const std::vector<std::uint8_t> picture = RandomBytes(m_random, 50);
                alarm.Blob(picture.data(), picture.size());
                SendFrame(fd, MsgType::AlarmEvent, 0, alarm.Bytes(), 500);
            } else {
                Garbage(fd, 1);
            }
        }
    }

    void Garbage(int fd, int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::vector<std::uint8_t> bytes = RandomFrame(m_random);
            SendAll(fd, bytes.data(), bytes.size(), 200);
        }
    }

    std::mt19937 m_random;
    // Last: its thread serves with the members above.
    VanticTest::CScriptedPeer m_peer{[this](VanticTest::CScriptedPeer&, int fd) { Serve(fd); }};
};

void IgnoreMessage(std::int32_t, DLK_ALARM_SENDER*, char*, std::uint32_t, void*) {}

} // namespace

TEST_F(DevlinkTest, LibrarySurvivesAHostileDevice)
{
    DLK_SetConnectTime(1000, 1);
    DLK_SetDVRMessageCallBack_V30(IgnoreMessage, nullptr);
    CHostileDevice device(42);
    DLK_DEVICEINFO_V30 info{};
    for (int mode = 0; mode < 2; ++mode) {
        device.mode = mode;
        for (int round = 0; round < 10; ++round)
            EXPECT_EQ(DLK_Login_V30("127.0.0.1", device.Port(), "admin", "12345", &info), -1);
    }
    device.mode = 2;
    std::vector<std::uint8_t> buffer(8192);
    for (int round = 0; round < 12; ++round) {
        const std::int32_t userId = DLK_Login_V30("127.0.0.1", device.Port(), "admin", "12345",
                                                  &info);
        if (userId < 0)
            continue;
        for (int call = 0; call < 4; ++call) {
            DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, buffer.data(), 132, nullptr);
            DLK_GetDeviceAbility(userId, 1, nullptr, 0, reinterpret_cast<char*>(buffer.data()),
                                 static_cast<std::uint32_t>(buffer.size()));
        }
        DLK_Logout_V30(userId);
    }
    // The library still works against a sound device.
    EXPECT_GE(Login("DVR-1"), 0);
}
