#pragma once

#include <QIcon>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

class CHeaderView;
class CTableDelegate;
class CTreeViewItem;
#include "ui/Public/Table/TreeViewModel.h"

// The list widget of the client's list screens: a QTreeView used as a flat
// table with a check-box header, button cells and a (row, column) interface.
class CTableView : public QTreeView
{
    Q_OBJECT
public:
    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;

    void setModel(QAbstractItemModel* model) override;
    using QTreeView::edit;

    void SetHeaderLabels(const QStringList& labels);
    // Widens every column that is narrower than its header's whole text.
    void WidenColumnsToHeaders();
    // Widens every shown column that is narrower than its header's whole text or the text
    // of one of its cells (the first maxRows rows), after the rows are filled.
    void WidenColumnsToContents(int maxRows = 500);
    void SetColumnCount(int count);
    void SetHeaderText(int column, const QString& text);
    bool SetHeaderCheckState(int column, bool checked);
    int AppendRow();
    int PrependRow();
    int InsertRow(int row);
    void RemoveRow(int row);
    void RemoveLastRow();
    void AppendItems(const QList<CTreeViewItem*>& items);
    int GetRowCount() const;
    int RowCount() const { return GetRowCount(); }
    void ClearAll();
    void SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    void SetItemCheckState(int row, int column, bool checked);
    bool SetItemData(int row, int column, const QVariant& value, int role);
    QVariant GetItemData(int row, int column, int role) const;
    void SetItemMaxBytes(int row, int column, int bytes);
    void SetItemButton(int row, int column, const QString& text, const QIcon& icon);
    void SetItemIsButton(int row, int column, bool isButton);
    void SetCellWidget(int row, int column, QWidget* widget);
    Qt::ItemFlags GetItemFlags(int row, int column) const;
    void SetItemFlags(int row, int column, Qt::ItemFlags flags);
    CTreeViewItem* ItemFromIndex(const QModelIndex& index) const;
    QModelIndex GetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;
    void SetRowLineVisible(bool visible) { m_rowLinesVisible = visible; }
    bool IsRowLineVisible() const { return m_rowLinesVisible; }
    void SetHandCursor(bool handCursor);
    virtual bool IsClickableCell(const QModelIndex& index) const;

    CHeaderView* Header() const { return m_pHeader; }
    CTreeViewModel* DefaultModel() const { return m_pDefaultModel.data(); }

signals:
    void SignalHeaderCheckStateChanged(int state);
    void SignalClickRelease(const QModelIndex& index);
    void PressedBtn(const QModelIndex& index);
    void ClickedBtn(const QModelIndex& index);
    void currentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

    bool CellExists(int row, int column) const;
    // Adds the column when it is the one right after the last; returns whether it exists.
    void EnsureColumn(int column);
    bool IsButtonCell(const QModelIndex& index) const;
    CTreeViewModel* TreeModel() const;

private:
    QPointer<CTreeViewModel> m_pDefaultModel;
    bool m_rowLinesVisible = true;
    QPersistentModelIndex m_pressedIndex;
    bool m_handCursor = false;
    CHeaderView* m_pHeader = nullptr;
    CTableDelegate* m_pDelegate = nullptr;
};
