#include "EmailUserSettings.h"
#include "ui_DlgEmailUserSettings.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>

using namespace Vantic;

CEmailUserSettings::CEmailUserSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgEmailUserSettings>())
{
    Ui_DlgEmailUserSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(370, 220);
    ShowCloseBtn(true);

    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CEmailUserSettings::SlotSettings);

    f.m_plineEdit_UserName->setValidator(new CRegExpValidator(
        static_cast<int>(EmailAccount::kNameBytes), f.m_plineEdit_UserName));
    f.m_plineEdit_Address->setValidator(new CRegExpValidator(
        static_cast<int>(EmailAccount::kAddressBytes), f.m_plineEdit_Address));
    // Only the address is edited; the name travels in the hidden row.
    f.label_UserName->hide();
    f.m_plineEdit_UserName->hide();
}

CEmailUserSettings::~CEmailUserSettings() = default;

void CEmailUserSettings::SetAccount(const ConfigBlock<EmailAccount::kBytes>& account)
{
    m_logic.SetAccount(account);
}

void CEmailUserSettings::ShowAccountInfo()
{
    m_pForm->m_plineEdit_UserName->setText(m_logic.Name());
    m_pForm->m_plineEdit_Address->setText(m_logic.Address());
}

void CEmailUserSettings::SlotSettings()
{
    Ui_DlgEmailUserSettings& f = *m_pForm;
    const CEmailUserSettingsLogic::tagRefusal refusal =
        m_logic.Confirm(f.m_plineEdit_UserName->text(), f.m_plineEdit_Address->text());
    if (refusal.field != CEmailUserSettingsLogic::FIELD_NONE) {
        QLineEdit* pField = refusal.field == CEmailUserSettingsLogic::FIELD_NAME
                                ? f.m_plineEdit_UserName
                                : f.m_plineEdit_Address;
        pField->setFocus();
        CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(refusal.text), nullptr);
        return;
    }
    accept();
}

void CEmailUserSettings::keyPressEvent(QKeyEvent* event)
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
