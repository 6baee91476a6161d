// Recordings downloaded from the simulated devices into MP4 clip files that a local player
// and any other player open: by time over two files, by file list resumed after a cut,
// stopped midway, and the refusals.
#include "RecordingSite.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/Playback/StreamDownloader/StreamDownloader.h"
#include "module/Public/Utilities/DeviceTime.h"

#include "support/MediaFileProbe.h"
#include "support/SmallDisk.h"
#include "support/appdir/TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

// No file of the list continues an earlier clip.
const std::vector<std::int32_t> kNone;

// Records each state the downloader tells, with the state value read at that moment, in the order
// told. It stays attached for its whole life, so it has to be declared after the downloader and
// destroyed before it. The lock is there because states may be told from the download's worker
// while the test thread reads.
class CDownloadStates : public CObserver
{
public:
    // Recording begins here: states told earlier are not seen, which lets a test attach a second
    // observer to watch a later download on its own.
    explicit CDownloadStates(CStreamDownloader& downloader) : m_downloader(downloader)
    {
        Attach(&m_downloader);
    }
    ~CDownloadStates() override { Detach(&m_downloader); }
    // Holds the thread that tells this state, as a busy machine may.
    void HoldOn(int state, int holdMs)
    {
        m_nHoldState = state;
        m_nHoldMs = holdMs;
    }
    // Runs on the thread that tells the state, so whatever time it takes holds that thread up.
    void Update() override
    {
        const int state = m_downloader.GetState();
        {
            // State and value go in under one lock, so the same index in both lists belongs to the
            // same notification.
            std::lock_guard<std::mutex> guard(m_lock);
            m_states.push_back(state);
            m_values.push_back(m_downloader.GetStateValue());
        }
        // The pause comes after the lock is released, so Saw and States can still look while the
        // telling thread is held.
        if (state == m_nHoldState)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_nHoldMs));
    }
    // Hands out a copy, which the caller can search or compare while further states come in.
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }
    bool Saw(int state)
    {
        const std::vector<int> states = States();
        return std::find(states.begin(), states.end(), state) != states.end();
    }
    // Gives the value of the first time the state was told. A state never told gives -2, which
    // stays distinct from the -1 told for a failed file that has no clip.
    int ValueOf(int state)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (size_t i = 0; i < m_states.size(); ++i) {
            if (m_states[i] == state)
                return m_values[i];
        }
        return -2;
    }

private:
    CStreamDownloader& m_downloader;
    std::mutex m_lock;
    std::vector<int> m_states;
    std::vector<int> m_values;
    std::atomic<int> m_nHoldState{0};
    // With no HoldOn the pause is 0 ms, so it does not matter whether a real state equals the
    // initial m_nHoldState.
    std::atomic<int> m_nHoldMs{0};
};

// What the local player reports of a clip; both times stay -1 when the file does not open.
struct LocalFile
{
    bool opened = false;
    std::int64_t start = -1;
    std::int64_t end = -1;
};

// Opens the clip with the product's own player, as a second opinion beside OpenInPlayer. The file
// is closed again before returning, so a later rename or removal does not meet an open handle.
LocalFile OpenLocally(const std::string& path)
{
    LocalFile file;
    CPlaybackLocal player;
    file.opened = player.OpenFile(path, 0);
    if (file.opened) {
        file.start = player.GetFileStartTime();
        file.end = player.GetFileEndTime();
        player.CloseFile();
    }
    return file;
}

constexpr std::int64_t kFrameMs = 40; // the test site's 25 frames a second

// A file any player opens as MP4, whose frames come every 40 ms from its first one without
// a gap or a repeat and decode cleanly; gives what the player saw.
PlayerView ExpectWholeMp4(const std::string& path)
{
    // Decoding is asked for because the decoded and damaged counts below depend on it.
    const PlayerView view = OpenInPlayer(path, PlayerDecode::Yes);
    EXPECT_TRUE(view.bOpened) << path;
    // FFmpeg's name for its MOV and MP4 demuxer, compared whole: an .mp4 name on another container
    // fails here.
    EXPECT_EQ(view.formatName, "mov,mp4,m4a,3gp,3g2,mj2") << path;
    EXPECT_TRUE(view.bFirstFrameKey) << path;
    // Frame 0 has to be at 0 ms, frame 1 at 40 ms, frame 25 at 1000 ms. With no frames the loop
    // checks nothing, so callers also check videoFrames.
    for (std::size_t i = 0; i < view.videoTimesMs.size(); ++i) {
        if (view.videoTimesMs[i] != static_cast<std::int64_t>(i) * kFrameMs) {
            ADD_FAILURE() << path << ": frame " << i << " at " << view.videoTimesMs[i] << " ms";
            // One lost or repeated frame shifts all those after it, so the first mismatch is
            // reported and the rest are left out.
            break;
        }
    }
    EXPECT_EQ(view.decodedFrames, view.videoFrames) << path;
    EXPECT_EQ(view.damagedFrames, 0) << path;
    // The tolerance is a little over one frame: 50 frames should last 2.000 s, and 1.955 to 2.045
    // s passes.
    EXPECT_NEAR(view.durationSeconds, view.videoFrames * kFrameMs / 1000.0, 0.045) << path;
    return view;
}

class StreamDownloaderTest : public CRecordingSiteTest
{
protected:
    // Points the video folder into a temporary directory before any download starts. The parameter
    // manager has to be initialised first, since the folder is set on the object it hands out.
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        CSystemParamMgr::GetInstance()->Init();
        CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
        ASSERT_NE(pParam, nullptr);
        ASSERT_TRUE(pParam->SetVideoFile(m_mediaDir.filePath("video").toStdString()));
        m_userId = Login("DVR-1");
        ASSERT_GE(m_userId, 0);
    }
    void TearDown() override
    {
        DLK_Logout_V30(m_userId);
        CSystemParamMgr::GetInstance()->Fini();
        CRecordingSiteTest::TearDown();
    }
    // A complete parameter set for channel 1 of the given login; passing -1 gives one without a
    // valid login. The keys 7 and 3 come back in the clip rows and in the names of unfinished
    // files. The slash in the stream name is deliberate: it cannot stand in a file name, and the
    // clips are expected to begin with "Lobby_Door_1_".
    std::unique_ptr<CStreamDownloaderParam> Param(std::int32_t user)
    {
        auto param = std::make_unique<CStreamDownloaderParam>();
        param->LoginHandles[CStreamDownloaderParam::kSourceDevice] = user;
        param->ChannelNos[CStreamDownloaderParam::kSourceDevice] = 1;
        param->StreamLSH = 7;
        param->ChannelLSH = 3;
        param->GroupName = "Lobby";
        param->StreamName = "Door/1";
        return param;
    }
    // The time range is wide enough for all the clips made here, so the stream key 7 does the
    // selecting. Event clips carry -1 as their stream key and need a query of their own.
    std::vector<tagClipFileData> Clips()
    {
        std::vector<tagClipFileData> clips;
        CFileMgr::GetInstance()->QueryClipFiles(clips, 0, 4102444800LL, 7);
        return clips;
    }

    CTempAppDir m_appDir;
    // Deletes itself with the clips in it when the fixture is destroyed, which is after TearDown
    // has run.
    QTemporaryDir m_mediaDir;
    std::int32_t m_userId = -1;
};

TEST_F(StreamDownloaderTest, ByTimeMakesOneClipPerSegment)
{
    // The files cover 10:00:00 to 10:00:04 and 10:00:04 to 10:00:10. The request for 10:00:02 to
    // 10:00:06 takes the end of the first and the beginning of the second, so two clips of two
    // seconds are expected.
    CDVRContinuousFile first("a", 400000, Yesterday(10), Yesterday(10, 0, 4), 0, false);
    CDVRContinuousFile second("b", 600000, Yesterday(10, 0, 4), Yesterday(10, 0, 10), 0, false);
    CStreamDownloader downloader;
    CDownloadStates states(downloader);
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    ASSERT_TRUE(downloader.Download({&first, &second}, Yesterday(10, 0, 2), Yesterday(10, 0, 6)));
    EXPECT_TRUE(downloader.IsDownloading());
    // The parameters cannot be exchanged while a download is using them.
    EXPECT_FALSE(downloader.SetParam(Param(m_userId)));
    EXPECT_TRUE(WaitFor([&] { return states.Saw(CStreamDownloader::StateDownloadEnd); }));
    // A download by time tells no StateFileStart, unlike one by file list; there is one
    // StateFileEnd for each segment.
    const std::vector<int> expected{CStreamDownloader::StateDownloadStart,
                                    CStreamDownloader::StateFileEnd,
                                    CStreamDownloader::StateFileEnd,
                                    CStreamDownloader::StateDownloadEnd};
    EXPECT_EQ(states.States(), expected);
    EXPECT_EQ(downloader.GetDownloadPercent(), 100);

    std::vector<tagClipFileData> clips = Clips();
    ASSERT_EQ(clips.size(), 2u);
    // Sorted by start time so that the comparison does not depend on the order the query returns.
    std::sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) {
        return a.FileStartTime < b.FileStartTime;
    });
    const std::int64_t bounds[][2] = {{Yesterday(10, 0, 2), Yesterday(10, 0, 4)},
                                      {Yesterday(10, 0, 4), Yesterday(10, 0, 6)}};
    for (int i = 0; i < 2; ++i) {
        const tagClipFileData& clip = clips[static_cast<size_t>(i)];
        EXPECT_EQ(clip.FileStartTime, bounds[i][0]);
        EXPECT_EQ(clip.FileStopTime, bounds[i][1]);
        EXPECT_EQ(clip.ChannelLSH, 3);
        EXPECT_TRUE(QFileInfo(clip.FilePath).fileName().startsWith("Lobby_Door_1_"));
        EXPECT_TRUE(QFileInfo(clip.FilePath).fileName().endsWith(".mp4"));
        EXPECT_EQ(clip.FileSize, QFileInfo(clip.FilePath).size());
        // The row holds the picture as a bare file name, which is looked up in the clip's own
        // folder.
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(clip.FilePath).dir().filePath(clip.Picture)));
        const LocalFile local = OpenLocally(clip.FilePath);
        ASSERT_TRUE(local.opened) << clip.FilePath;
        // The player's times may lie inside the segment but not beyond it: media spilling over
        // from the neighbouring segment would fail here.
        EXPECT_GE(local.start, bounds[i][0]);
        EXPECT_LE(local.end, bounds[i][1]);
        EXPECT_GE(local.end - local.start, 1);
        // Every frame of the two seconds, up to the segment's end.
        EXPECT_EQ(ExpectWholeMp4(clip.FilePath).videoFrames, 2 * 1000 / kFrameMs);
    }
}

TEST_F(StreamDownloaderTest, AFileCutMidStreamIsKeptAndResumedToTheEnd)
{
    CDVRContinuousFile file("a", 600000, Yesterday(12), Yesterday(12, 0, 5), 0, false);
    CStreamDownloader downloader;
    CDownloadStates states(downloader);
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    // Cuts one play while it is running; the plays after it are not affected by this fault.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playcut", DLK_ERR_RECEIVE, 1);
    ASSERT_TRUE(downloader.Download({&file}, kNone, kNone));
    ASSERT_TRUE(WaitFor([&] { return states.Saw(CStreamDownloader::StateDownloadException); }));
    // The value told with the exception is the key of the row under which the partial clip was
    // kept, and the resume needs it.
    const int keptLSH = states.ValueOf(CStreamDownloader::StateDownloadException);
    ASSERT_GE(keptLSH, 0);
    tagClipFileData part;
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFile(keptLSH, part));
    const LocalFile cut = OpenLocally(part.FilePath);
    ASSERT_TRUE(cut.opened);
    // The recording runs to 12:00:05, so an end before 12:00:04 proves that part of it is missing
    // and that the resume has work to do.
    EXPECT_LT(cut.end, Yesterday(12, 0, 4));
    EXPECT_GT(ExpectWholeMp4(part.FilePath).videoFrames, 0);

    // A resume whose stream never delivers leaves the earlier part and its row alone.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playsilent", 0, 1);
    // The two lists go together: file 0 of the list continues the clip with row keptLSH. The
    // vector type is written out to select the overload for file lists, as a bare {0} and
    // {keptLSH} could also stand for the two times of the other one.
    EXPECT_FALSE(downloader.Download({&file}, std::vector<std::int32_t>{0}, {keptLSH}));
    EXPECT_TRUE(QFileInfo::exists(part.FilePath));
    tagClipFileData survived;
    EXPECT_TRUE(CFileMgr::GetInstance()->GetClipFile(keptLSH, survived));

    // The first observer already holds the exception from the cut, so a new one is needed to show
    // that the resumed download tells none.
    CDownloadStates resumedStates(downloader);
    ASSERT_TRUE(downloader.Download({&file}, std::vector<std::int32_t>{0}, {keptLSH}));
    EXPECT_TRUE(WaitFor([&] { return resumedStates.Saw(CStreamDownloader::StateDownloadEnd); }));
    EXPECT_FALSE(resumedStates.Saw(CStreamDownloader::StateDownloadException));
    // The same row, now holding the whole recording; its name, picture and times follow
    // what the file holds, not where it was cut.
    ASSERT_EQ(Clips().size(), 1u);
    tagClipFileData whole;
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFile(keptLSH, whole));
    EXPECT_EQ(whole.FileSize, QFileInfo(whole.FilePath).size());
    EXPECT_GT(whole.FileSize, part.FileSize);
    const LocalFile resumed = OpenLocally(whole.FilePath);
    ASSERT_TRUE(resumed.opened);
    // The resumed clip still begins where the kept part began: the continuation is added behind it
    // and does not replace it.
    EXPECT_EQ(resumed.start, cut.start);
    // The times are in whole seconds, so the last frames before 12:00:05 may be reported as
    // 12:00:04.
    EXPECT_GE(resumed.end, Yesterday(12, 0, 4));
    EXPECT_EQ(whole.FileStartTime, resumed.start);
    EXPECT_EQ(whole.FileStopTime, resumed.end);
    const QString wholeName = QFileInfo(whole.FilePath).fileName();
    EXPECT_EQ(wholeName, QString::fromUtf8(whole.FileName));
    // The name contains the start and end of what the file holds, so a clip that has grown also
    // gets a new name.
    EXPECT_TRUE(wholeName.contains("_" + QString::fromStdString(TimeToTimeString(resumed.start))
                                   + "_" + QString::fromStdString(TimeToTimeString(resumed.end))
                                   + "_"))
        << wholeName.toStdString();
    // The old name carried the end of the cut part; after the resume no file may remain under it.
    EXPECT_FALSE(QFileInfo::exists(part.FilePath)) << part.FilePath;
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(whole.FilePath).dir().filePath(whole.Picture)))
        << whole.Picture;
    // One file with each frame of the five seconds once.
    EXPECT_EQ(ExpectWholeMp4(whole.FilePath).videoFrames, 5 * 1000 / kFrameMs);
    // The continuation is collected beside the clip under this ending, and nothing of it may
    // remain once it is joined.
    EXPECT_FALSE(QFileInfo::exists(QString(whole.FilePath) + ".resume"));
}

// A short file ends on the worker at once; the start is told first all the same, even when
// the starting thread is held up while it tells it.
TEST_F(StreamDownloaderTest, TheStartIsToldBeforeTheEnd)
{
    CDVRContinuousFile file("a", 100000, Yesterday(12), Yesterday(12, 0, 1), 0, false);
    CStreamDownloader downloader;
    CDownloadStates states(downloader);
    // Holds the starting thread for 800 ms while it tells the file start, long enough for the
    // worker to get ahead on a recording of one second. Set before Download, as the state is told
    // during that call.
    states.HoldOn(CStreamDownloader::StateFileStart, 800);
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    ASSERT_TRUE(downloader.Download({&file}, kNone, kNone));
    ASSERT_TRUE(WaitFor([&] { return states.Saw(CStreamDownloader::StateDownloadEnd); }));
    // In a download by list the file's start comes before the start of the whole download, and
    // both come before any end.
    const std::vector<int> expected{CStreamDownloader::StateFileStart,
                                    CStreamDownloader::StateDownloadStart,
                                    CStreamDownloader::StateFileEnd,
                                    CStreamDownloader::StateDownloadEnd};
    EXPECT_EQ(states.States(), expected);
}

TEST_F(StreamDownloaderTest, ADownloadStoppedMidwayIsAnMp4FileUpToWhereItStopped)
{
    CDVRContinuousFile file("a", 60000000, Yesterday(15), Yesterday(15, 30), 0, false);
    CStreamDownloader downloader;
    CDownloadStates states(downloader);
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    ASSERT_TRUE(downloader.Download({&file}, kNone, kNone));
    // Slow enough that the half hour is far from done when the operator stops.
    ASSERT_TRUE(downloader.SetDownloadSpeed(64));
    // Stopping waits until more than 64 KiB has arrived, so that there is something to keep as a
    // clip.
    ASSERT_TRUE(WaitFor([&] { return downloader.GetDownloadedBytes() > 64 * 1024; }));
    downloader.StopDownload(false);
    // Checked without waiting: the stop has to have been told by the time StopDownload returns.
    EXPECT_TRUE(states.Saw(CStreamDownloader::StateDownloadStop));
    EXPECT_FALSE(states.Saw(CStreamDownloader::StateDownloadEnd));

    const std::vector<tagClipFileData> clips = Clips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].FileSize, QFileInfo(clips[0].FilePath).size());
    const PlayerView view = ExpectWholeMp4(clips[0].FilePath);
    EXPECT_GT(view.videoFrames, 0);
    // Fewer than the 1800 seconds of the full half hour, so the clip really ends early and was not
    // completed before the stop.
    EXPECT_LT(view.durationSeconds, 30 * 60);
    const LocalFile local = OpenLocally(clips[0].FilePath);
    ASSERT_TRUE(local.opened);
    EXPECT_EQ(local.start, Yesterday(15));
    // The row holds what the file holds, not the half hour asked for.
    EXPECT_EQ(clips[0].FileStartTime, local.start);
    EXPECT_EQ(clips[0].FileStopTime, local.end);
}

// The disk fills during a download: the download ends at once as failed and says the disk
// is full; what is left is a closed MP4 file of its whole fragments, registered with the
// length it holds (the next download of the file goes on from it), and nothing else.
TEST_F(StreamDownloaderTest, AFullDiskEndsTheDownloadWithAPlayableRegisteredPart)
{
    CSmallDisk disk(1024);
    // Where no small file system can be mounted the test is skipped, as it cannot fill a disk any
    // other way.
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    // Replaces the folder chosen in SetUp, before the download creates its file, so that the clip
    // goes onto the small disk.
    ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetVideoFile(
        disk.FilePath("video").toStdString()));
    CDVRContinuousFile file("a", 60000000, Yesterday(15), Yesterday(15, 30), 0, false);
    CStreamDownloader downloader;
    CDownloadStates states(downloader);
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    ASSERT_TRUE(downloader.Download({&file}, kNone, kNone));
    ASSERT_TRUE(WaitFor([&] { return states.Saw(CStreamDownloader::StateDownloadException); },
                        60000));
    EXPECT_FALSE(downloader.IsDownloading());
    EXPECT_TRUE(downloader.IsDiskFull());
    // The split gives two numbers: the kind, with the module in the upper 16 bits and the library
    // below it, and the library's own error number.
    int kind = 0;
    int number = 0;
    downloader.SplitErrorCode(kind, number);
    EXPECT_EQ(kind, ERROR_MODULE_PLAYBACK << 16 | ERROR_LIBRARY_CACHESTORE);
    EXPECT_EQ(number, -10); // "The disk is full."
    EXPECT_EQ(downloader.GetFinishedIndex(), 0);
    EXPECT_FALSE(states.Saw(CStreamDownloader::StateDownloadEnd));

    const std::vector<tagClipFileData> clips = Clips();
    ASSERT_EQ(clips.size(), 1u);
    // The exception names the row of the part that was kept, as it does after a cut stream, so the
    // same resume can pick it up.
    EXPECT_EQ(states.ValueOf(CStreamDownloader::StateDownloadException), clips[0].LSH);
    EXPECT_EQ(clips[0].FileSize, QFileInfo(clips[0].FilePath).size());
    const PlayerView view = ExpectWholeMp4(clips[0].FilePath);
    EXPECT_GT(view.videoFrames, 0);
    const LocalFile local = OpenLocally(clips[0].FilePath);
    ASSERT_TRUE(local.opened);
    EXPECT_EQ(clips[0].FileStartTime, local.start);
    EXPECT_EQ(clips[0].FileStopTime, local.end);
    EXPECT_LT(local.end, Yesterday(15, 30));
    // Only the clip and its picture when there was room for all of it: never a cut one.
    for (const QString& name : disk.Files()) {
        EXPECT_TRUE(name.endsWith(".mp4") || name.endsWith(".jpg")) << name.toStdString();
        if (name.endsWith(".jpg")) {
            QFile picture(disk.FilePath(name));
            ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
            // FF D9 is the marker that ends a JPEG image. A picture whose writing broke off for
            // lack of room would not end with it.
            EXPECT_TRUE(picture.readAll().endsWith("\xFF\xD9")) << name.toStdString();
        }
    }
    // An empty picture name is accepted, since the disk may have had no room for one. If the row
    // does name a picture, that file has to exist.
    if (clips[0].Picture[0] != '\0')
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(clips[0].FilePath).dir().filePath(clips[0].Picture)));
}

// A file of the list whose earlier part was removed (to make room, say) starts over instead
// of failing, and a file the device refuses is told as failed while the others come.
TEST_F(StreamDownloaderTest, AContinuationWithoutItsEarlierPartStartsOverAndTheListGoesOn)
{
    CDVRContinuousFile refused("r", 100000, Yesterday(11), Yesterday(11, 0, 2), 0, false);
    CDVRContinuousFile continued("c", 600000, Yesterday(12), Yesterday(12, 0, 5), 0, false);
    CDVRContinuousFile last("l", 100000, Yesterday(16), Yesterday(16, 0, 2), 0, false);
    CStreamDownloader downloader;
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    int keptLSH = -1;
    {
        // The observer lives in this block alone, so the states of the first download do not mix
        // with the sequence compared below.
        CDownloadStates states(downloader);
        s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playcut", DLK_ERR_RECEIVE, 1);
        ASSERT_TRUE(downloader.Download({&continued}, kNone, kNone));
        ASSERT_TRUE(WaitFor([&] { return states.Saw(CStreamDownloader::StateDownloadException); }));
        keptLSH = states.ValueOf(CStreamDownloader::StateDownloadException);
    }
    tagClipFileData part;
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFile(keptLSH, part));
    // The file goes but its row stays, so the resume is given a key that leads to a clip no longer
    // on disk.
    ASSERT_TRUE(QFile::remove(part.FilePath));

    CDownloadStates states(downloader);
    // The fault hits one playback, the first to be opened, which is that of the refused file; the
    // two after it open normally.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playback", DLK_ERR_RECEIVE, 1);
    // Index 1 is the continued file, counted in this list, where it now stands behind the refused
    // one.
    ASSERT_TRUE(downloader.Download({&refused, &continued, &last}, std::vector<std::int32_t>{1},
                                    {keptLSH}));
    ASSERT_TRUE(WaitFor([&] { return states.Saw(CStreamDownloader::StateDownloadEnd); }));
    // The refused file tells an exception and no start. StateDownloadStart comes once, after the
    // first file that really starts, and the list ends with StateDownloadEnd in spite of the
    // refusal.
    const std::vector<int> expected{CStreamDownloader::StateFileException,
                                    CStreamDownloader::StateFileStart,
                                    CStreamDownloader::StateDownloadStart,
                                    CStreamDownloader::StateFileEnd,
                                    CStreamDownloader::StateFileStart,
                                    CStreamDownloader::StateFileEnd,
                                    CStreamDownloader::StateDownloadEnd};
    EXPECT_EQ(states.States(), expected);
    // Nothing was received for the refused file, so no clip row goes with its exception.
    EXPECT_EQ(states.ValueOf(CStreamDownloader::StateFileException), -1);
    // The new file takes the row of the removed part; the two files are whole clips.
    std::vector<tagClipFileData> clips = Clips();
    // Two rows for three files: the refused one leaves none.
    ASSERT_EQ(clips.size(), 2u);
    std::sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) {
        return a.FileStartTime < b.FileStartTime;
    });
    EXPECT_EQ(clips[0].LSH, keptLSH);
    EXPECT_TRUE(QFileInfo::exists(clips[0].FilePath)) << clips[0].FilePath;
    EXPECT_EQ(clips[0].FileSize, QFileInfo(clips[0].FilePath).size());
    EXPECT_EQ(clips[0].FileStartTime, Yesterday(12));
    // All 125 frames are there, not just those behind the earlier cut: starting over means from
    // the beginning of the recording.
    EXPECT_EQ(ExpectWholeMp4(clips[0].FilePath).videoFrames, 5 * 1000 / kFrameMs);
    EXPECT_EQ(clips[1].FileStartTime, Yesterday(16));
    EXPECT_EQ(ExpectWholeMp4(clips[1].FilePath).videoFrames, 2 * 1000 / kFrameMs);
}

// A client killed while it downloads leaves its file under the temporary name, unclosed and
// unregistered; the next start finishes it as a clip of what it holds, closed and named as
// a download's (an event download's too, which has no group entry), and removes what holds
// nothing whole and a continuation of a clip that never finished. The operator's own files
// in the video folder stay, as does a part whose keys name no camera of this client.
TEST_F(StreamDownloaderTest, FilesLeftByAKilledClientAreFinishedAtTheNextStart)
{
    // The camera the downloads are of: channel 3, its group entry 7.
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelNo) "
                              "VALUES (3, 'Door', 1, 1);"));
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH) "
                              "VALUES (7, 'Door/1', 1, 3);"));
    CDVRContinuousFile file("a", 60000000, Yesterday(15), Yesterday(15, 30), 0, false);
    CStreamDownloader downloader;
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    ASSERT_TRUE(downloader.Download({&file}, kNone, kNone));
    // At a low rate the file is still being written while the copies are made below.
    ASSERT_TRUE(downloader.SetDownloadSpeed(64));
    // What the disk holds of the file being written, as a kill would leave it.
    const QString day = m_mediaDir.filePath("video/") +
                        QString::fromStdString(TimeToTimeString(Yesterday(15)).substr(0, 8));
    QString left;
    // Waits until exactly one working file exists and has reached 96 KiB, so that the copies hold
    // some whole fragments to recover.
    ASSERT_TRUE(WaitFor([&] {
        const QStringList parts = QDir(day).entryList({"*.part-*"}, QDir::Files);
        if (parts.size() != 1 || QFileInfo(day + "/" + parts[0]).size() < 96 * 1024)
            return false;
        left = day + "/" + parts[0];
        return true;
    }, 60000));
    // The two numbers behind ".part-" are the channel key and the stream key. "3-7" is the camera
    // inserted above, "3--1" is channel 3 with stream key -1 for an event download, and "999-999"
    // matches no row.
    const QString killed = day + "/Lobby_Door_1_99.part-3-7";
    const QString killedEvent = day + "/Lobby_Door_1_95.part-3--1";
    const QString unknownCamera = day + "/Lobby_Door_1_94.part-999-999";
    // Copied while the download is running, so the copies are in the unclosed state a killed
    // client would leave.
    for (const QString& path : {killed, killedEvent, unknownCamera})
        ASSERT_TRUE(QFile::copy(left, path)) << path.toStdString();
    // The original itself ends in the regular way and becomes a registered clip. It is the one row
    // that exists before the clean-up.
    downloader.StopDownload(false);
    ASSERT_EQ(Clips().size(), 1u);
    // Stands for a continuation of that finished clip which broke off: the clip has to survive the
    // clean-up, this file does not.
    const QString unfinished = QString::fromUtf8(Clips()[0].FilePath) + ".resume";
    // Carries a download's name and valid keys, but gets text as its content below, so there is
    // nothing in it to recover.
    const QString empty = day + "/Lobby_Door_1_98.part-3-7";
    const QString holiday = m_mediaDir.filePath("video/holiday");
    ASSERT_TRUE(QDir().mkpath(holiday));
    // Names that come close to those of a download without being one. notes.part-3-7 lies in the
    // day folder and even ends in valid keys, and the two .resume files stand beside no clip of
    // that name.
    const QStringList theOperators = {holiday + "/trip.part-1.zip", holiday + "/trip.part-2.zip",
                                      holiday + "/meeting.part-a-b.txt", holiday + "/plan.resume",
                                      day + "/Lobby_Door_1_97_x.mp4.resume",
                                      day + "/notes.part-3-7"};
    // These files all get the same text. The one under a download's name goes and notes.part-3-7
    // stays, so the content cannot be what decides between them.
    for (const QString& path : QStringList{unfinished, empty} + theOperators) {
        QFile junk(path);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly)) << path.toStdString();
        junk.write("not a file of ours");
    }

    // Counts the clips that were finished, killed and killedEvent. The files that were merely
    // removed are not in the number.
    EXPECT_EQ(CStreamDownloader::FinishInterruptedDownloads(), 2);
    for (const QString& path : theOperators + QStringList{unknownCamera})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : {killed, killedEvent, empty, unfinished})
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QDir(day).entryList({"*.finished"}, QDir::Files).isEmpty());
    // Removing the broken continuation must not take the clip beside it along.
    EXPECT_TRUE(QFileInfo::exists(QString::fromUtf8(Clips()[0].FilePath)));
    std::vector<tagClipFileData> clips = Clips();
    std::vector<tagClipFileData> eventClips;
    // The recovered event clip is stored with stream key -1, which Clips() does not ask for.
    CFileMgr::GetInstance()->QueryClipFiles(eventClips, 0, 4102444800LL, -1);
    clips.insert(clips.end(), eventClips.begin(), eventClips.end());
    // The stopped download, the recovered camera clip and the recovered event clip.
    ASSERT_EQ(clips.size(), 3u);
    struct Finished
    {
        const char* nameEnd;
        int streamLSH;
    };
    for (const Finished& expected : {Finished{"_99.mp4", 7}, Finished{"_95.mp4", -1}}) {
        SCOPED_TRACE(expected.nameEnd);
        // The number at the end of the working name is kept in the final one, so "_99.mp4" finds
        // the clip made from the file with 99.
        const auto finished = std::find_if(clips.begin(), clips.end(), [&](const auto& clip) {
            return QString::fromUtf8(clip.FileName).endsWith(expected.nameEnd);
        });
        ASSERT_NE(finished, clips.end());
        EXPECT_EQ(finished->ChannelLSH, 3);
        EXPECT_EQ(finished->StreamLSH, expected.streamLSH);
        EXPECT_EQ(finished->FileSize, QFileInfo(finished->FilePath).size());
        const PlayerView view = ExpectWholeMp4(finished->FilePath);
        EXPECT_GT(view.videoFrames, 0);
        const LocalFile local = OpenLocally(finished->FilePath);
        ASSERT_TRUE(local.opened);
        EXPECT_EQ(finished->FileStartTime, local.start);
        EXPECT_EQ(finished->FileStopTime, local.end);
        // The start and end put into the name come from the recovered content, since the working
        // name held neither.
        EXPECT_TRUE(QString::fromUtf8(finished->FileName)
                        .startsWith("Lobby_Door_1_"
                                    + QString::fromStdString(TimeToTimeString(local.start)) + "_"
                                    + QString::fromStdString(TimeToTimeString(local.end))));
    }
    // A second run finds nothing more to finish. The part with the unknown camera is still there
    // and is not counted either time.
    EXPECT_EQ(CStreamDownloader::FinishInterruptedDownloads(), 0);
    for (const QString& path : theOperators + QStringList{unknownCamera})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(StreamDownloaderTest, RefusalsLeaveNothingBehind)
{
    CDVRContinuousFile file("a", 1000, Yesterday(13), Yesterday(13, 0, 5), 0, false);
    CStreamDownloader downloader;
    // No parameters have been set yet, so there is nothing to download with.
    EXPECT_FALSE(downloader.Download({&file}, kNone, kNone));
    // SetParam accepts a login of -1; it is Download that refuses it, with an error code of its
    // own.
    ASSERT_TRUE(downloader.SetParam(Param(-1)));
    EXPECT_FALSE(downloader.Download({&file}, kNone, kNone));
    EXPECT_EQ(downloader.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                            CStreamDownloader::DOWNLOADER_ERROR_DEVICE_LOGIN));
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    // The range ends one second before it starts.
    EXPECT_FALSE(downloader.Download({&file}, Yesterday(13, 0, 3), Yesterday(13, 0, 2)));
    // One index but no row key to go with it: the two lists have to be of equal length.
    EXPECT_FALSE(downloader.Download({&file}, {0}, kNone));

    // A stream that never delivers: refused after the wait, and its file is gone.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playsilent", 0, 1);
    EXPECT_FALSE(downloader.Download({&file}, kNone, kNone));
    EXPECT_EQ(downloader.GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                            CStreamDownloader::DOWNLOADER_ERROR_NO_DATA));
    EXPECT_FALSE(downloader.IsDownloading());
    // The folder for the day may stay behind, but no file in it or directly in the video folder
    // may.
    EXPECT_TRUE(QDir(m_mediaDir.filePath("video")).entryList(QDir::Files).isEmpty());
    const QStringList days = QDir(m_mediaDir.filePath("video")).entryList(QDir::Dirs
                                                                          | QDir::NoDotAndDotDot);
    for (const QString& day : days)
        EXPECT_TRUE(QDir(m_mediaDir.filePath("video/" + day)).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Clips().empty());
}

TEST_F(StreamDownloaderTest, ADownloadAsksTheDeviceForItsFullRateUnlessTheOperatorSetOne)
{
    CDVRContinuousFile file("a", 60000000, Yesterday(14), Yesterday(14, 30), 0, false);
    // The send rates of the device's open plays, as the simulator reports them.
    auto DevicePlayRates = [](const char* device) {
        std::vector<qint64> rates;
        for (const QJsonValue& entry : s_pSite->Simulator().Status().value("devices").toArray()) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() != QLatin1String(device))
                continue;
            for (const QJsonValue& value : status.value("playRatesKiB").toArray())
                rates.push_back(value.toInteger());
        }
        return rates;
    };
    CStreamDownloader downloader;
    ASSERT_TRUE(downloader.SetParam(Param(m_userId)));
    ASSERT_TRUE(downloader.Download({&file}, Yesterday(14), Yesterday(14, 30)));
    // No speed has been set so far, so this is the rate the downloader asks for by itself.
    EXPECT_EQ(DevicePlayRates("DVR-1"),
              std::vector<qint64>{CStreamDownloader::kUnpacedRateKiB});
    // The new speed reaches the play that is already running; the list still has one entry, now
    // 256.
    ASSERT_TRUE(downloader.SetDownloadSpeed(256));
    EXPECT_EQ(DevicePlayRates("DVR-1"), std::vector<qint64>{256});
    downloader.StopDownload(false);
}

TEST(DownloadRangeTest, ExpectedBytesCountEachFilesShareOfTheRange)
{
    // Sizes and times are plain numbers here, as the calculation needs neither a device nor a
    // login. A file's last second counts as part of it: 0 to 100 is 101 seconds.
    CDVRContinuousFile before("a", 1000, 0, 100, 0, false);
    CDVRContinuousFile inside("b", 500, 200, 300, 0, false);
    // 1010 bytes over 101 seconds are 10 bytes a second. The range covers seconds 300 to 349,
    // which is 50 seconds or 500 bytes.
    CDVRContinuousFile across("c", 1010, 300, 400, 0, false);
    CDVRContinuousFile after("d", 9999, 500, 600, 0, false);
    // [150, 349]: none of the first, all of the second, 50 of 101 seconds of the third.
    EXPECT_EQ(CStreamDownloader::ExpectedRangeBytes({&before, &inside, &across, &after}, 150, 349),
              500 + 500);
    // The file ends on the very second the range begins. Touching at that one point counts as no
    // share, so the result is 0 and not one second's worth of bytes.
    EXPECT_EQ(CStreamDownloader::ExpectedRangeBytes({&before}, 100, 200), 0);
}

} // namespace
