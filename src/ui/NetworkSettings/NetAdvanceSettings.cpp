#include "NetAdvanceSettings.h"
#include "ui_DlgAdvanceSettings.h"

#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>

using namespace Vantic;

CNetAdvanceSettings::CNetAdvanceSettings(CUiContext& context, int userID, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_userID(userID)
    , m_pForm(std::make_unique<Ui_DlgAdvanceSettings>())
{
    Ui_DlgAdvanceSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(340, 220);
    ShowCloseBtn(true);

    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CNetAdvanceSettings::SlotSettings);

    for (QLineEdit* pEdit : {f.m_plineEdit_DNS1, f.m_plineEdit_DNS2, f.m_plineEdit_HostIP})
        pEdit->setValidator(new CRegExpValidator(static_cast<int>(ConfigRecord::kIPv6Bytes), pEdit));
    f.m_plineEdit_HostPort->setValidator(new CIntValidator(0, 65535, f.m_plineEdit_HostPort));
    f.m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

void CNetAdvanceSettings::ShowNetAdvanceInfo()
{
    Ui_DlgAdvanceSettings& f = *m_pForm;
    f.m_plineEdit_DNS1->setText(CNetAdvanceSettingsLogic::AddressText(m_block, NetAdvance::kDns1));
    f.m_plineEdit_DNS2->setText(CNetAdvanceSettingsLogic::AddressText(m_block, NetAdvance::kDns2));
    f.m_plineEdit_HostIP->setText(
        CNetAdvanceSettingsLogic::AddressText(m_block, NetAdvance::kAlarmHost));
    f.m_plineEdit_HostPort->setText(QString::number(CNetAdvanceSettingsLogic::Port(m_block)));
}

void CNetAdvanceSettings::SlotSettings()
{
    Ui_DlgAdvanceSettings& f = *m_pForm;
    CNetAdvanceSettingsLogic::tagInput input;
    input.dns1 = f.m_plineEdit_DNS1->text();
    input.dns2 = f.m_plineEdit_DNS2->text();
    input.host = f.m_plineEdit_HostIP->text();
    input.port = f.m_plineEdit_HostPort->text();
    const CNetAdvanceSettingsLogic::tagRefusal refusal =
        CNetAdvanceSettingsLogic::Confirm(m_block, input);
    if (refusal.field != CNetAdvanceSettingsLogic::FIELD_NONE) {
        QLineEdit* pField = refusal.field == CNetAdvanceSettingsLogic::FIELD_DNS1   ? f.m_plineEdit_DNS1
                            : refusal.field == CNetAdvanceSettingsLogic::FIELD_DNS2 ? f.m_plineEdit_DNS2
                                                                                    : f.m_plineEdit_HostIP;
        if (refusal.focus)
            pField->setFocus();
        CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(refusal.text), nullptr);
        return;
    }
    accept();
}

void CNetAdvanceSettings::keyPressEvent(QKeyEvent* event)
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
