#pragma once

#include "streamformat/StreamHeader.h"
#include "streamformat/StreamParser.h"

#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVPacket;

namespace streamformat {

// One fragmented MP4 file from the frames of the stream format: H.264 video and, where
// the stream has it, G.711 mu-law audio (a QuickTime-branded file then, since the MP4
// brand has no mu-law). The wall-clock time of the first frame is the file's
// "creation_time" (UTC), so a player can show frame times.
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
    // Writes what is pending and the index; false when the file is damaged (it stays).
    bool Close();

    bool IsOpen() const { return m_pFormat != nullptr; }
    const std::string& Path() const { return m_strPath; }
    std::int64_t StartTimeMs() const { return m_llStartMs; }
    std::int64_t EndTimeMs() const { return m_llLastVideoMs; }
    // Bytes written so far (the file size once closed).
    std::int64_t SizeBytes() const;
    int SystemError() const { return m_nErrno; }

private:
    static int WriteToFile(void* pOpaque, std::uint8_t* pData, int sizeBytes);
    static std::int64_t SeekFile(void* pOpaque, std::int64_t offset, int whence);
    bool WritePending(int kind, std::int64_t nextMs);
    bool Fail(int error);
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
    Options m_options;
    int m_nErrno = 0;
};

} // namespace streamformat
