#include "ui/Public/Table/TreeViewModel.h"

#include "ui/Public/Table/TreeViewItem.h"

#include <QTreeView>

CTreeViewModel::CTreeViewModel(QObject* parent)
    : QAbstractItemModel(parent), m_pRootItem(new CTreeViewItem(nullptr)), m_pOwnerView(parent)
{
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_pRootItem;
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (index.isValid()) {
        if (auto* item = static_cast<CTreeViewItem*>(index.internalPointer()))
            return item;
    }
    return m_pRootItem;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    CTreeViewItem* child = GetItem(parent)->Child(row);
    return child != nullptr && column >= 0 ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    CTreeViewItem* parentItem = GetItem(index)->Parent();
    if (parentItem == nullptr || parentItem == m_pRootItem)
        return QModelIndex();
    return createIndex(parentItem->Row(), 0, parentItem);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return GetItem(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return m_pRootItem->ColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return GetItem(index)->GetData(index.column(), role);
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    GetItem(index)->SetData(index.column(), role, value);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    // Qt's model contract: the root only accepts drops.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return GetItem(index)->GetFlags(index.column());
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (orientation == Qt::Horizontal)
        return m_pRootItem->GetHeaderData(section, role);
    return QVariant();
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation,
                                   const QVariant& value, int role)
{
    if (!m_pRootItem->SetHeaderData(section, role, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

void CTreeViewModel::ExpandInOwner(int row, const QModelIndex& parent)
{
    if (auto* view = qobject_cast<QTreeView*>(m_pOwnerView))
        view->expand(index(row, 0, parent));
}

bool CTreeViewModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (rows < 1 || position < 0 || position > parentItem->ChildCount())
        return false;
    beginInsertRows(parent, position, position + rows - 1);
    const bool inserted = parentItem->InsertChildren(position, rows);
    endInsertRows();
    ExpandInOwner(position, parent);
    return inserted;
}

bool CTreeViewModel::insertColumns(int position, int columns, const QModelIndex& parent)
{
    if (columns < 1 || position < 0 || position > m_pRootItem->ColumnCount())
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    const bool inserted = m_pRootItem->InsertColumns(position, columns);
    endInsertColumns();
    return inserted;
}

bool CTreeViewModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (rows < 1 || position < 0 || position + rows > parentItem->ChildCount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    const bool removed = parentItem->RemoveChildren(position, rows);
    endRemoveRows();
    return removed;
}

bool CTreeViewModel::removeColumns(int position, int columns, const QModelIndex& parent)
{
    if (columns < 1 || position < 0 || position + columns > m_pRootItem->ColumnCount())
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool removed = m_pRootItem->RemoveColumns(position, columns);
    endRemoveColumns();
    if (m_pRootItem->ColumnCount() == 0 && m_pRootItem->ChildCount() > 0)
        removeRows(0, m_pRootItem->ChildCount());
    return removed;
}

bool CTreeViewModel::InsertItem(CTreeViewItem* item, int row, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (item == nullptr || row < 0 || row > parentItem->ChildCount())
        return false;
    beginInsertRows(parent, row, row);
    item->SetParent(parentItem);
    parentItem->InsertChild(row, item);
    endInsertRows();
    ExpandInOwner(row, parent);
    return true;
}

bool CTreeViewModel::InsertItems(int row, const QList<CTreeViewItem*>& items,
                                 const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (items.isEmpty() || row < 0 || row > parentItem->ChildCount())
        return false;
    beginInsertRows(parent, row, row + int(items.size()) - 1);
    parentItem->InsertChildList(row, items);
    endInsertRows();
    return true;
}

void CTreeViewModel::Clear()
{
    if (m_pRootItem->ChildCount() > 0)
        removeRows(0, m_pRootItem->ChildCount(), QModelIndex());
    beginResetModel();
    endResetModel();
}

#include "moc_TreeViewModel.cpp"
