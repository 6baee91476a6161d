/*
 * Drives two models without a view: the checkable camera tree for playback and the list of record
 * file types. The first test fills the group registry before building the model, then changes
 * check states through setData and reads them back. The second switches one model between its
 * normal and card lists and looks at the rows and texts.
 */
#include "TreeFixture.h"

#include "ui/Tree/PlaybackGroupModel.h"
#include "ui/Tree/RecordFileTypeModel.h"

using namespace Vantic;
using VanticTest::TestModel;

class PlaybackModelsTest : public VanticTest::CTreeTest
{
};

TEST_F(PlaybackModelsTest, AtMostSixteenCamerasAndNoZeroChannel)
{
    // Five groups of the DVR's four analog cameras, and the zero channel in the last.
    for (int group = 0; group < 5; ++group) {
        const CHandle<CGroup> hGroup = GroupMgr()->AddGroup("G" + std::to_string(group));
        // The same four channels go into each group, and two of them are already in Lobby. The
        // limit thus counts checked rows, not distinct channels.
        for (int channel = 0; channel < 4; ++channel)
            hGroup->AddStream(m_channels[size_t(channel)], -1);
        if (group == 4)
            hGroup->AddStream(m_channels[4], -1);
    }
    CPlaybackGroupModel model(m_ui);
    auto tester = TestModel(&model);
    const QModelIndex lobby = model.index(0, 0);
    EXPECT_EQ(lobby.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(model.flags(model.index(0, 0, lobby)) & Qt::ItemIsUserCheckable);

    int checked = 0;
    // Row 0 is the fixture's Lobby, so the new groups sit at rows 1 to 5. Rows 1 to 4 with four
    // cameras each give the 16.
    for (int group = 1; group <= 4; ++group) {
        for (int row = 0; row < 4; ++row) {
            model.setData(model.index(row, 0, model.index(group, 0)), Qt::Checked, Qt::CheckStateRole);
            ++checked;
        }
    }
    ASSERT_EQ(checked, 16);
    const QModelIndex seventeenth = model.index(0, 0, lobby);
    model.setData(seventeenth, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(seventeenth.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model.index(3, 0, model.index(4, 0)).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // The zero channel is refused even below the limit.
    model.setData(model.index(0, 0, model.index(1, 0)), Qt::Unchecked, Qt::CheckStateRole);
    // Unchecking one camera left 15, so the limit cannot be what refuses this row.
    const QModelIndex zero = model.index(4, 0, model.index(5, 0));
    model.setData(zero, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(zero.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST(RecordFileTypeModelTest, NormalAndCardLists)
{
    CRecordFileTypeModel model;
    ASSERT_EQ(model.rowCount(), 12);
    model.OnEnableCard(true);
    ASSERT_EQ(model.rowCount(), 14);
    // Starting with false also takes the model back from the card list set above.
    for (bool card : {false, true}) {
        model.OnEnableCard(card);
        EXPECT_EQ(model.index(0, 0).data(Qt::UserRole).toInt(), 255);
        EXPECT_EQ(model.index(0, 0).data().toString(), "All");
        EXPECT_TRUE(model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_NE(model.index(row, 0).data(Qt::UserRole).toInt(), 5);
    }
    EXPECT_EQ(CRecordFileTypeModel::GetRecordTypeText(3), "Alarm | Motion");
    EXPECT_EQ(CRecordFileTypeModel::GetCardRecordTypeText(2), "Approach Alarm");
    EXPECT_TRUE(CRecordFileTypeModel::GetRecordTypeText(8).isEmpty());
}
