// The disk-format run the configuration dialogs share, without widgets, against a simulated
// recorder with two disks: the run formats the disks in turn, a refused privilege ends it,
// a disk the device stops answering about is given up (on the run's own clock), and no
// handle is left open on the device, not even one whose start nobody waited for any more.
#include "support/EventLoopGapProbe.h"
#include "support/site/InlineSite.h"

#include "ui/ConfigPages/DiskFormatRun.h"
#include "ui/Public/Async/DeviceCallQueue.h"

#include <devlink/Devlink.h>
#include <devsim/CSimulator.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const char* const kSite = R"({
    "devices": [{
        "name": "DVR-F", "role": "dvr", "typeCode": 186, "serial": "TDVRF001",
        "users": [{"name": "admin", "password": "12345"}],
        "analogChannels": ["One"],
        "disks": [{"capacityMB": 1000}, {"capacityMB": 2000}],
        "maintenance": {"formatSeconds": 1}
    }, {
        "name": "DVR-G", "role": "dvr", "typeCode": 186, "serial": "TDVRG001",
        "users": [{"name": "admin", "password": "12345"}],
        "analogChannels": ["One"],
        "disks": [{"capacityMB": 1000}, {"capacityMB": 2000}],
        "maintenance": {"formatSeconds": 1}
    }]
})";


class DiskFormatRunTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pSimulator = new devsim::CSimulator();
        QString error;
        ASSERT_TRUE(VanticTest::StartInlineSite(*s_pSimulator, kSite, &error))
            << error.toStdString();
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 1);
    }
    static void TearDownTestSuite()
    {
        DLK_Cleanup();
        delete s_pSimulator;
        s_pSimulator = nullptr;
    }
    void SetUp() override
    {
        DLK_DEVICEINFO_V30 info{};
        m_userId = DLK_Login_V30("127.0.0.1", s_pSimulator->DevicePort("DVR-F"), "admin",
                                 "12345", &info);
        ASSERT_GE(m_userId, 0);
        m_pScreen = std::make_unique<QObject>();
        m_pCalls = new CDeviceCallQueue(m_pScreen.get());
        m_pCalls->SetLogin(m_userId);
        m_pRun = new CDiskFormatRun(*m_pCalls, tagDiskFormatView(), [this] { return m_nowMs; },
                                    m_pScreen.get());
        QObject::connect(
            m_pRun, &CDiskFormatRun::SignalEnded,
            [this](const CDiskFormatRun::tagOutcome& outcome) { m_outcome = outcome; });
    }
    void TearDown() override
    {
        m_pScreen.reset();
        s_pSimulator->ClearFaults("DVR-F");
        s_pSimulator->SetCommandStalled("DVR-F", "format", false);
        DLK_Logout_V30(m_userId);
    }
    int OpenJobs() const { return s_pSimulator->OpenMaintenanceJobs("DVR-F"); }
    // Format starts the device has seen.
    static int FormatStarts(const char* name = "DVR-F") { return Count(name, "format"); }
    // Format starts the device holds or held (a stalled command counts as it arrives).
    static int HeldStarts(const char* name = "DVR-F") { return Count(name, "held:format"); }
    static int Count(const char* name, const char* key)
    {
        return s_pSimulator->Calls(QLatin1String(name), QLatin1String(key));
    }
    bool Ended(int timeoutMs = 15000)
    {
        return VanticTest::TurnLoopUntil([this] { return m_outcome.has_value(); }, timeoutMs);
    }

    static devsim::CSimulator* s_pSimulator;
    int m_userId = -1;
    qint64 m_nowMs = 0;
    std::unique_ptr<QObject> m_pScreen;
    CDeviceCallQueue* m_pCalls = nullptr; // child of the screen
    CDiskFormatRun* m_pRun = nullptr;     // child of the screen
    std::optional<CDiskFormatRun::tagOutcome> m_outcome;
};

devsim::CSimulator* DiskFormatRunTest::s_pSimulator = nullptr;

TEST_F(DiskFormatRunTest, TheDisksAreFormattedInTurnAndEveryHandleIsClosed)
{
    QSignalSpy progress(m_pRun, &CDiskFormatRun::SignalProgress);
    m_pRun->Start({{0, 0}, {1, 1}});
    EXPECT_TRUE(m_pRun->IsRunning());
    ASSERT_TRUE(Ended());
    EXPECT_FALSE(m_outcome->privilegeRefused);
    EXPECT_TRUE(m_outcome->failed.empty());
    EXPECT_TRUE(m_outcome->disksTouched);
    EXPECT_FALSE(m_pRun->IsRunning());
    // Each disk reached its end, the first before the second.
    QList<int> finished;
    for (const QList<QVariant>& signal : progress) {
        if (signal.at(1).toInt() == 100)
            finished << signal.at(0).toInt();
    }
    EXPECT_EQ(finished, (QList<int>{0, 1}));
    EXPECT_TRUE(VanticTest::TurnLoopUntil([this] { return OpenJobs() == 0; }));
}

// The first refusal for the privilege ends the run; a disk that fails otherwise only counts as
// failed and the run goes on.
TEST_F(DiskFormatRunTest, ARefusedPrivilegeEndsTheRunAndOtherRefusalsFailOneDisk)
{
    struct Case
    {
        const char* name;
        std::uint32_t error;
        bool privilegeRefused;
        std::vector<int> failed;
    };
    const Case cases[] = {
        {"no privilege", 13, true, {}},
        {"another refusal", DLK_ERR_NOT_SUPPORTED, false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_outcome.reset();
        ASSERT_TRUE(s_pSimulator->SetFault("DVR-F", "format", c.error, 1));
        m_pRun->Start({{0, 0}, {1, 1}});
        ASSERT_TRUE(Ended());
        EXPECT_EQ(m_outcome->privilegeRefused, c.privilegeRefused);
        EXPECT_EQ(m_outcome->failed, c.failed);
        // A refused start formats nothing; the second disk of the other refusal is formatted.
        EXPECT_EQ(m_outcome->disksTouched, !c.privilegeRefused);
        EXPECT_TRUE(VanticTest::TurnLoopUntil([this] { return OpenJobs() == 0; }));
    }
}

// Polls the device no longer answers end the disk as failed once they have failed for the
// give-up time on the run's clock; the disk's handle is closed then.
TEST_F(DiskFormatRunTest, ADiskTheDeviceStopsAnsweringAboutIsGivenUp)
{
    m_pCalls->SetTimeoutMs(200);
    m_pRun->Start({{1, 1}});
    ASSERT_TRUE(VanticTest::TurnLoopUntil([this] { return m_pRun->Handle() >= 0; }));
    ASSERT_EQ(OpenJobs(), 1);
    ASSERT_TRUE(s_pSimulator->SetCommandStalled("DVR-F", "format", true));
    // Each turn the clock jumps: two failed polls far enough apart give the disk up.
    ASSERT_TRUE(VanticTest::TurnLoopUntil(
        [this] {
            m_nowMs += CDiskFormatRun::kGiveUpMs / 2;
            m_pRun->Poll();
            QTest::qWait(50);
            return m_outcome.has_value();
        },
        20000));
    EXPECT_FALSE(m_outcome->privilegeRefused);
    EXPECT_EQ(m_outcome->failed, (std::vector<int>{1}));
    EXPECT_EQ(m_pRun->Handle(), -1);
    s_pSimulator->SetCommandStalled("DVR-F", "format", false);
    EXPECT_TRUE(VanticTest::TurnLoopUntil([this] { return OpenJobs() == 0; }));
}

// A start whose wait was cancelled leaves its disk unanswered; the handle the device hands
// out later is closed all the same, and so is a running one when the dialog goes.
TEST_F(DiskFormatRunTest, NoHandleOutlivesTheWaitForItOrTheDialog)
{
    const int held = HeldStarts();
    ASSERT_TRUE(s_pSimulator->SetCommandStalled("DVR-F", "format", true));
    m_pRun->Start({{0, 0}});
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return HeldStarts() > held; }));
    m_pCalls->Running()->Cancel();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(m_outcome->unanswered, 0);
    EXPECT_TRUE(m_outcome->failed.empty());
    s_pSimulator->SetCommandStalled("DVR-F", "format", false);
    ASSERT_TRUE(VanticTest::TurnLoopUntil([this] { return !m_pCalls->HasAbandonedWork(); }));
    EXPECT_TRUE(VanticTest::TurnLoopUntil([this] { return OpenJobs() == 0; })) << "the late handle was closed";

    m_outcome.reset();
    m_pRun->Start({{1, 1}});
    ASSERT_TRUE(VanticTest::TurnLoopUntil([this] { return m_pRun->Handle() >= 0; }));
    ASSERT_EQ(OpenJobs(), 1);
    m_pScreen.reset();
    EXPECT_TRUE(VanticTest::TurnLoopUntil([this] { return OpenJobs() == 0; })) << "the dialog went: closed";
}

// Cancel, or a start the device does not answer, ends the whole run: the disks after it are
// never sent, even once the device answers again, and the outcome names them and the disk the
// device may still format.
TEST_F(DiskFormatRunTest, AnUnansweredStartEndsTheRunAndTheDisksAfterItStayUntouched)
{
    struct Case
    {
        const char* name;
        DeviceCallEnd end;
    };
    const Case cases[] = {{"Cancel", DeviceCallEnd::Cancelled},
                          {"time-out", DeviceCallEnd::TimedOut},
                          {"the link breaks", DeviceCallEnd::Finished}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_outcome.reset();
        m_pCalls->SetTimeoutMs(c.end == DeviceCallEnd::TimedOut ? 1000 : kScreenCallTimeoutMs);
        const int startsBefore = FormatStarts();
        const int held = HeldStarts();
        ASSERT_TRUE(s_pSimulator->SetCommandStalled("DVR-F", "format", true));
        m_pRun->Start({{0, 0}, {1, 1}});
        // The start is with the device (a time-out's wait may have ended meanwhile).
        ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return HeldStarts() > held; }));
        if (c.end == DeviceCallEnd::Cancelled) {
            ASSERT_NE(m_pCalls->Running(), nullptr);
            m_pCalls->Running()->Cancel();
        }
        // The device library gives up on the held start itself: no answer either.
        const bool linkBreaks = c.end == DeviceCallEnd::Finished;
        if (linkBreaks)
            ASSERT_TRUE(s_pSimulator->DropLinks("DVR-F"));
        ASSERT_TRUE(Ended());
        EXPECT_FALSE(m_pRun->IsRunning());
        EXPECT_FALSE(m_pCalls->IsBusy()) << "nothing waits to go to the device";
        EXPECT_EQ(m_outcome->ended, linkBreaks ? DeviceCallEnd::TimedOut : c.end);
        EXPECT_EQ(m_outcome->unanswered, 0);
        EXPECT_EQ(m_outcome->notFormatted, (std::vector<int>{1}));
        EXPECT_TRUE(m_outcome->failed.empty());
        const QString text = CDiskFormatRun::UnansweredText(*m_outcome);
        EXPECT_TRUE(text.contains("Hard disk 1 may still be formatted")) << text.toStdString();
        EXPECT_TRUE(text.contains("Not formatted: Hard disk 2.")) << text.toStdString();

        // The device answers again: the held start lands, nothing follows it.
        s_pSimulator->SetCommandStalled("DVR-F", "format", false);
        ASSERT_TRUE(VanticTest::TurnLoopUntil([this] { return !m_pCalls->HasAbandonedWork(); }));
        EXPECT_FALSE(m_pCalls->IsBusy());
        if (linkBreaks) {
            // A start held on a broken link may never be carried out; one that is leaves its
            // job on the device, since no answer and no handle came back to close it.
            EXPECT_LE(FormatStarts(), startsBefore + 1);
            EXPECT_TRUE(VanticTest::TurnLoopUntil(
                [&] { return OpenJobs() == FormatStarts() - startsBefore; }));
        } else {
            EXPECT_TRUE(
                VanticTest::TurnLoopUntil([&] { return FormatStarts() == startsBefore + 1; }));
            EXPECT_TRUE(VanticTest::TurnLoopUntil([this] { return OpenJobs() == 0; }));
        }
    }
}

// A format asked for while a cancelled start is still held by the device waits behind it;
// cancelled there, it never leaves: the device counts the held start alone, and the outcome
// names the disk as not formatted rather than one the device may still format. (A recorder of
// its own: a start the other tests leave on a broken link may still land on theirs.)
TEST_F(DiskFormatRunTest, AStartCancelledBeforeItLeftIsNeverSent)
{
    DLK_DEVICEINFO_V30 info{};
    const int userId =
        DLK_Login_V30("127.0.0.1", s_pSimulator->DevicePort("DVR-G"), "admin", "12345", &info);
    ASSERT_GE(userId, 0);
    QObject screen;
    auto* pCalls = new CDeviceCallQueue(&screen);
    pCalls->SetLogin(userId);
    auto* pRun = new CDiskFormatRun(*pCalls, tagDiskFormatView(), {}, &screen);
    std::optional<CDiskFormatRun::tagOutcome> outcome;
    QObject::connect(pRun, &CDiskFormatRun::SignalEnded,
                     [&](const CDiskFormatRun::tagOutcome& ended) { outcome = ended; });
    const auto ended = [&] {
        return VanticTest::TurnLoopUntil([&] { return outcome.has_value(); });
    };

    const int startsBefore = FormatStarts("DVR-G");
    const int held = HeldStarts("DVR-G");
    ASSERT_TRUE(s_pSimulator->SetCommandStalled("DVR-G", "format", true));
    pRun->Start({{0, 0}});
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return HeldStarts("DVR-G") > held; }));
    pCalls->Running()->Cancel();
    ASSERT_TRUE(ended());
    EXPECT_TRUE(outcome->disksTouched) << "the held start may still format its disk";

    outcome.reset();
    pRun->Start({{1, 1}});
    ASSERT_NE(pCalls->Running(), nullptr);
    pCalls->Running()->Cancel();
    ASSERT_TRUE(ended());
    EXPECT_EQ(outcome->ended, DeviceCallEnd::Cancelled);
    EXPECT_EQ(outcome->unanswered, -1);
    EXPECT_FALSE(outcome->disksTouched) << "nothing changed: no table to read again";
    EXPECT_EQ(outcome->notFormatted, (std::vector<int>{1}));
    const QString text = CDiskFormatRun::UnansweredText(*outcome);
    EXPECT_FALSE(text.contains("may still")) << text.toStdString();
    EXPECT_TRUE(text.contains("Not formatted: Hard disk 2.")) << text.toStdString();

    s_pSimulator->SetCommandStalled("DVR-G", "format", false);
    ASSERT_TRUE(VanticTest::TurnLoopUntil([&] { return !pCalls->HasAbandonedWork(); }));
    ASSERT_TRUE(VanticTest::TurnLoopUntil(
        [] { return CDeviceCallRunner::Instance().Pending() == 0; }));
    EXPECT_EQ(FormatStarts("DVR-G"), startsBefore + 1) << "the cancelled start reached the device";
    EXPECT_TRUE(VanticTest::TurnLoopUntil(
        [] { return s_pSimulator->OpenMaintenanceJobs("DVR-G") == 0; }))
        << "the held start's handle was closed";
    DLK_Logout_V30(userId);
}

} // namespace
