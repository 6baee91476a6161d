#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_CHTTPSCfg;

// A device's HTTPS service and certificates, as a form: no record serves it, so it reads
// and stores nothing. "Enable HTTPS" greys the port; Confirm leaves the dialog open.
class CHTTPSCfg : public CBaseDialog
{
    Q_OBJECT
public:
    CHTTPSCfg(CUiContext& context, QWidget* parent);
    ~CHTTPSCfg() override;

    Ui_CHTTPSCfg& Form() { return *m_pForm; }

public slots:
    void OnSlotSettings();
    void OnHTTPSStateChanged(int state);
    void OnCreateSelfSignedClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CHTTPSCfg> m_pForm;
};
