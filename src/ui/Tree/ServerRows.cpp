#include "ui/Tree/ServerRows.h"

#include "ui/Tree/ResourceModelUtil.h"

#include <QStandardItemModel>

namespace ServerRows {

void AppendRow(QStandardItemModel* pModel, const tagServerRowText& text,
               const QList<int>& plainTypes)
{
    const int row = pModel->rowCount();
    pModel->appendRow({ResourceModel::NewCell(text.Name), ResourceModel::NewCell(),
                       ResourceModel::NewCell(text.Serial)});
    ResourceModel::SetAddressCell(pModel, row, 1, text.LoginType, text.Address, plainTypes);
}

void SetRow(QStandardItemModel* pModel, int row, const tagServerRowText& text,
            const QList<int>& plainTypes)
{
    pModel->setData(pModel->index(row, 0), text.Name, Qt::DisplayRole);
    ResourceModel::SetAddressCell(pModel, row, 1, text.LoginType, text.Address, plainTypes);
    pModel->setData(pModel->index(row, 2), text.Serial, Qt::DisplayRole);
}

} // namespace ServerRows
