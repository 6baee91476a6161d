/*
 * Attaches to a map for as long as the row lives and passes its notices to the owning model, which
 * applies them later on its own thread.
 */
#include "ui/Tree/EmapItem.h"

#include "ui/Tree/EmapModel.h"
#include "ui/Tree/ResourceModelUtil.h"

#include "module/Public/HandleException.h"

CEmapItem::CEmapItem(const Vantic::CHandle<Vantic::CEmap>& hEmap, EmapModel* pOwner)
    : m_hEmap(hEmap)
    , m_pOwner(pOwner)
{
    // Type 4 marks a map row; cameras have type 1.
    setData(4, ResourceModel::ItemTypeRole);
    setEditable(false);
    Attach(hEmap.GetLink());
}

CEmapItem::~CEmapItem()
{
    Detach(m_hEmap.GetLink());
}

void CEmapItem::Update()
{
    EmapModel* pOwner = m_pOwner.load();
    if (pOwner == nullptr)
        return;
    if (const std::shared_ptr<Vantic::CEmap> pEmap = m_hEmap.Lock())
        pOwner->PostMapNotice(m_hEmap, pEmap->GetState(), pEmap->GetAddedHotSpot());
}
