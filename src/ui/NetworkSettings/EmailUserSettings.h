#pragma once

#include "ui/NetworkSettings/EmailUserSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class Ui_DlgEmailUserSettings;

// One account of a device's e-mail block, in practice a receiver's address. The e-mail
// dialog fills the account, calls ShowAccountInfo and takes the account back when exec()
// returns Accepted; the editor never calls the device.
class CEmailUserSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CEmailUserSettings(CUiContext& context, QWidget* parent);
    ~CEmailUserSettings() override;

    void SetAccount(const Vantic::ConfigBlock<Vantic::EmailAccount::kBytes>& account);
    const Vantic::ConfigBlock<Vantic::EmailAccount::kBytes>& Account() const
    {
        return m_logic.Account();
    }
    void ShowAccountInfo();

    Ui_DlgEmailUserSettings& Form() { return *m_pForm; }

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgEmailUserSettings> m_pForm;
    Vantic::CEmailUserSettingsLogic m_logic;
};
