#include "ui/LocalLog/LogTypeModel.h"

CLogTypeModel::CLogTypeModel(QObject* parent)
    : QStandardItemModel(parent)
{
    for (int code = 0; code <= 2; ++code) {
        auto* pItem = new QStandardItem(GetTypeName(code));
        pItem->setData(code, CodeRole);
        pItem->setEditable(false);
        appendRow(pItem);
    }
}

QString CLogTypeModel::GetTypeName(int code)
{
    switch (code) {
    case 0:
        return tr("Alarm Log");
    case 1:
        return tr("Operation Log");
    case 2:
        return tr("System Log");
    default:
        return QString();
    }
}
