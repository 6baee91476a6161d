// The e-map page on the simulated site: the map of the chosen group with its items,
// the alarm feed from the simulator to the hot spots and hot regions, rights, links
// between maps and the preview windows.
#include "EmapFixture.h"

#include "ui/Emap/CameraNode.h"
#include "ui/Emap/EMapAlarm.h"
#include "ui/Emap/EMapAlarmReceiver.h"
#include "ui/Emap/EMapNode.h"
#include "ui/CameraSettings/StreamConfig.h"
#include "ui/Emap/EMapPreviewBottom.h"
#include "ui/Emap/EMapPreviewMgr.h"
#include "ui/Emap/EMapPreviewPlayDlg.h"
#include "ui/Emap/EMapStreamAlarm.h"
#include "ui/Emap/ElectronicMap.h"
#include "ui/Emap/HotRegionNode.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Tree/EMapGroupView.h"
#include "ui_ElectronicMap.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "support/AppStyleSheet.h"
#include "support/CatalogueTexts.h"
#include "support/EventLoopGapProbe.h"
#include "support/ScreenShot.h"

#include <devsim/CSimulator.h>

#include <devlink/Devlink.h>
#include <devlink/DevlinkWire.h>

#include <framedeck/Framedeck.h>

#include <QFileInfo>
#include <QGraphicsView>
#include <QJsonArray>
#include <QThreadPool>
#include <QToolButton>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <cstring>

using namespace Vantic;
using VanticTest::WaitUntil;

namespace {

// Runs the page with the alarm manager started. Tests add their maps, call ShowPage and then act
// on the page through its form, its handlers or its alarm intake.
class EMapPageTest : public VanticTest::CEmapTest
{
protected:
    void SetUp() override
    {
        VanticTest::CEmapTest::SetUp();
        CAlarmMgr::GetInstance()->Start();
    }
    void TearDown() override
    {
        // The page goes first, so that it no longer listens while the alarms are ended and the
        // manager is stopped below.
        m_pPage.reset();
        // Pending alarms would be replayed to the next test's listeners.
        CAlarmMgr::GetInstance()->EndAllAlarms();
        // Disarming comes before Stop and before the base class takes the simulated site down, so
        // the next test starts with an unarmed device.
        CAlarmMgr::GetInstance()->DisarmDevice(m_hDevice);
        CAlarmMgr::GetInstance()->Stop();
        VanticTest::CEmapTest::TearDown();
    }
    // The fixture owns the page. The reference is valid until the next ShowPage or TearDown, so
    // tests must not keep it longer.
    CElectronicMap& ShowPage()
    {
        m_pPage = std::make_unique<CElectronicMap>(Ui());
        m_pPage->resize(1280, 800);
        m_pPage->show();
        return *m_pPage;
    }
    // Needs ShowPage first. Setting the current row is no click, so the click handler is called as
    // well, with the same index the tree would pass.
    void ShowGroup(const CHandle<CGroup>& hGroup)
    {
        const QModelIndex group = Model()->GetGroupIndex(hGroup);
        m_pPage->GroupsTree()->setCurrentIndex(group);
        m_pPage->ClickedGroup(group);
    }
    // The map picture decodes on a worker; true once the one asked for last is on the scene.
    bool WaitForPicture() { return WaitUntil([this] { return !m_pPage->IsMapPicturePending(); }); }
    // Builds an alarm as the intake receives it, so a test can choose its text and time without
    // the simulator. Device and channel both come from the one channel and therefore fit together.
    static EMAP_AlARM_INFO Record(const CHandle<CChannel>& hChannel, const QString& text)
    {
        EMAP_AlARM_INFO info;
        info.DeviceLSH = hChannel->GetChannelInfo()->DeviceLSH;
        info.ChannelLSH = hChannel->GetChannelInfo()->LSH;
        info.AlarmText = text;
        return info;
    }

    std::unique_ptr<CElectronicMap> m_pPage;
};

} // namespace

TEST_F(EMapPageTest, ShowsTheFirstGroupsMapInViewModeWithItsHotSpots)
{
    // The names are chosen for the search below: "Door 2" has to find the first two and skip the
    // third, which differs by its small d.
    const CHandle<CEmap> hEmap = AddMap(m_hLobby, {"Door 12", "2nd Door", "door 2"});
    CElectronicMap& page = ShowPage();
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageMap);
    EXPECT_FALSE(page.IsEditMode());
    // View mode stores the map as locked; edit mode stores it as unlocked, which a later test
    // checks.
    EXPECT_TRUE(hEmap->GetEmapInfo()->IsLockScale);
    ASSERT_EQ(page.HotspotNodes().size(), 3);
    EXPECT_EQ(page.HotspotNodes()[1]->GetName(), "2nd Door");
    EXPECT_EQ(page.HotspotNodes()[1]->pos(), QPointF(300, 200));
    EXPECT_FALSE(page.Form()->m_pFrameMapEditBtns->isVisible());
    EXPECT_TRUE(page.Form()->m_pFrameAlarm->isVisible());

    // A zoom step keeps every node on its picture point.
    const QPointF before = page.HotspotNodes()[1]->RelativePos();
    page.StepZoom(true);
    // If the step did nothing, the next check would hold without proving anything, so the scale is
    // checked first.
    EXPECT_NE(page.MapScale(), 1.0);
    EXPECT_EQ(page.HotspotNodes()[1]->RelativePos(), before);

    // The search finds hot spots by their parts, case-sensitive, and wraps.
    page.Form()->m_pSearchLineEdit->Edit()->setText("Door 2");
    page.OnClickSearch();
    ASSERT_EQ(page.SelectedHotspots().size(), 1);
    // The selection is keyed by the index into HotspotNodes, which is why firstKey can be used to
    // look up the node's name.
    const int first = page.SelectedHotspots().firstKey();
    page.OnClickSearch();
    ASSERT_EQ(page.SelectedHotspots().size(), 1);
    const int second = page.SelectedHotspots().firstKey();
    EXPECT_NE(first, second);
    EXPECT_NE(page.HotspotNodes()[first]->GetName(), "door 2");
    EXPECT_NE(page.HotspotNodes()[second]->GetName(), "door 2");
    // Two names match, so the third search comes round to the first hit again.
    page.OnClickSearch();
    EXPECT_EQ(page.SelectedHotspots().firstKey(), first);
}

// The mode buttons, the tree's shrink button and the navigation button take their looks
// from the client's style sheet through their state properties.
TEST_F(EMapPageTest, ModeAndPanelButtonsShowTheirStatesThroughTheStyleSheet)
{
    // The sheet is loaded before the page is made and lives to the end of the test, so every
    // colour taken below is drawn with it.
    VanticTest::CAppStyleSheet sheet;
    ASSERT_TRUE(sheet.Loaded());
    AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage();
    QToolButton* pView = page.Form()->m_pBtnViewMap;
    QToolButton* pEdit = page.Form()->m_pBtnEditEMap;
    ASSERT_FALSE(page.IsEditMode());
    // The lit and the plain colour are read from the two buttons themselves. The test then checks
    // that they swap, and does not depend on the colours the sheet names.
    const QColor lit = VanticTest::FaceColour(pView);
    const QColor plain = VanticTest::FaceColour(pEdit);
    EXPECT_NE(lit, plain);
    pEdit->click();
    ASSERT_TRUE(page.IsEditMode());
    EXPECT_EQ(VanticTest::FaceColour(pView), plain);
    EXPECT_EQ(VanticTest::FaceColour(pEdit), lit);
    pView->click();
    EXPECT_EQ(VanticTest::FaceColour(pView), lit);
    EXPECT_EQ(VanticTest::FaceColour(pEdit), plain);

    // The picture must change with the first click and return with the second, which also leaves
    // the button as it was for the next round.
    for (QAbstractButton* pButton : {static_cast<QAbstractButton*>(page.Form()->m_pBtnShrink),
                                     static_cast<QAbstractButton*>(page.Form()->m_pBtnHideShow)}) {
        const QImage before = VanticTest::Drawn(pButton);
        pButton->click();
        EXPECT_NE(VanticTest::Drawn(pButton), before) << pButton->objectName().toStdString();
        pButton->click();
        EXPECT_EQ(VanticTest::Drawn(pButton), before) << pButton->objectName().toStdString();
    }
}

// The page's texts are in the catalogue; the groups tree and the toolkit's location search
// show texts of their own.
TEST_F(EMapPageTest, TheFormShowsOnlyCataloguedTexts)
{
    AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage();
    // The uncatalogued texts are joined into one string and compared with an empty one, so a
    // failure prints the texts themselves.
    EXPECT_EQ(VanticTest::UncataloguedTexts(&page, {"CElectronicMapClass", "CElectronicMap"},
                                            {page.GroupsTree(),
                                             page.Form()->m_pLocationViewWidget})
                  .join("; ")
                  .toStdString(),
              "");
}

TEST_F(EMapPageTest, AGroupWithoutMapOrWithABadPictureShowsTheAddMapPage)
{
    AddMap(m_hLobby, {});
    // The yard does have a map here, but its file does not exist. That is a different case from a
    // group without a map, tested at the end.
    CHandle<CEmap> hYardMap = Emaps()->CreateEmap(m_hYard, "/nonexistent/plan.png");
    CElectronicMap& page = ShowPage();
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageMap);

    ShowGroup(m_hYard);
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageAddMap);
    EXPECT_TRUE(page.Form()->m_pLabelWarnInfo->isVisible());
    EXPECT_EQ(page.Form()->m_pLabelWarnInfo->text(), "There is not the map file.");
    // A map exists, so adding one is not offered; the user can replace or remove it.
    EXPECT_FALSE(page.Form()->m_pBtnAddMap->isVisible());

    // A file that is no picture is refused the same way.
    QFile junk(m_dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    hYardMap->SetMapFilePath(junk.fileName().toStdString());
    // Going to the lobby and back makes the page open the yard's map anew, with the path just set.
    ShowGroup(m_hLobby);
    ShowGroup(m_hYard);
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageAddMap);
    // Only modify and remove map are offered.
    const auto expectModifyAndRemoveOnly = [&page] {
        const QList<QToolButton*> buttons = page.EditButtons();
        EXPECT_TRUE(buttons[0]->isEnabled());
        EXPECT_TRUE(buttons[1]->isEnabled());
        EXPECT_FALSE(buttons[2]->isEnabled());
    };
    expectModifyAndRemoveOnly();

    // A picture whose header reads but whose data breaks off is found out by its decode.
    QFile whole(MakePicture("whole.png", 400, 300));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(m_dir.filePath("cut.png"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Half of the bytes keep the header, from which the size is read, but not the whole picture
    // data. The damage is thus found by the decode and not on opening.
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    hYardMap->SetMapFilePath(cut.fileName().toStdString());
    ShowGroup(m_hLobby);
    ShowGroup(m_hYard);
    // A pending picture shows that the header was accepted and the decode started. This is what
    // separates the case from the two before.
    EXPECT_TRUE(page.IsMapPicturePending());
    // The wait also ends when the decode fails, so it says nothing about success; the page shown
    // next does.
    ASSERT_TRUE(WaitForPicture());
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageAddMap);
    EXPECT_TRUE(page.Form()->m_pLabelWarnInfo->isVisible());
    EXPECT_EQ(page.Form()->m_pLabelWarnInfo->text(), "There is not the map file.");
    expectModifyAndRemoveOnly();

    // With the map gone the warning disappears too, and the button for adding a map takes its
    // place.
    Emaps()->DeleteEmap(hYardMap);
    Model()->RemoveMapItem(Model()->GetGroupIndex(m_hYard));
    ShowGroup(m_hLobby);
    ShowGroup(m_hYard);
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageAddMap);
    EXPECT_FALSE(page.Form()->m_pLabelWarnInfo->isVisible());
    EXPECT_TRUE(page.Form()->m_pBtnAddMap->isVisible());
}

TEST_F(EMapPageTest, EditingNeedsTheEmapRightAlsoAfterAUserSwitch)
{
    AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage();
    page.Form()->m_pBtnEditEMap->click();
    EXPECT_TRUE(page.IsEditMode());
    EXPECT_TRUE(page.Form()->m_pFrameMapEditBtns->isVisible());
    EXPECT_TRUE(page.HotspotNodes()[0]->IsEditMode());
    // Switching groups keeps edit mode and stores the new map as unlocked.
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    Model()->InsertMapItem(hYardMap, Model()->GetGroupIndex(m_hYard));
    ShowGroup(m_hYard);
    EXPECT_TRUE(page.IsEditMode());
    // The mode belongs to the page and not to the map: the yard was never edited, yet opening it
    // in edit mode unlocks its scale.
    EXPECT_FALSE(hYardMap->GetEmapInfo()->IsLockScale);
    ShowGroup(m_hLobby);

    ASSERT_NE(UserMgr()->AddUser("guard", "guardpw", 2), nullptr);
    ASSERT_TRUE(UserMgr()->Login("guard", "guardpw"));
    // A precondition: if this user held the permission, the refusals below would prove nothing.
    ASSERT_FALSE(UserMgr()->HasPermission(402, -1));
    // The login alone is not relied on; UpdateRight makes the page check the rights of the new
    // user, and it has to leave edit mode.
    page.UpdateRight();
    EXPECT_FALSE(page.IsEditMode());
    page.Form()->m_pBtnEditEMap->click();
    EXPECT_FALSE(page.IsEditMode());
    EXPECT_FALSE(page.HotspotNodes()[0]->IsEditMode());
    // Nothing an edit would do happens either.
    page.DropHotspot(Model()->GetGroupIndex(m_hLobby).row(), 2, 10, 10);
    // DropHotspot was called directly, past any disabled button, so the page itself has to refuse
    // it. One hot spot means nothing was added.
    EXPECT_EQ(page.HotspotNodes().size(), 1);
}

TEST_F(EMapPageTest, ADroppedCameraBecomesAHotSpotAtTheDropPoint)
{
    const CHandle<CEmap> hEmap = AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage();
    page.Form()->m_pBtnEditEMap->click();
    const QModelIndex group = Model()->GetGroupIndex(m_hLobby);
    // The arguments are the group's row, the camera's row below it and the drop point. Row 0 below
    // the group is its map, so row 3 is the camera at position 2.
    page.DropHotspot(group.row(), 3, 640, 480);
    ASSERT_EQ(page.HotspotNodes().size(), 2);
    const CHandle<CHotSpot> hHotSpot = hEmap->GetHotSpotByStream(Streams(m_hLobby)[2]);
    ASSERT_FALSE(hHotSpot.Empty());
    // At the map's initial scale the drop point is stored as it came, without a shift by the
    // icon's size.
    EXPECT_EQ(hHotSpot->GetHotSpotInfo()->XPos, 640);
    EXPECT_EQ(hHotSpot->GetHotSpotInfo()->YPos, 480);
    EXPECT_EQ(page.SelectedHotspots().size(), 1);
}

TEST_F(EMapPageTest, HotRegionsLeadToTheirMapAndBack)
{
    const CHandle<CEmap> hLobbyMap = AddMap(m_hLobby, {"Door"});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    // The last argument is the LSH of the map the region leads to; it is what ties the region to
    // the lobby's map.
    hYardMap->AddHotZone("To lobby", 400, 300, -1, 0, hLobbyMap->GetEmapInfo()->LSH);
    CElectronicMap& page = ShowPage();
    ShowGroup(m_hYard);
    ASSERT_EQ(page.HotRegionNodes().size(), 1);
    // The click selects the region and OnGotoLinkMap then follows the selected one, so the order
    // of the two calls matters.
    page.HotRegionClicked(0, false);
    page.OnGotoLinkMap();
    EXPECT_EQ(page.CurrentGroupIndex(), Model()->GetGroupIndex(m_hLobby));
    // The page remembers the map it came from, and that is what enables the button back.
    EXPECT_EQ(page.ParentMapLsh(), hYardMap->GetEmapInfo()->LSH);
    EXPECT_TRUE(page.Form()->m_BtnParentViewMap->isEnabled());
    page.Form()->m_BtnParentViewMap->click();
    EXPECT_EQ(page.CurrentGroupIndex(), Model()->GetGroupIndex(m_hYard));
}

TEST_F(EMapPageTest, SimulatorAlarmsLightTheHotSpotAndTheHotRegionsLinkingToItsMap)
{
    const CHandle<CEmap> hLobbyMap = AddMap(m_hLobby, {"Door", "Hall"});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    hYardMap->AddHotZone("To lobby", 400, 300, -1, 0, hLobbyMap->GetEmapInfo()->LSH);
    CElectronicMap& page = ShowPage();
    CCameraNode* pDoor = page.HotspotNodes()[0];
    ASSERT_FALSE(pDoor->IsAlarmOn());

    ASSERT_FALSE(CAlarmMgr::GetInstance()->ArmDevice(m_hDevice).Empty());
    // Arming finishes in the background. An alarm sent before the device is guarded would reach
    // nobody.
    ASSERT_TRUE(WaitUntil([&] {
        CHandle<CDeviceGuard> hGuard = CAlarmMgr::GetInstance()->GetDeviceGuard(m_hDevice);
        return !hGuard.Empty() && hGuard->IsGuarded();
    }));
    QJsonObject motion{{"command", "alarm"}, {"device", "DVR-1"}, {"kind", "v30"},
                       {"type", 3}, {"channels", QJsonArray{0}}};
    // The simulator answers how many receivers the alarm reached. Checking for 1 here separates a
    // lost alarm from a page that does not react.
    ASSERT_EQ(Site().Simulator().Control(motion)["reached"].toInt(), 1);
    ASSERT_TRUE(WaitUntil([&] { return pDoor->IsAlarmOn(); }, 10000));
    EXPECT_TRUE(pDoor->IsBlinking());
    EXPECT_FALSE(page.HotspotNodes()[1]->IsAlarmOn());
    // The real alarm's text must open with a time such as 10:00:01 followed by a blank, the form
    // that the handmade records below copy.
    const QString first = pDoor->HistoryTexts().value(0);
    EXPECT_TRUE(first.contains(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d ")))
        << first.toStdString();

    // Three more alarms: the oldest drops, the newest is listed first.
    CEMapAlarm* pIntake = page.AlarmIntake();
    for (const char* text : {"10:00:01 b", "10:00:02 c", "10:00:03 d"})
        pIntake->ProcessAlarm(Record(m_channels[0], text));
    // The simulator's alarm was the first of four. A hot spot keeps three, so that one has dropped
    // out.
    EXPECT_EQ(pDoor->HistoryTexts(), QStringList({"10:00:03 d", "10:00:02 c", "10:00:01 b"}));
    QStringList stored;
    page.StreamAlarm()->GetStreamAlarmTexts(pDoor->GetStream(), stored);
    // The store keeps the same three texts in order of arrival, the reverse of what the node
    // shows.
    EXPECT_EQ(stored, QStringList({"10:00:01 b", "10:00:02 c", "10:00:03 d"}));
    VanticTest::SaveScreenShot(&page, "emap-page-alarm");
    page.Form()->m_pBtnEditEMap->click();
    VanticTest::SaveScreenShot(&page, "emap-page-edit");
    page.Form()->m_pBtnViewMap->click();

    // A device-level alarm and an alarm of a camera without map light nothing.
    EMAP_AlARM_INFO device = Record(m_channels[1], "10:00:04 device");
    // With channel -1 the record names just the device. The second camera belongs to that device
    // and must stay dark all the same.
    device.ChannelLSH = -1;
    pIntake->ProcessAlarm(device);
    EXPECT_FALSE(page.HotspotNodes()[1]->IsAlarmOn());

    // On the yard's map, the region to the lobby lists the alarmed hot spot.
    ShowGroup(m_hYard);
    ASSERT_EQ(page.HotRegionNodes().size(), 1);
    CHotRegionNode* pRegion = page.HotRegionNodes()[0];
    // The alarms arrived while the lobby was on show, so the region must take its state from what
    // was stored and not from an alarm it saw itself.
    EXPECT_TRUE(pRegion->IsAlarmOn());
    EXPECT_TRUE(pRegion->HistoryTexts().value(0).startsWith("Door  "));
    // The hall's hot spot is not on the map being shown, yet its alarm has to reach the region
    // that leads to its map.
    pIntake->ProcessAlarm(Record(m_channels[1], "10:00:05 hall"));
    EXPECT_EQ(pRegion->AlarmOrder().size(), 2);
    // The hall's alarm ends: its hot spot leaves the region's list.
    pIntake->OnCleanAlarm(Record(m_channels[1], "10:00:05 hall"));
    // The door's alarm is still on, and one remaining alarm is enough to keep the region lit.
    EXPECT_EQ(pRegion->AlarmOrder().size(), 1);
    EXPECT_TRUE(pRegion->IsAlarmOn());
}

TEST_F(EMapPageTest, AtMostFourPreviewWindowsTheOldestClosingFirst)
{
    CElectronicMap& page = ShowPage();
    CEMapPreviewMgr* pPreviews = page.PreviewMgr();
    std::vector<std::unique_ptr<CCameraNode>> nodes;
    std::vector<CHandle<CStream>> streams = Streams(m_hLobby);
    for (const CHandle<CStream>& hStream : Streams(m_hYard))
        streams.push_back(hStream);
    // Five cameras are needed, one more than the four windows: four from the lobby and one from
    // the yard.
    ASSERT_EQ(streams.size(), 5u);
    for (size_t i = 0; i < streams.size(); ++i) {
        // These nodes belong to no map or scene. They are made by hand because a preview needs
        // just a stream and a name from its node, and the vector keeps them alive.
        nodes.push_back(std::make_unique<CCameraNode>(nullptr));
        nodes.back()->SetStream(streams[i]);
        nodes.back()->SetName(QString("Camera %1").arg(i + 1));
    }
    for (int i = 0; i < 4; ++i)
        pPreviews->StartToPreview(nodes[i].get(), QPoint(100 * i, 100));
    ASSERT_EQ(pPreviews->OpenCameras().size(), 4);
    CEMapPreviewPlayDlg* pFirstWindow = pPreviews->WindowOf(streams[0]);
    ASSERT_NE(pFirstWindow, nullptr);
    // Opening returns before the picture runs, so the test has to wait for the preview to start.
    ASSERT_TRUE(WaitUntil([&] { return pFirstWindow->IsPreviewing(); }, 10000));
    VanticTest::SaveScreenShot(pFirstWindow, "emap-preview");

    // Opening one already open keeps the count and moves its window.
    pPreviews->StartToPreview(nodes[2].get(), QPoint(500, 500));
    EXPECT_EQ(pPreviews->OpenCameras().size(), 4);
    EXPECT_EQ(pPreviews->WindowOf(streams[2])->pos(), QPoint(500, 500));

    pPreviews->StartToPreview(nodes[4].get(), QPoint(600, 100));
    // The list runs from the oldest to the newest. Cameras 1 to 4 were open; opening camera 5
    // drops camera 1, so camera 2 is now first and camera 5 last.
    const QList<CHandle<CStream>> open = pPreviews->OpenCameras();
    ASSERT_EQ(open.size(), 4);
    EXPECT_TRUE(open[0] == streams[1]);
    EXPECT_TRUE(open[3] == streams[4]);
    // The new camera went into the window just closed.
    EXPECT_EQ(pPreviews->WindowOf(streams[4]), pFirstWindow);
    // Still four windows: they are reused, not created anew for each camera.
    EXPECT_EQ(pPreviews->Windows().size(), 4);
    EXPECT_TRUE(pPreviews->IsPreviewing(nodes[4].get()));
    EXPECT_FALSE(pPreviews->IsPreviewing(nodes[0].get()));

    page.hide();
    // The preview windows follow the page: they hide with it, and showing it again resumes them
    // without another StartToPreview.
    EXPECT_FALSE(pFirstWindow->isVisible());
    page.show();
    ASSERT_TRUE(WaitUntil([&] { return pFirstWindow->IsPreviewing(); }, 10000));
    EXPECT_TRUE(pFirstWindow->isVisible());
    // The windows are closed while the nodes they were opened from still exist; the vector is
    // destroyed at the end of the test.
    pPreviews->CloseAll();
    EXPECT_TRUE(pPreviews->OpenCameras().isEmpty());
    EXPECT_FALSE(pFirstWindow->isVisible());
}

// The preview's Camera Configure opens the camera settings page on that camera.
TEST_F(EMapPageTest, CameraConfigureOpensTheCameraSettingsPageOnTheCamera)
{
    // The settings page is made by this factory when it is first asked for, so the factory must be
    // registered before the button is clicked.
    m_ui.Pages()->RegisterPageFactory(PAGE_CAMERA_CONFIG,
                                      [this]() -> CBaseFrame* { return new CStreamConfig(m_ui); });
    CElectronicMap& page = ShowPage();
    const std::vector<CHandle<CStream>> streams = Streams(m_hLobby);
    CCameraNode node(nullptr);
    node.SetStream(streams[1]);
    node.SetName("Camera 2");
    page.PreviewMgr()->StartToPreview(&node, QPoint(100, 100));
    CEMapPreviewPlayDlg* pWindow = page.PreviewMgr()->WindowOf(streams[1]);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return pWindow->IsPreviewing(); }, 10000));
    QToolButton* pButton = pWindow->ToolBar()->GetButton(CEMapPreviewBottom::CameraConfigure);
    // QAbstractButton::click does nothing on a disabled button, so a disabled one would otherwise
    // show up as a missing page further down.
    ASSERT_TRUE(pButton->isEnabled());
    pButton->click();
    auto* pSettings = dynamic_cast<CStreamConfig*>(m_ui.Pages()->FindPage(PAGE_CAMERA_CONFIG));
    ASSERT_NE(pSettings, nullptr);
    EXPECT_TRUE(pSettings->Logic().Stream() == streams[1]);
    // Closes the window before its node, a local variable, goes out of scope.
    page.PreviewMgr()->CloseAll();
}

// The preview window's snapshot while the camera's device holds its picture back: the page
// keeps painting, and the picture comes, with its file, once the device answers.
TEST_F(EMapPageTest, APreviewSnapshotWaitsForTheDeviceOffTheWindowsThread)
{
    QTemporaryDir media;
    ASSERT_TRUE(media.isValid());
    CSystemParamMgr::GetInstance()->Init();
    // The pointer does not own the singleton; its deleter calls Fini, so that runs even when an
    // ASSERT leaves the test early. Being declared after the temporary folder, it runs before the
    // folder is removed.
    const std::unique_ptr<CSystemParamMgr, void (*)(CSystemParamMgr*)> params(
        CSystemParamMgr::GetInstance(), [](CSystemParamMgr* pMgr) { pMgr->Fini(); });
    // Snapshots go into the temporary folder, so the test leaves no pictures behind.
    ASSERT_TRUE(params->GetSystemParam()->SetCaptureFile(media.filePath("capture").toStdString()));
    CElectronicMap& page = ShowPage();
    const CHandle<CStream> hCamera = Streams(m_hLobby)[0];
    CCameraNode node(nullptr);
    node.SetStream(hCamera);
    node.SetName("Door");
    page.PreviewMgr()->StartToPreview(&node, QPoint(100, 100));
    CEMapPreviewPlayDlg* pWindow = page.PreviewMgr()->WindowOf(hCamera);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return pWindow->IsPreviewing(); }, 10000));
    // A running preview need not have shown a frame yet. A time reported by the play port is taken
    // as the sign that there is a picture to capture.
    ASSERT_TRUE(WaitUntil(
        [&] { return RNDR_GetSpecialData(pWindow->StreamPreview()->GetPlayPort()) != RNDR_NO_TIME; },
        20000));
    QString picture;
    QObject::connect(pWindow, &CEMapPreviewPlayDlg::SnapshotSig,
                     [&](const QString& path) { picture = path; });

    // Just the capture command is held back; the stream goes on, so the preview itself is not
    // disturbed.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "capture", true));
    QToolButton* pButton = pWindow->ToolBar()->GetButton(CEMapPreviewBottom::Snapshot);
    VanticTest::CEventLoopGapProbe probe;
    QElapsedTimer clock;
    // The clock starts after the click returns, and the probe then watches the event loop for 600
    // ms more. Both a blocking click and a later blocking step would show as a gap.
    ASSERT_TRUE(probe.Run([&] { pButton->click(); clock.start(); },
                          [&] { return clock.elapsed() > 600; }, 5000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // No picture may have come so far; otherwise the device was not held back and the probe
    // measured nothing of interest.
    EXPECT_TRUE(picture.isEmpty());
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "capture", false));
    // Releasing the command must be enough: the snapshot asked for earlier completes without a
    // second click.
    ASSERT_TRUE(WaitUntil([&] { return !picture.isEmpty(); }, 30000));
    EXPECT_TRUE(QFileInfo::exists(picture)) << picture.toStdString();
    page.PreviewMgr()->CloseAll();
}

TEST_F(EMapPageTest, AStalledCameraKeepsThePagePaintingWhileItsPreviewOpens)
{
    AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage();
    CCameraNode* pDoor = page.HotspotNodes()[0];
    // The whole device stops answering here, not a single command, before the preview is opened.
    Site().Simulator().SetStalled("DVR-1", true);
    VanticTest::CEventLoopGapProbe probe;
    // The probe starts before StartToPreview, so time spent inside that call counts as a gap as
    // well.
    probe.Start();
    page.PreviewMgr()->StartToPreview(pDoor, QPoint(100, 100));
    QElapsedTimer clock;
    clock.start();
    // The wait is used to run the event loop for 600 ms; its result does not matter.
    WaitUntil([&] { return clock.elapsed() > 600; }, 2000);
    probe.Stop();
    EXPECT_LOOP_KEPT_TURNING(probe);
    // The device answers again before the preview is closed and the fixture is taken down, so
    // neither has to deal with a stalled one.
    Site().Simulator().SetStalled("DVR-1", false);
    page.PreviewMgr()->CloseAll();
}

// The camera already plays elsewhere (as in a live window), so the preview joins its running
// stream: opening it from the hot spot's double click and closing it again, then the last
// viewer stopping, all with the device stalled, start no exchange on the GUI thread.
TEST_F(EMapPageTest, AHotSpotPreviewJoiningARunningStreamOpensAndClosesWhileTheDeviceStalls)
{
    AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage();
    // The double click below goes through the view, so the map's picture is allowed to settle
    // first.
    ASSERT_TRUE(WaitForPicture());
    CCameraNode* pDoor = page.HotspotNodes()[0];
    QWidget liveWindow;
    liveWindow.resize(320, 240);
    liveWindow.show();
    CPreviewStream live;
    live.SetStream(pDoor->GetStream());
    // This second viewer keeps the camera's stream running throughout the first two measurements,
    // so opening and closing the preview merely joins and leaves it.
    ASSERT_TRUE(live.Play(liveWindow.winId()));
    // The stream must really deliver before the device stalls, since nothing new could be started
    // afterwards.
    ASSERT_TRUE(WaitUntil([&] { return RNDR_GetSpecialData(live.GetPlayPort()) != RNDR_NO_TIME; },
                          20000));

    Site().Simulator().SetStalled("DVR-1", true);
    QGraphicsView* pView = page.Form()->m_pViewMap;
    // The node's place is in scene coordinates, while the mouse event needs a point in the
    // viewport.
    const QPoint spot = pView->mapFromScene(pDoor->sceneBoundingRect().center());
    VanticTest::CEventLoopGapProbe probe;
    CEMapPreviewPlayDlg* pWindow = nullptr;
    // The first function acts, the second tells when to stop, and the last value is the limit in
    // milliseconds.
    const bool opened = probe.Run(
        [&] { QTest::mouseDClick(pView->viewport(), Qt::LeftButton, {}, spot); },
        [&] {
            // The window comes into being through the double click, so it is looked up anew on
            // each turn until it exists and plays.
            pWindow = page.PreviewMgr()->WindowOf(pDoor->GetStream());
            return pWindow != nullptr && pWindow->IsPreviewing();
        },
        10000);
    ASSERT_TRUE(opened);
    EXPECT_EQ(probe.GuiRoundTrips(), 0);
    // Without a single tick the longest gap would mean nothing, so the probe must prove that it
    // ran.
    EXPECT_GT(probe.Ticks(), 0);
    EXPECT_LT(probe.LongestGapMs(), 1000);

    QElapsedTimer clock;
    // Closing is watched for another 600 ms, because work put off by CloseAll could still block
    // the loop afterwards.
    ASSERT_TRUE(probe.Run([&] { page.PreviewMgr()->CloseAll(); clock.start(); },
                          [&] { return clock.elapsed() > 600; }, 5000));
    EXPECT_FALSE(pWindow->isVisible());
    EXPECT_EQ(probe.GuiRoundTrips(), 0);
    EXPECT_LT(probe.LongestGapMs(), 1000);

    // The preview has already left, so this is the last viewer. Now the stream itself has to end,
    // which is the step most likely to need the stalled device.
    ASSERT_TRUE(probe.Run([&] { live.StopPreview(); clock.start(); },
                          [&] { return clock.elapsed() > 600; }, 5000));
    EXPECT_EQ(probe.GuiRoundTrips(), 0);
    EXPECT_LT(probe.LongestGapMs(), 1000);
    // The stall is lifted before the live stream, the page and the site are destroyed.
    Site().Simulator().SetStalled("DVR-1", false);
}

TEST_F(EMapPageTest, DraggedItemsAndTheMapAreStoredOnceTheyRest)
{
    const CHandle<CEmap> hEmap = AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage();
    page.Form()->m_pBtnEditEMap->click();
    CCameraNode* pDoor = page.HotspotNodes()[0];
    const CHandle<CHotSpot> hHotSpot = pDoor->GetHotSpot();
    pDoor->setPos(500.7, 400.2);
    // The second move follows at once, and its point is the one to be stored. The position is cut
    // to whole numbers: 520.9 becomes 520 and 410.6 becomes 410, where rounding would give 521 and
    // 411.
    pDoor->setPos(520.9, 410.6);
    // Storing happens some time after the last move, so the test waits for the value and does not
    // read it at once.
    ASSERT_TRUE(WaitUntil([&] { return hHotSpot->GetHotSpotInfo()->XPos == 520; }));
    EXPECT_EQ(hHotSpot->GetHotSpotInfo()->YPos, 410);

    // A picture larger than the view can be dragged; its place is stored with the map.
    page.StepZoom(true);
    page.StepZoom(true);
    page.MapNode()->setPos(-120, -80);
    ASSERT_TRUE(WaitUntil([&] { return hEmap->GetEmapInfo()->ViewXPos == -120; }));
    EXPECT_EQ(hEmap->GetEmapInfo()->ViewYPos, -80);
    // The scale is stored together with the position; one without the other would show a different
    // part of the map next time.
    EXPECT_DOUBLE_EQ(hEmap->GetEmapInfo()->Scale, page.MapScale());
}

TEST_F(EMapPageTest, ACameraJoiningAnotherGroupAfterAlarmsLightsThereToo)
{
    AddMap(m_hLobby, {"Door", "Hall"});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    CElectronicMap& page = ShowPage();
    CEMapAlarm* pIntake = page.AlarmIntake();
    // This first alarm makes the intake deal with the channel while just the lobby's stream
    // belongs to it.
    pIntake->ProcessAlarm(Record(m_channels[1], "10:00:01 first"));
    ASSERT_TRUE(page.HotspotNodes()[1]->IsAlarmOn());

    // The hall's camera also goes into the yard and onto its map.
    const CHandle<CStream> hYardHall = m_hYard->AddStream(m_channels[1], -1);
    ASSERT_FALSE(hYardHall.Empty());
    // The tree takes in the new stream with a delay. Three rows are expected below the yard: its
    // map, its own camera and the added one.
    ASSERT_TRUE(WaitUntil([&] { return Model()->rowCount(Model()->GetGroupIndex(m_hYard)) == 3; }));
    hYardMap->AddHotSpot(hYardHall)->SetName("Yard hall");
    ShowGroup(m_hYard);
    ASSERT_EQ(page.HotspotNodes().size(), 1);
    CCameraNode* pYardHall = page.HotspotNodes()[0];
    ASSERT_EQ(pYardHall->GetName(), "Yard hall");
    // The earlier alarm is not carried over to a stream that joined later; the hot spot lights
    // with the next one.
    EXPECT_FALSE(pYardHall->IsAlarmOn());
    // An alarm names a channel, and two streams now belong to it. A list of streams remembered
    // from the first alarm would miss the new one.
    pIntake->ProcessAlarm(Record(m_channels[1], "10:00:02 second"));
    EXPECT_TRUE(pYardHall->IsAlarmOn());
    EXPECT_EQ(pYardHall->HistoryTexts().value(0), "10:00:02 second");
    QStringList lobbyTexts;
    page.StreamAlarm()->GetStreamAlarmTexts(Streams(m_hLobby)[1], lobbyTexts);
    // The lobby's stream gets the second text too, although its map is not on show.
    EXPECT_EQ(lobbyTexts, QStringList({"10:00:01 first", "10:00:02 second"}));
}

TEST_F(EMapPageTest, AMapPictureChangedOnDiskIsReadAgainWhenTheMapOpens)
{
    AddMap(m_hLobby, {"Door"});
    AddMap(m_hYard, {});
    CElectronicMap& page = ShowPage();
    ASSERT_TRUE(WaitForPicture());
    // The size tells the two pictures apart: 1600 by 1000 before the file is overwritten, 800 by
    // 500 after.
    ASSERT_EQ(page.MapNode()->pixmap().size(), QSize(1600, 1000));
    ShowGroup(m_hYard);
    ASSERT_TRUE(WaitForPicture());
    // The same file, drawn again smaller.
    QImage smaller(800, 500, QImage::Format_RGB32);
    smaller.fill(Qt::gray);
    // The path stays the same and just the content changes, so a picture remembered by its path
    // alone would be out of date.
    ASSERT_TRUE(smaller.save(m_picture));
    ShowGroup(m_hLobby);
    ASSERT_TRUE(WaitForPicture());
    EXPECT_EQ(page.MapNode()->pixmap().size(), QSize(800, 500));
    // Back and forth without a change shows the same picture, at once.
    ShowGroup(m_hYard);
    ShowGroup(m_hLobby);
    // Checked without a wait: an unchanged file must not be decoded a second time.
    EXPECT_FALSE(page.IsMapPicturePending());
    EXPECT_EQ(page.MapNode()->pixmap().size(), QSize(800, 500));
}

TEST_F(EMapPageTest, TheItemsShowAtOnceAndThePictureOfTheMapLastChosenFollows)
{
    AddMap(m_hLobby, {"Door", "Gate"});
    const CHandle<CEmap> hYardMap =
        Emaps()->CreateEmap(m_hYard, MakePicture("yard.png", 900, 600).toStdString());
    hYardMap->SetLockScale(true);
    hYardMap->AddHotSpot(Streams(m_hYard)[0]);
    CElectronicMap& page = ShowPage();
    // Laid out from the picture's header before the picture itself has come.
    EXPECT_TRUE(page.IsMapPicturePending());
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageMap);
    EXPECT_EQ(page.HotspotNodes().size(), 2);
    // The node has no pixmap yet but already takes up the picture's full size, so the hot spots
    // can be placed at once.
    EXPECT_TRUE(page.MapNode()->pixmap().isNull());
    EXPECT_EQ(page.MapNode()->boundingRect().size(), QSizeF(1600, 1000));
    const auto shownSize = [&page] { return page.MapNode()->pixmap().size(); };
    // The condition is never true, so the event loop runs for the full 200 ms. A late picture from
    // the map left behind gets its chance to arrive and do harm.
    const auto settle = [] { WaitUntil([] { return false; }, 200); };

    // Left before its picture came: the later map's picture shows, and stays.
    ShowGroup(m_hYard);
    EXPECT_EQ(page.HotspotNodes().size(), 1);
    // The page may have two decodes under way here. The picture of 900 by 600 must win, whichever
    // of them ends first.
    ASSERT_TRUE(WaitForPicture());
    settle();
    EXPECT_EQ(shownSize(), QSize(900, 600));

    // Left while its decoded picture is already on its way to the page.
    ShowGroup(m_hLobby);
    ASSERT_TRUE(page.IsMapPicturePending());
    // Blocks until the worker has finished but runs no events. The lobby's picture is therefore
    // decoded, while the page has not received it yet.
    ASSERT_TRUE(CDeviceCallRunner::Instance().Pool().waitForDone(10000));
    ShowGroup(m_hYard);
    // The yard's picture was decoded earlier and is shown again at once, so nothing is pending
    // although the lobby's result is still on its way.
    EXPECT_FALSE(page.IsMapPicturePending());
    EXPECT_EQ(shownSize(), QSize(900, 600));
    settle();
    // The lobby's picture has arrived by now and must have been dropped, as another map is on
    // show.
    EXPECT_EQ(shownSize(), QSize(900, 600));
    EXPECT_EQ(page.MapNode()->boundingRect().size(), QSizeF(900, 600));

    // Dropping the late result must not leave the lobby unusable: chosen again, it shows its
    // picture and both items.
    ShowGroup(m_hLobby);
    ASSERT_TRUE(WaitForPicture());
    EXPECT_EQ(shownSize(), QSize(1600, 1000));
    EXPECT_EQ(page.HotspotNodes().size(), 2);
}

// The hot-spot search runs as the text is typed.
TEST_F(EMapPageTest, TheHotSpotSearchFollowsTheTypedText)
{
    AddMap(m_hLobby, {"Door", "Hall", "Gate"});
    CElectronicMap& page = ShowPage();
    // The keys arrive one by one and no search button is pressed, so each change of the text has
    // to start the search.
    QTest::keyClicks(page.Form()->m_pSearchLineEdit->Edit(), "Ga");
    ASSERT_EQ(page.SelectedHotspots().size(), 1);
    EXPECT_EQ(page.HotspotNodes()[page.SelectedHotspots().firstKey()]->GetName(), "Gate");
    // The tree follows the hit: "Gate" is the camera at position 2, which is row 3 because the map
    // has row 0.
    EXPECT_EQ(page.GroupsTree()->currentIndex(),
              Model()->index(3, 0, Model()->GetGroupIndex(m_hLobby)));
}

// Group rows that go: rows above the shown group keep its map on show, its own row moves
// the page to the first group.
TEST_F(EMapPageTest, RemovedGroupRowsKeepTheShownMapOrMoveToTheFirstGroup)
{
    // The new group gets row 2, after the lobby and the yard, so there are rows above it to
    // remove.
    const CHandle<CGroup> hGate = GroupMgr()->AddGroup("Gate");
    hGate->AddStream(m_channels[0], -1);
    AddMap(m_hYard, {"Yard camera"});
    AddMap(hGate, {"Gate camera"});
    CElectronicMap& page = ShowPage();
    ShowGroup(hGate);
    ASSERT_TRUE(WaitForPicture());
    ASSERT_EQ(page.CurrentGroupIndex().row(), 2);

    GroupMgr()->DeleteGroup(m_hLobby);
    // The tree model follows the group manager with a delay, so the row count is waited for before
    // the page is checked.
    ASSERT_TRUE(WaitUntil([this] { return Model()->rowCount() == 2; }));
    // The shown group has moved from row 2 to row 1. A page that kept the bare row number would
    // now point past the last group.
    EXPECT_EQ(page.CurrentGroupIndex().row(), 1);
    EXPECT_EQ(page.CurrentGroupIndex().data().toString(), "Gate");
    ASSERT_EQ(page.HotspotNodes().size(), 1);
    EXPECT_EQ(page.HotspotNodes()[0]->GetName(), "Gate camera");

    // Now the shown group itself goes, and the page has to choose another one: the yard, the only
    // group left.
    GroupMgr()->DeleteGroup(hGate);
    ASSERT_TRUE(WaitUntil([this] { return Model()->rowCount() == 1; }));
    EXPECT_EQ(page.CurrentGroupIndex().data().toString(), "Yard");
    ASSERT_TRUE(WaitForPicture());
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageMap);
    ASSERT_EQ(page.HotspotNodes().size(), 1);
    EXPECT_EQ(page.HotspotNodes()[0]->GetName(), "Yard camera");
}

// The tree's menu opens on group rows only; its ticks say whether every group is
// expanded or collapsed, and its entries expand or collapse them all.
TEST_F(EMapPageTest, TheTreeMenuExpandsAndCollapsesEveryGroup)
{
    CElectronicMap& page = ShowPage();
    auto* pMenu = page.findChild<QMenu*>();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->actions().size(), 2);
    QAction* pExpand = pMenu->actions()[0];
    QAction* pShrink = pMenu->actions()[1];
    // The tick is an icon and not the action's checked state, so the drawn icon is compared with
    // the ticked box.
    const auto ticked = [](const QAction* pAction) {
        return pAction->icon().pixmap(16).toImage()
               == QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage();
    };
    const QModelIndex lobby = Model()->GetGroupIndex(m_hLobby);
    const QModelIndex yard = Model()->GetGroupIndex(m_hYard);
    // The lobby has no map in this test, so its row 0 is a camera and not a map row.
    QModelIndex camera = Model()->index(0, 0, lobby);
    page.ItemRightClicked(camera);
    EXPECT_FALSE(pMenu->isVisible());

    // Starts from a known state, as the page may have expanded a group when it was shown.
    page.GroupsTree()->collapseAll();
    QModelIndex group = lobby;
    page.ItemRightClicked(group);
    EXPECT_TRUE(pMenu->isVisible());
    EXPECT_FALSE(ticked(pExpand));
    EXPECT_TRUE(ticked(pShrink));
    pMenu->hide();
    pExpand->trigger();
    EXPECT_TRUE(page.GroupsTree()->isExpanded(lobby));
    EXPECT_TRUE(page.GroupsTree()->isExpanded(yard));
    // The ticks are read after opening the menu again, since they are to show the tree's state at
    // that moment.
    page.ItemRightClicked(group);
    EXPECT_TRUE(ticked(pExpand));
    EXPECT_FALSE(ticked(pShrink));
    pMenu->hide();

    page.GroupsTree()->collapse(yard);
    page.ItemRightClicked(group);
    // With one group open and one closed neither statement holds for every group, so neither entry
    // is ticked.
    EXPECT_FALSE(ticked(pExpand));
    EXPECT_FALSE(ticked(pShrink));
    pMenu->hide();
    pShrink->trigger();
    EXPECT_FALSE(page.GroupsTree()->isExpanded(lobby));
    EXPECT_FALSE(page.GroupsTree()->isExpanded(yard));
}

// The preview window by the mouse: with click-to-steer a press in a cell moves the
// camera that way and the release stops it; with 3D positioning a drag sends its box
// scaled to 0..255; a digital-zoom drag over the left half shows that half.
TEST_F(EMapPageTest, ThePreviewWindowSteersPositionsAndZoomsByTheMouse)
{
    CElectronicMap& page = ShowPage();
    const CHandle<CStream> hCamera = Streams(m_hLobby)[0];
    CCameraNode node(nullptr);
    node.SetStream(hCamera);
    node.SetName("Door");
    page.PreviewMgr()->StartToPreview(&node, QPoint(100, 100));
    CEMapPreviewPlayDlg* pWindow = page.PreviewMgr()->WindowOf(hCamera);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return pWindow->IsPreviewing(); }, 10000));
    // The expected values below are worked out from the video area's real size, which the test
    // does not fix.
    QFrame* pVideo = pWindow->VideoArea();
    const int w = pVideo->width();
    const int h = pVideo->height();
    // Sends the event straight to the video area. As Qt does, a move names no button of its own
    // and reports the held one in buttons.
    const auto send = [pVideo](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), pVideo->mapToGlobal(QPointF(pos)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(pVideo, &event);
    };
    const auto sent = [this] { return Site().Simulator().PtzCommands("DVR-1"); };
    // Commands are counted from here on, so anything the simulator recorded earlier does not
    // matter.
    const std::size_t before = sent().size();

    // Without click-to-steer a press sends nothing.
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    pWindow->ShowPTZ();
    ASSERT_TRUE(pWindow->IsClickToSteer());
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    // Exactly two new commands are expected, start and stop. Had the press without click-to-steer
    // sent any, the count would pass this number and the wait would fail.
    ASSERT_TRUE(WaitUntil([&] { return sent().size() == before + 2; }, 10000));
    std::vector<devsim::PtzCommand> commands = sent();
    EXPECT_EQ(commands[before].command, 25u); // up and left, started
    EXPECT_EQ(commands[before].a, 0u);
    EXPECT_EQ(commands[before + 1].a, 1u); // stopped

    // With 3D positioning on, a drag across the picture is sent as a box and no longer as a
    // direction.
    hCamera->GetChannel()->Set3DPosition(true);
    send(QEvent::MouseButtonPress, {30, 20}, Qt::LeftButton);
    send(QEvent::MouseMove, {150, 120}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {150, 120}, Qt::NoButton);
    // The box travels to the simulator in the background, so its command is looked for by kind
    // until it turns up.
    ASSERT_TRUE(WaitUntil([&] {
        for (const devsim::PtzCommand& command : sent()) {
            if (command.kind == static_cast<std::uint32_t>(devlink::PtzKind::SelZoomIn))
                return true;
        }
        return false;
    }, 10000));
    // Starts out as zeros and is filled when a command of this kind carries enough bytes, which
    // keeps the copy within the data received.
    DLK_POINT_FRAME box{};
    for (const devsim::PtzCommand& command : sent()) {
        if (command.kind == static_cast<std::uint32_t>(devlink::PtzKind::SelZoomIn)
            && command.extra.size() >= sizeof(box))
            std::memcpy(&box, command.extra.data(), sizeof(box));
    }
    // Whole-number division cuts the rest off. In an area 320 wide, x 30 would give 7650 / 320 =
    // 23 and x 150 would give 119.
    EXPECT_EQ(box.xTop, 30 * 255 / w);
    EXPECT_EQ(box.yTop, 20 * 255 / h);
    EXPECT_EQ(box.xBottom, 150 * 255 / w);
    EXPECT_EQ(box.yBottom, 120 * 255 / h);
    // Switched off again so that the next drag selects a part of the picture and does not move the
    // camera.
    hCamera->GetChannel()->Set3DPosition(false);

    pWindow->OnEZoom();
    ASSERT_TRUE(pWindow->IsZoomOpen());
    // Both modes use the same mouse drag, so opening the zoom has to end click-to-steer.
    EXPECT_FALSE(pWindow->IsClickToSteer());
    // The video may be drawn on a child widget; if there is none, the area itself is taken.
    QWidget* pTarget = pVideo->findChildren<QWidget*>().value(0, pVideo);
    const auto colour = [pTarget](int x, int y) {
        return pTarget->grab().toImage().pixelColor(x, y);
    };
    // Taken before the drag. Once the left half fills the whole width, the colour from the middle
    // must appear at the right edge.
    const QColor middle = colour(w / 2, h / 4);
    send(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton);
    send(QEvent::MouseMove, {w / 2, h}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {w / 2, h}, Qt::NoButton);
    EXPECT_TRUE(WaitUntil([&] {
        const QColor edge = colour(w - 2, h / 4);
        // The colours may differ by less than 40 in each of red, green and blue, which leaves room
        // for scaling and for the picture running on.
        return std::abs(edge.red() - middle.red()) < 40
               && std::abs(edge.green() - middle.green()) < 40
               && std::abs(edge.blue() - middle.blue()) < 40;
    }, 10000));
    // The same call closes the zoom again: it switches between the two states.
    pWindow->OnEZoom();
    EXPECT_FALSE(pWindow->IsZoomOpen());
}
