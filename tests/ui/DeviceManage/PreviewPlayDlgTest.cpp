// The single-channel preview dialog: raw channels and camera entries, one at a time.
#include "DeviceManageFixture.h"

#include "ui/ImportView/PreviewPlayDlg.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/Preview/PreviewChannel.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include <QSignalSpy>

using namespace VanticTest;

namespace {

using PreviewPlayDlgTest = CDeviceManageTest;

TEST_F(PreviewPlayDlgTest, ChannelAndEntryPreviewsReplaceEachOtherAndCloseStopsThem)
{
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Preview", "DVR-1");
    // The first login reads the channels; they stay when the device logs out.
    ASSERT_TRUE(hDevice->Login());
    Vantic::CHandle<Vantic::CChannel> hChannel = hDevice->GetChannelByChannelNo(1);
    ASSERT_FALSE(hChannel.Empty());
    hDevice->Logout();
    CPreviewPlayDlg dialog(m_ui);
    EXPECT_EQ(dialog.size(), QSize(300, 275));
    EXPECT_EQ(dialog.GetTitle(), "Preview");

    // Not logged in: refused, with the channel's name in the message.
    const int eventsBefore = m_pEvents->rowCount();
    EXPECT_FALSE(dialog.StartChannelPreview(hChannel));
    const QString message = EventTexts(eventsBefore + 1).value(0);
    EXPECT_TRUE(message.startsWith(Vantic::CharArrayToQString(hChannel->GetChannelInfo()->Name)
                                   + " Preview failed!"))
        << message.toStdString();
    EXPECT_FALSE(dialog.StartChannelPreview(Vantic::CHandle<Vantic::CChannel>()));

    ASSERT_TRUE(hDevice->Login());
    ASSERT_TRUE(dialog.StartChannelPreview(hChannel));
    EXPECT_TRUE(dialog.ChannelPreview()->IsPreviewing());

    Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->AddGroup("Preview group");
    Vantic::CHandle<Vantic::CStream> hStream = hGroup->AddStream(hChannel, -1);
    ASSERT_TRUE(dialog.StartStreamPreview(hStream));
    EXPECT_FALSE(dialog.ChannelPreview()->IsPreviewing());
    EXPECT_TRUE(dialog.StreamPreview()->IsPreviewing());

    QSignalSpy closed(&dialog, &CPreviewPlayDlg::ClosedSignal);
    dialog.ShowDialog();
    dialog.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dialog.StreamPreview()->IsPreviewing());
}

// A channel of a device that is not logged in fails, even right after another device's
// channel was previewed: the dialog never shows the earlier channel in its place.
TEST_F(PreviewPlayDlgTest, AnOfflineChannelAfterAnotherDevicesChannelFails)
{
    Vantic::CHandle<Vantic::CDevice> hOnline = ListDevice("Online", "DVR-1");
    Vantic::CHandle<Vantic::CDevice> hOffline = ListDevice("Offline", "IPC-1");
    ASSERT_TRUE(hOnline->Login());
    ASSERT_TRUE(hOffline->Login());
    Vantic::CHandle<Vantic::CChannel> hShown = hOnline->GetChannelByChannelNo(1);
    Vantic::CHandle<Vantic::CChannel> hAsked = hOffline->GetChannelByChannelNo(1);
    ASSERT_FALSE(hShown.Empty());
    ASSERT_FALSE(hAsked.Empty());
    hOffline->Logout();

    CPreviewPlayDlg dialog(m_ui);
    ASSERT_TRUE(dialog.StartChannelPreview(hShown));
    const int eventsBefore = m_pEvents->rowCount();
    EXPECT_FALSE(dialog.StartChannelPreview(hAsked));
    EXPECT_FALSE(dialog.ChannelPreview()->IsPreviewing());
    const QString message = EventTexts(eventsBefore + 1).value(0);
    EXPECT_TRUE(message.startsWith(Vantic::CharArrayToQString(hAsked->GetChannelInfo()->Name)
                                   + " Preview failed! "))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith("Device is not login or the logining operation is failed."))
        << message.toStdString();
}

} // namespace
