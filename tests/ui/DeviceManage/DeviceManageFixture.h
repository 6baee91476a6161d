// The device page's suites: the site, the device and group models, a logged-in
// administrator, and a driver for the modal windows the page and its dialogs open.
#pragma once

#include "../BusinessRelated/BusinessFixture.h"

#include "ui/ClientConfig/DeviceDeploymentSettings.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/WarningDlg.h"
#include "ui/ClientConfig/TempSettings.h"

#include "support/EventLoopGapProbe.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace VanticTest {

// Hands every modal window that comes up to the handler; message boxes that the
// handler leaves open are closed and their texts noted.
class CModalDriver
{
public:
    using Handler = std::function<bool(QWidget*)>;
    explicit CModalDriver(Handler handler = Handler())
        : m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            QWidget* pModal = QApplication::activeModalWidget();
            if (pModal == nullptr || !pModal->isVisible())
                return;
            if (m_handler && m_handler(pModal))
                return;
            if (auto* pBox = qobject_cast<CWarningDlg*>(pModal)) {
                m_texts << pBox->GetText();
                pBox->close();
            }
        });
        m_timer.start(20);
    }
    QStringList m_texts;

private:
    Handler m_handler;
    QTimer m_timer;
};

class CDeviceManageTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CModelMgr* pModels = m_ui.Models();
        if (pModels->GetModel(MODEL_DEVICE) == nullptr)
            pModels->AddModel(MODEL_DEVICE, new DeviceModel(m_ui));
        if (pModels->GetModel(MODEL_GROUP) == nullptr)
            pModels->AddModel(MODEL_GROUP, new CGroupModel(m_ui));
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        CTempSettings().Clear();
    }
    void TearDown() override
    {
        CToolTip::hideText();
        CTempSettings().Clear();
        CBusinessTest::TearDown();
    }
    // Every device call of the screen has been answered and acted on.
    static void Settle(const QObject* pScreen)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitUntil([&] { return RunningDeviceCalls(pScreen) == 0; }, 30000));
        QCoreApplication::processEvents();
    }
    DeviceModel* Devices()
    {
        return dynamic_cast<DeviceModel*>(m_ui.Models()->GetModel(MODEL_DEVICE));
    }
    // A device listed on the page, by address, without a login: the device list follows
    // the registry.
    Vantic::CHandle<Vantic::CDevice> ListDevice(const std::string& name, const char* site,
                                                const std::string& password = "12345")
    {
        return DeviceMgr()->AddByAddress(name, "127.0.0.1", Port(site), "admin", password, "");
    }
};

} // namespace VanticTest
