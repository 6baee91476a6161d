/*
 * Checks the two flat combo-box lists that are fed from a group tree: one lists the groups, the
 * other the cameras of one chosen group. Each test builds a CGroupModel, sets it as the source of
 * a combo model, and then changes groups or cameras. A change made on a worker thread reaches the
 * combo through the tree, so the test waits for it. A change made directly on the tree is checked
 * at once.
 */
#include "TreeFixture.h"

#include "ui/Tree/GroupComboModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/StreamComboModel.h"

using namespace Vantic;
using VanticTest::OnWorkerThread;
using VanticTest::TestModel;
using VanticTest::WaitUntil;

class ComboModelsTest : public VanticTest::CTreeTest
{
protected:
    void SetUp() override
    {
        CTreeTest::SetUp();
        m_hYard = GroupMgr()->AddGroup("Yard");
        m_hGate = GroupMgr()->AddGroup("Gate");
        // The yard gets a camera outside the lobby, so the camera list has a foreign one to
        // ignore; the gate stays empty.
        m_hYard->AddStream(m_channels[2], -1);
    }
    static QStringList Texts(const QStandardItemModel& model)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, 0).data().toString();
        return texts;
    }

    CHandle<CGroup> m_hYard;
    CHandle<CGroup> m_hGate;
};

TEST_F(ComboModelsTest, GroupListFollowsTheTree)
{
    CGroupModel tree(m_ui);
    GroupComboModel groups(true);
    auto tester = TestModel(&groups);
    EXPECT_FALSE(groups.SetSourceModel(nullptr));
    ASSERT_TRUE(groups.SetSourceModel(&tree));
    EXPECT_EQ(Texts(groups), QStringList({"All Group", "Lobby", "Yard", "Gate"}));
    EXPECT_EQ(groups.index(0, 0).data(Qt::UserRole).toInt(), -1);
    // Combo row 2 is tree row 1, because the leading "All Group" row shifts the groups by one.
    EXPECT_EQ(groups.index(2, 0).data(Qt::UserRole).toInt(), m_hYard->GetGroupInfo()->LSH);

    OnWorkerThread([&]() { m_hYard->SetName("Back yard"); });
    ASSERT_TRUE(WaitUntil([&]() { return groups.index(2, 0).data().toString() == "Back yard"; }));
    EXPECT_EQ(groups.index(2, 0).data(Qt::ToolTipRole).toString(), "Back yard");

    const CHandle<CGroup> hNew = GroupMgr()->AddGroup("New");
    // The registry may announce this group too, but the list must show "New" once.
    tree.AddGroup(hNew);
    EXPECT_EQ(Texts(groups), QStringList({"All Group", "Lobby", "Back yard", "Gate", "New"}));
    EXPECT_EQ(groups.index(4, 0).data(Qt::UserRole).toInt(), hNew->GetGroupInfo()->LSH);

    // Two neighbouring rows at once.
    tree.removeRows(1, 2);
    // Tree rows 1 and 2 are the yard and the gate, which are rows 2 and 3 in the combo.
    EXPECT_EQ(Texts(groups), QStringList({"All Group", "Lobby", "New"}));
}

TEST_F(ComboModelsTest, CameraListFollowsItsGroupOnly)
{
    CGroupModel tree(m_ui);
    StreamComboModel cameras(true);
    auto tester = TestModel(&cameras);
    // A group row of -1 is accepted and means no group, which leaves the leading row alone.
    EXPECT_TRUE(cameras.SetSourceModel(&tree, -1));
    EXPECT_EQ(Texts(cameras), QStringList({"All Camera"}));
    // The tree has three groups in rows 0 to 2, so 3 is the first row out of range.
    EXPECT_FALSE(cameras.SetSourceModel(&tree, 3));
    ASSERT_TRUE(cameras.SetSourceModel(&tree, 0));
    ASSERT_EQ(cameras.rowCount(), 3);
    const std::vector<CHandle<CStream>> lobby = tree.GetGroupStreams(0);
    EXPECT_EQ(cameras.index(1, 0).data(Qt::UserRole).toInt(), lobby[0]->GetStreamInfo().LSH);

    // Another group's camera renamed: nothing here; one of ours: its row.
    const CHandle<CStream> hYardCamera = tree.GetGroupStreams(1).front();
    OnWorkerThread([&]() {
        // The foreign rename goes first, so waiting for the lobby one gives it time to show up
        // wrongly.
        hYardCamera->SetName("Yard camera");
        lobby[1]->SetName("Lobby camera");
    });
    ASSERT_TRUE(WaitUntil([&]() { return cameras.index(2, 0).data().toString() == "Lobby camera"; }));
    EXPECT_FALSE(Texts(cameras).contains("Yard camera"));

    // A camera joining the group shows at its row with its key.
    OnWorkerThread([&]() { m_hGroup->AddStream(m_channels[3], -1); });
    ASSERT_TRUE(WaitUntil([&]() { return cameras.rowCount() == 4; }));
    const CHandle<CStream> hAdded = tree.GetGroupStreams(0).back();
    EXPECT_EQ(cameras.index(3, 0).data(Qt::UserRole).toInt(), hAdded->GetStreamInfo().LSH);

    // The chosen group leaves: the copied rows stay and nothing is followed.
    tree.RemoveGroup(m_hGroup);
    // The four rows are "All Camera" and the lobby's three cameras.
    EXPECT_EQ(cameras.rowCount(), 4);
    StreamComboModel plain(false);
    // Without the leading row, a list with no group is empty.
    EXPECT_TRUE(plain.SetSourceModel(&tree, -1));
    EXPECT_EQ(plain.rowCount(), 0);
}
