// Clips of a play stream in file mode: cut from the key frame in the history ring on,
// named after the camera, finished with their times and told to observers.
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/MediaCore/PlayStream/PlayStream.h"

#include "RecordingStreams.h"
#include <streamformat/ContainerReader.h>
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

class CClipStates : public CObserver
{
public:
    explicit CClipStates(CPlayStream& play)
        : m_play(play)
    {
        Attach(&m_play);
    }
    ~CClipStates() override { Detach(&m_play); }
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_play.GetNotifiedState());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }

private:
    CPlayStream& m_play;
    std::mutex m_lock;
    std::vector<int> m_states;
};

class PlayStreamClipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        CSystemParamMgr::GetInstance()->Init();
        SetVideoFolder(m_appDir.FilePath("video"));
        m_description.iChannelLSH = 3;
        m_description.iStreamLSH = 5;
        m_description.strFirstName = "Group/..";
        m_description.strSecondName = "Cam\n1";
    }
    void TearDown() override { CSystemParamMgr::GetInstance()->Fini(); }

    static void SetVideoFolder(const QString& folder)
    {
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetVideoFile(
            folder.toStdString()));
    }
    // Stream bytes from one frame's first packet to another's (or the end).
    static void Feed(CPlayStream& play, const MemoryStream& stream, int fromFrame, int toFrame)
    {
        const std::size_t begin = stream.frames[fromFrame].startOffset;
        const std::size_t end = toFrame < static_cast<int>(stream.frames.size())
            ? stream.frames[toFrame].startOffset : stream.bytes.size();
        for (std::size_t at = begin; at < end; at += 3000) {
            const uint32_t size = static_cast<uint32_t>(std::min<std::size_t>(3000, end - at));
            ASSERT_EQ(play.InputData(stream.bytes.data() + at, size), CPlayStream::INPUT_TAKEN);
        }
    }
    static bool OpenFileMode(CPlayStream& play, const MemoryStream& stream)
    {
        return play.Open(stream.bytes.data(), 40, 0, CPlayStream::FULL_MODE_WAIT,
                         CPlayStream::OPEN_MODE_FILE);
    }

    CTempAppDir m_appDir;
    tagPlayStreamDescription m_description;
};

} // namespace

namespace {

// The video frames of an MP4 clip, with their wall-clock times; empty when it is no MP4.
std::vector<streamformat::AccessUnit> ReadMp4Frames(const std::string& path)
{
    std::vector<streamformat::AccessUnit> frames;
    streamformat::ContainerReader reader;
    if (!reader.Open(path))
        return frames;
    streamformat::AccessUnit unit;
    while (reader.Next(&unit)) {
        if (unit.kind == streamformat::AccessUnit::Video)
            frames.push_back(unit);
    }
    return frames;
}

} // namespace

TEST_F(PlayStreamClipTest, ClipStartsAtTheRingsKeyFrameAndFinishesAsAFileThatPlays)
{
    const MemoryStream stream = MakeMemoryStream(100, 25);
    ASSERT_EQ(stream.frames.size(), 100u);
    CPlayStream play;
    CClipStates states(play);
    ASSERT_TRUE(OpenFileMode(play, stream));
    // Joined inside a GOP: the ring's first key frame is frame 25.
    Feed(play, stream, 13, 60);
    ASSERT_TRUE(play.StartClips(m_description, -1));
    EXPECT_TRUE(play.IsClipping());
    EXPECT_TRUE(play.StartClips(m_description, -1));
    Feed(play, stream, 60, 100);
    play.StopClips();
    EXPECT_FALSE(play.IsClipping());
    ASSERT_EQ(states.States(), std::vector<int>{CPlayStream::PLAY_STREAM_STATE_CLIP_DONE});

    const tagClipFileData clip = play.GetLastClip();
    const std::string path = play.GetLastClipPath();
    EXPECT_EQ(std::string(clip.FilePath), path);
    EXPECT_EQ(clip.ChannelLSH, 3);
    EXPECT_EQ(clip.StreamLSH, 5);
    EXPECT_EQ(clip.FileType, 1);
    const QFileInfo info(QString::fromStdString(path));
    EXPECT_EQ(info.absolutePath(), QDir(m_appDir.FilePath("video/20250101")).absolutePath());
    // Names from the description cannot leave the folder or carry control characters.
    EXPECT_TRUE(info.fileName().startsWith("Group___Cam_1_20250101120001_20250101120003_"))
        << info.fileName().toStdString();
    EXPECT_TRUE(info.fileName().endsWith(".mp4"));
    EXPECT_EQ(clip.FileSize, info.size());
    EXPECT_EQ(clip.FileStopTime - clip.FileStartTime, 2);

    // A real MP4 file, as downloads and recordings are, carrying its length in its header.
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 8), "ftyp");
    const std::vector<streamformat::AccessUnit> frames = ReadMp4Frames(path);
    ASSERT_EQ(frames.size(), 75u);
    EXPECT_TRUE(frames.front().keyFrame);
    EXPECT_EQ(frames.front().frameTimeMs, stream.frames[25].frameTimeMs);
    EXPECT_EQ(frames.back().frameTimeMs, stream.frames[99].frameTimeMs);
    const PlayerView view = OpenInPlayer(path);
    EXPECT_TRUE(view.bOpened);
    EXPECT_TRUE(view.bFirstFrameKey);
    EXPECT_EQ(view.videoFrames, 75);
    EXPECT_NEAR(view.durationSeconds, 3.0, 0.001);
    if (clip.Picture[0] != '\0') {
        EXPECT_TRUE(QFile::exists(info.absolutePath() + "/" + clip.Picture));
    }
}

TEST_F(PlayStreamClipTest, ClipWithoutKeyFrameInTheRingBeginsAtTheNextKeyFrame)
{
    const MemoryStream stream = MakeMemoryStream(50, 25);
    CPlayStream play;
    ASSERT_TRUE(OpenFileMode(play, stream));
    Feed(play, stream, 3, 20);
    // Nothing shown yet, so the file's start time names the day.
    const int64_t fileStart = QDateTime(QDate(2025, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
    ASSERT_TRUE(play.StartClips(m_description, fileStart));
    // The folder is there; the file begins with the next key frame.
    EXPECT_TRUE(QDir(m_appDir.FilePath("video/20250101")).exists());
    Feed(play, stream, 20, 50);
    play.Stop(); // ends the clip too
    EXPECT_FALSE(play.IsClipping());
    const std::vector<streamformat::AccessUnit> frames = ReadMp4Frames(play.GetLastClipPath());
    ASSERT_EQ(frames.size(), 25u);
    EXPECT_EQ(frames.front().frameTimeMs, stream.frames[25].frameTimeMs);
    EXPECT_TRUE(OpenInPlayer(play.GetLastClipPath()).bOpened);
}

TEST_F(PlayStreamClipTest, ClipPastItsSizeGoesOnIntoANewFileAtTheNextKeyFrame)
{
    const MemoryStream stream = MakeMemoryStream(150, 25);
    CPlayStream play;
    CClipStates states(play);
    play.SetClipSplitBytes(60 * 1024);
    ASSERT_TRUE(OpenFileMode(play, stream));
    Feed(play, stream, 0, 5);
    ASSERT_TRUE(play.StartClips(m_description, -1));
    std::vector<std::string> files;
    for (int frame = 5; frame < 150; frame += 5) {
        Feed(play, stream, frame, frame + 5);
        const std::string last = play.GetLastClipPath();
        if (!last.empty() && (files.empty() || files.back() != last))
            files.push_back(last);
    }
    play.StopClips();
    files.push_back(play.GetLastClipPath());
    ASSERT_GE(files.size(), 2u);
    for (int state : states.States())
        EXPECT_EQ(state, CPlayStream::PLAY_STREAM_STATE_CLIP_DONE);

    // Every file is an MP4 file beginning with a key frame; together they hold each frame once.
    std::int64_t nextTimeMs = stream.frames.front().frameTimeMs;
    for (const std::string& file : files) {
        const std::vector<streamformat::AccessUnit> frames = ReadMp4Frames(file);
        ASSERT_FALSE(frames.empty()) << file;
        EXPECT_TRUE(frames.front().keyFrame) << file;
        EXPECT_EQ(frames.front().frameTimeMs, nextTimeMs) << file;
        nextTimeMs = frames.back().frameTimeMs + 40;
        EXPECT_TRUE(OpenInPlayer(file).bOpened) << file;
    }
    EXPECT_EQ(nextTimeMs, stream.frames.back().frameTimeMs + 40);
}

TEST_F(PlayStreamClipTest, ClipsAreRefusedLiveAndWhereTheFolderCannotBeWritten)
{
    const MemoryStream stream = MakeMemoryStream(30, 10);
    CPlayStream play;
    CClipStates states(play);
    ASSERT_TRUE(play.Open(stream.bytes.data(), 40, 0, CPlayStream::FULL_MODE_DROP,
                          CPlayStream::OPEN_MODE_REAL_TIME));
    EXPECT_FALSE(play.StartClips(m_description, -1));
    int kind = 0;
    int number = 0;
    play.SplitErrorCode(kind, number);
    EXPECT_EQ(kind, 3 << 16);
    EXPECT_EQ(number, 0);
    play.StopClips();

    const QString blocked = m_appDir.FilePath("blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SetVideoFolder(blocked);
    ASSERT_TRUE(OpenFileMode(play, stream));
    Feed(play, stream, 0, 30);
    EXPECT_FALSE(play.StartClips(m_description, -1));
    play.SplitErrorCode(kind, number);
    EXPECT_EQ(number, 17);
    EXPECT_FALSE(play.IsClipping());
    EXPECT_TRUE(states.States().empty());
}

namespace {

// Every free decoder port, held until the object goes.
class CAllPortsTaken
{
public:
    CAllPortsTaken()
    {
        int port = -1;
        while (RNDR_GetPort(&port))
            m_ports.push_back(port);
    }
    ~CAllPortsTaken()
    {
        for (int port : m_ports)
            RNDR_FreePort(port);
    }

private:
    std::vector<int> m_ports;
};

} // namespace

TEST_F(PlayStreamClipTest, AClipThatCannotBeReadBackIsKeptAndSplittingGoesOn)
{
    const MemoryStream stream = MakeMemoryStream(150, 25);
    CPlayStream play;
    CClipStates states(play);
    play.SetClipSplitBytes(60 * 1024);
    ASSERT_TRUE(OpenFileMode(play, stream));
    Feed(play, stream, 0, 5);
    ASSERT_TRUE(play.StartClips(m_description, -1));
    std::vector<std::string> files;
    {
        // No port for the player that reads a finished file's times and picture.
        CAllPortsTaken noPorts;
        Feed(play, stream, 5, 150);
        EXPECT_TRUE(play.IsClipping());
        files.push_back(play.GetLastClipPath());
        play.StopClips();
        files.push_back(play.GetLastClipPath());
    }
    const std::vector<int> seen = states.States();
    ASSERT_GE(seen.size(), 2u);
    for (int state : seen)
        EXPECT_EQ(state, CPlayStream::PLAY_STREAM_STATE_CLIP_DONE);
    EXPECT_NE(files[0], files[1]);
    for (const std::string& file : files) {
        EXPECT_GT(ReadWholeFile(file).size(), 40u) << file;
        EXPECT_TRUE(OpenInPlayer(file).bOpened) << file;
    }
    const tagClipFileData clip = play.GetLastClip();
    EXPECT_EQ(std::string(clip.FilePath), files[1]);
    EXPECT_EQ(std::string(clip.Picture), "");
    EXPECT_LE(clip.FileStartTime, clip.FileStopTime);
}

// A full disk ends the clip there, as it ends a recording or a download: the fragments that
// reached the disk stay as a closed clip that plays, with the times it holds.
TEST_F(PlayStreamClipTest, AClipCutShortByAFullDiskKeepsItsWholePart)
{
    CSmallDisk disk(160);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    SetVideoFolder(disk.FilePath("video"));
    const MemoryStream stream = MakeMemoryStream(400, 25);
    CPlayStream play;
    CClipStates states(play);
    ASSERT_TRUE(OpenFileMode(play, stream));
    Feed(play, stream, 0, 5);
    ASSERT_TRUE(play.StartClips(m_description, -1));
    for (int frame = 5; frame < 400 && play.IsClipping(); frame += 5)
        Feed(play, stream, frame, frame + 5);
    ASSERT_FALSE(play.IsClipping()) << "the disk did not fill";
    // Saved, then ended by the failure: the clip's owner registers the file and stops.
    EXPECT_EQ(states.States(), (std::vector<int>{CPlayStream::PLAY_STREAM_STATE_CLIP_DONE,
                                                 CPlayStream::PLAY_STREAM_STATE_CLIP_FAILED}));
    // The owner says why it failed: the disk was full.
    EXPECT_TRUE(play.IsClipDiskFull());

    const tagClipFileData clip = play.GetLastClip();
    const std::string path = play.GetLastClipPath();
    ASSERT_EQ(std::string(clip.FilePath), path);
    EXPECT_EQ(clip.FileSize, QFileInfo(QString::fromStdString(path)).size());
    const std::vector<streamformat::AccessUnit> frames = ReadMp4Frames(path);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.front().keyFrame);
    EXPECT_LT(frames.size(), 395u);
    const PlayerView view = OpenInPlayer(path);
    EXPECT_TRUE(view.bOpened);
    EXPECT_EQ(view.videoFrames, static_cast<int>(frames.size()));
    EXPECT_EQ(clip.FileStopTime - clip.FileStartTime,
              (frames.back().frameTimeMs - frames.front().frameTimeMs) / 1000);
    // Only the clip and its picture (when there was room for all of it: never a cut one).
    for (const QString& name : disk.Files()) {
        EXPECT_TRUE(name.endsWith(".mp4") || name.endsWith(".jpg")) << name.toStdString();
        if (name.endsWith(".jpg")) {
            QFile picture(disk.FilePath(name));
            ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
            EXPECT_TRUE(picture.readAll().endsWith("\xFF\xD9")) << name.toStdString();
            EXPECT_EQ(QFileInfo(name).fileName().toStdString(), std::string(clip.Picture));
        }
    }
}

namespace {

// Takes a snapshot of another stream while this one finishes its clip.
class CSnapshotDuringClipFinish : public CObserver
{
public:
    CSnapshotDuringClipFinish(CPlayStream& clipping, CPlayStream& other)
        : m_clipping(clipping), m_other(other)
    {
        Attach(&m_clipping);
    }
    ~CSnapshotDuringClipFinish() override { Detach(&m_clipping); }
    void Update() override
    {
        if (m_clipping.GetNotifiedState() != CPlayStream::PLAY_STREAM_STATE_CLIP_DONE)
            return;
        // The clipping stream keeps showing frames meanwhile; its drawing must not hold up
        // the other stream's.
        tagPlayStreamDescription description;
        description.strFirstName = "other";
        m_taken = m_other.Snapshot(description, m_path);
    }

    std::string m_path;
    bool m_taken = false;

private:
    CPlayStream& m_clipping;
    CPlayStream& m_other;
};

} // namespace

TEST_F(PlayStreamClipTest, AFinishingClipDoesNotStallOtherWindows)
{
    const MemoryStream stream = MakeMemoryStream(200, 25);
    CPlayStream clipping;
    CPlayStream other;
    ASSERT_TRUE(OpenFileMode(clipping, stream));
    ASSERT_TRUE(OpenFileMode(other, stream));
    Feed(clipping, stream, 0, 200);
    Feed(other, stream, 0, 200);
    ASSERT_TRUE(WaitUntil([&] { return other.GetFrameTime() >= 0; }, 20000));
    ASSERT_TRUE(clipping.StartClips(m_description, -1));
    CSnapshotDuringClipFinish observer(clipping, other);
    observer.m_path = m_appDir.FilePath("other.jpg").toStdString();
    clipping.StopClips();
    EXPECT_TRUE(observer.m_taken);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(observer.m_path)));
    const tagSnapshotFileData last = other.GetLastSnapshot();
    EXPECT_EQ(std::string(last.FilePath), observer.m_path);
    EXPECT_GT(last.FileSize, 0);
}

TEST_F(PlayStreamClipTest, ASnapshotThatCannotBeWrittenGivesTheDecodersReason)
{
    const MemoryStream stream = MakeMemoryStream(200, 25);
    CPlayStream play;
    ASSERT_TRUE(OpenFileMode(play, stream));
    Feed(play, stream, 0, 200);
    ASSERT_TRUE(WaitUntil([&] { return play.GetFrameTime() >= 0; }, 20000));
    // A path below a plain file: the frame comes, the file cannot be made.
    QFile blocker(m_appDir.FilePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(play.Snapshot(m_description, m_appDir.FilePath("blocker/x.jpg").toStdString()));
    int kind = 0;
    int number = 0;
    play.SplitErrorCode(kind, number);
    EXPECT_EQ(kind, MakeErrorKind(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FRAMEDECK));
    EXPECT_NE(number, 0);
}

TEST_F(PlayStreamClipTest, ClipObserversAreToldWithTheClipLockFree)
{
    // An observer that hands the finished clip to another thread and waits for it to be
    // read back, as a window posting to the GUI thread does; with the clip lock held
    // across the notification the reader could not answer.
    struct CAskingWatcher : public CObserver
    {
        explicit CAskingWatcher(CPlayStream& play)
            : m_play(play)
        {
            Attach(&m_play);
        }
        ~CAskingWatcher() override { Detach(&m_play); }
        void Update() override
        {
            if (m_play.GetNotifiedState() != CPlayStream::PLAY_STREAM_STATE_CLIP_DONE)
                return;
            auto pAnswered = std::make_shared<std::atomic<bool>>(false);
            CPlayStream* pPlay = &m_play;
            std::thread reader([pAnswered, pPlay] {
                pPlay->GetLastClipPath();
                *pAnswered = true;
            });
            m_answered.push_back(WaitUntil([&] { return pAnswered->load(); }, 5000));
            reader.join();
        }
        CPlayStream& m_play;
        std::vector<bool> m_answered;
    };
    const MemoryStream stream = MakeMemoryStream(150, 25);
    CPlayStream play;
    CAskingWatcher watcher(play);
    play.SetClipSplitBytes(60 * 1024);
    ASSERT_TRUE(OpenFileMode(play, stream));
    Feed(play, stream, 0, 5);
    ASSERT_TRUE(play.StartClips(m_description, -1));
    Feed(play, stream, 5, 150); // files split while data comes in
    play.StopClips();           // and the last one at the stop
    ASSERT_GE(watcher.m_answered.size(), 2u);
    for (bool answered : watcher.m_answered)
        EXPECT_TRUE(answered);
}
