#pragma once

#include <QStandardItemModel>

// The plain list model of the playback screens.
class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CStandardItemModel(QObject* parent = nullptr)
        : QStandardItemModel(parent)
    {
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        return QStandardItemModel::setData(index, value, role);
    }
};
