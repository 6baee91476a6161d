#include "ui/Tree/MainviewGroupModel.h"

#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/TreeIcons.h"

#include <QCoreApplication>
#include <QMutexLocker>

ClipsItem::ClipsItem()
{
    setIcon(TreeIcons::LocalClips());
    setText(QCoreApplication::translate("CMainviewGroupModel", "Local Clips"));
    setData(2, ResourceModel::ItemTypeRole);
    setEditable(false);
}

SnapShotsItem::SnapShotsItem()
{
    setIcon(TreeIcons::SnapShots());
    setText(QCoreApplication::translate("CMainviewGroupModel", "SnapShots"));
    setData(3, ResourceModel::ItemTypeRole);
    setEditable(false);
}

CMainviewGroupModel::CMainviewGroupModel(CUiContext& context, QObject* parent)
    : CGroupModel(context, parent)
{
    for (int row = 0; row < rowCount(); ++row)
        AppendNodes(row);
}

void CMainviewGroupModel::AppendNodes(int groupRow)
{
    QStandardItem* pGroupItem = item(groupRow, 0);
    if (pGroupItem == nullptr)
        return;
    pGroupItem->appendRow(new ClipsItem());
    pGroupItem->appendRow(new SnapShotsItem());
}

bool CMainviewGroupModel::AddGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup)
{
    if (!CGroupModel::AddGroup(hGroup))
        return false;
    AppendNodes(FindGroupRow(hGroup));
    return true;
}

QModelIndex CMainviewGroupModel::GetIndexFromItem(QStandardItem* pItem)
{
    QMutexLocker locker(&m_indexLock);
    return pItem == nullptr ? QModelIndex() : indexFromItem(pItem);
}
