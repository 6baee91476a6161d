#pragma once

#include <QAbstractItemModel>
#include <QList>

class CTreeViewItem;

// The generic tree model of the toolkit's views: nodes under an invisible
// root, cells as role/value lists, flags under role 31.
class CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit CTreeViewModel(QObject* parent = nullptr);
    ~CTreeViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int columns,
                       const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int position, int columns,
                       const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CTreeViewItem* GetItem(const QModelIndex& index) const;
    bool InsertItem(CTreeViewItem* item, int row, const QModelIndex& parent = QModelIndex());
    bool InsertItems(int row, const QList<CTreeViewItem*>& items,
                     const QModelIndex& parent = QModelIndex());
    void Clear();

private:
    void ExpandInOwner(int row, const QModelIndex& parent);

    CTreeViewItem* m_pRootItem = nullptr;
    QObject* m_pOwnerView = nullptr;
};
