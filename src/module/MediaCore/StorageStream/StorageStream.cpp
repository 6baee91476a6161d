/*
 * Writes raw bytes straight to one file, with the descriptor m_nFile showing whether storage is
 * running. StartStorage opens the file, InputData appends, and StopStorage closes it and, if
 * asked, moves it to another name. A failed open is returned as false with an error set, while
 * failed writes and renames are thrown.
 */
#include "module/MediaCore/StorageStream/StorageStream.h"

#include "module/Log/Log.h"

#include <zrt/ZRT_File.h>
#include <zrt/ZRT_System.h>

namespace Vantic {

namespace {

constexpr int kModulePlayback = 3;
constexpr int kErrorOpenFile = 17;

} // namespace

CStorageStream::~CStorageStream()
{
    try {
        StopStorage(std::string());
    } catch (const CStorageException&) {
        // Closing under its own name renames nothing, so nothing is thrown.
    }
}

bool CStorageStream::OpenFile(const std::string& path, int flags, const char* pCaller)
{
    m_nFile = ZRT_FileOpen(path.c_str(), flags);
    if (m_nFile < 0) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][%s]failed to ZRT_FileOpen %s, error code: %d", pCaller,
                   path.c_str(), ZRT_GetLastError());
        SetError(kModulePlayback, 0, kErrorOpenFile);
        return false;
    }
    return true;
}

void CStorageStream::CloseFile(const char* pCaller)
{
    if (m_nFile < 0)
        return;
    if (ZRT_FileClose(m_nFile) != 0)
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][%s]failed to ZRT_FileClose, error code: %d", pCaller,
                   ZRT_GetLastError());
    // Reset even when the close failed, so the descriptor is not closed a second time.
    m_nFile = -1;
}

bool CStorageStream::StartStorage(const std::string& path)
{
    StopStorage(std::string());
    if (!OpenFile(path, ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE,
                  "CStorageStream::StartStorage"))
        return false;
    // Set only once the file is open; after a failed open the name and the count are still those
    // of the previous file.
    m_strFileName = path;
    m_u64Written = 0;
    return true;
}

void CStorageStream::InputData(const uint8_t* pData, uint32_t lengthBytes)
{
    if (m_nFile < 0)
        return;
    if (lengthBytes > 0 && ZRT_FileWrite(m_nFile, pData, lengthBytes) != static_cast<int64_t>(lengthBytes)) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStorageStream::InputData]failed to ZRT_FileWrite, error code: %d",
                   ZRT_GetLastError());
        // The file stays open and the count leaves these bytes out; StopStorage or the destructor
        // still has to close it.
        throw CStorageException();
    }
    m_u64Written += lengthBytes;
}

void CStorageStream::StopStorage(const std::string& newName)
{
    if (m_nFile < 0)
        return;
    CloseFile("CStorageStream::StopStorage");
    if (newName.empty() || newName == m_strFileName)
        return;
    // A failed delete is only logged; the rename below decides whether the move succeeded.
    if (ZRT_FileExists(newName.c_str()) && ZRT_DeleteFile(newName.c_str()) != 0)
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStorageStream::StopStorage]failed to ZRT_DeleteFile %s, error code: %d",
                   newName.c_str(), ZRT_GetLastError());
    if (ZRT_RenameFile(m_strFileName.c_str(), newName.c_str()) != 0) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStorageStream::StopStorage]failed to ZRT_RenameFile %s, error code: %d",
                   m_strFileName.c_str(), ZRT_GetLastError());
        throw CStorageException();
    }
}

} // namespace Vantic
