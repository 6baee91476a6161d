#include "DevlinkFixture.h"

#include "devlink/DevlinkWire.h"

#include <QElapsedTimer>

#include <cstring>
#include <string>
#include <thread>

TEST_F(DevlinkTest, LoginFillsDeviceInfoFromTheDevice)
{
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId = Login("DVR-1", "admin", "12345", &info);
    ASSERT_GE(userId, 0) << DLK_GetErrorMsg();
    EXPECT_EQ(std::string(info.serialNumber, strnlen(info.serialNumber, 48)), "TDVR0001");
    EXPECT_EQ(info.analogChannelCount, 4);
    EXPECT_EQ(info.startChannel, 1);
    EXPECT_EQ(info.zeroChannelCount, 1);
    EXPECT_EQ(info.alarmInCount, 4);
    EXPECT_EQ(info.deviceTypeCode, 186);
    // The type code sits at offset 62 and the counts at 52..56, where callers read them.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&info);
    EXPECT_EQ(bytes[52], 4);
    EXPECT_EQ(bytes[62] | (bytes[63] << 8), 186);
    EXPECT_TRUE(DLK_Logout_V30(userId));
    EXPECT_FALSE(DLK_Logout_V30(userId));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
}

TEST_F(DevlinkTest, LoginTypesOfTheSiteAreReported)
{
    struct Case {
        const char* device;
        int typeCode;
        int shortType;
        int ipChannels;
    };
    const Case cases[] = {{"NVR-1", 2201, 2, 2}, {"NVRS-1", 202, 202, 1}, {"DEC-28", 28, 28, 0},
                          {"DEC-20", 20, 20, 0}};
    for (const Case& c : cases) {
        DLK_DEVICEINFO_V30 info{};
        const std::int32_t userId = Login(c.device, "admin", "12345", &info);
        ASSERT_GE(userId, 0) << c.device;
        EXPECT_EQ(info.deviceTypeCode, c.typeCode) << c.device;
        EXPECT_EQ(info.deviceType, c.shortType) << c.device;
        EXPECT_EQ(info.ipChannelCount, c.ipChannels) << c.device;
        DLK_Logout_V30(userId);
    }
}

TEST_F(DevlinkTest, WrongPasswordAndUnknownUserFailAlike)
{
    // Both answer "user name or password wrong", so a caller cannot probe for accounts.
    EXPECT_EQ(Login("DVR-1", "admin", "wrong"), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PASSWORD);
    EXPECT_EQ(Login("DVR-1", "nobody", "12345"), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PASSWORD);
    // A password of another account does not open this one.
    EXPECT_EQ(Login("DVR-1", "admin", "viewer1"), -1);
    EXPECT_GE(Login("DVR-1", "viewer", "viewer1"), 0);
    EXPECT_STREQ(DLK_GetErrorMsg(), "No error.");
}

TEST_F(DevlinkTest, RefusedPortFailsWithConnectError)
{
    const std::uint16_t port = m_pSite->Port("DVR-1");
    m_pSite->Stop();
    EXPECT_EQ(DLK_Login_V30("127.0.0.1", port, "admin", "12345", nullptr), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CONNECT);
    std::int32_t error = DLK_ERR_CONNECT;
    EXPECT_STREQ(DLK_GetErrorMsg(&error), "Failed to connect to the device.");
}

TEST_F(DevlinkTest, SilentDeviceFailsWithinTheConnectTime)
{
    // A peer that accepts but never answers: the login gives up after the connect time.
    std::uint16_t port = 0;
    const int listener = devlink::ListenTcp("127.0.0.1", 0, &port);
    ASSERT_GE(listener, 0);
    DLK_SetConnectTime(700, 1);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(DLK_Login_V30("127.0.0.1", port, "admin", "12345", nullptr), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_RECEIVE_TIMEOUT);
    EXPECT_GE(timer.elapsed(), 600);
    EXPECT_LT(timer.elapsed(), 5000);
    devlink::CloseSocket(listener);
}

TEST_F(DevlinkTest, LastErrorIsPerThread)
{
    EXPECT_EQ(Login("DVR-1", "admin", "wrong"), -1);
    std::uint32_t otherThreadError = 99;
    std::thread other([&otherThreadError]() { otherThreadError = DLK_GetLastError(); });
    other.join();
    EXPECT_EQ(otherThreadError, DLK_ERR_NONE);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PASSWORD);
}

TEST_F(DevlinkTest, CallsBeforeInitAreRefused)
{
    DLK_Cleanup();
    EXPECT_EQ(Login("DVR-1"), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_INIT);
    ASSERT_TRUE(DLK_Init());
    EXPECT_GE(Login("DVR-1"), 0);
}

TEST_F(DevlinkTest, LoginFaultFromTheControlSide)
{
    m_pSite->Simulator().SetFault("DVR-1", "login", DLK_ERR_TOO_MANY_LINKS, 1);
    EXPECT_EQ(Login("DVR-1"), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_TOO_MANY_LINKS);
    EXPECT_GE(Login("DVR-1"), 0);
}

TEST_F(DevlinkTest, LoginByHostName)
{
    // A domain-name login hands the library a name; it tries each address it resolves to.
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId = DLK_Login_V30("localhost", m_pSite->Port("IPC-1"), "admin",
                                               "12345", &info);
    EXPECT_GE(userId, 0) << DLK_GetErrorMsg();
    EXPECT_EQ(DLK_Login_V30("no-such-host.invalid", m_pSite->Port("IPC-1"), "admin", "12345",
                            &info),
              -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CONNECT);
}
