// The NVR suites: the site, the device and NVR lists, a logged-in administrator, and the
// drivers of the NVR page and its dialog.
#pragma once

#include "../DeviceManage/DeviceManageFixture.h"

#include "ui/NvrServer/AddNvrDialog.h"
#include "ui/NvrServer/NvrEditCase.h"
#include "ui_AddNvrDialog.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/NVRModel.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"

#include <QSettings>
#include <QTest>

namespace VanticTest {

class NvrServerTest : public CDeviceManageTest
{
protected:
    void TearDown() override
    {
        // A batch run (also a cancelled one) ends before the site and the managers go.
        EXPECT_TRUE(
            WaitUntil([this] { return CAddNvrDialog::BatchAddsRunning(m_ui) == 0; }, 60000));
        CDeviceManageTest::TearDown();
    }
    NVRModel* NVRs() { return dynamic_cast<NVRModel*>(m_ui.Models()->GetModel(MODEL_NVR)); }
    // An NVR listed without a login.
    Vantic::CHandle<Vantic::CNVR> ListNVR(const std::string& name, unsigned short port,
                                          const std::string& address = "127.0.0.1")
    {
        return NVRMgr()->AddNVR(name, address, port, "admin", "12345");
    }
    static void Fill(CAddNvrDialog& dialog, const QString& name, const QString& address,
                     const QString& port, const QString& user, const QString& password)
    {
        const Ui_AddNvrWidgetClass& ui = dialog.Form();
        ui.m_pNickNameLEdit->setText(name);
        ui.m_pIpLEdit->setText(address);
        ui.m_pPortLEdit->setText(port);
        ui.m_pUserNameLEdit->setText(user);
        ui.m_pPasswordLEdit->setText(password);
    }
    static void Settle(CAddNvrDialog& dialog)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsBusy(); }, 30000));
        QCoreApplication::processEvents();
    }
    static DSCV_DEVICE_INFO Discovered(const QByteArray& address, unsigned short port)
    {
        DSCV_DEVICE_INFO info;
        Dscv::SetField(info.IPv4Address, address);
        info.Port = port;
        info.Valid = 1;
        return info;
    }
};

} // namespace VanticTest
