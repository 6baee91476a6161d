/*
 * Encodes a test pattern frame by frame and muxes it in memory, noting each frame's time, key flag
 * and byte offset for tests to compare with. The muxer is built from the header, so the audio
 * fields are filled in before it. A small helper writes such bytes to disk.
 */
#include "TestStream.h"

#include "streamformat/StreamMuxer.h"

#include <QFile>

namespace VanticTest {

TestStream MakeTestStream(int width, int height, int frameCount, int gopFrames,
                          std::int64_t startOffsetMs, bool withAudio)
{
    TestStream stream;
    streamformat::EncoderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.gopFrames = gopFrames;
    settings.bitrateKbps = 400;
    settings.label = QStringLiteral("Test");
    streamformat::TestPatternEncoder encoder(settings);
    stream.header.width = static_cast<std::uint16_t>(width);
    stream.header.height = static_cast<std::uint16_t>(height);
    stream.header.baseTimeMs = kStreamBaseMs;
    if (withAudio) {
        stream.header.audioCodec = streamformat::kAudioG711Ulaw;
        stream.header.audioChannels = 1;
        stream.header.audioSampleRate = 8000;
    }
    streamformat::StreamMuxer muxer(stream.header);
    stream.bytes = muxer.HeaderBytes();
    // At 8000 Hz and one byte per G.711 sample, 320 bytes last 40 ms, exactly one frame interval.
    const std::vector<std::uint8_t> samples(320, 0x7F);
    for (int i = 0; i < frameCount; ++i) {
        const std::int64_t timeMs = kStreamBaseMs + startOffsetMs + i * 40;
        streamformat::EncodedFrame frame;
        // A failed encode ends the recording early; nothing was noted for that frame, so the three
        // lists stay equally long.
        if (!encoder.Encode(timeMs, &frame))
            break;
        // Taken before the write, so the first offset is the header's size.
        stream.frameOffsets.push_back(stream.bytes.size());
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame, timeMs,
                         &stream.bytes);
        if (withAudio)
            muxer.WriteAudio(samples.data(), samples.size(), timeMs, &stream.bytes);
        stream.frameTimesMs.push_back(timeMs);
        stream.keyFrames.push_back(frame.keyFrame);
    }
    return stream;
}

bool WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size()))
           == static_cast<qint64>(bytes.size());
}

} // namespace VanticTest
