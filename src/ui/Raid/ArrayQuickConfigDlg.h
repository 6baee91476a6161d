#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Raid/ArrayQuickConfigLogic.h"
#include "ui/Raid/RaidConfig.h"

#include <QElapsedTimer>

#include <memory>

class CRaidMessages;
class CUiContext;
class QTimer;
class Ui_CArrayQuickConfigDlgClass;

// Creates an array in one step: the operator names it, the device picks level and disks,
// and the dialog follows the device's progress every 100 ms until the creation ends.
// While it runs, Cancel, the close button and Return do nothing.
class CArrayQuickConfigDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    CArrayQuickConfigDlg(CUiContext& context, int userID, QWidget* parent);
    ~CArrayQuickConfigDlg() override;

    Ui_CArrayQuickConfigDlgClass& Form() { return *m_pForm; }
    CRaidMessages& Messages() { return *m_pMessages; }
    bool IsCreating() const { return m_handle >= 0 || m_bStarting; }

public slots:
    void OnClose();
    void OnOK();
    void OnQuickTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void ApplyStep(const CArrayQuickConfigLogic::Step& step, std::uint32_t error);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CArrayQuickConfigDlgClass> m_pForm;
    std::unique_ptr<CRaidMessages> m_pMessages;
    CArrayQuickConfigLogic m_logic;
    int m_handle = -1;
    bool m_bStarting = false;   // the start request is on its way
    bool m_bPolling = false;    // a state query is on its way
    QTimer* m_pTimer = nullptr; // owned (child)
    QElapsedTimer m_clock;
};
