#include "module/InfoMgr/DeviceMgr/ChannelPictureSizeCache.h"

namespace Vantic {

bool CChannelPictureSizeCache::Find(int channelLSH, std::uint16_t& pictureSize)
{
    ZRT_Guard guard(m_lock);
    const auto it = m_sizes.find(channelLSH);
    if (it == m_sizes.end())
        return false;
    pictureSize = it->second;
    return true;
}

void CChannelPictureSizeCache::Set(int channelLSH, std::uint16_t pictureSize)
{
    ZRT_Guard guard(m_lock);
    m_sizes[channelLSH] = pictureSize;
}

void CChannelPictureSizeCache::Remove(int channelLSH)
{
    ZRT_Guard guard(m_lock);
    m_sizes.erase(channelLSH);
}

} // namespace Vantic
