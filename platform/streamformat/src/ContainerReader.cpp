/*
 * Demuxes a container file with libavformat into Annex B H.264 access units and 8 kHz mu-law
 * blocks, on a 90 kHz clock that starts at the file's first video time. Open() reads the file once
 * to find its first and last video times, then opens it again so that Next() starts from the first
 * packet. Next() passes video through a bitstream filter and audio straight on. Seek() moves the
 * demuxer, empties the filter and marks the next video frame as following a gap. The demuxer, the
 * filter and one reused packet are shared by these methods and replaced together by OpenContext().
 */
#include "streamformat/ContainerReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
}

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace streamformat {

namespace {

constexpr AVRational kTicks = {1, 90000};
constexpr AVRational kMilliseconds = {1, 1000};
// Containers a recording or a download may come in.
constexpr const char* kContainerFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpegts";
// Files longer than this have their last frame looked for near the end only.
constexpr std::int64_t kTailScanUs = 10 * 1000 * 1000;

// The creation time of the file as local wall-clock ms counted as UTC; -1 without one.
std::int64_t CreationTimeMs(const AVFormatContext* format, const AVStream* video)
{
    // The file's own tag wins; the video stream's tag is only the fallback.
    const AVDictionaryEntry* entry = av_dict_get(format->metadata, "creation_time", nullptr, 0);
    if (entry == nullptr)
        entry = av_dict_get(video->metadata, "creation_time", nullptr, 0);
    if (entry == nullptr || entry->value == nullptr)
        return -1;
    QDateTime utc = QDateTime::fromString(QString::fromLatin1(entry->value), Qt::ISODateWithMs);
    if (!utc.isValid())
        return -1;
    // Changes the zone but keeps the clock figures, so 10:00 without a zone becomes 10:00 UTC.
    if (utc.timeSpec() == Qt::LocalTime)
        utc.setTimeZone(QTimeZone::utc()); // no zone given: the muxer writes UTC
    // The epoch 0 that muxers write when no time was set is no time either.
    if (utc.toMSecsSinceEpoch() <= 0)
        return -1;
    const QDateTime local = utc.toLocalTime();
    // Relabels the local clock reading as UTC, the convention of baseTimeMs. On a machine at
    // UTC+2, a tag of 10:00Z gives local 12:00, returned as the milliseconds of 12:00 UTC.
    return QDateTime(local.date(), local.time(), QTimeZone::utc()).toMSecsSinceEpoch();
}

} // namespace

ContainerReader::~ContainerReader()
{
    CloseContext();
}

void ContainerReader::CloseContext()
{
    // These three calls accept null and reset their pointer, so this may run on a half-built
    // context and more than once.
    av_packet_free(&m_pPacket);
    av_bsf_free(&m_pFilter);
    avformat_close_input(&m_pFormat);
    m_videoIndex = -1;
    m_audioIndex = -1;
}

bool ContainerReader::OpenContext()
{
    // Always starts from nothing, which is how Open() and Seek() get back to the first packet. It
    // leaves m_originPts and m_afterSeek as they are.
    CloseContext();
    // Damaged files are expected; the demuxer's complaints would flood the log.
    if (av_log_get_level() <= AV_LOG_INFO)
        av_log_set_level(AV_LOG_FATAL);
    // A file names only itself: no playlist or reference format may make the player read
    // other files or reach the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kContainerFormats, 0);
    const int opened = avformat_open_input(&m_pFormat, m_path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        m_pFormat = nullptr;
        return false;
    }
    if (avformat_find_stream_info(m_pFormat, nullptr) < 0) {
        CloseContext();
        return false;
    }
    // Takes the first stream that fits of each kind; packets of the others are dropped in Next().
    for (unsigned int i = 0; i < m_pFormat->nb_streams; ++i) {
        const AVCodecParameters* parameters = m_pFormat->streams[i]->codecpar;
        if (m_videoIndex < 0 && parameters->codec_id == AV_CODEC_ID_H264)
            m_videoIndex = static_cast<int>(i);
        else if (m_audioIndex < 0 && parameters->codec_id == AV_CODEC_ID_PCM_MULAW
                 && parameters->sample_rate == 8000)
            m_audioIndex = static_cast<int>(i);
    }
    // Without video there is no origin to count times from, so an audio-only file is refused.
    if (m_videoIndex < 0) {
        CloseContext();
        return false;
    }
    const AVStream* video = m_pFormat->streams[m_videoIndex];
    // MP4 keeps its parameter sets apart from the frames; the decoder takes Annex B.
    const AVBitStreamFilter* annexB = av_bsf_get_by_name("h264_mp4toannexb");
    m_pPacket = av_packet_alloc();
    if (annexB == nullptr || m_pPacket == nullptr || av_bsf_alloc(annexB, &m_pFilter) < 0
        || avcodec_parameters_copy(m_pFilter->par_in, video->codecpar) < 0) {
        CloseContext();
        return false;
    }
    // The filter needs its input parameters and time base before av_bsf_init().
    m_pFilter->time_base_in = video->time_base;
    if (av_bsf_init(m_pFilter) < 0) {
        CloseContext();
        return false;
    }
    return true;
}

bool ContainerReader::Open(const std::string& path)
{
    m_path = path;
    if (!OpenContext())
        return false;
    const AVStream* video = m_pFormat->streams[m_videoIndex];
    m_baseTimeMs = CreationTimeMs(m_pFormat, video);
    m_header = StreamHeader();
    m_header.width = static_cast<std::uint16_t>(video->codecpar->width);
    m_header.height = static_cast<std::uint16_t>(video->codecpar->height);
    // 30000/1001 becomes 29970 frames per 1000 s. An unknown rate leaves the StreamHeader default.
    if (video->avg_frame_rate.num > 0 && video->avg_frame_rate.den > 0)
        m_header.frameRateMilli = static_cast<std::uint32_t>(
            av_rescale(video->avg_frame_rate.num, 1000, video->avg_frame_rate.den));
    if (m_audioIndex >= 0) {
        m_header.audioCodec = kAudioG711Ulaw;
        m_header.audioChannels = 1;
        m_header.audioSampleRate = 8000;
    }
    m_header.baseTimeMs = BaseTimeMs();

    // The first and the last video frame: the file's times.
    bool seen = false;
    std::int64_t firstPts = 0;
    std::int64_t lastPts = 0;
    // Takes minimum and maximum because packets come in decoding order, where B-frames make the
    // PTS step back. The results outlive a call, so the second scan adds to the first.
    auto scan = [&](bool firstOnly) {
        while (av_read_frame(m_pFormat, m_pPacket) >= 0) {
            const bool isVideo = m_pPacket->stream_index == m_videoIndex;
            const std::int64_t pts
                = m_pPacket->pts != AV_NOPTS_VALUE ? m_pPacket->pts : m_pPacket->dts;
            av_packet_unref(m_pPacket);
            if (!isVideo || pts == AV_NOPTS_VALUE)
                continue;
            if (!seen) {
                firstPts = pts;
                lastPts = pts;
                seen = true;
            }
            firstPts = std::min(firstPts, pts);
            lastPts = std::max(lastPts, pts);
            if (firstOnly)
                return;
        }
    };
    scan(true);
    // A file without one timed video packet is not opened.
    if (!seen) {
        CloseContext();
        return false;
    }
    const std::int64_t durationUs = m_pFormat->duration;
    // Seeks only in files longer than 20 s. One of 60 s starting at 0 is read from about 50 s on,
    // or from the key frame before that.
    if (durationUs != AV_NOPTS_VALUE && durationUs > 2 * kTailScanUs) {
        const std::int64_t startUs
            = m_pFormat->start_time != AV_NOPTS_VALUE ? m_pFormat->start_time : 0;
        if (av_seek_frame(m_pFormat, -1, startUs + durationUs - kTailScanUs, AVSEEK_FLAG_BACKWARD)
            < 0) {
            // Not positionable: read it through from the start.
            if (!OpenContext())
                return false;
        }
    }
    scan(false);
    // The origin is never later than the first frame found, so the last offset cannot be negative.
    m_originPts = video->start_time != AV_NOPTS_VALUE ? std::min(video->start_time, firstPts)
                                                     : firstPts;
    m_lastOffsetMs = av_rescale_q(lastPts - m_originPts, video->time_base, kMilliseconds);
    // Back to the start for playing.
    return OpenContext();
}

// Converts both times to ticks before subtracting, since audio and video may count in different
// units. With a video origin of 1024 at 1/12800 (7200 ticks), audio PTS 1600 at 1/8000 (18000
// ticks) gives 10800, or 120 ms. Audio from before the origin is clamped to 0.
std::int64_t ContainerReader::ToTicks(std::int64_t pts, int streamIndex) const
{
    const AVRational videoBase = m_pFormat->streams[m_videoIndex]->time_base;
    const AVRational base = m_pFormat->streams[streamIndex]->time_base;
    const std::int64_t ticks
        = av_rescale_q(pts, base, kTicks) - av_rescale_q(m_originPts, videoBase, kTicks);
    return std::max<std::int64_t>(0, ticks);
}

// Asks the filter for a finished frame before reading on, because the same packet object serves
// both demuxer and filter. Returns false at the end of the file and on a read error alike.
bool ContainerReader::Next(AccessUnit* unit)
{
    if (m_pFormat == nullptr || unit == nullptr)
        return false;
    for (;;) {
        if (av_bsf_receive_packet(m_pFilter, m_pPacket) == 0) {
            const std::int64_t pts
                = m_pPacket->pts != AV_NOPTS_VALUE ? m_pPacket->pts : m_pPacket->dts;
            unit->kind = AccessUnit::Video;
            // Copied out, as the packet is released below and used again.
            unit->data.assign(m_pPacket->data, m_pPacket->data + m_pPacket->size);
            unit->keyFrame = (m_pPacket->flags & AV_PKT_FLAG_KEY) != 0;
            // Audio neither carries nor clears this mark, so the first video frame after a seek
            // has it even when audio comes first.
            unit->afterGap = m_afterSeek;
            unit->pts = static_cast<std::uint64_t>(
                pts != AV_NOPTS_VALUE ? ToTicks(pts, m_videoIndex) : 0);
            unit->frameTimeMs = BaseTimeMs() + static_cast<std::int64_t>(unit->pts / 90);
            unit->startOffset = 0;
            unit->endOffset = 0;
            m_afterSeek = false;
            av_packet_unref(m_pPacket);
            return true;
        }
        if (av_read_frame(m_pFormat, m_pPacket) < 0)
            return false;
        if (m_pPacket->stream_index == m_videoIndex) {
            // On success the filter takes over the packet's data; on failure it stays here and
            // must be released.
            if (av_bsf_send_packet(m_pFilter, m_pPacket) < 0)
                av_packet_unref(m_pPacket); // a damaged frame is dropped
            continue;
        }
        if (m_pPacket->stream_index == m_audioIndex && m_pPacket->size > 0) {
            const std::int64_t pts
                = m_pPacket->pts != AV_NOPTS_VALUE ? m_pPacket->pts : m_pPacket->dts;
            unit->kind = AccessUnit::Audio;
            unit->data.assign(m_pPacket->data, m_pPacket->data + m_pPacket->size);
            unit->keyFrame = false;
            unit->afterGap = false;
            unit->pts = static_cast<std::uint64_t>(
                pts != AV_NOPTS_VALUE ? ToTicks(pts, m_audioIndex) : 0);
            unit->frameTimeMs = BaseTimeMs() + static_cast<std::int64_t>(unit->pts / 90);
            av_packet_unref(m_pPacket);
            return true;
        }
        av_packet_unref(m_pPacket);
    }
}

// Takes an offset from the first video time; a negative one counts as 0. The demuxer goes to a key
// frame at or before the target: with key frames at 0, 2 and 4 s, Seek(3500) resumes at 2 s, so
// Next() may give frames earlier than asked.
bool ContainerReader::Seek(std::int64_t offsetMs)
{
    if (m_pFormat == nullptr)
        return false;
    const AVStream* video = m_pFormat->streams[m_videoIndex];
    const std::int64_t target
        = m_originPts + av_rescale_q(std::max<std::int64_t>(0, offsetMs), kMilliseconds,
                                     video->time_base);
    // Set ahead of both ways out, since reopening the file is a jump too.
    m_afterSeek = true;
    if (av_seek_frame(m_pFormat, m_videoIndex, target, AVSEEK_FLAG_BACKWARD) >= 0) {
        // Drops what the filter still holds from the old position.
        av_bsf_flush(m_pFilter);
        return true;
    }
    // No index to seek by: start again from the first frame; the frames before the target
    // are decoded and dropped by the caller.
    return OpenContext();
}

} // namespace streamformat
