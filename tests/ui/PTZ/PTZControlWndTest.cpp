// The PTZ panel against the simulated camera: keys, buttons, speed, attaching to live
// pictures, run states shared by the panels of one camera.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PTZ/PTZMgr.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Slider.h"

#include "support/EventLoopGapProbe.h"

#include <devlink/DevlinkWire.h>

#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

// Each test starts logged in, with the camera added and a live picture running, because a panel is
// attached to a camera by handing it a preview. The simulator's command list only grows, so Mark
// and Sent work as a pair: Mark remembers its length and Sent returns what came after it.
class PTZControlWndTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        m_hStream = AddCamera("DVR-1", 1, nullptr);
        ASSERT_FALSE(m_hStream.Empty());
        ASSERT_TRUE(g_StartPreview(Ui(), &m_preview, m_hStream, 0, nullptr));
        // Starting a preview returns before the picture runs. Without this wait a panel could be
        // given a preview that is not yet previewing.
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_preview.IsPreviewing(); }, 10000));
    }
    void TearDown() override
    {
        // The preview is stopped while the base fixture is still up, in the reverse order of
        // SetUp.
        m_preview.StopPreview();
        CBusinessTest::TearDown();
    }
    void Mark() { m_before = Site().Simulator().PtzCommands("DVR-1").size(); }
    // The commands go out on the device-call pool: every one has been answered and its
    // answer shown.
    static void Settle() { ASSERT_TRUE(VanticTest::SettleDeviceCalls()); }
    // (command, stop, speed) of what the camera received since Mark.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Sent() const
    {
        // Sent settles first, so an empty result means that nothing was sent, not that a command
        // was still on its way.
        Settle();
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> sent;
        const auto all = Site().Simulator().PtzCommands("DVR-1");
        for (size_t i = m_before; i < all.size(); ++i)
            sent.emplace_back(all[i].command, all[i].a, all[i].b);
        return sent;
    }
    // Delivers the event straight to the widget and returns once it is handled. The event is built
    // by hand so that its auto-repeat flag can be chosen. sendEvent takes no ownership, so the
    // event may live on the stack.
    static void Key(QWidget* widget, QEvent::Type type, int key, bool autoRepeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(widget, &event);
    }

    CHandle<CStream> m_hStream;
    CPreviewStream m_preview;
    // Index of the first command that Sent reports. It is 0 until Mark is called, which makes Sent
    // return the whole list.
    size_t m_before = 0;
};

} // namespace

TEST_F(PTZControlWndTest, HeldArrowKeySendsOneStartAndOneStopAtTheSliderSpeed)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(panel.SetPreview(&m_preview));
    EXPECT_TRUE(panel.IsPTZEnabled());
    // The other tests see speed 4 with the slider untouched, so 6 proves that the slider's value
    // is what gets sent.
    panel.GetSpeedSlider()->setValue(6);
    Mark();
    Key(&panel, QEvent::KeyPress, Qt::Key_Left, false);
    // A held key arrives as release and press pairs flagged as auto-repeat. These six events must
    // be ignored, otherwise the camera would stop and start again at each repeat.
    for (int i = 0; i < 3; ++i) {
        Key(&panel, QEvent::KeyRelease, Qt::Key_Left, true);
        Key(&panel, QEvent::KeyPress, Qt::Key_Left, true);
    }
    Key(&panel, QEvent::KeyRelease, Qt::Key_Left, false);
    using Command = std::tuple<uint32_t, uint32_t, uint32_t>;
    // Eight key events give two commands: a start (stop flag 0) and a stop (stop flag 1), both
    // carrying the slider's speed.
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_PAN_LEFT, 0, 6}, {PTZ_PAN_LEFT, 1, 6}}));

    // Without PTZ control the keys send nothing.
    panel.SetPTZEnabled(false);
    Mark();
    Key(&panel, QEvent::KeyPress, Qt::Key_Up, false);
    Key(&panel, QEvent::KeyRelease, Qt::Key_Up, false);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PTZControlWndTest, DirectionButtonsMoveWhileTheLeftButtonIsHeld)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    panel.SetPreview(&m_preview);
    panel.show();
    CPushButton* up = panel.GetButton("m_pBtnUp");
    CPushButton* zoomIn = panel.GetButton("m_pBtnFocusDistanceAdd");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(zoomIn, nullptr);
    Mark();
    // A right click must not move the camera, neither on the press nor on the release.
    QTest::mousePress(up, Qt::RightButton);
    QTest::mouseRelease(up, Qt::RightButton);
    EXPECT_TRUE(Sent().empty());
    QTest::mousePress(zoomIn, Qt::LeftButton);
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    using Command = std::tuple<uint32_t, uint32_t, uint32_t>;
    // The press sends the start and the release sends the stop. 4 is the speed of a slider nobody
    // has moved.
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_ZOOM_IN, 0, 4}, {PTZ_ZOOM_IN, 1, 4}}));

    up->setEnabled(false);
    Mark();
    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_TRUE(Sent().empty());
}

// The camera holds a move while a pattern, a 3D zoom, a one-push focus, a lens reset, another
// move and the first move's stop wait behind it; the panel goes, and with it every call of its
// own: the stop still reaches the camera, nothing else does.
TEST_F(PTZControlWndTest, APanelThatGoesWhileTheCameraHoldsAMoveSendsOnlyTheStop)
{
    // Declared before the panel, so it runs after the panel is destroyed, and also when an ASSERT
    // leaves the test early. The camera is then never left stalled for TearDown.
    const auto unstall =
        qScopeGuard([] { Site().Simulator().SetCommandStalled("DVR-1", "ptz", false); });
    auto pPanel = std::make_unique<CPTZControlWnd>(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(pPanel->SetPreview(&m_preview));
    CPTZControlTarget* pTarget = pPanel->GetPTZTarget();
    Mark();
    // The count is taken before the stall begins. A higher count later proves that the camera has
    // received the first move and is holding it, and only then are the other calls issued behind
    // it.
    const int held = Site().Simulator().Calls("DVR-1", "held:ptz");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "ptz", true));
    // The second argument is the stop flag. The result is true although the camera is stalled, so
    // it says that the call was accepted, not that it was carried out.
    ASSERT_TRUE(pTarget->PTZControl(PTZ_PAN_LEFT, false, 4));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return Site().Simulator().Calls("DVR-1", "held:ptz") > held; }, 10000));
    ASSERT_TRUE(pTarget->Track(PTZ_PATTERN_START));
    ASSERT_TRUE(pTarget->SelZoomIn(DLK_POINT_FRAME{10, 10, 40, 40, 0}));
    ASSERT_TRUE(pTarget->Lens(CPTZControlTarget::LensAction::FocusOnePush, QString()));
    ASSERT_TRUE(pTarget->Lens(CPTZControlTarget::LensAction::ResetLens, QString()));
    ASSERT_TRUE(pTarget->PTZControl(PTZ_TILT_UP, false, 4));
    ASSERT_TRUE(pTarget->PTZControl(PTZ_PAN_LEFT, true, 4));
    // Destroying the panel drops the pattern, the 3D zoom, both lens calls and the tilt that still
    // wait. The stop for the pan has to survive, or the camera would go on moving with no panel
    // left to stop it.
    pPanel.reset();

    // The stall must end before Sent is called, because Sent waits until the device calls are
    // answered.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "ptz", false));
    using Command = std::tuple<uint32_t, uint32_t, uint32_t>;
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_PAN_LEFT, 0, 4}, {PTZ_PAN_LEFT, 1, 4}}));
}

TEST_F(PTZControlWndTest, AttachingAndLeavingACamera)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    CPTZMgr* registry = Ui().PTZPanels();
    int tableReloads = 0;
    int tableDefaults = 0;
    // Both counters are connected before the first SetPreview, since attaching already emits the
    // reload signal.
    QObject::connect(&panel, &CPTZControlWnd::UpdateTableSig, [&] { ++tableReloads; });
    QObject::connect(&panel, &CPTZControlWnd::SetDefaultTableSig, [&] { ++tableDefaults; });

    ASSERT_TRUE(panel.SetPreview(&m_preview));
    EXPECT_TRUE(registry->Contains(&panel));
    EXPECT_EQ(tableReloads, 1);
    // 3D positioning serves as a marker here: detaching switches it off, so if it is still on
    // after the second SetPreview, the panel did not detach and attach again.
    panel.OnClickBtn3D();
    EXPECT_TRUE(panel.GetPTZTarget()->Get3DPosition());
    // Same picture, same camera: nothing to do.
    panel.SetPreview(&m_preview);
    EXPECT_TRUE(panel.GetPTZTarget()->Get3DPosition());
    EXPECT_EQ(tableReloads, 1);

    // The channel is fetched while the stream is attached, so that its 3D state can be checked
    // after the panel has let the stream go.
    const CHandle<CChannel> hChannel = m_hStream->GetChannel();
    panel.SetPreview(nullptr);
    EXPECT_FALSE(panel.IsPTZEnabled());
    EXPECT_FALSE(registry->Contains(&panel));
    EXPECT_EQ(tableDefaults, 1);
    EXPECT_FALSE(hChannel->Get3DPosition());
    EXPECT_TRUE(panel.GetStream().Empty());
}

TEST_F(PTZControlWndTest, EscapeSwitchesThreeDOffBeforeLeaving)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    CPTZControlWnd other(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(panel.SetPreview(&m_preview));
    ASSERT_TRUE(other.SetPreview(&m_preview));
    panel.show();
    // 3D is switched on in one panel and read through the other, which shows that the state
    // belongs to the camera.
    panel.OnClickBtn3D();
    EXPECT_TRUE(other.GetPTZTarget()->Get3DPosition());
    // One Escape does both: it switches 3D off for the camera, which the other panel sees, and
    // then hides this panel and detaches it.
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(other.GetPTZTarget()->Get3DPosition());
    EXPECT_TRUE(panel.GetStream().Empty());

    // Return only hides: the camera stays attached.
    other.show();
    QTest::keyClick(&other, Qt::Key_Return);
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(other.GetStream(), m_hStream);
}

TEST_F(PTZControlWndTest, LightAndWiperBlinkOnEveryPanelOfTheCamera)
{
    CPTZControlWnd first(Ui(), nullptr, CPTZControlTarget::StreamMode);
    CPTZControlWnd second(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(first.SetPreview(&m_preview));
    ASSERT_TRUE(second.SetPreview(&m_preview));
    Mark();
    first.GetButton("m_pBtnLight")->click();
    Settle();
    EXPECT_TRUE(first.IsLightBlinking());
    EXPECT_TRUE(second.IsLightBlinking());
    // The third argument is 0, yet the camera is expected to receive 4 for the wiper, the same
    // speed as for the light.
    second.PTZControl(PTZ_WIPER, 0, 0);
    Settle();
    EXPECT_TRUE(first.IsWiperBlinking());
    // The second click on the same button switches the light off, so it is sent with stop flag 1.
    first.GetButton("m_pBtnLight")->click();
    Settle();
    EXPECT_FALSE(second.IsLightBlinking());
    using Command = std::tuple<uint32_t, uint32_t, uint32_t>;
    EXPECT_EQ(Sent(), (std::vector<Command>{{PTZ_LIGHT, 0, 4}, {PTZ_WIPER, 0, 4},
                                            {PTZ_LIGHT, 1, 4}}));

    // Auto turn shows active on both and a move ends it.
    first.GetButton("m_pBtnMiddle")->click();
    Settle();
    EXPECT_TRUE(second.GetPTZTarget()->GetAutoTurn());
    EXPECT_TRUE(second.GetButton("m_pBtnMiddle")->property("active").toBool());
    first.PTZControl(PTZ_TILT_DOWN, 0, 3);
    Settle();
    EXPECT_FALSE(second.GetPTZTarget()->GetAutoTurn());
    first.PTZControl(PTZ_TILT_DOWN, 1, 3);
    // A command number the panel does not accept is refused with false.
    EXPECT_FALSE(first.PTZControl(99, 0, 0));
}

TEST_F(PTZControlWndTest, TvwallPanelHasNoPatrolTabAndNo3D)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::TvwallMode);
    EXPECT_EQ(panel.GetTabWidget()->count(), 2);
    // The panel is never shown, so isVisible would be false for any button. isHidden tells that
    // this one was hidden explicitly.
    EXPECT_TRUE(panel.GetButton("m_pBtn3D")->isHidden());
    CPTZControlWnd stream(Ui(), nullptr, CPTZControlTarget::StreamMode);
    EXPECT_EQ(stream.GetTabWidget()->count(), 3);
    for (const char* name : {"m_pBtnUp", "m_pBtnLight", "m_pBtnWiper", "m_pBtnMiddle",
                             "m_pBtnApertureAdd", "m_pBtnResetPos"}) {
        ASSERT_NE(stream.GetButton(name), nullptr) << name;
        // Asking the icon for a pixmap catches an image that cannot be loaded, which a mere check
        // for an icon could miss.
        EXPECT_FALSE(stream.GetButton(name)->icon().pixmap(21, 21).isNull()) << name;
    }
}

TEST_F(PTZControlWndTest, LensButtonsReachTheCameraOrShowTheRefusal)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    ASSERT_TRUE(panel.SetPreview(&m_preview));
    Mark();
    panel.GetButton("m_pBtnKeyFocus")->click();
    panel.GetButton("m_pBtnResetPos")->click();
    Settle();
    const auto all = Site().Simulator().PtzCommands("DVR-1");
    // Both clicks must give one command each and in click order, so the entries can be addressed
    // from m_before on.
    ASSERT_EQ(all.size(), m_before + 2);
    EXPECT_EQ(all[m_before].kind, static_cast<uint32_t>(devlink::PtzKind::FocusOnePush));
    EXPECT_EQ(all[m_before + 1].kind, static_cast<uint32_t>(devlink::PtzKind::ResetLens));
    EXPECT_EQ(all[m_before].channel, 1);

    // The camera refuses the next PTZ call. Only the start of the notice is compared, because the
    // reason follows it.
    ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("DVR-1"), "ptz",
                                            DLK_ERR_NOT_PERMITTED, 1));
    panel.GetButton("m_pBtnKeyFocus")->click();
    Settle();
    EXPECT_TRUE(NoticeText().startsWith("Onekey focus failed. ")) << NoticeText().toStdString();
}
