#pragma once

#include "streamformat/StreamHeader.h"
#include "streamformat/StreamParser.h"

#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVPacket;

namespace streamformat {

// One fragmented MP4 file from the frames of the stream format: H.264 video and, where
// the stream has it, G.711 mu-law audio (a QuickTime-branded file then, since the MP4
// brand has no mu-law). The wall-clock time of the first frame is the file's
// "creation_time" (UTC), so a player can show frame times. A closed file carries its
// duration in its header (the movie and track headers and a movie-extends header), so
// every reader tells the same length without walking the fragments.
class Mp4Writer
{
public:
    struct Options
    {
        bool bFragmentAtKeyFrame = true;
        bool bSyncWrite = false;
    };

    Mp4Writer() = default;
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    // Creates the file with the key frame as its first frame. False with errno set (EIO
    // when the muxer refused), and no file left behind.
    bool Open(const std::string& path, const StreamHeader& header,
              const AccessUnit& keyFrame, const Options& options);
    bool WriteVideo(const AccessUnit& unit);
    bool WriteAudio(const AccessUnit& unit);
    // Writes what is pending and the index and puts the duration into the header. After a
    // write failure (a full disk, say) the file is cut back to its last whole fragment, so
    // it stays playable and EndTimeMs() tells where it ends, or removed when not one
    // fragment reached the disk whole; false then.
    bool Close();
    // After Close: whether the file is on the disk.
    bool FileKept() const { return m_bFileKept; }

    bool IsOpen() const { return m_pFormat != nullptr; }
    const std::string& Path() const { return m_strPath; }
    std::int64_t StartTimeMs() const { return m_llStartMs; }
    std::int64_t EndTimeMs() const { return m_llLastVideoMs; }
    // Bytes written so far (the file size once closed).
    std::int64_t SizeBytes() const;
    int SystemError() const { return m_nErrno; }

private:
    // Where a fragment (or the closing index) begins in the file, and the time it starts at.
    struct FragmentMark
    {
        std::int64_t offsetBytes = 0;
        std::int64_t timeMs = 0; // from the first frame
    };

    static int WriteToFile(void* pOpaque, std::uint8_t* pData, int sizeBytes);
    static int WriteMarked(void* pOpaque, std::uint8_t* pData, int sizeBytes, int type,
                           std::int64_t timeUs);
    static std::int64_t SeekFile(void* pOpaque, std::int64_t offset, int whence);
    bool WritePending(int kind, std::int64_t nextMs);
    bool Fail(int error);
    // Cuts a failed file back to its last whole fragment; the kept duration, or -1 when
    // nothing whole is left.
    std::int64_t CutToWholeFragments();
    void FreeIo();
    // Drops the context and removes the file (only during Open).
    void Abandon();

    std::string m_strPath;
    int m_file = -1;
    AVFormatContext* m_pFormat = nullptr;
    AVPacket* m_pPending[2] = {nullptr, nullptr}; // video, audio: held for their durations
    std::int64_t m_llPendingMs[2] = {-1, -1};
    std::int64_t m_llLastMs[2] = {-1, -1};
    int m_audioIndex = -1;
    std::int64_t m_llStartMs = -1;
    std::int64_t m_llLastVideoMs = -1;
    std::int64_t m_llFrameMs = 40;
    std::int64_t m_llClosedSize = 0;
    std::int64_t m_llWrittenEndMs[2] = {0, 0}; // end of the last frame of each kind
    std::vector<FragmentMark> m_fragments;
    FragmentMark m_trailer{-1, 0};
    int m_lastMarkType = -1;
    std::int64_t m_llLastMarkUs = 0;
    std::int64_t m_llDiskBytes = 0; // bytes that reached the file
    bool m_bFileKept = false;
    Options m_options;
    int m_nErrno = 0;
};

} // namespace streamformat
