#include "module/InfoMgr/FileMgr/CachestoreClient.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"

#include <cstring>
#include <ctime>

namespace Vantic {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// The capture folder of the system parameters; false when they are not loaded.
bool ReadCaptureFolder(std::string& folder)
{
    const CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (pParam == nullptr)
        return false;
    const char* pFolder = pParam->GetParamInfo()->CaptureFile;
    folder.assign(pFolder, strnlen(pFolder, sizeof(SYSTEM_PARAM_DATA::CaptureFile)));
    return true;
}

} // namespace

CCachestoreClient::~CCachestoreClient()
{
    Destroy();
}

void CCachestoreClient::Create(CACHESTORE_EventCallback callback)
{
    if (m_pStore != nullptr)
        return;
    ICachestore* pStore = nullptr;
    if (!NewCachestoreClass(&pStore) || pStore == nullptr)
        return;
    CACHESTORE_CONFIG config;
    config.nStoreMode = 1;
    config.nReserved = 0;
    config.byOverwrite = 0;
    config.byReserved = 0;
    config.fnCallback = callback;
    std::string folder;
    if (ReadCaptureFolder(folder)) {
        const size_t length = std::min<size_t>(folder.size(), CACHESTORE_MAX_PATH - 1);
        std::memcpy(config.szPaths[0], folder.data(), length);
        config.szPaths[0][length] = '\0';
        config.nPathCount = 1;
    }
    config.nFolderPerDay = 1;
    config.nMaxFilesPerFolder = 1024;
    config.nSyncWrite = 1;
    config.nReportEvents = 1;
    pStore->Init(config);
    m_pStore = pStore;
}

void CCachestoreClient::Destroy()
{
    if (m_pStore == nullptr)
        return;
    DelCachestoreClass(m_pStore);
    m_pStore = nullptr;
}

bool CCachestoreClient::StoreFile(const char* name, const void* data, uint32_t sizeBytes,
                                  char* storedPath)
{
    if (m_pStore == nullptr)
        return false;
    return m_pStore->StoreData(name, data, sizeBytes, storedPath);
}

bool CCachestoreClient::DeleteFilesBefore(std::int64_t time)
{
    if (m_pStore == nullptr)
        return false;
    const std::int64_t before = time - kSecondsPerDay;
    if (before < 0)
        return false;
    const std::time_t when = static_cast<std::time_t>(before);
    std::tm local = {};
    localtime_r(&when, &local);
    CACHESTORE_TIME limit;
    limit.wYear = static_cast<uint16_t>(local.tm_year + 1900);
    limit.byMonth = static_cast<uint8_t>(local.tm_mon + 1);
    limit.byDay = static_cast<uint8_t>(local.tm_mday);
    limit.byHour = static_cast<uint8_t>(local.tm_hour);
    limit.byMinute = static_cast<uint8_t>(local.tm_min);
    limit.bySecond = static_cast<uint8_t>(local.tm_sec);
    return m_pStore->DeleteBefore(limit);
}

} // namespace Vantic
