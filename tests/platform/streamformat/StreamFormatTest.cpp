// Encoder, muxer and parser together: what goes in comes out with the same frames, flags
// and times, whatever the chunking, and damaged input never stops the parser.
#include "streamformat/StreamMuxer.h"
#include "streamformat/StreamParser.h"
#include "streamformat/TestPatternEncoder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <random>

using namespace streamformat;

namespace {

// MakeRecording stamps frame i at this base plus 1000 + i * 40 ms, so the checks can derive a time
// from a frame's index: frame 3 is at base + 1120.
constexpr std::int64_t kBaseTimeMs = 1700000000000LL;

struct Recording {
    StreamHeader header;
    std::vector<EncodedFrame> frames;
    std::vector<std::uint8_t> bytes; // header + TS
};

// Encodes and muxes in one pass and keeps each frame as the encoder gave it, so a test can compare
// parsed units with rec.frames by index. The checks in here are EXPECT ones because gtest's ASSERT
// macros need a function that returns void; after a failure the helper goes on and still returns a
// recording.
Recording MakeRecording(int width, int height, int frameCount, int gop, bool withAudio = false)
{
    Recording rec;
    EncoderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.gopFrames = gop;
    settings.bitrateKbps = 512;
    settings.label = QStringLiteral("Camera 01");
    TestPatternEncoder encoder(settings);
    EXPECT_TRUE(encoder.IsOpen()) << encoder.LastError();
    rec.header.width = static_cast<std::uint16_t>(width);
    rec.header.height = static_cast<std::uint16_t>(height);
    rec.header.baseTimeMs = kBaseTimeMs;
    if (withAudio) {
        rec.header.audioCodec = kAudioG711Ulaw;
        rec.header.audioChannels = 1;
        rec.header.audioSampleRate = 8000;
    }
    StreamMuxer muxer(rec.header);
    // The header has to be in the buffer before the first write: the muxer appends to it, and
    // tests skip kHeaderSize bytes to reach the first TS packet.
    rec.bytes = muxer.HeaderBytes();
    for (int i = 0; i < frameCount; ++i) {
        EncodedFrame frame;
        EXPECT_TRUE(encoder.Encode(kBaseTimeMs + 1000 + i * 40, &frame));
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame, frame.frameTimeMs,
                         &rec.bytes);
        if (withAudio) {
            // G.711 takes one byte a sample, so 320 bytes at 8000 Hz last 40 ms, exactly the step
            // between two video frames.
            const std::vector<std::uint8_t> samples(320, 0xFF);
            muxer.WriteAudio(samples.data(), samples.size(), frame.frameTimeMs, &rec.bytes);
        }
        // The move comes last because both muxer calls above still read the frame.
        rec.frames.push_back(std::move(frame));
    }
    return rec;
}

// Feeds the bytes in pieces of 1 to maxChunk and takes out finished units after every piece. The
// generator is the caller's and keeps its state, so repeated calls cut the data at different
// places. maxChunk must be at least 1, the lower bound of the distribution. Empty input skips the
// loop and goes straight to Flush.
std::vector<AccessUnit> ParseAll(const std::vector<std::uint8_t>& bytes, std::mt19937* random,
                                 std::size_t maxChunk)
{
    StreamParser parser;
    std::vector<AccessUnit> units;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t chunk = std::uniform_int_distribution<std::size_t>(1, maxChunk)(*random);
        // The last piece is cut to what is left: with 30 bytes to go, a drawn 100 becomes 30.
        chunk = std::min(chunk, bytes.size() - at);
        parser.Input(bytes.data() + at, chunk);
        at += chunk;
        AccessUnit unit;
        while (parser.Next(&unit))
            units.push_back(std::move(unit));
    }
    // Flush ends the input, so a unit the parser still holds can come out in the second drain;
    // without that drain the last frame could be missing from the result.
    parser.Flush();
    AccessUnit unit;
    while (parser.Next(&unit))
        units.push_back(std::move(unit));
    return units;
}

} // namespace

TEST(StreamFormat, RoundTripKeepsFramesFlagsAndTimesForAnyChunking)
{
    const Recording rec = MakeRecording(352, 288, 30, 10, true);
    ASSERT_EQ(rec.frames.size(), 30u);
    EXPECT_TRUE(rec.frames[0].keyFrame);
    EXPECT_TRUE(rec.frames[10].keyFrame);
    EXPECT_FALSE(rec.frames[5].keyFrame);
    // A fixed seed makes a failing run repeatable with the same cuts.
    std::mt19937 random(7);
    // The limits run from one byte at a time up to pieces that may hold the whole recording, so
    // packet borders fall both inside and between the pieces.
    for (std::size_t maxChunk : {std::size_t(1), std::size_t(100), std::size_t(5000),
                                 rec.bytes.size()}) {
        const std::vector<AccessUnit> units = ParseAll(rec.bytes, &random, maxChunk);
        // These point into units, which is const and lives as long as they do, so they stay valid
        // through the checks below.
        std::vector<const AccessUnit*> video;
        int audio = 0;
        for (const AccessUnit& unit : units) {
            if (unit.kind == AccessUnit::Video)
                video.push_back(&unit);
            else
                ++audio;
        }
        ASSERT_EQ(video.size(), rec.frames.size()) << "chunk " << maxChunk;
        EXPECT_EQ(audio, 30);
        for (std::size_t i = 0; i < video.size(); ++i) {
            EXPECT_EQ(video[i]->data, rec.frames[i].data);
            EXPECT_EQ(video[i]->keyFrame, rec.frames[i].keyFrame);
            EXPECT_EQ(video[i]->frameTimeMs, rec.frames[i].frameTimeMs);
            // The pts runs at 90 ticks a millisecond from the header's base time, not from the
            // epoch: frame 10 is 1400 ms in, which gives 126000.
            EXPECT_EQ(video[i]->pts, static_cast<std::uint64_t>(1000 + i * 40) * 90);
            EXPECT_FALSE(video[i]->afterGap);
        }
        // A key frame's cut point is its PAT, right after the previous frame's packets.
        EXPECT_EQ(video[0]->startOffset, kHeaderSize);
        // Frame 9's audio (two packets) lies between.
        EXPECT_EQ(video[10]->startOffset, video[9]->endOffset + 2 * kTsPacketSize);
        // 0x47 is the sync byte that opens each TS packet, so the offset can serve directly as a
        // cut point in the bytes.
        EXPECT_EQ(rec.bytes[video[10]->startOffset], 0x47);
    }
}

TEST(StreamFormat, ParserUsesHeaderGivenApartAndDataWithoutOne)
{
    const Recording rec = MakeRecording(352, 288, 3, 10);
    StreamParser parser;
    parser.SetHeader(rec.header);
    // The parser sees TS packets only; the base time that turns a pts into frameTimeMs can come
    // only from SetHeader.
    parser.Input(rec.bytes.data() + kHeaderSize, rec.bytes.size() - kHeaderSize);
    parser.Flush();
    AccessUnit unit;
    ASSERT_TRUE(parser.Next(&unit));
    EXPECT_EQ(unit.frameTimeMs, kBaseTimeMs + 1000);
}

TEST(StreamFormat, PtsWrapsAroundThirtyThreeBits)
{
    StreamHeader header;
    header.baseTimeMs = 0;
    StreamMuxer muxer(header);
    std::vector<std::uint8_t> bytes = muxer.HeaderBytes();
    // An Annex B start code and the first bytes of an IDR slice (0x65 & 0x1F is 5), just enough to
    // pass as a key frame.
    const std::uint8_t frame[] = {0, 0, 0, 1, 0x65, 0x88};
    // With a base of 0 the frame time is the pts in milliseconds. 2^33 / 90 is 95443717, so the
    // frames lie at 95443697 and 95443737 ms, or 8589932730 and 8589936330 ticks, one on each side
    // of 8589934592.
    const std::int64_t nearWrapMs = static_cast<std::int64_t>(kPtsWrap / 90) - 20;
    muxer.WriteVideo(frame, sizeof(frame), true, nearWrapMs, &bytes);
    muxer.WriteVideo(frame, sizeof(frame), true, nearWrapMs + 40, &bytes);
    StreamParser parser;
    parser.Input(bytes.data(), bytes.size());
    parser.Flush();
    AccessUnit first;
    AccessUnit second;
    ASSERT_TRUE(parser.Next(&first));
    ASSERT_TRUE(parser.Next(&second));
    EXPECT_LT(second.pts, kPtsWrap * 2);
    // The parser has to carry the pts on past the wrap. Had the second one started again near
    // zero, this unsigned difference would be huge instead of 3600.
    EXPECT_EQ(second.pts - first.pts, 40u * 90);
    EXPECT_EQ(second.frameTimeMs - first.frameTimeMs, 40);
}

TEST(StreamFormat, RestampShiftsTimesOfMuxedPackets)
{
    const Recording rec = MakeRecording(352, 288, 12, 6);
    std::vector<std::uint8_t> ts(rec.bytes.begin() + kHeaderSize, rec.bytes.end());
    // The shift is in 90 kHz ticks, 324000000 for one hour, and the packets are changed in place.
    // They are passed without the header, which goes to the parser unchanged, so the hour seen
    // below comes from the packets alone.
    RestampPackets(ts.data(), ts.size(), 3600 * 90000LL);
    StreamParser parser;
    parser.SetHeader(rec.header);
    parser.Input(ts.data(), ts.size());
    parser.Flush();
    AccessUnit unit;
    int count = 0;
    while (parser.Next(&unit)) {
        EXPECT_EQ(unit.frameTimeMs, rec.frames[count].frameTimeMs + 3600 * 1000);
        EXPECT_EQ(unit.data, rec.frames[count].data);
        ++count;
    }
    EXPECT_EQ(count, 12);
}

TEST(StreamFormat, LostPacketsDropTheFrameAndFlagTheNext)
{
    const Recording rec = MakeRecording(352, 288, 12, 6);
    // An undamaged parse comes first, only to learn at which byte offsets the frames begin and
    // end.
    StreamParser reference;
    reference.Input(rec.bytes.data(), rec.bytes.size());
    reference.Flush();
    std::vector<AccessUnit> units;
    AccessUnit unit;
    while (reference.Next(&unit))
        units.push_back(unit);
    ASSERT_EQ(units.size(), 12u);

    // Cut one packet out of the middle of frame 3, and garbage between frames 7 and 8.
    std::vector<std::uint8_t> damaged(rec.bytes.begin(),
                                      rec.bytes.begin() + static_cast<long>(units[3].startOffset));
    // Copying resumes one packet after frame 3's startOffset, so the packet left out is the one
    // its unit begins with.
    damaged.insert(damaged.end(), rec.bytes.begin() + static_cast<long>(units[3].startOffset)
                                      + kTsPacketSize,
                   rec.bytes.begin() + static_cast<long>(units[7].endOffset));
    std::mt19937 random(3);
    for (int i = 0; i < 1000; ++i)
        damaged.push_back(static_cast<std::uint8_t>(random()));
    damaged.insert(damaged.end(), rec.bytes.begin() + static_cast<long>(units[7].endOffset),
                   rec.bytes.end());

    const std::vector<AccessUnit> parsed = ParseAll(damaged, &random, 4096);
    std::vector<std::int64_t> times;
    std::vector<bool> gaps;
    for (const AccessUnit& u : parsed) {
        times.push_back(u.frameTimeMs - kBaseTimeMs);
        gaps.push_back(u.afterGap);
    }
    // 1120, the time of frame 3, is the only one absent. Frames 7 and 8, at 1280 and 1320, both
    // survive the garbage between them.
    const std::vector<std::int64_t> expected = {1000, 1040, 1080, 1160, 1200, 1240,
                                                1280, 1320, 1360, 1400, 1440};
    EXPECT_EQ(times, expected);
    ASSERT_EQ(gaps.size(), expected.size());
    // Index 3 is now frame 4, the first one after the loss. It is delivered although the next key
    // frame is only frame 6, and the flag is gone again on frame 5.
    EXPECT_TRUE(gaps[3]);
    EXPECT_FALSE(gaps[4]);
}

TEST(StreamFormat, GarbageAndTruncationNeverCrashTheParser)
{
    const Recording rec = MakeRecording(352, 288, 10, 5);
    std::mt19937 random(12345);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint8_t> bytes = rec.bytes;
        // The four kinds of damage take turns, 50 rounds each, and each round starts from a fresh
        // copy of the recording.
        const int mode = round % 4;
        if (mode == 0) {
            // The new length may be 0 or the full size, so empty and whole input are covered too.
            bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(random));
        } else if (mode == 1) {
            for (int i = 0; i < 50; ++i)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        } else if (mode == 2) {
            // Everything is overwritten, the header included, and about a quarter of the bytes
            // become 0x47, which gives the parser many false packet starts.
            for (std::uint8_t& b : bytes)
                b = (random() % 4 == 0) ? 0x47 : static_cast<std::uint8_t>(random());
        } else {
            // Packets that look right but carry nonsense lengths and flags.
            for (std::size_t at = kHeaderSize; at + kTsPacketSize <= bytes.size();
                 at += kTsPacketSize) {
                // Sync byte and PID stay intact. Byte 3 holds the adaptation field control and
                // continuity counter, byte 4 the adaptation field's length where there is one.
                bytes[at + 3] = static_cast<std::uint8_t>(random());
                bytes[at + 4] = static_cast<std::uint8_t>(random());
            }
        }
        const std::vector<AccessUnit> units = ParseAll(bytes, &random, 3000);
        // Damage must not multiply units: at most one for each packet's worth of bytes, plus the
        // ten recorded frames.
        EXPECT_LE(units.size(), 10u + bytes.size() / kTsPacketSize);
    }
}

TEST(StreamFormat, FileWithHeaderOpensInFfprobe)
{
    // ffprobe comes with the test dependencies (scripts/deps.sh).
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    ASSERT_FALSE(ffprobe.isEmpty()) << "ffprobe not installed: run scripts/deps.sh";
    const Recording rec = MakeRecording(640, 360, 25, 25, true);
    QTemporaryDir dir;
    // The name says mp4 while the content is a header and TS packets, so ffprobe has to recognise
    // the stream by its bytes.
    const QString path = dir.filePath(QStringLiteral("clip.mp4"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(rec.bytes.data()),
               static_cast<qint64>(rec.bytes.size()));
    // Closing writes out what QFile still buffers; otherwise ffprobe could read a shorter file.
    file.close();
    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
                          QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                          QStringLiteral("stream=codec_name,width,height,nb_read_frames"),
                          QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    // Also false if ffprobe could not be started.
    ASSERT_TRUE(probe.waitForFinished(30000));
    // The stream is listed once under its program and once on its own.
    const QString output = QString::fromUtf8(probe.readAllStandardOutput()).trimmed()
                               .split(QLatin1Char('\n')).value(0);
    EXPECT_EQ(output, QStringLiteral("h264,640,360,25"))
        << probe.readAllStandardError().toStdString();
}

TEST(StreamFormat, AHeaderInsideTheDataStartsANewTimeBase)
{
    const Recording first = MakeRecording(352, 288, 3, 10);
    Recording second = MakeRecording(352, 288, 3, 10);
    // The same frames muxed again under a base one hour later.
    StreamHeader later = second.header;
    later.baseTimeMs += 3600 * 1000;
    StreamMuxer muxer(later);
    std::vector<std::uint8_t> bytes = first.bytes;
    const std::vector<std::uint8_t> header = muxer.HeaderBytes();
    bytes.insert(bytes.end(), header.begin(), header.end());
    for (const EncodedFrame& frame : second.frames)
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame,
                         frame.frameTimeMs + 3600 * 1000, &bytes);
    std::mt19937 random(5);
    // Pieces of at most 50 bytes are smaller than a TS packet, so packets reach the parser split.
    const std::vector<AccessUnit> units = ParseAll(bytes, &random, 50);
    ASSERT_EQ(units.size(), 6u);
    EXPECT_EQ(units[2].frameTimeMs, kBaseTimeMs + 1080);
    EXPECT_EQ(units[3].frameTimeMs, kBaseTimeMs + 1000 + 3600 * 1000);
    // The pts starts again from the new base, equal to that of the very first frame, while
    // frameTimeMs is an hour later.
    EXPECT_EQ(units[3].pts, 1000u * 90);
    EXPECT_TRUE(units[3].afterGap);
}

TEST(StreamFormat, EncoderHoldsTheBitRateItIsGiven)
{
    // The grain gives the pattern real detail: without it a scrolling pattern costs a
    // fraction of any bit rate and a stream looks far lighter than a camera's.
    struct Case {
        int width;
        int height;
        int bitrateKbps;
    };
    for (const Case& c : {Case{704, 576, 768}, Case{1920, 1080, 6000}}) {
        EncoderSettings settings;
        settings.width = c.width;
        settings.height = c.height;
        settings.gopFrames = 25;
        settings.bitrateKbps = c.bitrateKbps;
        settings.threads = 2;
        TestPatternEncoder encoder(settings);
        ASSERT_TRUE(encoder.IsOpen()) << encoder.LastError();
        std::size_t totalBytes = 0;
        const int frameCount = 50;
        for (int i = 0; i < frameCount; ++i) {
            EncodedFrame frame;
            ASSERT_TRUE(encoder.Encode(kBaseTimeMs + i * 40, &frame));
            totalBytes += frame.data.size();
        }
        // 50 frames at 25 a second are 2 seconds. For 768 kbps that is 192000 bytes, and the
        // limits allow 144000 to 240000. Only encoded data counts, not the TS packets around it.
        const double kbps = totalBytes * 8.0 / (frameCount / 25.0) / 1000.0;
        EXPECT_GT(kbps, c.bitrateKbps * 0.75) << c.width << "x" << c.height;
        EXPECT_LT(kbps, c.bitrateKbps * 1.25) << c.width << "x" << c.height;
    }
}
