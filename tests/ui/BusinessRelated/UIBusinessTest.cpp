#include "BusinessFixture.h"

#include "ui/BusinessRelated/UIBusiness.h"

#include "support/SmallDisk.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"

#include <QDir>
#include <QScreen>
#include <QWidget>

using namespace Vantic;
using VanticTest::CBusinessTest;

TEST(UIBusinessTest, DragDataTravelsAsLittleEndianPairs)
{
    QByteArray data;
    PackDragData(5, 7, data);
    EXPECT_EQ(data, QByteArray("\x05\x00\x00\x00\x07\x00\x00\x00", 8));
    int first = 0;
    int second = 0;
    UnpackDragData(data, first, second);
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(5, 7));
    UnpackDragData(data.left(4), first, second);
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(5, -1));
    UnpackDragData(data.left(3), first, second);
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(-1, -1));

    PackDragData(0x12345678, -1, data);
    EXPECT_EQ(data, QByteArray("\x78\x56\x34\x12", 4));
    // A negative first value leaves the second where the first is read.
    PackDragData(-1, 9, data);
    UnpackDragData(data, first, second);
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(9, -1));
}

TEST(UIBusinessTest, SelectedWindowStartsUnset)
{
    CSelectedWindow selected;
    EXPECT_EQ(selected.GetIndex(), -1);
    selected.SetIndex(3);
    EXPECT_EQ(selected.GetIndex(), 3);
}

TEST(UIBusinessTest, PanelBesideItsWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget anchor;
    QWidget panel;
    anchor.setGeometry(screen.x() + 100, screen.y() + 50, 300, 200);
    panel.resize(150, 100);
    PlaceBeside(&anchor, &panel);
    EXPECT_EQ(panel.pos(), QPoint(screen.x() + 402, screen.y() + 50));

    anchor.move(screen.x() + screen.width() - 350, screen.y() + 50);
    PlaceBeside(&anchor, &panel);
    EXPECT_EQ(panel.pos(), QPoint(anchor.x() - 152, screen.y() + 50));
    PlaceBeside(nullptr, &panel);
}

namespace {

class UIBusinessSiteTest : public CBusinessTest
{
};

} // namespace

TEST_F(UIBusinessSiteTest, FreeSpaceOfTheFolderOrWhereItWillBe)
{
    uint64_t capacityBytes = 0;
    uint64_t freeBytes = 0;
    ASSERT_TRUE(GetDriveSpace(m_mediaDir.path(), capacityBytes, freeBytes));
    EXPECT_GT(capacityBytes, 0u);
    // A folder not made yet is measured on the drive it will be made on.
    uint64_t notYetFree = 0;
    EXPECT_TRUE(GetDriveSpace(m_mediaDir.filePath("a/b/c"), capacityBytes, notYetFree));
    EXPECT_FALSE(GetDriveSpace("relative/path", capacityBytes, freeBytes));
    EXPECT_FALSE(GetDriveSpace(QString(), capacityBytes, freeBytes));
    // A small disk of its own mounted below: its own space, not the disk it is mounted on.
    {
        VanticTest::CSmallDisk disk(512);
        if (disk.Mounted()) {
            uint64_t smallCapacity = 0;
            uint64_t smallFree = 0;
            ASSERT_TRUE(GetDriveSpace(disk.FilePath("video/20261229"), smallCapacity, smallFree));
            EXPECT_EQ(smallCapacity, 512u * 1024u);
            EXPECT_LE(smallFree, smallCapacity);
        }
    }

    const int expected = freeBytes >= CAPTURE_SPACE_THRESHOLD_BYTES ? DISK_SPACE_ENOUGH
                                                                      : DISK_SPACE_NOT_ENOUGH;
    EXPECT_EQ(CheckCaptureDiskSpace(Ui()), expected);
    EXPECT_EQ(CheckDriveSpace(m_mediaDir.path(), freeBytes + (uint64_t(1) << 30)),
              DISK_SPACE_NOT_ENOUGH);
    EXPECT_EQ(CheckDriveSpace(m_mediaDir.path(), 1), DISK_SPACE_ENOUGH);
    EXPECT_EQ(CheckVideoDiskSpace(Ui(), "relative"), DISK_SPACE_UNKNOWN);
    EXPECT_EQ(GetCaptureFolder(Ui()), m_mediaDir.filePath("capture"));
    EXPECT_EQ(GetVideoFolder(Ui()), m_mediaDir.filePath("video"));
}

TEST_F(UIBusinessSiteTest, CameraKeysAndNames)
{
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    const tagStreamData stream = hStream->GetStreamInfo();
    CHandle<CGroup> hGroup = GetStreamGroup(Ui(), hStream);
    ASSERT_FALSE(hGroup.Empty());

    int groupLSH = 0;
    int streamLSH = 0;
    int channelLSH = 0;
    ASSERT_TRUE(GetStreamKeys(groupLSH, streamLSH, channelLSH, hStream));
    EXPECT_EQ(groupLSH, stream.GroupLSH);
    EXPECT_EQ(streamLSH, stream.LSH);
    EXPECT_EQ(channelLSH, stream.ChannelLSH);
    int deviceLSH = 0;
    ASSERT_TRUE(GetStreamDeviceAndChannel(deviceLSH, channelLSH, hStream));
    EXPECT_EQ(deviceLSH, hDevice->GetDeviceInfo()->LSH);
    int foundGroup = 0;
    int foundDevice = 0;
    ASSERT_TRUE(FindStreamKeys(Ui(), foundGroup, foundDevice, stream.LSH));
    EXPECT_EQ(foundGroup, stream.GroupLSH);
    EXPECT_EQ(foundDevice, deviceLSH);
    EXPECT_FALSE(GetStreamDeviceAndChannel(deviceLSH, channelLSH, CHandle<CStream>()));
    EXPECT_EQ(deviceLSH, -1);

    EXPECT_EQ(GetGroupStreamName(Ui(), hStream, " / "),
              QString::fromUtf8(hGroup->GetGroupInfo()->Name) + " / "
                  + QString::fromUtf8(stream.Name));
    EXPECT_TRUE(GetGroupStreamName(Ui(), CHandle<CStream>(), "-").isEmpty());
    EXPECT_FALSE(IsZeroChannelStream(hStream));

    CHandle<CChannel> hChannel = hDevice->GetChannelByChannelNo(1);
    ASSERT_TRUE(SetGroupStreamDefaultName(hGroup, hChannel));
    EXPECT_EQ(QString::fromUtf8(hStream->GetStreamInfo().Name),
              QString::fromUtf8(hDevice->GetDeviceInfo()->Name) + "_"
                  + QString::fromUtf8(hChannel->GetChannelInfo()->Name));
    EXPECT_FALSE(SetGroupStreamDefaultName(hGroup, hDevice->GetChannelByChannelNo(3)));
}

TEST_F(UIBusinessSiteTest, GroupsAndCamerasBusyWhilePlayedOrCycling)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CHandle<CGroup> hGroup = GetStreamGroup(Ui(), hStream);
    const int groupLSH = hGroup->GetGroupInfo()->LSH;
    CPreviewMgr* pMgr = CPreviewMgr::GetInstance();
    EXPECT_FALSE(IsGroupBusy(Ui(), hGroup));
    EXPECT_FALSE(IsStreamBusy(Ui(), hStream));
    EXPECT_FALSE(IsGroupBusy(Ui(), CHandle<CGroup>()));
    EXPECT_FALSE(IsStreamBusy(Ui(), CHandle<CStream>()));

    ASSERT_TRUE(pMgr->GetGroupCycling().AddPreviewStream(hStream, 3));
    EXPECT_TRUE(IsGroupBusy(Ui(), hGroup));
    EXPECT_TRUE(IsStreamBusy(Ui(), hStream));
    EXPECT_FALSE(IsGroupCycling(Ui(), hGroup));
    pMgr->GetGroupCycling().RemovePreviewStream(hStream->GetStreamInfo().LSH);
    EXPECT_FALSE(IsStreamBusy(Ui(), hStream));

    pMgr->GetGroupCycling().AddGroupCycling(groupLSH, {20, 0});
    EXPECT_TRUE(IsGroupCycling(Ui(), hGroup));
    EXPECT_TRUE(IsGroupBusy(Ui(), hGroup));
    EXPECT_TRUE(IsStreamBusy(Ui(), hStream));
    pMgr->GetGroupCycling().RemoveGroupCycling(groupLSH);
    EXPECT_FALSE(IsGroupBusy(Ui(), hGroup));
}

TEST_F(UIBusinessSiteTest, PlayWindowFlagsComeFromThePreviewedCamerasChannel)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    EXPECT_FALSE(IsPlayWndAutoTurn(nullptr));
    EXPECT_FALSE(IsPlayWnd3DPosition(&preview)); // no camera yet

    preview.SetStream(hStream);
    CHandle<CChannel>& hChannel = hStream->GetChannel();
    ASSERT_FALSE(hChannel.Empty());
    EXPECT_FALSE(IsPlayWndAutoTurn(&preview));
    hChannel->SetAutoTurn(true);
    EXPECT_TRUE(IsPlayWndAutoTurn(&preview));
    EXPECT_FALSE(IsPlayWnd3DPosition(&preview));
    hChannel->Set3DPosition(true);
    EXPECT_TRUE(IsPlayWnd3DPosition(&preview));
    hChannel->SetAutoTurn(false);
    hChannel->Set3DPosition(false);
}
