#pragma once

#include <QPointer>
#include <QStandardItemModel>

class NVRModel;

// The NVR names of an NVR list, for an NVR picker; follows the list.
class CNVRComboBoxModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CNVRComboBoxModel(QObject* parent = nullptr);

    bool SetSourceModel(NVRModel* pSource);

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    bool InsertNameRow(int sourceRow, int row);

    // Not owned.
    QPointer<NVRModel> m_pSource;
    QList<QMetaObject::Connection> m_connections;
};
