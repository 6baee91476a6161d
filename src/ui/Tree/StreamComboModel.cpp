#include "ui/Tree/StreamComboModel.h"

#include "ui/Tree/ComboModelUtil.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Public/UiCommon.h"

#include "module/Public/HandleException.h"

StreamComboModel::StreamComboModel(bool withAllRow)
    : QStandardItemModel(nullptr)
    , m_bWithAllRow(withAllRow)
{
    if (withAllRow)
        appendRow(ComboModel::NewRow(tr("All Camera"), -1));
}

void StreamComboModel::InsertCameraRow(int sourceRow, int row)
{
    const Vantic::CHandle<Vantic::CStream> hStream = m_pSource->GetStream(m_nGroupRow, sourceRow);
    const std::shared_ptr<Vantic::CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    const QString text = m_pSource->index(sourceRow, 0, m_groupIndex).data().toString();
    insertRow(std::min(row, rowCount()), ComboModel::NewRow(text, pStream->GetStreamInfo().LSH));
}

bool StreamComboModel::SetSourceModel(CGroupModel* pSource, int groupRow)
{
    if (pSource == nullptr)
        return false;
    QModelIndex groupIndex;
    if (groupRow >= 0) {
        groupIndex = pSource->index(groupRow, 0);
        if (!groupIndex.isValid())
            return false;
    }
    ComboModel::Follow<StreamComboModel>(nullptr, this, m_connections);
    m_pSource = pSource;
    m_groupIndex = groupIndex;
    m_nGroupRow = groupRow;
    ComboModel::RemoveRowsFrom(this, Offset());
    if (groupRow < 0)
        return true;
    for (int row = 0; row < pSource->rowCount(groupIndex); ++row)
        InsertCameraRow(row, rowCount());
    ComboModel::Follow(pSource, this, m_connections);
    return true;
}

void StreamComboModel::dataChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    int type = -1;
    if (m_pSource == nullptr || topLeft.column() != 0 || !topLeft.parent().isValid()
        || topLeft.parent() != QModelIndex(m_groupIndex) || !m_pSource->GetItemType(topLeft, type)
        || type != 1)
        return;
    const QString text = topLeft.data().toString();
    setData(index(topLeft.row() + Offset(), 0), text, Qt::DisplayRole);
    setData(index(topLeft.row() + Offset(), 0), UiToolkit::PlainToolTip(text), Qt::ToolTipRole);
}

void StreamComboModel::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (m_pSource == nullptr || !parent.isValid() || parent != QModelIndex(m_groupIndex))
        return;
    m_nGroupRow = m_groupIndex.row();
    for (int row = first; row <= last; ++row) {
        int type = -1;
        if (m_pSource->GetItemType(m_pSource->index(row, 0, parent), type) && type == 1)
            InsertCameraRow(row, row + Offset());
    }
}

void StreamComboModel::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid()) {
        // The chosen group went: its copied cameras stay, nothing more is followed.
        if (!m_groupIndex.isValid() || first == m_nGroupRow) {
            m_groupIndex = QPersistentModelIndex();
            m_nGroupRow = -1;
        } else {
            m_nGroupRow = m_groupIndex.row();
        }
        return;
    }
    if (parent == QModelIndex(m_groupIndex))
        removeRows(first + Offset(), std::min(last - first + 1, rowCount() - first - Offset()));
}
