#pragma once

#include <QList>
#include <QMetaObject>

class QAbstractItemModel;
class QStandardItem;
class QStandardItemModel;

namespace ComboModel {

// A combo row: text and tool tip, the key under role 32.
QStandardItem* NewRow(const QString& text, int key);
// Removes every row from `keep` on.
void RemoveRowsFrom(QStandardItemModel* pModel, int keep);
// Connects the source's dataChanged, rowsInserted and rowsRemoved to the
// target's slots of the same names, dropping the earlier connections.
template <class TTarget>
void Follow(QAbstractItemModel* pSource, TTarget* pTarget, QList<QMetaObject::Connection>& connections)
{
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    connections.clear();
    if (pSource == nullptr)
        return;
    connections << QObject::connect(pSource, &QAbstractItemModel::dataChanged, pTarget,
                                    &TTarget::dataChanged)
                << QObject::connect(pSource, &QAbstractItemModel::rowsInserted, pTarget,
                                    &TTarget::rowsInserted)
                << QObject::connect(pSource, &QAbstractItemModel::rowsRemoved, pTarget,
                                    &TTarget::rowsRemoved);
}

} // namespace ComboModel
