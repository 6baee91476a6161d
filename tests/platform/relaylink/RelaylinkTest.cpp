/*
 * Runs the relay client against a simulated site on the loopback address, from startup to the
 * refusal of bad requests. The fixture starts the site first, because its relay port goes into the
 * environment variable set for the client. A tunnel turns a device serial and port into a local
 * port, and the device library then logs in through that port as if the device were local. One
 * test follows a tunnel from creation to destruction, the other collects the error codes.
 */
#include "devlink/Devlink.h"
#include "relaylink/Relaylink.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <QByteArray>

class RelaylinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site.Start());
        const QByteArray server = "127.0.0.1:"
                                  + QByteArray::number(m_site.Simulator().RelayPort());
        qputenv("VANTIC_RELAY_SERVER", server);
        ASSERT_TRUE(DLK_Init());
    }

    // Closes the relay client and the device library while the site is still up; the site is a
    // member and goes only with the fixture.
    void TearDown() override
    {
        fnRelaylink_shutdown();
        DLK_Cleanup();
        qunsetenv("VANTIC_RELAY_SERVER");
    }

    VanticTest::CTestSite m_site;
};

TEST_F(RelaylinkTest, TunnelCarriesALoginToTheDevice)
{
    ASSERT_EQ(fnRelaylink_startup("/nonexistent"), 0);
    // The device is named by its serial and the port the site gives it.
    RELAYLINK_TUNNEL tunnel{};
    const int result = fnRelaylink_createTunnel("TDVR0001", 8000, 0, &tunnel);
    // Results up to this value are successes that differ in the kind of connection, and status
    // repeats the one returned.
    ASSERT_LE(result, RELAYLINK_RELAYED_LIMITED);
    EXPECT_EQ(tunnel.status, static_cast<std::uint32_t>(result));
    ASSERT_NE(tunnel.localPort, 0u);
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId = DLK_Login_V30("127.0.0.1",
                                              static_cast<std::uint16_t>(tunnel.localPort),
                                              "admin", "12345", &info);
    ASSERT_GE(userId, 0) << DLK_GetErrorMsg();
    DLK_RTSPCFG rtsp{};
    ASSERT_TRUE(DLK_GetRtspConfig(userId, 0, &rtsp, sizeof rtsp));
    // The RTSP port gets a tunnel of its own.
    RELAYLINK_TUNNEL rtspTunnel{};
    EXPECT_LE(fnRelaylink_createTunnel("TDVR0001", rtsp.port, 0, &rtspTunnel),
              RELAYLINK_RELAYED_LIMITED);
    EXPECT_NE(rtspTunnel.localPort, 0u);
    EXPECT_NE(rtspTunnel.localPort, tunnel.localPort);
    DLK_Logout_V30(userId);

    EXPECT_EQ(fnRelaylink_destroyTunnel(&tunnel), 0);
    // A tunnel can be destroyed once; the same structure is refused the second time.
    EXPECT_EQ(fnRelaylink_destroyTunnel(&tunnel), RELAYLINK_ERR_PARAMETER);
    EXPECT_EQ(DLK_Login_V30("127.0.0.1", static_cast<std::uint16_t>(tunnel.localPort), "admin",
                            "12345", &info),
              -1);
}

TEST_F(RelaylinkTest, RefusedTunnels)
{
    RELAYLINK_TUNNEL tunnel{};
    // Must come before the startup call below, since the error depends on it.
    EXPECT_EQ(fnRelaylink_createTunnel("TDVR0001", 8000, 0, &tunnel), RELAYLINK_ERR_NOT_STARTED);
    fnRelaylink_startup(nullptr);
    EXPECT_EQ(fnRelaylink_createTunnel("", 8000, 0, &tunnel), RELAYLINK_ERR_PARAMETER);
    // The relay reaches the site's devices only, on their own ports.
    EXPECT_EQ(fnRelaylink_createTunnel("NOSUCHDEVICE", 8000, 0, &tunnel), RELAYLINK_ERR_UNKNOWN);
    EXPECT_EQ(fnRelaylink_createTunnel("TDVR0001", 22, 0, &tunnel), RELAYLINK_ERR_UNKNOWN);
    EXPECT_EQ(fnRelaylink_createTunnel("127.0.0.1", 22, 0, &tunnel), RELAYLINK_ERR_UNKNOWN);
    m_site.Stop();
    // The same serial and port with the site gone give a relay error, not an unknown device.
    EXPECT_EQ(fnRelaylink_createTunnel("TDVR0001", 8000, 0, &tunnel), RELAYLINK_ERR_RELAY);
    EXPECT_EQ(tunnel.localPort, 0u);
}
