/*
 * Checks the start page with its icon lists, the way a click on an icon opens a page, and the
 * splash screen. The first tests build a panel alone and read its lists and tip label. The later
 * ones put a drag frame into a host widget, open the control panel as page 1 and find it through
 * the page manager. There a click travels from the list to the frame, which adds a tab or emits a
 * signal.
 */
#include "ShellFixture.h"

#include "ui/Public/ListWidget.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/ControlPanelFrame.h"
#include "ui/Shell/SplashScreen.h"
#include "ui/Shell/TabScene.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace {

// Captions may be broken over two lines; the break becomes a space so they compare as plain names.
QStringList Texts(const QListWidget* pList)
{
    QStringList texts;
    for (int i = 0; i < pList->count(); ++i)
        texts << pList->item(i)->text().replace('\n', ' ');
    return texts;
}

} // namespace

TEST(ControlPanel, ListsTheOperationAndManagementPagesInOrder)
{
    VanticTest::CTestContexts contexts;
    CControlPanelFrame panel(contexts.Ui(), nullptr);
    EXPECT_EQ(Texts(panel.GetOperationList()),
              (QStringList{"Main View", "Emap View", "Event Search", "Playback", "Camera Import",
                           "Local Log Search", "TV Wall"}));
    EXPECT_EQ(Texts(panel.GetManagementList()),
              (QStringList{"User Management", "Device Management", "Camera Configuration",
                           "System Option", "NVR Management", "Stream Media Server"}));
    EXPECT_EQ(panel.GetConfigList()->count(), 0);
    // The row is not the page: row 2 carries page type 4 in its user data, and the page type is
    // what identifies the icon.
    EXPECT_EQ(panel.GetOperationList()->item(2)->data(Qt::UserRole).toInt(), 4);
    panel.GetManagementList()->item(3)->icon().pixmap(80, 70);
    EXPECT_FALSE(panel.GetManagementList()->item(3)->icon().isNull());
}

TEST(ControlPanel, HoverHighlightsOneIconAndShowsItsDescription)
{
    VanticTest::CTestContexts contexts;
    CControlPanelFrame panel(contexts.Ui(), nullptr);
    QListWidgetItem* pEmap = panel.GetOperationList()->item(1);
    QListWidgetItem* pSearch = panel.GetOperationList()->item(2);
    // The pointer goes from one icon straight to the next with no leave call between, so entering
    // the second has to reset the first to the lighter grey.
    panel.OnItemEntered(pEmap);
    panel.OnItemEntered(pSearch);
    EXPECT_EQ(pEmap->background().color(), QColor(204, 204, 204));
    EXPECT_EQ(pSearch->background().color(), QColor(171, 171, 171));
    const QString html = panel.GetTipLabel()->text();
    // The tip is replaced on each hover; an appended text would hold two paragraphs by now.
    EXPECT_EQ(html.count("<p "), 1);  // a single description line
    EXPECT_TRUE(html.contains("Event Search: Search and play back event record files"));
    EXPECT_TRUE(html.endsWith("</body></html>"));
    // Leaving the list changes nothing: the last icon stays highlighted and its description stays
    // readable.
    panel.OnLeveWidget();
    EXPECT_EQ(pSearch->background().color(), QColor(171, 171, 171));
    EXPECT_EQ(panel.GetTipLabel()->text(), html);
    EXPECT_EQ(CControlPanelFrame::DescriptionHtml(CControlPanelFrame::DescriptionOf(2))
                  .count("<p "),
              2);
}

class ControlPanelPageTest : public ShellTest
{
};

TEST_F(ControlPanelPageTest, ClickingSystemOptionAsksForTheSettingsAndAddsNoTab)
{
    QWidget host;
    // The host is the parent and deletes the frame at the end of the test, so the raw pointer
    // needs no delete.
    auto* pMain = new CBaseDragFrame(m_contexts.Ui(), &host);
    CBaseDragFrame::SendOpenPage(pMain, 1);
    // The static cast does no type check; it relies on page 1 being the control panel. A null
    // result stays null and is caught below.
    auto* pPanel = static_cast<CControlPanelFrame*>(CPageMgr::GetInstance()->FindPage(1));
    ASSERT_NE(pPanel, nullptr);
    QSignalSpy openSystem(pMain, &CBaseDragFrame::SignalOpenSystem);
    // Row 3 of the management list is "System Option", as the order test above fixes.
    pPanel->ItemClicked(pPanel->GetManagementList()->item(3));
    EXPECT_EQ(openSystem.size(), 1);
    // The one tab is the control panel's own.
    EXPECT_EQ(pMain->GetTabScene()->GetCount(), 1);
}

namespace {

// A page whose only child counts the presses and double clicks that reach it.
class CClickCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int m_nPresses = 0;
    int m_nDoubleClicks = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++m_nPresses; }
    // QWidget would pass a double click on to mousePressEvent; overriding it keeps the two counts
    // apart.
    void mouseDoubleClickEvent(QMouseEvent*) override { ++m_nDoubleClicks; }
};

// The double-click interval for one test.
class CDoubleClickInterval
{
public:
    // Saves the application-wide interval before changing it and puts it back in the destructor,
    // so other tests keep the normal value even if an assertion ends this one early.
    explicit CDoubleClickInterval(int intervalMs)
        : m_nSaved(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        Set(intervalMs);
    }
    ~CDoubleClickInterval() { Set(m_nSaved); }
    // Static, so a test can change the interval again within the scope; the saved value is
    // untouched and still restored.
    static void Set(int intervalMs)
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalMs);
    }

private:
    int m_nSaved = 0;
};

} // namespace

// Operators double-click icons: the click that opens the page keeps opening it, and the
// second click of the double click, which lands on the page now under the pointer, does
// nothing there. Clicks that come later reach the page.
TEST_F(ControlPanelPageTest, ADoubleClickOnAnIconDoesNotActOnThePageItOpens)
{
    // Stays null until the factory runs, which tells below whether the click created the page. The
    // factory refers to this local, so it must not run after the test body.
    CClickCounter* pTarget = nullptr;
    m_contexts.Ui().Pages()->RegisterPageFactory(PAGE_EMAP, [&] {
        auto* pPage = new CTestPage(m_contexts.Ui(), PAGE_EMAP);
        auto* pLayout = new QVBoxLayout(pPage);
        pTarget = new CClickCounter(pPage);
        pLayout->addWidget(pTarget);
        return pPage;
    });
    QWidget host;
    host.resize(1024, 768);
    auto* pMain = new CBaseDragFrame(m_contexts.Ui(), &host);
    pMain->resize(1024, 768);
    host.show();
    // Clicks are aimed at positions on the window, so it has to be on screen and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    CBaseDragFrame::SendOpenPage(pMain, PAGE_CONTROL_PANEL);
    auto* pPanel = static_cast<CControlPanelFrame*>(CPageMgr::GetInstance()->FindPage(1));
    ASSERT_NE(pPanel, nullptr);
    QCoreApplication::processEvents();
    QListWidget* pList = pPanel->GetOperationList();
    QListWidgetItem* pEmap = pList->item(1);
    ASSERT_EQ(pEmap->data(Qt::UserRole).toInt(), PAGE_EMAP);

    {
        // Long enough that the test's own clicks all come within it.
        CDoubleClickInterval interval(60000);
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                          pList->visualItemRect(pEmap).center());
        ASSERT_NE(pTarget, nullptr) << "the click opens the page";
        ASSERT_TRUE(QTest::qWaitFor([&] { return pTarget->isVisible(); }, 5000));
        // A simulated double click sends ordinary presses too, and another click follows; with an
        // interval of 60 seconds none of them may reach the counter.
        QTest::mouseDClick(pTarget, Qt::LeftButton);
        QTest::mouseClick(pTarget, Qt::LeftButton);
        EXPECT_EQ(pTarget->m_nPresses, 0);
        EXPECT_EQ(pTarget->m_nDoubleClicks, 0);
        // Past the interval (now one millisecond), the page's clicks are its own again.
        CDoubleClickInterval::Set(1);
        // Twenty milliseconds are well past the interval of one, so the next click counts as a new
        // one.
        QTest::qWait(20);
        QTest::mouseClick(pTarget, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(pTarget->m_nPresses, 1);
    }
}

TEST(SplashScreen, StepsShowTheirPercentageAndAClickDoesNotCloseIt)
{
    QStringList percentages;
    // The percentage is (step + 1) * 100 / 15 in whole numbers: step 0 gives 6, step 1 gives 13
    // and step 14 gives 100. From "(6%)" the text after the bracket is "6%)", and dropping two
    // characters leaves "6".
    for (int step = 0; step < 15; ++step)
        percentages << CSplashScreen::StepMessage(step, 15).section('(', 1).chopped(2);
    EXPECT_EQ(percentages, (QStringList{"6", "13", "20", "26", "33", "40", "46", "53", "60", "66",
                                        "73", "80", "86", "93", "100"}));
    QPixmap picture(300, 200);
    picture.fill(Qt::gray);
    CSplashScreen splash(picture);
    splash.show();
    splash.OnShowMessage("Init Client...(6%)");
    // A plain QSplashScreen hides itself when it is clicked; this one has to stay, with its
    // message unchanged.
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.GetMessageText(), "Init Client...(6%)");
}
