#pragma once

#include "CRecordStore.h"
#include "cachestore/Cachestore.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

// The file-based store behind ICachestore.
class CFileCachestore : public ICachestore
{
public:
    int Init(const CACHESTORE_CONFIG& config) override;
    bool StoreData(const char* name, const void* data, uint32_t sizeBytes,
                   char* storedPath) override;
    bool DeleteBefore(const CACHESTORE_TIME& before) override;

    int InitRecord(const CACHESTORE_RECORD_CONFIG& config) override
    {
        return m_records.Init(config);
    }
    bool OpenRecord(const char* name, void* user, const CACHESTORE_RECORD_CONTEXT*) override
    {
        return m_records.Open(name, user);
    }
    bool CloseRecord(const char* name, const CACHESTORE_RECORD_CONTEXT*) override
    {
        return m_records.Close(name);
    }
    bool WriteRecord(const char* name, int32_t type, const void* data, uint32_t sizeBytes,
                     const CACHESTORE_RECORD_CONTEXT*) override
    {
        return m_records.Write(name, type, data, sizeBytes);
    }
    int32_t GetLastError() override { return CRecordStore::LastError(); }

private:
    void Report(int32_t code, const std::string& text, int32_t number);
    // The folder for a new file today; empty when no root can be written.
    std::filesystem::path PrepareFolder();

    std::mutex m_lock;
    CACHESTORE_CONFIG m_config;
    std::vector<std::filesystem::path> m_roots;
    bool m_bInitialised = false;
    std::string m_strCurrentDay;
    int m_nCurrentSubfolder = 0;
    CRecordStore m_records;
};
