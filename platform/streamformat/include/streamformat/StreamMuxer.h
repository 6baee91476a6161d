// Writes the stream format: the 40-byte header, then MPEG-TS packets (PAT, PMT, H.264
// video on PID 0x100, G.711 mu-law audio on PID 0x101).
//
// Usage: build a StreamMuxer with the header, append Header() once to a file or session,
// then WriteVideo()/WriteAudio() per encoded frame. A frame's PTS is
// (frameTimeMs - header.baseTimeMs) * 90, modulo 2^33. Key frames are preceded by PAT and
// PMT and carry the random-access indicator, so any key frame is a cut point.
//
// Muxing is a copy into 188-byte packets, cheap enough to re-mux cached encoded frames
// with new times for every session; RestampPackets() shifts the times of already-muxed
// packets in place instead.
#pragma once

#include "streamformat/StreamHeader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace streamformat {

class StreamMuxer {
public:
    explicit StreamMuxer(const StreamHeader& header);

    const StreamHeader& Header() const { return m_header; }
    // The 40 header bytes.
    std::vector<std::uint8_t> HeaderBytes() const;

    // Appends one H.264 access unit (Annex B) as TS packets to out.
    void WriteVideo(const std::uint8_t* accessUnit, std::size_t sizeBytes, bool keyFrame,
                    std::int64_t frameTimeMs, std::vector<std::uint8_t>* out);
    // Appends one block of G.711 mu-law samples as TS packets to out.
    void WriteAudio(const std::uint8_t* samples, std::size_t sizeBytes, std::int64_t timeMs,
                    std::vector<std::uint8_t>* out);
    // Appends PAT and PMT (written before every key frame anyway).
    void WriteTables(std::vector<std::uint8_t>* out);

private:
    void WritePes(std::uint16_t pid, std::uint8_t streamId, const std::uint8_t* payload,
                  std::size_t sizeBytes, std::uint64_t pts, bool randomAccess, bool withPcr,
                  std::vector<std::uint8_t>* out);
    std::uint8_t NextCounter(std::uint16_t pid);

    StreamHeader m_header;
    std::uint8_t m_patCounter = 0;
    std::uint8_t m_pmtCounter = 0;
    std::uint8_t m_videoCounter = 0;
    std::uint8_t m_audioCounter = 0;
};

// PID of the program map table the muxer writes.
constexpr std::uint16_t kPmtPid = 0x1000;

// 90 kHz PTS of a local time, modulo 2^33 (times before the base wrap around too).
std::uint64_t PtsOfTime(const StreamHeader& header, std::int64_t timeMs);

// Adds deltaTicks (90 kHz, may be negative) to every PTS, DTS and PCR in a run of whole
// 188-byte TS packets, in place. Bytes after the last whole packet are left alone.
void RestampPackets(std::uint8_t* packets, std::size_t sizeBytes, std::int64_t deltaTicks);

} // namespace streamformat
