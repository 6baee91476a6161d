/*
 * Turns stream data into an MP4 file: InputData feeds the parser, TakeUnit picks the units that
 * may go in, and WriteUnit opens the writer on a video key frame and appends after it. For a
 * continued file, StartStorage first copies the earlier one, all but its tail, through the same
 * WriteUnit, and the first accepted key frame fixes where that tail is cut. A failed write sets
 * m_bFailed, which makes later units fall away; StopStorage then settles which file remains.
 */
#include "module/MediaCore/StorageStream/Mp4StorageStream.h"

#include "module/Log/Log.h"

#include <streamformat/StreamHeader.h>
#include <zrt/ZRT_File.h>
#include <zrt/ZRT_System.h>

namespace Vantic {

namespace {

constexpr int kMp4ErrorModule = 3;
constexpr int kMp4ErrorOpenFile = 17;

// Decides whether a repeated header continues the session: one that differs in base time, picture
// size or codec makes InputData start the parser afresh.
bool SameStream(const streamformat::StreamHeader& a, const streamformat::StreamHeader& b)
{
    return a.baseTimeMs == b.baseTimeMs && a.width == b.width && a.height == b.height
           && a.videoCodec == b.videoCodec && a.audioCodec == b.audioCodec;
}

} // namespace

CMp4StorageStream::~CMp4StorageStream()
{
    try {
        StopStorage();
    } catch (const CStorageException&) {
        // What could be kept is kept; nobody is left to tell.
    }
}

bool CMp4StorageStream::StartStorage(const std::string& path, bool bResume)
{
    // Comes before the members are reset, because finishing the previous file still needs its
    // paths, its m_bResume and the units in its parser. A failure there does not keep the new
    // storage from starting.
    try {
        StopStorage();
    } catch (const CStorageException&) {
    }
    m_strPath = path;
    m_strResumePath = path + ".resume";
    m_bResume = bResume;
    m_parser = streamformat::StreamParser();
    m_header = streamformat::StreamHeader();
    m_bHasHeader = false;
    m_bWaitKeyFrame = true;
    m_bFailed = false;
    m_bNewFrames = false;
    m_bKeptPart = false;
    m_bHasHeldUnit = false;
    m_llResumeFromMs = 0;
    DropEarlier();
    if (!bResume) {
        // The file itself begins at the first key frame; a folder that cannot take it is
        // known now, not then.
        ZRT_DeleteFile(path.c_str());
        const int file = ZRT_FileOpen(path.c_str(),
                                      ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE);
        if (file < 0) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CMp4StorageStream::StartStorage]failed to ZRT_FileOpen %s, error "
                       "code: %d",
                       path.c_str(), ZRT_GetLastError());
            SetError(kMp4ErrorModule, 0, kMp4ErrorOpenFile);
            return false;
        }
        ZRT_FileClose(file);
        ZRT_DeleteFile(path.c_str());
    } else if (!CopyEarlierPart()) {
        DropEarlier();
        if (m_writer.IsOpen())
            m_writer.Close();
        ZRT_DeleteFile(m_strResumePath.c_str());
        SetError(kMp4ErrorModule, 0, kMp4ErrorOpenFile);
        return false;
    }
    m_bStoring = true;
    return true;
}

bool CMp4StorageStream::CopyEarlierPart()
{
    m_pEarlier = std::make_unique<streamformat::ContainerReader>();
    // Without frame times the new stream could not be fitted after the earlier part.
    if (!m_pEarlier->Open(m_strPath) || !m_pEarlier->HasClock()) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CMp4StorageStream::CopyEarlierPart]cannot read the earlier part %s",
                   m_strPath.c_str());
        return false;
    }
    m_earlierHeader = m_pEarlier->Header();
    // With a base time of 1000000 and the last frame at offset 600000, the limit is 1580000: the
    // copy stops at the first video key frame at or after it, and the rest waits until the new
    // stream shows where it begins.
    const int64_t holdFromMs
        = m_pEarlier->BaseTimeMs() + m_pEarlier->LastFrameOffsetMs() - kHoldBackMs;
    // Left over from a continuation that never finished.
    ZRT_DeleteFile(m_strResumePath.c_str());
    streamformat::AccessUnit unit;
    while (m_pEarlier->Next(&unit)) {
        if (unit.kind == streamformat::AccessUnit::Video && unit.keyFrame
            && unit.frameTimeMs >= holdFromMs) {
            m_heldUnit = std::move(unit);
            m_bHasHeldUnit = true;
            break;
        }
        WriteUnit(unit, m_earlierHeader);
        if (m_bFailed) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CMp4StorageStream::CopyEarlierPart]cannot write %s, error code: %d",
                       m_strResumePath.c_str(), m_writer.SystemError());
            return false;
        }
    }
    // The new stream may join from the held key frame on. When everything was copied it must start
    // past the copied end, hence the + 1; when nothing was written there is no end to respect,
    // hence 0.
    m_llResumeFromMs = m_bHasHeldUnit    ? m_heldUnit.frameTimeMs
                       : m_writer.IsOpen() ? m_writer.EndTimeMs() + 1
                                         : 0;
    return true;
}

void CMp4StorageStream::FinishEarlierPart(int64_t cutMs)
{
    if (m_pEarlier == nullptr)
        return;
    // The held unit has already left the reader, so Next will not return it again and it must be
    // written first. With a held frame at 1580000 and a cut at 1590000, it and the later units up
    // to 1589999 are written.
    if (m_bHasHeldUnit && m_heldUnit.frameTimeMs < cutMs)
        WriteUnit(m_heldUnit, m_earlierHeader);
    streamformat::AccessUnit unit;
    while (m_pEarlier->Next(&unit)) {
        if (unit.frameTimeMs < cutMs)
            WriteUnit(unit, m_earlierHeader);
    }
    DropEarlier();
}

void CMp4StorageStream::DropEarlier()
{
    m_pEarlier.reset();
    m_bHasHeldUnit = false;
    m_heldUnit = streamformat::AccessUnit();
}

void CMp4StorageStream::WriteUnit(const streamformat::AccessUnit& unit,
                                  const streamformat::StreamHeader& header)
{
    if (m_bFailed || unit.data.empty())
        return;
    if (!m_writer.IsOpen()) {
        // The file can open only on a video key frame; units before it are dropped without
        // counting as a failure.
        if (unit.kind != streamformat::AccessUnit::Video || !unit.keyFrame)
            return;
        streamformat::Mp4Writer::Options options;
        options.bFragmentAtKeyFrame = true;
        if (!m_writer.Open(TargetPath(), header, unit, options))
            m_bFailed = true;
        return;
    }
    const bool written = unit.kind == streamformat::AccessUnit::Video
                             ? m_writer.WriteVideo(unit)
                             : m_writer.WriteAudio(unit);
    if (!written)
        m_bFailed = true;
}

void CMp4StorageStream::TakeUnit(const streamformat::AccessUnit& unit)
{
    if (m_bFailed || unit.data.empty())
        return;
    if (unit.kind == streamformat::AccessUnit::Audio) {
        // New sound waits for the picture too; in a continued file it could otherwise land ahead
        // of the earlier tail still to be written.
        if (!m_bWaitKeyFrame)
            WriteUnit(unit, m_header);
        return;
    }
    // After lost data only a key frame gives a clean picture again.
    if (unit.afterGap && !unit.keyFrame)
        m_bWaitKeyFrame = true;
    if (m_bWaitKeyFrame && !unit.keyFrame)
        return;
    if (m_bWaitKeyFrame && m_pEarlier != nullptr) {
        // m_bWaitKeyFrame stays set here, so key frames keep being tested until one is late enough
        // to cut the earlier part.
        if (unit.frameTimeMs < m_llResumeFromMs)
            return;
        FinishEarlierPart(unit.frameTimeMs);
    }
    m_bWaitKeyFrame = false;
    WriteUnit(unit, m_bHasHeader ? m_header : m_parser.Header());
    if (!m_bFailed)
        m_bNewFrames = true;
}

uint32_t CMp4StorageStream::InputData(bool bHeader, const uint8_t* pData, uint32_t lengthBytes)
{
    if (!m_bStoring || pData == nullptr)
        return 0;
    if (bHeader) {
        streamformat::StreamHeader header;
        if (!streamformat::DecodeHeader(pData, lengthBytes, &header))
            return lengthBytes;
        if (!m_bHasHeader || !SameStream(header, m_header)) {
            // A new session: what the parser holds of the old one is of no use.
            m_parser = streamformat::StreamParser();
            m_parser.SetHeader(header);
            m_bWaitKeyFrame = true;
        }
        m_header = header;
        m_bHasHeader = true;
        return lengthBytes;
    }
    m_parser.Input(pData, lengthBytes);
    streamformat::AccessUnit unit;
    while (m_parser.Next(&unit))
        TakeUnit(unit);
    return lengthBytes;
}

void CMp4StorageStream::StopStorage()
{
    if (!m_bStoring)
        return;
    // Cleared first, so that after an exception below a second call, such as the destructor's,
    // does nothing.
    m_bStoring = false;
    // Frames still inside the parser belong to the file too.
    m_parser.Flush();
    streamformat::AccessUnit unit;
    // These units can still be the first to cut the earlier part, so its reader is dropped only
    // after this loop.
    while (m_parser.Next(&unit))
        TakeUnit(unit);
    if (m_bFailed)
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CMp4StorageStream::StopStorage]cannot write %s, error "
                                  "code: %d",
                   TargetPath().c_str(), m_writer.SystemError());
    if (!m_bResume) {
        const bool bWasOpen = m_writer.IsOpen();
        const bool closed = !bWasOpen || m_writer.Close();
        if (!closed || m_bFailed) {
            // A failed new file stays only if the writer had it open, reports it kept and a frame
            // went in.
            m_bKeptPart = bWasOpen && m_writer.FileKept() && m_bNewFrames;
            if (!m_bKeptPart)
                ZRT_DeleteFile(m_strPath.c_str());
            throw CStorageException();
        }
        return;
    }
    // Lets go of the reader on m_strPath before the rename puts the new file there.
    DropEarlier();
    const bool closed = !m_writer.IsOpen() || m_writer.Close();
    if (!m_bNewFrames) {
        // Nothing came to add: the earlier part stays as it is.
        ZRT_DeleteFile(m_strResumePath.c_str());
        return;
    }
    if (!closed || m_bFailed) {
        ZRT_DeleteFile(m_strResumePath.c_str());
        throw CStorageException();
    }
    if (ZRT_RenameFile(m_strResumePath.c_str(), m_strPath.c_str()) != 0) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CMp4StorageStream::StopStorage]failed to ZRT_RenameFile %s, error "
                   "code: %d",
                   m_strResumePath.c_str(), ZRT_GetLastError());
        ZRT_DeleteFile(m_strResumePath.c_str());
        throw CStorageException();
    }
}

} // namespace Vantic
