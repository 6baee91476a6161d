// File ports: times of the file, paced playback with speed steps, pause and single steps,
// seeking to a key frame before the target, and the end-of-file callback.
#include "FrameRecorder.h"
#include "TestStream.h"

#include "framedeck/Framedeck.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

using namespace VanticTest;

namespace {

std::atomic<int> g_fileEnds{0};

void OnFileEnd(int, void* user)
{
    ++*static_cast<std::atomic<int>*>(user);
}

class FilePortFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // 8 s at 25 fps, a key frame every second.
        s_stream = new TestStream(MakeTestStream(352, 288, 200, 25));
        s_dir = new QTemporaryDir;
        s_path = s_dir->filePath(QStringLiteral("record.mp4")).toUtf8();
        ASSERT_TRUE(WriteBytes(QString::fromUtf8(s_path), s_stream->bytes));
    }
    static void TearDownTestSuite()
    {
        delete s_stream;
        delete s_dir;
    }
    void SetUp() override
    {
        ASSERT_TRUE(RNDR_GetPort(&m_port));
        m_recorder = std::make_unique<FrameRecorder>(m_port);
        g_fileEnds = 0;
        ASSERT_TRUE(RNDR_OpenFile(m_port, s_path.constData()));
        ASSERT_TRUE(RNDR_SetFileEndCallback(m_port, &OnFileEnd, &g_fileEnds));
        ASSERT_TRUE(RNDR_SetDisplayCallBack(m_port, &FrameRecorder::OnDisplay));
    }
    void TearDown() override
    {
        EXPECT_TRUE(RNDR_CloseFile(m_port));
        m_recorder.reset();
        EXPECT_TRUE(RNDR_FreePort(m_port));
    }

    static TestStream* s_stream;
    static QTemporaryDir* s_dir;
    static QByteArray s_path;
    int m_port = -1;
    std::unique_ptr<FrameRecorder> m_recorder;
};

TestStream* FilePortFixture::s_stream = nullptr;
QTemporaryDir* FilePortFixture::s_dir = nullptr;
QByteArray FilePortFixture::s_path;

} // namespace

TEST_F(FilePortFixture, FileTimesComeFromItsFirstAndLastFrames)
{
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint32_t lengthMs = 0;
    ASSERT_TRUE(RNDR_GetFileTimeEx(m_port, &start, &end, &lengthMs));
    EXPECT_EQ(RNDR_UnpackTime(start), kStreamBaseMs);
    EXPECT_EQ(RNDR_UnpackTime(end), s_stream->frameTimesMs.back() / 1000 * 1000);
    EXPECT_EQ(lengthMs, 199u * 40);
    EXPECT_EQ(RNDR_GetFileTime(m_port), 8u);
}

TEST_F(FilePortFixture, FastPlaybackShowsEveryFrameItDecodesInOrderAndReportsTheEnd)
{
    // A loaded machine may leave frames out (fast playback behind its clock goes on at the
    // next key frame); every frame decoded is shown, in order, and no key frame is left out.
    const UnitLog units(m_port);
    EXPECT_TRUE(RNDR_Fast(m_port));
    EXPECT_TRUE(RNDR_Fast(m_port));
    EXPECT_TRUE(RNDR_Fast(m_port));
    EXPECT_TRUE(RNDR_Fast(m_port));
    EXPECT_FALSE(RNDR_Fast(m_port));
    EXPECT_EQ(RNDR_GetLastError(m_port), static_cast<std::uint32_t>(RNDR_ERR_ORDER));
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    ASSERT_TRUE(WaitUntil([] { return g_fileEnds.load() == 1; }, 15000));
    const std::vector<bool> decoded = units.Decoded();
    ASSERT_EQ(decoded.size(), s_stream->frameTimesMs.size());
    std::vector<int> expected;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_TRUE(decoded[i] || !s_stream->keyFrames[i]) << "key frame " << i << " left out";
        if (decoded[i])
            expected.push_back(static_cast<int>(s_stream->frameTimesMs[i] - kStreamBaseMs));
    }
    std::vector<int> shown;
    for (const ShownFrame& frame : m_recorder->Frames())
        shown.push_back(frame.timeStampMs);
    EXPECT_EQ(shown, expected);
    EXPECT_FLOAT_EQ(RNDR_GetPlayPos(m_port), 1.0F);
    EXPECT_EQ(RNDR_GetPlayedTime(m_port), 7u);
}

TEST_F(FilePortFixture, PauseHoldsTheFrameAndOneByOneShowsExactlyOne)
{
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    ASSERT_TRUE(WaitUntil([&] { return m_recorder->Count() >= 3; }));
    // A frame on its way is shown before the pause returns; none after it.
    ASSERT_TRUE(RNDR_Pause(m_port, 1));
    const std::size_t paused = m_recorder->Count();
    QThread::msleep(300);
    EXPECT_EQ(m_recorder->Count(), paused);
    const std::uint32_t shownTime = RNDR_GetSpecialData(m_port);
    EXPECT_NE(shownTime, RNDR_NO_TIME);
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(RNDR_OneByOne(m_port));
        ASSERT_TRUE(WaitUntil([&] { return m_recorder->Count() == paused + step; }));
    }
    QThread::msleep(200);
    EXPECT_EQ(m_recorder->Count(), paused + 3);
    const std::vector<ShownFrame> frames = m_recorder->Frames();
    EXPECT_EQ(frames[paused].timeStampMs + 40, frames[paused + 1].timeStampMs);
    // Play goes back to normal pace.
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    ASSERT_TRUE(WaitUntil([&] { return m_recorder->Count() > paused + 5; }));
}

TEST_F(FilePortFixture, SeekStartsAtTheKeyFrameBeforeTheTargetAndShowsFromTheTarget)
{
    ASSERT_TRUE(RNDR_SetPlayPos(m_port, 0.5F));
    ASSERT_TRUE(RNDR_Fast(m_port));
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    ASSERT_TRUE(WaitUntil([&] { return m_recorder->Count() >= 5; }));
    const std::vector<ShownFrame> frames = m_recorder->Frames();
    // 0.5 of 7.96 s is 3.98 s: decoding starts at the key frame of 3 s, the first frame
    // shown is the one of 4 s.
    const int targetMs = 4000;
    EXPECT_EQ(frames.front().timeStampMs, targetMs);
    // Fast play goes on while the test reads the position: it lies between the frames
    // shown before and after the read.
    const float position = RNDR_GetPlayPos(m_port);
    const std::vector<ShownFrame> later = m_recorder->Frames();
    const float fileMs = 7960.0F;
    EXPECT_GE(position, frames.back().timeStampMs / fileMs - 0.05F);
    EXPECT_LE(position, later.back().timeStampMs / fileMs + 0.05F);
    EXPECT_FALSE(RNDR_SetPlayPos(m_port, 1.5F));
    EXPECT_EQ(RNDR_GetLastError(m_port), static_cast<std::uint32_t>(RNDR_ERR_PARAMETER));
    // Back to the start after the end was reached.
    ASSERT_TRUE(WaitUntil([] { return g_fileEnds.load() == 1; }, 15000));
    ASSERT_TRUE(RNDR_SetPlayPos(m_port, 0.0F));
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<ShownFrame> all = m_recorder->Frames();
        return all.back().timeStampMs < targetMs;
    }));
}
