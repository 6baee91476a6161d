// The Channels page of the NVR configuration dialog: the NVR's IP channels, deleting them,
// and binding the client's cameras to the NVR that records them.
#include "NvrConfigFixture.h"

#include "ui/Public/ListWidget.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Stream.h"

#include <QLabel>
#include <QPushButton>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

using CNvrConfigChannelsTest = CNvrConfigTest;

std::uint8_t* Source(tagNvrConfigData& data, int entry)
{
    return data.ipParams.W() + IPParams::Source(entry);
}

TEST(CNvrChannelEntries, ListingCountingAndDeleting)
{
    tagNvrConfigData data;
    // Entries 0 and 1 share device record 1; entry 2 is of kind 3; entry 3 is kind 0
    // without a device.
    for (int entry : {0, 1})
        Source(data, entry)[IPParams::kSourceDevice] = 1;
    data.ipParams.W()[IPParams::Device(0)] = 1;
    Source(data, 2)[0] = 3;
    Source(data, 2)[20] = 7;
    EXPECT_TRUE(CNvrConfigLogic::IsIPChannelListed(data, 0));
    EXPECT_TRUE(CNvrConfigLogic::IsIPChannelListed(data, 2));
    EXPECT_FALSE(CNvrConfigLogic::IsIPChannelListed(data, 3));
    EXPECT_EQ(CNvrConfigLogic::UsedIPChannels(data), 2);

    CNvrConfigLogic::DeleteIPChannel(data, 0);
    EXPECT_EQ(Source(data, 0)[IPParams::kSourceDevice], 0);
    EXPECT_EQ(data.ipParams.W()[IPParams::Device(0)], 1); // entry 1 still uses it
    CNvrConfigLogic::DeleteIPChannel(data, 1);
    EXPECT_EQ(data.ipParams.W()[IPParams::Device(0)], 0);
    const auto before = data.ipParams.work;
    CNvrConfigLogic::DeleteIPChannel(data, 2);
    EXPECT_EQ(data.ipParams.work, before);

    // Start channel 33: entry 32 is the first one the page lists.
    SetU32(data.ipParams.W(), 16, 33);
    EXPECT_EQ(CNvrConfigLogic::FirstListedEntry(data), 32);
}

TEST_F(CNvrConfigChannelsTest, CamerasAreBoundOnlyToWhatTheNvrHolds)
{
    CHandle<CDevice> hIpc;
    const CHandle<CStream> hStream = AddCamera("IPC-1", 1, &hIpc);
    ASSERT_FALSE(hStream.Empty());
    ASSERT_GE(LoginNvr(), 0);
    // The NVR's second channel records IPC-1's camera.
    ConfigBlock<IPParams::kBytes> block{};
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
    const std::shared_ptr<CChannel> pChannel = hStream->GetChannel().Lock();
    ASSERT_NE(pChannel, nullptr);
    EXPECT_EQ(pChannel->GetChannelInfo()->NVRLSH, m_hNvr->GetNVRInfo()->LSH);

    // The channel goes; a refused write keeps the binding, the accepted one drops it.
    f.m_pDigitalView->setCurrentRow(1);
    f.m_pDigitalRemBtn->click();
    EXPECT_EQ(f.m_pDigitalView->count(), 2);
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1063", 23, 1));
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
    EXPECT_EQ(stored, pDialog->Data().ipParams.read);
}

} // namespace
} // namespace VanticTest
