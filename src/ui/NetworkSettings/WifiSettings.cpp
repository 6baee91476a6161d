/*
 * Edits a device's wireless settings: security and keys, enterprise authentication, WPS, addresses
 * and certificate uploads. ShowWifiInfo draws the form from m_logic after the Apply...Ability
 * methods have limited it to what m_pAbility reports; ReadInput gathers the form again and
 * SlotSettings has m_logic check it. Device calls go through the dialog's CDeviceCallQueue, with a
 * busy flag per action that both the result and the end handler clear. Each upload slot moves from
 * start through timed polls to its end, and the dialog neither confirms nor closes while one is
 * active.
 */
#include "WifiSettings.h"
#include "ui_DlgWifiSettings.h"

#include "ui/Public/PushButton.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/NetworkSettings/WifiSelect.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/InfoMgr/CapabilitySet/NetworkSettingAbility.h"
#include "module/InfoMgr/CapabilitySet/WirelessAccess.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

using namespace Vantic;
using WifiLogic = CWifiSettingsLogic;

namespace {

// Milliseconds between two ticks of an upload's timer. A tick that falls while the slot is still
// busy is skipped, so a slow poll does not pile up others.
constexpr int kUploadPollMs = 500;

// An empty list never matches, so a control enabled by this test is greyed when the capability
// lists no values.
bool Has(const std::vector<std::int32_t>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Tests the node's own flag and those of its children, so one reported child is enough to apply
// the capability. When all are absent, ApplyTTLSAbility returns and the built-in lists and limits
// stay.
bool AnyTtls(const EapTtlsAbility& a)
{
    return a.present || a.EapolVersion.present || a.InterAuthType.present
           || a.AnonyIdentityLength.present || a.UserNameLength.present || a.PasswordLength.present;
}

bool AnyPeap(const EapPeapAbility& a)
{
    return a.present || a.EapolVersion.present || a.InterAuthType.present || a.PeapVersion.present
           || a.PeapLabel.present || a.AnonyIdentityLength.present || a.UserNameLength.present;
}

bool AnyTls(const EapTlsAbility& a)
{
    return a.present || a.EapolVersion.present || a.IdentityLength.present
           || a.PrivateKeyPswdLength.present;
}

} // namespace

// The order matters: setupUi creates the widgets all later lines use, InitControls fills the lists
// while no slot is connected yet, and the upload slots exist before their buttons are wired.
CWifiSettings::CWifiSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgWifiSettings>())
{
    Ui_DlgWifiSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(550, 680);
    ShowCloseBtn(true);

    InitControls();
    // KEY_1 gets no validator here, unlike the other three keys: it also holds the WPA passphrase,
    // and ApplySecurityMode changes its length limit with the mode, 33 for WEP and 63 for the two
    // PSK modes.
    f.lineEdit_SSID->setValidator(new CRegExpValidator(32, f.lineEdit_SSID));
    for (QLineEdit* edit : {f.m_plineEdit_Identity, f.m_plineEdit_Username,
                            f.m_plineEdit_Password, f.m_plineEdit_EssID})
        edit->setValidator(new CRegExpValidator(32, edit));
    for (QLineEdit* edit : {f.lineEdit_KEY_2, f.lineEdit_KEY_3, f.lineEdit_KEY_4})
        edit->setValidator(new CRegExpValidator(33, edit));
    f.m_plineEdit_Ping->setValidator(new CIntValidator(0, 99999999, f.m_plineEdit_Ping));

    // The position in m_uploads is the upload's kind: OnUploadClick casts it to CertificateKind,
    // so the order CA, user, private key has to match that enum. A handle of -1 means that no
    // upload is open.
    m_uploads[0] = {-1, false, f.m_pCAPath, f.m_pBtnCAUpload, f.m_pCAProgressBar, nullptr};
    m_uploads[1] = {-1, false, f.m_pUserPath, f.m_pBtnUserUpload, f.m_pUserProgressBar, nullptr};
    m_uploads[2] = {-1, false, f.m_pPrivateKeyPath, f.m_pBtnPrivateKeyUpload,
                    f.m_pPricateKeyProgressBar, nullptr};
    for (int kind = 0; kind < 3; ++kind) {
        tagUpload& upload = m_uploads[kind];
        upload.pPath->SetPathType(CPathComboBox::OpenFile);
        upload.pPath->SetCaption(tr("Open Certificate File"));
        upload.pPath->SetFilter(tr("Certificate Files") + " (*.pem)");
        // The timer belongs to the dialog and starts only once an upload has a handle. The lambdas
        // capture kind by value, because the loop variable is gone when they run.
        upload.pTimer = new QTimer(this);
        upload.pTimer->setInterval(kUploadPollMs);
        connect(upload.pTimer, &QTimer::timeout, this, [this, kind] { OnUploadTimer(kind); });
        connect(upload.pButton, &QAbstractButton::clicked, this, [this, kind] { OnUploadClick(kind); });
    }

    f.m_pstackedWidget->setCurrentWidget(f.page);
    f.m_pBtnSetWPS->setEnabled(false);
    f.radioButton_152bit->hide();
    // The WPS controls start as the unchecked box has them.
    OnWPSStateChanged(Qt::Unchecked);

    connect(f.m_pSelectBtn, &QAbstractButton::clicked, this, &CWifiSettings::SelectWIFI);
    // The radio buttons are connected through clicked, which setChecked does not emit.
    // ShowWifiInfo can therefore check them without starting these slots, and has to call
    // ApplySecurityMode and ApplyEapType itself.
    connect(f.radioButton_None, &QAbstractButton::clicked, this, &CWifiSettings::OnRBtnNoneClick);
    connect(f.radioButton_WEP, &QAbstractButton::clicked, this, &CWifiSettings::OnRBtnWEPClick);
    connect(f.radioButton_WPAPSK, &QAbstractButton::clicked, this, &CWifiSettings::OnRBtnWPAPSKClick);
    connect(f.radioButton_WPA_Enterprise, &QAbstractButton::clicked, this,
            &CWifiSettings::OnRBtnWPAEnterpriseClick);
    connect(f.radioButton_WPA2PSK, &QAbstractButton::clicked, this, &CWifiSettings::OnRBtnWPA2PSKClick);
    connect(f.radioButton_WPA2_Enterprise, &QAbstractButton::clicked, this,
            &CWifiSettings::OnRBtnWPA2EnterpriseClick);
    connect(f.m_pradioButton_TTLS, &QAbstractButton::clicked, this, &CWifiSettings::OnRBtnTTLSClick);
    connect(f.m_pradioButton_PEAP, &QAbstractButton::clicked, this, &CWifiSettings::OnRBtnPEAPClick);
    connect(f.m_pradioButton_TLS, &QAbstractButton::clicked, this, &CWifiSettings::OnRBtnTLSClick);
    const std::array<QRadioButton*, 4> keys = {f.radioButton_Key_1, f.radioButton_Key_2,
                                               f.radioButton_Key_3, f.radioButton_Key_4};
    for (int index = 0; index < 4; ++index)
        connect(keys[index], &QAbstractButton::clicked, this, [this, index] { EnableKeyEdit(index); });
    // Unlike clicked, currentIndexChanged and stateChanged also fire when the code changes the
    // widget, though not when the new value equals the old one.
    connect(f.comboBox_DHCP, &QComboBox::currentIndexChanged, this, &CWifiSettings::SetUseDhcp);
    connect(f.checkBox_Obtain, &QCheckBox::stateChanged, this, &CWifiSettings::OnObtainStateChanged);
    connect(f.m_pcheckBox_WPS, &QCheckBox::stateChanged, this, &CWifiSettings::OnWPSStateChanged);
    connect(f.m_pradioButton_PBC, &QAbstractButton::clicked, this, &CWifiSettings::OnPBCClick);
    connect(f.m_pradioButton_APPIN, &QAbstractButton::clicked, this, &CWifiSettings::OnAPPINClick);
    connect(f.m_pBtnUpdate, &QAbstractButton::clicked, this, &CWifiSettings::OnUpdatePinCode);
    connect(f.m_pBtnSetWPS, &QAbstractButton::clicked, this, &CWifiSettings::OnConnectWPSClick);

    // Confirm goes through the checks; close and Cancel wait for the uploads.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CWifiSettings::SlotSettings);
    SetCloseBtnCloses(false);
    SetCancelRejects(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CWifiSettings::OnClose);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CWifiSettings::OnClose);
}

// The calls of this dialog take their login from the queue through call.Login(), so a new login
// has to reach the queue and not only the member.
void CWifiSettings::SetUserID(int userID)
{
    m_userID = userID;
    CDeviceCallQueue::Of(this).SetLogin(userID);
}

CWifiSettings::~CWifiSettings()
{
    // An upload still running when the dialog goes is closed on the library's side.
    for (tagUpload& upload : m_uploads) {
        upload.pTimer->stop();
        if (upload.handle >= 0) {
            // The closing call may outlive the dialog, so it captures a copy of the handle and
            // nothing of this. An upload whose start has not returned yet has no handle here;
            // OnDiscard in OnUploadClick closes it.
            const int handle = upload.handle;
            DeviceCallDetail::Start([handle] { CWirelessAccess::CloseUpload(handle); });
        }
    }
    m_pAbility = nullptr;
}

// Sets the defaults that show when a record or capability leaves a choice open. The numbers
// attached to the entries are the stored values, not the texts: EAPOL version "1" carries 0 and
// "2" carries 1. In the NIC and DHCP lists index and value must stay equal, because ShowWifiInfo
// and ReadInput work with the index.
void CWifiSettings::InitControls()
{
    Ui_DlgWifiSettings& f = *m_pForm;
    f.radioButton_Manage->setChecked(true);
    f.radioButton_Open->setChecked(true);
    f.radioButton_64bit->setChecked(true);
    f.radioButton_Hex->setChecked(true);
    f.radioButton_Key_1->setChecked(true);
    f.m_pcomboBox_EapolVersion->addItem(QStringLiteral("1"), 0);
    f.m_pcomboBox_EapolVersion->addItem(QStringLiteral("2"), 1);
    f.m_pcomboBox_PeapVersion->addItem(QStringLiteral("0"), 0);
    f.m_pcomboBox_PeapVersion->addItem(QStringLiteral("1"), 1);
    f.m_pcomboBox_PeapLabel->addItem(tr("Old"), 0);
    f.m_pcomboBox_PeapLabel->addItem(tr("New"), 1);
    f.comboBox_NIC->addItem(tr("Automatic Switch"), 0);
    f.comboBox_NIC->addItem(tr("Wired Mode"), 1);
    f.comboBox_DHCP->addItem(tr("No"), 0);
    f.comboBox_DHCP->addItem(tr("Yes"), 1);
    f.lineEdit_MAC->setEnabled(false);
}

// busy counts as well as a handle: while a start is under way the handle is still -1, and closing
// then would leave the dialog before its upload is known.
bool CWifiSettings::IsAnyUploadRunning() const
{
    return std::any_of(m_uploads.begin(), m_uploads.end(),
                       [](const tagUpload& upload) { return upload.handle >= 0 || upload.busy; });
}

// ---- showing ----

void CWifiSettings::ShowWifiInfo()
{
    Ui_DlgWifiSettings& f = *m_pForm;
    // The capability comes first, since it decides which buttons are enabled and may check or
    // uncheck the WPS box. The values of the record are laid over it afterwards.
    ApplyNetworkModeAbility();
    ApplySecurityModeAbility();
    ApplyWPSAbility();

    const WifiLogic::tagShown s = m_logic.Shown();
    // Has to be set before the switch below: ApplySecurityMode(1) reads it to choose the key that
    // is checked and editable.
    m_recordDefaultKey = s.defaultKey;
    f.lineEdit_SSID->setText(s.ssid);
    (s.manage ? f.radioButton_Manage : f.radioButton_Adhoc)->setChecked(true);
    switch (s.security) {
    case WifiLogic::SECURITY_NONE:
        // In every case the mode is applied before the texts are set, because it changes length
        // limits and clears fields. With KEY_1 still at the 33 characters of WEP, a passphrase of
        // 63 would be cut when set.
        ApplySecurityMode(0);
        f.radioButton_None->setChecked(true);
        break;
    case WifiLogic::SECURITY_WEP: {
        ApplySecurityMode(1);
        f.radioButton_WEP->setChecked(true);
        (s.certify == 0 ? f.radioButton_Open : f.radioButton_Shared)->setChecked(true);
        if (s.keyLength == 0)
            f.radioButton_64bit->setChecked(true);
        else if (s.keyLength == 1)
            f.radioButton_128bit->setChecked(true);
        (s.keyType == 0 ? f.radioButton_Hex : f.radioButton_ASCII)->setChecked(true);
        const std::array<QRadioButton*, 4> keys = {f.radioButton_Key_1, f.radioButton_Key_2,
                                                   f.radioButton_Key_3, f.radioButton_Key_4};
        // A default key outside 0 to 3 checks no button here; ApplySecurityMode has then already
        // enabled the edit of whichever key button was checked.
        if (s.defaultKey >= 0 && s.defaultKey < 4) {
            keys[s.defaultKey]->setChecked(true);
            EnableKeyEdit(s.defaultKey);
        }
        const std::array<QLineEdit*, 4> edits = {f.lineEdit_KEY_1, f.lineEdit_KEY_2,
                                                 f.lineEdit_KEY_3, f.lineEdit_KEY_4};
        for (int key = 0; key < 4; ++key)
            edits[key]->setText(s.keys[key]);
        break;
    }
    case WifiLogic::SECURITY_WPA_PSK:
    case WifiLogic::SECURITY_WPA2_PSK:
        ApplySecurityMode(s.security);
        (s.security == WifiLogic::SECURITY_WPA_PSK ? f.radioButton_WPAPSK : f.radioButton_WPA2PSK)
            ->setChecked(true);
        // A PSK mode has a single passphrase, kept in the first key, so only that edit is open.
        EnableKeyEdit(0);
        f.lineEdit_KEY_1->setText(s.keys[0]);
        if (s.encryption == 0)
            f.m_pradioButton_AES->setChecked(true);
        else if (s.encryption == 1)
            f.m_pradioButton_TKIP->setChecked(true);
        break;
    case WifiLogic::SECURITY_WPA_ENTERPRISE:
    case WifiLogic::SECURITY_WPA2_ENTERPRISE:
        ApplySecurityMode(s.security);
        (s.security == WifiLogic::SECURITY_WPA_ENTERPRISE ? f.radioButton_WPA_Enterprise
                                                      : f.radioButton_WPA2_Enterprise)
            ->setChecked(true);
        ShowEnterpriseInfo(s);
        break;
    default:
        break;
    }

    f.m_plineEdit_DevicePing->setText(s.devicePin);
    f.m_pcheckBox_WPS->setChecked(s.wps);
    // A nonzero result means that the NIC mode is not available: its row is hidden, and ReadInput
    // reports -1 for it.
    if (m_workModeResult != 0) {
        f.label_8->hide();
        f.comboBox_NIC->hide();
    } else {
        // A stored mode beyond the list clears the selection instead of showing a wrong entry:
        // with two entries, mode 1 selects "Wired Mode" and mode 5 gives index -1, which ReadInput
        // passes on as "keep the stored mode".
        f.comboBox_NIC->setCurrentIndex(s.nicMode < f.comboBox_NIC->count() ? s.nicMode : -1);
    }
    f.lineEdit_IP->setText(s.ip);
    f.lineEdit_Mask->setText(s.mask);
    f.lineEdit_Gateway->setText(s.gateway);
    f.lineEdit_DNS_1->setText(s.dns1);
    f.lineEdit_DNS_2->setText(s.dns2);
    f.lineEdit_MAC->setText(s.mac);
    f.comboBox_DHCP->setCurrentIndex(s.dhcp < f.comboBox_DHCP->count() ? s.dhcp : -1);
    f.checkBox_Obtain->setChecked(s.autoDns);
    // Called directly, as is SetUseDhcp below, because the widgets emit nothing when the record
    // holds the state they already show, and the address fields would keep their old enabling.
    OnObtainStateChanged(s.autoDns ? Qt::Checked : Qt::Unchecked);
    SetUseDhcp(s.dhcp);
}

// Expects ApplySecurityMode(3) or (5) to have run, which shows the enterprise page and presets
// TTLS; this method then replaces the preset with the record's method and values.
void CWifiSettings::ShowEnterpriseInfo(const WifiLogic::tagShown& s)
{
    Ui_DlgWifiSettings& f = *m_pForm;
    if (s.encryption == 0)
        f.m_pradioButton_AES->setChecked(true);
    else if (s.encryption == 1)
        f.m_pradioButton_TKIP->setChecked(true);
    // Has to precede the lines that fill the fields: it clears the identity and password texts and
    // rebuilds the authentication list, so anything set earlier would be lost.
    ApplyEapType(s.eapMethod);
    switch (s.eapMethod) {
    case WifiLogic::EAP_TTLS:
    case WifiLogic::EAP_PEAP:
        (s.eapMethod == WifiLogic::EAP_TTLS ? f.m_pradioButton_TTLS : f.m_pradioButton_PEAP)
            ->setChecked(true);
        SelectChoice(f.m_pcomboBox_EapolVersion, s.eapolVersion);
        SelectChoice(f.m_pcomboBox_AuthenticationType, s.innerAuth);
        // Only PEAP has a version and a label; for TTLS both rows are hidden by ApplyEapType and
        // are left alone.
        if (s.eapMethod == WifiLogic::EAP_PEAP) {
            SelectChoice(f.m_pcomboBox_PeapVersion, s.peapVersion);
            SelectChoice(f.m_pcomboBox_PeapLabel, s.peapLabel);
        }
        f.m_plineEdit_AnonyIdentity->setText(s.anonymousIdentity);
        f.m_plineEdit_Username->setText(s.userName);
        f.m_plineEdit_Password->setText(s.password);
        break;
    case WifiLogic::EAP_TLS:
        f.m_pradioButton_TLS->setChecked(true);
        SelectChoice(f.m_pcomboBox_EapolVersion, s.eapolVersion);
        f.m_plineEdit_Identity->setText(s.identity);
        f.m_plineEdit_Password->setText(s.password);
        break;
    default:
        break;
    }
}

// ---- what the security choice enables ----

void CWifiSettings::ApplySecurityMode(int mode)
{
    // The mode is the record's security number: 0 none, 1 WEP, 2 WPA-PSK, 3 WPA-Enterprise, 4
    // WPA2-PSK, 5 WPA2-Enterprise. Each case first enables what the mode can use in general and
    // then lets the matching ability method narrow it; the other way round the general enabling
    // would undo the capability. Other numbers change nothing.
    Ui_DlgWifiSettings& f = *m_pForm;
    const std::array<QRadioButton*, 4> keyRadios = {f.radioButton_Key_1, f.radioButton_Key_2,
                                                    f.radioButton_Key_3, f.radioButton_Key_4};
    const std::array<QLineEdit*, 4> keyEdits = {f.lineEdit_KEY_1, f.lineEdit_KEY_2,
                                                f.lineEdit_KEY_3, f.lineEdit_KEY_4};
    const auto setWepRadios = [&](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(f.radioButton_Open),
                           static_cast<QWidget*>(f.radioButton_Shared),
                           static_cast<QWidget*>(f.radioButton_64bit),
                           static_cast<QWidget*>(f.radioButton_128bit),
                           static_cast<QWidget*>(f.radioButton_152bit),
                           static_cast<QWidget*>(f.radioButton_Hex),
                           static_cast<QWidget*>(f.radioButton_ASCII)})
            w->setEnabled(on);
    };
    const auto setEncryption = [&](bool on) {
        f.m_pradioButton_AES->setEnabled(on);
        f.m_pradioButton_TKIP->setEnabled(on);
    };
    switch (mode) {
    case 0:
        f.m_pstackedWidget->setCurrentWidget(f.page);
        setWepRadios(false);
        for (int i = 0; i < 4; ++i) {
            keyRadios[i]->setEnabled(false);
            keyEdits[i]->setEnabled(false);
        }
        setEncryption(false);
        break;
    case 1: {
        f.m_pstackedWidget->setCurrentWidget(f.page);
        // Brings KEY_1 back from the longer limit of a PSK mode. Qt cuts a text already in the
        // field to the new limit, so a passphrase of 40 characters shrinks to 33.
        for (QLineEdit* edit : keyEdits)
            edit->setMaxLength(33);
        setWepRadios(true);
        for (QRadioButton* radio : keyRadios)
            radio->setEnabled(true);
        setEncryption(false);
        // The key named by the record wins. If it is out of range, the loop opens the edit that
        // belongs to the key button checked at the moment, so that button and edit agree.
        if (m_recordDefaultKey >= 0 && m_recordDefaultKey < 4) {
            keyRadios[m_recordDefaultKey]->setChecked(true);
            EnableKeyEdit(m_recordDefaultKey);
        } else {
            for (int i = 0; i < 4; ++i) {
                if (keyRadios[i]->isChecked())
                    EnableKeyEdit(i);
            }
        }
        ApplyWEPAbility();
        break;
    }
    case 2:
    case 4:
        f.m_pstackedWidget->setCurrentWidget(f.page);
        // Sets the general limit of 63 first; ApplyWPAPSKAbility may lower it to what the device
        // reports, but never raises it.
        f.lineEdit_KEY_1->setMaxLength(63);
        f.radioButton_Key_1->setChecked(true);
        setWepRadios(false);
        for (int i = 0; i < 4; ++i) {
            // Only the first key stays usable, matching the key button just checked; ReadInput
            // therefore reports default key 0 for a PSK mode.
            keyRadios[i]->setEnabled(i == 0);
            keyEdits[i]->setEnabled(i == 0);
        }
        setEncryption(true);
        ApplyWPAPSKAbility();
        break;
    case 3:
    case 5:
        f.m_pstackedWidget->setCurrentWidget(f.page_2);
        // Gives the page a defined start, TTLS with emptied fields, whatever it showed before.
        // setChecked does not emit clicked, so ApplyEapType has to be called to make the rows
        // follow.
        f.m_pradioButton_TTLS->setChecked(true);
        ApplyEapType(0);
        setEncryption(true);
        ApplyWPAEnterpriseAbility();
        break;
    default:
        break;
    }
}

// Arranges the enterprise page for one method: 0 TTLS, 1 PEAP, 2 TLS. It shows the rows the method
// uses, empties its fields, rebuilds the authentication list and lastly applies the capability,
// which may shorten lists and lengths. Because it clears text, callers fill the fields only
// afterwards.
void CWifiSettings::ApplyEapType(int type)
{
    Ui_DlgWifiSettings& f = *m_pForm;
    const auto row = [](QWidget* label, QWidget* field, bool show) {
        label->setVisible(show);
        field->setVisible(show);
    };
    const auto certificates = [&](bool show) {
        for (QWidget* w : {static_cast<QWidget*>(f.m_plabel_CertUser), static_cast<QWidget*>(f.m_pUserPath),
                           static_cast<QWidget*>(f.m_pBtnUserUpload), static_cast<QWidget*>(f.m_pUserProgressBar),
                           static_cast<QWidget*>(f.m_plabel_CertPrivateKey),
                           static_cast<QWidget*>(f.m_pPrivateKeyPath),
                           static_cast<QWidget*>(f.m_pBtnPrivateKeyUpload),
                           static_cast<QWidget*>(f.m_pPricateKeyProgressBar)})
            w->setVisible(show);
    };
    // An unknown method leaves the page as it stands, including its texts.
    if (type < 0 || type > 2)
        return;
    const bool tls = type == 2;
    const bool peap = type == 1;
    row(f.m_plabel_AnonyIdentity, f.m_plineEdit_AnonyIdentity, !tls);
    row(f.m_plabel_Identity, f.m_plineEdit_Identity, tls);
    row(f.m_plabel_Username, f.m_plineEdit_Username, !tls);
    row(f.m_plabel_Password, f.m_plineEdit_Password, true);
    row(f.m_plabel_AuthenticationType, f.m_pcomboBox_AuthenticationType, !tls);
    row(f.m_plabel_PeapVersion, f.m_pcomboBox_PeapVersion, peap);
    row(f.m_plabel_PeapLabel, f.m_pcomboBox_PeapLabel, peap);
    certificates(tls);
    // One edit serves as the user's password or, for TLS, as the private key's password, so the
    // label has to follow the method.
    f.m_plabel_Password->setText(tls ? tr("Private Key Password:") : tr("Password:"));
    // TLS proves the client by certificate, so it needs no authentication list and returns before
    // that list is rebuilt.
    if (tls) {
        f.m_plineEdit_Identity->clear();
        f.m_plineEdit_Password->clear();
        ApplyTLSAbility();
        return;
    }
    f.m_plineEdit_AnonyIdentity->clear();
    f.m_plineEdit_Username->clear();
    f.m_plineEdit_Password->clear();
    // The list is rebuilt on each change because the numbers differ by method: MSCHAPV2 is 2 for
    // PEAP but 1 for TTLS. An entry left over from the other method would store the wrong value.
    f.m_pcomboBox_AuthenticationType->clear();
    if (peap) {
        f.m_pcomboBox_AuthenticationType->addItem(QStringLiteral("GTC"), 0);
        f.m_pcomboBox_AuthenticationType->addItem(QStringLiteral("MD5"), 1);
        f.m_pcomboBox_AuthenticationType->addItem(QStringLiteral("MSCHAPV2"), 2);
        ApplyPEAPAbility();
    } else {
        f.m_pcomboBox_AuthenticationType->addItem(QStringLiteral("PAP"), 0);
        f.m_pcomboBox_AuthenticationType->addItem(QStringLiteral("MSCHAPV2"), 1);
        ApplyTTLSAbility();
    }
}

// Leaves exactly one key edit enabled: index 2 opens KEY_3 and greys the other three. An index
// outside 0 to 3 changes nothing. The texts of the greyed edits are kept.
void CWifiSettings::EnableKeyEdit(int index)
{
    if (index < 0 || index > 3)
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    const std::array<QLineEdit*, 4> edits = {f.lineEdit_KEY_1, f.lineEdit_KEY_2, f.lineEdit_KEY_3,
                                             f.lineEdit_KEY_4};
    for (int i = 0; i < 4; ++i)
        edits[i]->setEnabled(i == index);
}

// Takes the list's index: 0 is "No", where the addresses are typed by hand; any other value, -1
// included, greys them and opens the box for obtaining DNS instead.
void CWifiSettings::SetUseDhcp(int index)
{
    Ui_DlgWifiSettings& f = *m_pForm;
    const bool manual = index == 0;
    f.lineEdit_IP->setEnabled(manual);
    f.lineEdit_Mask->setEnabled(manual);
    f.lineEdit_Gateway->setEnabled(manual);
    f.checkBox_Obtain->setEnabled(!manual);
}

// The DNS edits are open exactly when the servers are not obtained automatically. The partly
// checked state of a three-state box means neither and is ignored.
void CWifiSettings::OnObtainStateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    m_pForm->lineEdit_DNS_1->setEnabled(state != Qt::Checked);
    m_pForm->lineEdit_DNS_2->setEnabled(state != Qt::Checked);
}

// Checking the box opens the controls of the chosen connection type; unchecking greys them all.
// The button that starts the connection needs a type: it opens at once for PBC, and otherwise only
// when PIN is chosen.
void CWifiSettings::OnWPSStateChanged(int state)
{
    Ui_DlgWifiSettings& f = *m_pForm;
    if (state == Qt::Checked) {
        f.m_pradioButton_PBC->setEnabled(true);
        f.m_pradioButton_APPIN->setEnabled(true);
        f.m_pBtnUpdate->setEnabled(true);
        if (f.m_pradioButton_PBC->isChecked()) {
            f.m_pBtnSetWPS->setEnabled(true);
            return;
        }
        // The router's PIN and SSID belong to the PIN type, so with neither type chosen both edits
        // and the connect button stay greyed.
        const bool pin = f.m_pradioButton_APPIN->isChecked();
        f.m_plineEdit_Ping->setEnabled(pin);
        f.m_plineEdit_EssID->setEnabled(pin);
        f.m_pBtnSetWPS->setEnabled(pin);
    } else if (state == Qt::Unchecked) {
        for (QWidget* w : {static_cast<QWidget*>(f.m_pradioButton_PBC),
                           static_cast<QWidget*>(f.m_pradioButton_APPIN),
                           static_cast<QWidget*>(f.m_pBtnUpdate), static_cast<QWidget*>(f.m_plineEdit_Ping),
                           static_cast<QWidget*>(f.m_plineEdit_EssID), static_cast<QWidget*>(f.m_pBtnSetWPS)})
            w->setEnabled(false);
    }
}

// The push-button type needs nothing typed, so both router fields are greyed; PrepareConnect is
// still handed their texts together with type 0.
void CWifiSettings::OnPBCClick()
{
    m_pForm->m_pBtnSetWPS->setEnabled(true);
    m_pForm->m_plineEdit_Ping->setEnabled(false);
    m_pForm->m_plineEdit_EssID->setEnabled(false);
}

void CWifiSettings::OnAPPINClick()
{
    m_pForm->m_pBtnSetWPS->setEnabled(true);
    m_pForm->m_plineEdit_Ping->setEnabled(true);
    m_pForm->m_plineEdit_EssID->setEnabled(true);
}

// ---- the device's capability ----

void CWifiSettings::ApplyNetworkModeAbility()
{
    // Without a capability the buttons keep the enabling of the form.
    if (m_pAbility == nullptr)
        return;
    const WirelessSettingAbility& wireless = m_pAbility->WirelessSetting;
    if (!wireless.present && !wireless.NetworkMode.present && !wireless.SecurityMode.present)
        return;
    // Mode 0 is managed and 1 ad-hoc. A list of just {0} leaves the managed button enabled and
    // greys the ad-hoc one.
    const std::vector<std::int32_t>& modes = wireless.NetworkMode.values;
    m_pForm->radioButton_Manage->setEnabled(Has(modes, 0));
    m_pForm->radioButton_Adhoc->setEnabled(Has(modes, 1));
}

void CWifiSettings::ApplySecurityModeAbility()
{
    Ui_DlgWifiSettings& f = *m_pForm;
    // The position is the security number, in the same order as in ReadInput and
    // ApplySecurityMode; the three have to be changed together.
    const std::array<QRadioButton*, 6> radios = {
        f.radioButton_None,           f.radioButton_WEP,     f.radioButton_WPAPSK,
        f.radioButton_WPA_Enterprise, f.radioButton_WPA2PSK, f.radioButton_WPA2_Enterprise};
    const bool present = m_pAbility != nullptr && m_pAbility->WirelessSetting.SecurityMode.present;
    // With no security capability only the two enterprise modes are ruled out; the other buttons
    // are not touched.
    if (!present) {
        f.radioButton_WPA_Enterprise->setEnabled(false);
        f.radioButton_WPA2_Enterprise->setEnabled(false);
        return;
    }
    const std::vector<std::int32_t>& modes = m_pAbility->WirelessSetting.SecurityMode.modes;
    for (int mode = 0; mode < 6; ++mode)
        radios[mode]->setEnabled(Has(modes, mode));
}

void CWifiSettings::ApplyWEPAbility()
{
    if (m_pAbility == nullptr)
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    const WepAbility& wep = m_pAbility->WirelessSetting.SecurityMode.WEP;
    // Value 0 of a list stands for the first button and 1 for the second. For the key type, {1}
    // leaves ASCII enabled and greys Hex; a list the device did not report leaves its pair as
    // ApplySecurityMode enabled it.
    const auto pair = [](const AbilityList& list, QWidget* first, QWidget* second) {
        if (!list.present)
            return;
        first->setEnabled(Has(list.values, 0));
        second->setEnabled(Has(list.values, 1));
    };
    pair(wep.AuthenticationType, f.radioButton_Open, f.radioButton_Shared);
    pair(wep.WEPKeyLength, f.radioButton_64bit, f.radioButton_128bit);
    pair(wep.WEPKeyType, f.radioButton_Hex, f.radioButton_ASCII);
}

void CWifiSettings::ApplyWPAPSKAbility()
{
    if (m_pAbility == nullptr)
        return;
    // The WPA_PSK node serves both PSK modes, as ApplySecurityMode calls this for 2 and for 4.
    const WpaPersonalAbility& psk = m_pAbility->WirelessSetting.SecurityMode.WPA_PSK;
    if (!psk.present && !psk.WPAKeyLength.present && !psk.WPAEncryptType.present)
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    // The device may lower the limit but not lift it above 63: a reported maximum of 32 gives 32,
    // one of 128 gives 63.
    if (psk.WPAKeyLength.present)
        f.lineEdit_KEY_1->setMaxLength(static_cast<int>(std::min<std::uint32_t>(psk.WPAKeyLength.Max, 63)));
    // The capability numbers 0 TKIP and 1 AES.
    f.m_pradioButton_TKIP->setEnabled(Has(psk.WPAEncryptType.values, 0));
    f.m_pradioButton_AES->setEnabled(Has(psk.WPAEncryptType.values, 1));
}

void CWifiSettings::ApplyWPAEnterpriseAbility()
{
    if (m_pAbility == nullptr)
        return;
    // Both enterprise modes, 3 and 5, read this one node.
    const WpaEnterpriseAbility& eap = m_pAbility->WirelessSetting.SecurityMode.WPA_enterprise;
    if (!eap.present && !eap.WPAEncryptType.present && !eap.AuthType.present)
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    // Here too the capability counts 0 as TKIP and 1 as AES, the reverse of the record and of
    // ReadInput, where 0 is AES. The numbers must not be passed from one to the other.
    f.m_pradioButton_TKIP->setEnabled(Has(eap.WPAEncryptType.values, 0));
    f.m_pradioButton_AES->setEnabled(Has(eap.WPAEncryptType.values, 1));
    f.m_pradioButton_TTLS->setEnabled(Has(eap.AuthType.values, 0));
    f.m_pradioButton_PEAP->setEnabled(Has(eap.AuthType.values, 1));
    f.m_pradioButton_TLS->setEnabled(Has(eap.AuthType.values, 2));
}

// Replaces the list with the versions the device supports, in the device's order. The values are
// 0-based while the texts are the version numbers: {1} gives the single entry "2" with data 1.
// Unknown values are left out, and an empty input leaves an empty list.
void CWifiSettings::FillEapolVersions(const std::vector<std::int32_t>& values)
{
    QComboBox* pList = m_pForm->m_pcomboBox_EapolVersion;
    pList->clear();
    for (std::int32_t value : values) {
        if (value == 0)
            pList->addItem(QStringLiteral("1"), 0);
        else if (value == 1)
            pList->addItem(QStringLiteral("2"), 1);
    }
}

void CWifiSettings::ApplyTTLSAbility()
{
    if (m_pAbility == nullptr)
        return;
    const EapTtlsAbility& ttls = m_pAbility->WirelessSetting.SecurityMode.WPA_enterprise.EAP_TTLS;
    if (!AnyTtls(ttls))
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    FillEapolVersions(ttls.EapolVersion.values);
    // ApplyEapType has just filled this list with all the choices, so it is emptied before the
    // supported ones are added; otherwise they would stand in it twice.
    f.m_pcomboBox_AuthenticationType->clear();
    for (std::int32_t value : ttls.InterAuthType.values) {
        if (value == 0)
            f.m_pcomboBox_AuthenticationType->addItem(QStringLiteral("PAP"), 0);
        else if (value == 1)
            f.m_pcomboBox_AuthenticationType->addItem(QStringLiteral("MSCHAPV2"), 1);
    }
    // In each of these limits 32 is the ceiling: a reported maximum of 16 gives 16, one of 64
    // gives 32. A length the device does not report leaves the edit's limit alone.
    if (ttls.AnonyIdentityLength.present)
        f.m_plineEdit_AnonyIdentity->setMaxLength(int(std::min<std::uint32_t>(ttls.AnonyIdentityLength.Max, 32)));
    if (ttls.UserNameLength.present)
        f.m_plineEdit_Username->setMaxLength(int(std::min<std::uint32_t>(ttls.UserNameLength.Max, 32)));
    if (ttls.PasswordLength.present)
        f.m_plineEdit_Password->setMaxLength(int(std::min<std::uint32_t>(ttls.PasswordLength.Max, 32)));
}

void CWifiSettings::ApplyPEAPAbility()
{
    if (m_pAbility == nullptr)
        return;
    // Differs from the TTLS case in its authentication numbers and in the two lists for PEAP
    // version and label, which are rebuilt from the capability as well.
    const EapPeapAbility& peap = m_pAbility->WirelessSetting.SecurityMode.WPA_enterprise.EAP_PEAP;
    if (!AnyPeap(peap))
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    FillEapolVersions(peap.EapolVersion.values);
    const char* const inner[] = {"GTC", "MD5", "MSCHAPV2"};
    f.m_pcomboBox_AuthenticationType->clear();
    for (std::int32_t value : peap.InterAuthType.values) {
        // The value indexes the names above, so the range test has to stay in step with that
        // array's three entries.
        if (value >= 0 && value <= 2)
            f.m_pcomboBox_AuthenticationType->addItem(QString::fromLatin1(inner[value]), value);
    }
    f.m_pcomboBox_PeapVersion->clear();
    for (std::int32_t value : peap.PeapVersion.values) {
        if (value == 0 || value == 1)
            f.m_pcomboBox_PeapVersion->addItem(QString::number(value), value);
    }
    f.m_pcomboBox_PeapLabel->clear();
    for (std::int32_t value : peap.PeapLabel.values) {
        if (value == 0 || value == 1)
            f.m_pcomboBox_PeapLabel->addItem(value == 0 ? tr("Old") : tr("New"), value);
    }
    if (peap.AnonyIdentityLength.present)
        f.m_plineEdit_AnonyIdentity->setMaxLength(int(std::min<std::uint32_t>(peap.AnonyIdentityLength.Max, 32)));
    if (peap.UserNameLength.present)
        f.m_plineEdit_Username->setMaxLength(int(std::min<std::uint32_t>(peap.UserNameLength.Max, 32)));
}

void CWifiSettings::ApplyTLSAbility()
{
    if (m_pAbility == nullptr)
        return;
    const EapTlsAbility& tls = m_pAbility->WirelessSetting.SecurityMode.WPA_enterprise.EAP_TLS;
    if (!AnyTls(tls))
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    FillEapolVersions(tls.EapolVersion.values);
    if (tls.IdentityLength.present)
        f.m_plineEdit_Identity->setMaxLength(int(std::min<std::uint32_t>(tls.IdentityLength.Max, 32)));
    // For TLS the password edit holds the private key's password, so it takes that length and not
    // the one for user passwords.
    if (tls.PrivateKeyPswdLength.present)
        f.m_plineEdit_Password->setMaxLength(int(std::min<std::uint32_t>(tls.PrivateKeyPswdLength.Max, 32)));
}

void CWifiSettings::ApplyWPSAbility()
{
    Ui_DlgWifiSettings& f = *m_pForm;
    const WpsAbility* pWps = m_pAbility != nullptr ? &m_pAbility->WPS : nullptr;
    // Any one of the three flags counts as WPS support. Without it the box is unchecked first,
    // then the whole group is greyed, labels included.
    const bool present = pWps != nullptr
                         && (pWps->present || pWps->Enabled.present || pWps->WPSConnect.present);
    if (!present) {
        f.m_pcheckBox_WPS->setChecked(false);
        for (QWidget* w : {static_cast<QWidget*>(f.m_pcheckBox_WPS),
                           static_cast<QWidget*>(f.m_pradioButton_PBC),
                           static_cast<QWidget*>(f.m_pradioButton_APPIN),
                           static_cast<QWidget*>(f.m_pBtnUpdate), static_cast<QWidget*>(f.m_pBtnSetWPS),
                           static_cast<QWidget*>(f.m_plabel_ConnectType_4),
                           static_cast<QWidget*>(f.m_plabel_ConnectType),
                           static_cast<QWidget*>(f.m_plabel_ConnectType_2),
                           static_cast<QWidget*>(f.m_plabel_ConnectType_3),
                           static_cast<QWidget*>(f.m_plineEdit_Ping),
                           static_cast<QWidget*>(f.m_plineEdit_DevicePing),
                           static_cast<QWidget*>(f.m_plineEdit_EssID)})
            w->setEnabled(false);
        return;
    }
    // A single value leaves no choice: {0} unchecks the box, {1} checks it, and either way the box
    // is greyed. With two values the user may switch.
    if (pWps->Enabled.values.size() == 1) {
        f.m_pcheckBox_WPS->setChecked(pWps->Enabled.values.front() != 0);
        f.m_pcheckBox_WPS->setEnabled(false);
        f.m_pradioButton_PBC->setEnabled(false);
        f.m_pradioButton_APPIN->setEnabled(false);
    }
}

// ---- the picker and the actions on the device ----

void CWifiSettings::ShowInformation(const QString& text)
{
    // The message service may be absent from the context; the text is then dropped.
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowInformation(text, this);
}

void CWifiSettings::SelectWIFI()
{
    CWifiSelect picker(m_context, this);
    picker.SetTitle(tr("Wifi Select"));
    // The picker gets the login the queue holds at this moment, not m_userID, so its read goes
    // under the same login as this dialog's own calls.
    picker.SetUserID(CDeviceCallQueue::Of(this).Login());
    // The picker works on a copy of the record. It comes back only after exec() is accepted, so a
    // cancelled picker changes nothing here.
    picker.SetWifiBlock(m_logic.Wifi());
    picker.ShowWifiList();
    if (picker.exec() != QDialog::Accepted)
        return;
    m_logic.Wifi() = picker.WifiBlock();
    // Redraws everything from the record, because the chosen network may bring another security
    // mode and with it another page and other limits.
    ShowWifiInfo();
    m_pForm->m_plineEdit_EssID->setText(m_logic.Shown().ssid);
}

void CWifiSettings::OnUpdatePinCode()
{
    // The flag is the real guard, not the greyed button: checking the WPS box while a call is
    // under way enables the button again through OnWPSStateChanged.
    if (m_pinBusy)
        return;
    struct tagPin
    {
        // Both results start as failures and are kept apart: renewing and reading are two calls,
        // and either may fail without the other. If the renewal fails but the read succeeds, the
        // PIN shown is still refreshed while the message reports the failure.
        int update = -1;
        int read = -1;
        ConfigBlock<WifiPinRecord::kBytes> block{};
    };
    m_pinBusy = true;
    m_pForm->m_pBtnUpdate->setEnabled(false);
    CDeviceCallQueue::Of(this).Call(
            [](const CDeviceCallToken& call) {
                tagPin pin;
                pin.update = CWirelessAccess::RenewWpsPin(call.Login());
                // A failed update still shows the PIN the device has.
                pin.read = CWirelessAccess::ReadWpsPin(call.Login(), pin.block);
                return pin;
            })
        .OnResult([this](const tagPin& pin) {
            m_pinBusy = false;
            // The box may have been unchecked during the call, so the button follows its present
            // state instead of simply being enabled.
            m_pForm->m_pBtnUpdate->setEnabled(m_pForm->m_pcheckBox_WPS->isChecked());
            if (pin.read == 0) {
                // The record is updated first, since the text shown is taken from m_logic and not
                // from the raw block.
                m_logic.Pin() = pin.block;
                m_pForm->m_plineEdit_DevicePing->setText(m_logic.Shown().devicePin);
            }
            ShowInformation(pin.update == 0 ? tr("Update device Pin code succeed.")
                                            : tr("Update device Pin code failed."));
        })
        // A wait that ended is no refusal: a new PIN may still be made (or was, its read
        // not back yet).
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_pinBusy = false;
            m_pForm->m_pBtnUpdate->setEnabled(m_pForm->m_pcheckBox_WPS->isChecked());
            CDeviceWriteEnd::tagTexts texts;
            texts.written = tr("Update device Pin code succeed.");
            texts.refused = tr("Update device Pin code failed.");
            ShowInformation(CDeviceWriteEnd::Text(end, call, nullptr, texts));
        })
        .Busy(tr("Updating the device PIN..."))
        .BusyAtOnce()
        .Start();
}

void CWifiSettings::OnConnectWPSClick()
{
    // One connection request at a time; a second click during the call is ignored.
    if (m_connectBusy)
        return;
    Ui_DlgWifiSettings& f = *m_pForm;
    const int type = f.m_pradioButton_PBC->isChecked() ? 0 : 1;
    // Checks the typed PIN and SSID for the type, 0 for PBC and 1 for PIN. On a refusal nothing is
    // sent, and the tip appears at the field concerned.
    const WifiLogic::tagRefusal refusal =
        m_logic.PrepareConnect(type, f.m_plineEdit_Ping->text(), f.m_plineEdit_EssID->text());
    if (refusal.field != WifiLogic::FIELD_NONE) {
        ShowRefusal(FieldWidget(refusal.field), tr(refusal.text), true);
        return;
    }
    m_connectBusy = true;
    f.m_pBtnSetWPS->setEnabled(false);
    // The call works on its own copy of the request, so later changes to m_logic do not alter what
    // is being sent.
    const WifiLogic::ConnectBlock request = m_logic.Connect();
    CDeviceCallQueue::Of(this).Call([request](const CDeviceCallToken& call) {
        CWirelessAccess::ConnectWps(call.Login(), request);
        // The fate is read in the same call, straight after the write it describes, and is
        // returned in place of the write's own result. The handler needs the distinction: Answered
        // clears the pending request, Held keeps it.
        return Vantic::CDeviceWriteGate::LastFate();
    })
        .OnResult([this](Vantic::DeviceWriteFate fate) {
            m_connectBusy = false;
            m_pForm->m_pBtnSetWPS->setEnabled(true);
            // The request went: the save does not send it again.
            if (fate == Vantic::DeviceWriteFate::Answered)
                m_logic.SetConnectRequested(false);
            // Not answered: it may still take effect, and stays for the save.
            if (fate == Vantic::DeviceWriteFate::Held)
                ShowInformation(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
            else
                ShowInformation(fate == Vantic::DeviceWriteFate::Answered ? tr("Correct successful.")
                                                                          : tr("Correct failed."));
        })
        // The request stays for the save unless it is known to have gone; an answer that came
        // before the end is the answer.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_connectBusy = false;
            m_pForm->m_pBtnSetWPS->setEnabled(true);
            if (CDeviceWriteEnd::ActionFate(call) == Vantic::DeviceWriteFate::Answered)
                m_logic.SetConnectRequested(false);
            ShowInformation(CDeviceWriteEnd::ActionText(end, call, tr("Correct successful."),
                                                        tr("Correct failed.")));
        })
        .Busy(tr("Connecting..."))
        .BusyAtOnce()
        .Start();
}

void CWifiSettings::OnUploadClick(int kind)
{
    tagUpload& upload = m_uploads[kind];
    // Start, stop and poll share this flag, so a slot has at most one of them under way. A click
    // that meets another call of the slot is ignored.
    if (upload.busy)
        return;
    // One button does both jobs: without a handle the click starts an upload, with one it stops
    // it.
    if (upload.handle < 0) {
        const QString path = upload.pPath->currentText().trimmed();
        // An empty path is refused before busy is set, so the slot stays free for the next click.
        if (path.isEmpty()) {
            ShowRefusal(upload.pPath, tr("Certificate file path cannot be empty."), true);
            return;
        }
        upload.busy = true;
        const std::string file = path.toStdString();
        struct Started
        {
            int handle = -1;
            Vantic::DeviceWriteFate fate = Vantic::DeviceWriteFate::NotSent;
        };
        CDeviceCallQueue::Of(this).Call([kind, file](const CDeviceCallToken& call) {
            Started started;
            started.handle = CWirelessAccess::StartCertificateUpload(
                call.Login(), static_cast<CWirelessAccess::CertificateKind>(kind), file);
            // Taken right after the start and carried in the result, because a handle below 0
            // alone cannot tell a refused start from one the device has not answered.
            started.fate = Vantic::CDeviceWriteGate::LastFate();
            return started;
        })
            .OnResult([this, kind](const Started& started) {
                tagUpload& u = m_uploads[kind];
                u.busy = false;
                const int handle = started.handle;
                // Not answered is no failure: the device may still take the file.
                if (handle < 0 && started.fate == Vantic::DeviceWriteFate::Held) {
                    ShowInformation(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
                    return;
                }
                if (handle < 0) {
                    ShowInformation(tr("Certificate uploading failed."));
                    return;
                }
                // Only now does the slot count as open: the next click stops it, and the timer
                // begins to ask for progress.
                u.handle = handle;
                u.pButton->setText(tr("Stop"));
                u.pTimer->start();
            })
            .OnDiscard([](Started& started) { CWirelessAccess::CloseUpload(started.handle); })
            // An upload that started after its wait ended is closed by the discard.
            .OnEnd([this, kind](DeviceCallEnd end, const CDeviceCallToken& call) {
                m_uploads[kind].busy = false;
                // A start the device answered is closed again by the discard.
                ShowInformation(CDeviceWriteEnd::ActionText(
                    end, call, CDeviceCallQueue::EndText(DeviceCallEnd::Cancelled),
                    tr("Certificate uploading failed.")));
            })
            .Start();
        return;
    }
    // Also keeps the timer from polling a handle that is just being closed, as OnUploadTimer
    // returns while the slot is busy.
    upload.busy = true;
    const int handle = upload.handle;
    CDeviceCallQueue::Of(this).Call([handle](const CDeviceCallToken&) { return CWirelessAccess::CloseUpload(handle); })
        .OnResult([this, kind](bool stopped) {
            tagUpload& u = m_uploads[kind];
            u.busy = false;
            // When stopping fails the handle and the timer are kept, so the upload goes on being
            // polled and the button can be tried again.
            if (!stopped) {
                ShowInformation(tr("Stopping certificate uploading failed."));
                return;
            }
            u.pTimer->stop();
            u.pButton->setText(tr("Upload"));
            u.handle = -1;
            ShowInformation(tr("Stopping certificate uploading completed."));
        })
        .OnEnd([this, kind](DeviceCallEnd end) {
            m_uploads[kind].busy = false;
            ShowInformation(
                CDeviceCallQueue::WithEndText(tr("Stopping certificate uploading failed."), end));
        })
        .Start();
}

void CWifiSettings::OnUploadTimer(int kind)
{
    tagUpload& upload = m_uploads[kind];
    // A poll that takes 1200 ms skips the ticks at 500 and 1000 ms; the one at 1500 ms asks again.
    // Without the test, two polls could both see the end and close the same handle.
    if (upload.handle < 0 || upload.busy)
        return;
    struct tagPoll
    {
        int state = -1;
        int percent = 0;
    };
    upload.busy = true;
    // Copied for the call, which must not reach into m_uploads; the handler looks the slot up
    // again by its kind.
    const int handle = upload.handle;
    // The poll runs beside the queue: it only reads how the upload under way goes.
    CDeviceCallQueue::Of(this).Call([handle](const CDeviceCallToken&) {
        tagPoll poll;
        poll.state = CWirelessAccess::UploadProgress(handle, &poll.percent);
        // A finished upload's handle is given back to the library at once.
        if (poll.state != CWirelessAccess::UPLOAD_RUNNING)
            CWirelessAccess::CloseUpload(handle);
        return poll;
    })
        .OnResult([this, kind](const tagPoll& poll) {
            tagUpload& u = m_uploads[kind];
            u.busy = false;
            if (u.handle < 0)
                return;
            // The bar has a range of its own, so a percentage outside 0 to 100 is pulled to the
            // nearer end: -1 shows as 0, 130 as 100.
            u.pBar->setValue(std::clamp(poll.percent, 0, 100));
            if (poll.state == CWirelessAccess::UPLOAD_RUNNING)
                return;
            // The call has already closed the handle, so the slot forgets it here; otherwise the
            // destructor or a click on the button would close it once more.
            EndUpload(kind);
            switch (poll.state) {
            case CWirelessAccess::UPLOAD_DONE:
                ShowInformation(tr("Certificate uploading completed."));
                break;
            case CWirelessAccess::UPLOAD_FAILED:
                ShowInformation(tr("Certificate uploading failed."));
                break;
            case CWirelessAccess::UPLOAD_DISCONNECTED:
                ShowInformation(tr("Network disconnected. Unknown status."));
                break;
            default:
                break;
            }
        })
        .OnEnd([this, kind](DeviceCallEnd) { m_uploads[kind].busy = false; })
        .Beside()
        .Start();
}

// Returns a slot to its idle state on the form's side only. It does not close the handle, so it is
// meant for an upload whose handle has already been given back.
void CWifiSettings::EndUpload(int kind)
{
    tagUpload& upload = m_uploads[kind];
    upload.pButton->setText(tr("Upload"));
    upload.pTimer->stop();
    upload.handle = -1;
}

// ---- confirming and closing ----

WifiLogic::tagInput CWifiSettings::ReadInput() const
{
    const Ui_DlgWifiSettings& f = *m_pForm;
    // Reads the whole form, hidden and greyed fields included, and judges nothing; the checks are
    // left to m_logic. Choices without a checked button or current entry are given as -1.
    WifiLogic::tagInput in;
    in.ssid = f.lineEdit_SSID->text();
    in.manage = f.radioButton_Manage->isChecked();
    const std::array<const QRadioButton*, 6> securities = {
        f.radioButton_None,           f.radioButton_WEP,     f.radioButton_WPAPSK,
        f.radioButton_WPA_Enterprise, f.radioButton_WPA2PSK, f.radioButton_WPA2_Enterprise};
    for (int mode = 0; mode < 6; ++mode) {
        if (securities[mode]->isChecked())
            in.security = mode;
    }
    // Tested in turn: Open gives 0, Shared gives 1, neither gives -1. The choices below follow the
    // same pattern.
    in.certify = f.radioButton_Open->isChecked() ? 0 : f.radioButton_Shared->isChecked() ? 1 : -1;
    in.keyLength = f.radioButton_64bit->isChecked()    ? 0
                   : f.radioButton_128bit->isChecked() ? 1
                   : f.radioButton_152bit->isChecked() ? 2
                                                       : -1;
    in.keyType = f.radioButton_Hex->isChecked() ? 0 : f.radioButton_ASCII->isChecked() ? 1 : -1;
    const std::array<const QRadioButton*, 4> keys = {f.radioButton_Key_1, f.radioButton_Key_2,
                                                     f.radioButton_Key_3, f.radioButton_Key_4};
    for (int key = 0; key < 4; ++key) {
        if (keys[key]->isChecked())
            in.defaultKey = key;
    }
    in.keys = {f.lineEdit_KEY_1->text(), f.lineEdit_KEY_2->text(), f.lineEdit_KEY_3->text(),
               f.lineEdit_KEY_4->text()};
    // Uses the record's numbering, 0 AES and 1 TKIP, the counterpart of ShowWifiInfo and not of
    // the capability lists.
    in.encryption = f.m_pradioButton_AES->isChecked() ? 0 : f.m_pradioButton_TKIP->isChecked() ? 1 : -1;
    in.eapMethod = f.m_pradioButton_TTLS->isChecked()   ? 0
                   : f.m_pradioButton_PEAP->isChecked() ? 1
                   : f.m_pradioButton_TLS->isChecked()  ? 2
                                                        : -1;
    // These give the data attached to the entry, not its index. The two differ once the capability
    // has shortened a list: with MSCHAPV2 as the only PEAP entry the index is 0, but the value is
    // 2.
    in.eapolVersion = CurrentChoice(f.m_pcomboBox_EapolVersion).value_or(-1);
    in.innerAuth = CurrentChoice(f.m_pcomboBox_AuthenticationType).value_or(-1);
    in.peapVersion = CurrentChoice(f.m_pcomboBox_PeapVersion).value_or(-1);
    in.peapLabel = CurrentChoice(f.m_pcomboBox_PeapLabel).value_or(-1);
    in.anonymousIdentity = f.m_plineEdit_AnonyIdentity->text();
    in.identity = f.m_plineEdit_Identity->text();
    in.userName = f.m_plineEdit_Username->text();
    in.password = f.m_plineEdit_Password->text();
    in.wps = f.m_pcheckBox_WPS->isChecked();
    in.connectType = f.m_pradioButton_PBC->isChecked() ? 0 : f.m_pradioButton_APPIN->isChecked() ? 1 : -1;
    in.routerPin = f.m_plineEdit_Ping->text();
    in.routerSsid = f.m_plineEdit_EssID->text();
    in.nicMode = m_workModeResult == 0 ? std::max(0, f.comboBox_NIC->currentIndex()) : -1;
    if (m_workModeResult == 0 && f.comboBox_NIC->currentIndex() < 0)
        in.nicMode = -1; // no current item keeps the stored mode
    in.ip = f.lineEdit_IP->text();
    in.mask = f.lineEdit_Mask->text();
    in.gateway = f.lineEdit_Gateway->text();
    in.dns1 = f.lineEdit_DNS_1->text();
    in.dns2 = f.lineEdit_DNS_2->text();
    // Index 1, "Yes", gives true; 0 and a list without a selection, -1, both give false.
    in.dhcp = f.comboBox_DHCP->currentIndex() > 0;
    in.autoDns = f.checkBox_Obtain->isChecked();
    return in;
}

// Maps a refused field to the widget that shows it. A field without an entry gives null, for which
// ShowRefusal shows nothing, so a new field with checks needs a case here.
QWidget* CWifiSettings::FieldWidget(WifiLogic::Field field) const
{
    const Ui_DlgWifiSettings& f = *m_pForm;
    switch (field) {
    case WifiLogic::FIELD_SSID: return f.lineEdit_SSID;
    case WifiLogic::FIELD_KEY_1: return f.lineEdit_KEY_1;
    case WifiLogic::FIELD_KEY_2: return f.lineEdit_KEY_2;
    case WifiLogic::FIELD_KEY_3: return f.lineEdit_KEY_3;
    case WifiLogic::FIELD_KEY_4: return f.lineEdit_KEY_4;
    case WifiLogic::FIELD_USER_NAME: return f.m_plineEdit_Username;
    case WifiLogic::FIELD_IDENTITY: return f.m_plineEdit_Identity;
    case WifiLogic::FIELD_PASSWORD: return f.m_plineEdit_Password;
    case WifiLogic::FIELD_IP: return f.lineEdit_IP;
    case WifiLogic::FIELD_MASK: return f.lineEdit_Mask;
    case WifiLogic::FIELD_GATEWAY: return f.lineEdit_Gateway;
    case WifiLogic::FIELD_DNS_1: return f.lineEdit_DNS_1;
    case WifiLogic::FIELD_DNS_2: return f.lineEdit_DNS_2;
    case WifiLogic::FIELD_ROUTER_PIN: return f.m_plineEdit_Ping;
    default: return nullptr;
    }
}

void CWifiSettings::ShowRefusal(QWidget* pField, const QString& text, bool focus)
{
    if (pField == nullptr)
        return;
    if (focus)
        pField->setFocus();
    // The tip is placed at the field's top left corner, converted to screen coordinates because
    // showText works with those.
    CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CWifiSettings::SlotSettings()
{
    // Enter arrives here as well, so this test and not the state of a button keeps the dialog open
    // while an upload is active.
    if (IsAnyUploadRunning())
        return;
    // A refusal leaves the dialog open with a tip at the first field at fault. No device call is
    // made here; the opener finds the accepted values in m_logic.
    const WifiLogic::tagRefusal refusal = m_logic.Confirm(ReadInput());
    if (refusal.field != WifiLogic::FIELD_NONE) {
        ShowRefusal(FieldWidget(refusal.field), tr(refusal.text), refusal.field != WifiLogic::FIELD_IP);
        return;
    }
    accept();
}

// Serves both the close button and Cancel, whose built-in closing the constructor turned off.
// While an upload is active the click has no effect, and the user has to stop the upload or let it
// end.
void CWifiSettings::OnClose()
{
    if (!IsAnyUploadRunning())
        reject();
}

void CWifiSettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Enter goes through the same checks as Confirm instead of reaching the base class.
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
