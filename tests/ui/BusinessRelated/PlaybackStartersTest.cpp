// Starting, moving, stopping and snapshotting remote playback through the starters, with
// their rights, messages and operation-log entries.
#include "BusinessFixture.h"

#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/Starters.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "ui/Public/Async/PlayerControl.h"

#include "support/EventLoopGapProbe.h"
#include "support/SmallDisk.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

// Gives a local time of the previous day in seconds since the epoch, so Yesterday(10, 5) lies 300
// seconds after Yesterday(10). Counting back from today keeps the times in the past whenever the
// tests run.
int64_t Yesterday(int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, minute)).toSecsSinceEpoch();
}

// Holds one camera, one playback object and one player control for each test. The starters hand
// their work to m_control and answer through callbacks, so tests wait for an answer or for
// Pending() to reach 0 before they look at m_remote.
class PlaybackStartersTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CLocalLogMgr::GetInstance()->Start();
        m_hStream = AddCamera("DVR-1", 1, nullptr);
        ASSERT_FALSE(m_hStream.Empty());
        m_name = QString::fromUtf8(m_hStream->GetStreamInfo().Name);
        m_remote.SetStream(m_hStream);
    }
    void TearDown() override
    {
        // The order matters. The device is released first, in case a test stopped while it was
        // stalled; then the queued calls can finish, and only after that is the playback stopped
        // directly. The log writer goes last, just before the base fixture.
        Site().Simulator().SetStalled("DVR-1", false);
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return m_control.Pending() == 0; }, 30000));
        m_remote.StopPlayback();
        CLocalLogMgr::GetInstance()->Stop();
        CBusinessTest::TearDown();
    }
    bool Search()
    {
        PlaybackFileList files;
        // The two hours searched here set the range for the tests: 10:05 and 11:00 lie within it,
        // 13:00 does not.
        return m_remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, "");
    }

    // The answer of a started call; false without one within the time.
    template <class T>
    static bool Answer(std::optional<T>& answer, int timeoutMs = 15000)
    {
        return VanticTest::WaitUntil([&] { return answer.has_value(); }, timeoutMs);
    }

    CHandle<CStream> m_hStream;
    QString m_name;
    CPlaybackRemote m_remote;
    QWidget m_window;
    // Declared last and so destroyed first, while the playback object and the window its calls
    // work with still exist.
    CPlayerControl m_control;
};

} // namespace

TEST_F(PlaybackStartersTest, StartNeedsTheRightAndFilesAndShowsWhyNot)
{
    // Without a playback object the starters return false at once and nothing is queued.
    EXPECT_FALSE(g_StartRemotePlayback(Ui(), &m_control, nullptr, m_window.winId(), Yesterday(10),
                                       nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(Ui(), &m_control, nullptr, Yesterday(10), nullptr));
    EXPECT_FALSE(g_StopRemotePlayback(&m_control, nullptr));

    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    // The files are found beforehand, so the missing right is the only thing left to refuse the
    // start.
    ASSERT_TRUE(Search());
    // A refused start returns false and does not call back; the callback would fail the test if it
    // ran.
    EXPECT_FALSE(g_StartRemotePlayback(Ui(), &m_control, &m_remote, m_window.winId(), Yesterday(10),
                                       nullptr, [](bool) { ADD_FAILURE() << "no start"; }));
    EXPECT_FALSE(m_remote.IsPlaying());
    EXPECT_EQ(EventTexts(1), QStringList{m_name + " No remote playback privilege."});

    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    // Has its stream but no file list, so the start has nothing to play.
    CPlaybackRemote unsearched;
    unsearched.SetStream(m_hStream);
    std::optional<bool> started;
    // Two results are involved: true here says only that the start was accepted, and the callback
    // later tells whether playback began.
    ASSERT_TRUE(g_StartRemotePlayback(Ui(), &m_control, &unsearched, m_window.winId(), Yesterday(10),
                                      nullptr, [&](bool ok) { started = ok; }));
    ASSERT_TRUE(Answer(started));
    EXPECT_FALSE(*started);
    const QStringList texts = EventTexts(2);
    ASSERT_EQ(texts.size(), 2);
    // The newest text comes first, so the front is the failed start and the earlier privilege
    // message stands behind it.
    EXPECT_TRUE(texts.front().startsWith("Start remote playback failed! "))
        << texts.front().toStdString();
}

TEST_F(PlaybackStartersTest, PlayMoveSnapshotAndStop)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    ASSERT_TRUE(Search());
    std::optional<bool> started;
    ASSERT_TRUE(g_StartRemotePlayback(Ui(), &m_control, &m_remote, m_window.winId(), Yesterday(10, 5),
                                      nullptr, [&](bool ok) { started = ok; }));
    ASSERT_TRUE(Answer(started));
    ASSERT_TRUE(*started);
    // Playback runs on after the answer, so the position is polled until it has reached the
    // requested 10:05.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_remote.GetPlayingTime() >= Yesterday(10, 5); },
                                      15000));

    // Nothing found there: no message.
    std::optional<bool> moved;
    // 13:00 lies outside the searched hours. The jump is accepted and then answered with false,
    // and the event list stays empty.
    ASSERT_TRUE(g_RemotePlaybackByTime(Ui(), &m_control, &m_remote, Yesterday(13), nullptr,
                                       [&](bool ok) { moved = ok; }));
    ASSERT_TRUE(Answer(moved));
    EXPECT_FALSE(*moved);
    EXPECT_EQ(EventTexts(0), QStringList());
    // Clears the old answer; otherwise the next wait would end at once on the result of the
    // previous jump.
    moved.reset();
    ASSERT_TRUE(g_RemotePlaybackByTime(Ui(), &m_control, &m_remote, Yesterday(11), nullptr,
                                       [&](bool ok) { moved = ok; }));
    ASSERT_TRUE(Answer(moved));
    EXPECT_TRUE(*moved);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_remote.GetPlayingTime() >= Yesterday(11); },
                                      15000));

    std::optional<QString> path;
    ASSERT_TRUE(CapturePlaybackSnapshot(Ui(), &m_control, &m_remote, nullptr,
                                        [&](const QString& picture) { path = picture; }));
    ASSERT_TRUE(Answer(path));
    EXPECT_TRUE(QFileInfo::exists(*path)) << path->toStdString();
    // Taken before the stop, to be compared with the log row below.
    const tagSnapshotFileData snapshot = m_remote.GetLastSnapshot();

    // The stop is queued like the other calls, so IsPlaying() is checked only after the control
    // has nothing pending.
    EXPECT_TRUE(g_StopRemotePlayback(&m_control, &m_remote));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_control.Pending() == 0; }));
    EXPECT_FALSE(m_remote.IsPlaying());

    const std::vector<tagOperationLogData> rows = VanticTest::WrittenOperationLogRows();
    ASSERT_FALSE(rows.empty());
    // The snapshot is the last action logged, as the stop that followed it added no row.
    const tagOperationLogData& row = rows.back();
    EXPECT_EQ(row.LogType, 806);
    EXPECT_EQ(std::string(row.Content), "Remote Playback Snapshot");
    EXPECT_TRUE(row.IsSnapshot);
    EXPECT_EQ(row.SnapShotFileLSH, snapshot.LSH);
    // Rules out a match of two unset identifiers: both sides could be -1 and still be equal.
    EXPECT_NE(snapshot.LSH, -1);
    EXPECT_EQ(row.StreamLSH, m_hStream->GetStreamInfo().LSH);
    EXPECT_EQ(row.GroupLSH, m_hStream->GetStreamInfo().GroupLSH);
}

// The disk fills between the press and the picture: no picture is left, and the operator
// reads that the disk is full, in the words of the live snapshot, not a file error's number.
TEST_F(PlaybackStartersTest, ASnapshotThatFindsTheDiskFullSaysSo)
{
    VanticTest::CSmallDisk disk(128);
    // The test needs a small file system of its own; where none can be mounted it is skipped
    // rather than failed.
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    ASSERT_TRUE(Search());
    std::optional<bool> started;
    ASSERT_TRUE(g_StartRemotePlayback(Ui(), &m_control, &m_remote, m_window.winId(),
                                      Yesterday(10, 5), nullptr, [&](bool ok) { started = ok; }));
    ASSERT_TRUE(Answer(started));
    ASSERT_TRUE(*started);
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return m_remote.GetPlayingTime() >= Yesterday(10, 5); }, 15000));
    {
        QFile filler(disk.FilePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes blocks of 4096 bytes until one no longer fits. The flush after each block brings
        // a full disk to light here instead of leaving the data in the buffer.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // The player control is busy while the press finds room and the disk then fills.
    std::atomic<bool> release{false};
    m_control.Run([&release] {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    bool heard = false;
    // Accepted while the capture folder is still the old one with room in it; the picture itself
    // waits behind the blocking call.
    ASSERT_TRUE(CapturePlaybackSnapshot(Ui(), &m_control, &m_remote, nullptr,
                                        [&](const QString&) { heard = true; }));
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    // Moves the capture folder to the full disk after the press was accepted and before the
    // control is released, so the lack of space is met only when the picture is written.
    ASSERT_TRUE(pParam->SetCaptureFile(disk.FilePath("capture").toStdString()));
    release = true;
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_control.Pending() == 0; }, 30000));
    EXPECT_EQ(EventTexts(1).join(" | ").toStdString(),
              (m_name + " Snapshot failed. The space of hard drive is not enough.").toStdString());
    // A failed snapshot does not reach the callback; the operator learns of it from the message
    // alone.
    EXPECT_FALSE(heard);
    // Nothing but the filler may be on the disk, not even an empty or partly written picture.
    EXPECT_EQ(disk.Files().join(", ").toStdString(), "filler");
}

// A stalled device holds the start on the player control, never the GUI thread; the
// calls asked after it (a jump, the stop) wait behind it and keep their order.
TEST_F(PlaybackStartersTest, StartOnAStalledDeviceLeavesTheLoopTurning)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    ASSERT_TRUE(Search());
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    std::optional<bool> started;
    std::optional<bool> moved;
    VanticTest::CEventLoopGapProbe probe;
    // False is the expected result: the stalled device keeps the start unanswered for the whole
    // 1500 milliseconds, while the probe watches the loop.
    EXPECT_FALSE(probe.Run(
        [&] {
            ASSERT_TRUE(g_StartRemotePlayback(Ui(), &m_control, &m_remote, m_window.winId(),
                                              Yesterday(10), nullptr,
                                              [&](bool ok) { started = ok; }));
            ASSERT_TRUE(g_RemotePlaybackByTime(Ui(), &m_control, &m_remote, Yesterday(11), nullptr,
                                               [&](bool ok) { moved = ok; }));
            g_StopRemotePlayback(&m_control, &m_remote);
        },
        [&] { return started.has_value(); }, 1500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // The start, the jump and the stop are all still waiting.
    EXPECT_EQ(m_control.Pending(), 3);

    // Once the device answers again the calls run in the order asked.
    Site().Simulator().SetStalled("DVR-1", false);
    ASSERT_TRUE(Answer(moved, 30000));
    // The jump was asked after the start, so once it has answered, the start must have answered
    // too.
    EXPECT_TRUE(started.has_value());
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_control.Pending() == 0; }, 30000));
    // The stop was queued last and has the final word, whatever the start and the jump did before
    // it.
    EXPECT_FALSE(m_remote.IsPlaying());
}
