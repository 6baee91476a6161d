#include "ResourceFixture.h"

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"

#include <cstring>
#include <string>

using namespace Vantic;
using VanticTest::CResourceTest;
using VanticTest::FollowStates;

namespace {

constexpr uint32_t kIPParameterBytes = 50792;
constexpr size_t kStreamSourceOffset = 19028;

// A device row with analog channel rows already stored, as an earlier session left it.
int StoreDevice(const char* name, unsigned short port, int realAnalog, int storedAnalog)
{
    tagDeviceData data;
    std::strcpy(data.Name, name);
    std::strcpy(data.Address, "127.0.0.1");
    data.Port = port;
    std::strcpy(data.UserName, "admin");
    std::strcpy(data.UserPwd, "12345");
    data.RealChanNum = realAnalog;
    EXPECT_TRUE(CDeviceDataProcess::Insert(data));
    for (int i = 0; i < storedAnalog; ++i) {
        tagChannelData channel;
        std::snprintf(channel.Name, sizeof(channel.Name), "Camera%02d", i + 1);
        channel.DeviceLSH = data.LSH;
        channel.ChannelType = CHANNEL_TYPE_ANALOG;
        channel.ChannelNo = i + 1;
        EXPECT_TRUE(CChannelDataProcess::Insert(channel));
    }
    return data.LSH;
}

struct ChannelView
{
    std::string name;
    int type = 0;
    int number = 0;
    bool operator==(const ChannelView& other) const
    {
        return name == other.name && type == other.type && number == other.number;
    }
};

std::ostream& operator<<(std::ostream& out, const ChannelView& view)
{
    return out << view.name << "/" << view.type << "/" << view.number;
}

std::vector<ChannelView> Channels(const CHandle<CDevice>& hDevice)
{
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    std::vector<ChannelView> views;
    for (const CHandle<CChannel>& hChannel : channels) {
        const tagChannelData* pData = hChannel->GetChannelInfo();
        views.push_back({pData->Name, pData->ChannelType, pData->ChannelNo});
    }
    return views;
}

} // namespace

class ChannelListTest : public CResourceTest
{
};

TEST_F(ChannelListTest, MoreReportedAnalogChannelsAreAppended)
{
    StoreDevice("DVR-1", Port("DVR-1"), 2, 2);
    DeviceMgr()->Load();
    CHandle<CDevice> hDevice = DeviceMgr()->GetDeviceByName("DVR-1");
    ASSERT_EQ(Channels(hDevice).size(), 2u);
    auto states = FollowStates(hDevice);
    ASSERT_TRUE(hDevice->Login());
    EXPECT_EQ(states->Take(), (std::vector<int>{DEVICE_STATE_CHANNELS_ADDED, DEVICE_STATE_LOGIN}));
    EXPECT_EQ(Channels(hDevice), (std::vector<ChannelView>{{"Camera01", 0, 1},
                                                           {"Camera02", 0, 2},
                                                           {"Camera03", 0, 3},
                                                           {"Camera04", 0, 4},
                                                           {"ZeroCamera01", 2, 1}}));
}

TEST_F(ChannelListTest, HybridDeviceKeepsItsChannelsAsIPChannels)
{
    // Two analog channels stored; the device now reports none, and two IP channels.
    StoreDevice("NVR-1", Port("NVR-1"), 2, 2);
    DeviceMgr()->Load();
    CHandle<CDevice> hDevice = DeviceMgr()->GetDeviceByName("NVR-1");
    ASSERT_TRUE(hDevice->Login());
    EXPECT_EQ(Channels(hDevice),
              (std::vector<ChannelView>{{"Camera01", 1, 33}, {"Camera02", 1, 34}}));
    EXPECT_EQ(hDevice->GetAnalogCount(), 0);
    EXPECT_EQ(hDevice->GetIPCount(), 2);
    int analog = 0;
    int ip = 0;
    int zero = 0;
    CChannelDataProcess::CountByType(hDevice->GetDeviceInfo()->LSH, analog, ip, zero);
    EXPECT_EQ(ip, 2);
}

TEST_F(ChannelListTest, InconsistentStoredRowsAreDroppedAndRebuiltAtLogin)
{
    const int lsh = StoreDevice("DVR-1", Port("DVR-1"), 4, 5);
    DeviceMgr()->Load();
    CHandle<CDevice> hDevice = DeviceMgr()->GetDeviceByName("DVR-1");
    EXPECT_TRUE(Channels(hDevice).empty());
    tagDeviceData row;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(lsh, row));
    EXPECT_EQ(row.RealChanNum, 0);
    std::vector<tagChannelData> rows;
    CChannelDataProcess::SelectByDeviceLSH(rows, lsh);
    EXPECT_TRUE(rows.empty());

    ASSERT_TRUE(hDevice->Login());
    EXPECT_EQ(Channels(hDevice).size(), 5u);
}

TEST_F(ChannelListTest, RefreshFollowsTheDevicesChannelStatesAndIPAlarmInputs)
{
    CHandle<CDevice> hDevice = AddSiteDevice("NVR-1");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_TRUE(channels[0]->IsOnline());
    EXPECT_FALSE(channels[1]->IsOnline());

    // The first IP channel loses its camera on the device.
    std::vector<uint8_t> block(kIPParameterBytes, 0);
    uint32_t returned = 0;
    ASSERT_TRUE(DLK_GetDVRConfig(hDevice->GetUserID(), DLK_GET_IPPARACFG_V40, 0, block.data(),
                                 kIPParameterBytes, &returned));
    block[kStreamSourceOffset + 4] = 0;
    ASSERT_TRUE(DLK_SetDVRConfig(hDevice->GetUserID(), DLK_SET_IPPARACFG_V40, 0, block.data(),
                                 kIPParameterBytes));

    auto states = FollowStates(hDevice);
    auto channelStates = FollowStates(channels[0]);
    ASSERT_TRUE(hDevice->RefreshDevice());
    EXPECT_EQ(channelStates->Take(), std::vector<int>{CHANNEL_STATE_OFFLINE});
    EXPECT_EQ(states->Take(), std::vector<int>{DEVICE_STATE_CHANNELS_CHANGED});
    std::vector<CHandle<CAlarmIn>> alarmIns;
    hDevice->GetAlarmIns(alarmIns);
    ASSERT_EQ(alarmIns.size(), 2u);
    EXPECT_EQ(alarmIns[0]->GetAlarmInNo(), 32);
    EXPECT_EQ(alarmIns[1]->GetAlarmInNo(), 33);
    EXPECT_TRUE(alarmIns[0]->IsIPAlarmIn());

    // Nothing changed: no notification.
    ASSERT_TRUE(hDevice->RefreshDevice());
    EXPECT_TRUE(states->Take().empty());

    EXPECT_TRUE(hDevice->SetAlarmInName("Door contact", 33));
    EXPECT_EQ(states->Take(), std::vector<int>{DEVICE_STATE_ALARMIN_RENAMED});
    EXPECT_EQ(alarmIns[1]->GetName(), "Door contact");
    EXPECT_FALSE(hDevice->SetAlarmInName("", 33));
    EXPECT_FALSE(hDevice->SetAlarmInName("nothing", 40));

    // Logout removes the alarm inputs; copies of their handles go empty.
    hDevice->Logout();
    EXPECT_TRUE(alarmIns[0].Empty());
    EXPECT_THROW(alarmIns[0]->GetAlarmInNo(), CHandleException);
}

TEST_F(ChannelListTest, ChannelOperationsOnTheDevice)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    CHandle<CChannel> hAnalog = channels[0];
    CHandle<CChannel> hZero = channels[4];

    // The device's own channel name replaces the generated one.
    ASSERT_TRUE(hAnalog->RefreshName());
    EXPECT_STREQ(hAnalog->GetChannelInfo()->Name, "Front Door");
    tagChannelData row;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(hAnalog->GetChannelInfo()->LSH, row));
    EXPECT_STREQ(row.Name, "Front Door");

    float x = 0;
    float y = 0;
    bool zoomed = false;
    EXPECT_FALSE(hAnalog->SetZeroZoom(0.5f, 0.5f, true));
    ASSERT_TRUE(hZero->SetZeroZoom(0.25f, 0.75f, true));
    ASSERT_TRUE(hZero->GetZeroZoom(x, y, zoomed));
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_TRUE(zoomed);

    uint8_t entry[892] = {};
    EXPECT_TRUE(hDevice->GetChannelWorkState(entry, hAnalog));
    EXPECT_FALSE(hDevice->GetChannelWorkState(entry, hZero));
    EXPECT_EQ(hDevice->GetChannelByChannelNo(2), channels[1]);
    EXPECT_EQ(hDevice->IndexOfChannel(hZero), 4);

    EXPECT_TRUE(hDevice->SyncTime());
    // The simulated DVR offers no firmware.
    auto states = FollowStates(hDevice);
    EXPECT_FALSE(hDevice->CheckOnlineUpgrade());
    EXPECT_FALSE(hDevice->StartOnlineUpgrade());
    EXPECT_EQ(states->Take(),
              (std::vector<int>{DEVICE_STATE_NO_FIRMWARE, DEVICE_STATE_NO_FIRMWARE}));
}

TEST_F(ChannelListTest, PresetNamesAreStoredOnFirstUse)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    CHandle<CChannel> hChannel = hDevice->GetChannelByChannelNo(1);
    for (int presetNo : {0, 7, 257})
        EXPECT_EQ(hChannel->GetPresetName(presetNo), "");
    EXPECT_FALSE(hChannel->SetPresetName("x", 0));
    EXPECT_FALSE(hChannel->SetPresetName("x", 257));

    ASSERT_TRUE(hChannel->SetPresetName("Gate", 7));
    EXPECT_EQ(hChannel->GetPresetName(7), "Gate");
    EXPECT_EQ(hChannel->GetPresetName(8), "");
    std::vector<tagPresetData> rows;
    CPresetDataProcess::SelectByChannelLSH(rows, hChannel->GetChannelInfo()->LSH);
    ASSERT_EQ(rows.size(), 256u);
    EXPECT_STREQ(rows[6].Name, "Gate");
}

TEST_F(ChannelListTest, ChannelsFollowTheNVRThatRecordsThem)
{
    CHandle<CNVR> hFirst = NVRMgr()->AddNVR("NVRS-1", "127.0.0.1", Port("NVRS-1"), "admin",
                                            "12345");
    CHandle<CNVR> hSecond = NVRMgr()->AddNVR("second", "127.0.0.2", 1, "admin", "12345");
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_TRUE(hDevice->Login());
    CHandle<CChannel> hChannel = hDevice->GetChannelByChannelNo(1);
    auto states = FollowStates(hChannel);

    hChannel->SetNVR(hFirst);
    hChannel->SetNVR(hFirst);
    EXPECT_EQ(states->Take(), std::vector<int>{CHANNEL_STATE_NVR_BOUND});
    hChannel->SetNVR(hSecond);
    EXPECT_EQ(states->Take(),
              (std::vector<int>{CHANNEL_STATE_NVR_UNBOUND, CHANNEL_STATE_NVR_BOUND}));
    hChannel->SetNVR(hFirst);
    states->Take();

    ASSERT_TRUE(hFirst->Login());
    hFirst->Logout();
    EXPECT_EQ(states->Take(), std::vector<int>{CHANNEL_STATE_NVR_LOGOUT});

    NVRMgr()->DeleteNVR(hFirst);
    EXPECT_EQ(states->Take(), std::vector<int>{CHANNEL_STATE_NVR_UNBOUND});
    EXPECT_EQ(hChannel->GetChannelInfo()->NVRLSH, -1);
    tagChannelData row;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(hChannel->GetChannelInfo()->LSH, row));
    EXPECT_EQ(row.NVRLSH, -1);
}

TEST_F(ChannelListTest, ChannelOfAMissingNVRLoadsUnbound)
{
    const int lsh = StoreDevice("DVR-1", Port("DVR-1"), 1, 1);
    std::vector<tagChannelData> rows;
    CChannelDataProcess::SelectByDeviceLSH(rows, lsh);
    rows[0].NVRLSH = 4711;
    ASSERT_TRUE(CChannelDataProcess::Update(rows[0]));
    ASSERT_NO_THROW(DeviceMgr()->Load());
    CHandle<CDevice> hDevice;
    CHandle<CChannel> hChannel;
    ASSERT_TRUE(DeviceMgr()->FindChannel(rows[0].LSH, hDevice, hChannel));
    EXPECT_EQ(hChannel->GetChannelInfo()->NVRLSH, -1);
    tagChannelData stored;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(rows[0].LSH, stored));
    EXPECT_EQ(stored.NVRLSH, 4711);
}
