#pragma once

#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>

class CGroupModel;

// The cameras of one group of a group tree as a flat list for combo boxes (text,
// tool tip and the camera's LSH under role 32), following the tree; optionally
// "All Camera" with -1 first.
class StreamComboModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit StreamComboModel(bool withAllRow);

    // A negative group row leaves only the fixed row and follows nothing.
    bool SetSourceModel(CGroupModel* pSource, int groupRow);

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    int Offset() const { return m_bWithAllRow ? 1 : 0; }
    void InsertCameraRow(int sourceRow, int row);

    // Not owned.
    QPointer<CGroupModel> m_pSource;
    // The chosen group's row in the source; the persistent form follows moves.
    QPersistentModelIndex m_groupIndex;
    int m_nGroupRow = -1;
    bool m_bWithAllRow = false;
    QList<QMetaObject::Connection> m_connections;
};
