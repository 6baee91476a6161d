#pragma once

#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/Private/RemoteFind/PlaybackFilePool.h"
#include "module/Public/BaseErrorCode.h"

#include <devlink/Devlink.h>

#include <cstdint>
#include <vector>

namespace Vantic {

// The smart search: stretches with motion inside an area of the picture. The results
// belong to this finder. One thread at a time.
class CRemoteSmartSearchDatas : public CBaseErrorCode
{
public:
    CRemoteSmartSearchDatas() = default;
    ~CRemoteSmartSearchDatas();
    CRemoteSmartSearchDatas(const CRemoteSmartSearchDatas&) = delete;
    CRemoteSmartSearchDatas& operator=(const CRemoteSmartSearchDatas&) = delete;

    // motionMap: DLK_SMART_MAP_BYTES cells, rows of 96, 1 = searched; sensitivity 1 to 3.
    bool SmartSearch(std::vector<CDVRSmartFile*>& results, int32_t userId, int32_t channel,
                     int64_t startTime, int64_t endTime, const uint8_t* motionMap,
                     int32_t sensitivity);
    void ReleaseFiles();

private:
    std::vector<CDVRSmartFile*> m_results; // from the pool below, in the order delivered
    CPlaybackFilePool<CDVRSmartFile> m_pool;
};

} // namespace Vantic
