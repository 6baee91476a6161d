/*
 * Turns mouse, key and drag events on a two-level tree into selection changes and signals. A plain
 * press stores its point and index; a later move measures its distance from that point and drags
 * the row found there. Drops are translated into a group row and a child row for SignalDrop.
 * Throughout, a valid index without a parent counts as a group and one with a parent as a camera.
 */
#include "ui/Tree/GroupTreeView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

CGroupTreeView::CGroupTreeView(QWidget* parent)
    : CMainTreeView(parent)
{
}

void CGroupTreeView::SetMultiSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                              : QAbstractItemView::SingleSelection);
}

void CGroupTreeView::RememberPress(const QPoint& position, const QModelIndex& pressed)
{
    m_ptPress = position;
    m_pressedIndex = pressed;
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Read before the base class handles the press, which may move the current index.
    const QModelIndex current = currentIndex();
    const QModelIndex pressed = indexAt(position);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier) {
        RememberPress(position, pressed);
        CTableView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const bool currentIsGroup = current.isValid() && !current.parent().isValid();
    if ((modifiers & Qt::ControlModifier) && currentIsGroup) {
        RememberPress(position, pressed);
        if (pressed.parent().isValid()) {
            selectionModel()->clearSelection();
            selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        CTableView::mousePressEvent(event);
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        if (currentIsGroup) {
            RememberPress(position, pressed);
            // Shift selects in either direction: with group 4 current and group 2 pressed, rows 2
            // to 4 are added. A press on empty space has row -1, which the loop raises to 0.
            const int first = std::min(pressed.row(), current.row());
            const int last = std::max(pressed.row(), current.row());
            for (int row = std::max(first, 0); row <= last; ++row)
                selectionModel()->select(model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        } else if (current.isValid() && pressed.parent() == current.parent()) {
            CTableView::mousePressEvent(event);
        }
        return;
    }
    if (!current.isValid()) {
        RememberPress(position, pressed);
        CTableView::mousePressEvent(event);
        return;
    }
    // Ctrl picks cameras within one group only: the parent has to match that of the last
    // remembered press.
    if (selectionMode() == QAbstractItemView::ExtendedSelection
        && (modifiers & Qt::ControlModifier) && pressed.isValid()
        && pressed.parent() == m_pressedIndex.parent()) {
        // NoUpdate moves the current index alone and leaves the selection to the toggle that
        // follows.
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
        selectionModel()->select(pressed, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    }
}

QByteArray CGroupTreeView::DragPayload(const QModelIndex& index) const
{
    if (!index.isValid() || model() == nullptr || model()->mimeTypes().contains(m_mimeType))
        return QByteArray();
    return RowPayload(index);
}

void CGroupTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() != Qt::NoModifier || !dragEnabled()
        || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - m_ptPress).manhattanLength()
        < QApplication::startDragDistance())
        return;
    // The row under the press point is dragged, not the one under the cursor, which may have
    // crossed into a neighbour by now.
    const QModelIndex index = indexAt(m_ptPress);
    if (!index.isValid() || !(model()->flags(index) & Qt::ItemIsDragEnabled))
        return;
    if (!index.parent().isValid() && !m_bGroupDragEnabled)
        return;
    auto* pMimeData = new QMimeData();
    pMimeData->setData(m_mimeType, DragPayload(index));
    RunDrag(pMimeData, QPixmap(":/images/public/TreeView/camera.png"));
}

void CGroupTreeView::keyPressEvent(QKeyEvent* event)
{
    // Qt numbers these keys in one run from Home to PageDown, with End, the arrows and PageUp in
    // between.
    if ((event->modifiers() & Qt::ShiftModifier) && event->key() >= Qt::Key_Home
        && event->key() <= Qt::Key_PageDown) {
        // Shift with a navigation key belongs to the parent widget.
        event->ignore();
        return;
    }
    CMainTreeView::keyPressEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit ItemRightClicked(index);
}

// The base class is not called, so a double click does not expand or collapse a group by itself.
void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit ItemDoubleClicked(index);
}

void CGroupTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (index.isValid() && !index.parent().isValid() && index.row() == 0)
        return;
    // Opening a closed group under the cursor lets the drag reach places among its cameras.
    if (index.isValid() && !index.parent().isValid() && !isExpanded(index))
        expand(index);
    // The drop indicator always lands between rows, never on one.
    QPoint edge = point;
    if (index.isValid()) {
        // The point moves to the nearer edge: in a row 20 high with its top at 40, y 53 becomes 59
        // and y 45 becomes 40.
        const QRect rect = visualRect(index);
        edge.setY(point.y() > rect.top() + rect.height() / 2 ? rect.bottom() : rect.top());
    }
    // The base class judges a copy with the moved point, so its verdict has to be carried back to
    // the real event.
    QDragMoveEvent moved(edge, event->dropAction(), event->mimeData(), event->buttons(),
                         event->modifiers());
    QTreeView::dragMoveEvent(&moved);
    if (moved.isAccepted())
        event->accept();
    else
        event->ignore();
}

// childRow is the child row to insert before, leading rows included. On camera row 2 of group 1
// the upper half gives 2, the lower half 3. The upper half of a group row means the end of the
// group above, so the first group offers no place there and the result is false.
bool CGroupTreeView::DropTarget(const QPoint& point, int& childRow, int& groupRow) const
{
    const QModelIndex target = indexAt(point);
    if (!target.isValid())
        return false;
    const QRect rect = visualRect(target);
    const bool lowerHalf = point.y() > rect.top() + rect.height() / 2;
    const bool isCamera = target.parent().isValid();
    if (lowerHalf) {
        if (isCamera) {
            childRow = target.row() + 1;
            groupRow = target.parent().row();
        } else {
            // Under an open group the next visible line is its first child, hence 0; a closed
            // group takes the drop at its end.
            childRow = isExpanded(target) ? 0 : model()->rowCount(target);
            groupRow = target.row();
        }
        return true;
    }
    if (isCamera) {
        childRow = target.row();
        groupRow = target.parent().row();
        return true;
    }
    if (target.row() == 0)
        return false;
    groupRow = target.row() - 1;
    childRow = model()->rowCount(model()->index(groupRow, 0));
    return true;
}

void CGroupTreeView::dropEvent(QDropEvent* event)
{
    if (event->source() != this && !event->mimeData()->hasFormat(m_mimeType)) {
        event->ignore();
        return;
    }
    int childRow = -1;
    int groupRow = -1;
    // Emitted before the base class handles the drop, so receivers still see the rows from which
    // the target was computed.
    if (DropTarget(event->position().toPoint(), childRow, groupRow))
        emit SignalDrop(childRow, groupRow);
    QTreeView::dropEvent(event);
}
