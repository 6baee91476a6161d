#include "ConfirmUpgradeDialog.h"

#include "AddDvrLoginThread.h"
#include "DeviceFormUtil.h"
#include "ImportGroupUtil.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/PushButton.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/Utilities/TextUtil.h"

#include <devlink/Devlink.h>

#include <QLineEdit>

#include <cstring>

namespace {
constexpr std::size_t kUserEntries = 32;
constexpr std::size_t kUserEntryBytes = 792;
constexpr std::size_t kUserNameBytes = 32;
constexpr std::size_t kPasswordBytes = 16;
} // namespace

CConfirmUpgradeDialog::CConfirmUpgradeDialog(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                             QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_hDevice(hDevice)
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

bool CConfirmUpgradeDialog::UserTableMatches(const std::uint8_t* table, std::size_t sizeBytes,
                                             const QByteArray& userName,
                                             const QByteArray& password)
{
    char typed[kPasswordBytes + 1] = {};
    std::memcpy(typed, password.constData(),
                std::min(static_cast<std::size_t>(password.size()), kPasswordBytes));
    for (std::size_t i = 0; i < kUserEntries; ++i) {
        const std::size_t offset = 4 + i * kUserEntryBytes;
        if (offset + kUserEntryBytes > sizeBytes)
            break;
        const char* entry = reinterpret_cast<const char*>(table + offset);
        const QByteArray name(entry, static_cast<int>(strnlen(entry, kUserNameBytes)));
        if (name == userName)
            return std::memcmp(typed, entry + kUserNameBytes, kPasswordBytes) == 0;
    }
    return false;
}

bool CConfirmUpgradeDialog::MayUpgrade()
{
    return ImportGroup::HasPermission(ImportGroup::PermissionDeviceManagement, -1);
}

void CConfirmUpgradeDialog::OnConfirmUpgrade()
{
    // Whoever opens the dialog, only a device manager starts an upgrade.
    if (!MayUpgrade()) {
        reject();
        return;
    }
    const QString password = m_pNewPasswordLEdit->text();
    if (RefuseQuote(m_pNewPasswordLEdit, password))
        return;
    bool matched = false;
    if (const std::shared_ptr<Vantic::CDevice> pDevice = m_hDevice.Lock()) {
        auto pTable = std::make_unique<Vantic::CRemoteCfgApi::UserConfigBlock>();
        pTable->fill(0);
        const QByteArray userName = Vantic::ToByteArray(pDevice->GetDeviceInfoCopy().UserName);
        const int userId = pDevice->GetUserID();
        int readResult = -1;
        RunBehindBusyDialog(
            [&] { readResult = Vantic::CRemoteCfgApi::GetUserConfig(userId, *pTable); }, this);
        if (readResult == 0)
            matched = UserTableMatches(pTable->data(), pTable->size(), userName,
                                       Vantic::ToByteArray(password));
    }
    if (matched) {
        accept();
        return;
    }
    std::int32_t error = static_cast<std::int32_t>(DLK_GetLastError());
    QString text = tr("Password mismatch!");
    if (error != 0)
        text += Vantic::ToQString(DLK_GetErrorMsg(&error));
    if (CBusinessInterfaceMgr* pBusiness = CBusinessInterfaceMgr::GetInstance())
        pBusiness->ShowInformation(text, this);
}
