#pragma once

#include "module/PreviewEx/WorkState/PreviewWorkState.h"
#include "module/Public/Singleton.h"

#include <string>

namespace Vantic {

// Answers for the management pages whether a stream, device, group or stream-media
// server is in use, and holds the live view's work state across restarts.
class CPreviewMgr : public CSingleton<CPreviewMgr>
{
public:
    // The module start and finish: load and save the work state.
    void Start() { LoadWorkState(); }
    void Stop() { SaveWorkState(); }

    bool AddPlaybackStream(const CHandle<CStream>& hStream);
    void RemovePlaybackStream(int streamLSH);
    void AddPlaybackGroup(int groupLSH);
    void RemovePlaybackGroup(int groupLSH);

    bool IsStreamWorking(int streamLSH);
    bool IsDeviceWorking(int deviceLSH);
    bool IsGroupWorking(int groupLSH);
    bool IsSMSWorking(int smsLSH);
    // After the user confirmed deleting a group or camera that is in use.
    void RemoveGroup(int groupLSH);

    CPreviewWorkState& GetGroupCycling() { return m_workState; }
    void LoadWorkState() { m_workState.LoadFromDatabase(); }
    bool SaveWorkState() { return m_workState.SaveToDatabase(); }

    // The group cycles and the registry, for the error report; never throws.
    std::string DumpWorkState();
    std::string DumpState() { return DumpWorkState(); }

private:
    friend class CSingleton<CPreviewMgr>;
    CPreviewMgr() = default;

    CPreviewWorkState m_workState;
};

} // namespace Vantic
