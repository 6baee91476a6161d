// The one gate of device writes, bound by the call runner to the call of each job, the one
// end built from its notes, and the lanes devices share across screens.
#include "support/EventLoopGapProbe.h"
#include "support/HeldWork.h"
#include "support/StuckThreads.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"

#include "module/Public/DeviceWriteGate.h"

#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using Vantic::CDeviceWrite;
using Vantic::CDeviceWriteGate;

using VanticTest::HeldWork;
using VanticTest::Journal;

namespace {

// A write as the module's write functions make it; sent() runs only when the gate lets it.
template <class Send>
bool GatedWrite(const char* what, Send sent)
{
    CDeviceWrite write(what);
    if (!write.MayGo())
        return false;
    sent();
    return write.Answer(true);
}

QString SectionName(int section)
{
    return QStringLiteral("P%1").arg(section);
}

} // namespace

// A call's work writes three records; the second is held when the wait ends. The third never
// leaves, whatever ended the wait, and the end says what became of each; work that runs after
// its screen went sends no change, though its stops still pass.
TEST(DeviceWriteGateTest, NothingOfACallsWorkReachesTheDeviceOnceItsCallEnded)
{
    enum class End { Cancel, TimeOut, ScreenGoes };
    for (const End how : {End::Cancel, End::TimeOut, End::ScreenGoes}) {
        SCOPED_TRACE(int(how));
        auto pScreen = std::make_unique<QObject>();
        auto* pQueue = new CDeviceCallQueue(pScreen.get());
        if (how == End::TimeOut)
            pQueue->SetTimeoutMs(300);
        auto pHeld = std::make_shared<HeldWork>();
        auto pJournal = std::make_shared<Journal>();
        std::optional<QString> endText;
        pQueue
            ->Call([pHeld, pJournal] {
                CDeviceWriteGate::MarkSection(1);
                GatedWrite("first", [&] { pJournal->Add("first"); });
                CDeviceWriteGate::MarkSection(2);
                GatedWrite("second", [&] {
                    pJournal->Add("second");
                    pHeld->Pass();
                });
                GatedWrite("third", [&] { pJournal->Add("third"); });
                // A stop is not asked: it always reaches the device.
                pJournal->Add("stop");
            })
            .OnEnd([&](DeviceCallEnd end, const CDeviceCallToken& call) {
                CDeviceWriteEnd::tagTexts texts;
                texts.written = QStringLiteral("Saved.");
                texts.refused = QStringLiteral("Refused:");
                texts.sectionName = SectionName;
                endText = CDeviceWriteEnd::Text(end, call, nullptr, texts);
            })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHeld->entered.load(); }));
        switch (how) {
        case End::Cancel:
            pQueue->Running()->Cancel();
            break;
        case End::TimeOut:
            ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return endText.has_value(); }));
            break;
        case End::ScreenGoes:
            pScreen.reset();
            break;
        }
        if (how != End::ScreenGoes) {
            const DeviceCallEnd end =
                how == End::Cancel ? DeviceCallEnd::Cancelled : DeviceCallEnd::TimedOut;
            ASSERT_TRUE(endText.has_value());
            // Without a survey the end knows only what was asked: the third had not been.
            EXPECT_EQ(*endText, "P1: Saved. P2: " + CDeviceCallQueue::UnconfirmedText(end));
        }
        pHeld->open = true;
        ASSERT_TRUE(VanticTest::TurnLoopUntil(
            [&] { return CDeviceCallRunner::Instance().Pending() == 0; }));
        EXPECT_EQ(pJournal->Steps(), (std::vector<std::string>{"first", "second", "stop"}));
    }
}

// The end by sections against a survey of what the work would write: a section is written
// when every write of it was answered, held when one was with the device, and not sent when
// any never left (the held one included); nothing sent says so; one action says whether its
// write may still take effect.
TEST(DeviceWriteGateTest, TheEndNamesWhatWentWhatMayStillTakeEffectAndWhatNeverLeft)
{
    using Vantic::DeviceWriteFate;
    // Sections of the survey: 1 has two writes, 2 one, 3 one.
    const auto survey = CDeviceWriteEnd::Survey([] {
        for (int section : {1, 1, 2, 3}) {
            CDeviceWriteGate::MarkSection(section);
            EXPECT_FALSE(GatedWrite("record", [] { ADD_FAILURE() << "a survey sends nothing"; }));
        }
    });
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, DeviceWriteFate>> writes; // in order, before the end
        int heldSection;                                     // in flight at the end; -1 none
        std::vector<int> written, refused, held, notSent;
    };
    const Case cases[] = {
        {"held in the first section", {}, 1, {}, {}, {1}, {1, 2, 3}},
        {"first section written, second held",
         {{1, DeviceWriteFate::Answered}, {1, DeviceWriteFate::Answered}}, 2, {1}, {}, {2}, {3}},
        {"a refusal is the device's", {{1, DeviceWriteFate::Answered},
                                        {1, DeviceWriteFate::Refused},
                                        {2, DeviceWriteFate::Answered}},
         3, {1, 2}, {1}, {3}, {3}},
        {"nothing held: the rest never left", {{1, DeviceWriteFate::Answered},
                                                {1, DeviceWriteFate::Answered}},
         -1, {1}, {}, {}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pGate = std::make_shared<CDeviceWriteGate>();
        std::vector<int> tickets;
        for (const auto& [section, fate] : c.writes) {
            pGate->EnterSection(section);
            pGate->Answer(pGate->Admit("record"), fate == DeviceWriteFate::Answered);
        }
        if (c.heldSection >= 0) {
            pGate->EnterSection(c.heldSection);
            pGate->Admit("record");
        }
        pGate->Close();
        // Asked after the end: never sent.
        pGate->EnterSection(3);
        EXPECT_LT(pGate->Admit("record"), 0);
        const CDeviceWriteEnd::tagState state = CDeviceWriteEnd::StateOf(*pGate, survey.get());
        EXPECT_EQ(state.written, c.written);
        EXPECT_EQ(state.refused, c.refused);
        EXPECT_EQ(state.held, c.held);
        EXPECT_EQ(state.notSent, c.notSent);
    }

    // Ends told through a real call: its work never began, or began and sent nothing.
    QObject screen;
    CDeviceCallQueue queue(&screen);
    auto pHeld = std::make_shared<HeldWork>();
    QStringList texts;
    const auto record = [&](DeviceCallEnd end, const CDeviceCallToken& call) {
        CDeviceWriteEnd::tagTexts named;
        named.written = QStringLiteral("Saved.");
        named.sectionName = SectionName;
        texts << CDeviceWriteEnd::Text(end, call, survey.get(), named)
              << CDeviceWriteEnd::ActionText(end, call);
    };
    queue.Call([pHeld] { pHeld->Pass(); }).OnEnd(record).Start();
    queue.Call([] {}).OnEnd(record).Start();
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHeld->entered.load(); }));
    queue.Running()->Cancel();
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return queue.Started() == 2; }));
    queue.Running()->Cancel();
    pHeld->open = true;
    ASSERT_EQ(texts.size(), 4);
    const QString nothing = CDeviceCallQueue::NotSentText(DeviceCallEnd::Cancelled);
    // The first began but wrote nothing; the second never began.
    EXPECT_EQ(texts[0], nothing + " " + CDeviceWriteEnd::NotSentLine({"P1", "P2", "P3"}));
    EXPECT_EQ(texts[1], nothing);
    EXPECT_EQ(texts[2], texts[0]);
    EXPECT_EQ(texts[3], nothing);
    ASSERT_TRUE(VanticTest::TurnLoopUntil(
        [&] { return CDeviceCallRunner::Instance().Pending() == 0; }));
}

// Two screens on one device share its lane: a reopened screen's first call waits for the
// write the closed one left with the device. Calls that need several devices take their
// lanes in one order, so two of them in opposite orders never wait for each other.
TEST(DeviceWriteGateTest, ScreensOfOneDeviceShareItsLaneAndCallsOverSeveralNeverDeadlock)
{
    int deviceA = 0;
    int deviceB = 0;
    auto pJournal = std::make_shared<Journal>();
    auto pHeld = std::make_shared<HeldWork>();
    {
        auto pClosed = std::make_unique<QObject>();
        CDeviceCallQueue& closed = CDeviceCallQueue::Of(pClosed.get());
        closed.ShareDeviceLane(&deviceA);
        closed.Call([pHeld, pJournal] {
                  pJournal->Add("abandoned write");
                  pHeld->Pass();
              })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHeld->entered.load(); }));
    } // the screen closes while its write is with the device

    QObject reopened;
    CDeviceCallQueue& queue = CDeviceCallQueue::Of(&reopened);
    queue.ShareDeviceLane(&deviceA);
    bool read = false;
    queue.Call([pJournal] { pJournal->Add("first read"); }).OnResult([&] { read = true; }).Start();
    QObject other;
    CDeviceCallQueue& onB = CDeviceCallQueue::Of(&other);
    onB.ShareDeviceLane(&deviceB);
    bool ranOnB = false;
    onB.Call([pJournal] { pJournal->Add("other device"); })
        .OnResult([&] { ranOnB = true; })
        .Start();
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return ranOnB; }))
        << "another device's lane is free";
    EXPECT_FALSE(read);
    EXPECT_EQ(queue.LanePending(), 2);
    pHeld->open = true;
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return read; }));
    EXPECT_EQ(pJournal->Steps(),
              (std::vector<std::string>{"abandoned write", "other device", "first read"}));

    // Ten calls over both devices, half of them asked in the other order, with single-device
    // calls between: every one ends.
    int ended = 0;
    std::vector<std::unique_ptr<QObject>> screens;
    for (int i = 0; i < 10; ++i) {
        screens.push_back(std::make_unique<QObject>());
        CDeviceCallQueue& q = CDeviceCallQueue::Of(screens.back().get());
        q.ShareDeviceLane(i % 2 == 0 ? &deviceA : &deviceB);
        q.Call([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); })
            .AlsoOnLanes({CDeviceCallLane::OfDevice(i % 2 == 0 ? &deviceB : &deviceA)})
            .OnResult([&] { ++ended; })
            .Start();
        (i % 2 == 0 ? onB : queue).Call([] {}).OnResult([&] { ++ended; }).Start();
    }
    // Workers stuck on each other's lanes would keep the program from ever ending.
    if (!VanticTest::TurnLoopUntil([&] { return ended == 20; }, 30000))
        VanticTest::EndStuckProcess(std::to_string(ended) + " of 20 calls over two lanes ended",
                                    {"DeviceCall"});

    // A call over more devices than the pool has workers: a lane held for it holds none.
    std::vector<int> walls(48, 0);
    std::vector<std::shared_ptr<CDeviceCallLane>> lanes;
    for (int& device : walls)
        lanes.push_back(CDeviceCallLane::OfDevice(&device));
    bool wide = false;
    queue.Call([] {}).AlsoOnLanes(lanes).OnResult([&] { wide = true; }).Start();
    if (!VanticTest::TurnLoopUntil([&] { return wide; }, 30000))
        VanticTest::EndStuckProcess("a call over 48 lanes did not end", {"DeviceCall"});
}
