// The import group tree: group limits, removal neighbours and camera moves.
#include "DeviceManageFixture.h"

#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/ImportView/ImportGroupWidget.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/GroupTreeView.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"

#include "support/UiProbes.h"

#include <QMenu>

using namespace VanticTest;
using Vantic::CharArrayToQString;

namespace {

class ImportGroupWidgetTest : public CDeviceManageTest
{
protected:
    static CGroupModel* Groups()
    {
        return dynamic_cast<CGroupModel*>(CModelMgr::GetInstance()->GetModel(MODEL_GROUP));
    }
    // A listed group holding one entry per channel of a new foreign device.
    Vantic::CHandle<Vantic::CGroup> Group(const std::string& name, int cameras,
                                          unsigned short port)
    {
        Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->AddGroup(name);
        if (hGroup.Empty())
            return hGroup;
        Groups()->AddGroup(hGroup);
        if (cameras > 0) {
            Vantic::CHandle<Vantic::CDevice> hDevice =
                DeviceMgr()->AddForeign(name + "cam", "127.0.0.1", port, "admin", "x", 1, cameras);
            std::vector<Vantic::CHandle<Vantic::CChannel>> channels;
            hDevice->GetChannels(channels);
            for (const auto& hChannel : channels)
                hGroup->AddStream(hChannel, -1);
        }
        const int row = Groups()->FindGroupRow(hGroup);
        WaitUntil([&]() { return Groups()->rowCount(Groups()->index(row, 0)) == cameras; });
        return hGroup;
    }
    static QStringList Names(const Vantic::CHandle<Vantic::CGroup>& hGroup)
    {
        QStringList names;
        std::vector<Vantic::CHandle<Vantic::CStream>> streams;
        hGroup->GetStreams(streams);
        for (const auto& hStream : streams)
            names << CharArrayToQString(hStream->GetStreamInfo().Name);
        return names;
    }
    static void Select(CImportGroupWidget& widget, const QModelIndexList& indexes)
    {
        QItemSelectionModel* pSelection = widget.GroupView()->selectionModel();
        pSelection->clear();
        for (const QModelIndex& index : indexes)
            pSelection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Answers every question box with Confirm or Cancel, noting its text.
    static CModalDriver::Handler Answer(bool confirm, QStringList* questions)
    {
        return [confirm, questions](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            *questions << pBox->GetText();
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        };
    }
    static QModelIndex Camera(int groupRow, int row)
    {
        return Groups()->index(row, 0, Groups()->index(groupRow, 0));
    }
};

TEST_F(ImportGroupWidgetTest, GroupLimitAndNewGroupBecomesCurrent)
{
    CImportGroupWidget widget;
    Vantic::CHandle<Vantic::CGroup> hFirst = widget.CreateGroup("First");
    ASSERT_FALSE(hFirst.Empty());
    EXPECT_EQ(widget.CurrentIndex(), Groups()->index(0, 0));
    // A name in use is refused by the group manager.
    const int eventsBefore = m_pEvents->rowCount();
    EXPECT_TRUE(widget.CreateGroup("First").Empty());
    EXPECT_EQ(EventTexts(eventsBefore + 1).value(0), "Create group failed!");

    for (int i = 1; i < ImportGroup::kMaxGroups; ++i)
        ASSERT_FALSE(GroupMgr()->AddGroup("G" + std::to_string(i)).Empty());
    EXPECT_TRUE(widget.CreateGroup("One too many").Empty());
    EXPECT_EQ(NoticeText(), "Group number already achieved maximum.");
}

TEST_F(ImportGroupWidgetTest, ReorderInsideAGroupPutsTheEntriesBeforeTheAnchor)
{
    Vantic::CHandle<Vantic::CGroup> hGroup = Group("Hall", 4, 9001);
    const QStringList before = Names(hGroup);
    CImportGroupWidget widget;
    Select(widget, {Camera(0, 0)});
    widget.OnDrop(3, 0);
    EXPECT_EQ(Names(hGroup), (QStringList{before[1], before[2], before[0], before[3]}));
    WaitUntil([&]() { return Camera(0, 2).data().toString() == before[0]; });
    EXPECT_EQ(widget.CurrentIndex(), Camera(0, 2));
}

TEST_F(ImportGroupWidgetTest, MovesToAnotherGroupStopAtSixtyFour)
{
    Vantic::CHandle<Vantic::CGroup> hSource = Group("Source", 3, 9002);
    Vantic::CHandle<Vantic::CGroup> hTarget = Group("Target", 62, 9003);
    const QStringList moving = Names(hSource);
    CImportGroupWidget widget;
    Select(widget, {Camera(0, 0), Camera(0, 1), Camera(0, 2)});
    const int eventsBefore = m_pEvents->rowCount();
    widget.OnDrop(62, 1);
    EXPECT_EQ(hTarget->GetStreamCount(), 64);
    EXPECT_EQ(Names(hSource), QStringList{moving[2]});
    // Moved entries take the default name, in their order at the end.
    EXPECT_EQ(Names(hTarget).mid(62), (QStringList{moving[0], moving[1]}));
    EXPECT_EQ(EventTexts(eventsBefore + 1).value(0),
              "Move cameras failed!This group has maximum cameras. The failed cameras(s) "
              "are:\n" + moving[2]);
}

TEST_F(ImportGroupWidgetTest, MovingAChannelTheTargetHoldsRenamesTheTargetsEntry)
{
    Vantic::CHandle<Vantic::CGroup> hSource = Group("Left", 1, 9004);
    Vantic::CHandle<Vantic::CGroup> hTarget = Group("Right", 0, 9005);
    Vantic::CHandle<Vantic::CStream> hHeld = hTarget->AddStream(hSource->GetStreamAt(0)->GetChannel(), -1);
    ASSERT_TRUE(hHeld->SetName("renamed by hand"));
    WaitUntil([&]() { return Groups()->rowCount(Groups()->index(1, 0)) == 1; });
    CImportGroupWidget widget;
    Select(widget, {Camera(0, 0)});
    CModalDriver driver;
    widget.OnDrop(1, 1);
    EXPECT_EQ(hSource->GetStreamCount(), 0);
    EXPECT_EQ(Names(hTarget), QStringList{"Leftcam_" + CharArrayToQString(
                                                           hHeld->GetChannel()->GetChannelInfo()->Name)});
    EXPECT_TRUE(driver.m_texts.isEmpty());
}

TEST_F(ImportGroupWidgetTest, RemovalLeavesTheNeighbourCurrent)
{
    Group("A", 1, 9006);
    Group("B", 0, 9007);
    Group("C", 0, 9008);
    CImportGroupWidget widget;
    QStringList questions;
    CModalDriver driver(Answer(true, &questions));
    // The only entry of a group: the group becomes current.
    Select(widget, {Camera(0, 0)});
    widget.OnDelSelectedRows();
    EXPECT_EQ(GroupMgr()->GetGroupByName("A")->GetStreamCount(), 0);
    EXPECT_EQ(widget.CurrentIndex(), Groups()->index(0, 0));
    // Groups at rows 0 and 2 leave row 1.
    Select(widget, {Groups()->index(0, 0), Groups()->index(2, 0)});
    widget.OnDelSelectedRows();
    EXPECT_EQ(questions.last(), "Are you sure want to delete?");
    WaitUntil([&]() { return Groups()->rowCount() == 1; });
    ASSERT_EQ(Groups()->rowCount(), 1);
    EXPECT_EQ(Groups()->GetGroup(0), GroupMgr()->GetGroupByName("B"));
    EXPECT_EQ(widget.CurrentIndex().row(), 0);
}

} // namespace

TEST_F(ImportGroupWidgetTest, RemovingGroupsAsksAboutUseWhicheverSelectedGroupIsInUse)
{
    Vantic::CHandle<Vantic::CGroup> hBusy = Group("A", 1, 9006);
    Group("B", 0, 9007);
    std::vector<Vantic::CHandle<Vantic::CStream>> streams;
    hBusy->GetStreams(streams);
    ASSERT_EQ(streams.size(), 1u);
    const int streamLsh = streams[0]->GetStreamInfo().LSH;
    ASSERT_TRUE(Vantic::CPreviewMgr::GetInstance()->AddPlaybackStream(streams[0]));
    CImportGroupWidget widget;
    QStringList questions;
    CModalDriver driver(Answer(false, &questions));
    // The busy group is the first of the selection, not the last.
    Select(widget, {Groups()->index(0, 0), Groups()->index(1, 0)});
    widget.OnDelSelectedRows();
    Vantic::CPreviewMgr::GetInstance()->RemovePlaybackStream(streamLsh);
    EXPECT_EQ(questions, QStringList{"There is some camera at preview or playback in this group. "
                                     "Are you sure want to delete?"});
    EXPECT_EQ(Groups()->rowCount(), 2);
}

TEST_F(ImportGroupWidgetTest, RenamingCamerasOfTwoGroupsLogsEachUnderItsOwnGroup)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("D", "DVR-1");
    ASSERT_TRUE(hDevice->Login());
    std::vector<Vantic::CHandle<Vantic::CChannel>> channels;
    hDevice->GetChannels(channels);
    ASSERT_GE(channels.size(), 2u);
    Vantic::CHandle<Vantic::CGroup> hFirst = Group("A", 0, 0);
    Vantic::CHandle<Vantic::CGroup> hSecond = Group("B", 0, 0);
    hFirst->AddStream(channels[0], -1)->SetName("old one");
    hSecond->AddStream(channels[1], -1)->SetName("old two");
    WaitUntil([&]() { return Groups()->rowCount(Groups()->index(1, 0)) == 1; });
    CImportGroupWidget widget;
    CModalDriver driver;
    const size_t logsBefore = WrittenOperationLogRows().size();
    Select(widget, {Camera(0, 0), Camera(1, 0)});
    QAction* pUpdate = nullptr;
    for (QAction* pAction : widget.CameraMenu()->actions())
        if (pAction->text() == "Update Camera Name")
            pUpdate = pAction;
    ASSERT_NE(pUpdate, nullptr);
    pUpdate->trigger();
    Settle(&widget);

    EXPECT_TRUE(driver.m_texts.isEmpty()) << driver.m_texts.join('|').toStdString();
    const QString prefix = "D_";
    EXPECT_TRUE(Names(hFirst).first().startsWith(prefix));
    EXPECT_TRUE(Names(hSecond).first().startsWith(prefix));
    const std::vector<Vantic::tagOperationLogData> rows = WrittenOperationLogRows();
    std::map<int, int> groupOfStream;
    for (size_t i = logsBefore; i < rows.size(); ++i)
        if (rows[i].LogType == ImportGroup::OplogModifyCamera)
            groupOfStream[rows[i].StreamLSH] = rows[i].GroupLSH;
    std::vector<Vantic::CHandle<Vantic::CStream>> first;
    std::vector<Vantic::CHandle<Vantic::CStream>> second;
    hFirst->GetStreams(first);
    hSecond->GetStreams(second);
    const std::map<int, int> expected{
        {first[0]->GetStreamInfo().LSH, hFirst->GetGroupInfo()->LSH},
        {second[0]->GetStreamInfo().LSH, hSecond->GetGroupInfo()->LSH}};
    EXPECT_EQ(groupOfStream, expected);
}
