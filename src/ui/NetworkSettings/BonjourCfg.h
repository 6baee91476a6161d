#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_CBonjourCfg;

// A device's zero-configuration announcement, as a form: no record serves it, so it reads
// and stores nothing. "Enable Bonjour" greys the name; Confirm refuses a name the device
// could not announce and otherwise leaves the dialog open.
class CBonjourCfg : public CBaseDialog
{
    Q_OBJECT
public:
    CBonjourCfg(CUiContext& context, QWidget* parent);
    ~CBonjourCfg() override;

    // A letter, then at least one letter, digit, '-' or '_', and nothing else.
    static bool IsValidBonjourName(const QString& name);

    Ui_CBonjourCfg& Form() { return *m_pForm; }

public slots:
    void OnSlotSettings();
    void OnBonjourStateChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CBonjourCfg> m_pForm;
};
