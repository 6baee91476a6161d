// The event search page against the simulator, and the play window's and the download
// dialog's reactions to their player's and downloader's states.
#include "EventSearchFixture.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Playback/PlaybackEvent/PlaybackEvent.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/StreamDownloader/StreamDownloader.h"
#include "support/TestEnvironment.h"
#include "ui/AlarmEvent/AlarmInputModel.h"
#include "ui/AlarmEvent/EventPlaybackPlayWnd.h"
#include "ui/AlarmEvent/EventSearch.h"
#include "ui/Public/Async/PlayerControl.h"
#include "support/EventLoopGapProbe.h"
#include "support/ScreenShot.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/Async/PlayerControl.h"
#include "ui/AlarmEvent/EventSearchDownLoad.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/StreamDownloaderEvent.h"
#include "ui/ClientConfig/StreamPlayerEvent.h"
#include "ui/PlayFrame/PlayWndGroup.h"
#include "ui/Public/IntervalSlider.h"
#include "ui/Public/VideoSlider.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/ModelMgr.h"

#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/Table/TableView.h"

#include <QAction>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSlider>
#include <QTest>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QRadioButton>
#include <QToolButton>

#include <memory>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Gives a full hour of the previous day in local time. The current date is read anew at each call,
// so two calls on either side of midnight are a day apart.
QDateTime Yesterday(int hour)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, 0, 0));
}

// Sends a player's state to the window as the player's notification would.
void SendPlayerState(CEventPlaybackPlayWnd& window, int state)
{
    qVantic::CStreamPlayerEvent event = qVantic::CStreamPlayerEvent::WithState(state, -1);
    // sendEvent delivers at once, before it returns, so a test can check the window on the very
    // next line without turning the event loop.
    QCoreApplication::sendEvent(&window, &event);
}

// Walks one window through a playback's states and checks after each which controls it offers. The
// window is put fourth in its group on purpose: its title and its signals both carry its place,
// and a first window would hide a mix-up of the two ways of counting.
TEST_F(CEventUiTest, PlayWindowFollowsItsPlayersStates)
{
    // Locals go in reverse order, so the events and the group, declared ahead of the windows,
    // outlive every window that refers to them.
    CPlaybackEvent events;
    CPlayWndGroup group;
    CEventPlaybackPlayWnd others[3] = {CEventPlaybackPlayWnd(m_ui), CEventPlaybackPlayWnd(m_ui),
                                       CEventPlaybackPlayWnd(m_ui)};
    CEventPlaybackPlayWnd window(m_ui);
    group.SetWnds({&others[0], &others[1], &others[2], &window});
    window.SetPlaybackEvent(&events);
    // The title counts windows from one and the signals from zero: this window is 04 here and 3 in
    // the signal arguments checked further down.
    EXPECT_EQ(window.GetTitlePrefix(), QStringLiteral(" Window04:"));
    window.SetTitleNames(QStringLiteral("Site"), QStringLiteral("Door"));
    QSignalSpy voiceEnabled(&window, &CEventPlaybackPlayWnd::SignalVoiceEnableChanded);

    // The steps build on each other and must keep their order. The capture column stands for the
    // capture button and the snapshot action alike, the record column for the record and the sound
    // buttons. A pause or a single frame takes away only capture; recording and sound stay until
    // the stop.
    struct Step {
        int state;
        bool userPause;
        bool capture;
        bool record;
        const char* remark;
    } steps[] = {
        {CStreamPlayer::STATE_STARTED, false, true, true, ""},
        {CStreamPlayer::STATE_PAUSED, false, false, true, "Synchronizing"},
        {CStreamPlayer::STATE_RESUMED, false, true, true, ""},
        {CStreamPlayer::STATE_PAUSED, true, false, true, ""},
        {CStreamPlayer::STATE_NORMAL, false, true, true, ""},
        {CStreamPlayer::STATE_ONE_FRAME, false, false, true, ""},
        {CStreamPlayer::STATE_NORMAL, false, true, true, ""},
        {CStreamPlayer::STATE_STOPPED, false, false, false, ""},
    };
    for (const Step& step : steps) {
        // The same paused state reads in two ways. Without OnPause before it, as in the second
        // step, the window explains the pause with "Synchronizing"; after the user's own pause, as
        // in the fourth, the remark stays empty.
        if (step.userPause)
            window.OnPause();
        SendPlayerState(window, step.state);
        EXPECT_EQ(window.CaptureButton()->isEnabled(), step.capture) << step.state;
        EXPECT_EQ(window.SnapshotAction()->isEnabled(), step.capture) << step.state;
        EXPECT_EQ(window.RecordButton()->isEnabled(), step.record) << step.state;
        EXPECT_EQ(window.SoundButton()->isEnabled(), step.record) << step.state;
        EXPECT_EQ(window.GetStateRemark(), QString::fromLatin1(step.remark)) << step.state;
    }
    EXPECT_EQ(window.GetTitle(), QStringLiteral(" Window04:Site Door"));
    // Eight states give only two signals, because sound is switched on by the start and off by the
    // stop, and the steps between leave it as it is. A signal repeated at every state would fail
    // here.
    ASSERT_EQ(voiceEnabled.count(), 2);
    EXPECT_EQ(voiceEnabled.at(0), (QList<QVariant>{3, true}));
    EXPECT_EQ(voiceEnabled.at(1), (QList<QVariant>{3, false}));
    EXPECT_EQ(window.TimeLabel()->text(), QStringLiteral("0000-00-00 00:00:00"));

    // Clip and sound states change the look of their controls.
    SendPlayerState(window, CStreamPlayer::STATE_CLIP_STARTED);
    EXPECT_EQ(window.RecordAction()->text(), QStringLiteral("Stop Recording"));
    SendPlayerState(window, CStreamPlayer::STATE_CLIP_ENDED);
    EXPECT_EQ(window.RecordAction()->text(), QStringLiteral("Start Recording"));
    // This spy is set up only now, so its single entry can come from nothing but the sound state
    // sent next.
    QSignalSpy soundState(&window, &CEventPlaybackPlayWnd::SignalVoiceStateChanged);
    SendPlayerState(window, CStreamPlayer::STATE_SOUND_OPENED);
    EXPECT_EQ(window.SoundAction()->text(), QStringLiteral("Close Sound"));
    ASSERT_EQ(soundState.count(), 1);
    EXPECT_EQ(soundState.at(0), (QList<QVariant>{3, true}));

    // Other events of the same type are not the player's.
    QEvent stranger(QEvent::Type(QEvent::User));
    QCoreApplication::sendEvent(&window, &stranger);
    EXPECT_EQ(window.SoundAction()->text(), QStringLiteral("Close Sound"));

    // Without a camera the window offers nothing.
    window.OnDownLoad();
    window.OnSnapshot();
    window.OnRecord();
    EXPECT_EQ(window.DownloadDialog(), nullptr);
    // Takes the window off the local events object while both still exist.
    window.SetPlaybackEvent(nullptr);
}

// Sends a downloader's state to the dialog as its queued notification would arrive.
void SendDownloaderState(CEventSearchDownLoad& dialog, int state, int current, int ended,
                         const char* path = "")
{
    tagClipFileData file;
    // qstrncpy cuts a path that is too long and ends the copy with a zero in any case, so the
    // default empty path arrives as an empty string and not as leftover bytes.
    qstrncpy(file.FilePath, path, sizeof file.FilePath);
    qVantic::CStreamDownloaderEvent event =
        qVantic::CStreamDownloaderEvent::WithState(state, file, current, ended);
    dialog.OnStreamDownloaderEvent(event);
}

// Plays the downloader's part by hand: the dialog gets the states of a download of three files, of
// which one completes, one is stopped halfway and one never starts. No device and no real transfer
// are involved, so each table text can be checked right after its state.
TEST_F(CEventUiTest, DownloadDialogFollowsItsDownloadersStates)
{
    // The store owns the event files and the list only lends their addresses to the dialog. It is
    // declared before the dialogs and so outlives them.
    std::vector<std::unique_ptr<CDVREventFile>> store;
    QList<CPlaybackFile*> files;
    for (int k = 0; k < 5; ++k) {
        // The events begin ten minutes apart and last ten seconds: for k = 4 the start is 06:00:00
        // plus 2400 seconds, which is 06:40:00, and the end is 06:40:10.
        const int64_t start = Yesterday(6).toSecsSinceEpoch() + 600 * k;
        store.push_back(std::make_unique<CDVREventFile>(start, start + 10));
        files.append(store.back().get());
    }
    CStreamDownloader downloader;
    QToolButton switchButton;
    QMenu channelMenu;
    // The dialog gets pointers to the channel switch's button and menu, which it disables during a
    // download and enables again afterwards. Both have to live longer than the dialog.
    tagChannelSwitchCtrl switchCtrl{nullptr, &switchButton, &channelMenu};
    CEventSearchDownLoad dialog(m_ui, &switchCtrl, files, &downloader,
                                QStringLiteral(" Window01:Site Door"), nullptr);
    QStandardItemModel* pModel = dialog.Model();
    ASSERT_EQ(pModel->rowCount(), 5);
    EXPECT_EQ(pModel->item(0, 1)->text(), Yesterday(6).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_FALSE(dialog.DownloadButton()->isEnabled());
    // The Download button follows the check boxes: one checked row is enough to enable it, and
    // clearing the last one disables it again.
    pModel->item(4, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.DownloadButton()->isEnabled());
    pModel->item(4, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.DownloadButton()->isEnabled());

    // Rows 2 to 4 checked; the downloader has no source, so only the list is taken.
    for (int row = 1; row < 4; ++row)
        pModel->item(row, 0)->setCheckState(Qt::Checked);
    dialog.OnDownLoad();

    // The index in a state counts within the files taken for download, not within the table. As
    // row 0 was left unchecked, index 0 means table row 1, index 1 row 2 and index 2 row 3.
    SendDownloaderState(dialog, CStreamDownloader::StateFileStart, 0, -1);
    SendDownloaderState(dialog, CStreamDownloader::StateDownloadStart, 0, -1);
    EXPECT_FALSE(switchButton.isEnabled());
    EXPECT_FALSE(channelMenu.isEnabled());
    EXPECT_FALSE(dialog.DownloadButton()->isEnabled());
    EXPECT_TRUE(dialog.StopButton()->isEnabled());
    EXPECT_EQ(pModel->item(1, 3)->text(), QStringLiteral("Downloading"));
    // A finished file loses its check mark, so pressing Download again would not fetch it a second
    // time.
    SendDownloaderState(dialog, CStreamDownloader::StateFileEnd, 0, 0, "/tmp/a.mp4");
    EXPECT_EQ(pModel->item(1, 3)->text(), QStringLiteral("Download Completed"));
    EXPECT_EQ(pModel->item(1, 0)->checkState(), Qt::Unchecked);
    SendDownloaderState(dialog, CStreamDownloader::StateFileStart, 1, 0);
    // No file is current any more, hence -1, and the ended index 1 names the file that was cut
    // short. Its row turns to "Manual Stop", while row 3, whose turn never came, keeps "Wait".
    SendDownloaderState(dialog, CStreamDownloader::StateDownloadStop, -1, 1, "/tmp/b.mp4");
    EXPECT_EQ(pModel->item(2, 3)->text(), QStringLiteral("Manual Stop"));
    EXPECT_EQ(pModel->item(3, 3)->text(), QStringLiteral("Wait"));
    EXPECT_TRUE(switchButton.isEnabled());
    EXPECT_TRUE(channelMenu.isEnabled());
    EXPECT_FALSE(dialog.StopButton()->isEnabled());
    // Rows 3 and 4 are still checked.
    EXPECT_TRUE(dialog.DownloadButton()->isEnabled());

    // Indexes outside the running download change nothing.
    SendDownloaderState(dialog, CStreamDownloader::StateFileEnd, 7, 7);
    SendDownloaderState(dialog, CStreamDownloader::StateDownloadException, -1, 9);
    EXPECT_EQ(pModel->item(3, 3)->text(), QStringLiteral("Wait"));

    CEventSearchDownLoad empty(m_ui, &switchCtrl, {}, &downloader, QString(), nullptr);
    EXPECT_EQ(empty.Model()->rowCount(), 0);
    EXPECT_FALSE(empty.DownloadButton()->isEnabled());
}

TEST_F(EventSearchPageTest, AlarmInputSearchListsTheEventsAndPlaysFourWindows)
{
    // The choice of event type swaps the camera list for the alarm input list, so it has to come
    // before a row is picked there.
    Child<QRadioButton>("m_pRBtnInput")->setChecked(true);
    EXPECT_TRUE(Child<CComboBox>("m_pCmbStream")->isHidden());
    EXPECT_FALSE(Child<CComboBox>("m_pCmbIO")->isHidden());
    const int row = AlarmInRow(32);
    // AlarmInRow gives -1 when no row names the input. Ending here keeps a missing input from
    // showing up later as a puzzling search result.
    ASSERT_GE(row, 0);
    Child<CComboBox>("m_pCmbIO")->setCurrentIndex(row);
    SetPeriod(Yesterday(6), Yesterday(8));
    Search();
    ASSERT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 2);
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetItemText(0, 1), QStringLiteral("Alarm Input"));
    EXPECT_EQ(m_pPage->GetSearchKind(), CEventSearch::SearchAlarmIn);
    // An alarm input is not tied to one camera: its search fills four windows with four channels,
    // where the motion search further down plays only the camera it was made for.
    EXPECT_EQ(m_pPage->PlayedChannels(), (QList<int>{1, 2, 33, 34}));
    EXPECT_TRUE(Child<QToolButton>("m_pBtnPlay")->isEnabled());
    EXPECT_TRUE(m_pPage->Window(2)->GetTitle().startsWith(QStringLiteral(" Window03:Site ")));

    // Play from the first event's row; the players answer on the player control.
    auto settle = [&] {
        ASSERT_TRUE(WaitUntil([&] { return m_pPage->PlaybackControl()->Pending() == 0; }, 30000));
        QCoreApplication::processEvents();
    };
    m_pPage->OnPlay();
    settle();
    EXPECT_TRUE(m_pPage->PlaybackEvent().IsPlaying());
    EXPECT_TRUE(m_pPage->UpdateTimer()->isActive());
    EXPECT_FALSE(Child<QToolButton>("m_pBtnPlay")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>("m_pBtnPause")->isEnabled());
    // The capture button follows the states that the window's own player reports, not the end of
    // the calls on the player control, so it needs a wait of its own after settle.
    ASSERT_TRUE(WaitUntil([&] { return m_pPage->Window(3)->CaptureButton()->isEnabled(); },
                          20000));
    VanticTest::SaveScreenShot(m_pPage.get(), "event-search-playing");
    m_pPage->OnPause();
    settle();
    EXPECT_TRUE(Child<QToolButton>("m_pBtnPlay")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>("m_pBtnPause")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>("m_pBtnStepPlay")->isEnabled());
    m_pPage->OnStopAll();
    settle();
    EXPECT_FALSE(m_pPage->PlaybackEvent().IsPlaying());
    EXPECT_FALSE(m_pPage->UpdateTimer()->isActive());
    EXPECT_FALSE(Child<QToolButton>("m_pBtnStop")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>("m_pBtnPlay")->isEnabled());
}

// Covers the time between asking the players to start and the device's answer. In that time no
// player is playing yet, which the page must not take for the end of playback, and a stop must
// still win over the start it overtakes.
TEST_F(EventSearchPageTest, AStartTheDeviceHasNotAnsweredKeepsThePlayStateAndAStopMeanwhileEndsIt)
{
    Child<QRadioButton>("m_pRBtnInput")->setChecked(true);
    const int row = AlarmInRow(32);
    ASSERT_GE(row, 0);
    Child<CComboBox>("m_pCmbIO")->setCurrentIndex(row);
    SetPeriod(Yesterday(6), Yesterday(8));
    Search();
    ASSERT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 2);

    // The players wait on the stalled device while the position timer keeps ticking: the
    // page stays in its playing state instead of reading "not playing yet" as stopped.
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-E", true));
    QTimer* pTimer = m_pPage->UpdateTimer();
    int ticks = 0;
    QObject::connect(pTimer, &QTimer::timeout, m_pPage.get(), [&ticks] { ++ticks; });
    m_pPage->OnPlay();
    // The second tick proves that the position timer survived a first one while the start was
    // still open. The wait also ends when the timer stops, so a failure shows in the next check at
    // once instead of after the full timeout.
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 2 || !pTimer->isActive(); }, 10000));
    EXPECT_TRUE(pTimer->isActive());
    EXPECT_FALSE(Child<QToolButton>("m_pBtnPlay")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>("m_pBtnPause")->isEnabled());

    // Stop before the start answered: it runs behind the start, so nothing keeps playing.
    m_pPage->OnStopAll();
    // The button changes as soon as the stop is asked for, while the device is still stalled; the
    // stop itself has to wait for the start ahead of it.
    EXPECT_FALSE(Child<QToolButton>("m_pBtnStop")->isEnabled());
    Site().Simulator().SetStalled("DVR-E", false);
    ASSERT_TRUE(WaitUntil([&] { return m_pPage->PlaybackControl()->Pending() == 0; }, 30000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pPage->PlaybackEvent().IsPlaying());
    EXPECT_FALSE(pTimer->isActive());
    EXPECT_TRUE(Child<QToolButton>("m_pBtnPlay")->isEnabled());
}

TEST_F(EventSearchPageTest, TheSpeedSliderPlaysTheEventsFaster)
{
    Child<QRadioButton>("m_pRBtnInput")->setChecked(true);
    Child<CComboBox>("m_pCmbIO")->setCurrentIndex(AlarmInRow(32));
    SetPeriod(Yesterday(6), Yesterday(8));
    Search();
    ASSERT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 2);
    m_pPage->OnPlay();
    CPlaybackEvent& playback = m_pPage->PlaybackEvent();
    // The speed is changed only once the playing time has moved, so that the change meets players
    // that are really running.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return playback.GetPlayingTime() > 0;
    }, 20000));

    // The operator drags the slider towards "4x" and lets go; it snaps to that speed.
    CIntervalSlider* pSpeed = Child<CIntervalSlider>("m_pSlider");
    QSlider* pSlider = pSpeed->Slider();
    // Aims three pixels short of the five-sixths mark, so only snapping can bring the value there.
    // With a width of 300 the click lands at 247 and the mark is at 250.
    const QPoint towardsFourTimes(pSlider->width() * 5 / 6 - 3, pSlider->height() / 2);
    // The middle button puts a QSlider's handle at the clicked point, while in many styles a left
    // click would move it only by a page step.
    QTest::mouseClick(pSlider, Qt::MiddleButton, Qt::NoModifier, towardsFourTimes);
    EXPECT_EQ(pSlider->value(), pSlider->maximum() * 5 / 6);
    // The speed goes to the players on the page's player control.
    ASSERT_TRUE(WaitUntil([&] { return m_pPage->PlaybackControl()->Pending() == 0; }, 15000));
    // The players keep a speed level and not a factor: level 2 is the slider's "4x". All four
    // windows must have it, since they play the same event side by side.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(playback.GetPlayer(slot)->GetSpeed(), 2) << slot;

    // The device is told the pace, not only the decoders.
    const auto playsAtFourTimes = [] {
        int count = 0;
        for (const QJsonValue& entry : Site().Simulator().Status().value("devices").toArray()) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() != QLatin1String("DVR-E"))
                continue;
            for (const QJsonValue& value : status.value("playSpeedLevels").toArray())
                count += value.toInt() == 2 ? 1 : 0;
        }
        return count;
    };
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return playsAtFourTimes() >= 1;
    }, 15000));
    m_pPage->OnStopAll();
}

// Finds four events first and then uses them as a marker: rows still there mean that a search was
// refused at its criteria, rows gone mean that it got past them.
TEST_F(EventSearchPageTest, MotionSearchOfOneCameraAndRefusedCriteria)
{
    // Camera row 1 of the group is channel 2.
    Child<CComboBox>("m_pCmbStream")->setCurrentIndex(1);
    SetPeriod(Yesterday(6), Yesterday(8));
    Search();
    ASSERT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 4);
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetItemText(0, 1), QStringLiteral("Motion Detection"));
    EXPECT_EQ(m_pPage->PlayedChannels(), QList<int>{2});
    EXPECT_TRUE(m_pPage->IsChannelsMatched());

    struct Case {
        const char* name;
        QDateTime start;
        QDateTime end;
    } refused[] = {
        {"end before start", Yesterday(8), Yesterday(6)},
        {"one second over a day", Yesterday(0), Yesterday(0).addSecs(86400)},
    };
    for (const Case& c : refused) {
        SetPeriod(c.start, c.end);
        // The refusal falls within the call itself, so the rows are checked right after it and not
        // through Search, which waits for a busy view to go.
        m_pPage->OnSearchEvent();
        // Refused before anything was cleared.
        EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 4) << c.name;
    }

    // The zero channel is the group's last camera.
    Child<CComboBox>("m_pCmbStream")->setCurrentIndex(Child<CComboBox>("m_pCmbStream")->count() - 1);
    // From midnight, 86399 seconds reach 23:59:59, one second less than the period refused above,
    // so a whole day is accepted. The search still finds nothing to run on for the zero channel,
    // but by then the old rows have been cleared.
    SetPeriod(Yesterday(0), Yesterday(0).addSecs(86399));
    m_pPage->OnSearchEvent();
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 0);
    EXPECT_EQ(m_pPage->GetSearchKind(), CEventSearch::SearchNone);
    EXPECT_FALSE(Child<QToolButton>("m_pBtnPlay")->isEnabled());
}

// The login and the search wait on the device in the search thread: the busy view shows
// at once, the page paints on, and Cancel ends the wait at once without results.
TEST_F(EventSearchPageTest, SearchOfAStalledDeviceShowsTheBusyViewAndCancelEndsIt)
{
    Child<CComboBox>("m_pCmbStream")->setCurrentIndex(1);
    SetPeriod(Yesterday(6), Yesterday(8));
    // Logging out first makes the search log in again, so it is already held up at the login when
    // the device stalls.
    m_hDevice->Logout();
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-E", true));
    VanticTest::CEventLoopGapProbe probe;
    // The end condition is never met, so the probe watches the event loop for its whole time and
    // returns false, which is the expected result here.
    EXPECT_FALSE(probe.Run([&] { m_pPage->OnSearchEvent(); }, [] { return false; }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    ChaseDialog* pBusy = m_pPage->BusyView();
    ASSERT_NE(pBusy, nullptr);
    EXPECT_TRUE(pBusy->isVisible());
    // The busy view may be deleted once the cancel is handled, so from here on the test asks the
    // page for it and no longer uses the pointer.
    probe.Run([&] { pBusy->reject(); }, [&] { return m_pPage->BusyView() == nullptr; }, 10000);
    EXPECT_EQ(m_pPage->BusyView(), nullptr);
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 0);

    // Once the device answers and the cancelled search has ended, a search runs again.
    Site().Simulator().SetStalled("DVR-E", false);
    // The cancelled search can still be winding down behind the page after its busy view has gone.
    // When it has ended, the table must still be empty: rows found after the cancel are not to
    // appear.
    ASSERT_TRUE(WaitUntil([&] { return !m_pPage->IsWindingDown(); }, 30000));
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 0);
    Search();
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 4);
}

TEST_F(EventSearchPageTest, LogoutOfTheSearchedDeviceClearsTheSearch)
{
    Child<CComboBox>("m_pCmbStream")->setCurrentIndex(0);
    SetPeriod(Yesterday(6), Yesterday(8));
    Search();
    ASSERT_GT(Child<CTableView>("m_pTableEvent")->GetRowCount(), 0);
    m_hDevice->Logout();
    // The page learns of the logout through the event loop, so the clearing is waited for. Once
    // the search kind is back to none, the rows and the played channels must be gone with it.
    ASSERT_TRUE(WaitUntil([&] { return m_pPage->GetSearchKind() == CEventSearch::SearchNone; }));
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 0);
    EXPECT_TRUE(m_pPage->PlayedChannels().isEmpty());
}

// The events one user found are not the next user's to see: a user switch clears them.
TEST_F(EventSearchPageTest, AUserSwitchClearsTheLastUsersSearch)
{
    Child<CComboBox>("m_pCmbStream")->setCurrentIndex(0);
    SetPeriod(Yesterday(6), Yesterday(8));
    Search();
    ASSERT_GT(Child<CTableView>("m_pTableEvent")->GetRowCount(), 0);
    // Calls the page's two steps of a user switch directly, the logout and then the update of
    // rights. The results are checked without a wait, so they have to be cleared by the time these
    // calls return.
    m_pPage->OnUserLogout();
    m_pPage->UpdateRight();
    EXPECT_EQ(Child<CTableView>("m_pTableEvent")->GetRowCount(), 0);
    EXPECT_EQ(m_pPage->GetSearchKind(), CEventSearch::SearchNone);
}

} // namespace

namespace {

// Reads the screens' sources as text and looks up every image path they name. A misspelt or
// unlisted image would otherwise only show as an empty icon at run time, with no build error.
TEST(EventSearchImages, EveryImageTheEventScreensNameIsCompiledIn)
{
    // The slash after the colon is optional, so both ":/images/a.png" and ":images/a.png" are
    // found.
    static const QRegularExpression path(R"(:/?images/[A-Za-z0-9_/.\-]+\.(?:png|gif|svg))");
    int named = 0;
    for (const char* name : {"EventSearch.cpp", "EventSearch.ui", "EventPlaybackPlayWnd.cpp",
                             "EventSearchDownLoad.cpp"}) {
        QFile file(SourceDir() + "/src/ui/AlarmEvent/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QRegularExpressionMatchIterator it = path.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext()) {
            const QString image = it.next().captured(0);
            ++named;
            // Paths that begin with a colon are looked up by QFile in the resources built into the
            // program, not on disk.
            EXPECT_TRUE(QFile::exists(image)) << name << ": " << image.toStdString();
        }
    }
    // Guards against a pattern or a source that no longer matches: with no path found, the loop
    // above would pass without checking anything. A path named twice counts twice.
    EXPECT_GT(named, 20);
}

} // namespace
