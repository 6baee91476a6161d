// The 40-byte header that starts every stream and every file written from one.
// See STREAM_FORMAT.md beside this folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace streamformat {

constexpr std::size_t kHeaderSize = 40;
constexpr std::uint16_t kVersion = 1;
constexpr std::uint16_t kSystemMpegTs = 1;
constexpr std::uint16_t kVideoH264 = 1;
constexpr std::uint16_t kAudioNone = 0;
constexpr std::uint16_t kAudioG711Ulaw = 1;
constexpr std::uint16_t kVideoPid = 0x100;
constexpr std::uint16_t kAudioPid = 0x101;
constexpr std::size_t kTsPacketSize = 188;
constexpr std::uint64_t kPtsWrap = 1ULL << 33;

struct StreamHeader {
    std::uint16_t systemFormat = kSystemMpegTs;
    std::uint16_t videoCodec = kVideoH264;
    std::uint16_t audioCodec = kAudioNone;
    std::uint8_t audioChannels = 0;
    std::uint32_t audioSampleRate = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint32_t frameRateMilli = 25000;
    std::int64_t baseTimeMs = 0;
};

namespace detail {
template <typename T> inline void Put(std::uint8_t* out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
}
template <typename T> inline T Get(const std::uint8_t* in)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return static_cast<T>(value);
}
} // namespace detail

inline void EncodeHeader(const StreamHeader& header, std::uint8_t out[kHeaderSize])
{
    std::memset(out, 0, kHeaderSize);
    std::memcpy(out, "VNTS", 4);
    detail::Put<std::uint16_t>(out + 4, kVersion);
    detail::Put<std::uint16_t>(out + 6, static_cast<std::uint16_t>(kHeaderSize));
    detail::Put<std::uint16_t>(out + 8, header.systemFormat);
    detail::Put<std::uint16_t>(out + 10, header.videoCodec);
    detail::Put<std::uint16_t>(out + 12, header.audioCodec);
    out[14] = header.audioChannels;
    detail::Put<std::uint32_t>(out + 16, header.audioSampleRate);
    detail::Put<std::uint16_t>(out + 20, header.width);
    detail::Put<std::uint16_t>(out + 22, header.height);
    detail::Put<std::uint32_t>(out + 24, header.frameRateMilli);
    detail::Put<std::int64_t>(out + 28, header.baseTimeMs);
}

// False when the bytes are not a header of a version this build understands.
inline bool DecodeHeader(const std::uint8_t* in, std::size_t size, StreamHeader* header)
{
    if (in == nullptr || header == nullptr || size < kHeaderSize)
        return false;
    if (std::memcmp(in, "VNTS", 4) != 0 || detail::Get<std::uint16_t>(in + 4) != kVersion
        || detail::Get<std::uint16_t>(in + 6) != kHeaderSize)
        return false;
    header->systemFormat = detail::Get<std::uint16_t>(in + 8);
    header->videoCodec = detail::Get<std::uint16_t>(in + 10);
    header->audioCodec = detail::Get<std::uint16_t>(in + 12);
    header->audioChannels = in[14];
    header->audioSampleRate = detail::Get<std::uint32_t>(in + 16);
    header->width = detail::Get<std::uint16_t>(in + 20);
    header->height = detail::Get<std::uint16_t>(in + 22);
    header->frameRateMilli = detail::Get<std::uint32_t>(in + 24);
    header->baseTimeMs = detail::Get<std::int64_t>(in + 28);
    return header->systemFormat == kSystemMpegTs;
}

// Local wall-clock time of a frame, in ms since 1970 (local time, no zone).
inline std::int64_t FrameTimeMs(const StreamHeader& header, std::uint64_t pts)
{
    return header.baseTimeMs + static_cast<std::int64_t>(pts / 90);
}

// Unwraps a 33-bit PTS against the last unwrapped one.
inline std::uint64_t UnwrapPts(std::uint64_t lastUnwrapped, std::uint64_t pts33)
{
    const std::uint64_t base = lastUnwrapped & ~(kPtsWrap - 1);
    std::uint64_t candidate = base | (pts33 & (kPtsWrap - 1));
    if (candidate + kPtsWrap / 2 < lastUnwrapped)
        candidate += kPtsWrap;
    else if (candidate > lastUnwrapped + kPtsWrap / 2 && candidate >= kPtsWrap)
        candidate -= kPtsWrap;
    return candidate;
}

} // namespace streamformat
