/*
 * Sets the plain look of the camera trees and starts their drags.
 */
#include "ui/Public/Tree/MainTreeView.h"

#include "ui/Public/Table/TreeViewDelegate.h"

#include <QDrag>
#include <QMimeData>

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
    // exec() returns only once the drag has ended; pDrag owns the mime data from setMimeData() on.
    pDrag->exec(Qt::MoveAction);
}
