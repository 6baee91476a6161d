/*
 * Builds single-cell combo rows and cuts a model back to its leading rows.
 */
#include "ui/Tree/ComboModelUtil.h"

#include "ui/Public/UiCommon.h"

#include <QStandardItemModel>

namespace ComboModel {

QStandardItem* NewRow(const QString& text, int key)
{
    auto* pItem = new QStandardItem(text);
    pItem->setToolTip(UiToolkit::PlainToolTip(text));
    pItem->setData(key, Qt::UserRole);
    return pItem;
}

void RemoveRowsFrom(QStandardItemModel* pModel, int keep)
{
    // With 5 rows and keep 2, three go, from row 2.
    if (pModel->rowCount() > keep)
        pModel->removeRows(keep, pModel->rowCount() - keep);
}

} // namespace ComboModel
