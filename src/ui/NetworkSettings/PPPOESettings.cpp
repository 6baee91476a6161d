/*
 * Shows the PPPoE block in a form and writes the edited account back into the dialog's copy.
 * ShowPPPoEInfo fills the widgets from m_block; the Confirm button and the Enter keys both lead to
 * SlotSettings, which hands the texts to CPPPOESettingsLogic::Confirm and closes the dialog only
 * if nothing is refused.
 */
#include "PPPOESettings.h"
#include "ui_DlgPPPOESettings.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>

using namespace Vantic;

CPPPOESettings::CPPPOESettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgPPPOESettings>())
{
    Ui_DlgPPPOESettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(340, 260);
    ShowCloseBtn(true);

    // Drops whatever was connected to the click before, so that it cannot close the dialog ahead
    // of the checks. It has to come before the connect below, which it would otherwise undo as
    // well.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CPPPOESettings::SlotSettings);

    f.m_plineEdit_User->setValidator(new CRegExpValidator(32, f.m_plineEdit_User));
    f.m_plineEdit_Password->setMaxLength(16);
    f.m_plineEdit_ConfirmPassword->setMaxLength(16);
    connect(f.m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CPPPOESettings::SetAllState);
}

CPPPOESettings::~CPPPOESettings() = default;

void CPPPOESettings::ShowPPPoEInfo(bool dhcpOn)
{
    Ui_DlgPPPOESettings& f = *m_pForm;
    const bool enabled = CPPPOESettingsLogic::Enabled(m_block);
    f.m_pcheckBox_Enable->setChecked(enabled);
    f.m_plineEdit_IP->setText(CPPPOESettingsLogic::Address(m_block));
    f.m_plineEdit_User->setText(CPPPOESettingsLogic::UserName(m_block));
    const QString password = CPPPOESettingsLogic::Password(m_block);
    f.m_plineEdit_Password->setText(password);
    // Both boxes get the stored password, so an account left unedited passes the comparison of the
    // two.
    f.m_plineEdit_ConfirmPassword->setText(password);
    // DHCP locks only the switch; the account fields still follow the stored state.
    f.m_pcheckBox_Enable->setEnabled(!dhcpOn);
    // Called directly because stateChanged fires only when the box really changes; a box that
    // already had this state would leave the fields as they were.
    SetFieldsEnabled(enabled);
}

void CPPPOESettings::SetFieldsEnabled(bool enabled)
{
    Ui_DlgPPPOESettings& f = *m_pForm;
    f.m_plineEdit_User->setEnabled(enabled);
    f.m_plineEdit_Password->setEnabled(enabled);
    f.m_plineEdit_ConfirmPassword->setEnabled(enabled);
}

void CPPPOESettings::SetAllState()
{
    SetFieldsEnabled(m_pForm->m_pcheckBox_Enable->isChecked());
}

void CPPPOESettings::SlotSettings()
{
    Ui_DlgPPPOESettings& f = *m_pForm;
    CPPPOESettingsLogic::tagInput input;
    input.enabled = f.m_pcheckBox_Enable->isChecked();
    input.userName = f.m_plineEdit_User->text();
    input.password = f.m_plineEdit_Password->text();
    input.confirm = f.m_plineEdit_ConfirmPassword->text();
    // m_block changes only when this returns FIELD_NONE, so a refused input leaves the earlier
    // values in place.
    const CPPPOESettingsLogic::tagRefusal refusal = CPPPOESettingsLogic::Confirm(m_block, input);
    if (refusal.field != CPPPOESettingsLogic::FIELD_NONE) {
        // Every field other than user and password ends at the confirmation box, so a new Field
        // value needs its own branch here.
        QLineEdit* pField = refusal.field == CPPPOESettingsLogic::FIELD_USER       ? f.m_plineEdit_User
                            : refusal.field == CPPPOESettingsLogic::FIELD_PASSWORD ? f.m_plineEdit_Password
                                                                                   : f.m_plineEdit_ConfirmPassword;
        pField->setFocus();
        CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(refusal.text), nullptr);
        return;
    }
    accept();
}

// Takes the Enter keys away from the base class so that they run the same checks as the button.
void CPPPOESettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
