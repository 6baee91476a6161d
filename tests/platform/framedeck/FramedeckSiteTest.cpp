// A camera of the simulated site played through the device library into a port, as live
// view does: the stream header opens the port, data blocks that do not fit are dropped.
#include "FrameRecorder.h"

#include "devlink/Devlink.h"
#include "framedeck/Framedeck.h"
#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <atomic>

using namespace VanticTest;

namespace {

struct LivePort {
    int port = -1;
    std::atomic<bool> opened{false};
    std::atomic<int> dropped{0};
};

void OnRealData(std::int32_t, std::uint32_t type, std::uint8_t* data, std::uint32_t size,
                void* user)
{
    auto* live = static_cast<LivePort*>(user);
    if (type == DLK_SYSHEAD) {
        if (!live->opened && RNDR_SetStreamOpenMode(live->port, RNDR_STREAM_REALTIME)
            && RNDR_OpenStream(live->port, data, size, 2 * 1024 * 1024)
            && RNDR_Play(live->port, 0))
            live->opened = true;
    } else if (live->opened && !RNDR_InputData(live->port, data, size)) {
        ++live->dropped;
    }
}

} // namespace

TEST(FramedeckSite, LiveCameraOfTheSiteIsDecodedWithItsSizeAndLiveTimes)
{
    ASSERT_TRUE(DLK_Init());
    CTestSite site;
    QString error;
    ASSERT_TRUE(site.Start(&error)) << error.toStdString();
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId = DLK_Login_V30(site.Address(), site.Port(QStringLiteral("IPC-1")),
                                              "admin", "12345", &info);
    ASSERT_GE(userId, 0);

    LivePort live;
    ASSERT_TRUE(RNDR_GetPort(&live.port));
    FrameRecorder recorder(live.port);
    ASSERT_TRUE(RNDR_SetDisplayCallBack(live.port, &FrameRecorder::OnDisplay));
    DLK_PREVIEWINFO preview{};
    preview.channel = 1;
    const std::int32_t handle = DLK_RealPlay_V40(userId, &preview, OnRealData, &live);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() >= 20; }, 20000));
    EXPECT_TRUE(DLK_StopRealPlay(handle));

    const std::vector<ShownFrame> frames = recorder.Frames();
    EXPECT_EQ(frames.front().width, 352);
    // In order (the simulator stamps frames with the time they are sent, so a burst after a
    // stall may repeat a time).
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i].timeStampMs, frames[i - 1].timeStampMs);
    const QDateTime now = QDateTime::currentDateTime();
    const std::int64_t localNowMs = now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL;
    const std::int64_t shownMs = RNDR_UnpackTime(RNDR_GetSpecialData(live.port));
    EXPECT_LT(std::abs(shownMs - localNowMs), 60 * 1000);
    EXPECT_EQ(live.dropped.load(), 0);

    EXPECT_TRUE(RNDR_Stop(live.port));
    EXPECT_TRUE(RNDR_CloseStream(live.port));
    EXPECT_TRUE(RNDR_FreePort(live.port));
    DLK_Logout_V30(userId);
    DLK_Cleanup();
}
