/*
 * Builds capability records from XML text in their constructors and checks the values and the
 * present flags that result. The first test parses a complete fixture document, the other two pass
 * short fragments whose missing, empty or reordered elements show the lookup rules. Lookups move
 * forward through the text, so an element standing before the current position is not found, even
 * when its content is valid.
 */
#include "FixtureFile.h"

#include "module/InfoMgr/CapabilitySet/BasicCapability.h"

#include <gtest/gtest.h>

using namespace Vantic;

TEST(BasicCapability, FixtureDocumentFillsBothParts)
{
    const std::string document = ReadFixture("nvr_basic_capability.xml");
    // Stops on an empty fixture, so that a later failure points at the parsing and not at a file
    // that gave no text.
    ASSERT_FALSE(document.empty());
    const BasicCapability basic(document);
    ASSERT_TRUE(basic.present);
    const HardwareCapability& hardware = basic.hardware;
    EXPECT_TRUE(hardware.present);
    EXPECT_EQ(hardware.HardwareVersion, 2u);
    EXPECT_EQ(hardware.AlarmInPortNum, 16u);
    EXPECT_EQ(hardware.IPChannelNum, 32u);
    EXPECT_TRUE(hardware.POESupport);
    EXPECT_FALSE(hardware.SDSupport);
    EXPECT_EQ(hardware.RAIDType, -1);
    EXPECT_EQ(hardware.AuxoutNumber, 0u);

    const SoftwareCapability& software = basic.software;
    EXPECT_TRUE(software.present);
    EXPECT_EQ(software.SNMPVersion, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(software.DDNSHostType, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(software.MaxLoginNum, 128u);
    EXPECT_TRUE(software.UploadFTP);
    EXPECT_TRUE(software.IPCPlug);
    EXPECT_TRUE(software.DelInvalidDisk);
    EXPECT_TRUE(software.LocalVout.present);
    EXPECT_EQ(software.LocalVout.mainVoutType.options,
              (std::vector<std::string>{"CVBS", "VGA", "HDMI"}));
    EXPECT_TRUE(software.NeedReboot.present);
    EXPECT_TRUE(software.NeedReboot.RestoreConfig);
    EXPECT_TRUE(software.NeedReboot.LocalMainVoutTypeChange);
    EXPECT_FALSE(software.NeedReboot.HttpPortChange);

    // Records are plain values.
    BasicCapability copy = basic;
    // Clearing the copy's vector must leave the original's three entries alone, which shows that
    // the two records share no list storage.
    copy.software.SNMPVersion.clear();
    EXPECT_EQ(basic.software.SNMPVersion.size(), 3u);
}

TEST(BasicCapability, PartsWithoutRootAndForwardOnlyLookups)
{
    // With no root element the two parts are searched in the given text itself, so both are still
    // filled.
    const BasicCapability noRoot("<HardwareCapability><SDNum>1</SDNum></HardwareCapability>"
                                 "<SoftwareCapability><NasSupport>1</NasSupport>"
                                 "</SoftwareCapability>");
    EXPECT_TRUE(noRoot.hardware.present);
    EXPECT_EQ(noRoot.hardware.SDNum, 1u);
    EXPECT_TRUE(noRoot.software.NasSupport);

    // Hardware is looked up first and software after it. Here the software element stands in
    // front, so the search has already passed it and its NasSupport of 1 is not read.
    const BasicCapability swapped("<BasicCapability><SoftwareCapability><NasSupport>1</NasSupport>"
                                  "</SoftwareCapability><HardwareCapability><SDNum>1</SDNum>"
                                  "</HardwareCapability></BasicCapability>");
    EXPECT_TRUE(swapped.hardware.present);
    EXPECT_FALSE(swapped.software.present);
    EXPECT_FALSE(swapped.software.NasSupport);

    const BasicCapability neither("<Other><SDNum>1</SDNum></Other>");
    EXPECT_FALSE(neither.present);
}

TEST(BasicCapability, PresenceRulesOfSoftwareMembers)
{
    // A flag of 0 or "true" reads false but still marks the part present.
    EXPECT_TRUE(HardwareCapability("<SDSupport>0</SDSupport>").present);
    const HardwareCapability wordFlag("<WiFiSupport>true</WiFiSupport>");
    EXPECT_TRUE(wordFlag.present);
    EXPECT_FALSE(wordFlag.WiFiSupport);

    // Presence needs a value here: an empty list element yields no numbers, and a mainVoutType
    // without options leaves LocalVout, and with it the whole record, not present.
    EXPECT_FALSE(SoftwareCapability("<DDNSHostType></DDNSHostType>").present);
    EXPECT_FALSE(SoftwareCapability("<LocalVout><mainVoutType/></LocalVout>").present);

    // "IPCPlug" is looked up right after "UploadFTP".
    const SoftwareCapability late("<UploadFTP>1</UploadFTP><NotSupportDiskQuota>1"
                                  "</NotSupportDiskQuota><LocalVout><mainVoutType opt=\"VGA\"/>"
                                  "</LocalVout><IPCPlug>1</IPCPlug>");
    // Finding IPCPlug at the end moves the position past the two elements in between, so the quota
    // flag and LocalVout stay unset although both stand in the text with usable values.
    EXPECT_TRUE(late.IPCPlug);
    EXPECT_FALSE(late.NotSupportDiskQuota);
    EXPECT_FALSE(late.LocalVout.present);

    const NeedRebootAbility reboot("<RestoreConfig>1</RestoreConfig>");
    EXPECT_TRUE(reboot.present);
    EXPECT_TRUE(reboot.RestoreConfig);
    EXPECT_FALSE(reboot.ImportConfigurationFileReboot);
}
