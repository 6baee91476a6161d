/*
 * Asks the device for motion inside a marked area and collects the hits as pooled files in
 * m_results. SmartSearch checks its arguments, drops the earlier results, then repeats find runs
 * through RunFind, a further one beginning where the last hit ended, until a run comes back short,
 * fails or makes no progress. The caller gets pointers that stay valid until the next accepted
 * search or ReleaseFiles.
 */
#include "module/Playback/Private/RemoteFind/RemoteSmartSearchDatas.h"

#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"
#include "module/Playback/Private/RemoteFind/RemoteFindRun.h"

#include <cstring>

namespace Vantic {

CRemoteSmartSearchDatas::~CRemoteSmartSearchDatas()
{
    ReleaseFiles();
}

void CRemoteSmartSearchDatas::ReleaseFiles()
{
    for (CDVRSmartFile* result : m_results)
        m_pool.Release(result);
    m_results.clear();
}

bool CRemoteSmartSearchDatas::SmartSearch(std::vector<CDVRSmartFile*>& results, int32_t userId,
                                          int32_t channel, int64_t startTime, int64_t endTime,
                                          const uint8_t* motionMap, int32_t sensitivity)
{
    results.clear();
    if (userId < 0 || startTime < 0 || startTime >= endTime || sensitivity < 1
        || sensitivity > 3 || motionMap == nullptr)
        return false;
    ReleaseFiles();
    DLK_SMART_COND condition{};
    condition.channel = static_cast<uint8_t>(channel & 0xFF);
    condition.startTime = ToDlkTime(startTime);
    condition.stopTime = ToDlkTime(endTime);
    std::memcpy(condition.motionMap, motionMap, sizeof condition.motionMap);
    condition.sensitivity = static_cast<uint8_t>(sensitivity);
    bool result = true;
    int64_t runStart = startTime;
    for (;;) {
        size_t delivered = 0;
        const bool ok = RunFind<DLK_SMART_RESULT>(
            *this, [&] { return DLK_SmartSearch(userId, &condition); }, DLK_SearchNextInfo,
            DLK_StopSearch, [&](const DLK_SMART_RESULT& data) {
                ++delivered;
                int64_t start = FromDlkTime(data.startTime);
                const int64_t end = FromDlkTime(data.stopTime);
                // A hit reaching back before the range is cut to it: searching from 1000, 950 to
                // 1040 is kept as 1000 to 1040, while 900 to 1000 is dropped.
                if (start < startTime) {
                    if (end <= startTime)
                        return;
                    start = startTime;
                }
                m_results.push_back(m_pool.Make("bad alloc CDVRSmartFile", start, end));
            });
        if (!ok) {
            result = false;
            break;
        }
        if (delivered < CRemoteFindFileDatas::kMaxRunEntries || m_results.empty())
            break;
        const int64_t nextStart = m_results.back()->GetEndTime();
        // A last hit that ends no later than this run began would ask for the same stretch again,
        // so the loop stops here.
        if (nextStart <= runStart)
            break;
        runStart = nextStart;
        condition.startTime = ToDlkTime(nextStart);
    }
    results = m_results;
    return result;
}

} // namespace Vantic
