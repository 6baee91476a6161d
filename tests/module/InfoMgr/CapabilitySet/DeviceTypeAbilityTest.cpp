#include "FixtureFile.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

using namespace Vantic;

namespace {

using Predicate = bool (CDeviceTypeAbility::*)(std::uint16_t) const;

#define VANTIC_PREDICATE(name) {#name, &CDeviceTypeAbility::name}
const std::map<std::string, Predicate> g_predicates = {
    VANTIC_PREDICATE(IsInFirstTypeSet),          VANTIC_PREDICATE(IsInSecondTypeSet),
    VANTIC_PREDICATE(IsInThirdTypeSet),          VANTIC_PREDICATE(IsNoDetectionType),
    VANTIC_PREDICATE(SupportsAdvancedRecordParams), VANTIC_PREDICATE(SupportsChannelsPage),
    VANTIC_PREDICATE(SupportsATM),               VANTIC_PREDICATE(SupportsResourceUsagePage),
    VANTIC_PREDICATE(SupportsHolidaySchedule),   VANTIC_PREDICATE(IsIPCType),
    VANTIC_PREDICATE(SupportsFtp),               VANTIC_PREDICATE(SupportsSecondFtp),
    VANTIC_PREDICATE(SupportsSnmp),              VANTIC_PREDICATE(SupportsNetWorkMode),
    VANTIC_PREDICATE(SupportsNetBonding),        VANTIC_PREDICATE(SupportsHDDQuota),
    VANTIC_PREDICATE(SupportsRaidSwitch),        VANTIC_PREDICATE(SupportsSnapshotSwitch),
    VANTIC_PREDICATE(SupportsSnapshotConfig),    VANTIC_PREDICATE(SupportsSnapshotSchedule),
    VANTIC_PREDICATE(SupportsAdvancedSnapshot),  VANTIC_PREDICATE(SupportsPictureToFtpLinkage),
    VANTIC_PREDICATE(SupportsPictureFiles),      VANTIC_PREDICATE(SupportsRecordLabel),
    VANTIC_PREDICATE(SupportsCameraImageConfig), VANTIC_PREDICATE(SupportsAccessCamera),
    VANTIC_PREDICATE(SupportsVideoEffectMode),
    VANTIC_PREDICATE(IsTypeCode205),             VANTIC_PREDICATE(SupportsOsdFontSize),
    VANTIC_PREDICATE(SupportsSmartDeviceCfg),    VANTIC_PREDICATE(SupportsIntelligentAnalysis),
    VANTIC_PREDICATE(SupportsSynchronousIPC),    VANTIC_PREDICATE(SupportsIPCPasswordCfg),
    VANTIC_PREDICATE(SupportsIPCNetCfg),         VANTIC_PREDICATE(SupportsDigitalChannelView),
    VANTIC_PREDICATE(SupportsLogBackup),         VANTIC_PREDICATE(NeedsRebootAfterFormat),
    VANTIC_PREDICATE(RebootsAfterConfigImport),  VANTIC_PREDICATE(SupportsCardNumberSearch),
    VANTIC_PREDICATE(SupportsPerChannelRights),  VANTIC_PREDICATE(IsIPCOrType120),
    VANTIC_PREDICATE(SupportsSecondFtpServer),   VANTIC_PREDICATE(IsLaterGenerationType),
    VANTIC_PREDICATE(IsFtpCapableNVRType),       VANTIC_PREDICATE(IsType202),
};

std::set<int> ParseCodes(const std::string& text)
{
    std::set<int> codes;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const std::size_t dash = word.find('-');
        const int first = std::stoi(word.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(word.substr(dash + 1));
        for (int code = first; code <= last; ++code)
            codes.insert(code);
    }
    return codes;
}

const CDeviceTypeAbility& Table()
{
    return *CSingleton<CDeviceTypeAbility>::GetInstance();
}

} // namespace

TEST(DeviceTypeAbility, TypeListsMatchTheGoldenTable)
{
    std::istringstream lines(ReadFixture("device_type_features.txt"));
    std::string line;
    std::set<std::string> checked;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t colon = line.find(':');
        const std::string name = line.substr(0, colon);
        const auto predicate = g_predicates.find(name);
        ASSERT_NE(predicate, g_predicates.end()) << name;
        const std::set<int> codes = ParseCodes(line.substr(colon + 1));
        for (int type = 0; type <= 0xFFFF; ++type) {
            const bool expected = codes.count(type) != 0;
            ASSERT_EQ((Table().*(predicate->second))(std::uint16_t(type)), expected)
                << name << " type " << type;
        }
        checked.insert(name);
    }
    EXPECT_EQ(checked.size(), g_predicates.size());
}

TEST(DeviceTypeAbility, DerivedAndNegatedPredicates)
{
    const CDeviceTypeAbility& table = Table();
    EXPECT_TRUE(table.IsNoDetectionType(130));
    EXPECT_TRUE(table.IsInFirstTypeSet(130));
    EXPECT_FALSE(table.SupportsDecoderLogPage(130));
    EXPECT_TRUE(table.SupportsDecoderLogPage(201));
    EXPECT_FALSE(table.IsPlainEncoderType(202));
    EXPECT_TRUE(table.IsPlainEncoderType(200));
    EXPECT_FALSE(table.IsPlainEncoderType(121));
    EXPECT_TRUE(table.LacksAdvancedRecordParams(1));
    EXPECT_FALSE(table.LacksAdvancedRecordParams(27));
    for (const std::uint16_t type : {std::uint16_t(2302), std::uint16_t(65535)}) {
        EXPECT_TRUE(table.SupportsDecoderLogPage(type));
        EXPECT_TRUE(table.IsNotType30Or31(type));
        EXPECT_TRUE(table.IsNotType32(type));
        EXPECT_TRUE(table.SupportsRemoteRight(type, 9));
        EXPECT_TRUE(table.SupportsLogMajorType(type, 1));
    }
    EXPECT_FALSE(table.IsNotType30Or31(31));
    EXPECT_FALSE(table.IsNotType32(32));
}

TEST(DeviceTypeAbility, VersionRules)
{
    const CDeviceTypeAbility& table = Table();
    EXPECT_FALSE(table.SupportsNetDiskType(0x04000000, 71));
    EXPECT_TRUE(table.SupportsNetDiskType(0x03020000, 71));
    EXPECT_TRUE(table.SupportsNetDiskType(0x00020000, 65));
    EXPECT_FALSE(table.SupportsNetDiskType(0x09010000, 65));
    EXPECT_TRUE(table.SupportsNetDiskType(0, 199));
    EXPECT_EQ(table.GetVersionClass(0x00FF0000), 2);
    EXPECT_EQ(table.GetVersionClass(0x01000000), 3);

    EXPECT_FALSE(table.SupportsByVersionAndFlags(0x03000000, 65, 0));
    EXPECT_TRUE(table.SupportsByVersionAndFlags(0x03010000, 65, 4));
    EXPECT_TRUE(table.SupportsByVersionAndFlags(0x03020000, 65, 0));
    EXPECT_FALSE(table.SupportsByVersionAndFlags(0x03020000, 65, 4));
    EXPECT_FALSE(table.SupportsByVersionAndFlags(0x03010000, 1, 0));

    EXPECT_TRUE(table.HasSupportBit0(0x01));
    EXPECT_TRUE(table.HasSupportBit5(0x20));
    EXPECT_FALSE(table.HasSupportBit5(0xDF));
    EXPECT_TRUE(table.HasSupportBit7(0x80));
}

TEST(DeviceTypeAbility, UserRightsAndLogTypes)
{
    const CDeviceTypeAbility& table = Table();
    EXPECT_TRUE(table.SupportsRemoteRight(27, 3));
    EXPECT_FALSE(table.SupportsRemoteRight(27, 2));
    EXPECT_FALSE(table.SupportsRemoteRight(201, 12));
    EXPECT_TRUE(table.SupportsRemoteRight(201, 2));
    EXPECT_FALSE(table.SupportsRemoteRight(200, 9));
    EXPECT_FALSE(table.SupportsRemoteRight(202, 0));
    EXPECT_TRUE(table.SupportsRemoteRight(1, 0));

    EXPECT_FALSE(table.SupportsLocalRights(200, 0));
    EXPECT_FALSE(table.SupportsLocalRights(27, 5));
    EXPECT_TRUE(table.SupportsLocalRights(1, 5));

    EXPECT_TRUE(table.ShowsLocalRightChannels(65, 8));
    EXPECT_FALSE(table.ShowsLocalRightChannels(1, 8));
    EXPECT_TRUE(table.ShowsLocalRightChannels(1, 2));
    EXPECT_FALSE(table.ShowsLocalRightChannels(202, 2));
    EXPECT_TRUE(table.ShowsRemoteRightChannels(200, 0));
    EXPECT_FALSE(table.ShowsRemoteRightChannels(202, 7));
    EXPECT_TRUE(table.ShowsRemoteRightChannels(65, 1));
    EXPECT_FALSE(table.ShowsRemoteRightChannels(1, 1));
    EXPECT_FALSE(table.ShowsRemoteRightChannels(27, 2));

    EXPECT_FALSE(table.SupportsLogMajorType(201, 1));
    EXPECT_TRUE(table.SupportsLogMajorType(202, 4));
    EXPECT_FALSE(table.SupportsLogMajorType(200, 4));
}
