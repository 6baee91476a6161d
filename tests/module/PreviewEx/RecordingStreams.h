// Streams of the test pattern in memory, as a connection delivers them, and what a reader
// finds in stream-format bytes and in MP4 files; for the storage, clip and recorder tests.
#pragma once

#include <streamformat/StreamMuxer.h>
#include <streamformat/StreamParser.h>
#include <streamformat/TestPatternEncoder.h>

#include "support/MediaFileProbe.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace VanticTest {

constexpr std::int64_t kClipStreamBaseMs = 1735732800000LL; // 2025-01-01 12:00:00, local

struct MemoryStream
{
    streamformat::StreamHeader header;
    std::vector<std::uint8_t> bytes; // header, then TS
    std::vector<streamformat::AccessUnit> frames; // video frames, offsets into bytes
};

// Video frames as a reader finds them in stream-format bytes (header included).
inline std::vector<streamformat::AccessUnit> ReadFrames(const std::vector<std::uint8_t>& bytes)
{
    streamformat::StreamParser parser;
    parser.Input(bytes.data(), bytes.size());
    parser.Flush();
    std::vector<streamformat::AccessUnit> frames;
    streamformat::AccessUnit unit;
    while (parser.Next(&unit)) {
        if (unit.kind == streamformat::AccessUnit::Video) {
            unit.data.clear();
            frames.push_back(unit);
        }
    }
    return frames;
}

// frameCount frames 40 ms apart from kClipStreamBaseMs (or firstFrame frames after it, as
// a new session that starts there), a key frame every gopFrames.
inline MemoryStream MakeMemoryStream(int frameCount, int gopFrames, bool bAudio = false,
                                     int firstFrame = 0)
{
    MemoryStream stream;
    streamformat::EncoderSettings settings;
    settings.width = 352;
    settings.height = 288;
    settings.gopFrames = gopFrames;
    settings.bitrateKbps = 400;
    streamformat::TestPatternEncoder encoder(settings);
    stream.header.width = 352;
    stream.header.height = 288;
    stream.header.baseTimeMs = kClipStreamBaseMs + firstFrame * 40LL;
    if (bAudio) {
        stream.header.audioCodec = streamformat::kAudioG711Ulaw;
        stream.header.audioChannels = 1;
        stream.header.audioSampleRate = 8000;
    }
    streamformat::StreamMuxer muxer(stream.header);
    stream.bytes = muxer.HeaderBytes();
    const std::vector<std::uint8_t> samples(320, 0x7F);
    for (int i = 0; i < frameCount; ++i) {
        const std::int64_t timeMs = kClipStreamBaseMs + (firstFrame + i) * 40LL;
        streamformat::EncodedFrame frame;
        if (!encoder.Encode(timeMs, &frame))
            break;
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame, timeMs,
                         &stream.bytes);
        if (bAudio)
            muxer.WriteAudio(samples.data(), samples.size(), timeMs, &stream.bytes);
    }
    stream.frames = ReadFrames(stream.bytes);
    return stream;
}

inline std::vector<std::uint8_t> ReadWholeFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

} // namespace VanticTest
