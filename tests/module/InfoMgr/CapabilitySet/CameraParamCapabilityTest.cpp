/*
 * Parses camera parameter documents into a list of channels and checks how presence rises from
 * single values through groups to the channel and the whole record. A fixture covers a document
 * with several channels, while inline fragments cover a single channel, a missing root and flags
 * of zero. The record's present flag and its channel list go together in these cases: where
 * nothing usable is found, the flag is false and the list is empty.
 */
#include "FixtureFile.h"

#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"

#include <gtest/gtest.h>

using namespace Vantic;

TEST(CameraParamCapability, ChannelListInDocumentOrder)
{
    const tagCameraParamCapability record(ReadFixture("ipc_camera_param.xml"));
    ASSERT_TRUE(record.present);
    ASSERT_EQ(record.channels.size(), 2u); // the empty entry is skipped

    const CameraParamChannel& first = record.channels[0];
    EXPECT_TRUE(first.present);
    EXPECT_EQ(first.ChannelNumber, 1u);
    EXPECT_EQ(first.WhiteBalance.WhiteBalanceMode.values,
              (std::vector<std::int32_t>{0, 1, 2, 5}));
    EXPECT_EQ(first.WhiteBalance.WhiteBalanceModeRGain.Default.value, 50u);
    EXPECT_TRUE(first.Exposure.exposureUSERSET.present);
    EXPECT_EQ(first.Exposure.exposureUSERSET.Max, 40000u);
    EXPECT_TRUE(first.BrightnessLevel.present);
    EXPECT_TRUE(first.SharpnessLevel.list.present);
    // A level may be given as a list or as a Min/Max range, and each form has its own present
    // flag. Code that reads a level has to check which of the two was filled.
    EXPECT_TRUE(first.WDR.WDRLevel1.list.present); // written as a list
    EXPECT_FALSE(first.WDR.WDRLevel1.range.present);
    EXPECT_TRUE(first.DayNightFilter.SwitchSchedule.DayNightFilterTime.range.present);
    EXPECT_TRUE(first.HighSensitivitySupport);
    EXPECT_FALSE(first.CameraResetSupport);
    EXPECT_TRUE(first.OnepushFocus);
    EXPECT_EQ(first.Dehaze.DehazeEnable, (std::vector<std::int32_t>{0, 1}));
    // The zoom group's value and the channel's own list are two members.
    EXPECT_TRUE(first.ZoomPara.DigitalZoom.range.present);
    EXPECT_EQ(first.ZoomPara.DigitalZoom.range.Max, 16u);
    EXPECT_EQ(first.DigitalZoom.values, (std::vector<std::int32_t>{0, 1}));

    // A listed channel may be not present itself and still keep its number, here 3, so the flag
    // has to be checked for each channel and not for the record alone.
    const CameraParamChannel& second = record.channels[1];
    EXPECT_FALSE(second.present);
    EXPECT_EQ(second.ChannelNumber, 3u);
}

TEST(CameraParamCapability, SingleChannelInsideRootOrNothing)
{
    // Channel members directly inside the root make one channel, which gets number 1 as the text
    // names none.
    const tagCameraParamCapability direct(
        "<CAMERAPARA><BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel></CAMERAPARA>");
    ASSERT_EQ(direct.channels.size(), 1u);
    EXPECT_TRUE(direct.present);
    EXPECT_EQ(direct.channels[0].ChannelNumber, 1u);

    // A number alone is not enough for a channel directly inside the root: nothing is added,
    // unlike the second entry of the fixture's list.
    const tagCameraParamCapability notPresent(
        "<CAMERAPARA><ChannelNumber>2</ChannelNumber></CAMERAPARA>");
    EXPECT_FALSE(notPresent.present);
    EXPECT_TRUE(notPresent.channels.empty());

    // The root element is required here. The same members that made a channel above are ignored
    // without it.
    const tagCameraParamCapability none(
        "<BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel>");
    EXPECT_FALSE(none.present);
    EXPECT_TRUE(none.channels.empty());
}

TEST(CameraParamCapability, SupportFlagsAndOnePushFocus)
{
    // A zero in these two elements reads false and does not mark the channel present, unlike the
    // SDSupport flag of HardwareCapability, where a 0 still counts as present.
    const CameraParamChannel zero("<HighSensitivitySupport><Range>0</Range>"
                                  "</HighSensitivitySupport><OnepushFocus>0</OnepushFocus>");
    EXPECT_FALSE(zero.HighSensitivitySupport);
    EXPECT_FALSE(zero.present);

    // The flag's "Range" is read inside it; the lookups go on after the flag.
    const CameraParamChannel one("<HighSensitivitySupport><Range>1</Range>"
                                 "</HighSensitivitySupport><Mirror><Range>1</Range></Mirror>");
    EXPECT_TRUE(one.HighSensitivitySupport);
    EXPECT_TRUE(one.present);
    EXPECT_TRUE(one.Mirror.present);
}

TEST(CameraParamGroups, PresenceComesFromMembers)
{
    EXPECT_TRUE(WhiteBalanceAbility("<WhiteBalanceModeRGain><Min>1</Min><Max>9</Max>"
                                    "</WhiteBalanceModeRGain>")
                    .present);
    EXPECT_FALSE(ExposureAbility("<ExposureMode><Range></Range></ExposureMode>").present);
    // Presence passes up two levels: the range makes DayNightFilterTime present, that makes
    // SwitchSchedule present, and that the whole group.
    EXPECT_TRUE(DayNightFilterAbility("<SwitchSchedule><DayNightFilterTime><Min>0</Min>"
                                      "<Max>9</Max></DayNightFilterTime></SwitchSchedule>")
                    .present);
    EXPECT_FALSE(DehazeAbility("<DehazeEnable></DehazeEnable>").present);
    EXPECT_TRUE(DehazeAbility("<DehazeEnable>0,1</DehazeEnable>").present);
}
