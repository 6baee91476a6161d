// "Warning": accepts only when the operator types the password the device itself
// holds for the login user, before an online firmware upgrade starts.
#pragma once

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

class QLineEdit;

class CConfirmUpgradeDialog : public CBaseDialog
{
    Q_OBJECT
public:
    CConfirmUpgradeDialog(const Vantic::CHandle<Vantic::CDevice>& hDevice, QWidget* parent);
    ~CConfirmUpgradeDialog() override;

    // Whether a user table (1006 layout) holds that password for that user: only the
    // first entry with the name counts, passwords compared over 16 bytes.
    // Firmware upgrades need the device-management right (300).
    static bool MayUpgrade();
    static bool UserTableMatches(const std::uint8_t* table, std::size_t sizeBytes,
                                 const QByteArray& userName, const QByteArray& password);

public slots:
    void OnConfirmUpgrade();

private:
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    QLineEdit* m_pNickNameLEdit = nullptr;
    QLineEdit* m_pIpLEdit = nullptr;
    QLineEdit* m_pUserNameLEdit = nullptr;
    QLineEdit* m_pNewPasswordLEdit = nullptr;
};
