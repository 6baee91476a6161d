// MP4 files for the decoding and playback tests, written as the recorder writes them
// (fragmented at key frames, the first frame's time as "creation_time"), with B-frames so
// that dropping them can be seen. The picture is a gradient with a moving box.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <string>

namespace VanticTest {

// Frames are always 25 per second, so the defaults give 4 s of video. Keep width and height even,
// since the chroma planes are filled at half size both ways.
struct TestMp4Settings {
    int width = 352;
    int height = 288;
    int frameCount = 100;
    // With scene cuts off, the defaults put key frames at 0, 25, 50 and 75, hence four fragments.
    int gopFrames = 25;
    int bFrames = 2;
    // The first frame's time, ms since 1970 (UTC); below 0 writes no creation time.
    std::int64_t creationTimeMs = 1735729200000LL; // 2025-01-01 11:00:00 UTC
};

// After a failure, frames may be above 0: it counts what the encoder accepted up to then, while ok
// is set only once the trailer is out.
struct TestMp4Result {
    bool ok = false;
    int frames = 0; // frames written
    std::string error;
};

inline TestMp4Result WriteTestMp4(const QString& path, const TestMp4Settings& settings)
{
    TestMp4Result result;
    // The level is process-wide. A more verbose one, such as AV_LOG_DEBUG, is kept.
    if (av_log_get_level() <= AV_LOG_INFO)
        av_log_set_level(AV_LOG_ERROR);
    const QByteArray file = path.toUtf8();
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    AVCodecContext* encoder = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    AVFormatContext* output = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    AVStream* stream = nullptr;
    // Every return goes through here. The file is closed first because avformat_free_context does
    // not close pb; the free calls accept what was never allocated.
    auto finish = [&](const char* error) {
        if (error != nullptr)
            result.error = error;
        if (output != nullptr) {
            if (output->pb != nullptr)
                avio_closep(&output->pb);
            avformat_free_context(output);
        }
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        return result;
    };
    if (encoder == nullptr || frame == nullptr || packet == nullptr)
        return finish("no libx264 encoder");
    if (avformat_alloc_output_context2(&output, nullptr, "mp4", file.constData()) < 0)
        return finish("no mp4 muxer");
    encoder->width = settings.width;
    encoder->height = settings.height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so pts can be the frame index: frame 10 is shown at 400 ms.
    encoder->time_base = {1, 25};
    encoder->framerate = {25, 1};
    encoder->gop_size = settings.gopFrames;
    encoder->max_b_frames = settings.bFrames;
    encoder->bit_rate = 400000;
    encoder->thread_count = 1;
    // MP4 keeps the H.264 parameter sets in its header, so the encoder must put them into
    // extradata when opened, before the stream copies its parameters.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(encoder->priv_data, "preset", "veryfast", 0);
    // Without scene cuts and adaptive B-frames, the frame types follow from gopFrames and bFrames
    // alone, not from the picture.
    const std::string params = "scenecut=0:b-adapt=0:bframes=" + std::to_string(settings.bFrames);
    av_opt_set(encoder->priv_data, "x264-params", params.c_str(), 0);
    if (avcodec_open2(encoder, codec, nullptr) < 0)
        return finish("libx264 could not be opened");
    stream = avformat_new_stream(output, nullptr);
    if (stream == nullptr || avcodec_parameters_from_context(stream->codecpar, encoder) < 0)
        return finish("no stream");
    // 12800 / 25 makes a frame 512 ticks long.
    stream->time_base = {1, 12800};
    if (settings.creationTimeMs >= 0) {
        const QString text = QDateTime::fromMSecsSinceEpoch(settings.creationTimeMs,
                                                            QTimeZone::utc())
                                 .toString(Qt::ISODateWithMs);
        av_dict_set(&output->metadata, "creation_time", text.toLatin1().constData(), 0);
    }
    if (avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE) < 0)
        return finish("the file cannot be written");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    const int header = avformat_write_header(output, &options);
    // The muxer leaves options it did not use in the dictionary, and finish does not know it, so
    // it is freed before the check.
    av_dict_free(&options);
    if (header < 0)
        return finish("the header cannot be written");

    // Takes packets until the encoder wants more input or is flushed. They come in decoding order,
    // with two B-frames 0, 3, 1, 2. The duration is set before rescaling, so 1 becomes 512. The
    // write takes over the packet's data, leaving it blank for the next one.
    auto drain = [&]() {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            packet->duration = 1;
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(output, packet);
        }
    };
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = settings.width;
    frame->height = settings.height;
    if (av_frame_get_buffer(frame, 0) < 0)
        return finish("no frame buffer");
    for (int i = 0; i < settings.frameCount; ++i) {
        // The encoder may still hold the previous picture while it reorders B-frames; this gives
        // the frame its own buffer before it is overdrawn.
        if (av_frame_make_writable(frame) < 0)
            return finish("frame not writable");
        for (int y = 0; y < settings.height; ++y) {
            std::uint8_t* row = frame->data[0] + y * frame->linesize[0];
            for (int x = 0; x < settings.width; ++x) {
                // The box moves 3 pixels right per frame and starts again at the left edge: at
                // width 352, frame 117 has it at 351, frame 118 at 2.
                const bool box = x >= (i * 3) % settings.width && x < (i * 3) % settings.width + 32
                                 && y >= 40 && y < 104;
                // The gradient stays within 16 to 215, so the box at 235 is always brighter.
                row[x] = box ? 235 : static_cast<std::uint8_t>(16 + (x + y + i) % 200);
            }
        }
        for (int plane = 1; plane < 3; ++plane) {
            for (int y = 0; y < settings.height / 2; ++y) {
                std::uint8_t* row = frame->data[plane] + y * frame->linesize[plane];
                for (int x = 0; x < settings.width / 2; ++x)
                    row[x] = static_cast<std::uint8_t>(plane == 1 ? 128 + (x % 32) : 128);
            }
        }
        frame->pts = i;
        frame->pict_type = AV_PICTURE_TYPE_NONE;
        if (avcodec_send_frame(encoder, frame) < 0)
            return finish("the encoder refused a frame");
        drain();
        ++result.frames;
    }
    // A null frame ends the input and releases the delayed frames, which must be written before
    // the trailer.
    avcodec_send_frame(encoder, nullptr);
    drain();
    if (av_write_trailer(output) < 0)
        return finish("the trailer cannot be written");
    result.ok = true;
    return finish(nullptr);
}

} // namespace VanticTest
