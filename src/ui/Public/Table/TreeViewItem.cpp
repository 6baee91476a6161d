#include "ui/Public/Table/TreeViewItem.h"

#include "ui/Public/Table/ItemRoles.h"

#include <algorithm>

CTreeViewItem::CTreeViewItem(CTreeViewItem* parent) : m_parentItem(parent) {}

CTreeViewItem::~CTreeViewItem()
{
    qDeleteAll(m_children);
}

CTreeViewItem* CTreeViewItem::Child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int CTreeViewItem::Row() const
{
    if (m_parentItem == nullptr)
        return 0;
    return int(m_parentItem->m_children.indexOf(const_cast<CTreeViewItem*>(this)));
}

QVariant CTreeViewItem::GetData(int column, int role) const
{
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    for (const CellValue& entry : m_cells) {
        if (entry.column == column && entry.role == role)
            return entry.value;
    }
    return QVariant();
}

bool CTreeViewItem::SetData(int column, int role, const QVariant& value)
{
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    if (column < 0)
        return false;
    m_nCellColumns = std::max(m_nCellColumns, column + 1);
    for (CellValue& entry : m_cells) {
        if (entry.column == column && entry.role == role) {
            if (!(entry.value == value))
                entry.value = value;
            return true;
        }
    }
    m_cells.push_back(CellValue{column, role, value});
    return true;
}

Qt::ItemFlags CTreeViewItem::DefaultFlags()
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled
           | Qt::ItemIsUserCheckable;
}

Qt::ItemFlags CTreeViewItem::GetFlags(int column) const
{
    const QVariant stored = GetData(column, ItemRole::ItemFlagsRole);
    return stored.isValid() ? Qt::ItemFlags(stored.toInt()) : DefaultFlags();
}

void CTreeViewItem::SetFlags(int column, Qt::ItemFlags flags)
{
    SetData(column, ItemRole::ItemFlagsRole, int(flags));
}

void CTreeViewItem::SetFlag(int column, Qt::ItemFlag flag, bool on)
{
    Qt::ItemFlags flags = GetFlags(column);
    flags.setFlag(flag, on);
    SetFlags(column, flags);
}

void CTreeViewItem::SetEnabled(int column, bool on)
{
    SetFlag(column, Qt::ItemIsEnabled, on);
}

QVariant CTreeViewItem::GetHeaderData(int column, int role) const
{
    if (column < 0)
        return QVariant();
    if (role == Qt::CheckStateRole)
        return column < int(m_headerChecks.size()) ? m_headerChecks[size_t(column)] : QVariant();
    if (role == Qt::DisplayRole)
        return column < int(m_headerTexts.size()) ? m_headerTexts[size_t(column)] : QVariant();
    return QVariant();
}

bool CTreeViewItem::SetHeaderData(int column, int role, const QVariant& value)
{
    if (column < 0 || column >= m_nColumns)
        return false;
    if (m_headerTexts.empty()) {
        m_headerTexts.resize(size_t(m_nColumns));
        m_headerChecks.resize(size_t(m_nColumns));
    }
    if (role == Qt::CheckStateRole)
        m_headerChecks[size_t(column)] = value;
    else
        m_headerTexts[size_t(column)] = value;
    return true;
}

bool CTreeViewItem::InsertColumns(int position, int count)
{
    if (position < 0 || position > m_nColumns || count < 0)
        return false;
    m_nColumns += count;
    if (!m_headerTexts.empty()) {
        m_headerTexts.insert(m_headerTexts.begin() + position, size_t(count), QVariant());
        m_headerChecks.insert(m_headerChecks.begin() + position, size_t(count), QVariant());
    }
    for (CTreeViewItem* child : m_children)
        child->InsertColumns(position, count);
    return true;
}

bool CTreeViewItem::RemoveColumns(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_nColumns)
        return false;
    m_nColumns -= count;
    if (!m_headerTexts.empty()) {
        m_headerTexts.erase(m_headerTexts.begin() + position,
                            m_headerTexts.begin() + position + count);
        m_headerChecks.erase(m_headerChecks.begin() + position,
                             m_headerChecks.begin() + position + count);
    }
    for (CTreeViewItem* child : m_children)
        child->RemoveColumns(position, count);
    return true;
}

bool CTreeViewItem::InsertChildren(int position, int count)
{
    if (position < 0 || position > ChildCount())
        return false;
    for (int i = 0; i < count; ++i)
        m_children.insert(position, new CTreeViewItem(this));
    return true;
}

bool CTreeViewItem::InsertChild(int position, CTreeViewItem* item)
{
    if (position < 0 || position > ChildCount())
        return false;
    m_children.insert(position, item);
    return true;
}

bool CTreeViewItem::InsertChildList(int position, const QList<CTreeViewItem*>& items)
{
    if (position < 0 || position > ChildCount())
        return false;
    for (int i = 0; i < items.size(); ++i) {
        items[i]->SetParent(this);
        m_children.insert(position + i, items[i]);
    }
    return true;
}

bool CTreeViewItem::RemoveChildren(int position, int count)
{
    if (position < 0 || position + count > ChildCount())
        return false;
    for (int i = 0; i < count; ++i)
        delete m_children.takeAt(position);
    return true;
}
