#pragma once

#include "module/MediaCore/StorageStream/StorageException.h"
#include "module/Public/BaseErrorCode.h"

#include <cstdint>
#include <string>

namespace Vantic {

// Writes one media file: opened new, appended to, closed and optionally renamed.
// No lock: its owner calls it from one thread at a time.
class CStorageStream : public CBaseErrorCode
{
public:
    CStorageStream() = default;
    ~CStorageStream();
    CStorageStream(const CStorageStream&) = delete;
    CStorageStream& operator=(const CStorageStream&) = delete;

    // Closes an open file under its name, then creates path anew (error 17 on failure).
    bool StartStorage(const std::string& path);
    // Appends the bytes; throws CStorageException when they cannot be written.
    void InputData(const uint8_t* pData, uint32_t lengthBytes);
    // Closes the file; a new name other than the file's replaces any file of that name
    // and the written file moves there (CStorageException when it cannot).
    void StopStorage(const std::string& newName);
    bool IsStoring() const { return m_nFile >= 0; }
    const std::string& GetFileName() const { return m_strFileName; }
    // Bytes of the file: given since it was opened, or its size when it was resumed.
    uint64_t GetWrittenBytes() const { return m_u64Written; }

protected:
    bool OpenFile(const std::string& path, int flags, const char* pCaller);
    void CloseFile(const char* pCaller);

    int m_nFile = -1;
    std::string m_strFileName;
    uint64_t m_u64Written = 0;
};

} // namespace Vantic
