#include "DevlinkFixture.h"

#include "streamformat/StreamHeader.h"
#include "streamformat/StreamParser.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QThread>

#include <mutex>
#include <vector>

namespace {

// Collects what a stream delivers, in order, as a client's data callback would.
struct Received {
    std::mutex mutex;
    std::vector<std::uint32_t> types;
    streamformat::StreamParser parser;
    std::vector<streamformat::AccessUnit> units;
    std::int64_t firstUnitLocalMs = 0;

    std::size_t UnitCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return units.size();
    }
};

std::int64_t LocalNowMs()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + static_cast<std::int64_t>(now.offsetFromUtc()) * 1000;
}

void OnData(std::int32_t, std::uint32_t type, std::uint8_t* data, std::uint32_t size, void* user)
{
    auto* received = static_cast<Received*>(user);
    std::lock_guard<std::mutex> lock(received->mutex);
    received->types.push_back(type);
    received->parser.Input(data, size);
    streamformat::AccessUnit unit;
    while (received->parser.Next(&unit)) {
        if (received->units.empty())
            received->firstUnitLocalMs = LocalNowMs();
        received->units.push_back(unit);
    }
}

} // namespace

TEST_F(DevlinkTest, LiveStreamStartsWithHeaderAndCarriesLiveTimes)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    Received received;
    DLK_PREVIEWINFO preview{};
    preview.channel = 2;
    preview.streamType = DLK_STREAM_SUB;
    preview.blocked = 1;
    const std::int32_t handle = DLK_RealPlay_V40(userId, &preview, OnData, &received);
    ASSERT_GE(handle, 0) << DLK_GetErrorMsg();
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= 30; }, 20000));
    EXPECT_TRUE(DLK_StopRealPlay(handle));
    EXPECT_FALSE(DLK_StopRealPlay(handle));

    std::lock_guard<std::mutex> lock(received.mutex);
    ASSERT_FALSE(received.types.empty());
    EXPECT_EQ(received.types.front(), DLK_SYSHEAD);
    for (std::size_t i = 1; i < received.types.size(); ++i)
        EXPECT_EQ(received.types[i], DLK_STREAMDATA);
    ASSERT_TRUE(received.parser.HasHeader());
    EXPECT_EQ(received.parser.Header().width, 160);
    EXPECT_EQ(received.parser.Header().height, 120);
    EXPECT_TRUE(received.units.front().keyFrame);
    // Frame times are the device's local clock: about now, rising by a frame at a time.
    EXPECT_NEAR(static_cast<double>(received.units.front().frameTimeMs),
                static_cast<double>(received.firstUnitLocalMs), 2000.0);
    for (std::size_t i = 1; i < received.units.size(); ++i) {
        const std::int64_t step = received.units[i].frameTimeMs
                                  - received.units[i - 1].frameTimeMs;
        EXPECT_GE(step, 0);
        EXPECT_LT(step, 1000);
    }
    const std::int64_t span = received.units.back().frameTimeMs
                              - received.units.front().frameTimeMs;
    EXPECT_NEAR(static_cast<double>(span), (received.units.size() - 1) * 40.0, 600.0);
}

TEST_F(DevlinkTest, KeyFrameRequestBringsAKeyFrameSoon)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    Received received;
    DLK_PREVIEWINFO preview{};
    preview.channel = 1;
    preview.streamType = DLK_STREAM_MAIN;
    const std::int32_t handle = DLK_RealPlay_V40(userId, &preview, OnData, &received);
    ASSERT_GE(handle, 0);
    // The stream stops before `received` goes, whichever way the test ends: its callback
    // writes into it.
    struct StopAtEnd {
        std::int32_t handle;
        ~StopAtEnd() { DLK_StopRealPlay(handle); }
    } stopAtEnd{handle};
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= 5; }, 20000));
    std::size_t before = 0;
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        before = received.units.size();
    }
    ASSERT_TRUE(DLK_MakeKeyFrame(userId, 1));
    // Without the request the next key frame is up to a second (25 frames) away.
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= before + 4; },
                                      5000));
    std::lock_guard<std::mutex> lock(received.mutex);
    bool keyFrameSoon = false;
    for (std::size_t i = before; i < before + 4; ++i)
        keyFrameSoon = keyFrameSoon || received.units[i].keyFrame;
    EXPECT_TRUE(keyFrameSoon);
    EXPECT_FALSE(DLK_MakeKeyFrameSub(userId, 17));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL);
}

TEST_F(DevlinkTest, ZeroChannelAndRefusedStreams)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    Received received;
    DLK_CLIENTINFO client{};
    client.channel = 1;
    client.linkMode = static_cast<std::int32_t>(1u << 31);
    const std::int32_t zero = DLK_ZeroStartPlay(userId, &client, OnData, &received, 1);
    ASSERT_GE(zero, 0) << DLK_GetErrorMsg();
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= 3; }, 20000));
    EXPECT_TRUE(DLK_ZeroMakeKeyFrame(userId, 1));
    // A zero-channel handle is not stopped as a real-play one.
    EXPECT_FALSE(DLK_StopRealPlay(zero));
    EXPECT_TRUE(DLK_ZeroStopPlay(zero));

    DLK_PREVIEWINFO preview{};
    preview.channel = 9;
    EXPECT_EQ(DLK_RealPlay_V40(userId, &preview, OnData, &received), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL);
    m_pSite->Simulator().SetFault("DVR-1", "realplay", DLK_ERR_TOO_MANY_LINKS, 1);
    preview.channel = 1;
    EXPECT_EQ(DLK_RealPlay_V40(userId, &preview, OnData, &received), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_TOO_MANY_LINKS);
}

TEST_F(DevlinkTest, OfflineIpChannelIsRefusedAndLogoutEndsStreams)
{
    const std::int32_t userId = Login("NVR-1");
    ASSERT_GE(userId, 0);
    Received received;
    DLK_PREVIEWINFO preview{};
    preview.channel = 34;
    EXPECT_EQ(DLK_RealPlay_V40(userId, &preview, OnData, &received), -1);
    preview.channel = 33;
    preview.streamType = DLK_STREAM_SUB;
    const std::int32_t handle = DLK_RealPlay_V40(userId, &preview, OnData, &received);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= 2; }, 20000));
    DLK_Logout_V30(userId);
    EXPECT_FALSE(DLK_StopRealPlay(handle));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
}

TEST_F(DevlinkTest, RelayedPreviewDeliversOnceACallbackIsSet)
{
    struct Response {
        std::mutex mutex;
        std::int32_t userId = -1;
        std::int32_t handle = -1;
    } response;
    DLK_SetPreviewResponseCallBack(
        [](std::int32_t userId, std::int32_t handle, void* user) {
            auto* r = static_cast<Response*>(user);
            std::lock_guard<std::mutex> lock(r->mutex);
            r->userId = userId;
            r->handle = handle;
            return 0;
        },
        &response);
    const std::int32_t userId = Login("IPC-1");
    ASSERT_GE(userId, 0);
    DLK_PREVIEW_REQUEST request{};
    request.streamType = 1;
    ASSERT_TRUE(DLK_PreviewRequest(userId, 1, &request, nullptr));
    ASSERT_TRUE(VanticTest::WaitUntil([&]() {
        std::lock_guard<std::mutex> lock(response.mutex);
        return response.handle >= 0;
    }));
    EXPECT_EQ(response.userId, userId);
    Received received;
    ASSERT_TRUE(DLK_SetRealDataCallBack(response.handle, OnData, &received));
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= 2; }, 20000));
    EXPECT_TRUE(DLK_StopRealPlay(response.handle));
}

TEST_F(DevlinkTest, ChannelWithSoundCarriesAudioBesideVideo)
{
    const std::int32_t userId = Login("IPC-1");
    ASSERT_GE(userId, 0);
    Received received;
    DLK_PREVIEWINFO preview{};
    preview.channel = 1;
    const std::int32_t handle = DLK_RealPlay_V40(userId, &preview, OnData, &received);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= 20; }, 20000));
    DLK_StopRealPlay(handle);
    std::lock_guard<std::mutex> lock(received.mutex);
    // The channel's own size, not the device's, and G.711 sound.
    EXPECT_EQ(received.parser.Header().width, 352);
    EXPECT_EQ(received.parser.Header().audioCodec, streamformat::kAudioG711Ulaw);
    int audioUnits = 0;
    for (const streamformat::AccessUnit& unit : received.units)
        audioUnits += unit.kind == streamformat::AccessUnit::Audio ? 1 : 0;
    EXPECT_GT(audioUnits, 4);
}

TEST_F(DevlinkTest, IpChannelGoingOfflineEndsItsStream)
{
    const std::int32_t userId = Login("NVR-1");
    ASSERT_GE(userId, 0);
    Received received;
    DLK_PREVIEWINFO preview{};
    preview.channel = 33;
    preview.streamType = DLK_STREAM_SUB;
    const std::int32_t handle = DLK_RealPlay_V40(userId, &preview, OnData, &received);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return received.UnitCount() >= 2; }, 20000));
    devsim::CSimulator& simulator = m_pSite->Simulator();
    ASSERT_TRUE(simulator.SetIpChannelOnline("NVR-1", 33, false));
    EXPECT_FALSE(simulator.SetIpChannelOnline("NVR-1", 1, false));
    std::vector<std::uint8_t> block(50792);
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_IPPARACFG_V40, 0, block.data(), 50792,
                                 nullptr));
    EXPECT_EQ(block[19028 + 4], 0);
    // No more frames arrive, and the channel refuses new streams.
    QThread::msleep(300);
    const std::size_t stopped = received.UnitCount();
    QThread::msleep(300);
    EXPECT_EQ(received.UnitCount(), stopped);
    EXPECT_EQ(DLK_RealPlay_V40(userId, &preview, OnData, &received), -1);
    ASSERT_TRUE(simulator.SetIpChannelOnline("NVR-1", 34, true));
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_IPPARACFG_V40, 0, block.data(), 50792,
                                 nullptr));
    EXPECT_EQ(block[19028 + 496 + 4], 1);
    DLK_StopRealPlay(handle);
}

TEST_F(DevlinkTest, LiveStreamRunsOnAcrossTheLoopsEndWithoutAGap)
{
    // The site's loop is 2 s (50 frames); two sessions on one loop share its muxed bytes.
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    Received first;
    Received second;
    DLK_PREVIEWINFO preview{};
    preview.channel = 1;
    preview.streamType = DLK_STREAM_SUB;
    const std::int32_t handleFirst = DLK_RealPlay_V40(userId, &preview, OnData, &first);
    ASSERT_GE(handleFirst, 0) << DLK_GetErrorMsg();
    preview.channel = 2;
    const std::int32_t handleSecond = DLK_RealPlay_V40(userId, &preview, OnData, &second);
    ASSERT_GE(handleSecond, 0) << DLK_GetErrorMsg();
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&]() { return first.UnitCount() >= 120 && second.UnitCount() >= 120; }, 30000));
    EXPECT_TRUE(DLK_StopRealPlay(handleFirst));
    EXPECT_TRUE(DLK_StopRealPlay(handleSecond));

    for (Received* received : {&first, &second}) {
        std::lock_guard<std::mutex> lock(received->mutex);
        int keyFrames = 0;
        for (std::size_t i = 0; i < received->units.size(); ++i) {
            const streamformat::AccessUnit& unit = received->units[i];
            EXPECT_FALSE(unit.afterGap) << "frame " << i;
            keyFrames += unit.keyFrame ? 1 : 0;
            if (i > 0) {
                const std::int64_t step
                    = unit.frameTimeMs - received->units[i - 1].frameTimeMs;
                EXPECT_GE(step, 0) << "frame " << i;
                EXPECT_LT(step, 1000) << "frame " << i;
            }
        }
        // A key frame a second, the loop's first frame among them.
        EXPECT_GE(keyFrames, 4);
    }
}
