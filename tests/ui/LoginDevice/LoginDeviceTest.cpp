/*
 * Exercises the background threads that keep devices, servers and decoders logged in, against
 * simulated devices on the local host. A CLoginDevice makes repeated passes over the entries of
 * one kind and reports the begin and end of each visit to an observer, through which CVisitLog
 * counts visits and can slow them down. The fixture shortens the waits and fixes the minute of the
 * hour, so passes are quick and repeatable. Whatever a test starts must be stopped before the
 * devices are torn down, which TearDown does for the shared thread set.
 */
#include "module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "ui/LoginDevice/LoginDevice.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "support/TestEnvironment.h"

#include <devsim/CSimulator.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace Vantic;
using VanticTest::CResourceTest;
using VanticTest::FollowStates;

namespace {

// Watches the visits the login threads make, on their workers. The observer it hands out
// shares its counts, so a thread that outlives the log never reaches a dead one.
class CVisitLog
{
public:
    CLoginDevice::VisitObserver Observer() const
    {
        // The lambda holds its own reference to the state, so it does not depend on the log object
        // it came from.
        return [pState = m_pState](int kind, int index, bool begin) {
            // A unique_lock is needed because the timed wait below gives the lock up. With a lock
            // held throughout, visits could not overlap and the highest count would stay at 1.
            std::unique_lock<std::mutex> lock(pState->lock);
            if (begin) {
                ++pState->visits[{kind, index}];
                ++pState->running;
                pState->maxRunning = std::max(pState->maxRunning, pState->running);
                // Held visits wait here, so a test sees them overlap or stops meanwhile.
                pState->release.wait_for(lock, std::chrono::milliseconds(pState->holdMs));
            } else {
                --pState->running;
                ++pState->ended;
            }
        };
    }

    // A visit reads the hold time when it begins, so the tests set it before they start a thread.
    void HoldVisits(int holdMs)
    {
        std::lock_guard<std::mutex> guard(m_pState->lock);
        m_pState->holdMs = holdMs;
    }
    int Visits(int kind, int index)
    {
        std::lock_guard<std::mutex> guard(m_pState->lock);
        // Looking up a pair that was not visited yet adds it with a count of 0, so the lookup
        // changes the map and needs the lock as much as the counting does.
        return m_pState->visits[{kind, index}];
    }
    int MaxRunning()
    {
        std::lock_guard<std::mutex> guard(m_pState->lock);
        return m_pState->maxRunning;
    }
    int Running()
    {
        std::lock_guard<std::mutex> guard(m_pState->lock);
        return m_pState->running;
    }
    int Ended()
    {
        std::lock_guard<std::mutex> guard(m_pState->lock);
        return m_pState->ended;
    }

private:
    struct State
    {
        std::mutex lock;
        // Nothing notifies this condition. It serves as a sleep that releases the lock, and with a
        // hold time of 0 it returns at once.
        std::condition_variable release;
        // Counts the visits begun, keyed by kind and by the index of the entry within its kind.
        std::map<std::pair<int, int>, int> visits;
        int running = 0;
        int maxRunning = 0;
        int ended = 0;
        int holdMs = 0;
    };
    std::shared_ptr<State> m_pState = std::make_shared<State>();
};

class LoginDeviceTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        // With these times a pass follows the last after a fraction of a second, so waiting for
        // several passes stays well within the limits of the tests.
        m_settings.timing.firstWaitMs = 50;
        m_settings.timing.pollMs = 20;
        m_settings.timing.pauseMs = 150;
        // Minute 30 keeps the hourly firmware check out of the tests that do not ask for it.
        m_settings.minuteSource = []() { return 30; };
    }
    void TearDown() override
    {
        // The threads go first, because they could otherwise still be visiting decoders or devices
        // while those are released.
        StopLoginThreads(m_threads);
        m_context.Context().Get<CDecoderMgr>()->ReleaseDecoders();
        CResourceTest::TearDown();
    }
    // A device whose port refuses every connection.
    static CHandle<CDevice> AddUnreachableDevice(const char* name)
    {
        return DeviceMgr()->AddByAddress(name, "127.0.0.1", 1, "admin", "12345", "");
    }

    // Quick passes, never at the top of the hour; the visits go to the log.
    CLoginDevice::Settings Settings(const CVisitLog& visits) const
    {
        CLoginDevice::Settings settings = m_settings;
        settings.visitObserver = visits.Observer();
        return settings;
    }

    CLoginDevice::Settings m_settings;
    LoginThreadSet m_threads;
};

} // namespace

TEST_F(LoginDeviceTest, LogsInWhatIsOutAndRetriesTheUnreachableEveryPass)
{
    CVisitLog visits;
    // The order of adding gives the indexes used below: the reachable device is 0, the unreachable
    // one 1.
    CHandle<CDevice> hReachable = AddSiteDevice("DVR-1");
    CHandle<CDevice> hUnreachable = AddUnreachableDevice("Gone");
    ASSERT_FALSE(hReachable->IsLogin());

    StartLoginThreads(m_context.Context(), m_threads, Settings(visits));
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

TEST_F(LoginDeviceTest, ADeviceThatAnswersAgainIsBackLongBeforeTheNextFullPass)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    CLoginDevice::Settings settings = m_settings;
    // Ten minutes between full passes is far beyond the 15 seconds allowed below, so a login
    // within that time has to come from the retry every 100 ms.
    settings.timing.pauseMs = 600000;
    settings.timing.retryMs = 100;
    StartLoginThreads(m_context.Context(), m_threads, settings);
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return hDevice->IsLogin(); }, 15000));

    // The link breaks (the exception manager logs the device out) and the device refuses
    // connections for a while; once it answers, the next retry logs it in again.
    ASSERT_TRUE(Site().Simulator().Restart("DVR-1", 1500));
    // No exception manager is started in this test, so the test does the logout itself.
    hDevice->Logout();
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return hDevice->IsLogin(); }, 15000));
}

TEST_F(LoginDeviceTest, AtMostThreeDeviceVisitsAtOnce)
{
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
        ASSERT_FALSE(AddUnreachableDevice(name).Empty());
    CVisitLog visits;
    // Unreachable devices may fail very fast. Holding each visit for 150 ms makes them overlap, so
    // the limit is really reached.
    visits.HoldVisits(150);

    CLoginDevice dvr(m_context.Context(), Settings(visits));
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return visits.Ended() >= 7; }, 15000));
    dvr.Stop();
    // The check is for equality: more than three would break the limit, and fewer would mean that
    // the visits do not run in parallel.
    EXPECT_EQ(visits.MaxRunning(), 3);
}

TEST_F(LoginDeviceTest, StopDuringAPassWaitsForTheRunningVisitsOnly)
{
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        ASSERT_FALSE(AddUnreachableDevice(name).Empty());
    CVisitLog visits;
    // The hold has to last long enough for the test to see three visits running and call Stop
    // before one of them ends and makes room for a fourth.
    visits.HoldVisits(400);

    CLoginDevice dvr(m_context.Context(), Settings(visits));
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return visits.Running() == 3; }, 15000));
    dvr.Stop();
    // The three running visits finished; the queued three never started.
    EXPECT_EQ(visits.Running(), 0);
    EXPECT_EQ(visits.Ended(), 3);
    EXPECT_FALSE(dvr.IsRunning());
    // A second Stop on a thread that is already stopped must simply return.
    dvr.Stop();
}

TEST_F(LoginDeviceTest, FirmwareCheckedAtTheTopOfTheHour)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    CVisitLog visits;
    auto states = FollowStates(hDevice);
    // Appends the states taken to the list and counts the firmware results in the whole list, so
    // the list must be cleared between the two phases.
    auto firmwareChecks = [&states](std::vector<int>& seen) {
        std::vector<int> taken = states->Take();
        seen.insert(seen.end(), taken.begin(), taken.end());
        return std::count_if(seen.begin(), seen.end(), [](int state) {
            return state == DEVICE_STATE_FIRMWARE_OFFERED || state == DEVICE_STATE_NO_FIRMWARE;
        });
    };

    CLoginDevice dvr(m_context.Context(), Settings(visits));
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    // The second visit has begun when this returns, and Stop waits for it to end, so at least two
    // full visits lie behind the count.
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&]() { return visits.Visits(CLoginDevice::KIND_DVR, 0) >= 2; }, 15000));
    dvr.Stop();
    std::vector<int> seen;
    EXPECT_EQ(firmwareChecks(seen), 0);

    // The minute source and the observer are exchanged while the thread is stopped, and the same
    // object is then started again.
    dvr.SetMinuteSource([]() { return 0; });
    // A new log starts from 0, so the visits of the first phase do not satisfy the wait below.
    CVisitLog topOfHour;
    dvr.SetVisitObserver(topOfHour.Observer());
    ASSERT_TRUE(dvr.Start(CLoginDevice::KIND_DVR));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&]() { return topOfHour.Visits(CLoginDevice::KIND_DVR, 0) >= 2; }, 15000));
    dvr.Stop();
    seen.clear();
    EXPECT_GE(firmwareChecks(seen), 2);
}

TEST_F(LoginDeviceTest, EmptyKindsKeepPassingAndStopPromptly)
{
    CLoginDevice::Settings settings = m_settings;
    // The pause of 60 seconds is twice the limit checked below, so a stop that slept through it
    // would fail the test.
    settings.timing.pauseMs = 60000;
    StartLoginThreads(m_context.Context(), m_threads, settings);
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
    CHandle<CDecoder> hDecoder = m_context.Context().Get<CDecoderMgr>()->AddDecoder(
        "Wall", "127.0.0.1", Port("DEC-28"), "admin", "12345");
    ASSERT_FALSE(hNVR.Empty());
    ASSERT_FALSE(hDecoder.Empty());
    // Logging out explicitly makes the starting point certain, whatever adding the entries did.
    hNVR->Logout();
    hDecoder->Logout();
    ASSERT_FALSE(hNVR->IsLogin());
    ASSERT_FALSE(hDecoder->IsLogin());

    StartLoginThreads(m_context.Context(), m_threads, m_settings);
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return hNVR->IsLogin(); }, 15000));
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return hDecoder->IsLogin(); }, 15000));
}

// A decoder whose link breaks or goes silent is logged out, its dead link closed, and the
// login thread logs it in again once the decoder answers.
TEST_F(LoginDeviceTest, ADecoderWhoseLinkBreaksIsLoggedInAgain)
{
    CExceptionMgr* pExceptions = m_context.Context().Get<CExceptionMgr>();
    // The exception manager notices the broken link and logs the decoder out. The login thread
    // alone does not provide the first half of this test.
    pExceptions->Start();
    CHandle<CDecoder> hDecoder = m_context.Context().Get<CDecoderMgr>()->AddDecoder(
        "Wall", "127.0.0.1", Port("DEC-28"), "admin", "12345");
    ASSERT_FALSE(hDecoder.Empty());
    ASSERT_TRUE(hDecoder->Login());
    StartLoginThreads(m_context.Context(), m_threads, m_settings);
    devsim::CSimulator& simulator = Site().Simulator();
    // Gives the number of sessions the simulator holds for the decoder, or -1 if it is not listed,
    // which cannot be mistaken for the expected 1.
    const auto simulatedLogins = [&simulator] {
        for (const QJsonValue& device : simulator.Status().value("devices").toArray()) {
            if (device.toObject().value("name").toString() == "DEC-28")
                return device.toObject().value("logins").toInt();
        }
        return -1;
    };

    struct Fault
    {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
    };
    // A dropped link needs no repair, so its end step is empty. A stalled decoder stays silent
    // until the stall is lifted, and it cannot be logged in before that.
    const Fault faults[] = {
        {"drop", [&] { ASSERT_TRUE(simulator.DropLinks("DEC-28")); }, [] {}},
        {"stall, then clear", [&] { ASSERT_TRUE(simulator.SetStalled("DEC-28", true)); },
         [&] { ASSERT_TRUE(simulator.SetStalled("DEC-28", false)); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // The user ID stands for the session. Waiting for it to change, and not for a logged-out
        // state, also works when the new login follows so fast that the logout is not seen.
        const int before = hDecoder->GetUserID();
        ASSERT_GE(before, 0);
        fault.begin();
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return hDecoder->GetUserID() != before; },
                                          30000));
        fault.end();
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return hDecoder->IsLogin(); }, 60000));
        // The dead link is closed: the decoder holds the new session only.
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return simulatedLogins() == 1; }, 30000));
    }
    // The login threads stop before the exception manager. TearDown stops them again, which does
    // nothing on a set that is already empty.
    StopLoginThreads(m_threads);
    pExceptions->Stop();
}
