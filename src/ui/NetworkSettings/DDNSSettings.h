#pragma once

#include "ui/NetworkSettings/DDNSSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgDDNSSettings;

// A device's DDNS client: the service type and, per type, its server, account and domain,
// edited in the dialog's own copy of the 1900-byte block. The opener fills the block (and,
// where it has them, the device's service types and its login), calls ShowDDNSInfo and takes
// the block back when exec() returns Accepted. Only the Status button asks the device.
class CDDNSSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CDDNSSettings(CUiContext& context, QWidget* parent);
    ~CDDNSSettings() override;

    void SetDeviceType(std::uint16_t type) { m_deviceType = type; }
    void SetHostTypeList(const std::vector<std::int32_t>& types);
    void SetUseHostTypeList(bool use) { m_useHostTypes = use; }
    // The login the Status button reads with; -1 (the default) leaves the button disabled.
    // The login its calls go under (the enclosing dialog's device, followed through its logins).
    void SetUserID(int userID);
    void SetBlock(const Vantic::ConfigBlock<Vantic::DdnsRecord::kBytes>& block);
    const Vantic::ConfigBlock<Vantic::DdnsRecord::kBytes>& Block() const { return m_logic.Block(); }
    void ShowDDNSInfo();

    Ui_DlgDDNSSettings& Form() { return *m_pForm; }
    int CurrentType() const { return m_currentType; }

public slots:
    void GetDDNSIndex(int index);
    void SetAllState();
    void SlotSettings();
    void ShowStatus();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowServerEntry(int type);
    void UpdateTypeFields();
    void SetControlsEnabled(bool enabled);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgDDNSSettings> m_pForm;
    std::uint16_t m_deviceType = 0;
    Vantic::CDDNSSettingsLogic m_logic;
    int m_currentType = 0;
    bool m_useHostTypes = false;
    int m_userID = -1;
    std::vector<std::int32_t> m_hostTypes;
    bool m_statusRunning = false;
};
