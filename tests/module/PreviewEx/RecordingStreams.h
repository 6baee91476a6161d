// Streams of the test pattern in memory, as a connection delivers them, and what a reader
// finds in stream-format bytes and in MP4 files; for the storage, clip and recorder tests.
#pragma once

#include <streamformat/StreamMuxer.h>
#include <streamformat/StreamParser.h>
#include <streamformat/TestPatternEncoder.h>

extern "C" {
#include <libavformat/avformat.h>
}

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

// frameCount frames 40 ms apart from kClipStreamBaseMs, a key frame every gopFrames.
inline MemoryStream MakeMemoryStream(int frameCount, int gopFrames, bool bAudio = false)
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
    stream.header.baseTimeMs = kClipStreamBaseMs;
    if (bAudio) {
        stream.header.audioCodec = streamformat::kAudioG711Ulaw;
        stream.header.audioChannels = 1;
        stream.header.audioSampleRate = 8000;
    }
    streamformat::StreamMuxer muxer(stream.header);
    stream.bytes = muxer.HeaderBytes();
    const std::vector<std::uint8_t> samples(320, 0x7F);
    for (int i = 0; i < frameCount; ++i) {
        const std::int64_t timeMs = kClipStreamBaseMs + i * 40;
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

// What a common player makes of a media file.
struct PlayerView
{
    bool bOpened = false;
    int width = 0;
    int height = 0;
    int videoFrames = 0;
    bool bFirstFrameKey = false;
    double durationSeconds = 0;
};

inline PlayerView OpenInPlayer(const std::string& path)
{
    PlayerView view;
    AVFormatContext* pFormat = nullptr;
    if (avformat_open_input(&pFormat, path.c_str(), nullptr, nullptr) < 0)
        return view;
    if (avformat_find_stream_info(pFormat, nullptr) >= 0) {
        const int video = av_find_best_stream(pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            view.bOpened = true;
            view.width = pFormat->streams[video]->codecpar->width;
            view.height = pFormat->streams[video]->codecpar->height;
            view.durationSeconds = pFormat->duration > 0
                ? static_cast<double>(pFormat->duration) / AV_TIME_BASE : 0.0;
            AVPacket* pPacket = av_packet_alloc();
            while (av_read_frame(pFormat, pPacket) >= 0) {
                if (pPacket->stream_index == video) {
                    if (view.videoFrames == 0)
                        view.bFirstFrameKey = (pPacket->flags & AV_PKT_FLAG_KEY) != 0;
                    ++view.videoFrames;
                }
                av_packet_unref(pPacket);
            }
            av_packet_free(&pPacket);
        }
    }
    avformat_close_input(&pFormat);
    return view;
}

} // namespace VanticTest
