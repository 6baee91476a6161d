#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_CCreateCertificateDlg;

// The parameters of a self-signed certificate or a certificate request: key type,
// password, the subject's name parts and the validity. A form only: no screen creates a
// certificate yet, and Confirm stores nothing.
class CCreateCertificateDlg : public CBaseDialog
{
    Q_OBJECT
public:
    CCreateCertificateDlg(CUiContext& context, QWidget* parent);
    ~CCreateCertificateDlg() override;

    Ui_CCreateCertificateDlg& Form() { return *m_pForm; }

public slots:
    void OnSlotSettings();

private:
    void InitControls();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CCreateCertificateDlg> m_pForm;
};
