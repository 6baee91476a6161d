#include "ui/RemoteConfigDialogs/IPCConfig.h"

#include "ui_IPCConfig.h"
#include "ui_IPCPawwsord.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

namespace {

void ShowRefusal(QWidget* field, const CIPCCameraEdit::Refusal& refusal)
{
    if (refusal.focus)
        field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.text, field);
}

} // namespace

CIPCConfig::CIPCConfig(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CIPC_Config>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(400, 250);
    ShowCloseBtn(true);
    m_pForm->m_plineEdit_Port->setValidator(new CIntValidator(0, 65535, m_pForm->m_plineEdit_Port));
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CIPCConfig::SlotSettings);
}

CIPCConfig::~CIPCConfig() = default;

void CIPCConfig::SetNetInfo(const QString& address, const QString& port, const QString& channelName)
{
    m_address = address;
    m_port = port;
    m_channelName = channelName;
}

void CIPCConfig::ShowNetInfo()
{
    m_pForm->m_plineEdit_IPChannel_1->setText(m_channelName);
    m_pForm->m_plineEdit_IP->setText(m_address);
    m_pForm->m_plineEdit_Port->setText(m_port);
}

void CIPCConfig::SlotSettings()
{
    CIPCCameraEdit::NetRecord record{};
    bool changed = false;
    const CIPCCameraEdit::Refusal refusal =
        CIPCCameraEdit::CheckNet(m_pForm->m_plineEdit_IP->text(), m_pForm->m_plineEdit_Port->text(),
                                 m_address, m_port, &changed, &record);
    if (!refusal.Ok()) {
        ShowRefusal(refusal.field == CIPCCameraEdit::Field::Port
                        ? static_cast<QWidget*>(m_pForm->m_plineEdit_Port)
                        : static_cast<QWidget*>(m_pForm->m_plineEdit_IP),
                    refusal);
        return;
    }
    m_changed = changed;
    if (changed)
        m_record = record;
    accept();
}

CIPCPawwsord::CIPCPawwsord(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CIPC_Pawwsord>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(400, 280);
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CIPCPawwsord::SlotSettings);
}

CIPCPawwsord::~CIPCPawwsord() = default;

void CIPCPawwsord::SetChannelInfo(const QString& channelName, const QString& password)
{
    m_pForm->m_plineEdit_IPChannel_2->setText(channelName);
    m_current = password;
}

void CIPCPawwsord::SlotSettings()
{
    Ui::CIPC_Pawwsord& f = *m_pForm;
    const CIPCCameraEdit::Refusal refusal = CIPCCameraEdit::CheckPassword(
        f.m_plineEdit_OldPassword->text(), f.m_plineEdit_NewPassword->text(),
        f.m_plineEdit_ConfirmPassword->text(), m_current);
    switch (refusal.field) {
    case CIPCCameraEdit::Field::None:
        m_newPassword = f.m_plineEdit_NewPassword->text();
        accept();
        return;
    case CIPCCameraEdit::Field::Old:
        ShowRefusal(f.m_plineEdit_OldPassword, refusal);
        return;
    case CIPCCameraEdit::Field::New:
        ShowRefusal(f.m_plineEdit_NewPassword, refusal);
        return;
    default:
        ShowRefusal(f.m_plineEdit_ConfirmPassword, refusal);
        return;
    }
}
