// The e-map page's hot-spot and hot-region editing through their dialogs, driven as
// the operator would: which items come out where, what a refused write leaves, what
// the operation log gets, the live preview and its undoing, and right 402.
#include "EmapFixture.h"

#include "ui/Emap/CameraNode.h"
#include "ui/Emap/EMapAddMap.h"
#include "ui/Emap/EMapNode.h"
#include "ui/Emap/EMapAddHotspot.h"
#include "ui/Emap/EMapAddRegion.h"
#include "ui/Emap/ElectronicMap.h"
#include "ui/Emap/HotRegionNode.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ValidateLineEdit.h"
#include "ui/Tree/EMapGroupView.h"
#include "ui_EMapAddHotspot.h"
#include "ui_EMapAddRegion.h"
#include "ui_ElectronicMap.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "support/DatabaseRefusal.h"
#include "support/EventLoopGapProbe.h"
#include "support/UiProbes.h"

#include <devsim/CSimulator.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>

#include <functional>

using namespace Vantic;

namespace {

// Lets a test work modal dialogs from outside. A page call that opens one blocks in the dialog's
// own event loop; m_driver keeps ticking in there and Drive hands the dialog to the stored act. A
// test therefore arms OnNextDialog first and calls the page second, and everything the act did is
// finished when the page call returns.
class EMapEditingTest : public VanticTest::CEmapTest
{
protected:
    void SetUp() override
    {
        VanticTest::CEmapTest::SetUp();
        CAlarmMgr::GetInstance()->Start();
        CLocalLogMgr::GetInstance()->Start();
        // Polling works because timers also fire inside a dialog's nested event loop.
        QObject::connect(&m_driver, &QTimer::timeout, [this] { Drive(); });
        m_driver.start(10);
    }
    void TearDown() override
    {
        // The driver stops first so that it touches no dialog during the teardown, and the page
        // goes while the managers and the base fixture it was built on are still up.
        m_driver.stop();
        m_pPage.reset();
        CLocalLogMgr::GetInstance()->Stop();
        CAlarmMgr::GetInstance()->Stop();
        VanticTest::CEmapTest::TearDown();
    }
    CElectronicMap& ShowPage(const CHandle<CGroup>& hGroup)
    {
        m_pPage = std::make_unique<CElectronicMap>(Ui());
        m_pPage->resize(1280, 800);
        m_pPage->show();
        // The editing calls need edit mode, which this button turns on.
        m_pPage->Form()->m_pBtnEditEMap->click();
        const QModelIndex group = Model()->GetGroupIndex(hGroup);
        m_pPage->GroupsTree()->setCurrentIndex(group);
        // Setting the current index from code does not make a view emit its clicked signal, so the
        // page's click handler is called directly.
        m_pPage->ClickedGroup(group);
        return *m_pPage;
    }
    // The next dialog of that kind is handed to act once it runs; any other dialog that
    // opens is cancelled and counted.
    template <class Dialog>
    void OnNextDialog(std::function<void(Dialog&)> act)
    {
        // Returning false for a dialog of another kind keeps the act stored, so it still waits for
        // the right one after Drive has cancelled the stranger.
        m_act = [act](QWidget* pWidget) {
            auto* pDialog = qobject_cast<Dialog*>(pWidget);
            if (pDialog == nullptr)
                return false;
            act(*pDialog);
            return true;
        };
    }
    void Drive()
    {
        QWidget* pModal = QApplication::activeModalWidget();
        auto* pDialog = qobject_cast<QDialog*>(pModal);
        // The timer ticks every 10 ms while a dialog stays open; without the comparison one dialog
        // would be driven and counted again at each tick.
        if (pDialog == nullptr || pDialog == m_pLastDriven)
            return;
        // Noted before the act runs, because the act may start an event loop of its own in which
        // the timer fires again.
        m_pLastDriven = pDialog;
        ++m_dialogsRun;
        if (m_act && m_act(pDialog)) {
            m_act = nullptr;
            return;
        }
        pDialog->reject();
    }
    // Finds the table row whose first column carries the key. A missing key gives -1, and an index
    // made from that is invalid.
    static int Row(const QStandardItemModel* pTable, uint key)
    {
        for (int row = 0; row < pTable->rowCount(); ++row) {
            if (pTable->index(row, 0).data(CEMapItemDialog::kKeyRole).toUInt() == key)
                return row;
        }
        return -1;
    }
    // Keeps the log types 1500 to 1508 in the order in which the rows were written, so entries of
    // other types, such as logins, do not disturb the comparisons.
    static QList<int> LoggedCodes()
    {
        QList<int> codes;
        for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
            if (row.LogType >= 1500 && row.LogType <= 1508)
                codes << row.LogType;
        }
        return codes;
    }
    // Needs at least one written row, since back() on an empty list is undefined. It does not
    // filter by type, so compare LoggedCodes first to know which entry comes last.
    static tagOperationLogData LastLogged()
    {
        return VanticTest::WrittenOperationLogRows().back();
    }
    // Positions count from 0 in the lobby group. The number is cast to uint because Row compares
    // the table's keys as uint.
    uint StreamLsh(int position) { return uint(Streams(m_hLobby)[size_t(position)]->GetStreamInfo().LSH); }
    CHandle<CStream> LobbyStream(int position) { return Streams(m_hLobby)[size_t(position)]; }

    // Refused writes come back as failures, as in the client.
    VanticTest::CErrorTaker m_errors;
    QTimer m_driver;
    std::function<bool(QWidget*)> m_act;
    // A QPointer turns null when its dialog is destroyed, so a later dialog created at the same
    // address is not mistaken for the one already driven.
    QPointer<QDialog> m_pLastDriven;
    // Counts each dialog once, whether an act handled it or it was cancelled. An unchanged count
    // thus proves that no dialog opened.
    int m_dialogsRun = 0;
    std::unique_ptr<CElectronicMap> m_pPage;
};

} // namespace

TEST_F(EMapEditingTest, CamerasAddedTogetherShareOnePointAndTheLastBecomesCurrent)
{
    // "Door" takes the camera at position 0; those at 1 to 3 remain free and are what the dialog
    // offers.
    const CHandle<CEmap> hEmap = AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage(m_hLobby);
    QString title;
    // The title is copied out because the dialog may be gone once the page call returns.
    OnNextDialog<CEMapAddHotspot>([&title](CEMapAddHotspot& dialog) {
        title = dialog.GetTitle();
        QStandardItemModel* pTable = dialog.TableModel();
        for (int row = 0; row < pTable->rowCount(); ++row)
            pTable->setData(pTable->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        dialog.ConfirmButton()->click();
    });
    page.on_m_pBtnAddCamera_clicked();
    EXPECT_EQ(title, "Add Hotspot");
    // The hot spot of "Door" and the three new ones.
    ASSERT_EQ(page.HotspotNodes().size(), 4);
    QList<QPoint> points;
    for (int position = 1; position < 4; ++position) {
        const std::shared_ptr<CHotSpot> pHotSpot =
            hEmap->GetHotSpotByStream(LobbyStream(position)).Lock();
        ASSERT_NE(pHotSpot, nullptr);
        points << QPoint(pHotSpot->GetHotSpotInfo()->XPos, pHotSpot->GetHotSpotInfo()->YPos);
    }
    // The three cameras were confirmed in one go, so they must lie on the same point.
    EXPECT_EQ(points[0], points[1]);
    EXPECT_EQ(points[0], points[2]);
    const QModelIndex last = page.GroupsTree()->currentIndex();
    EXPECT_EQ(Model()->GetStreamLsh(last), int(StreamLsh(3)));
    QStringList selected;
    for (CCameraNode* pNode : page.HotspotNodes()) {
        if (pNode->IsSelected())
            selected << pNode->GetName();
    }
    // The selection on the map and the current row of the tree have to agree: one selected node,
    // with the name of the last camera added.
    EXPECT_EQ(selected, QStringList({last.data().toString()}));
    EXPECT_EQ(LoggedCodes(), QList<int>({1503, 1503, 1503}));

    // Every camera is placed now: the page says so instead of opening the dialog.
    QCoreApplication::processEvents();
    const int run = m_dialogsRun;
    // Clears the old notice, so the text read below must come from the second call.
    VanticTest::HideNotices();
    page.on_m_pBtnAddCamera_clicked();
    EXPECT_EQ(m_dialogsRun, run);
    EXPECT_EQ(VanticTest::NoticeText(),
              "There is no camera, or all cameras connected with the hotspots.");
}

TEST_F(EMapEditingTest, AnotherCameraIsCreatedFirstAndARefusedOneLeavesTheHotSpot)
{
    const CHandle<CEmap> hEmap = AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage(m_hLobby);
    // The database refuses any hot spot of the second camera.
    ASSERT_TRUE(ExecNetSysSQL(QString("CREATE TRIGGER RefuseSpot BEFORE INSERT ON TInfo_HotSpot "
                                      "WHEN NEW.StreamLSH = %1 BEGIN SELECT RAISE(ABORT, "
                                      "'refused'); END;")
                                  .arg(StreamLsh(1))
                                  .toStdString()));
    // Used for both attempts, so the trigger is the only difference between the refused move and
    // the successful one.
    auto moveToSecondCamera = [this](CEMapAddHotspot& dialog) {
        ASSERT_TRUE(dialog.IsModifyMode());
        dialog.OnTableClicked(dialog.TableModel()->index(Row(dialog.TableModel(), StreamLsh(1)), 0));
        dialog.Form()->m_pEditHotspotName->setText("Moved door");
        dialog.Form()->m_pcomboBoxColor->setCurrentIndex(2);
        dialog.ConfirmButton()->click();
    };
    page.HotspotClicked(0, false);
    OnNextDialog<CEMapAddHotspot>(moveToSecondCamera);
    page.on_m_pBtnModifyCamera_clicked();
    QCoreApplication::processEvents();
    // The refused insert must come before any change to the old spot: name, colour and camera of
    // "Door" are all as they were, and nothing is logged.
    const std::shared_ptr<CHotSpot> pDoor = hEmap->GetHotSpotByStream(LobbyStream(0)).Lock();
    ASSERT_NE(pDoor, nullptr);
    EXPECT_STREQ(pDoor->GetHotSpotInfo()->Name, "Door");
    EXPECT_TRUE(hEmap->GetHotSpotByStream(LobbyStream(1)).Empty());
    ASSERT_EQ(page.HotspotNodes().size(), 1);
    EXPECT_EQ(page.HotspotNodes()[0]->GetName(), "Door");
    EXPECT_EQ(page.HotspotNodes()[0]->GetColor(), QColor(146, 189, 86));
    EXPECT_TRUE(LoggedCodes().isEmpty());
    // The failed write has to be reported as an error as well, not just swallowed.
    EXPECT_GE(m_errors.m_nErrors, 1);

    ASSERT_TRUE(ExecNetSysSQL("DROP TRIGGER RefuseSpot;"));
    // Selects the hot spot again, since the modify call works on the page's current item.
    page.HotspotClicked(0, false);
    OnNextDialog<CEMapAddHotspot>(moveToSecondCamera);
    page.on_m_pBtnModifyCamera_clicked();
    QCoreApplication::processEvents();
    EXPECT_TRUE(hEmap->GetHotSpotByStream(LobbyStream(0)).Empty());
    const std::shared_ptr<CHotSpot> pMoved = hEmap->GetHotSpotByStream(LobbyStream(1)).Lock();
    ASSERT_NE(pMoved, nullptr);
    EXPECT_STREQ(pMoved->GetHotSpotInfo()->Name, "Moved door");
    // The act sets no coordinates, so the new spot must take over the point of the old one.
    EXPECT_EQ(pMoved->GetHotSpotInfo()->XPos, 200);
    EXPECT_EQ(pMoved->GetHotSpotInfo()->YPos, 100);
    // Entry 2 of the colour box. QColor built from a QRgb ignores the alpha byte, so only red,
    // green and blue are compared.
    EXPECT_EQ(QColor(QRgb(pMoved->GetHotSpotInfo()->Color)), QColor(240, 60, 60));
    // The new spot's entry, 1503, comes first and 1504 last. The last row carries the camera at
    // position 0, the one that gave up its spot.
    EXPECT_EQ(LoggedCodes(), QList<int>({1503, 1505, 1504}));
    EXPECT_EQ(LastLogged().StreamLSH, int(StreamLsh(0)));
    // Row 1 under the group is the first camera, at stream position 0; the tree must show it
    // without a hot spot after the move.
    EXPECT_FALSE(Model()->HasHotSpot(Model()->index(1, 0, Model()->GetGroupIndex(m_hLobby))));
}

TEST_F(EMapEditingTest, ARegionLeadsElsewhereOnlyOnceItsNewZoneIsStored)
{
    const CHandle<CGroup> hOffice = GroupMgr()->AddGroup("Office");
    const CHandle<CEmap> hLobbyMap = AddMap(m_hLobby, {});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    const CHandle<CEmap> hOfficeMap = AddMap(hOffice, {});
    const int yardLsh = hYardMap->GetEmapInfo()->LSH;
    const int officeLsh = hOfficeMap->GetEmapInfo()->LSH;
    hLobbyMap->AddHotZone("To yard", 400, 300, -1, 0, yardLsh);
    CElectronicMap& page = ShowPage(m_hLobby);
    // Read afresh at each call, because leading a region elsewhere stores a new zone in place of
    // the old one and an earlier handle would not show that.
    auto zones = [&] {
        std::vector<CHandle<CHotZone>> all;
        hLobbyMap->GetHotZones(all);
        return all;
    };

    // A name alone: stored on the zone and logged for the group the region leads to.
    page.HotRegionClicked(0, false);
    OnNextDialog<CEMapAddRegion>([](CEMapAddRegion& dialog) {
        dialog.Form()->m_pEditHotRegionName->setText("Yard gate");
        dialog.ConfirmButton()->click();
    });
    page.OnClickModHotRegion();
    ASSERT_EQ(zones().size(), 1u);
    EXPECT_STREQ(zones()[0]->GetHotZoneInfo()->Name, "Yard gate");
    EXPECT_EQ(LoggedCodes(), QList<int>({1507}));
    // The entry belongs to the yard, where the region leads, although the region lies on the
    // lobby's map.
    EXPECT_EQ(LastLogged().GroupLSH, m_hYard->GetGroupInfo()->LSH);

    // Refuses just the zones that lead to the office map. Storing the new zone then fails, and the
    // old one must still be there because it is removed only afterwards.
    ASSERT_TRUE(ExecNetSysSQL(QString("CREATE TRIGGER RefuseZone BEFORE INSERT ON TInfo_HotZone "
                                      "WHEN NEW.AssociatedEMapLSH = %1 BEGIN SELECT RAISE(ABORT, "
                                      "'refused'); END;")
                                  .arg(officeLsh)
                                  .toStdString()));
    auto toOffice = [officeLsh](CEMapAddRegion& dialog) {
        ASSERT_TRUE(dialog.IsModifyMode());
        dialog.OnTableClicked(dialog.TableModel()->index(Row(dialog.TableModel(), uint(officeLsh)), 0));
        dialog.ConfirmButton()->click();
    };
    page.HotRegionClicked(0, false);
    OnNextDialog<CEMapAddRegion>(toOffice);
    page.OnClickModHotRegion();
    ASSERT_EQ(zones().size(), 1u);
    EXPECT_EQ(zones()[0]->GetHotZoneInfo()->AssociatedEMapLSH, yardLsh);
    EXPECT_STREQ(zones()[0]->GetHotZoneInfo()->Name, "Yard gate");
    ASSERT_EQ(page.HotRegionNodes().size(), 1);
    EXPECT_EQ(page.HotRegionNodes()[0]->GetName(), "Yard gate");
    // Still the single entry from the renaming; the refused change adds none.
    EXPECT_EQ(LoggedCodes(), QList<int>({1507}));

    ASSERT_TRUE(ExecNetSysSQL("DROP TRIGGER RefuseZone;"));
    page.HotRegionClicked(0, false);
    OnNextDialog<CEMapAddRegion>(toOffice);
    page.OnClickModHotRegion();
    ASSERT_EQ(zones().size(), 1u);
    EXPECT_EQ(zones()[0]->GetHotZoneInfo()->AssociatedEMapLSH, officeLsh);
    // The region stays at 400, 300, since the act chooses another map but moves nothing.
    EXPECT_EQ(zones()[0]->GetHotZoneInfo()->XPos, 400);
    EXPECT_EQ(zones()[0]->GetHotZoneInfo()->YPos, 300);
    // Choosing another map also replaces the name: "Yard gate" gives way to "Office" although the
    // act types nothing.
    EXPECT_STREQ(zones()[0]->GetHotZoneInfo()->Name, "Office");
    // After the first 1507 the move logs 1506, 1508 and another 1507. That last one carries the
    // yard, the group the region led to before.
    EXPECT_EQ(LoggedCodes(), QList<int>({1507, 1506, 1508, 1507}));
    EXPECT_EQ(LastLogged().GroupLSH, m_hYard->GetGroupInfo()->LSH);
}

TEST_F(EMapEditingTest, NewRegionsAreSelectedAndCancelUndoesThePreviewedLooks)
{
    const CHandle<CEmap> hLobbyMap = AddMap(m_hLobby, {"Door"});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    CElectronicMap& page = ShowPage(m_hLobby);
    OnNextDialog<CEMapAddRegion>([](CEMapAddRegion& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Add HotRegion");
        // The yard's map is the one other map here, so row 0 must be it; the linked number below
        // confirms that.
        dialog.TableModel()->setData(dialog.TableModel()->index(0, 0), Qt::Checked,
                                     Qt::CheckStateRole);
        dialog.ConfirmButton()->click();
    });
    page.OnClickAddHotRegion();
    ASSERT_EQ(page.HotRegionNodes().size(), 1);
    EXPECT_EQ(page.HotRegionNodes()[0]->GetLinkedMapLsh(), hYardMap->GetEmapInfo()->LSH);
    EXPECT_TRUE(page.HotRegionNodes()[0]->IsSelected());
    EXPECT_EQ(LoggedCodes(), QList<int>({1506}));

    // While the dialogs are open, the item shows what is typed and picked; cancel undoes it.
    struct Seen
    {
        QString name;
        QColor color;
    };
    Seen spot;
    page.HotspotClicked(0, false);
    CCameraNode* pDoor = page.HotspotNodes()[0];
    OnNextDialog<CEMapAddHotspot>([&](CEMapAddHotspot& dialog) {
        dialog.Form()->m_pEditHotspotName->setText("Front");
        dialog.Form()->m_pcomboBoxColor->setCurrentIndex(6);
        // Read while the dialog is still open, because cancelling puts the old look back. The
        // edits above must therefore reach the node at once, without waiting for the event loop.
        spot = {pDoor->GetName(), pDoor->GetColor()};
        dialog.CancelButton()->click();
    });
    page.on_m_pBtnModifyCamera_clicked();
    EXPECT_EQ(spot.name, "Front");
    EXPECT_EQ(spot.color, QColor(50, 50, 50));
    // The same node pointer is used after the dialog, so cancelling has to restore the existing
    // item rather than build a new one.
    EXPECT_EQ(pDoor->GetName(), "Door");
    EXPECT_EQ(pDoor->GetColor(), QColor(146, 189, 86));

    Seen region;
    page.HotRegionClicked(0, false);
    CHotRegionNode* pRegion = page.HotRegionNodes()[0];
    // The region got its name from the dialog and not from this test, so it is remembered for the
    // comparison after the cancel.
    const QString regionName = pRegion->GetName();
    OnNextDialog<CEMapAddRegion>([&](CEMapAddRegion& dialog) {
        dialog.Form()->m_pEditHotRegionName->setText("Way out");
        dialog.Form()->m_pComboBoxColor->setCurrentIndex(1);
        region = {pRegion->GetName(), pRegion->GetColor()};
        dialog.CancelButton()->click();
    });
    page.OnClickModHotRegion();
    EXPECT_EQ(region.name, "Way out");
    EXPECT_EQ(region.color, QColor(240, 240, 240));
    EXPECT_EQ(pRegion->GetName(), regionName);
    EXPECT_EQ(pRegion->GetColor(), QColor(146, 189, 86));
    std::vector<CHandle<CHotZone>> zones;
    hLobbyMap->GetHotZones(zones);
    ASSERT_EQ(zones.size(), 1u);
    // The stored zone is checked besides the drawn node: a preview must change the picture without
    // writing anything.
    EXPECT_STREQ(zones[0]->GetHotZoneInfo()->Name, regionName.toStdString().c_str());
    // One entry from adding the region; neither cancelled dialog logs anything.
    EXPECT_EQ(LoggedCodes(), QList<int>({1506}));
}

TEST_F(EMapEditingTest, WithoutTheEmapRightNoEditorOpens)
{
    AddMap(m_hLobby, {"Door"});
    AddMap(m_hYard, {});
    CElectronicMap& page = ShowPage(m_hLobby);
    // Selected while the first user is still logged in, so the modify call below is refused for
    // the missing right and not for want of a selection.
    page.HotspotClicked(0, false);
    ASSERT_NE(UserMgr()->AddUser("guard", "guardpw", 2), nullptr);
    ASSERT_TRUE(UserMgr()->Login("guard", "guardpw"));
    // The page has to be told that the user changed. This also takes it out of edit mode, which
    // the double click case relies on.
    page.UpdateRight();
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        QString notice;
    };
    const QString refused = "No Emap config privilege.";
    const Case cases[] = {
        {"add hot spot", [&] { page.on_m_pBtnAddCamera_clicked(); }, refused},
        {"modify hot spot", [&] { page.on_m_pBtnModifyCamera_clicked(); }, refused},
        {"add hot region", [&] { page.OnClickAddHotRegion(); }, refused},
        {"modify hot region", [&] { page.OnClickModHotRegion(); }, refused},
        // The map is locked again in view mode, so the double click asks nothing.
        {"double click on a camera",
         [&] { page.GroupDoubleClicked(Model()->index(1, 0, Model()->GetGroupIndex(m_hLobby))); },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the notice of one case would still be there for the next, and the last case
        // expects none.
        VanticTest::HideNotices();
        c.edit();
        EXPECT_EQ(m_dialogsRun, 0);
        EXPECT_EQ(VanticTest::NoticeText(), c.notice);
    }
    EXPECT_EQ(page.HotspotNodes().size(), 1);

    // With the right back, the same call opens the editor.
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    page.UpdateRight();
    // Edit mode does not return with the right, so it is turned on again.
    page.Form()->m_pBtnEditEMap->click();
    page.on_m_pBtnAddCamera_clicked();
    // No act is armed, so Drive cancels the editor; the count alone proves that it opened.
    EXPECT_EQ(m_dialogsRun, 1);
}

TEST_F(EMapEditingTest, AStalledDeviceKeepsThePagePaintingThroughAnEdit)
{
    AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage(m_hLobby);
    Site().Simulator().SetStalled("DVR-1", true);
    VanticTest::CEventLoopGapProbe probe;
    // Started before the dialog and stopped after the page call, so the probe covers the opening,
    // the wait and the storing while the device is stalled.
    probe.Start();
    OnNextDialog<CEMapAddHotspot>([](CEMapAddHotspot& dialog) {
        dialog.TableModel()->setData(dialog.TableModel()->index(0, 0), Qt::Checked,
                                     Qt::CheckStateRole);
        // The delay keeps the dialog open for 300 ms with the device stalled. The act itself
        // returns at once, and Drive then leaves this dialog alone because it is already noted.
        // With the dialog as context, the timer cannot fire after the dialog is destroyed.
        QTimer::singleShot(300, &dialog, [&dialog] { dialog.ConfirmButton()->click(); });
    });
    page.on_m_pBtnAddCamera_clicked();
    probe.Stop();
    Site().Simulator().SetStalled("DVR-1", false);
    // "Door" and the one camera ticked in the dialog.
    EXPECT_EQ(page.HotspotNodes().size(), 2);
    EXPECT_LOOP_KEPT_TURNING(probe);
}

// A map that two others lead to goes with both their regions, each logged for the group
// whose map it lay on.
TEST_F(EMapEditingTest, RemovingAMapTakesEveryRegionThatLedToIt)
{
    const CHandle<CGroup> hOffice = GroupMgr()->AddGroup("Office");
    const CHandle<CEmap> hLobbyMap = AddMap(m_hLobby, {"Door"});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    const CHandle<CEmap> hOfficeMap = AddMap(hOffice, {});
    const int lobbyLsh = hLobbyMap->GetEmapInfo()->LSH;
    // Two regions on one map and a third on another show that the removal does not stop at the
    // first match, either within a map or between maps.
    hYardMap->AddHotZone("To lobby", 400, 300, -1, 0, lobbyLsh);
    hYardMap->AddHotZone("Lobby again", 500, 300, -1, 0, lobbyLsh);
    hOfficeMap->AddHotZone("To lobby", 100, 100, -1, 0, lobbyLsh);
    // This one leads away from the map being removed and has to go together with the map it lies
    // on.
    hLobbyMap->AddHotZone("To office", 50, 50, -1, 0, hOfficeMap->GetEmapInfo()->LSH);
    CElectronicMap& page = ShowPage(m_hLobby);
    // Asked for as a plain QDialog, the act accepts whichever dialog opens next, here the question
    // before the removal.
    OnNextDialog<QDialog>([](QDialog& question) { question.accept(); });
    page.on_m_pBtnRemoveMap_clicked();

    EXPECT_TRUE(Emaps()->GetEmapByGroup(m_hLobby).Empty());
    const auto zonesOf = [](const CHandle<CEmap>& hEmap) {
        std::vector<CHandle<CHotZone>> zones;
        hEmap->GetHotZones(zones);
        return zones.size();
    };
    EXPECT_EQ(zonesOf(hYardMap), 0u);
    EXPECT_EQ(zonesOf(hOfficeMap), 0u);
    // With its map gone, the group shows the page that offers to add one.
    EXPECT_EQ(page.Form()->m_pStackedWidget->currentWidget(), page.Form()->m_pPageAddMap);
    QList<int> groups;
    for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
        // Type and group go into one flat list in pairs, so a single comparison checks both the
        // order and the owner of each entry.
        if (row.LogType == 1502 || row.LogType == 1508)
            groups << row.LogType << row.GroupLSH;
    }
    const int lobby = m_hLobby->GetGroupInfo()->LSH;
    const int yard = m_hYard->GetGroupInfo()->LSH;
    const int office = hOffice->GetGroupInfo()->LSH;
    // The map's own entry comes first, then the region that lay on it, then the yard's two and the
    // office's one.
    EXPECT_EQ(groups, QList<int>({1502, lobby, 1508, lobby, 1508, yard, 1508, yard, 1508, office}));
}

// A camera of another group would get its hot spot on its own group's map, away from
// where it was dropped: the drop is refused and says why.
TEST_F(EMapEditingTest, ACameraOfAnotherGroupDroppedOnTheMapIsRefused)
{
    const CHandle<CEmap> hLobbyMap = AddMap(m_hLobby, {"Door"});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    CElectronicMap& page = ShowPage(m_hLobby);
    VanticTest::HideNotices();
    // Names the yard's first camera by rows, the group's row and then row 1, while the lobby's map
    // is on show.
    page.DropHotspot(Model()->GetGroupIndex(m_hYard).row(), 1, 640, 480);
    EXPECT_EQ(VanticTest::NoticeText(),
              "Only the cameras of this map's group can be placed on it.");
    // Both maps are checked: nothing may be stored on the yard's map, and no node may appear on
    // the lobby's.
    EXPECT_TRUE(hYardMap->GetHotSpotByStream(Streams(m_hYard)[0]).Empty());
    EXPECT_EQ(page.HotspotNodes().size(), 1);
    EXPECT_TRUE(LoggedCodes().isEmpty());
}

// A double click on the picture edits the map on show and leaves it the current group,
// whatever row of the tree was chosen last.
TEST_F(EMapEditingTest, ADoubleClickOnThePictureEditsTheMapOnShow)
{
    AddMap(m_hLobby, {"Door"});
    CElectronicMap& page = ShowPage(m_hLobby);
    const QModelIndex lobby = Model()->GetGroupIndex(m_hLobby);
    // Clears the tree's choice, so the edit has to find its group from the map on show.
    page.GroupsTree()->setCurrentIndex(QModelIndex());
    QString shownName;
    // The dialog is cancelled after the name is read; the test asks which map it was opened for,
    // not what it stores.
    OnNextDialog<CEMapAddMap>([&shownName](CEMapAddMap& dialog) {
        shownName = dialog.GetMapName();
        dialog.reject();
    });
    QGraphicsSceneMouseEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);
    doubleClick.setButton(Qt::LeftButton);
    // A scene event carries scene coordinates, so the point 5, 5 inside the picture is converted
    // first. The event goes straight to the scene and does not depend on the view's scrolling or
    // scale.
    doubleClick.setScenePos(page.MapNode()->mapToScene(QPointF(5, 5)));
    QCoreApplication::sendEvent(page.Scene(), &doubleClick);
    EXPECT_EQ(m_dialogsRun, 1);
    EXPECT_EQ(shownName, "Lobby");
    // Checked even though the dialog was cancelled: the page and the tree must both be back on the
    // lobby, not on the empty index set above.
    EXPECT_EQ(page.CurrentGroupIndex(), lobby);
    EXPECT_EQ(page.GroupsTree()->currentIndex(), lobby);
}
