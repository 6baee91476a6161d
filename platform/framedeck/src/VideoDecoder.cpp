/*
 * Decodes H.264 access units one by one into frames, saving work on request by skipping the loop
 * filter or B frames. Decoding starts at a key frame and waits for a new one after a gap, an
 * error, a drain or a reset. Pictures left unfiltered make inexact references, so the packets of a
 * group expected to be short are kept; when more detail is wanted again, they are decoded anew
 * with the filter on before the next unit. Receive collects finished frames and marks those that
 * may lack detail.
 */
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
    // A failed opening is final: later units are turned away here without another attempt.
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
    // The count may have been set before there was a context, when it could only be stored.
    SetBFramesToDrop(m_dropBFrames);
    return true;
}

void VideoDecoder::SetDetail(Detail detail)
{
    m_detail = detail;
}

void VideoDecoder::SetBFramesToDrop(std::uint32_t count)
{
    m_dropBFrames = count;
    if (m_pContext == nullptr)
        return;
    // 0 drops nothing extra, 1 drops frames that no other refers to, 2 or more drops all B frames.
    m_pContext->skip_frame = count == 0 ? AVDISCARD_DEFAULT
                             : count == 1 ? AVDISCARD_NONREF
                                          : AVDISCARD_BIDIR;
}

bool VideoDecoder::LeavesGroupsUnfiltered(Detail detail, std::uint64_t groupUnits)
{
    return detail == Detail::NoFilter && groupUnits > 0 && groupUnits <= kMaxUnfilteredGroupUnits;
}

LoopFilterSkip VideoDecoder::SettledLoopFilterSkip(Detail detail, std::uint64_t groupUnits)
{
    if (LeavesGroupsUnfiltered(detail, groupUnits))
        return LoopFilterSkip::All;
    return detail == Detail::Exact ? LoopFilterSkip::None : LoopFilterSkip::Unreferenced;
}

void VideoDecoder::StartGroup()
{
    // The count is a whole group's only if the group began at a key frame and nothing broke it
    // off; otherwise the older length stands.
    if (m_keySeen)
        m_lastGroupUnits = m_groupUnits;
    m_keySeen = true;
    m_groupUnits = 0;
    ForgetGroup();
    m_referencesInexact = false;
    // Only groups known to be short: the previous one tells.
    m_groupKept = LeavesGroupsUnfiltered(m_detail, m_lastGroupUnits);
}

void VideoDecoder::ForgetGroup()
{
    m_group.clear();
    m_groupBytes = 0;
    m_groupKept = false;
}

// Rebuilds the decoder's reference pictures from the kept packets and throws the output away. If a
// packet is refused, the references cannot be relied on, and decoding waits for the next key
// frame.
bool VideoDecoder::DecodeGroupAgain()
{
    avcodec_flush_buffers(m_pContext);
    m_pContext->skip_loop_filter = AVDISCARD_DEFAULT;
    // Nothing of it is shown: what nothing refers to need not be decoded at all.
    m_pContext->skip_frame = AVDISCARD_NONREF;
    bool decoded = true;
    for (const PacketPtr& packet : m_group) {
        if (avcodec_send_packet(m_pContext, packet.get()) < 0) {
            decoded = false;
            break;
        }
        while (avcodec_receive_frame(m_pContext, m_pFrame.get()) >= 0)
            av_frame_unref(m_pFrame.get());
    }
    // Puts back the caller's skip_frame setting, replaced above; Decode sets skip_loop_filter
    // itself for each packet.
    SetBFramesToDrop(m_dropBFrames);
    ForgetGroup();
    m_referencesInexact = false;
    m_unitsSinceReduced = kNeverReduced;
    if (!decoded) {
        m_needKeyFrame = true;
        m_keySeen = false;
    }
    return decoded;
}

void VideoDecoder::Decode(const streamformat::AccessUnit& unit, std::int64_t baseTimeMs,
                          std::deque<DecodedFrame>* out)
{
    if (unit.afterGap) {
        m_needKeyFrame = true;
        m_keySeen = false;
    }
    if (m_needKeyFrame && !unit.keyFrame)
        return;
    // The 64 MiB limit also keeps the size within the int that av_new_packet takes.
    if (unit.data.empty() || unit.data.size() > 64 * 1024 * 1024 || !EnsureOpen())
        return;
    if (unit.keyFrame) {
        StartGroup();
    } else if (m_referencesInexact && m_detail != Detail::NoFilter && m_groupKept) {
        // An exact picture is wanted again: the references are made exact first.
        if (!DecodeGroupAgain())
            return;
    }
    if (av_new_packet(m_pPacket.get(), static_cast<int>(unit.data.size())) < 0)
        return;
    std::memcpy(m_pPacket->data, unit.data.data(), unit.data.size());
    m_pPacket->pts = static_cast<std::int64_t>(unit.pts);
    m_pPacket->dts = m_pPacket->pts;
    if (unit.keyFrame)
        m_pPacket->flags |= AV_PKT_FLAG_KEY;
    // The forecast can be wrong: in a group that outgrows the limit, the filter comes back from
    // the first unit beyond it.
    const bool unfiltered = m_detail == Detail::NoFilter && m_groupKept
                            && m_groupUnits < kMaxUnfilteredGroupUnits;
    m_pContext->skip_loop_filter = unfiltered                       ? AVDISCARD_ALL
                                   : m_detail != Detail::Exact      ? AVDISCARD_NONREF
                                                                    : AVDISCARD_DEFAULT;
    const int result = avcodec_send_packet(m_pContext, m_pPacket.get());
    if (result >= 0 && m_groupKept) {
        m_groupBytes += static_cast<std::size_t>(m_pPacket->size);
        PacketPtr kept = AllocPacket();
        if (kept == nullptr || m_groupBytes > kMaxGroupBytes) {
            // Not kept whole: an exact picture waits for the next key frame instead.
            ForgetGroup();
        } else {
            // The decoder holds its own reference to the data, so the packet can move into the
            // group without a copy.
            av_packet_move_ref(kept.get(), m_pPacket.get());
            m_group.push_back(std::move(kept));
        }
    }
    av_packet_unref(m_pPacket.get());
    ++m_groupUnits;
    if (unfiltered)
        m_referencesInexact = true;
    // Exact settings alone are not enough: units built on unfiltered references count as reduced
    // until a key frame or DecodeGroupAgain.
    const bool reduced = m_detail != Detail::Exact || m_referencesInexact;
    m_unitsSinceReduced = reduced ? 0 : m_unitsSinceReduced + 1;
    m_drained = false;
    if (result < 0 && result != AVERROR(EAGAIN)) {
        m_needKeyFrame = true;
        m_keySeen = false;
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
        // A missing time is negative and becomes 0. There are 90 ticks to a millisecond: pts
        // 180000 lands 2000 ms after baseTimeMs.
        decoded.pts = pts >= 0 ? static_cast<std::uint64_t>(pts) : 0;
        decoded.timeMs = baseTimeMs + static_cast<std::int64_t>(decoded.pts / 90);
        // The decoder may hold back has_b_frames pictures for reordering, so a frame coming out
        // now can stem from an earlier unit. With a value of 2, frames received at the first two
        // exact units after a reduced one are still marked; at the third they are not.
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
    // A null packet makes the decoder give out the pictures it still holds; after that it takes no
    // input until flushed.
    if (avcodec_send_packet(m_pContext, nullptr) >= 0)
        Receive(baseTimeMs, out);
    avcodec_flush_buffers(m_pContext);
    ForgetGroup();
    m_keySeen = false;
    m_referencesInexact = false;
    m_needKeyFrame = true;
}

// Unlike Drain, this discards the pictures the decoder still holds. The context stays open, and
// the detail and B frame settings are kept.
void VideoDecoder::Reset()
{
    if (m_pContext != nullptr)
        avcodec_flush_buffers(m_pContext);
    ForgetGroup();
    m_keySeen = false;
    m_referencesInexact = false;
    m_unitsSinceReduced = kNeverReduced;
    m_needKeyFrame = true;
    m_drained = false;
}

} // namespace framedeck
