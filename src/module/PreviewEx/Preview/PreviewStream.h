#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/PreviewEx/Preview/BasePreview.h"
#include "module/PreviewEx/PTZ/PTZCtrlImpl.h"
#include "module/PreviewEx/Preview/TimerWorker.h"
#include "module/Public/Handle.h"

#include <mutex>

namespace Vantic {

// The live preview of a camera entry of a group. Follows the entry: its channel going
// offline drops the connection (the window keeps its last picture and is told the
// connection failed), coming online reconnects, a change of the entry resets the
// preview. PTZ commands reach the entry's current login. A preview over a time-limited
// relay is ended after ten minutes by a job on the module's timer worker.
class CPreviewStream : public CBasePreview, public CPTZCtrlImpl
{
public:
    // How the device is reached.
    enum RelayState
    {
        RELAY_STATE_DIRECT = 0,
        RELAY_STATE_RELAYED = 1,
        RELAY_STATE_RELAYED_LIMITED = 2,
    };

    CPreviewStream();
    ~CPreviewStream() override;

    void SetStream(const CHandle<CStream>& hStream);
    CHandle<CStream> GetStream();
    bool Play(WId window);
    int GetRelayState() const { return m_nRelayState.load(); }

    int GetUserID() override;
    int GetChannelNo() override;

    void Update() override;

protected:
    bool CanStart() override;
    bool FillStreamParam(tagRealStreamParam& param) override;
    bool GetSnapshotInfo(tagPreviewSnapshotInfo& info) override;
    bool GetRecordInfo(tagRecordInfo& info) override;

private:
    // Learns how the device is reached; over a time-limited relay, tells the operator
    // and schedules the end of the preview.
    void ApplyRelayLimit();
    // Drops the scheduled end; waits for one that is running.
    void CancelRelayLimit();

    std::mutex m_streamLock;
    CHandle<CStream> m_hStream;
    CObservable* m_pObservedLink = nullptr;
    std::atomic<int> m_nRelayState{RELAY_STATE_DIRECT};

    std::mutex m_relayLock;
    CTimerWorker::JobId m_relayLimitJob = 0; // 0: none scheduled
};

} // namespace Vantic
