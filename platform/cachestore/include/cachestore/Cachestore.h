// Local storage of pictures that devices send with their alarms. Data is
// written as plain files under "AlarmPicture/<yyyy-mm-dd>/" of the first
// configured folder that can be used; files of past days are removed by date.
// Nothing outside the "AlarmPicture" folders is ever touched.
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
};

bool NewCachestoreClass(ICachestore** ppStore);
void DelCachestoreClass(ICachestore* pStore);

// The name a stored file gets for a requested name: separators, "..", control
// characters and characters that are not allowed in file names become '_';
// an empty result is "unnamed".
void CachestoreSanitizeName(const char* name, char* out, int outSizeBytes);
