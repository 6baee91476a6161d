/*
 * Feeds small XML fragments to the capability records and checks which fields they fill. A record
 * accepts its text with or without its own outer element. Fields are read in a fixed order moving
 * forward, so an element that stands before its expected place can be missed. The present flags
 * follow a rule of each record's own: a field may hold a value while the record is not present,
 * and a child may be present while its parent is not.
 */
#include "module/InfoMgr/CapabilitySet/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/CurrentCompressInfoAbility.h"
#include "module/InfoMgr/CapabilitySet/DynChannelAbility.h"
#include "module/InfoMgr/CapabilitySet/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/NetAppAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidAbility.h"

#include <gtest/gtest.h>

using namespace Vantic;

TEST(AlarmAbility, EntriesInOrderPresentOrNot)
{
    // Three entries: a full one, one with only a channel ID of 0, and an empty one. The empty one
    // is dropped and the second is kept but not present, so the list has 2 channels and its size
    // does not tell how many are usable.
    const std::string entries =
        "<channelEntry><channelID>1</channelID><PIRAlarm>"
        "<enabled opt=\"true,false\"/><alarmHandleType opt=\"center\"/></PIRAlarm>"
        "<wirelessAlarm><wirelessAlarmID min=\"1\" max=\"8\"/></wirelessAlarm></channelEntry>"
        "<channelEntry><channelID>0</channelID></channelEntry><channelEntry></channelEntry>";
    // The same entries go in wrapped and bare, and both must give the same record.
    for (const std::string& text : {"<AlarmAbility version=\"2.0\">" + entries + "</AlarmAbility>",
                                    entries}) {
        const AlarmAbility record(text);
        EXPECT_TRUE(record.present);
        ASSERT_EQ(record.channels.size(), 2u);
        const AlarmChannelAbility& first = record.channels[0];
        EXPECT_TRUE(first.present);
        EXPECT_EQ(first.PIRAlarm.enabled.options, (std::vector<std::string>{"true", "false"}));
        EXPECT_TRUE(first.PIRAlarm.present);
        EXPECT_TRUE(first.wirelessAlarm.wirelessAlarmID.present);
        EXPECT_EQ(first.wirelessAlarm.wirelessAlarmID.Max, 8u);
        EXPECT_FALSE(first.wirelessAlarm.present); // the range has its own flag
        EXPECT_FALSE(record.channels[1].present);
    }
    // Reading goes on from behind the enabled element, so a handle type placed ahead of it is not
    // found.
    const PIRAlarmAbility reversed("<alarmHandleType opt=\"a\"/><enabled opt=\"true\"/>");
    EXPECT_TRUE(reversed.enabled.present);
    EXPECT_FALSE(reversed.alarmHandleType.present);
    // The element is there but has no min and max, and without bounds a range is not present.
    EXPECT_FALSE(WirelessAlarmAbility("<wirelessAlarmID/>").wirelessAlarmID.present);
}

TEST(DynChannelAbility, ChannelAndCardSelection)
{
    // The value of a channel number that was never read is all ones, not 0.
    EXPECT_EQ(DynChannelAbility().channelNO, 0xFFFFFFFFu);
    const DynChannelAbility alone("<DynChannelAbility><channelNO>33</channelNO>"
                                  "</DynChannelAbility>");
    EXPECT_TRUE(alone.present);
    EXPECT_EQ(alone.channelNO, 33u);
    EXPECT_FALSE(alone.chanNICConfig.present);

    // No channel number here: the card configuration alone makes the record present. A NICSelect
    // of 0 turns the choice off but does not hide the list of card types.
    const DynChannelAbility off("<chanNICConfig><NICSelect>0</NICSelect>"
                                "<NICType opt=\"LAN1,LAN2\"/></chanNICConfig>");
    EXPECT_TRUE(off.present);
    EXPECT_FALSE(off.chanNICConfig.NICSelect);
    EXPECT_EQ(off.chanNICConfig.NICType.options.size(), 2u);

    // With the configuration ahead of the channel number, the number is still read but the
    // configuration is lost.
    const DynChannelAbility behind("<chanNICConfig><NICSelect>1</NICSelect></chanNICConfig>"
                                   "<channelNO>2</channelNO>");
    EXPECT_EQ(behind.channelNO, 2u);
    EXPECT_FALSE(behind.chanNICConfig.present);
}

TEST(CurrentCompressInfoAbility, ListsAndPresentSubChannels)
{
    const CurrentCompressInfoAbility record(
        "<CurrentCompressInfo><ChannelNumber>1</ChannelNumber>"
        "<VideoEncodeType>1,2</VideoEncodeType><VideoResolution>19,27</VideoResolution>"
        "<VideoBitrate><Range>256,512</Range></VideoBitrate>"
        "<SubChannelList><SubChannelEntry><index>1</index></SubChannelEntry>"
        "<SubChannelEntry><index>2</index><VideoResolutionList><VideoResolutionEntry>"
        "<Index>3</Index><VideoFrameRate><Range>25</Range></VideoFrameRate>"
        "</VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList>"
        "</CurrentCompressInfo>");
    EXPECT_TRUE(record.present);
    EXPECT_EQ(record.VideoEncodeType, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(record.VideoResolution, (std::vector<std::int32_t>{19, 27}));
    // The bit rate has a Range child and no Min or Max, so it is read in the list form.
    EXPECT_TRUE(record.VideoBitrate.list.present);
    // Sub-channel 1 has nothing but an index and is left out. Sub-channel 2 therefore sits at
    // position 0: find entries by their index field, not by position.
    ASSERT_EQ(record.SubChannels.size(), 1u);
    EXPECT_EQ(record.SubChannels[0].index, 2u);
    ASSERT_EQ(record.SubChannels[0].VideoResolutions.size(), 1u);
    EXPECT_EQ(record.SubChannels[0].VideoResolutions[0].Index, 3u);

    // A channel number alone is stored but does not make the record present, and a sub-channel
    // with an empty resolution list is dropped like one without a list.
    const CurrentCompressInfoAbility numberOnly("<ChannelNumber>5</ChannelNumber>"
                                                "<SubChannelEntry><index>1</index>"
                                                "<VideoResolutionList/></SubChannelEntry>");
    EXPECT_EQ(numberOnly.ChannelNumber, 5u);
    EXPECT_FALSE(numberOnly.present);
    EXPECT_TRUE(numberOnly.SubChannels.empty());
}

TEST(RaidAbility, ListsCountsAndMigrationLevels)
{
    const RaidAbility record("<RAID><RaidType><Range>0,1,5</Range><Default>5</Default>"
                             "</RaidType><MaxPdCount><Value>8</Value></MaxPdCount>"
                             "<MaxArrayCount>4</MaxArrayCount>"
                             "<MigrateArrayType><RAID5><Range>6</Range></RAID5>"
                             "</MigrateArrayType></RAID>");
    EXPECT_TRUE(record.present);
    EXPECT_EQ(record.RaidType.values, (std::vector<std::int32_t>{0, 1, 5}));
    EXPECT_EQ(record.RaidType.Default.value, 5u);
    EXPECT_EQ(record.MaxPdCount, 8);
    EXPECT_EQ(record.MaxArrayCount, 0); // a bare number is not a "Value" child
    EXPECT_TRUE(record.MigrateArrayType.present);
    // The list hangs below the level it starts from: the RAID5 element holds the target levels,
    // here only 6.
    EXPECT_EQ(record.MigrateArrayType.RAID5.values, (std::vector<std::int32_t>{6}));

    // The count is filled in although the record is not present, so a reader that needs the whole
    // record must test the flag and not the count.
    const RaidAbility countOnly("<MaxPdCount><Value>8</Value></MaxPdCount>");
    EXPECT_EQ(countOnly.MaxPdCount, 8);
    EXPECT_FALSE(countOnly.present);

    // The spare type stands ahead of the disk count, before its place in the reading order, and is
    // missed.
    const RaidAbility early("<SpareType><Range>1</Range></SpareType>"
                            "<MaxPdCount><Value>8</Value></MaxPdCount>");
    EXPECT_FALSE(early.SpareType.present);
}

TEST(JpegCaptureAbility, CaptureKindsAndIntervalForm)
{
    const JpegCaptureAbility record(
        "<JpegCaptureAbility><channelNO>2</channelNO>"
        "<ManualCapture><ResolutionEntry><resolutionName>a&amp;b</resolutionName>"
        "<index>-1</index></ResolutionEntry><ResolutionEntry/>"
        "<ResolutionEntry><index>3</index></ResolutionEntry></ManualCapture>"
        "<SchedCapture><TimingCap><interval min=\"5\" max=\"60\" opt=\"5,10,30\"/>"
        "<RecorderDuration min=\"0\" max=\"0\"/><TimeSlot><slotNum>8</slotNum></TimeSlot>"
        "</TimingCap></SchedCapture></JpegCaptureAbility>");
    EXPECT_TRUE(record.present);
    EXPECT_EQ(record.channelNO, 2u);
    const std::vector<ResolutionEntryAbility>& manual = record.ManualCapture.resolutions;
    // The empty middle entry keeps its place and is only marked not present, so the third entry
    // stays at position 2. Empty channel entries of the alarm record are dropped instead.
    ASSERT_EQ(manual.size(), 3u);
    EXPECT_EQ(manual[0].resolutionName, "a&amp;b"); // as written between the tags
    EXPECT_EQ(manual[0].index, -1);
    EXPECT_FALSE(manual[1].present);

    const TimingCapAbility& timing = record.SchedCapture.TimingCap;
    // Written as attributes, the bounds and the options are both kept: 5 to 60 as the range and 5,
    // 10, 30 as the list. The interval's own flag stays false all the same, so test the flags of
    // its two parts.
    EXPECT_TRUE(timing.interval.range.present);
    EXPECT_EQ(timing.interval.range.Max, 60u);
    EXPECT_EQ(timing.interval.list.values, (std::vector<std::int32_t>{5, 10, 30}));
    EXPECT_FALSE(timing.interval.present);
    // Bounds of 0 and 0 count as no range.
    EXPECT_FALSE(timing.RecorderDuration.present);
    EXPECT_TRUE(timing.TimeSlot.present);
    EXPECT_EQ(timing.TimeSlot.slotNum, 8u);
    EXPECT_TRUE(timing.present); // through the time slot, not the interval

    // Without min and max only the list is filled, and an interval by itself does not make the
    // timing record present.
    const TimingCapAbility intervalOnly("<interval opt=\"5\"/>");
    EXPECT_FALSE(intervalOnly.interval.range.present);
    EXPECT_TRUE(intervalOnly.interval.list.present);
    EXPECT_FALSE(intervalOnly.present);

    // The event type is read first and the resolutions after it, so an entry that comes before the
    // event type is lost.
    const EventCapAbility eventLate("<ResolutionEntry><index>1</index></ResolutionEntry>"
                                    "<eventType opt=\"motion\"/>");
    EXPECT_TRUE(eventLate.eventType.present);
    EXPECT_TRUE(eventLate.resolutions.empty());
}

TEST(NetAppAbility, CountedInterfacesAndFlags)
{
    const std::string twoEntries =
        "<NetworkInterfaceEntry><id>1</id><MTU min=\"576\" max=\"1500\"/>"
        "</NetworkInterfaceEntry><NetworkInterfaceEntry><MTU/></NetworkInterfaceEntry>";
    struct Case
    {
        std::string count;
        std::size_t entries;
    };
    // The announced number limits how many entries are read: 1 takes the first of the two, the
    // largest 32-bit number stops at the 2 that exist, and without a number none are read. It
    // alone decides whether the record is present.
    for (const Case& c : {Case{"<networkInterfaceNum>1</networkInterfaceNum>", 1},
                          Case{"<networkInterfaceNum>4294967295</networkInterfaceNum>", 2},
                          Case{"", 0}}) {
        const NetworkInterfaceAbility record(c.count + twoEntries);
        EXPECT_EQ(record.entries.size(), c.entries) << c.count;
        EXPECT_EQ(record.present, !c.count.empty()) << c.count;
    }
    const NetworkInterfaceAbility two("<networkInterfaceNum>2</networkInterfaceNum>" + twoEntries);
    ASSERT_EQ(two.entries.size(), 2u);
    EXPECT_TRUE(two.entries[0].MTU.present);
    EXPECT_FALSE(two.entries[1].MTU.present);
    // The second entry has no id and an empty MTU; it counts towards the announced 2 but is not
    // present.
    EXPECT_FALSE(two.entries[1].present);

    // The flag tells that the element was found, not what it says. The spelling is case-sensitive:
    // "True" reads as false, while the lower-case form below reads as true.
    for (const char* text : {"false", "True"}) {
        const EmailAbility email(std::string("<emailTest>") + text + "</emailTest>");
        EXPECT_TRUE(email.present) << text;
        EXPECT_FALSE(email.emailTest) << text;
    }
    const NetAppAbility bonjour("<NetAppAbility><Bonjour><enabled>true</enabled></Bonjour>"
                                "</NetAppAbility>");
    EXPECT_TRUE(bonjour.present);
    EXPECT_TRUE(bonjour.Bonjour.enabled);
    // A port range is enough to make this record present.
    EXPECT_TRUE(HttpsAbility("<HTTPSPort min=\"1\" max=\"65535\"/>").present);
}
