#pragma once

#include "module/PreviewEx/Preview/BasePreview.h"

namespace Vantic {

// The live preview of a raw device channel, given by login handle and channel number.
// It takes no snapshots and makes no recordings: there is no camera entry to name them.
class CPreviewChannel : public CBasePreview
{
public:
    CPreviewChannel() = default;
    ~CPreviewChannel() override;

    // Refused while previewing or with a negative login handle; a negative handle also
    // forgets the channel set before, so that the next start fails instead of showing it.
    bool SetChannel(int32_t userId, int32_t channelNo, uint16_t tunnelPort, bool bZeroChannel);

    int GetUserID() override { return m_iUserID.load(); }
    int GetChannelNo() override { return m_iChannelNo.load(); }

protected:
    bool FillStreamParam(tagRealStreamParam& param) override;
    bool CanStart() override;
    bool GetSnapshotInfo(tagPreviewSnapshotInfo&) override { return false; }
    bool GetRecordInfo(tagRecordInfo&) override { return false; }

private:
    std::atomic<int32_t> m_iUserID{-1};
    std::atomic<int32_t> m_iChannelNo{-1};
    std::atomic<bool> m_bZeroChannel{false};
    std::atomic<uint16_t> m_u16TunnelPort{0};
};

} // namespace Vantic
