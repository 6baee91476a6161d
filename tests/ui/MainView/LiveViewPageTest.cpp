#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Keyboard/KBMsgProcThread.h"
#include "ui/Keyboard/KeyboardMgr.h"

#include <ctlpad/Ctlpad.h>

#include "support/AppStyleSheet.h"
#include "support/TestContexts.h"
#include "support/appdir/TestContext.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace {

QList<CPreviewPlayWnd*> PoolWindows(CMainViewContainer* pContainer, int first, int count)
{
    QList<CPreviewPlayWnd*> windows;
    for (int i = first; i < first + count; ++i)
        windows.append(pContainer->GetPoolWnd(i));
    return windows;
}

int SplitNamed(const char* name)
{
    for (int type = 1; type <= CPlayWndLayout::MaxSplitType; ++type) {
        if (CPlayWndLayout::GetTemplateName(type) == name)
            return type;
    }
    return 0;
}

int WindowsOf(CMainViewContainer* pContainer, int pageType)
{
    return pContainer->GetMainView(pageType)->GetPlayWndCount();
}

} // namespace

TEST(LiveViewContainerTest, SharesAndPageTypes)
{
    struct Case { int open; int onOpen; int onClose; };
    for (const Case c : {Case{0, 0, 0}, Case{1, 64, 64}, Case{2, 32, 32}, Case{3, 16, 32},
                         Case{4, 16, 16}, Case{5, 0, 0}}) {
        EXPECT_EQ(CMainViewContainer::GetWndShareOnOpen(c.open), c.onOpen) << c.open;
        EXPECT_EQ(CMainViewContainer::GetWndShareOnClose(c.open), c.onClose) << c.open;
    }
    for (const auto& [type, index] : {std::pair{2, 0}, {18, 1}, {19, 2}, {20, 3}, {3, -1}})
        EXPECT_EQ(CMainViewContainer::GetMainViewIndex(type), index) << type;

    VanticTest::CTestContexts contexts;
    CMainViewMulit page(contexts.Ui());
    page.SetPageIndex(3);
    EXPECT_EQ(page.GetPageType(), 20);
    page.SetPageIndex(7);
    EXPECT_EQ(page.GetPageType(), 2);
}

// Opening all four pages and closing them again moves the 64 windows as the
// share table says, and a position id names the same window both ways.
TEST(LiveViewContainerTest, OpenCloseRedistributesTheWindows)
{
    VanticTest::CTestContext context;
    ASSERT_TRUE(context.IsValid());
    CUiContext ui(context.Context());
    CMainViewContainer* pContainer = ui.MainViews();
    ASSERT_EQ(pContainer->GetOpenedMainViewCount(), 0);
    EXPECT_EQ(pContainer->GetPositionId(5), -1);

    pContainer->OpenMainView(2);
    EXPECT_EQ(WindowsOf(pContainer, 2), 64);
    EXPECT_EQ(pContainer->GetMainView(2)->GetSplitType(), 2); // first hand-over: 2x2-4
    EXPECT_EQ(pContainer->OpenMainView(2), pContainer->GetMainView(2));
    pContainer->OpenMainView(18);
    EXPECT_EQ(std::make_pair(WindowsOf(pContainer, 2), WindowsOf(pContainer, 18)), std::make_pair(32, 32));
    // Page 1 took the donor's last 32 windows in their order.
    EXPECT_EQ(pContainer->GetMainView(18)->GetPlayWndList(), PoolWindows(pContainer, 32, 32));
    pContainer->OpenMainView(19);
    EXPECT_EQ(WindowsOf(pContainer, 2), 16);
    EXPECT_EQ(WindowsOf(pContainer, 18), 32);
    EXPECT_EQ(WindowsOf(pContainer, 19), 16);
    pContainer->OpenMainView(20);
    for (int type : {2, 18, 19, 20})
        EXPECT_EQ(WindowsOf(pContainer, type), 16) << type;
    EXPECT_EQ(pContainer->OpenMainView(7), nullptr);

    // Window 3 of page 1 is 1003 and back.
    CMainViewMulit* pPage1 = pContainer->GetMainView(18);
    QList<CPreviewPlayWnd*> windows;
    pPage1->GetPlayWnds(3, 1, windows);
    ASSERT_EQ(windows.size(), 1);
    const int pool = windows.first()->GetWndIndex();
    EXPECT_EQ(pContainer->GetPositionId(pool), 1003);
    EXPECT_EQ(pContainer->GetPoolIndexByPositionId(1003), pool);
    for (int id : {-1, 4000, 1016, 1999})
        EXPECT_EQ(pContainer->GetPoolIndexByPositionId(id), -1) << id;
    EXPECT_EQ(pPage1->IndexByPoolIndex(pool), 3);
    EXPECT_EQ(pPage1->IndexByPoolIndex(64), -1);

    // 16 windows: 8..15 fit, 10 + 8 does not.
    pPage1->GetPlayWnds(8, 8, windows);
    EXPECT_EQ(windows.size(), 8);
    pPage1->GetPlayWnds(10, 8, windows);
    EXPECT_TRUE(windows.isEmpty());

    pContainer->CloseMainView(18);
    EXPECT_EQ(WindowsOf(pContainer, 18), 0);
    EXPECT_EQ(pPage1->GetCurrentPlayWnd(), nullptr);
    EXPECT_EQ(WindowsOf(pContainer, 2) + WindowsOf(pContainer, 19) + WindowsOf(pContainer, 20), 64);
    EXPECT_EQ(WindowsOf(pContainer, 2), 32);
    pContainer->CloseMainView(2);
    pContainer->CloseMainView(19);
    EXPECT_EQ(WindowsOf(pContainer, 20), 64);
    EXPECT_EQ(pContainer->GetMainView(20)->GetCurrentPlayWnd(),
              pContainer->GetMainView(20)->GetPlayWndList().first());
    pContainer->CloseMainView(20);
    EXPECT_EQ(pContainer->GetOpenedMainViewCount(), 0);
}

// The pool's windows each hold a render port and each page a checking thread: a module
// context's container takes them with it, so contexts one after the other (the tests of
// one process) do not run the renderer out of ports.
TEST(LiveViewContainerTest, AContainerTakesItsPagesAndWindowsWithIt)
{
    QPointer<CMainViewMulit> pOpened;
    QPointer<CMainViewMulit> pClosed;
    QPointer<CPreviewPlayWnd> pPageWindow;
    QPointer<CPreviewPlayWnd> pPoolWindow;
    {
        VanticTest::CTestContext context;
        ASSERT_TRUE(context.IsValid());
        CUiContext ui(context.Context());
        CMainViewContainer* pContainer = ui.MainViews();
        pOpened = pContainer->OpenMainView(2);
        ASSERT_FALSE(pOpened.isNull());
        pClosed = pContainer->GetMainView(18);
        pPageWindow = pOpened->GetPlayWndList().value(0);
        pPoolWindow = pContainer->GetPoolWnd(63);
        ASSERT_FALSE(pPageWindow.isNull());
        ASSERT_FALSE(pPoolWindow.isNull());
        ASSERT_FALSE(pClosed.isNull());
        // Its windows answer to it, not to a live view of another context.
        EXPECT_EQ(pPageWindow->GetContainer(), pContainer);
        EXPECT_EQ(pPoolWindow->GetContainer(), pContainer);
    }
    EXPECT_TRUE(pOpened.isNull());
    EXPECT_TRUE(pClosed.isNull());
    EXPECT_TRUE(pPageWindow.isNull());
    EXPECT_TRUE(pPoolWindow.isNull());
    // The next context's container has a full pool of its own.
    VanticTest::CTestContext next;
    CUiContext nextUi(next.Context());
    CPreviewPlayWnd* pNextWindow = nextUi.MainViews()->GetPoolWnd(63);
    ASSERT_NE(pNextWindow, nullptr);
    EXPECT_EQ(pNextWindow->GetContainer(), nextUi.MainViews());
}

// The PTZ panel, a child of page 0's play area, stays above the main window in each of its
// states, full screen too: the window manager keeps it above that window only when it is
// transient for it, not for the play area that the video windows make native.
TEST(LiveViewContainerTest, ThePTZPanelIsTransientForTheMainWindow)
{
    VanticTest::CTestContext context;
    ASSERT_TRUE(context.IsValid());
    CUiContext ui(context.Context());
    CMainViewContainer* pContainer = ui.MainViews();
    CMainViewMulit* pPage = pContainer->OpenMainView(2);
    ASSERT_NE(pPage, nullptr);
    QWidget mainWindow;
    auto* pLayout = new QVBoxLayout(&mainWindow);
    pLayout->addWidget(pPage);
    auto* pPanel = pPage->GetPlayArea()->findChild<CPTZControlWnd*>();
    ASSERT_NE(pPanel, nullptr);
    CPreviewPlayWnd* pWnd = pPage->GetPlayWndList().value(0);
    ASSERT_NE(pWnd, nullptr);

    for (const bool fullScreen : {false, true}) {
        if (fullScreen)
            mainWindow.showFullScreen();
        else
            mainWindow.show();
        ASSERT_NE(pPage->GetPlayArea()->windowHandle(), nullptr) << "the video makes it native";
        pWnd->ShowPTZ();
        ASSERT_TRUE(pPanel->isVisible());
        EXPECT_EQ(pPanel->windowHandle()->transientParent(), mainWindow.windowHandle())
            << fullScreen;
        pPanel->hide();
    }
    pLayout->removeWidget(pPage);
    pPage->setParent(nullptr);
}

// The client's start does not wait for the pool: a window is built when it is first asked
// for, and the rest while the event loop is idle, each once, in pool order.
TEST(LiveViewContainerTest, PoolWindowsAreBuiltWhenAskedForOrWhileTheLoopIsIdle)
{
    VanticTest::CTestContext context;
    ASSERT_TRUE(context.IsValid());
    CUiContext ui(context.Context());
    CMainViewContainer* pContainer = ui.MainViews();
    const auto built = [pContainer] {
        QList<CPreviewPlayWnd*> windows;
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            auto* pWnd = qobject_cast<CPreviewPlayWnd*>(pWidget);
            if (pWnd != nullptr && pWnd->GetContainer() == pContainer)
                windows.append(pWnd);
        }
        return windows;
    };
    EXPECT_TRUE(built().isEmpty());
    EXPECT_EQ(pContainer->GetPoolIndexByPositionId(0), -1);
    EXPECT_FALSE(pContainer->IsPoolWndCycling(7));
    EXPECT_TRUE(built().isEmpty());

    CPreviewPlayWnd* pFifth = pContainer->GetPoolWnd(5);
    ASSERT_NE(pFifth, nullptr);
    EXPECT_EQ(pFifth->GetWndIndex(), 5);
    EXPECT_EQ(pContainer->GetPoolWnd(5), pFifth);
    EXPECT_EQ(built().size(), 1);
    EXPECT_EQ(pContainer->GetPoolWnd(64), nullptr);

    pContainer->BuildWindowsWhenIdle();
    for (int turn = 0; turn < 1000 && built().size() < CMainViewContainer::WindowCount; ++turn)
        QCoreApplication::processEvents();
    ASSERT_EQ(built().size(), CMainViewContainer::WindowCount);
    for (int i = 0; i < CMainViewContainer::WindowCount; ++i)
        EXPECT_EQ(pContainer->GetPoolWnd(i)->GetWndIndex(), i);
    EXPECT_EQ(pContainer->GetPoolWnd(5), pFifth);
    CMainViewMulit* pPage = pContainer->OpenMainView(2);
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetPlayWndList(), PoolWindows(pContainer, 0, CMainViewContainer::WindowCount));
    pContainer->CloseMainView(2);
}

// A page takes the whole pool at once and shows only its split: the hidden windows are
// polished under the sheet over later turns of the loop, not all in the first one, and
// none is left out; one shown meanwhile is polished by its show.
TEST(LiveViewContainerTest, HiddenPoolWindowsArePolishedOverLaterTurns)
{
    const VanticTest::CAppStyleSheet sheet;
    ASSERT_TRUE(sheet.Loaded());
    VanticTest::CTestContext context;
    ASSERT_TRUE(context.IsValid());
    CUiContext ui(context.Context());
    CMainViewContainer* pContainer = ui.MainViews();
    CMainViewMulit* pPage = pContainer->OpenMainView(2);
    ASSERT_NE(pPage, nullptr);
    pPage->SetSplitType(SplitNamed("2x2-4"));
    pPage->show();
    const QList<CPreviewPlayWnd*> windows = pPage->GetPlayWndList();
    ASSERT_EQ(windows.size(), CMainViewContainer::WindowCount);
    const auto unpolished = [&windows] {
        int count = 0;
        for (CPreviewPlayWnd* pWnd : windows) {
            QList<QWidget*> widgets = pWnd->findChildren<QWidget*>();
            widgets.append(pWnd);
            for (const QWidget* pWidget : widgets)
                count += pWidget->testAttribute(Qt::WA_WState_Polished) ? 0 : 1;
        }
        return count;
    };
    QCoreApplication::processEvents();
    const int afterFirstTurn = unpolished();
    EXPECT_GT(afterFirstTurn, 0);

    CPreviewPlayWnd* pLast = windows.last();
    ASSERT_TRUE(pLast->isHidden());
    pLast->show();
    EXPECT_TRUE(pLast->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(pLast->GetBottomBar()->testAttribute(Qt::WA_WState_Polished));
    pLast->hide();

    for (int turn = 0; turn < 20000 && unpolished() > 0; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(unpolished(), 0);
    pContainer->CloseMainView(2);
}

TEST(LiveViewContainerTest, SplitAndKeyboardMoves)
{
    VanticTest::CTestContext context;
    ASSERT_TRUE(context.IsValid());
    CUiContext ui(context.Context());
    CMainViewContainer* pContainer = ui.MainViews();
    CMainViewMulit* pPage = pContainer->OpenMainView(2);
    ASSERT_NE(pPage, nullptr);
    const int grid3x3 = SplitNamed("3x3-9");
    pPage->SetSplitType(grid3x3);
    EXPECT_EQ(pPage->ShownWindowCount(), 9);
    pPage->SetSplitType(0);
    EXPECT_EQ(pPage->GetSplitType(), grid3x3);

    CPreviewPlayWnd* pFirst = pPage->GetPlayWndList().first();
    pPage->SetCurrentPlayWnd(pFirst, true);
    EXPECT_EQ(ui.KeyboardWindow()->GetWindow(), pFirst->GetWndIndex());
    pPage->show();
    // Right, then down, from window 0 of a 3x3 grid.
    const int next = pContainer->KeyboardMoveWindow(pFirst->GetWndIndex(), 3);
    EXPECT_EQ(pPage->IndexByPoolIndex(next), 1);
    EXPECT_EQ(pPage->GetCurrentPlayWnd()->GetWndIndex(), next);
    const int below = pContainer->KeyboardMoveWindow(next, 1);
    EXPECT_EQ(pPage->IndexByPoolIndex(below), 4);
    EXPECT_EQ(pContainer->KeyboardMoveWindow(64, 1), -1);
    pPage->hide();

    // Handing fewer windows than the split shows goes back to 2x2-4.
    pPage->SetSplitType(CPlayWndLayout::FindSplitType(16, 16));
    pPage->SetAvaliablePlayWnd(PoolWindows(pContainer, 0, 8));
    EXPECT_EQ(pPage->GetSplitType(), 2);
    pPage->SetSplitType(grid3x3);
    pPage->SetAvaliablePlayWnd(PoolWindows(pContainer, 0, 9));
    EXPECT_EQ(pPage->GetSplitType(), grid3x3);
    pContainer->CloseMainView(2);
    pPage->SetAvaliablePlayWnd({});
}

// The control keyboard acts on the window the page selected: its switch keys move the
// selection from there.
TEST(LiveViewContainerTest, ControlKeyboardKeysMoveFromThePagesSelectedWindow)
{
    VanticTest::CTestContext context;
    ASSERT_TRUE(context.IsValid());
    CUiContext ui(context.Context());
    CMainViewContainer* pContainer = ui.MainViews();
    CMainViewMulit* pPage = pContainer->OpenMainView(2);
    ASSERT_NE(pPage, nullptr);
    pPage->SetSplitType(SplitNamed("3x3-9"));
    pPage->show();
    const QList<CPreviewPlayWnd*> windows = pPage->GetPlayWndList();
    pPage->SetCurrentPlayWnd(windows.at(4), true);
    CKeyboardMgr* pKeyboard = ui.Keyboard();
    pKeyboard->SetTarget(pContainer);
    const auto press = [&](int action) {
        EXPECT_EQ(CKeyboardMgr::OnMessage(CPD_MSG_KEY, action, 1, 0, "code", "param",
                                          pKeyboard->GetReceiver()),
                  1);
        QCoreApplication::processEvents();
    };
    press(3044); // window switching mode
    press(3024); // right: from the middle window to the one beside it
    EXPECT_EQ(pPage->GetCurrentPlayWnd(), windows.at(5));
    press(3041);
    press(3022); // down
    EXPECT_EQ(pPage->GetCurrentPlayWnd(), windows.at(8));
    pKeyboard->SetTarget(nullptr);
    pPage->hide();
    pContainer->CloseMainView(2);
}

TEST(LiveViewPageTest, GroupSplitChoice)
{
    struct Case { int cameras; int windows; const char* split; };
    for (const Case c : {Case{6, 16, "3x3-6"}, Case{7, 16, "4x4-8"}, Case{20, 16, "4x4-16"},
                         Case{1, 64, "1x1-1"}, Case{4, 16, "2x2-4"}}) {
        EXPECT_EQ(CPlayWndLayout::GetTemplateName(CMainViewMulit::ChooseGroupSplit(c.cameras, c.windows)),
                  c.split) << c.cameras;
    }
    EXPECT_EQ(CMainViewMulit::ChooseGroupSplit(0, 16), 0);
    EXPECT_EQ(CMainViewMulit::ChooseGroupSplit(4, 0), 0);
}

TEST(LiveViewPageTest, OnlyThePagesOwnTreeOrAPlayWindowMayDropOnAPlayWindow)
{
    VanticTest::CTestContexts contexts;
    CMainViewMulit page(contexts.Ui());
    CMainViewMulit otherPage(contexts.Ui());
    CPreviewPlayWnd window(contexts.Ui(), 0);
    CPreviewPlayWnd otherWindow(contexts.Ui(), 1);
    page.SetAvaliablePlayWnd({&window});
    QLabel stranger;
    EXPECT_EQ(window.GetMainView(), &page);
    EXPECT_TRUE(window.CanAcceptDrag(page.GetGroupView()));
    EXPECT_FALSE(window.CanAcceptDrag(otherPage.GetGroupView()));
    EXPECT_FALSE(window.CanAcceptDrag(&stranger));
    // Any play window may be dragged in: the two swap cameras, also across pages.
    EXPECT_TRUE(window.CanAcceptDrag(&otherWindow));
    EXPECT_FALSE(window.CanAcceptDrag(nullptr));
    // A window handed back forgets the page.
    page.SetAvaliablePlayWnd({});
    EXPECT_FALSE(window.CanAcceptDrag(page.GetGroupView()));
    window.setParent(nullptr);
}

// 400 x 400 window, borders 1, the picture fills it: the 3 x 3 grid ends above a
// 27-pixel bottom bar when the tool bar is on.
TEST(LiveViewPageTest, PTZZonesOfTheMouse)
{
    const QRect video(1, 1, 398, 398);
    struct Case { int x; int y; int bar; int zone; };
    for (const Case c : {Case{200, 200, 27, 29}, Case{10, 10, 27, 25}, Case{390, 390, 27, 28},
                         Case{200, 124, 27, 21}, Case{200, 125, 27, 29}, Case{133, 200, 27, 29},
                         Case{132, 200, 27, 23}, Case{266, 200, 27, 24}, Case{265, 200, 27, 29},
                         Case{200, 250, 27, 22}, Case{200, 249, 27, 29}, Case{10, 390, 27, 27},
                         Case{390, 10, 27, 26},
                         // Tool bar off: rows split at 133 and 265.
                         Case{200, 132, 0, 21}, Case{200, 133, 0, 29}, Case{200, 266, 0, 22},
                         Case{200, 265, 0, 29}}) {
        EXPECT_EQ(CPreviewPlayWnd::PTZZone(QPoint(c.x, c.y), 400, video, c.bar), c.zone)
            << c.x << "," << c.y << " bar " << c.bar;
    }
}

// Each zone shows its own arrow; digital zoom comes first, and over the bottom bar the
// plain arrow stands.
TEST(LiveViewPageTest, PTZCursorsFollowTheZone)
{
    struct Case { int zone; const char* image; };
    for (const Case c : {Case{21, "PTZ_Up"}, Case{22, "Ptz_Down"}, Case{23, "Ptz_Left"},
                         Case{24, "Ptz_Right"}, Case{25, "Ptz_UpLeft"}, Case{26, "Ptz_UpRight"},
                         Case{27, "Ptz_DownLeft"}, Case{28, "Ptz_DownRight"},
                         Case{29, "Ptz_Auto"}, Case{20, "Ptz_UpLeft"}, Case{30, "Ptz_UpLeft"}}) {
        const QString path = QStringLiteral(":/images/cursor/%1.png").arg(c.image);
        EXPECT_EQ(CPreviewPlayWnd::PTZCursorImage(c.zone), path) << c.zone;
        EXPECT_FALSE(QPixmap(path).isNull()) << c.image;
    }
    EXPECT_EQ(QPixmap(":/images/cursor/3DPosition.png").size(), QSize(28, 28));

    VanticTest::CTestContexts contexts;
    CPreviewPlayWnd window(contexts.Ui(), 0);
    const auto shows = [&window](const char* image) {
        return window.cursor().shape() == Qt::BitmapCursor
               && window.cursor().pixmap().toImage()
                      == QPixmap(QStringLiteral(":/images/cursor/%1.png").arg(image)).toImage();
    };
    window.UpdateCursor(24);
    EXPECT_TRUE(shows("Ptz_Right"));
    window.UpdateCursor(-1);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    window.SetEZoom(true);
    window.UpdateCursor(24);
    EXPECT_TRUE(shows("EZoom"));
    EXPECT_EQ(window.cursor().hotSpot(), QPoint(11, 11));
    window.SetEZoom(false);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window.GetBottomBar(), &enter);
    window.UpdateCursor(24);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.GetBottomBar(), &leave);
    window.UpdateCursor(21);
    EXPECT_TRUE(shows("PTZ_Up"));
}

TEST(LiveViewPageTest, DragRectangleGivesTheZoomRegionAndThe3DPositionRecord)
{
    const QSize frame(400, 300);
    struct Case {
        QPoint start, end;
        QRectF region; // empty: the whole picture
    };
    const Case cases[] = {
        {{100, 75}, {300, 225}, QRectF(QPointF(0.25, 0.25), QPointF(0.75, 0.75))},
        {{200, 10}, {200, 290}, QRectF()}, // a click or a vertical line: the whole picture
        {{300, 225}, {100, 75}, QRectF(QPointF(0.75, 0.75), QPointF(0.25, 0.25))},
    };
    for (const Case& c : cases) {
        const QRectF region = CPreviewPlayWnd::ZoomRegion(c.start, c.end, frame);
        EXPECT_EQ(region.isNull(), c.region.isNull()) << c.start.x() << "," << c.end.x();
        if (!c.region.isNull()) {
            EXPECT_DOUBLE_EQ(region.left(), c.region.left());
            EXPECT_DOUBLE_EQ(region.top(), c.region.top());
            EXPECT_DOUBLE_EQ(region.right(), c.region.right());
            EXPECT_DOUBLE_EQ(region.bottom(), c.region.bottom());
        }
    }
    EXPECT_TRUE(CPreviewPlayWnd::ZoomRegion({1, 1}, {5, 5}, QSize(0, 0)).isNull());

    // 255ths of the frame, the border taken off, integer arithmetic.
    const DLK_POINT_FRAME rect = CPreviewPlayWnd::PositionRect({101, 76}, {301, 226}, frame, 1, 1);
    EXPECT_EQ(rect.xTop, 100 * 255 / 400);
    EXPECT_EQ(rect.yTop, 75 * 255 / 300);
    EXPECT_EQ(rect.xBottom, 300 * 255 / 400);
    EXPECT_EQ(rect.yBottom, 225 * 255 / 300);
    EXPECT_EQ(rect.counter, 0);
}

TEST(LiveViewPageTest, FullScreenTakesThePlayAreaOutAndEscapeBringsItBack)
{
    VanticTest::CTestContexts contexts;
    CMainViewMulit page(contexts.Ui());
    QList<CPreviewPlayWnd*> windows;
    for (int i = 0; i < 4; ++i)
        windows.append(new CPreviewPlayWnd(contexts.Ui(), i));
    page.SetAvaliablePlayWnd(windows);
    QWidget* pArea = page.GetPlayArea();

    // No page window known for the page's type: nothing changes.
    page.ToggleFullScreen();
    EXPECT_FALSE(page.IsFullScreen());
    EXPECT_EQ(pArea->parentWidget(), page.GetPagePlayArea());

    QWidget topLevel;
    page.setParent(&topLevel);
    topLevel.show();
    const int windowId = 7301;
    contexts.Ui().Get<CDragFrameMgr>()->RegisterFrame(windowId, &topLevel, &topLevel);
    contexts.Ui().Get<CDragFrameMgr>()->InsertType(windowId, 0, page.GetPageType());

    page.ToggleFullScreen();
    EXPECT_TRUE(page.IsFullScreen());
    EXPECT_TRUE(pArea->isWindow());
    EXPECT_FALSE(topLevel.isVisible());
    EXPECT_EQ(windows.first()->parentWidget(), pArea); // the windows go along

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(pArea, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_FALSE(page.IsFullScreen());
    EXPECT_FALSE(pArea->isWindow());
    EXPECT_EQ(pArea->parentWidget(), page.GetPagePlayArea());
    EXPECT_TRUE(topLevel.isVisible());

    // Escape outside full screen changes nothing.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(pArea, &again);
    EXPECT_FALSE(page.IsFullScreen());
    EXPECT_EQ(pArea->parentWidget(), page.GetPagePlayArea());

    contexts.Ui().Get<CDragFrameMgr>()->UnregisterFrame(windowId);
    page.setParent(nullptr);
}
