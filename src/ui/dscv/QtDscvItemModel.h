#pragma once

#include <QStandardItemModel>

// The discovery table: ID, "Be Added", type, IP, port, serial number and start time.
class QtDscvItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Column {
        ColumnId = 0, ColumnAdded, ColumnType, ColumnIp, ColumnPort, ColumnSerial,
        ColumnStartTime, ColumnCount
    };
    explicit QtDscvItemModel(QObject* parent = nullptr);
    static int ColumnWidth(int column);
};
