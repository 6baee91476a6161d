#include "VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cstring>

namespace framedeck {

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder()
{
    avcodec_free_context(&m_pContext);
}

bool VideoDecoder::EnsureOpen()
{
    if (m_pContext != nullptr)
        return true;
    if (m_failed)
        return false;
    // Damaged streams are expected; the decoder's complaints would flood the log.
    // (Unless someone asked for more than the default.)
    if (av_log_get_level() <= AV_LOG_INFO)
        av_log_set_level(AV_LOG_FATAL);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    m_pContext = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    m_pPacket = AllocPacket();
    m_pFrame = AllocFrame();
    if (m_pContext == nullptr || m_pPacket == nullptr || m_pFrame == nullptr) {
        m_failed = true;
        avcodec_free_context(&m_pContext);
        return false;
    }
    // One thread per port; frame threads would add a frame of delay per thread.
    m_pContext->thread_count = 1;
    m_pContext->thread_type = FF_THREAD_SLICE;
    if (avcodec_open2(m_pContext, codec, nullptr) < 0) {
        m_failed = true;
        avcodec_free_context(&m_pContext);
        return false;
    }
    SetBFramesToDrop(m_dropBFrames);
    SetReducedDetail(m_reducedDetail);
    return true;
}

void VideoDecoder::SetReducedDetail(bool reduced)
{
    m_reducedDetail = reduced;
    if (m_pContext != nullptr)
        m_pContext->skip_loop_filter = reduced ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
}

void VideoDecoder::SetBFramesToDrop(std::uint32_t count)
{
    m_dropBFrames = count;
    if (m_pContext == nullptr)
        return;
    m_pContext->skip_frame = count == 0 ? AVDISCARD_DEFAULT
                             : count == 1 ? AVDISCARD_NONREF
                                          : AVDISCARD_BIDIR;
}

void VideoDecoder::Decode(const streamformat::AccessUnit& unit, std::int64_t baseTimeMs,
                          std::deque<DecodedFrame>* out)
{
    if (unit.afterGap)
        m_needKeyFrame = true;
    if (m_needKeyFrame && !unit.keyFrame)
        return;
    if (unit.data.empty() || unit.data.size() > 64 * 1024 * 1024 || !EnsureOpen())
        return;
    if (av_new_packet(m_pPacket.get(), static_cast<int>(unit.data.size())) < 0)
        return;
    std::memcpy(m_pPacket->data, unit.data.data(), unit.data.size());
    m_pPacket->pts = static_cast<std::int64_t>(unit.pts);
    m_pPacket->dts = m_pPacket->pts;
    if (unit.keyFrame)
        m_pPacket->flags |= AV_PKT_FLAG_KEY;
    const int result = avcodec_send_packet(m_pContext, m_pPacket.get());
    av_packet_unref(m_pPacket.get());
    m_unitsSinceReduced = m_reducedDetail ? 0 : m_unitsSinceReduced + 1;
    m_drained = false;
    if (result < 0 && result != AVERROR(EAGAIN)) {
        m_needKeyFrame = true;
        return;
    }
    m_needKeyFrame = false;
    Receive(baseTimeMs, out);
}

void VideoDecoder::Receive(std::int64_t baseTimeMs, std::deque<DecodedFrame>* out)
{
    for (;;) {
        const int result = avcodec_receive_frame(m_pContext, m_pFrame.get());
        if (result < 0)
            break;
        if (m_pFrame->width <= 0 || m_pFrame->height <= 0 || m_pFrame->data[0] == nullptr) {
            av_frame_unref(m_pFrame.get());
            continue;
        }
        DecodedFrame decoded;
        decoded.frame = AllocFrame();
        if (decoded.frame == nullptr) {
            av_frame_unref(m_pFrame.get());
            continue;
        }
        av_frame_move_ref(decoded.frame.get(), m_pFrame.get());
        const std::int64_t pts = decoded.frame->best_effort_timestamp != AV_NOPTS_VALUE
            ? decoded.frame->best_effort_timestamp
            : decoded.frame->pts;
        decoded.pts = pts >= 0 ? static_cast<std::uint64_t>(pts) : 0;
        decoded.timeMs = baseTimeMs + static_cast<std::int64_t>(decoded.pts / 90);
        decoded.reducedDetail = m_unitsSinceReduced
                                <= static_cast<std::uint64_t>(std::max(0, m_pContext->has_b_frames));
        out->push_back(std::move(decoded));
    }
}

void VideoDecoder::Drain(std::int64_t baseTimeMs, std::deque<DecodedFrame>* out)
{
    m_drained = true;
    if (m_pContext == nullptr)
        return;
    if (avcodec_send_packet(m_pContext, nullptr) >= 0)
        Receive(baseTimeMs, out);
    avcodec_flush_buffers(m_pContext);
    m_needKeyFrame = true;
}

void VideoDecoder::Reset()
{
    if (m_pContext != nullptr)
        avcodec_flush_buffers(m_pContext);
    m_unitsSinceReduced = kNeverReduced;
    m_needKeyFrame = true;
    m_drained = false;
}

} // namespace framedeck
