#include "ResourceFixture.h"

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Public/ErrorCode.h"
#include "support/StuckThreads.h"

#include <chrono>
#include <string>

using namespace Vantic;
using VanticTest::CResourceTest;
using VanticTest::FollowStates;

namespace {

uint64_t InfoMgrError(int library, int number)
{
    return MakeErrorCode(ERROR_MODULE_INFOMGR, library, number);
}

tagDeviceData StoredRow(int lsh)
{
    tagDeviceData data;
    CDeviceDataProcess::SelectByLSH(lsh, data);
    return data;
}

std::vector<std::string> ChannelNames(const CHandle<CDevice>& hDevice)
{
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    std::vector<std::string> names;
    for (const CHandle<CChannel>& hChannel : channels)
        names.push_back(hChannel->GetChannelInfo()->Name);
    return names;
}

} // namespace

class DeviceLoginTest : public CResourceTest
{
};

TEST_F(DeviceLoginTest, FirstLoginBuildsChannelsAndStoresWhatTheDeviceReported)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_FALSE(hDevice.Empty());
    auto states = FollowStates(hDevice);

    ASSERT_TRUE(hDevice->Login()) << hDevice->GetErrorCode();
    EXPECT_TRUE(hDevice->IsLogin());
    EXPECT_GE(hDevice->GetUserID(), 0);
    EXPECT_EQ(states->Take(), (std::vector<int>{DEVICE_STATE_CHANNELS_ADDED, DEVICE_STATE_LOGIN}));
    EXPECT_EQ(ChannelNames(hDevice), (std::vector<std::string>{"Camera01", "Camera02", "Camera03",
                                                               "Camera04", "ZeroCamera01"}));

    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(channels[static_cast<size_t>(i)]->GetChannelInfo()->ChannelNo, 1 + i);
    EXPECT_EQ(channels[4]->GetChannelInfo()->ChannelNo, 1);
    std::vector<CHandle<CChannel>> online;
    hDevice->GetOnlineChannels(online);
    EXPECT_EQ(online.size(), 5u);

    const tagDeviceData row = StoredRow(hDevice->GetDeviceInfo()->LSH);
    EXPECT_STREQ(row.Identifier, "TDVR0001");
    EXPECT_EQ(row.RealChanNum, 4);
    EXPECT_EQ(row.ZeroChanNum, 1);
    EXPECT_EQ(row.DVRType, 186);
    int analog = 0;
    int ip = 0;
    int zero = 0;
    CChannelDataProcess::CountByType(row.LSH, analog, ip, zero);
    EXPECT_EQ(analog, 4);
    EXPECT_EQ(zero, 1);

    // A second login of a logged-in device changes nothing.
    EXPECT_TRUE(hDevice->Login());
    EXPECT_TRUE(states->Take().empty());
}

TEST_F(DeviceLoginTest, LogoutTakesChannelsOfflineAndNotifiesEvenWhenNotLoggedIn)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    auto states = FollowStates(hDevice);
    hDevice->Logout();
    EXPECT_EQ(states->Take(), std::vector<int>{DEVICE_STATE_LOGOUT_BEGIN});

    ASSERT_TRUE(hDevice->Login());
    states->Take();
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    auto channelStates = FollowStates(channels[0]);
    hDevice->Logout();
    EXPECT_EQ(states->Take(),
              (std::vector<int>{DEVICE_STATE_LOGOUT_BEGIN, DEVICE_STATE_LOGOUT}));
    EXPECT_EQ(channelStates->Take(), std::vector<int>{CHANNEL_STATE_OFFLINE});
    EXPECT_FALSE(hDevice->IsLogin());
    EXPECT_EQ(hDevice->GetUserID(), -1);
    EXPECT_FALSE(hDevice->RefreshDevice());
}

TEST_F(DeviceLoginTest, FailedLoginsLeaveTheirErrorCodes)
{
    struct Case
    {
        const char* what;
        std::function<CHandle<CDevice>()> add;
        uint64_t error;
    };
    const std::vector<Case> cases = {
        {"wrong password",
         [] {
             return DeviceMgr()->AddByAddress("A", "127.0.0.1", Port("DVR-1"), "admin", "bad",
                                              "");
         },
         InfoMgrError(ERROR_LIBRARY_DEVLINK, DLK_ERR_PASSWORD)},
        {"unknown domain name",
         [] {
             return DeviceMgr()->AddByDomain("B", "no-such-host.invalid", Port("DVR-1"), "admin",
                                             "12345", "");
         },
         InfoMgrError(ERROR_LIBRARY_MODULE, DEVICE_ERROR_DNS)},
        {"NVR server is no encoder", [] { return AddSiteDevice("NVRS-1"); },
         InfoMgrError(ERROR_LIBRARY_MODULE, DEVICE_ERROR_NOT_ENCODER)},
        {"decoder is no encoder", [] { return AddSiteDevice("DEC-28"); },
         InfoMgrError(ERROR_LIBRARY_MODULE, DEVICE_ERROR_NOT_ENCODER)},
        {"unknown at the IP server",
         [] {
             return DeviceMgr()->AddByIPServer("C", "admin", "12345", "127.0.0.1",
                                               Site().Simulator().ResolverPort(), "NOSUCHSERIAL",
                                               DEVICE_LOGIN_IPSERVER, "");
         },
         InfoMgrError(ERROR_LIBRARY_DEVLINK, DLK_ERR_RESOLVE)},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        CHandle<CDevice> hDevice = item.add();
        ASSERT_FALSE(hDevice.Empty());
        EXPECT_FALSE(hDevice->Login());
        EXPECT_FALSE(hDevice->IsLogin());
        EXPECT_EQ(hDevice->GetUserID(), -1);
        EXPECT_EQ(hDevice->GetErrorCode(), item.error);
    }
}

TEST_F(DeviceLoginTest, UnknownLoginTypeFailsWithTheLibrarysLastError)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    tagDeviceData data = *hDevice->GetDeviceInfo();
    data.LoginType = 4;
    ASSERT_TRUE(CDeviceDataProcess::Update(data));
    DeviceMgr()->Unload();
    DeviceMgr()->Load();
    hDevice = DeviceMgr()->GetDeviceByName("DVR-1");
    EXPECT_FALSE(hDevice->Login());
    int kind = 0;
    int number = 0;
    hDevice->SplitErrorCode(kind, number);
    EXPECT_EQ(kind, MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK));
}

TEST_F(DeviceLoginTest, IPServerAndDDNSLoginsTakeTheAddressTheServerGives)
{
    const unsigned short resolverPort = Site().Simulator().ResolverPort();
    // Registered by serial: the first resolution finds it.
    CHandle<CDevice> hBySerial = DeviceMgr()->AddByIPServer(
        "by serial", "admin", "12345", "127.0.0.1", resolverPort, "TDVR0001",
        DEVICE_LOGIN_IPSERVER, "");
    // Known to the server only by its name: the second resolution finds it, and
    // the server's address is a host name here.
    CHandle<CDevice> hByName = DeviceMgr()->AddByIPServer(
        "by name", "admin", "12345", "localhost", resolverPort, "IPC-1", DEVICE_LOGIN_DDNS, "");
    ASSERT_TRUE(hBySerial->Login()) << hBySerial->GetErrorCode();
    ASSERT_TRUE(hByName->Login()) << hByName->GetErrorCode();

    const tagDeviceData serialRow = StoredRow(hBySerial->GetDeviceInfo()->LSH);
    EXPECT_STREQ(serialRow.Address, "127.0.0.1");
    EXPECT_EQ(serialRow.Port, Port("DVR-1"));
    EXPECT_EQ(hBySerial->GetLoginAddress(), "127.0.0.1");
    EXPECT_EQ(StoredRow(hByName->GetDeviceInfo()->LSH).Port, Port("IPC-1"));
    EXPECT_STREQ(hByName->GetDeviceInfo()->Identifier, "TIPC0001");
}

TEST_F(DeviceLoginTest, TunnelLoginRunsThroughTheRelayAndLogoutClosesIt)
{
    CHandle<CDevice> hDevice = DeviceMgr()->AddByTunnel("tunnelled", "TDVR0001", Port("DVR-1"),
                                                        "admin", "12345", "");
    ASSERT_TRUE(hDevice->Login()) << hDevice->GetErrorCode();
    const tagDeviceData* pData = hDevice->GetDeviceInfo();
    EXPECT_EQ(hDevice->GetLoginAddress(), "TDVR0001");
    EXPECT_NE(pData->RtspPort, 0);
    EXPECT_NE(pData->LocalRtspPort, 0);
    EXPECT_NE(pData->DeviceTunnel[0] | pData->DeviceTunnel[1] | pData->DeviceTunnel[2]
                  | pData->DeviceTunnel[3],
              0);
    hDevice->Logout();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pData->DeviceTunnel[i], 0);
        EXPECT_EQ(pData->RtspTunnel[i], 0);
    }

    CHandle<CDevice> hUnknown = DeviceMgr()->AddByTunnel("unknown", "NOSUCHSERIAL", 8000,
                                                         "admin", "12345", "");
    EXPECT_FALSE(hUnknown->Login());
    EXPECT_EQ(hUnknown->GetErrorCode(), InfoMgrError(ERROR_LIBRARY_DEVLINK, -1));
}

TEST_F(DeviceLoginTest, ForeignDeviceIsNeverLoggedInAndKeepsTheChannelsGiven)
{
    CHandle<CDevice> hDevice = DeviceMgr()->AddForeign("foreign", "10.0.0.9", 80, "u", "p", 7, 3);
    ASSERT_FALSE(hDevice.Empty());
    EXPECT_FALSE(hDevice->Login());
    EXPECT_EQ(hDevice->GetErrorCode(), 0u);
    EXPECT_EQ(ChannelNames(hDevice),
              (std::vector<std::string>{"Camera01", "Camera02", "Camera03"}));
    auto states = FollowStates(hDevice);
    ASSERT_TRUE(hDevice->ModifyForeign("foreign", "10.0.0.9", 80, "u", "p", 7, 1));
    EXPECT_EQ(states->Take(), std::vector<int>{DEVICE_STATE_CHANNELS_REMOVED});
    EXPECT_EQ(ChannelNames(hDevice), std::vector<std::string>{"Camera01"});

    // After a restart the stored foreign channels come back.
    DeviceMgr()->Unload();
    DeviceMgr()->Load();
    EXPECT_EQ(ChannelNames(DeviceMgr()->GetDeviceByName("foreign")),
              std::vector<std::string>{"Camera01"});
}

TEST_F(DeviceLoginTest, ModificationsFollowTheLoginState)
{
    CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    AddSiteDevice("IPC-1");
    EXPECT_FALSE(hDevice->ModifyByAddress("IPC-1", "127.0.0.1", 1, "admin", "", ""));
    ASSERT_TRUE(hDevice->ModifyByDomain("renamed", "localhost", Port("DVR-1"), "admin", "12345",
                                        "239.0.0.1"));
    EXPECT_EQ(StoredRow(hDevice->GetDeviceInfo()->LSH).LoginType, DEVICE_LOGIN_DOMAIN);
    ASSERT_TRUE(hDevice->Login());
    EXPECT_FALSE(hDevice->ModifyByAddress("again", "127.0.0.1", Port("DVR-1"), "admin", "12345",
                                          ""));
    // An IP-server change is taken while logged in; it applies at the next login.
    EXPECT_TRUE(hDevice->ModifyByIPServer("ip server", "admin", "12345", "127.0.0.1", 7071,
                                          "TDVR0001", DEVICE_LOGIN_IPSERVER, ""));
    EXPECT_FALSE(hDevice->ModifyByIPServer("ip server", "admin", "12345", "127.0.0.1", 7071,
                                           "TDVR0001", DEVICE_LOGIN_DOMAIN, ""));
    EXPECT_STREQ(StoredRow(hDevice->GetDeviceInfo()->LSH).Address, "");
}

// A device that logs in again while one of its channels changes: the login numbers the IP
// channels inside a database batch, a channel's change writes its row. Neither waits on the
// other for good.
TEST_F(DeviceLoginTest, ALoginAgainWhileAChannelChangesNeverDeadlocks)
{
    CHandle<CDevice> hDevice = AddSiteDevice("NVR-1");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    ASSERT_FALSE(channels.empty());
    const CHandle<CChannel> hChannel = channels.back();
    int change = 0;
    const std::vector<int> rounds = VanticTest::RunRoundsAgainstEachOther(
        {{"device login",
          [&hDevice] {
              hDevice->Logout();
              hDevice->Login();
          }},
         {"channel change",
          [&hChannel, &change] { hChannel->SetPicturePath("/pictures/" + std::to_string(++change)); }}},
        std::chrono::seconds(10), std::chrono::seconds(60));
    EXPECT_GT(rounds[0], 0);
    EXPECT_GT(rounds[1], 0);
    ASSERT_TRUE(hDevice->Login()) << hDevice->GetErrorCode();
    tagChannelData row;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(hChannel->GetChannelInfo()->LSH, row));
    EXPECT_EQ(std::string(row.PicturePath), "/pictures/" + std::to_string(change));
}
