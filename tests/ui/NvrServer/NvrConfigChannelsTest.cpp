// The Channels page of the NVR configuration dialog: the NVR's IP channels, deleting them,
// and binding the client's cameras to the NVR that records them.
#include "NvrConfigFixture.h"

#include "ui/NvrServer/NVRChannel.h"
#include "ui/Public/ListWidget.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui_NVRChannel.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"

#include <QLabel>
#include <QPushButton>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

using CNvrConfigChannelsTest = CNvrConfigTest;

// Points into the working copy held by data, so writing through the result edits the configuration
// itself. The pointer must not be used after data is gone.
std::uint8_t* Source(tagNvrConfigData& data, int entry)
{
    return data.ipParams.W() + IPParams::Source(entry);
}

// Runs on plain data without an NVR. Each check builds a temporary CNvrConfigLogic, which works
// because edits land in data and not in the logic object.
TEST(CNvrChannelEntries, ListingCountingAndDeleting)
{
    tagNvrConfigData data;
    // Entries 0 and 1 share device record 1; entry 2 is of kind 3; entry 3 is kind 0
    // without a device.
    for (int entry : {0, 1})
        Source(data, entry)[IPParams::kSourceDevice] = 1;
    // A source names its device record counting from 1, with 0 for none, while IPParams::Device
    // counts from 0. Number 1 in the source therefore means Device(0).
    data.ipParams.W()[IPParams::Device(0)] = 1;
    Source(data, 2)[0] = 3;
    Source(data, 2)[20] = 7;
    EXPECT_TRUE(CNvrConfigLogic(data).IsIPChannelListed(0));
    EXPECT_TRUE(CNvrConfigLogic(data).IsIPChannelListed(2));
    EXPECT_FALSE(CNvrConfigLogic(data).IsIPChannelListed(3));
    // Three entries are filled in but the count is 2, so being listed does not imply being counted
    // as used.
    EXPECT_EQ(CNvrConfigLogic(data).UsedIPChannels(), 2);

    // Deleting an entry clears its device number, but the shared device record is cleared only
    // when the last entry using it goes.
    CNvrConfigLogic(data).DeleteIPChannel(0);
    EXPECT_EQ(Source(data, 0)[IPParams::kSourceDevice], 0);
    EXPECT_EQ(data.ipParams.W()[IPParams::Device(0)], 1); // entry 1 still uses it
    CNvrConfigLogic(data).DeleteIPChannel(1);
    EXPECT_EQ(data.ipParams.W()[IPParams::Device(0)], 0);
    const auto before = data.ipParams.work;
    // An entry of kind 3 is listed but cannot be deleted this way: the call must leave the whole
    // block as it was.
    CNvrConfigLogic(data).DeleteIPChannel(2);
    EXPECT_EQ(data.ipParams.work, before);

    // Start channel 33: entry 32 is the first one the page lists.
    SetU32(data.ipParams.W(), 16, 33);
    EXPECT_EQ(CNvrConfigLogic(data).FirstListedEntry(), 32);
}

// Follows one camera through binding and release: a match on address and port binds it at a save,
// and it stays bound until the NVR has accepted the write that removes its entry.
TEST_F(CNvrConfigChannelsTest, CamerasAreBoundOnlyToWhatTheNvrHolds)
{
    CHandle<CDevice> hIpc;
    const CHandle<CStream> hStream = AddCamera("IPC-1", 1, &hIpc);
    ASSERT_FALSE(hStream.Empty());
    // The device's zero channel has the camera's number, in the same group.
    std::vector<CHandle<CChannel>> channels;
    hIpc->GetChannels(channels);
    CHandle<CStream> hZero;
    // Channel type 2 marks the zero channel. Its stream joins the camera's group as a decoy that
    // the binding must pass over.
    for (const CHandle<CChannel>& hChannel : channels) {
        if (hChannel->GetChannelInfo()->ChannelType == 2)
            hZero = GroupMgr()->GetGroupOfStream(hStream)->AddStream(hChannel, -1);
    }
    ASSERT_FALSE(hZero.Empty());
    ASSERT_GE(LoginNvr(), 0);
    // The NVR's second channel records IPC-1's camera.
    ConfigBlock<IPParams::kBytes> block{};
    // The block is read, changed in two fields and written back whole, since writing a zeroed
    // block would wipe the NVR's other entries. This happens before the dialog opens, so the
    // dialog reads the prepared record.
    ASSERT_EQ(CDeviceConfigAccess::Read(m_userID, DeviceRecord::IPParametersV40, 0, block), 0);
    const std::size_t device = IPParams::Device(1);
    SetIPv4(block.data(), device + IPParams::kDeviceAddress, "127.0.0.1");
    SetU16(block.data(), device + IPParams::kDevicePort, Site().Port("IPC-1"));
    ASSERT_EQ(CDeviceConfigAccess::Write(m_userID, DeviceRecord::IPParametersV40, 0, block), 0);

    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_CHANNELS));
    ASSERT_EQ(f.m_pDigitalView->count(), 3);
    EXPECT_EQ(f.m_pDigitalView->item(0)->text(), "IPC 01");
    EXPECT_TRUE(f.m_pIpcInfoLabel->text().endsWith("No groups containing this camera are found."));
    f.m_pDigitalView->setCurrentRow(1);
    EXPECT_EQ(f.m_pIpcInfoLabel->text(), "IPC 02\nThe groups containing this camera are:\n"
                                         "Group Name:Lobby/..   Camera Name:"
                                         + QString::fromStdString(FieldText(
                                             hStream->GetStreamInfo().Name)));

    // Counts only log rows of type 1202 that belong to this NVR, so entries about other devices do
    // not disturb the checks.
    const auto channelLogs = [this] {
        int rows = 0;
        for (const tagOperationLogData& row : WrittenOperationLogRows())
            rows += row.LogType == 1202 && row.DeviceLSH == m_hNvr->GetNVRInfo()->LSH ? 1 : 0;
        return rows;
    };
    // Nothing to write: the cameras are bound all the same, and nothing is logged.
    CModalDriver driver(Answer(true));
    const int writes = Calls("set:1063");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("set:1063"), writes);
    EXPECT_EQ(channelLogs(), 0);
    // Locking once keeps the channel alive for the rest of the test, so the later checks see what
    // each save did to the same object.
    const std::shared_ptr<CChannel> pChannel = hStream->GetChannel().Lock();
    ASSERT_NE(pChannel, nullptr);
    EXPECT_EQ(pChannel->GetChannelInfo()->NVRLSH, m_hNvr->GetNVRInfo()->LSH);
    // -1 means bound to no NVR. The zero channel shares the camera's number and group and still
    // stays unbound.
    EXPECT_EQ(hZero->GetChannel().Lock()->GetChannelInfo()->NVRLSH, -1);

    // The channel goes; a refused write keeps the binding, the accepted one drops it.
    f.m_pDigitalView->setCurrentRow(1);
    // The click takes the entry out of the dialog only; the binding is not touched until a save.
    f.m_pDigitalRemBtn->click();
    EXPECT_EQ(f.m_pDigitalView->count(), 2);
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1063", 23, 1));
    // Save() returns true here although the NVR refuses the write, so the failure has to be looked
    // for in the event text. The fault is used up by this attempt, which lets the next save
    // through without clearing it.
    ASSERT_TRUE(Save());
    EXPECT_TRUE(EventTexts(1).join("\n").contains("Save failed! Error item:Channels "));
    EXPECT_EQ(pChannel->GetChannelInfo()->NVRLSH, m_hNvr->GetNVRInfo()->LSH);
    EXPECT_EQ(channelLogs(), 0);
    ASSERT_TRUE(Save());
    EXPECT_EQ(pChannel->GetChannelInfo()->NVRLSH, -1);
    EXPECT_EQ(channelLogs(), 1);
    const ConfigBlock<IPParams::kBytes> stored =
        Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40);
    EXPECT_EQ(stored[IPParams::Source(1) + IPParams::kSourceDevice], 0);
    // After an accepted write the dialog's read copy equals what the NVR holds.
    EXPECT_EQ(stored, pDialog->Data().ipParams.read);
}

} // namespace
} // namespace VanticTest

namespace VanticTest {
namespace {

// Leaves the login type and the stream-media fields at their defaults, which AddCamera takes as a
// directly reached device. The other cases copy a camera and override those fields.
tagNvrNewCamera DirectCamera(int channelNo)
{
    tagNvrNewCamera camera;
    camera.channelNo = channelNo;
    camera.address = "10.0.0.9";
    camera.port = 8000;
    camera.userName = "admin";
    camera.password = "pw";
    return camera;
}

// AddCamera returns the index of the entry it filled, or -1 when it adds none. The first byte of a
// source is the entry's kind, which follows from how the camera is reached.
TEST(CNvrChannelEntries, CamerasBecomeEntriesByHowTheyAreReached)
{
    tagNvrConfigData data;
    // Two cameras of one direct device share a new device record.
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(DirectCamera(1)), 0);
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(DirectCamera(2)), 1);
    EXPECT_EQ(Source(data, 0)[IPParams::kSourceDevice], 1);
    EXPECT_EQ(Source(data, 1)[IPParams::kSourceDevice], 1);
    // The two entries name the same device and differ in the channel number at byte 6; the second
    // device record stays unused.
    EXPECT_EQ(Source(data, 1)[6], 2);
    EXPECT_EQ(IPv4(data.ipParams.W(), IPParams::Device(0) + IPParams::kDeviceAddress), "10.0.0.9");
    EXPECT_EQ(data.ipParams.W()[IPParams::Device(1)], 0);
    // The same camera again is already there.
    const auto before = data.ipParams.work;
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(DirectCamera(2)), -1);
    EXPECT_EQ(data.ipParams.work, before);

    tagNvrNewCamera ipServer = DirectCamera(3);
    ipServer.loginType = 2;
    ipServer.deviceName = "Gate";
    ipServer.serial = "SER123";
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(ipServer), 2);
    EXPECT_EQ(Source(data, 2)[0], 2);
    EXPECT_EQ(U16(Source(data, 2), 152), 7071u);
    // The values at 154 and 188 match the text lengths: 4 for "Gate" and 6 for "SER123".
    EXPECT_EQ(U16(Source(data, 2), 154), 4u);
    EXPECT_EQ(U16(Source(data, 2), 188), 6u);

    tagNvrNewCamera ddns = ipServer;
    ddns.loginType = 3;
    ddns.deviceName = "Parking";
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(ddns), 3);
    // The kind is not the login type: login type 3 gives kind 5 here, while login type 2 gave kind
    // 2 above.
    EXPECT_EQ(Source(data, 3)[0], 5);
    EXPECT_EQ(U16(Source(data, 3), 72), 80u);
    EXPECT_EQ(U16(Source(data, 3), 74), 7u);

    // Through a stream-media server whatever the login; a server that is gone: left out.
    tagNvrNewCamera relayed = ipServer;
    // The copy still has login type 2, yet the stream-media server decides and the kind becomes 1.
    // The address at 228 is the camera's own, not the server's.
    relayed.smsLsh = 4;
    relayed.smsFound = true;
    relayed.smsAddress = "10.0.0.2";
    relayed.smsPort = 554;
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(relayed), 4);
    EXPECT_EQ(Source(data, 4)[0], 1);
    EXPECT_EQ(Text(Source(data, 4), 228, 16), "10.0.0.9");
    relayed.smsFound = false;
    // With a server named but not found, the camera is refused instead of falling back to its
    // login type.
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(relayed), -1);
    tagNvrNewCamera tunnel = DirectCamera(5);
    tunnel.loginType = 5;
    EXPECT_EQ(CNvrConfigLogic(data).AddCamera(tunnel), -1);
    // Five cameras were accepted. The two sharing a device count separately, and the three refused
    // calls left nothing behind.
    EXPECT_EQ(CNvrConfigLogic(data).UsedIPChannels(), 5);
}

TEST_F(CNvrConfigChannelsTest, AddingACameraOffersItOnceAndSavesItsEntry)
{
    CHandle<CDevice> hIpc;
    const CHandle<CStream> hStream = AddCamera("IPC-1", 1, &hIpc);
    ASSERT_FALSE(hStream.Empty());
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_CHANNELS));
    ASSERT_EQ(f.m_pDigitalView->count(), 3);

    // Starting at -1 tells a dialog that never appeared from one that offered no cameras.
    int offered = -1;
    // Serves both clicks on Add: it notes how many cameras are offered, ticks the first if there
    // is one, and confirms. Other modals are left alone.
    CModalDriver driver([&offered](QWidget* pModal) {
        auto* pAdd = qobject_cast<CNVRChannel*>(pModal);
        if (pAdd == nullptr)
            return false;
        CTableView* table = pAdd->Form().m_ptableWidgetStream;
        offered = table->RowCount();
        if (offered > 0)
            table->SetItemCheckState(0, 0, true);
        pAdd->ConfirmButton()->click();
        return true;
    });
    f.m_pDigitalAddBtn->click();
    ASSERT_EQ(offered, 1);
    ASSERT_EQ(f.m_pDigitalView->count(), 4);
    EXPECT_EQ(f.m_pDigitalView->currentItem()->text(), "IPC 04");
    // What the NVR records now is not offered again.
    f.m_pDigitalAddBtn->click();
    // The new entry has not been saved yet, so the offer must already take the dialog's unsaved
    // entries into account.
    EXPECT_EQ(offered, 0);

    ASSERT_TRUE(Save());
    const ConfigBlock<IPParams::kBytes> stored =
        Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40);
    // The fourth channel is entry 3. Its device number counts from 1, so the check for more than 0
    // must come before device - 1 is used as an index.
    const std::uint8_t device = stored[IPParams::Source(3) + IPParams::kSourceDevice];
    ASSERT_GT(device, 0);
    EXPECT_EQ(IPv4(stored.data(), IPParams::Device(device - 1) + IPParams::kDeviceAddress),
              "127.0.0.1");
    EXPECT_EQ(U16(stored.data(), IPParams::Device(device - 1) + IPParams::kDevicePort),
              Site().Port("IPC-1"));
    // The same save that writes the entry also binds the client's channel to this NVR.
    EXPECT_EQ(hStream->GetChannel().Lock()->GetChannelInfo()->NVRLSH, m_hNvr->GetNVRInfo()->LSH);
}

} // namespace
} // namespace VanticTest
