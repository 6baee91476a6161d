// The configuration command layer against devices of the simulator.
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <cstring>
#include <memory>

using namespace Vantic;

namespace {

// Runs each test against a new simulator site and a newly initialised library, so written
// settings, counters and faults start afresh. Settings that a test writes stay in the simulated
// device until the test ends, which lets a later read check an earlier write.
class ConfigCommandSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 1);
        m_pSite = std::make_unique<VanticTest::CTestSite>(QString(CAPABILITY_FIXTURE_DIR)
                                                          + "/capability-site.json");
        QString error;
        ASSERT_TRUE(m_pSite->Start(&error)) << error.toStdString();
    }

    void TearDown() override
    {
        // Ends the library's connections first, while the simulator that serves them still exists.
        DLK_Cleanup();
        m_pSite.reset();
    }

    // Returns the ID even when the login failed and the failure is recorded, so the caller must
    // not rely on it being 0 or more.
    int Login(const char* device)
    {
        DLK_DEVICEINFO_V30 info{};
        const int userID =
            DLK_Login_V30(m_pSite->Address(), m_pSite->Port(device), "admin", "12345", &info);
        EXPECT_GE(userID, 0) << device << " error " << DLK_GetLastError();
        return userID;
    }

    // How often the device saw a request, by the simulator's key ("get:1050").
    int Calls(const char* device, const QString& key)
    {
        // A key the device has not counted gives 0 and an unknown device name gives -1, so a check
        // for 0 also proves that the name was right.
        const QJsonArray devices = m_pSite->Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String(device))
                return status.value("calls").toObject().value(key).toInt();
        }
        return -1;
    }

    std::unique_ptr<VanticTest::CTestSite> m_pSite;
};

// Fills a block with bytes that step by 7 and wrap at 256: seed 3 gives 3, 10, 17 and so on, with
// 255 at index 36 and 6 at index 37. The sequence repeats after 256 bytes, so data shifted by a
// few bytes would not compare equal.
template<std::size_t Bytes>
std::unique_ptr<ConfigBlock<Bytes>> Pattern(std::uint32_t seed)
{
    auto block = std::make_unique<ConfigBlock<Bytes>>();
    for (std::size_t i = 0; i < Bytes; ++i)
        (*block)[i] = std::uint8_t((i * 7 + seed) & 0xFF);
    return block;
}

// Reads the first four bytes in the machine's byte order. memcpy is used because a byte block need
// not be aligned for a 32-bit read. Depending on the block this word is its size, or a sign that
// the block was filled at all.
template<std::size_t Bytes>
std::uint32_t FirstWord(const ConfigBlock<Bytes>& block)
{
    std::uint32_t word = 0;
    std::memcpy(&word, block.data(), sizeof word);
    return word;
}

} // namespace

TEST_F(ConfigCommandSiteTest, EveryPlainCommandRoundTripsItsBlock)
{
    const int dvr = Login("CAP-OLD");
// Expanded once for each entry of the command table, so a new entry is tested without further
// code. The command number seeds the pattern, which gives neighbouring commands different data.
// For commands whose size is set on writing, the setter puts the size into the first word of the
// sent block, so the comparison still holds and the first word equals the block's length.
#define VANTIC_ROUND_TRIP_DEVICE(name, get, set, channel, bytes, size, readKind, writeKind) \
    {                                                                                      \
        auto sent = Pattern<bytes>(get);                                                   \
        EXPECT_EQ(CRemoteCfgApi::Set##name(dvr, *sent), 0) << #name;                       \
        auto read = std::make_unique<ConfigBlock<bytes>>();                                \
        EXPECT_EQ(CRemoteCfgApi::Get##name(dvr, *read), 0) << #name;                       \
        EXPECT_TRUE(*read == *sent) << #name;                                              \
        if (CONFIG_SIZE_##size == CONFIG_SIZE_ON_WRITE) {                                  \
            EXPECT_EQ(FirstWord(*read), std::uint32_t(bytes)) << #name;                    \
        }                                                                                  \
    }
    VANTIC_DEVICE_CONFIG_COMMANDS(VANTIC_ROUND_TRIP_DEVICE)
#define VANTIC_ROUND_TRIP_CHANNEL(name, get, set, bytes, size, readKind, writeKind) \
    {                                                                              \
        auto sent = Pattern<bytes>(get);                                           \
        EXPECT_EQ(CRemoteCfgApi::Set##name(dvr, 1, *sent), 0) << #name;            \
        auto read = std::make_unique<ConfigBlock<bytes>>();                        \
        EXPECT_EQ(CRemoteCfgApi::Get##name(dvr, 1, *read), 0) << #name;           \
        EXPECT_TRUE(*read == *sent) << #name;                                      \
    }
    VANTIC_CHANNEL_CONFIG_COMMANDS(VANTIC_ROUND_TRIP_CHANNEL)
#define VANTIC_READ_DEVICE(name, get, channel, bytes, size, readKind)           \
    {                                                                           \
        auto read = std::make_unique<ConfigBlock<bytes>>();                     \
        EXPECT_EQ(CRemoteCfgApi::Get##name(dvr, *read), 0) << #name;            \
        EXPECT_EQ(FirstWord(*read), std::uint32_t(bytes)) << #name;             \
    }
    VANTIC_DEVICE_READ_COMMANDS(VANTIC_READ_DEVICE)
    CRemoteCfgApi::AccessCameraInfoBlock camera{};
    // The block is checked for a successful read alone, as there is no written pattern to compare
    // it with.
    EXPECT_EQ(CRemoteCfgApi::GetAccessCameraInfo(dvr, 1, camera), 0);
}

TEST_F(ConfigCommandSiteTest, NegativeUserOrChannelNeverReachesTheLibrary)
{
// Both directions must return -1 for a user of -1. No login has taken place at this point, so the
// result does not depend on a device.
#define VANTIC_NEGATIVE_DEVICE(name, get, set, channel, bytes, size, readKind, writeKind) \
    {                                                                                    \
        auto block = std::make_unique<ConfigBlock<bytes>>();                             \
        EXPECT_EQ(CRemoteCfgApi::Get##name(-1, *block), -1) << #name;                    \
        EXPECT_EQ(CRemoteCfgApi::Set##name(-1, *block), -1) << #name;                    \
    }
    VANTIC_DEVICE_CONFIG_COMMANDS(VANTIC_NEGATIVE_DEVICE)
    const int dvr = Login("CAP-OLD");
// A valid user is needed here, so that the refusal can come from the negative channel alone.
#define VANTIC_NEGATIVE_CHANNEL(name, get, set, bytes, size, readKind, writeKind) \
    {                                                                            \
        auto block = std::make_unique<ConfigBlock<bytes>>();                     \
        EXPECT_EQ(CRemoteCfgApi::Get##name(-1, 1, *block), -1) << #name;         \
        EXPECT_EQ(CRemoteCfgApi::Get##name(dvr, -1, *block), -1) << #name;       \
        EXPECT_EQ(CRemoteCfgApi::Set##name(dvr, -1, *block), -1) << #name;       \
    }
    VANTIC_CHANNEL_CONFIG_COMMANDS(VANTIC_NEGATIVE_CHANNEL)
    EXPECT_EQ(CRemoteCfgApi::RebootDVR(-1), -1);
    EXPECT_EQ(CRemoteCfgApi::RestoreConfig(-1), -1);
    DLK_RTSPCFG rtsp{};
    EXPECT_EQ(CRemoteCfgApi::GetRtspConfig(-1, rtsp), -1);
    // The device was logged in and counting, so a 0 under this key shows that the refused calls
    // sent no such request.
    EXPECT_EQ(Calls("CAP-OLD", "get:1040"), 0);
}

TEST_F(ConfigCommandSiteTest, SizeWordsErrorNumbersAndBooleans)
{
    const int dvr = Login("CAP-OLD");
    // The size word is set in the caller's block even when the write then fails.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-OLD", "set:1013", DLK_ERR_NO_RIGHT, 1));
    CRemoteCfgApi::EmailConfigBlock email{};
    EXPECT_EQ(CRemoteCfgApi::SetEmailConfig(dvr, email), -1);
    // The block was zeroed before the call, so 564 can only have been written by the setter.
    // Callers must expect their block to change even when the write returns -1.
    EXPECT_EQ(FirstWord(email), 564u);

    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-OLD", "get:128", DLK_ERR_NOT_SUPPORTED, 1));
    CRemoteCfgApi::DSTConfigBlock dst;
    // A marker value, so that any write into the block during the failed read would show.
    dst.fill(0xAB);
    // The same device error comes back in two ways: this getter returns the error number itself,
    // while GetNetConfig below returns -1. Callers cannot test both for -1.
    EXPECT_EQ(CRemoteCfgApi::GetDSTConfig(dvr, dst), int(DLK_ERR_NOT_SUPPORTED));
    EXPECT_EQ(dst[0], 0xAB); // a failed read leaves the caller's block alone
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-OLD", "get:1000", DLK_ERR_NOT_SUPPORTED, 1));
    CRemoteCfgApi::NetConfigBlock net{};
    EXPECT_EQ(CRemoteCfgApi::GetNetConfig(dvr, net), -1);

    DLK_RTSPCFG rtsp{};
    EXPECT_EQ(CRemoteCfgApi::GetRtspConfig(dvr, rtsp), 0);
    EXPECT_EQ(CRemoteCfgApi::SetRtspConfig(dvr, rtsp), 0);
    VideoEffectRecord effect;
    EXPECT_EQ(CRemoteCfgApi::GetVideoEffect(dvr, 1, effect), 0);
    effect.hue = 9;
    EXPECT_EQ(CRemoteCfgApi::SetVideoEffect(dvr, 1, effect), 0);
    VideoEffectRecord again;
    EXPECT_EQ(CRemoteCfgApi::GetVideoEffect(dvr, 1, again), 0);
    // Read into a second record, so the 9 comes from the device and not from the record that was
    // changed.
    EXPECT_EQ(again.hue, 9u);
    auto workState = std::make_unique<DLK_WORKSTATE_V30>();
    EXPECT_EQ(CRemoteCfgApi::GetWorkState(dvr, *workState), 0);
    // Success is 1 here, not 0 as with the calls above, so a check against 0 would take it for a
    // failure.
    EXPECT_EQ(CRemoteCfgApi::RestoreConfig(dvr), 1);
}

TEST_F(ConfigCommandSiteTest, AlarmPortsAreReadWhereTheyExist)
{
    const int dvr = Login("CAP-OLD");
    auto inputs = std::make_unique<AlarmInputSettings>();
    ASSERT_EQ(CRemoteCfgApi::GetAlarmInputSettings(dvr, *inputs), 0);
    // A first word other than zero marks a port that was read. The device has inputs 0 to 3; the
    // remaining slots and their holiday blocks stay zero.
    for (std::size_t input = 0; input < inputs->ports.size(); ++input) {
        const bool exists = input < 4;
        EXPECT_EQ(FirstWord(inputs->ports[input]) != 0, exists) << input;
        EXPECT_EQ(FirstWord(inputs->holidays[input]) != 0, exists) << input;
    }
    EXPECT_EQ(Calls("CAP-OLD", "get:1050"), 0); // no IP channels
    // Without IP channels the table is not requested and keeps its zeros.
    EXPECT_TRUE(inputs->ipTable == ConfigBlock<2564>{});

    // A changed input goes back; an empty slot is not sent.
    inputs->ports[2][40] = 0x5A;
    EXPECT_EQ(CRemoteCfgApi::SetAlarmInputSettings(dvr, inputs->ports[2], 2), 0);
    // Slot 7 was not filled by the read. The call still returns 0, so success does not prove that
    // something was sent; the counter of 1 stands for input 2 alone.
    EXPECT_EQ(CRemoteCfgApi::SetAlarmInputSettings(dvr, inputs->ports[7], 7), 0);
    EXPECT_EQ(Calls("CAP-OLD", "set:1025"), 1);
    auto reread = std::make_unique<AlarmInputSettings>();
    ASSERT_EQ(CRemoteCfgApi::GetAlarmInputSettings(dvr, *reread), 0);
    EXPECT_EQ(reread->ports[2][40], 0x5A);

    auto outputs = std::make_unique<AlarmOutputSettings>();
    ASSERT_EQ(CRemoteCfgApi::GetAlarmOutputSettings(dvr, *outputs), 0);
    // The device has two outputs, so slot 1 is filled and slot 2 is empty. Writing the empty slot
    // 5 below returns 0 and sends nothing.
    EXPECT_NE(FirstWord(outputs->ports[1]), 0u);
    EXPECT_EQ(FirstWord(outputs->ports[2]), 0u);
    EXPECT_EQ(CRemoteCfgApi::SetAlarmOutputSettings(dvr, outputs->ports[5], 5), 0);
    EXPECT_EQ(Calls("CAP-OLD", "set:1027"), 0);

    // IP alarm inputs from 32 on, as the device's table lists them.
    const int nvr = Login("CAP-NVR");
    // The record still holds the other device's inputs. Slot 0 reading zero below shows that a new
    // read clears the old ports before filling in its own.
    ASSERT_EQ(CRemoteCfgApi::GetAlarmInputSettings(nvr, *inputs), 0);
    EXPECT_NE(FirstWord(inputs->ports[32]), 0u);
    EXPECT_NE(FirstWord(inputs->ports[33]), 0u);
    EXPECT_EQ(FirstWord(inputs->ports[34]), 0u);
    EXPECT_EQ(FirstWord(inputs->ports[0]), 0u);
    // IP alarm outputs the same way, from the 1284-byte output table.
    ASSERT_EQ(CRemoteCfgApi::GetAlarmOutputSettings(nvr, *outputs), 0);
    EXPECT_EQ(Calls("CAP-NVR", "get:1052"), 1);
    EXPECT_NE(FirstWord(outputs->ports[32]), 0u);
    EXPECT_EQ(FirstWord(outputs->ports[33]), 0u);

    // One refused request makes the whole read return -1, so the record should not be used after
    // that.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-NVR", "get:100", DLK_ERR_NO_RIGHT, 1));
    EXPECT_EQ(CRemoteCfgApi::GetAlarmInputSettings(nvr, *inputs), -1);
}

TEST_F(ConfigCommandSiteTest, PicturePartsChangeOnlyTheirBytes)
{
    const int dvr = Login("CAP-OLD");
    DisplayConfigRecord display;
    ASSERT_EQ(CRemoteCfgApi::GetDisplayConfig(dvr, 1, display), 0);
    EXPECT_STREQ(display.name.data(), "Lobby");

    DisplayConfigRecord changed = display;
    // strncpy fills the rest of the field with zeros, so nothing of the old name remains behind
    // the new one.
    std::strncpy(changed.name.data(), "Renamed", changed.name.size());
    changed.osdX = 120;
    // NAME_KEEP stores the other display values but leaves the name on the device: osdX becomes
    // 120 while the name stays Lobby. The same record sent with NAME_WRITE then changes the name
    // too.
    EXPECT_EQ(CRemoteCfgApi::SetDisplayConfig(dvr, 1, changed, CRemoteCfgApi::NAME_KEEP), 0);
    DisplayConfigRecord kept;
    ASSERT_EQ(CRemoteCfgApi::GetDisplayConfig(dvr, 1, kept), 0);
    EXPECT_STREQ(kept.name.data(), "Lobby");
    EXPECT_EQ(kept.osdX, 120);
    EXPECT_EQ(CRemoteCfgApi::SetDisplayConfig(dvr, 1, changed, CRemoteCfgApi::NAME_WRITE), 0);
    ASSERT_EQ(CRemoteCfgApi::GetDisplayConfig(dvr, 1, kept), 0);
    EXPECT_STREQ(kept.name.data(), "Renamed");

    // Display, motion, mask and tamper settings are parts of one picture block on the device. Each
    // setter reads that block, replaces its own bytes and writes the whole back.
    auto motion = Pattern<6536>(3);
    EXPECT_EQ(CRemoteCfgApi::SetMotionConfig(dvr, 1, *motion), 0);
    PrivacyMaskRecord mask;
    mask.enabled = 1;
    mask.areas[3].fill(7);
    EXPECT_EQ(CRemoteCfgApi::SetPrivacyMaskConfig(dvr, 1, mask), 0);
    auto readMotion = std::make_unique<ConfigBlock<6536>>();
    ASSERT_EQ(CRemoteCfgApi::GetMotionConfig(dvr, 1, *readMotion), 0);
    EXPECT_TRUE(*readMotion == *motion);
    PrivacyMaskRecord readMask;
    ASSERT_EQ(CRemoteCfgApi::GetPrivacyMaskConfig(dvr, 1, readMask), 0);
    EXPECT_EQ(readMask.areas[3][7], 7);
    ASSERT_EQ(CRemoteCfgApi::GetDisplayConfig(dvr, 1, kept), 0);
    EXPECT_STREQ(kept.name.data(), "Renamed"); // untouched by the other parts

    // The setter's first step is the read, so a refused read must stop it before it writes.
    // Otherwise the other parts would be overwritten with data that did not come from the device.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-OLD", "get:1002", DLK_ERR_NO_RIGHT, 1));
    EXPECT_EQ(CRemoteCfgApi::SetTamperConfig(dvr, 1, ConfigBlock<336>{}), -1);
    // The four writes are two for the display settings, one for motion and one for the mask. The
    // tamper call added none.
    EXPECT_EQ(Calls("CAP-OLD", "set:1003"), 4);
}

TEST_F(ConfigCommandSiteTest, LogBackupWritesBackOnlyWhatWasRead)
{
    const int dvr = Login("CAP-OLD");
    CRemoteCfgApi::LogBackupConfig config;
    // The fault hits one request, which is the one for entry 0. The getter goes on with the
    // remaining entries and still returns 0, so callers have to look at the read flags.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-OLD", "get:6116", DLK_ERR_NO_RIGHT, 1));
    ASSERT_EQ(CRemoteCfgApi::GetLogBackupConfig(dvr, config), 0);
    EXPECT_FALSE(config.read[0]);
    EXPECT_TRUE(config.read[15]);
    config.entries[15][100] = 0x42;
    EXPECT_EQ(CRemoteCfgApi::SetLogBackupConfig(dvr, config), 0);
    // There are 16 entries and entry 0 was not read, so 15 are written. Writing entry 0 as well
    // would replace the device's settings with an empty block.
    EXPECT_EQ(Calls("CAP-OLD", "set:6117"), 15);

    // A count of -1 keeps the fault in place for every request. With no entry read at all, the
    // getter returns -1.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-OLD", "get:6116", DLK_ERR_NO_RIGHT, -1));
    CRemoteCfgApi::LogBackupConfig failed;
    EXPECT_EQ(CRemoteCfgApi::GetLogBackupConfig(dvr, failed), -1);
}

TEST_F(ConfigCommandSiteTest, HolidayTableAndHandling)
{
    const int dvr = Login("CAP-OLD");
    EXPECT_FALSE(CRemoteCfgApi::HasHolidayEnabled(dvr));
    ConfigBlock<2340> table{};
    const std::uint32_t size = 2340;
    std::memcpy(table.data(), &size, sizeof size);
    // The table starts with the four-byte size word, followed by entries of 68 bytes. Offset 4 +
    // 68 * 5 = 344 is the first byte of the sixth entry, which switches that holiday on.
    table[4 + 68 * 5] = 1;
    // Written through the library directly, which reports success with a value other than 0, the
    // reverse of the CRemoteCfgApi setters.
    ASSERT_NE(DLK_SetDVRConfig(dvr, 1241, -1, table.data(), std::uint32_t(table.size())), 0);
    EXPECT_TRUE(CRemoteCfgApi::HasHolidayEnabled(dvr));
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-OLD", "get:1240", DLK_ERR_NO_RIGHT, 1));
    // A failed read gives the same answer as a table with no holiday enabled, although one is
    // enabled at this point. The result cannot tell the two apart.
    EXPECT_FALSE(CRemoteCfgApi::HasHolidayEnabled(dvr));
    EXPECT_FALSE(CRemoteCfgApi::HasHolidayEnabled(-1));

    ConfigBlock<276> handling{};
    // The caller passes the command number itself, 1243 for writing and 1242 for reading. The
    // setter fills in the size word, so the zeroed block comes back with 276 in front.
    EXPECT_EQ(CRemoteCfgApi::SetHolidayHandleConfig(dvr, 1, 1243, handling), 0);
    EXPECT_EQ(FirstWord(handling), 276u);
    EXPECT_EQ(CRemoteCfgApi::GetHolidayHandleConfig(dvr, 1, 1242, handling), 0);
}

TEST_F(ConfigCommandSiteTest, DedicatedCallsAndActions)
{
    const int nvr = Login("CAP-NVR");
    // Wraps the check so that a failure names its call, since the calls differ in their arguments
    // and block sizes but all report success as 0.
    auto check = [&](const char* name, int result) { EXPECT_EQ(result, 0) << name; };
    auto upnp = std::make_unique<ConfigBlock<3992>>();
    check("UPnPNatState", CRemoteCfgApi::GetUPnPNatState(nvr, *upnp));
    auto protocols = std::make_unique<ConfigBlock<1016>>();
    check("IPCProtoList", CRemoteCfgApi::GetIPCProtoList(nvr, *protocols));
    auto atm = Pattern<2084>(5);
    check("SetAtmFrameFormat", CRemoteCfgApi::SetAtmFrameFormat(nvr, *atm));
    auto atmRead = std::make_unique<ConfigBlock<2084>>();
    check("GetAtmFrameFormat", CRemoteCfgApi::GetAtmFrameFormat(nvr, *atmRead));
    // The atm frame format and the scale value are written and read back; most of the other lists
    // are checked for a successful read alone.
    EXPECT_TRUE(*atmRead == *atm);
    auto atmProtocols = std::make_unique<ConfigBlock<36920>>();
    check("AtmProtocolList", CRemoteCfgApi::GetAtmProtocolList(nvr, *atmProtocols));
    auto disks = std::make_unique<ConfigBlock<2760>>();
    check("PhysicalDiskList", CRemoteCfgApi::GetPhysicalDiskList(nvr, *disks));
    auto arrays = std::make_unique<ConfigBlock<1544>>();
    check("ArrayList", CRemoteCfgApi::GetArrayList(nvr, *arrays));
    auto virtualDisks = std::make_unique<ConfigBlock<18440>>();
    check("VirtualDiskList", CRemoteCfgApi::GetVirtualDiskList(nvr, *virtualDisks));
    auto space = std::make_unique<ConfigBlock<2052>>();
    check("ArraySpaceAlloc", CRemoteCfgApi::GetArraySpaceAlloc(nvr, 1, *space));
    auto ptz = std::make_unique<ConfigBlock<4016>>();
    check("PTZProtocolList", CRemoteCfgApi::GetPTZProtocolList(nvr, *ptz));
    check("PTZProtocolListEx", CRemoteCfgApi::GetPTZProtocolListEx(nvr, 33, *ptz));
    ConfigBlock<20> scale{};
    scale[4] = 1;
    check("SetScaleConfig", CRemoteCfgApi::SetScaleConfig(nvr, scale));
    ConfigBlock<20> scaleRead{};
    check("GetScaleConfig", CRemoteCfgApi::GetScaleConfig(nvr, scaleRead));
    EXPECT_EQ(scaleRead[4], 1);

    check("UpdateWifiPinCode", CRemoteCfgApi::UpdateWifiPinCode(nvr));
    check("SetWPSConnectCfg", CRemoteCfgApi::SetWPSConnectCfg(nvr, ConfigBlock<80>{}));
    check("DeleteInvalidDisks", CRemoteCfgApi::DeleteInvalidDisks(nvr, ConfigBlock<40>{}));
    ConfigBlock<24> study{};
    check("RemoteStudy", CRemoteCfgApi::RemoteStudy(nvr, 3224, study));
    // The call writes the block's size into its first word, which was zero before.
    EXPECT_EQ(FirstWord(study), 24u);
    // A negative command number is refused with -1, like a negative user or channel.
    EXPECT_EQ(CRemoteCfgApi::RemoteStudy(nvr, -1, study), -1);
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-NVR", "remote:6106", DLK_ERR_NO_RIGHT, 1));
    EXPECT_EQ(CRemoteCfgApi::SetSingleVideoEffectCfg(nvr, 33, ConfigBlock<24>{}), -1);

    // The fixed-layout compression block is a type this device does not answer.
    auto ability = std::make_unique<ConfigBlock<160232>>();
    (*ability)[0] = 0x77;
    // The marker byte set before the call must survive, as a failed read does not touch the
    // caller's block.
    EXPECT_EQ(CRemoteCfgApi::GetCompressionAbility(nvr, 33, *ability), -1);
    EXPECT_EQ((*ability)[0], 0x77);
}

TEST_F(ConfigCommandSiteTest, EffectModesKeepTheirOwnValues)
{
    const int dvr = Login("CAP-OLD");
    // Reads a 32-bit word at any byte offset of a block; memcpy keeps this independent of
    // alignment.
    const auto word = [](const std::uint8_t* data) {
        std::uint32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        return value;
    };
    // Builds the 44-byte request: the first word is the block's size and the third the mode asked
    // for. The remaining bytes stay zero.
    const auto request = [](std::uint32_t mode) {
        ConfigBlock<44> block{};
        const std::uint32_t words[] = {44, 1, mode};
        std::memcpy(block.data(), words, sizeof words);
        return block;
    };
    CRemoteCfgApi::VideoEffectModeConfigBlock block{};
    ASSERT_EQ(CRemoteCfgApi::GetVideoEffectModeConfig(dvr, 1, block), 0);
    // Byte 4 holds the current mode and the word at offset 152 a value of that mode. The steps
    // below change both and read them back.
    EXPECT_EQ(block[4], 255) << "the user-defined mode at start";
    EXPECT_EQ(word(block.data() + 152), 128u);

    // Each mode answers its own values; an unknown one is answered with a status.
    std::vector<std::uint32_t> status;
    ConfigBlock<36> answer{};
    ASSERT_EQ(CRemoteCfgApi::GetModeVideoEffect(dvr, 1, request(1), answer, status), 0);
    EXPECT_EQ(status, std::vector<std::uint32_t>{0});
    EXPECT_EQ(word(answer.data()), 160u);
    // Mode 9 is unknown, yet the call itself returns 0. The refusal is found in the status list
    // alone, so callers must check both before using the answer.
    ASSERT_EQ(CRemoteCfgApi::GetModeVideoEffect(dvr, 1, request(9), answer, status), 0);
    EXPECT_EQ(status, std::vector<std::uint32_t>{1});

    // A single item changes the current mode only, and the block reads it back.
    block[4] = 2;
    block[5] = 0;
    // Makes mode 2 the current one, so that the single item sent next applies to it and not to
    // mode 1.
    ASSERT_EQ(CRemoteCfgApi::SetVideoEffectModeConfig(dvr, 1, block), 0);
    ConfigBlock<24> item{};
    // The last of the three words is the new value, 200, which then shows up at offset 152 of the
    // mode block.
    const std::uint32_t brightness[] = {1, 0, 200};
    std::memcpy(item.data(), brightness, sizeof brightness);
    EXPECT_EQ(CRemoteCfgApi::SetSingleVideoEffectCfg(dvr, 1, item), 0);
    ASSERT_EQ(CRemoteCfgApi::GetVideoEffectModeConfig(dvr, 1, block), 0);
    EXPECT_EQ(word(block.data() + 152), 200u);
    // Mode 1 must still answer 160. If the item had been stored for all modes, this would read
    // 200.
    ASSERT_EQ(CRemoteCfgApi::GetModeVideoEffect(dvr, 1, request(1), answer, status), 0);
    EXPECT_EQ(word(answer.data()), 160u);
    // An item whose middle word is 6 is refused by the device, and the setter reports that as -1.
    const std::uint32_t badItem[] = {1, 6, 1};
    std::memcpy(item.data(), badItem, sizeof badItem);
    EXPECT_EQ(CRemoteCfgApi::SetSingleVideoEffectCfg(dvr, 1, item), -1);
}
