// The devices' lanes: a lane is its device object's, and a call over several devices that
// ends while it waits for one leaves the others at once.
#include "support/EventLoopGapProbe.h"
#include "support/HeldWork.h"

#include "ui/Public/Async/DeviceCallQueue.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

using VanticTest::HeldWork;
using VanticTest::Journal;
using VanticTest::TurnLoopUntil;

namespace {

// A device object at a place of the caller's: the next one made there has the same address.
std::shared_ptr<int> DeviceAt(int& place)
{
    return std::shared_ptr<int>(&place, [](int*) {});
}

bool RunnerIdle()
{
    return TurnLoopUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 30000);
}

} // namespace

// A device removed while a closed screen's write is still with it, and a device made where it
// lived: the new device's calls run at once, never behind the removed device's lane.
TEST(DeviceCallLaneTest, ADeviceMadeWhereARemovedOneLivedHasALaneOfItsOwn)
{
    int place = 0;
    auto pHeld = std::make_shared<HeldWork>();
    std::shared_ptr<int> pRemoved = DeviceAt(place);
    {
        auto pClosed = std::make_unique<QObject>();
        CDeviceCallQueue& closed = CDeviceCallQueue::Of(pClosed.get());
        closed.ShareDeviceLane(pRemoved);
        closed.Call([pHeld] { pHeld->Pass(); }).Start();
        ASSERT_TRUE(TurnLoopUntil([&] { return pHeld->entered.load(); }));
    }
    pRemoved.reset();
    const std::shared_ptr<int> pMade = DeviceAt(place);
    QObject opened;
    CDeviceCallQueue& queue = CDeviceCallQueue::Of(&opened);
    queue.ShareDeviceLane(pMade);
    bool read = false;
    queue.Call([] {}).OnResult([&] { read = true; }).Start();
    EXPECT_TRUE(TurnLoopUntil([&] { return read; }))
        << "the new device waited behind the removed one's write";
    // The same object again, while it lives: one lane.
    EXPECT_EQ(CDeviceCallLane::OfDevice(pMade), CDeviceCallLane::OfDevice(pMade));
    pHeld->open = true;
    EXPECT_TRUE(RunnerIdle());
}

// A call over devices A and B waits for B, which another screen's write holds; its wait ends
// (Cancel, the time-out): A is free at once, the call never runs, and B goes on once free.
TEST(DeviceCallLaneTest, ACallOverSeveralDevicesThatEndsWhileItWaitsLeavesEveryLaneAtOnce)
{
    enum class End { Cancel, TimeOut };
    for (const End end : {End::Cancel, End::TimeOut}) {
        SCOPED_TRACE(end == End::Cancel ? "Cancel" : "time-out");
        // A comes first in the order lanes are taken in (its lane is the older, and it lies
        // below B), so the call holds A while it waits for B.
        int places[2] = {0, 0};
        const std::shared_ptr<int> deviceA = DeviceAt(places[0]);
        const std::shared_ptr<int> deviceB = DeviceAt(places[1]);
        const std::shared_ptr<CDeviceCallLane> pLaneA = CDeviceCallLane::OfDevice(deviceA);
        auto pJournal = std::make_shared<Journal>();
        auto pHeld = std::make_shared<HeldWork>();
        QObject holder;
        CDeviceCallQueue& onB = CDeviceCallQueue::Of(&holder);
        onB.ShareDeviceLane(deviceB);
        onB.Call([pHeld, pJournal] {
               pJournal->Add("held on B");
               pHeld->Pass();
           })
            .Start();
        ASSERT_TRUE(TurnLoopUntil([&] { return pHeld->entered.load(); }));

        QObject both;
        CDeviceCallQueue& overBoth = CDeviceCallQueue::Of(&both);
        if (end == End::TimeOut)
            overBoth.SetTimeoutMs(200);
        overBoth.ShareDeviceLane(deviceA);
        bool bothEnded = false;
        overBoth.Call([pJournal] { pJournal->Add("over both"); })
            .AlsoOnLanes({CDeviceCallLane::OfDevice(deviceB)})
            .OnEnd([&](DeviceCallEnd) { bothEnded = true; })
            .Start();
        // Its hold waits on B behind the held write.
        const std::shared_ptr<CDeviceCallLane> pLaneB = CDeviceCallLane::OfDevice(deviceB);
        ASSERT_TRUE(TurnLoopUntil([&] { return pLaneB->Pending() == 2; }));
        if (end == End::Cancel)
            overBoth.Running()->Cancel();
        ASSERT_TRUE(TurnLoopUntil([&] { return bothEnded; }, 30000));

        QObject onlyA;
        CDeviceCallQueue& onA = CDeviceCallQueue::Of(&onlyA);
        onA.ShareDeviceLane(deviceA);
        bool ranOnA = false;
        onA.Call([pJournal] { pJournal->Add("on A"); }).OnResult([&] { ranOnA = true; }).Start();
        EXPECT_TRUE(TurnLoopUntil([&] { return ranOnA; }))
            << "the ended call kept A while it waited for B";

        pHeld->open = true;
        bool ranOnB = false;
        onB.Call([pJournal] { pJournal->Add("on B"); }).OnResult([&] { ranOnB = true; }).Start();
        EXPECT_TRUE(TurnLoopUntil([&] { return ranOnB; }, 30000)) << "B was left held";
        EXPECT_TRUE(RunnerIdle());
        EXPECT_EQ(pJournal->Steps(), (std::vector<std::string>{"held on B", "on A", "on B"}));
    }
}
