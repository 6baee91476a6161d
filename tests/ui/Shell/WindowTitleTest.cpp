/*
 * Drives a CWindowTitle bound to a plain QWidget and checks its effect on that window, its menus
 * and its signals. Each test builds the contexts before the title, which takes contexts.Ui(), and
 * lets them go after it. Login dialogs are replaced through the runLoginDialog hook of
 * CShellDialogs, and the desktop's file opener through a QDesktopServices handler. Both hold on to
 * locals of the test, so each is taken away again at the end. Tests that depend on the screen size
 * fake it before they change the size.
 */
#include "module/InfoMgr/VoiceTalk/VoiceBroadcast.h"
#include "ui/Public/PushButton.h"
#include "ui/Shell/ShellDialogs.h"
#include "ui/Shell/WindowTitle.h"

#include "support/AppStyleSheet.h"
#include "support/TestContexts.h"
#include "support/UiProbes.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/InformationDlg.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <devlink/Devlink.h>

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QWindowStateChangeEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The offscreen screen is smaller than the sizes the title bar offers.
class WindowTitleTest : public ::testing::Test
{
protected:
    // Has to run before the first size change or double click, since the double click is held to
    // the screen size given here.
    static void FakeLargeScreen(CWindowTitle& title)
    {
        title.SetScreenSizeOverride(QSize(1920, 1080));
    }

    // GoogleTest builds a new fixture object for each test, so no test sees state left in the
    // contexts by another. As a member it also outlives the title in the test body.
    VanticTest::CTestContexts m_contexts;
};

// Stands in for the desktop's file opener.
class CUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    // setUrlHandler finds this by the name "Open", so it must stay a slot that takes one QUrl.
    void Open(const QUrl& url) { m_urls << url; }
};

// Stands in for a window manager that places a window leaving full screen anew, at its
// own spot, as the window becomes normal (the offscreen platform would put it back itself).
class CPlacesAnew : public QObject
{
public:
    explicit CPlacesAnew(QWidget* pWindow) { pWindow->installEventFilter(this); }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        auto* pWindow = qobject_cast<QWidget*>(pWatched);
        // Qt sends the event after the state has changed: oldState() gives the state before,
        // isFullScreen() the one now. Entering full screen fails the first test and a change
        // between other states does too, so only leaving full screen moves the window.
        if (pEvent->type() == QEvent::WindowStateChange && pWindow != nullptr
            && (static_cast<QWindowStateChangeEvent*>(pEvent)->oldState() & Qt::WindowFullScreen)
            && !pWindow->isFullScreen())
            pWindow->move(0, 0);
        // False passes the event on, so the window and other filters still handle the state
        // change.
        return false;
    }
};

} // namespace

TEST_F(WindowTitleTest, SizeModesFixTheWindowAndFullScreenRestoresTheLastSize)
{
    QWidget window;
    CWindowTitle title(m_contexts.Ui(), &window, true);
    FakeLargeScreen(title);
    window.show();
    title.OnShowSize(CWindowTitle::SIZE_1280);
    EXPECT_EQ(window.size(), QSize(1280, 1024));
    EXPECT_EQ(title.GetWindowedSizeMode(), CWindowTitle::SIZE_1280);
    // The size button changes its object name with the state: m_pFullSizeBtn while windowed,
    // m_pNormalSizeBtn while in full screen.
    EXPECT_EQ(title.GetSizeButton()->objectName(), "m_pFullSizeBtn");

    title.OnShowSize(CWindowTitle::SIZE_FULL_SCREEN);
    ASSERT_TRUE(window.isFullScreen());
    EXPECT_EQ(title.GetSizeButton()->objectName(), "m_pNormalSizeBtn");
    // Full screen is not stored as a windowed mode. The mode kept here is what the double click
    // below goes back to.
    EXPECT_EQ(title.GetWindowedSizeMode(), CWindowTitle::SIZE_1280);

    // A double click brings the last windowed size back, not 1024 x 768.
    QTest::mouseDClick(&title, Qt::LeftButton);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.size(), QSize(1280, 1024));
    EXPECT_EQ(title.GetSizeButton()->objectName(), "m_pFullSizeBtn");

    // On a screen of 1280 x 720 a double click changes nothing.
    title.SetScreenSizeOverride(QSize(1280, 720));
    QTest::mouseDClick(&title, Qt::LeftButton);
    EXPECT_FALSE(window.isFullScreen());
    // 999 is none of the size modes, so the call leaves the window as it was.
    title.OnShowSize(999);
    EXPECT_EQ(window.size(), QSize(1280, 1024));
    // The screen size holds back the double click but not a size asked for directly: 1024 x 768 is
    // applied although the faked screen is only 720 high.
    title.OnShowSize(CWindowTitle::SIZE_1024);
    EXPECT_EQ(window.size(), QSize(1024, 768));
}

// Back from the title bar's full screen, the window stands where it stood before, also
// where the window manager would place it anew.
TEST_F(WindowTitleTest, LeavingFullScreenPutsTheWindowBackWhereItStood)
{
    QWidget window;
    CWindowTitle title(m_contexts.Ui(), &window, true);
    FakeLargeScreen(title);
    title.OnShowSize(CWindowTitle::SIZE_1024);
    window.move(140, 90);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Read once the window is exposed, so that it is the place the platform really gave and not
    // just the one asked for.
    const QPoint stood = window.pos();
    title.ChaneMaxSizeOrRestore();
    ASSERT_TRUE(window.isFullScreen());
    // Installed after full screen is entered, so it acts on the way out alone. Qt calls the filter
    // installed last first, so this move to 0,0 comes ahead of any filter set on the window
    // earlier.
    CPlacesAnew windowManager(&window);
    title.ChaneMaxSizeOrRestore();
    EXPECT_FALSE(window.isFullScreen());
    // The position may be put back after the call has returned, so it is polled with the event
    // loop running, for up to 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() == stood; }, 5000))
        << window.pos().x() << "," << window.pos().y();
    EXPECT_EQ(window.size(), QSize(1024, 768));
}

// Both sides count and the limits are included: 1024 x 768 passes, 1280 x 720 fails on its height,
// and 1023 x 1024 fails on its width by one pixel.
TEST(WindowTitle, SizeTogglesNeedAScreenOf1024By768)
{
    EXPECT_TRUE(CWindowTitle::IsScreenLargeEnough(QSize(1024, 768)));
    EXPECT_FALSE(CWindowTitle::IsScreenLargeEnough(QSize(1280, 720)));
    EXPECT_FALSE(CWindowTitle::IsScreenLargeEnough(QSize(1023, 1024)));
}

TEST_F(WindowTitleTest, AFullScreenWindowIsNotDragged)
{
    QWidget window;
    CWindowTitle title(m_contexts.Ui(), &window, true);
    FakeLargeScreen(title);
    window.show();
    window.move(50, 60);
    QTest::mousePress(&title, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    // Built by hand so that it reports the left button as held, which makes it a drag. The global
    // position is worked out once, and the same event is sent again in full screen below.
    QMouseEvent move(QEvent::MouseMove, QPointF(260, 40), title.mapToGlobal(QPointF(260, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&title, &move);
    QTest::mouseRelease(&title, Qt::LeftButton, Qt::NoModifier, QPoint(260, 40));
    EXPECT_NE(window.pos(), QPoint(50, 60));

    title.OnShowSize(CWindowTitle::SIZE_FULL_SCREEN);
    ASSERT_TRUE(window.isFullScreen());
    // Taken after the switch, because going to full screen may itself move the window; only the
    // drag that follows must leave it alone.
    const QPoint fullScreenPos = window.pos();
    QTest::mousePress(&title, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    QCoreApplication::sendEvent(&title, &move);
    EXPECT_EQ(window.pos(), fullScreenPos);
}

TEST(WindowTitle, ADetachedTitleHasNoMenuBarNoMinimiseAndASizeMenu)
{
    VanticTest::CTestContexts contexts;
    QWidget window;
    CWindowTitle title(contexts.Ui(), &window, false);
    title.ShowMinimizeBtn(false);
    // A child of a hidden window is never visible, so without this the check on the minimise
    // button would pass whatever ShowMinimizeBtn did.
    window.show();
    EXPECT_EQ(title.GetMenuBar(), nullptr);
    EXPECT_FALSE(title.GetMinimizeButton()->isVisible());
    ASSERT_NE(title.GetSizeMenu(), nullptr);
    QStringList sizes;
    for (QAction* pAction : title.GetSizeMenu()->actions())
        sizes << pAction->text();
    EXPECT_EQ(sizes, (QStringList{"1024*768", "1280*1024", "Full Screen"}));
}

TEST(WindowTitle, TheMenuShowsPagesByIdAndDisablesWhatIsNotBuilt)
{
    VanticTest::CTestContexts contexts;
    QWidget window;
    CWindowTitle title(contexts.Ui(), &window, true);
    QSignalSpy pages(&title, &CWindowTitle::ShowPage);
    QStringList menus;
    for (QAction* pAction : title.GetMenuBar()->actions())
        menus << pAction->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&System", "&View", "&Tools", "&Help"}));

    // The signal carries a page number, not the menu id: entry 516 asks for page 1.
    title.SelectMenu(title.FindMenuAction(516));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 1);
    // These entries must exist as well as be disabled, since the action found is used without a
    // null check.
    for (int id : {2, 261, 777, 779, 1025, 517})
        EXPECT_FALSE(title.FindMenuAction(id)->isEnabled()) << id;
    for (int id : {262, 263, 1027, 1028})
        EXPECT_TRUE(title.FindMenuAction(id)->isEnabled()) << id;
    EXPECT_EQ(title.FindMenuAction(1028)->shortcut(), QKeySequence(Qt::Key_F1));
    // The View menu's size entries are the title bar's own, exclusive ones.
    title.FindMenuAction(514)->trigger();
    // Triggering 514 takes the check mark from 513 and also resizes the window, so menu state and
    // window size change together.
    EXPECT_TRUE(title.FindMenuAction(514)->isChecked());
    EXPECT_FALSE(title.FindMenuAction(513)->isChecked());
    EXPECT_EQ(window.size(), QSize(1280, 1024));
}

TEST(WindowTitle, EveryWayOutOfTheUnlockDialogButAnUnlockKeepsTheClientLocked)
{
    VanticTest::CTestContexts contexts;
    QWidget window;
    CWindowTitle title(contexts.Ui(), &window, true);
    QSignalSpy locks(&title, &CWindowTitle::SetIsLock);
    // The handler captures this by reference, so changing it later changes the answer of the next
    // dialog without a new handler.
    int result = QDialog::Rejected;
    int modeAsked = -1;
    contexts.Ui().Get<CShellDialogs>()->runLoginDialog =
        [&](int mode, QWidget*, const std::function<void(bool)>&) {
            modeAsked = mode;
            return result;
        };
    title.OnLockUser();
    EXPECT_EQ(modeAsked, 2);
    // One OnLockUser emits SetIsLock twice: true before the dialog runs, then the state that its
    // answer leads to. A rejected dialog gives true, true.
    ASSERT_EQ(locks.size(), 2);
    // Locked while the dialog is up too: the dialog takes its input as the exempt window.
    EXPECT_TRUE(locks.at(0).at(0).toBool());
    EXPECT_TRUE(locks.at(1).at(0).toBool());
    EXPECT_TRUE(title.IsLockedLook());

    // Accepted gives true, then false. The client is locked again before the second dialog, which
    // is why the count goes from 2 to 4.
    result = QDialog::Accepted;
    title.OnLockUser();
    EXPECT_EQ(locks.size(), 4);
    EXPECT_TRUE(locks.at(2).at(0).toBool());
    EXPECT_FALSE(locks.last().at(0).toBool());
    EXPECT_FALSE(title.IsLockedLook());
    // The handler refers to locals that are destroyed before the contexts, so it is removed while
    // they still exist.
    contexts.Ui().Get<CShellDialogs>()->runLoginDialog = nullptr;
}

// The stylesheet draws the lock button after the lock state, both ways.
TEST(WindowTitle, TheLockButtonShowsWhetherTheClientIsLocked)
{
    // Must be in force before the first picture is taken, as the two looks of the button come from
    // the stylesheet.
    VanticTest::CAppStyleSheet styleSheet;
    ASSERT_TRUE(styleSheet.Loaded());
    VanticTest::CTestContexts contexts;
    QWidget window;
    CWindowTitle title(contexts.Ui(), &window, true);
    window.show();
    int result = QDialog::Rejected;
    contexts.Ui().Get<CShellDialogs>()->runLoginDialog =
        [&](int, QWidget*, const std::function<void(bool)>&) { return result; };
    CPushButton* pLock = title.GetLockButton();
    // The reference picture. The locked one must differ from it, and the one after the unlock must
    // match it exactly, so no trace of the lock may remain.
    const QImage unlocked = VanticTest::Drawn(pLock);

    title.OnLockUser();
    ASSERT_TRUE(title.IsLockedLook());
    const QImage locked = VanticTest::Drawn(pLock);
    EXPECT_NE(locked, unlocked);
    result = QDialog::Accepted;
    title.OnLockUser();
    ASSERT_FALSE(title.IsLockedLook());
    EXPECT_EQ(VanticTest::Drawn(pLock), unlocked);
    contexts.Ui().Get<CShellDialogs>()->runLoginDialog = nullptr;
}

TEST_F(WindowTitleTest, NoUserSwitchWhileTheClientBroadcasts)
{
    QWidget window;
    CWindowTitle title(m_contexts.Ui(), &window, true);
    FakeLargeScreen(title);
    int dialogs = 0;
    m_contexts.Ui().Get<CShellDialogs>()->runLoginDialog =
        [&dialogs](int, QWidget*, const std::function<void(bool)>&) {
            ++dialogs;
            return int(QDialog::Rejected);
        };
    // The library is started before the client audio, and the cleanup at the end pairs with this
    // call.
    ASSERT_NE(DLK_Init(), 0);
    Vantic::CVoiceBroadcast* pBroadcast = m_contexts.Ui().Module<Vantic::CVoiceBroadcast>();
    ASSERT_TRUE(pBroadcast->StartClientAudio());
    title.OnSwitchUser();
    EXPECT_EQ(dialogs, 0);
    pBroadcast->StopClientAudio();
    // The same call now reaches the dialog, which shows that it was the running broadcast that
    // held the first one back.
    title.OnSwitchUser();
    EXPECT_EQ(dialogs, 1);
    m_contexts.Ui().Get<CShellDialogs>()->runLoginDialog = nullptr;
    DLK_Cleanup();
}

TEST_F(WindowTitleTest, UserManualOpensTheShippedManualOrSaysItIsMissing)
{
    VanticTest::CTempAppDir folder(VanticTest::CTempAppDir::Empty);
    ASSERT_TRUE(folder.IsValid());
    CUrlCatcher desktop;
    // Sends opened file URLs to the catcher instead of a real viewer. The handler is global to the
    // process and the catcher is local, hence the unset at the end.
    QDesktopServices::setUrlHandler("file", &desktop, "Open");
    // The start-up builds the notices manager; so does the test.
    CBusinessInterfaceMgr* pNotices = m_contexts.Ui().Get<CBusinessInterfaceMgr>();
    ASSERT_NE(pNotices, nullptr);
    QWidget window;
    CWindowTitle title(m_contexts.Ui(), &window, true);
    window.show();
    // The notice shows over the title bar's window.
    const auto notice = [&]() -> QString {
        // Lets pending events run first, so that a notice still on its way is seen. The result is
        // empty both when no box exists and when it is hidden.
        QCoreApplication::processEvents();
        const CInformationDlg* pBox = pNotices->Notices().InformationDlg();
        return pBox != nullptr && pBox->isVisible() ? pBox->Browser()->toPlainText() : QString();
    };

    title.SelectMenu(title.FindMenuAction(1028));
    EXPECT_TRUE(desktop.m_urls.isEmpty());
    EXPECT_EQ(notice(), "Cannot find the user manual.");

    // The build lays the manual out in the application folder, from where it is seeded.
    const QString manual = "Vantic User Manual.pdf";
    ASSERT_TRUE(folder.CopyShipped(manual, manual));
    QFile pdf(folder.FilePath(manual));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The PDF signature and the minimum size together rule out an empty or dummy file in place of
    // the manual.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 10000);
    // Hides the notice of the first attempt; otherwise its text would still be read by the last
    // check, which expects none.
    if (CInformationDlg* pBox = pNotices->Notices().InformationDlg())
        pBox->hide();
    title.SelectMenu(title.FindMenuAction(1028));
    EXPECT_EQ(desktop.m_urls, QList<QUrl>{QUrl::fromLocalFile(folder.FilePath(manual))});
    EXPECT_TRUE(notice().isEmpty());
    QDesktopServices::unsetUrlHandler("file");
}

#include "WindowTitleTest.moc"
