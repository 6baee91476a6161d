#include "ui/Tree/ResourceModelUtil.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QStandardItemModel>

namespace ResourceModel {

QString AddressSortKey(const QString& address)
{
    return Vantic::IsValidIPv4(address) ? Vantic::PadIPv4(address) : address;
}

void SetHeaders(QStandardItemModel* pModel, const QStringList& texts)
{
    if (pModel->columnCount() < texts.size())
        pModel->insertColumns(pModel->columnCount(), int(texts.size()) - pModel->columnCount());
    for (int column = 0; column < texts.size(); ++column) {
        pModel->setHeaderData(column, Qt::Horizontal, texts.at(column));
        pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                              Qt::TextAlignmentRole);
    }
}

QStandardItem* NewCell(const QString& text)
{
    auto* pItem = new QStandardItem(text);
    pItem->setEditable(false);
    return pItem;
}

void SetAddressCell(QStandardItemModel* pModel, int row, int column, int loginType,
                    const QString& address, const QList<int>& plainTypes)
{
    const QModelIndex index = pModel->index(row, column);
    if (loginType == 0) {
        pModel->setData(index, address, Qt::DisplayRole);
        pModel->setData(index, AddressSortKey(address), IpSortRole);
    } else if (plainTypes.contains(loginType)) {
        pModel->setData(index, address, Qt::DisplayRole);
        pModel->setData(index, address, IpSortRole);
    }
}

void ToggleChange(QStandardItemModel* pModel, int row)
{
    const QModelIndex index = pModel->index(row, 0);
    pModel->setData(index, !index.data(ChangeToggleRole).toBool(), ChangeToggleRole);
}

} // namespace ResourceModel
