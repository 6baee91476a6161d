// The generic tree model under QAbstractItemModelTester and its edge cases.
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Public/Table/TreeViewModel.h"
#include "ui/Public/Table/UserDataInterface.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTreeView>

// The tester listens to the model's signals and checks its indexes, parents and counts around
// every change. In Fatal mode a violation aborts the process, so much of the checking happens
// without a visible expectation.
TEST(TreeViewModel, StaysConsistentUnderTheModelTester)
{
    CTreeViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(model.insertColumns(0, 3));
    ASSERT_TRUE(model.insertRows(0, 4));
    for (int row = 0; row < 4; ++row) {
        model.setData(model.index(row, 0), QString("row %1").arg(row));
        model.setData(model.index(row, 1), row, Qt::CheckStateRole);
    }
    const QModelIndex parent = model.index(1, 0);
    // Row 1 gets children so that a later removal takes out a whole subtree and not just leaves.
    ASSERT_TRUE(model.insertRows(0, 2, parent));
    model.setData(model.index(0, 0, parent), "child");
    QList<CTreeViewItem*> ready;
    for (int i = 0; i < 3; ++i) {
        auto* item = new CTreeViewItem();
        item->SetData(0, Qt::DisplayRole, QString("ready %1").arg(i));
        ready.append(item);
    }
    // The three prepared items land in rows 2 to 4, and the former rows 2 and 3 move down, which
    // makes 7 rows. The items are not deleted here after the successful insert.
    ASSERT_TRUE(model.InsertItems(2, ready));
    // Removes old row 1 with its two children and the first prepared item, leaving 5 rows. The
    // index kept in parent is stale from here on and is not used again.
    ASSERT_TRUE(model.removeRows(1, 2));
    ASSERT_TRUE(model.insertColumns(1, 1));
    // Three columns plus one inserted make four. Removing two from the front also drops column 0,
    // which carries the tree structure.
    ASSERT_TRUE(model.removeColumns(0, 2));
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// A refused change must return false and emit nothing, because views would act on an announced
// change that never happens. Bad positions, empty counts and ranges that overrun are covered.
TEST(TreeViewModel, RefusedPositionsChangeAndAnnounceNothing)
{
    CTreeViewModel model;
    model.insertColumns(0, 2);
    model.insertRows(0, 2);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    // With two rows, position 2 would still be an append, so 3 is the first position that is too
    // far.
    EXPECT_FALSE(model.insertRows(3, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    EXPECT_FALSE(model.insertRows(0, 0));
    // Row 1 exists but row 2 does not. The range is refused as a whole instead of being cut to the
    // part that exists.
    EXPECT_FALSE(model.removeRows(1, 2));
    EXPECT_FALSE(model.insertColumns(3, 1));
    EXPECT_FALSE(model.removeColumns(1, 2));
    auto* orphan = new CTreeViewItem();
    EXPECT_FALSE(model.InsertItem(orphan, 5));
    // A refused item stays with the caller, who has to delete it.
    delete orphan;
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_FALSE(model.index(0, 0, model.index(0, 1)).isValid());
}

TEST(TreeViewModel, CellsRolesAndFlags)
{
    CTreeViewItem item;
    // Writing to column 5 of an empty item grows it to 6 cells, and the skipped cells 0 to 4 hold
    // no value.
    item.SetData(5, Qt::DisplayRole, "five");
    EXPECT_EQ(item.CellDataCount(), 6);
    for (int column = 0; column < 5; ++column)
        EXPECT_FALSE(item.GetData(column, Qt::DisplayRole).isValid());
    // The display and edit roles share one value. It is checked in both directions, writing
    // through one role and reading through the other.
    item.SetData(1, Qt::EditRole, "edited");
    EXPECT_EQ(item.GetData(1, Qt::DisplayRole).toString(), "edited");
    item.SetData(2, Qt::DisplayRole, "shown");
    EXPECT_EQ(item.GetData(2, Qt::EditRole).toString(), "shown");
    EXPECT_FALSE(item.SetData(-1, Qt::DisplayRole, "x"));

    const Qt::ItemFlags flags = item.GetFlags(0);
    EXPECT_TRUE(flags & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(flags & Qt::ItemIsEditable);
    item.SetFlag(0, Qt::ItemIsEditable, true);
    EXPECT_TRUE(item.GetFlags(0) & Qt::ItemIsEditable);
    // The flags can also be read through a data role, and that must give the same bits as the
    // getter.
    EXPECT_EQ(item.GetData(0, ItemRole::ItemFlagsRole).toInt(), int(item.GetFlags(0)));
}

TEST(TreeViewModel, EqualValueStillAnnouncesAndHeaderAlignment)
{
    CTreeViewModel model;
    model.insertColumns(0, 1);
    model.insertRows(0, 1);
    model.setData(model.index(0, 0), "same");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The value does not change, yet dataChanged is emitted, so listeners cannot take the signal
    // as proof of a new value.
    model.setData(model.index(0, 0), "same");
    EXPECT_EQ(changed.count(), 1);
    // Section 7 does not exist, but the alignment is the same for every section and needs no
    // stored header data.
    EXPECT_EQ(model.headerData(7, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    // Removing the last column removes every row.
    model.removeColumns(0, 1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(TreeViewModel, InsertedRowsExpandOnlyThroughInsertRows)
{
    QTreeView view;
    // The model is a child of the view, which therefore deletes it.
    auto* model = new CTreeViewModel(&view);
    view.setModel(model);
    model->insertColumns(0, 1);
    model->insertRows(0, 2);
    for (int row = 0; row < 2; ++row)
        model->insertRows(0, 1, model->index(row, 0));
    // The parent of a top-level index is the invalid root index, so these three rows go to the top
    // level and make five there.
    model->insertRows(0, 3, model->index(0, 0).parent());
    // insertRows expands the first inserted row only.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QList<CTreeViewItem*> items{new CTreeViewItem(), new CTreeViewItem(), new CTreeViewItem()};
    ASSERT_TRUE(model->InsertItems(2, items));
    // The batch is announced once, with first row 2 and last row 4, and not once for each item.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);
    EXPECT_FALSE(view.isExpanded(model->index(2, 0)));
}

// An invalid value has two effects. For a known key it removes the entry, and for an unknown key
// it adds an entry that holds the invalid value.
TEST(UserDataInterface, InvalidValueRemovesOrAddsAnEntry)
{
    CUserDataInterface data;
    data.SetData("a", 0);
    data.SetData(QVariant(), 0);
    EXPECT_EQ(data.Count(), 0);
    data.SetData(QVariant(), 5);
    EXPECT_EQ(data.Count(), 1);
    EXPECT_FALSE(data.GetData(5).isValid());
    data.SetData(3, 7);
    data.SetData(4, 7);
    EXPECT_EQ(data.GetData(7).toInt(), 4);
    // Key 5 with its invalid value and key 7 are left. The second write to key 7 replaced the
    // first instead of adding to it.
    EXPECT_EQ(data.Count(), 2);
}
