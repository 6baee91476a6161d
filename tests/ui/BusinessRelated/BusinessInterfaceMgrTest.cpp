/*
 * Exercises how notices reach the operator through CBusinessInterfaceMgr: the notice box in the
 * screen corner, the snapshot window and the event list. A test asks the manager for a notice,
 * then reads the outcome through NoticeText() and EventTexts() or from the windows that Notices()
 * hands out. A request can wait for the event loop, as the worker test shows, so several checks
 * let the loop run before they look. The fixture-based cases share the fixture's manager, while
 * the NoticeWindowsTest cases build contexts of their own, so that they can destroy them or
 * compare two.
 */
#include "BusinessFixture.h"

#include "support/TestContexts.h"
#include "ui/Public/SnapshotInfoWnd.h"

#include "module/Public/ErrorCode.h"
#include "ui/ClientConfig/ErrorTextMgr.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>
#include <thread>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

class BusinessInterfaceMgrTest : public CBusinessTest
{
};

} // namespace

TEST_F(BusinessInterfaceMgrTest, EmptyTextsShowAndListNothing)
{
    QSignalSpy shown(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    QSignalSpy snapshots(Business(), &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);
    EXPECT_EQ(Business()->ShowInformation(QString(), nullptr), 0);
    Business()->ShowEventInformation(QString(), nullptr, true);
    Business()->AddEventListItem(QString(), true);
    Business()->ShowSnapshotInformation(QString(), nullptr);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(snapshots.count(), 0);
    // The rows are counted after a pass of the event loop, so that an entry that was merely queued
    // would be found too.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pEvents->rowCount(), 0);
}

TEST_F(BusinessInterfaceMgrTest, ErrorCodeMessagesLeaveOutEmptyTexts)
{
    // The kind joins module and library in one value; the error number 7 travels separately and is
    // the one that appears in the text.
    const int kind = MakeErrorKind(ERROR_MODULE_DEVICE_CONFIG, ERROR_LIBRARY_DEVLINK);
    const QString errorText = "Error code is 7. (Failed to connect to the device.)";
    const CErrorTextMgr& texts = *Ui().ErrorTexts();
    // The parts are joined by single blanks and an empty part takes its blank with it: "A" and "B"
    // give "A B Error code...", an empty first text gives "B Error code...", and two empty ones
    // leave the error text with no leading blank.
    EXPECT_EQ(CBusinessInterfaceMgr::BuildErrorText(texts, kind, 7, "A", "B"), "A B " + errorText);
    EXPECT_EQ(CBusinessInterfaceMgr::BuildErrorText(texts, kind, 7, QString(), "B"), "B " + errorText);
    EXPECT_EQ(CBusinessInterfaceMgr::BuildErrorText(texts, kind, 7, QString(), QString()), errorText);

    Business()->ShowErrorCode(kind, 7, "Dynamic decode configuration save failed!", QString(),
                              nullptr);
    // The empty second text leaves no gap here either, and the notice and the event row must carry
    // the same words.
    const QString expected = "Dynamic decode configuration save failed! " + errorText;
    EXPECT_EQ(NoticeText(), expected);
    const QStringList rows = EventTexts(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front(), expected);
    EXPECT_FALSE(m_pEvents->index(0, 1).data(CEventModel::DeviceNoticeRole).toBool());
}

// Requests from a worker are carried out by the GUI thread, in order, and a parent
// that goes away before then does not take the client with it.
TEST_F(BusinessInterfaceMgrTest, WorkerRequestsRunOnTheGuiThreadInOrder)
{
    QStringList shownTexts;
    Qt::HANDLE shownOn = nullptr;
    // Serves as the context of the connection. It is declared after the variables the lambda
    // writes to, so it is destroyed first and the connection ends before they go.
    QObject receiver;
    QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     &receiver, [&](const QString& text, QPointer<QWidget>, bool) {
                         shownTexts << text;
                         shownOn = QThread::currentThreadId();
                     });
    auto pParent = std::make_unique<QWidget>();
    // The worker gets the bare pointer while the widget is still alive; the widget is destroyed
    // only after the worker has been joined.
    QWidget* pRawParent = pParent.get();
    std::thread worker([&]() {
        Business()->ShowInformation("first", nullptr);
        Business()->ShowEventInformation("second", pRawParent, true);
    });
    // After the join both requests have been made, but this thread has not run its event loop
    // since, so the list must still be empty.
    worker.join();
    EXPECT_TRUE(shownTexts.isEmpty()) << "nothing before the event loop runs";
    // Destroys the parent in the gap under test: after "second" was requested with it and before
    // the loop carries that request out.
    pParent.reset();

    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return shownTexts.size() == 2; }));
    EXPECT_EQ(shownTexts, (QStringList{"first", "second"}));
    EXPECT_EQ(shownOn, QThread::currentThreadId());
    // The later notice has replaced "first" in the box. The event list holds "second" alone,
    // because ShowInformation adds no row and ShowEventInformation does.
    EXPECT_EQ(NoticeText(), "second");
    EXPECT_EQ(EventTexts(1), QStringList{"second"});
    EXPECT_TRUE(m_pEvents->index(0, 1).data(CEventModel::DeviceNoticeRole).toBool());
}

// The notice window is built when the loop first turns idle, so the first failure a screen
// reports does not build (and load the font of) a window while the operator waits.
TEST_F(BusinessInterfaceMgrTest, TheNoticeWindowIsReadyBeforeTheFirstNotice)
{
    QCoreApplication::processEvents();
    // Kept for the comparison at the end: the same pointer after the first notice shows that the
    // prepared window was used and no second one built.
    CInformationDlg* pReady = Business()->Notices().InformationDlg();
    ASSERT_NE(pReady, nullptr);
    EXPECT_FALSE(pReady->isVisible());
    EXPECT_TRUE(NoticeText().isEmpty());
    Business()->ShowInformation("first", nullptr);
    EXPECT_EQ(NoticeText(), "first");
    EXPECT_EQ(Business()->Notices().InformationDlg(), pReady);
}

TEST_F(BusinessInterfaceMgrTest, SecondNoticeReusesTheBox)
{
    Business()->ShowInformation("one", nullptr);
    // The comma operator runs NoticeText() first and drops its result, so the pointer is read only
    // after the notice text has been fetched.
    CInformationDlg* pFirst = (NoticeText(), Business()->Notices().InformationDlg());
    Business()->ShowInformation("two", nullptr);
    EXPECT_EQ(NoticeText(), "two");
    EXPECT_EQ(Business()->Notices().InformationDlg(), pFirst);
    Business()->HideInformation();
    EXPECT_TRUE(NoticeText().isEmpty());
}

TEST_F(BusinessInterfaceMgrTest, ABurstOfGatheredNoticesNamesEachOnce)
{
    // A plain notice does not belong to a burst: the first gathered text replaces it, so
    // "unrelated" is absent from the expected text below.
    Business()->ShowInformation("unrelated", nullptr);
    for (const char* text : {"Camera 1 lost.", "Camera 2 lost.", "Camera 1 lost.", "Zero lost."})
        Business()->ShowGatheredEventInformation(text, nullptr);
    // Four requests give three lines, in the order of first appearance, as the repeated "Camera 1
    // lost." is named once. The event list does not merge and keeps all four rows.
    EXPECT_EQ(NoticeText(), "Camera 1 lost.\nCamera 2 lost.\nZero lost.");
    EXPECT_EQ(EventTexts(4).size(), 4);

    // Once the notice is gone, the next burst starts afresh; a plain notice ends a burst.
    Business()->HideInformation();
    Business()->ShowGatheredEventInformation("Camera 3 lost.", nullptr);
    EXPECT_EQ(NoticeText(), "Camera 3 lost.");
    Business()->ShowInformation("plain", nullptr);
    Business()->ShowGatheredEventInformation("Camera 4 lost.", nullptr);
    EXPECT_EQ(NoticeText(), "Camera 4 lost.");
}

TEST_F(BusinessInterfaceMgrTest, ObjectErrorsThroughHandles)
{
    CHandle<CDevice> hDevice = DeviceMgr()->AddByAddress("Gone", "127.0.0.1", 1, "admin", "x", "");
    ASSERT_FALSE(hDevice.Empty());
    // The failed login has to come first, since it leaves the error that ShowObjectError then
    // looks up through the handle.
    ASSERT_FALSE(hDevice->Login());
    Business()->ShowObjectError(hDevice, "Gone", "login failed.", nullptr);
    // An empty handle has no object to take an error from, and the call adds no row: the list
    // below still holds one.
    Business()->ShowObjectError(CHandle<CDevice>(), "Nothing", "shown.", nullptr);
    const QStringList rows = EventTexts(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front(), "Gone login failed. Error code is 7. (Failed to connect to the device.)");
}

// Each notices manager has corner windows of its own: they go with its context, and a
// double click on its snapshot notice opens the viewer installed on it.
TEST(NoticeWindowsTest, BelongToTheirManager)
{
    // A QPointer turns null when its object is deleted, so these can still be examined after the
    // contexts that own the windows are gone.
    QPointer<CInformationDlg> notice;
    QPointer<CSnapshotInfoWnd> snapshot;
    {
        VanticTest::CTestContexts contexts;
        CBusinessInterfaceMgr* pNotices = contexts.Ui().Get<CBusinessInterfaceMgr>();
        QStringList opened;
        // Replaces the real viewer with a recorder of paths, so the double click can be checked
        // without opening a window.
        pNotices->Notices().SetSnapshotViewerFactory(
            [&opened](QWidget*, const QString& path) { opened << path; });
        pNotices->ShowInformation("Saved", nullptr);
        pNotices->ShowSnapshotInformation("/tmp/shot.jpg", nullptr);
        notice = pNotices->Notices().InformationDlg();
        snapshot = pNotices->Notices().SnapshotInfoWnd();
        ASSERT_FALSE(notice.isNull());
        ASSERT_FALSE(snapshot.isNull());
        EXPECT_TRUE(notice->isVisible());
        QTest::mouseDClick(snapshot.data(), Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{"/tmp/shot.jpg"});
        {
            // Another context's manager neither shows in nor opens through these.
            VanticTest::CTestContexts other;
            CBusinessInterfaceMgr* pOther = other.Ui().Get<CBusinessInterfaceMgr>();
            pOther->ShowInformation("Other", nullptr);
            EXPECT_NE(pOther->Notices().InformationDlg(), notice.data());
            // The recorder was installed on the first manager only, so this path must not reach it
            // and the list stays at one entry.
            pOther->Notices().OpenSnapshotViewer(nullptr, "/tmp/other.jpg");
            EXPECT_EQ(opened.size(), 1);
        }
    }
    EXPECT_TRUE(notice.isNull());
    EXPECT_TRUE(snapshot.isNull());
}

// A text notice has no picture: its text takes the window from the top, where the snapshot
// notice shows its picture, so a download's end is read whole without scrolling.
TEST(NoticeWindowsTest, ATextNoticeHasNoPictureBarAboveItsText)
{
    VanticTest::CTestContexts contexts;
    CBusinessInterfaceMgr* pNotices = contexts.Ui().Get<CBusinessInterfaceMgr>();
    pNotices->ShowInformation("Window01:DVR-Lobby DVR-Lobby_Camera01Download Completed.",
                              nullptr);
    pNotices->ShowSnapshotInformation("/tmp/shot.jpg", nullptr);
    CInformationDlg* pNotice = pNotices->Notices().InformationDlg();
    CSnapshotInfoWnd* pSnapshot = pNotices->Notices().SnapshotInfoWnd();
    ASSERT_NE(pNotice, nullptr);
    ASSERT_NE(pSnapshot, nullptr);
    // Lets pending show and layout events run, so that the positions and sizes measured below are
    // those of the laid-out windows.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pNotice->PictureLabel()->isVisible());
    EXPECT_LT(pNotice->Browser()->y(), 20);
    EXPECT_GT(pNotice->Browser()->height(), pNotice->height() / 2);
    // A scroll bar whose maximum is 0 has nowhere to scroll, which means that the whole text fits
    // in the view.
    EXPECT_EQ(pNotice->Browser()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(pSnapshot->PictureLabel()->isVisible());
    EXPECT_GT(pSnapshot->PictureLabel()->height(), pSnapshot->height() / 2);
}
