// The remote configuration suites: a site of a hybrid recorder (16 analog and 16 IP
// channels), an NVR and a camera, the client's managers, and the dialog opened on one of
// them the way the client opens it.
#pragma once

#include "../DeviceManage/DeviceManageFixture.h"

#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DeviceMgr/Device.h"

#include <devlink/Devlink.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace VanticTest {

class CDeviceConfigTest : public CDeviceManageTest
{
protected:
    static void SetUpTestSuite()
    {
        CBusinessTest::SetUpTestSuite();
        StopSite();
        StartSite(SourceDir() + "/tests/ui/DeviceConfig/config-site.json");
    }

    void TearDown() override
    {
        m_pDialog.reset();
        // The next test finds the device's records as the site starts them.
        Site().Simulator().ClearFaults(QStringLiteral("DVR-H"));
        Site().Simulator().ClearFaults(QStringLiteral("NVR-C"));
        Site().Simulator().ClearFaults(QStringLiteral("IPC-E"));
        if (!m_hDevice.Empty() && m_hDevice->GetUserID() >= 0)
            Vantic::CDeviceConfigAccess::RestoreFactorySettings(m_hDevice->GetUserID());
        QCoreApplication::processEvents();
        CDeviceManageTest::TearDown();
    }

    // The device added to the client and logged in; its login handle.
    int LoginSite(const char* name)
    {
        m_hDevice = AddSiteDevice(name);
        if (m_hDevice.Empty() || !m_hDevice->Login())
            return -1;
        return m_hDevice->GetUserID();
    }

    // The dialog read and prepared as the client opens it; null when it could not be.
    CDeviceConfig* Open(const char* name)
    {
        const int userID = LoginSite(name);
        if (userID < 0)
            return nullptr;
        return OpenFor(userID);
    }

    CDeviceConfig* OpenFor(int userID)
    {
        m_pDialog = std::make_unique<CDeviceConfig>(m_ui, userID, nullptr);
        int result = -1;
        m_pDialog->ShowDeviceInfo(nullptr, [&result](bool ok) { result = ok ? 1 : 0; });
        if (!WaitUntil([&] { return result >= 0; }, 20000) || result != 1)
            return nullptr;
        m_pDialog->show();
        return m_pDialog.get();
    }

    // The type table of the test's module context.
    const Vantic::CDeviceTypeAbility& Types() { return *m_ui.Module<Vantic::CDeviceTypeAbility>(); }

    // Goes to a page as the navigation list does and waits for its read.
    bool Visit(Vantic::DeviceConfigPage page)
    {
        m_pDialog->Form().m_pListWidget->setCurrentRow(page);
        return WaitIdle();
    }
    bool WaitIdle(int timeoutMs = 20000)
    {
        return WaitUntil([this] { return !m_pDialog->IsBusy(); }, timeoutMs);
    }
    // Saves as the Save button does and waits for the summary.
    bool Save()
    {
        m_pDialog->ClickSaveBtn();
        return WaitIdle();
    }

    // A record as the device holds it now.
    template <std::size_t N>
    Vantic::ConfigBlock<N> Stored(Vantic::DeviceRecord record, int number = 0)
    {
        Vantic::ConfigBlock<N> block{};
        EXPECT_EQ(Vantic::CDeviceConfigAccess::Read(m_hDevice->GetUserID(), record, number, block), 0);
        return block;
    }

    // Every notice shown from now on, in order.
    std::shared_ptr<QStringList> CollectNotices()
    {
        auto pTexts = std::make_shared<QStringList>();
        QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         m_pDialog.get(), [pTexts](const QString& text) { *pTexts << text; });
        return pTexts;
    }

    // A record by its read command and channel, as the device library reads it.
    template <std::size_t N>
    Vantic::ConfigBlock<N> Raw(std::uint32_t command, int channel)
    {
        Vantic::ConfigBlock<N> block{};
        std::uint32_t returned = 0;
        EXPECT_NE(DLK_GetDVRConfig(m_hDevice->GetUserID(), command, channel, block.data(),
                                   std::uint32_t(N), &returned),
                  0);
        return block;
    }

    // How often the device saw a request, by the simulator's key ("set:1101").
    static int Calls(const char* device, const char* key)
    {
        return Site().Simulator().Calls(QLatin1String(device), QLatin1String(key));
    }

    // Clicks a row's button and hands the dialog it opens to edit; true when one opened.
    template <typename Dialog>
    bool RunDialog(QAbstractButton* pButton, std::function<void(Dialog&)> edit,
                   int openWithinMs = 10000)
    {
        bool opened = false;
        CModalDriver driver([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<Dialog*>(pModal);
            if (pDialog == nullptr || opened)
                return false;
            opened = true;
            edit(*pDialog);
            return true;
        });
        pButton->click();
        // An opener that reads first opens the dialog from the read's answer.
        WaitUntil([&] { return opened && QApplication::activeModalWidget() == nullptr; },
                  openWithinMs);
        return opened;
    }

    // Answers every question box with Confirm or Cancel.
    static CModalDriver::Handler Answer(bool confirm)
    {
        return [confirm](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        };
    }

    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    std::unique_ptr<CDeviceConfig> m_pDialog;
};

// The site of a recorder (DVR-P) that stores a picture every 20 s, logged in for each test.
class CPictureSiteTest : public CDeviceConfigTest
{
protected:
    static void SetUpTestSuite()
    {
        CBusinessTest::SetUpTestSuite();
        StopSite();
        StartSite(SourceDir() + "/tests/ui/DeviceConfig/export-site.json");
    }
    void SetUp() override
    {
        CDeviceConfigTest::SetUp();
        m_userID = LoginSite("DVR-P");
        ASSERT_GE(m_userID, 0);
    }

    int m_userID = -1;
};

// The offsets at which two records differ.
template <std::size_t N>
std::vector<std::size_t> ChangedBytes(const Vantic::ConfigBlock<N>& before,
                                      const Vantic::ConfigBlock<N>& after)
{
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < N; ++i) {
        if (before[i] != after[i])
            changed.push_back(i);
    }
    return changed;
}

} // namespace VanticTest
