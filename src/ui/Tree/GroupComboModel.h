#pragma once

#include <QPointer>
#include <QStandardItemModel>

class CGroupModel;

// The groups of a group tree as a flat list for combo boxes (text, tool tip and
// the group's LSH under role 32), following the tree; optionally "All Group"
// with -1 first.
class GroupComboModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit GroupComboModel(bool withAllRow);

    bool SetSourceModel(CGroupModel* pSource);

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    int Offset() const { return m_bWithAllRow ? 1 : 0; }
    void InsertGroupRow(int sourceRow, int row);

    // Not owned.
    QPointer<CGroupModel> m_pSource;
    bool m_bWithAllRow = false;
    QList<QMetaObject::Connection> m_connections;
};
