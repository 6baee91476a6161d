#pragma once

#include "module/InfoMgr/CapabilitySet/WifiRecords.h"
#include "ui/NetworkSettings/WifiSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgWifiSelect;

// The wireless networks a device sees, read when the picker opens: Confirm copies the chosen
// network's SSID, working mode and security mode into the caller's configuration record.
// The picker never writes to the device.
class CWifiSelect : public CBaseDialog
{
    Q_OBJECT
public:
    CWifiSelect(CUiContext& context, QWidget* parent);
    ~CWifiSelect() override;

    // The login its calls go under (the enclosing dialog's device, followed through its logins).
    void SetUserID(int userID);
    void SetWifiBlock(const Vantic::CWifiSettingsLogic::WifiBlock& block) { m_logic.Wifi() = block; }
    const Vantic::CWifiSettingsLogic::WifiBlock& WifiBlock() const { return m_logic.Wifi(); }

    // Reads the list through the device-call runner; the table fills when it comes. A
    // failed read leaves the table empty.
    void ShowWifiList();
    // The list as it was read (all zero until then, or after a failed read).
    const Vantic::ConfigBlock<Vantic::WifiApListRecord::kBytes>& List() const { return m_list; }
    bool IsReading() const { return m_reading; }

    Ui_DlgWifiSelect& Form() { return *m_pForm; }

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillTable();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgWifiSelect> m_pForm;
    Vantic::CWifiSettingsLogic m_logic;
    Vantic::ConfigBlock<Vantic::WifiApListRecord::kBytes> m_list{};
    int m_userID = -1;
    bool m_reading = false;
};
