#pragma once

#include "ui/NetworkSettings/NTPSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgNTPSettings;

// The NTP client settings of a device: server, port, interval and time zone, edited in the
// dialog's own copy of the 80-byte block. The opener fills the block, calls ShowNTPInfo and
// takes the block back when exec() returns Accepted; the dialog never calls the device.
class CNTPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CNTPSettings(CUiContext& context, QWidget* parent);
    ~CNTPSettings() override;

    void SetBlock(const Vantic::ConfigBlock<Vantic::NtpRecord::kBytes>& block);
    const Vantic::ConfigBlock<Vantic::NtpRecord::kBytes>& Block() const { return m_logic.Block(); }
    void ShowNTPInfo();

    Ui_DlgNTPSettings& Form() { return *m_pForm; }

    // The preset server names, in the list's order.
    static const char* const kPresetServers[3];

public slots:
    void SetAllState();
    void GetCheckState();
    void GetZoneTime();
    void SlotSettings();
    void ServerChange(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* FieldWidget(Vantic::CNTPSettingsLogic::Field field) const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgNTPSettings> m_pForm;
    Ui_DlgNTPSettings& m_form;
    Vantic::CNTPSettingsLogic m_logic;
};
