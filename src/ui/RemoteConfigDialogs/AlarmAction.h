#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/AlarmActionEdit.h"

#include <memory>

namespace Ui {
class DlgAlarmAction;
}
class QModelIndex;

// What an alarm input sets off. Edits a copy of the input's block; the opener takes it back
// on Accepted and writes it with its page.
class CAlarmAction : public CBaseDialog
{
    Q_OBJECT
public:
    // A decoder's inputs link no PTZ, recording, e-mail or monitor: those fields go.
    enum class DecoderLayout { Off, On };

    explicit CAlarmAction(QWidget* parent);
    ~CAlarmAction() override;

    // Fills the dialog; ftpLinkage shows the picture-to-FTP action.
    void SetAlarmAction(const CAlarmActionEdit::Block& block, const CAlarmActionEdit::Sources& sources,
                        std::uint16_t deviceType, bool ftpLinkage,
                        DecoderLayout layout = DecoderLayout::Off);
    CAlarmActionEdit::Block GetAlarmAction() const;

    Ui::DlgAlarmAction& Form() { return *m_pForm; }

public slots:
    void SaveAlarmActionInfo();
    void GetChannelNO(int index);
    void ShowPTZInfo();
    void ChangeStatePreset();
    void ChangeStatePatrol();
    void ChangeStatePattern();
    void SetAlarmOutState();
    void OnClickTree(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void StorePtz();
    void ChangeState(int which);

    std::unique_ptr<Ui::DlgAlarmAction> m_pForm;
    std::unique_ptr<CAlarmActionEdit> m_pEdit;
    std::uint16_t m_deviceType = 0;
    int m_iCurChannel = 0;
    bool m_limiting = false;
};
