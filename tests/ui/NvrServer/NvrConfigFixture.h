// The NVR configuration suites: the test site's NVR server listed in the client and logged
// in, and the dialog opened on it the way the client opens it.
#pragma once

#include "../DeviceManage/DeviceManageFixture.h"

#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace VanticTest {

class CNvrConfigTest : public CDeviceManageTest
{
protected:
    static constexpr const char* kNvr = "NVRS-1";

    static void SetUpTestSuite()
    {
        CBusinessTest::SetUpTestSuite();
        StopSite();
        StartSite(SourceDir() + "/tests/ui/NvrServer/nvr-site.json");
    }

    void TearDown() override
    {
        m_pDialog.reset();
        Site().Simulator().ClearFaults(QString::fromLatin1(kNvr));
        Site().Simulator().SetStalled(QString::fromLatin1(kNvr), false);
        // The next test finds the NVR's records as the site starts them.
        if (m_userID >= 0)
            Vantic::CDeviceConfigAccess::RestoreFactorySettings(m_userID);
        QCoreApplication::processEvents();
        CDeviceManageTest::TearDown();
    }

    Vantic::CNVRMgr& Nvrs() { return *m_ui.Module<Vantic::CNVRMgr>(); }

    // The site's NVR server listed in the client and logged in; its login handle.
    int LoginNvr(const std::string& userName = "admin", const std::string& password = "12345")
    {
        m_hNvr = Nvrs().AddNVR(kNvr, "127.0.0.1", Site().Port(QString::fromLatin1(kNvr)),
                               userName, password);
        if (m_hNvr.Empty() || !m_hNvr->Login())
            return -1;
        m_userID = m_hNvr->GetUserID();
        return m_userID;
    }

    // The dialog read and shown as the client opens it (logging the NVR in first when the
    // test has not); null when it could not be.
    CNVRConfig* Open()
    {
        if (m_userID < 0 && LoginNvr() < 0)
            return nullptr;
        m_pDialog = std::make_unique<CNVRConfig>(m_ui, m_userID, nullptr);
        int result = -1;
        m_pDialog->ShowDeviceInfo(nullptr, [&result](bool ok) { result = ok ? 1 : 0; });
        if (!WaitUntil([&] { return result >= 0; }, 20000) || result != 1)
            return nullptr;
        m_pDialog->show();
        return m_pDialog.get();
    }

    bool WaitIdle(int timeoutMs = 20000)
    {
        return WaitUntil([this] { return !m_pDialog->IsBusy(); }, timeoutMs);
    }
    bool Visit(Vantic::NvrConfigPage page)
    {
        m_pDialog->Form().m_pListWidget->setCurrentRow(page);
        return WaitIdle();
    }
    bool Save()
    {
        m_pDialog->ClickSaveBtn();
        return WaitIdle();
    }

    // A record as the NVR holds it now.
    template <std::size_t N>
    Vantic::ConfigBlock<N> Stored(Vantic::DeviceRecord record)
    {
        Vantic::ConfigBlock<N> block{};
        EXPECT_EQ(Vantic::CDeviceConfigAccess::Read(m_userID, record, 0, block), 0);
        return block;
    }

    // The NVR's entry of the simulator's status.
    static QJsonObject NvrStatus()
    {
        const QJsonArray devices = Site().Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String(kNvr))
                return status;
        }
        return {};
    }
    // How often the NVR saw a request, by the simulator's key ("set:1101").
    static int Calls(const char* key)
    {
        return NvrStatus().value("calls").toObject().value(QLatin1String(key)).toInt(0);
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

    Vantic::CHandle<Vantic::CNVR> m_hNvr;
    int m_userID = -1;
    std::unique_ptr<CNVRConfig> m_pDialog;
};

} // namespace VanticTest
