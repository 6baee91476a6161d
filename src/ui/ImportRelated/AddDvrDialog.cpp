#include "AddDvrDialog.h"

#include "AddDeviceThread.h"
#include "DeviceDeploymentSettings.h"
#include "ImportGroupUtil.h"
#include "ModifyPasswordDialog.h"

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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpacerItem>

#include <atomic>
#include <map>

using namespace Vantic;

namespace {

constexpr int kPermissionGroupManagement = 301;
constexpr int kErrorNotEncoder = 0x1010A;
constexpr int kErrorDeviceExists = 0x1010B;
// The device library's number for a user name or password the device refused.
constexpr uint32_t kErrorAccountRefused = 1;
constexpr int kLabelWidth = 130;
constexpr int kLabelHeight = 20;
constexpr int kEditHeight = 26;

QString FormText(const char* text)
{
    return QCoreApplication::translate("AddDVRWidgetClass", text);
}

QLabel* MakeLabel(QWidget* parent, const char* objectName, const char* text)
{
    auto* pLabel = new QLabel(FormText(text), parent);
    pLabel->setObjectName(objectName);
    pLabel->setFixedSize(kLabelWidth, kLabelHeight);
    return pLabel;
}

template <class TEdit>
TEdit* MakeEdit(QWidget* parent, const char* objectName)
{
    auto* pEdit = new TEdit(parent);
    pEdit->setObjectName(objectName);
    pEdit->setMinimumHeight(kEditHeight);
    return pEdit;
}

QRadioButton* MakeRadio(QWidget* parent, const char* objectName, const char* text, bool checked)
{
    auto* pRadio = new QRadioButton(FormText(text), parent);
    pRadio->setObjectName(objectName);
    pRadio->setMinimumHeight(30);
    pRadio->setChecked(checked);
    return pRadio;
}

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
{
    BuildForm();
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    SetLeftBtnText(tr("Online Devices"));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    SetLimits();
    FillProtocols();

    const CTempSettings& settings = ImportGroup::AccountStore(m_context);
    m_pUserNameLEdit->setText(settings.GetValue("Device/UserName").toString());
    m_pPasswordLEdit->setText(settings.GetValue("Device/Password").toString());

    if (!m_bModify) {
        m_pDevSerialLabel->hide();
        m_pDevSerialLEdit->hide();
        m_pImportCheck->show();
        const bool mayImport =
            m_context.Module<CUserMgr>()->HasPermission(kPermissionGroupManagement, -1);
        m_pImportCheck->setEnabled(mayImport);
        m_pImportCheck->setChecked(mayImport);
        DomainStateChanged(0);
        ThirdPartyIPCStateChanged(0);
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnAddDVR);
        m_pCheckDNS->setChecked(false);
        m_pCheckAddThirdIPC->setChecked(false);
        m_pRadioBtnID->setChecked(true);
        m_pLabelIpDns->setText(FormText("Device ID:"));
        m_deviceIdLogin = 1;
    } else {
        m_pImportCheck->hide();
        m_pCheckAddThirdIPC->setEnabled(false);
        FillFromDevice();
        connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnModifyDVR);
    }

    // Connected only now, so filling the fields runs none of them.
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDvrDialog::OnDscvSearch);
    connect(m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddDvrDialog::DomainStateChanged);
    connect(m_pCheckDNS, &QCheckBox::clicked, m_pLabelDevName, &QWidget::setVisible);
    connect(m_pCheckDNS, &QCheckBox::clicked, m_pDSLEdit, &QWidget::setVisible);
    connect(m_pRadioBtnUvDDNS, &QRadioButton::clicked, this,
            &CAddDvrDialog::OnPrivateDomainChanged);
    connect(m_pRadioBtnIPServer, &QRadioButton::clicked, this,
            &CAddDvrDialog::OnPrivateDomainChanged);
    connect(m_pCheckAddThirdIPC, &QCheckBox::stateChanged, this,
            &CAddDvrDialog::ThirdPartyIPCStateChanged);
    connect(m_pRadioBtnIP, &QRadioButton::clicked, this, &CAddDvrDialog::OnLoginTypeChanged);
    connect(m_pRadioBtnID, &QRadioButton::clicked, this, &CAddDvrDialog::OnLoginTypeChanged);

    m_pNickNameLEdit->setFocus();
    setFixedSize(370, 410);
    // The private-domain and other-maker choices come only with a record that has them.
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pCheckAddThirdIPC),
                             static_cast<QWidget*>(m_pFactroyTypeLable),
                             static_cast<QWidget*>(m_pFactroyTypeCombox),
                             static_cast<QWidget*>(m_pThirdChannelNum),
                             static_cast<QWidget*>(m_pChannelNumberLineEdit),
                             static_cast<QWidget*>(m_pCheckDNS)})
        pWidget->hide();
}

CAddDvrDialog::~CAddDvrDialog() = default;

void CAddDvrDialog::BuildForm()
{
    auto* pForm = new QWidget(GetContentFrame());
    pForm->setObjectName("AddDVRWidgetClass");
    pForm->setWindowTitle(FormText("Form"));
    pForm->resize(372, 460);
    auto* pOuter = new QGridLayout(pForm);
    pOuter->setObjectName("gridLayout_2");
    auto* pGrid = new QGridLayout();
    pGrid->setObjectName("gridLayout");
    pOuter->addLayout(pGrid, 0, 0);
    pOuter->addItem(new QSpacerItem(20, 41, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    m_pCheckDNS = new QCheckBox(FormText("Private Domain"), pForm);
    m_pCheckDNS->setObjectName("m_pCheckDNS");
    m_pCheckDNS->setChecked(true);
    m_pCheckAddThirdIPC = new QCheckBox(FormText("Add Thrid-Party IPC"), pForm);
    m_pCheckAddThirdIPC->setObjectName("m_pCheckAddThirdIPC");
    pGrid->addWidget(m_pCheckDNS, 0, 0);
    pGrid->addWidget(m_pCheckAddThirdIPC, 0, 1);

    m_pNickNameLabel = MakeLabel(pForm, "label_2", "Nick Name:");
    m_pNickNameLEdit = MakeEdit<CValidateLineEdit>(pForm, "m_pNickNameLEdit");
    m_pNickNameLEdit->setFixedHeight(kEditHeight);
    m_pNickNameLEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pGrid->addWidget(m_pNickNameLabel, 1, 0);
    pGrid->addWidget(m_pNickNameLEdit, 1, 1);

    m_pProTypeLabel = MakeLabel(pForm, "m_pProTypeLabel", "Protocol Type:");
    m_pRadioBtnIPServer = MakeRadio(pForm, "m_pRadioBtnIPServer", "IP Server", false);
    m_pRadioBtnUvDDNS = MakeRadio(pForm, "m_pRadioBtnUvDDNS", "OmDDNS", true);
    auto* pProtocolRow = new QHBoxLayout();
    pProtocolRow->setObjectName("horizontalLayout");
    pProtocolRow->addWidget(m_pRadioBtnIPServer);
    pProtocolRow->addWidget(m_pRadioBtnUvDDNS);
    pGrid->addWidget(m_pProTypeLabel, 2, 0);
    pGrid->addLayout(pProtocolRow, 2, 1);

    m_pLoginTypeLabel = MakeLabel(pForm, "m_pLoginTypeLabel", "Login Type:");
    m_pRadioBtnIP = MakeRadio(pForm, "m_pRadioBtnIP", "IP/DDNS", true);
    m_pRadioBtnID = MakeRadio(pForm, "m_pRadioBtnID", "Device ID", false);
    auto* pLoginRow = new QHBoxLayout();
    pLoginRow->setObjectName("horizontalLayout_2");
    pLoginRow->addWidget(m_pRadioBtnIP);
    pLoginRow->addWidget(m_pRadioBtnID);
    pGrid->addWidget(m_pLoginTypeLabel, 3, 0);
    pGrid->addLayout(pLoginRow, 3, 1);

    m_pLabelIpDns = MakeLabel(pForm, "labelIP_DNS", "IP/DDNS:");
    m_pIpLEdit = MakeEdit<QLineEdit>(pForm, "m_pIpLEdit");
    pGrid->addWidget(m_pLabelIpDns, 4, 0);
    pGrid->addWidget(m_pIpLEdit, 4, 1);

    m_pLabelPort = MakeLabel(pForm, "labelPort", "Port:");
    m_pPortLEdit = MakeEdit<QLineEdit>(pForm, "m_pPortLEdit");
    m_pPortLEdit->setText("8000");
    m_pPortLEdit->setMinimumWidth(133);
    pGrid->addWidget(m_pLabelPort, 5, 0);
    pGrid->addWidget(m_pPortLEdit, 5, 1);

    m_pLabelDevName = MakeLabel(pForm, "m_pLabelDevName", "Device Name:");
    m_pDSLEdit = MakeEdit<QLineEdit>(pForm, "m_pDSLEdit");
    m_pDSLEdit->setFixedHeight(kEditHeight);
    pGrid->addWidget(m_pLabelDevName, 6, 0);
    pGrid->addWidget(m_pDSLEdit, 6, 1);

    pGrid->addWidget(MakeLabel(pForm, "label_7", "User Name:"), 7, 0);
    m_pUserNameLEdit = MakeEdit<QLineEdit>(pForm, "m_pUserNameLEdit");
    m_pUserNameLEdit->setText("admin");
    pGrid->addWidget(m_pUserNameLEdit, 7, 1);

    pGrid->addWidget(MakeLabel(pForm, "label_5", "Password:"), 8, 0);
    m_pPasswordLEdit = MakeEdit<CPasswordLineEdit>(pForm, "m_pPasswordLEdit");
    m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
    m_pPasswordLEdit->setText(m_context.Get<CDeviceDeploymentSettings>()->FactoryPassword());
    pGrid->addWidget(m_pPasswordLEdit, 8, 1);

    m_pFactroyTypeLable = new QLabel(FormText("Factroy Type:"), pForm);
    m_pFactroyTypeLable->setObjectName("m_pFactroyTypeLable");
    m_pFactroyTypeCombox = new QComboBox(pForm);
    m_pFactroyTypeCombox->setObjectName("m_pFactroyTypeCombox");
    pGrid->addWidget(m_pFactroyTypeLable, 9, 0);
    pGrid->addWidget(m_pFactroyTypeCombox, 9, 1);

    m_pThirdChannelNum = new QLabel(FormText("Channel Number:"), pForm);
    m_pThirdChannelNum->setObjectName("m_pThirdChannelNum");
    m_pChannelNumberLineEdit = new QLineEdit(pForm);
    m_pChannelNumberLineEdit->setObjectName("m_pChannelNumberLineEdit");
    pGrid->addWidget(m_pThirdChannelNum, 10, 0);
    pGrid->addWidget(m_pChannelNumberLineEdit, 10, 1);

    m_pImportCheck = new QCheckBox(FormText("Import to Group"), pForm);
    m_pImportCheck->setObjectName("m_pImportCheck");
    pGrid->addWidget(m_pImportCheck, 11, 0);

    m_pDevSerialLabel = new QLabel(FormText("Device Serial No.:"), pForm);
    m_pDevSerialLabel->setObjectName("m_pDevSerialLabel");
    m_pDevSerialLabel->setFixedHeight(kLabelHeight);
    pGrid->addWidget(m_pDevSerialLabel, 12, 0);
    m_pDevSerialLEdit = MakeEdit<QLineEdit>(pForm, "m_pDevSerialLEdit");
    m_pDevSerialLEdit->setReadOnly(true);
    pGrid->addWidget(m_pDevSerialLEdit, 13, 0, 1, 2);

    QWidget::setTabOrder(m_pCheckDNS, m_pNickNameLEdit);
    QWidget::setTabOrder(m_pNickNameLEdit, m_pRadioBtnIPServer);
    QWidget::setTabOrder(m_pRadioBtnIPServer, m_pRadioBtnUvDDNS);
    QWidget::setTabOrder(m_pRadioBtnUvDDNS, m_pIpLEdit);
    QWidget::setTabOrder(m_pIpLEdit, m_pPortLEdit);
    QWidget::setTabOrder(m_pPortLEdit, m_pDSLEdit);
    QWidget::setTabOrder(m_pDSLEdit, m_pUserNameLEdit);
    QWidget::setTabOrder(m_pUserNameLEdit, m_pPasswordLEdit);
    QWidget::setTabOrder(m_pPasswordLEdit, m_pImportCheck);
    QWidget::setTabOrder(m_pImportCheck, m_pDevSerialLEdit);
    AddContentWidget(pForm);
}

void CAddDvrDialog::SetLimits()
{
    m_pNickNameLEdit->setValidator(new CRegExpValidator(32, m_pNickNameLEdit));
    m_pIpLEdit->setValidator(new CRegExpValidator(64, m_pIpLEdit));
    m_pPortLEdit->setMaxLength(5);
    m_pPortLEdit->setValidator(new CIntValidator(1, 65535, m_pPortLEdit));
    m_pPortLEdit->setToolTip(tr("Port No. ranges from 1 to 65535."));
    m_pDSLEdit->setValidator(new CRegExpValidator(255, m_pDSLEdit));
    m_pDSLEdit->setPlaceholderText(FormText("Device Name / Serial No."));
    m_pUserNameLEdit->setValidator(new CRegExpValidator(32, m_pUserNameLEdit));
    m_pPasswordLEdit->setMaxLength(16);
    m_pChannelNumberLineEdit->setMaxLength(2);
    m_pChannelNumberLineEdit->setValidator(new CIntValidator(1, 64, m_pChannelNumberLineEdit));
    m_pChannelNumberLineEdit->setToolTip(tr("Channel No. ranges from 1 to 64."));
}

void CAddDvrDialog::FillProtocols()
{
    std::map<int, std::string> types;
    m_context.Module<CScreenhubPlugin>()->GetFactoryType(types);
    for (const auto& [protocol, name] : types) {
        m_protocols.insert(m_pFactroyTypeCombox->count(), protocol);
        m_pFactroyTypeCombox->addItem(ToQString(name.c_str()));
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
        m_pFactroyTypeLable->hide();
        m_pFactroyTypeCombox->hide();
        m_pThirdChannelNum->hide();
        m_pChannelNumberLineEdit->hide();
        const bool viaServer = data.LoginType == DEVICE_LOGIN_IPSERVER
                               || data.LoginType == DEVICE_LOGIN_DDNS;
        if (viaServer) {
            (data.LoginType == DEVICE_LOGIN_IPSERVER ? m_pRadioBtnIPServer : m_pRadioBtnUvDDNS)
                ->setChecked(true);
            DomainStateChanged(Qt::Checked);
            m_pCheckDNS->setChecked(true);
            address = CharArrayToQString(data.IPServerAddr);
            port = QString::number(data.ServerPort);
        } else {
            DomainStateChanged(Qt::Unchecked);
            m_pCheckDNS->setChecked(false);
            address = CharArrayToQString(data.Address);
            port = QString::number(data.Port);
            const bool byId = data.LoginType == DEVICE_LOGIN_TUNNEL;
            (byId ? m_pRadioBtnID : m_pRadioBtnIP)->setChecked(true);
            m_pLabelIpDns->setText(FormText(byId ? "Device ID:" : "IP/DDNS:"));
            m_deviceIdLogin = byId ? 1 : 0;
        }
    } else {
        m_pFactroyTypeLable->show();
        m_pFactroyTypeCombox->show();
        m_pThirdChannelNum->show();
        m_pChannelNumberLineEdit->show();
        m_pCheckDNS->setEnabled(false);
        ThirdPartyIPCStateChanged(Qt::Checked);
        m_pCheckDNS->setChecked(false);
        m_pCheckAddThirdIPC->setChecked(true);
        address = CharArrayToQString(data.Address);
        port = QString::number(data.Port);
    }
    m_pNickNameLEdit->setText(CharArrayToQString(data.Name));
    m_pIpLEdit->setText(address);
    m_pPortLEdit->setText(port);
    m_pUserNameLEdit->setText(CharArrayToQString(data.UserName));
    m_pPasswordLEdit->setText(CharArrayToQString(data.UserPwd));
    m_pDSLEdit->setText(CharArrayToQString(data.IDForLoginIPServer));
    m_pDSLEdit->setCursorPosition(0);
    m_pDevSerialLEdit->setText(CharArrayToQString(data.Identifier));
    m_pDevSerialLEdit->setCursorPosition(0);
}

void CAddDvrDialog::SetDeviceAddress(const QString& address, const QString& port)
{
    m_pIpLEdit->setText(address);
    m_pPortLEdit->setText(port);
    if (address.isEmpty())
        return;
    m_pRadioBtnIP->setChecked(true);
    m_pLabelIpDns->setText(FormText("IP/DDNS:"));
    m_deviceIdLogin = 0;
}

void CAddDvrDialog::SetDiscoveredDevices(const QList<DSCV_DEVICE_INFO>& devices)
{
    m_discovered = devices;
}

bool CAddDvrDialog::IsImportToGroup() const
{
    return m_pImportCheck->isChecked();
}

void CAddDvrDialog::DomainStateChanged(int state)
{
    if (m_bModify) {
        m_pDevSerialLabel->show();
        m_pDevSerialLEdit->show();
    }
    m_pPortLEdit->clear();
    m_pIpLEdit->clear();
    const bool privateDomain = state == Qt::Checked;
    m_pProTypeLabel->setVisible(privateDomain);
    m_pRadioBtnUvDDNS->setVisible(privateDomain);
    m_pRadioBtnIPServer->setVisible(privateDomain);
    if (privateDomain) {
        m_pLabelIpDns->setText(FormText("Server Address:"));
        m_pLabelPort->setText(FormText("Server Port:"));
        if (m_pRadioBtnIPServer->isChecked()) {
            m_pLabelDevName->setText(FormText("Device ID:"));
            m_pDSLEdit->setPlaceholderText(FormText("Device Name / Serial No."));
        } else {
            m_pLabelDevName->setText(FormText("Device Domain Name:"));
            m_pIpLEdit->setText(m_context.Get<CDeviceDeploymentSettings>()->DdnsHost());
            m_pPortLEdit->setText("80");
            m_pDSLEdit->setPlaceholderText(QString());
        }
    } else {
        m_pLabelIpDns->setText(FormText("IP/DDNS:"));
        m_pLabelPort->setText(FormText("Port:"));
        m_pPortLEdit->setText("8000");
        m_pLabelDevName->hide();
        m_pDSLEdit->hide();
    }
    m_pNickNameLEdit->setFocus();
}

void CAddDvrDialog::ThirdPartyIPCStateChanged(int state)
{
    const bool otherMaker = state == Qt::Checked;
    m_pFactroyTypeLable->setVisible(otherMaker);
    m_pFactroyTypeCombox->setVisible(otherMaker);
    m_pThirdChannelNum->setVisible(otherMaker);
    m_pChannelNumberLineEdit->setVisible(otherMaker);
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    m_pCheckDNS->setEnabled(!otherMaker && pDevice == nullptr);
    if (!otherMaker || pDevice == nullptr)
        return;
    // The combo box shows the record's protocol and the field its channel count.
    const tagDeviceData data = pDevice->GetDeviceInfoCopy();
    std::vector<CHandle<CChannel>> channels;
    pDevice->GetChannels(channels);
    m_pChannelNumberLineEdit->setText(QString::number(channels.size()));
    for (auto it = m_protocols.cbegin(); it != m_protocols.cend(); ++it) {
        if (it.value() == data.CompanyType) {
            m_pFactroyTypeCombox->setCurrentIndex(it.key());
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
    const bool byAddress = m_pRadioBtnIP->isChecked();
    m_pLabelIpDns->setText(FormText(byAddress ? "IP/DDNS:" : "Device ID:"));
    m_deviceIdLogin = byAddress ? 0 : 1;
}

bool CAddDvrDialog::ReadFields(Fields& fields)
{
    fields.name = m_pNickNameLEdit->text().trimmed();
    fields.address = m_pIpLEdit->text().trimmed();
    fields.port = m_pPortLEdit->text().trimmed().toUShort();
    fields.userName = m_pUserNameLEdit->text().trimmed();
    fields.password = m_pPasswordLEdit->text();
    if (fields.name.isEmpty()) {
        ShowTip(m_pNickNameLEdit, tr("Nick name cannot be empty."));
        return false;
    }
    const bool nameTaken =
        !m_context.Module<CDeviceMgr>()->GetDeviceByName(ToStdString(fields.name)).Empty();
    const std::shared_ptr<CDevice> pDevice = m_hDevice.Lock();
    const bool ownName = pDevice != nullptr
                         && CharArrayToQString(pDevice->GetDeviceInfoCopy().Name) == fields.name;
    if (nameTaken && !ownName) {
        ShowTip(m_pNickNameLEdit, tr("This nick name already exist."));
        return false;
    }
    if (fields.address.isEmpty()) {
        ShowTip(m_pIpLEdit, tr("Address cannot be empty."));
        return false;
    }
    if (fields.address.contains('\'')) {
        ShowTip(m_pIpLEdit, tr("Address cannot contain the following symbol (')."));
        return false;
    }
    fields.idText = m_pDSLEdit->text().trimmed();
    if (fields.userName.isEmpty()) {
        ShowTip(m_pUserNameLEdit, tr("User name cannot be empty."));
        return false;
    }
    if (fields.userName.contains('\'')) {
        ShowTip(m_pUserNameLEdit, tr("User name cannot contain the following symbol (')."));
        return false;
    }
    if (fields.password.contains('\'')) {
        ShowTip(m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
        return false;
    }
    if (fields.port == 0) {
        ShowTip(m_pPortLEdit, tr("Port No. ranges from 1 to 65535."));
        return false;
    }
    if (m_pCheckAddThirdIPC->isChecked()) {
        fields.channelCount = m_pChannelNumberLineEdit->text().toInt();
        if (fields.channelCount < 1 || fields.channelCount > 64) {
            ShowTip(m_pChannelNumberLineEdit, tr("Channel No. ranges from 1 to 64."));
            return false;
        }
    }
    return true;
}

int CAddDvrDialog::CurrentProtocol() const
{
    return m_protocols.value(m_pFactroyTypeCombox->currentIndex(), 0);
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
    if (m_pCheckDNS->isChecked()) {
        out.route = m_pRadioBtnUvDDNS->isChecked() ? Route::DDNS : Route::IPServer;
        out.identifier = ToStdString(fields.idText);
    } else if (m_deviceIdLogin != 0) {
        out.route = Route::Tunnel;
    } else if (!byIpAddress) {
        out.route = Route::Domain;
        out.address = ToStdString(WithDdnsSuffix(fields.address));
    } else if (m_pCheckAddThirdIPC->isChecked()) {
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
    if (m_pRunning != nullptr)
        return;
    Fields fields;
    if (!ReadFields(fields))
        return;
    // The record, the login and the firmware question run on the pool behind the busy
    // view; the dialog goes on once the device has answered.
    m_pRunning = RunBehindBusyDialog(
        this,
        [pModule = &m_context.ModuleContext(), caseFields = CaseFields(fields)] {
            return CDeviceEditCase::Add(*pModule, caseFields, CDeviceEditCase::UpgradeCheck::Ask);
        },
        [this, fields](const CDeviceEditCase::AddOutcome& added) {
            m_pRunning = nullptr;
            OnAdded(fields, added);
        });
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
        m_pRunning = RunBehindBusyDialog(
            this,
            [pModule = &m_context.ModuleContext(), hDevice] {
                CDeviceEditCase::Remove(*pModule, hDevice);
            },
            [this, text] {
                m_pRunning = nullptr;
                ShowTip(m_pPasswordLEdit, text);
                // The tip goes when the busy view hands the focus back: the notice stays.
                m_context.Business()->ShowEventInformation(text, this);
            });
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
    if (m_pRunning != nullptr)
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
    m_pRunning = RunBehindBusyDialog(
        this,
        [pModule = &m_context.ModuleContext(), hDevice = m_hDevice,
         caseFields = CaseFields(fields)] {
            return CDeviceEditCase::Modify(*pModule, hDevice, caseFields);
        },
        [this, fields](const CDeviceEditCase::ModifyOutcome& modified) {
            m_pRunning = nullptr;
            OnModified(fields, modified);
        });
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
    CBaseDialog dialog(parent, false, false, false, false, true);
    dialog.SetTitle(tr("Online Device"));
    dialog.ShowCloseBtn(true);
    auto* pDscv = new QtDscv(context, Dscv::ModeEncoders);
    dialog.AddContentWidget(pDscv);
    connect(pDscv, &QtDscv::CancleBtn_Clicked, &dialog, &QDialog::reject);
    connect(pDscv, &QtDscv::SelectDevBtn_Clicked, &dialog, &QDialog::accept);
    dialog.resize(pDscv->width(), pDscv->height() + 30);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return pDscv->m_selectDevList;
}

void CAddDvrDialog::OnDscvSearch()
{
    TakeDiscovered(ChooseOnlineDevices(m_context, this));
}

void CAddDvrDialog::TakeDiscovered(const QList<DSCV_DEVICE_INFO>& chosen)
{
    if (chosen.size() == 1) {
        const DSCV_DEVICE_INFO& info = chosen.first();
        if (m_pCheckDNS->isChecked()) {
            m_pIpLEdit->clear();
            m_pPortLEdit->setText("8000");
            m_pDSLEdit->setText(ToQString(info.SerialNumber));
            m_pDSLEdit->setCursorPosition(0);
        } else {
            m_pIpLEdit->setText(ToQString(info.IPv4Address));
            m_pPortLEdit->setText(QString::number(info.Port));
        }
        m_pNickNameLEdit->setFocus();
    } else if (chosen.size() > 1) {
        EnterBatchMode();
        SetDiscoveredDevices(chosen);
    }
}

void CAddDvrDialog::EnterBatchMode()
{
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pNickNameLabel), static_cast<QWidget*>(m_pNickNameLEdit),
          static_cast<QWidget*>(m_pLabelIpDns), static_cast<QWidget*>(m_pIpLEdit),
          static_cast<QWidget*>(m_pLabelPort), static_cast<QWidget*>(m_pPortLEdit),
          static_cast<QWidget*>(m_pLabelDevName), static_cast<QWidget*>(m_pDSLEdit),
          static_cast<QWidget*>(m_pCheckDNS)})
        pWidget->hide();
    ShowLeftBtn(false);
    m_pUserNameLEdit->setFocus();
    setFixedSize(320, 200);
    m_batchMode = true;
    disconnect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnAddDVR);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CAddDvrDialog::OnBatchAddDVR);
}

void CAddDvrDialog::OnBatchAddDVR()
{
    const QString userName = m_pUserNameLEdit->text().trimmed();
    const QString password = m_pPasswordLEdit->text();
    if (userName.isEmpty()) {
        ShowTip(m_pUserNameLEdit, tr("User name cannot be empty."));
        return;
    }
    if (userName.contains('\'')) {
        ShowTip(m_pUserNameLEdit, tr("User name cannot contain the following symbol (')."));
        return;
    }
    if (password.isEmpty()) {
        ShowTip(m_pPasswordLEdit, tr("Password cannot be empty."));
        return;
    }
    if (password.contains('\'')) {
        ShowTip(m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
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
