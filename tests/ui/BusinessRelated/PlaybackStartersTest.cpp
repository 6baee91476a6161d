// Starting, moving, stopping and snapshotting remote playback through the starters, with
// their rights, messages and operation-log entries.
#include "BusinessFixture.h"

#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/Starters.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include <QDateTime>
#include <QFileInfo>
#include <QWidget>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

int64_t Yesterday(int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, minute)).toSecsSinceEpoch();
}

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
        m_remote.StopPlayback();
        CLocalLogMgr::GetInstance()->Stop();
        CBusinessTest::TearDown();
    }
    bool Search()
    {
        PlaybackFileList files;
        return m_remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, "");
    }

    CHandle<CStream> m_hStream;
    QString m_name;
    CPlaybackRemote m_remote;
    QWidget m_window;
};

} // namespace

TEST_F(PlaybackStartersTest, StartNeedsTheRightAndFilesAndShowsWhyNot)
{
    EXPECT_FALSE(g_StartRemotePlayback(nullptr, m_window.winId(), Yesterday(10), nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(nullptr, Yesterday(10), nullptr));
    EXPECT_FALSE(g_StopRemotePlayback(nullptr));

    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    ASSERT_TRUE(Search());
    EXPECT_FALSE(g_StartRemotePlayback(&m_remote, m_window.winId(), Yesterday(10), nullptr));
    EXPECT_FALSE(m_remote.IsPlaying());
    EXPECT_EQ(EventTexts(1), QStringList{m_name + " No remote playback privilege."});

    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CPlaybackRemote unsearched;
    unsearched.SetStream(m_hStream);
    EXPECT_FALSE(g_StartRemotePlayback(&unsearched, m_window.winId(), Yesterday(10), nullptr));
    const QStringList texts = EventTexts(2);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.front().startsWith("Start remote playback failed! "))
        << texts.front().toStdString();
}

TEST_F(PlaybackStartersTest, PlayMoveSnapshotAndStop)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    ASSERT_TRUE(Search());
    ASSERT_TRUE(g_StartRemotePlayback(&m_remote, m_window.winId(), Yesterday(10, 5), nullptr));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_remote.GetPlayingTime() >= Yesterday(10, 5); },
                                      15000));

    // Nothing found there: no message.
    EXPECT_FALSE(g_RemotePlaybackByTime(&m_remote, Yesterday(13), nullptr));
    EXPECT_EQ(EventTexts(0), QStringList());
    ASSERT_TRUE(g_RemotePlaybackByTime(&m_remote, Yesterday(11), nullptr));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_remote.GetPlayingTime() >= Yesterday(11); },
                                      15000));

    QString path;
    ASSERT_TRUE(CapturePlaybackSnapshot(&m_remote, &path, nullptr));
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const tagSnapshotFileData snapshot = m_remote.GetLastSnapshot();

    EXPECT_TRUE(g_StopRemotePlayback(&m_remote));
    EXPECT_FALSE(m_remote.IsPlaying());

    const std::vector<tagOperationLogData> rows = VanticTest::WrittenOperationLogRows();
    ASSERT_FALSE(rows.empty());
    const tagOperationLogData& row = rows.back();
    EXPECT_EQ(row.LogType, 806);
    EXPECT_EQ(std::string(row.Content), "Remote Playback Snapshot");
    EXPECT_TRUE(row.IsSnapshot);
    EXPECT_EQ(row.SnapShotFileLSH, snapshot.LSH);
    EXPECT_NE(snapshot.LSH, -1);
    EXPECT_EQ(row.StreamLSH, m_hStream->GetStreamInfo().LSH);
    EXPECT_EQ(row.GroupLSH, m_hStream->GetStreamInfo().GroupLSH);
}
