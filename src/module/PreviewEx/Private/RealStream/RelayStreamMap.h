#pragma once

#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <map>

namespace Vantic {

class CRealStream;

// Which stream sent the relayed preview request of a login.
class CRelayStreamMap : public CSingleton<CRelayStreamMap>
{
public:
    void Insert(int32_t userId, CRealStream* pStream);
    void Remove(int32_t userId, CRealStream* pStream);
    // Under the map lock, so the stream cannot leave the map while it takes the handle.
    bool Dispatch(int32_t userId, int32_t realHandle);

private:
    ZRT_Mutex m_lock;
    std::map<int32_t, CRealStream*> m_streams;
};

} // namespace Vantic
