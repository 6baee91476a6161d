#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_CQosCfg;

// The quality-of-service marking form: a switch and one DSCP value (0 to 63) each for
// management, alarm, video and audio traffic. It exchanges no record with a device: its
// opener hands it nothing and takes nothing back, and Confirm only closes it.
class CQosCfg : public CBaseDialog
{
    Q_OBJECT
public:
    CQosCfg(CUiContext& context, QWidget* parent);
    ~CQosCfg() override;

    Ui_CQosCfg& Form() { return *m_pForm; }

public slots:
    void OnSlotSettings();
    void OnQosStateChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CQosCfg> m_pForm;
};
