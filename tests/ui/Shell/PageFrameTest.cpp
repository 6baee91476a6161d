/*
 * Runs page frames, the page manager and the CDragFrameMgr record of which window holds which type
 * against each other. Requests to open, show or close a page go in through the frame or the page
 * manager, and the tests compare the resulting tabs with the record and with the calls counted by
 * CTestPage. The fixture builds the main frame first so that it gets window number 0; further
 * frames act as detached windows. Hooks and gates capture locals of a test, so they have to be
 * taken out before anything can call them later.
 */
#include "ShellFixture.h"

#include "ui/Shell/BaseDragFrame.h"
#include "ui/Public/PushButton.h"
#include "ui/Shell/TabScene.h"
#include "ui/Shell/WindowTitle.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace {

QList<int> TabTypes(const CBaseDragFrame& frame)
{
    QList<int> types;
    for (int i = 0; i < frame.GetTabScene()->GetCount(); ++i)
        types << frame.GetTabScene()->TabData(i).toInt();
    return types;
}

int CurrentType(const CBaseDragFrame& frame)
{
    const CTabScene* pScene = frame.GetTabScene();
    return pScene->TabData(pScene->GetCurrentIndex()).toInt();
}

class PageFrameTest : public ShellTest
{
protected:
    void SetUp() override
    {
        // Must come first: it restarts the window numbers, and the frame built below has to get
        // number 0 to count as the main window.
        ShellTest::SetUp();
        m_pHost = std::make_unique<QWidget>();
        m_pHost->resize(1024, 768);
        m_pMain = new CBaseDragFrame(m_contexts.Ui(), m_pHost.get());
        m_pMain->resize(1024, 768);
        m_pHost->show();
    }
    void TearDown() override
    {
        // The gate's functions refer to locals of the test body, which are gone by now. Emptying
        // it first keeps the event loop and the page deletion in the base TearDown from calling
        // into them.
        CPageMgr::GetInstance()->SetMainViewGate({});
        // Deletes the main frame too, as its child, along with detached frames parented to the
        // host, before the base class deletes the pages.
        m_pHost.reset();
        ShellTest::TearDown();
    }

    std::unique_ptr<QWidget> m_pHost;
    CBaseDragFrame* m_pMain = nullptr;  // window 0, child of the host
};

// Answers the next modal question with the given result.
void AnswerNextQuestion(int result)
{
    // Call this before the request that asks: the timer fires inside the nested loop of the modal
    // dialog. Each call serves one question, and if no modal dialog is up when it fires, it does
    // nothing.
    QTimer::singleShot(0, [result] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            pDialog->done(result);
    });
}

} // namespace

// The live view hears of every show of a main view, also of one already open.
TEST_F(PageFrameTest, EveryShowOfAMainViewReachesTheLiveView)
{
    CTestPage mainView(m_contexts.Ui(), 2);
    CTestPage secondView(m_contexts.Ui(), 18);
    CTestPage emap(m_contexts.Ui(), 3);
    QList<int> shown;
    // The hooks are read, changed in one place and written back, so the other ones stay as they
    // were.
    CPageMgr::tagLiveViewHooks hooks = m_contexts.Ui().Pages()->GetLiveViewHooks();
    hooks.showMainView = [&shown](int pageType) { shown << pageType; };
    m_contexts.Ui().Pages()->SetLiveViewHooks(hooks);
    for (int pageType : {2, 3, 2, 18})
        m_pMain->ShowPageInFrame(pageType);
    // Four shows give three reports: type 3 is no main view, and the second show of type 2 is
    // reported although OnPageShow ran only the first time.
    EXPECT_EQ(shown, (QList<int>{2, 2, 18}));
    EXPECT_EQ(mainView.m_nShown, 1);
    // The hook holds a reference to the local list, and TearDown resets only the gate, so the test
    // has to clear the hooks itself.
    m_contexts.Ui().Pages()->SetLiveViewHooks({});
}

TEST_F(PageFrameTest, OpenRequestsPutPagesBehindThePinnedControlPanel)
{
    CTestPage emap(m_contexts.Ui(), 3);
    CTestPage playback(m_contexts.Ui(), 5);
    ASSERT_EQ(m_pMain->GetWindowId(), 0);
    for (int pageType : {1, 3, 5})
        CBaseDragFrame::SendOpenPage(m_pMain, pageType);
    // Each new page goes directly behind the pinned panel, not to the end: {1}, then {1, 3}, then
    // {1, 5, 3}.
    EXPECT_EQ(TabTypes(*m_pMain), (QList<int>{1, 5, 3}));
    EXPECT_EQ(m_contexts.Ui().Get<CDragFrameMgr>()->GetTypes(0), (QList<int>{1, 5, 3}));
    EXPECT_TRUE(m_pMain->GetTabScene()->IsTabPinned(0));
    EXPECT_EQ(playback.m_nShown, 1);
    EXPECT_TRUE(emap.IsPageOpen());

    // Posted: the tab becomes current once the loop runs.
    CBaseDragFrame::PostCurrentPage(m_pMain, 3);
    EXPECT_EQ(CurrentType(*m_pMain), 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentType(*m_pMain), 3);
    // The place in the page stack is not the tab index: the e-map is widget 0 here while its tab
    // is the third.
    EXPECT_EQ(m_pMain->GetPageStack()->widget(0), &emap);
    EXPECT_EQ(m_contexts.Ui().Get<CDragFrameMgr>()->GetCurrentType(0), 3);

    // Opening an open page selects its tab and adds none.
    CBaseDragFrame::SendOpenPage(m_pMain, 5);
    EXPECT_EQ(TabTypes(*m_pMain), (QList<int>{1, 5, 3}));
    EXPECT_EQ(CurrentType(*m_pMain), 5);
    // Selecting the tab of an open page does not count as a new show, so the counter stays at 1.
    EXPECT_EQ(playback.m_nShown, 1);
}

TEST_F(PageFrameTest, TheFactoryKnowsEachTypeOnceAndRefusesOthers)
{
    CPageMgr* pPages = CPageMgr::GetInstance();
    CBaseFrame* pPanel = pPages->CreatePage(1);
    ASSERT_NE(pPanel, nullptr);
    // A second request returns the existing page, so callers may ask repeatedly without making
    // duplicates.
    EXPECT_EQ(pPages->CreatePage(1), pPanel);
    EXPECT_EQ(pPages->FindPage(1), pPanel);
    for (int pageType : {0, 15, 21, -1})
        EXPECT_EQ(pPages->CreatePage(pageType), nullptr) << pageType;
    EXPECT_TRUE(CPageMgr::GetPageTitle(17).isEmpty());
    EXPECT_TRUE(CPageMgr::GetTabIconPath(17).isEmpty());
    EXPECT_EQ(CPageMgr::GetPageTitle(11), "NVR Management");
    EXPECT_EQ(CPageMgr::GetPageTitle(18), "Main View(2)");
    EXPECT_EQ(CPageMgr::GetTabIconPath(5), ":images/Tab/PlayBackTab.png");

    const int pagesBefore = pPages->GetPages().size();
    pPages->CreateInitStepPage(13);  // the system option has no page
    pPages->CreateInitStepPage(15);
    EXPECT_EQ(pPages->GetPages().size(), pagesBefore);

    // Type 15 has no page. A show request for it turns into a signal of the main frame carrying 0,
    // and no tab is added.
    QSignalSpy openSystem(m_pMain, &CBaseDragFrame::SignalOpenSystem);
    pPages->ShowPage(15);
    ASSERT_EQ(openSystem.size(), 1);
    EXPECT_EQ(openSystem.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(TabTypes(*m_pMain).isEmpty());
}

TEST_F(PageFrameTest, ThePageTypeWithoutTableRowOpensATabWithoutTitle)
{
    // The factory tables hold no title or icon for 17, but a page object of that type exists, and
    // that is enough for a tab.
    CTestPage screens(m_contexts.Ui(), 17);
    CBaseDragFrame::SendOpenPage(m_pMain, 17);
    ASSERT_EQ(TabTypes(*m_pMain), QList<int>{17});
    EXPECT_TRUE(m_pMain->GetTabScene()->TabText(0).isEmpty());
}

TEST_F(PageFrameTest, TheLastTabOfTheMainWindowAsksToExitInstead)
{
    CTestPage emap(m_contexts.Ui(), 3);
    CBaseDragFrame::SendOpenPage(m_pMain, 1);
    CBaseDragFrame::SendOpenPage(m_pMain, 3);
    QSignalSpy closeWindow(m_pMain, &CBaseDragFrame::SignalCloseWindow);
    m_pMain->OnTabClosed(1);
    EXPECT_EQ(TabTypes(*m_pMain), QList<int>{1});
    EXPECT_FALSE(emap.IsPageOpen());
    // -1 means that no window holds the type, so closing a tab must also clear the record and not
    // just the tab bar.
    EXPECT_EQ(m_contexts.Ui().Get<CDragFrameMgr>()->FindFrameWindow(3), -1);
    EXPECT_EQ(closeWindow.size(), 0);
    // For the last tab the frame only raises the signal. The tab stays, and what happens next is
    // up to the receiver.
    m_pMain->OnTabClosed(0);
    EXPECT_EQ(closeWindow.size(), 1);
    EXPECT_EQ(TabTypes(*m_pMain), QList<int>{1});
}

TEST_F(PageFrameTest, ARefusingPageKeepsItsTab)
{
    CTestPage emap(m_contexts.Ui(), 3);
    CTestPage playback(m_contexts.Ui(), 5);
    emap.m_bCanClose = false;
    for (int pageType : {1, 3, 5})
        CBaseDragFrame::SendOpenPage(m_pMain, pageType);
    m_pMain->OnTabClosed(2);  // the e-map, behind playback
    EXPECT_EQ(TabTypes(*m_pMain), (QList<int>{1, 5, 3}));
    EXPECT_TRUE(emap.IsPageOpen());
}

TEST_F(PageFrameTest, ADetachedWindowClosesWhenItsPagesAgree)
{
    CTestPage emap(m_contexts.Ui(), 3);
    CTestPage playback(m_contexts.Ui(), 5);
    CTestPage search(m_contexts.Ui(), 4);
    // The QPointer turns null when the frame is deleted, which lets the checks below tell a
    // refused close from a finished one.
    QPointer<CBaseDragFrame> pDetached = new CBaseDragFrame(m_contexts.Ui(), nullptr);
    // With these flags the frame is a window of its own, yet the host still owns it and deletes it
    // if the test stops early.
    pDetached->setParent(m_pHost.get(), Qt::Dialog | Qt::FramelessWindowHint);
    for (int pageType : {3, 5, 4})
        CBaseDragFrame::SendOpenPage(pDetached, pageType);
    // Without a pinned control panel each new page goes to the very front, so the order is the
    // reverse of the requests.
    ASSERT_EQ(TabTypes(*pDetached), (QList<int>{4, 5, 3}));
    playback.m_bCanClose = false;

    // The page manager shows a page in the window that holds it.
    CPageMgr::GetInstance()->ShowPage(3);
    // The request names no window. The one already holding type 3 is used, and the main window
    // gets no tab.
    EXPECT_EQ(CurrentType(*pDetached), 3);
    EXPECT_TRUE(TabTypes(*m_pMain).isEmpty());

    pDetached->show();
    // The pages are asked from the front: 4 agrees and is closed, 5 refuses and ends the attempt,
    // so 3 keeps its tab although it would agree. A refused close can therefore still cost the
    // window some tabs.
    EXPECT_FALSE(pDetached->close());
    ASSERT_FALSE(pDetached.isNull());
    EXPECT_EQ(TabTypes(*pDetached), (QList<int>{5, 3}));
    // Without a parent the page is not deleted together with the window. That matters here, where
    // the page is a local variable.
    EXPECT_EQ(search.parent(), nullptr);  // a closed page leaves the detached window

    playback.m_bCanClose = true;
    EXPECT_TRUE(pDetached->close());
    // Deletes the closed frame now, since no event loop is running here that would carry out the
    // deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pDetached.isNull());
    EXPECT_EQ(m_contexts.Ui().Get<CDragFrameMgr>()->GetFrame(1), nullptr);
    EXPECT_FALSE(emap.IsPageOpen());
}

TEST_F(PageFrameTest, TheFreeMainViewIsTheOneInTheMainWindowOrElseOneOpenNowhere)
{
    CDragFrameMgr* pFrames = m_contexts.Ui().Get<CDragFrameMgr>();
    auto* pDetached = new CBaseDragFrame(m_contexts.Ui(), m_pHost.get());
    const int detachedId = pDetached->GetWindowId();
    // InsertType takes window, index and type and fills the record alone; no page or tab exists in
    // this test.
    pFrames->InsertType(detachedId, 0, 2);
    pFrames->InsertType(0, 0, 18);
    // Type 2 is in the detached window and 18 in the main window, so 18 is chosen.
    EXPECT_EQ(CPageMgr::GetInstance()->GetRealMainViewType(), 18);
    pFrames->InsertType(detachedId, 0, 18);
    // With 18 recorded in the detached window too, the choice moves on to 19, which is open
    // nowhere.
    EXPECT_EQ(CPageMgr::GetInstance()->GetRealMainViewType(), 19);
    pFrames->InsertType(detachedId, 0, 19);
    pFrames->InsertType(detachedId, 0, 20);
    // Once 2, 18, 19 and 20 are all recorded in the detached window, the answer falls back to 2.
    EXPECT_EQ(CPageMgr::GetInstance()->GetRealMainViewType(), 2);
}

TEST_F(PageFrameTest, TheAlarmPanelTakesItsMaximisedLookBeforeItsTabOpens)
{
    CTestPage alarm(m_contexts.Ui(), 16);
    QStringList order;
    QObject::connect(m_pMain, &CBaseDragFrame::SignalShowMaxAlarm, [&order] { order << "max"; });
    CBaseDragFrame::SendOpenPage(m_pMain, 16);
    order << (TabTypes(*m_pMain) == QList<int>{16} ? "tab" : "no tab");
    EXPECT_EQ(order, (QStringList{"max", "tab"}));
    EXPECT_EQ(alarm.m_nShown, 1);
}

TEST_F(PageFrameTest, OnlyTheMainWindowHasMenusStatusAndALockButton)
{
    auto* pDetached = new CBaseDragFrame(m_contexts.Ui(), m_pHost.get());
    EXPECT_NE(m_pMain->GetStatusWidget(), nullptr);
    EXPECT_NE(m_pMain->GetTitle()->GetMenuBar(), nullptr);
    // isHidden reads the button's own state, while isVisible would also depend on whether the
    // frame around it is shown.
    EXPECT_FALSE(m_pMain->GetTitle()->GetLockButton()->isHidden());
    // A detached window has no status widget or menu bar at all, so callers must expect null; its
    // lock and minimise buttons exist and are merely hidden.
    EXPECT_EQ(pDetached->GetStatusWidget(), nullptr);
    EXPECT_EQ(pDetached->GetTitle()->GetMenuBar(), nullptr);
    EXPECT_TRUE(pDetached->GetTitle()->GetLockButton()->isHidden());
    EXPECT_TRUE(pDetached->GetTitle()->GetMinimizeButton()->isHidden());
}

TEST_F(PageFrameTest, AMainViewInTheWayOfACycleOpensOnlyWhenTheOperatorStopsTheCycles)
{
    CTestPage secondView(m_contexts.Ui(), PAGE_MAIN_VIEW_2);
    CTestPage emap(m_contexts.Ui(), PAGE_EMAP);
    bool cyclesRun = true;
    int stops = 0;
    QList<int> asked;
    CPageMgr::tagMainViewGate gate;
    // The return value says whether the page may open, and the reference reports whether a running
    // cycle is in the way, which leads to the question.
    gate.canOpen = [&](int pageType, bool& cycling) {
        asked << pageType;
        cycling = cyclesRun;
        return !cyclesRun;
    };
    gate.stopAllCycling = [&] {
        ++stops;
        cyclesRun = false;
    };
    CPageMgr::GetInstance()->SetMainViewGate(gate);
    CPageMgr* pPages = CPageMgr::GetInstance();

    // Queued before the request, because RequestPage blocks in the question until it is answered.
    // A refusal stops nothing and opens nothing.
    AnswerNextQuestion(QDialog::Rejected);
    pPages->RequestPage(PAGE_MAIN_VIEW_2, m_pMain);
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(TabTypes(*m_pMain).isEmpty());

    AnswerNextQuestion(QDialog::Accepted);
    pPages->RequestPage(PAGE_MAIN_VIEW_2, m_pMain);
    // Accepting stops the cycles once and then opens the page within the same request.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(TabTypes(*m_pMain), QList<int>{PAGE_MAIN_VIEW_2});

    // The free main view stands in for type 2; other pages are not the live view's business.
    pPages->RequestPage(PAGE_MAIN_VIEW, m_pMain);
    pPages->RequestPage(PAGE_EMAP, m_pMain);
    // Three main view requests give three entries, so the gate is not asked again after the cycles
    // were stopped. The e-map adds none.
    EXPECT_EQ(asked, (QList<int>{PAGE_MAIN_VIEW_2, PAGE_MAIN_VIEW_2, PAGE_MAIN_VIEW_2}));
    EXPECT_EQ(stops, 1);
}
