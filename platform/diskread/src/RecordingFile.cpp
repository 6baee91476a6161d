#include "diskread/RecordingFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace diskread {
namespace {

constexpr char kMagic[8] = {'V', 'N', 'A', 'S', 'R', 'E', 'C', '1'};
// A recording file larger than this is not one of ours.
constexpr std::uint32_t kMaxFrameBytes = 8u << 20;
constexpr std::uint32_t kMaxFrames = 100000;

template <typename T>
void Put(std::ofstream& out, T value)
{
    std::uint8_t bytes[sizeof(T)];
    streamformat::detail::Put<T>(bytes, value);
    out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

template <typename T>
bool Get(std::ifstream& in, T* value)
{
    std::uint8_t bytes[sizeof(T)];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return false;
    *value = streamformat::detail::Get<T>(bytes);
    return true;
}

} // namespace

std::string RecordingFileName(std::int32_t channel)
{
    char name[32];
    std::snprintf(name, sizeof name, "ch%02d.rec", channel);
    return name;
}

bool WriteRecording(const std::string& path, const Recording& recording)
{
    // Written beside and renamed over, so a reader never sees half a file.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(kMagic, sizeof kMagic);
        Put<std::int64_t>(out, recording.origin);
        Put<std::int32_t>(out, recording.fileSeconds);
        Put<std::int32_t>(out, recording.gapSeconds);
        Put<std::int64_t>(out, recording.endTime);
        Put<std::int64_t>(out, recording.loopMs);
        std::uint8_t header[streamformat::kHeaderSize];
        streamformat::EncodeHeader(recording.header, header);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        Put<std::uint32_t>(out, static_cast<std::uint32_t>(recording.frames.size()));
        for (const LoopFrame& frame : recording.frames) {
            Put<std::int64_t>(out, frame.loopTimeMs);
            Put<std::uint8_t>(out, frame.keyFrame ? 1 : 0);
            Put<std::uint32_t>(out, static_cast<std::uint32_t>(frame.packets.size()));
            out.write(reinterpret_cast<const char*>(frame.packets.data()),
                      static_cast<std::streamsize>(frame.packets.size()));
        }
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool ReadRecording(const std::string& path, Recording* recording)
{
    std::ifstream in(path, std::ios::binary);
    char magic[sizeof kMagic];
    if (!in.read(magic, sizeof magic) || !std::equal(magic, magic + sizeof magic, kMagic))
        return false;
    Recording result;
    std::uint8_t header[streamformat::kHeaderSize];
    std::uint32_t count = 0;
    if (!Get(in, &result.origin) || !Get(in, &result.fileSeconds) || !Get(in, &result.gapSeconds)
        || !Get(in, &result.endTime) || !Get(in, &result.loopMs)
        || !in.read(reinterpret_cast<char*>(header), sizeof header) || !Get(in, &count))
        return false;
    if (!streamformat::DecodeHeader(header, sizeof header, &result.header)
        || result.fileSeconds < 1 || result.gapSeconds < 0 || result.loopMs <= 0
        || count == 0 || count > kMaxFrames)
        return false;
    result.frames.resize(count);
    for (LoopFrame& frame : result.frames) {
        std::uint8_t key = 0;
        std::uint32_t bytes = 0;
        if (!Get(in, &frame.loopTimeMs) || !Get(in, &key) || !Get(in, &bytes)
            || bytes > kMaxFrameBytes || bytes % streamformat::kTsPacketSize != 0
            || frame.loopTimeMs < 0 || frame.loopTimeMs >= result.loopMs)
            return false;
        frame.keyFrame = key != 0;
        frame.packets.resize(bytes);
        if (!in.read(reinterpret_cast<char*>(frame.packets.data()), bytes))
            return false;
    }
    if (!result.frames.front().keyFrame)
        return false;
    *recording = std::move(result);
    return true;
}

std::vector<std::pair<std::int64_t, std::int64_t>> RecordedSpans(const Recording& recording,
                                                                 std::int64_t from,
                                                                 std::int64_t to,
                                                                 std::int64_t now)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    const std::int64_t last = std::min(to, recording.endTime > 0 ? recording.endTime : now);
    const std::int64_t period = static_cast<std::int64_t>(recording.fileSeconds)
                                + recording.gapSeconds;
    if (from >= last)
        return spans;
    std::int64_t slot = std::max<std::int64_t>(0, (from - recording.origin) / period);
    for (;; ++slot) {
        const std::int64_t start = recording.origin + slot * period + recording.gapSeconds;
        if (start >= last)
            break;
        const std::int64_t end = start + recording.fileSeconds;
        const std::int64_t a = std::max(start, from);
        const std::int64_t b = std::min(end, last);
        if (a >= b)
            continue;
        if (!spans.empty() && spans.back().second == a)
            spans.back().second = b;
        else
            spans.emplace_back(a, b);
    }
    return spans;
}

} // namespace diskread
