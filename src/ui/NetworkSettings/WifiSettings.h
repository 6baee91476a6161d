#pragma once

#include "ui/NetworkSettings/WifiSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <QPointer>

#include <array>
#include <memory>

class CUiContext;
class CPathComboBox;
class CPushButton;
class QProgressBar;
class QTimer;
class Ui_DlgWifiSettings;

namespace Vantic {
struct NetworkSettingAbility;
}

// A device's Wi-Fi settings: the network to join, its security, WPS and the wireless
// interface's addresses, edited in the dialog's own copies of the records. The opener fills
// the records (and the device's login, its working-mode read result and network-setting
// capability), calls ShowWifiInfo and takes the records back when exec() returns Accepted.
// A new WPS PIN, a WPS connection, the network picker and the certificate uploads reach the
// device at once, through the device-call runner.
class CWifiSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CWifiSettings(CUiContext& context, QWidget* parent);
    ~CWifiSettings() override;

    // The login its calls go under (the enclosing dialog's device, followed through its logins).
    void SetUserID(int userID);
    // Non-zero: the working mode could not be read, so the NIC mode is not offered.
    void SetWorkModeResult(int result) { m_workModeResult = result; }
    // The device's capability, owned by the opener; null: no restrictions.
    void SetAbility(const Vantic::NetworkSettingAbility* pAbility) { m_pAbility = pAbility; }
    Vantic::CWifiSettingsLogic& Logic() { return m_logic; }

    void ShowWifiInfo();

    Ui_DlgWifiSettings& Form() { return *m_pForm; }
    // Whether a certificate upload of the kind (0 CA, 1 user, 2 private key) runs.
    bool IsUploading(int kind) const { return m_uploads[kind].handle >= 0; }
    bool IsAnyUploadRunning() const;

public slots:
    void OnRBtnNoneClick() { ApplySecurityMode(0); }
    void OnRBtnWEPClick() { ApplySecurityMode(1); }
    void OnRBtnWPAPSKClick() { ApplySecurityMode(2); }
    void OnRBtnWPAEnterpriseClick() { ApplySecurityMode(3); }
    void OnRBtnWPA2PSKClick() { ApplySecurityMode(4); }
    void OnRBtnWPA2EnterpriseClick() { ApplySecurityMode(5); }
    void OnRBtnTTLSClick() { ApplyEapType(0); }
    void OnRBtnPEAPClick() { ApplyEapType(1); }
    void OnRBtnTLSClick() { ApplyEapType(2); }
    void SetUseDhcp(int index);
    void OnObtainStateChanged(int state);
    void OnWPSStateChanged(int state);
    void OnPBCClick();
    void OnAPPINClick();
    void SelectWIFI();
    void OnUpdatePinCode();
    void OnConnectWPSClick();
    void SlotSettings();
    void OnClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct tagUpload
    {
        int handle = -1;
        bool busy = false; // a start, poll or stop is on its way
        CPathComboBox* pPath = nullptr;
        CPushButton* pButton = nullptr;
        QProgressBar* pBar = nullptr;
        QTimer* pTimer = nullptr; // child
    };

    void InitControls();
    void ApplySecurityMode(int mode);
    void ApplyEapType(int type);
    void EnableKeyEdit(int index);
    void ShowEnterpriseInfo(const Vantic::CWifiSettingsLogic::tagShown& shown);
    void ApplyNetworkModeAbility();
    void ApplySecurityModeAbility();
    void ApplyWEPAbility();
    void ApplyWPAPSKAbility();
    void ApplyWPAEnterpriseAbility();
    void ApplyTTLSAbility();
    void ApplyPEAPAbility();
    void ApplyTLSAbility();
    void ApplyWPSAbility();
    void FillEapolVersions(const std::vector<std::int32_t>& values);
    Vantic::CWifiSettingsLogic::tagInput ReadInput() const;
    QWidget* FieldWidget(Vantic::CWifiSettingsLogic::Field field) const;
    void ShowRefusal(QWidget* pField, const QString& text, bool focus);
    void ShowInformation(const QString& text);
    void OnUploadClick(int kind);
    void OnUploadTimer(int kind);
    void EndUpload(int kind);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgWifiSettings> m_pForm;
    Vantic::CWifiSettingsLogic m_logic;
    const Vantic::NetworkSettingAbility* m_pAbility = nullptr; // not owned
    int m_userID = -1;
    int m_workModeResult = 0;
    int m_recordDefaultKey = 0;
    bool m_pinBusy = false;
    bool m_connectBusy = false;
    std::array<tagUpload, 3> m_uploads;
};
