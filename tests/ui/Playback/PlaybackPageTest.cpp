// The remote playback page against the simulated site: which windows a search fills and
// how the split follows, the search thread's sections, summary and cancel, and the
// windows' looks through real playback.
#include "../BusinessRelated/BusinessFixture.h"

#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/MultiTimeSlider.h"
#include "ui/Playback/PlayBackWidget.h"
#include "ui/Playback/PlaybackContext.h"
#include "ui/Playback/LineEditDialog.h"
#include "ui/Playback/PlaybackDownLoad.h"
#include "ui/Playback/PlaybackEditTag.h"
#include "ui/Public/PushButton.h"
#include "ui/Playback/PlaybackSearchThread.h"
#include "ui/Playback/PlaybackWnd.h"
#include "ui/Public/Slider.h"
#include "ui/Public/ToolButton.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/PlaybackGroupModel.h"
#include "ui/Public/VolumeButton.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/SnapshotInfoWnd.h"
#include "ui/Public/InformationDlg.h"
#include <QTextBrowser>

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "ui/Public/Calendar/DateTimeEdit.h"

#include "support/AppStyleSheet.h"
#include "support/CatalogueTexts.h"
#include "support/EventLoopGapProbe.h"
#include "support/ScreenShot.h"
#include "support/SmallDisk.h"

#include <devlink/Devlink.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QEnterEvent>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QLabel>
#include <QSignalSpy>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

// A day that is already over, so hours such as 12:00 or 13:00 lie in the past at whatever time the
// tests run.
QDate Yesterday()
{
    return QDate::currentDate().addDays(-1);
}

// Converts local wall-clock time of yesterday to seconds since 1970, the unit the page, the
// controllers and the file objects take. The argument is an hour of the day, so 23 means 23:00 and
// not the day's end.
int64_t YesterdayAt(int hour, int minute = 0)
{
    return QDateTime(Yesterday(), QTime(hour, minute)).toSecsSinceEpoch();
}

// Puts a playback page on top of one logged-in simulated device, with yesterday selected in the
// calendar. Page tests usually go AddCameras, Tick, Search and then OnStartPlayback, each step
// relying on the one before. Tests that run a CPlaybackSearchThread themselves call Bind in place
// of Tick and Search, because the thread works from what the context holds.
class PlaybackPageTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CLocalLogMgr::GetInstance()->Start();
        CModelMgr* pModels = m_ui.Models();
        if (pModels->GetModel(MODEL_PLAYBACK_GROUP) == nullptr)
            if (pModels->GetModel(MODEL_PLAYBACK_GROUP) == nullptr)
                pModels->AddModel(MODEL_PLAYBACK_GROUP, new CPlaybackGroupModel(m_ui));
        // The cast gives null for a model of another class as well as for none at all, so the
        // assertion below covers both before a test touches the tree.
        m_pModel = qobject_cast<CPlaybackGroupModel*>(pModels->GetModel(MODEL_PLAYBACK_GROUP));
        ASSERT_NE(m_pModel, nullptr);
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        // The device has to be logged in before cameras are searched or played, so a failed login
        // ends the set-up here and not in a later timeout.
        ASSERT_TRUE(m_hDevice->Login());
        m_pPage = new CPlayBackWidget(Ui());
        m_pPage->resize(1600, 900);
        m_pPage->show();
        m_pPage->Form().m_pCalendarWidget->SetSelectedRange(Yesterday(), Yesterday());
    }
    void TearDown() override
    {
        // The simulator's state is reset here and not at the end of the tests, because a failed
        // ASSERT leaves a test early. A device still stalled at that point could hold up the
        // page's destruction or the next test.
        s_pSite->Simulator().SetStalled(QStringLiteral("DVR-1"), false);
        s_pSite->Simulator().ClearFaults(QStringLiteral("DVR-1"));
        // Tears down in the reverse order of SetUp: the page first, while the log manager and the
        // objects behind Ui() still exist, then the log manager, then the base fixture.
        delete m_pPage;
        m_pPage = nullptr;
        CLocalLogMgr::GetInstance()->Stop();
        CBusinessTest::TearDown();
    }
    CPlaybackContext* Context() const { return m_pPage->Context(); }
    // Cameras of DVR-1's channels in one group of the tree, in channel order.
    QModelIndexList AddCameras(int count)
    {
        // The group name comes back in expected texts: window titles read "Yard" plus the camera's
        // name, and failure summaries start their lines with "Yard: ".
        CHandle<CGroup> hGroup = GroupMgr()->AddGroup("Yard");
        m_pModel->AddGroup(hGroup);
        QModelIndexList cameras;
        for (int channel = 1; channel <= count; ++channel) {
            CHandle<CStream> hStream =
                hGroup->AddStream(m_hDevice->GetChannelByChannelNo(channel), -1);
            QCoreApplication::processEvents();
            // Adding a stream to the group does not put it into the tree at once; the row appears
            // while events are processed. The index is therefore polled for up to 5 s. Channel
            // numbers start at 1, so cameras[0] is channel 1.
            WaitUntil([&] {
                QCoreApplication::processEvents();
                return m_pModel->GetStreamIndex(hStream).isValid();
            }, 5000);
            cameras << m_pModel->GetStreamIndex(hStream);
        }
        return cameras;
    }
    // The search runs on its thread behind the busy view: the page goes on once it ended.
    void Search()
    {
        // When the page refuses the search, for instance with nothing ticked, no thread is running
        // and the wait ends at once, so the refusal tests can call this helper too. The last
        // processEvents delivers what the ended search left queued before the caller looks at the
        // page.
        m_pPage->OnSearchPlayback();
        ASSERT_TRUE(WaitUntil([&] { return !m_pPage->IsSearchRunning(); }, 30000));
        QCoreApplication::processEvents();
    }
    void Tick(const QModelIndexList& cameras)
    {
        // Ticks through the model's check state role, the same data a click on the check box
        // changes, so the page finds the cameras as if an operator had chosen them.
        for (const QModelIndex& camera : cameras)
            m_pModel->setData(camera, Qt::Checked, Qt::CheckStateRole);
    }
    // Binds a controller of each camera to the windows from 0 on, without searching.
    void Bind(const QModelIndexList& cameras)
    {
        // Window i gets a new controller and camera i. The start index, the count and the time
        // range that follow are what a page search would otherwise have set, and the thread needs
        // them before it starts.
        for (int i = 0; i < cameras.size(); ++i) {
            Context()->SetRemote(i, new CPlaybackRemote);
            Context()->GetWindow(i)->SetStream(m_pModel->GetStreamByIndex(cameras[i]));
        }
        Context()->SetSearchStart(0);
        Context()->m_nSearchCount = static_cast<int>(cameras.size());
        Context()->m_searchBeginTime = YesterdayAt(0);
        // Ends on the day's last second. YesterdayAt takes hours and minutes only, so the time is
        // built directly here.
        Context()->m_searchEndTime = QDateTime(Yesterday(), QTime(23, 59, 59)).toSecsSinceEpoch();
    }
    // A result that no search would leave behind: one section and no files. After a cancelled
    // search, a window that still has exactly one section was not touched, while a searched one
    // has files.
    static tagPlaybackResults Marker()
    {
        tagPlaybackResults results;
        results.segments << CDateTimePair(QDateTime::currentDateTime(),
                                          QDateTime::currentDateTime());
        return results;
    }

    CPlaybackGroupModel* m_pModel = nullptr;
    CHandle<CDevice> m_hDevice;
    CPlayBackWidget* m_pPage = nullptr;
};

} // namespace

TEST(PlaybackPage, SearchSplitTargets)
{
    // Split types stand for window counts: 1 is one window, 2 is four, 4 is nine and 8 is sixteen.
    // The search begins at window base and needs count windows from there on.
    struct Case {
        int current, base, count;
        bool synchronous;
        int expected;
    };
    // The first case needs windows up to 14 + 3 = 17, more than nine, so it goes to 8. Five
    // cameras from window 0 no longer fit four windows and give 4. With two cameras from window 0
    // a split of 8 stays as it is, because the target only grows.
    const Case cases[] = {
        {2, 14, 3, false, 8}, // past nine windows: sixteen
        {2, 0, 2, true, 2},   // synchronous keeps four
        {1, 0, 2, true, 2},   // and widens one to four
        {2, 3, 1, false, 2},  // one camera never changes the split
        {1, 0, 5, false, 4},  // five to nine: nine windows
        {8, 0, 2, false, 8},  // never narrower
        {1, 0, 1, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPlayBackWidget::SearchSplitTarget(c.current, c.base, c.count, c.synchronous),
                  c.expected)
            << c.current << " " << c.base << " " << c.count;
}

TEST(PlaybackPage, SectionTypesAndColoursPerRecordType)
{
    const QColor blue(103, 121, 254), red(255, 0, 0), green(141, 239, 41),
        purple(170, 111, 254);
    // The same type number can mean different colours with and without the card flag, so each case
    // names both. An invalid QColor stands for a section that must carry no brush.
    struct Case {
        int type;
        bool card;
        QColor colour; // invalid: no brush
    };
    // Type 7 is green as a plain record and red with the card flag; type 8 has no brush without
    // the flag and red with it. Types 255 and 14 show that an unlisted number gets no colour.
    const Case cases[] = {{0, false, blue},    {6, true, blue},    {1, false, red},
                          {4, true, red},      {5, false, green},  {7, false, green},
                          {7, true, red},      {8, false, QColor()}, {8, true, red},
                          {9, false, QColor()}, {9, true, green},  {12, false, purple},
                          {255, false, QColor()}, {14, true, QColor()}};
    for (const Case& c : cases) {
        CDateTimePair pair;
        CPlaybackSearchThread::SetRecordTypeStyle(pair, c.type, c.card);
        // The type is stored even where no brush is set, as for 255, because the row filter works
        // on the type and not on the colour.
        EXPECT_EQ(pair.GetData(CDateTimePair::kRecordKindRole).toInt(), c.type);
        const QVariant brush = pair.GetData(CDateTimePair::kBrushRole);
        if (c.colour.isValid())
            EXPECT_EQ(brush.value<QBrush>().color(), c.colour) << c.type << " " << c.card;
        else
            EXPECT_FALSE(brush.isValid()) << c.type << " " << c.card;
    }
    // A tag has no record type to look up. MakeSegment gives it kind 101 and a fixed yellow, a
    // number that the table above does not use, so a type filter can tell tags from recordings.
    const CDVRLabelFile tag("Gate", "1", YesterdayAt(10));
    const CDateTimePair tagPair = CPlaybackSearchThread::MakeSegment(tag);
    EXPECT_EQ(tagPair.GetData(CDateTimePair::kRecordKindRole).toInt(), 101);
    EXPECT_EQ(tagPair.GetData(CDateTimePair::kBrushRole).value<QBrush>().color(),
              QColor(255, 239, 11));
}

TEST(PlaybackPage, WindowLabelsAndSpeedTexts)
{
    // Window indexes count from 0 and the labels from 1, padded to two digits: index 0 reads 01
    // and index 9 reads 10. The leading space belongs to the text and turns up again in the window
    // titles.
    EXPECT_EQ(CPlaybackWnd::WindowLabel(0), " Window01:");
    EXPECT_EQ(CPlaybackWnd::WindowLabel(9), " Window10:");
    EXPECT_EQ(CPlaybackWnd::WindowLabel(15), " Window16:");
    // The step is a power of two: 3 gives 2^3, so 8x, and -3 gives 1/8x. Steps beyond three either
    // way have no text.
    const std::pair<int, const char*> speeds[] = {{-3, "1/8x"}, {-1, "1/2x"}, {0, "1x"},
                                                  {3, "8x"},    {4, ""},      {-4, ""}};
    for (const auto& [step, text] : speeds)
        EXPECT_EQ(CPlaybackWnd::SpeedText(step), text) << step;
}

TEST_F(PlaybackPageTest, ConstructedWithWindowZeroSelectedAndFourWindows)
{
    EXPECT_EQ(Context()->GetSelectedIndex(), 0);
    EXPECT_TRUE(Context()->GetWindow(0)->IsSelected());
    // Split type 2 is four windows, the same number as in SearchSplitTargets.
    EXPECT_EQ(Context()->m_pLayout->GetSplitType(), 2);
    EXPECT_TRUE(m_pPage->Form().m_pSynchronousChkBox->isEnabled());
    EXPECT_TRUE(m_pPage->Form().m_pSyncBtn->isHidden());
    EXPECT_EQ(m_pPage->GetPageType(), 5);

    // Nine keeps window 5; one goes back to window 0 and disables synchronous playback.
    m_pPage->OnNineCut();
    Context()->SelectWindow(5);
    // Nine windows are applied a second time with window 5 selected, to show that the selection
    // survives as long as its window is still on screen. With one window it cannot, so the
    // selection falls back to 0.
    m_pPage->OnNineCut();
    EXPECT_EQ(Context()->GetSelectedIndex(), 5);
    m_pPage->OnOneCut();
    EXPECT_EQ(Context()->GetSelectedIndex(), 0);
    EXPECT_FALSE(m_pPage->Form().m_pSynchronousChkBox->isEnabled());

    // An unbound window offers only Full Screen.
    for (QAction* pAction : Context()->GetWindow(3)->MenuActions()) {
        if (pAction != nullptr)
            EXPECT_EQ(pAction->isEnabled(), pAction->text() == "Full Screen")
                << pAction->text().toStdString();
    }
}

// The page's texts are in the English catalogue, with those of the tag bar and the record
// filter it holds; the play windows, the trees, the calendar and the time line are screens
// of their own.
TEST_F(PlaybackPageTest, TheFormShowsOnlyCataloguedTexts)
{
    const Ui_CPlaybackWidgetClass& form = m_pPage->Form();
    // The second argument gives the translation contexts whose texts are accepted, the third the
    // child widgets whose texts are left out. The findings are joined into one string so that a
    // failure prints the offending texts and not just a count.
    const QStringList missing = VanticTest::UncataloguedTexts(
        m_pPage,
        {"CPlaybackWidgetClass", "CPlayBackWidget", "CPlaybackTagToolBar",
         "CTimeSliderFilterPopup"},
        {form.m_pPlayAreaFrame, form.m_pPlayBackTreeView, form.m_pFilterWidget,
         form.m_pCalendarWidget, form.m_pMultiTimeSlider, form.m_pRecordTypeComboBox});
    EXPECT_EQ(missing.join("; ").toStdString(), "");
}

TEST_F(PlaybackPageTest, SearchFromWindowFourteenFillsTheLastTwoWindowsAndWidensTheSplit)
{
    const QModelIndexList cameras = AddCameras(3);
    Tick(cameras);
    // Starting at window 14 leaves just 14 and 15 of the sixteen windows, so the third camera
    // finds no place.
    Context()->SelectWindow(14);
    Search();

    // The count keeps the three ticked cameras although two windows were bound; code that walks
    // the searched windows must therefore not take it for the number of controllers.
    EXPECT_EQ(Context()->m_nSearchCount, 3);
    EXPECT_EQ(Context()->GetRemoteIndexes(), QList<int>({14, 15}));
    EXPECT_EQ(Context()->GetRemote(14)->GetStream(), m_pModel->GetStreamByIndex(cameras[0]));
    EXPECT_EQ(Context()->GetRemote(15)->GetStream(), m_pModel->GetStreamByIndex(cameras[1]));
    // 14 + 3 = 17 is past nine windows, which widens the split from four to sixteen. Synchronous
    // playback is not offered at that size, hence the disabled check box.
    EXPECT_EQ(Context()->m_pLayout->GetSplitType(), 8);
    EXPECT_FALSE(m_pPage->Form().m_pSynchronousChkBox->isEnabled());
    // Found sections reach the time line rows of both windows; the ticks are gone.
    for (int window : {14, 15}) {
        const tagPlaybackResults records =
            Context()->GetResults(CPlaybackContext::RecordResults, window);
        // The files must not be empty before front() and first() are used below. Sections and
        // files correspond one to one and in order, which is why comparing the sizes and the first
        // start time is enough here.
        ASSERT_FALSE(records.files.empty()) << window;
        ASSERT_EQ(records.segments.size(), static_cast<int>(records.files.size()));
        EXPECT_EQ(records.segments.first().GetStart().toSecsSinceEpoch(),
                  records.files.front()->GetStartTime());
        EXPECT_TRUE(records.segments.first().GetData(CDateTimePair::kRecordKindRole).isValid());
    }
    for (const QModelIndex& camera : cameras)
        EXPECT_EQ(camera.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The title is WindowLabel(14), numbered from 1, followed by the group and the camera's name,
    // which the stream info keeps in UTF-8.
    EXPECT_EQ(Context()->GetWindow(14)->GetTitle(), " Window15:Yard " +
                                                        QString::fromUtf8(m_pModel->GetStreamByIndex(cameras[0])->GetStreamInfo().Name));
}

// What one user found is not shown to the next: a user switch takes the results and the
// time line's sections with it (the page operations as the login dialog calls them).
TEST_F(PlaybackPageTest, AUserSwitchTakesTheLastUsersSearchAway)
{
    const QModelIndexList cameras = AddCameras(2);
    Tick(cameras);
    Search();
    CMultiTimeSlider* pLine = m_pPage->Form().m_pMultiTimeSlider;
    // Both stores must be filled first, or the checks for emptiness after the switch would pass
    // without showing anything.
    ASSERT_FALSE(Context()->GetResults(CPlaybackContext::RecordResults, 0).files.empty());
    ASSERT_GT(pLine->RowSeries(0)->GetRectCount(), 0);

    // The order counts: the page first drops what belongs to the old user and then takes the
    // rights of the new one. Results, drawn sections and controllers are checked separately
    // because they live in different places.
    m_pPage->OnUserLogout();
    m_pPage->UpdateRight();
    QCoreApplication::processEvents();
    for (int window : {0, 1}) {
        EXPECT_TRUE(Context()->GetResults(CPlaybackContext::RecordResults, window).files.empty())
            << window;
        EXPECT_EQ(pLine->RowSeries(window)->GetRectCount(), 0) << window;
    }
    EXPECT_TRUE(Context()->GetRemoteIndexes().isEmpty());
}

// The calendar's recording days are the last user's too: a user switch clears them, and a
// check that was still on its way for that user marks nothing when it answers.
TEST_F(PlaybackPageTest, AUserSwitchTakesTheLastUsersRecordingDaysAway)
{
    const QModelIndexList cameras = AddCameras(2);
    CCalendarWidget* pCalendar = m_pPage->Form().m_pCalendarWidget;
    const QDate day = Yesterday();
    // Making a camera current in the tree starts a check of its recording days in the background.
    // The calendar is marked when the answer comes in through the event loop, so the mark is
    // polled.
    m_pPage->Form().m_pPlayBackTreeView->setCurrentIndex(cameras[0]);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pCalendar->IsDateMarked(day);
    }, 30000));

    m_pPage->OnUserLogout();
    m_pPage->UpdateRight();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pCalendar->IsDateMarked(day));

    // The next check waits on the device while the user changes.
    s_pSite->Simulator().SetStalled(QStringLiteral("DVR-1"), true);
    // Picks the second camera because setting a view's current index to the one it already has
    // reports no change, and no new check would start.
    m_pPage->Form().m_pPlayBackTreeView->setCurrentIndex(cameras[1]);
    // Proves that the check is really waiting on the stalled device. Without this the user switch
    // below might come after the answer, and the late answer would not be tested.
    ASSERT_FALSE(m_pPage->IsRecordDayCheckIdle());
    m_pPage->OnUserLogout();
    m_pPage->UpdateRight();
    // Released only after the switch, so the answer arrives when the user it was asked for is
    // gone.
    s_pSite->Simulator().SetStalled(QStringLiteral("DVR-1"), false);
    ASSERT_TRUE(WaitUntil([&] { return m_pPage->IsRecordDayCheckIdle(); }, 60000));
    // An answer may still be queued when the check reports idle. Delivering it first makes the
    // expectation below cover the late mark as well.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pCalendar->IsDateMarked(day));
}

TEST_F(PlaybackPageTest, NothingTickedOrNoRightStopsBeforeAnythingChanges)
{
    // No camera exists in the tree yet, so this search stops at the selection check, before any
    // right is looked at.
    Search();
    EXPECT_EQ(NoticeText(), "Please select a camera to search.");

    const QModelIndexList cameras = AddCameras(1);
    Tick(cameras);
    // The cameras are ticked before the user changes, which leaves the playback right as the one
    // thing that can stop this search. The empty controller list shows that the refusal comes
    // before any window is bound.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    Search();
    EXPECT_TRUE(NoticeText().endsWith(" No remote playback privilege.")) << NoticeText().toStdString();
    EXPECT_TRUE(Context()->GetRemoteIndexes().isEmpty());
}

TEST_F(PlaybackPageTest, FailedCamerasAreListedOnceInTheSummary)
{
    const QModelIndexList cameras = AddCameras(3);
    Bind(cameras);
    // The error applies to the next two "find" requests. Windows are searched in order, so windows
    // 0 and 1 fail and window 2 succeeds.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "find", DLK_ERR_BUSY, 2);
    // Searches records and tags in one run. A camera must still appear once in the summary,
    // however many kinds were asked for.
    CPlaybackSearchThread thread(Context(), CPlaybackSearchThread::RecordAndTagSearch);
    QSignalSpy over(&thread, &CPlaybackSearchThread::SendWriteOver);
    thread.Start();
    ASSERT_TRUE(thread.wait(30000));
    EXPECT_EQ(over.count(), 1);

    const QStringList events = EventTexts(1);
    ASSERT_EQ(events.size(), 1);
    const QStringList lines = events.first().split('\n');
    // The text ends with a line break, so split gives four parts: the header, two cameras and an
    // empty string.
    ASSERT_EQ(lines.size(), 4) << events.first().toStdString(); // header, two, trailing break
    EXPECT_EQ(lines[0], "Failed to find file camera(s) are:");
    EXPECT_TRUE(lines[1].startsWith("Yard: ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].isEmpty());
    // The failed windows keep empty record results; the third found its files.
    EXPECT_TRUE(Context()->HasResults(CPlaybackContext::RecordResults, 0));
    // A failed window differs from one that was not searched: it has a result entry, but the entry
    // holds no files. Code that reads the results can take it as an empty day.
    EXPECT_TRUE(Context()->GetResults(CPlaybackContext::RecordResults, 0).files.empty());
    EXPECT_FALSE(Context()->GetResults(CPlaybackContext::RecordResults, 2).files.empty());
}

TEST_F(PlaybackPageTest, CancelEndsAtTheNextWindowAndLeavesTheRestUntouched)
{
    const QModelIndexList cameras = AddCameras(4);
    Bind(cameras);
    // Marks the four windows in advance, so that afterwards it can be seen which of them the
    // thread reached.
    for (int window = 0; window < 4; ++window)
        Context()->SetResults(CPlaybackContext::RecordResults, window, Marker());
    s_pSite->Simulator().SetStalled(QStringLiteral("DVR-1"), true);
    CPlaybackSearchThread thread(Context(), CPlaybackSearchThread::RecordSearch);
    QSignalSpy over(&thread, &CPlaybackSearchThread::SendWriteOver);
    thread.Start();
    // Window 0's old results go when its search begins; the device holds the answer.
    ASSERT_TRUE(WaitUntil(
        [&] { return !Context()->HasResults(CPlaybackContext::RecordResults, 0); }, 10000));
    // The stop is requested while window 0 is still waiting for the device, and the device is
    // released afterwards. In the other order the thread could already be at window 1 or further
    // when the request arrives.
    thread.OnStopThread();
    s_pSite->Simulator().SetStalled(QStringLiteral("DVR-1"), false);
    ASSERT_TRUE(thread.wait(30000));
    // The end signal comes once for a cancelled run too, so whoever waits for it is not left
    // hanging.
    EXPECT_EQ(over.count(), 1);

    // The search that was under way when the stop came is completed and its files are kept.
    // Windows 1 to 3 still hold the single marker section.
    EXPECT_FALSE(Context()->GetResults(CPlaybackContext::RecordResults, 0).files.empty());
    for (int window = 1; window < 4; ++window)
        EXPECT_EQ(Context()->GetResults(CPlaybackContext::RecordResults, window).segments.size(),
                  1)
            << window;
    EXPECT_TRUE(NoticeText().isEmpty()) << NoticeText().toStdString();
}

TEST_F(PlaybackPageTest, PlayPauseAndStopFollowTheControllerStates)
{
    const QModelIndexList cameras = AddCameras(1);
    Tick(cameras);
    Search();
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    CPlaybackRemote* pRemote = Context()->GetRemote(0);
    ASSERT_NE(pRemote, nullptr);

    // The call returns before the device has answered. The Stop button becoming enabled is the
    // sign used here that the window has learned of the running playback.
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->Button(CPlaybackWnd::ButtonStop)->isEnabled();
    }, 15000));
    // Play and Pause replace each other: one is hidden while the other is shown. isHidden looks at
    // the button's own flag, so the result does not depend on whether the tool bar itself is on
    // screen.
    EXPECT_TRUE(pWindow->Button(CPlaybackWnd::ButtonPlay)->isHidden());
    EXPECT_FALSE(pWindow->Button(CPlaybackWnd::ButtonPause)->isHidden());
    EXPECT_TRUE(m_pPage->Form().m_pVolumeBtn->isEnabled());
    // The time label follows the pictures, which come later than the change of state, so it needs
    // a wait of its own.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->TimeLabel()->text().startsWith(Yesterday().toString("yyyy-MM-dd"));
    }, 15000));
    VanticTest::SaveScreenShot(m_pPage, "playback-page");

    // A pause the operator asked for leaves Play enabled.
    pWindow->OnPause();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !pWindow->Button(CPlaybackWnd::ButtonPlay)->isHidden();
    }, 15000));
    EXPECT_TRUE(pWindow->Button(CPlaybackWnd::ButtonPlay)->isEnabled());
    // Changing speed makes no sense on a paused picture, so Fast is off while Play stays
    // available.
    EXPECT_FALSE(pWindow->Button(CPlaybackWnd::ButtonFast)->isEnabled());
    // Play on a paused window resumes it instead of starting again.
    pWindow->OnPlay();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->Button(CPlaybackWnd::ButtonPlay)->isHidden();
    }, 15000));
    EXPECT_TRUE(pRemote->IsPlaying());

    pWindow->OnStop();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !pWindow->Button(CPlaybackWnd::ButtonStop)->isEnabled();
    }, 15000));
    // After a stop the label returns to its zero text, and the page's volume button goes off with
    // the selected window's playback.
    EXPECT_EQ(pWindow->TimeLabel()->text(), "0000-00-00 00:00:00");
    EXPECT_FALSE(m_pPage->Form().m_pVolumeBtn->isEnabled());
    std::vector<int> types;
    for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
        types.push_back(row.LogType);
    // Type 801 is the operation log row written for a playback that stopped;
    // AStopIsLoggedForTheCameraThatStopped reads the same type. Other rows may be present, so it
    // is searched for and not expected at a fixed place.
    EXPECT_NE(std::find(types.begin(), types.end(), 801), types.end());
}

// A clip needs right 9; a saved clip's notice links its whole path and its stop row leads to
// the file; a snapshot shows its notice.
TEST_F(PlaybackPageTest, ClipAndSnapshotOfAPlayingWindowAreCheckedNoticedAndLogged)
{
    const QModelIndexList cameras = AddCameras(1);
    Tick(cameras);
    Search();
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    CPlaybackRemote* pRemote = Context()->GetRemote(0);
    ASSERT_NE(pRemote, nullptr);
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->Button(CPlaybackWnd::ButtonStop)->isEnabled();
    }, 15000));

    // The notice box shows over the page's window.
    const auto notice = [&]() -> QString {
        QCoreApplication::processEvents();
        const CInformationDlg* pBox = Business()->Notices().InformationDlg();
        return pBox != nullptr && pBox->isVisible() ? pBox->Browser()->toPlainText() : QString();
    };
    // The user changes while the window keeps playing, so the refusal can come only from the
    // recording right and not from a failed start.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    pWindow->OnRecord();
    EXPECT_TRUE(notice().endsWith(" No remote record privilege.")) << notice().toStdString();
    // Lets device calls finish first. A clip that had been started in spite of the refusal would
    // show by then.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    EXPECT_FALSE(pRemote->IsClipping());

    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    // The refusal is still on screen at this point. Hiding it makes sure that the wait further
    // down sees a new notice.
    if (CInformationDlg* pBox = Business()->Notices().InformationDlg())
        pBox->hide();
    pWindow->OnRecord();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return pRemote->IsClipping(); }, 15000));
    // The same button ends a running clip. The key in GetLastClip turns 0 or higher once the clip
    // has its record, which is what the wait looks for.
    pWindow->OnRecord();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return pRemote->GetLastClip().LSH >= 0; }, 15000));
    const Vantic::tagClipFileData clip = pRemote->GetLastClip();
    ASSERT_TRUE(WaitUntil([&] { return notice() == QString::fromLocal8Bit(clip.FilePath); },
                          10000))
        << notice().toStdString();
    // The two rows can be written at different moments. The flags keep what an earlier poll found,
    // and the wait ends when both have been seen.
    bool started = false;
    bool linked = false;
    ASSERT_TRUE(WaitUntil([&] {
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
            started = started
                      || (row.LogType == 802 && !row.IsClip
                          && QByteArray(row.Content) == "Remote Start Recording");
            // The stop row carries the clip's key, which lets the log lead to the saved file. The
            // start row must not, because no file is finished at that time.
            linked = linked
                     || (row.LogType == 803 && row.IsClip && row.ClipFileLSH == clip.LSH
                         && QByteArray(row.Content) == "Remote Stop Recording");
        }
        return started && linked;
    }, 10000));

    pWindow->OnSnapshot();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        const CSnapshotInfoWnd* pShot = Business()->Notices().SnapshotInfoWnd();
        // The window can exist from earlier use, so being visible and holding a path are both
        // required before the file is looked up on disk.
        return pShot != nullptr && pShot->isVisible() && !pShot->GetPath().isEmpty();
    }, 15000));
    EXPECT_TRUE(QFileInfo::exists(Business()->Notices().SnapshotInfoWnd()->GetPath()));
    pWindow->OnStop();
}

TEST_F(PlaybackPageTest, SynchronousClickStartsTheFirstFourWindowsAtTheClickedTime)
{
    const QModelIndexList cameras = AddCameras(3);
    Tick(cameras);
    Search();
    ASSERT_EQ(Context()->GetRemoteIndexes(), QList<int>({0, 1, 2}));
    // Ticking the box also locks the split buttons, because changing the number of windows would
    // break up the group that plays together.
    m_pPage->Form().m_pSynchronousChkBox->setChecked(true);
    EXPECT_TRUE(Context()->IsSynchronous());
    EXPECT_FALSE(m_pPage->Form().m_pOneCutBtn->isEnabled());

    const int64_t clicked = YesterdayAt(11);
    // The click goes to window 2, yet windows 0 and 1 must start as well: in synchronous mode the
    // clicked window does not matter, only the time.
    m_pPage->OnStartPlayback(2, clicked);
    for (int window = 0; window < 3; ++window) {
        CPlaybackRemote* pRemote = Context()->GetRemote(window);
        EXPECT_TRUE(WaitUntil([&] {
            const int64_t time = pRemote->GetPlayingTime();
            // Playback moves on while the test waits, so a span is accepted: not before the
            // clicked second and less than a minute after it.
            return time >= clicked && time < clicked + 60;
        }, 15000)) << window << " at " << pRemote->GetPlayingTime();
    }
    // The starts went out through the player control: the check box follows their answers.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    m_pPage->Form().m_pSynchronousChkBox->setChecked(false);
    EXPECT_FALSE(Context()->IsSynchronous());
    EXPECT_TRUE(m_pPage->Form().m_pOneCutBtn->isEnabled());
}

// A synchronous jump moves only what the user may play back and what plays: a camera
// without the playback right keeps its time, a stopped one stays stopped.
TEST_F(PlaybackPageTest, SynchronousJumpMovesOnlyPlayingMembersTheUserMayPlayBack)
{
    const QModelIndexList cameras = AddCameras(3);
    Tick(cameras);
    Search();
    ASSERT_EQ(Context()->GetRemoteIndexes(), QList<int>({0, 1, 2}));
    m_pPage->Form().m_pSynchronousChkBox->setChecked(true);
    const int64_t first = YesterdayAt(10);
    m_pPage->OnStartPlayback(0, first);
    for (int window = 0; window < 3; ++window) {
        CPlaybackRemote* pRemote = Context()->GetRemote(window);
        // Each window must have shown a picture from 10:00 or later before anything else is tried,
        // or the later comparison of times would have no starting point.
        ASSERT_TRUE(WaitUntil([&] { return pRemote->GetPlayingTime() >= first; }, 15000))
            << window;
    }
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    // Stops this one window. Window 1 goes on playing, as the check at the end confirms, so a stop
    // is not passed on to the synchronous group.
    Context()->GetWindow(2)->OnStop();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !Context()->GetRemote(2)->IsPlaying();
    }, 15000));
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());

    // The operator may play back the first camera only.
    const int allowed = m_pModel->GetStreamByIndex(cameras[0])->GetStreamInfo().LSH;
    // Permissions are given as stream keys per right. Here playback is allowed for the first
    // camera and for no other, and the login that follows makes them take effect.
    ASSERT_TRUE(m_pOperator->SetPermissions({{PERMISSION_PLAYBACK, {allowed}}}));
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    const int64_t clicked = YesterdayAt(13);
    m_pPage->OnStartPlayback(0, clicked);
    ASSERT_TRUE(WaitUntil([&] {
        const int64_t time = Context()->GetRemote(0)->GetPlayingTime();
        return time >= clicked && time < clicked + 60;
    }, 15000)) << Context()->GetRemote(0)->GetPlayingTime();
    // Waits until pending device calls are through. Otherwise window 1 could look unmoved just
    // because a wrong jump had not arrived yet.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    // Window 1 started at 10:00 and the jump went to 13:00. A time below 11:00 therefore means
    // that it was left alone, with an hour to spare for the playback that ran on.
    EXPECT_LT(Context()->GetRemote(1)->GetPlayingTime(), YesterdayAt(11));
    EXPECT_TRUE(Context()->GetRemote(1)->IsPlaying());
    EXPECT_FALSE(Context()->GetRemote(2)->IsPlaying());
}

// The stop reaches the window after it took another camera: the log names the camera
// that stopped.
TEST_F(PlaybackPageTest, AStopIsLoggedForTheCameraThatStopped)
{
    const QModelIndexList cameras = AddCameras(2);
    Tick({cameras[0]});
    Search();
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    CPlaybackRemote* pRemote = Context()->GetRemote(0);
    ASSERT_NE(pRemote, nullptr);
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->Button(CPlaybackWnd::ButtonStop)->isEnabled();
    }, 15000));
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    // Taken before the window changes camera, as the value that the log rows have to name.
    const int stopped = m_pModel->GetStreamByIndex(cameras[0])->GetStreamInfo().LSH;

    // Stops the controller directly and gives the window another camera before any event is
    // processed. The stop notice then reaches a window that already shows camera 2, the case in
    // which reading the window's present camera would log the wrong key.
    pRemote->StopPlayback();
    pWindow->SetStream(m_pModel->GetStreamByIndex(cameras[1]));
    std::vector<int> logged;
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // Each poll reads the whole log again, so the list is emptied first to keep rows from
        // being counted twice.
        logged.clear();
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
            if (row.LogType == 801)
                logged.push_back(row.StreamLSH);
        }
        return !logged.empty();
    }, 15000));
    for (int streamKey : logged)
        EXPECT_EQ(streamKey, stopped);
}

// Chooses an entry of the window's right-click menu as the operator does: the menu opens
// on the video area and the entry is clicked.
void ChooseFromWindowMenu(CPlaybackWnd* pWindow, const QString& entry)
{
    bool chosen = false;
    // Queued before the menu opens, because the menu runs its own event loop and sendEvent returns
    // only after it has closed. The timer fires inside that loop. The captured references stay
    // valid, since this function is still running at that time.
    QTimer::singleShot(0, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(pMenu, nullptr);
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text() == entry) {
                // Clicks the middle of the entry's rectangle, so the choice goes through the
                // menu's mouse handling and a disabled entry would do nothing.
                QTest::mouseClick(pMenu, Qt::LeftButton, Qt::NoModifier,
                                  pMenu->actionGeometry(pAction).center());
                chosen = true;
            }
        }
        // Closes the menu whether or not the entry was found. If it stayed open, its event loop
        // would keep the test from going on.
        pMenu->close();
    });
    QWidget* pArea = pWindow->GetVideoArea();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pArea->rect().center(),
                            pArea->mapToGlobal(pArea->rect().center()));
    QCoreApplication::sendEvent(pArea, &event);
    EXPECT_TRUE(chosen) << entry.toStdString();
}

// How many of the device's open plays run at a speed level (-4 .. 4, 2 is 4x).
int DevicePlaysAtLevel(const devsim::CSimulator& simulator, const QString& device, int level)
{
    // Reads the simulator's status report, so the number tells what the device was asked to do and
    // not what the client shows. A device without a list of speed levels adds nothing, because an
    // absent JSON value turns into an empty array.
    int count = 0;
    for (const QJsonValue& entry : simulator.Status().value("devices").toArray()) {
        const QJsonObject status = entry.toObject();
        if (status.value("name").toString() != device)
            continue;
        for (const QJsonValue& value : status.value("playSpeedLevels").toArray())
            count += value.toInt() == level ? 1 : 0;
    }
    return count;
}

// Runs the same steps in both playback modes; the parameter is the state given to the synchronous
// check box.
class PlaybackSpeedTest : public PlaybackPageTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PlaybackSpeedTest, FastFromTheWindowMenuPlaysTheRecordingFasterAndShowsTheSpeed)
{
    const bool synchronous = GetParam();
    const QModelIndexList cameras = AddCameras(2);
    Tick(cameras);
    Search();
    m_pPage->Form().m_pSynchronousChkBox->setChecked(synchronous);
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    // In synchronous mode the first start already covers both windows. Otherwise window 1 needs a
    // start of its own, so that both modes go on with two running playbacks.
    if (!synchronous)
        m_pPage->OnStartPlayback(1, YesterdayAt(10));
    std::vector<CPlaybackRemote*> remotes{Context()->GetRemote(0), Context()->GetRemote(1)};
    for (CPlaybackRemote* pRemote : remotes) {
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return pRemote->GetPlayingTime() > 0;
        }, 15000));
    }
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    // Stands in for the pointer moving onto the window, at a point near its top left corner given
    // in local and in global coordinates.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), pWindow->mapToGlobal(QPointF(10, 10)));
    QCoreApplication::sendEvent(pWindow, &enter);

    // Two steps up from normal speed: step 1 is 2x and step 2 is 4x. The label, the controller and
    // the device are then each checked for step 2.
    ChooseFromWindowMenu(pWindow, QStringLiteral("Fast"));
    ChooseFromWindowMenu(pWindow, QStringLiteral("Fast"));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->SpeedLabel()->isVisible() && pWindow->SpeedLabel()->text() == "4x";
    })) << pWindow->SpeedLabel()->text().toStdString();
    EXPECT_EQ(remotes[0]->GetSpeed(), 2);
    // Four times the recording's pace: the device is told so, not only the decoder.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // Both open plays run at level 2 when the windows are coupled, and just one of them when
        // they are not.
        return DevicePlaysAtLevel(s_pSite->Simulator(), QStringLiteral("DVR-1"), 2) == (synchronous ? 2 : 1);
    })) << DevicePlaysAtLevel(s_pSite->Simulator(), QStringLiteral("DVR-1"), 2);
    // Synchronous windows go together; another window alone keeps its own pace.
    EXPECT_EQ(remotes[1]->GetSpeed(), synchronous ? 2 : 0);

    // One step down from 2 gives step 1, so Slow lowers the present speed and does not go straight
    // to slow motion.
    ChooseFromWindowMenu(pWindow, QStringLiteral("Slow"));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->SpeedLabel()->text() == "2x";
    }));
    EXPECT_EQ(remotes[0]->GetSpeed(), 1);
}

INSTANTIATE_TEST_SUITE_P(AloneAndSynchronous, PlaybackSpeedTest, ::testing::Bool());

TEST(PlaybackDownload, PeriodChecks)
{
    const QDateTime ten(Yesterday(), QTime(10, 0));
    const QDateTime eleven(Yesterday(), QTime(11, 0));
    const QDateTime noon(Yesterday(), QTime(12, 0));
    using Periods = std::array<CPlaybackDownLoad::Period, CPlaybackDownLoad::kPeriodCount>;
    // A period counts only if its first member, the tick, is set. An error text names the first
    // offending period, numbered from 1; an empty text means the periods can be used.
    const struct {
        Periods periods;
        QString expected;
    } cases[] = {
        {Periods{}, ""},
        {Periods{{{true, ten, eleven}, {true, eleven.addSecs(1), noon}}}, ""},
        {Periods{{{true, ten, ten}}}, "The segment 1 the start time should be earlier than end time."},
        {Periods{{{false, ten, ten}, {true, noon, eleven}}},
         "The segment 2 the start time should be earlier than end time."},
        // Touching periods cross; an unchecked one never does.
        {Periods{{{true, ten, eleven}, {true, eleven, noon}}}, "The time cross."},
        {Periods{{{true, ten, noon}, {false, eleven, noon}, {true, ten.addSecs(-60), ten.addSecs(-1)}}},
         ""},
        {Periods{{{true, eleven, noon}, {false, {}, {}}, {false, {}, {}}, {true, ten, noon.addSecs(60)}}},
         "The time cross."},
    };
    // In the second case period 2 starts one second after period 1 ends and passes, while a start
    // at exactly 11:00 crosses. The last case has period 4, 10:00 to 12:01, around period 1, 11:00
    // to 12:00: periods that are not neighbours are compared too, and one inside the other counts
    // as crossing.
    for (const auto& c : cases)
        EXPECT_EQ(CPlaybackDownLoad::ValidatePeriods(c.periods), c.expected);

    // Files are begin and end seconds with both ends included. A period of 400 to 410 still meets
    // the file ending at 400, while 201 to 299 fits into the gap between the two files and finds
    // nothing.
    const QList<QPair<int64_t, int64_t>> files = {{100, 200}, {300, 400}};
    const struct {
        int64_t begin, end;
        bool expected;
    } overlaps[] = {{150, 250, true},  {250, 350, true}, {50, 500, true},
                    {201, 299, false}, {400, 410, true}, {10, 99, false}};
    for (const auto& o : overlaps)
        EXPECT_EQ(CPlaybackDownLoad::PeriodHasFiles(files, o.begin, o.end), o.expected)
            << o.begin << "-" << o.end;
    // Without files no period matches, however wide it is.
    EXPECT_FALSE(CPlaybackDownLoad::PeriodHasFiles({}, 0, 1000));
}

// The download dialog's form: its texts are in the catalogue, and a period's tick is what
// opens its two times for editing.
TEST_F(PlaybackPageTest, DownloadFormShowsCataloguedTextsAndPeriodTicksOpenTheirTimes)
{
    // Opened on window 0 without any search before it, which shows that the form can be built and
    // read while the window has no results.
    CPlaybackDownLoad dialog(Context(), 0, nullptr);
    QWidget* pForm = dialog.findChild<QWidget*>("CPlaybackDownloadClass");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(VanticTest::UncataloguedTexts(pForm, {"CPlaybackDownloadClass", "CPlaybackDownLoad"})
                  .join("; ")
                  .toStdString(),
              "");
    EXPECT_EQ(dialog.Tabs()->tabText(2), "Download Tags");
    for (int k = 0; k < CPlaybackDownLoad::kPeriodCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dialog.PeriodCheckBox(k)->text(), QString("Time Period %1").arg(k + 1));
        EXPECT_FALSE(dialog.PeriodBegin(k)->isEnabled());
        EXPECT_EQ(dialog.PeriodEnd(k)->time(), QTime(23, 59, 59));
        dialog.PeriodCheckBox(k)->setChecked(true);
        EXPECT_TRUE(dialog.PeriodBegin(k)->isEnabled());
        EXPECT_TRUE(dialog.PeriodEnd(k)->isEnabled());
        // The neighbour must stay closed, so a tick opens just its own two times. The modulo takes
        // the last period back to the first, which is closed again by then because each round
        // unticks its period at the end.
        EXPECT_FALSE(dialog.PeriodBegin((k + 1) % CPlaybackDownLoad::kPeriodCount)->isEnabled());
        dialog.PeriodCheckBox(k)->setChecked(false);
    }
}

// The free space the dialog shows is read when it opens, not kept from its last look.
TEST_F(PlaybackPageTest, TheDownloadDialogReadsTheFreeSpaceWhenItOpens)
{
    VanticTest::CSmallDisk disk(512);
    // The check needs a second file system with another amount of free space. Where none can be
    // mounted it is skipped and not reported as a failure.
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    Tick(AddCameras(1));
    Search();
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    // Opens the dialog the way the window does, reads the label and closes it again, so the next
    // call is a new opening.
    const auto shownFree = [&] {
        pWindow->OnDownLoad();
        CPlaybackDownLoad* pDialog = pWindow->DownloadDialog();
        const QString shown = pDialog->findChild<QLabel*>("m_pHardSpaceLabel")->text();
        pDialog->close();
        return shown;
    };
    // Works out the expected text independently: the free bytes of the drive that holds the video
    // folder at that moment, in the same size format as the label.
    const auto freeOf = [&] {
        uint64_t capacityBytes = 0;
        uint64_t freeBytes = 0;
        EXPECT_TRUE(GetDriveSpace(GetVideoFolder(Ui()), capacityBytes, freeBytes));
        return FormatFileSize(freeBytes);
    };
    const QString before = shownFree();
    EXPECT_EQ(before, freeOf());
    ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetVideoFile(
        disk.FilePath("video").toStdString()));
    // Both drives must give different texts. If they happened to agree, the last comparison would
    // pass even with a stale label.
    ASSERT_NE(freeOf(), before);
    EXPECT_EQ(shownFree(), freeOf());
}

// A file of the list the device refuses is marked failed and left unticked while the next
// one downloads; the end does not call that a completed download.
TEST_F(PlaybackPageTest, ARefusedFileIsMarkedAndTheListGoesOn)
{
    Tick(AddCameras(1));
    Search();
    const int64_t noon = YesterdayAt(12);
    // Each file covers five seconds. Downloads run in real time, so the two are done within the
    // time allowed. The results hold plain pointers to these objects, which therefore live in the
    // test itself.
    CDVRContinuousFile first("a", 600000, noon, noon + 5, 0, false);
    CDVRContinuousFile second("b", 600000, noon + 5, noon + 10, 0, false);
    tagPlaybackResults records;
    records.files = {&first, &second};
    Context()->SetResults(CPlaybackContext::RecordResults, 0, records);
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    pWindow->OnDownLoad();
    CPlaybackDownLoad* pDialog = pWindow->DownloadDialog();
    ASSERT_NE(pDialog, nullptr);
    // In this model column 0 holds the tick and the row number, column 1 the start time and column
    // 4 the state text.
    QStandardItemModel* pFiles = pDialog->FileModel();
    ASSERT_EQ(pFiles->rowCount(), 2);
    pFiles->item(0, 0)->setCheckState(Qt::Checked);
    pFiles->item(1, 0)->setCheckState(Qt::Checked);

    // The "playback" error hits the next opening request and nothing after it: the first file is
    // refused before any data flows, and the second is served normally.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playback", DLK_ERR_RECEIVE, 1);
    pDialog->OnDownLoad();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // Files are taken in list order, so once the second is complete the outcome of the first
        // is settled as well.
        return pFiles->item(1, 4)->text() == "Download Completed";
    }, 30000)) << pFiles->item(1, 4)->text().toStdString();
    EXPECT_EQ(pFiles->item(0, 4)->text(), "Download Exception");
    // A refused file left no partial record that could be continued, so its tick is removed. A
    // download that breaks off midway keeps its tick, as
    // DownloadEnablesWithASelectionAndResumesAFailedFile shows.
    EXPECT_EQ(pFiles->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(pFiles->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return NoticeText().contains("Download Exception.");
    }, 10000)) << NoticeText().toStdString();
    // One failure in the list is enough to withhold the completion notice, even though the last
    // file went well.
    EXPECT_FALSE(NoticeText().contains("Download Completed.")) << NoticeText().toStdString();
}

TEST_F(PlaybackPageTest, DownloadEnablesWithASelectionAndResumesAFailedFile)
{
    Tick(AddCameras(1));
    Search();
    // The device's files last ten minutes and download in real time: the window's list
    // holds two short ones instead.
    const int64_t noon = YesterdayAt(12);
    CDVRContinuousFile first("a", 600000, noon, noon + 5, 0, false);
    CDVRContinuousFile second("b", 600000, noon + 5, noon + 10, 0, false);
    tagPlaybackResults records;
    records.files = {&first, &second};
    Context()->SetResults(CPlaybackContext::RecordResults, 0, records);
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    pWindow->OnDownLoad();
    CPlaybackDownLoad* pDialog = pWindow->DownloadDialog();
    ASSERT_NE(pDialog, nullptr);
    QStandardItemModel* pFiles = pDialog->FileModel();
    ASSERT_EQ(pFiles->rowCount(), 2);
    EXPECT_EQ(pFiles->item(0, 4)->text(), "Wait");
    EXPECT_FALSE(pDialog->DownloadButton()->isEnabled());
    // The button needs something to download, and either kind of selection will do: a ticked
    // period or a ticked file. Both are tried alone, and taking the period's tick away must
    // disable the button again.
    pDialog->PeriodCheckBox(0)->setChecked(true);
    EXPECT_TRUE(pDialog->DownloadButton()->isEnabled());
    pDialog->PeriodCheckBox(0)->setChecked(false);
    EXPECT_FALSE(pDialog->DownloadButton()->isEnabled());
    pFiles->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(pDialog->DownloadButton()->isEnabled());

    // The stream breaks off: the file keeps its tick and gets the partial record's key.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "playcut", DLK_ERR_RECEIVE, 1);
    pDialog->OnDownLoad();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pFiles->item(0, 4)->text() == "Download Exception";
    }, 30000)) << pFiles->item(0, 4)->text().toStdString();
    // The row keeps the key of the clip record that holds the data received so far. The next
    // download reads it to continue that record; -1 means there is nothing to resume.
    const QVariant key = pFiles->item(0, 4)->data(CPlaybackDownLoad::ResumeKeyRole);
    ASSERT_TRUE(key.isValid());
    EXPECT_GE(key.toInt(), 0);
    EXPECT_EQ(pFiles->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // The button comes back only after the failed run has been wound up. Starting again before
        // that would meet a download still in progress.
        return pDialog->DownloadButton()->isEnabled();
    }, 10000));

    // The next download continues into the same record and completes the file.
    pDialog->OnDownLoad();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pFiles->item(0, 4)->text() == "Download Completed";
    }, 30000)) << pFiles->item(0, 4)->text().toStdString();
    // Completion clears both the key and the tick, so the same row cannot be continued a second
    // time by accident.
    EXPECT_EQ(pFiles->item(0, 4)->data(CPlaybackDownLoad::ResumeKeyRole).toInt(), -1);
    EXPECT_EQ(pFiles->item(0, 0)->checkState(), Qt::Unchecked);
    tagClipFileData clip;
    // Looks up the record by the key saved after the interruption. That it leads to the finished
    // file shows that the second run went on in the old record and did not create a new one.
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(clip, key.toInt()));
    EXPECT_TRUE(QFileInfo::exists(QString::fromUtf8(clip.FilePath)));
    // The end says so and where the file went.
    EXPECT_TRUE(WaitUntil([&] { return NoticeText().contains("Download Completed."); }, 10000))
        << NoticeText().toStdString();
    EXPECT_TRUE(NoticeText().endsWith(QString::fromUtf8(clip.FilePath)))
        << NoticeText().toStdString();

    // Every start and every end (the failure included) is in the operation log.
    int starts = 0;
    int stops = 0;
    for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
        starts += row.LogType == 804 ? 1 : 0;
        stops += row.LogType == 805 ? 1 : 0;
    }
    // The file was started twice, once until the break and once to the end, and each start has its
    // own end row. The second file was not ticked and adds nothing.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
}

TEST_F(PlaybackPageTest, DownloadListsLoadInOrderTakeTheSearchRangeAndFollowTheTags)
{
    Tick(AddCameras(1));
    Search();
    const int64_t noon = YesterdayAt(12);
    // Owns the files for the length of the test, while the results hold plain pointers. Each file
    // has its own allocation, so a growing vector moves the owners but not the files pointed to.
    std::vector<std::unique_ptr<CDVRContinuousFile>> owned;
    tagPlaybackResults records;
    for (int i = 0; i < 40; ++i) {
        // Each file starts a minute after the one before, lasts 50 seconds and has a size of its
        // own. A row in the wrong place would therefore show in its time and in its size.
        owned.push_back(std::make_unique<CDVRContinuousFile>("f", 1000 + i, noon + 60 * i,
                                                             noon + 60 * i + 50, 0, false));
        records.files.push_back(owned.back().get());
    }
    Context()->SetResults(CPlaybackContext::RecordResults, 0, records);
    CDVRLabelFile early("early", "1", noon - 3600);
    CDVRLabelFile late("late", "2", noon + 3600);
    tagPlaybackResults tags;
    tags.files = {&early, &late};
    Context()->SetResults(CPlaybackContext::TagResults, 0, tags);

    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    pWindow->OnDownLoad();
    CPlaybackDownLoad* pDialog = pWindow->DownloadDialog();
    ASSERT_NE(pDialog, nullptr);
    // The rows come from the feeder one at a time, in the window's order.
    QStandardItemModel* pFiles = pDialog->FileModel();
    ASSERT_EQ(pFiles->rowCount(), 40);
    for (int row = 0; row < 40; ++row) {
        ASSERT_EQ(pFiles->item(row, 0)->text(), QString::number(row + 1));
        ASSERT_EQ(pFiles->item(row, 1)->text(),
                  QDateTime::fromSecsSinceEpoch(noon + 60 * row).toString("yyyy-MM-dd hh:mm:ss"));
        ASSERT_EQ(pFiles->item(row, 0)->data(CPlaybackDownLoad::SizeRole).toUInt(),
                  static_cast<unsigned>(1000 + row));
    }
    // Every period, checked or not, takes the range of the last search.
    int64_t start = 0;
    int64_t end = 0;
    int32_t type = 0;
    int32_t lock = 0;
    std::string card;
    // Fills in the parameters of the window's last search. Type, lock and card are not needed
    // here, but the call hands them back together with the times.
    Context()->GetRemote(0)->GetSearchParam(start, end, type, lock, card);
    for (int k = 0; k < CPlaybackDownLoad::kPeriodCount; ++k) {
        EXPECT_FALSE(pDialog->PeriodCheckBox(k)->isChecked());
        EXPECT_EQ(pDialog->PeriodBegin(k)->dateTime().toSecsSinceEpoch(), start);
        EXPECT_EQ(pDialog->PeriodEnd(k)->dateTime().toSecsSinceEpoch(), end);
    }

    // A tag added between the two lands in the middle and moves "late" to 3; a deletion
    // renumbers from 1.
    QStandardItemModel* pTags = pDialog->TagModel();
    ASSERT_EQ(pTags->rowCount(), 2);
    CDVRLabelFile middle("middle", "3", noon);
    tags.files = {&early, &middle, &late};
    // The window's results get the new order before the dialog is told of the tag, so both hold
    // the same sequence when the row goes in.
    Context()->SetResults(CPlaybackContext::TagResults, 0, tags);
    pDialog->AddTag(&middle);
    const auto column = [pTags](int column) {
        QStringList texts;
        for (int row = 0; row < pTags->rowCount(); ++row)
            texts << pTags->item(row, column)->text();
        return texts;
    };
    EXPECT_EQ(column(1), QStringList({"early", "middle", "late"}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    // Takes the row out of the dialog's list alone; the window's results still hold three tags.
    // The numbers in column 0 close up, so "middle" becomes 1.
    pDialog->RemoveTagRow(0);
    EXPECT_EQ(column(1), QStringList({"middle", "late"}));
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    // Loaded once until the dialog is reset.
    pDialog->LoadFiles();
    // A second load from the results would bring back three rows. Two rows show that the call did
    // nothing, because the lists had been loaded already.
    EXPECT_EQ(pTags->rowCount(), 2);
}

// DVR-1 deleted on another thread while a window still holds its camera: the window's
// queries answer as for an empty window, and play starts nothing.
TEST_F(PlaybackPageTest, AWindowWhoseCameraWentAnswersAsEmpty)
{
    Bind(AddCameras(1));
    // Confirms that the window answers with device information before the deletion, so the
    // negative answers afterwards have a cause.
    ASSERT_TRUE(Context()->HasDeviceInfo(0));
    const CHandle<CStream> hStream = Context()->GetRemote(0)->GetStream();
    // Deletes the device from another thread and waits for that thread, so the window meets a
    // finished deletion and not a race with one.
    std::thread([&] { DeviceMgr()->DeleteDevice(m_hDevice); }).join();
    // The handle does not keep the camera alive. After the deletion it reads as empty although the
    // controller still has it, so code that uses a kept handle has to check it each time.
    ASSERT_TRUE(hStream.Empty());

    // Each path is one thing the window or its context may be asked after the camera is gone. All
    // four must come out false; play is carried out first and then judged by whether the
    // controller runs.
    const std::pair<const char*, std::function<bool()>> paths[] = {
        {"device info", [&] { return Context()->HasDeviceInfo(0); }},
        {"tags", [&] { return Context()->SupportsTag(0); }},
        {"smart search", [&] { return Context()->SupportsSmartSearch(0); }},
        {"play",
         [&] {
             Context()->GetWindow(0)->OnPlay();
             return Context()->GetRemote(0)->IsPlaying();
         }},
    };
    for (const auto& [name, run] : paths)
        EXPECT_FALSE(run()) << name;
}

TEST_F(PlaybackPageTest, ATagAddedWhilePlayingIsListedAndRenamedOnTheDevice)
{
    Tick(AddCameras(1));
    Search();
    ASSERT_TRUE(Context()->SupportsTag(0));
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // A new tag takes the playing time, so a picture from 10:00 or later has to be there
        // before the tag is added.
        return Context()->GetRemote(0)->GetPlayingTime() >= YesterdayAt(10);
    }, 15000));

    pWindow->OnAddTag("Gate");
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    const tagPlaybackResults tags = Context()->GetResults(CPlaybackContext::TagResults, 0);
    // The tag reaches the window's results without another search. File and section are added
    // together, so their numbers must agree.
    ASSERT_EQ(tags.files.size(), 1u);
    ASSERT_EQ(tags.segments.size(), 1);
    // The section sits at the tag's own time, whatever part of the day the line shows.
    EXPECT_EQ(tags.segments.first().GetStart().toSecsSinceEpoch(),
              tags.files.front()->GetStartTime());
    EXPECT_EQ(tags.segments.first().GetData(CDateTimePair::kRecordKindRole).toInt(), 101);

    pWindow->OnEditTag();
    CPlaybackEditTag* pList = pWindow->TagListDialog();
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->Model()->rowCount(), 1);
    EXPECT_EQ(pList->Model()->item(0, CPlaybackEditTag::NameColumn)->text(), "Gate");

    // Rename through the edit cell's dialog.
    QTimer::singleShot(0, [] {
        // Runs inside the dialog's own event loop: the timer is set before the click below, and
        // the click returns only after the dialog has closed. The dialog is found among the
        // top-level windows by class and visibility.
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (auto* pDialog = qobject_cast<CLineEditDialog*>(pWidget);
                pDialog != nullptr && pDialog->isVisible()) {
                pDialog->NameEdit()->setText("Front gate");
                pDialog->accept();
            }
        }
    });
    pList->OnClickAction(pList->Model()->index(0, CPlaybackEditTag::EditColumn));
    // The row follows the device's answer.
    ASSERT_TRUE(VanticTest::SettleDeviceCalls());
    EXPECT_EQ(pList->Model()->item(0, CPlaybackEditTag::NameColumn)->text(), "Front gate");
    std::vector<CDVRLabelFile*> found;
    // Asks the device again for the whole span. The new name in this answer shows that the rename
    // was carried out there and not just written into the list.
    ASSERT_TRUE(Context()->GetRemote(0)->SearchLabelFiles(found, YesterdayAt(0),
                                                          YesterdayAt(23), std::string()));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->GetName(), "Front gate");
}

TEST(PlaybackSmartGrid, CellsTheAreaCoversWhole)
{
    using Grid = CPlaybackWnd::SmartGrid;
    // The grid is one flat array of 64 rows with 96 entries each, so an entry sits at row * 96 +
    // column. The set entries are listed as "row,column" texts, which makes a failed comparison
    // readable.
    const auto chosen = [](const Grid& grid) {
        QStringList cells;
        for (int row = 0; row < 64; ++row) {
            for (int column = 0; column < 96; ++column) {
                if (grid[row * 96 + column] != 0)
                    cells << QStringLiteral("%1,%2").arg(row).arg(column);
            }
        }
        return cells;
    };
    const QSize video(360, 264); // cells of 20 x 12 pixels
    // Half the width is 180 px, or nine cells of 20 px, and the full height of 264 px is 22 cells
    // of 12 px. The grid's first index therefore runs across the picture and its second index runs
    // down it.
    QStringList leftHalf;
    for (int row = 0; row <= 8; ++row) {
        for (int column = 0; column < 22; ++column)
            leftHalf << QStringLiteral("%1,%2").arg(row).arg(column);
    }
    EXPECT_EQ(chosen(CPlaybackWnd::BuildSearchGrid(video, {0, 0}, {0.5, 1}, false)), leftHalf);
    // Drawn from the bottom right to the top left: the same cells.
    EXPECT_EQ(chosen(CPlaybackWnd::BuildSearchGrid(video, {0.5, 1}, {0, 0}, false)), leftHalf);

    // Only cells inside the area count: 40..100 x 24..60 holds cells 2 to 4 by 2 to 4.
    EXPECT_EQ(chosen(CPlaybackWnd::BuildSearchGrid(video, {40.0 / 360, 24.0 / 264},
                                                   {100.0 / 360, 60.0 / 264}, false)),
              (QStringList{"2,2", "2,3", "2,4", "3,2", "3,3", "3,4", "4,2", "4,3", "4,4"}));
    // The whole picture sets all 18 x 22 cells and nothing beyond them.
    const QStringList whole = chosen(CPlaybackWnd::BuildSearchGrid(video, {-1, -1}, {-1, -1},
                                                                   true));
    // With the last argument set, the corners do not matter; here they are -1, the values of an
    // area not drawn. The search uses 18 by 22 cells of the larger array, so 17,21 is the last one
    // set and 18,0 must stay clear.
    EXPECT_EQ(whole.size(), 18 * 22);
    EXPECT_TRUE(whole.contains("17,21"));
    EXPECT_FALSE(whole.contains("18,0"));
    // A video area smaller than the grid has no whole cell.
    EXPECT_TRUE(chosen(CPlaybackWnd::BuildSearchGrid({10, 10}, {0, 0}, {1, 1}, false)).isEmpty());

    // The buttons load these pictures by resource path. A QPixmap for a path that does not exist
    // is merely null and raises no error, so each name is checked here.
    for (const char* name : {"DynamicPainter", "DynamicFullScreen", "DynamicClearScreen",
                             "DynamicAnalysis", "DynamicPre", "DynamicNext",
                             "SwitchDynamicAnalysis"})
        EXPECT_FALSE(QPixmap(QStringLiteral(":/images/Playback/%1.png").arg(name)).isNull())
            << name;
}

TEST_F(PlaybackPageTest, SmartSearchOfADrawnAreaMarksItsHitsAndZoomWorksOnTheSamePicture)
{
    Tick(AddCameras(1));
    Search();
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    QFrame* pVideo = pWindow->GetVideoArea();
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->Button(CPlaybackWnd::ButtonSmartSearch)->isEnabled();
    }, 15000));
    EXPECT_TRUE(pWindow->Button(CPlaybackWnd::ButtonDigitalZoom)->isEnabled());
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        // Qt leaves the released button out of the buttons still held, so a release event carries
        // none. The video area needs this to tell the end of a drag from a move.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, pVideo->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(pVideo, &event);
    };
    const auto drag = [&](QPoint from, QPoint to, Qt::MouseButton button) {
        mouse(QEvent::MouseButtonPress, from, button);
        mouse(QEvent::MouseMove, to, button);
        mouse(QEvent::MouseButtonRelease, to, button);
    };
    QPointF start;
    QPointF end;

    pWindow->OnOpenDynamic();
    EXPECT_TRUE(m_pPage->DynamicFrame()->isVisible());
    VanticTest::SaveScreenShot(m_pPage->DynamicFrame(), "playback-smart-frame");
    // Without an area nothing is sent to the device: the operator gets a notice and the window
    // stays as it is.
    pWindow->OnAnalysis();
    EXPECT_EQ(NoticeText(), "Draw the search area first.");

    // The page's draw-area button: a right drag draws nothing, a left drag beyond the
    // picture ends at its edge.
    m_pPage->DynamicFrame()->findChild<QToolButton*>("m_pDrawAreaBtn")->click();
    ASSERT_TRUE(pWindow->IsDrawAreaOn());
    VanticTest::SaveScreenShot(m_pPage->DynamicFrame(), "playback-smart-frame-drawing");
    drag({10, 10}, {60, 40}, Qt::RightButton);
    pWindow->GetArea(start, end);
    // An area is kept as fractions of the picture from 0 to 1. The pair -1, -1 stands for no area,
    // so it cannot be mistaken for the top left corner at 0, 0.
    EXPECT_EQ(start, QPointF(-1, -1));
    drag({0, 0}, {pVideo->width() + 50, pVideo->height() / 2}, Qt::LeftButton);
    pWindow->GetArea(start, end);
    EXPECT_EQ(start, QPointF(0, 0));
    // The lower edge comes from an integer pixel. With a height of 181 px the drag ends at 90, and
    // 90 / 181 is not 0.5, so the expected value is computed in the same way. The drag 50 px past
    // the right edge is cut to 1.
    EXPECT_EQ(end, QPointF(1, double(pVideo->height() / 2) / pVideo->height()));

    // The upper half of the picture is searched: its hits are the red sections of the row,
    // and the area goes with the finished search.
    Context()->m_pLevelSlider->setValue(Context()->m_pLevelSlider->LevelValue(2));
    // Sends the level change by hand after placing the slider, and the context answers with a
    // sensitivity one above the level: 2 gives 3.
    emit Context()->m_pLevelSlider->SignalLevelChanged(2);
    EXPECT_EQ(Context()->m_nSensitivity, 3);
    pWindow->OnAnalysis();
    // The search runs on its own thread behind the busy view, which goes when it ends.
    ASSERT_TRUE(VanticTest::TurnLoopUntil([] { return VanticTest::VisibleBusyView() == nullptr; },
                                          30000));
    const tagPlaybackResults hits = Context()->GetResults(CPlaybackContext::SmartResults, 0);
    ASSERT_FALSE(hits.segments.isEmpty());
    // Hits have kind 100, beside 101 for tags, so the time line can tell them from ordinary
    // recordings.
    EXPECT_EQ(hits.segments.first().GetData(CDateTimePair::kRecordKindRole).toInt(), 100);
    EXPECT_EQ(hits.files.front()->GetFileKind(), PLAYBACK_FILE_DVR_SMART);
    // The finished search empties both the grid and the area. Another analysis needs a new
    // drawing, although draw-area mode itself stays on.
    EXPECT_EQ(pWindow->GetSearchGrid(), CPlaybackWnd::SmartGrid{});
    pWindow->GetArea(start, end);
    EXPECT_EQ(start, QPointF(-1, -1));
    EXPECT_EQ(NoticeText(), "Searching completed.");

    // Jumps land on a hit and disable their button until the time line looks again.
    CPlaybackRemote* pRemote = Context()->GetRemote(0);
    // A jump starts from a shown frame's time.
    ASSERT_TRUE(WaitUntil([&] { return pRemote->GetPlayingTime() >= 0; }, 10000));
    pWindow->OnDynamicNext();
    EXPECT_FALSE(Context()->m_pNextButton->isEnabled());
    // Accepts a position inside any hit, both ends included, because the hit that comes next
    // depends on where the playback stood when the button was pressed.
    const auto onAHit = [&] {
        const int64_t time = pRemote->GetPlayingTime();
        for (const CPlaybackFile* pHit : hits.files) {
            if (time >= pHit->GetStartTime() && time <= pHit->GetEndTime())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(WaitUntil(onAHit, 15000)) << pRemote->GetPlayingTime();

    // Digital zoom turns draw-area mode off, takes a drawn rectangle at the release and
    // clears it; switching draw-area mode on turns the zoom off again. Draw-area mode
    // outlives the search.
    ASSERT_TRUE(pWindow->IsDrawAreaOn());
    pWindow->OnDigitalZoom();
    EXPECT_TRUE(pWindow->IsDigitalZoomOn());
    EXPECT_FALSE(pWindow->IsDrawAreaOn());
    // Counts the events before the zoom drag. An unchanged number afterwards shows that setting
    // the zoom region was not reported as a failure.
    const int eventsBefore = EventTexts(0).size();
    // Drawn from the middle up to the left, so the rectangle arrives with its corners swapped. It
    // is used at the release and then cleared, unlike a search area, which stays until the search
    // ends.
    drag({pVideo->width() / 2, pVideo->height() / 2}, {10, 10}, Qt::LeftButton);
    pWindow->GetArea(start, end);
    EXPECT_EQ(start, QPointF(-1, -1));
    EXPECT_EQ(EventTexts(0).size(), eventsBefore) << EventTexts(0).join("|").toStdString();
    pWindow->OnDrawArea();
    EXPECT_FALSE(pWindow->IsDigitalZoomOn());
    EXPECT_TRUE(pWindow->IsDrawAreaOn());

    // The page's close button ends the window's drawing.
    m_pPage->DynamicFrame()->findChild<QToolButton*>("m_pCloseAnalysisBtn")->click();
    EXPECT_FALSE(pWindow->IsDrawAreaOn());
    EXPECT_FALSE(m_pPage->DynamicFrame()->isVisible());
    // Closing the frame from the page takes window 0 out of its smart search tool bar as well;
    // mode 0 is what it returns to.
    EXPECT_EQ(Context()->GetToolBarMode(0), 0);
}

TEST_F(PlaybackPageTest, TheOverlayDrawsTheAreaOrAThirtyPixelGrid)
{
    Tick(AddCameras(1));
    Search();
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pWindow->Button(CPlaybackWnd::ButtonSmartSearch)->isEnabled();
    }, 15000));
    // Paints the overlay on a black picture of its own and counts the pixels of pure red, so no
    // video is involved. The painter is ended before the pixels are read, because it must be
    // finished with the image by then.
    const auto redPixels = [&] {
        QImage image(300, 180, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        pWindow->DrawOverlay(&painter);
        painter.end();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        }
        return red;
    };
    EXPECT_EQ(redPixels(), 0);
    pWindow->OnDrawFullScreen();
    ASSERT_TRUE(pWindow->IsWholePicture());
    // Ten by six cells of 30 pixels: the lines cover far more than a frame would.
    EXPECT_GT(redPixels(), 300 * 6 * 2);
    pWindow->OnClearScreen();
    EXPECT_EQ(redPixels(), 0);
}

// A window's digital zoom, held on, shows its button's hover face (a property the style
// sheet selects on); turned off, the button is as before.
TEST_F(PlaybackPageTest, AHeldDigitalZoomShowsThroughTheStyleSheet)
{
    VanticTest::CAppStyleSheet sheet;
    // The changed look comes from the style sheet alone. Without it both pictures would be alike
    // and the comparison would blame the button.
    ASSERT_TRUE(sheet.Loaded());
    Tick(AddCameras(1));
    Search();
    CPlaybackWnd* pWindow = Context()->GetWindow(0);
    m_pPage->OnStartPlayback(0, YesterdayAt(10));
    QToolButton* pZoom = pWindow->Button(CPlaybackWnd::ButtonDigitalZoom);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return pZoom->isEnabled();
    }, 15000));
    // Taken after the button is enabled, since a disabled button is drawn differently and would be
    // a wrong reference for the comparison at the end.
    const QImage off = VanticTest::Drawn(pZoom);
    pWindow->OnDigitalZoom();
    ASSERT_TRUE(pWindow->IsDigitalZoomOn());
    // A style sheet rule that selects on a property takes effect only when the widget is styled
    // again after the change. A changed picture shows that this happened, which reading the
    // property alone would not.
    EXPECT_NE(VanticTest::Drawn(pZoom), off);
    pWindow->OnDigitalZoom();
    ASSERT_FALSE(pWindow->IsDigitalZoomOn());
    EXPECT_EQ(VanticTest::Drawn(pZoom), off);
}
