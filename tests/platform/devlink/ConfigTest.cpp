#include "DevlinkFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string NameOf(const std::vector<std::uint8_t>& picture)
{
    return std::string(reinterpret_cast<const char*>(picture.data()) + 4,
                       strnlen(reinterpret_cast<const char*>(picture.data()) + 4, 32));
}

} // namespace

TEST_F(DevlinkTest, ConfigurationStartsFromTheSite)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    std::vector<std::uint8_t> picture(7752);
    std::uint32_t returned = 0;
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_PICCFG, 2, picture.data(), 7752, &returned));
    EXPECT_EQ(returned, 7752u);
    EXPECT_EQ(NameOf(picture), "Back Yard");
    // A patch of the site file: byte 5 of channel 1's compression record.
    std::uint8_t compression[116] = {};
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_COMPRESSCFG, 1, compression, 116, nullptr));
    EXPECT_EQ(compression[5], 2);
    // Device parameters carry the alarm counts where the callers read them.
    std::uint8_t device[132] = {};
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, device, 132, nullptr));
    EXPECT_EQ(device[116], 4);
    EXPECT_EQ(device[117], 2);
}

TEST_F(DevlinkTest, SetConfigurationSurvivesASimulatorRestart)
{
    const QString state = m_pSite->StateFolder();
    std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    std::vector<std::uint8_t> picture(7752);
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_PICCFG, 3, picture.data(), 7752, nullptr));
    std::memset(picture.data() + 4, 0, 32);
    std::memcpy(picture.data() + 4, "Renamed Hall", 12);
    ASSERT_TRUE(DLK_SetDVRConfig(userId, DLK_SET_PICCFG, 3, picture.data(), 7752));
    DLK_Logout_V30(userId);

    // A second simulator on the same state folder, as after a restart of the program.
    VanticTest::CTestSite restarted(VanticTest::CTestSite::DefaultSiteFile(), state);
    m_pSite->Stop();
    ASSERT_TRUE(restarted.Start());
    DLK_DEVICEINFO_V30 info{};
    userId = DLK_Login_V30("127.0.0.1", restarted.Port("DVR-1"), "admin", "12345", &info);
    ASSERT_GE(userId, 0);
    std::vector<std::uint8_t> again(7752);
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_PICCFG, 3, again.data(), 7752, nullptr));
    EXPECT_EQ(NameOf(again), "Renamed Hall");
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_PICCFG, 2, again.data(), 7752, nullptr));
    EXPECT_EQ(NameOf(again), "Back Yard");
    // Restoring the factory configuration forgets what was set.
    ASSERT_TRUE(DLK_RestoreConfig(userId));
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_PICCFG, 3, again.data(), 7752, nullptr));
    EXPECT_EQ(NameOf(again), "Hall");
}

TEST_F(DevlinkTest, ConfigurationErrors)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    std::vector<std::uint8_t> buffer(60000);
    struct Case {
        const char* what;
        std::uint32_t command;
        std::int32_t channel;
        std::uint32_t sizeBytes;
        std::uint32_t error;
    };
    const Case reads[] = {
        {"unknown command", 4242, -1, 100, DLK_ERR_NOT_SUPPORTED},
        {"write number used to read", DLK_SET_PICCFG, 1, 7752, DLK_ERR_NOT_SUPPORTED},
        {"buffer too short", DLK_GET_PICCFG, 1, 100, DLK_ERR_PARAMETER},
        {"no such channel", DLK_GET_PICCFG, 9, 7752, DLK_ERR_CHANNEL},
        {"no such zero channel", DLK_GET_ZEROCHANCFG, 2, 48, DLK_ERR_CHANNEL},
    };
    for (const Case& c : reads) {
        EXPECT_FALSE(DLK_GetDVRConfig(userId, c.command, c.channel, buffer.data(), c.sizeBytes,
                                      nullptr))
            << c.what;
        EXPECT_EQ(DLK_GetLastError(), c.error) << c.what;
    }
    EXPECT_FALSE(DLK_SetDVRConfig(userId, DLK_SET_PICCFG, 1, buffer.data(), 7751));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    EXPECT_FALSE(DLK_SetDVRConfig(userId, 6009, -1, buffer.data(), 52));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_SUPPORTED);
    EXPECT_FALSE(DLK_GetDVRConfig(userId + 1000, DLK_GET_PICCFG, 1, buffer.data(), 7752,
                                  nullptr));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
}

TEST_F(DevlinkTest, ChosenCommandFailsWithChosenError)
{
    const std::int32_t userId = Login("NVR-1");
    ASSERT_GE(userId, 0);
    std::vector<std::uint8_t> block(50792);
    m_pSite->Simulator().SetFault("NVR-1", "get:1062", 23, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(DLK_GetDVRConfig(userId, DLK_GET_IPPARACFG_V40, 0, block.data(), 50792,
                                      nullptr));
        EXPECT_EQ(DLK_GetLastError(), 23u);
    }
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_IPPARACFG_V40, 0, block.data(), 50792,
                                 nullptr));
    // IP-channel block: counts, first IP channel and the connected flags of the site.
    EXPECT_EQ(block[12], 2);
    EXPECT_EQ(block[16], 33);
    EXPECT_EQ(block[19028 + 4], 1);
    EXPECT_EQ(block[19028 + 496 + 4], 0);
}

TEST_F(DevlinkTest, DeviceClockFollowsTheTimeSet)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    const std::uint32_t set[6] = {2031, 5, 17, 8, 30, 0};
    ASSERT_TRUE(DLK_SetDVRConfig(userId, DLK_SET_TIMECFG, 0, set, sizeof set));
    std::uint32_t got[6] = {};
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_TIMECFG, 0, got, sizeof got, nullptr));
    EXPECT_EQ(got[0], 2031u);
    EXPECT_EQ(got[1], 5u);
    EXPECT_EQ(got[2], 17u);
    EXPECT_EQ(got[3], 8u);
    const std::uint32_t invalid[6] = {2031, 13, 40, 8, 30, 0};
    EXPECT_FALSE(DLK_SetDVRConfig(userId, DLK_SET_TIMECFG, 0, invalid, sizeof invalid));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
}

// The live view's own records: what is written is read back; a tracking ratio outside
// 1 to 15 is refused and the stored one stays.
TEST_F(DevlinkTest, LiveViewRecordsReadBackWhatWasSet)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    struct Case {
        const char* what;
        std::uint32_t get;
        std::uint32_t set;
        std::int32_t channel;
        std::uint32_t sizeBytes;
        std::size_t offset;
        std::uint8_t startValue;
        std::uint8_t newValue;
    };
    const Case cases[] = {
        {"intelligent analysis", DLK_GET_INTELLIGENT_CFG, DLK_SET_INTELLIGENT_CFG, 1, 156, 4, 0, 1},
        {"tracking zoom ratio", DLK_GET_TRACK_ZOOM_CFG, DLK_SET_TRACK_ZOOM_CFG, 2, 24, 11, 1, 9},
        {"zero channel zoom", DLK_GET_ZERO_ZOOM, DLK_SET_ZERO_ZOOM, 1, 76, 12, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> record(c.sizeBytes);
        ASSERT_TRUE(DLK_GetDVRConfig(userId, c.get, c.channel, record.data(), c.sizeBytes,
                                     nullptr));
        EXPECT_EQ(record[c.offset], c.startValue);
        record[c.offset] = c.newValue;
        ASSERT_TRUE(DLK_SetDVRConfig(userId, c.set, c.channel, record.data(), c.sizeBytes));
        std::vector<std::uint8_t> again(c.sizeBytes);
        ASSERT_TRUE(DLK_GetDVRConfig(userId, c.get, c.channel, again.data(), c.sizeBytes,
                                     nullptr));
        EXPECT_EQ(again, record);
    }
    // A zero channel that is not zoomed says so through byte 13 as well.
    std::vector<std::uint8_t> zoom(76);
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_ZERO_ZOOM, 1, zoom.data(), 76, nullptr));
    EXPECT_EQ(zoom[13], 1);

    std::vector<std::uint8_t> track(24);
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_TRACK_ZOOM_CFG, 3, track.data(), 24, nullptr));
    for (const std::uint8_t ratio : {0, 16}) {
        track[11] = ratio;
        EXPECT_FALSE(DLK_SetDVRConfig(userId, DLK_SET_TRACK_ZOOM_CFG, 3, track.data(), 24));
        EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    }
    ASSERT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_TRACK_ZOOM_CFG, 3, track.data(), 24, nullptr));
    EXPECT_EQ(track[11], 1);
}
