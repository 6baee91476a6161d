// The one-step array creation: the level the device picks by its disks, the end states,
// a blank name, the keys and buttons while it runs, a device that stops answering.
#include "RaidFixture.h"

#include "ui/Raid/ArrayQuickConfigDlg.h"
#include "ui/Raid/RaidMessages.h"
#include "ui_ArrayQuickConfigDlg.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/PushButton.h"

#include <QLineEdit>
#include <QProgressBar>

using namespace VanticTest;
using namespace Vantic;

namespace ArrayQuickConfigTestDetail {

// Drives the one-step array dialog against a simulated device, from the click or Return that
// starts a creation to the message that ends it. Each fixture test starts a site first, because
// the dialog is built with the user ID of that login, then opens the dialog and waits on
// IsCreating() or on the recorded messages, since the device answers asynchronously. What the
// device really holds is read back through Arrays(). The polling rules are also tested on the
// logic class alone, with times passed in as numbers.
class ArrayQuickConfigTest : public CRaidTest
{
protected:
    // The dialog has no parent, so the returned pointer is its sole owner and a test can destroy
    // it before the site goes down.
    std::unique_ptr<CArrayQuickConfigDlg> Open()
    {
        auto pDialog = std::make_unique<CArrayQuickConfigDlg>(m_contexts.Ui(), m_userID, nullptr);
        pDialog->show();
        return pDialog;
    }
};

TEST_F(ArrayQuickConfigTest, TheDeviceBuildsTheArrayOnTwoThreeAndEightDisks)
{
    // The levels are the device's own numbers, not RAID names: two disks must give 2, which the
    // lists elsewhere show as RAID1, and three must give 5, shown as RAID5.
    const struct {
        int disks;
        std::uint8_t level;
    } cases[] = {{2, 2}, {3, 5}, {8, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disks);
        StartSite(RaidSite(c.disks));
        auto pDialog = Open();
        // The blanks around the name must not reach the device: the stored name is compared from
        // its first byte, so a leading space would fail the check further down.
        pDialog->Form().m_pNameEdit->setText(QStringLiteral("  Quick  "));
        QTest::mouseClick(pDialog->ConfirmButton(), Qt::LeftButton);
        // The start is answered asynchronously, so the running state has to be seen first; waiting
        // straight for its end could succeed before anything had begun.
        ASSERT_TRUE(WaitUntil([&] { return pDialog->IsCreating(); }, 5000));
        EXPECT_FALSE(pDialog->ConfirmButton()->isEnabled());
        ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsCreating(); }, 15000));
        EXPECT_EQ(pDialog->Form().m_pStatusLabel->text(), "Quick create array successfully.");
        EXPECT_EQ(pDialog->Form().m_pConfigProgressBar->value(), 0);
        EXPECT_TRUE(pDialog->ConfirmButton()->isEnabled());
        EXPECT_EQ(pDialog->Messages().Shown(), QStringList{"Quick create array successfully."});
        const std::vector<Raid::Array> arrays = Arrays();
        ASSERT_EQ(arrays.size(), 1u);
        EXPECT_EQ(arrays[0].level, c.level);
        EXPECT_EQ(std::string(arrays[0].name.data(), 5), "Quick");
        // The dialog goes before the site it talks to. TearDown() is called by hand so that the
        // next case can start a fresh site, and googletest calls it once more after the last case,
        // so it must bear being run twice.
        pDialog.reset();
        TearDown();
    }
}

TEST_F(ArrayQuickConfigTest, BlankNameSendsNothingAndLongNamesCannotBeTyped)
{
    StartSite(RaidSite(3));
    auto pDialog = Open();
    pDialog->Form().m_pNameEdit->setText(QStringLiteral("   "));
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    EXPECT_FALSE(pDialog->IsCreating());
    // Turns the event loop for a while, so that a start sent by mistake would have time to reach
    // the device and show up in the list of arrays.
    QTest::qWait(300);
    EXPECT_TRUE(Arrays().empty());
    pDialog->Form().m_pNameEdit->clear();
    // Typed key by key, as a user would, to meet the limit on input: of the 14 letters the first
    // 11 stay and L, M and N are dropped.
    QTest::keyClicks(pDialog->Form().m_pNameEdit, QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(pDialog->Form().m_pNameEdit->text(), "ABCDEFGHIJK") << "11 bytes at most";
}

TEST_F(ArrayQuickConfigTest, WhileItRunsCancelAndReturnDoNothing)
{
    // The longer creation leaves time to press keys and buttons while it is still under way.
    StartSite(RaidSite(3, R"(, "quickSeconds": 3)"));
    auto pDialog = Open();
    pDialog->Form().m_pNameEdit->setText(QStringLiteral("Q"));
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    // Progress above zero is a stronger sign than IsCreating(): a poll has already brought back a
    // state, so the presses below fall in the middle of the run.
    ASSERT_TRUE(WaitUntil([&] { return pDialog->Form().m_pConfigProgressBar->value() > 0; }, 5000));
    QTest::mouseClick(pDialog->CancelButton(), Qt::LeftButton);
    QTest::keyClick(pDialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(pDialog->isVisible());
    // A second Return would start a second creation on the one handle the dialog keeps.
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsCreating(); }, 15000));
    // A single message shows that the second Return started nothing, as a second creation would
    // have ended in a report of its own.
    EXPECT_EQ(pDialog->Messages().Shown(), QStringList{"Quick create array successfully."});
    // The same button that was ignored during the run must close the dialog once it is over.
    QTest::mouseClick(pDialog->CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(pDialog->isVisible());
}

TEST_F(ArrayQuickConfigTest, EndStatesAndARefusedStart)
{
    StartSite(RaidSite(3));
    m_simulator.SetFault("RAID-1", "raid:quickabnormal", 0, 1);
    auto pDialog = Open();
    pDialog->Form().m_pNameEdit->setText(QStringLiteral("Q"));
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->Messages().Shown().isEmpty(); }, 15000));
    EXPECT_EQ(pDialog->Form().m_pStatusLabel->text(), "Quick create array abnormally.");
    // Only the beginning is compared, because more text follows the sentence in the message.
    EXPECT_TRUE(pDialog->Messages().Shown().last().startsWith("Quick create array abnormally. "));

    // The same dialog is used again with its name still filled in, so this also checks that an
    // abnormal end leaves it ready for another start. Messages add up, hence the wait for a second
    // one.
    m_simulator.SetFault("RAID-1", "raid:quick", 13, 1);
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return pDialog->Messages().Shown().size() == 2; }, 5000));
    EXPECT_TRUE(pDialog->Messages().Shown().last().startsWith("Failed to quick create array. "));
    EXPECT_FALSE(pDialog->IsCreating());
}

TEST(ArrayQuickConfigLogicTest, StatesAndQueriesThatKeepFailing)
{
    CArrayQuickConfigLogic logic;
    logic.Started(0);
    // The arguments are whether the device answered, the state it gave and the time in
    // milliseconds. A state of 37 is taken as progress, while 250 below ends the creation as
    // failed.
    CArrayQuickConfigLogic::Step step = logic.OnPoll(true, 37, 100);
    EXPECT_EQ(step.progress, 37);
    EXPECT_FALSE(step.ended);
    step = logic.OnPoll(true, 250, 200);
    EXPECT_TRUE(step.ended);
    EXPECT_EQ(step.status, "Failed to quick create array.");
    EXPECT_EQ(step.message, CArrayQuickConfigLogic::Message::Failure);

    // A device that stops answering no longer keeps the dialog open for ever.
    logic.Started(0);
    // The failed poll at 1000 opens a count that the answer at 20000 cancels. The next count opens
    // at 21000: at 50999 it is 29999 ms old and the creation still runs, at 51000 it is 30000 ms
    // old and the creation ends. Without the reset, the poll at 50999 would already have ended it.
    EXPECT_FALSE(logic.OnPoll(false, 0, 1000).ended);
    EXPECT_FALSE(logic.OnPoll(true, 40, 20000).ended) << "an answer starts the count again";
    EXPECT_FALSE(logic.OnPoll(false, 0, 21000).ended);
    EXPECT_FALSE(logic.OnPoll(false, 0, 50999).ended);
    step = logic.OnPoll(false, 0, 51000);
    EXPECT_TRUE(step.ended);
    EXPECT_FALSE(logic.Running());
    EXPECT_EQ(step.status, "Failed to quick create array.");
}

TEST_F(ArrayQuickConfigTest, AStalledDeviceLeavesTheWindowPainting)
{
    StartSite(RaidSite(3, R"(, "quickSeconds": 3)"));
    auto pDialog = Open();
    pDialog->Form().m_pNameEdit->setText(QStringLiteral("Q"));
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return pDialog->IsCreating(); }, 5000));
    m_simulator.SetStalled("RAID-1", true);
    CEventLoopGapProbe probe;
    // The condition is never true, so the probe runs for its full 600 ms; its result therefore
    // says nothing and only the gaps in the event loop are checked.
    probe.Run([] {}, [] { return false; }, 600);
    EXPECT_LOOP_KEPT_TURNING(probe);
    // A stall this short must not count as a failure, so the creation is still followed and can
    // finish once the device answers again.
    EXPECT_TRUE(pDialog->IsCreating());
    m_simulator.SetStalled("RAID-1", false);
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsCreating(); }, 20000));
}

TEST_F(ArrayQuickConfigTest, AStartTheDeviceNeverAnswersEndsAtTheTimeOutAndSaysSo)
{
    StartSite(RaidSite(3));
    auto pDialog = Open();
    // Shortens the wait of this dialog's own queue before the start is sent, so the test need not
    // sit through the usual one.
    CDeviceCallQueue::Of(pDialog.get()).SetTimeoutMs(300);
    m_simulator.SetStalled("RAID-1", true);
    pDialog->Form().m_pNameEdit->setText(QStringLiteral("Q"));
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->Messages().Shown().isEmpty(); }, 15000));
    EXPECT_EQ(pDialog->Messages().Shown(),
              QStringList{CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)});
    // No creation is being followed after an unconfirmed start, so the dialog has to be usable
    // again instead of staying locked.
    EXPECT_FALSE(pDialog->IsCreating());
    EXPECT_TRUE(pDialog->ConfirmButton()->isEnabled());
    m_simulator.SetStalled("RAID-1", false);
}

// A start that answers after its wait ended opened a creation nobody follows: it is closed,
// and the close, which the device may be slow to answer, never holds the window.
TEST_F(ArrayQuickConfigTest, AStartAnsweringAfterItsWaitIsClosedOffTheGuiThread)
{
    StartSite(RaidSite(3));
    const auto held = [this](const char* key) {
        return m_simulator.Calls(QStringLiteral("RAID-1"), QLatin1String(key));
    };
    auto pDialog = Open();
    CDeviceCallQueue::Of(pDialog.get()).SetTimeoutMs(300);
    // Holds just the start command; the rest of the device goes on answering, unlike with
    // SetStalled().
    ASSERT_TRUE(m_simulator.SetCommandStalled("RAID-1", "raid:quick", true));
    pDialog->Form().m_pNameEdit->setText(QStringLiteral("Q"));
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->Messages().Shown().isEmpty(); }, 15000));
    ASSERT_FALSE(pDialog->IsCreating());

    // The device holds its answer to the close; the late start lands meanwhile.
    ASSERT_TRUE(m_simulator.SetCommandStalled("RAID-1", "raid:task", true));
    // Taken as a baseline, so that the wait below reacts to a newly held close and not to a call
    // counted earlier.
    const int closesHeld = held("held:raid:task");
    CEventLoopGapProbe probe;
    // Releasing the start lets its late answer arrive, which must trigger the close. The probe
    // runs until that close is held at the device, so a close made on the GUI thread would show as
    // a gap in the event loop.
    ASSERT_TRUE(probe.Run(
        [this] { m_simulator.SetCommandStalled("RAID-1", "raid:quick", false); },
        [&] { return held("held:raid:task") > closesHeld; }, 15000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    m_simulator.SetCommandStalled("RAID-1", "raid:task", false);
    // The close is still under way on the shared runner after its release; the test waits for it
    // to drain so that no call outlives the site.
    EXPECT_TRUE(WaitUntil([&] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
}

} // namespace ArrayQuickConfigTestDetail

