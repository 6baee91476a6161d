#pragma once

#include "module/MediaCore/StorageStream/StorageException.h"
#include "module/Public/BaseErrorCode.h"

#include <streamformat/ContainerReader.h>
#include <streamformat/Mp4Writer.h>
#include <streamformat/StreamParser.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Vantic {

// Writes a stream into one fragmented MP4 file that any player opens: the 40-byte stream
// header and transport-stream blocks of any size in, frames out from the first key frame
// on, so a crash loses at most the last fragment.
//
// A file an interrupted download left is continued by writing it anew beside itself: its
// frames up to the first key frame of the new stream that it does not hold already, then
// the new stream. The new file replaces the earlier one when the storage stops; until then,
// and for good when nothing new came or the new file failed, the earlier one stays as it was.
//
// No lock: its owner calls it from one thread at a time.
class CMp4StorageStream : public CBaseErrorCode
{
public:
    // The end of a continued file that the new stream may replace: a device starts a play
    // at a key frame at or before the time asked.
    static constexpr int64_t kHoldBackMs = 20000;

    CMp4StorageStream() = default;
    ~CMp4StorageStream();
    CMp4StorageStream(const CMp4StorageStream&) = delete;
    CMp4StorageStream& operator=(const CMp4StorageStream&) = delete;

    // With bResume false a new file at path (one of that name goes); with bResume true the
    // MP4 file at path is continued. Error 17 when the file cannot be made, or the earlier
    // one cannot be read or copied.
    bool StartStorage(const std::string& path, bool bResume);
    // The stream header (bHeader) or stream data; returns the bytes taken.
    uint32_t InputData(bool bHeader, const uint8_t* pData, uint32_t lengthBytes);
    // Finishes the file. Throws CStorageException when it could not be written whole: a new
    // file keeps its whole fragments (KeptPart) or goes, a continued one stays as it was.
    void StopStorage();
    bool IsStoring() const { return m_bStoring; }
    // Whether frames of the stream reached the file since StartStorage (without any, a new
    // file was never made and a continued one is unchanged).
    bool HasNewFrames() const { return m_bNewFrames; }
    // Whether a write failed (the rest of the stream is not taken), and the system's
    // error number of it (ENOSPC for a full disk; 0 while none failed).
    bool HasFailed() const { return m_bFailed; }
    int SystemError() const { return m_bFailed ? m_writer.SystemError() : 0; }
    // After a failed stop of a new file: whether its whole fragments were kept (playable,
    // closed, cut to the last one that reached the disk) rather than removed.
    bool KeptPart() const { return m_bKeptPart; }

private:
    bool CopyEarlierPart();
    // Writes the earlier part's frames older than cutMs, then lets the earlier file go.
    void FinishEarlierPart(int64_t cutMs);
    void TakeUnit(const streamformat::AccessUnit& unit);
    void WriteUnit(const streamformat::AccessUnit& unit, const streamformat::StreamHeader& header);
    void DropEarlier();
    const std::string& TargetPath() const { return m_bResume ? m_strResumePath : m_strPath; }

    bool m_bStoring = false;
    bool m_bResume = false;
    std::string m_strPath;
    std::string m_strResumePath;
    streamformat::Mp4Writer m_writer;
    streamformat::StreamParser m_parser;
    streamformat::StreamHeader m_header;
    bool m_bHasHeader = false;
    bool m_bWaitKeyFrame = true;
    bool m_bFailed = false;
    bool m_bNewFrames = false;
    bool m_bKeptPart = false;
    // The earlier file while its end is held back; owned.
    std::unique_ptr<streamformat::ContainerReader> m_pEarlier;
    streamformat::StreamHeader m_earlierHeader;
    streamformat::AccessUnit m_heldUnit; // the first unit not copied yet
    bool m_bHasHeldUnit = false;
    // New key frames before this are of frames the file holds already.
    int64_t m_llResumeFromMs = 0;
};

} // namespace Vantic
