#include "module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "ui/LoginDevice/LoginDevice.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace Vantic;
using VanticTest::CResourceTest;
using VanticTest::FollowStates;

namespace {

// Watches the visits the login threads make, on their workers.
class CVisitLog
{
public:
    CVisitLog()
    {
        CLoginDevice::SetVisitObserver([this](int kind, int index, bool begin) {
            std::unique_lock<std::mutex> lock(m_lock);
            if (begin) {
                ++m_visits[{kind, index}];
                ++m_running;
                m_maxRunning = std::max(m_maxRunning, m_running);
                // Held visits wait here, so a test sees them overlap or stops meanwhile.
                m_release.wait_for(lock, std::chrono::milliseconds(m_holdMs));
            } else {
                --m_running;
                ++m_ended;
            }
        });
    }
    ~CVisitLog() { CLoginDevice::SetVisitObserver({}); }

    void HoldVisits(int holdMs)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_holdMs = holdMs;
    }
    int Visits(int kind, int index)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_visits[{kind, index}];
    }
    int MaxRunning()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_maxRunning;
    }
    int Running()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_running;
    }
    int Ended()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_ended;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_release;
    std::map<std::pair<int, int>, int> m_visits;
    int m_running = 0;
    int m_maxRunning = 0;
    int m_ended = 0;
    int m_holdMs = 0;
};

class LoginDeviceTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        CLoginDevice::Timing timing;
        timing.firstWaitMs = 50;
        timing.pollMs = 20;
        timing.pauseMs = 150;
        CLoginDevice::SetTiming(timing);
        CLoginDevice::SetMinuteSource([]() { return 30; });
    }
    void TearDown() override
    {
        StopLoginThreads(m_threads);
        CDecoderMgr::GetInstance()->ReleaseDecoders();
        CLoginDevice::SetTiming(CLoginDevice::Timing());
        CLoginDevice::SetMinuteSource({});
        CResourceTest::TearDown();
    }
    // A device whose port refuses every connection.
    static CHandle<CDevice> AddUnreachableDevice(const char* name)
    {
        return DeviceMgr()->AddByAddress(name, "127.0.0.1", 1, "admin", "12345", "");
    }

    LoginThreadSet m_threads;
};

} // namespace

TEST_F(LoginDeviceTest, LogsInWhatIsOutAndRetriesTheUnreachableEveryPass)
{
    CVisitLog visits;
    CHandle<CDevice> hReachable = AddSiteDevice("DVR-1");
    CHandle<CDevice> hUnreachable = AddUnreachableDevice("Gone");
    ASSERT_FALSE(hReachable->IsLogin());

    StartLoginThreads(m_context.Context(), m_threads);
    ASSERT_EQ(m_threads.size(), 3u);
    EXPECT_EQ(m_threads.front()->GetKind(), CLoginDevice::KIND_DVR);
    EXPECT_EQ(m_threads.back()->GetKind(), CLoginDevice::KIND_DECODER);
    for (const auto& pThread : m_threads)
        EXPECT_TRUE(pThread->IsRunning());

    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return hReachable->IsLogin(); }, 15000));
    // The unreachable one is tried again pass after pass and stays out.
    EXPECT_TRUE(VanticTest::WaitUntil(
        [&]() { return visits.Visits(CLoginDevice::KIND_DVR, 1) >= 3; }, 15000));
    EXPECT_FALSE(hUnreachable->IsLogin());
    // A logged-in device is visited again (refresh and arming), not logged in twice.
    const int visitsOfReachable = visits.Visits(CLoginDevice::KIND_DVR, 0);
    EXPECT_TRUE(VanticTest::WaitUntil(
        [&]() { return visits.Visits(CLoginDevice::KIND_DVR, 0) > visitsOfReachable; }, 15000));
    EXPECT_TRUE(hReachable->IsLogin());

    StopLoginThreads(m_threads);
    EXPECT_TRUE(m_threads.empty());
}

TEST_F(LoginDeviceTest, AtMostThreeDeviceVisitsAtOnce)
{
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
        ASSERT_FALSE(AddUnreachableDevice(name).Empty());
    CVisitLog visits;
    visits.HoldVisits(150);

    CLoginDevice dvr(m_context.Context());
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return visits.Ended() >= 7; }, 15000));
    dvr.Stop();
    EXPECT_EQ(visits.MaxRunning(), 3);
}

TEST_F(LoginDeviceTest, StopDuringAPassWaitsForTheRunningVisitsOnly)
{
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        ASSERT_FALSE(AddUnreachableDevice(name).Empty());
    CVisitLog visits;
    visits.HoldVisits(400);

    CLoginDevice dvr(m_context.Context());
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return visits.Running() == 3; }, 15000));
    dvr.Stop();
    // The three running visits finished; the queued three never started.
    EXPECT_EQ(visits.Running(), 0);
    EXPECT_EQ(visits.Ended(), 3);
    EXPECT_FALSE(dvr.IsRunning());
    dvr.Stop();
}

TEST_F(LoginDeviceTest, FirmwareCheckedAtTheTopOfTheHour)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    CVisitLog visits;
    auto states = FollowStates(hDevice);
    auto firmwareChecks = [&states](std::vector<int>& seen) {
        std::vector<int> taken = states->Take();
        seen.insert(seen.end(), taken.begin(), taken.end());
        return std::count_if(seen.begin(), seen.end(), [](int state) {
            return state == DEVICE_STATE_FIRMWARE_OFFERED || state == DEVICE_STATE_NO_FIRMWARE;
        });
    };

    CLoginDevice dvr(m_context.Context());
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&]() { return visits.Visits(CLoginDevice::KIND_DVR, 0) >= 2; }, 15000));
    dvr.Stop();
    std::vector<int> seen;
    EXPECT_EQ(firmwareChecks(seen), 0);

    CLoginDevice::SetMinuteSource([]() { return 0; });
    CVisitLog topOfHour;
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&]() { return topOfHour.Visits(CLoginDevice::KIND_DVR, 0) >= 2; }, 15000));
    dvr.Stop();
    seen.clear();
    EXPECT_GE(firmwareChecks(seen), 2);
}

TEST_F(LoginDeviceTest, EmptyKindsKeepPassingAndStopPromptly)
{
    CLoginDevice::Timing timing = CLoginDevice::GetTiming();
    timing.pauseMs = 60000;
    CLoginDevice::SetTiming(timing);
    StartLoginThreads(m_context.Context(), m_threads);
    std::this_thread::yield();
    const auto started = std::chrono::steady_clock::now();
    // Stopping in the long pause does not wait for it to run out.
    StopLoginThreads(m_threads);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(m_threads.empty());
}

TEST_F(LoginDeviceTest, ServersAndDecodersAreLoggedInAgain)
{
    CHandle<CNVR> hNVR = NVRMgr()->AddNVR("Server", "127.0.0.1", Port("NVRS-1"), "admin", "12345");
    CHandle<CDecoder> hDecoder = CDecoderMgr::GetInstance()->AddDecoder(
        "Wall", "127.0.0.1", Port("DEC-28"), "admin", "12345");
    ASSERT_FALSE(hNVR.Empty());
    ASSERT_FALSE(hDecoder.Empty());
    hNVR->Logout();
    hDecoder->Logout();
    ASSERT_FALSE(hNVR->IsLogin());
    ASSERT_FALSE(hDecoder->IsLogin());

    StartLoginThreads(m_context.Context(), m_threads);
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return hNVR->IsLogin(); }, 15000));
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return hDecoder->IsLogin(); }, 15000));
}
