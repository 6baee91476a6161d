#pragma once

#include "cachestore/Cachestore.h"

#include "streamformat/Mp4Writer.h"
#include "streamformat/StreamParser.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The named recordings of a store: stream-format data in, fragmented MP4 files out, and
// the messages about finished files delivered on the store's own thread.
class CRecordStore
{
public:
    CRecordStore() = default;
    ~CRecordStore();
    CRecordStore(const CRecordStore&) = delete;
    CRecordStore& operator=(const CRecordStore&) = delete;

    int Init(const CACHESTORE_RECORD_CONFIG& config);
    bool Open(const char* name, void* user);
    bool Close(const char* name);
    bool Write(const char* name, int32_t type, const void* data, uint32_t sizeBytes);
    static int32_t LastError();

private:
    struct Recording
    {
        std::mutex lock;
        std::string strName;
        std::string strFileName; // sanitised
        void* pUser = nullptr;
        bool bClosed = false;
        bool bHasHeader = false;
        streamformat::StreamHeader header;
        streamformat::StreamParser parser;
        streamformat::Mp4Writer writer;
        bool bWaitKeyFrame = true;
        bool bErrorReported = false;
        bool bDiskFull = false; // the disk took no more: nothing is written until the close
    };
    struct Message
    {
        int32_t number = 0;
        std::vector<char> data;
        void* pUser = nullptr;
    };

    static bool Fail(int32_t error);
    // Under m_lock.
    bool HasUsableRoot() const;
    void TakeUnit(Recording& recording, const streamformat::AccessUnit& unit);
    void StartFile(Recording& recording, const streamformat::AccessUnit& keyFrame);
    void FinishFile(Recording& recording);
    void ReportError(Recording& recording, int32_t error, int systemError);
    std::string NewFilePath(const Recording& recording, std::int64_t startMs, int* systemError);
    void Post(Message message);
    void Deliver();

    std::mutex m_lock; // config and the map
    bool m_bInitialised = false;
    CACHESTORE_RECORD_CONFIG m_config;
    std::vector<std::string> m_roots;
    std::map<std::string, std::shared_ptr<Recording>> m_records;

    std::mutex m_queueLock;
    std::condition_variable m_queueWake;
    std::deque<Message> m_queue;
    bool m_bStopping = false;
    std::thread m_thread;
};
