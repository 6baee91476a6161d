#include "demuxa/Demuxa.h"

#include "streamformat/StreamParser.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using streamformat::AccessUnit;
using streamformat::StreamHeader;
using streamformat::StreamParser;

// Input kept before the last returned packet's start is dropped beyond this.
constexpr std::size_t kMaxKeptInputBytes = 32 * 1024 * 1024;
constexpr std::size_t kFileChunkBytes = 1024 * 1024;
constexpr std::int64_t kEndWindowBytes = 2 * 1024 * 1024;

struct Analyser {
    std::mutex mutex;
    bool open = false;
    bool hasOpenHeader = false;
    StreamHeader openHeader;
    StreamParser parser;
    std::vector<std::uint8_t> input;
    std::uint64_t inputOffset = 0; // stream offset of input[0]
    AccessUnit returned;
    bool hasReturned = false;
};

std::mutex g_handlesMutex;
std::array<std::shared_ptr<Analyser>, DEMUXA_MAX_HANDLES> g_handles;

std::shared_ptr<Analyser> Find(int handle)
{
    if (handle < 0 || handle >= DEMUXA_MAX_HANDLES)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_handlesMutex);
    return g_handles[static_cast<std::size_t>(handle)];
}

void BreakDownTime(std::int64_t localMs, DEMUXA_PACKET* packet)
{
    // Local wall-clock time counted as if it were UTC.
    const std::int64_t seconds = localMs >= 0 ? localMs / 1000 : (localMs - 999) / 1000;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts = {};
    if (gmtime_r(&time, &parts) == nullptr)
        return;
    packet->year = static_cast<std::uint32_t>(parts.tm_year + 1900);
    packet->month = static_cast<std::uint32_t>(parts.tm_mon + 1);
    packet->day = static_cast<std::uint32_t>(parts.tm_mday);
    packet->hour = static_cast<std::uint32_t>(parts.tm_hour);
    packet->minute = static_cast<std::uint32_t>(parts.tm_min);
    packet->second = static_cast<std::uint32_t>(parts.tm_sec);
    packet->millisecond = static_cast<std::uint32_t>(localMs - seconds * 1000);
}

bool ReadHeader(std::FILE* file, StreamHeader* header, std::uint8_t* raw)
{
    std::uint8_t bytes[streamformat::kHeaderSize] = {};
    if (std::fseek(file, 0, SEEK_SET) != 0
        || std::fread(bytes, 1, sizeof(bytes), file) != sizeof(bytes))
        return false;
    if (!streamformat::DecodeHeader(bytes, sizeof(bytes), header))
        return false;
    if (raw != nullptr)
        std::copy(bytes, bytes + sizeof(bytes), raw);
    return true;
}

std::int64_t FileSize(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    return std::ftell(file);
}

struct FileCloser {
    void operator()(std::FILE* file) const
    {
        if (file != nullptr)
            std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

int DemuxaGetSafeHandle()
{
    std::lock_guard<std::mutex> lock(g_handlesMutex);
    for (int i = 0; i < DEMUXA_MAX_HANDLES; ++i) {
        if (!g_handles[static_cast<std::size_t>(i)]) {
            g_handles[static_cast<std::size_t>(i)] = std::make_shared<Analyser>();
            return i;
        }
    }
    return -1;
}

DEMUXA_BOOL DemuxaOpenStreamEx(int handle, const std::uint8_t* header)
{
    std::shared_ptr<Analyser> analyser = Find(handle);
    StreamHeader decoded;
    if (!analyser || !streamformat::DecodeHeader(header, streamformat::kHeaderSize, &decoded))
        return 0;
    std::lock_guard<std::mutex> lock(analyser->mutex);
    analyser->parser = StreamParser();
    analyser->parser.SetHeader(decoded);
    analyser->openHeader = decoded;
    analyser->hasOpenHeader = true;
    analyser->open = true;
    analyser->input.clear();
    analyser->inputOffset = 0;
    analyser->hasReturned = false;
    return 1;
}

DEMUXA_BOOL DemuxaInputData(int handle, const std::uint8_t* data, std::uint32_t sizeBytes)
{
    std::shared_ptr<Analyser> analyser = Find(handle);
    if (!analyser || data == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(analyser->mutex);
    analyser->input.insert(analyser->input.end(), data, data + sizeBytes);
    if (analyser->input.size() > kMaxKeptInputBytes) {
        const std::size_t drop = analyser->input.size() - kMaxKeptInputBytes;
        analyser->input.erase(analyser->input.begin(),
                              analyser->input.begin() + static_cast<std::ptrdiff_t>(drop));
        analyser->inputOffset += drop;
    }
    analyser->parser.Input(data, sizeBytes);
    return 1;
}

int DemuxaGetPacketEx(int handle, DEMUXA_PACKET* packet)
{
    std::shared_ptr<Analyser> analyser = Find(handle);
    if (!analyser || packet == nullptr)
        return -1;
    std::lock_guard<std::mutex> lock(analyser->mutex);
    AccessUnit unit;
    if (!analyser->parser.Next(&unit))
        return 1;
    analyser->returned = std::move(unit);
    analyser->hasReturned = true;
    const AccessUnit& frame = analyser->returned;
    // What lies before the returned packet is no longer needed for a tail.
    if (frame.startOffset > analyser->inputOffset) {
        const std::uint64_t drop = std::min<std::uint64_t>(
            frame.startOffset - analyser->inputOffset, analyser->input.size());
        analyser->input.erase(analyser->input.begin(),
                              analyser->input.begin() + static_cast<std::ptrdiff_t>(drop));
        analyser->inputOffset += drop;
    }
    const StreamHeader& header = analyser->parser.Header();
    *packet = DEMUXA_PACKET();
    if (frame.kind == AccessUnit::Audio)
        packet->type = DEMUXA_PACKET_AUDIO;
    else
        packet->type = frame.keyFrame ? DEMUXA_PACKET_VIDEO_KEY : DEMUXA_PACKET_VIDEO;
    BreakDownTime(frame.frameTimeMs, packet);
    packet->width = header.width;
    packet->height = header.height;
    const std::int64_t base
        = analyser->hasOpenHeader ? analyser->openHeader.baseTimeMs : header.baseTimeMs;
    const std::int64_t stamp = frame.frameTimeMs - base;
    packet->timeStamp
        = static_cast<std::uint32_t>(std::clamp<std::int64_t>(stamp, 0, 0xFFFFFFFFLL));
    packet->pts = frame.pts;
    packet->frameTimeMs = frame.frameTimeMs;
    packet->data = frame.data.data();
    packet->sizeBytes = static_cast<std::uint32_t>(frame.data.size());
    return 0;
}

DEMUXA_BOOL DemuxaGetTail(int handle, const std::uint8_t** data, std::uint32_t* sizeBytes)
{
    std::shared_ptr<Analyser> analyser = Find(handle);
    if (!analyser || data == nullptr || sizeBytes == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(analyser->mutex);
    if (!analyser->hasReturned || analyser->returned.startOffset < analyser->inputOffset)
        return 0;
    const std::uint64_t at = analyser->returned.startOffset - analyser->inputOffset;
    if (at >= analyser->input.size())
        return 0;
    *data = analyser->input.data() + at;
    *sizeBytes = static_cast<std::uint32_t>(analyser->input.size() - at);
    return 1;
}

DEMUXA_BOOL DemuxaClose(int handle)
{
    if (handle < 0 || handle >= DEMUXA_MAX_HANDLES)
        return 0;
    std::lock_guard<std::mutex> lock(g_handlesMutex);
    if (!g_handles[static_cast<std::size_t>(handle)])
        return 0;
    g_handles[static_cast<std::size_t>(handle)].reset();
    return 1;
}

DEMUXA_BOOL DemuxaFindRecordingEnd(const char* path, DEMUXA_RECORDING_END* end)
{
    if (path == nullptr || end == nullptr)
        return 0;
    FilePtr file(std::fopen(path, "rb"));
    StreamHeader header;
    if (!file || !ReadHeader(file.get(), &header, end->header))
        return 0;
    const std::int64_t size = FileSize(file.get());
    const std::int64_t dataStart = static_cast<std::int64_t>(streamformat::kHeaderSize);
    if (size <= dataStart)
        return 0;
    const std::int64_t windowStart = std::max(dataStart, size - kEndWindowBytes);
    std::vector<std::uint8_t> window(static_cast<std::size_t>(size - windowStart));
    if (std::fseek(file.get(), static_cast<long>(windowStart), SEEK_SET) != 0)
        return 0;
    window.resize(std::fread(window.data(), 1, window.size(), file.get()));
    StreamParser parser;
    parser.SetHeader(header);
    parser.Input(window.data(), window.size());
    parser.Flush();
    AccessUnit unit;
    bool found = false;
    std::uint64_t boundary = 0;
    while (parser.Next(&unit)) {
        boundary = windowStart + unit.endOffset;
        if (unit.kind != AccessUnit::Video)
            continue;
        found = true;
        end->lastFrameTimeMs = unit.frameTimeMs;
        end->lastPts = unit.pts & (streamformat::kPtsWrap - 1);
    }
    if (!found)
        return 0;
    const std::uint32_t frameRateMilli = header.frameRateMilli > 0 ? header.frameRateMilli : 25000;
    end->nextPts
        = (end->lastPts + 90ULL * 1000 * 1000 / frameRateMilli) & (streamformat::kPtsWrap - 1);
    // Whole packets after the last frame stay; a cut-off packet at the very end does not.
    const std::uint64_t packets
        = (static_cast<std::uint64_t>(size) - boundary) / streamformat::kTsPacketSize;
    end->completeBytes = boundary + packets * streamformat::kTsPacketSize;
    return 1;
}

DEMUXA_BOOL DemuxaCutClip(const char* source, const char* target, std::int64_t startTimeMs,
                          std::int64_t endTimeMs)
{
    if (source == nullptr || target == nullptr || endTimeMs <= startTimeMs)
        return 0;
    FilePtr in(std::fopen(source, "rb"));
    StreamHeader header;
    std::uint8_t rawHeader[streamformat::kHeaderSize] = {};
    if (!in || !ReadHeader(in.get(), &header, rawHeader))
        return 0;

    // Find where the clip begins and ends.
    StreamParser parser;
    parser.SetHeader(header);
    std::vector<std::uint8_t> chunk(kFileChunkBytes);
    const std::uint64_t dataStart = streamformat::kHeaderSize;
    bool haveStart = false;
    bool haveEnd = false;
    std::uint64_t cutStart = 0;
    std::uint64_t cutEnd = 0;
    std::uint64_t lastEnd = 0;
    auto take = [&](const AccessUnit& unit) {
        lastEnd = dataStart + unit.endOffset;
        if (unit.kind != AccessUnit::Video || haveEnd)
            return;
        // The last key frame at or before the start; without one, the first after it.
        if (unit.keyFrame && (unit.frameTimeMs <= startTimeMs || !haveStart)) {
            cutStart = dataStart + unit.startOffset;
            haveStart = true;
        }
        if (haveStart && unit.frameTimeMs >= endTimeMs && unit.frameTimeMs > startTimeMs) {
            cutEnd = dataStart + unit.startOffset;
            haveEnd = true;
        }
    };
    for (;;) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), in.get());
        if (count == 0)
            break;
        parser.Input(chunk.data(), count);
        AccessUnit unit;
        while (parser.Next(&unit))
            take(unit);
        if (haveEnd)
            break;
    }
    if (!haveEnd) {
        parser.Flush();
        AccessUnit unit;
        while (parser.Next(&unit))
            take(unit);
        cutEnd = lastEnd;
    }
    if (!haveStart || cutEnd <= cutStart)
        return 0;

    FilePtr out(std::fopen(target, "wb"));
    if (!out)
        return 0;
    bool written = std::fwrite(rawHeader, 1, sizeof(rawHeader), out.get()) == sizeof(rawHeader)
        && std::fseek(in.get(), static_cast<long>(cutStart), SEEK_SET) == 0;
    std::uint64_t left = cutEnd - cutStart;
    while (written && left > 0) {
        const std::size_t want
            = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        const std::size_t got = std::fread(chunk.data(), 1, want, in.get());
        written = got == want && std::fwrite(chunk.data(), 1, got, out.get()) == got;
        left -= got;
    }
    written = std::fclose(out.release()) == 0 && written;
    if (!written) {
        std::remove(target);
        return 0;
    }
    return 1;
}
