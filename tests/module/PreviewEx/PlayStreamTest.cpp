// A camera of the simulated site decoded through the shared live stream into a play stream.
#include "module/MediaCore/PlayStream/PlayStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStream/RealStreamWrapper.h"

#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <atomic>

using namespace Vantic;
using namespace VanticTest;

namespace {

// What a live preview does with the blocks: the header opens the play stream.
class CLiveSink : public CRealStreamImpl
{
public:
    // A header that arrives while the play stream is already open is ignored, so a repeated header
    // does not restart decoding. Other blocks count only when the play stream takes them. The
    // result is not passed back, so a refused block is simply lost.
    void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type) override
    {
        if (type == DLK_SYSHEAD) {
            if (!m_play.IsOpen())
                m_play.Open(pData, lengthBytes, 0, CPlayStream::FULL_MODE_DROP,
                            CPlayStream::OPEN_MODE_REAL_TIME);
        } else if (m_play.InputData(pData, lengthBytes) == CPlayStream::INPUT_TAKEN) {
            ++m_taken;
        }
    }

    CPlayStream m_play;
    std::atomic<int> m_taken{0};
};

} // namespace

TEST(PlayStreamSite, LiveCameraDecodesToItsSizeAndSnapshotsToAJpegThatOpens)
{
    ASSERT_TRUE(DLK_Init());
    CTestSite site;
    QString error;
    ASSERT_TRUE(site.Start(&error)) << error.toStdString();
    DLK_DEVICEINFO_V30 info{};
    const int32_t userId = DLK_Login_V30(site.Address(), site.Port(QStringLiteral("IPC-1")),
                                         "admin", "12345", &info);
    ASSERT_GE(userId, 0);

    CLiveSink sink;
    // The port exists from construction on, before any header has opened the stream.
    ASSERT_GE(sink.m_play.GetPort(), 0);
    tagRealStreamParam param;
    param.iUserID = userId;
    param.strDeviceAddress = site.Address();
    param.iChannel = 1;
    param.iStreamType = 0;
    CRealStreamWrapper wrapper;
    // Start answers through this flag. It begins as false, so a Start that leaves it untouched
    // fails the test.
    bool bAdded = false;
    wrapper.Start(bAdded, &sink, param);
    ASSERT_TRUE(bAdded);
    // The frame time stays negative until a frame is decoded. The size and the snapshot below need
    // that frame.
    ASSERT_TRUE(WaitUntil([&] { return sink.m_play.GetFrameTime() >= 0; }, 20000));

    int width = 0;
    int height = 0;
    EXPECT_TRUE(sink.m_play.GetPictureSize(width, height));
    EXPECT_EQ(width, 352);
    EXPECT_GT(height, 0);

    // A live stream stores no header, so only an all-zero header compares equal.
    const uint8_t zero[CPlayStream::kHeaderSizeBytes] = {};
    EXPECT_TRUE(sink.m_play.IsHeaderEqual(zero));

    QTemporaryDir folder;
    tagPlayStreamDescription description;
    // The slash and the dots must not disturb the snapshot: the picture is opened from exactly the
    // path passed in.
    description.strFirstName = "Group/..";
    description.strSecondName = "Camera 1";
    const std::string path = folder.filePath(QStringLiteral("shot.jpg")).toStdString();
    ASSERT_TRUE(sink.m_play.Snapshot(description, path));
    QImage shot(QString::fromStdString(path));
    EXPECT_EQ(shot.width(), 352);

    // A paused stream refuses snapshots with the snapshot error.
    ASSERT_TRUE(sink.m_play.Pause(true));
    EXPECT_FALSE(sink.m_play.Snapshot(description, path));
    int kind = 0;
    int number = 0;
    sink.m_play.SplitErrorCode(kind, number);
    EXPECT_EQ(number, 12);
    ASSERT_TRUE(sink.m_play.Pause(false));

    // The sink is detached before its play stream stops. A header delivered after the stop would
    // find the stream closed and open it again.
    wrapper.Stop(&sink);
    sink.m_play.Stop();
    EXPECT_FALSE(sink.m_play.IsOpen());
    EXPECT_EQ(sink.m_play.InputData(zero, sizeof(zero)), CPlayStream::INPUT_NOT_OPEN);
    EXPECT_EQ(sink.m_play.SetSpeed(1), 0);
    // The logout still needs the device library, so it comes before the cleanup.
    DLK_Logout_V30(userId);
    DLK_Cleanup();
}
