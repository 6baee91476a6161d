// The device's local date-time and the 64-bit times of recordings.
#include "module/Public/Utilities/DeviceTime.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace Vantic;

namespace {

TEST(DeviceTimeTest, LocalFieldsCarryOverAndZerosAreNoTime)
{
    // February 2012 has 29 days, so day 30 runs over by one to 1 March, and the hour is kept.
    tagDeviceTime overflow;
    overflow.Year = 2012;
    overflow.Month = 2;
    overflow.Day = 30;
    overflow.Hour = 12;
    EXPECT_EQ(DeviceTimeToTime(overflow),
              QDateTime(QDate(2012, 3, 1), QTime(12, 0)).toSecsSinceEpoch());
    EXPECT_EQ(DeviceTimeToTime(tagDeviceTime()), -1);
    // A complete date can be refused too: the year 3100 gives the same -1 as fields that are all
    // zero.
    tagDeviceTime farAway;
    farAway.Year = 3100;
    farAway.Month = 1;
    farAway.Day = 1;
    EXPECT_EQ(DeviceTimeToTime(farAway), -1);

    const int64_t noon = QDateTime(QDate(2026, 7, 4), QTime(13, 14, 15)).toSecsSinceEpoch();
    EXPECT_EQ(DeviceTimeToTime(TimeToDeviceTime(noon)), noon);
    EXPECT_EQ(TimeToTimeString(noon), "20260704131415");
    // A negative time has no date and prints as fourteen zeros.
    EXPECT_EQ(TimeToTimeString(-5), "00000000000000");
}

} // namespace
