#pragma once

#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <map>

namespace Vantic {

// The JPEG picture size each channel (by LSH) accepted last, for the life of
// the process, so that later captures start with a size that works.
class CChannelPictureSizeCache : public CSingleton<CChannelPictureSizeCache>
{
public:
    bool Find(int channelLSH, std::uint16_t& pictureSize);
    void Set(int channelLSH, std::uint16_t pictureSize);
    void Remove(int channelLSH);

private:
    friend class CSingleton<CChannelPictureSizeCache>;
    CChannelPictureSizeCache() = default;
    ~CChannelPictureSizeCache() = default;

    ZRT_Mutex m_lock;
    std::map<int, std::uint16_t> m_sizes;
};

} // namespace Vantic
