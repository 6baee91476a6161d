#pragma once

#include "ui/NetworkSettings/DSTSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgDSTSettings;

// A device's daylight-saving rule: on or off, start and end (month, week of the month,
// weekday, hour) and the bias, edited in the dialog's own copy of the 68-byte block. The
// opener fills the block, calls ShowDSTInfo and takes the block back when exec() returns
// Accepted; the dialog never calls the device.
class CDSTSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CDSTSettings(CUiContext& context, QWidget* parent);
    ~CDSTSettings() override;

    void SetBlock(const Vantic::ConfigBlock<Vantic::DstRecord::kBytes>& block);
    const Vantic::ConfigBlock<Vantic::DstRecord::kBytes>& Block() const { return m_logic.Block(); }
    void ShowDSTInfo();

    Ui_DlgDSTSettings& Form() { return *m_pForm; }

public slots:
    void SlotSettings();
    void OnEnableDSTChecked(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgDSTSettings> m_pForm;
    Vantic::CDSTSettingsLogic m_logic;
};
