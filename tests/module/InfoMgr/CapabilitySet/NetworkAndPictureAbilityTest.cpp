#include "module/InfoMgr/CapabilitySet/NetworkSettingAbility.h"
#include "module/InfoMgr/CapabilitySet/VideoPicAbility.h"

#include <gtest/gtest.h>

using namespace Vantic;

TEST(NetworkSettingAbility, SecurityModesInRangeOrElementForm)
{
    struct Case
    {
        const char* text;
        std::vector<std::int32_t> modes;
    };
    const Case cases[] = {
        {"<Range>4,0,1</Range><WEP><WEPKeyLength><Range>64,128</Range></WEPKeyLength></WEP>",
         {0, 1, 4}},
        {"<NONE/><WEP/><WPA_PSK/>", {0, 1, 2, 4}},
        {"<NONE/><WPA_enterprise/>", {0, 3, 5}},
        {"<WPA_PSK><WPAKeyLength><Min>8</Min><Max>63</Max></WPAKeyLength></WPA_PSK>", {}},
    };
    for (const Case& c : cases) {
        const SecurityModeAbility security(c.text);
        EXPECT_EQ(security.modes, c.modes) << c.text;
        EXPECT_TRUE(security.present) << c.text;
    }
    const SecurityModeAbility personal(cases[3].text);
    EXPECT_EQ(personal.WPA_PSK.WPAKeyLength.Max, 63u);
    EXPECT_EQ(personal.WPA2_PSK.WPAKeyLength.Max, 63u);
    EXPECT_TRUE(SecurityModeAbility(cases[0].text).WEP.WEPKeyLength.present);
}

TEST(NetworkSettingAbility, DocumentAndForwardLookups)
{
    const NetworkSettingAbility record(
        "<NetworkSetting><WirelessSetting><SecurityMode><NONE/></SecurityMode>"
        "</WirelessSetting><WPS><Enabled><Range>0,1</Range></Enabled></WPS></NetworkSetting>");
    EXPECT_TRUE(record.present);
    EXPECT_TRUE(record.WirelessSetting.SecurityMode.present);
    EXPECT_TRUE(record.WPS.Enabled.present);

    const WepAbility wep("<WEPKeyType><Range>1</Range></WEPKeyType>"
                         "<AuthenticationType><Range>0</Range></AuthenticationType>");
    EXPECT_TRUE(wep.AuthenticationType.present);
    EXPECT_FALSE(wep.WEPKeyType.present);
    EXPECT_FALSE(NetworkSettingAbility("").present);
}

TEST(VideoPicAbility, OsdDateFormatsAndSwitches)
{
    const OsdAbility osd("<ChannelName><enabled>TRUE</enabled></ChannelName>"
                         "<OSDType opt=\"xx-xx-xxxxMDY,xxxx-xx-xxYMD,dd.mm.yyyy\"/>");
    EXPECT_TRUE(osd.ChannelName.present);
    EXPECT_FALSE(osd.ChannelName.value);
    EXPECT_EQ(osd.OSDType.options, (std::vector<std::string>{"1", "0"}));

    const OsdAbility unknown("<OSDType opt=\"dd.mm.yyyy\"/><FontSize opt=\"16,32\"/>");
    EXPECT_FALSE(unknown.OSDType.present);
    EXPECT_TRUE(unknown.present);
}

TEST(VideoPicAbility, DetectionAreasAndImageRanges)
{
    const VideoPicAbility record(
        "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO>"
        "<MotionDetection><Grid><VideoFormatP><rowGranularity>18</rowGranularity>"
        "<columnGranularity>22</columnGranularity></VideoFormatP></Grid>"
        "<sensitivityLevel/></MotionDetection>"
        "<HideDetection><HideArea><NTSC><AreaX min=\"0\" max=\"704\"/></NTSC>"
        "<PAL><AreaX min=\"0\" max=\"704\"/><AreaY max=\"576\"/></PAL></HideArea>"
        "</HideDetection>"
        "<VideoInputEffect><contrast/></VideoInputEffect></VideoPicAbility>");
    EXPECT_TRUE(record.present);
    EXPECT_EQ(record.channelNO, 1u);
    EXPECT_EQ(record.MotionDetection.Grid.VideoFormatP.columnGranularity, 22u);
    EXPECT_TRUE(record.MotionDetection.present);
    EXPECT_FALSE(record.MotionDetection.sensitivityLevel.present);
    EXPECT_EQ(record.HideDetection.HideArea.PAL.AreaY.Max, 576u);
    EXPECT_FALSE(record.HideDetection.HideArea.NTSC.present); // stood before PAL
    EXPECT_TRUE(record.VideoInputEffect.present);
}
