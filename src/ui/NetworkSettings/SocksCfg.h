#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_CSocksCfg;

// The SOCKS proxy form: switch, version 4 or 5, proxy address and port, user name and
// password (version 5 only) and the local addresses. It exchanges no record with a device:
// its opener hands it nothing and takes nothing back, and Confirm only closes it.
class CSocksCfg : public CBaseDialog
{
    Q_OBJECT
public:
    CSocksCfg(CUiContext& context, QWidget* parent);
    ~CSocksCfg() override;

    Ui_CSocksCfg& Form() { return *m_pForm; }

public slots:
    void OnVersionChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CSocksCfg> m_pForm;
};
