#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/AtmFrameEdit.h"

#include <memory>

class CUiContext;

namespace Ui {
class CTriggerSetClass;
}

// The analog channels the terminal's transaction data triggers, and the delay. Edits a
// copy; the opener takes it back on Accepted.
class CTriggerSet : public CBaseDialog
{
    Q_OBJECT
public:
    CTriggerSet(CUiContext& context, QWidget* parent);
    ~CTriggerSet() override;

    void SetTrigger(const std::uint8_t* block, int channelCount, int startChannel)
    {
        m_edit.Set(block, channelCount, startChannel);
    }
    void ShowTriggerInfo();
    const CTriggerSetEdit& Edit() const { return m_edit; }
    Ui::CTriggerSetClass& Form() { return *m_pForm; }

public slots:
    void EnableTimeDelay(int state);
    void SlotSettings();

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CTriggerSetClass> m_pForm;
    CTriggerSetEdit m_edit;
};
