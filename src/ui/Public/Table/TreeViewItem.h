#pragma once

#include <QList>
#include <QVariant>

#include <vector>

#include "ui/Public/Table/UserDataInterface.h"

// One node of CTreeViewModel. Worker threads may build and fill nodes that no
// model holds yet; only the GUI thread inserts them.
class CTreeViewItem
{
public:
    explicit CTreeViewItem(CTreeViewItem* parent = nullptr);
    virtual ~CTreeViewItem();

    CTreeViewItem* Child(int row) const;
    int ChildCount() const { return int(m_children.size()); }
    int Row() const;
    int ColumnCount() const { return m_nColumns; }
    CTreeViewItem* Parent() const { return m_parentItem; }
    void SetParent(CTreeViewItem* parent) { m_parentItem = parent; }

    QVariant GetData(int column, int role) const;
    bool SetData(int column, int role, const QVariant& value);
    // The display text, the check state (checked or unchecked) and the tool tip of a cell.
    bool setText(int column, const QString& text) { return SetData(column, Qt::DisplayRole, text); }
    bool setChecked(int column, bool checked)
    {
        return SetData(column, Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    }
    bool setToolTip(int column, const QString& text)
    {
        return SetData(column, Qt::ToolTipRole, text);
    }
    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    void SetFlag(int column, Qt::ItemFlag flag, bool on);
    void SetEnabled(int column, bool on);
    QVariant GetHeaderData(int column, int role) const;
    bool SetHeaderData(int column, int role, const QVariant& value);
    bool InsertColumns(int position, int count);
    bool RemoveColumns(int position, int count);
    bool InsertChildren(int position, int count);
    bool InsertChild(int position, CTreeViewItem* item);
    bool InsertChildList(int position, const QList<CTreeViewItem*>& items);
    bool RemoveChildren(int position, int count);
    // Columns up to the last one that holds a value.
    int CellDataCount() const { return m_nCellColumns; }

    static Qt::ItemFlags DefaultFlags();

private:
    QList<CTreeViewItem*> m_children;
    int m_nColumns = 0;
    // Empty until a header value is set: the rows of a big table carry none.
    std::vector<QVariant> m_headerTexts;
    std::vector<QVariant> m_headerChecks;
    CTreeViewItem* m_parentItem = nullptr;
    // Every cell's values in one list: a table of a million rows keeps one allocation a row.
    struct CellValue
    {
        int column;
        int role;
        QVariant value;
    };
    std::vector<CellValue> m_cells;
    int m_nCellColumns = 0;
};
