#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Public/Observer.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>

using namespace Vantic;

namespace {

std::atomic<std::int64_t> g_now{0};

std::int64_t LocalTime(int day, int hour, int minute, int second)
{
    std::tm local = {};
    local.tm_year = 124;
    local.tm_mon = 5;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

class CRunCounter : public CObserver
{
public:
    CRunCounter() { Attach(CSingleton<CSyncTimeMgr>::GetInstance()); }
    ~CRunCounter() override { Detach(CSingleton<CSyncTimeMgr>::GetInstance()); }
    void Update() override
    {
        if (CSingleton<CSyncTimeMgr>::GetInstance()->GetState() == SYNC_TIME_STATE_DONE)
            ++m_nRuns;
    }
    int Runs() const { return m_nRuns.load(); }

private:
    std::atomic<int> m_nRuns{0};
};

class SyncTimeMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        m_pParams->Init();
        m_pMgr->SetClock([] { return g_now.load(); });
    }
    void TearDown() override
    {
        m_pMgr->Stop();
        m_pMgr->SetClock(nullptr);
        m_pParams->Fini();
    }
    CSystemParam* Param() { return m_pParams->GetSystemParam(); }

    VanticTest::CTempAppDir m_appDir;
    CSystemParamMgr* m_pParams = CSingleton<CSystemParamMgr>::GetInstance();
    CSyncTimeMgr* m_pMgr = CSingleton<CSyncTimeMgr>::GetInstance();
};

TEST_F(SyncTimeMgrTest, RunsOnceADayOnceTheTimeHasPassed)
{
    ASSERT_TRUE(Param()->SetSyncTime("12:00:00"));
    CRunCounter counter;
    struct Step
    {
        std::int64_t now;
        bool runs;
    };
    const Step steps[] = {
        {LocalTime(1, 11, 59, 59), false},
        // The exact second was stepped over: the day still gets its run.
        {LocalTime(1, 12, 0, 2), true},
        {LocalTime(1, 12, 0, 3), false},
        {LocalTime(1, 23, 59, 59), false},
        {LocalTime(2, 0, 0, 0), false},
        {LocalTime(2, 12, 0, 0), true},
    };
    int expectedRuns = 0;
    for (const Step& step : steps) {
        g_now = step.now;
        EXPECT_EQ(m_pMgr->CheckNow(), step.runs) << step.now;
        expectedRuns += step.runs ? 1 : 0;
        EXPECT_EQ(counter.Runs(), expectedRuns);
    }
}

TEST_F(SyncTimeMgrTest, MidnightSetting)
{
    ASSERT_TRUE(Param()->SetSyncTime("00:00:00"));
    g_now = LocalTime(10, 0, 0, 0);
    EXPECT_TRUE(m_pMgr->CheckNow());
    g_now = LocalTime(10, 0, 0, 1);
    EXPECT_FALSE(m_pMgr->CheckNow());
}

TEST_F(SyncTimeMgrTest, ThreadFollowsTheSetting)
{
    Param()->SetIsAutoSyncTime(false);
    m_pMgr->Start();
    EXPECT_FALSE(m_pMgr->IsRunning());
    // Turned on in the settings.
    ASSERT_TRUE(Param()->SetSyncTime("06:00:00"));
    g_now = LocalTime(20, 7, 0, 0);
    CRunCounter counter;
    EXPECT_TRUE(m_pMgr->StartThread());
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return counter.Runs() == 1; }));
    // Turned off: no check runs on the next day.
    m_pMgr->StopThread();
    EXPECT_FALSE(m_pMgr->IsRunning());
    Param()->SetIsAutoSyncTime(true);
    m_pMgr->Start();
    EXPECT_TRUE(m_pMgr->IsRunning());
}

TEST_F(SyncTimeMgrTest, DevicesThatCannotSetTheirClockAreListedAsFailed)
{
    DLK_Init();
    VanticTest::CTestSite site;
    ASSERT_TRUE(site.Start());
    CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
    CHandle<CDevice> hOnline = pDevices->AddByAddress("Clock DVR", site.Address(),
                                                      site.Port("DVR-1"), "admin", "12345", "");
    CHandle<CDevice> hOffline = pDevices->AddByAddress("Clock IPC", site.Address(),
                                                       site.Port("IPC-1"), "admin", "12345", "");
    ASSERT_TRUE(hOnline->Login());

    ASSERT_TRUE(Param()->SetSyncTime("8:0:0"));
    g_now = LocalTime(25, 8, 0, 0);
    ASSERT_TRUE(m_pMgr->CheckNow());
    const std::vector<tagDeviceData> synced = m_pMgr->GetSyncedDevices();
    const std::vector<tagDeviceData> failed = m_pMgr->GetFailedDevices();
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_STREQ(synced[0].Name, "Clock DVR");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_STREQ(failed[0].Name, "Clock IPC");

    pDevices->DeleteDevice(hOnline);
    pDevices->DeleteDevice(hOffline);
    DLK_Cleanup();
}

} // namespace
