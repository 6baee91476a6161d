// Packet analysis: packets with types, times and tails that start at key frames; resuming
// a recording from its last packet; clips cut on key frames; the end of a recording.
#include "TestStream.h"

#include "demuxa/Demuxa.h"
#include "streamformat/StreamMuxer.h"
#include "streamformat/StreamParser.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <random>

using namespace VanticTest;

namespace {

// Owns one analyser handle and closes it even when a failed ASSERT leaves the test early. The last
// test counts every handle there is, so one left open elsewhere would make it fail. Do not copy
// it: both copies would close the same number.
struct Handle {
    Handle() : value(DemuxaGetSafeHandle()) {}
    ~Handle()
    {
        // A negative value means that no handle was free, so there is nothing to close.
        if (value >= 0)
            DemuxaClose(value);
    }
    int value = -1;
};

// Empties the analyser of the packets that are complete so far. A result other than 0 ends the
// loop, and more input may make further packets available.
std::vector<DEMUXA_PACKET> TakePackets(int handle)
{
    std::vector<DEMUXA_PACKET> packets;
    DEMUXA_PACKET packet;
    while (DemuxaGetPacketEx(handle, &packet) == 0)
        packets.push_back(packet);
    return packets;
}

// Runs ffprobe on the first video stream and returns the first line of its output, with bare
// values separated by commas. If the program is missing, fails or takes too long, the result is an
// empty string, which then fails the caller's comparison.
QString Probe(const QString& path, const QString& entries)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                 QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), path});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput())
        .trimmed()
        .split(QLatin1Char('\n'))
        .value(0);
}

} // namespace

TEST(Demuxa, PacketsCarryTypeTimeAndATailThatStartsAtTheKeyFrame)
{
    const TestStream stream = MakeTestStream(352, 288, 30, 10, 5000, true);
    Handle handle;
    ASSERT_GE(handle.value, 0);
    ASSERT_TRUE(DemuxaOpenStreamEx(handle.value, stream.bytes.data()));
    // The header was already given to DemuxaOpenStreamEx, so only the transport packets after it
    // are fed in.
    const std::uint8_t* ts = stream.bytes.data() + streamformat::kHeaderSize;
    const std::size_t tsSize = stream.bytes.size() - streamformat::kHeaderSize;
    // A history ring not yet full: zeros, then the stream from inside its first GOP.
    const std::size_t skip = tsSize / 5 / 188 * 188 + 77;
    // The start is rounded down to a whole packet and then moved 77 bytes into it: a size of
    // 100000 gives 19928 + 77 = 20005. After the zeros the analyser therefore has to find the
    // packet boundary by itself.
    std::vector<std::uint8_t> ring(100000, 0);
    ring.insert(ring.end(), ts + skip, ts + tsSize);
    ASSERT_TRUE(
        DemuxaInputData(handle.value, ring.data(), static_cast<std::uint32_t>(ring.size())));
    DEMUXA_PACKET packet;
    bool foundKey = false;
    int video = 0;
    int audio = 0;
    while (DemuxaGetPacketEx(handle.value, &packet) == 0) {
        if (packet.type == DEMUXA_PACKET_AUDIO) {
            ++audio;
            continue;
        }
        ++video;
        // The loop stops at the key frame, so packet still describes it below, and DemuxaGetTail
        // refers to the packet taken last.
        if (packet.type == DEMUXA_PACKET_VIDEO_KEY) {
            foundKey = true;
            break;
        }
    }
    ASSERT_TRUE(foundKey);
    // More than one video packet means that frames ahead of the key frame were delivered too,
    // although their group was cut.
    EXPECT_GT(video, 1);
    EXPECT_GT(audio, 0);
    // The input starts inside the first group of ten, so the first key frame found is frame 10:
    // 5000 + 10 * 40 = 5400 ms after the base. The time stamp counts from the base time in the
    // header, and the second field is 5.4 s cut to 5.
    EXPECT_EQ(packet.frameTimeMs, kStreamBaseMs + 5000 + 10 * 40);
    EXPECT_EQ(packet.timeStamp, 5400u);
    EXPECT_EQ(packet.year, 2025u);
    EXPECT_EQ(packet.month, 1u);
    EXPECT_EQ(packet.day, 1u);
    EXPECT_EQ(packet.hour, 12u);
    EXPECT_EQ(packet.second, 5u);
    EXPECT_EQ(packet.width, 352u);
    const std::uint8_t* tail = nullptr;
    std::uint32_t tailSize = 0;
    ASSERT_TRUE(DemuxaGetTail(handle.value, &tail, &tailSize));
    // The tail is the stream from the key frame's tables to the end of the input.
    const std::vector<std::uint8_t> expected(stream.bytes.end() - tailSize, stream.bytes.end());
    EXPECT_EQ(std::vector<std::uint8_t>(tail, tail + tailSize), expected);
    EXPECT_EQ(tail[0], 0x47);
    // These five bits are the upper part of the packet identifier, which is 0 for the PAT.
    EXPECT_EQ(tail[1] & 0x1F, 0); // PAT
    EXPECT_EQ(tailSize % 188, 0u);

    // Both ends of the handle range are tried: -1, and DEMUXA_MAX_HANDLES, the first number past
    // the last valid one.
    EXPECT_EQ(DemuxaGetPacketEx(-1, &packet), -1);
    EXPECT_FALSE(DemuxaGetTail(DEMUXA_MAX_HANDLES, &tail, &tailSize));
}

TEST(Demuxa, ResumingSkipsPacketsOlderThanTheLastOneOfTheFile)
{
    // A download stopped after frame 40; the new stream repeats from frame 30 with its own
    // header and time base.
    const TestStream first = MakeTestStream(352, 288, 41, 10);
    Handle fileHandle;
    ASSERT_TRUE(DemuxaOpenStreamEx(fileHandle.value, first.bytes.data()));
    ASSERT_TRUE(DemuxaInputData(fileHandle.value, first.bytes.data() + 40,
                                static_cast<std::uint32_t>(first.bytes.size() - 40)));
    std::uint32_t lastStamp = 0;
    for (const DEMUXA_PACKET& packet : TakePackets(fileHandle.value)) {
        // System and private packets are passed over, so the stamp belongs to a real frame: the
        // last one is frame 40, at 40 * 40 = 1600 ms.
        if (packet.type != DEMUXA_PACKET_SYSTEM && packet.type != DEMUXA_PACKET_PRIVATE)
            lastStamp = packet.timeStamp;
    }
    EXPECT_EQ(lastStamp, 1600u);

    streamformat::StreamHeader header = first.header;
    header.baseTimeMs = kStreamBaseMs + 1200; // PTS 0 is frame 30
    streamformat::StreamMuxer muxer(header);
    std::vector<std::uint8_t> resumed = muxer.HeaderBytes();
    // 20 frames starting at 1200 ms, so they match frames 30 to 49 of the first stream, and frames
    // 30 to 40 occur in both.
    const TestStream again = MakeTestStream(352, 288, 20, 10, 1200);
    Handle resumeHandle;
    // The analyser is opened with the header of the old file, while the data fed in later brings
    // the new header along. Stamps must go on counting from the old base: counted from the new one
    // they would end at 19 * 40 = 760, and nothing would reach 1600.
    ASSERT_TRUE(DemuxaOpenStreamEx(resumeHandle.value, first.bytes.data()));
    // Re-mux the repeated frames under the new header.
    {
        streamformat::StreamParser parser;
        parser.Input(again.bytes.data(), again.bytes.size());
        // The end of a frame may show only when the next one begins, so the parser is told that no
        // more input follows before the frames are taken out.
        parser.Flush();
        streamformat::AccessUnit unit;
        while (parser.Next(&unit))
            muxer.WriteVideo(unit.data.data(), unit.data.size(), unit.keyFrame, unit.frameTimeMs,
                             &resumed);
    }
    // Unlike the other inputs in these tests this one is passed from its first byte, so the new
    // header reaches the analyser in the middle of its work.
    ASSERT_TRUE(DemuxaInputData(resumeHandle.value, resumed.data(),
                                static_cast<std::uint32_t>(resumed.size())));
    std::vector<std::uint32_t> kept;
    for (const DEMUXA_PACKET& packet : TakePackets(resumeHandle.value)) {
        if (packet.timeStamp >= lastStamp)
            kept.push_back(packet.timeStamp);
    }
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front(), 1600u); // equal time already starts the appended part
}

TEST(Demuxa, ClipIsCutOnTheKeyFrameBeforeItsStartAndOpensInFfprobe)
{
    const TestStream stream = MakeTestStream(352, 288, 100, 25); // key frames at 0, 1, 2, 3 s
    QTemporaryDir dir;
    const QByteArray source = dir.filePath(QStringLiteral("record.mp4")).toUtf8();
    const QByteArray clip = dir.filePath(QStringLiteral("clip.mp4")).toUtf8();
    ASSERT_TRUE(WriteBytes(QString::fromUtf8(source), stream.bytes));
    // The start at 1500 ms falls between the key frames at 1000 and 2000 and moves back to 1000,
    // as a decoder cannot begin in between. The end is exclusive: a frame lies exactly at 2600 ms
    // and is left out.
    ASSERT_TRUE(DemuxaCutClip(source.constData(), clip.constData(), kStreamBaseMs + 1500,
                              kStreamBaseMs + 2600));
    QFile file(QString::fromUtf8(clip));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The clip carries the header of the source unchanged, so its frames keep their original
    // absolute times.
    EXPECT_EQ(bytes.left(40), QByteArray(reinterpret_cast<const char*>(stream.bytes.data()), 40));

    Handle handle;
    ASSERT_TRUE(DemuxaOpenStreamEx(handle.value, stream.bytes.data()));
    ASSERT_TRUE(DemuxaInputData(handle.value,
                                reinterpret_cast<const std::uint8_t*>(bytes.constData()) + 40,
                                static_cast<std::uint32_t>(bytes.size() - 40)));
    const std::vector<DEMUXA_PACKET> packets = TakePackets(handle.value);
    // (2560 - 1000) / 40 + 1 = 40 frames.
    ASSERT_EQ(packets.size(), 40u); // 1.0 s up to 2.56 s
    EXPECT_EQ(packets.front().type, DEMUXA_PACKET_VIDEO_KEY);
    EXPECT_EQ(packets.front().frameTimeMs, kStreamBaseMs + 1000);
    EXPECT_EQ(packets.back().frameTimeMs, kStreamBaseMs + 2560);

    // ffprobe comes with the test dependencies (scripts/deps.sh).
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty());
    // A second opinion from outside the project: ffprobe decodes the clip and must count the same
    // 40 frames.
    EXPECT_EQ(Probe(QString::fromUtf8(clip), QStringLiteral("stream=codec_name,nb_read_frames")),
              QStringLiteral("h264,40"));

    // Nothing to cut: a range after the end, a reversed range, a file of another kind.
    EXPECT_FALSE(DemuxaCutClip(source.constData(), clip.constData(), kStreamBaseMs + 9000,
                               kStreamBaseMs + 9000));
    // A reversed range must fail too, although both of its ends lie inside the recording.
    EXPECT_FALSE(DemuxaCutClip(source.constData(), clip.constData(), kStreamBaseMs + 2000,
                               kStreamBaseMs + 1000));
    EXPECT_FALSE(DemuxaCutClip("/nonexistent.mp4", clip.constData(), 0, 1));
}

TEST(Demuxa, RecordingEndGivesTheLastCompleteFrameAndDropsACutOffPacket)
{
    const TestStream stream = MakeTestStream(352, 288, 30, 10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.mp4"));
    std::vector<std::uint8_t> truncated = stream.bytes;
    // The last packet of 188 bytes keeps 88 of them, so the file no longer ends on a packet
    // boundary and the last frame is incomplete.
    truncated.resize(truncated.size() - 100); // the last frame lost its last packet's end
    ASSERT_TRUE(WriteBytes(path, truncated));
    DEMUXA_RECORDING_END end;
    ASSERT_TRUE(DemuxaFindRecordingEnd(path.toUtf8().constData(), &end));
    // Of the frames 0 to 29 the last one is damaged, which leaves frame 28 as the last complete
    // one.
    EXPECT_EQ(end.lastFrameTimeMs, stream.frameTimesMs[28]);
    // PTS count in 90 kHz units, 90 to the millisecond: frame 28 lies at 100800, and a recording
    // that is continued goes on at 104400.
    EXPECT_EQ(end.lastPts, static_cast<std::uint64_t>(28 * 40 * 90));
    EXPECT_EQ(end.nextPts, static_cast<std::uint64_t>(29 * 40 * 90));
    // Only the 88 stray bytes are taken off. The result is the length to which the file can be cut
    // so that new packets line up.
    EXPECT_EQ(end.completeBytes, truncated.size() - (188 - 100));
    EXPECT_EQ((end.completeBytes - 40) % 188, 0u);
    EXPECT_EQ(std::vector<std::uint8_t>(end.header, end.header + 40),
              std::vector<std::uint8_t>(stream.bytes.begin(), stream.bytes.begin() + 40));

    ASSERT_TRUE(WriteBytes(
        path, std::vector<std::uint8_t>(stream.bytes.begin(), stream.bytes.begin() + 40)));
    // A header without any frame has no end to continue from, so the call must report failure.
    EXPECT_FALSE(DemuxaFindRecordingEnd(path.toUtf8().constData(), &end));
}

TEST(Demuxa, GarbageAndTruncatedInputNeverCrashTheAnalyser)
{
    const TestStream stream = MakeTestStream(352, 288, 20, 5);
    std::mt19937 random(2024);
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("bad.mp4")).toUtf8();
    const QByteArray clip = dir.filePath(QStringLiteral("clip.mp4")).toUtf8();
    for (int round = 0; round < 60; ++round) {
        std::vector<std::uint8_t> bytes = stream.bytes;
        // The length may be anything from 0 to the full stream, so some rounds have no complete
        // header.
        bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(random));
        // Up to 40 bytes are overwritten at random places. The check for an empty vector avoids a
        // modulus of 0.
        for (int i = 0; i < 40 && !bytes.empty(); ++i)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        Handle handle;
        // Opening reads a full header, so a shorter input borrows the intact one. The result is
        // ignored, because a damaged header may rightly be refused and the calls that follow must
        // cope with that.
        DemuxaOpenStreamEx(handle.value, bytes.size() >= 40 ? bytes.data() : stream.bytes.data());
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t count
                = std::min<std::size_t>(random() % 5000 + 1, bytes.size() - at);
            DemuxaInputData(handle.value, bytes.data() + at, static_cast<std::uint32_t>(count));
            at += count;
            DEMUXA_PACKET packet;
            while (DemuxaGetPacketEx(handle.value, &packet) == 0) {
                const std::uint8_t* tail = nullptr;
                std::uint32_t tailSize = 0;
                if (DemuxaGetTail(handle.value, &tail, &tailSize)) {
                    // A tail can hold no more than has been fed in so far, plus the 40 bytes of
                    // the header.
                    ASSERT_LE(tailSize, at + 40);
                }
            }
        }
        ASSERT_TRUE(WriteBytes(QString::fromUtf8(path), bytes));
        DEMUXA_RECORDING_END end;
        // The results of both calls are ignored, since damaged input may give either answer. What
        // counts is that the calls return.
        DemuxaFindRecordingEnd(path.constData(), &end);
        DemuxaCutClip(path.constData(), clip.constData(), kStreamBaseMs, kStreamBaseMs + 400);
    }
}

TEST(Demuxa, HandlesRunOutAndBadHandlesAreRefused)
{
    std::vector<int> handles;
    // Takes handles until none is left. The total equals the maximum only if the tests before this
    // one have given all of theirs back.
    for (int handle = DemuxaGetSafeHandle(); handle >= 0; handle = DemuxaGetSafeHandle())
        handles.push_back(handle);
    EXPECT_EQ(handles.size(), static_cast<std::size_t>(DEMUXA_MAX_HANDLES));
    for (int handle : handles)
        EXPECT_TRUE(DemuxaClose(handle));
    const std::uint8_t data[188] = {0x47};
    // Three kinds of bad handle: below the range, above it, and one inside it that was valid until
    // the loop above closed it.
    for (int bad : {-1, DEMUXA_MAX_HANDLES, handles.front()}) {
        EXPECT_FALSE(DemuxaInputData(bad, data, sizeof(data))) << bad;
        EXPECT_FALSE(DemuxaOpenStreamEx(bad, data)) << bad;
        EXPECT_FALSE(DemuxaClose(bad)) << bad;
    }
}
