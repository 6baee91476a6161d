#include "flowrecv/Flowrecv.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <memory>

class FlowrecvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSite = std::make_unique<VanticTest::CTestSite>();
        ASSERT_TRUE(m_pSite->Start());
        ASSERT_EQ(InitStreamClientLib(), 0);
    }

    void TearDown() override { FiniStreamClientLib(); }

    std::uint16_t ConfigPort() { return m_pSite->Simulator().StreamServerPort("SMS-1"); }

    std::unique_ptr<VanticTest::CTestSite> m_pSite;
};

TEST_F(FlowrecvTest, RemoteConfigurationIsReadBackAndKept)
{
    std::uint32_t client = MF_ClientInit("127.0.0.1", ConfigPort());
    ASSERT_NE(client, 0u);
    std::int32_t values[5] = {-1, -1, -1, -1, -1};
    std::int32_t error = -1;
    ASSERT_EQ(MF_StateQuery(client, &values[0], &values[1], &values[2], &values[3], &values[4],
                            &error),
              0);
    EXPECT_EQ(values[2], 10000);
    EXPECT_EQ(values[3], 10400);
    EXPECT_EQ(values[4], 554);
    ASSERT_EQ(MF_ClientRemoteConfig(client, 8554, 11119, 21000, 20000, &error), 0);
    MF_ClientDestroy(client);

    // A restarted simulator on the same state folder keeps the configuration.
    const QString state = m_pSite->StateFolder();
    auto restarted = std::make_unique<VanticTest::CTestSite>(
        VanticTest::CTestSite::DefaultSiteFile(), state);
    m_pSite->Stop();
    ASSERT_TRUE(restarted->Start());
    client = MF_ClientInit("127.0.0.1", restarted->Simulator().StreamServerPort("SMS-1"));
    ASSERT_NE(client, 0u);
    ASSERT_EQ(MF_StateQuery(client, &values[0], &values[1], &values[2], &values[3], &values[4],
                            &error),
              0);
    EXPECT_EQ(values[2], 20000);
    EXPECT_EQ(values[3], 21000);
    EXPECT_EQ(values[4], 8554);
    MF_ClientDestroy(client);
}

TEST_F(FlowrecvTest, RefusedConfigurationAndMissingServer)
{
    const std::uint32_t client = MF_ClientInit("127.0.0.1", ConfigPort());
    ASSERT_NE(client, 0u);
    std::int32_t error = 0;
    EXPECT_EQ(MF_ClientRemoteConfig(client, 8554, 11119, 20000, 21000, &error), -1);
    EXPECT_EQ(error, MF_ERR_BAD_PORTS);
    EXPECT_EQ(MF_ClientRemoteConfig(client, 11119, 11119, 21000, 20000, &error), -1);
    EXPECT_EQ(error, MF_ERR_BAD_PORTS);
    MF_ClientDestroy(client);
    EXPECT_EQ(MF_ClientRemoteConfig(client, 8554, 11119, 21000, 20000, &error), -1);
    EXPECT_EQ(error, MF_ERR_NO_CLIENT);
    const std::uint16_t port = ConfigPort();
    m_pSite->Stop();
    EXPECT_EQ(MF_ClientInit("127.0.0.1", port), 0u);
    FiniStreamClientLib();
    EXPECT_EQ(MF_ClientInit("127.0.0.1", port), 0u);
}
