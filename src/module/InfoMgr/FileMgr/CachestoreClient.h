#pragma once

#include "module/Public/Singleton.h"

#include <cachestore/Cachestore.h>

#include <cstdint>

namespace Vantic {

// The client side of the local storage of alarm pictures: the alarm core
// creates the store when its factory starts, the client log's daily clean-up
// removes old pictures. Takes no lock: Create, StoreFile and Destroy run on
// the alarm factory thread, DeleteFilesBefore on the client-log thread.
class CCachestoreClient : public CSingleton<CCachestoreClient>
{
public:
    // Creates and initialises the store when none exists; the capture folder
    // of the system parameters is its one folder.
    void Create(CACHESTORE_EventCallback callback);
    void Destroy();
    bool IsCreated() const { return m_pStore != nullptr; }
    // storedPath holds CACHESTORE_MAX_PATH bytes.
    bool StoreFile(const char* name, const void* data, uint32_t sizeBytes, char* storedPath);
    // Removes what was stored more than one day before the time.
    bool DeleteFilesBefore(std::int64_t time);

private:
    friend class CSingleton<CCachestoreClient>;
    CCachestoreClient() = default;
    ~CCachestoreClient();

    ICachestore* m_pStore = nullptr;
};

} // namespace Vantic
