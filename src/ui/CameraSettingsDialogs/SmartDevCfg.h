#pragma once

#include "ui/CameraSettingsDialogs/SmartDevCfgLogic.h"
#include "ui/Public/BaseDialog.h"

#include <functional>
#include <memory>

class CUiContext;

namespace Ui {
class CSmartDevCfg;
}

// The smart camera's video-analysis rules, edited in the rule editor that the dialog hosts
// in its content area. The editor's session is ended on every path: a failed start, the
// close button, and the dialog going.
class CSmartDevCfg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CSmartDevCfg(CUiContext& context, QWidget* parent = nullptr);
    ~CSmartDevCfg() override;

    void SetChannelBlock(const SmartDevCfgLogic::ChannelBlock& block);
    // Starts the editor: its window and the camera here, the login, the rule read and the
    // live picture on the device-call runner. done(true) once it is ready; done(false)
    // after a failure, with the session already ended. The block's password is wiped once
    // handed over.
    void StartRuleConfig(std::function<void(bool)> done);
    bool IsStarting() const { return m_bStarting; }
    bool IsSaving() const { return m_nSaving > 0; }

    Ui::CSmartDevCfg& Form() { return *m_pForm; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EndRuleConfig();
    void SaveRules();

    std::unique_ptr<Ui::CSmartDevCfg> m_pForm;
    CUiContext& m_context; // not owned
    bool m_bInitialized = false;
    bool m_bStarting = false;
    int m_nSaving = 0;
    SmartDevCfgLogic::ChannelBlock m_channelBlock{};
};
