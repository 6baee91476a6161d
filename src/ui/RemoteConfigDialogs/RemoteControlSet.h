#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/RemoteControlEdit.h"

#include <memory>

class CUiContext;

namespace Ui {
class CRemoteControlSet;
}

// Arms, disarms and teaches the device's wireless remote control: each button sends its
// command at once; the dialog keeps nothing and hands nothing back.
class CRemoteControlSet : public CBaseDialog
{
    Q_OBJECT
public:
    CRemoteControlSet(CUiContext& context, QWidget* parent);
    ~CRemoteControlSet() override;

    // The login its calls go under (the enclosing dialog's device, followed through its logins).
    void SetUserID(int userID);
    // A command is on its way: the buttons wait for it.
    bool IsSending() const { return m_sending; }

    Ui::CRemoteControlSet& Form() { return *m_pForm; }

public slots:
    void OnOneKeyArm();
    void OnOneKeyStudy();
    void OnDelayTimeChanged(int index);
    void OnChangeStudyMode(int index);
    void OnChangeArmType(int index);

private:
    void Send(const CRemoteControlEdit::Request& request);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CRemoteControlSet> m_pForm;
    int m_iUserID = -1;
    bool m_sending = false;
};
