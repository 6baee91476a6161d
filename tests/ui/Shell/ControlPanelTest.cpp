#include "ShellFixture.h"

#include "ui/Public/ListWidget.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/ControlPanelFrame.h"
#include "ui/Shell/SplashScreen.h"
#include "ui/Shell/TabScene.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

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
    panel.OnItemEntered(pEmap);
    panel.OnItemEntered(pSearch);
    EXPECT_EQ(pEmap->background().color(), QColor(204, 204, 204));
    EXPECT_EQ(pSearch->background().color(), QColor(171, 171, 171));
    const QString html = panel.GetTipLabel()->text();
    EXPECT_EQ(html.count("<p "), 1);  // a single description line
    EXPECT_TRUE(html.contains("Event Search: Search and play back event record files"));
    EXPECT_TRUE(html.endsWith("</body></html>"));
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
    auto* pMain = new CBaseDragFrame(m_contexts.Ui(), &host);
    CBaseDragFrame::SendOpenPage(pMain, 1);
    auto* pPanel = static_cast<CControlPanelFrame*>(CPageMgr::GetInstance()->FindPage(1));
    ASSERT_NE(pPanel, nullptr);
    QSignalSpy openSystem(pMain, &CBaseDragFrame::SignalOpenSystem);
    pPanel->ItemClicked(pPanel->GetManagementList()->item(3));
    EXPECT_EQ(openSystem.size(), 1);
    EXPECT_EQ(pMain->GetTabScene()->GetCount(), 1);
}

TEST(SplashScreen, StepsShowTheirPercentageAndAClickDoesNotCloseIt)
{
    QStringList percentages;
    for (int step = 0; step < 15; ++step)
        percentages << CSplashScreen::StepMessage(step, 15).section('(', 1).chopped(2);
    EXPECT_EQ(percentages, (QStringList{"6", "13", "20", "26", "33", "40", "46", "53", "60", "66",
                                        "73", "80", "86", "93", "100"}));
    QPixmap picture(300, 200);
    picture.fill(Qt::gray);
    CSplashScreen splash(picture);
    splash.show();
    splash.OnShowMessage("Init Client...(6%)");
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.GetMessageText(), "Init Client...(6%)");
}
