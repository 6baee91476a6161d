#pragma once

#include "ui/Public/Table/TableView.h"

// The table view shown as a tree: tri-state check boxes kept in step between a
// row, its parent and its children; a click at the row's right end toggles it.
class CTreeView : public CTableView
{
    Q_OBJECT
public:
    explicit CTreeView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    QModelIndex InsertRowAfter(const QModelIndex& index);
    void RemoveItem(const QModelIndex& index);
    QModelIndex CurrentIndex() const;
    using CTableView::SetItemText;
    void SetItemText(const QModelIndex& index, const QString& text);
    using CTableView::SetItemCheckState;
    void SetItemCheckState(const QModelIndex& index, bool checked);
    int GetExpandState() const;

public slots:
    void OnDataChanged(const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ConnectModel(QAbstractItemModel* model);
    void SetChildrenState(const QModelIndex& index, int state, bool onlyDiffering);
};
