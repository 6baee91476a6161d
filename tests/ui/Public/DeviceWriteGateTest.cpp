// The one gate of device writes, bound by the call runner to the call of each job, the one
// end built from its notes, and the lanes devices share across screens.
#include "support/EventLoopGapProbe.h"
#include "support/HeldWork.h"
#include "support/ScreenShot.h"
#include "support/StuckThreads.h"
#include "support/TestEnvironment.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/InformationDlg.h"

#include "module/Public/DeviceWriteGate.h"

#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using Vantic::CDeviceWrite;
using Vantic::CDeviceWriteGate;
using Vantic::DeviceWriteFate;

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

// Waits for done without turning the event loop (nothing deferred runs meanwhile).
bool WaitOnThisThread(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

QString SectionName(int section)
{
    return QStringLiteral("P%1").arg(section);
}

} // namespace

// A call's work writes three records; the second is held when the wait ends. The third never
// leaves, whatever ended the wait, and the end says what became of each; work that runs after
// its screen went sends no change, though its stops still pass. The gate closes at the end
// itself: the held work is let go from the end handler and runs to its last step there,
// before the loop turns again and deletes the call (whose going closes the gate too).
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
        bool workDoneAtEnd = false;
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
                pHeld->open = true;
                workDoneAtEnd = WaitOnThisThread([&] {
                    const std::vector<std::string> steps = pJournal->Steps();
                    return !steps.empty() && steps.back() == "stop";
                });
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
            EXPECT_TRUE(workDoneAtEnd);
            EXPECT_EQ(pJournal->Steps(), (std::vector<std::string>{"first", "second", "stop"}))
                << "a write passed between the end and the call's deletion";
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
            pGate->Answer(pGate->Admit("record"), fate);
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
              << CDeviceWriteEnd::ActionText(end, call, QStringLiteral("Done."), QStringLiteral("Refused."));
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

// One action whose end (here a Cancel) comes after the device answered: the answer is the
// answer, with the screen's own words for it; one still with the device may take effect. The
// same notes told for work that ran to its end name a held write as one the library gave up
// waiting for, never as failed.
TEST(DeviceWriteGateTest, AnActionsEndAfterTheAnswerIsTheAnswer)
{
    struct Case
    {
        const char* name;
        DeviceWriteFate answer; // InFlight: none came before the end
        DeviceWriteFate fate;
        const char* text;
    };
    const Case cases[] = {
        {"taken", DeviceWriteFate::Answered, DeviceWriteFate::Answered, "Done."},
        {"refused", DeviceWriteFate::Refused, DeviceWriteFate::Refused, "Refused."},
        {"still with the device", DeviceWriteFate::InFlight, DeviceWriteFate::Held,
         "Cancelled before the device answered. The change may still take effect."},
    };
    QObject screen;
    CDeviceCallQueue queue(&screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pHeld = std::make_shared<HeldWork>();
        DeviceWriteFate fate = DeviceWriteFate::NotSent;
        QString text;
        bool ended = false;
        queue
            .Call([pHeld, answer = c.answer] {
                CDeviceWrite write("switch");
                if (answer != DeviceWriteFate::InFlight)
                    write.Answer(answer);
                // The answer's delivery waits here for the end.
                pHeld->Pass();
                if (answer == DeviceWriteFate::InFlight)
                    write.Answer(DeviceWriteFate::Answered);
            })
            .OnEnd([&](DeviceCallEnd end, const CDeviceCallToken& call) {
                fate = CDeviceWriteEnd::ActionFate(call);
                text = CDeviceWriteEnd::ActionText(end, call, QStringLiteral("Done."),
                                                   QStringLiteral("Refused."));
                ended = true;
            })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHeld->entered.load(); }));
        queue.Running()->Cancel();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return ended; }));
        pHeld->open = true;
        EXPECT_EQ(fate, c.fate);
        EXPECT_EQ(text.toStdString(), c.text);
        ASSERT_TRUE(VanticTest::TurnLoopUntil(
            [&] { return CDeviceCallRunner::Instance().Pending() == 0; }));
    }

    // Work that returned, its second write given up on by the library.
    CDeviceWriteGate gate;
    gate.EnterSection(1);
    gate.Answer(gate.Admit("record"), DeviceWriteFate::Answered);
    gate.EnterSection(2);
    gate.Answer(gate.Admit("record"), DeviceWriteFate::Held);
    gate.EnterSection(3);
    gate.Answer(gate.Admit("record"), DeviceWriteFate::Refused);
    CDeviceWriteEnd::tagTexts texts;
    texts.written = QStringLiteral("Saved.");
    texts.refused = QStringLiteral("Refused: ");
    texts.sectionName = SectionName;
    EXPECT_EQ(CDeviceWriteEnd::Text(gate, nullptr, texts).toStdString(),
              "P1: Saved. Refused: P3. P2: The device did not answer. The change may still take "
              "effect.");
}

// The end of a save cancelled at its fourth page, in the operator's language: every colon,
// list and full stop between the pieces is the catalogue's, so Chinese reads full-width with
// no space after its full stops, and French keeps its space before the colon. With
// VANTIC_SCREENSHOT_DIR set, each language's notice is drawn there for a look by eye.
TEST(DeviceWriteGateTest, TheEndIsPunctuatedByTheOperatorsCatalogue)
{
    struct Language
    {
        const char* code;
        const char* expected; // empty: only drawn
    };
    const Language languages[] = {
        {"zh", "常规、网络：保存成功。保存失败！错误项：报警。异常：设备应答前已取消。"
               "更改可能仍会生效。未发送：用户。"},
        {"fr", ""},
        {"zh_TW", ""},
        {"ko", ""},
        {"th", ""},
    };
    const auto survey = CDeviceWriteEnd::Survey([] {
        for (int section = 0; section < 5; ++section) {
            CDeviceWriteGate::MarkSection(section);
            GatedWrite("record", [] {});
        }
    });
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(VanticTest::BuildAppDir() + "/translations/Vantic_"
                                   + language.code + ".qm"));
        QCoreApplication::installTranslator(&catalogue);
        const auto tr = [](const char* context, const char* text) {
            return QCoreApplication::translate(context, text);
        };
        const QStringList pages = {tr("DeviceWndConfig", "General"),
                                   tr("DeviceWndConfig", "Network"),
                                   tr("DeviceWndConfig", "Alarm"),
                                   tr("DeviceWndConfig", "Exception"),
                                   tr("DeviceWndConfig", "User")};
        QObject screen;
        CDeviceCallQueue queue(&screen);
        auto pHeld = std::make_shared<HeldWork>();
        std::optional<QString> endText;
        queue
            .Call([pHeld] {
                for (int section = 0; section < 5; ++section) {
                    CDeviceWriteGate::MarkSection(section);
                    CDeviceWrite write("record");
                    if (!write.MayGo())
                        continue;
                    if (section == 3)
                        pHeld->Pass();
                    write.Answer(section == 2 ? DeviceWriteFate::Refused
                                              : DeviceWriteFate::Answered);
                }
            })
            .OnEnd([&](DeviceCallEnd end, const CDeviceCallToken& call) {
                CDeviceWriteEnd::tagTexts texts;
                texts.written = tr("CDeviceConfig", "Save successful.");
                texts.refused = tr("CDeviceConfig", "Save failed! Error item:");
                texts.sectionName = [&pages](int page) { return pages.value(page); };
                endText = CDeviceWriteEnd::Text(end, call, survey.get(), texts);
            })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHeld->entered.load(); }));
        queue.Running()->Cancel();
        pHeld->open = true;
        ASSERT_TRUE(VanticTest::TurnLoopUntil(
            [&] { return CDeviceCallRunner::Instance().Pending() == 0; }));
        ASSERT_TRUE(endText.has_value());
        const QString text = *endText;
        if (*language.expected != '\0')
            EXPECT_EQ(text.toStdString(), language.expected);
        if (QString(language.code).startsWith("zh")) {
            EXPECT_FALSE(text.contains(':')) << text.toStdString();
            EXPECT_FALSE(text.contains(", ")) << text.toStdString();
            EXPECT_FALSE(text.contains("。 ")) << text.toStdString();
        }
        if (QString(language.code) == "fr") {
            EXPECT_TRUE(text.startsWith(pages[0] + ", " + pages[1] + " : ")) << text.toStdString();
            EXPECT_TRUE(text.contains(pages[3] + " : ")) << text.toStdString();
            // After the refusal's own colon, a space too.
            EXPECT_TRUE(text.contains(tr("CDeviceConfig", "Save failed! Error item:") + ' '
                                      + pages[2] + '.'))
                << text.toStdString();
        }
        CInformationDlg notice;
        notice.SetText("DVR-Lobby " + text);
        notice.show();
        VanticTest::SaveScreenShot(&notice, QStringLiteral("DeviceWriteEnd_%1").arg(language.code));
        QCoreApplication::removeTranslator(&catalogue);
    }
}

// Two screens on one device share its lane: a reopened screen's first call waits for the
// write the closed one left with the device. Calls that need several devices take their
// lanes in one order, so two of them in opposite orders never wait for each other.
TEST(DeviceWriteGateTest, ScreensOfOneDeviceShareItsLaneAndCallsOverSeveralNeverDeadlock)
{
    const auto deviceA = std::make_shared<int>(0);
    const auto deviceB = std::make_shared<int>(0);
    auto pJournal = std::make_shared<Journal>();
    auto pHeld = std::make_shared<HeldWork>();
    {
        auto pClosed = std::make_unique<QObject>();
        CDeviceCallQueue& closed = CDeviceCallQueue::Of(pClosed.get());
        closed.ShareDeviceLane(deviceA);
        closed.Call([pHeld, pJournal] {
                  pJournal->Add("abandoned write");
                  pHeld->Pass();
              })
            .Start();
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return pHeld->entered.load(); }));
    } // the screen closes while its write is with the device

    QObject reopened;
    CDeviceCallQueue& queue = CDeviceCallQueue::Of(&reopened);
    queue.ShareDeviceLane(deviceA);
    bool read = false;
    queue.Call([pJournal] { pJournal->Add("first read"); }).OnResult([&] { read = true; }).Start();
    QObject other;
    CDeviceCallQueue& onB = CDeviceCallQueue::Of(&other);
    onB.ShareDeviceLane(deviceB);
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
        q.ShareDeviceLane(i % 2 == 0 ? deviceA : deviceB);
        q.Call([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); })
            .AlsoOnLanes({CDeviceCallLane::OfDevice(i % 2 == 0 ? deviceB : deviceA)})
            .OnResult([&] { ++ended; })
            .Start();
        (i % 2 == 0 ? onB : queue).Call([] {}).OnResult([&] { ++ended; }).Start();
    }
    // Workers stuck on each other's lanes would keep the program from ever ending.
    if (!VanticTest::TurnLoopUntil([&] { return ended == 20; }, 30000))
        VanticTest::EndStuckProcess(std::to_string(ended) + " of 20 calls over two lanes ended",
                                    {"DeviceCall"});

    // A call over more devices than the pool has workers: a lane held for it holds none.
    std::vector<std::shared_ptr<int>> walls;
    std::vector<std::shared_ptr<CDeviceCallLane>> lanes;
    for (int wall = 0; wall < 48; ++wall) {
        walls.push_back(std::make_shared<int>(wall));
        lanes.push_back(CDeviceCallLane::OfDevice(walls.back()));
    }
    bool wide = false;
    queue.Call([] {}).AlsoOnLanes(lanes).OnResult([&] { wide = true; }).Start();
    if (!VanticTest::TurnLoopUntil([&] { return wide; }, 30000))
        VanticTest::EndStuckProcess("a call over 48 lanes did not end", {"DeviceCall"});
}

// The fate of a write is the library's answer: the device's refusal is the only failure; a
// switch the device held past the library's reply time-out is held, and the device carries it
// out; one that never left (the login gone) is not sent, and so is one whose link broke
// before it went; a link that breaks while the device holds it leaves it held.
TEST(DeviceWriteGateTest, TheLibrarysAnswerDecidesAWritesFate)
{
    VanticTest::CTestSite site;
    ASSERT_TRUE(site.Start());
    ASSERT_TRUE(DLK_Init());
    DLK_SetConnectTime(1000, 1);
    DLK_SetRecvTimeOut(1000);
    const auto login = [&] {
        DLK_DEVICEINFO_V30 info{};
        return DLK_Login_V30("127.0.0.1", site.Port("NVR-1"), "admin", "12345", &info);
    };
    const auto output = [](std::int32_t userId) {
        std::uint8_t states[96] = {};
        EXPECT_TRUE(DLK_GetAlarmOut_V30(userId, states));
        return states[0];
    };
    const auto switchOn = [](std::int32_t userId) {
        auto pGate = std::make_shared<CDeviceWriteGate>();
        const CDeviceWriteGate::CBinding binding(pGate);
        CDeviceWrite write("DLK_SetAlarmOut");
        EXPECT_TRUE(write.MayGo());
        write.Answer(DLK_SetAlarmOut(userId, 0, 1) != 0);
        EXPECT_EQ(CDeviceWriteGate::LastFate(), write.Fate());
        EXPECT_EQ(pGate->Fate(), write.Fate());
        return write.Fate();
    };
    std::int32_t userId = login();
    ASSERT_GE(userId, 0);
    EXPECT_EQ(switchOn(userId), DeviceWriteFate::Answered);
    ASSERT_TRUE(DLK_SetAlarmOut(userId, 0, 0)) << DLK_GetLastError();

    ASSERT_TRUE(site.Simulator().SetFault("NVR-1", "alarmout:set", DLK_ERR_NOT_SUPPORTED, 1));
    EXPECT_EQ(switchOn(userId), DeviceWriteFate::Refused);
    EXPECT_EQ(output(userId), 0);

    ASSERT_TRUE(site.Simulator().SetCommandStalled("NVR-1", "alarmout:set", true));
    EXPECT_EQ(switchOn(userId), DeviceWriteFate::Held);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_RECEIVE_TIMEOUT);
    ASSERT_TRUE(site.Simulator().SetCommandStalled("NVR-1", "alarmout:set", false));
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return output(userId) == 1; }, 20000))
        << "the device carries out the switch it held";

    // Held while the link breaks: the link goes once the device holds the switch.
    ASSERT_TRUE(DLK_SetAlarmOut(userId, 0, 0));
    ASSERT_TRUE(site.Simulator().SetCommandStalled("NVR-1", "alarmout:set", true));
    DLK_SetRecvTimeOut(60000);
    const int held = site.Simulator().Calls("NVR-1", "held:alarmout:set");
    std::thread dropper([&] {
        VanticTest::WaitUntil(
            [&] { return site.Simulator().Calls("NVR-1", "held:alarmout:set") > held; }, 30000);
        site.Simulator().DropLinks("NVR-1");
    });
    EXPECT_EQ(switchOn(userId), DeviceWriteFate::Held);
    dropper.join();
    DLK_SetRecvTimeOut(1000);
    ASSERT_TRUE(site.Simulator().SetCommandStalled("NVR-1", "alarmout:set", false));
    // The broken link's next write never leaves.
    EXPECT_EQ(switchOn(userId), DeviceWriteFate::NotSent);
    DLK_Logout_V30(userId);

    userId = login();
    ASSERT_GE(userId, 0);
    DLK_Logout_V30(userId);
    EXPECT_EQ(switchOn(userId), DeviceWriteFate::NotSent);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
    // A function that gave up before its library call sent nothing.
    {
        CDeviceWrite write("given up");
        ASSERT_TRUE(write.MayGo());
    }
    EXPECT_EQ(CDeviceWriteGate::LastFate(), DeviceWriteFate::NotSent);
    DLK_SetRecvTimeOut(0);
    DLK_SetConnectTime(3000, 1);
    DLK_Cleanup();
}
