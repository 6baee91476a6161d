// The recording calls against a device whose replies are seeded noise: wrong sizes, torn
// batches, lying lengths and random stream frames. Nothing may crash or hang.
#include "DevlinkFixture.h"

#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

using namespace devlink;

namespace {

std::vector<std::uint8_t> Noise(std::mt19937& random, std::size_t maxBytes)
{
    std::vector<std::uint8_t> bytes(random() % (maxBytes + 1));
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// Logs in properly, then answers every call with a plausible-looking or broken reply and
// feeds every attached stream random frames.
class CNoisyRecorder
{
public:
    explicit CNoisyRecorder(std::uint32_t seed) : m_random(seed)
    {
        m_listenFd = ListenTcp("127.0.0.1", 0, &m_port);
        m_thread = std::thread([this]() { Run(); });
    }
    ~CNoisyRecorder()
    {
        m_stop = true;
        m_thread.join();
        for (std::thread& connection : m_streams)
            connection.join();
        CloseSocket(m_listenFd);
    }
    std::uint16_t Port() const { return m_port; }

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
            // Each connection on its own thread: a playback attaches while its session runs.
            const std::uint32_t seed = m_random();
            m_streams.emplace_back([this, fd, seed]() {
                Frame frame;
                if (ReadFrame(fd, kMaxGreetingBytes, 1000, &frame) != IoResult::Ok)
                    CloseSocket(fd);
                else if (frame.type == static_cast<std::uint16_t>(MsgType::HelloAttach))
                    ServeStream(fd, seed);
                else
                    ServeSession(fd, frame, seed);
            });
        }
    }

    void ServeSession(int fd, const Frame& helloFrame, std::uint32_t seed)
    {
        std::mt19937 random(seed);
        CWireReader hello(helloFrame.payload);
        hello.U16();
        const std::string user = hello.Text(kMaxNameBytes);
        std::uint8_t clientNonce[kNonceBytes] = {};
        hello.Raw(clientNonce, sizeof clientNonce);
        std::uint8_t deviceNonce[kNonceBytes] = {7};
        Frame frame;
        if (!SendFrame(fd, MsgType::Challenge, 0, deviceNonce, sizeof deviceNonce, 500)
            || ReadFrame(fd, kMaxGreetingBytes, 1000, &frame) != IoResult::Ok)
            return;
        CWireWriter result;
        result.U32(0);
        DLK_DEVICEINFO_V30 info{};
        result.Raw(&info, sizeof info);
        std::uint8_t token[kTokenBytes] = {};
        result.Raw(token, sizeof token);
        const auto proof = ComputeProof(ProofRole::Device, "12345", user, clientNonce,
                                        deviceNonce);
        result.Raw(proof.data(), proof.size());
        SendFrame(fd, MsgType::LoginResult, 0, result.Bytes(), 500);
        while (!m_stop) {
            const IoResult read = ReadFrame(fd, kMaxPayloadBytes, 100, &frame);
            if (read == IoResult::Timeout)
                continue;
            if (read != IoResult::Ok)
                return;
            if (frame.type == static_cast<std::uint16_t>(MsgType::Ping)) {
                SendFrame(fd, MsgType::Pong, frame.sequence, nullptr, 0, 500);
                continue;
            }
            CWireReader call(frame.payload);
            const auto op = static_cast<Op>(call.U32());
            SendFrame(fd, MsgType::Reply, frame.sequence, Reply(random, op), 500);
        }
        CloseSocket(fd);
    }

    static std::vector<std::uint8_t> Reply(std::mt19937& random, Op op)
    {
        CWireWriter reply;
        reply.U32(random() % 4 == 0 ? random() % 80 : 0);
        CWireWriter output;
        switch (op) {
        case Op::FindStart:
        case Op::PlayOpen:
            output.U32(random() % 3);
            break;
        case Op::FindNext: {
            output.U32(random() % 6); // states beyond the known ones too
            output.U32(random() % 80);
            // Whole entries of some kind, a torn one, or a lying length.
            const std::size_t entry = std::vector<std::size_t>{188, 196, 128, 48}[random() % 4];
            std::vector<std::uint8_t> entries = Noise(random, 3 * entry);
            if (random() % 2 == 0)
                entries.resize(entries.size() / entry * entry);
            if (random() % 6 == 0) {
                output.U32(static_cast<std::uint32_t>(random()));
                output.Raw(entries.data(), entries.size());
            } else {
                output.Blob(entries.data(), entries.size());
            }
            break;
        }
        default: {
            const std::vector<std::uint8_t> bytes = Noise(random, 80);
            output.Raw(bytes.data(), bytes.size());
            break;
        }
        }
        std::vector<std::uint8_t> bytes = output.Bytes();
        if (random() % 5 == 0)
            bytes.resize(random() % (bytes.size() + 1));
        reply.Blob(bytes.data(), bytes.size());
        return reply.Bytes();
    }

    void ServeStream(int fd, std::uint32_t seed)
    {
        std::mt19937 random(seed);
        CWireWriter result;
        result.U32(random() % 5 == 0 ? 18 : 0);
        SendFrame(fd, MsgType::AttachResult, 0, result.Bytes(), 500);
        for (int i = 0; i < 30 && !m_stop; ++i) {
            std::vector<std::uint8_t> payload = Noise(random, 300);
            if (payload.size() >= 4 && random() % 2 == 0)
                payload[0] = static_cast<std::uint8_t>(1 + random() % 3); // a known data type
            const auto type = random() % 8 == 0 ? MsgType::Ping : MsgType::StreamData;
            if (!SendFrame(fd, type, 0, payload, 200))
                break;
        }
        CloseSocket(fd);
    }

    std::mt19937 m_random;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<std::thread> m_streams;
};

void IgnoreData(std::int32_t, std::uint32_t, std::uint8_t* buffer, std::uint32_t size, void*)
{
    // Touch every byte, so a sanitizer sees a read past what was delivered.
    volatile std::uint8_t sum = 0;
    for (std::uint32_t i = 0; i < size; ++i)
        sum = static_cast<std::uint8_t>(sum + buffer[i]);
}

// Reads a search to its end; a noisy device may keep it busy, so it is bounded.
template <typename Entry, typename Next>
void Drain(std::int32_t handle, Next next)
{
    for (int i = 0; i < 200 && handle >= 0; ++i) {
        Entry entry{};
        const int status = next(handle, &entry);
        if (status != DLK_FILE_SUCCESS && status != DLK_ISFINDING)
            break;
    }
}

} // namespace

TEST_F(DevlinkTest, RecordingCallsSurviveANoisyDevice)
{
    DLK_SetConnectTime(1000, 1);
    CNoisyRecorder device(20261217);
    DLK_DEVICEINFO_V30 info{};
    DLK_TIME start{2026, 1, 1, 10, 0, 0};
    DLK_TIME stop{2026, 1, 1, 11, 0, 0};
    for (int round = 0; round < 8; ++round) {
        const std::int32_t user = DLK_Login_V30("127.0.0.1", device.Port(), "admin", "12345",
                                                &info);
        if (user < 0)
            continue;
        for (int i = 0; i < 3; ++i) {
            DLK_FILECOND_V30 files{};
            files.startTime = start;
            files.stopTime = stop;
            const std::int32_t fileFind = DLK_FindFile_V30(user, &files);
            Drain<DLK_FINDDATA_V30>(fileFind, DLK_FindNextFile_V30);
            DLK_FindClose_V30(fileFind);
            DLK_PCNVR_FILECOND server{};
            const std::int32_t serverFind = DLK_FindFile_PCNVR(user, &server);
            Drain<DLK_PCNVR_FINDDATA>(serverFind, DLK_FindNextFile_PCNVR);
            DLK_FindClose_PCNVR(serverFind);
            DLK_LABEL_COND labels{};
            const std::int32_t labelFind = DLK_FindRecordLabel(user, &labels);
            Drain<DLK_LABEL_FINDDATA>(labelFind, DLK_FindNextLabel);
            DLK_StopFindLabel(labelFind);
            DLK_SMART_COND smart{};
            const std::int32_t smartFind = DLK_SmartSearch(user, &smart);
            Drain<DLK_SMART_RESULT>(smartFind, DLK_SearchNextInfo);
            DLK_StopSearch(smartFind);

            const std::int32_t play = i == 0 ? DLK_PlayBackByTime(user, 1, &start, &stop, nullptr)
                                             : DLK_PlayBackByName(user, "ch01_1", nullptr);
            if (play >= 0) {
                DLK_SetPlayDataCallBack(play, IgnoreData, nullptr);
                std::uint32_t value = 0;
                for (std::uint32_t command : {DLK_PLAYSTART, DLK_PLAYGETPOS, DLK_PLAYFAST,
                                              DLK_PLAYGETTIME, DLK_PLAY_SETSPEED})
                    DLK_PlayBackControl(play, command, 100, &value);
                char labelId[DLK_LABEL_ID_LEN] = {};
                DLK_LABEL_INSERT label{};
                DLK_InsertRecordLabel(play, &label, labelId);
                DLK_StopPlayBack(play);
            }
            DLK_LABEL_MODIFY modify{};
            DLK_ModifyRecordLabel(user, &modify);
            DLK_LABEL_DELETE remove{};
            DLK_DelRecordLabel(user, &remove);
        }
        DLK_Logout_V30(user);
    }
    // The library still works against a sound device.
    EXPECT_GE(Login("DVR-1"), 0);
}
