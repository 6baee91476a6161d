#include "AddDvrDialog.h"

#include "AddDeviceThread.h"
#include "ui/ClientConfig/DeviceDeploymentSettings.h"
#include "ImportGroupUtil.h"
#include "ModifyPasswordDialog.h"
#include "ui_AddDvrDialog.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/ClientConfig/TempSettings.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PasswordLineEdit.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/ValidateLineEdit.h"
#include "ui/LiveDialogs/DeviceBroadCastModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/dscv/QtDscv.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <atomic>
#include <map>

using namespace Vantic;

namespace {

constexpr int kPermissionGroupManagement = 301;
constexpr int kErrorNotEncoder = 0x1010A;
constexpr int kErrorDeviceExists = 0x1010B;
// The device library's number for a user name or password the device refused.
constexpr uint32_t kErrorAccountRefused = 1;
void ShowTip(QWidget* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height() / 2)), text, field);
}

// The batch adds of one UI context whose thread has not ended yet; the context holds it.
struct CBatchAddCount
{
    std::atomic<int> running{0};
};

} // namespace

CAddDvrDialog::CAddDvrDialog(CUiContext& context, const CHandle<CDevice>& hDevice, QWidget* parent)
    : CBaseDialog(parent, true, true, true, true, true)
    , m_context(context)
    , m_hDevice(hDevice)
    , m_bModify(!hDevice.Empty())
    , m_pForm(std::make_unique<Ui::AddDVRWidgetClass>())
{
    BuildForm();
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    SetLeftBtnText(tr("Online Devices"));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    RefuseCallsWhileAbandoned(this, m_context.Business());
    SetLimits();
    FillProtocols();

    const CTempSettings& settings = ImportGroup::AccountStore(m_context);
    m_pForm->m_pUserNameLEdit->setText(settings.GetValue("Device/UserName").toString());
    m_pForm->m_pPasswordLEdit->setText(settings.GetValue("Device/Password").toString());

    if (!m_bModify) {
        m_pForm->m_pDevSerialLabel->hide();
        m_pForm->m_pDevSerialLEdit->hide();
        m_pForm->m_pImportCheck->show();
        const bool mayImport =
            m_context.Module<CUserMgr>()->HasPermission(kPermissionGroupManagement, -1);
        m_pForm->m_pImportCheck->setEnabled(mayImport);
        m_pForm->m_pImportCheck->setChecked(mayImport);
        DomainStateChanged(0);
        ThirdPartyIPCStateChanged(0);
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnAddDVR);
        m_pForm->m_pCheckDNS->setChecked(false);
        m_pForm->m_pCheckAddThirdIPC->setChecked(false);
        m_pForm->m_pRadioBtnID->setChecked(true);
        m_pForm->labelIP_DNS->setText(
            QCoreApplication::translate("AddDVRWidgetClass", "Device ID:"));
        m_deviceIdLogin = 1;
    } else {
        m_pForm->m_pImportCheck->hide();
        m_pForm->m_pCheckAddThirdIPC->setEnabled(false);
        FillFromDevice();
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnModifyDVR);
    }

    // Connected only now, so filling the fields runs none of them.
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDvrDialog::OnDscvSearch);
    connect(m_pForm->m_pCheckDNS, &QCheckBox::stateChanged, this,
            &CAddDvrDialog::DomainStateChanged);
    connect(m_pForm->m_pCheckDNS, &QCheckBox::clicked, m_pForm->m_pLabelDevName,
            &QWidget::setVisible);
    connect(m_pForm->m_pCheckDNS, &QCheckBox::clicked, m_pForm->m_pDSLEdit, &QWidget::setVisible);
    connect(m_pForm->m_pRadioBtnUvDDNS, &QRadioButton::clicked, this,
            &CAddDvrDialog::OnPrivateDomainChanged);
    connect(m_pForm->m_pRadioBtnIPServer, &QRadioButton::clicked, this,
            &CAddDvrDialog::OnPrivateDomainChanged);
    connect(m_pForm->m_pCheckAddThirdIPC, &QCheckBox::stateChanged, this,
            &CAddDvrDialog::ThirdPartyIPCStateChanged);
    connect(m_pForm->m_pRadioBtnIP, &QRadioButton::clicked, this,
            &CAddDvrDialog::OnLoginTypeChanged);
    connect(m_pForm->m_pRadioBtnID, &QRadioButton::clicked, this,
            &CAddDvrDialog::OnLoginTypeChanged);

    m_pForm->m_pNickNameLEdit->setFocus();
    setFixedSize(370, 410);
    // The private-domain and other-maker choices come only with a record that has them.
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pForm->m_pCheckAddThirdIPC),
                             static_cast<QWidget*>(m_pForm->m_pFactroyTypeLable),
                             static_cast<QWidget*>(m_pForm->m_pFactroyTypeCombox),
                             static_cast<QWidget*>(m_pForm->m_pThirdChannelNum),
                             static_cast<QWidget*>(m_pForm->m_pChannelNumberLineEdit),
                             static_cast<QWidget*>(m_pForm->m_pCheckDNS)})
        pWidget->hide();
}

CAddDvrDialog::~CAddDvrDialog() = default;

void CAddDvrDialog::BuildForm()
{
    auto* pForm = new QWidget(GetContentFrame());
    m_pForm->setupUi(pForm);
    m_pForm->m_pPasswordLEdit->setText(
        m_context.Get<CDeviceDeploymentSettings>()->FactoryPassword());
    AddContentWidget(pForm);
}

void CAddDvrDialog::SetLimits()
{
    m_pForm->m_pNickNameLEdit->setValidator(new CRegExpValidator(32, m_pForm->m_pNickNameLEdit));
    m_pForm->m_pIpLEdit->setValidator(new CRegExpValidator(64, m_pForm->m_pIpLEdit));
    m_pForm->m_pPortLEdit->setMaxLength(5);
    m_pForm->m_pPortLEdit->setValidator(new CIntValidator(1, 65535, m_pForm->m_pPortLEdit));
    m_pForm->m_pPortLEdit->setToolTip(tr("Port No. ranges from 1 to 65535."));
    m_pForm->m_pDSLEdit->setValidator(new CRegExpValidator(255, m_pForm->m_pDSLEdit));
    m_pForm->m_pDSLEdit->setPlaceholderText(
        QCoreApplication::translate("AddDVRWidgetClass", "Device Name / Serial No."));
    m_pForm->m_pUserNameLEdit->setValidator(new CRegExpValidator(32, m_pForm->m_pUserNameLEdit));
    m_pForm->m_pPasswordLEdit->setMaxLength(16);
    m_pForm->m_pChannelNumberLineEdit->setMaxLength(2);
    m_pForm->m_pChannelNumberLineEdit->setValidator(
        new CIntValidator(1, 64, m_pForm->m_pChannelNumberLineEdit));
    m_pForm->m_pChannelNumberLineEdit->setToolTip(tr("Channel No. ranges from 1 to 64."));
}

void CAddDvrDialog::FillProtocols()
{
    std::map<int, std::string> types;
    m_context.Module<CScreenhubPlugin>()->GetFactoryType(types);
    for (const auto& [protocol, name] : types) {
        m_protocols.insert(m_pForm->m_pFactroyTypeCombox->count(), protocol);
        m_pForm->m_pFactroyTypeCombox->addItem(ToQString(name.c_str()));
    }
}

void CAddDvrDialog::FillFromDevice()
{
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    if (pDevice == nullptr)
        return;
    const tagDeviceData data = pDevice->GetDeviceInfoCopy();
    QString address;
    QString port;
    if (data.CompanyType == 0) {
        m_pForm->m_pFactroyTypeLable->hide();
        m_pForm->m_pFactroyTypeCombox->hide();
        m_pForm->m_pThirdChannelNum->hide();
        m_pForm->m_pChannelNumberLineEdit->hide();
        const bool viaServer = data.LoginType == DEVICE_LOGIN_IPSERVER
                               || data.LoginType == DEVICE_LOGIN_DDNS;
        if (viaServer) {
            (data.LoginType == DEVICE_LOGIN_IPSERVER ? m_pForm->m_pRadioBtnIPServer
                                                     : m_pForm->m_pRadioBtnUvDDNS)
                ->setChecked(true);
            DomainStateChanged(Qt::Checked);
            m_pForm->m_pCheckDNS->setChecked(true);
            address = CharArrayToQString(data.IPServerAddr);
            port = QString::number(data.ServerPort);
        } else {
            DomainStateChanged(Qt::Unchecked);
            m_pForm->m_pCheckDNS->setChecked(false);
            address = CharArrayToQString(data.Address);
            port = QString::number(data.Port);
            const bool byId = data.LoginType == DEVICE_LOGIN_TUNNEL;
            (byId ? m_pForm->m_pRadioBtnID : m_pForm->m_pRadioBtnIP)->setChecked(true);
            m_pForm->labelIP_DNS->setText(
                byId ? QCoreApplication::translate("AddDVRWidgetClass", "Device ID:")
                     : QCoreApplication::translate("AddDVRWidgetClass", "IP/DDNS:"));
            m_deviceIdLogin = byId ? 1 : 0;
        }
    } else {
        m_pForm->m_pFactroyTypeLable->show();
        m_pForm->m_pFactroyTypeCombox->show();
        m_pForm->m_pThirdChannelNum->show();
        m_pForm->m_pChannelNumberLineEdit->show();
        m_pForm->m_pCheckDNS->setEnabled(false);
        ThirdPartyIPCStateChanged(Qt::Checked);
        m_pForm->m_pCheckDNS->setChecked(false);
        m_pForm->m_pCheckAddThirdIPC->setChecked(true);
        address = CharArrayToQString(data.Address);
        port = QString::number(data.Port);
    }
    m_pForm->m_pNickNameLEdit->setText(CharArrayToQString(data.Name));
    m_pForm->m_pIpLEdit->setText(address);
    m_pForm->m_pPortLEdit->setText(port);
    m_pForm->m_pUserNameLEdit->setText(CharArrayToQString(data.UserName));
    m_pForm->m_pPasswordLEdit->setText(CharArrayToQString(data.UserPwd));
    m_pForm->m_pDSLEdit->setText(CharArrayToQString(data.IDForLoginIPServer));
    m_pForm->m_pDSLEdit->setCursorPosition(0);
    m_pForm->m_pDevSerialLEdit->setText(CharArrayToQString(data.Identifier));
    m_pForm->m_pDevSerialLEdit->setCursorPosition(0);
}

void CAddDvrDialog::SetDeviceAddress(const QString& address, const QString& port)
{
    m_pForm->m_pIpLEdit->setText(address);
    m_pForm->m_pPortLEdit->setText(port);
    if (address.isEmpty())
        return;
    m_pForm->m_pRadioBtnIP->setChecked(true);
    m_pForm->labelIP_DNS->setText(QCoreApplication::translate("AddDVRWidgetClass", "IP/DDNS:"));
    m_deviceIdLogin = 0;
}

void CAddDvrDialog::SetDiscoveredDevices(const QList<DSCV_DEVICE_INFO>& devices)
{
    m_discovered = devices;
}

bool CAddDvrDialog::IsImportToGroup() const
{
    return m_pForm->m_pImportCheck->isChecked();
}

void CAddDvrDialog::DomainStateChanged(int state)
{
    if (m_bModify) {
        m_pForm->m_pDevSerialLabel->show();
        m_pForm->m_pDevSerialLEdit->show();
    }
    m_pForm->m_pPortLEdit->clear();
    m_pForm->m_pIpLEdit->clear();
    const bool privateDomain = state == Qt::Checked;
    m_pForm->m_pProTypeLabel->setVisible(privateDomain);
    m_pForm->m_pRadioBtnUvDDNS->setVisible(privateDomain);
    m_pForm->m_pRadioBtnIPServer->setVisible(privateDomain);
    if (privateDomain) {
        m_pForm->labelIP_DNS->setText(
            QCoreApplication::translate("AddDVRWidgetClass", "Server Address:"));
        m_pForm->labelPort->setText(
            QCoreApplication::translate("AddDVRWidgetClass", "Server Port:"));
        if (m_pForm->m_pRadioBtnIPServer->isChecked()) {
            m_pForm->m_pLabelDevName->setText(
                QCoreApplication::translate("AddDVRWidgetClass", "Device ID:"));
            m_pForm->m_pDSLEdit->setPlaceholderText(
                QCoreApplication::translate("AddDVRWidgetClass", "Device Name / Serial No."));
        } else {
            m_pForm->m_pLabelDevName->setText(
                QCoreApplication::translate("AddDVRWidgetClass", "Device Domain Name:"));
            m_pForm->m_pIpLEdit->setText(m_context.Get<CDeviceDeploymentSettings>()->DdnsHost());
            m_pForm->m_pPortLEdit->setText("80");
            m_pForm->m_pDSLEdit->setPlaceholderText(QString());
        }
    } else {
        m_pForm->labelIP_DNS->setText(QCoreApplication::translate("AddDVRWidgetClass", "IP/DDNS:"));
        m_pForm->labelPort->setText(QCoreApplication::translate("AddDVRWidgetClass", "Port:"));
        m_pForm->m_pPortLEdit->setText("8000");
        m_pForm->m_pLabelDevName->hide();
        m_pForm->m_pDSLEdit->hide();
    }
    m_pForm->m_pNickNameLEdit->setFocus();
}

void CAddDvrDialog::ThirdPartyIPCStateChanged(int state)
{
    const bool otherMaker = state == Qt::Checked;
    m_pForm->m_pFactroyTypeLable->setVisible(otherMaker);
    m_pForm->m_pFactroyTypeCombox->setVisible(otherMaker);
    m_pForm->m_pThirdChannelNum->setVisible(otherMaker);
    m_pForm->m_pChannelNumberLineEdit->setVisible(otherMaker);
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    m_pForm->m_pCheckDNS->setEnabled(!otherMaker && pDevice == nullptr);
    if (!otherMaker || pDevice == nullptr)
        return;
    // The combo box shows the record's protocol and the field its channel count.
    const tagDeviceData data = pDevice->GetDeviceInfoCopy();
    std::vector<CHandle<CChannel>> channels;
    pDevice->GetChannels(channels);
    m_pForm->m_pChannelNumberLineEdit->setText(QString::number(channels.size()));
    for (auto it = m_protocols.cbegin(); it != m_protocols.cend(); ++it) {
        if (it.value() == data.CompanyType) {
            m_pForm->m_pFactroyTypeCombox->setCurrentIndex(it.key());
            break;
        }
    }
}

void CAddDvrDialog::OnPrivateDomainChanged(bool)
{
    DomainStateChanged(Qt::Checked);
}

void CAddDvrDialog::OnLoginTypeChanged(bool)
{
    const bool byAddress = m_pForm->m_pRadioBtnIP->isChecked();
    m_pForm->labelIP_DNS->setText(
        byAddress ? QCoreApplication::translate("AddDVRWidgetClass", "IP/DDNS:")
                  : QCoreApplication::translate("AddDVRWidgetClass", "Device ID:"));
    m_deviceIdLogin = byAddress ? 0 : 1;
}

bool CAddDvrDialog::ReadFields(Fields& fields)
{
    fields.name = m_pForm->m_pNickNameLEdit->text().trimmed();
    fields.address = m_pForm->m_pIpLEdit->text().trimmed();
    fields.port = m_pForm->m_pPortLEdit->text().trimmed().toUShort();
    fields.userName = m_pForm->m_pUserNameLEdit->text().trimmed();
    fields.password = m_pForm->m_pPasswordLEdit->text();
    if (fields.name.isEmpty()) {
        ShowTip(m_pForm->m_pNickNameLEdit, tr("Nick name cannot be empty."));
        return false;
    }
    const bool nameTaken =
        !m_context.Module<CDeviceMgr>()->GetDeviceByName(ToStdString(fields.name)).Empty();
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    const bool ownName = pDevice != nullptr
                         && CharArrayToQString(pDevice->GetDeviceInfoCopy().Name) == fields.name;
    if (nameTaken && !ownName) {
        ShowTip(m_pForm->m_pNickNameLEdit, tr("This nick name already exist."));
        return false;
    }
    if (fields.address.isEmpty()) {
        ShowTip(m_pForm->m_pIpLEdit, tr("Address cannot be empty."));
        return false;
    }
    if (fields.address.contains('\'')) {
        ShowTip(m_pForm->m_pIpLEdit, tr("Address cannot contain the following symbol (')."));
        return false;
    }
    fields.idText = m_pForm->m_pDSLEdit->text().trimmed();
    if (fields.userName.isEmpty()) {
        ShowTip(m_pForm->m_pUserNameLEdit, tr("User name cannot be empty."));
        return false;
    }
    if (fields.userName.contains('\'')) {
        ShowTip(m_pForm->m_pUserNameLEdit,
                tr("User name cannot contain the following symbol (')."));
        return false;
    }
    if (fields.password.contains('\'')) {
        ShowTip(m_pForm->m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
        return false;
    }
    if (fields.port == 0) {
        ShowTip(m_pForm->m_pPortLEdit, tr("Port No. ranges from 1 to 65535."));
        return false;
    }
    if (m_pForm->m_pCheckAddThirdIPC->isChecked()) {
        fields.channelCount = m_pForm->m_pChannelNumberLineEdit->text().toInt();
        if (fields.channelCount < 1 || fields.channelCount > 64) {
            ShowTip(m_pForm->m_pChannelNumberLineEdit, tr("Channel No. ranges from 1 to 64."));
            return false;
        }
    }
    return true;
}

int CAddDvrDialog::CurrentProtocol() const
{
    return m_protocols.value(m_pForm->m_pFactroyTypeCombox->currentIndex(), 0);
}

QString CAddDvrDialog::WithDdnsSuffix(const QString& address) const
{
    if (address.contains('.'))
        return address;
    return address + m_context.Get<CDeviceDeploymentSettings>()->DdnsSuffix();
}

bool CAddDvrDialog::IsAccountRefusal(uint64_t errorCode)
{
    const uint32_t kind = static_cast<uint32_t>(errorCode >> 32);
    return (kind & 0xFFFFu) == Vantic::ERROR_LIBRARY_DEVLINK
           && static_cast<uint32_t>(errorCode & 0xFFFFFFFFu) == kErrorAccountRefused;
}

void CAddDvrDialog::ReportLoginRefusal(const CHandle<CDevice>& hDevice) const
{
    // A device that went meanwhile has nothing to report.
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    const uint64_t code = pDevice->GetErrorCode();
    const int kind = static_cast<int>(code >> 32);
    const int number = static_cast<int>(code & 0xFFFFFFFFu);
    // Other failures stay quiet: the shell's login threads try the device again.
    if (number == kErrorNotEncoder || number == kErrorDeviceExists)
        m_context.Business()->ShowErrorCode(kind, number,
                                            CharArrayToQString(pDevice->GetDeviceInfoCopy().Name),
                                            QString(), parentWidget());
}

void CAddDvrDialog::RememberAccount(const QString& userName, const QString& password)
{
    CTempSettings& settings = ImportGroup::AccountStore(m_context);
    settings.SetValue("Device/UserName", userName);
    settings.SetValue("Device/Password", password);
}

CDeviceEditCase::Fields CAddDvrDialog::CaseFields(const Fields& fields) const
{
    using Route = CDeviceEditCase::Route;
    CDeviceEditCase::Fields out;
    out.name = ToStdString(fields.name);
    out.address = ToStdString(fields.address);
    out.port = fields.port;
    out.userName = ToStdString(fields.userName);
    out.password = fields.password.toStdString();
    const bool byIpAddress = IsValidIPv4(fields.address) || IsValidIPv6(fields.address);
    if (m_pForm->m_pCheckDNS->isChecked()) {
        out.route = m_pForm->m_pRadioBtnUvDDNS->isChecked() ? Route::DDNS : Route::IPServer;
        out.identifier = ToStdString(fields.idText);
    } else if (m_deviceIdLogin != 0) {
        out.route = Route::Tunnel;
    } else if (!byIpAddress) {
        out.route = Route::Domain;
        out.address = ToStdString(WithDdnsSuffix(fields.address));
    } else if (m_pForm->m_pCheckAddThirdIPC->isChecked()) {
        out.route = Route::Foreign;
        out.manufacturer = CurrentProtocol();
        out.channelCount = fields.channelCount;
    } else {
        out.route = Route::Address;
    }
    return out;
}

void CAddDvrDialog::OnAddDVR()
{
    if (IsBusy())
        return;
    Fields fields;
    if (!ReadFields(fields))
        return;
    // The record, the login and the firmware question run on the pool behind the busy
    // view, which offers no Cancel while the device logs in; the dialog goes on once the
    // device has answered.
    RunBehindBusyDialog(
        this,
        [pModule = &m_context.ModuleContext(), caseFields = CaseFields(fields)] {
            return CDeviceEditCase::Add(*pModule, caseFields, CDeviceEditCase::UpgradeCheck::Ask);
        },
        nullptr, BusyCancel::NotOffered)
        .OnResult([this, fields](const CDeviceEditCase::AddOutcome& added) {
            OnAdded(fields, added);
        })
        .OnEnd([this, name = fields.name](DeviceCallEnd end) {
            ReportUnanswered(m_context.Business(), name, end, this);
        })
        .Start();
}

void CAddDvrDialog::OnAdded(const Fields& fields, const CDeviceEditCase::AddOutcome& added)
{
    if (added.hDevice.Empty() && added.errorCode != 0) {
        reject();
        const int number = static_cast<int>(added.errorCode & 0xFFFFFFFFu);
        m_context.Business()->ShowEventInformation(
            m_context.ErrorTexts()->GetErrorText(static_cast<uint32_t>(MakeErrorKind(2, 0)),
                                                 number),
            parentWidget());
        return;
    }
    const CHandle<CDevice> hDevice = added.hDevice;
    std::shared_ptr<CDevice> pAdded = hDevice.Lock();
    if (pAdded == nullptr) {
        // Removed meanwhile: nothing left to list.
        accept();
        return;
    }
    const bool foreign = pAdded->IsForeign();
    const uint64_t loginError = pAdded->GetErrorCode();
    pAdded.reset();
    if (!foreign && !added.loggedIn && IsAccountRefusal(loginError)) {
        // The device refused the account: nothing is listed, and the operator corrects
        // the password in the same dialog.
        const QString text = m_context.ErrorTexts()->GetErrorText(
            static_cast<uint32_t>(loginError >> 32),
            static_cast<int>(loginError & 0xFFFFFFFFu));
        RunBehindBusyDialog(
            this,
            [pModule = &m_context.ModuleContext(), hDevice] {
                CDeviceEditCase::Remove(*pModule, hDevice);
            },
            nullptr, BusyCancel::NotOffered)
            .OnResult([this, text] {
                ShowTip(m_pForm->m_pPasswordLEdit, text);
                // The tip goes when the busy view hands the focus back: the notice stays.
                m_context.Business()->ShowEventInformation(text, this);
            })
            .OnEnd([this, text](DeviceCallEnd) {
                m_context.Business()->ShowEventInformation(text, this);
            })
            .Start();
        return;
    }
    if (!foreign) {
        if (!added.loggedIn)
            ReportLoginRefusal(hDevice);
        const QString factory = m_context.Get<CDeviceDeploymentSettings>()->FactoryPassword();
        if (added.loggedIn && !factory.isEmpty() && fields.password == factory) {
            CModifyPasswordDialog change(m_context, hDevice, this);
            change.exec();
        }
    }
    // Looked up again: the password dialog ran the event loop.
    pAdded = hDevice.Lock();
    if (pAdded != nullptr) {
        m_addedDeviceLsh = pAdded->GetDeviceInfoCopy().LSH;
        // Arming waits on the device: nobody waits for it.
        RunDeviceWorkDetached([pModule = &m_context.ModuleContext(), hDevice] {
            CDeviceEditCase::Arm(*pModule, hDevice);
        });
        RememberAccount(fields.userName, fields.password);
    }
    accept();
}

void CAddDvrDialog::OnModifyDVR()
{
    if (IsBusy())
        return;
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    // Gone means removed while the dialog was open: nothing to rewrite.
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    if (pDevice == nullptr)
        return;
    if (m_context.Module<CPreviewMgr>()->IsDeviceWorking(pDevice->GetDeviceInfoCopy().LSH)) {
        pBusiness->ShowInformation(tr("There is some channel at preview or recording in "
                                      "this device, please stop it before proceeding!"),
                                   this);
        return;
    }
    // The modify logs the device out, which would cut the broadcast short.
    const auto* pBroadcast = qobject_cast<DeviceBroadCastModel*>(
        m_context.Models()->GetModel(MODEL_BROADCAST_DEVICE));
    if (pBroadcast != nullptr
        && pBroadcast->IsDeviceInBroadcast(
            static_cast<unsigned int>(pDevice->GetDeviceInfoCopy().LSH))) {
        pBusiness->ShowInformation(
            tr("The device is proceeding voice talk broadcast, please stop first."), this);
        return;
    }
    Fields fields;
    if (!ReadFields(fields))
        return;
    // The logout, the new record and the login run on the pool behind the busy view.
    RunBehindBusyDialog(
        this,
        [pModule = &m_context.ModuleContext(), hDevice = m_hDevice,
         caseFields = CaseFields(fields)] {
            return CDeviceEditCase::Modify(*pModule, hDevice, caseFields);
        },
        nullptr, BusyCancel::NotOffered)
        .OnResult([this, fields](const CDeviceEditCase::ModifyOutcome& modified) {
            OnModified(fields, modified);
        })
        .OnEnd([this, name = fields.name](DeviceCallEnd end) {
            ReportUnanswered(m_context.Business(), name, end, this);
        })
        .Start();
}

void CAddDvrDialog::OnModified(const Fields& fields,
                               const CDeviceEditCase::ModifyOutcome& modified)
{
    if (!modified.rewritten) {
        reject();
        return;
    }
    if (!modified.loggedIn)
        ReportLoginRefusal(m_hDevice);
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    if (pDevice == nullptr)
        return;
    // The device list follows the registry, which announced the new record.
    m_addedDeviceLsh = pDevice->GetDeviceInfoCopy().LSH;
    RememberAccount(fields.userName, fields.password);
    accept();
}

QList<DSCV_DEVICE_INFO> CAddDvrDialog::ChooseOnlineDevices(CUiContext& context, QWidget* parent)
{
    return QtDscv::ChooseOnline(context, Dscv::ModeEncoders, parent);
}

void CAddDvrDialog::OnDscvSearch()
{
    TakeDiscovered(ChooseOnlineDevices(m_context, this));
}

void CAddDvrDialog::TakeDiscovered(const QList<DSCV_DEVICE_INFO>& chosen)
{
    if (chosen.size() == 1) {
        const DSCV_DEVICE_INFO& info = chosen.first();
        if (m_pForm->m_pCheckDNS->isChecked()) {
            m_pForm->m_pIpLEdit->clear();
            m_pForm->m_pPortLEdit->setText("8000");
            m_pForm->m_pDSLEdit->setText(ToQString(info.SerialNumber));
            m_pForm->m_pDSLEdit->setCursorPosition(0);
        } else {
            m_pForm->m_pIpLEdit->setText(ToQString(info.IPv4Address));
            m_pForm->m_pPortLEdit->setText(QString::number(info.Port));
        }
        m_pForm->m_pNickNameLEdit->setFocus();
    } else if (chosen.size() > 1) {
        EnterBatchMode();
        SetDiscoveredDevices(chosen);
    }
}

void CAddDvrDialog::EnterBatchMode()
{
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pForm->label_2), static_cast<QWidget*>(m_pForm->m_pNickNameLEdit),
          static_cast<QWidget*>(m_pForm->labelIP_DNS), static_cast<QWidget*>(m_pForm->m_pIpLEdit),
          static_cast<QWidget*>(m_pForm->labelPort), static_cast<QWidget*>(m_pForm->m_pPortLEdit),
          static_cast<QWidget*>(m_pForm->m_pLabelDevName),
          static_cast<QWidget*>(m_pForm->m_pDSLEdit), static_cast<QWidget*>(m_pForm->m_pCheckDNS)})
        pWidget->hide();
    ShowLeftBtn(false);
    m_pForm->m_pUserNameLEdit->setFocus();
    setFixedSize(320, 200);
    m_batchMode = true;
    disconnect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnAddDVR);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnBatchAddDVR);
}

void CAddDvrDialog::OnBatchAddDVR()
{
    const QString userName = m_pForm->m_pUserNameLEdit->text().trimmed();
    const QString password = m_pForm->m_pPasswordLEdit->text();
    if (userName.isEmpty()) {
        ShowTip(m_pForm->m_pUserNameLEdit, tr("User name cannot be empty."));
        return;
    }
    if (userName.contains('\'')) {
        ShowTip(m_pForm->m_pUserNameLEdit,
                tr("User name cannot contain the following symbol (')."));
        return;
    }
    if (password.isEmpty()) {
        ShowTip(m_pForm->m_pPasswordLEdit, tr("Password cannot be empty."));
        return;
    }
    if (password.contains('\'')) {
        ShowTip(m_pForm->m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
        return;
    }
    accept();
    StartBatchAdd(m_context, m_discovered, userName, password, IsImportToGroup(), parentWidget());
}

int CAddDvrDialog::BatchAddsRunning(CUiContext& context)
{
    return context.Get<CBatchAddCount>()->running.load();
}

void CAddDvrDialog::StartBatchAdd(CUiContext& context, const QList<DSCV_DEVICE_INFO>& devices,
                                  const QString& userName, const QString& password,
                                  bool importToGroup, QWidget* owner)
{
    // The run outlives the dialog: the page that opened it owns the thread, and the
    // busy view is opened over the page, not run in a nested loop.
    auto* pThread = new CAddDeviceThread(context, devices, userName, password,
                                         CAddDeviceThread::KindDevice, importToGroup, owner);
    CBatchAddCount* pCount = context.Get<CBatchAddCount>();
    const QPointer<QWidget> reportParent(owner);
    connect(pThread, &CAddDeviceThread::SignalAddEnd, pThread,
            [pContext = &context, reportParent](QList<uint>, QStringList failedEntries,
                                                bool limitReached) {
                ReportAddEnd(*pContext, failedEntries, limitReached, reportParent);
            });
    connect(pThread, &CAddDeviceThread::SignalImportEnd, pThread,
            [pContext = &context, reportParent](QStringList importFailures) {
                ReportImportEnd(*pContext, importFailures, reportParent);
            });
    ChaseDialog* pBusy = OpenBusyView(owner, tr("Adding..."), true);
    const QPointer<ChaseDialog> busy(pBusy);
    connect(pBusy, &QDialog::rejected, pThread, [pThread, busy] {
        // A cancelled run reports nothing.
        pThread->Stop();
        QObject::disconnect(pThread, &CAddDeviceThread::SignalAddEnd, nullptr, nullptr);
        QObject::disconnect(pThread, &CAddDeviceThread::SignalImportEnd, nullptr, nullptr);
        if (busy != nullptr)
            busy->deleteLater();
    });
    connect(pThread, &QThread::finished, pThread, [pThread, busy, pCount] {
        if (busy != nullptr) {
            busy->hide();
            busy->deleteLater();
        }
        pThread->deleteLater();
        --pCount->running;
    });
    ++pCount->running;
    pThread->start();
}

void CAddDvrDialog::ReportAddEnd(CUiContext& context, const QStringList& failedEntries,
                                 bool limitReached, QWidget* parent)
{
    CBusinessInterfaceMgr* pBusiness = context.Business();
    if (failedEntries.isEmpty() && !limitReached) {
        pBusiness->ShowInformation(tr("Add succeed!"), parent);
        return;
    }
    QString text = tr("Add failed!");
    if (limitReached)
        text += " " + tr("Devices number already achieved maximum.");
    text += " " + tr("The failed device(s) are:");
    for (const QString& entry : failedEntries)
        text += "\n" + entry;
    pBusiness->ShowEventInformation(text, parent);
}

void CAddDvrDialog::ReportImportEnd(CUiContext& context, const QStringList& importFailures,
                                    QWidget* parent)
{
    CBusinessInterfaceMgr* pBusiness = context.Business();
    if (importFailures.isEmpty()) {
        pBusiness->ShowInformation(tr("Import succeed!"), parent);
        return;
    }
    QString text = tr("Import failed!") + " " + tr("The import failed device(s) are:");
    for (const QString& entry : importFailures)
        text += "\n" + entry;
    pBusiness->ShowEventInformation(text, parent);
}

void CAddDvrDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_bModify)
            OnModifyDVR();
        else if (m_batchMode)
            OnBatchAddDVR();
        else
            OnAddDVR();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
