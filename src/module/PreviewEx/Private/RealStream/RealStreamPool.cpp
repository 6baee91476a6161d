#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"

#include "module/PreviewEx/Private/RealStream/RealStream.h"

namespace Vantic {

CRealStream* CRealStreamPool::Acquire(const tagRealStreamParam& param)
{
    ZRT_Guard guard(m_lock);
    for (size_t i = 0; i < m_params.size(); ++i) {
        if (IsSameRealStream(m_params[i], param)) {
            ++m_counts[i];
            return m_streams[i];
        }
    }
    m_params.push_back(param);
    m_streams.push_back(new CRealStream(param));
    m_counts.push_back(1);
    return m_streams.back();
}

bool CRealStreamPool::Release(CRealStream*& pStream)
{
    CRealStream* pDoomed = nullptr;
    {
        ZRT_Guard guard(m_lock);
        size_t index = 0;
        while (index < m_streams.size() && m_streams[index] != pStream)
            ++index;
        if (index == m_streams.size())
            return false;
        if (--m_counts[index] >= 1)
            return true;
        pDoomed = m_streams[index];
        m_params.erase(m_params.begin() + static_cast<std::ptrdiff_t>(index));
        m_streams.erase(m_streams.begin() + static_cast<std::ptrdiff_t>(index));
        m_counts.erase(m_counts.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Destroyed outside the pool lock: it joins its thread and stops the device play.
    delete pDoomed;
    pStream = nullptr;
    return true;
}

bool CRealStreamPool::IsSMSInUse(int smsLSH)
{
    if (smsLSH == -1)
        return false;
    ZRT_Guard guard(m_lock);
    for (const tagRealStreamParam& param : m_params) {
        if (param.iLinkMode == REAL_STREAM_LINK_SMS && param.struSMS.LSH == smsLSH)
            return true;
    }
    return false;
}

int CRealStreamPool::GetStreamCount()
{
    ZRT_Guard guard(m_lock);
    return static_cast<int>(m_streams.size());
}

} // namespace Vantic
