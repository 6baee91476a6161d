#include "module/InfoMgr/EmapMgr/EmapMgr.h"

#include "module/InfoMgr/DeviceMgr/ResourceText.h"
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

void CEmapMgr::Destroy(CHandle<CEmap>& hEmap)
{
    if (hEmap.Empty())
        return;
    hEmap.Reset(nullptr, false);
}

void CEmapMgr::Load()
{
    std::vector<tagEmapData> rows;
    CEmapDataProcess::Select(rows);
    CGroupMgr* pGroupMgr = &m_groups;
    for (const tagEmapData& row : rows) {
        CHandle<CGroup> hGroup = pGroupMgr->GetGroupByLsh(row.GroupLSH);
        if (hGroup.Empty()) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CEmapMgr::Load]Skipped TInfo_Emap row LSH=%d: its group LSH=%d "
                       "does not exist",
                       row.LSH, row.GroupLSH);
            continue;
        }
        CHandle<CEmap> hEmap(std::make_shared<CEmap>(row, hGroup), true);
        {
            ZRT_Guard guard(m_mutex);
            m_emaps.push_back(hEmap);
        }
        Attach(hGroup.GetLink());
    }
}

void CEmapMgr::Unload()
{
    std::vector<CHandle<CEmap>> taken;
    {
        ZRT_Guard guard(m_mutex);
        taken.swap(m_emaps);
    }
    for (CHandle<CEmap>& hEmap : taken) {
        if (hEmap.Empty())
            continue;
        Detach(hEmap->GetGroup().GetLink());
        Destroy(hEmap);
    }
}

CHandle<CEmap> CEmapMgr::CreateEmap(const CHandle<CGroup>& hGroup,
                                    const std::string& mapFilePath)
{
    if (hGroup.Empty())
        return CHandle<CEmap>();
    CHandle<CEmap> hEmap = GetEmapByGroup(hGroup);
    if (!hEmap.Empty())
        return hEmap;
    tagEmapData data;
    CopyTextToBuffer(data.Name, hGroup->GetGroupInfo()->Name, 64);
    data.GroupLSH = hGroup->GetGroupInfo()->LSH;
    CopyTextToBuffer(data.MapFilePath, mapFilePath, 256);
    if (!CEmapDataProcess::Insert(data))
        return CHandle<CEmap>();
    hEmap = CHandle<CEmap>(std::make_shared<CEmap>(data, hGroup), true);
    {
        ZRT_Guard guard(m_mutex);
        m_emaps.push_back(hEmap);
    }
    Attach(hGroup.GetLink());
    return hEmap;
}

void CEmapMgr::DeleteEmap(const CHandle<CEmap>& hEmap)
{
    CHandle<CEmap> hTaken;
    {
        ZRT_Guard guard(m_mutex);
        for (auto it = m_emaps.begin(); it != m_emaps.end(); ++it) {
            if (*it == hEmap) {
                if (!CEmapDataProcess::Delete((*it)->GetEmapInfo()->LSH))
                    return;
                hTaken = *it;
                m_emaps.erase(it);
                break;
            }
        }
    }
    if (hTaken.Empty())
        return;
    Detach(hTaken->GetGroup().GetLink());
    Destroy(hTaken);
}

void CEmapMgr::DeleteAllEmaps()
{
    Unload();
    CEmapDataProcess::DeleteAll();
}

void CEmapMgr::GetAllEmaps(std::vector<CHandle<CEmap>>& emaps)
{
    ZRT_Guard guard(m_mutex);
    emaps = m_emaps;
}

CHandle<CEmap> CEmapMgr::GetEmapByLsh(int lsh)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CEmap>& hEmap : m_emaps) {
        if (hEmap->GetEmapInfo()->LSH == lsh)
            return hEmap;
    }
    return CHandle<CEmap>();
}

CHandle<CEmap> CEmapMgr::GetEmapByGroup(const CHandle<CGroup>& hGroup)
{
    ZRT_Guard guard(m_mutex);
    for (const CHandle<CEmap>& hEmap : m_emaps) {
        if (hEmap->GetGroup() == hGroup)
            return hEmap;
    }
    return CHandle<CEmap>();
}

void CEmapMgr::Update()
{
    CHandle<CEmap> hGone;
    {
        ZRT_Guard guard(m_mutex);
        for (auto it = m_emaps.begin(); it != m_emaps.end(); ++it) {
            if ((*it)->GetGroup().Empty()) {
                hGone = *it;
                m_emaps.erase(it);
                break;
            }
        }
    }
    // Still attached to the group's link, which is notifying now; the link detaches
    // its observers when it goes.
    Destroy(hGone);
}

} // namespace Vantic
