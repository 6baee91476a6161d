#pragma once

#include "ui/NetworkSettings/NetAdvanceSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgAdvanceSettings;

// The two DNS servers and the alarm host (address and port) of a device, an NVR or a
// decoder, edited in the dialog's own copy of the record its opener filled from the network
// block. The opener sets the record, calls ShowNetAdvanceInfo and takes the record back
// when exec() returns Accepted; the dialog never calls the device.
class CNetAdvanceSettings : public CBaseDialog
{
    Q_OBJECT
public:
    // userID: the device's login, kept for the openers; the dialog does not use it.
    CNetAdvanceSettings(CUiContext& context, int userID, QWidget* parent);
    ~CNetAdvanceSettings() override;

    void SetBlock(const Vantic::CNetAdvanceSettingsLogic::Block& block) { m_block = block; }
    const Vantic::CNetAdvanceSettingsLogic::Block& Block() const { return m_block; }
    int UserID() const { return m_userID; }
    void ShowNetAdvanceInfo();

    Ui_DlgAdvanceSettings& Form() { return *m_pForm; }

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    int m_userID = -1;
    std::unique_ptr<Ui_DlgAdvanceSettings> m_pForm;
    Vantic::CNetAdvanceSettingsLogic::Block m_block = Vantic::CNetAdvanceSettingsLogic::DefaultBlock();
};
