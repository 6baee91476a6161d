// Video frames in a captured stream, for the benchmarks that hand a capture to ffmpeg.
#pragma once

#include "streamformat/StreamParser.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VanticBench {

inline std::size_t VideoFrames(const std::vector<std::uint8_t>& bytes)
{
    streamformat::StreamParser parser;
    parser.SetHeader(streamformat::StreamHeader{});
    parser.Input(bytes.data(), bytes.size());
    parser.Flush();
    std::size_t frames = 0;
    streamformat::AccessUnit unit;
    while (parser.Next(&unit))
        frames += unit.kind == streamformat::AccessUnit::Video ? 1 : 0;
    return frames;
}

} // namespace VanticBench
