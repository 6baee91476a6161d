#include "ui/Public/Table/TreeView.h"

#include <QMouseEvent>

CTreeView::CTreeView(QWidget* parent) : CTableView(parent)
{
    setIndentation(16);
    setRootIsDecorated(true);
    ConnectModel(model());
}

void CTreeView::ConnectModel(QAbstractItemModel* model)
{
    if (model == nullptr)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnDataChanged(topLeft); });
}

void CTreeView::setModel(QAbstractItemModel* model)
{
    ConnectModel(model);
    CTableView::setModel(model);
}

QModelIndex CTreeView::InsertRowAfter(const QModelIndex& index)
{
    QAbstractItemModel* itemModel = model();
    if (itemModel == nullptr)
        return QModelIndex();
    QModelIndex parent;
    int row = 0;
    if (index.isValid()) {
        parent = index.parent();
        row = index.row() + 1;
    } else {
        if (itemModel->columnCount() == 0)
            itemModel->insertColumn(0);
        row = itemModel->rowCount();
    }
    if (!itemModel->insertRow(row, parent))
        return QModelIndex();
    return itemModel->index(row, 0, parent);
}

void CTreeView::RemoveItem(const QModelIndex& index)
{
    if (index.isValid() && model() != nullptr)
        model()->removeRow(index.row(), index.parent());
}

QModelIndex CTreeView::CurrentIndex() const
{
    return selectionModel() != nullptr ? selectionModel()->currentIndex() : QModelIndex();
}

void CTreeView::SetItemText(const QModelIndex& index, const QString& text)
{
    if (!index.isValid() || model() == nullptr)
        return;
    EnsureColumn(index.column());
    if (model()->hasIndex(index.row(), index.column(), index.parent()))
        model()->setData(model()->index(index.row(), index.column(), index.parent()), text,
                         Qt::EditRole);
}

void CTreeView::SetItemCheckState(const QModelIndex& index, bool checked)
{
    if (!index.isValid() || model() == nullptr)
        return;
    EnsureColumn(index.column());
    if (model()->hasIndex(index.row(), index.column(), index.parent()))
        model()->setData(model()->index(index.row(), index.column(), index.parent()),
                         checked ? 2 : 0, Qt::CheckStateRole);
}

int CTreeView::GetExpandState() const
{
    if (model() == nullptr)
        return 1;
    const int rows = model()->rowCount();
    int expandedRows = 0;
    for (int row = 0; row < rows; ++row) {
        if (isExpanded(model()->index(row, 0)))
            ++expandedRows;
    }
    if (expandedRows == 0)
        return 0;
    return expandedRows == rows ? 2 : 1;
}

void CTreeView::SetChildrenState(const QModelIndex& index, int state, bool onlyDiffering)
{
    QAbstractItemModel* itemModel = model();
    const int rows = itemModel->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = itemModel->index(row, 0, index);
        const QVariant childState = child.data(Qt::CheckStateRole);
        if (!childState.isValid())
            continue;
        if (onlyDiffering && childState.toInt() == state)
            continue;
        itemModel->setData(child, state, Qt::CheckStateRole);
    }
}

void CTreeView::OnDataChanged(const QModelIndex& index)
{
    QAbstractItemModel* itemModel = model();
    if (!index.isValid() || index.column() != 0 || itemModel == nullptr
        || index.model() != itemModel)
        return;
    const QVariant stateValue = index.data(Qt::CheckStateRole);
    if (!stateValue.isValid())
        return;
    const int state = stateValue.toInt();
    const QModelIndex parent = index.parent();
    if (parent.isValid()) {
        const QVariant parentStateValue = parent.data(Qt::CheckStateRole);
        const bool parentHasState = parentStateValue.isValid();
        const int parentState = parentStateValue.toInt();
        const int siblings = itemModel->rowCount(parent);
        int checkedSiblings = 0;
        for (int row = 0; row < siblings; ++row) {
            if (itemModel->index(row, 0, parent).data(Qt::CheckStateRole).toInt() == 2)
                ++checkedSiblings;
        }
        if (state == 2 && parentHasState && parentState != 2) {
            const int newState = checkedSiblings == siblings ? 2 : checkedSiblings > 0 ? 1 : 0;
            itemModel->setData(parent, newState, Qt::CheckStateRole);
            SetChildrenState(index, 2, false);
        } else if (state == 0 && parentHasState && parentState != 0) {
            itemModel->setData(parent, checkedSiblings > 0 ? 1 : 0, Qt::CheckStateRole);
            SetChildrenState(index, 0, false);
        } else if (state == 0) {
            SetChildrenState(index, 0, false);
        } else if (state == 2 && parentHasState && parentState == 2) {
            SetChildrenState(index, 2, false);
        }
    } else if (state == 2 || state == 0) {
        SetChildrenState(index, state, true);
    }
    viewport()->update();
}

void CTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex current = CurrentIndex();
    if (!current.isValid())
        return;
    const QRect rect = visualRect(current);
    const int x = event->position().toPoint().x();
    if (x >= rect.right() - 26 && x < rect.right() - 2)
        setExpanded(current, !isExpanded(current));
}

#include "moc_TreeView.cpp"
