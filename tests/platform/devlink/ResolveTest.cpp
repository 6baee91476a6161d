#include "DevlinkFixture.h"

#include <QThread>

#include <cstring>
#include <string>

namespace {

const std::uint8_t* Bytes(const char* text)
{
    return reinterpret_cast<const std::uint8_t*>(text);
}

std::uint16_t Length(const char* text)
{
    return static_cast<std::uint16_t>(std::strlen(text));
}

} // namespace

TEST_F(DevlinkTest, IpServerResolvesBySerialOrName)
{
    const std::uint16_t server = m_pSite->Simulator().ResolverPort();
    char address[65] = {};
    std::uint32_t port = 0;
    ASSERT_TRUE(DLK_GetDVRIPByResolveSvr_EX("127.0.0.1", server, Bytes(""), 0, Bytes("TDVR0001"),
                                            Length("TDVR0001"), address, &port));
    EXPECT_STREQ(address, "127.0.0.1");
    EXPECT_EQ(port, m_pSite->Port("DVR-1"));
    // Registered only by its name: the second form of the query finds it.
    EXPECT_FALSE(DLK_GetDVRIPByResolveSvr_EX("127.0.0.1", server, Bytes(""), 0, Bytes("NVR-1"),
                                             Length("NVR-1"), address, &port));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_RESOLVE);
    ASSERT_TRUE(DLK_GetDVRIPByResolveSvr("127.0.0.1", server, Bytes("NVR-1"), Length("NVR-1"),
                                         Bytes(""), 0, address));
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId = DLK_Login_V30(address, m_pSite->Port("NVR-1"), "admin", "12345",
                                              &info);
    EXPECT_GE(userId, 0);
    // A name that is not zero-ended within its length is taken up to the length.
    EXPECT_TRUE(DLK_GetDVRIPByResolveSvr("127.0.0.1", server, Bytes("NVR-1garbage"), 5,
                                         Bytes(""), 0, address));
    EXPECT_FALSE(DLK_GetDVRIPByResolveSvr("127.0.0.1", server, Bytes(""), 0, Bytes(""), 0,
                                          address));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
}

TEST_F(DevlinkTest, IpServerReportsOfflineDevice)
{
    const std::uint16_t server = m_pSite->Simulator().ResolverPort();
    m_pSite->Simulator().Restart("IPC-1", 3000);
    char address[65] = {};
    bool offline = false;
    for (int i = 0; i < 50 && !offline; ++i) {
        offline = !DLK_GetDVRIPByResolveSvr("127.0.0.1", server, Bytes("IPC-1"), Length("IPC-1"),
                                            Bytes(""), 0, address)
                  && DLK_GetLastError() == DLK_ERR_DEVICE_OFFLINE;
        if (!offline)
            QThread::msleep(20);
    }
    EXPECT_TRUE(offline);
}
