/*
 * Records H.264 and mu-law frames into a fragmented MP4 file, or a MOV file when there is audio,
 * through libavformat and its own descriptor callbacks. Open() writes the header and takes the
 * first key frame. A frame then waits in m_pPending until the next of its kind arrives, because
 * only that one's time tells how long it lasts. Meanwhile the callbacks note where fragments begin
 * and how far the disk was reached. Close() writes the waiting frames and the trailer, then fills
 * in the header's durations, or after a failure first cuts the file back to its whole fragments.
 * m_nErrno carries the cause from the callbacks to the caller.
 */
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
// Indexes into the per-kind arrays such as m_pPending; the audio stream's number in the file is
// m_audioIndex.
constexpr int kVideo = 0;
constexpr int kAudio = 1;

// SPS and PPS of an Annex B access unit, each behind a four-byte start code.
std::vector<std::uint8_t> ParameterSets(const std::vector<std::uint8_t>& unit)
{
    std::vector<std::uint8_t> sets;
    const std::size_t size = unit.size();
    std::size_t at = 0;
    // Returns the position just after the next start code, which is the NAL header byte, or size
    // when there is none. A zero before the three-byte code counts as part of it.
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
        // In 00 00 00 01 67 AA 00 00 00 01 68 the first unit starts at 4 and the next at 10 behind
        // a four-byte code, so it ends at 6 and is 67 AA.
        std::size_t end = next < size ? next - nextCode : size;
        // A NAL unit cannot end in a zero byte, so zeros here are padding between units.
        while (end > at && unit[end - 1] == 0)
            --end;
        // The low five bits are the NAL type: 7 is an SPS (0x67), 8 a PPS (0x68).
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
    // gmtime_r() only splits the local reading into its fields; mktime() then reads those as local
    // time and finds the real UTC. At UTC+2, 12:00:00.250 gives 10:00:00.250000Z. An empty text
    // means the time cannot be expressed, and Open() then writes no creation time.
    const std::time_t localSeconds = static_cast<std::time_t>(localMs / 1000);
    std::tm parts = {};
    if (gmtime_r(&localSeconds, &parts) == nullptr)
        return std::string();
    // gmtime_r() left 0 here, which would shift summer times by an hour; -1 lets mktime() work out
    // daylight saving itself.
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

// ---- The header's durations ----
// A fragmented file starts with an empty movie box, whose durations the muxer leaves at 0;
// at the close they are written in place. The movie-extends header takes the room of the
// user-data box the muxer puts behind the movie-extends box (it names only the muxer).

constexpr std::uint32_t Mp4FourCc(const char (&text)[5])
{
    // Packs the letters in file order, so "moov" is 0x6D6F6F76 and compares directly with what
    // Mp4ReadU32() returns. The array of five takes exactly four letters and the terminator.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24
           | static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16
           | static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8
           | static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

std::uint32_t Mp4ReadU32(const std::uint8_t* pBytes)
{
    return static_cast<std::uint32_t>(pBytes[0]) << 24 | static_cast<std::uint32_t>(pBytes[1]) << 16
           | static_cast<std::uint32_t>(pBytes[2]) << 8 | static_cast<std::uint32_t>(pBytes[3]);
}

void Mp4PutU32(std::uint8_t* pBytes, std::uint32_t value)
{
    // Fills from the last byte back, giving the big-endian order MP4 uses.
    for (int i = 3; i >= 0; --i, value >>= 8)
        pBytes[i] = static_cast<std::uint8_t>(value & 0xFF);
}

void Mp4PutU64(std::uint8_t* pBytes, std::uint64_t value)
{
    for (int i = 7; i >= 0; --i, value >>= 8)
        pBytes[i] = static_cast<std::uint8_t>(value & 0xFF);
}

// Positions count from the start of the data, not of the parent box. Mp4Children() only returns
// boxes that lie wholly within its range.
struct Mp4Box
{
    std::size_t at = 0;      // first byte of the box
    std::size_t size = 0;    // the whole box
    std::size_t payload = 0; // first byte after its size and type
    std::uint32_t type = 0;
};

// The boxes between begin and end; stops at the first one that does not fit.
std::vector<Mp4Box> Mp4Children(const std::vector<std::uint8_t>& data, std::size_t begin,
                                std::size_t end)
{
    std::vector<Mp4Box> boxes;
    std::size_t at = begin;
    while (at + 8 <= end) {
        Mp4Box box;
        box.at = at;
        box.type = Mp4ReadU32(&data[at + 4]);
        std::uint64_t size = Mp4ReadU32(&data[at]);
        box.payload = at + 8;
        // A size of 1 means the real one follows the type in 64 bits; 0 means the box runs to the
        // end.
        if (size == 1) {
            if (at + 16 > end)
                break;
            size = static_cast<std::uint64_t>(Mp4ReadU32(&data[at + 8])) << 32
                   | Mp4ReadU32(&data[at + 12]);
            box.payload = at + 16;
        } else if (size == 0) {
            size = end - at;
        }
        // A size smaller than the box's own header could keep the loop from advancing, and a
        // larger one than the rest would lead reads out of range. Comparing with end - at cannot
        // overflow.
        if (size < box.payload - at || size > end - at)
            break;
        box.size = static_cast<std::size_t>(size);
        boxes.push_back(box);
        at += box.size;
    }
    return boxes;
}

// The result points into the given vector and is valid only as long as that is.
const Mp4Box* Mp4Find(const std::vector<Mp4Box>& boxes, std::uint32_t type)
{
    for (const Mp4Box& box : boxes) {
        if (box.type == type)
            return &box;
    }
    return nullptr;
}

// A full box's duration field: 32 bits in version 0 (all ones when it does not fit), 64
// in version 1. Offsets count from the version byte.
void Mp4PutDuration(std::vector<std::uint8_t>& data, const Mp4Box& box, std::size_t atV0,
                    std::size_t atV1, std::uint64_t value)
{
    // The first payload byte of a full box is its version.
    const bool bWide = data[box.payload] == 1;
    const std::size_t at = box.payload + (bWide ? atV1 : atV0);
    // A box too short for the field is left unchanged.
    if (at + (bWide ? 8 : 4) > box.at + box.size)
        return;
    if (bWide)
        Mp4PutU64(&data[at], value);
    else
        Mp4PutU32(&data[at], value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value));
}

// The movie box's durations (ms) written in place; false when the header cannot be read.
bool Mp4WriteDurations(int file, std::int64_t movieMs, std::int64_t videoMs,
                       std::int64_t audioMs)
{
    // Works on a copy of the file's first 1 MiB. A movie box that does not end within it is not
    // listed by Mp4Children(), and nothing is written. pread() and pwrite() leave the descriptor's
    // position alone.
    constexpr std::size_t kHeaderReadBytes = 1024 * 1024;
    std::vector<std::uint8_t> data(kHeaderReadBytes);
    std::size_t length = 0;
    while (length < data.size()) {
        const ssize_t got = ::pread(file, data.data() + length, data.size() - length,
                                    static_cast<off_t>(length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    const std::vector<Mp4Box> top = Mp4Children(data, 0, length);
    const Mp4Box* pMoov = Mp4Find(top, Mp4FourCc("moov"));
    if (pMoov == nullptr)
        return false;
    const std::vector<Mp4Box> movie = Mp4Children(data, pMoov->payload, pMoov->at + pMoov->size);
    const Mp4Box* pMvhd = Mp4Find(movie, Mp4FourCc("mvhd"));
    // 8 header bytes and 24 of payload reach to the end of the timescale in either version.
    if (pMvhd == nullptr || pMvhd->size < 32)
        return false;
    const bool bWideMvhd = data[pMvhd->payload] == 1;
    // Version 1 has 64-bit creation and modification times before this field, which moves it from
    // 12 to 20.
    const std::uint32_t timescale = Mp4ReadU32(&data[pMvhd->payload + (bWideMvhd ? 20 : 12)]);
    if (timescale == 0)
        return false;
    // Movie and track headers both count in the movie's timescale, so one conversion serves all.
    // At timescale 600, 2500 ms becomes 1500; a negative time becomes 0.
    auto scaled = [timescale](std::int64_t ms) {
        return static_cast<std::uint64_t>(std::max<std::int64_t>(0, ms)) * timescale / 1000;
    };
    Mp4PutDuration(data, *pMvhd, 16, 24, scaled(movieMs));
    for (const Mp4Box& box : movie) {
        if (box.type != Mp4FourCc("trak"))
            continue;
        const std::vector<Mp4Box> track = Mp4Children(data, box.payload, box.at + box.size);
        const Mp4Box* pTkhd = Mp4Find(track, Mp4FourCc("tkhd"));
        const Mp4Box* pMdia = Mp4Find(track, Mp4FourCc("mdia"));
        if (pTkhd == nullptr || pMdia == nullptr)
            continue;
        const std::vector<Mp4Box> media
            = Mp4Children(data, pMdia->payload, pMdia->at + pMdia->size);
        const Mp4Box* pHdlr = Mp4Find(media, Mp4FourCc("hdlr"));
        // 8 header bytes, 8 of version, flags and a reserved field, then the 4 bytes of the
        // handler type.
        if (pHdlr == nullptr || pHdlr->size < 20)
            continue;
        const std::uint32_t handler = Mp4ReadU32(&data[pHdlr->payload + 8]);
        // Any track that is not sound gets the video's length.
        const std::int64_t trackMs = handler == Mp4FourCc("soun") ? audioMs : videoMs;
        Mp4PutDuration(data, *pTkhd, 20, 28, scaled(trackMs));
    }
    // The movie-extends header: the whole length of a fragmented movie.
    for (std::size_t i = 0; i < movie.size(); ++i) {
        if (movie[i].type != Mp4FourCc("mvex"))
            continue;
        const Mp4Box& extends = movie[i];
        const std::vector<Mp4Box> parts
            = Mp4Children(data, extends.payload, extends.at + extends.size);
        const std::uint64_t total = scaled(movieMs);
        // An existing header is simply overwritten; its duration follows version and flags at 4 in
        // both versions.
        if (!parts.empty() && parts[0].type == Mp4FourCc("mehd")) {
            Mp4PutDuration(data, parts[0], 4, 4, total);
            break;
        }
        // The header rebuilt below is 8 bytes long, so a box with a 64-bit size is left as it is.
        if (i + 1 >= movie.size() || extends.payload != extends.at + 8)
            break;
        const Mp4Box& room = movie[i + 1];
        // Header, version and flags take 12 bytes, the duration 4 or 8 more.
        const std::size_t mehdBytes = total > 0xFFFFFFFFull ? 20 : 16;
        // The room must fit exactly or leave at least 8 bytes, the smallest free box. With a
        // 16-byte header, a room of 90 leaves a free box of 74; a room of 20 would leave 4, so the
        // header is not added.
        if ((room.type != Mp4FourCc("udta") && room.type != Mp4FourCc("free"))
            || room.payload != room.at + 8
            || (room.size != mehdBytes && room.size < mehdBytes + 8))
            break;
        // Both boxes are replaced by just as many bytes: the larger mvex box, then a free box for
        // the rest. The movie box keeps its size and nothing behind it moves, so offsets stored
        // elsewhere in the file stay right.
        std::vector<std::uint8_t> rebuilt;
        rebuilt.reserve(extends.size + room.size);
        std::uint8_t head[8] = {};
        Mp4PutU32(head, static_cast<std::uint32_t>(extends.size + mehdBytes));
        Mp4PutU32(head + 4, Mp4FourCc("mvex"));
        rebuilt.insert(rebuilt.end(), head, head + 8);
        std::uint8_t mehd[20] = {};
        Mp4PutU32(mehd, static_cast<std::uint32_t>(mehdBytes));
        Mp4PutU32(mehd + 4, Mp4FourCc("mehd"));
        // Version 1 announces the 64-bit duration.
        mehd[8] = mehdBytes == 20 ? 1 : 0;
        if (mehdBytes == 20)
            Mp4PutU64(mehd + 12, total);
        else
            Mp4PutU32(mehd + 12, static_cast<std::uint32_t>(total));
        rebuilt.insert(rebuilt.end(), mehd, mehd + mehdBytes);
        // The old contents of the box follow the new header unchanged.
        rebuilt.insert(rebuilt.end(), data.begin() + static_cast<std::ptrdiff_t>(extends.payload),
                       data.begin() + static_cast<std::ptrdiff_t>(extends.at + extends.size));
        const std::size_t freeBytes = room.size - mehdBytes;
        if (freeBytes > 0) {
            std::vector<std::uint8_t> filler(freeBytes, 0);
            Mp4PutU32(filler.data(), static_cast<std::uint32_t>(freeBytes));
            Mp4PutU32(filler.data() + 4, Mp4FourCc("free"));
            rebuilt.insert(rebuilt.end(), filler.begin(), filler.end());
        }
        std::copy(rebuilt.begin(), rebuilt.end(),
                  data.begin() + static_cast<std::ptrdiff_t>(extends.at));
        // The box list no longer matches the data from here on, so the loop must not go on.
        break;
    }
    // Puts the whole movie box back where it was, repeating after short writes.
    std::size_t written = 0;
    while (written < pMoov->size) {
        const ssize_t put = ::pwrite(file, data.data() + pMoov->at + written,
                                     pMoov->size - written,
                                     static_cast<off_t>(pMoov->at + written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace

namespace streamformat {

// Written straight to the descriptor, so a failure keeps its errno (ENOSPC above all).
int Mp4Writer::WriteToFile(void* pOpaque, std::uint8_t* pData, int sizeBytes)
{
    // Goes on after partial writes and signals, and reports success only for the whole block.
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
        // Noted after each piece, so a block that fails midway still counts as far as it got. The
        // maximum keeps the furthest point when the muxer has gone back to write earlier bytes.
        const off_t at = ::lseek(pWriter->m_file, 0, SEEK_CUR);
        pWriter->m_llDiskBytes = std::max<std::int64_t>(pWriter->m_llDiskBytes, at);
    }
    return sizeBytes;
}

// The muxer marks where each fragment and the closing index begin: a file cut short
// is cut back to the last fragment that reached the disk whole.
int Mp4Writer::WriteMarked(void* pOpaque, std::uint8_t* pData, int sizeBytes, int type,
                           std::int64_t timeUs)
{
    Mp4Writer* pWriter = static_cast<Mp4Writer*>(pOpaque);
    // The same type with the same time continues the last mark and is not recorded twice.
    const bool bNewMark = type != pWriter->m_lastMarkType || timeUs != pWriter->m_llLastMarkUs;
    pWriter->m_lastMarkType = type;
    pWriter->m_llLastMarkUs = timeUs;
    // After the first error no more marks are taken. The position is read before the write below
    // moves it, so it is where the marked data begins.
    if (bNewMark && pWriter->m_nErrno == 0) {
        const off_t at = ::lseek(pWriter->m_file, 0, SEEK_CUR);
        if (type == AVIO_DATA_MARKER_SYNC_POINT || type == AVIO_DATA_MARKER_BOUNDARY_POINT) {
            pWriter->m_fragments.push_back({at, timeUs / 1000});
        } else if (type == AVIO_DATA_MARKER_TRAILER && pWriter->m_trailer.offsetBytes < 0) {
            pWriter->m_trailer = {at, 0};
        }
    }
    return WriteToFile(pOpaque, pData, sizeBytes);
}

// A size query is answered without moving the position. The force flag belongs to libavformat and
// is removed, since lseek() does not know it.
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

// An open recording is finished in full, but the result is lost; a caller who needs it calls
// Close() first.
Mp4Writer::~Mp4Writer()
{
    if (m_pFormat != nullptr)
        Close();
}

// Always false, so callers can return it directly. The error stays set, and Close() then treats
// the recording as failed even if later writes succeed.
bool Mp4Writer::Fail(int error)
{
    m_nErrno = error;
    return false;
}

bool Mp4Writer::Open(const std::string& path, const StreamHeader& header,
                      const AccessUnit& keyFrame, const Options& options)
{
    // The first frame must be a video key frame: it supplies the parameter sets for the header and
    // lets decoding start there.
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
    m_llWrittenEndMs[kVideo] = m_llWrittenEndMs[kAudio] = 0;
    m_fragments.clear();
    // An offset of -1 means the closing index has not been reached.
    m_trailer = {-1, 0};
    m_lastMarkType = -1;
    m_llLastMarkUs = 0;
    m_llDiskBytes = 0;
    m_bFileKept = false;
    // Length of a frame with no successor: 25000 gives 40 ms, 30000 gives 33, an unknown rate 40.
    m_llFrameMs = header.frameRateMilli > 0
        ? std::max<std::int64_t>(1, 1000000 / static_cast<std::int64_t>(header.frameRateMilli))
        : 40;
    // libavformat's MP4 muxer does not take mu-law, while its MOV muxer does.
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
    // Needed before the header is written, because that already holds the decoder configuration.
    const std::vector<std::uint8_t> sets = ParameterSets(keyFrame.data);
    if (!sets.empty()) {
        // libavcodec requires zeroed padding behind extradata; it is not counted in
        // extradata_size.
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
        // The buffer still belongs to this method when no I/O context took it over.
        av_free(pBuffer);
        Abandon();
        return Fail(ENOMEM);
    }
    // Once set, libavformat calls this for its output in place of WriteToFile(), adding the type
    // and time of the data.
    m_pFormat->pb->write_data_type = [](void* pOpaque, std::uint8_t* pData, int sizeBytes,
                                        AVIODataMarkerType type, std::int64_t timeUs) {
        return WriteMarked(pOpaque, pData, sizeBytes, static_cast<int>(type), timeUs);
    };
    AVDictionary* pOptions = nullptr;
    // With empty_moov the header goes out at once, without waiting for the frames, so what is on
    // disk can be used before the close. Fragments begin at key frames, or else span about a
    // second (1000000 µs).
    av_dict_set(&pOptions, "movflags",
                options.bFragmentAtKeyFrame ? "frag_keyframe+empty_moov+default_base_moof"
                                            : "empty_moov+default_base_moof",
                0);
    if (!options.bFragmentAtKeyFrame)
        av_dict_set(&pOptions, "frag_duration", "1000000", 0);
    const int written = avformat_write_header(m_pFormat, &pOptions);
    av_dict_free(&pOptions);
    if (written < 0) {
        // The callback's errno names the real cause; EIO stands in when there is none.
        const int error = m_nErrno != 0 ? m_nErrno : EIO;
        Abandon();
        return Fail(error);
    }
    for (AVPacket*& pPacket : m_pPending)
        pPacket = av_packet_alloc();
    // -1 means that no frame waits, or that none has been written yet.
    m_llPendingMs[kVideo] = m_llPendingMs[kAudio] = -1;
    m_llLastMs[kVideo] = m_llLastMs[kAudio] = -1;
    if (m_pPending[kVideo] == nullptr || m_pPending[kAudio] == nullptr) {
        Abandon();
        return Fail(ENOMEM);
    }
    // The key frame only becomes the waiting one here; it is written when the next video frame or
    // Close() comes.
    if (!WriteVideo(keyFrame)) {
        const int error = m_nErrno;
        Abandon();
        return Fail(error);
    }
    return true;
}

// Must run before avformat_free_context(), which does not free a caller's I/O context and would
// take away the way to it. The buffer is freed through the context because libavformat may have
// replaced the one given to it.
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

// Gives up a file that Open() could not complete, without a trailer. Removing it cannot hit an
// older recording, as Open() only accepts a newly created file.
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

// Writes the waiting frame, if there is one, with a duration up to nextMs; -1 says that no frame
// follows. A frame at 1000 followed by one at 1040 lasts 40 ms. Without a follower, video gets
// m_llFrameMs and audio its own length: 160 bytes at 8000 Hz, one byte per sample, are 20 ms.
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
    // File times count from the first key frame. DTS equals PTS because frames are written in
    // display order.
    pPacket->pts = startMs - m_llStartMs;
    pPacket->dts = pPacket->pts;
    pPacket->duration = durationMs;
    // Taken in milliseconds before the rescale below; Close() uses these ends as durations.
    m_llWrittenEndMs[kind] = std::max(m_llWrittenEndMs[kind], startMs - m_llStartMs + durationMs);
    // The time base is read from the stream because avformat_write_header() may have changed the
    // one Open() asked for.
    av_packet_rescale_ts(pPacket, kMillisecond, m_pFormat->streams[index]->time_base);
    // Cleared before the write, so Close() does not try a failed frame again.
    m_llPendingMs[kind] = -1;
    const int result = av_interleaved_write_frame(m_pFormat, pPacket);
    av_packet_unref(pPacket);
    // Also checks the I/O context, as buffered output can fail without the muxer call reporting
    // it.
    if (result < 0 || m_pFormat->pb->error < 0)
        return Fail(m_nErrno != 0 ? m_nErrno : EIO);
    return true;
}

bool Mp4Writer::WriteVideo(const AccessUnit& unit)
{
    if (m_pFormat == nullptr || unit.data.empty())
        return false;
    std::int64_t timeMs = unit.frameTimeMs;
    // Times must rise strictly: after a frame at 5000, one at 5000 or 4990 is stored as 5001.
    if (timeMs <= m_llLastMs[kVideo])
        timeMs = m_llLastMs[kVideo] + 1;
    // Has to come first, since the same packet object is filled again below.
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
        // Sends all buffered output to the file once per key frame. The key frame itself still
        // waits, so this covers only what came before it. A failure shows in the next
        // WritePending().
        avio_flush(m_pFormat->pb);
        if (m_options.bSyncWrite)
            ::fsync(m_file);
    }
    return true;
}

bool Mp4Writer::WriteAudio(const AccessUnit& unit)
{
    // Audio without a track, empty, or from before the first key frame is skipped and counts as
    // success.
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
    // Mu-law blocks decode independently, so each one is a key packet.
    pPacket->flags |= AV_PKT_FLAG_KEY;
    m_llPendingMs[kAudio] = timeMs;
    m_llLastMs[kAudio] = timeMs;
    return true;
}

std::int64_t Mp4Writer::SizeBytes() const
{
    if (m_pFormat == nullptr || m_pFormat->pb == nullptr)
        return m_llClosedSize;
    // Includes bytes still in the buffer, so it can be ahead of the size on disk.
    return avio_tell(m_pFormat->pb);
}

std::int64_t Mp4Writer::CutToWholeFragments()
{
    // A fragment is whole when the next one (or the index) began within what reached
    // the disk; the first fragment's mark is where the frames begin.
    std::int64_t keepBytes = -1;
    std::int64_t keptMs = -1;
    // Starts at 1 because mark i proves fragment i - 1 whole. With marks at 1000, 5000 and 9000
    // and 7000 bytes on disk, the file is cut at 5000 and its kept end is the second mark's time.
    for (std::size_t i = 1; i < m_fragments.size(); ++i) {
        if (m_fragments[i].offsetBytes > m_llDiskBytes)
            break;
        keepBytes = m_fragments[i].offsetBytes;
        keptMs = m_fragments[i].timeMs;
    }
    // An index that began on disk proves the last fragment whole as well, so only the index is cut
    // off.
    if (!m_fragments.empty() && m_trailer.offsetBytes >= 0
        && m_trailer.offsetBytes <= m_llDiskBytes) {
        keepBytes = m_trailer.offsetBytes;
        keptMs = std::max(m_llWrittenEndMs[kVideo], m_llWrittenEndMs[kAudio]);
    }
    // -1 means that no whole fragment exists or that the cut failed; Close() then removes the
    // file.
    if (keepBytes < 0 || ::ftruncate(m_file, static_cast<off_t>(keepBytes)) != 0)
        return -1;
    m_llClosedSize = keepBytes;
    return keptMs;
}

// False does not always mean the recording is lost: after a failure the whole fragments stay on
// disk, and m_bFileKept tells whether there were any.
bool Mp4Writer::Close()
{
    if (m_pFormat == nullptr)
        return false;
    bool bDone = WritePending(kVideo, -1);
    // The call stands before the &&, so waiting audio is written even when the video failed.
    if (m_audioIndex >= 0)
        bDone = WritePending(kAudio, -1) && bDone;
    // Errors are recorded only while bDone holds, which keeps the first cause.
    if (av_write_trailer(m_pFormat) < 0 && bDone)
        bDone = Fail(m_nErrno != 0 ? m_nErrno : EIO);
    // The durations are patched by reading the file back, so the buffered bytes must be in it
    // first.
    avio_flush(m_pFormat->pb);
    m_llClosedSize = avio_tell(m_pFormat->pb);
    if (m_pFormat->pb->error < 0 && bDone)
        bDone = Fail(m_nErrno != 0 ? m_nErrno : EIO);
    // A write that failed earlier in the recording also leads to the cut below.
    bDone = bDone && m_nErrno == 0;
    m_bFileKept = true;
    if (bDone) {
        // The result is not looked at: a file whose durations could not be written is still kept.
        Mp4WriteDurations(m_file, std::max(m_llWrittenEndMs[kVideo], m_llWrittenEndMs[kAudio]),
                          m_llWrittenEndMs[kVideo], m_llWrittenEndMs[kAudio]);
    } else {
        const std::int64_t keptMs = CutToWholeFragments();
        if (keptMs > 0) {
            // A track may have ended before the cut, so each length is the smaller of the two.
            // With a start of 100000, 8000 ms kept and 40 ms frames, the last video time becomes
            // at most 107960.
            Mp4WriteDurations(m_file, keptMs, std::min(keptMs, m_llWrittenEndMs[kVideo]),
                              std::min(keptMs, m_llWrittenEndMs[kAudio]));
            // The last kept frame began one frame before the kept end.
            m_llLastVideoMs = std::min(m_llLastVideoMs,
                                       m_llStartMs + std::max<std::int64_t>(0, keptMs - m_llFrameMs));
        } else {
            m_bFileKept = false;
            m_llClosedSize = 0;
        }
    }
    // Comes after the cut and the durations, so that the synced file is the final one.
    if (m_options.bSyncWrite && ::fsync(m_file) != 0 && bDone)
        bDone = Fail(errno);
    for (AVPacket*& pPacket : m_pPending)
        av_packet_free(&pPacket);
    FreeIo();
    avformat_free_context(m_pFormat);
    m_pFormat = nullptr;
    // Removed only after the descriptor is closed, and only when no whole fragment was left.
    if (!m_bFileKept)
        ::unlink(m_strPath.c_str());
    return bDone;
}

} // namespace streamformat
