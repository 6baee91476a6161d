// MP4 files on a file port: times from the creation time, every frame in display order,
// B-frames dropped on request, seeking, and damaged files that neither open wrongly nor
// stop the port.
#include "FrameRecorder.h"
#include "TestMp4File.h"

#include "framedeck/Framedeck.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace VanticTest;

namespace {

constexpr int kFrames = 100;
constexpr std::int64_t kCreationUtcMs = 1735729200000LL; // 2025-01-01 11:00:00 UTC

std::atomic<int> g_containerEnds{0};

void OnContainerEnd(int, void* user)
{
    ++*static_cast<std::atomic<int>*>(user);
}

// Local wall-clock time of a UTC instant, counted as UTC (the library's time words).
std::int64_t LocalWallClockMs(std::int64_t utcMs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()).toLocalTime();
    return QDateTime(local.date(), local.time(), QTimeZone::utc()).toMSecsSinceEpoch();
}

class ContainerPortTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        TestMp4Settings settings;
        settings.frameCount = kFrames;
        settings.creationTimeMs = kCreationUtcMs;
        const TestMp4Result timed = WriteTestMp4(Path("timed.mp4"), settings);
        ASSERT_TRUE(timed.ok) << timed.error;
        settings.frameCount = 25;
        settings.creationTimeMs = -1;
        const TestMp4Result untimed = WriteTestMp4(Path("untimed.mp4"), settings);
        ASSERT_TRUE(untimed.ok) << untimed.error;
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString Path(const char* name) { return s_dir->filePath(QString::fromLatin1(name)); }

    void SetUp() override
    {
        ASSERT_TRUE(RNDR_GetPort(&m_port));
        m_recorder = std::make_unique<FrameRecorder>(m_port);
        g_containerEnds = 0;
    }
    void TearDown() override
    {
        m_recorder.reset();
        EXPECT_TRUE(RNDR_FreePort(m_port));
    }
    bool Open(const char* name)
    {
        const QByteArray path = Path(name).toUtf8();
        return RNDR_OpenFile(m_port, path.constData())
               && RNDR_SetFileEndCallback(m_port, &OnContainerEnd, &g_containerEnds)
               && RNDR_SetDisplayCallBack(m_port, &FrameRecorder::OnDisplay);
    }

    static QTemporaryDir* s_dir;
    int m_port = -1;
    std::unique_ptr<FrameRecorder> m_recorder;
};

QTemporaryDir* ContainerPortTest::s_dir = nullptr;

} // namespace

TEST_F(ContainerPortTest, TimesComeFromTheCreationTimeAndTheFrames)
{
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint32_t lengthMs = 0;
    ASSERT_TRUE(Open("timed.mp4"));
    ASSERT_TRUE(RNDR_GetFileTimeEx(m_port, &start, &end, &lengthMs));
    const std::int64_t startMs = LocalWallClockMs(kCreationUtcMs);
    EXPECT_EQ(RNDR_UnpackTime(start), startMs);
    EXPECT_EQ(RNDR_UnpackTime(end), (startMs + (kFrames - 1) * 40) / 1000 * 1000);
    EXPECT_EQ(lengthMs, static_cast<std::uint32_t>((kFrames - 1) * 40));
    EXPECT_EQ(RNDR_GetFileTime(m_port), 4u);
    ASSERT_TRUE(RNDR_CloseFile(m_port));

    // Without a creation time the length is known, the times are not.
    ASSERT_TRUE(Open("untimed.mp4"));
    ASSERT_TRUE(RNDR_GetFileTimeEx(m_port, &start, &end, &lengthMs));
    EXPECT_EQ(start, RNDR_NO_TIME);
    EXPECT_EQ(end, RNDR_NO_TIME);
    EXPECT_EQ(lengthMs, 24u * 40);
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    ASSERT_TRUE(WaitUntil([] { return g_containerEnds.load() == 1; }, 15000));
    EXPECT_EQ(m_recorder->Count(), 25u);
    EXPECT_EQ(RNDR_GetSpecialData(m_port), RNDR_NO_TIME);
    EXPECT_TRUE(RNDR_CloseFile(m_port));
}

TEST_F(ContainerPortTest, EveryFrameComesInDisplayOrderAndBFramesAreDroppedOnRequest)
{
    // At normal speed nothing is left out, however far behind a loaded machine falls
    // (a file played fast skips the rest of a group of pictures by design).
    ASSERT_TRUE(Open("timed.mp4"));
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    ASSERT_TRUE(WaitUntil([] { return g_containerEnds.load() == 1; }, 30000));
    const std::vector<ShownFrame> frames = m_recorder->Frames();
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(kFrames));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].timeStampMs, static_cast<int>(i) * 40) << i;
        EXPECT_EQ(frames[i].width, 352);
        EXPECT_EQ(frames[i].height, 288);
    }
    EXPECT_EQ(RNDR_UnpackTime(RNDR_GetSpecialData(m_port)),
              (LocalWallClockMs(kCreationUtcMs) + (kFrames - 1) * 40) / 1000 * 1000);

    // Again from the start, dropping B-frames: two of every three frames are B-frames here.
    ASSERT_TRUE(RNDR_ThrowBFrameNum(m_port, 2));
    ASSERT_TRUE(RNDR_SetPlayPos(m_port, 0.0F));
    ASSERT_TRUE(WaitUntil([] { return g_containerEnds.load() == 2; }, 30000));
    const std::vector<ShownFrame> all = m_recorder->Frames();
    const std::vector<ShownFrame> withoutB(all.begin() + static_cast<std::ptrdiff_t>(frames.size()),
                                           all.end());
    EXPECT_LT(withoutB.size(), static_cast<std::size_t>(kFrames / 2));
    EXPECT_GE(withoutB.size(), static_cast<std::size_t>(kFrames / 4));
    // What is left keeps display order.
    for (std::size_t i = 1; i < withoutB.size(); ++i)
        EXPECT_GT(withoutB[i].timeStampMs, withoutB[i - 1].timeStampMs) << i;
    EXPECT_TRUE(RNDR_CloseFile(m_port));
}

TEST_F(ContainerPortTest, SeekShowsFromTheTargetOnward)
{
    ASSERT_TRUE(Open("timed.mp4"));
    // 0.5 of 3.96 s is 1.98 s: the first frame shown is the one of 2 s.
    ASSERT_TRUE(RNDR_SetPlayPos(m_port, 0.5F));
    ASSERT_TRUE(RNDR_Fast(m_port));
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    ASSERT_TRUE(WaitUntil([&] { return m_recorder->Count() >= 5; }));
    // The position follows what has been shown from the target on (the file goes on
    // playing meanwhile, as far as a loaded machine lets the test look late).
    const float position = RNDR_GetPlayPos(m_port);
    const std::vector<ShownFrame> frames = m_recorder->Frames();
    EXPECT_EQ(frames.front().timeStampMs, 2000);
    EXPECT_EQ(frames[1].timeStampMs, 2040);
    EXPECT_GE(position, 0.5F - 0.02F);
    EXPECT_LE(position, frames.back().timeStampMs / 3960.0F + 0.1F);
    EXPECT_TRUE(RNDR_CloseFile(m_port));
}

TEST_F(ContainerPortTest, DamagedFilesAreRefusedOrPlayedAsFarAsTheyGo)
{
    QFile whole(Path("timed.mp4"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    struct Case {
        const char* name;
        QByteArray content;
        bool opens;
    };
    QByteArray garbage(64 * 1024, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    // A playlist would have the player read other files (or the network).
    const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4.0,\n"
                                + Path("timed.mp4").toUtf8() + "\n#EXT-X-ENDLIST\n";
    const Case cases[] = {
        {"playlist.mp4", playlist, false},
        {"cut.mp4", bytes.left(bytes.size() * 6 / 10), true},
        {"garbage.mp4", garbage, false},
        {"header-only.mp4", bytes.left(600), false},
        {"empty.mp4", QByteArray(), false},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        QFile file(Path(damaged.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged.content);
        file.close();
        g_containerEnds = 0;
        const std::size_t before = m_recorder->Count();
        const QByteArray path = Path(damaged.name).toUtf8();
        if (!damaged.opens) {
            EXPECT_FALSE(RNDR_OpenFile(m_port, path.constData()));
            EXPECT_EQ(RNDR_GetLastError(m_port), static_cast<std::uint32_t>(RNDR_ERR_HEADER));
            continue;
        }
        ASSERT_TRUE(Open(damaged.name));
        ASSERT_TRUE(RNDR_Fast(m_port));
        ASSERT_TRUE(RNDR_Fast(m_port));
        ASSERT_TRUE(RNDR_Play(m_port, 0));
        ASSERT_TRUE(WaitUntil([] { return g_containerEnds.load() == 1; }, 15000));
        const std::size_t shown = m_recorder->Count() - before;
        EXPECT_GT(shown, 0u);
        EXPECT_LT(shown, static_cast<std::size_t>(kFrames));
        EXPECT_TRUE(RNDR_CloseFile(m_port));
    }
}
