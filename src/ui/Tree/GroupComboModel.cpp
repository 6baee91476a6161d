#include "ui/Tree/GroupComboModel.h"

#include "ui/Tree/ComboModelUtil.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Public/UiCommon.h"

#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

GroupComboModel::GroupComboModel(bool withAllRow)
    : QStandardItemModel(nullptr)
    , m_bWithAllRow(withAllRow)
{
    if (withAllRow) {
        auto* pItem = new QStandardItem(tr("All Group"));
        pItem->setData(-1, Qt::UserRole);
        appendRow(pItem);
    }
}

void GroupComboModel::InsertGroupRow(int sourceRow, int row)
{
    const Vantic::CHandle<Vantic::CGroup> hGroup = m_pSource->GetGroup(sourceRow);
    const std::shared_ptr<Vantic::CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return;
    const Vantic::tagGroupData* pData = pGroup->GetGroupInfo();
    insertRow(row, ComboModel::NewRow(Vantic::CharArrayToQString(pData->Name), pData->LSH));
}

bool GroupComboModel::SetSourceModel(CGroupModel* pSource)
{
    if (pSource == nullptr)
        return false;
    ComboModel::Follow<GroupComboModel>(nullptr, this, m_connections);
    m_pSource = pSource;
    ComboModel::RemoveRowsFrom(this, Offset());
    for (int row = 0; row < pSource->rowCount(); ++row)
        InsertGroupRow(row, rowCount());
    ComboModel::Follow(pSource, this, m_connections);
    return true;
}

void GroupComboModel::dataChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    int type = -1;
    if (m_pSource == nullptr || topLeft.column() != 0 || !m_pSource->GetItemType(topLeft, type)
        || type != 0)
        return;
    const QString text = topLeft.data().toString();
    setData(index(topLeft.row() + Offset(), 0), text, Qt::DisplayRole);
    setData(index(topLeft.row() + Offset(), 0), UiToolkit::PlainToolTip(text), Qt::ToolTipRole);
}

void GroupComboModel::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (m_pSource == nullptr)
        return;
    for (int row = first; row <= last; ++row) {
        int type = -1;
        if (m_pSource->GetItemType(m_pSource->index(row, 0, parent), type) && type == 0)
            InsertGroupRow(row, row + Offset());
    }
}

void GroupComboModel::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
        removeRows(first + Offset(), last - first + 1);
}
