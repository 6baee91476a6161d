// The recording file a device keeps per channel in each NAS data folder ("chNN.rec"): its
// recording schedule and one muxed loop of its video, which is repeated over every
// recorded second. The device simulator writes it; the disk reader reads it.
#pragma once

#include "streamformat/StreamHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace diskread {

struct LoopFrame {
    std::int64_t loopTimeMs = 0;  // from the loop's start; the packets' PTS count from 0
    bool keyFrame = false;
    std::vector<std::uint8_t> packets; // whole TS packets, PAT and PMT before key frames
};

struct Recording {
    std::int64_t origin = 0;      // seconds since the epoch where slot 0 starts
    std::int32_t fileSeconds = 3600;
    std::int32_t gapSeconds = 0;  // silence before each file
    std::int64_t endTime = 0;     // recorded up to here; 0 = up to the reader's now
    streamformat::StreamHeader header;
    std::int64_t loopMs = 0;      // the loop's length
    std::vector<LoopFrame> frames; // starts with a key frame
};

// "chNN.rec" for channel NN.
std::string RecordingFileName(std::int32_t channel);
bool WriteRecording(const std::string& path, const Recording& recording);
bool ReadRecording(const std::string& path, Recording* recording);

// The recorded spans of [from, to] (seconds), in time order.
std::vector<std::pair<std::int64_t, std::int64_t>> RecordedSpans(const Recording& recording,
                                                                 std::int64_t from,
                                                                 std::int64_t to,
                                                                 std::int64_t now);

} // namespace diskread
