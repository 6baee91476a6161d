#include "module/Alarm/Core/AlarmInfoTypes.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreview.h"
#include "ui/AlarmEvent/AlarmRoles.h"
#include "ui/AlarmEvent/StatusStrip.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/ScreenLock.h"
#include "ui/Public/Table/TableView.h"
#include "support/AppStyleSheet.h"
#include "support/CatalogueTexts.h"
#include "support/TestContexts.h"
#include "support/appdir/TempAppDir.h"
#include "ui/AlarmEvent/AlarmEventWiring.h"
#include "ui/Shell/BaseDragFrame.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/MainWindow.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Shell/TabScene.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QEnterEvent>
#include <QPushButton>
#include <QLabel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <thread>

using namespace Vantic;

namespace {

constexpr int kDevice = 7;
constexpr int64_t kTime = 1700000000;

template <typename T, typename... Args>
void Deliver(CAlarmModel* pModel, bool isStart, Args&&... args)
{
    T* pAlarm = T::Create(std::forward<Args>(args)...);
    if (isStart)
        pModel->OnAlarm(pAlarm);
    else
        pModel->OnAlarmEnd(pAlarm);
    FreeAlarmInfo(pAlarm);
    QCoreApplication::sendPostedEvents(pModel);
}

void Motion(CAlarmModel* pModel, bool isStart, int channel)
{
    Deliver<CMotionDetectionAlarmInfo>(pModel, isStart, ALARM_SOURCE_DEVICE, kDevice, channel,
                                       std::string("cam"), kTime);
}

QList<int> VisibleTypes(const CAlarmEvent& panel)
{
    QList<int> types;
    QSortFilterProxyModel* pProxy = panel.GetAlarmProxy();
    for (int row = 0; row < pProxy->rowCount(); ++row)
        types << pProxy->index(row, ALARM_COL_PREVIEW).data(AlarmRole::AlarmType).toInt();
    std::sort(types.begin(), types.end());
    return types;
}

// Edits the notation of the model row as the view's editor does.
void Comment(CAlarmEvent& panel, int modelRow, const QString& text)
{
    CAlarmModel* pModel = panel.GetAlarmModel();
    pModel->item(modelRow, ALARM_COL_NOTATION)->setText(text);
    panel.OnEditingFinished(
        panel.GetAlarmProxy()->mapFromSource(pModel->index(modelRow, ALARM_COL_NOTATION)));
}

// The panel and its model reach the managers and notices of a context of the test's own.
class AlarmEventPanelTest : public ::testing::Test
{
protected:
    CUiContext& Ui() { return m_contexts.Ui(); }
    VanticTest::CTestContexts m_contexts;
};

} // namespace

TEST_F(AlarmEventPanelTest, FilterBoxesShowTheirGroupsOnly)
{
    CAlarmEvent panel(Ui());
    CAlarmModel* pModel = panel.GetAlarmModel();
    Motion(pModel, true, 1);
    Deliver<CResolutionNotMatchAlarmInfo>(pModel, true, ALARM_SOURCE_DEVICE, kDevice, 2,
                                          std::string("res"));
    Deliver<CSemaphoreAlarmInfo>(pModel, true, ALARM_SOURCE_DEVICE, kDevice, 3,
                                 std::string("in"));
    Deliver<CVCAIntrusionAlarmInfo>(pModel, true, ALARM_SOURCE_DEVICE, kDevice, 4,
                                    std::string("zone"), kTime, -1);
    Deliver<CHDDFullAlarmInfo>(pModel, true, ALARM_SOURCE_DEVICE, kDevice, std::string("disk"));
    Deliver<CSignalLossAlarmInfo>(pModel, true, ALARM_SOURCE_DEVICE, kDevice, 5,
                                  std::string("lost"));
    EXPECT_EQ(VisibleTypes(panel), QList<int>({0, 1, 2, 3, 13, 904}));

    for (int group = 0; group < 5; ++group)
        panel.GetFilterBox(group)->setChecked(false);
    EXPECT_EQ(panel.GetAlarmProxy()->rowCount(), 0);

    const struct
    {
        int group;
        QList<int> types;
    } cases[] = {{0, {3}}, {1, {2}}, {2, {0}}, {3, {1, 13}}, {4, {904}}};
    for (const auto& item : cases) {
        panel.GetFilterBox(item.group)->setChecked(true);
        EXPECT_EQ(VisibleTypes(panel), item.types) << item.group;
        panel.GetFilterBox(item.group)->setChecked(false);
    }
}

TEST_F(AlarmEventPanelTest, CommentsFollowTheAlarmToItsEndRow)
{
    CAlarmEvent panel(Ui());
    CAlarmModel* pModel = panel.GetAlarmModel();

    // Typed before the end arrives: the end row shows it.
    Motion(pModel, true, 1);
    Comment(panel, 0, "checked");
    Motion(pModel, false, 1);
    EXPECT_EQ(pModel->item(0, ALARM_COL_NOTATION)->text(), "checked");
    EXPECT_FALSE(pModel->index(0, ALARM_COL_PREVIEW).data(AlarmRole::IsStart).toBool());

    // Typed on a start row that has its end row: both rows at once.
    Motion(pModel, true, 2);
    Motion(pModel, false, 2);
    Comment(panel, 1, "both");
    EXPECT_EQ(pModel->item(0, ALARM_COL_NOTATION)->text(), "both");
    EXPECT_EQ(pModel->item(1, ALARM_COL_NOTATION)->text(), "both");
}

TEST_F(AlarmEventPanelTest, HiddenRowsNeitherLabelNorTakeComments)
{
    CAlarmEvent panel(Ui());
    CAlarmModel* pModel = panel.GetAlarmModel();
    Motion(pModel, true, 1);
    EXPECT_TRUE(panel.GetInformationLabel()->text().endsWith(" Start"));
    Comment(panel, 0, "pending");

    panel.GetFilterBox(0)->setChecked(false);
    panel.GetInformationLabel()->setText("before");
    Motion(pModel, false, 1);
    EXPECT_EQ(panel.GetInformationLabel()->text(), "before");
    EXPECT_EQ(pModel->item(0, ALARM_COL_NOTATION)->text(), "pending"); // from the start row

    // Ticked again, the older rows come back, but the label keeps the latest alarm.
    Deliver<CHDDFullAlarmInfo>(pModel, true, ALARM_SOURCE_DEVICE, kDevice, std::string("disk"));
    const QString latest = panel.GetInformationLabel()->text();
    ASSERT_NE(latest, "before");
    panel.GetFilterBox(0)->setChecked(true);
    EXPECT_EQ(panel.GetAlarmProxy()->rowCount(), 3);
    EXPECT_EQ(panel.GetInformationLabel()->text(), latest);
}

TEST_F(AlarmEventPanelTest, TheStripShowsOnlyTheLatestOutcome)
{
    CAlarmEvent panel(Ui());
    CBusinessInterfaceMgr* pBusiness = Ui().Business();
    ASSERT_NE(pBusiness, nullptr);
    // Everything posted so far has arrived.
    const auto strip = [&panel] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        return panel.GetInformationLabel()->text();
    };
    pBusiness->ShowEventInformation("DVR-1 Save failed! Error item:General ", &panel);
    pBusiness->ShowInformation("Save successful.", &panel);
    EXPECT_EQ(strip(), "Save successful.");

    pBusiness->ShowInformation("Save successful.", &panel);
    pBusiness->ShowEventInformation("Save failed!", &panel);
    EXPECT_EQ(strip(), "Save failed!");

    std::thread([pBusiness] { pBusiness->ShowInformation("Create array succeed.", nullptr); })
        .join();
    EXPECT_EQ(strip(), "Create array succeed.");

    // A user switch starts the new user with an empty strip.
    panel.OnUserLogout();
    EXPECT_EQ(strip(), "");
}

// The answer to the operator's own action stays in the strip while texts nobody asked for
// (reconnects, alarms) arrive: those go to the event list at once and reach the strip once
// the answer's time is up, the latest of them. The next answer shows at once, and an answer
// withdrawn gives way to what waits.
TEST_F(AlarmEventPanelTest, AnAnswerHoldsTheStripAndUnaskedTextsFollowIt)
{
    CAlarmEvent panel(Ui());
    qint64 nowMs = 1000;
    panel.GetStatusStrip()->SetClock([&nowMs] { return nowMs; });
    CBusinessInterfaceMgr* pBusiness = Ui().Business();
    ASSERT_NE(pBusiness, nullptr);
    QAbstractItemModel* pEvents = panel.GetEventProxy();
    const auto strip = [&panel] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        return panel.GetInformationLabel()->text();
    };
    const QString saveFailed = "DVR-Lobby Save failed! Error item:General. The device did not "
                               "answer.";
    pBusiness->ShowEventInformation(saveFailed, &panel);
    QStringList reconnects;
    for (int camera = 1; camera <= 5; ++camera) {
        reconnects << QString("DVR-Lobby_Camera%1 Get stream failed, begin reconnect.").arg(camera);
        pBusiness->ShowGatheredEventInformation(reconnects.last(), &panel);
    }
    EXPECT_EQ(strip().toStdString(), saveFailed.toStdString());
    // The event list has every row now, newest first.
    ASSERT_GE(pEvents->rowCount(), 6);
    EXPECT_EQ(pEvents->index(0, 1).data().toString(), reconnects.last());
    EXPECT_EQ(pEvents->index(5, 1).data().toString(), saveFailed);
    Motion(panel.GetAlarmModel(), true, 1);
    EXPECT_EQ(strip().toStdString(), saveFailed.toStdString());
    const QString alarm = panel.GetAlarmModel()->item(0, ALARM_COL_CONTENT)->text();

    // The answer holds the strip for five seconds; then the latest unasked text shows.
    nowMs += 4999;
    panel.GetStatusStrip()->CheckHold();
    EXPECT_EQ(strip().toStdString(), saveFailed.toStdString());
    nowMs += 1;
    panel.GetStatusStrip()->CheckHold();
    EXPECT_EQ(strip(), alarm);

    // The next answer replaces the last one at once, and a withdrawn answer gives way.
    pBusiness->ShowEventInformation("Error code is 1. (Username and password error.)", &panel);
    pBusiness->ShowGatheredEventInformation(reconnects.first(), &panel);
    pBusiness->ShowInformation("Save successful.", &panel);
    EXPECT_EQ(strip(), "Save successful.");
    pBusiness->WithdrawStatus("Save successful.");
    EXPECT_EQ(strip(), reconnects.first());
}

TEST_F(AlarmEventPanelTest, FoldsUnfoldsAndMaximises)
{
    CAlarmEvent panel(Ui());
    QSignalSpy raises(&panel, &CAlarmEvent::Raise);
    QSignalSpy toTab(&panel, &CAlarmEvent::ShowAlarmToTab);
    EXPECT_FALSE(panel.IsContentShown());
    EXPECT_EQ(panel.maximumHeight(), CAlarmEvent::FoldedHeight);

    panel.on_btnShowHideContent_clicked();
    EXPECT_TRUE(panel.IsContentShown());
    EXPECT_EQ(panel.height(), CAlarmEvent::UnfoldedHeight);
    ASSERT_EQ(raises.count(), 1);
    EXPECT_TRUE(raises.takeFirst().at(0).toBool());

    panel.on_btnMaxsize_clicked();
    EXPECT_TRUE(panel.IsMaximized());
    EXPECT_EQ(panel.maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(panel.minimumHeight(), 0);
    ASSERT_EQ(toTab.count(), 1);
    EXPECT_EQ(toTab.at(0).at(0).toInt(), 16);

    panel.OnCloseTab();
    EXPECT_FALSE(panel.IsMaximized());
    EXPECT_FALSE(panel.IsContentShown());
    EXPECT_EQ(panel.maximumHeight(), CAlarmEvent::FoldedHeight);
}

// The fold and maximise buttons reach their slots by name when the form is set up: one
// click, one change.
TEST_F(AlarmEventPanelTest, FormButtonsReachTheirSlotsOnce)
{
    CAlarmEvent panel(Ui());
    auto* pShowHide = panel.findChild<QPushButton*>("btnShowHideContent");
    ASSERT_NE(pShowHide, nullptr);
    pShowHide->click();
    EXPECT_TRUE(panel.IsContentShown());
    pShowHide->click();
    EXPECT_FALSE(panel.IsContentShown());
    QSignalSpy toTab(&panel, &CAlarmEvent::ShowAlarmToTab);
    panel.findChild<QPushButton*>("btnMaxsize")->click();
    EXPECT_TRUE(panel.IsMaximized());
    EXPECT_EQ(toTab.count(), 1);
}

TEST_F(AlarmEventPanelTest, TheFormShowsOnlyCataloguedTexts)
{
    CAlarmEvent panel(Ui());
    EXPECT_EQ(VanticTest::UncataloguedTexts(&panel, {"CAlarmEventClass", "CAlarmEvent"})
                  .join("; ")
                  .toStdString(),
              "");
}

// The tab buttons, the lock and the fold button take their looks from the client's style
// sheet through their state properties: the shown tab lit, the other dark; each state of the
// lock and of the fold button its own picture.
TEST_F(AlarmEventPanelTest, StatesShowThroughTheStyleSheet)
{
    VanticTest::CAppStyleSheet sheet;
    ASSERT_TRUE(sheet.Loaded());
    CAlarmEvent panel(Ui());
    panel.resize(1200, CAlarmEvent::UnfoldedHeight);
    panel.show();
    auto* pAlarmTab = panel.findChild<QToolButton*>("m_pBtnAlarm");
    auto* pEventTab = panel.findChild<QToolButton*>("m_pBtnEvents");
    auto* pLock = panel.findChild<QPushButton*>("m_pLockBtn");
    auto* pFold = panel.findChild<QPushButton*>("btnShowHideContent");
    ASSERT_TRUE(pAlarmTab && pEventTab && pLock && pFold);
    const QColor lit(118, 118, 118);
    const QColor dark(79, 79, 79);
    EXPECT_EQ(VanticTest::FaceColour(pAlarmTab), lit);
    EXPECT_EQ(VanticTest::FaceColour(pEventTab), dark);
    panel.OnEventBtnClicked();
    EXPECT_EQ(VanticTest::FaceColour(pAlarmTab), dark);
    EXPECT_EQ(VanticTest::FaceColour(pEventTab), lit);

    const QImage pinned = VanticTest::Drawn(pLock);
    panel.OnLock();
    const QImage hiding = VanticTest::Drawn(pLock);
    EXPECT_NE(pinned, hiding);
    panel.OnLock();
    EXPECT_EQ(VanticTest::Drawn(pLock), pinned);

    const QImage shown = VanticTest::Drawn(pFold);
    pFold->click();
    EXPECT_FALSE(panel.IsContentShown());
    EXPECT_NE(VanticTest::Drawn(pFold), shown);
    pFold->click();
    EXPECT_EQ(VanticTest::Drawn(pFold), shown);
}

// The alarm preview's form texts are in the catalogue under the form's context.
TEST_F(AlarmEventPanelTest, ThePreviewShowsOnlyCataloguedTexts)
{
    CAlarmEvent panel(Ui());
    CAlarmPreview preview(Ui(), -1, panel.GetAlarmModel(), &panel);
    EXPECT_EQ(VanticTest::UncataloguedTexts(preview.GetContentFrame(),
                                            {"CAlarmPreviewClass", "CAlarmPreview"})
                  .join("; ")
                  .toStdString(),
              "");
}

TEST_F(AlarmEventPanelTest, AutoHideFoldsAfterThePointerLeaves)
{
    CAlarmEvent panel(Ui());
    // Shown first, so that the window system's own enter and leave are over.
    panel.move(500, 500);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.OnLock();
    ASSERT_TRUE(panel.IsAutoHide());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&panel, &enter);
    EXPECT_TRUE(panel.IsContentShown());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &leave);
    EXPECT_TRUE(panel.IsContentShown());
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return !panel.IsContentShown(); }));

    // Pinned again: leaving keeps it open.
    panel.OnLock();
    panel.on_btnShowHideContent_clicked();
    QCoreApplication::sendEvent(&panel, &leave);
    EXPECT_FALSE(VanticTest::WaitUntil([&] { return !panel.IsContentShown(); }, 1500));
}

TEST_F(AlarmEventPanelTest, ButtonsToggleSoundAndAutoPreview)
{
    CAlarmEvent panel(Ui());
    EXPECT_FALSE(panel.GetAlarmModel()->IsSoundOn());
    panel.GetVoiceButton()->click();
    EXPECT_TRUE(panel.GetAlarmModel()->IsSoundOn());
    EXPECT_EQ(panel.GetVoiceButton()->toolTip(), "Close Sound");
    panel.GetAutoPreviewButton()->click();
    EXPECT_TRUE(panel.GetAlarmModel()->IsAutoPreview());
    EXPECT_EQ(panel.GetAutoPreviewButton()->toolTip(), "Close AutoPreview");

    // A camera alarm now opens the preview on the lowest ID; a second one keeps it.
    Motion(panel.GetAlarmModel(), true, 1);
    ASSERT_NE(panel.GetPreviewDialog(), nullptr);
    CAlarmPreview* pPreview = panel.GetPreviewDialog();
    EXPECT_EQ(pPreview->GetAlarmId(), 1);
    EXPECT_FALSE(pPreview->NextButton()->isEnabled());
    Motion(panel.GetAlarmModel(), true, 2);
    EXPECT_EQ(panel.GetPreviewDialog(), pPreview);
    EXPECT_EQ(pPreview->GetAlarmId(), 1);
    EXPECT_TRUE(pPreview->NextButton()->isEnabled());

    // The Preview button of another row switches the open dialog.
    const QModelIndex second = panel.GetAlarmProxy()->index(0, ALARM_COL_PREVIEW);
    panel.OnClickAction(second);
    EXPECT_EQ(panel.GetPreviewDialog(), pPreview);
    EXPECT_EQ(pPreview->GetAlarmId(), 2);
    EXPECT_TRUE(pPreview->PreviousButton()->isEnabled());

    panel.UpdateRight();
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return panel.GetPreviewDialog() == nullptr; }));
}

// Over a locked client a preview would cover the unlock dialog and take no input: the
// automatic preview waits for the unlock.
TEST_F(AlarmEventPanelTest, TheAutomaticPreviewWaitsForTheUnlock)
{
    CAlarmEvent panel(Ui());
    panel.GetAutoPreviewButton()->click();
    CScreenLock* pLock = Ui().Get<CScreenLock>();
    pLock->SetLocked(true);
    Motion(panel.GetAlarmModel(), true, 1);
    EXPECT_EQ(panel.GetPreviewDialog(), nullptr);
    pLock->SetLocked(false);
    ASSERT_NE(panel.GetPreviewDialog(), nullptr);
    EXPECT_EQ(panel.GetPreviewDialog()->GetAlarmId(), 1);
    panel.UpdateRight();
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return panel.GetPreviewDialog() == nullptr; }));

    // No alarm came while it was locked: the unlock opens nothing.
    pLock->SetLocked(true);
    pLock->SetLocked(false);
    EXPECT_EQ(panel.GetPreviewDialog(), nullptr);
}

// The panel saved in a tab of the main window comes back in that tab as the maximised
// panel, and the bottom strip it was docked over is given to the pages.
TEST_F(AlarmEventPanelTest, APanelSavedInATabComesBackWholeAfterARestart)
{
    VanticTest::CTempAppDir appDir(VanticTest::CTempAppDir::Empty);
    QFile restore(appDir.FilePath("ClientRestore.xml"));
    ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
    restore.write(R"(<Vantic>
 <Views Screen="0" ViewType="16" WindowFullScreen="0" X="0" Y="0" Width="1024" Height="768">
  <View>1</View><View>16</View>
 </Views>
</Vantic>)");
    restore.close();
    ASSERT_TRUE(Ui().Get<CDragFrameMgr>()->LoadRestore(restore.fileName()));
    RegisterAlarmEventUi(Ui());
    auto pWindow = std::make_unique<CMainWindow>(Ui());
    QCoreApplication::processEvents();

    auto* pPanel = qobject_cast<CAlarmEvent*>(Ui().Pages()->CreatePage(PAGE_ALARM_EVENT));
    ASSERT_NE(pPanel, nullptr);
    const CTabScene* pTabs = pWindow->GetMainFrame()->GetTabScene();
    EXPECT_EQ(pTabs->TabData(pTabs->GetCurrentIndex()).toInt(), PAGE_ALARM_EVENT);
    EXPECT_TRUE(pPanel->IsMaximized());
    EXPECT_TRUE(pPanel->isVisible());
    EXPECT_GT(pPanel->height(), 10 * CAlarmEvent::FoldedHeight);
    EXPECT_EQ(pWindow->GetMainFrame()->height(), pWindow->centralWidget()->height());

    pWindow.reset();
    Ui().Pages()->DeleteAllPages();
    Ui().Get<CDragFrameMgr>()->ReleaseFrames();
    Ui().Get<CDragFrameMgr>()->ClearViews();
}
