#include "module/MediaCore/StorageStream/StorageStreamEx.h"

#include "module/Log/Log.h"

#include <demuxa/Demuxa.h>
#include <zrt/ZRT_File.h>
#include <zrt/ZRT_System.h>

#include <vector>

namespace Vantic {

namespace {

constexpr int kModulePlayback = 3;
constexpr int kErrorOpenFile = 17;
constexpr uint32_t kHeaderSizeBytes = 40;
// Resuming reads no more than this of the file's end, whatever its size.
constexpr int64_t kEndWindowBytes = 1024 * 1024;

bool IsMediaPacket(const DEMUXA_PACKET& packet)
{
    return packet.type != DEMUXA_PACKET_SYSTEM && packet.type != DEMUXA_PACKET_PRIVATE;
}

} // namespace

CStorageStreamEx::~CStorageStreamEx()
{
    CloseAnalysis();
}

void CStorageStreamEx::CloseAnalysis()
{
    if (m_nAnalysis < 0)
        return;
    DemuxaClose(m_nAnalysis);
    m_nAnalysis = -1;
}

bool CStorageStreamEx::StartStorage(const std::string& path, bool bAppend)
{
    if (!bAppend) {
        CloseAnalysis();
        return CStorageStream::StartStorage(path);
    }
    StopStorage(std::string());
    if (!OpenFile(path, ZRT_FILE_READ | ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_APPEND,
                  "CStorageStreamEx::StartStorage"))
        return false;
    const int64_t sizeBytes = ZRT_FileSeek(m_nFile, 0, ZRT_SEEK_END);
    if (sizeBytes < 0) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStorageStreamEx::StartStorage]failed to ZRT_FileSeek, error code: %d",
                   ZRT_GetLastError());
        SetError(kModulePlayback, 0, kErrorOpenFile);
        CloseFile("CStorageStreamEx::StartStorage");
        return false;
    }
    if (ZRT_FileSeek(m_nFile, 0, ZRT_SEEK_BEGIN) < 0)
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStorageStreamEx::StartStorage]failed to ZRT_FileSeek, error code: %d",
                   ZRT_GetLastError());
    uint8_t header[kHeaderSizeBytes] = {};
    if (sizeBytes != 0 && ZRT_FileRead(m_nFile, header, sizeof(header)) == sizeof(header)) {
        m_nAnalysis = DemuxaGetSafeHandle();
        if (m_nAnalysis < 0) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CStorageStreamEx::StartStorage]failed to DemuxaGetSafeHandle");
            CloseFile("CStorageStreamEx::StartStorage");
            return false;
        }
        if (!DemuxaOpenStreamEx(m_nAnalysis, header))
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CStorageStreamEx::StartStorage]failed to DemuxaOpenStreamEx");
        const int64_t offset = sizeBytes > kEndWindowBytes ? sizeBytes - kEndWindowBytes : 0;
        if (ZRT_FileSeek(m_nFile, offset, ZRT_SEEK_BEGIN) < 0)
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CStorageStreamEx::StartStorage]failed to ZRT_FileSeek, error code: "
                       "%d",
                       ZRT_GetLastError());
        // Zeros after a short file are skipped by the analysis like any other filler.
        std::vector<uint8_t> window(static_cast<size_t>(kEndWindowBytes), 0);
        size_t readBytes = 0;
        while (readBytes < window.size()) {
            const int64_t got
                = ZRT_FileRead(m_nFile, window.data() + readBytes, window.size() - readBytes);
            if (got <= 0) {
                if (got < 0)
                    VANTIC_LOG(LOG_LEVEL_ERR,
                               "[kd][CStorageStreamEx::StartStorage]failed to ZRT_FileRead, "
                               "error code: %d",
                               ZRT_GetLastError());
                break;
            }
            readBytes += static_cast<size_t>(got);
        }
        if (!DemuxaInputData(m_nAnalysis, window.data(), static_cast<uint32_t>(window.size())))
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CStorageStreamEx::StartStorage]failed to DemuxaInputData");
        m_u32LastPacketTime = 0;
        DEMUXA_PACKET packet;
        while (DemuxaGetPacketEx(m_nAnalysis, &packet) == 0) {
            if (IsMediaPacket(packet))
                m_u32LastPacketTime = packet.timeStamp;
        }
    }
    m_strFileName = path;
    m_u64Written = static_cast<uint64_t>(sizeBytes);
    return true;
}

uint32_t CStorageStreamEx::InputData(const uint8_t* pData, uint32_t lengthBytes)
{
    if (m_nAnalysis < 0) {
        CStorageStream::InputData(pData, lengthBytes);
        return m_nFile >= 0 ? lengthBytes : 0;
    }
    DemuxaInputData(m_nAnalysis, pData, lengthBytes);
    DEMUXA_PACKET packet;
    while (DemuxaGetPacketEx(m_nAnalysis, &packet) == 0) {
        if (!IsMediaPacket(packet) || packet.timeStamp < m_u32LastPacketTime)
            continue;
        const uint8_t* pTail = nullptr;
        uint32_t tailBytes = 0;
        if (!DemuxaGetTail(m_nAnalysis, &pTail, &tailBytes))
            continue;
        // The tail lives in the analyser: write it before the handle goes.
        CStorageStream::InputData(pTail, tailBytes);
        CloseAnalysis();
        return tailBytes;
    }
    return 0;
}

void CStorageStreamEx::StopStorage(const std::string& newName)
{
    CloseAnalysis();
    CStorageStream::StopStorage(newName);
}

} // namespace Vantic
