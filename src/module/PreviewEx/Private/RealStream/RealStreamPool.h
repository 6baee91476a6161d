#pragma once

#include "module/PreviewEx/Private/RealStream/RealStreamParam.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <vector>

namespace Vantic {

class CRealStream;

// Shares live-stream connections: equal requests get one stream, counted.
class CRealStreamPool : public CSingleton<CRealStreamPool>
{
public:
    CRealStream* Acquire(const tagRealStreamParam& param);
    // False when the stream is not pooled; at the last release the stream is destroyed
    // and the caller's pointer cleared.
    bool Release(CRealStream*& pStream);
    bool IsSMSInUse(int smsLSH);
    int GetStreamCount();

private:
    ZRT_Mutex m_lock;
    std::vector<tagRealStreamParam> m_params;
    std::vector<CRealStream*> m_streams;
    std::vector<int> m_counts;
};

} // namespace Vantic
