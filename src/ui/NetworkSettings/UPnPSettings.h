#pragma once

#include "ui/NetworkSettings/UPnPSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_UPnPSettings;

// A device's UPnP port mapping: the switch and the external HTTP, server and RTSP ports,
// edited in the dialog's own copy of the 360-byte block, over a table of the mappings the
// device reports. The opener fills both blocks, calls ShowUPnPInfo and takes them back when
// exec() returns Accepted; the dialog never calls the device.
class UPnPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    UPnPSettings(CUiContext& context, QWidget* parent);
    ~UPnPSettings() override;

    void SetBlock(const Vantic::CUPnPSettingsLogic::Block& block) { m_block = block; }
    void SetNatState(const Vantic::CUPnPSettingsLogic::NatState& state) { m_state = state; }
    const Vantic::CUPnPSettingsLogic::Block& Block() const { return m_block; }
    const Vantic::CUPnPSettingsLogic::NatState& NatState() const { return m_state; }
    void ShowUPnPInfo();

    Ui_UPnPSettings& Form() { return *m_pForm; }

public slots:
    void OnShowUPnPState(int state);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitPortStatusTable();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_UPnPSettings> m_pForm;
    Vantic::CUPnPSettingsLogic::Block m_block{};
    Vantic::CUPnPSettingsLogic::NatState m_state{};
};
