#pragma once

#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/Private/RemoteFind/PlaybackFilePool.h"
#include "module/Public/BaseErrorCode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// The record labels of one channel, kept in time order, and their insertion, renaming and
// deletion on the device. The labels belong to this finder. One thread at a time.
class CRemoteFindLabelDatas : public CBaseErrorCode
{
public:
    enum Error
    {
        LABEL_ERROR_NOT_FOUND = 23, // "Do not find the record label."
    };
    // A label inserted without a name is shown under this one.
    static constexpr const char* kQuickLabelName = "TAG";

    CRemoteFindLabelDatas() = default;
    ~CRemoteFindLabelDatas();
    CRemoteFindLabelDatas(const CRemoteFindLabelDatas&) = delete;
    CRemoteFindLabelDatas& operator=(const CRemoteFindLabelDatas&) = delete;

    bool SearchLabels(std::vector<CDVRLabelFile*>& labels, int32_t userId, int32_t channel,
                      int64_t startTime, int64_t endTime, const std::string& name);
    // On the recording a playback handle plays; null on failure.
    CDVRLabelFile* InsertLabel(int32_t userId, int64_t time, int32_t playHandle,
                               const std::string& name);
    bool ModifyLabel(int32_t userId, const std::string& name, int64_t time);
    bool DeleteLabel(int32_t userId, int64_t time);
    void ReleaseLabels();
    // The labels found and inserted since the last search, ascending by time.
    const std::vector<CDVRLabelFile*>& GetLabels() const { return m_labels; }

private:
    std::vector<CDVRLabelFile*>::iterator LabelAt(int64_t time);

    std::vector<CDVRLabelFile*> m_labels; // from the pool below, ascending by time
    CPlaybackFilePool<CDVRLabelFile> m_pool;
};

} // namespace Vantic
