/*
 * Lists channels as checkable rows and hands back the schedule records of the ticked ones.
 * AddChannel stores each record as user data beside its unchecked box, and CheckedRecords reads
 * both back by role. Confirm only accepts, so the caller collects the records afterwards.
 */
#include "ui/NvrServer/NVRScheCopy.h"
#include "ui_NVRScheCopy.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

NVRScheCopy::NVRScheCopy(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui_NVRScheCopy>())
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(402, 412);
    ShowCloseBtn(true);
    m_pForm->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_pForm->m_ptableWidgetStream->SetHeaderCheckState(0, false);
    // Drops all existing connections of the button's clicked signal, so SlotSettings alone answers
    // it.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &NVRScheCopy::SlotSettings);
}

// Defined here because the unique_ptr needs the complete form type to delete it.
NVRScheCopy::~NVRScheCopy() = default;

CTableView* NVRScheCopy::Table() const
{
    return m_pForm->m_ptableWidgetStream;
}

void NVRScheCopy::AddChannel(const QString& text, int record)
{
    CTableView* table = Table();
    const int row = table->AppendRow();
    table->SetItemText(row, 0, text);
    table->SetItemCheckState(row, 0, false);
    table->SetItemData(row, 0, record, Qt::UserRole);
}

std::vector<int> NVRScheCopy::CheckedRecords() const
{
    std::vector<int> records;
    CTableView* table = Table();
    for (int row = 0; row < table->RowCount(); ++row) {
        if (table->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            records.push_back(table->GetItemData(row, 0, Qt::UserRole).toInt());
    }
    return records;
}

void NVRScheCopy::SlotSettings()
{
    accept();
}
