#pragma once

#include "module/PreviewEx/Private/Record/ObservableRecord.h"
#include "module/Public/SimpleErrorCode.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <string>

namespace Vantic {

// Where a recording comes from; its name in the local storage is made of these.
struct tagRecordInfo
{
    std::string strDeviceAddress;
    uint16_t u16DevicePort = 0;
    int iChannelNo = 0;
    int iStreamLSH = -1;
    int iSMSLSH = -1;
    int iChannelLSH = -1;
};

// Writes a live stream to the PC's disk through the one local storage object of the
// process, which finishes the files (as MP4 under the video folder) and reports them.
class CRecord : public CObservableRecord, public CSimpleErrorCode
{
public:
    enum State
    {
        RECORD_STATE_STARTED = 1,
        RECORD_STATE_STOPPED = 2,
        RECORD_STATE_FILE_FINISHED = 3,
        RECORD_STATE_ERROR = 4,
    };
    enum DataType
    {
        RECORD_DATA_HEADER = 1,
        RECORD_DATA_STREAM = 2,
    };
    static constexpr int kLibraryStorage = 8;
    static constexpr int kNameBytes = 1074;

    CRecord();
    ~CRecord() override;
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    bool StartRecord(const tagRecordInfo& info, const uint8_t* pHeader, uint32_t headerBytes);
    void StopRecord();
    void WriteHeader(const uint8_t* pData, uint32_t lengthBytes);
    void InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type);

    bool IsRecording();
    bool HasHeader();
    std::string GetFinishedFile();
    std::string GetRecordName();

    // The storage library's messages; user is the recorder that opened the recording.
    static int RecordMsgCallBack(int32_t message, void* pData, void* pUser);

private:
    static void NotifyFromStorage(CRecord* pRecord, int state);

    bool m_bRecording = false;
    bool m_bHasHeader = false;
    std::string m_strFinishedFile;
    char m_szRecordName[kNameBytes] = {};
    ZRT_Mutex m_recordLock;
};

} // namespace Vantic
