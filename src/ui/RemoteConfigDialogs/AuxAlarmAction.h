#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/AuxAlarmActionEdit.h"

#include <memory>

namespace Ui {
class CAuxAlarmAction;
}

// What a PIR, wireless or emergency alarm sets off. Edits a copy of the alarm's block; the
// opener takes it back on Accepted and writes it with its page.
class CAuxAlarmAction : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CAuxAlarmAction(QWidget* parent);
    ~CAuxAlarmAction() override;

    void ShowActionInfo(std::vector<std::uint8_t> block, int kind, int analogCount,
                        const std::array<bool, 96>& outputExists);
    std::vector<std::uint8_t> GetActionInfo() const;

    Ui::CAuxAlarmAction& Form() { return *m_pForm; }

public slots:
    void OnSaveActionInfo();
    void OnAlarmCheckChanged(int state);

private:
    std::unique_ptr<Ui::CAuxAlarmAction> m_pForm;
    std::unique_ptr<CAuxAlarmActionEdit> m_pEdit;
};
