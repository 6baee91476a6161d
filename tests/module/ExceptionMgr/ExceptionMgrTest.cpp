/*
 * Breaks links and voice on a simulated site and checks how the exception manager reacts. Reports
 * enter through OnException with a type and a login id, wait in a pending queue and are handled on
 * another thread. Handling looks up the owner of the login, then logs out the device or NVR
 * server, or stops the talk. Tests therefore poll for a result, or for an empty queue when nothing
 * should happen. The manager acts only between Start and Stop.
 */
#include "module/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "module/Public/Observer.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <gtest/gtest.h>
#include <zrt/ZRT_Time.h>

#include <atomic>
#include <mutex>
#include <vector>

using namespace Vantic;

namespace {

// Counts the device's logged-out notifications.
class CLogoutCounter : public CObserver
{
public:
    explicit CLogoutCounter(const CHandle<CDevice>& hDevice)
        : m_hDevice(hDevice)
    {
        Attach(m_hDevice.Get());
    }
    ~CLogoutCounter() override { Detach(m_hDevice.Get()); }
    void Update() override
    {
        // Counts only the notifications that arrive while the device reads as logged out, so other
        // state changes do not disturb the count.
        if (m_hDevice->GetState() == DEVICE_STATE_LOGOUT)
            ++m_nLogouts;
    }
    int Count() const { return m_nLogouts.load(); }

private:
    CHandle<CDevice> m_hDevice;
    // Atomic, because Update runs on the exception thread while the test thread polls Count.
    std::atomic<int> m_nLogouts{0};
};

// Keeps the talk state at every notification. The lock is needed because Update is called from the
// exception thread while the test reads; States returns a copy, so callers compare without holding
// it.
class CTalkStates : public CObserver
{
public:
    CTalkStates() { Attach(CSingleton<CVoiceIntercom>::GetInstance()); }
    ~CTalkStates() override { Detach(CSingleton<CVoiceIntercom>::GetInstance()); }
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(CSingleton<CVoiceIntercom>::GetInstance()->GetState());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }

private:
    std::mutex m_lock;
    std::vector<int> m_states;
};

class ExceptionMgrTest : public ::testing::Test
{
protected:
    // The device library is set up once for the whole suite, before any fixture logs in, and
    // released after the last one.
    static void SetUpTestSuite() { DLK_Init(); }
    static void TearDownTestSuite() { DLK_Cleanup(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        QString error;
        ASSERT_TRUE(m_site.Start(&error)) << error.toStdString();
        m_hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "Exception DVR", m_site.Address(), m_site.Port("DVR-1"), "admin", "12345", "");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        m_pMgr->Start();
    }
    void TearDown() override
    {
        // Stopped before the device is deleted, so no report is still being handled for a device
        // that is going away.
        m_pMgr->Stop();
        // TearDown also runs when SetUp failed part way, and then the handle may still be empty.
        if (!m_hDevice.Empty())
            CSingleton<CDeviceMgr>::GetInstance()->DeleteDevice(m_hDevice);
    }

    // Members are destroyed in reverse order, so the application directory outlives the site.
    VanticTest::CTempAppDir m_appDir;
    VanticTest::CTestSite m_site;
    CHandle<CDevice> m_hDevice;
    CExceptionMgr* m_pMgr = CSingleton<CExceptionMgr>::GetInstance();
};

TEST_F(ExceptionMgrTest, BrokenLinkLogsTheDeviceOutOnce)
{
    CLogoutCounter counter(m_hDevice);
    // Read while the login is still valid; the late report further down needs the old id.
    const int userId = m_hDevice->GetUserID();
    ASSERT_TRUE(m_site.Simulator().DropLinks("DVR-1"));
    // The device reads as logged out before it tells its observers: wait for the telling.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return counter.Count() >= 1; }));
    EXPECT_FALSE(m_hDevice->IsLogin());
    EXPECT_EQ(counter.Count(), 1);

    // A second report for the same login finds nobody and is dropped.
    CExceptionMgr::OnException(EXCEPTION_EXCHANGE, userId, 0, m_pMgr);
    // An empty queue shows the report has been dealt with; only then does an unchanged count prove
    // that no second logout followed.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_pMgr->GetPendingCount() == 0; }));
    EXPECT_EQ(counter.Count(), 1);
}

TEST_F(ExceptionMgrTest, UnknownLoginsAndOtherTypesLeaveNothingBehind)
{
    CLogoutCounter counter(m_hDevice);
    // The first report has a handled type but a login nobody owns, the second a real login but
    // another type. Each must leave the queue without effect.
    CExceptionMgr::OnException(EXCEPTION_EXCHANGE, 9999, 0, m_pMgr);
    CExceptionMgr::OnException(0x8005, m_hDevice->GetUserID(), 0, m_pMgr);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_pMgr->GetPendingCount() == 0; }));
    EXPECT_TRUE(m_hDevice->IsLogin());
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(ExceptionMgrTest, BrokenLinkLogsTheNVRServerOut)
{
    CHandle<CNVR> hNVR = CSingleton<CNVRMgr>::GetInstance()->AddNVR(
        "Exception NVR", m_site.Address(), m_site.Port("NVRS-1"), "admin", "12345");
    ASSERT_FALSE(hNVR.Empty());
    ASSERT_TRUE(hNVR->Login());
    ASSERT_TRUE(m_site.Simulator().DropLinks("NVRS-1"));
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return !hNVR->IsLogin(); }));
    // Only the login whose link broke is affected; the device on the same site stays logged in.
    EXPECT_TRUE(m_hDevice->IsLogin());
    CSingleton<CNVRMgr>::GetInstance()->DeleteNVR(hNVR);
}

TEST_F(ExceptionMgrTest, BrokenVoiceStopsOnlyTheTalkOfThatLogin)
{
    CVoiceIntercom* pTalk = CSingleton<CVoiceIntercom>::GetInstance();
    ASSERT_TRUE(pTalk->StartTalk(m_hDevice->GetUserID()));
    // Attached after the talk has started, so the list holds only what the break causes.
    CTalkStates states;
    // The id is shifted by 1000 so that it does not match the login that is talking.
    CExceptionMgr::OnException(EXCEPTION_VOICE, m_hDevice->GetUserID() + 1000, 0, m_pMgr);
    EXPECT_TRUE(pTalk->IsTalking());

    ASSERT_TRUE(m_site.Simulator().DropVoice("DVR-1"));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return !pTalk->IsTalking(); }));
    // The states are told after the talk has stopped, from the exception thread.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return states.States().size() >= 2; }));
    EXPECT_EQ(states.States(),
              std::vector<int>({VOICE_TALK_STATE_BROKEN, VOICE_TALK_STATE_ENDED}));
    EXPECT_TRUE(m_hDevice->IsLogin());
}

TEST_F(ExceptionMgrTest, AfterStopExceptionsReachNothing)
{
    // TearDown calls Stop again, so stopping twice has to work.
    m_pMgr->Stop();
    ASSERT_TRUE(m_site.Simulator().DropLinks("DVR-1"));
    ZRT_Sleep(300); // time for a report that must not come
    // The link is gone, yet the device still reads as logged in: the logout comes from the
    // manager's handling, not from the break itself.
    EXPECT_TRUE(m_hDevice->IsLogin());
    EXPECT_EQ(m_pMgr->GetPendingCount(), 0u);
}

} // namespace
