/*
 * Turns a mouse drag on a camera row into a drag of its group and row numbers. mousePressEvent
 * passes m_ptPress to PressRow, and mouseMoveEvent measures from that point and asks DragPayload
 * whether the pressed row may be dragged, with empty data as the refusal. The payload holds row
 * numbers, not handles, so it fits the tree only as it stands during the drag.
 */
#include "ui/Tree/EMapGroupView.h"

#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/EmapModel.h"
#include "ui/Tree/StreamItem.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Public/HandleException.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QMouseEvent>

CEMapGroupView::CEMapGroupView(CUiContext& context, QWidget* parent)
    : CMainTreeView(parent)
    , m_context(context)
{
}

void CEMapGroupView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = PressRow(event, m_ptPress);
    if (index.isValid())
        emit PressedSig(index);
}

QByteArray CEMapGroupView::DragPayload(const QModelIndex& index) const
{
    QByteArray data;
    auto* pModel = qobject_cast<EmapModel*>(model());
    if (pModel == nullptr || !index.isValid() || !index.parent().isValid())
        return data;
    auto* pItem = dynamic_cast<CStreamItem*>(pModel->itemFromIndex(index));
    if (pItem == nullptr || !pItem->GetHotSpot().Empty())
        return data;
    const Vantic::CHandle<Vantic::CGroup> hGroup =
        m_context.Module<Vantic::CGroupMgr>()->GetGroupOfStream(pItem->GetStream());
    const std::shared_ptr<Vantic::CEmap> pEmap =
        m_context.Module<Vantic::CEmapMgr>()->GetEmapByGroup(hGroup).Lock();
    if (pEmap == nullptr || pEmap->GetEmapInfo()->IsLockScale)
        return data;
    // For the third row of the second group, 1 and 2 are packed.
    PackDragData(index.parent().row(), index.row(), data);
    return data;
}

void CEMapGroupView::mouseMoveEvent(QMouseEvent* event)
{
    // With a start distance of 10, moving 6 across and 4 down is enough: 6 + 4 = 10.
    if ((event->buttons() & Qt::LeftButton) && qobject_cast<EmapModel*>(model()) != nullptr
        && (event->position().toPoint() - m_ptPress).manhattanLength()
               >= QApplication::startDragDistance()) {
        // Anything but a free camera ends the move here, without further handling.
        const QByteArray data = DragPayload(indexAt(m_ptPress));
        if (data.isEmpty())
            return;
        auto* pMimeData = new QMimeData();
        pMimeData->setData("Group/StreamMap", data);
        RunDrag(pMimeData, QPixmap(":/images/public/TreeView/camera.png"));
    }
    CTableView::mouseMoveEvent(event);
}

void CEMapGroupView::contextMenuEvent(QContextMenuEvent* event)
{
    // A named local, since the signal takes a non-const reference; it ends with this call, so a
    // slot must copy what it keeps.
    QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit ItemRightClicked(index);
}
