// The hot-spot and hot-region dialogs on the simulated site's groups: what they offer,
// the edits of their table and name field, and what Confirm hands back or refuses.
#include "EmapFixture.h"

#include "ui/Emap/EMapAddHotspot.h"
#include "ui/Emap/EMapAddRegion.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ValidateLineEdit.h"
#include "ui_EMapAddHotspot.h"
#include "ui_EMapAddRegion.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace Vantic;

namespace {

// The helpers turn a camera's position in its group into the key or the tree index that the
// dialogs use, and read the dialog's table back as keys or row numbers.
class EMapItemDialogsTest : public VanticTest::CEmapTest
{
protected:
    // The position counts from 0 and is not checked against the number of streams. The LSH is cast
    // because the table's keys are read back unsigned.
    uint StreamLsh(const CHandle<CGroup>& hGroup, int position)
    {
        return uint(Streams(hGroup)[size_t(position)]->GetStreamInfo().LSH);
    }
    // Position 0 is row 1 here. For a group without a map the cameras start at row 0, so this
    // helper would then point one row too far.
    QModelIndex Camera(const CHandle<CGroup>& hGroup, int position)
    {
        // The map row comes first under a group with a map.
        return Model()->index(position + 1, 0, Model()->GetGroupIndex(hGroup));
    }
    // The keys come in row order, so comparing two lists checks the order of the offered rows as
    // well as their set.
    static QList<uint> Keys(const QStandardItemModel* pTable)
    {
        QList<uint> keys;
        for (int row = 0; row < pTable->rowCount(); ++row)
            keys << pTable->index(row, 0).data(CEMapItemDialog::kKeyRole).toUInt();
        return keys;
    }
    // Writes the check state straight into the model. It bypasses OnTableClicked, which in modify
    // mode leaves a single row ticked and overwrites the name field.
    static void Tick(QStandardItemModel* pTable, int row, bool ticked)
    {
        pTable->setData(pTable->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked,
                        Qt::CheckStateRole);
    }
    // Gives row numbers, not keys; use Keys to learn which camera or map a row stands for.
    static QList<int> Ticked(const QStandardItemModel* pTable)
    {
        QList<int> rows;
        for (int row = 0; row < pTable->rowCount(); ++row) {
            if (pTable->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                rows << row;
        }
        return rows;
    }
};

} // namespace

TEST(EMapItemColors, TheColourTableMapsBothWays)
{
    // The round trip also fails when two rows share a colour, because the search can give just one
    // index for it.
    for (int i = 0; i < CEMapItemDialog::kColorCount; ++i)
        EXPECT_EQ(CEMapItemDialog::IndexOfColor(CEMapItemDialog::ColorOfIndex(i)), i);
    EXPECT_EQ(CEMapItemDialog::ColorOfIndex(2), QColor(240, 60, 60));
    EXPECT_EQ(CEMapItemDialog::ColorOfIndex(7), QColor(146, 189, 86));
    // Indexes 7 and -1 both give the colour that an untouched row hands back in the next test, so
    // a bad index ends in a usable colour and not in an invalid one.
    EXPECT_EQ(CEMapItemDialog::ColorOfIndex(-1), QColor(146, 189, 86));
    // Another alpha or another shade is no row of the table.
    EXPECT_EQ(CEMapItemDialog::IndexOfColor(QColor(240, 60, 60, 128)), 0);
    // One step of red, 241 for 240, is already a miss: the comparison has no tolerance. A miss
    // answers 0, which is also the index of a real row, so the answer alone does not tell the two
    // apart.
    EXPECT_EQ(CEMapItemDialog::IndexOfColor(QColor(241, 60, 60)), 0);
    EXPECT_EQ(CEMapItemDialog::IndexOfColor(QColor()), 0);
}

TEST_F(EMapItemDialogsTest, AddingOffersTheUnplacedCamerasAndHandsBackTheTickedOnes)
{
    // The lobby has four cameras and one name places the first of them, so positions 1 to 3 stay
    // free. The yard's single camera is placed by "Gate", which leaves that group with nothing to
    // offer.
    AddMap(m_hLobby, {"Door"});
    AddMap(m_hYard, {"Gate"});
    const QModelIndex lobby = Model()->GetGroupIndex(m_hLobby);
    CEMapAddHotspot dialog(Ui(), nullptr);
    // A group whose cameras are all placed offers nothing.
    EXPECT_FALSE(dialog.InitCameraTable(Model(), Model()->GetGroupIndex(m_hYard), QModelIndex()));
    // An invalid group and a null model are answered with false. The same dialog is filled right
    // after, so a refused call must leave it usable.
    EXPECT_FALSE(dialog.InitCameraTable(Model(), QModelIndex(), QModelIndex()));
    EXPECT_FALSE(dialog.InitCameraTable(nullptr, lobby, QModelIndex()));

    ASSERT_TRUE(dialog.InitCameraTable(Model(), lobby, QModelIndex()));
    QStandardItemModel* pTable = dialog.TableModel();
    EXPECT_EQ(Keys(pTable),
              QList<uint>({StreamLsh(m_hLobby, 1), StreamLsh(m_hLobby, 2), StreamLsh(m_hLobby, 3)}));
    EXPECT_EQ(pTable->headerData(0, Qt::Horizontal).toString(), "Associated Camera");
    EXPECT_EQ(pTable->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(pTable->index(0, 2).data().toString(), "  Green");
    EXPECT_FALSE(pTable->index(0, 0).flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(pTable->index(0, 1).flags() & Qt::ItemIsEditable);
    // The name cell carries its byte limit and its pattern as item data, which lets the test check
    // them without opening an editor.
    EXPECT_EQ(pTable->index(0, 1).data(ItemRole::EditorMaxBytesRole).toInt(), 64);
    EXPECT_TRUE(pTable->index(0, 1).data(ItemRole::EditorPatternRole).toRegularExpression()
                    .match("a|b").hasMatch());
    // The dialog has not been shown, so isVisible would be false for every widget. isVisibleTo
    // tells what would appear once the dialog is.
    EXPECT_FALSE(dialog.Form()->m_pEditHotspotName->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Form()->m_pcomboBoxColor->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.Form()->m_pTableCameras->isVisibleTo(&dialog));

    // A blank name is undone, blanks around a name stay, a colour cell sets its row's colour.
    const QString second = pTable->index(1, 1).data().toString();
    // setData leaves the blank name in the model; it is the handler run after editing that puts
    // the old name back. Each edit here is therefore followed by its handler.
    pTable->setData(pTable->index(1, 1), "   ");
    dialog.OnEditingFinished(pTable->index(1, 1));
    EXPECT_EQ(pTable->index(1, 1).data().toString(), second);
    pTable->setData(pTable->index(2, 1), " Back door ");
    dialog.OnEditingFinished(pTable->index(2, 1));
    pTable->setData(pTable->index(0, 2), "  Red");
    dialog.OnComboBoxTextChanged(pTable->index(0, 2));
    // Row 1 gets a new colour but no tick, so it must be missing from the result, which holds rows
    // 0 and 2.
    pTable->setData(pTable->index(1, 2), "  Purple");
    dialog.OnComboBoxTextChanged(pTable->index(1, 2));

    Tick(pTable, 0, true);
    Tick(pTable, 2, true);
    dialog.OnClickedOKBtn();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QMap<uint, HotspotItemInfo> items = dialog.GetSelectedItems();
    // A QMap lists its keys in ascending order. The check, and first and last below, rely on the
    // LSH at position 1 being lower than the one at position 3.
    ASSERT_EQ(items.keys(), QList<uint>({StreamLsh(m_hLobby, 1), StreamLsh(m_hLobby, 3)}));
    const HotspotItemInfo red = items.first();
    EXPECT_EQ(red.color, QColor(240, 60, 60));
    EXPECT_EQ(red.index, Camera(m_hLobby, 1));
    EXPECT_EQ(red.iconIndex, 0);
    EXPECT_EQ(items.last().name, " Back door ");
    EXPECT_EQ(items.last().color, QColor(146, 189, 86));
    EXPECT_EQ(dialog.GetIconIndex(), 0);
}

TEST_F(EMapItemDialogsTest, TheHeaderBoxTicksEveryRowAndShowsHowManyAre)
{
    // A map without names has no hot spots, so all four lobby cameras are offered.
    AddMap(m_hLobby, {});
    CEMapAddHotspot dialog(Ui(), nullptr);
    ASSERT_TRUE(dialog.InitCameraTable(Model(), Model()->GetGroupIndex(m_hLobby), QModelIndex()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QHeaderView* pHeader = dialog.Table()->header();
    pHeader->viewport()->repaint();
    // The point lies 11 pixels from the left edge at half the header's height and has to fall
    // inside the drawn box. Move it along if the box is drawn elsewhere.
    const QPoint box(3 + 8, pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    QStandardItemModel* pTable = dialog.TableModel();
    EXPECT_EQ(Ticked(pTable), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(pTable->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    // With three of four rows ticked the header must turn to partial by itself, following a change
    // made in the model and not by a click on it.
    Tick(pTable, 1, false);
    EXPECT_EQ(pTable->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(),
              Qt::PartiallyChecked);
    pHeader->viewport()->repaint();
    // A click on a partly ticked header fills up the missing row; the next click, on a full one,
    // clears them all.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(Ticked(pTable), QList<int>({0, 1, 2, 3}));
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(Ticked(pTable).isEmpty());
    // Nothing ticked in add mode accepts with nothing to add.
    dialog.OnClickedOKBtn();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetSelectedItems().isEmpty());
}

TEST_F(EMapItemDialogsTest, ModifyingTicksOneCameraAndRefusesABlankNameOrNoCamera)
{
    // Two of the four cameras are placed. Modifying "Door" must offer position 0, its own, and the
    // free positions 2 and 3, while position 1 belongs to "Hall" and stays out.
    AddMap(m_hLobby, {"Door", "Hall"});
    const QModelIndex lobby = Model()->GetGroupIndex(m_hLobby);
    const QModelIndex door = Camera(m_hLobby, 0);
    CEMapAddHotspot dialog(Ui(), nullptr);
    ASSERT_TRUE(dialog.InitCameraTable(Model(), lobby, door));
    QStandardItemModel* pTable = dialog.TableModel();
    // The hot spot's own camera and the unplaced ones.
    ASSERT_EQ(Keys(pTable),
              QList<uint>({StreamLsh(m_hLobby, 0), StreamLsh(m_hLobby, 2), StreamLsh(m_hLobby, 3)}));
    const QColor stored(10, 20, 30);
    dialog.SetHotspotColor(stored);
    QSignalSpy names(dialog.Form()->m_pEditHotspotName, &CValidateLineEdit::SignalTextChanged);
    // The spies start after SetHotspotColor, so the count of 0 further down speaks of
    // SetModifyInfo: filling in the dialog must not announce a colour change.
    QSignalSpy colors(&dialog, &CEMapAddHotspot::SingalHotspotColorChange);
    dialog.SetModifyInfo(Model(), door, "Door");
    ASSERT_TRUE(dialog.IsModifyMode());
    EXPECT_EQ(Ticked(pTable), QList<int>({0}));
    EXPECT_EQ(dialog.GetHotspotName(), "Door");
    EXPECT_TRUE(dialog.Form()->m_pEditHotspotName->isVisibleTo(&dialog));
    // In modify mode the form's own name field and colour box replace the two editable columns, so
    // both columns and the header with its tick box are hidden.
    EXPECT_TRUE(dialog.Table()->header()->isHidden());
    EXPECT_TRUE(dialog.Table()->isColumnHidden(1));
    EXPECT_TRUE(dialog.Table()->isColumnHidden(2));
    // A colour outside the table shows as Green and comes back unchanged.
    EXPECT_EQ(dialog.Form()->m_pcomboBoxColor->currentIndex(), 0);
    EXPECT_EQ(dialog.GetHotspotColor(), stored);
    EXPECT_EQ(colors.count(), 0);

    // Another camera ticks alone and gives the name field its name, which the page sees.
    dialog.OnTableClicked(pTable->index(2, 0));
    EXPECT_EQ(Ticked(pTable), QList<int>({2}));
    EXPECT_EQ(dialog.GetHotspotName(), pTable->index(2, 0).data().toString());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), dialog.GetHotspotName());
    // Choosing an entry replaces the stored colour, which had no entry of its own, and is
    // announced exactly once.
    dialog.Form()->m_pcomboBoxColor->setCurrentIndex(5);
    ASSERT_EQ(colors.count(), 1);
    EXPECT_EQ(colors.last().at(0).value<QColor>(), QColor(55, 85, 240));
    EXPECT_EQ(dialog.GetHotspotColor(), QColor(55, 85, 240));

    struct Case
    {
        const char* what;
        QString name;
        QList<int> ticked;
        bool accepted;
    };
    // The cases share one dialog, so the accepted one has to stay last. QDialog keeps its result,
    // and an earlier Accepted would still be there after a refused Confirm.
    const Case cases[] = {
        {"blank name", "   ", {2}, false},
        {"nothing ticked", "Door 3", {}, false},
        {"a name and a camera", " Door 3", {2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.Form()->m_pEditHotspotName->setText(c.name);
        // The ticks are set in the model because a click could not leave the table without a tick
        // and would replace the name just typed.
        for (int row = 0; row < pTable->rowCount(); ++row)
            Tick(pTable, row, c.ticked.contains(row));
        dialog.OnClickedOKBtn();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    }
    // The blank in front of the name is kept: a name is refused when it is blank throughout, but
    // it is not trimmed.
    EXPECT_EQ(dialog.GetHotspotName(), " Door 3");
    EXPECT_EQ(dialog.GetSelectedItems().keys(), QList<uint>({StreamLsh(m_hLobby, 3)}));
    EXPECT_EQ(dialog.GetIconIndex(), 0);
}

TEST_F(EMapItemDialogsTest, RegionsLeadOnlyToOtherUnlinkedMapsBesidesTheEditedOnesTarget)
{
    // Four groups cover the cases: three with maps, and "Store" without one, which must never turn
    // up as a target.
    const CHandle<CGroup> hOffice = GroupMgr()->AddGroup("Office");
    GroupMgr()->AddGroup("Store"); // no map
    const CHandle<CEmap> hLobbyMap = AddMap(m_hLobby, {});
    const CHandle<CEmap> hYardMap = AddMap(m_hYard, {});
    const CHandle<CEmap> hOfficeMap = AddMap(hOffice, {});
    // The yard leads to the office; nothing leads to the yard.
    hYardMap->AddHotZone("To office", 10, 10, -1, 0, hOfficeMap->GetEmapInfo()->LSH);
    const QModelIndex lobby = Model()->GetGroupIndex(m_hLobby);
    const uint yardLsh = uint(hYardMap->GetEmapInfo()->LSH);
    const uint officeLsh = uint(hOfficeMap->GetEmapInfo()->LSH);

    CEMapAddRegion adding(Ui(), nullptr);
    ASSERT_TRUE(adding.InitMapTable(Model(), lobby, QString()));
    // Seen from the lobby, the yard and the office have maps, but a region already leads to the
    // office. One row remains.
    EXPECT_EQ(Keys(adding.TableModel()), QList<uint>({yardLsh}));
    EXPECT_EQ(adding.TableModel()->index(0, 0).data().toString(), "Yard");
    EXPECT_EQ(adding.TableModel()->headerData(2, Qt::Horizontal).toString(), "HotRegion Color");
    // From the yard, the lobby is free and the office already linked.
    ASSERT_TRUE(adding.InitMapTable(Model(), Model()->GetGroupIndex(m_hYard), QString()));
    EXPECT_EQ(Keys(adding.TableModel()), QList<uint>({uint(hLobbyMap->GetEmapInfo()->LSH)}));

    // Editing the region to the office offers the office again, ticked.
    CEMapAddRegion modifying(Ui(), nullptr);
    // The last argument names the group the edited region leads to. It lifts the ban on that
    // linked map, so the list holds the lobby and the office.
    ASSERT_TRUE(modifying.InitMapTable(Model(), Model()->GetGroupIndex(m_hYard), "Office"));
    QStandardItemModel* pTable = modifying.TableModel();
    ASSERT_EQ(Keys(pTable).size(), 2);
    EXPECT_TRUE(Keys(pTable).contains(officeLsh));
    QSignalSpy colors(&modifying, &CEMapAddRegion::SignalHotRegionColorChange);
    modifying.SetHotRegionColor(QColor(250, 250, 70));
    modifying.SetModifyInfo("Office", "To office");
    ASSERT_TRUE(modifying.IsModifyMode());
    EXPECT_EQ(modifying.Form()->m_pComboBoxColor->currentIndex(), 3);
    EXPECT_EQ(modifying.GetHotRegionName(), "To office");
    // The row is looked up by its key, so the test does not depend on the order of the two
    // candidates.
    const int officeRow = int(Keys(pTable).indexOf(officeLsh));
    EXPECT_EQ(Ticked(pTable), QList<int>({officeRow}));
    modifying.Form()->m_pComboBoxColor->setCurrentIndex(6);
    ASSERT_EQ(colors.count(), 1);
    EXPECT_EQ(modifying.GetHotRegionColor(), QColor(50, 50, 50));
    // Without a ticked map Confirm must not accept. The row is ticked again afterwards to show
    // that the same dialog can still be confirmed.
    Tick(pTable, officeRow, false);
    modifying.ClickedOKBtn();
    EXPECT_NE(modifying.result(), QDialog::Accepted);
    Tick(pTable, officeRow, true);
    modifying.ClickedOKBtn();
    EXPECT_EQ(modifying.result(), QDialog::Accepted);
    EXPECT_EQ(modifying.GetSelectedItems().keys(), QList<uint>({officeLsh}));

    // A map nothing else exists for: no candidate at all.
    Emaps()->DeleteEmap(hYardMap);
    Emaps()->DeleteEmap(hOfficeMap);
    // DeleteEmap removes the map itself and RemoveMapItem its row in the tree model that
    // InitMapTable is given, so both are done for each group.
    Model()->RemoveMapItem(Model()->GetGroupIndex(m_hYard));
    Model()->RemoveMapItem(Model()->GetGroupIndex(hOffice));
    // This dialog was filled twice before, so the answer must come from the present model and not
    // from rows left by an earlier call.
    EXPECT_FALSE(adding.InitMapTable(Model(), lobby, QString()));
}
