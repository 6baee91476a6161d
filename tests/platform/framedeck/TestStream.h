// Small recordings of the test pattern for the decoding and analysis tests.
#pragma once

#include "streamformat/StreamHeader.h"
#include "streamformat/TestPatternEncoder.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VanticTest {

constexpr std::int64_t kStreamBaseMs = 1735732800000LL; // 2025-01-01 12:00:00 local

struct TestStream {
    streamformat::StreamHeader header;
    std::vector<std::uint8_t> bytes; // header + TS
    std::vector<std::int64_t> frameTimesMs;
    std::vector<bool> keyFrames;
    std::vector<std::size_t> frameOffsets; // where each frame begins in bytes
};

// frameCount frames 40 ms apart from kStreamBaseMs + startOffsetMs.
TestStream MakeTestStream(int width, int height, int frameCount, int gopFrames,
                          std::int64_t startOffsetMs = 0, bool withAudio = false);
bool WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes);

} // namespace VanticTest
