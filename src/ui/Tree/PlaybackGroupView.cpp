#include "ui/Tree/PlaybackGroupView.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

CPlaybackGroupView::CPlaybackGroupView(QWidget* parent)
    : CGroupTreeView(parent)
{
    setObjectName("m_pPlayBackTreeView");
}

void CPlaybackGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    CTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || model() == nullptr)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier) {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        bool allChecked = true;
        for (const QModelIndex& index : selected)
            allChecked = allChecked && index.data(Qt::CheckStateRole).toBool();
        for (const QModelIndex& index : selected)
            model()->setData(index, allChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return;
    }
    if (modifiers != Qt::NoModifier && !(modifiers & Qt::ControlModifier))
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || !index.parent().isValid())
        return;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    model()->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
