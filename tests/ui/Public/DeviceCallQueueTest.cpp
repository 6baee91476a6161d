// A screen's call queue: its calls run in order, a call whose wait ended (Cancel, time-out,
// the screen gone) leaves the next one waiting until its work has left, its result goes to
// the discard, and a screen that refuses calls meanwhile says so.
#include "support/EventLoopGapProbe.h"
#include "support/HeldWork.h"

#include "ui/Public/Async/DeviceCallQueue.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using VanticTest::HeldWork;
using VanticTest::Journal;

namespace {

enum class HeadEnd { Answers, Cancel, TimeOut, ScreenGoes };

} // namespace

// The head of the lane stalls; how its wait ends decides what the caller hears, what becomes
// of its result and when the call behind it runs.
TEST(DeviceCallQueueTest, TheCallBehindAStalledHeadRunsOnlyAfterTheHeadHasLeft)
{
    struct Case
    {
        const char* name;
        HeadEnd end;
        DeviceCallEnd heard;   // what the head's caller hears (Finished: its result)
        bool secondDelivered;  // the screen still lives to take the second answer
    };
    const Case cases[] = {
        {"the head answers", HeadEnd::Answers, DeviceCallEnd::Finished, true},
        {"Cancel", HeadEnd::Cancel, DeviceCallEnd::Cancelled, true},
        {"time-out", HeadEnd::TimeOut, DeviceCallEnd::TimedOut, true},
        {"the screen goes", HeadEnd::ScreenGoes, DeviceCallEnd::Finished, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pScreen = std::make_unique<QObject>();
        auto* pQueue = new CDeviceCallQueue(pScreen.get());
        if (c.end == HeadEnd::TimeOut)
            pQueue->SetTimeoutMs(200);
        auto pHead = std::make_shared<HeldWork>();
        auto pJournal = std::make_shared<Journal>();
        auto pDiscarded = std::make_shared<std::atomic<int>>(0);
        int headResult = 0;
        std::optional<DeviceCallEnd> headEnded;
        int secondResult = 0;

        pQueue->Call([pHead, pJournal] {
                  pJournal->Add("head");
                  pHead->Pass();
                  pJournal->Add("head left");
                  return 7;
              })
            .OnResult([&](int value) { headResult = value; })
            .OnEnd([&](DeviceCallEnd end) { headEnded = end; })
            .OnDiscard([pDiscarded](int&) { ++*pDiscarded; })
            .Start();
        pQueue->Call([pJournal] {
                  pJournal->Add("second");
                  return 8;
              })
            .OnResult([&](int value) { secondResult = value; })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHead->entered.load(); }));
        EXPECT_TRUE(pQueue->IsBusy());
        EXPECT_EQ(pQueue->Started(), 1) << "the second waits for the head";

        switch (c.end) {
        case HeadEnd::Answers:
            break;
        case HeadEnd::Cancel:
            ASSERT_NE(pQueue->Running(), nullptr);
            pQueue->Running()->Cancel();
            break;
        case HeadEnd::TimeOut:
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return headEnded.has_value(); }));
            break;
        case HeadEnd::ScreenGoes:
            pScreen.reset();
            pQueue = nullptr;
            break;
        }
        if (c.end == HeadEnd::Cancel || c.end == HeadEnd::TimeOut) {
            // The wait is over at once, though the work still holds the device.
            ASSERT_TRUE(headEnded.has_value());
            EXPECT_EQ(*headEnded, c.heard);
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pQueue->Started() == 2; }));
            EXPECT_TRUE(pQueue->HasAbandonedWork());
            QTest::qWait(50);
            EXPECT_EQ(pJournal->Steps(), (std::vector<std::string>{"head"}))
                << "the second must not run beside the abandoned head";
        }

        pHead->open = true;
        if (c.secondDelivered) {
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return secondResult == 8; }));
            EXPECT_EQ(pJournal->Steps(),
                      (std::vector<std::string>{"head", "head left", "second"}));
            EXPECT_FALSE(pQueue->IsBusy());
            EXPECT_FALSE(pQueue->HasAbandonedWork());
        } else {
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pJournal->Steps().size() == 2; }));
            QTest::qWait(50);
            EXPECT_EQ(pJournal->Steps(), (std::vector<std::string>{"head", "head left"}))
                << "a call still waiting for its turn goes with its screen";
        }
        const bool taken = c.end == HeadEnd::Answers;
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return taken || *pDiscarded == 1; }));
        EXPECT_EQ(headResult, taken ? 7 : 0);
        EXPECT_EQ(*pDiscarded, taken ? 0 : 1) << "a result nobody takes goes to its discard";
        if (c.end == HeadEnd::Answers) {
            EXPECT_FALSE(headEnded.has_value());
        }
    }
}

// A call whose wait ends (Cancel, time-out) while it still waits on the lane behind an
// abandoned one never runs: nothing of it reaches the device, and its end knows its work never
// began, so the screen can say it was not sent. A call whose work began is told so at its end.
// One whose screen goes meanwhile still runs: a closing window's stop must reach the device.
TEST(DeviceCallQueueTest, ACallWhoseWaitEndedBeforeItsTurnNeverRuns)
{
    enum class SecondEnd { Cancel, TimeOut, ScreenGoes };
    struct Case
    {
        const char* name;
        SecondEnd end;
    };
    const Case cases[] = {
        {"Cancel", SecondEnd::Cancel},
        {"time-out", SecondEnd::TimeOut},
        {"the screen goes", SecondEnd::ScreenGoes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pScreen = std::make_unique<QObject>();
        auto* pQueue = new CDeviceCallQueue(pScreen.get());
        if (c.end == SecondEnd::TimeOut)
            pQueue->SetTimeoutMs(200);
        auto pHead = std::make_shared<HeldWork>();
        auto pJournal = std::make_shared<Journal>();
        std::optional<bool> headBegan;
        std::optional<bool> secondBegan;
        QString secondText;
        pQueue->Call([pHead, pJournal] {
                  pJournal->Add("head");
                  pHead->Pass();
              })
            .OnEnd([&](DeviceCallEnd, const CDeviceCallToken& call) {
                headBegan = call.WorkBegan();
            })
            .Start();
        pQueue->Call([pJournal] { pJournal->Add("second"); })
            .OnEnd([&](DeviceCallEnd end, const CDeviceCallToken& call) {
                secondBegan = call.WorkBegan();
                secondText = CDeviceCallQueue::UnconfirmedText(end, call);
            })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHead->entered.load(); }));
        if (c.end != SecondEnd::TimeOut)
            pQueue->Running()->Cancel();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return headBegan.has_value(); }));
        EXPECT_TRUE(*headBegan) << "the head was under way when its wait ended";
        // The second is on the lane now, behind the abandoned head.
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pQueue->Started() == 2; }));
        switch (c.end) {
        case SecondEnd::Cancel:
            ASSERT_NE(pQueue->Running(), nullptr);
            pQueue->Running()->Cancel();
            break;
        case SecondEnd::TimeOut:
            break;
        case SecondEnd::ScreenGoes:
            pScreen.reset();
            pQueue = nullptr;
            break;
        }
        if (c.end != SecondEnd::ScreenGoes) {
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return secondBegan.has_value(); }));
            EXPECT_FALSE(*secondBegan);
            EXPECT_EQ(secondText, CDeviceCallQueue::NotSentText(c.end == SecondEnd::TimeOut
                                                                     ? DeviceCallEnd::TimedOut
                                                                     : DeviceCallEnd::Cancelled));
        }
        pHead->open = true;
        if (pQueue != nullptr) {
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return !pQueue->HasAbandonedWork(); }));
            // The queue goes on: a call started now runs.
            bool third = false;
            pQueue->Call([pJournal] { pJournal->Add("third"); })
                .OnResult([&] { third = true; })
                .Start();
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return third; }));
            EXPECT_EQ(pJournal->Steps(), (std::vector<std::string>{"head", "third"}));
        } else {
            ASSERT_TRUE(VanticTest::TurnLoopUntil(
                [&] { return CDeviceCallRunner::Instance().Pending() == 0; }));
            EXPECT_EQ(pJournal->Steps(), (std::vector<std::string>{"head", "second"}));
        }
    }
}

// An add dialog refuses a new call while a cancelled one is still with the device, and takes
// calls again once it has left; work the screen posts runs behind the lane's calls and keeps
// the queue idle.
TEST(DeviceCallQueueTest, ARefusingScreenRefusesWhileAnAbandonedCallIsStillAway)
{
    QObject screen;
    CDeviceCallQueue& queue = CDeviceCallQueue::Of(&screen);
    EXPECT_EQ(&CDeviceCallQueue::Of(&screen), &queue) << "one queue per screen";
    int refusals = 0;
    queue.SetAfterAbandoned(CDeviceCallQueue::AfterAbandoned::Refuse, [&] { ++refusals; });
    auto pHead = std::make_shared<HeldWork>();
    auto pJournal = std::make_shared<Journal>();
    queue.Call([pHead] { pHead->Pass(); }).Start();
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHead->entered.load(); }));
    queue.Post([pJournal] { pJournal->Add("posted"); });
    EXPECT_TRUE(queue.IsBusy());
    queue.Running()->Cancel();
    EXPECT_FALSE(CDeviceCallQueue::IsBusyFor(&screen)) << "posted work is nobody's wait";

    bool ran = false;
    queue.Call([] {}).OnResult([&] { ran = true; }).Start();
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(queue.IsBusy());

    pHead->open = true;
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return !queue.HasAbandonedWork(); }));
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pJournal->Steps().size() == 1; }));
    queue.Call([] {}).OnResult([&] { ran = true; }).Start();
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return ran; }));
    EXPECT_EQ(refusals, 1);
}

// Each call takes its login as its work starts: a call that waited behind a stalled one goes
// under the login the device has by then. A window opened inside the screen (a sub-dialog)
// follows the same device when it is handed that device's login, and keeps any other.
TEST(DeviceCallQueueTest, ACallGoesUnderTheLoginOfItsStartAndSubDialogsFollowIt)
{
    QObject screen;
    CDeviceCallQueue& queue = CDeviceCallQueue::Of(&screen);
    auto pCurrent = std::make_shared<std::atomic<int>>(11);
    queue.FollowLogin([pCurrent] { return pCurrent->load(); });
    auto pHead = std::make_shared<HeldWork>();
    int headLogin = -1;
    int laterLogin = -1;
    queue.Call([pHead](const CDeviceCallToken& call) {
             pHead->Pass();
             return call.Login();
         })
        .OnResult([&](int login) { headLogin = login; })
        .Start();
    queue.Call([](const CDeviceCallToken& call) { return call.Login(); })
        .OnResult([&](int login) { laterLogin = login; })
        .Start();
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHead->entered.load(); }));
    // The device logs in again while the second call waits for its turn.
    *pCurrent = 12;
    pHead->open = true;
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return laterLogin >= 0; }));
    EXPECT_EQ(headLogin, 11);
    EXPECT_EQ(laterLogin, 12);
    EXPECT_EQ(queue.Login(), 12);

    struct Case
    {
        const char* name;
        int handed; // the login the sub-dialog is handed; -1: none
        int heard;  // the login its call goes under once the device logged in as 13
    };
    const Case cases[] = {
        {"handed nothing", -1, 13},
        {"handed the device's login", 12, 13},
        {"handed another device's login", 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *pCurrent = 12;
        QObject dialog(&screen);
        QObject panel(&dialog);
        CDeviceCallQueue& inner = CDeviceCallQueue::Of(&panel);
        if (c.handed >= 0)
            inner.SetLogin(c.handed);
        *pCurrent = 13;
        int heard = -1;
        inner.Call([](const CDeviceCallToken& call) { return call.Login(); })
            .OnResult([&](int login) { heard = login; })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return heard >= 0; }));
        EXPECT_EQ(heard, c.heard);
    }

    QObject alone;
    int unnamed = 0;
    CDeviceCallQueue::Of(&alone)
        .Call([](const CDeviceCallToken& call) { return call.Login(); })
        .OnResult([&](int login) { unnamed = login; })
        .Start();
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return unnamed != 0; }));
    EXPECT_EQ(unnamed, -1) << "a screen that names no login";
}

// A result that lands after its wait ended, or for an item no longer shown, goes to its
// discard, which may close something on the device: it runs off the GUI thread, so a device
// slow to answer the close never holds the window. A wait without time-out sees its work end
// however long it takes.
TEST(DeviceCallQueueTest, LateResultsAreDiscardedOffTheGuiThreadAndAWaitWithoutTimeOutSeesTheEnd)
{
    enum class Late { Cancelled, NoLongerShown };
    for (const Late late : {Late::Cancelled, Late::NoLongerShown}) {
        SCOPED_TRACE(late == Late::Cancelled ? "cancelled" : "no longer shown");
        QObject screen;
        CDeviceCallQueue& queue = CDeviceCallQueue::Of(&screen);
        auto pHead = std::make_shared<HeldWork>();
        auto pDiscardThread = std::make_shared<std::atomic<QThread*>>(nullptr);
        bool shown = true;
        bool delivered = false;
        queue.Call([pHead] {
                 pHead->Pass();
                 return 5;
             })
            .DeliverOnlyWhile([&] { return shown; })
            .OnResult([&](int) { delivered = true; })
            .OnDiscard([pDiscardThread](int&) {
                // A close the device is slow to answer.
                QThread::msleep(50);
                *pDiscardThread = QThread::currentThread();
            })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHead->entered.load(); }));
        if (late == Late::Cancelled)
            queue.Running()->Cancel();
        else
            shown = false; // the operator chose another camera
        pHead->open = true;
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pDiscardThread->load() != nullptr; }));
        EXPECT_NE(pDiscardThread->load(), QThread::currentThread());
        EXPECT_FALSE(delivered);
        EXPECT_FALSE(queue.IsBusy());
    }

    QObject screen;
    CDeviceCallQueue& queue = CDeviceCallQueue::Of(&screen);
    queue.SetTimeoutMs(100);
    auto pHeld = std::make_shared<HeldWork>();
    std::optional<DeviceCallEnd> bounded;
    bool unboundedAnswered = false;
    std::optional<DeviceCallEnd> unboundedEnded;
    queue.Call([pHeld] { pHeld->Pass(); })
        .Beside()
        .OnEnd([&](DeviceCallEnd end) { bounded = end; })
        .Start();
    queue.Call([pHeld] { pHeld->Pass(); })
        .Beside()
        .NoTimeout()
        .OnResult([&] { unboundedAnswered = true; })
        .OnEnd([&](DeviceCallEnd end) { unboundedEnded = end; })
        .Start();
    // The screen's time-out passes: the bounded wait ends, the other keeps waiting.
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return bounded.has_value(); }));
    EXPECT_EQ(*bounded, DeviceCallEnd::TimedOut);
    pHeld->open = true;
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return unboundedAnswered; }));
    EXPECT_FALSE(unboundedEnded.has_value());
}
