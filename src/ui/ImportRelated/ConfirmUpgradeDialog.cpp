#include "ConfirmUpgradeDialog.h"

#include "DeviceFormUtil.h"
#include "ImportGroupUtil.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/Public/PushButton.h"

#include "module/InfoMgr/CapabilitySet/DeviceAccountAccess.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QLineEdit>

#include <string>

CConfirmUpgradeDialog::CConfirmUpgradeDialog(CUiContext& context,
                                             const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                             QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_hDevice(hDevice)
    , m_context(context)
{
    ShowCloseBtn(true);
    ShowLeftBtn(false);
    DeviceForm form = BuildDeviceForm(GetContentFrame(), "ConfirmUpgradeClass",
                                      QString(30, ' ') + tr("Upgrade now?"), tr("Password:"));
    m_pNickNameLEdit = form.name;
    m_pIpLEdit = form.address;
    m_pUserNameLEdit = form.userName;
    m_pNewPasswordLEdit = form.password;
    setFixedSize(350, 300);
    SetTitle(tr("Warning"));
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this,
            &CConfirmUpgradeDialog::OnConfirmUpgrade);
    m_pNewPasswordLEdit->setMaxLength(16);
    FillDeviceForm(form, m_hDevice);
}

CConfirmUpgradeDialog::~CConfirmUpgradeDialog() = default;

bool CConfirmUpgradeDialog::MayUpgrade(CUiContext& context)
{
    return ImportGroup::HasPermission(context, ImportGroup::PermissionDeviceManagement, -1);
}

void CConfirmUpgradeDialog::OnConfirmUpgrade()
{
    // Whoever opens the dialog, only a device manager starts an upgrade.
    if (!MayUpgrade(m_context)) {
        reject();
        return;
    }
    const QString password = m_pNewPasswordLEdit->text();
    if (RefuseQuote(m_pNewPasswordLEdit, password))
        return;
    if (CDeviceCallQueue::IsBusyFor(this))
        return;
    // The device's user table is read on the pool behind the busy view.
    RunBehindBusyDialog(
        this,
        [hDevice = m_hDevice, typed = Vantic::ToByteArray(password).toStdString()] {
            Vantic::CDeviceAccountAccess::Outcome outcome;
            const std::shared_ptr<Vantic::CDevice> pDevice = hDevice.Lock();
            if (pDevice == nullptr)
                return outcome;
            const std::string userName =
                Vantic::ToByteArray(Vantic::CharArrayToQString(pDevice->GetDeviceInfoCopy().UserName))
                    .toStdString();
            return Vantic::CDeviceAccountAccess::CheckUserPassword(pDevice->GetUserID(),
                                                                   userName, typed);
        })
        .OnResult([this](const Vantic::CDeviceAccountAccess::Outcome& outcome) {
            if (outcome.ok) {
                accept();
                return;
            }
            QString text = tr("Password mismatch!");
            if (outcome.error != 0)
                text += Vantic::ToQString(
                    Vantic::CDeviceAccountAccess::ErrorText(outcome.error).c_str());
            if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
                pBusiness->ShowInformation(text, this);
        })
        // Unchecked is not confirmed: the dialog stays open.
        .OnEnd([this](DeviceCallEnd end) {
            if (CBusinessInterfaceMgr* pBusiness = m_context.Business();
                pBusiness != nullptr && end == DeviceCallEnd::TimedOut)
                pBusiness->ShowInformation(CDeviceCallQueue::NoAnswerText(), this);
        })
        .Start();
}
