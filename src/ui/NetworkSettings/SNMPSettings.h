#pragma once

#include "ui/NetworkSettings/SNMPSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgSNMPSettings;

// A device's SNMP agent: port, the v1/v2c communities and trap receiver, and the v3 users,
// edited in the dialog's own copy of the 320-byte block. The opener calls InitialControls
// with the versions the device supports, fills the block, calls ShowSNMPInfo and takes the
// block back when exec() returns Accepted; the dialog never calls the device.
class CSNMPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CSNMPSettings(CUiContext& context, QWidget* parent);
    ~CSNMPSettings() override;

    void SetBlock(const Vantic::ConfigBlock<Vantic::SnmpRecord::kBytes>& block);
    const Vantic::ConfigBlock<Vantic::SnmpRecord::kBytes>& Block() const { return m_logic.Block(); }
    void ShowSNMPInfo();
    void SetVersionState(bool v1, bool v2, bool v3);

    Ui_DlgSNMPSettings& Form() { return *m_pForm; }

public slots:
    void OnSetAllState();
    void OnSlotSettings();
    void OnRWSecLevelChanged();
    void OnROSecLevelChanged();
    void InitialControls(bool v1, bool v2, bool v3);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyLevel(int user);
    Vantic::CSNMPSettingsLogic::tagInput ReadInput() const;
    QWidget* FieldWidget(Vantic::CSNMPSettingsLogic::Field field) const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgSNMPSettings> m_pForm;
    Vantic::CSNMPSettingsLogic m_logic;
};
