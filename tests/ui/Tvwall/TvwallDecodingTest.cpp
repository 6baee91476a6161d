// Decoding on the wall's windows, checked on the simulated decoder's decode channels.
#include "TvwallPageFixture.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/Decoder/DecoderConfig.h"
#include "ui/Decoder/DecoderConfigForm.h"

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Tree/TreeIcons.h"
#include "ui/Tree/TvwallStreamModel.h"

#include "support/EventLoopGapProbe.h"
#include "support/UiProbes.h"

#include <devlink/Devlink.h>
#include <devsim/CSimulator.h>

#include <QImage>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

using namespace Vantic;

namespace {

// A saved wall with DEC-A's first output split into four windows, and the groups
// "Lobby" (both cameras of DVR-1), "Door" (one camera) and "Empty".
class TvwallDecodingTest : public VanticTest::CTvwallPageTest
{
protected:
    // Builds the state that the tests start from: a logged-in DVR-1, the three groups, and a saved
    // page in operation mode. The groups are added before the page opens. The split has to come
    // before the save, since the decode channels read at the end belong to the four windows of the
    // saved layout.
    void SetUp() override
    {
        CTvwallPageTest::SetUp();
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_TRUE(m_hDevice->Login());
        std::vector<CHandle<CChannel>> channels;
        m_hDevice->GetChannels(channels);
        ASSERT_GE(channels.size(), 2u);
        CHandle<CGroup> lobby = GroupMgr()->AddGroup("Lobby");
        lobby->AddStream(channels[0], -1);
        lobby->AddStream(channels[1], -1);
        GroupMgr()->AddGroup("Door")->AddStream(channels[0], -1);
        GroupMgr()->AddGroup("Empty");

        OpenPage();
        Drop(0, 0, 10, 20);
        m_pPage->OnBtnSplit4Click();
        ASSERT_TRUE(Save());
        ASSERT_EQ(m_pPage->GetPageMode(), TvwallView::ModeOperation);
        // One decode channel for each of the four windows, indexed by window number. ChannelInfo
        // and LoopEnabled use it to ask the decoder about a window.
        m_channels = Joined(0, 0, 4);
    }
    void TearDown() override
    {
        // The page goes first, while the groups and devices it works with are still loaded.
        m_pPage.reset();
        GroupMgr()->Unload();
        DeviceMgr()->Unload();
        CTvwallPageTest::TearDown();
    }
    // Looked up by number at each call instead of being kept, because the page rebuilds its
    // monitors when it is opened again and an old pointer would dangle.
    Monitor* First() const { return m_pPage->GetScene()->GetWall()->FindMonitor(100); }
    MonitorInfo* Record() const { return First()->GetMonitorInfo(); }
    // Runs an action that starts a window operation and returns the result the page reports at its
    // end. The spy is set up before the action, because an operation refused at once ends inside
    // it, and waiting afterwards would miss that signal. If no end comes within ten seconds the
    // result is -100, so a test expecting 0 fails.
    int Run(const std::function<void()>& action)
    {
        QSignalSpy ended(m_pPage.get(), &TvwallView::SignalWindowOperationEnded);
        action();
        if (ended.isEmpty() && !ended.wait(10000))
            return -100;
        return ended.at(0).at(0).toInt();
    }
    // Finds a group's row by its shown name, so tests do not depend on the order of the groups.
    // Returns -1 when there is no such group.
    int GroupRow(const char* name)
    {
        auto* model = qobject_cast<CGroupModel*>(m_ui.Models()->GetModel(MODEL_GROUP));
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == QLatin1String(name))
                return row;
        }
        return -1;
    }
    // What the simulated decoder shows on window w of DEC-A's first output.
    devsim::DecodeWindow Shown(int window) const
    {
        const int32_t output =
            m_decoders[0]->GetOutput(0)->GetDecOutputInfo()->OutputNo;
        for (const devsim::DecodeWindow& shown : Site().Simulator().DecodeWall("DEC-A")) {
            if (shown.output == output && shown.window == window)
                return shown;
        }
        ADD_FAILURE() << "no window " << window;
        return {};
    }
    // Asks the decoder itself through the device library instead of the page, so a test can
    // compare what the page believes with what the device does.
    DLK_MATRIX_DEC_CHAN_INFO ChannelInfo(int window) const
    {
        DLK_MATRIX_DEC_CHAN_INFO info{};
        EXPECT_NE(DLK_MatrixGetDecChanInfo_V30(m_decoders[0]->GetUserID(),
                                               uint32_t(m_channels[std::size_t(window)]), &info),
                  0);
        return info;
    }
    uint32_t LoopEnabled(int window) const
    {
        // Starts at 99, which is neither on nor off, so a call that leaves the value alone cannot
        // pass for an answer.
        uint32_t enabled = 99;
        EXPECT_NE(DLK_MatrixGetLoopDecChanEnable(m_decoders[0]->GetUserID(),
                                                 uint32_t(m_channels[std::size_t(window)]),
                                                 &enabled),
                  0);
        return enabled;
    }

    CHandle<CDevice> m_hDevice;
    std::vector<int> m_channels;
};

} // namespace

TEST_F(TvwallDecodingTest, ACameraDroppedOnAWindowIsDecodedThere)
{
    First()->SelectWindow(2);
    // The drop goes to the selected window. The second argument picks the camera within the group,
    // counted from 0, so 1 is the second camera, DVR-1/2; -1 stands for the whole group.
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr); }), 0);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsSingle);
    // The two sides count differently: the page's record holds 0 for a window that decodes, while
    // the decoder reports 1 for it and 0 for an idle channel.
    EXPECT_EQ(Record()->GetWindowDecodeState(2), 0);
    EXPECT_FALSE(Record()->IsCycleWindow(2));
    const DLK_MATRIX_DEC_CHAN_INFO info = ChannelInfo(2);
    EXPECT_EQ(info.decodeState, 1u);
    EXPECT_EQ(info.source.devicePort, Port("DVR-1"));
    EXPECT_EQ(ChannelInfo(0).decodeState, 0u); // the others stay idle
    EXPECT_EQ(Shown(2).state, "dynamic");
    EXPECT_EQ(Shown(2).cameras, (std::vector<std::string>{"DVR-1/2"}));
    EXPECT_EQ(Shown(1).state, "idle");

    ASSERT_EQ(Run([this] { m_pPage->OnBtnStopClick(); }), 0);
    EXPECT_EQ(ChannelInfo(2).decodeState, 0u);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsNotDecoding);
}

TEST_F(TvwallDecodingTest, AGroupCyclesAndPausesResumesAndRestartsPaused)
{
    First()->SelectWindow(1);
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), -1, nullptr); }), 0);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsCycling);
    EXPECT_TRUE(Record()->IsCycleWindow(1));
    // The decoder reports 2 for a channel that cycles, against 1 for a single camera. Whether the
    // cycle is running or paused is a separate switch, read by LoopEnabled.
    EXPECT_EQ(ChannelInfo(1).decodeState, 2u);
    EXPECT_EQ(LoopEnabled(1), 1u);
    EXPECT_TRUE(m_pPage->GetForm()->m_pBtnPauseCycle->isEnabled());
    EXPECT_FALSE(m_pPage->GetForm()->m_pBtnCycle->isEnabled());

    EXPECT_EQ(Shown(1).state, "cyclic");
    EXPECT_EQ(Shown(1).cameras, (std::vector<std::string>{"DVR-1/1", "DVR-1/2"}));
    EXPECT_FALSE(Shown(1).paused);

    ASSERT_EQ(Run([this] { m_pPage->OnBtnPauseCycleClick(); }), 0);
    EXPECT_EQ(LoopEnabled(1), 0u);
    EXPECT_TRUE(Shown(1).paused);
    // A paused cycle must still give a picture of the wall.
    const QImage picture = Site().Simulator().DecodeWallPicture(
        "DEC-A", m_decoders[0]->GetOutput(0)->GetDecOutputInfo()->OutputNo);
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsCyclePaused);
    // Start on a paused cycle starts the decoding again but must not set the cycle going; that
    // takes the cycle button, pressed below.
    ASSERT_EQ(Run([this] { m_pPage->OnBtnStartClick(); }), 0);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsCyclePaused);
    EXPECT_EQ(LoopEnabled(1), 0u);
    ASSERT_EQ(Run([this] { m_pPage->OnBtnCycleClick(); }), 0);
    EXPECT_EQ(LoopEnabled(1), 1u);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsCycling);

    // A click on another window shows its own state.
    m_pPage->OperatorSceneMonitorAreaClick(100, 3);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsNotDecoding);
}

TEST_F(TvwallDecodingTest, AOneCameraGroupDecodesSingleAndAnEmptyGroupIsRefused)
{
    // The whole group is dropped, yet with one camera there is nothing to cycle through, so it is
    // decoded as a single camera. No window is chosen here, and the drop goes to window 0.
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Door"), -1, nullptr); }), 0);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsSingle);
    EXPECT_EQ(ChannelInfo(0).decodeState, 1u);

    // Cleared so that the first message afterwards is the one for the empty group.
    m_messages.clear();
    EXPECT_NE(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Empty"), -1, nullptr); }), 0);
    EXPECT_EQ(m_messages.value(0), "Start Cycle Decode Unknow error!");
}

TEST_F(TvwallDecodingTest, ThereIsOneAlarmWindowOnTheWall)
{
    First()->SelectWindow(0);
    m_pPage->OnBtnAlarmClick();
    First()->SelectWindow(3);
    // Role 2 is the alarm window and role 1 an ordinary one. Marking window 3 has to take the role
    // away from window 0, because the wall allows a single alarm window.
    m_pPage->OnBtnAlarmClick();
    EXPECT_EQ(Record()->GetWindowRole(0), 1);
    EXPECT_EQ(Record()->GetWindowRole(3), 2);
    m_pPage->OnBtnPreviewClick();
    EXPECT_EQ(Record()->GetWindowRole(3), 1);
}

TEST_F(TvwallDecodingTest, TheSoundFollowsOneWindow)
{
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Door"), -1, nullptr); }), 0);
    ASSERT_EQ(Run([this] {
                  m_pPage->MonitorRegionRightMenuClick(Record(), Monitor::OpenSound);
              }),
              0);
    EXPECT_TRUE(Record()->IsSoundWindow(0));
    // Nothing is dropped on window 2 in this test; the sound can be moved there all the same, and
    // window 0 has to lose it.
    First()->SelectWindow(2);
    ASSERT_EQ(Run([this] {
                  m_pPage->MonitorRegionRightMenuClick(Record(), Monitor::OpenSound);
              }),
              0);
    EXPECT_TRUE(Record()->IsSoundWindow(2));
    EXPECT_FALSE(Record()->IsSoundWindow(0));
}

// The PTZ panel steers the camera of the selected window through the decoder, which relays
// the commands on the window's decode channel.
TEST_F(TvwallDecodingTest, ThePtzPanelFollowsTheSelectedWindowAndSteersItsCamera)
{
    First()->SelectWindow(2);
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr); }), 0);
    CPTZControlWnd* pPanel = m_pPage->GetPtzPanel();
    ASSERT_NE(pPanel, nullptr);
    // The page follows the selected window asynchronously and emits this signal when it is done.
    // Its argument is true if the panel is attached to a camera.
    QSignalSpy followed(m_pPage.get(), &TvwallView::SignalPtzPanelFollowed);
    m_pPage->GetForm()->m_pBtnPtz->click();
    ASSERT_TRUE(followed.wait(10000));
    EXPECT_TRUE(followed.at(0).at(0).toBool());
    EXPECT_TRUE(pPanel->isVisible());
    ASSERT_NE(pPanel->GetTvwallControl(), nullptr);
    EXPECT_FALSE(pPanel->GetStream().Empty());
    // Pressed again while it shows: nothing new is built.
    m_pPage->OnBtnPtzClick();
    EXPECT_FALSE(m_pPage->IsBusy());

    // The simulator keeps adding to its list of commands, so the test remembers the length and
    // looks at the entries after it.
    const std::size_t before = Site().Simulator().PtzCommands("DEC-A").size();
    EXPECT_TRUE(pPanel->PTZControl(PTZ_PAN_LEFT, 0, 4));
    EXPECT_TRUE(pPanel->PTZControl(PTZ_PAN_LEFT, 1, 4));
    std::vector<devsim::PtzCommand> sent;
    // The commands leave in the background, so a successful return from PTZControl does not yet
    // mean that the decoder has them.
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        sent = Site().Simulator().PtzCommands("DEC-A");
        return sent.size() >= before + 2;
    }));
    EXPECT_EQ(sent[before].command, uint32_t(PTZ_PAN_LEFT));
    // The command travels on the decode channel of window 2, not on a channel of the camera's own
    // device. The field a is 0 for the start of the movement and 1 for its stop.
    EXPECT_EQ(sent[before].channel, m_channels[2]);
    EXPECT_EQ(sent[before].a, 0u);
    EXPECT_EQ(sent[before + 1].a, 1u);
    EXPECT_EQ(sent[before].error, 0u);

    // A window without a camera detaches the panel; the decoded one attaches it again.
    const auto clickWindow = [&](int window) {
        followed.clear();
        First()->SelectWindow(window);
        m_pPage->OperatorSceneMonitorAreaClick(100, window);
        // The answer is read after the page is idle again; read sooner, it could miss the signal.
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return !m_pPage->IsBusy(); }));
        return !followed.isEmpty() && followed.last().at(0).toBool();
    };
    EXPECT_FALSE(clickWindow(0));
    EXPECT_EQ(pPanel->GetTvwallControl(), nullptr);
    // With no window to steer, the panel refuses the command instead of sending it to the camera
    // it had before.
    EXPECT_FALSE(pPanel->PTZControl(PTZ_PAN_LEFT, 0, 4));
    EXPECT_TRUE(clickWindow(2));
    EXPECT_NE(pPanel->GetTvwallControl(), nullptr);

    // Stopping the window detaches it; edit mode hides it.
    ASSERT_EQ(Run([this] { m_pPage->OnBtnStopClick(); }), 0);
    EXPECT_EQ(pPanel->GetTvwallControl(), nullptr);
    m_pPage->OnBtnGoEditClick();
    EXPECT_FALSE(pPanel->isVisible());
}

TEST_F(TvwallDecodingTest, OpeningThePtzPanelOnACyclingWindowPausesTheCycle)
{
    First()->SelectWindow(1);
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), -1, nullptr); }), 0);
    ASSERT_EQ(LoopEnabled(1), 1u);
    // The panel is opened on a running cycle, whose camera would change under the operator. The
    // signal has to come after the pause, so the checks below can read the decoder directly.
    QSignalSpy followed(m_pPage.get(), &TvwallView::SignalPtzPanelFollowed);
    m_pPage->OnBtnPtzClick();
    ASSERT_TRUE(followed.wait(10000));
    EXPECT_EQ(LoopEnabled(1), 0u);
    EXPECT_TRUE(Shown(1).paused);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsCyclePaused);
    EXPECT_TRUE(followed.at(0).at(0).toBool());
    const std::vector<tagOperationLogData> rows = VanticTest::WrittenOperationLogRows();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [](const tagOperationLogData& row) { return row.LogType == 1706; }));
    // Resuming hides the panel: a cycle has nothing to steer.
    ASSERT_EQ(Run([this] { m_pPage->OnBtnCycleClick(); }), 0);
    EXPECT_FALSE(m_pPage->GetPtzPanel()->isVisible());
}

// The window keeps painting while the decoder holds a PTZ command.
TEST_F(TvwallDecodingTest, AStalledDecoderKeepsTheWallPaintingWhileThePanelSteers)
{
    First()->SelectWindow(2);
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr); }), 0);
    QSignalSpy followed(m_pPage.get(), &TvwallView::SignalPtzPanelFollowed);
    m_pPage->OnBtnPtzClick();
    ASSERT_TRUE(followed.wait(10000));
    CPTZControlWnd* pPanel = m_pPage->GetPtzPanel();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-A", "ptz", true));
    VanticTest::CEventLoopGapProbe probe;
    bool answered = false;
    // Run is expected to return false, because no answer can come while the stall lasts. What
    // matters is the probe's record of the event loop, checked next.
    EXPECT_FALSE(probe.Run(
        [&] {
            pPanel->GetPTZTarget()->PTZControl(PTZ_TILT_UP, false, 4,
                                               [&answered](bool) { answered = true; });
        },
        [&] { return answered; }, 400));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // The stall is lifted before waiting for the answer. The callback writes to a local variable,
    // so the test must not end before it has run.
    Site().Simulator().SetCommandStalled("DEC-A", "ptz", false);
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return answered; }, 20000));
}

TEST_F(TvwallDecodingTest, AnAlarmCameraIsDecodedOnTheAlarmWindowOnly)
{
    const auto cameras = [this](const char* group) {
        auto* model = qobject_cast<CGroupModel*>(m_ui.Models()->GetModel(MODEL_GROUP));
        return model->GetGroupStreams(GroupRow(group));
    };
    // No alarm window yet: nothing is decoded.
    const std::string firstWindow = Shown(0).state;
    EXPECT_EQ(Run([&] { m_pPage->ShowStreamOnAlarmWindow(cameras("Lobby")[1]); }),
              TVWALL_RESULT_NO_ALARM_WINDOW);
    EXPECT_EQ(Shown(3).state, "idle");

    First()->SelectWindow(3);
    m_pPage->OnBtnAlarmClick();
    // The selection is moved off the alarm window, so a decode on window 3 can come just from its
    // role and not from being selected.
    First()->SelectWindow(0);
    ASSERT_EQ(Run([&] { m_pPage->ShowStreamOnAlarmWindow(cameras("Lobby")[1]); }), 0);
    EXPECT_EQ(Shown(3).state, "dynamic");
    EXPECT_EQ(Shown(3).cameras, (std::vector<std::string>{"DVR-1/2"}));
    EXPECT_EQ(Shown(0).state, firstWindow);
    EXPECT_EQ(Record()->GetWindowDecodeState(3), 0);
    // The operator's selection stays.
    EXPECT_EQ(Record()->GetSelectedWindow(), 0);
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsSingle);
}

// A decoder changed or removed elsewhere takes its monitors along: with no window left
// current, nothing can be started, stopped or steered, and no camera stays marked playing.
TEST_F(TvwallDecodingTest, ADecoderGoneElsewhereLeavesNoWindowToDecodeOrSteer)
{
    auto* pCameras =
        qobject_cast<CTvwallStreamModel*>(m_ui.Models()->GetModel(MODEL_TVWALL_STREAM));
    ASSERT_NE(pCameras, nullptr);
    // Counts the cameras in the stream tree that carry the playing icon, group by group. QIcon has
    // no comparison operator, so the icons are compared by cache key, which copies of one icon
    // share.
    const auto marked = [pCameras] {
        int count = 0;
        for (int group = 0; group < pCameras->rowCount(); ++group) {
            const QModelIndex parent = pCameras->index(group, 0);
            for (int row = 0; row < pCameras->rowCount(parent); ++row) {
                const QIcon icon = pCameras->itemFromIndex(pCameras->index(row, 0, parent))->icon();
                count += icon.cacheKey() == TreeIcons::CameraPlaying().cacheKey() ? 1 : 0;
            }
        }
        return count;
    };
    // A failed ASSERT leaves this lambda but not the test, so the steps after it would still run.
    // It is called a second time after the page is reopened, hence First() is looked up anew
    // inside.
    const auto decodeOnWindow = [&] {
        First()->SelectWindow(2);
        ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Door"), 0, nullptr); }), 0);
        ASSERT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsSingle);
        // The mark appears some time after the decode has ended. Waiting for it makes the later
        // count of 0 prove that a mark was removed.
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return marked() > 0; }));
        m_pPage->OnBtnPtzClick();
        ASSERT_TRUE(VanticTest::WaitUntil([this] { return m_pPage->GetPtzPanel()->isVisible(); }));
    };
    const auto expectNothingToDecode = [&](const char* step) {
        EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsNoWindow) << step;
        const Ui::TvwallViewClass& form = *m_pPage->GetForm();
        EXPECT_FALSE(form.m_pBtnStart->isEnabled()) << step;
        EXPECT_FALSE(form.m_pBtnStop->isEnabled()) << step;
        EXPECT_FALSE(form.m_pBtnPtz->isEnabled()) << step;
        EXPECT_FALSE(m_pPage->GetPtzPanel()->isVisible()) << step;
        EXPECT_EQ(marked(), 0) << step;
    };

    decodeOnWindow();
    // The change is reported straight to the page, as if another screen had made it. Everything
    // expected next is checked without waiting, so the page has to drop the window within this
    // call.
    m_pPage->UpdateDecoder(m_decoders[0]);
    expectNothingToDecode("changed");

    // The stored wall still holds the monitor, and the decoder still decodes there.
    OpenPage();
    decodeOnWindow();
    m_pPage->RemoveDecoder(m_decoders[0]);
    expectNothingToDecode("removed");
}

// A camera dropped on a window after a drop that failed: the status strip stops showing the
// failure, though a decode that starts posts no notice of its own.
TEST_F(TvwallDecodingTest, ADecodeThatStartsAfterAFailedDropClearsTheStatusStrip)
{
    // The strip has to exist before the failing drop, or it would not receive the notice.
    CAlarmEvent strip(m_ui);
    QLabel* pStatus = strip.GetInformationLabel();
    // With DVR-1 logged out the drop fails, which puts the failure on the strip. The device is
    // logged in again before the second drop.
    m_hDevice->Logout();
    m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr);
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return pStatus->text().startsWith("Start Dynamic Decode"); }, 5000))
        << pStatus->text().toStdString();
    ASSERT_TRUE(m_hDevice->Login());
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr); }), 0);
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return pStatus->text().isEmpty(); }, 5000))
        << pStatus->text().toStdString();
}


// A window command the decoder holds past the device library's reply time-out is no failure:
// the wall says it may still take effect, and the decoder then carries it out.
TEST_F(TvwallDecodingTest, AWindowCommandTheLibraryGivesUpOnMayStillTakeEffect)
{
    constexpr const char* kMatrixCalls = "op:11";
    // Both settings reach beyond this test. The guard undoes them even when an ASSERT leaves
    // early, so later tests do not meet a stalled decoder or a short time-out.
    const auto unstall = qScopeGuard([] {
        DLK_SetRecvTimeOut(0);
        Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, false);
    });
    First()->SelectWindow(1);
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), -1, nullptr); }), 0);
    // The cycle is paused first, so that resuming it has an effect that can be read on the
    // decoder: the switch goes from 0 to 1.
    ASSERT_EQ(Run([this] { m_pPage->OnBtnPauseCycleClick(); }), 0);
    ASSERT_EQ(LoopEnabled(1), 0u);
    m_messages.clear();
    // A short time-out makes the library give up while the decoder holds the command. It is put
    // back right after the call, since the later reads go through the same library.
    DLK_SetRecvTimeOut(1000);
    Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, true);
    // The operation still ends as failed. It is the message that has to leave the outcome open,
    // and it must not contain the word "error".
    EXPECT_EQ(Run([this] { m_pPage->OnBtnCycleClick(); }), TVWALL_RESULT_FAILED);
    DLK_SetRecvTimeOut(0);
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_TRUE(m_messages.last().endsWith(
        "The device did not answer. The change may still take effect."))
        << m_messages.join("|").toStdString();
    EXPECT_FALSE(m_messages.join("|").contains("error", Qt::CaseInsensitive))
        << m_messages.join("|").toStdString();
    Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, false);
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return LoopEnabled(1) == 1u; }, 20000))
        << "the decoder carries out the command it held";
}

// A layout save that waits behind a decoder call left at its time-out, cancelled before its
// turn, sends nothing and says so; the wall keeps its edit.
TEST_F(TvwallDecodingTest, ASaveCancelledBeforeItsTurnSendsNothing)
{
    constexpr const char* kMatrixCalls = "op:11";
    const auto unstall = qScopeGuard(
        [] { Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, false); });
    First()->SelectWindow(2);
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr); }), 0);
    CDeviceCallQueue& calls = CDeviceCallQueue::Of(m_pPage.get());
    // The queue gives up on the stop after 300 ms while the decoder still holds it, which leaves
    // abandoned work on the decoder. The usual limit is then put back, so that the save below
    // waits behind that work instead of running into the short limit.
    calls.SetTimeoutMs(300);
    Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, true);
    EXPECT_EQ(Run([this] { m_pPage->OnBtnStopClick(); }), TVWALL_RESULT_FAILED);
    calls.SetTimeoutMs(kScreenCallTimeoutMs);
    ASSERT_TRUE(calls.HasAbandonedWork());

    m_pPage->OnBtnGoEditClick();
    m_pPage->OnBtnSplit1Click();
    // The number of layout writes so far; it must be the same once the queue has drained.
    const int writes = Calls("DEC-A", VanticTest::kDisplayConfigSet);
    QSignalSpy ended(m_pPage.get(), &TvwallView::SignalSaveEnded);
    VanticTest::HideNotices();
    m_pPage->GetForm()->m_pBtnSave->click();
    ASSERT_TRUE(VanticTest::WaitUntil([] { return VanticTest::VisibleBusyView() != nullptr; }, 10000));
    // Rejecting the busy view is the Cancel. The end signal has to come within this call, as the
    // count is checked at once with no waiting.
    VanticTest::VisibleBusyView()->reject();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_FALSE(ended.at(0).at(0).toBool());
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_EQ(m_messages.last(), "Cancelled. Nothing was sent to the device.");
    EXPECT_FALSE(m_pPage->IsBusy());
    // The page stays in edit mode with its layout change still marked, so the operator can save
    // again.
    EXPECT_EQ(m_pPage->GetPageMode(), TvwallView::ModeEdit);
    EXPECT_EQ(m_pPage->GetChangeKind(), TVWALL_CHANGE_LAYOUT);

    Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, false);
    // Waits until the held work has left as well. A write that slipped out late would be missed if
    // the count were taken earlier.
    ASSERT_TRUE(VanticTest::WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }));
    EXPECT_EQ(Calls("DEC-A", VanticTest::kDisplayConfigSet), writes);
    EXPECT_EQ(Record()->GetWindowCount(), 1);
}

// Work that another screen left with DEC-A (its configuration's save, held and cancelled) is
// waited for: the wall's layout save and a decode on DEC-A reach it only once the held write
// has left, so they never overwrite what it is about to change.
TEST_F(TvwallDecodingTest, TheWallsCallsToADecoderWaitForWorkAnotherScreenLeftWithIt)
{
    struct Case
    {
        const char* name;
        const char* key; // what the call sends DEC-A
        std::function<void()> start;
        std::function<bool()> ended;
    };
    // Both spies are declared before the cases, whose lambdas hold references to them, and are
    // cleared at the start of each round.
    QSignalSpy saved(m_pPage.get(), &TvwallView::SignalSaveEnded);
    QSignalSpy decoded(m_pPage.get(), &TvwallView::SignalWindowOperationEnded);
    const Case cases[] = {
        {"layout save", VanticTest::kDisplayConfigSet,
         [this] {
             m_pPage->OnBtnGoEditClick();
             m_pPage->OnBtnSplit1Click();
             m_pPage->OnBtnMonitorSaveClick();
         },
         [&saved] { return !saved.isEmpty(); }},
        {"dynamic decode", "matrix",
         [this] {
             First()->SelectWindow(0);
             m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr);
         },
         [&decoded] { return !decoded.isEmpty(); }},
    };
    const auto unstall = qScopeGuard(
        [] { Site().Simulator().SetCommandStalled("DEC-A", "set:1101", false); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saved.clear();
        decoded.clear();
        const auto pRecords = CDecoderConfig::ReadOpening(m_decoders[0]->GetUserID());
        ASSERT_NE(pRecords, nullptr);
        CDecoderConfig other(m_ui);
        other.ShowDeviceInfo(m_decoders[0]->GetUserID(), *pRecords);
        other.Form().m_pListWidget->setCurrentRow(CDecoderConfigLogic::DECODER_PAGE_GENERAL);
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return !other.IsBusy(); }, 20000));
        // The new name gives the other screen something to save, and differs between the rounds,
        // so that the second save is a change too.
        other.Form().m_plineEdit_DeviceName->setText(QStringLiteral("Wall %1").arg(c.name));
        const int held = Calls("DEC-A", "held:set:1101");
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-A", "set:1101", true));
        other.ClickSaveBtn();
        // The write has to be with the decoder before it is cancelled. Cancelled any sooner, it
        // might never be sent, and the wall would have nothing to wait for.
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return Calls("DEC-A", "held:set:1101") > held; },
                                          20000));
        other.Calls().Running()->Cancel();

        // The lane belongs to the device and not to a screen, which is why calls from both screens
        // queue on it.
        const std::shared_ptr<CDeviceCallLane> lane =
            CDeviceCallLane::OfDevice(m_decoders[0].Lock());
        const int before = Calls("DEC-A", c.key);
        c.start();
        // The wall's call waits on DEC-A's lane behind the held write.
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return lane->Pending() >= 2; }, 10000));
        EXPECT_EQ(Calls("DEC-A", c.key), before) << "sent beside the held write";
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-A", "set:1101", false));
        ASSERT_TRUE(VanticTest::WaitUntil(c.ended, 20000));
        EXPECT_GT(Calls("DEC-A", c.key), before);
        // The next round must start with nothing pending, or its count of two could be reached by
        // leftovers.
        ASSERT_TRUE(VanticTest::WaitUntil(
            [] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
    }
}

// A cycle start writes the camera list, then turns the cycle on. Ended while the decoder
// holds the list (here by Cancel; the page offers no Cancel, its time-out ends it the same
// way), it never turns the cycle on, the window does not count as cycling, and the page says
// the change may still take effect.
TEST_F(TvwallDecodingTest, ACycleStartEndedWhileTheDecoderHoldsItsListTurnsNothingOn)
{
    constexpr const char* kMatrixCalls = "op:11";
    const auto unstall = qScopeGuard(
        [] { Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, false); });
    // An earlier test of the shared site may have left the window's cycle on.
    if (LoopEnabled(1) != 0)
        ASSERT_NE(DLK_MatrixSetLoopDecChanEnable(m_decoders[0]->GetUserID(),
                                                 uint32_t(m_channels[1]), 0),
                  0);
    ASSERT_EQ(LoopEnabled(1), 0u);
    First()->SelectWindow(1);
    const int held = Calls("DEC-A", "held:op:11");
    const int sent = Calls("DEC-A", "matrix");
    QSignalSpy ended(m_pPage.get(), &TvwallView::SignalWindowOperationEnded);
    Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, true);
    // Called directly and not through Run, which would wait for the end, while the test has to
    // step in halfway.
    m_pPage->MonitorRegionShow(GroupRow("Lobby"), -1, nullptr);
    // Waits until the decoder has the camera list, so that the cancel falls between the two steps
    // of the start.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return Calls("DEC-A", "held:op:11") > held; }, 10000));
    CDeviceCall* pCall = CDeviceCallQueue::Of(m_pPage.get()).Running();
    ASSERT_NE(pCall, nullptr);
    pCall->Cancel();
    // Cancel ends the operation for the page at once, although the decoder still holds the list.
    EXPECT_EQ(ended.size(), 1);
    // value() gives an empty text for an index out of range, so with no message at all this check
    // fails instead of reading past the list.
    EXPECT_EQ(m_messages.value(m_messages.size() - 1),
              "Start Cycle Decode Cancelled before the device answered. The change may still "
              "take effect.");

    Site().Simulator().SetCommandStalled("DEC-A", kMatrixCalls, false);
    ASSERT_TRUE(VanticTest::WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }));
    // Exactly one more command than before: the list that was already on its way. Turning the
    // cycle on would have made it two.
    EXPECT_EQ(Calls("DEC-A", "matrix"), sent + 1) << "more than the held list reached the decoder";
    EXPECT_EQ(LoopEnabled(1), 0u);
    EXPECT_FALSE(Record()->IsCycleWindow(1));
    EXPECT_EQ(m_pPage->GetDecodeButtonState(), TvwallView::ButtonsNotDecoding);
}

// A window's change ended while the decoder holds the read of the output's display that it
// starts with: what would follow the read (the sound's setting, a camera's decode, a cycle's
// start, pause or resumption) never reaches the decoder, and the window stays as it was.
TEST_F(TvwallDecodingTest, AWindowChangeEndedWhileTheDecoderHoldsItsReadSendsNothing)
{
    // The output's display record.
    constexpr const char* kRead = "get:65549";
    const auto unstall =
        qScopeGuard([] { Site().Simulator().SetCommandStalled("DEC-A", kRead, false); });
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Door"), -1, nullptr); }), 0);
    // Window 0 gets the sound first, so that a sound change leaking through for window 2 would
    // show as a move away from it.
    ASSERT_EQ(Run([this] {
                  m_pPage->MonitorRegionRightMenuClick(Record(), Monitor::OpenSound);
              }),
              0);
    ASSERT_TRUE(Record()->IsSoundWindow(0));
    First()->SelectWindow(2);
    // What window 2 shows before the cases run; each case has to leave it like this.
    const devsim::DecodeWindow shown = Shown(2);
    struct Case
    {
        const char* name;
        const char* key; // what the change would send after the read
        std::function<void()> act;
    };
    const Case cases[] = {
        {"sound", "set:65549",
         [this] { m_pPage->MonitorRegionRightMenuClick(Record(), Monitor::OpenSound); }},
        {"camera decode", "matrix",
         [this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr); }},
        {"cycle start", "matrix",
         [this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), -1, nullptr); }},
        {"cycle pause", "matrix", [this] { m_pPage->OnBtnPauseCycleClick(); }},
        {"cycle resume", "matrix", [this] { m_pPage->OnBtnCycleClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int held = Calls("DEC-A", "held:get:65549");
        const int sent = Calls("DEC-A", c.key);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-A", kRead, true));
        c.act();
        // The cancel must find the read in the decoder's hands. Any earlier, the change would end
        // before it had begun, and the test would prove nothing about what follows the read.
        ASSERT_TRUE(
            VanticTest::WaitUntil([&] { return Calls("DEC-A", "held:get:65549") > held; }, 10000));
        CDeviceCall* pCall = CDeviceCallQueue::Of(m_pPage.get()).Running();
        ASSERT_NE(pCall, nullptr);
        pCall->Cancel();
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-A", kRead, false));
        // The count is compared after everything pending has finished, so that a late command
        // would be seen.
        ASSERT_TRUE(
            VanticTest::WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }));
        EXPECT_EQ(Calls("DEC-A", c.key), sent) << "sent to the decoder after the end";
        EXPECT_TRUE(Record()->IsSoundWindow(0));
        EXPECT_FALSE(Record()->IsSoundWindow(2));
        EXPECT_EQ(Shown(2).cameras, shown.cameras);
        EXPECT_EQ(Shown(2).state, shown.state);
    }
}

// The decoder holds a PTZ movement of the window's camera while a preset, a pattern, a patrol,
// another movement and the first one's stop wait behind it; the page goes, and with it every
// call of its panel: the stop still reaches the camera, nothing else does.
TEST_F(TvwallDecodingTest, APanelThatGoesWhileTheDecoderHoldsAMoveSendsOnlyTheStop)
{
    const auto unstall =
        qScopeGuard([] { Site().Simulator().SetCommandStalled("DEC-A", "ptz", false); });
    First()->SelectWindow(2);
    ASSERT_EQ(Run([this] { m_pPage->MonitorRegionShow(GroupRow("Lobby"), 1, nullptr); }), 0);
    QSignalSpy followed(m_pPage.get(), &TvwallView::SignalPtzPanelFollowed);
    m_pPage->OnBtnPtzClick();
    ASSERT_TRUE(followed.wait(10000));
    // The target goes with the page, so this pointer must not be used after the reset below.
    CPTZControlTarget* pTarget = m_pPage->GetPtzPanel()->GetPTZTarget();
    const std::size_t before = Site().Simulator().PtzCommands("DEC-A").size();
    const int held = Calls("DEC-A", "held:ptz");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DEC-A", "ptz", true));
    ASSERT_TRUE(pTarget->PTZControl(PTZ_PAN_LEFT, false, 4));
    // The first movement is with the decoder before anything else is asked for, which puts the
    // five calls below in the queue behind it.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return Calls("DEC-A", "held:ptz") > held; }, 10000));
    ASSERT_TRUE(pTarget->Preset(PTZ_PRESET_GOTO, 3));
    ASSERT_TRUE(pTarget->Track(PTZ_PATTERN_START));
    ASSERT_TRUE(pTarget->Cruise(PTZ_CRUISE_RUN, 1, 0, 0));
    ASSERT_TRUE(pTarget->PTZControl(PTZ_TILT_UP, false, 4));
    // The stop is queued last, behind the preset, the pattern, the patrol and the second movement,
    // so reaching the camera means passing over those four.
    ASSERT_TRUE(pTarget->PTZControl(PTZ_PAN_LEFT, true, 4));
    // The page is destroyed while the movement is still held, and the queued calls have to cope
    // without it.
    m_pPage.reset();

    Site().Simulator().SetCommandStalled("DEC-A", "ptz", false);
    ASSERT_TRUE(VanticTest::WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }));
    const std::vector<devsim::PtzCommand> sent = Site().Simulator().PtzCommands("DEC-A");
    // Two commands in all: the movement that was held and its stop. Without that stop the camera
    // would go on turning with no panel left to halt it.
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before].command, uint32_t(PTZ_PAN_LEFT));
    EXPECT_EQ(sent[before].a, 0u);
    EXPECT_EQ(sent[before + 1].command, uint32_t(PTZ_PAN_LEFT));
    EXPECT_EQ(sent[before + 1].a, 1u);
}
