// The simulated site with two DVRs and an NVR server, their shared models
// registered as the main window registers them.
#pragma once

#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "support/TestEnvironment.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/NVRModel.h"

#include <vector>

namespace VanticTest {

// Gives each alarm test two registered DVRs, a UI context and the device and NVR models, on a
// simulated site started once per suite. TearDown undoes this from the top down: models first,
// then the arming, then the device handles, then the base fixture. OperationLogs lets a test count
// the log entries of one type.
class CAlarmEventTest : public CResourceTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(SourceDir() + "/tests/ui/AlarmEvent/alarm-site.json");
    }
    void SetUp() override
    {
        CResourceTest::SetUp();
        // Asked for here so that the manager exists in the context before a test builds its
        // widgets.
        m_ui.Get<CBusinessInterfaceMgr>();
        for (const char* name : {"DVR-1", "DVR-2"}) {
            Vantic::CHandle<Vantic::CDevice> hDevice = AddSiteDevice(name);
            ASSERT_FALSE(hDevice.Empty()) << name;
            // The order is relied on: index 0 is DVR-1 and index 1 is DVR-2.
            m_devices.push_back(hDevice);
        }
        // Added only when the context has none yet, so a model already registered under this key
        // is kept.
        if (m_ui.Models()->GetModel(MODEL_DEVICE) == nullptr)
            m_ui.Models()->AddModel(MODEL_DEVICE, new DeviceModel(m_ui));
        if (m_ui.Models()->GetModel(MODEL_NVR) == nullptr)
            m_ui.Models()->AddModel(MODEL_NVR, new NVRModel(m_ui));
    }
    void TearDown() override
    {
        m_ui.Models()->DeleteAllModels();
        for (const Vantic::CHandle<Vantic::CDevice>& hDevice : m_devices)
            Vantic::CAlarmMgr::GetInstance()->DisarmDevice(hDevice);
        m_devices.clear();
        CResourceTest::TearDown();
    }

    // Every queued operation-log entry written, then those of one type.
    static std::vector<Vantic::tagOperationLogData> OperationLogs(int logType)
    {
        Vantic::CLocalLogMgr* pLog = Vantic::CLocalLogMgr::GetInstance();
        pLog->Start();
        // The query reads what has been written, so an entry still queued would be missed. EXPECT
        // is used because ASSERT can't return from a function with a result.
        EXPECT_TRUE(WaitUntil([&] { return pLog->GetQueuedCount() == 0; }));
        pLog->Stop();
        std::vector<Vantic::tagOperationLogData> rows;
        // Fetches rows of all types; the loop below picks out the wanted one, such as 200.
        pLog->QueryOperationLog(rows, -1, -1, -1, -1, 0, 4102444800);
        std::vector<Vantic::tagOperationLogData> ofType;
        for (const Vantic::tagOperationLogData& row : rows) {
            if (row.LogType == logType)
                ofType.push_back(row);
        }
        return ofType;
    }

    // The test's UI context, over its module context; goes first.
    CUiContext& Ui() { return m_ui; }
    CUiContext m_ui{m_context.Context()};
    std::vector<Vantic::CHandle<Vantic::CDevice>> m_devices;
};

} // namespace VanticTest
