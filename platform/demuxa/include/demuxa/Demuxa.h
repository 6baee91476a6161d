// Demuxa: packet analysis of the stream format (platform/streamformat).
//
// A handle reads a stream incrementally: open it with the 40-byte stream header, give it
// data in blocks of any size and take the frames found as packet records. A packet is
// returned once the whole frame has arrived. DemuxaGetTail gives the input from the start
// of the last returned packet to the end of the input so far; for a key frame that start
// is its PAT, so the tail is a stream that a decoder or a clip can begin with.
//
// Besides, two file operations: the end of a recording (to append to it with continuing
// PTS) and a clip cut from a recording on key frames.
//
// Calls on one handle come from one thread at a time; different handles are independent.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int DEMUXA_BOOL;

enum {
    DEMUXA_PACKET_SYSTEM = 0,    // stream tables (not returned by this implementation)
    DEMUXA_PACKET_VIDEO_KEY = 1, // a video key frame
    DEMUXA_PACKET_VIDEO = 2,     // any other video frame
    DEMUXA_PACKET_AUDIO = 3,
    DEMUXA_PACKET_PRIVATE = 10,  // private data (not returned by this implementation)
};

constexpr int DEMUXA_MAX_HANDLES = 256;

struct DEMUXA_PACKET {
    std::int32_t type = 0;            // DEMUXA_PACKET_*
    std::uint32_t year = 0;           // local time of the frame
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    std::uint32_t second = 0;
    std::uint32_t millisecond = 0;
    std::uint32_t width = 0;          // picture size from the stream header
    std::uint32_t height = 0;
    // ms since the base time of the header the handle was opened with (0 for earlier frames)
    std::uint32_t timeStamp = 0;
    std::uint32_t reserved = 0;
    std::uint64_t pts = 0;            // unwrapped 90 kHz
    std::int64_t frameTimeMs = 0;     // local time, ms since 1970
    const std::uint8_t* data = nullptr; // the frame, valid until the next call on the handle
    std::uint32_t sizeBytes = 0;
};
static_assert(offsetof(DEMUXA_PACKET, timeStamp) == 40, "time stamp at byte 40");

// A free handle, or -1 when all are taken.
int DemuxaGetSafeHandle();
// Starts a stream with its 40-byte header; false for a header of another format.
DEMUXA_BOOL DemuxaOpenStreamEx(int handle, const std::uint8_t* header);
DEMUXA_BOOL DemuxaInputData(int handle, const std::uint8_t* data, std::uint32_t sizeBytes);
// 0 when a packet was returned, 1 when none is ready, -1 for a bad handle.
int DemuxaGetPacketEx(int handle, DEMUXA_PACKET* packet);
// Input from the start of the last returned packet to the end of the input so far.
// The data stays valid until the next call on the handle.
DEMUXA_BOOL DemuxaGetTail(int handle, const std::uint8_t** data, std::uint32_t* sizeBytes);
DEMUXA_BOOL DemuxaClose(int handle);

struct DEMUXA_RECORDING_END {
    std::int64_t lastFrameTimeMs = -1; // local time of the last complete video frame
    std::uint64_t lastPts = 0;         // its PTS (33 bits)
    std::uint64_t nextPts = 0;         // PTS for a frame appended one frame interval later
    std::uint64_t completeBytes = 0;   // file size without a truncated last packet
    std::uint8_t header[40] = {};
};

// Reads the header and the last part of a recording. False when it is not one or holds
// no complete video frame.
DEMUXA_BOOL DemuxaFindRecordingEnd(const char* path, DEMUXA_RECORDING_END* end);
// Writes target: the header of source, then its packets from the key frame at or before
// startTimeMs up to the last frame before endTimeMs (local times, ms since 1970).
// False when source cannot be read, has no key frame in the range, or target cannot be
// written (a partial target is removed).
DEMUXA_BOOL DemuxaCutClip(const char* source, const char* target, std::int64_t startTimeMs,
                          std::int64_t endTimeMs);
