// Local file playback of recordings of the stream format and of MP4: times, speed levels,
// seeking, pause and single steps, snapshots that open, the display region and the shared
// sound, as the player's observers see them.
#include "LocalPlayFiles.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/MediaCore/PlayStream/PlayStream.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/MediaCore/Sound/SoundControler.h"

#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

constexpr std::int64_t kMp4CreationUtcMs = 1735729200000LL; // 2025-01-01 11:00:00 UTC

using P = CPlaybackLocal;

// Seconds since 1970 of a wall-clock time given as ms counted as UTC.
int64_t LocalSeconds(std::int64_t wallClockMs)
{
    // Reading the value as UTC yields the date and clock time it spells, and the second step takes
    // the same reading as local time. On a machine one hour ahead of UTC, a value that reads 12:00
    // gives the second of 11:00 UTC. The expected times therefore hold in every time zone.
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(wallClockMs, QTimeZone::utc());
    return QDateTime(wall.date(), wall.time()).toSecsSinceEpoch();
}

// An error the player raises itself. Decoder() below builds one passed up from the decoder, so a
// check on the whole code also tells which of the two refused.
uint64_t Own(int number)
{
    return MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, number);
}

uint64_t Decoder(uint32_t number)
{
    return MakeErrorCode(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_FRAMEDECK,
                         static_cast<int>(number));
}

// The states a player notifies, from any thread.
class CStateLog : public CObserver
{
public:
    // The log holds a reference to the player and detaches from it when destroyed, so it must be
    // declared after the player and go first.
    explicit CStateLog(CPlaybackLocal& player) : m_player(player) { Attach(&player); }
    ~CStateLog() override { Detach(&m_player); }
    // A notice carries no value, so the state is read back from the player. Each notice adds an
    // entry, so repeated states stay visible and can be counted.
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_player.GetNotifiedState());
    }
    // Hands over the entries and leaves the log empty in one locked step, so no notice falls
    // between the two. The next check then sees only what came later.
    std::vector<int> Take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_states, {});
    }
    // Looks without removing anything, so a wait on Saw can be followed by a Take of the whole
    // sequence.
    bool Saw(int state)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::find(m_states.begin(), m_states.end(), state) != m_states.end();
    }

private:
    CPlaybackLocal& m_player;
    std::mutex m_lock;
    std::vector<int> m_states;
};

class PlaybackLocalTest : public ::testing::Test
{
protected:
    // Runs once per suite. The file test below is a suite of its own and inherits this, so it gets
    // its own set of files. Within a suite the tests share them and only read them.
    static void SetUpTestSuite()
    {
        s_pFiles = new QTemporaryDir;
        // 8 s with a key frame every second.
        ASSERT_TRUE(WriteStreamRecording(FilePath("record.mp4"), 200, 25));
        TestMp4Settings settings;
        settings.creationTimeMs = kMp4CreationUtcMs;
        TestMp4Result written = WriteTestMp4(FilePath("clip.mp4"), settings);
        ASSERT_TRUE(written.ok) << written.error;
        // Same clip, but without a creation time, so its frames carry no time of day.
        settings.creationTimeMs = -1;
        written = WriteTestMp4(FilePath("untimed.mp4"), settings);
        ASSERT_TRUE(written.ok) << written.error;
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder with the recordings.
        delete s_pFiles;
        s_pFiles = nullptr;
    }
    static QString FilePath(const char* name)
    {
        return s_pFiles->filePath(QString::fromLatin1(name));
    }
    static std::string File(const char* name) { return FilePath(name).toStdString(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        CSystemParamMgr::GetInstance()->Init();
        // The trailing slash matters: the snapshot test appends the day's folder name directly to
        // this string.
        m_captureFolder = m_appDir.Path() + QStringLiteral("Capture/");
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetCaptureFile(
            m_captureFolder.toStdString()));
    }
    void TearDown() override { CSystemParamMgr::GetInstance()->Fini(); }

    // Plays until a frame has been shown.
    static bool Showing(CPlaybackLocal& player)
    {
        // False means that neither value left 0 before the default wait ran out, so callers assert
        // on the result.
        return WaitUntil([&] { return player.GetPlayPos() > 0 || player.GetPlayedTime() > 0; });
    }

    // Static because the files are written before the first fixture object exists.
    static QTemporaryDir* s_pFiles;
    CTempAppDir m_appDir;
    QString m_captureFolder;
};

QTemporaryDir* PlaybackLocalTest::s_pFiles = nullptr;

TEST(PlaybackLocalPorts, WithoutADecoderPortEveryOpenIsRefused)
{
    std::vector<int> taken;
    int port = -1;
    // Takes ports until none is left. The player asks for its port on construction, so it has to
    // be created after this loop.
    while (RNDR_GetPort(&port))
        taken.push_back(port);
    {
        CPlaybackLocal player;
        EXPECT_EQ(player.GetPort(), -1);
        EXPECT_FALSE(player.OpenFile("/tmp/any.mp4", 0));
        // The file need not exist: the error is the player's own and not the decoder's open
        // failure, so the missing port decides first.
        EXPECT_EQ(player.GetErrorCode(), Own(P::PLAYBACK_LOCAL_ERROR_REFUSED));
        EXPECT_FALSE(player.IsOpen());
    }
    // The ports belong to the whole process, so later tests could not open a player if these were
    // kept. The inner block has ended the player by now.
    for (int held : taken)
        RNDR_FreePort(held);
}

TEST_F(PlaybackLocalTest, AClosedPlayerRefusesEveryOperationWithItsOwnError)
{
    CPlaybackLocal player;
    ASSERT_GE(player.GetPort(), 0);
    EXPECT_FALSE(player.OpenFile("", 0));
    EXPECT_EQ(player.GetErrorCode(), Own(P::PLAYBACK_LOCAL_ERROR_REFUSED));
    // A file that is not there: the decoder's reason.
    EXPECT_FALSE(player.OpenFile(File("missing.mp4"), 0));
    EXPECT_EQ(player.GetErrorCode(), Decoder(RNDR_ERR_OPEN_FILE));

    struct Operation
    {
        const char* name;
        std::function<bool()> call;
    };
    // The arguments are ordinary ones, such as position 50, so the refusals come from the closed
    // file and not from a bad value.
    const Operation operations[] = {
        {"Pause", [&] { return player.Pause(true); }},
        {"OneByOne", [&] { return player.OneByOne(); }},
        {"Fast", [&] { return player.Fast(); }},
        {"Slow", [&] { return player.Slow(); }},
        {"PlayNormal", [&] { return player.PlayNormal(); }},
        {"SetPlayPos", [&] { return player.SetPlayPos(50); }},
        {"PlaySound", [&] { return player.PlaySound(); }},
        {"SetVolume", [&] { return player.SetVolume(100); }},
        {"SetThrowBFrame", [&] { return player.SetThrowBFrame(1); }},
        {"SetDisplayRegion", [&] { return player.SetDisplayRegion(0, 0, 0.5F, 0.5F); }},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        // Plants a different error first. Without it, the refusal left by the previous operation
        // would satisfy the check even if this one set nothing.
        player.SetError(0, 0, 99);
        EXPECT_FALSE(operation.call());
        EXPECT_EQ(player.GetErrorCode(), Own(P::PLAYBACK_LOCAL_ERROR_REFUSED));
    }
    // Kept out of the table because a refused snapshot has its own error number.
    EXPECT_FALSE(player.Snapshot(""));
    EXPECT_EQ(player.GetErrorCode(), Own(P::PLAYBACK_LOCAL_ERROR_SNAPSHOT));
    EXPECT_EQ(player.GetCurrentFrameTime(), -1);
    EXPECT_EQ(player.GetPlayPos(), 0);
    EXPECT_FALSE(player.RefreshPlay());
}

// Times are in whole seconds since 1970. The end is the second of the last frame, while the length
// also covers the time that frame is shown.
struct FileCase
{
    const char* name;
    int64_t startTime;
    int64_t endTime;
    int32_t lengthSeconds;
};

class PlaybackLocalFileTest : public PlaybackLocalTest,
                              public ::testing::WithParamInterface<FileCase>
{
};

TEST_P(PlaybackLocalFileTest, PlaysFastToTheEndAndCloses)
{
    const FileCase& file = GetParam();
    CPlaybackLocal player;
    CStateLog log(player);
    EXPECT_EQ(player.GetFileStartTime(), -1);
    ASSERT_TRUE(player.OpenFile(File(file.name), 0));
    // Read without waiting, so the notice must have arrived by the time OpenFile returns. Emptying
    // the log here also lets the later sequence begin with the speed steps.
    EXPECT_EQ(log.Take(), std::vector<int>({P::PLAYBACK_LOCAL_STATE_OPENED}));
    EXPECT_EQ(player.GetFileStartTime(), file.startTime);
    EXPECT_EQ(player.GetFileEndTime(), file.endTime);
    EXPECT_EQ(player.GetFileLength(), file.lengthSeconds);

    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(player.Fast());
        EXPECT_EQ(player.GetSpeedLevel(), level);
    }
    // Level 3 is the top. The refused fourth step sends no notice either: the sequence below holds
    // exactly three.
    EXPECT_FALSE(player.Fast());
    EXPECT_EQ(player.GetErrorCode(), Own(P::PLAYBACK_LOCAL_ERROR_REFUSED));
    ASSERT_TRUE(WaitUntil([&] { return log.Saw(P::PLAYBACK_LOCAL_STATE_FILE_END); }, 20000));
    EXPECT_EQ(player.GetPlayPos(), 100);
    EXPECT_EQ(player.GetCurrentFrameTime(), file.endTime);
    EXPECT_EQ(log.Take(), std::vector<int>({P::PLAYBACK_LOCAL_STATE_FASTER,
                                            P::PLAYBACK_LOCAL_STATE_FASTER,
                                            P::PLAYBACK_LOCAL_STATE_FASTER,
                                            P::PLAYBACK_LOCAL_STATE_FILE_END}));

    player.CloseFile();
    // A second close is harmless and silent, as the single closed notice below shows.
    player.CloseFile();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.GetSpeedLevel(), 0);
    EXPECT_EQ(log.Take(), std::vector<int>({P::PLAYBACK_LOCAL_STATE_CLOSED}));
}

// Frames are 40 ms apart. The last of 200 starts at 199 x 40 = 7960 ms, which is cut to second 7
// while the length is 8. For 100 frames it is 3960 ms, giving 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    PlaybackLocal, PlaybackLocalFileTest,
    ::testing::Values(
        // 200 frames from 12:00:00 local: the last one at 12:00:07.96.
        FileCase{"record.mp4", LocalSeconds(kRecordingBaseMs),
                 LocalSeconds(kRecordingBaseMs) + 7, 8},
        // 100 frames from 11:00:00 UTC: the last one 3.96 s later.
        FileCase{"clip.mp4", kMp4CreationUtcMs / 1000, kMp4CreationUtcMs / 1000 + 3, 4}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        // Test names may hold only letters and digits, so a file name with its dot cannot serve.
        // They must also be unique: a further file not starting with r would get the name Mp4 a
        // second time.
        return std::string(info.param.name[0] == 'r' ? "StreamFormat" : "Mp4");
    });

TEST_F(PlaybackLocalTest, SeekPauseStepAndBackToNormal)
{
    CPlaybackLocal player;
    CStateLog log(player);
    ASSERT_TRUE(player.OpenFile(File("record.mp4"), 0));
    const int64_t start = player.GetFileStartTime();
    ASSERT_TRUE(Showing(player));

    // Half of 7.96 s: shown from the frame of 4 s on.
    ASSERT_TRUE(player.SetPlayPos(50));
    ASSERT_TRUE(WaitUntil([&] { return player.GetCurrentFrameTime() >= start + 4; }));
    // Play runs on while the test waits, so the time may already be a little past the target. One
    // second of slack still catches a seek that lands too late.
    EXPECT_LE(player.GetCurrentFrameTime(), start + 5);

    ASSERT_TRUE(player.Pause(true));
    // Pausing a paused player succeeds instead of being refused.
    ASSERT_TRUE(player.Pause(true));
    EXPECT_FALSE(player.Snapshot(""));
    EXPECT_EQ(player.GetErrorCode(), Own(P::PLAYBACK_LOCAL_ERROR_SNAPSHOT));

    // Stepping from a quarter of the file: the frame of 2 s, then one frame per step.
    ASSERT_TRUE(player.OneByOne());
    // Stepping and paused are separate states: the first step out of a pause ends the pause.
    EXPECT_TRUE(player.IsStepping());
    EXPECT_FALSE(player.IsPaused());
    ASSERT_TRUE(player.SetPlayPos(25));
    // A quarter of 7.96 s is 1.99 s, and the next frame is the one at 2.00 s. An exact match is
    // possible because the picture stands still while stepping.
    ASSERT_TRUE(WaitUntil([&] { return player.GetCurrentFrameTime() == start + 2; }));
    // From 2.00 s, 25 steps of 40 ms reach 3.00 s and the 26th reaches 3.04 s. The time is in
    // whole seconds, so the one spare step does not change the expected value.
    for (int step = 0; step < 26; ++step)
        ASSERT_TRUE(player.OneByOne());
    ASSERT_TRUE(WaitUntil([&] { return player.GetCurrentFrameTime() == start + 3; }));
    // Stepping refuses snapshots just as a pause does.
    EXPECT_FALSE(player.Snapshot(""));

    // Normal play from level -2 and paused: resumed, two levels up, normal.
    ASSERT_TRUE(player.Slow());
    ASSERT_TRUE(player.Slow());
    ASSERT_TRUE(player.Pause(true));
    // Drops the notices of the steps above, so the sequence checked next belongs to PlayNormal
    // alone.
    log.Take();
    ASSERT_TRUE(player.PlayNormal());
    EXPECT_EQ(log.Take(), std::vector<int>({P::PLAYBACK_LOCAL_STATE_RESUMED,
                                            P::PLAYBACK_LOCAL_STATE_FASTER,
                                            P::PLAYBACK_LOCAL_STATE_FASTER,
                                            P::PLAYBACK_LOCAL_STATE_NORMAL}));
    EXPECT_EQ(player.GetSpeedLevel(), 0);
    EXPECT_FALSE(player.IsPaused());
    EXPECT_FALSE(player.IsStepping());
    // Reaching second 4 from where stepping ended takes many frames, so play must be running by
    // itself again.
    ASSERT_TRUE(WaitUntil([&] { return player.GetCurrentFrameTime() >= start + 4; }));
}

TEST_F(PlaybackLocalTest, SnapshotsOfTheShownFrameOpenAsJpegAndBmp)
{
    CPlaybackLocal player;
    ASSERT_TRUE(player.OpenFile(File("record.mp4"), 0));
    ASSERT_TRUE(Showing(player));

    // Named after the file and the frame's time, in the day's capture folder.
    ASSERT_TRUE(player.Snapshot(""));
    const QString jpeg = QString::fromStdString(player.GetSnapshotPath());
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(QFileInfo(jpeg).absolutePath(), QDir(m_captureFolder + day).absolutePath());
    // The date and hour are those of the recording, not of today. The frame 2 s into the file
    // reads 20250101120002, so the three free digits are the last minute digit and the seconds.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^record_20250101120\\d{3}_\\d+\\.jpg$"))
                    .match(QFileInfo(jpeg).fileName())
                    .hasMatch())
        << jpeg.toStdString();
    QImageReader jpegReader(jpeg);
    EXPECT_EQ(jpegReader.format(), QByteArray("jpeg"));
    EXPECT_EQ(jpegReader.read().size(), QSize(352, 288));

    // The upper-case suffix must select the format just like a lower-case one.
    const QString bmp = m_appDir.FilePath(QStringLiteral("shot.BMP"));
    ASSERT_TRUE(player.Snapshot(bmp.toStdString()));
    QImageReader bmpReader(bmp);
    EXPECT_EQ(bmpReader.format(), QByteArray("bmp"));
    EXPECT_EQ(bmpReader.read().size(), QSize(352, 288));

    // Frames without a time leave the time part of the name empty.
    ASSERT_TRUE(player.OpenFile(File("untimed.mp4"), 0));
    ASSERT_TRUE(Showing(player));
    ASSERT_TRUE(player.Snapshot(""));
    const QString untimed = QFileInfo(QString::fromStdString(player.GetSnapshotPath())).fileName();
    // The two underscores are the separators on either side of the missing time.
    EXPECT_TRUE(untimed.startsWith(QStringLiteral("untimed__"))) << untimed.toStdString();
    EXPECT_FALSE(QImage(QString::fromStdString(player.GetSnapshotPath())).isNull());
}

// A picture that does not fit on its disk is refused and leaves nothing behind, whatever
// the writing reported: a clip's or a recording's picture is taken this way.
TEST_F(PlaybackLocalTest, ASnapshotThatDoesNotFitLeavesNoCutFile)
{
    CSmallDisk disk(64);
    // Not every machine can provide such a disk, so the test is skipped there rather than failed.
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    {
        QFile filler(disk.FilePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers its writes, so write alone could report success for data that never
        // reached the disk. The flush brings the full disk to light and ends the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    CPlaybackLocal player;
    ASSERT_TRUE(player.OpenFile(File("record.mp4"), 0));
    ASSERT_TRUE(Showing(player));
    for (const char* name : {"shot.jpg", "shot.bmp"}) {
        EXPECT_FALSE(player.Snapshot(disk.FilePath(name).toStdString())) << name;
        EXPECT_EQ(player.GetErrorCode(), Decoder(RNDR_ERR_WRITE_FILE)) << name;
    }
    // Nothing but the filler may remain, neither a cut picture nor a temporary file.
    EXPECT_EQ(disk.Files().join(", ").toStdString(), "filler");
}

TEST_F(PlaybackLocalTest, DisplayRegionZoomsAndAnEmptyOneShowsTheWholePicture)
{
    CPlaybackLocal player;
    ASSERT_TRUE(player.OpenFile(File("clip.mp4"), 0));
    ASSERT_TRUE(Showing(player));
    EXPECT_TRUE(player.SetDisplayRegion(0.25F, 0.25F, 0.75F, 0.75F));
    // The first and third values are equal, which leaves a width of 0. This is accepted, not
    // refused.
    EXPECT_TRUE(player.SetDisplayRegion(0.5F, 0.0F, 0.5F, 1.0F));
    // 1.5 lies beyond the picture, whose edges are at 0 and 1. The refusal comes from the decoder,
    // so the error carries its number.
    EXPECT_FALSE(player.SetDisplayRegion(0.0F, 0.0F, 1.5F, 1.0F));
    EXPECT_EQ(player.GetErrorCode(), Decoder(RNDR_ERR_PARAMETER));
}

// Watches a play stream's sound notices.
class CPlayStreamSound : public CObserver
{
public:
    explicit CPlayStreamSound(CPlayStream& stream) : m_stream(stream) { Attach(&stream); }
    ~CPlayStreamSound() override { Detach(&m_stream); }
    void Update() override { m_states.push_back(m_stream.GetNotifiedState()); }

    CPlayStream& m_stream;
    std::vector<int> m_states;
};

TEST_F(PlaybackLocalTest, TheSoundIsHeldByOnePortAtATime)
{
    CSoundControler* pControler = CSoundControler::GetInstance();
    // The controller is one instance for the whole process, so the volume is remembered here and
    // put back at the end.
    const uint16_t volumeBefore = pControler->GetVolume();
    CPlaybackLocal player;
    CStateLog log(player);
    ASSERT_TRUE(player.OpenFile(File("record.mp4"), 0));
    CPlayStream stream;
    CPlayStreamSound streamSound(stream);
    QFile recording(FilePath("record.mp4"));
    ASSERT_TRUE(recording.open(QIODevice::ReadOnly));
    // The recording starts with the stream header, and that alone opens the play stream. No data
    // has to follow for it to take the sound.
    const QByteArray header = recording.read(CPlayStream::kHeaderSizeBytes);
    ASSERT_TRUE(stream.Open(reinterpret_cast<const uint8_t*>(header.constData()),
                            CPlayStream::kHeaderSizeBytes, 0, CPlayStream::FULL_MODE_WAIT,
                            CPlayStream::OPEN_MODE_FILE));
    log.Take();

    // Only the holder of the sound may set the volume, and the player does not hold it yet.
    EXPECT_FALSE(player.SetVolume(1000));
    ASSERT_TRUE(player.PlaySound());
    // Asking again while holding the sound succeeds without a second notice.
    ASSERT_TRUE(player.PlaySound());
    EXPECT_TRUE(player.IsSoundOn());
    EXPECT_EQ(pControler->GetSoundPort(), player.GetPort());
    EXPECT_EQ(log.Take(), std::vector<int>({P::PLAYBACK_LOCAL_STATE_SOUND_ON}));

    // The play stream takes it: the player is told.
    ASSERT_TRUE(stream.PlaySound());
    EXPECT_FALSE(player.IsSoundOn());
    EXPECT_EQ(pControler->GetSoundPort(), stream.GetPort());
    EXPECT_EQ(log.Take(), std::vector<int>({P::PLAYBACK_LOCAL_STATE_SOUND_OFF}));
    EXPECT_FALSE(player.SetVolume(1000));

    // And back.
    ASSERT_TRUE(player.PlaySound());
    EXPECT_FALSE(stream.IsSoundOn());
    EXPECT_EQ(streamSound.m_states.back(), CPlayStream::PLAY_STREAM_STATE_SOUND_CLOSED);
    // Always differs from the volume found at the start, so setting it is a real change: 2000 if
    // that was 1000, otherwise 1000.
    const uint16_t volume = volumeBefore == 1000 ? 2000 : 1000;
    ASSERT_TRUE(player.SetVolume(volume));
    EXPECT_EQ(player.GetVolume(), volume);

    // Closing the file gives the sound back.
    player.CloseFile();
    // -1 means that no port holds the sound. The notices below show that it is given up before the
    // file counts as closed.
    EXPECT_EQ(pControler->GetSoundPort(), -1);
    EXPECT_EQ(log.Take(), std::vector<int>({P::PLAYBACK_LOCAL_STATE_SOUND_ON,
                                            P::PLAYBACK_LOCAL_STATE_VOLUME,
                                            P::PLAYBACK_LOCAL_STATE_SOUND_OFF,
                                            P::PLAYBACK_LOCAL_STATE_CLOSED}));
    pControler->SetVolume(volumeBefore, nullptr);
}

} // namespace
