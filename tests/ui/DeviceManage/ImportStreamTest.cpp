// The camera import page: imports into a group within the limits and their reports.
#include "DeviceManageFixture.h"

#include "ui/ImportView/ImportComboBoxModel.h"
#include "ui/ImportView/ImportDevTree.h"
#include "ui/ImportView/ImportGroupWidget.h"
#include "ui/ImportView/ImportStream.h"
#include "ui/Public/ComboBox/FilterComboBox.h"
#include "ui/Public/PicGroups.h"
#include "ui/Public/PicLabel.h"
#include "ui/Public/PicLabelList.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"

using namespace VanticTest;
using Vantic::CharArrayToQString;

namespace {

// Fixture for the import page tests. A test sets up its groups and devices before it builds the
// page, since the page's combo box and tree are then read by position.
class ImportStreamTest : public CDeviceManageTest
{
protected:
    CGroupModel* Groups()
    {
        return dynamic_cast<CGroupModel*>(m_ui.Models()->GetModel(MODEL_GROUP));
    }
    // A device of another maker with all its channels, listed in the device model.
    Vantic::CHandle<Vantic::CDevice> Foreign(const std::string& name, int channels,
                                             unsigned short port)
    {
        Vantic::CHandle<Vantic::CDevice> hDevice =
            DeviceMgr()->AddForeign(name, "127.0.0.1", port, "admin", "x", 1, channels);
        return hDevice;
    }
    // A listed group holding the channels of a filler device.
    Vantic::CHandle<Vantic::CGroup> FilledGroup(const std::string& name, int cameras)
    {
        // The group is listed before it has any streams, so its camera rows reach the model
        // separately; a test that needs those rows has to wait for them.
        Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->AddGroup(name);
        Groups()->AddGroup(hGroup);
        Vantic::CHandle<Vantic::CDevice> hFiller = Foreign(name + " filler", cameras, 9100);
        std::vector<Vantic::CHandle<Vantic::CChannel>> channels;
        hFiller->GetChannels(channels);
        for (const auto& hChannel : channels)
            hGroup->AddStream(hChannel, -1);
        return hGroup;
    }
    // Builds the report lines for the channels from the zero-based index from onwards. With 8
    // channels and from = 5 it gives three lines, for indexes 5, 6 and 7; from at or past the end
    // gives an empty list.
    static QStringList ChannelLines(const Vantic::CHandle<Vantic::CDevice>& hDevice, size_t from)
    {
        std::vector<Vantic::CHandle<Vantic::CChannel>> channels;
        hDevice->GetChannels(channels);
        QStringList lines;
        const QString name = CharArrayToQString(hDevice->GetDeviceInfoCopy().Name);
        for (size_t i = from; i < channels.size(); ++i)
            lines << name + ": " + CharArrayToQString(channels[i]->GetChannelInfo()->Name);
        return lines;
    }
};

TEST_F(ImportStreamTest, ImportAllOfOneDeviceStopsAtSixtyFourWithTheReport)
{
    // 59 cameras leave room for 5 more before the limit of 64, so an import of 8 is cut in the
    // middle: indexes 0 to 4 go in, 5 to 7 are reported.
    Vantic::CHandle<Vantic::CGroup> hGroup = FilledGroup("Lobby", 59);
    Foreign("Other", 2, 9101);
    Vantic::CHandle<Vantic::CDevice> hEight = Foreign("Eight", 8, 9102);
    CImportStream page(m_ui);
    page.GroupWidget()->SetCurrentIndex(Groups()->index(0, 0));
    // "All", the filler, "Other", "Eight".
    page.DeviceCombo()->setCurrentIndex(3);
    // Counted just before the click, so that the text read below belongs to this import and not to
    // the setup.
    const int eventsBefore = m_pEvents->rowCount();
    page.OnImportAllBtnClicked();
    EXPECT_EQ(hGroup->GetStreamCount(), 64);
    EXPECT_EQ(EventTexts(eventsBefore + 1).value(0),
              "Import failed! This group has maximum cameras. The failed channel(s) are:\n"
                  + ChannelLines(hEight, 5).join("\n"));
}

TEST_F(ImportStreamTest, ImportSelectFollowsTheAnchorAndReportsWhatExisted)
{
    Vantic::CHandle<Vantic::CGroup> hGroup = FilledGroup("Hall", 2);
    Vantic::CHandle<Vantic::CDevice> hDevice = Foreign("Four", 4, 9103);
    CImportStream page(m_ui);
    page.resize(1200, 800);
    page.show();
    QCoreApplication::processEvents();
    // Two serials, the filler's and that of "Four"; at(1) below is therefore the device with the
    // four tiles.
    ASSERT_EQ(page.DeviceTree()->GroupSerials().size(), 2);
    CPicLabelList* pList = nullptr;
    ASSERT_TRUE(page.DeviceTree()->PictureGroup()->GetPicList(
        page.DeviceTree()->GroupSerials().at(1), &pList));
    QList<CPicLabel*> tiles;
    pList->GetTiles(&tiles);
    ASSERT_EQ(tiles.size(), 4);
    // Tiles 1 and 3 leave a gap, so an import that took neighbouring channels or the first two
    // would show up in the comparison below.
    tiles[1]->SetSelected(true);
    tiles[3]->SetSelected(true);
    // With the first camera entry current the new ones follow it in selection order.
    WaitUntil([&]() { return Groups()->rowCount(Groups()->index(0, 0)) == 2; });
    // The inner index is the group and the outer one its first camera. The two new streams must
    // land at positions 1 and 2, ahead of the filler's second camera, rather than at the end of
    // the group.
    page.GroupWidget()->SetCurrentIndex(Groups()->index(0, 0, Groups()->index(0, 0)));
    page.OnImportSelectBtnClicked();
    std::vector<Vantic::CHandle<Vantic::CChannel>> channels;
    hDevice->GetChannels(channels);
    ASSERT_EQ(hGroup->GetStreamCount(), 4);
    EXPECT_EQ(hGroup->GetStreamAt(1)->GetChannel(), channels[1]);
    EXPECT_EQ(hGroup->GetStreamAt(2)->GetChannel(), channels[3]);
    EXPECT_EQ(NoticeText(), "Import succeed!");

    // The same import once more: both channels are in the group now, so the count stays at 4 and
    // the notice names the reason.
    page.OnImportSelectBtnClicked();
    EXPECT_EQ(hGroup->GetStreamCount(), 4);
    EXPECT_EQ(NoticeText(), "The selected channel(s) are already existed in the group.");
}

TEST_F(ImportStreamTest, ComboModelMirrorsTheDeviceList)
{
    ListDevice("Alpha", "DVR-1");
    CImportComboBoxModel model;
    // The "All" row is there before any source model is set.
    EXPECT_EQ(model.rowCount(), 1);
    ASSERT_TRUE(model.SetSourceModel(Devices()));
    // Setting the same source twice must not double its rows or its updates: a second set of
    // connections would add "Beta" twice and give 4 rows instead of 3.
    ASSERT_TRUE(model.SetSourceModel(Devices()));
    // Added after the source was set, so this row can only arrive by following the device model's
    // changes.
    ListDevice("Beta", "IPC-1");
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.item(0)->text(), "All");
    EXPECT_EQ(model.item(2)->text(), "Beta");
    // Because of "All", a device at source row n sits at combo row n + 1. Deleting "Alpha" at
    // source row 0 takes out combo row 1 and moves "Beta" from 2 to 1.
    DeviceMgr()->DeleteDevice(Devices()->GetDevice(0));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.item(1)->text(), "Beta");
    EXPECT_FALSE(model.SetSourceModel(nullptr));
}

} // namespace
