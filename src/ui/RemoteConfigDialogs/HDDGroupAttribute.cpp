#include "ui/RemoteConfigDialogs/HDDGroupAttribute.h"

#include "ui_HDDGroupAttribute.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

CHDDGroupAttribute::CHDDGroupAttribute(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::HDDGroupAttribute>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(466, 465);
    ShowCloseBtn(true);
    CTableView* table = m_pForm->m_ptableWidget_Channel;
    table->SetColumnCount(1);
    table->SetHeaderText(0, tr("All"));
    table->SetHeaderCheckState(0, false);
    connect(m_pForm->m_pcomboBoxGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CHDDGroupAttribute::GetGroupNO);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CHDDGroupAttribute::SaveHDDGroupInfo);
}

CHDDGroupAttribute::~CHDDGroupAttribute() = default;

void CHDDGroupAttribute::SetGroupTable(const CHDDGroupEdit::Table& table, int analogCount,
                                       const std::uint8_t* ipParams)
{
    m_edit = CHDDGroupEdit(table);
    m_analogCount = analogCount;
    m_pIPParams = ipParams;
}

void CHDDGroupAttribute::ShowHDDGroupInfo()
{
    // Filling the list fires its change while no slot is shown, which does nothing.
    for (const CHDDGroupEdit::Group& group : CHDDGroupEdit::Groups(m_edit.Result()))
        m_pForm->m_pcomboBoxGroup->addItem(group.text, group.slot);
    m_rows = CHDDGroupEdit::Rows(m_analogCount, m_pIPParams);
    CTableView* table = m_pForm->m_ptableWidget_Channel;
    table->ClearAll();
    for (const CHDDGroupEdit::Row& row : m_rows) {
        const int at = table->AppendRow();
        table->SetItemText(at, 0, row.text);
        table->SetItemCheckState(at, 0, false);
        table->SetItemData(at, 0, row.index, Qt::UserRole);
    }
    // The marks shown are those of the group the list shows; slot 0 when it lists none.
    const QVariant current = m_pForm->m_pcomboBoxGroup->currentData();
    m_shownSlot = current.isValid() ? current.toInt() : 0;
    ShowRelatedChannelInfo();
}

void CHDDGroupAttribute::ShowRelatedChannelInfo()
{
    if (m_shownSlot < 0)
        return;
    const std::vector<bool> marks = m_edit.Marks(m_shownSlot, m_rows);
    CTableView* table = m_pForm->m_ptableWidget_Channel;
    for (int row = 0; row < table->GetRowCount() && row < int(m_rows.size()); ++row) {
        const int index = m_rows[std::size_t(row)].index;
        if (index >= 0 && index < 64)
            table->SetItemCheckState(row, 0, marks[std::size_t(row)]);
    }
}

void CHDDGroupAttribute::StoreMarks()
{
    CTableView* table = m_pForm->m_ptableWidget_Channel;
    std::vector<bool> marks;
    for (int row = 0; row < table->GetRowCount() && row < int(m_rows.size()); ++row)
        marks.push_back(table->GetItemData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked);
    m_edit.Store(m_shownSlot, m_rows, marks);
}

void CHDDGroupAttribute::GetGroupNO(int index)
{
    const QVariant data = m_pForm->m_pcomboBoxGroup->itemData(index);
    if (!data.isValid())
        return;
    const int slot = data.toInt();
    if (slot == m_shownSlot || slot < 0 || m_shownSlot < 0 || m_shownSlot > 15)
        return;
    StoreMarks();
    m_shownSlot = slot;
    ShowRelatedChannelInfo();
}

void CHDDGroupAttribute::SaveHDDGroupInfo()
{
    if (m_shownSlot < 0)
        return;
    StoreMarks();
    accept();
}
