// Live previews against the simulated site: shared connections, states, window changes,
// snapshots, the camera entry's channel coming and going, and stream loss.
#include "LoggedInSiteTest.h"
#include "PreviewFixture.h"

#include "support/SmallDisk.h"

#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/PreviewEx/Preview/PreviewChannel.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/ErrorCode.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

constexpr int kWaitMs = 20000;

uint64_t PreviewError(int library, int number)
{
    return MakeErrorCode(ERROR_MODULE_PREVIEW, library, number);
}

// Raw device channels of the site, logged in through the device library alone.
class PreviewChannelTest : public CLoggedInSiteTest
{
};

} // namespace

TEST_F(PreviewChannelTest, RefusalsWithoutAChannelOrACameraEntry)
{
    CPreviewChannel preview;
    EXPECT_FALSE(preview.StartPreview(0));
    EXPECT_EQ(preview.GetErrorCode(), PreviewError(0, 1));
    EXPECT_FALSE(preview.SetChannel(-1, 1, 0, false));
    EXPECT_FALSE(preview.ChangeWindow(0));
    EXPECT_FALSE(preview.SetPlaying(false));

    ASSERT_TRUE(preview.SetChannel(s_userId, 1, 0, false));
    ASSERT_TRUE(preview.StartPreview(0));
    EXPECT_FALSE(preview.SetChannel(s_userId, 2, 0, false)) << "changed while previewing";
    ASSERT_TRUE(WaitForNewFrames(preview));
    // A raw channel has no camera entry to name snapshots and recordings by.
    EXPECT_FALSE(preview.Snapshot());
    EXPECT_EQ(preview.GetErrorCode(), PreviewError(0, 1));
    EXPECT_FALSE(preview.StartRecord());
    EXPECT_EQ(preview.GetErrorCode(), PreviewError(0, 1));
    preview.Reset();
    EXPECT_FALSE(preview.StartPreview(0)) << "a reset forgets the channel";
}

TEST_F(PreviewChannelTest, PreviewsOfOneChannelShareAConnectionUntilTheLastStops)
{
    CRealStreamPool* pPool = CRealStreamPool::GetInstance();
    CPreviewChannel first;
    CPreviewChannel late;
    CPreviewStates firstStates(first);
    CPreviewStates lateStates(late);
    ASSERT_TRUE(first.SetChannel(s_userId, 1, 0, false));
    ASSERT_TRUE(late.SetChannel(s_userId, 1, 0, false));

    ASSERT_TRUE(first.StartPreview(0));
    ASSERT_TRUE(WaitForNewFrames(first));
    EXPECT_EQ(firstStates.States(), (std::vector<int>{CBasePreview::PREVIEW_STATE_STARTED,
                                                      CBasePreview::PREVIEW_STATE_CONNECTED}));

    // The late one joins the running connection; it can only decode because the stored
    // header reaches it before the data.
    ASSERT_TRUE(late.StartPreview(0));
    EXPECT_EQ(pPool->GetStreamCount(), 1);
    ASSERT_TRUE(WaitForNewFrames(late));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(RNDR_GetPictureSize(late.GetPlayPort(), &width, &height));
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 288);

    first.StopPreview();
    EXPECT_FALSE(first.IsPreviewing());
    EXPECT_EQ(firstStates.States().back(), CBasePreview::PREVIEW_STATE_STOPPED);
    EXPECT_EQ(pPool->GetStreamCount(), 1);
    ASSERT_TRUE(WaitForNewFrames(late)) << "the other preview keeps playing";

    late.StopPreview();
    EXPECT_EQ(pPool->GetStreamCount(), 0);
    EXPECT_EQ(lateStates.States().front(), CBasePreview::PREVIEW_STATE_STARTED);
    EXPECT_EQ(lateStates.States().back(), CBasePreview::PREVIEW_STATE_STOPPED);
}

TEST_F(PreviewChannelTest, WindowChangeKeepsTheSoundAndPauseHoldsThePicture)
{
    QWidget firstWindow;
    QWidget secondWindow;
    firstWindow.resize(320, 240);
    secondWindow.resize(320, 240);
    CPreviewChannel preview;
    CPreviewStates states(preview);
    ASSERT_TRUE(preview.SetChannel(s_userId, 1, 0, false));
    ASSERT_TRUE(preview.StartPreview(firstWindow.winId()));
    ASSERT_TRUE(WaitForNewFrames(preview));

    ASSERT_TRUE(preview.PlaySound());
    EXPECT_TRUE(preview.IsSoundOn());
    EXPECT_TRUE(states.Saw(CBasePreview::PREVIEW_STATE_SOUND_OPENED));
    ASSERT_TRUE(preview.SetVolume(1000));
    EXPECT_TRUE(states.Saw(CBasePreview::PREVIEW_STATE_VOLUME));

    states.Clear();
    // The sound is reopened on the data thread, which may already have done it here.
    ASSERT_TRUE(preview.ChangeWindow(secondWindow.winId()));
    ASSERT_TRUE(WaitUntil([&] { return preview.IsSoundOn(); }, kWaitMs));
    ASSERT_TRUE(WaitForNewFrames(preview));
    EXPECT_EQ(states.States(), (std::vector<int>{CBasePreview::PREVIEW_STATE_SOUND_CLOSED,
                                                 CBasePreview::PREVIEW_STATE_SOUND_OPENED}));

    // Paused, the picture stays; playing again, frames move on.
    ASSERT_TRUE(preview.SetPlaying(false));
    EXPECT_TRUE(preview.SetPlaying(false)) << "already paused";
    const uint32_t held = ShownFrameTime(preview);
    ASSERT_TRUE(preview.SetPlaying(true));
    ASSERT_TRUE(WaitUntil([&] { return ShownFrameTime(preview) != held; }, kWaitMs));

    preview.StopPreview();
    EXPECT_FALSE(preview.IsSoundOn());
}

namespace {

// Told of a stop, has another thread touch the preview and waits for it, as a window
// that hands the stop to the GUI thread and waits for its answer would.
class CCrossThreadStopObserver : public CObserver
{
public:
    explicit CCrossThreadStopObserver(CBasePreview& preview)
        : m_preview(preview)
    {
        Attach(&m_preview);
    }
    ~CCrossThreadStopObserver() override
    {
        Detach(&m_preview);
        for (std::thread& helper : m_helpers)
            helper.join();
    }
    void Update() override
    {
        if (m_preview.GetNotifiedState() != CBasePreview::PREVIEW_STATE_STOPPED)
            return;
        auto pDone = std::make_shared<std::atomic<bool>>(false);
        m_helpers.emplace_back([this, pDone] {
            m_preview.ChangeWindow(0);
            *pDone = true;
        });
        // Joined only at the end: with a preview lock held here it would never return.
        m_answered.push_back(WaitUntil([&] { return pDone->load(); }, 5000));
    }

    CBasePreview& m_preview;
    std::vector<std::thread> m_helpers;
    std::vector<bool> m_answered;
};

} // namespace

TEST_F(PreviewChannelTest, StopsAreToldWithNoPreviewLockHeld)
{
    CPreviewChannel preview;
    CCrossThreadStopObserver observer(preview);
    ASSERT_TRUE(preview.SetChannel(s_userId, 1, 0, false));
    ASSERT_TRUE(preview.StartPreview(0));
    // A restart stops the running preview first, then a reset stops the new one.
    ASSERT_TRUE(preview.StartPreview(0));
    preview.Reset();
    EXPECT_EQ(observer.m_answered, (std::vector<bool>{true, true}));
}

namespace {

class PreviewStreamTest : public CPreviewSiteTest
{
};

} // namespace

TEST_F(PreviewStreamTest, StartNeedsAnOnlineCameraEntry)
{
    CPreviewStream preview;
    EXPECT_FALSE(preview.Play(0));
    EXPECT_EQ(preview.GetErrorCode(), PreviewError(0, 1)) << "nothing set";
    preview.SetStream(CHandle<CStream>());
    EXPECT_FALSE(preview.Play(0));
    EXPECT_EQ(preview.GetErrorCode(), PreviewError(0, 24)) << "empty entry";
    EXPECT_EQ(preview.GetUserID(), -1);
    EXPECT_EQ(preview.GetChannelNo(), -1);

    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 2, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    hDevice->Logout();
    preview.SetStream(hStream);
    EXPECT_FALSE(preview.Play(0));
    EXPECT_EQ(preview.GetErrorCode(), PreviewError(0, 24)) << "offline entry";
    EXPECT_EQ(preview.GetChannelNo(), 2);
}

TEST_F(PreviewStreamTest, ChannelGoingOfflineDropsTheConnectionAndComingBackReconnects)
{
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    CPreviewStates states(preview);
    preview.SetStream(hStream);
    ASSERT_TRUE(preview.Play(0));
    ASSERT_TRUE(WaitForNewFrames(preview));
    EXPECT_EQ(preview.GetRelayState(), CPreviewStream::RELAY_STATE_DIRECT);
    EXPECT_EQ(CRealStreamPool::GetInstance()->GetStreamCount(), 1);

    // As when the device's link breaks and the exception handling logs it out.
    states.Clear();
    hDevice->Logout();
    EXPECT_TRUE(preview.IsPreviewing()) << "the window keeps its last picture";
    EXPECT_EQ(CRealStreamPool::GetInstance()->GetStreamCount(), 0);
    ASSERT_TRUE(states.Saw(CBasePreview::PREVIEW_STATE_CONNECT_FAILED))
        << "the window is told its picture is frozen";
    EXPECT_EQ(states.ErrorAt(CBasePreview::PREVIEW_STATE_CONNECT_FAILED), PreviewError(0, 24));

    states.Clear();
    ASSERT_TRUE(hDevice->Login());
    ASSERT_TRUE(WaitUntil([&] { return states.Saw(CBasePreview::PREVIEW_STATE_CONNECTED); },
                          kWaitMs));
    ASSERT_TRUE(WaitForNewFrames(preview));

    // Setting the same entry again changes nothing; another entry resets the preview.
    preview.SetStream(hStream);
    EXPECT_TRUE(preview.IsPreviewing());
    preview.SetStream(AddCamera("IPC-1", 1, nullptr));
    EXPECT_FALSE(preview.IsPreviewing());
    EXPECT_EQ(CRealStreamPool::GetInstance()->GetStreamCount(), 0);
}

TEST_F(PreviewStreamTest, SnapshotFromTheDeviceOrElseFromTheShownFrame)
{
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    EXPECT_FALSE(preview.Snapshot()) << "not previewing";
    preview.SetStream(hStream);
    ASSERT_TRUE(preview.Play(0));
    ASSERT_TRUE(WaitForNewFrames(preview));

    struct Case
    {
        const char* name;
        bool deviceRefuses;
    };
    for (const Case& c : {Case{"from the device", false}, Case{"from the shown frame", true}}) {
        if (c.deviceRefuses)
            ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("IPC-1"), "capture", 23, -1));
        ASSERT_TRUE(preview.Snapshot()) << c.name;
        const tagSnapshotFileData shot = preview.GetLastSnapshot();
        EXPECT_GE(shot.LSH, 0) << c.name;
        tagSnapshotFileData row;
        ASSERT_TRUE(CFileMgr::GetInstance()->GetSnapshotFile(shot.LSH, row)) << c.name;
        const QFileInfo file(QString::fromLocal8Bit(row.FilePath));
        EXPECT_EQ(file.size(), row.FileSize) << c.name;
        EXPECT_EQ(file.dir().dirName(), QDateTime::currentDateTime().toString("yyyyMMdd"));
        EXPECT_TRUE(file.absolutePath().startsWith(m_mediaDir.filePath("capture"))) << c.name;
        // The group name carries a separator and "..": it stays inside the one name.
        EXPECT_TRUE(QString::fromLocal8Bit(row.FileName).startsWith("Lobby__")) << c.name;
        EXPECT_FALSE(QImage(file.filePath()).isNull()) << c.name;
        Site().Simulator().ClearFaults(QStringLiteral("IPC-1"));
    }
    preview.StopPreview();
}

// A picture that does not fit on the snapshot disk is left out, not left cut, whether the
// device's picture or the shown frame ran out of room, and the preview says the disk was
// full; a failure for another reason does not say so.
TEST_F(PreviewStreamTest, ASnapshotThatDoesNotFitLeavesNoFileAndSaysTheDiskIsFull)
{
    CSmallDisk disk(256);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    preview.SetStream(hStream);
    ASSERT_TRUE(preview.Play(0));
    ASSERT_TRUE(WaitForNewFrames(preview));
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    ASSERT_TRUE(pParam->SetCaptureFile(disk.FilePath("capture").toStdString()));
    // The day's folder is there; no room is left for a picture.
    ASSERT_TRUE(QDir().mkpath(disk.FilePath("capture/")
                              + QDateTime::currentDateTime().toString("yyyyMMdd")));
    {
        QFile filler(disk.FilePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    for (bool deviceRefuses : {false, true}) {
        SCOPED_TRACE(deviceRefuses ? "from the shown frame" : "from the device");
        if (deviceRefuses)
            ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("IPC-1"), "capture", 23, -1));
        EXPECT_FALSE(preview.Snapshot());
        EXPECT_TRUE(preview.IsSnapshotDiskFull());
        EXPECT_EQ(disk.Files().join(", ").toStdString(), "filler");
    }
    Site().Simulator().ClearFaults(QStringLiteral("IPC-1"));

    // A folder that cannot be made on a disk with room: a failure, but not a full disk.
    QFile notAFolder(m_mediaDir.filePath("a-file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    ASSERT_TRUE(pParam->SetCaptureFile(m_mediaDir.filePath("a-file/capture").toStdString()));
    EXPECT_FALSE(preview.Snapshot());
    EXPECT_FALSE(preview.IsSnapshotDiskFull());
    // Room again: the picture is taken.
    ASSERT_TRUE(pParam->SetCaptureFile(disk.FilePath("capture").toStdString()));
    ASSERT_TRUE(QFile::remove(disk.FilePath("filler")));
    EXPECT_TRUE(preview.Snapshot());
    EXPECT_FALSE(preview.IsSnapshotDiskFull());
    preview.StopPreview();
}

TEST_F(PreviewStreamTest, StreamLossIsReportedToObserversAsAFailedConnection)
{
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    CPreviewStates states(preview);
    preview.SetStream(hStream);
    ASSERT_TRUE(preview.Play(0));
    ASSERT_TRUE(WaitForNewFrames(preview));

    // The device closes every link; the connection's watchdog finds the silence and
    // cannot reconnect over the lost login.
    ASSERT_TRUE(Site().Simulator().DropLinks(QStringLiteral("IPC-1")));
    ASSERT_TRUE(WaitUntil(
        [&] { return states.Saw(CBasePreview::PREVIEW_STATE_CONNECT_FAILED); }, 40000));
    const uint64_t error = states.ErrorAt(CBasePreview::PREVIEW_STATE_CONNECT_FAILED);
    EXPECT_EQ(error >> 32,
              static_cast<uint64_t>(MakeErrorKind(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_DEVLINK)));
    EXPECT_NE(error & 0xFFFFFFFFu, 0u);
    EXPECT_TRUE(preview.IsPreviewing()) << "the connection retries by itself";
    preview.StopPreview();
}
