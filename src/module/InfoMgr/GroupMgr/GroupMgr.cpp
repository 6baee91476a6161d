#include "module/InfoMgr/GroupMgr/GroupMgr.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Public/Utilities/ResourceText.h"


namespace Vantic {

std::unique_ptr<CGroupMgr> CGroupMgr::Create(CModuleContext& context)
{
    return std::make_unique<CGroupMgr>(*context.Get<CDeviceMgr>());
}

// The streams' channels belong to the device manager, built first and so gone last.
// A deleted device's cameras leave every group with it.
CGroupMgr::CGroupMgr(CDeviceMgr& deviceMgr)
    : m_deviceMgr(deviceMgr)
    , m_removedHandlerId(m_deviceMgr.AddDeviceRemovedHandler(
          [this](const CHandle<CDevice>& hDevice) { RemoveDeviceStreams(hDevice); }))
{
}

CGroupMgr::~CGroupMgr()
{
    m_deviceMgr.RemoveDeviceRemovedHandler(m_removedHandlerId);
    Unload();
}

void CGroupMgr::SetGroupChangeHandler(const GroupChangeHandler& handler)
{
    ZRT_Guard guard(m_handlerLock);
    m_changeHandler = handler;
}

void CGroupMgr::ReportGroupChange(int operation, int kind, int lsh)
{
    GroupChangeHandler handler;
    {
        ZRT_Guard guard(m_handlerLock);
        handler = m_changeHandler;
    }
    if (handler)
        handler(operation, kind, lsh);
}

void CGroupMgr::Load()
{
    std::vector<tagGroupData> rows;
    CGroupDataProcess::Select(rows);
    m_groups.Load(rows);
}

void CGroupMgr::Unload()
{
    m_groups.ForEach([](CGroup& group) { group.SaveSequence(); });
    Discard();
}

void CGroupMgr::Discard()
{
    m_groups.Clear();
}

CHandle<CGroup> CGroupMgr::AddGroup(const std::string& name)
{
    if (name.empty())
        return CHandle<CGroup>();
    tagGroupData data;
    CopyTextToBuffer(data.Name, name, 64);
    const std::string key = data.Name;
    // The name is tested and reserved under one lock, so two callers cannot both add
    // it; the row is written without the lock, then the group is listed.
    return m_groups.AddWithRow(
        {key},
        [&](const CRegistry<CGroup>::CEditor& groups) {
            return !groups.IsReserved(key) && !groups.AnyOf([&](const CGroup& group) {
                return EqualText(group.GetGroupInfo()->Name, name, 64);
            });
        },
        [&data] { return CGroupDataProcess::Insert(data); },
        [&data] { return std::make_shared<CGroup>(data); });
}

bool CGroupMgr::ChangeGroup(const CHandle<CGroup>& hGroup,
                            const std::function<bool(CGroup&)>& change)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr || !change(*pGroup))
        return false;
    m_groups.AnnounceChanged(hGroup);
    return true;
}

void CGroupMgr::DeleteGroup(const CHandle<CGroup>& hGroup)
{
    DeleteGroupAt(IndexOf(hGroup));
}

void CGroupMgr::DeleteGroupAt(int index)
{
    CHandle<CGroup> hGroup = m_groups.TakeAt(
        index, [](CGroup& group) { CGroupDataProcess::Delete(group.GetGroupInfo()->LSH); });
    CRegistry<CGroup>::Release(hGroup);
}

void CGroupMgr::DeleteAllGroups()
{
    m_groups.Clear([] { CGroupDataProcess::DeleteAll(); });
}

CHandle<CGroup> CGroupMgr::GetGroupAt(int index)
{
    return m_groups.At(index);
}

void CGroupMgr::GetAllGroups(std::vector<CHandle<CGroup>>& groups)
{
    groups = m_groups.All();
}

CHandle<CGroup> CGroupMgr::GetGroupByLsh(int lsh)
{
    return m_groups.FindIf([lsh](const CGroup& group) { return group.GetGroupInfo()->LSH == lsh; });
}

CHandle<CGroup> CGroupMgr::GetGroupByName(const std::string& name)
{
    return m_groups.FindIf(
        [&name](const CGroup& group) { return EqualText(group.GetGroupInfo()->Name, name, 64); });
}

int CGroupMgr::IndexOf(const CHandle<CGroup>& hGroup)
{
    return m_groups.IndexOf(hGroup);
}

CHandle<CGroup> CGroupMgr::GetGroupOfStream(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    CHandle<CGroup> hGroup;
    CHandle<CStream> hFound;
    if (pStream == nullptr || !FindStream(hGroup, hFound, pStream->GetStreamInfo().LSH))
        return CHandle<CGroup>();
    return hGroup;
}

namespace {

// The first group whose stream `find` gives, with that stream; nothing is written when none has it.
template <class Groups, class Find>
bool FindStreamIn(Groups& groups, CHandle<CGroup>& hGroup, CHandle<CStream>& hStream, Find find)
{
    CHandle<CStream> hFound;
    CHandle<CGroup> hOwner = groups.FindIf([&](CGroup& group) {
        hFound = find(group);
        return !hFound.Empty();
    });
    if (hOwner.Empty())
        return false;
    hGroup = hOwner;
    hStream = hFound;
    return true;
}

} // namespace

bool CGroupMgr::FindStream(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream, int streamLSH)
{
    return FindStreamIn(m_groups, hGroup, hStream,
                        [streamLSH](CGroup& group) { return group.GetStreamByLsh(streamLSH); });
}

bool CGroupMgr::FindStreamByChannel(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream,
                                    int channelLSH)
{
    return FindStreamIn(m_groups, hGroup, hStream, [channelLSH](CGroup& group) {
        return group.GetStreamByChannelLsh(channelLSH);
    });
}

void CGroupMgr::GetGroupsOfDevice(int deviceLSH, std::vector<const tagGroupData*>& groups)
{
    groups.clear();
    m_groups.ForEach([&](CGroup& group) {
        if (group.HasDevice(deviceLSH))
            groups.push_back(group.GetGroupInfo());
    });
}

void CGroupMgr::RemoveDeviceStreams(const CHandle<CDevice>& hDevice)
{
    std::vector<CHandle<CGroup>> groups;
    GetAllGroups(groups);
    for (CHandle<CGroup>& hGroup : groups)
        hGroup->RemoveDeviceStreams(hDevice);
}

void CGroupMgr::SaveAllSequences()
{
    std::vector<CHandle<CGroup>> groups;
    GetAllGroups(groups);
    for (CHandle<CGroup>& hGroup : groups)
        hGroup->SaveSequence();
}

} // namespace Vantic
