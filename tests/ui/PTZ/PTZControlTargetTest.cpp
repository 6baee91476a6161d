// The PTZ command target against the simulated camera: the repeat filter, the speed
// clamp, zero channels, failures shown to the operator, run states and the panel registry.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/PTZ/PTZControlTarget.h"
#include "ui/PTZ/PTZMgr.h"
#include "ui/PTZ/PTZPanel.h"

#include "module/InfoMgr/TVWallMgr/TvwallPTZControl.h"

#include "support/EventLoopGapProbe.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkWire.h>

#include <optional>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

// Gives each test one simulated camera, DVR-1, with channels 1 and 2 as two streams of the same
// group. Tests attach targets to these streams and compare what the simulator recorded since the
// last mark.
class PTZControlTargetTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        m_hStream = AddCamera("DVR-1", 1, &m_hDevice);
        // A fatal failure here makes googletest skip the test body, so the tests can use the
        // handles without checking them again.
        ASSERT_FALSE(m_hStream.Empty());
        m_hOther = m_hStream->GetGroup()->AddStream(m_hDevice->GetChannelByChannelNo(2), -1);
        ASSERT_FALSE(m_hOther.Empty());
    }
    std::vector<devsim::PtzCommand> Sent() const
    {
        std::vector<devsim::PtzCommand> all = Site().Simulator().PtzCommands("DVR-1");
        // Skips what was recorded before the mark: with 4 commands at the mark and 6 now, the last
        // 2 are returned. The simulator's list must not shrink in between, or the start would lie
        // past the end.
        return {all.begin() + static_cast<long>(m_before), all.end()};
    }
    void MarkSent() { m_before = Site().Simulator().PtzCommands("DVR-1").size(); }
    // Every command sent has been answered and its answer handled.
    static void Settle(const CPTZControlTarget& target)
    {
        // Commands are answered asynchronously, so a check made without this wait could run too
        // early. On a timeout the ASSERT leaves only this helper and the test continues.
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return target.Pending() == 0; }, 15000));
        QCoreApplication::processEvents();
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CStream> m_hStream;
    CHandle<CStream> m_hOther;
    // Length of the simulator's list at the last MarkSent; at 0, everything recorded for DVR-1
    // counts as sent.
    size_t m_before = 0;
};

// A panel reduced to what the registry sees of it.
class CRecordingPanel : public CPTZPanel
{
public:
    explicit CRecordingPanel(CUiContext& context)
        : m_target(context, nullptr, CPTZControlTarget::StreamMode)
    {
    }
    CPTZControlTarget* GetPTZTarget() override { return &m_target; }
    // Keeps the updates in order of arrival, so a test can check both their number and their
    // content.
    void UpdatePTZState(int type, int value) override { m_updates.emplace_back(type, value); }

    // Public, so that a test can attach a stream to the panel's target directly.
    CPTZControlTarget m_target;
    std::vector<std::pair<int, int>> m_updates;
};

} // namespace

TEST_F(PTZControlTargetTest, RepeatedDirectionStartsAreFilteredAndSpeedsClamped)
{
    CPTZControlTarget target(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(target.AttachStream(m_hStream));
    MarkSent();

    // Each call: command, stop, speed; what the camera receives (stop, speed) or nothing.
    struct Call { int command; bool stop; int speed; bool sent; uint32_t sentSpeed; };
    // The rows build on each other, because the filter compares a start with the one before it;
    // reordering them changes what is expected. Speeds are held to 1 to 7: 0 and -5 go out as 1,
    // and 12 as 7.
    const Call calls[] = {
        {PTZ_TILT_UP, false, 4, true, 4},
        {PTZ_TILT_UP, false, 4, false, 0},     // held key: filtered
        {PTZ_TILT_UP, false, 5, true, 5},      // speed changed
        {PTZ_TILT_UP, true, 5, true, 5},       // stop always goes out
        {PTZ_TILT_UP, true, 5, true, 5},       // even twice
        {PTZ_TILT_UP, false, 5, true, 5},      // start after stop
        {PTZ_ZOOM_IN, false, 0, true, 1},      // not a direction: never filtered, clamped
        {PTZ_ZOOM_IN, false, 0, true, 1},
        {PTZ_PAN_LEFT, false, -5, true, 1},
        {PTZ_PAN_RIGHT, false, 12, true, 7},
        {PTZ_PAN_RIGHT, false, 12, false, 0},
    };
    size_t expectedSent = 0;
    for (const Call& call : calls) {
        SCOPED_TRACE(testing::Message() << call.command << " " << call.stop << " " << call.speed);
        // A filtered repeat returns true as well, so the caller cannot tell it from a command that
        // was sent.
        EXPECT_TRUE(target.PTZControl(call.command, call.stop, call.speed));
        Settle(target);
        const std::vector<devsim::PtzCommand> sent = Sent();
        if (!call.sent) {
            EXPECT_EQ(sent.size(), expectedSent);
            continue;
        }
        // The count grows by exactly one for a command that goes out, so a duplicate would fail
        // here too.
        ASSERT_EQ(sent.size(), ++expectedSent);
        EXPECT_EQ(sent.back().command, static_cast<uint32_t>(call.command));
        // Field a carries the stop flag as 1 or 0, and b the speed after clamping.
        EXPECT_EQ(sent.back().a, call.stop ? 1u : 0u);
        EXPECT_EQ(sent.back().b, call.sentSpeed);
    }

    // The same stream again keeps the memory; another stream resets it.
    ASSERT_TRUE(target.AttachStream(m_hStream));
    EXPECT_EQ(target.GetLastMoveCommand(), PTZ_PAN_RIGHT);
    ASSERT_TRUE(target.AttachStream(m_hOther));
    // After the reset no command and speed are remembered, so the first start on the new stream
    // cannot be mistaken for a repeat and dropped.
    EXPECT_EQ(target.GetLastMoveCommand(), 0);
    EXPECT_EQ(target.GetLastMoveSpeed(), -1);
}

TEST_F(PTZControlTargetTest, CommandsReachTheCameraAndAreLogged)
{
    CPTZControlTarget target(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(target.AttachStream(m_hStream));
    MarkSent();
    EXPECT_TRUE(target.Preset(PTZ_PRESET_GOTO, 3));
    EXPECT_TRUE(target.Track(PTZ_PATTERN_RUN));
    EXPECT_TRUE(target.Cruise(PTZ_CRUISE_DWELL, 2, 5, 300));
    // The optional tells "not answered yet" from "answered with a failure". The callback holds a
    // reference to it, so Settle must run before the test returns.
    std::optional<bool> routeRead;
    EXPECT_TRUE(target.GetCruise(2, [&](bool ok, const DLK_CRUISE_RET&) { routeRead = ok; }));
    DLK_POINT_FRAME frame{10, 20, 110, 90, 1};
    EXPECT_TRUE(target.SelZoomIn(frame));
    Settle(target);
    EXPECT_EQ(routeRead, std::optional<bool>(true));
    const std::vector<devsim::PtzCommand> sent = Sent();
    // Five calls give five records in calling order. Reading the route counts as a PTZ command
    // too: it is sent[3], which puts the zoom at sent[4].
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].kind, static_cast<uint32_t>(devlink::PtzKind::Preset));
    EXPECT_EQ(sent[0].a, 3u);
    EXPECT_EQ(sent[2].kind, static_cast<uint32_t>(devlink::PtzKind::Cruise));
    // For a cruise, c holds the last argument, here 300; for a preset, a holds the preset number.
    EXPECT_EQ(sent[2].c, 300u);
    EXPECT_EQ(sent[4].kind, static_cast<uint32_t>(devlink::PtzKind::SelZoomIn));
}

TEST_F(PTZControlTargetTest, FailuresShowTheirOwnErrorAndChangeNothing)
{
    QWidget owner;
    // The owner is declared before the target and is therefore destroyed after it.
    CPTZControlTarget target(Ui(), &owner, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(target.AttachStream(m_hStream));
    const QString name = QString::fromUtf8(m_hStream->GetStreamInfo().Name);

    ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("DVR-1"), "ptz",
                                            DLK_ERR_NOT_PERMITTED, 1));
    std::optional<bool> answered;
    // True means only that the command went out. The camera's refusal comes later, as false in the
    // callback and as a row in the event list.
    EXPECT_TRUE(target.Preset(PTZ_PRESET_GOTO, 1, [&](bool ok) { answered = ok; }));
    Settle(target);
    EXPECT_EQ(answered, std::optional<bool>(false));
    const QStringList rows = EventTexts(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(name + " controls PTZ failed. ")) << rows[0].toStdString();
    const QString refusal = rows[0];

    // 3D zoom fails silently.
    ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("DVR-1"), "ptz",
                                            DLK_ERR_NOT_PERMITTED, 1));
    DLK_POINT_FRAME frame{1, 1, 2, 2, 1};
    answered.reset();
    EXPECT_TRUE(target.SelZoomIn(frame, [&](bool ok) { answered = ok; }));
    Settle(target);
    EXPECT_EQ(answered, std::optional<bool>(false));
    // The refusal reached the callback, but the list still has only the row of the failed preset.
    EXPECT_EQ(m_pEvents->rowCount(), 1);

    // Logged out: nothing is sent, the failure is still shown.
    m_hDevice->Logout();
    MarkSent();
    // Without a login the call fails at once, so no Settle is needed before looking at what was
    // sent.
    EXPECT_FALSE(target.PTZControl(PTZ_TILT_DOWN, false, 3));
    EXPECT_EQ(Sent().size(), 0u);
    const QStringList afterLogout = EventTexts(2);
    ASSERT_EQ(afterLogout.size(), 2);
    // The newest row comes first. It must differ from the earlier refusal, which shows that the
    // current error is reported and not the previous one.
    EXPECT_NE(afterLogout[0], refusal);
    EXPECT_TRUE(afterLogout[0].contains("not login")) << afterLogout[0].toStdString();
    // The failed start is remembered like any start; a repeat would not reach the camera.
    EXPECT_EQ(target.GetLastMoveCommand(), PTZ_TILT_DOWN);
}

TEST_F(PTZControlTargetTest, ZeroChannelsAndEmptyTargetsSteerNothing)
{
    std::vector<CHandle<CChannel>> channels;
    m_hDevice->GetChannels(channels);
    CHandle<CChannel> hZero;
    for (const CHandle<CChannel>& hChannel : channels) {
        if (hChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO)
            hZero = hChannel;
    }
    ASSERT_FALSE(hZero.Empty());
    CHandle<CStream> hZeroStream = m_hStream->GetGroup()->AddStream(hZero, -1);
    ASSERT_FALSE(hZeroStream.Empty());

    CPTZControlTarget target(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(target.AttachStream(hZeroStream));
    // Attaching a zero channel's stream succeeds, yet the target stays invalid and gives out no
    // channel. Callers must therefore check IsValid and not just the result of the attach.
    EXPECT_FALSE(target.IsValid());
    EXPECT_TRUE(target.GetChannel().Empty());
    MarkSent();
    EXPECT_FALSE(target.PTZControl(PTZ_TILT_UP, false, 3));
    EXPECT_FALSE(target.Preset(PTZ_PRESET_GOTO, 1));
    EXPECT_FALSE(target.Track(PTZ_PATTERN_RUN));
    EXPECT_FALSE(target.Cruise(PTZ_CRUISE_RUN, 1, 0, 0));
    target.SetLightOn(true);
    // Run states live on the channel; with none to hold it, the light setting is dropped.
    EXPECT_FALSE(target.GetLightOn());
    EXPECT_EQ(Sent().size(), 0u);
    // Lets queued events run first, so that a failure row added late would still be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pEvents->rowCount(), 0);

    // The TV-wall side: wrong mode, a window showing nothing, detaching.
    EXPECT_FALSE(target.AttachTvwall(nullptr));
    CPTZControlTarget wall(Ui(), nullptr, CPTZControlTarget::TvwallMode);
    // The mode is fixed at construction: a TV-wall target refuses a stream even when the stream
    // itself could be steered.
    EXPECT_FALSE(wall.AttachStream(m_hStream));
    EXPECT_FALSE(wall.AttachTvwall(std::make_shared<CTvwallPTZControl>(nullptr)));
    // The refused control, made for no window, is not kept either.
    EXPECT_EQ(wall.GetTvwallControl(), nullptr);
    EXPECT_FALSE(wall.AttachTvwall(nullptr));
    EXPECT_FALSE(wall.IsValid());
    EXPECT_FALSE(wall.PTZControl(PTZ_TILT_UP, false, 3));
    bool emptyRoute = false;
    // Unlike the commands, reading a route on an empty target succeeds. The callback runs before
    // GetCruise returns, with ok true and a route whose first preset number is 0, so no Settle
    // follows.
    EXPECT_TRUE(wall.GetCruise(1, [&](bool ok, const DLK_CRUISE_RET& route) {
        emptyRoute = ok && route.points[0].presetNumber == 0;
    }));
    EXPECT_TRUE(emptyRoute);
}

TEST_F(PTZControlTargetTest, RunStatesLiveOnTheChannelAndReachEveryPanelOnIt)
{
    CRecordingPanel first(Ui());
    CRecordingPanel second(Ui());
    CRecordingPanel elsewhere(Ui());
    // Never attached to a stream; it stands for a panel that steers nothing.
    CRecordingPanel empty(Ui());
    ASSERT_TRUE(first.m_target.AttachStream(m_hStream));
    // An entry of the same camera in another group shares its channel.
    CHandle<CGroup> hOtherGroup = GroupMgr()->AddGroup("Gate");
    ASSERT_FALSE(hOtherGroup.Empty());
    CHandle<CStream> hSameCamera =
        hOtherGroup->AddStream(m_hDevice->GetChannelByChannelNo(1), -1);
    ASSERT_FALSE(hSameCamera.Empty());
    ASSERT_TRUE(second.m_target.AttachStream(hSameCamera));
    ASSERT_TRUE(elsewhere.m_target.AttachStream(m_hOther));

    first.m_target.SetAutoTurn(true);
    first.m_target.SetPatternRunning(true);
    // Set through the first target and read through the second: both resolve to channel 1. The
    // panel on channel 2 sees no change.
    EXPECT_TRUE(second.m_target.GetAutoTurn());
    EXPECT_TRUE(second.m_target.GetPatternRunning());
    EXPECT_FALSE(second.m_target.GetLightOn());
    EXPECT_FALSE(elsewhere.m_target.GetAutoTurn());

    // The registry is given plain pointers to the panels; declared after them, it is destroyed
    // before them.
    CPTZMgr registry;
    EXPECT_TRUE(registry.Attach(&first));
    EXPECT_TRUE(registry.Attach(&second));
    EXPECT_TRUE(registry.Attach(&elsewhere));
    // A panel whose target has no channel is refused and not kept, just like a null pointer.
    EXPECT_FALSE(registry.Attach(&empty));
    EXPECT_FALSE(registry.Contains(&empty));
    EXPECT_FALSE(registry.Attach(nullptr));

    registry.NotifyPanels(&first, CPTZPanel::StateAutoTurn, 1);
    // The sending panel is updated as well, not just the others on its channel. The pair also pins
    // StateAutoTurn to the value 1.
    EXPECT_EQ(first.m_updates, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(second.m_updates, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(elsewhere.m_updates.empty());

    registry.NotifyPanels(&empty, CPTZPanel::StateLight, 1);
    registry.NotifyPanels(nullptr, CPTZPanel::StateLight, 1);
    // A notice from an empty or null panel names no channel and reaches nobody.
    EXPECT_EQ(first.m_updates.size(), 1u);

    EXPECT_TRUE(registry.Detach(&second));
    EXPECT_FALSE(registry.Contains(&second));
    registry.NotifyPanels(&first, CPTZPanel::StatePresetName, 4);
    // The last update is (5, 4): StatePresetName has the value 5, and 4 is the value passed on.
    EXPECT_EQ(first.m_updates.back(), std::make_pair(5, 4));
    // Still on the same channel, but once detached the second panel keeps just its one earlier
    // update.
    EXPECT_EQ(second.m_updates.size(), 1u);
}
