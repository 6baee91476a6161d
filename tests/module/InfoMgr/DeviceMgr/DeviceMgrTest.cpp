#include "ResourceFixture.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Public/Utilities/ServerPorts.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/HandleException.h"

#include <devlink/Devlink.h>

#include <string>
#include <thread>

using namespace Vantic;
using VanticTest::CResourceTest;

namespace {

uint64_t DeviceError(int number)
{
    return MakeErrorCode(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, number);
}

size_t StoredDeviceCount()
{
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::Select(rows);
    return rows.size();
}

} // namespace

class DeviceMgrTest : public CResourceTest
{
};

TEST_F(DeviceMgrTest, AddsAreCheckedBeforeAnythingIsStored)
{
    ASSERT_FALSE(DeviceMgr()->AddByAddress("cam", "10.0.0.1", 8000, "admin", "", "").Empty());
    struct Case
    {
        const char* what;
        std::function<CHandle<CDevice>()> add;
        int error;
    };
    const std::vector<Case> cases = {
        {"same name by address",
         [] { return DeviceMgr()->AddByAddress("cam", "10.0.0.2", 8000, "admin", "x", ""); },
         DEVICE_ERROR_NAME_ADDRESS_USED},
        {"same name by IP server",
         [] {
             return DeviceMgr()->AddByIPServer("cam", "admin", "x", "10.0.0.3", 7071, "SER",
                                               DEVICE_LOGIN_IPSERVER, "");
         },
         DEVICE_ERROR_NAME_IDENTIFIER_USED},
        {"IP server without password",
         [] {
             return DeviceMgr()->AddByIPServer("other", "admin", "", "10.0.0.3", 7071, "SER",
                                               DEVICE_LOGIN_IPSERVER, "");
         },
         DEVICE_ERROR_PARAMETER},
        {"IP server with login type 1",
         [] {
             return DeviceMgr()->AddByIPServer("other", "admin", "x", "10.0.0.3", 7071, "SER",
                                               DEVICE_LOGIN_DOMAIN, "");
         },
         DEVICE_ERROR_PARAMETER},
        {"no address",
         [] { return DeviceMgr()->AddByDomain("other", "", 8000, "admin", "x", ""); },
         DEVICE_ERROR_PARAMETER},
        {"foreign without password",
         [] { return DeviceMgr()->AddForeign("other", "10.0.0.4", 80, "admin", "", 2, 4); },
         DEVICE_ERROR_PARAMETER},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        EXPECT_TRUE(item.add().Empty());
        EXPECT_EQ(DeviceMgr()->GetErrorCode(), DeviceError(item.error));
    }
    std::vector<CHandle<CDevice>> devices;
    DeviceMgr()->GetAllDevices(devices);
    EXPECT_EQ(devices.size(), 1u);
    EXPECT_EQ(StoredDeviceCount(), 1u);
}

TEST_F(DeviceMgrTest, LookupsAndDeletion)
{
    CHandle<CDevice> hDvr = AddSiteDevice("DVR-1");
    CHandle<CDevice> hIpc = AddSiteDevice("IPC-1");
    ASSERT_TRUE(hIpc->Login());

    EXPECT_EQ(DeviceMgr()->GetDeviceByIndex(1), hIpc);
    EXPECT_TRUE(DeviceMgr()->GetDeviceByIndex(-1).Empty());
    EXPECT_EQ(DeviceMgr()->GetErrorCode(), DeviceError(DEVICE_ERROR_DEVICE_INDEX));
    EXPECT_TRUE(DeviceMgr()->GetDeviceByIndex(2).Empty());
    EXPECT_EQ(DeviceMgr()->GetDeviceByName("DVR-1"), hDvr);
    EXPECT_EQ(DeviceMgr()->GetDeviceBySerial("TIPC0001"), hIpc);
    EXPECT_EQ(DeviceMgr()->GetDeviceByUserID(hIpc->GetUserID()), hIpc);
    EXPECT_EQ(DeviceMgr()->GetDeviceByAddress("127.0.0.1", Port("DVR-1")), hDvr);
    EXPECT_EQ(DeviceMgr()->GetDeviceByLsh(hIpc->GetDeviceInfo()->LSH), hIpc);

    CHandle<CChannel> hChannel = hIpc->GetChannelByChannelNo(1);
    EXPECT_EQ(DeviceMgr()->GetDeviceByChannel(hChannel), hIpc);
    CHandle<CDevice> hFoundDevice;
    CHandle<CChannel> hFoundChannel;
    ASSERT_TRUE(DeviceMgr()->FindChannel(hChannel->GetChannelInfo()->LSH, hFoundDevice,
                                         hFoundChannel));
    EXPECT_EQ(hFoundDevice, hIpc);
    EXPECT_EQ(hFoundChannel, hChannel);
    EXPECT_FALSE(DeviceMgr()->FindChannel(4711, hFoundDevice, hFoundChannel));
    EXPECT_TRUE(hFoundDevice.Empty());

    // A device with an empty address is never found by address.
    CHandle<CDevice> hByServer = DeviceMgr()->AddByIPServer(
        "server", "admin", "x", "10.0.0.3", 7071, "SER", DEVICE_LOGIN_IPSERVER, "");
    EXPECT_TRUE(DeviceMgr()->GetDeviceByAddress("", hByServer->GetDeviceInfo()->Port).Empty());

    // Deleting empties every copy of the handle, the channels' too.
    CHandle<CDevice> hCopy = hIpc;
    DeviceMgr()->DeleteDevice(hIpc);
    EXPECT_TRUE(hCopy.Empty());
    EXPECT_TRUE(hChannel.Empty());
    EXPECT_THROW(hCopy->IsLogin(), CHandleException);
    EXPECT_EQ(DeviceMgr()->IndexOf(hCopy), -1);
    EXPECT_EQ(StoredDeviceCount(), 2u);
    DeviceMgr()->DeleteAt(5);
    EXPECT_EQ(DeviceMgr()->GetErrorCode(), DeviceError(DEVICE_ERROR_DEVICE_INDEX));
}

TEST_F(DeviceMgrTest, LoadsEveryStoredDeviceWithItsChannels)
{
    ASSERT_TRUE(AddSiteDevice("DVR-1")->Login());
    ASSERT_FALSE(DeviceMgr()->AddForeign("foreign", "10.0.0.9", 80, "u", "p", 3, 2).Empty());
    DeviceMgr()->Unload();

    DeviceMgr()->Load();
    std::vector<CHandle<CDevice>> devices;
    DeviceMgr()->GetAllDevices(devices);
    ASSERT_EQ(devices.size(), 2u);
    std::vector<CHandle<CChannel>> channels;
    devices[0]->GetChannels(channels);
    EXPECT_EQ(channels.size(), 5u);
    EXPECT_FALSE(channels[0]->IsOnline());
    devices[1]->GetChannels(channels);
    EXPECT_EQ(channels.size(), 2u);
    EXPECT_EQ(devices[1]->GetForeignChannelCount(), 2);
}

TEST_F(DeviceMgrTest, SyncTimeAllReportsEachDevice)
{
    CHandle<CDevice> hDvr = AddSiteDevice("DVR-1");
    CHandle<CDevice> hIpc = AddSiteDevice("IPC-1");
    ASSERT_TRUE(hDvr->Login());
    std::vector<tagDeviceData> succeeded;
    std::vector<tagDeviceData> failed;
    EXPECT_FALSE(DeviceMgr()->SyncTimeAll(succeeded, failed));
    ASSERT_EQ(succeeded.size(), 1u);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_STREQ(succeeded[0].Name, "DVR-1");
    EXPECT_STREQ(failed[0].Name, "IPC-1");

    // A clock write the library gave up waiting for is no refusal: asked for, such devices
    // are named apart, as ones that may still set their clock.
    ASSERT_TRUE(hIpc->Login());
    DLK_SetRecvTimeOut(1000);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(
        "IPC-1", "set:" + std::to_string(DLK_SET_TIMECFG), true));
    std::vector<tagDeviceData> unanswered;
    EXPECT_FALSE(DeviceMgr()->SyncTimeAll(succeeded, failed, &unanswered));
    DLK_SetRecvTimeOut(0);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled(
        "IPC-1", "set:" + std::to_string(DLK_SET_TIMECFG), false));
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_STREQ(succeeded[0].Name, "DVR-1");
    EXPECT_TRUE(failed.empty());
    ASSERT_EQ(unanswered.size(), 1u);
    EXPECT_STREQ(unanswered[0].Name, "IPC-1");
    hIpc->Logout();

    EXPECT_TRUE(DeviceMgr()->LoginAll());
    EXPECT_TRUE(hIpc->IsLogin());
    DeviceMgr()->LogoutAll();
    EXPECT_FALSE(hDvr->IsLogin());
}

TEST_F(DeviceMgrTest, ReadersRunWhileDevicesLogInAndOut)
{
    CHandle<CDevice> hDvr = AddSiteDevice("DVR-1");
    CHandle<CDevice> hNvr = AddSiteDevice("NVR-1");
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop.load()) {
            std::vector<CHandle<CDevice>> devices;
            DeviceMgr()->GetAllDevices(devices);
            for (CHandle<CDevice>& hDevice : devices) {
                std::vector<CHandle<CChannel>> channels;
                hDevice->GetOnlineChannels(channels);
                hDevice->GetUserID();
            }
        }
    });
    std::thread refresher([&] {
        while (!stop.load())
            hNvr->RefreshDevice();
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(hDvr->Login());
        EXPECT_TRUE(hNvr->Login());
        hDvr->Logout();
        hNvr->Logout();
    }
    stop.store(true);
    reader.join();
    refresher.join();
}

TEST(ServerPortsTest, EnvironmentNamesAPortOrTheUsualOneApplies)
{
    const QByteArray savedIPServer = qgetenv("VANTIC_IPSERVER_PORT");
    const QByteArray savedSMS = qgetenv("VANTIC_SMS_STATE_PORT");
    const std::pair<const char*, unsigned short> cases[] = {
        {nullptr, 7071}, {"8123", 8123}, {"65535", 65535}, {"0", 7071},
        {"65536", 7071}, {"-1", 7071},   {"port", 7071},
    };
    for (const auto& [value, port] : cases) {
        if (value == nullptr)
            qunsetenv("VANTIC_IPSERVER_PORT");
        else
            qputenv("VANTIC_IPSERVER_PORT", value);
        EXPECT_EQ(ServerPortsFromEnvironment().IPServer, port)
            << (value != nullptr ? value : "unset");
    }
    qunsetenv("VANTIC_SMS_STATE_PORT");
    EXPECT_EQ(ServerPortsFromEnvironment().SMSState, 11119);
    qputenv("VANTIC_SMS_STATE_PORT", "12000");
    EXPECT_EQ(ServerPortsFromEnvironment().SMSState, 12000);
    qputenv("VANTIC_IPSERVER_PORT", savedIPServer);
    qputenv("VANTIC_SMS_STATE_PORT", savedSMS);
}

TEST(ServerPortsTest, TheCurrentContextNamesThePorts)
{
    CModuleContext outer;
    outer.SetServerPorts({8123, 12000});
    EXPECT_EQ(GetIPServerPort(), 8123);
    EXPECT_EQ(GetSMSStatePort(), 12000);
    {
        // The environment is no longer read where the ports are used.
        qputenv("VANTIC_IPSERVER_PORT", "9000");
        CModuleContext inner;
        EXPECT_EQ(GetIPServerPort(), kDefaultIPServerPort);
        EXPECT_EQ(GetSMSStatePort(), kDefaultSMSStatePort);
        qunsetenv("VANTIC_IPSERVER_PORT");
    }
    EXPECT_EQ(GetIPServerPort(), 8123);
}

TEST_F(DeviceMgrTest, LongNamesAreCutBetweenCharacters)
{
    // 30 characters of three bytes: 90 bytes for a 64-byte name.
    const QString longName = QString(30, QChar(0x76D1));
    CHandle<CDevice> hDevice = DeviceMgr()->AddByAddress(
        longName.toStdString(), "127.0.0.1", Port("DVR-1"), "admin", "12345", "");
    ASSERT_FALSE(hDevice.Empty());
    tagDeviceData row;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(hDevice->GetDeviceInfo()->LSH, row));
    // 21 whole characters (63 bytes); none is cut in the middle.
    EXPECT_EQ(QString::fromUtf8(row.Name), QString(21, QChar(0x76D1)));
    EXPECT_STREQ(row.Name, hDevice->GetDeviceInfo()->Name);
}
