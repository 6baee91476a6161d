// The rule editor against the simulator: rules drawn with the mouse reach the device's
// record and come back in the next session; failed starts and bad records.
#include "rulecfg/Rulecfg.h"

#include "devlink/Devlink.h"
#include "support/CatalogueTexts.h"
#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Used both for the editor's session and for DeviceRecord, so the two look at the same record of
// the device.
constexpr int kChannel = 1;

class RulecfgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 1);
        m_pSite = std::make_unique<VanticTest::CTestSite>();
        QString error;
        ASSERT_TRUE(m_pSite->Start(&error)) << error.toStdString();
        m_host.resize(640, 480);
        m_host.show();
    }
    // The editor goes first, while the device library and the simulated site it uses still exist.
    // RulecfgDestroy may be called without a session, so tests that have already ended theirs need
    // no special case.
    void TearDown() override
    {
        RulecfgDestroy();
        DLK_Cleanup();
        m_pSite.reset();
    }

    RULECFG_CHAN_PARAM Channel(const char* password = "12345") const
    {
        RULECFG_CHAN_PARAM channel{};
        std::strncpy(channel.address, m_pSite->Address(), sizeof channel.address);
        channel.port = m_pSite->Port("DVR-1");
        channel.channel = kChannel;
        std::strncpy(channel.userName, "admin", sizeof channel.userName);
        std::strncpy(channel.password, password, sizeof channel.password);
        return channel;
    }

    // The whole start; the editor's canvas once the rules read are shown.
    QWidget* Start(const char* password = "12345", int* result = nullptr)
    {
        // Init and the channel settings must succeed even with a wrong password; login and reading
        // happen in RulecfgSetStreamSource, whose result tells why a start failed. The editor
        // builds its widgets inside the host window, which is how the tests find them by object
        // name.
        RULECFG_INIT_PARAM init{};
        init.window = m_host.winId();
        init.width = m_host.width();
        init.height = m_host.height();
        EXPECT_TRUE(RulecfgInit(&init));
        const RULECFG_CHAN_PARAM channel = Channel(password);
        EXPECT_TRUE(RulecfgSetChanRulecfg(0, &channel));
        const int started = RulecfgSetStreamSource(0);
        if (result != nullptr)
            *result = started;
        // Lets events that the start has queued reach the widgets before a test looks at them.
        QCoreApplication::processEvents();
        return m_host.findChild<QWidget*>("RuleCanvas");
    }

    // Logs in on its own and reads the record from the device, past the editor's session, so it
    // shows what was really stored and not what the editor believes.
    RULECFG_RULES DeviceRecord()
    {
        DLK_DEVICEINFO_V30 info{};
        const std::int32_t userId =
            DLK_Login_V30(m_pSite->Address(), m_pSite->Port("DVR-1"), "admin", "12345", &info);
        RULECFG_RULES rules{};
        std::uint32_t returned = 0;
        EXPECT_TRUE(DLK_GetDVRConfig(userId, RULECFG_GET_RULES, kChannel, &rules, sizeof rules,
                                     &returned));
        DLK_Logout_V30(userId);
        return rules;
    }

    // A point of the canvas in picture units.
    static QPoint At(QWidget* pCanvas, int x, int y)
    {
        // Scales picture units to pixels. The integer division drops the fraction, so a click can
        // land up to a pixel short; coordinates read back from the device are therefore compared
        // with a tolerance.
        return {x * pCanvas->width() / RULECFG_COORD_MAX, y * pCanvas->height() / RULECFG_COORD_MAX};
    }

    std::unique_ptr<VanticTest::CTestSite> m_pSite;
    QWidget m_host;
};

TEST_F(RulecfgTest, ADrawnAndEditedIntrusionRuleReachesTheDeviceAndShowsAfterAReopen)
{
    QWidget* pCanvas = Start();
    ASSERT_NE(pCanvas, nullptr);
    // Static so that the callback can count without capturing anything. It also keeps its value
    // when the test is repeated in one process, hence the reset on the next line.
    static int saves = 0;
    saves = 0;
    RulecfgSetSaveCallback([](void*) { ++saves; }, nullptr);

    m_host.findChild<QPushButton*>("RuleIntrusion")->click();
    const QPoint corners[] = {At(pCanvas, 2000, 2000), At(pCanvas, 8000, 2000),
                              At(pCanvas, 8000, 8000), At(pCanvas, 2000, 8000)};
    for (const QPoint& corner : corners)
        QTest::mouseClick(pCanvas, Qt::LeftButton, {}, corner);
    // A fifth click, 2 pixels right of and 1 below the first corner, is near enough to close the
    // polygon. It must not add a point: the stored rule has 4.
    QTest::mouseClick(pCanvas, Qt::LeftButton, {}, corners[0] + QPoint(2, 1)); // closes it
    // The third corner's handle dragged inwards.
    const QPoint moved = At(pCanvas, 6000, 6000);
    QTest::mousePress(pCanvas, Qt::LeftButton, {}, corners[2]);
    // Built by hand to state that the left button is held during the move, while no button caused
    // the event itself. That makes it a drag of the handle and not a plain hover.
    QMouseEvent move(QEvent::MouseMove, moved, pCanvas->mapToGlobal(moved), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(pCanvas, &move);
    QTest::mouseRelease(pCanvas, Qt::LeftButton, {}, moved);

    // The button reaches the host through the callback. The test then acts as the host: it fetches
    // the rules from the editor and hands them back to be written to the device.
    m_host.findChild<QPushButton*>("RuleSave")->click();
    EXPECT_EQ(saves, 1);
    RULECFG_RULES drawn{};
    ASSERT_TRUE(RulecfgGetRules(&drawn));
    ASSERT_EQ(RulecfgSaveRules(&drawn), RULECFG_OK);

    const RULECFG_RULES stored = DeviceRecord();
    EXPECT_EQ(stored.size, sizeof(RULECFG_RULES));
    ASSERT_EQ(stored.count, 1u);
    const RULECFG_RULE& rule = stored.rules[0];
    EXPECT_EQ(rule.type, RULECFG_RULE_INTRUSION);
    ASSERT_EQ(rule.pointCount, 4);
    EXPECT_NEAR(rule.points[2].x, 6000, 40);
    EXPECT_NEAR(rule.points[2].y, 6000, 40);
    EXPECT_NEAR(rule.points[0].x, 2000, 40);

    // Ends the session and removes the canvas, so the rules shown after the next start must have
    // been read from the device.
    RulecfgDestroy();
    EXPECT_EQ(m_host.findChild<QWidget*>("RuleCanvas"), nullptr);
    ASSERT_NE(Start(), nullptr);
    RULECFG_RULES shown{};
    ASSERT_TRUE(RulecfgGetRules(&shown));
    // Compares every byte, including unused rules and points, so the record has to survive the
    // round trip unchanged.
    EXPECT_EQ(std::memcmp(&shown, &stored, sizeof shown), 0);
}

// The editor's buttons and its save states are in the client's English catalogue.
TEST_F(RulecfgTest, TheEditorShowsOnlyCataloguedTexts)
{
    ASSERT_NE(Start(), nullptr);
    const QStringList contexts{"rulecfg::CRuleEditor"};
    EXPECT_EQ(VanticTest::UncataloguedTexts(&m_host, contexts).join("; ").toStdString(), "");
    // These texts appear only after a save, so the widget walk above cannot meet them and they are
    // listed by hand.
    EXPECT_EQ(VanticTest::UncataloguedStrings({"Saved", "Not saved", "Save failed",
                                                "The device did not answer. The change may "
                                                "still take effect."},
                                               contexts)
                  .join("; ")
                  .toStdString(),
              "");
}

TEST_F(RulecfgTest, ALineEndsAtItsSecondPointAndDeleteRemovesThePickedRule)
{
    QWidget* pCanvas = Start();
    ASSERT_NE(pCanvas, nullptr);
    m_host.findChild<QPushButton*>("RuleLine")->click();
    QTest::mouseClick(pCanvas, Qt::LeftButton, {}, At(pCanvas, 1000, 5000));
    QTest::mouseClick(pCanvas, Qt::LeftButton, {}, At(pCanvas, 9000, 5000));
    RULECFG_RULES rules{};
    // Reads the editor's current rules without a save. The second click alone has finished the
    // line; no closing click is needed as for a polygon.
    ASSERT_TRUE(RulecfgGetRules(&rules));
    ASSERT_EQ(rules.count, 1u);
    EXPECT_EQ(rules.rules[0].type, RULECFG_RULE_LINE);
    EXPECT_EQ(rules.rules[0].pointCount, 2);
    // Back to picking: a click on the line selects it.
    QTest::mouseClick(pCanvas, Qt::LeftButton, {}, At(pCanvas, 5000, 5000));
    // Acts on the rule just picked: the click at 5000, 5000 lies halfway along the line from 1000
    // to 9000.
    m_host.findChild<QPushButton*>("RuleDelete")->click();
    ASSERT_TRUE(RulecfgGetRules(&rules));
    EXPECT_EQ(rules.count, 0u);
}

TEST_F(RulecfgTest, FailedStartsReportTheirReasonAndDestroyEndsTheSession)
{
    int result = -1;
    Start("wrong", &result);
    EXPECT_EQ(result, RULECFG_ERR_LOGIN);
    RulecfgDestroy();
    EXPECT_FALSE(RulecfgHasSession());

    // The password is right this time, so the login passes and the start fails only when it reads
    // the rules.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("DVR-1", "get:6150", 23, -1));
    Start("12345", &result);
    EXPECT_EQ(result, RULECFG_ERR_READ);
    RulecfgDestroy();
    EXPECT_FALSE(RulecfgHasSession());
    EXPECT_EQ(m_host.findChild<QWidget*>("RuleCanvas"), nullptr);
    RulecfgDestroy(); // harmless twice
}

// Rules the device holds past the library's reply time-out are no failure: the editor says
// they may still take effect, and the device then takes them.
TEST_F(RulecfgTest, RulesTheDeviceHoldsPastTheLibrarysWaitMayStillTakeEffect)
{
    ASSERT_NE(Start(), nullptr);
    RULECFG_RULES rules{};
    rules.count = 1;
    // A valid line: its third value is the point count and matches the two points given.
    rules.rules[0] = {RULECFG_RULE_LINE, 1, 2, 0, {{10, 10}, {500, 500}}, {}};
    ASSERT_TRUE(m_pSite->Simulator().SetCommandStalled("DVR-1", "set:6151", true));
    // Shortens the wait for the stalled reply. It is set to 0 again right after the save, before
    // DeviceRecord makes its own calls.
    DLK_SetRecvTimeOut(1000);
    // The return value is the same as for a refused write; only the text in the state label tells
    // the two apart.
    EXPECT_EQ(RulecfgSaveRules(&rules), RULECFG_ERR_WRITE);
    DLK_SetRecvTimeOut(0);
    QLabel* pState = m_host.findChild<QLabel*>("RuleState");
    ASSERT_NE(pState, nullptr);
    const QString words = "The device did not answer. The change may still take effect.";
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return pState->text() == words; }, 10000))
        << pState->text().toStdString();
    ASSERT_TRUE(m_pSite->Simulator().SetCommandStalled("DVR-1", "set:6151", false));
    // Each try logs in afresh and reads the record, until the write that was held back shows up as
    // one rule.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return DeviceRecord().count == 1u; }, 20000))
        << "the device takes the rules it held";
}

TEST_F(RulecfgTest, ARefusedWriteAndRecordsThatDoNotHoldTogetherAreReported)
{
    ASSERT_NE(Start(), nullptr);
    RULECFG_RULES rules{};
    rules.count = 1;
    rules.rules[0] = {RULECFG_RULE_LINE, 1, 2, 0, {{10, 10}, {500, 500}}, {}};
    // Refuses the write but not the reading, so DeviceRecord can show that nothing was stored. The
    // same rules are accepted at the end of the test, when the fault no longer applies.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("DVR-1", "set:6151", 23, 1));
    EXPECT_EQ(RulecfgSaveRules(&rules), RULECFG_ERR_WRITE);
    EXPECT_EQ(DeviceRecord().count, 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_host.findChild<QLabel*>("RuleState")->text(), "Save failed");

    // The count is kept apart from the rule so that a case can claim more rules than a record has
    // room for.
    struct Case { const char* what; RULECFG_RULE rule; std::uint32_t count; };
    const Case cases[] = {
        {"too many rules", rules.rules[0], RULECFG_MAX_RULES + 1},
        {"a line of three points", {RULECFG_RULE_LINE, 1, 3, 0, {}, {}}, 1},
        {"a polygon of two points", {RULECFG_RULE_INTRUSION, 1, 2, 0, {}, {}}, 1},
        {"an unknown type", {7, 1, 2, 0, {}, {}}, 1},
        {"a point off the picture", {RULECFG_RULE_LINE, 1, 2, 0, {{0, 0}, {10001, 0}}, {}}, 1},
    };
    for (const Case& c : cases) {
        RULECFG_RULES bad{};
        bad.count = c.count;
        bad.rules[0] = c.rule;
        // Records that break the format get an error of their own, distinct from the write error
        // above, so a caller can tell bad rules from a device that refused them.
        EXPECT_EQ(RulecfgSaveRules(&bad), RULECFG_ERR_RULES) << c.what;
    }
    EXPECT_EQ(RulecfgSaveRules(&rules), RULECFG_OK);
    // One rule only: neither the refused write nor the bad records have left anything behind.
    EXPECT_EQ(DeviceRecord().count, 1u);
}

} // namespace
