// Players fetching camera streams through the simulated stream-media server.
#include "flowrecv/Flowrecv.h"
#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <streamformat/StreamParser.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace VanticTest;

namespace {

// What one player delivered: the data types in order and a parser over the data.
struct Received
{
    std::mutex lock;
    std::vector<int> types;
    streamformat::StreamParser parser;
    std::vector<streamformat::AccessUnit> frames;
    std::atomic<int> ends{0};

    std::size_t Frames()
    {
        std::lock_guard<std::mutex> guard(lock);
        return frames.size();
    }
};

void OnData(int, int dataType, std::uint8_t* data, std::uint32_t sizeBytes, void* user)
{
    auto* received = static_cast<Received*>(user);
    std::lock_guard<std::mutex> guard(received->lock);
    received->types.push_back(dataType);
    received->parser.Input(data, sizeBytes);
    streamformat::AccessUnit unit;
    while (received->parser.Next(&unit))
        received->frames.push_back(unit);
}

int OnMessage(int, int message, void* user)
{
    if (message == QOVS_MSG_STREAM_END)
        ++static_cast<Received*>(user)->ends;
    return 0;
}

class QovsPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSite = std::make_unique<CTestSite>();
        QString error;
        ASSERT_TRUE(m_pSite->Start(&error)) << error.toStdString();
        ASSERT_EQ(InitStreamClientLib(), 0);
    }
    void TearDown() override { FiniStreamClientLib(); }

    std::string Url(const char* device, int channelInUrl, int streamType,
                    const char* password = "12345")
    {
        return "rtsp://127.0.0.1:"
               + std::to_string(m_pSite->Simulator().StreamServerRtspPort("SMS-1")) + "/127.0.0.1:"
               + std::to_string(m_pSite->Port(device)) + ":QOV-MR3100QT:"
               + std::to_string(channelInUrl) + ":" + std::to_string(streamType) + ":admin:"
               + password + "/av_stream";
    }

    int Open(const std::string& url, Received* received)
    {
        const int player = QOVS_CreatePlayerEx(nullptr, 0, OnData, OnMessage, nullptr);
        EXPECT_GT(player, 0);
        if (QOVS_OpenURLEx(player, url.c_str(), received) != 0) {
            QOVS_Destroy(player);
            return -1;
        }
        EXPECT_EQ(QOVS_Play(player), 0);
        return player;
    }

    std::unique_ptr<CTestSite> m_pSite;
};

} // namespace

TEST_F(QovsPlayerTest, StreamArrivesAsHeaderThenFramesWithTheDevicesTimes)
{
    Received received;
    const int player = Open(Url("DVR-1", 0, 1), &received);
    ASSERT_GT(player, 0);
    ASSERT_TRUE(WaitUntil([&] { return received.Frames() >= 30; }, 20000));
    EXPECT_EQ(QOVS_Stop(player), 0);
    const std::size_t afterStop = received.types.size();

    std::lock_guard<std::mutex> guard(received.lock);
    ASSERT_FALSE(received.types.empty());
    EXPECT_EQ(received.types.front(), QOVS_DATA_HEADER);
    EXPECT_EQ(std::count(received.types.begin(), received.types.end(), QOVS_DATA_HEADER), 1);
    // The device's own header, so frame times are the device's clock.
    const streamformat::StreamHeader& header = received.parser.Header();
    EXPECT_EQ(header.width, 160);
    EXPECT_EQ(header.height, 120);
    EXPECT_GT(header.baseTimeMs, 0);
    EXPECT_TRUE(received.frames.front().keyFrame);
    // Frames carry the times of their slots at the device's 25 fps, however late a busy
    // machine sends them: 40 ms apart (a multiple of it where a long stall skipped slots).
    for (std::size_t i = 1; i < received.frames.size(); ++i) {
        EXPECT_FALSE(received.frames[i].afterGap) << i;
        const std::int64_t stepMs = received.frames[i].frameTimeMs
                                    - received.frames[i - 1].frameTimeMs;
        EXPECT_GE(stepMs, 40) << i;
        EXPECT_EQ(stepMs % 40, 0) << i;
    }
    // Nothing arrives once the stop has returned.
    EXPECT_EQ(received.types.size(), afterStop);
    EXPECT_EQ(received.ends.load(), 0);
}

TEST_F(QovsPlayerTest, ClientsOfOneCameraShareOneDeviceConnection)
{
    Received first;
    Received second;
    Received other;
    const int firstPlayer = Open(Url("DVR-1", 1, 1), &first);
    const int secondPlayer = Open(Url("DVR-1", 1, 1), &second);
    const int otherPlayer = Open(Url("DVR-1", 1, 0), &other);
    ASSERT_GT(firstPlayer, 0);
    ASSERT_GT(secondPlayer, 0);
    ASSERT_GT(otherPlayer, 0);
    ASSERT_TRUE(WaitUntil([&] { return second.Frames() >= 5 && other.Frames() >= 5; }, 20000));
    EXPECT_EQ(m_pSite->Simulator().StreamServerRelayCount("SMS-1"), 2);
    {
        std::lock_guard<std::mutex> guard(second.lock);
        // A late client starts on a key frame too.
        EXPECT_TRUE(second.frames.front().keyFrame);
        EXPECT_EQ(second.parser.Header().width, 160);
        EXPECT_EQ(other.parser.Header().width, 320);
    }
    QOVS_Stop(firstPlayer);
    QOVS_Stop(secondPlayer);
    QOVS_Stop(otherPlayer);
    EXPECT_TRUE(WaitUntil(
        [&] { return m_pSite->Simulator().StreamServerRelayCount("SMS-1") == 0; }, 5000));
}

TEST_F(QovsPlayerTest, RefusedAndUnreachableStreamsFailTheOpen)
{
    const std::uint16_t rtspPort = m_pSite->Simulator().StreamServerRtspPort("SMS-1");
    const std::string dvrPort = std::to_string(m_pSite->Port("DVR-1"));
    const std::string server = "rtsp://127.0.0.1:" + std::to_string(rtspPort) + "/";
    struct Case
    {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"wrong password", Url("DVR-1", 0, 1, "wrong")},
        {"no such channel", Url("DVR-1", 40, 1)},
        {"not a device of the site", server + "127.0.0.1:1:QOV-MR3100QT:0:1:admin:1/av_stream"},
        {"malformed path", server + "127.0.0.1:" + dvrPort + ":other:0:1:admin:12345/av_stream"},
        {"not RTSP", "file:///etc/passwd"},
    };
    for (const Case& c : cases) {
        Received received;
        EXPECT_EQ(Open(c.url, &received), -1) << c.name;
    }

    // A server that is down answers at once, not after a hang.
    const std::string url = Url("DVR-1", 0, 1);
    m_pSite->Stop();
    Received received;
    const int player = QOVS_CreatePlayerEx(nullptr, 0, OnData, OnMessage, nullptr);
    EXPECT_EQ(QOVS_OpenURLEx(player, url.c_str(), &received), -1);
    EXPECT_EQ(QOVS_GetLastError(), QOVS_ERR_CONNECT);
    EXPECT_EQ(QOVS_Destroy(player), 0);
    EXPECT_EQ(QOVS_Destroy(player), -1);
}

TEST_F(QovsPlayerTest, ServerGoingDownEndsTheStreamWithAMessage)
{
    Received received;
    const int player = Open(Url("IPC-1", 0, 1), &received);
    ASSERT_GT(player, 0);
    // The camera's sound comes along.
    ASSERT_TRUE(WaitUntil([&] { return received.Frames() >= 20; }, 20000));
    {
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_EQ(received.parser.Header().audioCodec, streamformat::kAudioG711Ulaw);
        EXPECT_TRUE(std::any_of(received.frames.begin(), received.frames.end(),
                                [](const streamformat::AccessUnit& unit) {
                                    return unit.kind == streamformat::AccessUnit::Audio;
                                }));
    }
    m_pSite->Simulator().DropLinks("IPC-1");
    ASSERT_TRUE(WaitUntil([&] { return received.ends.load() == 1; }, 20000));
    EXPECT_EQ(QOVS_Stop(player), 0);
}

TEST_F(QovsPlayerTest, PictureSettingsGoThroughTheServerToTheCamera)
{
    Received received;
    const int player = Open(Url("IPC-1", 0, 1), &received);
    ASSERT_GT(player, 0);
    ASSERT_EQ(QOVS_SetVideoParams(player, 3, 4, 5, 6), 0);
    std::uint32_t values[4] = {};
    ASSERT_EQ(QOVS_GetVideoParams(player, &values[0], &values[1], &values[2], &values[3]), 0);
    EXPECT_EQ(values[0], 3u);
    EXPECT_EQ(values[1], 4u);
    EXPECT_EQ(values[2], 5u);
    EXPECT_EQ(values[3], 6u);
    QOVS_Stop(player);
}

TEST(QovsPlayer, CallsBeforeTheLibraryStartsOrOnUnknownPlayersFail)
{
    EXPECT_EQ(QOVS_CreatePlayerEx(nullptr, 0, OnData, OnMessage, nullptr), -1);
    EXPECT_EQ(QOVS_GetLastError(), QOVS_ERR_NOT_INIT);
    ASSERT_EQ(InitStreamClientLib(), 0);
    EXPECT_EQ(QOVS_Play(12345), -1);
    EXPECT_EQ(QOVS_GetLastError(), QOVS_ERR_BAD_PLAYER);
    const int player = QOVS_CreatePlayerEx(nullptr, 0, OnData, OnMessage, nullptr);
    // Playing before opening is refused.
    EXPECT_EQ(QOVS_Play(player), -1);
    EXPECT_EQ(QOVS_GetLastError(), QOVS_ERR_STATE);
    FiniStreamClientLib();
    EXPECT_EQ(QOVS_Stop(player), -1);
}
