#include "module/InfoMgr/EmapMgr/EmapMgr.h"

#include "module/Public/Utilities/ResourceText.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"

namespace Vantic {

std::unique_ptr<CEmapMgr> CEmapMgr::Create(CModuleContext& context)
{
    return std::make_unique<CEmapMgr>(*context.Get<CGroupMgr>());
}

CEmapMgr::CEmapMgr(CGroupMgr& groups)
    : m_groups(groups)
{
}

CEmapMgr::~CEmapMgr()
{
    Unload();
}

void CEmapMgr::Load()
{
    std::vector<tagEmapData> rows;
    CEmapDataProcess::Select(rows);
    for (const tagEmapData& row : rows) {
        CHandle<CGroup> hGroup = m_groups.GetGroupByLsh(row.GroupLSH);
        if (hGroup.Empty()) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CEmapMgr::Load]Skipped TInfo_Emap row LSH=%d: its group LSH=%d "
                       "does not exist",
                       row.LSH, row.GroupLSH);
            continue;
        }
        m_emaps.Create(row, hGroup);
        Attach(hGroup.GetLink());
    }
}

void CEmapMgr::Unload()
{
    m_emaps.ForEach([this](CEmap& emap) { Detach(emap.GetGroup().GetLink()); });
    m_emaps.Clear();
}

CHandle<CEmap> CEmapMgr::CreateEmap(const CHandle<CGroup>& hGroup,
                                    const std::string& mapFilePath)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return CHandle<CEmap>();
    // The test for the group's map and its reservation under one lock: a group gets one
    // map. The row is written without the lock.
    const std::string key = "group:" + std::to_string(pGroup->GetGroupInfo()->LSH);
    auto hasMap = [&hGroup](const CEmap& emap) { return emap.GetGroup() == hGroup; };
    tagEmapData data;
    CopyTextToBuffer(data.Name, pGroup->GetGroupInfo()->Name, 64);
    data.GroupLSH = pGroup->GetGroupInfo()->LSH;
    CopyTextToBuffer(data.MapFilePath, mapFilePath, 256);
    CHandle<CEmap> hEmap = m_emaps.AddWithRow(
        {key},
        [&](const CRegistry<CEmap>::CEditor& emaps) {
            return !emaps.IsReserved(key) && !emaps.AnyOf(hasMap);
        },
        [&data] { return CEmapDataProcess::Insert(data); },
        [&data, &hGroup] { return std::make_shared<CEmap>(data, hGroup); });
    if (hEmap.Empty())
        return m_emaps.FindIf(hasMap);
    Attach(hGroup.GetLink());
    return hEmap;
}

void CEmapMgr::DeleteEmap(const CHandle<CEmap>& hEmap)
{
    // A row that cannot be deleted keeps its map listed.
    CHandle<CEmap> hTaken = m_emaps.TakeAt(m_emaps.IndexOf(hEmap), [](CEmap& emap) {
        return CEmapDataProcess::Delete(emap.GetEmapInfo()->LSH);
    });
    const std::shared_ptr<CEmap> pTaken = hTaken.Lock();
    if (pTaken == nullptr)
        return;
    Detach(pTaken->GetGroup().GetLink());
    CRegistry<CEmap>::Release(hTaken);
}

void CEmapMgr::DeleteAllEmaps()
{
    Unload();
    CEmapDataProcess::DeleteAll();
}

void CEmapMgr::GetAllEmaps(std::vector<CHandle<CEmap>>& emaps)
{
    emaps = m_emaps.All();
}

CHandle<CEmap> CEmapMgr::GetEmapByLsh(int lsh)
{
    return m_emaps.FindIf([lsh](const CEmap& emap) { return emap.GetEmapInfo()->LSH == lsh; });
}

CHandle<CEmap> CEmapMgr::GetEmapByGroup(const CHandle<CGroup>& hGroup)
{
    return m_emaps.FindIf([&hGroup](const CEmap& emap) { return emap.GetGroup() == hGroup; });
}

void CEmapMgr::Update()
{
    // Still attached to the group's link, which is notifying now; the link detaches
    // its observers when it goes.
    const CHandle<CEmap> hGone =
        m_emaps.FindIf([](const CEmap& emap) { return emap.GetGroup().Empty(); });
    m_emaps.Remove(hGone);
}

} // namespace Vantic
