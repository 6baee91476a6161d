// The copy-to dialog over a real group: which cameras it lists for a user's rights and the
// copy kind, what it returns, and the re-check of the targets at the save.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui_StreamCfgCopy.h"

#include "ui/CameraSettingsDialogs/StreamCfgCopy.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Tree/GroupModel.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"

using namespace VanticTest;
using namespace Vantic;

namespace {

class StreamCfgCopyTest : public CDeviceManageTest
{
protected:
    // The base set-up runs first, then the group is added and looked up in the model. A failed
    // ASSERT in here makes gtest skip the test body, so the tests can use the members without
    // checking them again.
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        m_hGroup = AddFiveCameraGroup(&m_streams);
        ASSERT_FALSE(m_hGroup.Empty());
        m_pGroups = dynamic_cast<CGroupModel*>(m_ui.Models()->GetModel(MODEL_GROUP));
        ASSERT_NE(m_pGroups, nullptr);
        // The group's row and its first camera's child row, as the model shows them.
        ASSERT_TRUE(WaitUntil(
            [&] {
                // Each poll handles pending events, so that rows the model adds through the event
                // loop can appear while this thread waits.
                QCoreApplication::processEvents();
                for (int group = 0; group < m_pGroups->rowCount(); ++group) {
                    const QModelIndex index = m_pGroups->index(group, 0);
                    for (int child = 0; child < m_pGroups->rowCount(index); ++child) {
                        // The row is matched by the stream object, not by its name or by an
                        // assumed row 0.
                        if (m_pGroups->GetStream(group, child).Lock() == m_streams.front().Lock()) {
                            m_group = index;
                            // The tests reach camera i at model row m_nFirstRow + i, so the
                            // group's rows must follow the order of m_streams.
                            m_nFirstRow = child;
                            return true;
                        }
                    }
                }
                return false;
            },
            5000));
    }
    QStringList Listed(const StreamCfgCopy& dialog)
    {
        QStringList names;
        // Form() is called on a non-const dialog, hence the cast; the table is just read.
        auto& table = *const_cast<StreamCfgCopy&>(dialog).Form().m_ptableWidgetStream;
        for (int row = 0; row < table.RowCount(); ++row)
            names << table.GetItemText(row, 0);
        return names;
    }
    QString Name(int index) const
    {
        return m_pGroups->index(m_nFirstRow + index, 0, m_group).data().toString();
    }
    int Lsh(int index) const { return m_streams[std::size_t(index)]->GetStreamInfo().LSH; }

    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
    CGroupModel* m_pGroups = nullptr;
    // A plain QModelIndex is not kept up to date by Qt, so it holds only while the model's rows
    // stay where they are.
    QModelIndex m_group;
    int m_nFirstRow = 0;
};

TEST_F(StreamCfgCopyTest, ListsTheOtherCamerasAndReturnsTheCheckedRows)
{
    StreamCfgCopy dialog(m_ui);
    EXPECT_EQ(dialog.size(), QSize(402, 412));
    // Camera 1 is the copy's source and is left out of its own target list.
    dialog.FillCameras(m_pGroups, m_group, m_nFirstRow + 1, 0);
    EXPECT_EQ(Listed(dialog), (QStringList{Name(0), Name(2), Name(3), Name(4)}));
    CTableView& table = *dialog.Form().m_ptableWidgetStream;
    // With camera 1 left out, table rows 0 to 3 show cameras 0, 2, 3 and 4. Checking table rows 1
    // and 3 therefore picks cameras 2 and 4, and GetCheckedRows() answers with their model rows,
    // not the table's.
    table.SetItemCheckState(1, 0, true);
    table.SetItemCheckState(3, 0, true);
    EXPECT_EQ(dialog.GetCheckedRows(),
              (std::vector<unsigned>{unsigned(m_nFirstRow + 2), unsigned(m_nFirstRow + 4)}));
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Nothing to fill from without a group or a current row.
    StreamCfgCopy empty(m_ui);
    empty.FillCameras(m_pGroups, QModelIndex(), 0, 0);
    empty.FillCameras(m_pGroups, m_group, -1, 0);
    EXPECT_TRUE(Listed(empty).isEmpty());
    EXPECT_TRUE(empty.GetCheckedRows().empty());
}

TEST_F(StreamCfgCopyTest, OnlyCamerasTheUserMayConfigureAreListedAndKeptAtTheSave)
{
    // The operator gets the right on cameras 0, 1 and 3. Camera 0 is the source, and 2 and 4 lack
    // the right, which leaves 1 and 3.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    for (int index : {0, 1, 3})
        ASSERT_TRUE(m_pOperator->Grant(PERMISSION_CAMERA_CONFIG, Lsh(index)));
    StreamCfgCopy dialog(m_ui);
    dialog.FillCameras(m_pGroups, m_group, m_nFirstRow, 0);
    EXPECT_EQ(Listed(dialog), (QStringList{Name(1), Name(3)}));

    // The right on one target goes while its copy waits: the save keeps the other and
    // names the refused one.
    const std::vector<unsigned> chosen{unsigned(m_nFirstRow + 1), unsigned(m_nFirstRow + 3)};
    // Clearing everything and granting camera 1 again takes the right from camera 3, which was
    // chosen while it was still allowed.
    m_pOperator->ClearPermissions();
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_CAMERA_CONFIG, Lsh(1)));
    QStringList refused;
    // The targets go in and come out as model rows, while the refused ones come back as camera
    // names.
    EXPECT_EQ(StreamCfgCopy::RecheckTargets(m_ui, m_pGroups, m_group.row(), chosen, &refused),
              (std::vector<unsigned>{unsigned(m_nFirstRow + 1)}));
    EXPECT_EQ(refused, (QStringList{QString::fromUtf8(m_streams[3]->GetStreamInfo().Name)}));
}

} // namespace
