#include "ui/Tree/NVRComboBoxModel.h"

#include "ui/Tree/ComboModelUtil.h"
#include "ui/Tree/NVRModel.h"

#include "module/Log/Log.h"

CNVRComboBoxModel::CNVRComboBoxModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

bool CNVRComboBoxModel::InsertNameRow(int sourceRow, int row)
{
    tagServerLoginInfo info;
    if (!m_pSource->GetNVRLoginInfo(sourceRow, info)) {
        VANTIC_LOG(Vantic::LOG_LEVEL_ERR, "tno---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        return false;
    }
    insertRow(std::min(row, rowCount()), new QStandardItem(info.Name));
    return true;
}

bool CNVRComboBoxModel::SetSourceModel(NVRModel* pSource)
{
    if (pSource == nullptr)
        return false;
    ComboModel::Follow<CNVRComboBoxModel>(nullptr, this, m_connections);
    m_pSource = pSource;
    removeRows(0, rowCount());
    for (int row = 0; row < pSource->rowCount(); ++row)
        InsertNameRow(row, rowCount());
    ComboModel::Follow(pSource, this, m_connections);
    return true;
}

void CNVRComboBoxModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (m_pSource == nullptr || topLeft.column() != 0)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex source = m_pSource->index(row, 0);
        if (!source.isValid())
            break;
        setData(index(row, 0), source.data(), Qt::DisplayRole);
    }
}

void CNVRComboBoxModel::rowsInserted(const QModelIndex&, int first, int last)
{
    if (m_pSource == nullptr)
        return;
    for (int row = first; row <= last; ++row) {
        if (m_pSource->index(row, 0).isValid())
            InsertNameRow(row, row);
    }
}

void CNVRComboBoxModel::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
        removeRows(first, last - first + 1);
}
