#include "ModifyPasswordDialog.h"

#include "AddDvrLoginThread.h"
#include "ui/ClientConfig/DeviceDeploymentSettings.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"

#include "module/InfoMgr/CapabilitySet/DeviceAccountAccess.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QLineEdit>

#include <string>

namespace {
// What the device's password record holds.
constexpr int kPasswordBytes = 16;

bool IsPlainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}
} // namespace

CModifyPasswordDialog::CModifyPasswordDialog(CUiContext& context,
                                             const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                             QWidget* parent)
    : CBaseDialog(parent, true, true, false, true, true)
    , m_hDevice(hDevice)
    , m_context(context)
{
    m_form = BuildDeviceForm(GetContentFrame(), "ModifyPasswordClass",
                             tr("Current password is insecure, please change the password."),
                             tr("New Password:"), tr("Confirm Password:"));
    ShowCloseBtn(false);
    ShowLeftBtn(false);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    SetTitle(tr("Warning"));
    m_form.password->setMaxLength(kPasswordBytes);
    m_form.confirmation->setMaxLength(kPasswordBytes);
    FillDeviceForm(m_form, m_hDevice);
    connect(ConfirmButton(), &QPushButton::clicked, this,
            &CModifyPasswordDialog::OnModifyPassword);
    SetConfirmBtnText(tr("Confirm"));
}

CModifyPasswordDialog::~CModifyPasswordDialog() = default;

void CModifyPasswordDialog::OnModifyPassword()
{
    const QString newPassword = m_form.password->text();
    const QString again = m_form.confirmation->text();
    if (RefuseQuote(m_form.password, newPassword) || RefuseQuote(m_form.confirmation, again))
        return;
    if (newPassword.isEmpty()) {
        ShowFieldTip(m_form.password, tr("Password cannot be empty."));
        return;
    }
    // The device keeps 16 bytes of plain ASCII; anything else would be stored and sent
    // differently.
    if (!IsPlainAscii(newPassword)) {
        ShowFieldTip(m_form.password,
                     tr("Password can contain only letters, digits and ASCII symbols."));
        return;
    }
    if (newPassword != again) {
        ShowFieldTip(m_form.confirmation, tr("The password you typed do not match."));
        return;
    }
    const QString factory = m_context.Get<CDeviceDeploymentSettings>()->FactoryPassword();
    if (!factory.isEmpty() && newPassword == factory) {
        m_form.confirmation->setFocus();
        ShowFieldTip(m_form.password, tr("Please do not use original password!"));
        m_form.confirmation->setFocus();
        return;
    }

    if (CDeviceCallQueue::IsBusyFor(this))
        return;
    // The change, the stored password and the new login run on the pool behind the busy
    // view, which offers no Cancel while the device logs in again; the messages come once
    // the device has answered.
    const auto failed = [this](const QString& reason) {
        ShowMessageBox(tr("Information"), tr("Password changed failed!"), this);
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->AddEventListItem(tr("Password changed failed!") + reason);
        accept();
    };
    // A change the device did not answer is no failure: it may still take effect, and the
    // device's next login takes whichever password it holds.
    const auto unanswered = [this](const QString& text) {
        ShowMessageBox(tr("Information"), text, this);
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->AddEventListItem(text);
        accept();
    };
    const auto succeeded = [this] {
        ShowMessageBox(tr("Information"), tr("Password changed successfully!"), this, true);
        accept();
    };
    RunBehindBusyDialog(
        this,
        [hDevice = m_hDevice, password = newPassword.toLatin1().toStdString()] {
            Vantic::CDeviceAccountAccess::Outcome outcome;
            const std::shared_ptr<Vantic::CDevice> pDevice = hDevice.Lock();
            if (pDevice == nullptr)
                return outcome;
            const std::string userName = pDevice->GetDeviceInfoCopy().UserName;
            outcome = Vantic::CDeviceAccountAccess::SetUserPassword(pDevice->GetUserID(),
                                                                   userName, password);
            if (outcome.ok) {
                pDevice->SetPassword(password);
                pDevice->Logout();
                // A failed second login leaves the device to the background login threads.
                CAddDvrLoginThread::LoginAndCheckUpgrade(hDevice);
            } else if (outcome.fate == Vantic::DeviceWriteFate::Held) {
                // The login stays as it is; the next one tries the new password too.
                pDevice->SetPendingPassword(password);
            }
            return outcome;
        },
        nullptr, BusyCancel::NotOffered)
        .OnResult([failed, unanswered,
                   succeeded](const Vantic::CDeviceAccountAccess::Outcome& outcome) {
            if (outcome.ok) {
                succeeded();
                return;
            }
            if (outcome.fate == Vantic::DeviceWriteFate::Held) {
                unanswered(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
                return;
            }
            failed(Vantic::ToQString(
                Vantic::CDeviceAccountAccess::ErrorText(outcome.error).c_str()));
        })
        // The device's answer is the answer, though the second login ran past the wait.
        .OnEnd([failed, unanswered, succeeded](DeviceCallEnd end, const CDeviceCallToken& call) {
            switch (CDeviceWriteEnd::ActionFate(call)) {
            case Vantic::DeviceWriteFate::Answered:
                succeeded();
                return;
            case Vantic::DeviceWriteFate::Refused:
                failed(QString());
                return;
            case Vantic::DeviceWriteFate::Held:
                unanswered(CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
                return;
            default:
                failed(CDeviceCallQueue::NoAnswerText());
                return;
            }
        })
        .Start();
}
