// Cachestore: local storage of the client's media.
//
// Alarm pictures (Init, StoreData, DeleteBefore): plain files under
// "AlarmPicture/<yyyy-mm-dd>/" of the first configured folder that can be used; files of
// past days are removed by date. Nothing outside the "AlarmPicture" folders is touched.
//
// Recordings (InitRecord, OpenRecord, WriteRecord, CloseRecord): named recordings of the
// stream format (platform/streamformat) written as fragmented MP4 files under
// "<folder>/<yyyymmdd>/", so a crash loses at most the last fragment and any player opens
// them. Finished and removed files are reported through the message callback on the
// store's own thread.
#pragma once

#include <cstdint>

constexpr int CACHESTORE_MAX_PATH = 260;
constexpr int CACHESTORE_MAX_PATHS = 8;

// Events reported through the configuration's callback.
enum CACHESTORE_EVENT
{
    CACHESTORE_EVENT_NO_FOLDER = 1,     // no configured folder can be written
    CACHESTORE_EVENT_WRITE_FAILED = 2,  // a file could not be written; number is errno
    CACHESTORE_EVENT_DELETE_FAILED = 3, // an old file could not be removed; number is errno
};

// Code, a text (a path or a message), a number (errno or a count), and the
// record the event is about (nullptr when none).
typedef void (*CACHESTORE_EventCallback)(int32_t code, const char* text, int32_t number,
                                         void* record);

struct CACHESTORE_CONFIG
{
    int32_t nStoreMode = 1;          // 1: plain files in folders (the only mode)
    int32_t nReserved = 0;
    uint8_t byOverwrite = 0;         // 1: a new file replaces one of the same name
    uint8_t byReserved = 0;
    CACHESTORE_EventCallback fnCallback = nullptr;
    char szPaths[CACHESTORE_MAX_PATHS][CACHESTORE_MAX_PATH] = {};
    int32_t nPathCount = 0;
    int32_t nFolderPerDay = 1;       // 1: a folder per day under "AlarmPicture/"
    int32_t nMaxFilesPerFolder = 1024; // a day folder rolls over into numbered subfolders
    int32_t nSyncWrite = 1;          // 1: data reaches the disk before StoreData returns
    int32_t nReportEvents = 1;       // 1: failures are reported through the callback
};

struct CACHESTORE_TIME
{
    uint16_t wYear = 0;
    uint8_t byMonth = 0;
    uint8_t byDay = 0;
    uint8_t byHour = 0;
    uint8_t byMinute = 0;
    uint8_t bySecond = 0;
};

// ---- Recordings ----

constexpr int CACHESTORE_MAX_RECORD_PATH = 4096;
constexpr int CACHESTORE_RECORD_NAME_BYTES = 128;

// Messages of the record callback.
enum CACHESTORE_RECORD_MSG
{
    CACHESTORE_MSG_ERROR = 1,         // data: CACHESTORE_RECORD_FILE (error set); after
                                      // message 4 or 5 of the file the failure cut short
    CACHESTORE_MSG_FILE_REMOVED = 4,  // data: the removed file's path (NUL-terminated);
                                      // a file left without one whole fragment is removed
                                      // (one cut short keeps its whole fragments)
    CACHESTORE_MSG_FILE_FINISHED = 5, // data: CACHESTORE_RECORD_FILE
};

// Error numbers of GetLastError.
enum CACHESTORE_ERROR
{
    CACHESTORE_ERR_NONE = 0,
    CACHESTORE_ERR_PARAMETER = 1,   // bad name, data or configuration
    CACHESTORE_ERR_NOT_INIT = 2,    // InitRecord was not called
    CACHESTORE_ERR_NO_FOLDER = 3,   // no configured folder can be written
    CACHESTORE_ERR_EXISTS = 4,      // a recording of that name is open
    CACHESTORE_ERR_NOT_FOUND = 5,   // no recording of that name is open
    CACHESTORE_ERR_TOO_MANY = 6,    // nMaxRecords recordings are open
    CACHESTORE_ERR_WRITE = 7,       // a file could not be written
    CACHESTORE_ERR_BAD_HEADER = 8,  // the header is not one of the stream format
};

// Data types of WriteRecord.
enum CACHESTORE_DATA_TYPE
{
    CACHESTORE_DATA_HEADER = 1,  // the 40-byte stream header
    CACHESTORE_DATA_STREAM = 2,  // transport-stream data, blocks of any size
};

// A recording file, as messages 1 and 5 report it; the path lies at byte 128.
struct CACHESTORE_RECORD_FILE
{
    char szName[CACHESTORE_RECORD_NAME_BYTES] = {}; // the recording's name (cut to fit)
    char szPath[CACHESTORE_MAX_RECORD_PATH] = {};
    int64_t llStartTimeMs = -1; // local time of the first and last frame, ms since 1970
    int64_t llEndTimeMs = -1;
    int64_t llSizeBytes = 0;
    int32_t nError = 0;         // CACHESTORE_ERR_* of message 1
    int32_t nSystemError = 0;   // errno of message 1, 0 when none
};

// Message number, its data and the user object given to OpenRecord; returns 1.
typedef int (*CACHESTORE_RecordCallback)(int32_t message, void* data, void* user);

struct CACHESTORE_RECORD_CONFIG
{
    int32_t nMaxRecords = 64;        // recordings open at once
    int32_t nMinFreeMiB = 0;         // a new file needs this much free space on its disk
    uint8_t byReportErrors = 1;      // 1: write failures are reported with message 1
    uint8_t bySyncWrite = 0;         // 1: each fragment reaches the disk before going on
    CACHESTORE_RecordCallback fnCallback = nullptr;
    char szPaths[CACHESTORE_MAX_PATHS][CACHESTORE_MAX_PATH] = {};
    int32_t nPathCount = 0;
    int32_t nFolderPerDay = 1;       // 1: files go into a "<yyyymmdd>" folder
    int32_t nMaxFileMiB = 1024;      // a file is finished at the next key frame beyond this
    int32_t nFragmentAtKeyFrame = 1; // 1: a fragment per key frame; 0: one per second
    int32_t nReserved = 0;
};

// Passed with every recording call; one record may be shared by all callers.
struct CACHESTORE_RECORD_CONTEXT
{
    int32_t nCaller = 0;  // free for the caller, e.g. its module number
    int32_t nReserved = 0;
};

class ICachestore
{
public:
    virtual ~ICachestore() = default;
    // 0 on success, -1 for a bad record.
    virtual int Init(const CACHESTORE_CONFIG& config) = 0;
    // Writes the data as a file named after name (separators, "..", and control
    // characters are replaced); storedPath (CACHESTORE_MAX_PATH bytes) receives
    // the file's full path. False when nothing was stored.
    virtual bool StoreData(const char* name, const void* data, uint32_t sizeBytes,
                           char* storedPath) = 0;
    // Removes the stored files written before the local date-time; true when
    // everything before it is gone.
    virtual bool DeleteBefore(const CACHESTORE_TIME& before) = 0;

    // Recordings. Every call returns false on failure with GetLastError telling why.
    // 0 on success, -1 for a bad record. May be called again: new files use the new
    // folders; open recordings go on where they are.
    virtual int InitRecord(const CACHESTORE_RECORD_CONFIG& config) = 0;
    // Starts a recording under a name (sanitised for its file name); user comes back
    // with every message about it. Refused when no configured folder can be written.
    virtual bool OpenRecord(const char* name, void* user,
                            const CACHESTORE_RECORD_CONTEXT* context) = 0;
    // Finishes the recording; its last file is reported with message 5 (none when no
    // frame was written).
    virtual bool CloseRecord(const char* name, const CACHESTORE_RECORD_CONTEXT* context) = 0;
    // Data of a CACHESTORE_DATA_TYPE; other types are taken and ignored. A file begins at
    // the first key frame; a header of another picture size finishes the file. A full
    // disk finishes the file (message 5, or 4 when nothing whole was written), reports
    // message 1 with ENOSPC and takes no more data of the recording.
    virtual bool WriteRecord(const char* name, int32_t type, const void* data,
                             uint32_t sizeBytes, const CACHESTORE_RECORD_CONTEXT* context) = 0;
    // CACHESTORE_ERR_* of the calling thread's last failed recording call.
    virtual int32_t GetLastError() = 0;
};

bool NewCachestoreClass(ICachestore** ppStore);
void DelCachestoreClass(ICachestore* pStore);

// The name a stored file gets for a requested name: separators, "..", control
// characters and characters that are not allowed in file names become '_';
// an empty result is "unnamed".
void CachestoreSanitizeName(const char* name, char* out, int outSizeBytes);
