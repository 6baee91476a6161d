// What a common player makes of a media file: its container, picture, duration and
// frames, read (and, when asked, decoded) with libavformat and libavcodec as any player
// would. Tests that use it link PkgConfig::FFMPEG.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

#include <cstdint>
#include <string>
#include <vector>

namespace VanticTest {

struct PlayerView
{
    // Set only once a video stream is found. A file that opens but holds none leaves it false,
    // with formatName already filled.
    bool bOpened = false;
    std::string formatName; // "mov,mp4,m4a,3gp,3g2,mj2" for MP4
    int width = 0;
    int height = 0;
    // Counts packets of the chosen stream as the container stores them, whether or not they
    // decode.
    int videoFrames = 0;
    bool bFirstFrameKey = false;
    double durationSeconds = 0;
    std::vector<std::int64_t> videoTimesMs; // each video frame's time, in file order
    // With decoding: the pictures the decoder gave, and those it had to patch up.
    int decodedFrames = 0;
    // A subset of decodedFrames: a patched-up picture counts in both.
    int damagedFrames = 0;
};

enum class PlayerDecode { No, Yes };

// Reads the file once from start to end. Each packet of the best video stream is counted and
// timed, and with PlayerDecode::Yes also goes through the decoder.
inline PlayerView OpenInPlayer(const std::string& path, PlayerDecode decode = PlayerDecode::No)
{
    PlayerView view;
    AVFormatContext* pFormat = nullptr;
    if (avformat_open_input(&pFormat, path.c_str(), nullptr, nullptr) < 0)
        return view;
    view.formatName = pFormat->iformat->name;
    const int video = avformat_find_stream_info(pFormat, nullptr) >= 0
                          ? av_find_best_stream(pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                          : -1;
    if (video < 0) {
        avformat_close_input(&pFormat);
        return view;
    }
    const AVStream* pStream = pFormat->streams[video];
    view.bOpened = true;
    view.width = pStream->codecpar->width;
    view.height = pStream->codecpar->height;
    // The container's duration counts in AV_TIME_BASE units, so 2500000 gives 2.5 seconds. An
    // unknown duration is negative and becomes 0.
    view.durationSeconds = pFormat->duration > 0
                               ? static_cast<double>(pFormat->duration) / AV_TIME_BASE
                               : 0.0;
    AVCodecContext* pCodec = nullptr;
    if (decode == PlayerDecode::Yes) {
        const AVCodec* pDecoder = avcodec_find_decoder(pStream->codecpar->codec_id);
        pCodec = pDecoder != nullptr ? avcodec_alloc_context3(pDecoder) : nullptr;
        // Freeing the context also sets pCodec to null, which turns off the decoding steps below;
        // the packets are still counted and decodedFrames stays 0.
        if (pCodec != nullptr
            && (avcodec_parameters_to_context(pCodec, pStream->codecpar) < 0
                || avcodec_open2(pCodec, pDecoder, nullptr) < 0))
            avcodec_free_context(&pCodec);
    }
    AVPacket* pPacket = av_packet_alloc();
    AVFrame* pFrame = av_frame_alloc();
    auto receive = [&]() {
        while (pCodec != nullptr && avcodec_receive_frame(pCodec, pFrame) == 0) {
            ++view.decodedFrames;
            if (pFrame->decode_error_flags != 0 || (pFrame->flags & AV_FRAME_FLAG_CORRUPT) != 0)
                ++view.damagedFrames;
            av_frame_unref(pFrame);
        }
    };
    while (av_read_frame(pFormat, pPacket) >= 0) {
        if (pPacket->stream_index == video) {
            if (view.videoFrames == 0)
                view.bFirstFrameKey = (pPacket->flags & AV_PKT_FLAG_KEY) != 0;
            ++view.videoFrames;
            // Times come in the stream's own units: a pts of 3000 with a time base of 1/90000
            // becomes 33 ms. A packet without a pts gives its dts instead.
            const std::int64_t pts = pPacket->pts != AV_NOPTS_VALUE ? pPacket->pts : pPacket->dts;
            view.videoTimesMs.push_back(av_rescale_q(pts, pStream->time_base, AVRational{1, 1000}));
            // The decoder is emptied before each send, because it refuses a packet while finished
            // frames wait in it.
            receive();
            if (pCodec != nullptr && avcodec_send_packet(pCodec, pPacket) >= 0)
                receive();
        }
        av_packet_unref(pPacket);
    }
    // A null packet marks the end of the stream, so the decoder hands out the frames it still held
    // back for reordering.
    if (pCodec != nullptr && avcodec_send_packet(pCodec, nullptr) >= 0)
        receive();
    av_frame_free(&pFrame);
    av_packet_free(&pPacket);
    avcodec_free_context(&pCodec);
    avformat_close_input(&pFormat);
    return view;
}

} // namespace VanticTest
