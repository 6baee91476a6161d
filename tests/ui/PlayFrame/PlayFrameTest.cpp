// Play frames and the bridges that carry preview, talk and sound states to them, against
// the simulated site.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "support/EventLoopGapProbe.h"

#include "ui/PlayFrame/BasePlayFrame.h"
#include "ui/PlayFrame/PlayWndBottom.h"
#include "ui/Public/VideoSlider.h"
#include "ui/PlayFrame/PlayerFrame.h"
#include "ui/PlayFrame/PreviewPlayFrame.h"
#include "ui/PlayFrame/VoiceCtrl.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/MediaCore/Sound/SoundControler.h"
#include "ui/BusinessRelated/Starters.h"

#include <QFile>
#include <QThread>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

// Adds two helpers to the business fixture. The tool bar switch is written to the parameters of a
// singleton and not to a frame, so a test that depends on it sets it first.
class PlayFrameTest : public CBusinessTest
{
protected:
    // A frame previewing a camera of the site (rendering into no window).
    bool StartFrame(CBasePreviewPlayFrame& frame, const CHandle<CStream>& hStream)
    {
        // A refused start fails at once, because && skips the wait. After an accepted start the
        // playing stream is polled for up to 10 s, since the preview may come up only after
        // g_StartPreview has returned.
        return g_StartPreview(Ui(), frame.GetStreamMgr()->GetPreviewStream(), hStream, 0, nullptr)
               && WaitUntil([&] { return !frame.GetPlayingStream().Empty(); }, 10000);
    }
    static void SetToolBarEnabled(bool enabled)
    {
        CSystemParamMgr::GetInstance()->GetSystemParam()->SetIsEnableToolBar(enabled);
    }
};

// The states a bridge relays, in order.
struct RelayedStates
{
    // The lambda keeps `this` while the connection lasts as long as mgr, so the recorder must stay
    // at its address for as long as mgr can still emit.
    explicit RelayedStates(CPreviewStreamMgr& mgr)
    {
        // A direct connection runs the lambda inside the emit, so both vectors are complete when
        // Notify returns and no event loop is needed. Entry i of states belongs to entry i of
        // lshs.
        QObject::connect(&mgr, &CPreviewStreamMgr::UpdatePlayStateSig, &mgr,
                         [this](CPreviewStreamMgr::StateType state, unsigned int lsh) {
                             states.push_back(state);
                             lshs.push_back(lsh);
                         },
                         Qt::DirectConnection);
    }
    std::vector<int> states;
    std::vector<unsigned int> lshs;
};

} // namespace

TEST_F(PlayFrameTest, SelectionBorderNamesTheFrame)
{
    // The client's style sheet draws the border, here from a host of the frame.
    QFile sheet(":/qss/Vantic.qss");
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    QWidget host;
    host.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // The host owns the frame and deletes it at the end of the test.
    CBasePlayFrame& frame = *new CBasePlayFrame(&host);
    frame.setObjectName("PlaybackWnd3");
    frame.resize(80, 60);
    // Samples the leftmost pixel column at half of the 60 pixel height. The video area starts at
    // (1, 1), so column 0 shows the border and not the video.
    const auto border = [&frame] { return frame.grab().toImage().pixelColor(0, 30); };
    const QColor before = border();
    // Until the first SetSelected the border has neither of the two colours. A frame that was
    // never selected therefore differs from one set to 0, which turns black below.
    EXPECT_NE(before, QColor(Qt::black));
    EXPECT_NE(before, QColor(Qt::yellow));
    frame.SetSelected(1);
    EXPECT_EQ(border(), QColor(Qt::yellow));
    // (40, 30) is the centre of the 80 x 60 frame: selecting must colour the border only and not
    // fill the inside with yellow.
    EXPECT_EQ(frame.grab().toImage().pixelColor(40, 30), QColor(77, 82, 86));
    EXPECT_TRUE(frame.IsSelected());
    frame.SetSelected(0);
    EXPECT_EQ(border(), QColor(Qt::black));
    EXPECT_FALSE(frame.IsSelected());
    EXPECT_EQ(frame.GetVideoArea()->pos(), QPoint(1, 1));
    EXPECT_EQ(frame.GetVideoArea()->focusPolicy(), Qt::StrongFocus);
    EXPECT_NE(frame.GetVideoWinId(), WId(0));
}

TEST_F(PlayFrameTest, PlayerFrameBarFollowsTheMouseWhenEnabled)
{
    CPlayerFrame frame(Ui());
    frame.resize(320, 240);
    frame.show();
    int shown = 0;
    int hidden = 0;
    QObject::connect(&frame, &CPlayerFrame::SignalShow, [&] { ++shown; });
    QObject::connect(&frame, &CPlayerFrame::SignalHide, [&] { ++hidden; });
    // The bar keeps one pixel free at the left, right and bottom: 320 - 2 = 318 wide, and its top
    // is at 240 - 1 - 28 = 211, so it covers rows 211 to 238 and leaves row 239.
    EXPECT_EQ(frame.GetToolBar()->geometry(), QRect(1, 240 - 1 - 28, 318, 28));

    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    SetToolBarEnabled(true);
    // sendEvent calls the handler before it returns, so the bar can be checked on the next line
    // without a real mouse move.
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(frame.GetToolBar()->isVisible());
    QCoreApplication::sendEvent(&frame, &leave);
    EXPECT_FALSE(frame.GetToolBar()->isVisible());
    EXPECT_EQ(std::make_pair(shown, hidden), std::make_pair(1, 1));

    // Switched off: never shown, but every leave still reports.
    SetToolBarEnabled(false);
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_FALSE(frame.GetToolBar()->isVisible());
    QCoreApplication::sendEvent(&frame, &leave);
    // The second enter leaves shown at 1, while the second leave raises hidden from 1 to 2.
    EXPECT_EQ(std::make_pair(shown, hidden), std::make_pair(1, 2));

    // Called while the setting is still off, so this path to the bar does not depend on the mouse
    // switch. isHidden reads the slider's own flag; a bar used on its own starts with that slider
    // hidden.
    frame.SetToolBarVisible(true);
    EXPECT_FALSE(frame.GetToolBar()->GetPlaySlider()->isHidden());
}

TEST_F(PlayFrameTest, PreviewFrameVideoAreaFillsIt)
{
    // Unlike CBasePlayFrame, whose video area starts at (1, 1), this frame leaves no margin. The 1
    // x 1 case would expose one, as a pixel lost on any side leaves nothing for the video.
    CPreviewPlayFrame frame(Ui());
    frame.show();
    for (const QSize size : {QSize(320, 240), QSize(17, 903), QSize(1, 1)}) {
        frame.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.GetVideoArea()->geometry(), frame.rect()) << size.width();
    }
}

TEST_F(PlayFrameTest, PlayingStreamOnlyWhilePreviewing)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewPlayFrame frame(Ui());
    // Assigning a stream is not enough: GetPlayingStream stays empty until the preview runs, and
    // is empty again as soon as StopPreview returns.
    frame.GetStreamMgr()->GetPreviewStream()->SetStream(hStream);
    EXPECT_TRUE(frame.GetPlayingStream().Empty());
    ASSERT_TRUE(StartFrame(frame, hStream));
    EXPECT_EQ(frame.GetPlayingStream(), hStream);
    frame.GetStreamMgr()->GetPreviewStream()->StopPreview();
    EXPECT_TRUE(frame.GetPlayingStream().Empty());
}

TEST_F(PlayFrameTest, StreamLostAndReconnectedAreRelayedOncePerOutage)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    const unsigned int lsh = static_cast<unsigned int>(hStream->GetStreamInfo().LSH);
    constexpr int kStopped = CBasePreview::PREVIEW_STATE_STOPPED;
    constexpr int kConnected = CBasePreview::PREVIEW_STATE_CONNECTED;
    constexpr int kLost = CBasePreview::PREVIEW_STATE_CONNECT_FAILED;
    constexpr int kRecord = CBasePreview::PREVIEW_STATE_RECORD_STARTED;

    struct Case
    {
        const char* name;
        std::vector<int> notified;
        std::vector<int> relayed;
    };
    // In the first case the first loss passes and opens an outage, the second is swallowed, the
    // first connect passes and closes it, and the second connect is swallowed. A connect without
    // an outage is dropped too. A stop passes and ends the outage, so the next loss is reported
    // again. Record states pass each time, even when repeated or during an outage.
    const Case cases[] = {
        {"lost twice, back once", {kLost, kLost, kConnected, kConnected}, {kLost, kConnected}},
        {"back without loss", {kConnected}, {}},
        {"stop re-arms", {kLost, kStopped, kLost}, {kLost, kStopped, kLost}},
        {"others pass", {kRecord, kRecord, kLost, kRecord}, {kRecord, kRecord, kLost, kRecord}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outage flag lives in the manager, so each case needs a fresh one; otherwise a loss
        // left open by one case would swallow the first loss of the next.
        CPreviewStreamMgr mgr;
        mgr.GetPreviewStream()->SetStream(hStream);
        RelayedStates relayed(mgr);
        for (int state : c.notified)
            mgr.GetPreviewStream()->Notify(state, 0);
        EXPECT_EQ(relayed.states, c.relayed);
        for (unsigned int relayedLsh : relayed.lshs)
            EXPECT_EQ(relayedLsh, lsh);
    }

    // Without a stream nothing is relayed, but the flag still moves.
    CPreviewStreamMgr empty;
    RelayedStates none(empty);
    empty.GetPreviewStream()->Notify(kLost, 0);
    EXPECT_FALSE(empty.IsStreamGood());
    empty.GetPreviewStream()->Notify(kConnected, 0);
    EXPECT_TRUE(empty.IsStreamGood());
    EXPECT_TRUE(none.states.empty());
}

TEST_F(PlayFrameTest, QueuedStatesReachTheGuiThread)
{
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStreamMgr mgr;
    std::vector<int> states;
    // Declared after states, so it is destroyed first. Qt then drops the connection and any call
    // still queued for it, and the lambda cannot write to a dead vector.
    QObject receiver;
    QObject::connect(&mgr, &CPreviewStreamMgr::UpdatePlayStateSig, &receiver,
                     [&](CPreviewStreamMgr::StateType state, unsigned int) {
                         EXPECT_EQ(QThread::currentThread(), qApp->thread());
                         states.push_back(state);
                     },
                     Qt::QueuedConnection);
    ASSERT_TRUE(g_StartPreview(Ui(), mgr.GetPreviewStream(), hStream, 0, nullptr));
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Queued calls run only when the receiver's thread processes events, so the predicate
            // does this itself before it looks. It searches the whole list because other states
            // may come before the started one.
            QCoreApplication::processEvents();
            return std::find(states.begin(), states.end(),
                             CBasePreview::PREVIEW_STATE_STARTED) != states.end();
        },
        10000));
    mgr.GetPreviewStream()->StopPreview();
}

TEST_F(PlayFrameTest, TalkStatesReachOnlyTheFrameOfTheTalkingCamera)
{
    CHandle<CStream> hTalking = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hTalking.Empty());
    CHandle<CDevice> hCamera = AddSiteDevice("IPC-1");
    ASSERT_TRUE(hCamera->Login());
    // The second camera belongs to another device but joins the group of the first, so sharing a
    // group must not be enough to receive its talk states.
    CHandle<CStream> hOther =
        hTalking->GetGroup()->AddStream(hCamera->GetChannelByChannelNo(1), -1);
    ASSERT_FALSE(hOther.Empty());
    CPreviewPlayFrame first(Ui());
    CPreviewPlayFrame second(Ui());
    ASSERT_TRUE(StartFrame(first, hTalking));
    ASSERT_TRUE(StartFrame(second, hOther));
    std::vector<int> firstStates;
    std::vector<int> secondStates;
    // Both frames are connected before the talk starts, so that its first state cannot be missed.
    QObject::connect(&first, &CBasePreviewPlayFrame::SignalUpdateTalkState,
                     [&](CSoundTalkMgr::StateType state, unsigned int) {
                         firstStates.push_back(state);
                     });
    QObject::connect(&second, &CBasePreviewPlayFrame::SignalUpdateTalkState,
                     [&](CSoundTalkMgr::StateType state, unsigned int) {
                         secondStates.push_back(state);
                     });

    // The talk starts on the device-call pool; its states tell the frame.
    ASSERT_TRUE(first.GetTalkMgr()->StartTalk(hTalking));
    EXPECT_TRUE(WaitUntil([&] { return first.GetTalkMgr()->IsTalking(hTalking); }, 10000));
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !firstStates.empty();
        },
        5000));
    EXPECT_EQ(firstStates.front(), VOICE_TALK_STATE_STARTED);
    // One more pass delivers anything still queued, so a state sent wrongly to the second frame
    // would arrive before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(secondStates.empty());

    // A talk notification without a camera reaches no frame.
    first.GetTalkMgr()->OnUpdateTalkState(VOICE_TALK_STATE_ENDED, static_cast<unsigned>(-1));
    // Still the single started state: it was reported once, and the ended state sent above was not
    // added.
    EXPECT_EQ(firstStates.size(), 1u);

    // Empty handles are no error.
    EXPECT_FALSE(first.GetTalkMgr()->StartTalk(CHandle<CStream>()));
    // Stopping nothing counts as success, while starting nothing is refused. Neither call may add
    // a row to m_pEvents.
    EXPECT_TRUE(first.GetTalkMgr()->StopTalk(CHandle<CStream>()));
    EXPECT_FALSE(first.GetTalkMgr()->IsTalking(CHandle<CStream>()));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pEvents->rowCount(), 0);

    EXPECT_TRUE(first.GetTalkMgr()->StopTalk(hTalking));
    // StopTalk may return before the talk has ended, so its end is polled.
    EXPECT_TRUE(WaitUntil([&] { return !first.GetTalkMgr()->IsTalking(hTalking); }, 10000));
    second.GetStreamMgr()->GetPreviewStream()->StopPreview();
    first.GetStreamMgr()->GetPreviewStream()->StopPreview();
}

TEST_F(PlayFrameTest, DestroyedFrameStopsTheTalkOfItsCamera)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 2, nullptr);
    ASSERT_FALSE(hStream.Empty());
    // The talk is started on the shared intercom and not through a frame, so the test can watch
    // how destroying a frame affects a talk which that frame did not start.
    CStreamVoiceIntercom* pTalk = CSingleton<CStreamVoiceIntercom>::GetInstance();
    // The device may still be closing the talk of an earlier test.
    ASSERT_TRUE(WaitUntil([&] { return pTalk->StartTalk(hStream); }, 10000));
    // A frame that no longer previews leaves the talk alone.
    {
        CPreviewPlayFrame frame(Ui());
        ASSERT_TRUE(StartFrame(frame, hStream));
        // This empties the playing stream, so the destructor at the end of the block finds no
        // camera whose talk it should stop.
        frame.GetStreamMgr()->GetPreviewStream()->StopPreview();
    }
    // The frame's stop, if any, runs on the device-call pool.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    EXPECT_TRUE(pTalk->IsTalking(hStream));
    // One that still previews the talking camera stops the talk.
    {
        CPreviewPlayFrame frame(Ui());
        ASSERT_TRUE(StartFrame(frame, hStream));
    }
    // Without this wait the check could run before the stop queued by the destructor, and still
    // see the talk.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    EXPECT_FALSE(pTalk->IsTalking(hStream));
}

TEST_F(PlayFrameTest, SoundOutputMovesBetweenBridges)
{
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewPlayFrame frame(Ui());
    ASSERT_TRUE(StartFrame(frame, hStream));
    const int port = frame.GetStreamMgr()->GetPreviewStream()->GetPlayPort();
    ASSERT_GE(port, 0);

    // Both bridges work on the same CSoundControler, so opening the sound through one takes it
    // away from the other.
    CVoiceCtrl first(*Ui().Module<CSoundControler>());
    CVoiceCtrl second(*Ui().Module<CSoundControler>());
    std::vector<std::pair<int, bool>> changes;
    QObject::connect(&first, &CVoiceCtrl::SoundStateChangedSig,
                     [&](bool open) { changes.emplace_back(1, open); });
    QObject::connect(&second, &CVoiceCtrl::SoundStateChangedSig,
                     [&](bool open) { changes.emplace_back(2, open); });

    // A negative port is refused without any signal.
    EXPECT_FALSE(first.OpenSound(-1));
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(first.OpenSound(port));
    ASSERT_TRUE(second.OpenSound(port));
    // The first open gives {1, true}. The second gives {1, false} and then {2, true}: the bridge
    // that loses the sound is told before the new one reports it open.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {2, true}}));
    EXPECT_FALSE(first.IsSoundOpen());
    EXPECT_TRUE(second.IsSoundOpen());

    changes.clear();
    // The first bridge no longer holds the sound, and its call must not disturb the second.
    // Setting a volume signals no state change.
    first.SetVolume(1000);
    second.SetVolume(2000);
    EXPECT_EQ(second.GetVolume(), 2000);
    EXPECT_TRUE(changes.empty());
    // Closing a bridge that has already lost the sound succeeds silently and leaves the other's
    // sound open, so {2, false} is the only change recorded.
    EXPECT_TRUE(first.CloseSound());
    EXPECT_TRUE(second.CloseSound());
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{2, false}}));
    frame.GetStreamMgr()->GetPreviewStream()->StopPreview();
}

TEST_F(PlayFrameTest, FinishedRecordingWithoutCameraLogsNothing)
{
    CPreviewPlayFrame frame(Ui());
    // No file finished yet: the record carries LSH -1.
    frame.OnRecordFileFinished();
    // Gives a notice that was posted and not shown at once the chance to appear before the text is
    // read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(NoticeText().isEmpty());
}
