// The live play window against the simulated site: starting and stopping a camera's
// picture, the states it shows, rights, layout and selection.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PTZ/PTZMgr.h"
#include "ui/Public/Async/DeviceCall.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "support/EventLoopGapProbe.h"

#include <QToolButton>
#include <QWheelEvent>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

class PreviewPlayWndTest : public CBusinessTest
{
protected:
    bool WaitForSignal(QSignalSpy& spy, int count = 1)
    {
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return spy.size() >= count;
            },
            10000);
    }
    // Logged in, with the IP camera of the site in a 352 x 288 window that is shown.
    CHandle<CStream> ShownWindowCamera(CPreviewPlayWnd& wnd)
    {
        EXPECT_TRUE(UserMgr()->Login("root", "rootpw"));
        CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
        wnd.resize(352, 288);
        wnd.show();
        return hStream;
    }
};

} // namespace

TEST_F(PreviewPlayWndTest, SelectionAndVideoLayout)
{
    CPreviewPlayWnd wnd(Ui(), 5);
    EXPECT_EQ(wnd.GetWndIndex(), 5);
    // The border's look is the style sheet's, by the state property.
    EXPECT_EQ(wnd.property("state").toString(), "normal");
    wnd.SetSelected(2);
    EXPECT_EQ(wnd.property("state").toString(), "normal");
    EXPECT_FALSE(wnd.IsSelected());
    wnd.SetSelected(1);
    EXPECT_EQ(wnd.property("state").toString(), "selected");

    wnd.resize(400, 400);
    wnd.show();
    wnd.SetDisplayScale(CPreviewPlayWnd::Scale4x3);
    EXPECT_EQ(wnd.GetVideoRect(), QRect(1, 51, 398, 298));
    EXPECT_EQ(wnd.GetVideoFrame()->geometry(), QRect(1, 51, 398, 298));
    wnd.SetDisplayScale(0);
    EXPECT_EQ(wnd.GetVideoRect(), QRect(1, 1, 398, 398));
    // The bar keeps its own minimum height of 28 below the 27 rows it is given.
    EXPECT_EQ(wnd.GetBottomBar()->geometry().topLeft(), QPoint(1, 400 - 2 - 27));
    EXPECT_EQ(wnd.GetBottomBar()->width(), 398);
}

TEST_F(PreviewPlayWndTest, StartShowsTheLivePictureAndStopReturnsToIdle)
{
    CPreviewPlayWnd wnd(Ui(), 0);
    const CHandle<CStream> hStream = ShownWindowCamera(wnd);
    ASSERT_FALSE(hStream.Empty());
    const unsigned int lsh = static_cast<unsigned int>(hStream->GetStreamInfo().LSH);
    QSignalSpy started(&wnd, &CPreviewPlayWnd::PreviewStartSig);
    QSignalSpy stopped(&wnd, &CPreviewPlayWnd::PreviewStopSig);

    ASSERT_TRUE(wnd.StartPreview(hStream));
    ASSERT_TRUE(WaitForSignal(started));
    EXPECT_EQ(started.front().front().toUInt(), lsh);
    EXPECT_TRUE(wnd.GetBottomBar()->m_pBtnStopPreview->isEnabled());
    EXPECT_FALSE(wnd.IsVideoFramePainting());
    EXPECT_EQ(wnd.GetCurrentStream(), hStream);
    // Frames reach a render widget inside the window's video frame, which stays live.
    CPreviewStream* pPreview = wnd.GetStreamMgr()->GetPreviewStream();
    EXPECT_TRUE(VanticTest::WaitForNewFrames(*pPreview));
    // The render widget is made on the GUI thread from the starting thread's queued request,
    // which may still be pending when the first frame is decoded.
    QList<QWidget*> renderers;
    ASSERT_TRUE(WaitUntil([&] {
        renderers = wnd.GetVideoFrame()->findChildren<QWidget*>();
        return !renderers.isEmpty();
    }));
    for (QWidget* renderer : renderers)
        EXPECT_TRUE(renderer->updatesEnabled());

    wnd.GetBottomBar()->m_pBtnStopPreview->click();
    ASSERT_TRUE(WaitForSignal(stopped));
    EXPECT_EQ(stopped.front().front().toUInt(), lsh);
    EXPECT_FALSE(wnd.IsPreviewing());
    EXPECT_TRUE(wnd.IsVideoFramePainting());
    EXPECT_FALSE(wnd.GetBottomBar()->m_pBtnStopPreview->isEnabled());
    EXPECT_TRUE(wnd.IsSelected());
}

// A stop lets the PTZ panel go of the stopped camera also while the operator has the panel
// closed: it is neither bound nor registered to that camera any more. Another window's stop
// leaves the panel with the camera it steers.
TEST_F(PreviewPlayWndTest, AStopLetsAHiddenPTZPanelGoOfItsCameraOnly)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    CPreviewPlayWnd steered(Ui(), 0);
    CPreviewPlayWnd other(Ui(), 1);
    steered.SetPTZWnd(&panel);
    other.SetPTZWnd(&panel);
    const CHandle<CStream> hSteered = ShownWindowCamera(steered);
    ASSERT_FALSE(hSteered.Empty());
    const CHandle<CDevice> hDvr = AddSiteDevice("DVR-1");
    ASSERT_TRUE(!hDvr.Empty() && hDvr->Login());
    const CHandle<CStream> hOther = GroupMgr()->GetGroupOfStream(hSteered)->AddStream(
        hDvr->GetChannelByChannelNo(1), -1);
    ASSERT_FALSE(hOther.Empty());
    other.resize(352, 288);
    other.show();
    QSignalSpy steeredStarted(&steered, &CPreviewPlayWnd::PreviewStartSig);
    QSignalSpy otherStarted(&other, &CPreviewPlayWnd::PreviewStartSig);
    ASSERT_TRUE(steered.StartPreview(hSteered));
    ASSERT_TRUE(other.StartPreview(hOther));
    ASSERT_TRUE(WaitForSignal(steeredStarted));
    ASSERT_TRUE(WaitForSignal(otherStarted));
    steered.ActivateWnd();
    ASSERT_FALSE(panel.isVisible());
    ASSERT_EQ(panel.GetStream(), hSteered);
    ASSERT_TRUE(Ui().PTZPanels()->Contains(&panel));

    QSignalSpy otherStopped(&other, &CPreviewPlayWnd::PreviewStopSig);
    other.StopPreview();
    ASSERT_TRUE(WaitForSignal(otherStopped));
    EXPECT_EQ(panel.GetStream(), hSteered);
    EXPECT_TRUE(Ui().PTZPanels()->Contains(&panel));

    QSignalSpy steeredStopped(&steered, &CPreviewPlayWnd::PreviewStopSig);
    steered.StopPreview();
    ASSERT_TRUE(WaitForSignal(steeredStopped));
    EXPECT_TRUE(panel.GetStream().Empty());
    EXPECT_FALSE(Ui().PTZPanels()->Contains(&panel));
}

// A wheel notch zooms the camera for a while: its stop comes from a timer of the GUI loop,
// never from a wait in the wheel's handler, and notches that come meanwhile follow in
// order, each with its own start and stop.
TEST_F(PreviewPlayWndTest, WheelNotchesZoomOneAfterAnotherWithoutHoldingTheLoop)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    CPreviewPlayWnd wnd(Ui(), 0);
    wnd.SetPTZWnd(&panel);
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    wnd.resize(352, 288);
    wnd.show();
    QSignalSpy started(&wnd, &CPreviewPlayWnd::PreviewStartSig);
    ASSERT_TRUE(wnd.StartPreview(hStream));
    ASSERT_TRUE(WaitForSignal(started));
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    const size_t before = Site().Simulator().PtzCommands("DVR-1").size();
    using Command = std::pair<uint32_t, uint32_t>; // command, stop
    const auto sent = [&] {
        std::vector<Command> commands;
        const auto all = Site().Simulator().PtzCommands("DVR-1");
        for (size_t i = before; i < all.size(); ++i)
            commands.emplace_back(all[i].command, all[i].a);
        return commands;
    };
    const auto notch = [&](int delta) {
        const QPointF at(wnd.rect().center());
        QWheelEvent event(at, wnd.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&wnd, &event);
    };

    // Three notches handled back to back while the loop does not turn: once every call
    // they started has run, the camera has only the first start.
    notch(120);
    notch(-120);
    notch(120);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while ((CDeviceCallRunner::Instance().Pending() != 0 || sent().empty())
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(sent(), (std::vector<Command>{{12, 0}}));

    // The loop turning sends the rest, a stop before each next start.
    VanticTest::CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run([] {}, [&] { return sent().size() >= 6; }, 15000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    EXPECT_EQ(sent(),
              (std::vector<Command>{{12, 0}, {12, 1}, {11, 0}, {11, 1}, {12, 0}, {12, 1}}));

    // The preview stops while a notch zooms, before its timer runs (only posted events are
    // delivered meanwhile): the camera still gets the stop, and a notch waiting never starts.
    notch(-120);
    notch(120);
    QSignalSpy stopped(&wnd, &CPreviewPlayWnd::PreviewStopSig);
    wnd.StopPreview();
    const auto stopDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (stopped.isEmpty() && std::chrono::steady_clock::now() < stopDeadline) {
        QCoreApplication::sendPostedEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(stopped.isEmpty());
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    QTest::qWait(300);
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    const std::vector<Command> all = sent();
    EXPECT_EQ(std::vector<Command>(all.begin() + 6, all.end()),
              (std::vector<Command>{{11, 0}, {11, 1}}));
}

// A window that goes while a notch zooms (its page closed) still stops the camera's zoom.
TEST_F(PreviewPlayWndTest, AWindowThatGoesWhileANotchZoomsStopsTheZoom)
{
    CPTZControlWnd panel(Ui(), nullptr, CPTZControlTarget::StreamMode);
    auto pWnd = std::make_unique<CPreviewPlayWnd>(Ui(), 0);
    pWnd->SetPTZWnd(&panel);
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    pWnd->resize(352, 288);
    pWnd->show();
    QSignalSpy started(pWnd.get(), &CPreviewPlayWnd::PreviewStartSig);
    ASSERT_TRUE(pWnd->StartPreview(hStream));
    ASSERT_TRUE(WaitForSignal(started));
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    const size_t before = Site().Simulator().PtzCommands("DVR-1").size();

    const QPointF at(pWnd->rect().center());
    QWheelEvent event(at, pWnd->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pWnd.get(), &event);
    pWnd.reset();
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    std::vector<std::pair<uint32_t, uint32_t>> sent;
    const auto all = Site().Simulator().PtzCommands("DVR-1");
    for (size_t i = before; i < all.size(); ++i)
        sent.emplace_back(all[i].command, all[i].a);
    EXPECT_EQ(sent, (std::vector<std::pair<uint32_t, uint32_t>>{{12, 0}, {12, 1}}));
}

TEST_F(PreviewPlayWndTest, ASelectedWindowRepaintsOnlyForItsFramesAndItsChanges)
{
    // A click selects the window and restyles its border; a paint of the window that asked
    // for its picture again then repainted it without end, hundreds of times a second.
    CPreviewPlayWnd wnd(Ui(), 0);
    const CHandle<CStream> hStream = ShownWindowCamera(wnd);
    ASSERT_TRUE(wnd.StartPreview(hStream));
    CPreviewStream* pPreview = wnd.GetStreamMgr()->GetPreviewStream();
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*pPreview));
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } windowPaints;
    wnd.installEventFilter(&windowPaints);
    std::atomic<int> videoPaints{0};
    ASSERT_TRUE(pPreview->SetDrawCallback(
        [](int, RNDR_DC, void* user) { ++*static_cast<std::atomic<int>*>(user); },
        &videoPaints));
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, wnd.rect().center());
    ASSERT_TRUE(wnd.IsSelected());
    WaitUntil([] {
        QCoreApplication::processEvents();
        return false;
    }, 300);

    // Two seconds of a 25-frame stream.
    windowPaints.paints = 0;
    videoPaints = 0;
    QElapsedTimer wall;
    wall.start();
    WaitUntil([] {
        QCoreApplication::processEvents();
        return false;
    }, 2000);
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    EXPECT_LE(videoPaints.load() / seconds, 25 + 5);
    EXPECT_GT(videoPaints.load(), 0);
    // The window itself is not painted again for each frame of its video.
    EXPECT_LE(windowPaints.paints / seconds, 5.0);
    wnd.removeEventFilter(&windowPaints);
    pPreview->SetDrawCallback(nullptr, nullptr);
}

TEST_F(PreviewPlayWndTest, AnotherCameraReplacesTheFirst)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CDevice> hDevice;
    CHandle<CStream> hFirst = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hFirst.Empty());
    CHandle<CStream> hSecond =
        hFirst->GetGroup()->AddStream(hDevice->GetChannelByChannelNo(2), -1);
    ASSERT_FALSE(hSecond.Empty());
    CPreviewPlayWnd wnd(Ui(), 1);
    QSignalSpy started(&wnd, &CPreviewPlayWnd::PreviewStartSig);
    QSignalSpy stopped(&wnd, &CPreviewPlayWnd::PreviewStopSig);
    ASSERT_TRUE(wnd.StartPreview(hFirst));
    ASSERT_TRUE(WaitForSignal(started));
    ASSERT_TRUE(wnd.StartPreview(hSecond));
    ASSERT_TRUE(WaitForSignal(started, 2));
    EXPECT_GE(stopped.size(), 1);
    EXPECT_EQ(wnd.GetCurrentStream(), hSecond);
    wnd.StopPreview();
}

TEST_F(PreviewPlayWndTest, MissingRightAddsOneRowAndStartsNothing)
{
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    CHandle<CStream> hStream = AddCamera("DVR-1", 2, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewPlayWnd wnd(Ui(), 2);
    EXPECT_FALSE(wnd.StartPreview(hStream));
    const QStringList rows = EventTexts(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].endsWith("No preview privilege.")) << rows[0].toStdString();
    EXPECT_FALSE(wnd.IsPreviewing());
    EXPECT_TRUE(NoticeText().isEmpty());
}

TEST_F(PreviewPlayWndTest, StatesWithoutACameraChangeNothing)
{
    CPreviewPlayWnd wnd(Ui(), 3);
    const unsigned int none = static_cast<unsigned int>(-1);
    QSignalSpy stopped(&wnd, &CPreviewPlayWnd::PreviewStopSig);
    for (int state : {CBasePreview::PREVIEW_STATE_CONNECTED,
                      CBasePreview::PREVIEW_STATE_CONNECT_FAILED,
                      CBasePreview::PREVIEW_STATE_VOLUME}) {
        wnd.UpdatePreviewState(static_cast<CPreviewStreamMgr::StateType>(state), none);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pEvents->rowCount(), 0);
    EXPECT_TRUE(NoticeText().isEmpty());
    wnd.UpdatePreviewState(CBasePreview::PREVIEW_STATE_STOPPED, none);
    EXPECT_EQ(stopped.size(), 1);
}

TEST_F(PreviewPlayWndTest, ABrokenStreamShowsTheLostLookUntilItsPictureComesBack)
{
    CPreviewPlayWnd wnd(Ui(), 0);
    const CHandle<CStream> hStream = ShownWindowCamera(wnd);
    ASSERT_FALSE(hStream.Empty());
    const unsigned int lsh = static_cast<unsigned int>(hStream->GetStreamInfo().LSH);
    // Without a picture a broken-stream report changes nothing.
    wnd.UpdatePreviewState(CBasePreview::PREVIEW_STATE_CONNECT_FAILED, lsh);
    EXPECT_FALSE(wnd.IsStreamLost());

    QSignalSpy started(&wnd, &CPreviewPlayWnd::PreviewStartSig);
    ASSERT_TRUE(wnd.StartPreview(hStream));
    ASSERT_TRUE(WaitForSignal(started));
    EXPECT_FALSE(wnd.IsStreamLost());
    // The engine's reports as the bridge passes them on.
    wnd.UpdatePreviewState(CBasePreview::PREVIEW_STATE_CONNECT_FAILED, lsh);
    EXPECT_TRUE(wnd.IsStreamLost());
    EXPECT_FALSE(wnd.toolTip().isEmpty());
    wnd.UpdatePreviewState(CBasePreview::PREVIEW_STATE_CONNECTED, lsh);
    EXPECT_FALSE(wnd.IsStreamLost());
    EXPECT_TRUE(wnd.toolTip().isEmpty());

    // A stop clears the look too.
    wnd.UpdatePreviewState(CBasePreview::PREVIEW_STATE_CONNECT_FAILED, lsh);
    ASSERT_TRUE(wnd.IsStreamLost());
    wnd.StopPreview();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !wnd.IsStreamLost(); }, 15000));
}

// A double click on a zero channel's window, and the window goes while the device holds the
// read of the zoom state that the change starts with: no zoom reaches the device.
TEST_F(PreviewPlayWndTest, AZeroChannelZoomWhoseWindowWentSendsNothing)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CDevice> hDevice;
    const CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    CHandle<CChannel> hZero;
    for (const CHandle<CChannel>& hChannel : channels) {
        if (hChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO)
            hZero = hChannel;
    }
    ASSERT_FALSE(hZero.Empty());
    const CHandle<CStream> hZeroStream = hStream->GetGroup()->AddStream(hZero, -1);
    ASSERT_FALSE(hZeroStream.Empty());
    auto pWnd = std::make_unique<CPreviewPlayWnd>(Ui(), 0);
    pWnd->resize(352, 288);
    pWnd->show();
    QSignalSpy started(pWnd.get(), &CPreviewPlayWnd::PreviewStartSig);
    ASSERT_TRUE(pWnd->StartPreview(hZeroStream));
    ASSERT_TRUE(WaitForSignal(started));
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());

    const auto calls = [](const char* key) {
        return Site().Simulator().Calls(QStringLiteral("DVR-1"), QLatin1String(key));
    };
    const auto unstall =
        qScopeGuard([] { Site().Simulator().SetCommandStalled("DVR-1", "get:1107", false); });
    const int held = calls("held:get:1107");
    const int zooms = calls("set:1106");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "get:1107", true));
    QFrame* pFrame = pWnd->GetVideoFrame();
    const QPointF at(pFrame->rect().center());
    QMouseEvent click(QEvent::MouseButtonDblClick, at, pFrame->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pFrame, &click);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return calls("held:get:1107") > held; }, 10000));
    pWnd.reset();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "get:1107", false));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
    EXPECT_EQ(calls("set:1106"), zooms) << "the zoom reached the device";
}
