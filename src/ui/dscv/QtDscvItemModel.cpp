#include "QtDscvItemModel.h"

QtDscvItemModel::QtDscvItemModel(QObject* parent) : QStandardItemModel(0, ColumnCount, parent)
{
    const QStringList headers{tr("ID"),   tr("Be Added"),      tr("Device Type"), tr("IP"),
                              tr("Port"), tr("Serial Number"), tr("Start Time")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, headers.at(column));
        setHeaderData(column, Qt::Horizontal,
                      QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)),
                      Qt::TextAlignmentRole);
    }
}

int QtDscvItemModel::ColumnWidth(int column)
{
    static const int widths[ColumnCount] = {50, 80, 104, 100, 60, 230, 130};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}
