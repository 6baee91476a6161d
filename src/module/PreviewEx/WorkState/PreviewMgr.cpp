/*
 * Answers whether something is in use by asking the stream registry, the live-stream pool and the
 * group cycles kept in m_workState. Playback registers its streams and groups as
 * STREAM_WORK_OTHER, which keeps them apart from the preview's own registrations.
 */
#include "module/PreviewEx/WorkState/PreviewMgr.h"

#include "module/InfoMgr/CapabilitySet/AbilityConvert.h"
#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"
#include "module/PreviewEx/WorkState/StreamWorkRegistry.h"

namespace Vantic {

bool CPreviewMgr::AddPlaybackStream(const CHandle<CStream>& hStream)
{
    return CStreamWorkRegistry::GetInstance()->Register(hStream, STREAM_WORK_OTHER);
}

void CPreviewMgr::RemovePlaybackStream(int streamLSH)
{
    CStreamWorkRegistry::GetInstance()->Unregister(streamLSH, STREAM_WORK_OTHER);
}

void CPreviewMgr::AddPlaybackGroup(int groupLSH)
{
    CStreamWorkRegistry::GetInstance()->RegisterGroup(groupLSH, STREAM_WORK_OTHER);
}

void CPreviewMgr::RemovePlaybackGroup(int groupLSH)
{
    CStreamWorkRegistry::GetInstance()->UnregisterGroup(groupLSH, STREAM_WORK_OTHER);
}

bool CPreviewMgr::IsStreamWorking(int streamLSH)
{
    return CStreamWorkRegistry::GetInstance()->IsStreamInUse(streamLSH);
}

bool CPreviewMgr::IsDeviceWorking(int deviceLSH)
{
    // A group cycle counts for every device in the group, even one with no stream registered at
    // this moment.
    return CStreamWorkRegistry::GetInstance()->IsDeviceInUse(deviceLSH)
           || m_workState.IsDeviceCycling(deviceLSH);
}

bool CPreviewMgr::IsGroupWorking(int groupLSH)
{
    return CStreamWorkRegistry::GetInstance()->IsGroupInUse(groupLSH);
}

bool CPreviewMgr::IsSMSWorking(int smsLSH)
{
    // -1 stands for no server, so it is answered here without asking the pool.
    if (smsLSH == -1)
        return false;
    return CRealStreamPool::GetInstance()->IsSMSInUse(smsLSH);
}

void CPreviewMgr::RemoveGroup(int groupLSH)
{
    // The work state drops only its own cycle and preview entries; the registry's entries for the
    // group are removed by the second call.
    m_workState.RemoveGroup(groupLSH);
    CStreamWorkRegistry::GetInstance()->RemoveGroup(groupLSH);
}

std::string CPreviewMgr::DumpWorkState()
{
    std::string text = "Group cycling: \n";
    // Iterates over a copy, so no work-state lock is held while the text is built.
    for (const tagGroupCyclingItem& item : m_workState.GetGroupCyclings()) {
        std::string list;
        JoinIntList(list, item.CycleTimeAndWindows, ',');
        text += "Group LSH: " + std::to_string(item.GroupLSH) + "\n";
        text += "Cycline time and windows: " + list + "\n";
    }
    text += "Stream work state: \n";
    text += CStreamWorkRegistry::GetInstance()->Dump();
    return text;
}

} // namespace Vantic
