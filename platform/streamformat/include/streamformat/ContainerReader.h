// Files in a container libavformat reads (MP4 and the like) with an H.264 video track:
// the recordings, clips and downloads written as MP4. Gives the same access units as the
// stream parser, so a decoder takes them alike: video in Annex B with 90 kHz
// times counted from the file's first frame, G.711 mu-law audio where the file has it.
//
// The wall-clock time of the first frame is the container's "creation_time" (UTC, as
// ISO 8601), shown as local time; a file without one has frames without times.
#pragma once

#include "streamformat/StreamParser.h"

#include <cstdint>
#include <string>

struct AVBSFContext;
struct AVFormatContext;
struct AVPacket;

namespace streamformat {

class ContainerReader {
public:
    ContainerReader() = default;
    ~ContainerReader();
    ContainerReader(const ContainerReader&) = delete;
    ContainerReader& operator=(const ContainerReader&) = delete;

    // False when the file cannot be read or has no H.264 video frame.
    bool Open(const std::string& path);
    // The next unit in file order; false at the end of the file (or where it is damaged).
    bool Next(AccessUnit* unit);
    // Goes to the key frame at or before offsetMs (from the first frame); the units that
    // follow start there. False when the file cannot be positioned.
    bool Seek(std::int64_t offsetMs);

    bool HasClock() const { return m_baseTimeMs >= 0; }
    // Local wall-clock time of the first frame, ms since 1970 counted as UTC (0 without).
    std::int64_t BaseTimeMs() const { return m_baseTimeMs >= 0 ? m_baseTimeMs : 0; }
    // Time of the last video frame after the first one.
    std::int64_t LastFrameOffsetMs() const { return m_lastOffsetMs; }
    // The file's picture size, frame rate and audio as a stream header would give them
    // (base time: BaseTimeMs).
    const StreamHeader& Header() const { return m_header; }

private:
    bool OpenContext();
    void CloseContext();
    std::int64_t ToTicks(std::int64_t pts, int streamIndex) const;

    std::string m_path;
    AVFormatContext* m_pFormat = nullptr;
    AVBSFContext* m_pFilter = nullptr;
    AVPacket* m_pPacket = nullptr; // owned
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    std::int64_t m_originPts = 0; // video stream time base
    std::int64_t m_baseTimeMs = -1;
    std::int64_t m_lastOffsetMs = 0;
    bool m_afterSeek = false;
    StreamHeader m_header;
};

} // namespace streamformat
