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
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/DeviceConfig/DeviceConfig.h"

#include "support/EventLoopGapProbe.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>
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
    // Every device call of the screen has been answered and acted on, those its call
    // queues still hold for their turn too.
    static void Settle(const QObject* pScreen)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return RunningDeviceCalls(pScreen) == 0 && !QueuesBusy(pScreen);
            },
            30000));
        QCoreApplication::processEvents();
    }
    static bool QueuesBusy(const QObject* pScreen)
    {
        for (const CDeviceCallQueue* pQueue : pScreen->findChildren<CDeviceCallQueue*>()) {
            if (pQueue->IsBusy())
                return true;
        }
        return false;
    }
    // Opens the device parameters dialog with click; with a new name, renames the device on
    // its General page and saves; then closes it by its title bar as the operator does.
    // False when the dialog did not open ready or did not go.
    static bool RunDeviceParameters(const std::function<void()>& click, const QString& newName)
    {
        QPointer<CDeviceConfig> pDialog;
        const auto ready = [&] {
            QCoreApplication::processEvents();
            return pDialog != nullptr && !pDialog->IsBusy();
        };
        {
            CModalDriver driver([&](QWidget* pModal) {
                if (auto* pConfig = qobject_cast<CDeviceConfig*>(pModal))
                    pDialog = pConfig;
                return pDialog != nullptr;
            });
            click();
            if (!WaitUntil(ready, 30000))
                return false;
        }
        CModalDriver notices;
        if (!newName.isEmpty()) {
            pDialog->findChild<QListWidget*>("m_pListWidget")->setCurrentRow(Vantic::DEVICE_PAGE_GENERAL);
            if (!WaitUntil(ready, 30000))
                return false;
            pDialog->findChild<QLineEdit*>("m_plineEdit_DeviceName")->setText(newName);
            pDialog->ClickSaveBtn();
            if (!WaitUntil(ready, 30000))
                return false;
        }
        pDialog->OnClose();
        return WaitUntil(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return pDialog == nullptr;
            },
            30000);
    }
    // The "Remote setting" rows of the operation log written so far.
    static std::vector<Vantic::tagOperationLogData> RemoteSettingRows()
    {
        std::vector<Vantic::tagOperationLogData> rows = WrittenOperationLogRows();
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const Vantic::tagOperationLogData& row) { return row.LogType != 3; }),
                   rows.end());
        return rows;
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
