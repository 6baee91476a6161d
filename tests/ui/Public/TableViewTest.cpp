// Table view rows and cells, button cells, header check box, tree check propagation,
// and the cell editors the delegate chooses.
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/Table/HeaderView.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TableDelegate.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/Table/TreeView.h"
#include "ui/Public/Table/TreeViewModel.h"
#include "ui/Public/Table/UserDataInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// The click goes to the viewport, because an item view takes mouse input there and visualRect() is
// in viewport coordinates. The cell must lie inside the visible area, so tests size and show the
// view before they call this.
void ClickCell(CTableView& view, int row, int column, Qt::MouseButton button = Qt::LeftButton)
{
    const QRect rect = view.visualRect(view.GetIndex(row, column));
    QTest::mouseClick(view.viewport(), button, {}, rect.center());
}

} // namespace

// Rows append at the end and return their index, so the fourth append gives 3. Positions past the
// end are refused without changing the table.
TEST(TableView, RowsAndCells)
{
    CTableView view;
    view.SetHeaderLabels({"Name", "Address"});
    EXPECT_EQ(view.AppendRow(), 0);
    view.AppendRow();
    view.AppendRow();
    EXPECT_EQ(view.AppendRow(), 3);
    // With four rows, 7 is beyond the append position. The refusal is reported as -1, and the row
    // count below stays 4.
    EXPECT_EQ(view.InsertRow(7), -1);
    EXPECT_EQ(view.RowCount(), 4);

    // Two labels make columns 0 and 1. Writing to column 2, the one right after the last, adds
    // that column, while writing to column 5 would leave a gap and is ignored.
    view.SetItemText(0, 2, "third column");
    EXPECT_EQ(view.model()->columnCount(), 3);
    EXPECT_EQ(view.GetItemText(0, 2), "third column");
    // The text of a cell is also served as its tool tip, although only the text was set.
    EXPECT_EQ(view.GetItemData(0, 2, Qt::ToolTipRole).toString(), "third column");
    view.SetItemText(0, 5, "too far");
    EXPECT_EQ(view.model()->columnCount(), 3);
    EXPECT_EQ(view.GetItemText(0, 5), QString());
    // Row 9 does not exist, so the getters answer with empty flags and an invalid variant.
    EXPECT_EQ(view.GetItemFlags(9, 0), Qt::NoItemFlags);
    EXPECT_FALSE(view.GetItemData(9, 0, Qt::DisplayRole).isValid());
}

// Measures the real row height in a shown window, first with row lines and then without, so the
// room for the line is checked against the laid-out view and not against a size hint.
TEST(TableView, RowLinesGetRoomBelowTheTextAndCheckBox)
{
    CTableView view;
    view.SetHeaderLabels({"Camera"});
    view.SetItemText(view.AppendRow(), 0, "DVR-Lobby_Camera01");
    view.SetItemCheckState(0, 0, false);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QModelIndex index = view.GetIndex(0, 0);
    // The text (descenders included) and the check box end above the line's pixel row.
    const int rowHeight = view.visualRect(index).height();
    // The row must exceed both the font height and the check box height by at least 2 pixels.
    // Whichever of the two is taller decides the height, so both are checked.
    EXPECT_GE(rowHeight, QFontMetrics(view.font()).height() + 2);
    EXPECT_GE(rowHeight, view.style()->pixelMetric(QStyle::PM_IndicatorHeight) + 2);
    // Without lines the rows keep their content's height.
    view.SetRowLineVisible(false);
    // Item views may postpone their layout. Doing it now makes the next visualRect() reflect the
    // hidden lines and not the earlier height.
    view.doItemsLayout();
    EXPECT_EQ(view.visualRect(index).height(), rowHeight - CTableDelegate::kRowLineRoom);
}

// Counts three signals over a full click, a press and release on different cells, and a right
// click. The counters accumulate, so each block expects the earlier totals plus its own.
TEST(TableView, ButtonCellSignals)
{
    CTableView view;
    view.SetHeaderLabels({"Name", "Action"});
    view.resize(400, 200);
    view.show();
    for (int row = 0; row < 2; ++row) {
        view.AppendRow();
        view.SetItemButton(row, 1, "Open", QIcon());
    }
    // The spies are created after the rows are filled, so the counts come from the mouse alone.
    QSignalSpy pressed(&view, &CTableView::PressedBtn);
    QSignalSpy clicked(&view, &CTableView::ClickedBtn);
    QSignalSpy released(&view, &CTableView::SignalClickRelease);

    ClickCell(view, 0, 1);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(released.count(), 1);

    // Press on one button cell, release on another: no click.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.GetIndex(0, 1)).center());
    // The release lands one row lower. It is still reported, so released goes to 2 and pressed to
    // 2, but clicked stays at 1 because the two cells differ.
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {},
                        view.visualRect(view.GetIndex(1, 1)).center());
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(released.count(), 2);

    // The right button adds only a release: pressed and clicked keep their totals and released
    // goes from 2 to 3.
    ClickCell(view, 0, 1, Qt::RightButton);
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(released.count(), 3);
}

// The header state is derived from the rows. With three rows, one checked gives 1 (partially
// checked), three give 2 (checked), and an emptied table gives 0.
TEST(TableView, HeaderCheckBoxFollowsTheRows)
{
    CTableView view;
    view.SetHeaderLabels({"  Name", "Type"});
    ASSERT_TRUE(view.SetHeaderCheckState(0, false));
    // Once the column has its check box, the leading blanks of the label are gone from the header
    // text.
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "Name");
    for (int row = 0; row < 3; ++row) {
        view.AppendRow();
        view.SetItemCheckState(row, 0, false);
    }
    // Spying starts after the unchecked rows are in place, so the first recorded signal is the
    // change from none checked to some checked.
    QSignalSpy headerState(&view, &CTableView::SignalHeaderCheckStateChanged);
    view.SetItemCheckState(0, 0, true);
    ASSERT_EQ(headerState.count(), 1);
    EXPECT_EQ(headerState.last().at(0).toInt(), 1);
    view.SetItemCheckState(1, 0, true);
    view.SetItemCheckState(2, 0, true);
    EXPECT_EQ(headerState.last().at(0).toInt(), 2);
    view.ClearAll();
    EXPECT_EQ(headerState.last().at(0).toInt(), 0);
}

// The opposite direction to the previous test: a click on the header box writes the checked state
// into the rows.
TEST(TableView, HeaderClickChecksEveryRow)
{
    CTableView view;
    view.SetHeaderLabels({"Name"});
    view.SetHeaderCheckState(0, false);
    for (int row = 0; row < 2; ++row) {
        view.AppendRow();
        view.SetItemCheckState(row, 0, false);
    }
    view.resize(300, 200);
    view.show();
    // grab() renders the header at once, without waiting for the event loop, before the check box
    // rectangle is read.
    view.Header()->grab();
    const QRect box = view.Header()->CheckBoxRect();
    // A null rectangle would put the click at a meaningless point, so the test stops here instead
    // of failing later on the row states.
    ASSERT_FALSE(box.isNull());
    QTest::mouseClick(view.Header()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(view.GetItemData(0, 0, Qt::CheckStateRole).toInt(), 2);
    EXPECT_EQ(view.GetItemData(1, 0, Qt::CheckStateRole).toInt(), 2);
}

TEST(TableView, ReplacingTheModelDeletesTheDefaultOne)
{
    CTableView view;
    // A QPointer turns null when its object is destroyed, which makes the deletion of the default
    // model observable.
    QPointer<CTreeViewModel> defaultModel = view.DefaultModel();
    QStandardItemModel other;
    view.setModel(&other);
    EXPECT_TRUE(defaultModel.isNull());
    // With a foreign model set, ClearAll() must cope without the deleted default model and must
    // leave the foreign one in place.
    view.ClearAll();
    EXPECT_EQ(view.model(), &other);
}

// The same click is made twice on an editable cell. Only the hand cursor setting differs, so an
// editor that appears comes from that setting.
TEST(TableView, HandCursorEditsOnASingleClick)
{
    CTableView view;
    view.SetHeaderLabels({"Name"});
    view.AppendRow();
    view.SetItemText(0, 0, "cam");
    view.SetItemFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    view.resize(300, 200);
    view.show();
    ClickCell(view, 0, 0);
    // An open text editor would be a QLineEdit below the view, so finding none means that the
    // first click did not start editing.
    EXPECT_EQ(view.findChild<QLineEdit*>(), nullptr);
    view.SetHandCursor(true);
    ClickCell(view, 0, 0);
    EXPECT_NE(view.findChild<QLineEdit*>(), nullptr);
}

// The cell's text is not among its choices, so the editor has to offer it as an additional entry
// and store it with the choices.
TEST(TableDelegate, ComboCellKeepsAnExtraChoice)
{
    CTableView view;
    view.SetHeaderLabels({"Choice"});
    view.AppendRow();
    QList<CUserDataInterface> choices;
    // Each choice keeps its text under key 0.
    for (const char* text : {"A", "B"}) {
        CUserDataInterface choice;
        choice.SetData(QString(text), 0);
        choices.append(choice);
    }
    view.SetItemData(0, 0, QVariant::fromValue(choices), ItemRole::ComboChoicesRole);
    view.SetItemText(0, 0, "C");
    view.SetItemFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    view.resize(300, 200);
    view.show();
    const QModelIndex index = view.GetIndex(0, 0);
    QSignalSpy comboChanged(&view, &CTableView::SignalComboBoxTextChanged);
    QSignalSpy editFinished(&view, &CTableView::SignalEditingFinished);
    auto* delegate = qobject_cast<CTableDelegate*>(view.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QStyleOptionViewItem option;
    // The first pass finds A and B and adds C, which makes 3 entries, then picks index 1, which is
    // B. The second pass starts from B, already in the list, so the count must stay at 3 and not
    // grow again.
    for (int pass = 0; pass < 2; ++pass) {
        // The unique_ptr deletes the editor at the end of each pass, and a deleted widget removes
        // itself from its parent, so the viewport does not delete it a second time.
        std::unique_ptr<QWidget> editor(delegate->createEditor(view.viewport(), option, index));
        auto* combo = qobject_cast<QComboBox*>(editor.get());
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), view.GetItemText(0, 0));
        combo->setCurrentIndex(1);
        delegate->setModelData(combo, view.model(), index);
    }
    EXPECT_EQ(view.GetItemText(0, 0), "B");
    EXPECT_EQ(
        index.data(ItemRole::ComboChoicesRole).value<QList<CUserDataInterface>>().size(), 3);
    // One signal comes from each setModelData() call, although the second pass writes B over B.
    EXPECT_EQ(comboChanged.count(), 2);
    // Combo cells report through their own signal and not through the one for finished editing.
    EXPECT_EQ(editFinished.count(), 0);
}

// A byte limit stored on a cell gives its editor a validator, and a cell without a limit gets a
// plain editor.
TEST(TableDelegate, TextCellValidatorFromRoles)
{
    CTableView view;
    view.SetHeaderLabels({"Name"});
    view.AppendRow();
    view.SetItemMaxBytes(0, 0, 32);
    CTableDelegate delegate;
    QStyleOptionViewItem option;
    // Declared before the editors, so they are destroyed first. In the opposite order the parent
    // would delete them and the smart pointers would delete them again.
    QWidget parent;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, view.GetIndex(0, 0)));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->validator(), nullptr);
    // Thirty-three ASCII letters are one byte over the limit of 32. The check accepts either
    // non-acceptable state, since both keep the text from being valid.
    QString text(33, 'a');
    int position = 33;
    EXPECT_NE(edit->validator()->validate(text, position), QValidator::Acceptable);

    view.AppendRow();
    std::unique_ptr<QWidget> plain(delegate.createEditor(&parent, option, view.GetIndex(1, 0)));
    EXPECT_EQ(qobject_cast<QLineEdit*>(plain.get())->validator(), nullptr);
}

// A value under the date-time role selects the editor type. Committing stores the full value back
// under that role and writes a shorter text for display.
TEST(TableDelegate, DateTimeCellStoresTheValueAndShowsTheDate)
{
    CTableView view;
    view.SetHeaderLabels({"Start"});
    view.AppendRow();
    const QModelIndex index = view.GetIndex(0, 0);
    view.SetItemData(0, 0, QDateTime(QDate(2012, 1, 1), QTime(0, 0)),
                     ItemRole::DateTimeEditorRole);
    CTableDelegate delegate;
    QStyleOptionViewItem option;
    QWidget parent;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, index));
    auto* edit = qobject_cast<CDateTimeEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    edit->setDateTime(QDateTime(QDate(2012, 3, 5), QTime(14, 30)));
    delegate.setModelData(edit, view.model(), index);
    // The time 14:30 survives in the role, while the cell text below shows the date alone. Code
    // that needs the time must read the role and not the text.
    EXPECT_EQ(index.data(ItemRole::DateTimeEditorRole).toDateTime(),
              QDateTime(QDate(2012, 3, 5), QTime(14, 30)));
    EXPECT_EQ(view.GetItemText(0, 0), "2012-03-05");
}

// Builds one top-level row with three children, all with an unchecked box, before each test. The
// view is a member, so every test starts with a fresh tree.
class TreeCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.SetHeaderLabels({"Name", "Info"});
        parent = view.InsertRowAfter(QModelIndex());
        view.SetItemCheckState(parent, false);
        for (int i = 0; i < 3; ++i) {
            model()->insertRow(i, parent);
            view.SetItemCheckState(model()->index(i, 0, parent), false);
        }
    }
    QAbstractItemModel* model() { return view.model(); }
    // toInt() gives 0 both for an unchecked box and for a cell without any check state, so a test
    // that must tell them apart has to look at isValid().
    int State(const QModelIndex& index) { return index.data(Qt::CheckStateRole).toInt(); }

    CTreeView view;
    // A plain index, not a persistent one. It stays usable because the tests only add rows below
    // it and never insert or remove rows at the top level.
    QModelIndex parent;
};

// One of three children checked makes the parent partial (1), all three make it checked (2), and
// unchecking one brings it back to partial. The siblings are not touched on the way.
TEST_F(TreeCheckTest, ChildrenDriveTheParent)
{
    view.SetItemCheckState(model()->index(0, 0, parent), true);
    EXPECT_EQ(State(parent), 1);
    EXPECT_EQ(State(model()->index(1, 0, parent)), 0);
    view.SetItemCheckState(model()->index(1, 0, parent), true);
    view.SetItemCheckState(model()->index(2, 0, parent), true);
    EXPECT_EQ(State(parent), 2);
    view.SetItemCheckState(model()->index(2, 0, parent), false);
    EXPECT_EQ(State(parent), 1);
}

// Checking the parent reaches the children that have a check box. A child without one must not
// gain one, and states in other columns must not feed back.
TEST_F(TreeCheckTest, TopLevelRowDrivesItsChildrenOnlyInColumnZero)
{
    // This fourth child never gets a check state. It neither receives one from the parent nor
    // keeps the parent from being fully checked.
    model()->insertRow(3, parent);
    view.SetItemCheckState(parent, true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(State(model()->index(i, 0, parent)), 2);
    EXPECT_FALSE(model()->index(3, 0, parent).data(Qt::CheckStateRole).isValid());
    // An unchecked state in column 1 would make the parent partial if that column took part. The
    // parent stays at 2.
    model()->setData(model()->index(0, 1, parent), 0, Qt::CheckStateRole);
    EXPECT_EQ(State(parent), 2);
}

TEST(TreeView, ExpandStateAndInsertRowAfter)
{
    CTreeView view;
    EXPECT_EQ(view.GetExpandState(), 0);
    // An invalid index stands for no preceding row, so the row becomes the first one at the top
    // level.
    const QModelIndex first = view.InsertRowAfter(QModelIndex());
    EXPECT_EQ(first.row(), 0);
    EXPECT_EQ(first.column(), 0);
    // No labels were set, so the insertion itself had to provide the first column. Without a
    // column the returned index could not be valid.
    EXPECT_EQ(view.model()->columnCount(), 1);
}
