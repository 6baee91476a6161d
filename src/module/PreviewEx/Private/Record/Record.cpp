/*
 * Records live streams through one process-wide storage object and turns that library's messages
 * into recorder states. StartRecord opens a named record, WriteHeader and InputData feed it, and
 * StopRecord closes it; m_recordLock orders these calls and is released before observers are
 * notified. The library's callback knows a recorder only by raw pointer, so it first pins it in
 * g_liveRecorders, and a recorder's destructor waits there until other threads have let go.
 */
#include "module/PreviewEx/Private/Record/Record.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Log/Log.h"

#include <cachestore/Cachestore.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <vector>

namespace Vantic {

namespace {

constexpr int kErrorNoStorage = 1;

// EDQUOT is a used-up quota and EFBIG a file over the size limit; like ENOSPC, they mean that
// writing on will not help.
bool IsDiskFull(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

// Recorders alive, each with the storage messages being handed to it right now: a
// message that comes after its recorder is gone is dropped, and a recorder's destruction
// waits for the messages handed to it on other threads. No lock is held while a message
// reaches the recorder's observers.
class CLiveRecorders
{
public:
    void Add(CRecord* pRecord)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pins[pRecord] = 0;
    }
    void Remove(CRecord* pRecord)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        const auto it = m_pins.find(pRecord);
        if (it == m_pins.end())
            return;
        // A message handed over on this very thread cannot end before this returns.
        const int own = static_cast<int>(
            std::count(Pinned().begin(), Pinned().end(), pRecord));
        // With one pin on another thread and one on this thread, the count is 2 and own is 1, so
        // the wait ends once the other pin brings it down to 1. Waiting for 0 would hang a
        // recorder destroyed by its own observer.
        m_unpinned.wait(lock, [&] { return it->second <= own; });
        m_pins.erase(it);
    }

    // Holds a recorder alive while a message is handed to it.
    class CPin
    {
    public:
        CPin(CLiveRecorders& live, CRecord* pRecord)
            : m_live(live)
            , m_pRecord(pRecord)
        {
            std::lock_guard<std::mutex> guard(m_live.m_lock);
            // The pointer serves only as a key here and is not dereferenced, since the recorder
            // behind it may be gone.
            const auto it = m_live.m_pins.find(pRecord);
            if (it == m_live.m_pins.end())
                return;
            ++it->second;
            Pinned().push_back(pRecord);
            m_bHeld = true;
        }
        ~CPin()
        {
            if (!m_bHeld)
                return;
            std::lock_guard<std::mutex> guard(m_live.m_lock);
            // Pins are scoped objects, so on one thread they end in reverse order and the last
            // element is this pin's.
            Pinned().pop_back();
            const auto it = m_live.m_pins.find(m_pRecord);
            // The entry is missing when the recorder was destroyed on this very thread during the
            // hand-over.
            if (it != m_live.m_pins.end())
                --it->second;
            m_live.m_unpinned.notify_all();
        }
        CPin(const CPin&) = delete;
        CPin& operator=(const CPin&) = delete;
        // False when the recorder is gone.
        bool Held() const { return m_bHeld; }

    private:
        CLiveRecorders& m_live;
        CRecord* m_pRecord; // not owned
        bool m_bHeld = false;
    };

private:
    static std::vector<CRecord*>& Pinned()
    {
        // One list per thread: it lets Remove tell the hand-overs it is running inside from those
        // of other threads.
        thread_local std::vector<CRecord*> t_pinned;
        return t_pinned;
    }

    std::mutex m_lock;
    std::condition_variable m_unpinned;
    std::map<CRecord*, int> m_pins; // recorders alive, with their hand-overs running
};

CLiveRecorders g_liveRecorders;

// Every recorder passes the same context record.
const CACHESTORE_RECORD_CONTEXT g_context;

std::string VideoFolder()
{
    const CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    if (pParam == nullptr)
        return std::string();
    const char* pFolder = pParam->GetParamInfo()->VideoFile;
    // The length is bounded by the field's size, so a folder that fills the field without a
    // terminator is still read correctly.
    return std::string(pFolder, strnlen(pFolder, sizeof(SYSTEM_PARAM_DATA::VideoFile)));
}

// The one storage object of the process, made by the first recorder and released at exit.
class CRecordStorage
{
public:
    static CRecordStorage& Instance()
    {
        static CRecordStorage storage;
        return storage;
    }
    ~CRecordStorage()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_pStore != nullptr)
            DelCachestoreClass(m_pStore);
        m_pStore = nullptr;
    }

    // The store, initialised for the current video folder; nullptr when there is none.
    ICachestore* Store()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_pStore == nullptr)
            return nullptr;
        // A video folder changed in the system parameters applies to the next recording.
        const std::string folder = VideoFolder();
        // InitRecord runs for the first recording and again only when the folder differs from the
        // one last accepted.
        if (!m_bInitialised || folder != m_strFolder) {
            CACHESTORE_RECORD_CONFIG config;
            config.nMaxRecords = 64;
            config.nMinFreeMiB = 0;
            config.byReportErrors = 1;
            config.bySyncWrite = 0;
            config.fnCallback = &CRecord::RecordMsgCallBack;
            // A longer folder is cut to leave room for the terminator; an empty one is passed as
            // zero paths.
            const size_t length = std::min<size_t>(folder.size(), CACHESTORE_MAX_PATH - 1);
            std::memcpy(config.szPaths[0], folder.data(), length);
            config.szPaths[0][length] = '\0';
            config.nPathCount = folder.empty() ? 0 : 1;
            config.nFolderPerDay = 1;
            config.nMaxFileMiB = 1024;
            // The old folder and flag stay as they were, so the next Store call tries again; the
            // caller learns from OpenRecord whether recording is possible.
            if (m_pStore->InitRecord(config) != 0)
                return m_pStore;
            m_bInitialised = true;
            m_strFolder = folder;
        }
        return m_pStore;
    }

    // The store as it is, for the calls of a running recording.
    ICachestore* Current()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_pStore;
    }

private:
    CRecordStorage()
    {
        if (!NewCachestoreClass(&m_pStore))
            m_pStore = nullptr;
    }

    std::mutex m_lock;
    ICachestore* m_pStore = nullptr;
    bool m_bInitialised = false;
    std::string m_strFolder;
};

} // namespace

CRecord::CRecord()
{
    // Constructing the storage inside this constructor makes it outlive even a recorder with
    // static storage duration, whose destructor still needs it to close the record.
    CRecordStorage::Instance();
    g_liveRecorders.Add(this);
}

CRecord::~CRecord()
{
    // The record is closed while the recorder is still registered, so a message sent during the
    // close can still be handed over; only then does Remove shut the door.
    StopRecord();
    g_liveRecorders.Remove(this);
}

bool CRecord::StartRecord(const tagRecordInfo& info, const uint8_t* pHeader,
                          uint32_t headerBytes)
{
    // A running recording is closed first, and its observers hear STOPPED before the new STARTED.
    // This stands outside the guarded block so that they are called without m_recordLock.
    StopRecord();
    {
        ZRT_Guard guard(m_recordLock);
        ICachestore* pStore = CRecordStorage::Instance().Store();
        if (pStore == nullptr) {
            SetErrorCode(0, kErrorNoStorage);
            return false;
        }
        std::string address = info.strDeviceAddress;
        for (char& c : address) {
            if (c == ':')
                c = '#';
        }
        // An address written a:b becomes a#b; with port 8000, channel 1, stream 12 and iSMSLSH -1
        // the name is a#b_8000_1_12_-1. The name identifies the record in every later write and in
        // the close, so it must not change while recording.
        std::snprintf(m_szRecordName, sizeof(m_szRecordName), "%s_%d_%d_%d_%d",
                      address.c_str(), static_cast<int>(info.u16DevicePort), info.iChannelNo,
                      info.iStreamLSH, info.iSMSLSH);
        if (!pStore->OpenRecord(m_szRecordName, this, &g_context)) {
            SetErrorCode(kLibraryStorage, pStore->GetLastError());
            return false;
        }
        m_bHasHeader = false;
        // A header that starts with a zero byte counts as not yet received: HasHeader stays false,
        // and the header can follow through WriteHeader.
        if (pHeader != nullptr && headerBytes > 0 && pHeader[0] != 0) {
            pStore->WriteRecord(m_szRecordName, RECORD_DATA_HEADER, pHeader, headerBytes,
                                &g_context);
            m_bHasHeader = true;
        }
        // Set after the header is written and under the same lock, so InputData cannot put stream
        // data ahead of that header.
        m_bRecording = true;
    }
    Notify(RECORD_STATE_STARTED);
    return true;
}

void CRecord::StopRecord()
{
    {
        ZRT_Guard guard(m_recordLock);
        if (!m_bRecording)
            return;
        // Cleared under the lock before closing, so of two concurrent stops only one closes the
        // record and notifies; the other returns early.
        m_bRecording = false;
        if (ICachestore* pStore = CRecordStorage::Instance().Current())
            pStore->CloseRecord(m_szRecordName, &g_context);
    }
    Notify(RECORD_STATE_STOPPED);
}

void CRecord::WriteHeader(const uint8_t* pData, uint32_t lengthBytes)
{
    ZRT_Guard guard(m_recordLock);
    if (!m_bRecording)
        return;
    if (ICachestore* pStore = CRecordStorage::Instance().Current())
        pStore->WriteRecord(m_szRecordName, RECORD_DATA_HEADER, pData, lengthBytes, &g_context);
    m_bHasHeader = true;
}

void CRecord::InputData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type)
{
    // The lock is held across the write, so StopRecord cannot close the record in the middle of
    // it. Data arriving after the stop is dropped silently.
    ZRT_Guard guard(m_recordLock);
    if (!m_bRecording)
        return;
    if (ICachestore* pStore = CRecordStorage::Instance().Current())
        pStore->WriteRecord(m_szRecordName, static_cast<int32_t>(type), pData, lengthBytes,
                            &g_context);
}

bool CRecord::IsRecording()
{
    ZRT_Guard guard(m_recordLock);
    return m_bRecording;
}

bool CRecord::HasHeader()
{
    ZRT_Guard guard(m_recordLock);
    return m_bHasHeader;
}

std::string CRecord::GetFinishedFile()
{
    // Returns a copy, because the storage callback may replace the string at any time. It is empty
    // until a first file is finished, and StartRecord does not clear it.
    ZRT_Guard guard(m_recordLock);
    return m_strFinishedFile;
}

std::string CRecord::GetRecordName()
{
    ZRT_Guard guard(m_recordLock);
    return m_szRecordName;
}

void CRecord::NotifyFromStorage(CRecord* pRecord, int state)
{
    // Nothing may escape into the storage library's thread.
    try {
        pRecord->Notify(state);
    } catch (const std::exception& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRecord::RecordMsgCallBack]observer failed: %s",
                   error.what());
    } catch (...) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRecord::RecordMsgCallBack]observer failed");
    }
}

int CRecord::RecordMsgCallBack(int32_t message, void* pData, void* pUser)
{
    VANTIC_LOG(LOG_LEVEL_DBG, " -------- RecordMsgCallBack [%d] --------", message);
    switch (message) {
    case CACHESTORE_MSG_ERROR: {
        CRecord* pRecord = static_cast<CRecord*>(pUser);
        // The pin lasts to the end of this case and so covers both the notification and the stop
        // below.
        const CLiveRecorders::CPin pin(g_liveRecorders, pRecord);
        if (!pin.Held())
            break;
        NotifyFromStorage(pRecord, RECORD_STATE_ERROR);
        // A full disk takes no next file either: the recording ends, and says so.
        if (pData != nullptr && IsDiskFull(static_cast<const CACHESTORE_RECORD_FILE*>(pData)->nSystemError)) {
            try {
                // Observers therefore hear ERROR first and STOPPED after it; if one of them has
                // already stopped the recording, this call does nothing.
                pRecord->StopRecord();
            } catch (...) {
                VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CRecord::RecordMsgCallBack]stop failed");
            }
        }
        break;
    }
    case CACHESTORE_MSG_FILE_REMOVED:
        if (pData != nullptr)
            CFileMgr::GetInstance()->DelClipFileByPath(static_cast<const char*>(pData),
                                                       FILE_DELETE_ROW_ONLY);
        break;
    case CACHESTORE_MSG_FILE_FINISHED: {
        if (pData == nullptr)
            break;
        // The message carries the record name in a fixed-size field, followed by the file's path.
        const char* pPath = static_cast<const char*>(pData) + CACHESTORE_RECORD_NAME_BYTES;
        const std::string path(pPath, strnlen(pPath, CACHESTORE_MAX_RECORD_PATH));
        CRecord* pRecord = static_cast<CRecord*>(pUser);
        const CLiveRecorders::CPin pin(g_liveRecorders, pRecord);
        if (!pin.Held())
            break;
        {
            // The path is stored before the notification so that observers can fetch it with
            // GetFinishedFile, and the lock ends with this block so that they are not called under
            // it.
            ZRT_Guard recordGuard(pRecord->m_recordLock);
            pRecord->m_strFinishedFile = path;
        }
        NotifyFromStorage(pRecord, RECORD_STATE_FILE_FINISHED);
        break;
    }
    default:
        break;
    }
    return 1;
}

} // namespace Vantic
