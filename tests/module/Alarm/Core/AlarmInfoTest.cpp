/*
 * Exercises the life of alarm objects: a class's static Create makes one, Clone copies it through
 * the base pointer, and FreeAlarmInfo or the class's own Free gives it back. FreeAlarmInfo goes by
 * the type code, so a code without a class is refused. Storage is pooled, which is why each test
 * frees what it creates and uses no pointer afterwards. Display names live in a table shared by
 * type code, so the test that changes one sets it back to empty.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "module/Alarm/Core/AlarmInfoTypes.h"

using namespace Vantic;

namespace {

// An alarm whose type has no class in the table.
class CStrayAlarmInfo final : public CAlarmInfo
{
public:
    CStrayAlarmInfo() : CAlarmInfo(ALARM_SOURCE_DEVICE, 1, "stray") {}
    ~CStrayAlarmInfo() override = default;
    // Code 11 is also missing from the name table, as the name test shows: its English name is
    // null and setting a name fails.
    int GetAlarmType() const override { return 11; }
    const char* GetAlarmName() const override { return ""; }
    CAlarmInfo* Clone() const override { return nullptr; }
};

} // namespace

TEST(AlarmInfoTest, ChannelAndDeviceLevelsReportTheirChannel)
{
    // Taken before the first Create, so the alarm time must lie between this and a second clock
    // reading. Both ends are inclusive because the times are whole seconds.
    const int64_t beforeSec = std::time(nullptr);
    CSemaphoreAlarmInfo* pSensor = CSemaphoreAlarmInfo::Create(ALARM_SOURCE_DEVICE, 7, 42,
                                                               std::string("door"));
    CSemaphoreAlarmInfo* pNoChannel = CSemaphoreAlarmInfo::Create(ALARM_SOURCE_DEVICE, 7, -1,
                                                                  std::string("door"));
    // Disk and RAID alarms take no channel argument, yet GetChannelLSH still answers for them with
    // -1, the same value as a sensor alarm created without a channel.
    CHDDFullAlarmInfo* pDisk = CHDDFullAlarmInfo::Create(ALARM_SOURCE_NVR, 3,
                                                         std::string("disk"));
    CRaidExceptedAlarmInfo* pRaid = CRaidExceptedAlarmInfo::Create(ALARM_SOURCE_DEVICE, 3,
                                                                   std::string());

    EXPECT_EQ(0, pSensor->GetAlarmType());
    EXPECT_EQ(42, pSensor->GetChannelLSH());
    EXPECT_EQ(7, pSensor->GetSourceLSH());
    EXPECT_EQ("door", pSensor->GetDescription());
    EXPECT_GE(pSensor->GetAlarmTime(), beforeSec);
    EXPECT_LE(pSensor->GetAlarmTime(), std::time(nullptr));
    EXPECT_EQ(-1, pNoChannel->GetChannelLSH());
    EXPECT_EQ(-1, pDisk->GetChannelLSH());
    EXPECT_EQ(ALARM_SOURCE_NVR, pDisk->GetSourceKind());
    EXPECT_EQ(-1, pRaid->GetChannelLSH());
    EXPECT_EQ(12, pRaid->GetAlarmType());

    EXPECT_TRUE(FreeAlarmInfo(pSensor));
    EXPECT_TRUE(FreeAlarmInfo(pNoChannel));
    EXPECT_TRUE(FreeAlarmInfo(pDisk));
    EXPECT_TRUE(FreeAlarmInfo(pRaid));
}

TEST(AlarmInfoTest, CloneOutlivesItsSource)
{
    CMotionDetectionAlarmInfo* pSource = CMotionDetectionAlarmInfo::Create(
        ALARM_SOURCE_DEVICE, 5, 9, std::string("motion"));
    CAlarmInfo* pClone = pSource->Clone();
    ASSERT_NE(nullptr, pClone);
    // The cast makes both sides base pointers, so this compares the objects' addresses; equal
    // content is checked separately.
    EXPECT_NE(static_cast<CAlarmInfo*>(pSource), pClone);
    EXPECT_TRUE(pClone->IsSameAlarm(*pSource));
    EXPECT_EQ(pSource->GetAlarmTime(), pClone->GetAlarmTime());
    // The source goes first on purpose. The checks below then read the clone alone, so a
    // description still borrowed from the source would show up here.
    EXPECT_TRUE(CMotionDetectionAlarmInfo::Free(pSource));

    EXPECT_EQ(3, pClone->GetAlarmType());
    EXPECT_EQ(9, pClone->GetChannelLSH());
    EXPECT_EQ("motion", pClone->GetDescription());
    EXPECT_TRUE(FreeAlarmInfo(pClone));
    EXPECT_EQ(nullptr, CMotionDetectionAlarmInfo::Copy(nullptr));
}

TEST(AlarmInfoTest, VideoAnalysisKeepsChannelPictureAndTime)
{
    // Unlike the other Create calls, these take the alarm time and a picture LSH from the caller,
    // and the time is kept instead of the current clock. A picture of -1 means none.
    CVCALoiterAlarmInfo* pLoiter = CVCALoiterAlarmInfo::Create(
        ALARM_SOURCE_DEVICE, 2, 17, std::string("rule"), int64_t(1234567890), 88);
    CVCAEnterAreaAlarmInfo* pNoPicture = CVCAEnterAreaAlarmInfo::Create(
        ALARM_SOURCE_DEVICE, 2, 18, std::string("rule"), int64_t(5), -1);
    EXPECT_EQ(905, pLoiter->GetAlarmType());
    EXPECT_EQ(17, pLoiter->GetChannelLSH());
    EXPECT_EQ(88, pLoiter->GetPictureLSH());
    EXPECT_EQ(1234567890, pLoiter->GetAlarmTime());
    EXPECT_EQ(-1, pNoPicture->GetPictureLSH());

    // Clone returns the base type, which must be cast down to reach the picture. The cast holds
    // because the source is a video analysis alarm.
    auto* pCopy = static_cast<CVCAAlarmInfoBase*>(pLoiter->Clone());
    EXPECT_EQ(88, pCopy->GetPictureLSH());
    EXPECT_EQ(1234567890, pCopy->GetAlarmTime());
    EXPECT_TRUE(FreeAlarmInfo(pLoiter));
    EXPECT_TRUE(FreeAlarmInfo(pCopy));
    EXPECT_TRUE(FreeAlarmInfo(pNoPicture));
}

TEST(AlarmInfoTest, FreeRefusesNullAndTypesWithoutClass)
{
    EXPECT_FALSE(FreeAlarmInfo(nullptr));
    EXPECT_FALSE(CSemaphoreAlarmInfo::Free(nullptr));
    // Lives on the stack, so the refusal matters: accepting it would put storage into a pool that
    // never handed it out.
    CStrayAlarmInfo stray;
    EXPECT_FALSE(FreeAlarmInfo(&stray));
}

TEST(AlarmInfoTest, PoolReusesFreedStorage)
{
    CSignalLossAlarmInfo* pFirst = CSignalLossAlarmInfo::Create(ALARM_SOURCE_DEVICE, 1, 1,
                                                                std::string("a"));
    // The address is kept only for comparison and is not dereferenced after the free. The next
    // Create of the same class gets the same block, so a stale pointer would silently see another
    // alarm.
    void* pStorage = pFirst;
    ASSERT_TRUE(FreeAlarmInfo(pFirst));
    CSignalLossAlarmInfo* pSecond = CSignalLossAlarmInfo::Create(ALARM_SOURCE_DEVICE, 1, 1,
                                                                 std::string("b"));
    EXPECT_EQ(pStorage, static_cast<void*>(pSecond));
    EXPECT_TRUE(FreeAlarmInfo(pSecond));
}

TEST(AlarmInfoTest, VideoAnalysisTypeRange)
{
    // The range is 901 to 909 with both ends included; 900 and 910 are the nearest codes outside.
    const struct { int type; bool vca; } cases[] = {
        {900, false}, {901, true}, {905, true}, {909, true}, {910, false}, {0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.vca, IsVCAAlarmType(c.type)) << c.type;
}

TEST(AlarmInfoTest, NameTextsAreEmptyUntilFilledAndBounded)
{
    // The alarm core's start fills every name; start from none here.
    ASSERT_TRUE(SetAlarmTypeName(801, ""));
    CAUXPirAlarmInfo* pPir = CAUXPirAlarmInfo::Create(ALARM_SOURCE_DEVICE, 1, 1,
                                                      std::string());
    EXPECT_STREQ("", pPir->GetAlarmName());
    EXPECT_STREQ("Pir alarm", GetAlarmTypeEnglishName(801));
    EXPECT_EQ(nullptr, GetAlarmTypeEnglishName(11));

    EXPECT_TRUE(SetAlarmTypeName(801, "PIR"));
    // The object was created before the name was set, so the name is looked up at each call and
    // not stored at creation.
    EXPECT_STREQ("PIR", pPir->GetAlarmName());
    const std::string longName(400, 'x');
    EXPECT_TRUE(SetAlarmTypeName(801, longName.c_str()));
    // A name of 400 characters is cut to 256, and the call still reports success.
    EXPECT_EQ(std::string(256, 'x'), pPir->GetAlarmName());
    EXPECT_FALSE(SetAlarmTypeName(11, "none"));
    EXPECT_TRUE(SetAlarmTypeName(801, ""));
    EXPECT_TRUE(FreeAlarmInfo(pPir));
}
