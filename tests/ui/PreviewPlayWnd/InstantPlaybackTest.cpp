// Instant playback in a live play window against the simulated site: the start before now,
// play, pause and speed as the controller reports them, tags, the tag download dialog's
// life, and a window without a page that shows no messages.
#include "ui/BusinessRelated/BusinessFixture.h"
#include "ui/BusinessRelated/OperationLog.h"

#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "ui/LiveDialogs/RemoteSearchDownLoad.h"
#include "ui/PlayFrame/MainviewPreviewWndTop.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/PlayerControl.h"
#include "ui/Public/PushButton.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include "support/EventLoopGapProbe.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include <cstring>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

constexpr int kInstantSeconds = 120;

class InstantPlaybackTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetInstantPlaybackTime(
            kInstantSeconds));
        m_hStream = AddCamera("DVR-1", 1, nullptr);
        ASSERT_FALSE(m_hStream.Empty());
        m_pWnd = std::make_unique<CPreviewPlayWnd>(Ui(), 0);
        Wnd().resize(352, 288);
        Wnd().show();
        QSignalSpy started(&Wnd(), &CPreviewPlayWnd::PreviewStartSig);
        ASSERT_TRUE(Wnd().StartPreview(m_hStream));
        ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                    return !started.isEmpty(); }, 10000));
    }
    void TearDown() override
    {
        if (m_pWnd)
            m_pWnd->StopPreview();
        m_pWnd.reset();
        CBusinessTest::TearDown();
    }
    CPreviewPlayWnd& Wnd() const { return *m_pWnd; }

    // As the page does when the window enters playback: the day's recordings and tags.
    // The day of the instant time: in the minutes after midnight that is yesterday.
    void SearchToday()
    {
        CPlayBackSearch* pSearch = Wnd().GetPlayBackSearch();
        const QDate day = QDateTime::fromSecsSinceEpoch(Wnd().GetInstantStartTime()).date();
        ASSERT_TRUE(pSearch->StartSearch(m_hStream, day));
        pSearch->WaitSearchEnd();
    }
    bool WaitState(int state)
    {
        return WaitUntil([&] { QCoreApplication::processEvents();
                               return Wnd().GetPlaybackState() == state; }, 15000);
    }
    QAction* Entry(const QString& text) const
    {
        for (QAction* pAction : Wnd().GetPlaybackMenu()->actions()) {
            if (pAction->text() == text)
                return pAction;
        }
        return nullptr;
    }
    CPreviewPlayBottom* Bar() const { return Wnd().GetBottomBar(); }
    int OperationLogs(int type)
    {
        int count = 0;
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
            count += row.LogType == type ? 1 : 0;
        return count;
    }

    CHandle<CStream> m_hStream;
    std::unique_ptr<CPreviewPlayWnd> m_pWnd;
};

} // namespace

TEST(InstantPlaybackSpeedTest, SpeedStepsReadAsFactors)
{
    const std::pair<int, const char*> cases[] = {
        {-3, "1/8x"}, {-2, "1/4x"}, {-1, "1/2x"}, {0, "1x"}, {1, "2x"}, {2, "4x"}, {3, "8x"},
        {4, "x"},     {-4, "1/x"}};
    for (const auto& [step, text] : cases)
        EXPECT_EQ(CPreviewPlayWnd::SpeedText(step), QString::fromLatin1(text)) << step;
}

TEST_F(InstantPlaybackTest, PlaysFromTheInstantTimeAndFollowsTheControllersStates)
{
    QSignalSpy switched(&Wnd(), &CPreviewPlayWnd::SwitchToPlayBack);
    EXPECT_EQ(Wnd().GetPlaybackState(), 5);
    Wnd().SwitchPlayMode(1);
    ASSERT_TRUE(Wnd().IsPlaybackMode());
    EXPECT_EQ(switched.size(), 1);
    // Never from 1970: the configured time before now.
    const int64_t expected = QDateTime::currentSecsSinceEpoch() - kInstantSeconds;
    EXPECT_NEAR(static_cast<double>(Wnd().GetInstantStartTime()), static_cast<double>(expected),
                2.0);
    CPlaybackRemote* pRemote = Wnd().GetPlaybackRemote();
    ASSERT_NE(pRemote, nullptr);
    EXPECT_EQ(pRemote->GetStream(), m_hStream);
    SearchToday();

    // Play in the stopped state starts at the instant time; the face follows state 1.
    EXPECT_EQ(Bar()->m_pBtnPlaybackStartPlay->toolTip(), "Play");
    EXPECT_FALSE(Bar()->m_pBtnPlaybackStopPlay->isEnabled());
    Wnd().PlaybackStartPlay();
    ASSERT_TRUE(WaitState(1));
    EXPECT_TRUE(Wnd().IsPlaybackPlaying());
    EXPECT_EQ(Bar()->m_pBtnPlaybackStartPlay->toolTip(), "Pause");
    EXPECT_EQ(Entry("Pause"), Wnd().GetPlaybackMenu()->actions().value(0));
    for (QToolButton* pButton : {Bar()->m_pBtnPlaybackStopPlay, Bar()->m_pBtnPlaybackFast,
                                 Bar()->m_pBtnPlaybackSlow, Bar()->m_pBtnPlaybackFrame,
                                 Bar()->m_pBtnPlaybackSnapshot, Bar()->m_pBtnPlaybackRecord})
        EXPECT_TRUE(pButton->isEnabled()) << pButton->toolTip().toStdString();
    // A device recording takes tags.
    EXPECT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return Bar()->m_pBtnQuickAddTag->isEnabled(); }, 5000));
    EXPECT_TRUE(Wnd().GetPlaybackTimeTimer()->isActive());
    EXPECT_EQ(Wnd().GetPlaybackTimeTimer()->interval(), 500);
    EXPECT_TRUE(WaitUntil([&] { return pRemote->GetPlayingTime() >= 0; }, 10000));
    EXPECT_NEAR(static_cast<double>(pRemote->GetPlayingTime()), static_cast<double>(expected),
                30.0);
    // The picture is drawn by a child of the playback frame: switching the frame's updates
    // off would blank it, so only the frame's background stops.
    EXPECT_TRUE(Wnd().GetPlaybackFrame()->updatesEnabled());
    EXPECT_TRUE(Wnd().GetPlaybackFrame()->testAttribute(Qt::WA_OpaquePaintEvent));

    // A second press pauses, a third plays on at normal speed.
    Wnd().PlaybackStartPlay();
    ASSERT_TRUE(WaitState(8));
    EXPECT_EQ(Bar()->m_pBtnPlaybackStartPlay->toolTip(), "Normal Play");
    EXPECT_FALSE(Bar()->m_pBtnPlaybackFast->isEnabled());
    EXPECT_FALSE(Entry("Fast")->isEnabled());
    // A jump's state 2 leaves the stored state: the next press still resumes.
    REMOTE_PLAYBACK_DATA none;
    Wnd().UpdatePlaybackState(static_cast<CPlaybackRemote::StateType>(2), none,
                              static_cast<unsigned int>(m_hStream->GetStreamInfo().LSH));
    EXPECT_EQ(Wnd().GetPlaybackState(), 8);
    Wnd().PlaybackStartPlay();
    ASSERT_TRUE(WaitState(13));
    EXPECT_EQ(Bar()->m_pBtnPlaybackStartPlay->toolTip(), "Pause");
    EXPECT_TRUE(Bar()->m_pBtnPlaybackFast->isEnabled());

    Wnd().PlaybackFast();
    ASSERT_TRUE(WaitState(10));
    EXPECT_EQ(Wnd().GetTopBar()->m_pBtnSpeed->text(), "2x");

    // A quick tag lands on the device and the day's tags are searched again.
    Wnd().OnSlotQuickAddTag();
    // The tag goes out through the player control; the search follows its answer.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    Wnd().GetPlayBackSearch()->WaitSearchEnd();
    CPlayBackSearch::FileList tags;
    ASSERT_TRUE(Wnd().GetPlayBackSearch()->GetLabelFiles(tags));
    EXPECT_EQ(tags.size(), 1u);

    Wnd().PlaybackStopPlay();
    ASSERT_TRUE(WaitState(5));
    EXPECT_EQ(Bar()->m_pBtnPlaybackStartPlay->toolTip(), "Play");
    EXPECT_EQ(Wnd().GetPlaybackMenu()->actions().value(0)->text(), "Play");
    for (QToolButton* pButton : {Bar()->m_pBtnPlaybackStopPlay, Bar()->m_pBtnPlaybackFast,
                                 Bar()->m_pBtnQuickAddTag, Bar()->m_pBtnCustomAddTag})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->toolTip().toStdString();
    EXPECT_FALSE(Wnd().GetPlaybackTimeTimer()->isActive());
    EXPECT_TRUE(WaitUntil([&] { return OperationLogs(800) == 1 && OperationLogs(801) == 1; },
                          5000));

    Wnd().SwitchPlayMode(0);
    EXPECT_FALSE(Wnd().IsPlaybackMode());
    EXPECT_TRUE(Wnd().IsPreviewing());
}

// A clip cut in instant playback leaves its start row and a stop row that leads to the file.
TEST_F(InstantPlaybackTest, AClipCutInPlaybackIsLoggedWithItsFile)
{
    Wnd().SwitchPlayMode(1);
    SearchToday();
    Wnd().PlaybackStartPlay();
    ASSERT_TRUE(WaitState(1));
    CPlaybackRemote* pRemote = Wnd().GetPlaybackRemote();
    const int64_t asked = QDateTime::currentSecsSinceEpoch();
    Wnd().PlaybackRecord();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return Wnd().IsPlaybackRecording(); }, 10000));
    ASSERT_TRUE(WaitUntil([&] { return pRemote->GetPlayingTime() > 0; }, 10000));
    Wnd().PlaybackRecord();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return pRemote->GetLastClip().LSH >= 0; }, 15000));
    const tagClipFileData clip = pRemote->GetLastClip();
    const int camera = m_hStream->GetStreamInfo().LSH;
    tagOperationLogData start;
    tagOperationLogData stop;
    ASSERT_TRUE(WaitUntil([&] {
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
            if (row.LogType == 800 && QByteArray(row.Content) == "Start Remote Playback Record")
                start = row;
            if (row.LogType == 801 && row.IsClip)
                stop = row;
        }
        return start.LSH >= 0 && stop.LSH >= 0;
    }, 10000)) << [] {
        std::string rows;
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
            rows += std::to_string(row.LogType) + " " + row.Content + " "
                    + std::to_string(row.IsClip) + "; ";
        return rows;
    }();
    EXPECT_EQ(stop.ClipFileLSH, clip.LSH);
    EXPECT_EQ(QByteArray(stop.Content), "Stop Remote Playback Record");
    for (const tagOperationLogData& row : {start, stop}) {
        EXPECT_EQ(row.StreamLSH, camera);
        EXPECT_EQ(row.GroupLSH, m_hStream->GetStreamInfo().GroupLSH);
        EXPECT_EQ(row.CurrentUserLSH, GetCurrentUserLSH(Ui()));
    }
    EXPECT_FALSE(start.IsClip);
    // Logged as the recording started: within the span of the action, however long a
    // loaded machine took to show it.
    EXPECT_GE(start.HappenTime, asked);
    EXPECT_LE(start.HappenTime, QDateTime::currentSecsSinceEpoch());
    Wnd().PlaybackStopPlay();
    ASSERT_TRUE(WaitState(5));
}

// A live snapshot the device holds leaves the instant playback asked right after it free:
// the playback plays while the picture still waits, which then comes from the device.
TEST_F(InstantPlaybackTest, PlaybackDoesNotWaitBehindASnapshotTheDeviceHolds)
{
    const VanticTest::CLongDeviceReplies longReplies;
    ASSERT_TRUE(VanticTest::WaitForNewFrames(*Wnd().GetPreviewStream()));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "capture", true));
    ASSERT_TRUE(Wnd().Snapshot());
    const int camera = m_hStream->GetStreamInfo().LSH;
    const auto pictures = [camera] {
        std::vector<tagSnapshotFileData> rows;
        CFileMgr::GetInstance()->QuerySnapshots(rows, 0, QDateTime::currentSecsSinceEpoch() + 60,
                                                camera);
        return rows.size();
    };

    Wnd().SwitchPlayMode(1);
    SearchToday();
    Wnd().PlaybackStartPlay();
    const bool played = WaitState(1);
    const size_t picturesWhilePlaying = pictures();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "capture", false));
    EXPECT_TRUE(played);
    EXPECT_EQ(picturesWhilePlaying, 0u) << "the playback waited for the snapshot";
    EXPECT_TRUE(WaitUntil([&] { QCoreApplication::processEvents(); return pictures() == 1; },
                          30000));
    Wnd().PlaybackStopPlay();
    EXPECT_TRUE(WaitState(5));
}

TEST_F(InstantPlaybackTest, TagDownloadDialogIsTheWindowsUntilThePreviewStops)
{
    Wnd().SwitchPlayMode(1);
    SearchToday();
    Wnd().PlaybackStartPlay();
    ASSERT_TRUE(WaitState(1));
    // A tag needs a shown frame's time.
    ASSERT_TRUE(WaitUntil([&] { return Wnd().GetPlaybackRemote()->GetPlayingTime() >= 0; },
                          10000));
    Wnd().OnSlotQuickAddTag();
    // The tag goes out through the player control; the search follows its answer.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    Wnd().GetPlayBackSearch()->WaitSearchEnd();
    // The suite's device keeps the tags of earlier tests too: one of them may lie in this
    // window's minutes as well.
    CPlayBackSearch::FileList tags;
    ASSERT_TRUE(Wnd().GetPlayBackSearch()->GetLabelFiles(tags));
    ASSERT_FALSE(tags.empty());

    Wnd().OnSlotDownLoadTag();
    CRemoteSearchDownLoad* pDialog = Wnd().GetDownloadDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_TRUE(pDialog->GetTitle().startsWith("Files download("));
    EXPECT_EQ(pDialog->GetModel()->rowCount(), static_cast<int>(tags.size()));
    EXPECT_EQ(pDialog->GetPlaybackRemote(), Wnd().GetPlaybackRemote());
    // The device keeps tags: flow control is offered.
    EXPECT_FALSE(pDialog->GetSpeedEdit()->isHidden());
    // Opened again, it is the same dialog.
    pDialog->hide();
    Wnd().OnSlotDownLoadTag();
    EXPECT_EQ(Wnd().GetDownloadDialog(), pDialog);
    EXPECT_TRUE(pDialog->isVisible());

    // Its one owner lets it go with the preview.
    Wnd().StopPreview();
    EXPECT_EQ(Wnd().GetDownloadDialog(), nullptr);
}

TEST_F(InstantPlaybackTest, AWindowWithoutAPageShowsNoMessagesForItsStates)
{
    REMOTE_PLAYBACK_DATA data;
    std::strcpy(data.text, "/tmp/clip.mp4");
    const auto lsh = static_cast<unsigned int>(m_hStream->GetStreamInfo().LSH);
    for (int state : {16, 22, 23, 24, 26})
        Wnd().UpdatePlaybackState(static_cast<CPlaybackRemote::StateType>(state), data, lsh);
    QCoreApplication::processEvents();
    EXPECT_EQ(NoticeText(), QString());
    EXPECT_EQ(m_pEvents->rowCount(), 0);

    // A finish shows its information even without a page, and stops the face.
    Wnd().UpdatePlaybackState(static_cast<CPlaybackRemote::StateType>(6), data, lsh);
    EXPECT_EQ(NoticeText(), "Playback finished.");
    EXPECT_EQ(Wnd().GetPlaybackState(), 5);
}

// The window goes while the device holds a tag: the tag changes waiting behind it on the
// window's player control (another tag, and a rename and a deletion as the page asks them)
// never reach the device.
TEST_F(InstantPlaybackTest, TagChangesWaitingBehindAHeldTagNeverLeaveOnceTheWindowWent)
{
    Wnd().SwitchPlayMode(1);
    SearchToday();
    Wnd().PlaybackStartPlay();
    ASSERT_TRUE(WaitState(1));
    CPlaybackRemote* pRemote = Wnd().GetPlaybackRemote();
    ASSERT_TRUE(WaitUntil([&] { return pRemote->GetPlayingTime() >= 0; }, 10000));
    // A rename or a deletion is sent only for a tag the window's list holds.
    Wnd().OnSlotQuickAddTag();
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    Wnd().GetPlayBackSearch()->WaitSearchEnd();
    CPlayBackSearch::FileList tags;
    ASSERT_TRUE(Wnd().GetPlayBackSearch()->GetLabelFiles(tags));
    ASSERT_FALSE(tags.empty());
    const int64_t tagged = tags.front()->GetStartTime();

    const char* const keys[] = {"op:22", "op:23", "op:24"}; // insert, rename, delete
    const auto held = [](const char* key) {
        return Site().Simulator().Calls(QStringLiteral("DVR-1"),
                                        QLatin1String("held:") + QLatin1String(key));
    };
    const auto unstall = qScopeGuard([&keys] {
        for (const char* key : keys)
            Site().Simulator().SetCommandStalled("DVR-1", key, false);
    });
    int before[3] = {};
    for (int i = 0; i < 3; ++i) {
        before[i] = held(keys[i]);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", keys[i], true));
    }
    Wnd().OnSlotQuickAddTag();
    ASSERT_TRUE(WaitUntil([&] { return held(keys[0]) > before[0]; }, 10000));
    Wnd().OnSlotSaveTag(QStringLiteral("gate"));
    Wnd().PlaybackControl()->Run([pRemote, tagged] { pRemote->ModifyRecordLabel("yard", tagged); });
    Wnd().PlaybackControl()->Run([pRemote, tagged] { pRemote->DeleteRecordLabel(tagged); });
    m_pWnd->StopPreview();
    m_pWnd.reset();

    // The held tag ends at the library's reply time-out; what waited behind it runs then.
    ASSERT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 90000));
    EXPECT_EQ(held(keys[0]), before[0] + 1) << "the second tag reached the device";
    EXPECT_EQ(held(keys[1]), before[1]) << "the rename reached the device";
    EXPECT_EQ(held(keys[2]), before[2]) << "the deletion reached the device";
}
