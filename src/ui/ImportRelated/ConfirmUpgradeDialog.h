// "Warning": accepts only when the operator types the password the device itself
// holds for the login user, before an online firmware upgrade starts.
#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QPointer>

class QLineEdit;

class CConfirmUpgradeDialog : public CBaseDialog
{
    Q_OBJECT
public:
    CConfirmUpgradeDialog(CUiContext& context, const Vantic::CHandle<Vantic::CDevice>& hDevice,
                          QWidget* parent);
    ~CConfirmUpgradeDialog() override;

    // Firmware upgrades need the device-management right (300).
    static bool MayUpgrade(CUiContext& context);

public slots:
    void OnConfirmUpgrade();

private:
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    QLineEdit* m_pNickNameLEdit = nullptr;
    QLineEdit* m_pIpLEdit = nullptr;
    QLineEdit* m_pUserNameLEdit = nullptr;
    QLineEdit* m_pNewPasswordLEdit = nullptr;
    CUiContext& m_context;            // not owned
};
