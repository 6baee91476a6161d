#include "ui/RemoteConfigDialogs/AuxAlarmAction.h"

#include "ui_AuxAlarmAction.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include <QHeaderView>

namespace {

void FillAuxTable(CTableView* table, const std::vector<CAuxAlarmActionEdit::Row>& rows)
{
    table->ClearAll();
    table->SetColumnCount(1);
    for (const CAuxAlarmActionEdit::Row& row : rows) {
        const int at = table->AppendRow();
        table->SetItemText(at, 0, row.text);
        table->SetItemCheckState(at, 0, row.checked);
    }
}

std::vector<bool> AuxMarks(const CTableView* table)
{
    std::vector<bool> marks;
    for (int row = 0; row < table->GetRowCount(); ++row)
        marks.push_back(table->GetIndex(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return marks;
}

} // namespace

CAuxAlarmAction::CAuxAlarmAction(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::CAuxAlarmAction>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(450, 480);
    ShowCloseBtn(true);
    m_pForm->m_ptableWidget_Alarmout->header()->hide();
    m_pForm->m_ptableWidget_Record->header()->hide();
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CAuxAlarmAction::OnSaveActionInfo);
    connect(m_pForm->m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CAuxAlarmAction::OnAlarmCheckChanged);
}

CAuxAlarmAction::~CAuxAlarmAction() = default;

void CAuxAlarmAction::ShowActionInfo(std::vector<std::uint8_t> block, int kind, int analogCount,
                                     const std::array<bool, 96>& outputExists)
{
    m_pEdit = std::make_unique<CAuxAlarmActionEdit>(std::move(block), kind, analogCount, outputExists);
    Ui::CAuxAlarmAction& f = *m_pForm;
    const std::uint32_t mask = m_pEdit->Mask();
    f.m_pcheckBox_Monitor->setChecked(mask & CAuxAlarmActionEdit::Monitor);
    f.m_pcheckBox_Audio->setChecked(mask & CAuxAlarmActionEdit::Audio);
    f.m_pcheckBox_Upcenter->setChecked(mask & CAuxAlarmActionEdit::UploadCenter);
    f.m_pcheckBox_Alarmout->setChecked(mask & CAuxAlarmActionEdit::AlarmOutput);
    f.m_pcheckBox_Email->setChecked(mask & CAuxAlarmActionEdit::Email);
    f.m_pWerelessAlarmCheck->setChecked(mask & CAuxAlarmActionEdit::WirelessSounder);
    f.m_pPicToFtpAlarmCheck->setChecked(mask & CAuxAlarmActionEdit::PictureToFtp);
    FillAuxTable(f.m_ptableWidget_Record, m_pEdit->CameraRows());
    FillAuxTable(f.m_ptableWidget_Alarmout, m_pEdit->OutputRows());
    OnAlarmCheckChanged(0);
}

std::vector<std::uint8_t> CAuxAlarmAction::GetActionInfo() const
{
    return m_pEdit != nullptr ? m_pEdit->Result() : std::vector<std::uint8_t>();
}

void CAuxAlarmAction::OnAlarmCheckChanged(int)
{
    m_pForm->m_ptableWidget_Alarmout->setEnabled(m_pForm->m_pcheckBox_Alarmout->isChecked());
}

void CAuxAlarmAction::OnSaveActionInfo()
{
    Ui::CAuxAlarmAction& f = *m_pForm;
    std::uint32_t mask = 0;
    const std::pair<QCheckBox*, std::uint32_t> boxes[] = {
        {f.m_pcheckBox_Monitor, CAuxAlarmActionEdit::Monitor},
        {f.m_pcheckBox_Audio, CAuxAlarmActionEdit::Audio},
        {f.m_pcheckBox_Upcenter, CAuxAlarmActionEdit::UploadCenter},
        {f.m_pcheckBox_Alarmout, CAuxAlarmActionEdit::AlarmOutput},
        {f.m_pcheckBox_Email, CAuxAlarmActionEdit::Email},
        {f.m_pWerelessAlarmCheck, CAuxAlarmActionEdit::WirelessSounder},
        {f.m_pPicToFtpAlarmCheck, CAuxAlarmActionEdit::PictureToFtp}};
    for (const auto& [box, bit] : boxes) {
        if (box->isChecked())
            mask |= bit;
    }
    if (m_pEdit != nullptr)
        m_pEdit->Save(mask, AuxMarks(f.m_ptableWidget_Alarmout), AuxMarks(f.m_ptableWidget_Record));
    accept();
}
