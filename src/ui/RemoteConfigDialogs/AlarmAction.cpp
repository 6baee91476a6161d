/*
 * Edits what one alarm input triggers: linked actions, alarm outputs, recording cameras and a PTZ
 * call per camera. The widgets are a view on a CAlarmActionEdit, which holds the block.
 * SetAlarmAction loads it; the PTZ fields show one camera at a time and are written back on each
 * camera change, while the action boxes and both tables are written only on Confirm. The opener
 * fetches the block with GetAlarmAction once the dialog was accepted.
 */
#include "ui/RemoteConfigDialogs/AlarmAction.h"

#include "ui_AlarmAction.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include <QHeaderView>

namespace {

// The NVR server keeps at most this many recording channels per input.
constexpr std::uint16_t kServerType = 2301;
constexpr int kServerRecordLimit = 8;

// Row n of the table is element n of rows. Marks reads the checks back by the same position and
// Save relies on it, so the table must not be sorted or filtered.
void FillTable(CTableView* table, const std::vector<CAlarmActionEdit::Row>& rows)
{
    table->ClearAll();
    table->SetColumnCount(1);
    table->header()->hide();
    for (const CAlarmActionEdit::Row& row : rows) {
        const int at = table->AppendRow();
        table->SetItemText(at, 0, row.text);
        table->SetItemCheckState(at, 0, row.checked);
    }
}

std::vector<bool> Marks(const CTableView* table)
{
    std::vector<bool> marks;
    for (int row = 0; row < table->GetRowCount(); ++row)
        marks.push_back(table->GetIndex(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return marks;
}

} // namespace

CAlarmAction::CAlarmAction(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::DlgAlarmAction>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(480, 590);
    ShowCloseBtn(true);
    Ui::DlgAlarmAction& f = *m_pForm;
    for (QCheckBox* box : {f.m_pcheckBox_Preset, f.m_pcheckBox_Patrol, f.m_pcheckBox_Pattern})
        box->setChecked(false);
    for (QSpinBox* spin : {f.m_pspinBox_Preset, f.m_pspinBox_Patrol, f.m_pspinBox_Pattern})
        spin->setEnabled(false);
    // An edit on an empty block, so that m_pEdit is valid before SetAlarmAction replaces it.
    m_pEdit = std::make_unique<CAlarmActionEdit>(CAlarmActionEdit::Block{}, CAlarmActionEdit::Sources{});
    connect(f.m_pcheckBox_Preset, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePreset);
    connect(f.m_pcheckBox_Patrol, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePatrol);
    connect(f.m_pcheckBox_Pattern, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePattern);
    connect(f.m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this, &CAlarmAction::SetAlarmOutState);
    SetConfirmAccepts(false);
    // With the earlier connections gone, only SaveAlarmActionInfo handles Confirm, and it closes
    // the dialog after storing.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CAlarmAction::SaveAlarmActionInfo);
}

CAlarmAction::~CAlarmAction() = default;

void CAlarmAction::SetAlarmAction(const CAlarmActionEdit::Block& block,
                                  const CAlarmActionEdit::Sources& sources, std::uint16_t deviceType,
                                  bool ftpLinkage, DecoderLayout layout)
{
    m_pEdit = std::make_unique<CAlarmActionEdit>(block, sources);
    m_deviceType = deviceType;
    Ui::DlgAlarmAction& f = *m_pForm;
    const std::uint32_t mask = m_pEdit->Mask();
    f.m_pcheckBox_Audio->setChecked(mask & CAlarmActionEdit::Audio);
    f.m_pcheckBox_Email->setChecked(mask & CAlarmActionEdit::Email);
    f.m_pcheckBox_Upcenter->setChecked(mask & CAlarmActionEdit::UploadCenter);
    f.m_pcheckBox_Monitor->setChecked(mask & CAlarmActionEdit::Monitor);
    f.m_pcheckBox_Alarmout->setChecked(mask & CAlarmActionEdit::AlarmOutput);
    f.m_pPicToFtpAlarmCheck->setVisible(ftpLinkage);
    f.m_pPicToFtpAlarmCheck->setChecked(ftpLinkage && (mask & CAlarmActionEdit::PictureToFtp));
    FillTable(f.m_ptableWidget_Alarmout, m_pEdit->OutputRows());
    FillTable(f.m_ptableWidget_Record, m_pEdit->CameraRows());
    // Called by hand because setChecked sends no signal when the box already had that state, and
    // the table would then keep its old enabling.
    SetAlarmOutState();
    {
        // On a repeated call the combo box is already connected. Without the blocker, adding the
        // first camera could run GetChannelNO, which would store the PTZ fields of the previous
        // block into the new edit.
        const QSignalBlocker blocker(f.m_pcomboBox_Channel);
        f.m_pcomboBox_Channel->clear();
        for (const CAlarmActionEdit::Row& camera : m_pEdit->CameraRows())
            f.m_pcomboBox_Channel->addItem(camera.text, camera.index);
    }
    // The item data is the camera's index in the block, which can differ from the combo row.
    m_iCurChannel = f.m_pcomboBox_Channel->count() > 0 ? f.m_pcomboBox_Channel->itemData(0).toInt() : 0;
    ShowPTZInfo();
    connect(f.m_pcomboBox_Channel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAlarmAction::GetChannelNO, Qt::UniqueConnection);
    // UniqueConnection, here and above, lets SetAlarmAction run again without a slot being called
    // twice per change.
    connect(f.m_ptableWidget_Record->model(), &QAbstractItemModel::dataChanged, this,
            &CAlarmAction::OnClickTree, Qt::UniqueConnection);
    if (layout == DecoderLayout::On) {
        // Hidden boxes keep what they hold, so their stored bits survive Confirm.
        for (QWidget* widget :
             {static_cast<QWidget*>(f.label_74), static_cast<QWidget*>(f.frame_15),
              static_cast<QWidget*>(f.label_76), static_cast<QWidget*>(f.m_pcomboBox_Channel),
              static_cast<QWidget*>(f.m_pcheckBox_Preset), static_cast<QWidget*>(f.m_pcheckBox_Patrol),
              static_cast<QWidget*>(f.m_pcheckBox_Pattern), static_cast<QWidget*>(f.m_pspinBox_Preset),
              static_cast<QWidget*>(f.m_pspinBox_Patrol), static_cast<QWidget*>(f.m_pspinBox_Pattern),
              static_cast<QWidget*>(f.m_pcheckBox_Email), static_cast<QWidget*>(f.m_pcheckBox_Monitor),
              static_cast<QWidget*>(f.label_75), static_cast<QWidget*>(f.m_ptableWidget_Record)})
            widget->hide();
        setFixedSize(380, 440);
    }
    // Only hidden: the box keeps its state, so Confirm writes the Monitor bit back as it was
    // loaded.
    if (m_deviceType == kServerType)
        f.m_pcheckBox_Monitor->hide();
}

CAlarmActionEdit::Block CAlarmAction::GetAlarmAction() const
{
    // PTZ changes enter the edit at each camera change, so after a cancel the block may be partly
    // edited; use it only after Accepted.
    return m_pEdit->Result();
}

void CAlarmAction::ShowPTZInfo()
{
    Ui::DlgAlarmAction& f = *m_pForm;
    const CAlarmActionEdit::Ptz ptz = m_pEdit->PtzOf(m_iCurChannel);
    // Each check runs its exclusion, so of several stored calls the last one shows.
    f.m_pcheckBox_Preset->setChecked(ptz.preset);
    f.m_pcheckBox_Patrol->setChecked(ptz.patrol);
    f.m_pcheckBox_Pattern->setChecked(ptz.pattern);
    // Set even for calls that are off, since StorePtz writes all three numbers back. A stored 0
    // arrives here as 1.
    f.m_pspinBox_Preset->setValue(ptz.presetNumber);
    f.m_pspinBox_Patrol->setValue(ptz.patrolNumber);
    f.m_pspinBox_Pattern->setValue(ptz.patternNumber);
}

// Keeps at most one of the three PTZ calls on; which is 0 for preset, 1 for patrol, 2 for pattern.
// Checking patrol while preset is on unchecks preset, which re-enters here with 0, finds the box
// off, disables its spin box and returns, so the recursion ends there.
void CAlarmAction::ChangeState(int which)
{
    Ui::DlgAlarmAction& f = *m_pForm;
    QCheckBox* boxes[3] = {f.m_pcheckBox_Preset, f.m_pcheckBox_Patrol, f.m_pcheckBox_Pattern};
    QSpinBox* spins[3] = {f.m_pspinBox_Preset, f.m_pspinBox_Patrol, f.m_pspinBox_Pattern};
    const bool on = boxes[which]->isChecked();
    spins[which]->setEnabled(on);
    if (!on)
        return;
    for (int other = 0; other < 3; ++other) {
        if (other == which)
            continue;
        boxes[other]->setChecked(false);
        spins[other]->setEnabled(false);
    }
}

void CAlarmAction::ChangeStatePreset() { ChangeState(0); }
void CAlarmAction::ChangeStatePatrol() { ChangeState(1); }
void CAlarmAction::ChangeStatePattern() { ChangeState(2); }

void CAlarmAction::SetAlarmOutState()
{
    // The table is only disabled: its checks remain, and Confirm still saves them.
    m_pForm->m_ptableWidget_Alarmout->setEnabled(m_pForm->m_pcheckBox_Alarmout->isChecked());
}

void CAlarmAction::StorePtz()
{
    Ui::DlgAlarmAction& f = *m_pForm;
    CAlarmActionEdit::Ptz ptz;
    ptz.preset = f.m_pcheckBox_Preset->isChecked();
    ptz.patrol = f.m_pcheckBox_Patrol->isChecked();
    ptz.pattern = f.m_pcheckBox_Pattern->isChecked();
    ptz.presetNumber = f.m_pspinBox_Preset->value();
    ptz.patrolNumber = f.m_pspinBox_Patrol->value();
    ptz.patternNumber = f.m_pspinBox_Pattern->value();
    m_pEdit->SetPtz(m_iCurChannel, ptz);
}

void CAlarmAction::GetChannelNO(int index)
{
    const int channel = m_pForm->m_pcomboBox_Channel->itemData(index).toInt();
    if (index < 0 || channel == m_iCurChannel)
        return;
    // The order matters: going from camera index 0 to 2, the fields are stored under 0, then the
    // current index becomes 2, and only then are the fields loaded again.
    StorePtz();
    m_iCurChannel = channel;
    ShowPTZInfo();
}

// Keeps the server's recording table within its limit by walking it from the top and clearing each
// check past the eighth. With rows 0 to 7 on, checking row 9 clears row 9; with rows 0 to 2 and 4
// to 8 on, checking row 3 clears row 8.
void CAlarmAction::OnClickTree(const QModelIndex&, const QModelIndex&)
{
    if (m_deviceType != kServerType || m_limiting)
        return;
    // Clearing a check changes the model and can lead back into this slot; the flag makes that
    // inner call return.
    m_limiting = true;
    CTableView* table = m_pForm->m_ptableWidget_Record;
    int checked = 0;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetIndex(row, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        if (++checked > kServerRecordLimit)
            table->SetItemCheckState(row, 0, false);
    }
    m_limiting = false;
}

void CAlarmAction::SaveAlarmActionInfo()
{
    Ui::DlgAlarmAction& f = *m_pForm;
    std::uint32_t mask = 0;
    const std::pair<QCheckBox*, std::uint32_t> boxes[] = {
        {f.m_pcheckBox_Monitor, CAlarmActionEdit::Monitor},
        {f.m_pcheckBox_Audio, CAlarmActionEdit::Audio},
        {f.m_pcheckBox_Upcenter, CAlarmActionEdit::UploadCenter},
        {f.m_pcheckBox_Alarmout, CAlarmActionEdit::AlarmOutput},
        {f.m_pcheckBox_Email, CAlarmActionEdit::Email},
        {f.m_pPicToFtpAlarmCheck, CAlarmActionEdit::PictureToFtp}};
    for (const auto& [box, bit] : boxes) {
        if (box->isChecked())
            mask |= bit;
    }
    // Save and StorePtz write different bytes of the block; both must come before accept(), after
    // which the opener reads the result.
    m_pEdit->Save(mask, Marks(f.m_ptableWidget_Alarmout), Marks(f.m_ptableWidget_Record));
    StorePtz();
    accept();
}
