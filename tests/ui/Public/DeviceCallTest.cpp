/*
 * Starts device calls whose work stalls on demand and checks what the waiting side sees. The work
 * runs on a worker thread, held by a gate, a cancel token or a simulated device that stops
 * answering, while the test thread turns the event loop that brings results and ends back to it.
 * The tests therefore wait by turning the loop, and flags the work writes are atomic. The last
 * test closes the process-wide runner that the calls go through and opens it again when it ends.
 */
#include "support/EventLoopGapProbe.h"
#include "support/site/CTestSite.h"

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/PlayerControl.h"

#include <devlink/Devlink.h>
#include <devsim/CSimulator.h>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Work that blocks its worker until released, as a device call on a stalled link does.
struct Gate
{
    std::atomic<bool> open{false};
    // Mutable so that the const Wait() can still report that the work has arrived.
    mutable std::atomic<bool> entered{false}; // the work began
    void Wait() const
    {
        entered = true;
        while (!open.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

// Turns the event loop between checks, because results and ends are delivered through it; a plain
// sleep here would hold back the very thing being waited for. The condition is tested before the
// clock, so one that already holds succeeds at once.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace

TEST(DeviceCallTest, TheResultReachesTheReceiverOnTheGuiThreadWhileTheLoopKeepsTurning)
{
    QWidget receiver;
    auto pGate = std::make_shared<Gate>();
    int delivered = -1;
    Qt::HANDLE deliveredOn = nullptr;
    VanticTest::CEventLoopGapProbe probe;
    const bool done = probe.Run(
        [&] {
            RunDeviceCall(&receiver,
                          [pGate] {
                              pGate->Wait();
                              return 42;
                          })
                .OnResult([&](int value) {
                    delivered = value;
                    deliveredOn = QThread::currentThreadId();
                })
                .Start();
            // The gate is opened by a timer on the GUI loop. If starting the call blocked this
            // thread, the timer could not fire and the work would never return 42.
            QTimer::singleShot(300, [pGate] { pGate->open = true; });
        },
        [&] { return delivered >= 0; }, 10000);
    ASSERT_TRUE(done);
    EXPECT_EQ(delivered, 42);
    EXPECT_EQ(deliveredOn, QThread::currentThreadId());
    EXPECT_LOOP_KEPT_TURNING(probe);
}

TEST(DeviceCallTest, AReceiverGoneBeforeTheResultNeverHearsAndTheResultIsDiscarded)
{
    auto pReceiver = std::make_unique<QWidget>();
    auto pGate = std::make_shared<Gate>();
    bool delivered = false;
    std::atomic<int> discarded{0};
    RunDeviceCall(pReceiver.get(),
                  [pGate] {
                      pGate->Wait();
                      return 7;
                  })
        .OnResult([&](int) { delivered = true; })
        .OnDiscard([&](int& value) { discarded += value; })
        .Start();
    // The receiver goes while the gate is still shut, so the result is certain to land after it.
    pReceiver.reset();
    pGate->open = true;
    // The discard adds the value up, so 7 means the result was discarded with its value intact.
    ASSERT_TRUE(WaitUntil([&] { return discarded.load() == 7; }));
    // Gives a stray delivery time to arrive before its absence is checked.
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

TEST(DeviceCallTest, CancelAndTimeOutEndTheWaitAtOnceAndTellTheWork)
{
    struct Case
    {
        const char* name;
        int timeoutMs;
        bool pressCancel;
        DeviceCallEnd expected;
    };
    const Case cases[] = {
        {"time-out", 200, false, DeviceCallEnd::TimedOut},
        {"cancel in the busy view", 0, true, DeviceCallEnd::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget receiver;
        receiver.show();
        // Nobody opens this gate: the work can leave its loop only by seeing the cancel through
        // its token.
        auto pGate = std::make_shared<Gate>();
        // Written by the worker through a reference, so a pass must not end while the work is
        // still running. That is why the wait for it below depends on whether the work began.
        std::atomic<bool> sawCancel{false};
        bool delivered = false;
        DeviceCallEnd ended = DeviceCallEnd::Finished;
        bool endedOnce = false;
        bool began = false;
        CDeviceCall* pCall =
            RunDeviceCall(&receiver,
                          [pGate, &sawCancel](const CDeviceCallToken& token) {
                              pGate->entered = true;
                              while (!pGate->open && !token.IsCancelled())
                                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                              sawCancel = token.IsCancelled();
                          })
                .OnResult([&] { delivered = true; })
                .OnEnd([&](DeviceCallEnd end, const CDeviceCallToken& token) {
                    EXPECT_FALSE(endedOnce);
                    endedOnce = true;
                    ended = end;
                    began = token.WorkBegan();
                })
                .Timeout(c.timeoutMs)
                .Busy("Please wait...")
                .Start();
        ASSERT_NE(pCall, nullptr);
        ASSERT_TRUE(WaitUntil([] { return VanticTest::VisibleBusyView() != nullptr; }));
        if (c.pressCancel) {
            // Cancelling only after the work has entered makes this row test a call under way; a
            // cancel that came earlier could leave the work unrun.
            ASSERT_TRUE(WaitUntil([&] { return pGate->entered.load(); }));
            VanticTest::VisibleBusyView()->reject();
        }
        ASSERT_TRUE(WaitUntil([&] { return endedOnce; }));
        EXPECT_EQ(ended, c.expected);
        // Work that began is told; a time-out that came first leaves it unrun.
        if (began)
            ASSERT_TRUE(WaitUntil([&] { return sawCancel.load(); }));
        else
            EXPECT_FALSE(pGate->entered.load());
        EXPECT_TRUE(WaitUntil([] { return VanticTest::VisibleBusyView() == nullptr; }));
        QTest::qWait(30);
        EXPECT_FALSE(delivered);
    }
}

TEST(DeviceCallTest, AReadFromAStalledDeviceLeavesTheWindowPaintingAndEndsAtTheTimeOut)
{
    VanticTest::CTestSite site;
    ASSERT_TRUE(site.Start());
    ASSERT_TRUE(DLK_Init());
    DLK_SetConnectTime(3000, 1);
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId =
        DLK_Login_V30("127.0.0.1", site.Port("DVR-1"), "admin", "12345", &info);
    ASSERT_GE(userId, 0);
    // Stalled only after the login, which needs the device to answer.
    ASSERT_TRUE(site.Simulator().SetStalled("DVR-1", true));

    QWidget window;
    window.show();
    bool timedOut = false;
    // The read outlives its wait and sets this by reference when it returns, so the test must stay
    // until then.
    std::atomic<bool> workReturned{false};
    VanticTest::CEventLoopGapProbe probe;
    const bool done = probe.Run(
        [&] {
            RunDeviceCall(&window,
                          [userId, &workReturned] {
                              std::uint8_t record[132] = {};
                              std::uint32_t returned = 0;
                              const bool ok = DLK_GetDVRConfig(userId, 100, 0, record,
                                                               sizeof(record), &returned);
                              workReturned = true;
                              return ok;
                          })
                .OnResult([](bool) { ADD_FAILURE() << "a stalled device answered"; })
                .OnEnd([&](DeviceCallEnd end) { timedOut = end == DeviceCallEnd::TimedOut; })
                .Timeout(500)
                .Busy("Please wait...")
                .Start();
        },
        [&] { return timedOut; }, 10000);
    ASSERT_TRUE(done);
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_EQ(VanticTest::VisibleBusyView(), nullptr);
    // The read itself ends later, at the library's own time-out or the release, unheard.
    site.Simulator().SetStalled("DVR-1", false);
    // The login and the library must outlast the read that uses them, so logout and cleanup come
    // after it has returned.
    EXPECT_TRUE(WaitUntil([&] { return workReturned.load(); }, 30000));
    DLK_Logout_V30(userId);
    DLK_Cleanup();
}

// At the client's end the pool is shut down before the screens and the device library go.
// Work asked for after that (a screen's destructor retiring its player, a stop on a lane,
// detached work) never reaches a worker, where it would run beside the library's end: it
// is dropped at once, and what it holds goes on the caller's thread.
TEST(DeviceCallTest, WorkAskedForAfterTheShutDownIsDroppedOnTheCallersThread)
{
    CDeviceCallRunner& runner = CDeviceCallRunner::Instance();
    struct Reopen
    {
        // Reopens in a destructor because a failed ASSERT leaves the test early, and the runner is
        // shared with the other tests. Declared ahead of the receiver and the control, it is
        // destroyed after them, so both go while the runner is still shut.
        CDeviceCallRunner& runner;
        ~Reopen() { runner.Reopen(); }
    } reopen{runner};
    ASSERT_TRUE(runner.Shutdown(10000));

    struct Retired
    {
        std::atomic<Qt::HANDLE>* pGoneOn;
        // Records the thread the object is deleted on, which shows where the dropped work released
        // it.
        ~Retired() { *pGoneOn = QThread::currentThreadId(); }
    };
    std::atomic<Qt::HANDLE> goneOn{nullptr};
    std::atomic<int> ran{0};
    QWidget receiver;
    {
        CPlayerControl control;
        control.Run([&ran] { ++ran; });
        control.Retire(new Retired{&goneOn});
        // Checked without turning the loop first: the object must be gone by the time Retire
        // returns.
        EXPECT_EQ(goneOn.load(), QThread::currentThreadId());
        EXPECT_EQ(control.Pending(), 0);
    }
    RunDeviceWorkDetached([&ran] { ++ran; });
    RunDeviceCall(&receiver, [&ran] { ++ran; }).Start();
    // With nothing pending, no work is left that could raise the count after the next check.
    EXPECT_EQ(runner.Pending(), 0);
    EXPECT_EQ(ran.load(), 0);
}
