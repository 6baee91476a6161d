/*
 * Builds a read-only group row whose item type role is 0.
 */
#include "ui/Tree/GroupItem.h"

#include "ui/Tree/ResourceModelUtil.h"

CGroupItem::CGroupItem(const Vantic::CHandle<Vantic::CGroup>& hGroup)
    : m_hGroup(hGroup)
{
    setData(0, ResourceModel::ItemTypeRole);
    setEditable(false);
}
