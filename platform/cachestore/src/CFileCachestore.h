#pragma once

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
};
