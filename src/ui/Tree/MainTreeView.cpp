#include "ui/Tree/MainTreeView.h"

#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Public/Table/TreeViewDelegate.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

CMainTreeView::CMainTreeView(QWidget* parent)
    : CTreeView(parent)
{
    setHeaderHidden(true);
    setIndentation(0);
    SetRowLineVisible(false);
    setItemDelegate(new CTreeViewDelegate(this));
    setUniformRowHeights(true);
}

void CMainTreeView::RunDrag(QMimeData* pMimeData, const QPixmap& pixmap)
{
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMimeData);
    pDrag->setPixmap(pixmap);
    pDrag->exec(Qt::MoveAction);
}

QByteArray CMainTreeView::RowPayload(const QModelIndex& index)
{
    QByteArray data;
    if (index.parent().isValid())
        PackDragData(index.parent().row(), index.row(), data);
    else
        PackDragData(index.row(), -1, data);
    return data;
}

QModelIndex CMainTreeView::PressRow(QMouseEvent* event, QPoint& leftPressPoint)
{
    CTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        leftPressPoint = event->position().toPoint();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        setCurrentIndex(index);
    return index;
}
