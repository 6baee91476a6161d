// Recording files for the local playback tests: one of the stream format (header and TS
// with sound, as a stream is received) and MP4 files (as local recordings are written).
#pragma once

#include "platform/framedeck/TestMp4File.h"

#include <streamformat/StreamMuxer.h>
#include <streamformat/TestPatternEncoder.h>

#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace VanticTest {

constexpr std::int64_t kRecordingBaseMs = 1735732800000LL; // 2025-01-01 12:00:00, local

// frameCount frames 40 ms apart from kRecordingBaseMs, a key frame every gopFrames, with
// G.711 sound beside every frame.
inline bool WriteStreamRecording(const QString& path, int frameCount, int gopFrames)
{
    streamformat::EncoderSettings settings;
    settings.width = 352;
    settings.height = 288;
    settings.gopFrames = gopFrames;
    settings.bitrateKbps = 400;
    streamformat::TestPatternEncoder encoder(settings);
    if (!encoder.IsOpen())
        return false;
    streamformat::StreamHeader header;
    header.width = 352;
    header.height = 288;
    header.baseTimeMs = kRecordingBaseMs;
    header.audioCodec = streamformat::kAudioG711Ulaw;
    header.audioChannels = 1;
    header.audioSampleRate = 8000;
    streamformat::StreamMuxer muxer(header);
    std::vector<std::uint8_t> bytes = muxer.HeaderBytes();
    const std::vector<std::uint8_t> samples(320, 0x7F);
    for (int i = 0; i < frameCount; ++i) {
        const std::int64_t timeMs = kRecordingBaseMs + i * 40;
        streamformat::EncodedFrame frame;
        if (!encoder.Encode(timeMs, &frame))
            return false;
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame, timeMs, &bytes);
        muxer.WriteAudio(samples.data(), samples.size(), timeMs, &bytes);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qint64>(bytes.size()))
                  == static_cast<qint64>(bytes.size());
}

} // namespace VanticTest
