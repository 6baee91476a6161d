#include "module/InfoMgr/GroupMgr/GroupMgr.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/DeviceMgr/ResourceText.h"

#include <mutex>
#include <shared_mutex>

namespace Vantic {

namespace {

void DestroyGroup(CHandle<CGroup>& hGroup)
{
    hGroup.Reset(nullptr, false);
}

} // namespace

std::unique_ptr<CGroupMgr> CGroupMgr::Create(CModuleContext& context)
{
    return std::make_unique<CGroupMgr>(*context.Get<CDeviceMgr>());
}

// The streams' channels belong to the device manager, built first and so gone last.
CGroupMgr::CGroupMgr(CDeviceMgr& deviceMgr)
    : m_deviceMgr(deviceMgr)
{
}

CGroupMgr::~CGroupMgr()
{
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
    std::unique_lock<boost::shared_mutex> lock(m_lock);
    std::vector<tagGroupData> rows;
    CGroupDataProcess::Select(rows);
    m_groups.reserve(m_groups.size() + rows.size());
    for (const tagGroupData& row : rows)
        m_groups.emplace_back(std::make_shared<CGroup>(row), true);
}

void CGroupMgr::Unload()
{
    {
        std::shared_lock<boost::shared_mutex> lock(m_lock);
        for (CHandle<CGroup>& hGroup : m_groups)
            hGroup->SaveSequence();
    }
    Discard();
}

void CGroupMgr::Discard()
{
    std::vector<CHandle<CGroup>> groups;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        groups.swap(m_groups);
    }
    for (CHandle<CGroup>& hGroup : groups)
        DestroyGroup(hGroup);
}

CHandle<CGroup> CGroupMgr::AddGroup(const std::string& name)
{
    if (name.empty() || !GetGroupByName(name).Empty())
        return CHandle<CGroup>();
    std::unique_lock<boost::shared_mutex> lock(m_lock);
    tagGroupData data;
    CopyTextToBuffer(data.Name, name, 64);
    if (!CGroupDataProcess::Insert(data))
        return CHandle<CGroup>();
    CHandle<CGroup> hGroup(std::make_shared<CGroup>(data), true);
    m_groups.push_back(hGroup);
    return hGroup;
}

void CGroupMgr::DeleteGroup(const CHandle<CGroup>& hGroup)
{
    DeleteGroupAt(IndexOf(hGroup));
}

void CGroupMgr::DeleteGroupAt(int index)
{
    CHandle<CGroup> hGroup;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        if (index < 0 || index >= static_cast<int>(m_groups.size()))
            return;
        hGroup = m_groups[static_cast<size_t>(index)];
        CGroupDataProcess::Delete(hGroup->GetGroupInfo()->LSH);
        m_groups.erase(m_groups.begin() + index);
    }
    DestroyGroup(hGroup);
}

void CGroupMgr::DeleteAllGroups()
{
    std::vector<CHandle<CGroup>> groups;
    {
        std::unique_lock<boost::shared_mutex> lock(m_lock);
        groups.swap(m_groups);
        CGroupDataProcess::DeleteAll();
    }
    for (CHandle<CGroup>& hGroup : groups)
        DestroyGroup(hGroup);
}

CHandle<CGroup> CGroupMgr::GetGroupAt(int index)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    if (index < 0 || index >= static_cast<int>(m_groups.size()))
        return CHandle<CGroup>();
    return m_groups[static_cast<size_t>(index)];
}

void CGroupMgr::GetAllGroups(std::vector<CHandle<CGroup>>& groups)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    groups = m_groups;
}

CHandle<CGroup> CGroupMgr::GetGroupByLsh(int lsh)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (const CHandle<CGroup>& hGroup : m_groups) {
        if (hGroup->GetGroupInfo()->LSH == lsh)
            return hGroup;
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::GetGroupByName(const std::string& name)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (const CHandle<CGroup>& hGroup : m_groups) {
        if (EqualText(hGroup->GetGroupInfo()->Name, name, 64))
            return hGroup;
    }
    return CHandle<CGroup>();
}

int CGroupMgr::IndexOf(const CHandle<CGroup>& hGroup)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i] == hGroup)
            return static_cast<int>(i);
    }
    return -1;
}

CHandle<CGroup> CGroupMgr::GetGroupOfStream(const CHandle<CStream>& hStream)
{
    CHandle<CGroup> hGroup;
    CHandle<CStream> hFound;
    if (hStream.Empty() || !FindStream(hGroup, hFound, hStream->GetStreamInfo().LSH))
        return CHandle<CGroup>();
    return hGroup;
}

bool CGroupMgr::FindStream(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream, int streamLSH)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (const CHandle<CGroup>& hCandidate : m_groups) {
        CHandle<CStream> hFound = hCandidate->GetStreamByLsh(streamLSH);
        if (!hFound.Empty()) {
            hGroup = hCandidate;
            hStream = hFound;
            return true;
        }
    }
    return false;
}

bool CGroupMgr::FindStreamByChannel(CHandle<CGroup>& hGroup, CHandle<CStream>& hStream,
                                    int channelLSH)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    for (const CHandle<CGroup>& hCandidate : m_groups) {
        CHandle<CStream> hFound = hCandidate->GetStreamByChannelLsh(channelLSH);
        if (!hFound.Empty()) {
            hGroup = hCandidate;
            hStream = hFound;
            return true;
        }
    }
    return false;
}

void CGroupMgr::GetGroupsOfDevice(int deviceLSH, std::vector<const tagGroupData*>& groups)
{
    std::shared_lock<boost::shared_mutex> lock(m_lock);
    groups.clear();
    for (const CHandle<CGroup>& hGroup : m_groups) {
        if (hGroup->HasDevice(deviceLSH))
            groups.push_back(hGroup->GetGroupInfo());
    }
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
