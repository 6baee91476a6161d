// Reads the stream format incrementally: the optional 40-byte header, then TS packets,
// in chunks of any size. Yields whole video and audio frames (access units) with their
// key-frame flag, unwrapped PTS and absolute local time.
//
// A stream header met inside the data starts a new stream: its time base applies from
// there on (a recording continued from another session).
//
// Damaged input never stops the parser: garbage is skipped until two sync bytes 188 bytes
// apart are found again; a frame that lost packets (continuity counter jump, resync,
// malformed PES header) is dropped and the next frame carries afterGap, so a decoder knows
// to wait for a key frame. Frames are bounded in size; a larger one is dropped.
#pragma once

#include "streamformat/StreamHeader.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace streamformat {

struct AccessUnit {
    enum Kind { Video, Audio };
    Kind kind = Video;
    std::vector<std::uint8_t> data; // H.264 Annex B or G.711 mu-law samples
    bool keyFrame = false;          // holds an IDR picture
    bool afterGap = false;          // data of this kind was lost before this frame
    std::uint64_t pts = 0;          // unwrapped 90 kHz ticks
    std::int64_t frameTimeMs = 0;   // header.baseTimeMs + pts / 90
    // Input offset where the frame's packets begin; for a key frame written by StreamMuxer
    // this is its PAT, so the stream can be cut there.
    std::uint64_t startOffset = 0;
    std::uint64_t endOffset = 0;    // input offset just after the frame's last packet
};

class StreamParser {
public:
    // Frames above this size are dropped as damaged.
    static constexpr std::size_t kMaxUnitBytes = 8 * 1024 * 1024;

    StreamParser();

    // Uses a header given apart from the data (the data then need not start with one; a
    // header in the data replaces it).
    void SetHeader(const StreamHeader& header);
    bool HasHeader() const { return m_hasHeader; }
    const StreamHeader& Header() const { return m_header; }

    void Input(const std::uint8_t* data, std::size_t sizeBytes);
    // End of input: parses what is left and completes the last frames.
    void Flush();
    // Takes the next complete frame; false when none is ready.
    bool Next(AccessUnit* unit);
    std::size_t Pending() const { return m_ready.size(); }

    // Forgets all data and state (the header given by SetHeader stays).
    void Reset();
    // Bytes given to Input so far.
    std::uint64_t InputBytes() const { return m_inputBytes; }

private:
    struct PesState {
        std::vector<std::uint8_t> buffer;
        std::uint64_t startOffset = 0;
        std::uint64_t endOffset = 0;
        std::size_t expectedBytes = 0; // 0 unknown
        int lastCounter = -1;
        bool active = false;
        bool broken = false;
        bool lostBefore = false;
    };

    void Parse(bool endOfInput);
    void HandlePacket(const std::uint8_t* packet, std::uint64_t offset);
    void FinishPes(PesState* pes, AccessUnit::Kind kind);
    void MarkLoss();

    StreamHeader m_header;
    StreamHeader m_givenHeader;
    bool m_hasHeader = false;
    bool m_headerGiven = false;
    bool m_headerDecided = false;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_bufferStart = 0;     // parsed bytes at the front of m_buffer
    std::uint64_t m_bufferOffset = 0;  // input offset of m_buffer[0]
    std::uint64_t m_inputBytes = 0;
    bool m_inSync = false;
    std::uint64_t m_lastPatOffset = 0;
    bool m_havePat = false;
    int m_packetsSincePat = 0;
    PesState m_video;
    PesState m_audio;
    bool m_havePts = false;
    std::uint64_t m_lastPts = 0;
    std::deque<AccessUnit> m_ready;
};

} // namespace streamformat
