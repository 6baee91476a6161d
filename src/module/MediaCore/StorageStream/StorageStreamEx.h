#pragma once

#include "module/MediaCore/StorageStream/StorageStream.h"

namespace Vantic {

// A storage stream that can continue a recording an interrupted download left: the new
// stream is appended from its first packet not older than the file's last one.
class CStorageStreamEx : public CStorageStream
{
public:
    CStorageStreamEx() = default;
    ~CStorageStreamEx();

    // With append false, a new file; with append true the file is resumed.
    bool StartStorage(const std::string& path, bool bAppend);
    // Bytes written by this call (while resuming, data older than the file's end is
    // dropped).
    uint32_t InputData(const uint8_t* pData, uint32_t lengthBytes);
    void StopStorage(const std::string& newName);

    // Time stamp (ms of the stream's time base) of the resumed file's last packet.
    uint32_t GetLastPacketTime() const { return m_u32LastPacketTime; }
    bool IsResuming() const { return m_nAnalysis >= 0; }

private:
    void CloseAnalysis();

    int m_nAnalysis = -1;
    uint32_t m_u32LastPacketTime = 0;
};

} // namespace Vantic
