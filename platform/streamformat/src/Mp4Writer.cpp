#include "streamformat/Mp4Writer.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mem.h>
}

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr AVRational kMillisecond = {1, 1000};
constexpr int kVideo = 0;
constexpr int kAudio = 1;

// SPS and PPS of an Annex B access unit, each behind a four-byte start code.
std::vector<std::uint8_t> ParameterSets(const std::vector<std::uint8_t>& unit)
{
    std::vector<std::uint8_t> sets;
    const std::size_t size = unit.size();
    std::size_t at = 0;
    auto nextStart = [&](std::size_t from, std::size_t* codeBytes) {
        for (std::size_t i = from; i + 3 <= size; ++i) {
            if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1) {
                *codeBytes = (i > from && unit[i - 1] == 0) ? 4 : 3;
                return i + 3;
            }
        }
        return size;
    };
    std::size_t codeBytes = 0;
    at = nextStart(0, &codeBytes);
    while (at < size) {
        std::size_t nextCode = 0;
        const std::size_t next = nextStart(at, &nextCode);
        std::size_t end = next < size ? next - nextCode : size;
        while (end > at && unit[end - 1] == 0)
            --end;
        const int type = unit[at] & 0x1F;
        if ((type == 7 || type == 8) && end > at) {
            static const std::uint8_t code[4] = {0, 0, 0, 1};
            sets.insert(sets.end(), code, code + 4);
            sets.insert(sets.end(), unit.begin() + static_cast<std::ptrdiff_t>(at),
                        unit.begin() + static_cast<std::ptrdiff_t>(end));
        }
        at = next;
    }
    return sets;
}

// The stream format's local wall-clock milliseconds as a UTC ISO 8601 text.
std::string CreationTime(std::int64_t localMs)
{
    const std::time_t localSeconds = static_cast<std::time_t>(localMs / 1000);
    std::tm parts = {};
    if (gmtime_r(&localSeconds, &parts) == nullptr)
        return std::string();
    parts.tm_isdst = -1;
    const std::time_t utc = std::mktime(&parts);
    std::tm utcParts = {};
    if (utc == static_cast<std::time_t>(-1) || gmtime_r(&utc, &utcParts) == nullptr)
        return std::string();
    char text[64] = {};
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%06dZ",
                  utcParts.tm_year + 1900, utcParts.tm_mon + 1, utcParts.tm_mday,
                  utcParts.tm_hour, utcParts.tm_min, utcParts.tm_sec,
                  static_cast<int>(localMs % 1000) * 1000);
    return text;
}

constexpr int kIoBufferBytes = 64 * 1024;

} // namespace

namespace streamformat {

// Written straight to the descriptor, so a failure keeps its errno (ENOSPC above all).
int Mp4Writer::WriteToFile(void* pOpaque, std::uint8_t* pData, int sizeBytes)
{
    Mp4Writer* pWriter = static_cast<Mp4Writer*>(pOpaque);
    int left = sizeBytes;
    while (left > 0) {
        const ssize_t written = ::write(pWriter->m_file, pData, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            pWriter->m_nErrno = errno;
            return AVERROR(errno);
        }
        pData += written;
        left -= static_cast<int>(written);
    }
    return sizeBytes;
}

std::int64_t Mp4Writer::SeekFile(void* pOpaque, std::int64_t offset, int whence)
{
    Mp4Writer* pWriter = static_cast<Mp4Writer*>(pOpaque);
    if (whence == AVSEEK_SIZE) {
        struct stat info = {};
        return ::fstat(pWriter->m_file, &info) == 0 ? info.st_size : AVERROR(errno);
    }
    const off_t at = ::lseek(pWriter->m_file, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

Mp4Writer::~Mp4Writer()
{
    if (m_pFormat != nullptr)
        Close();
}

bool Mp4Writer::Fail(int error)
{
    m_nErrno = error;
    return false;
}

bool Mp4Writer::Open(const std::string& path, const StreamHeader& header,
                      const AccessUnit& keyFrame, const Options& options)
{
    if (m_pFormat != nullptr || !keyFrame.keyFrame || keyFrame.kind != keyFrame.Video)
        return Fail(EINVAL);
    // The file must be new: never write over what another recording left.
    m_file = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (m_file < 0)
        return Fail(errno);

    m_strPath = path;
    m_options = options;
    m_nErrno = 0;
    m_llStartMs = keyFrame.frameTimeMs;
    m_llLastVideoMs = -1;
    m_llClosedSize = 0;
    m_llFrameMs = header.frameRateMilli > 0
        ? std::max<std::int64_t>(1, 1000000 / static_cast<std::int64_t>(header.frameRateMilli))
        : 40;
    const bool bAudio = header.audioCodec == streamformat::kAudioG711Ulaw;
    if (avformat_alloc_output_context2(&m_pFormat, nullptr, bAudio ? "mov" : "mp4",
                                       path.c_str())
            < 0
        || m_pFormat == nullptr) {
        m_pFormat = nullptr;
        m_strPath = path;
        Abandon();
        return Fail(ENOMEM);
    }
    AVStream* pVideo = avformat_new_stream(m_pFormat, nullptr);
    if (pVideo == nullptr) {
        Abandon();
        return Fail(ENOMEM);
    }
    pVideo->time_base = kMillisecond;
    AVCodecParameters* pCodec = pVideo->codecpar;
    pCodec->codec_type = AVMEDIA_TYPE_VIDEO;
    pCodec->codec_id = AV_CODEC_ID_H264;
    pCodec->width = header.width;
    pCodec->height = header.height;
    const std::vector<std::uint8_t> sets = ParameterSets(keyFrame.data);
    if (!sets.empty()) {
        pCodec->extradata = static_cast<std::uint8_t*>(
            av_mallocz(sets.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (pCodec->extradata == nullptr) {
            Abandon();
            return Fail(ENOMEM);
        }
        std::memcpy(pCodec->extradata, sets.data(), sets.size());
        pCodec->extradata_size = static_cast<int>(sets.size());
    }
    if (header.frameRateMilli > 0)
        pVideo->avg_frame_rate = AVRational{static_cast<int>(header.frameRateMilli), 1000};
    m_audioIndex = -1;
    if (bAudio) {
        AVStream* pAudio = avformat_new_stream(m_pFormat, nullptr);
        if (pAudio == nullptr) {
            Abandon();
            return Fail(ENOMEM);
        }
        pAudio->time_base = kMillisecond;
        AVCodecParameters* pSound = pAudio->codecpar;
        pSound->codec_type = AVMEDIA_TYPE_AUDIO;
        pSound->codec_id = AV_CODEC_ID_PCM_MULAW;
        pSound->sample_rate = header.audioSampleRate > 0
            ? static_cast<int>(header.audioSampleRate) : 8000;
        av_channel_layout_default(&pSound->ch_layout, 1);
        pSound->bits_per_coded_sample = 8;
        pSound->block_align = 1;
        m_audioIndex = pAudio->index;
    }
    const std::string creation = CreationTime(m_llStartMs);
    if (!creation.empty())
        av_dict_set(&m_pFormat->metadata, "creation_time", creation.c_str(), 0);
    std::uint8_t* pBuffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
    m_pFormat->pb = pBuffer != nullptr
        ? avio_alloc_context(pBuffer, kIoBufferBytes, 1, this, nullptr, &Mp4Writer::WriteToFile,
                             &Mp4Writer::SeekFile)
        : nullptr;
    if (m_pFormat->pb == nullptr) {
        av_free(pBuffer);
        Abandon();
        return Fail(ENOMEM);
    }
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "movflags",
                options.bFragmentAtKeyFrame ? "frag_keyframe+empty_moov+default_base_moof"
                                            : "empty_moov+default_base_moof",
                0);
    if (!options.bFragmentAtKeyFrame)
        av_dict_set(&pOptions, "frag_duration", "1000000", 0);
    const int written = avformat_write_header(m_pFormat, &pOptions);
    av_dict_free(&pOptions);
    if (written < 0) {
        const int error = m_nErrno != 0 ? m_nErrno : EIO;
        Abandon();
        return Fail(error);
    }
    for (AVPacket*& pPacket : m_pPending)
        pPacket = av_packet_alloc();
    m_llPendingMs[kVideo] = m_llPendingMs[kAudio] = -1;
    m_llLastMs[kVideo] = m_llLastMs[kAudio] = -1;
    if (m_pPending[kVideo] == nullptr || m_pPending[kAudio] == nullptr) {
        Abandon();
        return Fail(ENOMEM);
    }
    if (!WriteVideo(keyFrame)) {
        const int error = m_nErrno;
        Abandon();
        return Fail(error);
    }
    return true;
}

void Mp4Writer::FreeIo()
{
    if (m_pFormat != nullptr && m_pFormat->pb != nullptr) {
        av_freep(&m_pFormat->pb->buffer);
        avio_context_free(&m_pFormat->pb);
    }
    if (m_file >= 0) {
        ::close(m_file);
        m_file = -1;
    }
}

void Mp4Writer::Abandon()
{
    for (AVPacket*& pPacket : m_pPending)
        av_packet_free(&pPacket);
    FreeIo();
    if (m_pFormat != nullptr) {
        avformat_free_context(m_pFormat);
        m_pFormat = nullptr;
    }
    ::unlink(m_strPath.c_str());
}

bool Mp4Writer::WritePending(int kind, std::int64_t nextMs)
{
    AVPacket* pPacket = m_pPending[kind];
    if (m_llPendingMs[kind] < 0)
        return true;
    const std::int64_t startMs = m_llPendingMs[kind];
    std::int64_t durationMs = nextMs > startMs ? nextMs - startMs : 0;
    if (durationMs <= 0) {
        if (kind == kVideo) {
            durationMs = m_llFrameMs;
        } else {
            const int rate = m_pFormat->streams[m_audioIndex]->codecpar->sample_rate;
            durationMs = std::max<std::int64_t>(1, pPacket->size * 1000LL / rate);
        }
    }
    const int index = kind == kVideo ? 0 : m_audioIndex;
    pPacket->stream_index = index;
    pPacket->pts = startMs - m_llStartMs;
    pPacket->dts = pPacket->pts;
    pPacket->duration = durationMs;
    av_packet_rescale_ts(pPacket, kMillisecond, m_pFormat->streams[index]->time_base);
    m_llPendingMs[kind] = -1;
    const int result = av_interleaved_write_frame(m_pFormat, pPacket);
    av_packet_unref(pPacket);
    if (result < 0 || m_pFormat->pb->error < 0)
        return Fail(m_nErrno != 0 ? m_nErrno : EIO);
    return true;
}

bool Mp4Writer::WriteVideo(const AccessUnit& unit)
{
    if (m_pFormat == nullptr || unit.data.empty())
        return false;
    std::int64_t timeMs = unit.frameTimeMs;
    if (timeMs <= m_llLastMs[kVideo])
        timeMs = m_llLastMs[kVideo] + 1;
    if (!WritePending(kVideo, timeMs))
        return false;
    AVPacket* pPacket = m_pPending[kVideo];
    if (av_new_packet(pPacket, static_cast<int>(unit.data.size())) < 0)
        return Fail(ENOMEM);
    std::memcpy(pPacket->data, unit.data.data(), unit.data.size());
    if (unit.keyFrame)
        pPacket->flags |= AV_PKT_FLAG_KEY;
    m_llPendingMs[kVideo] = timeMs;
    m_llLastMs[kVideo] = timeMs;
    m_llLastVideoMs = timeMs;
    if (unit.keyFrame) {
        avio_flush(m_pFormat->pb);
        if (m_options.bSyncWrite)
            ::fsync(m_file);
    }
    return true;
}

bool Mp4Writer::WriteAudio(const AccessUnit& unit)
{
    if (m_pFormat == nullptr || m_audioIndex < 0 || unit.data.empty()
        || unit.frameTimeMs < m_llStartMs)
        return true;
    std::int64_t timeMs = unit.frameTimeMs;
    if (timeMs <= m_llLastMs[kAudio])
        timeMs = m_llLastMs[kAudio] + 1;
    if (!WritePending(kAudio, timeMs))
        return false;
    AVPacket* pPacket = m_pPending[kAudio];
    if (av_new_packet(pPacket, static_cast<int>(unit.data.size())) < 0)
        return Fail(ENOMEM);
    std::memcpy(pPacket->data, unit.data.data(), unit.data.size());
    pPacket->flags |= AV_PKT_FLAG_KEY;
    m_llPendingMs[kAudio] = timeMs;
    m_llLastMs[kAudio] = timeMs;
    return true;
}

std::int64_t Mp4Writer::SizeBytes() const
{
    if (m_pFormat == nullptr || m_pFormat->pb == nullptr)
        return m_llClosedSize;
    return avio_tell(m_pFormat->pb);
}

bool Mp4Writer::Close()
{
    if (m_pFormat == nullptr)
        return false;
    bool bDone = WritePending(kVideo, -1);
    if (m_audioIndex >= 0)
        bDone = WritePending(kAudio, -1) && bDone;
    if (av_write_trailer(m_pFormat) < 0 && bDone)
        bDone = Fail(m_nErrno != 0 ? m_nErrno : EIO);
    avio_flush(m_pFormat->pb);
    m_llClosedSize = avio_tell(m_pFormat->pb);
    if (m_pFormat->pb->error < 0 && bDone)
        bDone = Fail(m_nErrno != 0 ? m_nErrno : EIO);
    if (m_options.bSyncWrite && ::fsync(m_file) != 0 && bDone)
        bDone = Fail(errno);
    for (AVPacket*& pPacket : m_pPending)
        av_packet_free(&pPacket);
    FreeIo();
    avformat_free_context(m_pFormat);
    m_pFormat = nullptr;
    return bDone;
}

} // namespace streamformat
