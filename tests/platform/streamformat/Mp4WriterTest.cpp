// The fragmented MP4 writer: the duration in the header, as readers that do not walk the
// fragments take it, and a file that runs out of room cut back to what plays.
#include "streamformat/Mp4Writer.h"
#include "streamformat/TestPatternEncoder.h"

#include "support/MediaFileProbe.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

using namespace streamformat;

namespace {

constexpr std::int64_t kStartMs = 1700000000000LL;
constexpr int kFrameMs = 40;

// The durations the header states, in ms (-1 where the box is missing).
struct HeaderDurations
{
    std::int64_t movieMs = -1;    // mvhd
    std::int64_t extendsMs = -1;  // mvex/mehd: the whole fragmented movie
    std::vector<std::int64_t> tracksMs; // tkhd of each track
};

std::uint64_t BigEndian(const QByteArray& bytes, int at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Reads the header's boxes straight from the bytes, as a reader of the header would.
HeaderDurations ReadHeaderDurations(const QString& path)
{
    QFile file(path);
    HeaderDurations result;
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray data = file.read(1024 * 1024);
    std::uint64_t timescale = 0;
    // Walks the boxes of [begin, end), descending into the containers of the header.
    const auto walk = [&](const auto& self, int begin, int end) -> void {
        for (int at = begin; at + 8 <= end;) {
            const int size = static_cast<int>(BigEndian(data, at, 4));
            const QByteArray type = data.mid(at + 4, 4);
            if (size < 8 || at + size > end)
                return;
            const int body = at + 8;
            const bool wide = data[body] == 1;
            if (type == "moov" || type == "trak" || type == "mvex") {
                self(self, body, at + size);
            } else if (type == "mvhd") {
                timescale = BigEndian(data, body + (wide ? 20 : 12), 4);
                result.movieMs = static_cast<std::int64_t>(
                    BigEndian(data, body + (wide ? 24 : 16), wide ? 8 : 4) * 1000 / timescale);
            } else if (type == "tkhd") {
                result.tracksMs.push_back(static_cast<std::int64_t>(
                    BigEndian(data, body + (wide ? 28 : 20), wide ? 8 : 4) * 1000 / timescale));
            } else if (type == "mehd") {
                result.extendsMs = static_cast<std::int64_t>(
                    BigEndian(data, body + 4, wide ? 8 : 4) * 1000 / timescale);
            }
            at += size;
        }
    };
    walk(walk, 0, data.size());
    return result;
}

class Mp4WriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NewEncoder();
        m_header.width = 320;
        m_header.height = 240;
        m_header.baseTimeMs = kStartMs;
    }
    // Starts the picture sequence anew, with a key frame first.
    void NewEncoder()
    {
        EncoderSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.gopFrames = 10;
        settings.bitrateKbps = 800;
        settings.label = QStringLiteral("Camera 01");
        m_pEncoder = std::make_unique<TestPatternEncoder>(settings);
        ASSERT_TRUE(m_pEncoder->IsOpen()) << m_pEncoder->LastError();
    }

    AccessUnit Frame(int index)
    {
        EncodedFrame encoded;
        EXPECT_TRUE(m_pEncoder->Encode(kStartMs + index * kFrameMs, &encoded));
        AccessUnit unit;
        unit.kind = AccessUnit::Video;
        unit.data = std::move(encoded.data);
        unit.keyFrame = encoded.keyFrame;
        unit.frameTimeMs = encoded.frameTimeMs;
        return unit;
    }
    AccessUnit Audio(int index)
    {
        AccessUnit unit;
        unit.kind = AccessUnit::Audio;
        unit.data.assign(320, 0xFF); // 40 ms of mu-law silence at 8 kHz
        unit.frameTimeMs = kStartMs + index * kFrameMs;
        return unit;
    }

    // Writes frames until count or the first refused one; the number written.
    int Write(Mp4Writer& writer, const std::string& path, int count, bool withAudio = false)
    {
        if (!writer.Open(path, m_header, Frame(0), Mp4Writer::Options()))
            return 0;
        for (int i = 1; i < count; ++i) {
            if (withAudio && !writer.WriteAudio(Audio(i - 1)))
                return i;
            if (!writer.WriteVideo(Frame(i)))
                return i;
        }
        return count;
    }

    std::unique_ptr<TestPatternEncoder> m_pEncoder;
    StreamHeader m_header;
};

} // namespace

TEST_F(Mp4WriterTest, TheHeaderCarriesTheDurationOfEveryFragment)
{
    QTemporaryDir dir;
    for (const bool withAudio : {false, true}) {
        SCOPED_TRACE(withAudio ? "video and audio" : "video");
        NewEncoder();
        if (withAudio) {
            m_header.audioCodec = kAudioG711Ulaw;
            m_header.audioChannels = 1;
            m_header.audioSampleRate = 8000;
        }
        const std::string path = dir.filePath(withAudio ? "av.mp4" : "v.mp4").toStdString();
        Mp4Writer writer;
        ASSERT_EQ(Write(writer, path, 75, withAudio), 75);
        ASSERT_TRUE(writer.Close());
        EXPECT_TRUE(writer.FileKept());

        const HeaderDurations header = ReadHeaderDurations(QString::fromStdString(path));
        const std::int64_t expectedMs = 75 * kFrameMs;
        EXPECT_EQ(header.movieMs, expectedMs);
        EXPECT_EQ(header.extendsMs, expectedMs);
        ASSERT_EQ(header.tracksMs.size(), withAudio ? 2u : 1u);
        for (std::int64_t trackMs : header.tracksMs)
            EXPECT_NEAR(trackMs, expectedMs, kFrameMs);
        // A reader agrees, and every frame is still there.
        const VanticTest::PlayerView view
            = VanticTest::OpenInPlayer(path, VanticTest::PlayerDecode::Yes);
        EXPECT_TRUE(view.bOpened);
        EXPECT_EQ(view.videoFrames, 75);
        EXPECT_EQ(view.damagedFrames, 0);
        EXPECT_NEAR(view.durationSeconds, expectedMs / 1000.0, 0.001);
    }
}

// The disk fills in the middle of a fragment: the file ends at the last whole one, with
// that length in its header, and every frame left decodes.
TEST_F(Mp4WriterTest, AFullDiskLeavesTheWholeFragmentsWithTheirLength)
{
    VanticTest::CSmallDisk disk(256);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    const std::string path = disk.FilePath("cut.mp4").toStdString();
    Mp4Writer writer;
    const int written = Write(writer, path, 100000);
    ASSERT_LT(written, 100000) << "the disk never filled";
    EXPECT_EQ(writer.SystemError(), ENOSPC);
    EXPECT_FALSE(writer.Close());
    ASSERT_TRUE(writer.FileKept());

    const VanticTest::PlayerView view
        = VanticTest::OpenInPlayer(path, VanticTest::PlayerDecode::Yes);
    ASSERT_TRUE(view.bOpened);
    EXPECT_GT(view.videoFrames, 10);
    EXPECT_LT(view.videoFrames, written);
    EXPECT_EQ(view.videoFrames % 10, 0) << "whole groups of pictures only";
    EXPECT_EQ(view.decodedFrames, view.videoFrames);
    EXPECT_EQ(view.damagedFrames, 0);
    const HeaderDurations header = ReadHeaderDurations(QString::fromStdString(path));
    EXPECT_EQ(header.movieMs, view.videoFrames * kFrameMs);
    EXPECT_EQ(header.extendsMs, view.videoFrames * kFrameMs);
    EXPECT_EQ(writer.EndTimeMs(), kStartMs + (view.videoFrames - 1) * kFrameMs);
    EXPECT_EQ(writer.SizeBytes(), QFileInfo(QString::fromStdString(path)).size());
}

TEST_F(Mp4WriterTest, AFileWithoutOneWholeFragmentIsRemoved)
{
    // Room for the header and part of the first group of pictures only.
    VanticTest::CSmallDisk disk(8);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    m_header.width = 320;
    const std::string path = disk.FilePath("none.mp4").toStdString();
    Mp4Writer writer;
    const int written = Write(writer, path, 1000);
    ASSERT_LT(written, 1000);
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(writer.FileKept());
    EXPECT_TRUE(disk.Files().isEmpty()) << disk.Files().join(", ").toStdString();
}
