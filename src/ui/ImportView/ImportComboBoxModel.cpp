#include "ImportComboBoxModel.h"

#include "ui/Tree/DeviceModel.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QDebug>

CImportComboBoxModel::CImportComboBoxModel()
{
    appendRow(new QStandardItem(tr("All")));
}

CImportComboBoxModel::~CImportComboBoxModel() = default;

QStandardItem* CImportComboBoxModel::DeviceItem(int sourceRow) const
{
    const std::shared_ptr<Vantic::CDevice> pDevice = m_pSource->GetDevice(sourceRow).Lock();
    if (pDevice == nullptr) {
        qDebug("tno---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        return nullptr;
    }
    return new QStandardItem(Vantic::CharArrayToQString(pDevice->GetDeviceInfoCopy().Name));
}

bool CImportComboBoxModel::SetSourceModel(DeviceModel* pSource)
{
    if (pSource == nullptr)
        return false;
    if (m_pSource != nullptr)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = pSource;
    if (rowCount() > 1)
        removeRows(1, rowCount() - 1);
    for (int row = 0; row < m_pSource->rowCount(); ++row) {
        if (QStandardItem* pItem = DeviceItem(row))
            appendRow(pItem);
    }
    connect(m_pSource, &QAbstractItemModel::dataChanged, this,
            &CImportComboBoxModel::dataChanged);
    connect(m_pSource, &QAbstractItemModel::rowsInserted, this,
            &CImportComboBoxModel::rowsInserted);
    connect(m_pSource, &QAbstractItemModel::rowsRemoved, this,
            &CImportComboBoxModel::rowsRemoved);
    return true;
}

void CImportComboBoxModel::dataChanged(const QModelIndex& topLeft,
                                       const QModelIndex& bottomRight)
{
    if (topLeft.column() != 0)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex source = topLeft.sibling(row, 0);
        if (!source.isValid())
            break;
        if (QStandardItem* pItem = item(row + 1))
            pItem->setText(source.data().toString());
    }
}

void CImportComboBoxModel::rowsInserted(const QModelIndex&, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (!m_pSource->index(row, 0).isValid())
            continue;
        if (QStandardItem* pItem = DeviceItem(row))
            insertRow(row + 1, pItem);
    }
}

void CImportComboBoxModel::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    removeRows(first + 1, last - first + 1);
}
