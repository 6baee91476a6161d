#pragma once

#include "ui/NetworkSettings/PPPOESettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgPPPOESettings;

// A device's PPPoE dial-up: the switch and the account, edited in the dialog's own copy of
// the PPPoE part of the network block; the address the device obtained is shown only. The
// opener fills the block, calls ShowPPPoEInfo with its DHCP state and takes the block back
// when exec() returns Accepted; the dialog never calls the device.
class CPPPOESettings : public CBaseDialog
{
    Q_OBJECT
public:
    CPPPOESettings(CUiContext& context, QWidget* parent);
    ~CPPPOESettings() override;

    void SetBlock(const Vantic::CPPPOESettingsLogic::Block& block) { m_block = block; }
    const Vantic::CPPPOESettingsLogic::Block& Block() const { return m_block; }
    // With DHCP on the switch cannot change.
    void ShowPPPoEInfo(bool dhcpOn);
    void SetFieldsEnabled(bool enabled);

    Ui_DlgPPPOESettings& Form() { return *m_pForm; }

public slots:
    void SetAllState();
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgPPPOESettings> m_pForm;
    Vantic::CPPPOESettingsLogic::Block m_block{};
};
