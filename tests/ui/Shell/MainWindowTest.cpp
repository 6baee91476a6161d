/*
 * Drives a real CMainWindow through start, restore from saved state, refused close and orderly
 * end. Saved state goes through a file in a temporary application directory and is loaded into the
 * context's CDragFrameMgr before the window is built, so the order of those two steps matters. The
 * outcome is read from the tab scenes of the main frame and of the detached frames found below the
 * window. The window must be gone before the base fixture deletes pages and frames.
 */
#include "ShellFixture.h"

#include "support/appdir/TempAppDir.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/MainWindow.h"
#include "ui/Shell/TabScene.h"
#include "ui/Shell/WindowTitle.h"

#include <QTimer>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace {

QList<int> TabTypes(const CBaseDragFrame* pFrame)
{
    QList<int> types;
    for (int i = 0; i < pFrame->GetTabScene()->GetCount(); ++i)
        types << pFrame->GetTabScene()->TabData(i).toInt();
    return types;
}

// An index out of range reads as type 0, because the scene answers it with an invalid variant and
// toInt turns that into 0.
int CurrentType(const CBaseDragFrame* pFrame)
{
    const CTabScene* pScene = pFrame->GetTabScene();
    return pScene->TabData(pScene->GetCurrentIndex()).toInt();
}

class MainWindowTest : public ShellTest
{
protected:
    void TearDown() override
    {
        // Goes first, because the base TearDown runs the event loop and then deletes the pages and
        // releases the frames that a living window would still use.
        m_pWindow.reset();
        ShellTest::TearDown();
    }

    // Call it before the window is built. A failed ASSERT leaves only this helper: the test is
    // marked as failed, but its remaining lines still run.
    void WriteRestore(const QByteArray& text)
    {
        QFile file(m_appDir.FilePath("ClientRestore.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing flushes the text to disk, so that LoadRestore, which opens the file by name,
        // reads all of it.
        file.close();
        ASSERT_TRUE(m_contexts.Ui().Get<CDragFrameMgr>()->LoadRestore(file.fileName()));
    }

    QList<CBaseDragFrame*> DetachedFrames() const
    {
        QList<CBaseDragFrame*> frames;
        // The search finds the main frame as well, which is a child like the others, so it is
        // filtered out.
        for (CBaseDragFrame* pFrame : m_pWindow->findChildren<CBaseDragFrame*>()) {
            if (pFrame != m_pWindow->GetMainFrame())
                frames << pFrame;
        }
        return frames;
    }

    VanticTest::CTempAppDir m_appDir{VanticTest::CTempAppDir::Empty};
    std::unique_ptr<CMainWindow> m_pWindow;
};

} // namespace

TEST_F(MainWindowTest, WithoutSavedStateTheControlPanelOpensCentred)
{
    m_pWindow = std::make_unique<CMainWindow>(m_contexts.Ui());
    EXPECT_EQ(TabTypes(m_pWindow->GetMainFrame()), QList<int>{1});
    EXPECT_EQ(m_pWindow->size(), QSize(1024, 768));
    const QRect screen = m_pWindow->screen()->geometry();
    // On a 1920 x 1080 screen at the origin this gives ((1920 - 1024) / 2, (1080 - 768) / 2) =
    // (448, 156).
    EXPECT_EQ(m_pWindow->pos(), QPoint(screen.x() + (screen.width() - 1024) / 2,
                                       screen.y() + (screen.height() - 768) / 2));
    EXPECT_TRUE(DetachedFrames().isEmpty());
}

TEST(MainWindowSize, AFirstStartTakesTheLargerWindowWhenTheScreenHoldsIt)
{
    // Both sides must fit and an exact fit counts: 1920 x 1000 is wide enough but 24 pixels too
    // low for 1024. A screen too small for either size still gets SIZE_1024.
    const struct
    {
        QSize available;
        int sizeMode;
    } cases[] = {
        {{1920, 1080}, CWindowTitle::SIZE_1280}, {{1280, 1024}, CWindowTitle::SIZE_1280},
        {{1920, 1000}, CWindowTitle::SIZE_1024}, {{1366, 768}, CWindowTitle::SIZE_1024},
        {{800, 600}, CWindowTitle::SIZE_1024},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMainWindow::DefaultSizeMode(c.available), c.sizeMode)
            << c.available.width() << "x" << c.available.height();
}

TEST_F(MainWindowTest, SavedWindowsComeBackWithTheirTabsPlacesAndCurrentTab)
{
    CTestPage emap(m_contexts.Ui(), 3);
    CTestPage search(m_contexts.Ui(), 4);
    CTestPage playback(m_contexts.Ui(), 5);
    CTestPage log(m_contexts.Ui(), 8);
    // The View children give the tabs in order and ViewType names the type of the current one, not
    // its index. Type 3 appears in the first and third window but is restored in the first only.
    WriteRestore(R"(<Vantic>
 <Views Screen="0" ViewType="3" WindowFullScreen="0" X="20" Y="30" Width="1280" Height="1024">
  <View>1</View><View>3</View><View>4</View>
 </Views>
 <Views Screen="0" ViewType="8" WindowFullScreen="0" X="100" Y="110" Width="800" Height="600">
  <View>5</View><View>8</View>
 </Views>
 <Views Screen="0" ViewType="9" WindowFullScreen="0" X="5" Y="6" Width="900" Height="700">
  <View>3</View><View>9</View>
 </Views>
</Vantic>)");
    m_pWindow = std::make_unique<CMainWindow>(m_contexts.Ui());
    QCoreApplication::processEvents();

    const CBaseDragFrame* pMain = m_pWindow->GetMainFrame();
    EXPECT_EQ(TabTypes(pMain), (QList<int>{1, 3, 4}));
    EXPECT_EQ(CurrentType(pMain), 3);
    // 1280 x 1024 is the title bar's size mode, not a size of its own.
    EXPECT_EQ(pMain->GetTitle()->GetWindowedSizeMode(), CWindowTitle::SIZE_1280);
    EXPECT_EQ(m_pWindow->size(), QSize(1280, 1024));
    EXPECT_EQ(m_pWindow->pos(), QPoint(20, 30));

    const QList<CBaseDragFrame*> detached = DetachedFrames();
    ASSERT_EQ(detached.size(), 1);  // the third window had no page left to show
    const CBaseDragFrame* pSecond = detached.first();
    EXPECT_EQ(TabTypes(pSecond), (QList<int>{5, 8}));
    EXPECT_EQ(CurrentType(pSecond), 8);
    EXPECT_EQ(pSecond->size(), QSize(800, 600));
    EXPECT_EQ(pSecond->pos(), QPoint(100, 110));
    // Qt::Dialog makes the frame a window of its own although the main window is its parent, so
    // the position above is in screen coordinates.
    EXPECT_TRUE(pSecond->windowFlags() & Qt::Dialog);
    EXPECT_TRUE(pSecond->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(MainWindowTest, ClosingWithoutTheCloseRightIsRefused)
{
    m_pWindow = std::make_unique<CMainWindow>(m_contexts.Ui());
    m_pWindow->show();
    QCloseEvent event;
    // A new QCloseEvent starts out accepted, so finding it not accepted shows that the window
    // itself refused.
    QCoreApplication::sendEvent(m_pWindow.get(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_FALSE(QFile::exists(m_appDir.FilePath("ClientRestore.xml")));
}

TEST_F(MainWindowTest, TheApplicationsCloseRequestSavesTheStateAndReleasesThePages)
{
    CTestPage emap(m_contexts.Ui(), 3);
    m_pWindow = std::make_unique<CMainWindow>(m_contexts.Ui());
    // The window has opened type 1 by itself; this adds type 3 as the current tab, which the saved
    // view must show below.
    CBaseDragFrame::SendOpenPage(m_pWindow->GetMainFrame(), 3);
    m_pWindow->OnCloseWindow();
    EXPECT_EQ(emap.m_calls, QStringList{"release"});
    // The client's end is asked on the loop: the application's loop ends (its exit taken
    // here, so that no dialog of a later test in this process finds the loops ended).
    QTimer guard;
    // If the loop does not end by itself, it is left after 30 seconds with code 1, so the test
    // fails instead of hanging.
    guard.callOnTimeout([] { QCoreApplication::exit(1); });
    guard.start(30000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // A separate manager reads the file, so the checks see what was written and not what the
    // context's manager still holds in memory.
    CDragFrameMgr reader;
    ASSERT_TRUE(reader.LoadRestore(m_appDir.FilePath("ClientRestore.xml")));
    ASSERT_EQ(reader.GetViewCount(), 1);
    EXPECT_EQ(reader.GetView(0)->m_pageTypes, (QList<int>{1, 3}));
    EXPECT_EQ(reader.GetView(0)->m_nViewType, 3);
}
