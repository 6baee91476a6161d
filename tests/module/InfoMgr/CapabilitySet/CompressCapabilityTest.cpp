/*
 * Parses compression documents and checks which video and audio channels, streams and resolutions
 * join their lists. An entry can join a list without being present itself, and the rule differs
 * between video and audio. The audio part also accepts shorter layouts, with one list shared by
 * both kinds or with channel members directly inside their element.
 */
#include "module/InfoMgr/CapabilitySet/CompressCapability.h"

#include <gtest/gtest.h>

using namespace Vantic;

TEST(CompressCapability, VideoChannelsStreamsAndResolutions)
{
    const AudioVideoCompressInfoAbility record(
        "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList>"
        "<ChannelEntry><ChannelNumber>1</ChannelNumber>"
        "<MainChannel><VideoEncodeType><Range>1,2</Range></VideoEncodeType>"
        "<VideoCabac>1</VideoCabac>"
        "<VideoResolutionList>"
        "<VideoResolutionEntry><Index>19</Index><Name>HD720p</Name>"
        "<VideoFrameRate>25,30</VideoFrameRate></VideoResolutionEntry>"
        "<VideoResolutionEntry><Name>CIF</Name></VideoResolutionEntry>"
        "</VideoResolutionList>"
        "<VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate></MainChannel>"
        "<SubChannelList><SubChannelEntry><index>2</index></SubChannelEntry>"
        "<SubChannelEntry></SubChannelEntry></SubChannelList>"
        "</ChannelEntry>"
        "<ChannelEntry><ChannelNumber>2</ChannelNumber></ChannelEntry>"
        "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>");
    ASSERT_TRUE(record.present);
    const std::vector<VideoChannelAbility>& channels = record.VideoCompressInfo.channels;
    ASSERT_EQ(channels.size(), 2u); // a channel holding only its number still joins
    EXPECT_FALSE(channels[1].present);
    EXPECT_EQ(channels[1].ChannelNumber, 2u);

    const VideoStreamAbility& main = channels[0].MainChannel;
    EXPECT_TRUE(main.VideoCabac);
    ASSERT_EQ(main.VideoResolutionList.size(), 2u);
    EXPECT_EQ(main.VideoResolutionList[0].Index, 19);
    EXPECT_EQ(main.VideoResolutionList[0].VideoFrameRate, (std::vector<std::int32_t>{25, 30}));
    // The entry gives just a name, so its index stays at -1 and it is not present, yet it keeps
    // its place in the list. Code using the index has to expect the -1.
    EXPECT_EQ(main.VideoResolutionList[1].Index, -1);
    EXPECT_FALSE(main.VideoResolutionList[1].present);
    EXPECT_TRUE(main.VideoBitrate.range.present);

    // The second sub channel entry is empty and is dropped, whereas an entry holding nothing but
    // its index is kept and counts as present.
    ASSERT_EQ(channels[0].SubChannelList.size(), 1u);
    EXPECT_EQ(channels[0].SubChannelList[0].index, 2u);
    EXPECT_TRUE(channels[0].SubChannelList[0].present);
}

TEST(CompressCapability, StreamPresenceRules)
{
    // VideoCabac is read but does not count for presence, so a stream holding nothing else is not
    // present. EFrame does count, even with the value 0.
    const VideoStreamAbility cabacOnly("<VideoCabac>1</VideoCabac>");
    EXPECT_TRUE(cabacOnly.VideoCabac);
    EXPECT_FALSE(cabacOnly.present);
    EXPECT_TRUE(VideoStreamAbility("<EFrame>0</EFrame>").present);
    EXPECT_FALSE(VideoCompressInfoAbility("<ChannelEntry><EFrame>0</EFrame></ChannelEntry>")
                     .present);
}

TEST(CompressCapability, AudioListsAndTheirFallbacks)
{
    // One "ChannelList" directly inside serves both lists, each with its own members.
    const AudioCompressInfoAbility shared(
        "<ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>"
        "<AudioEncodeType><Range>0,1</Range></AudioEncodeType>"
        "<VoiceTalkEncodeType><Range>2</Range></VoiceTalkEncodeType>"
        "</ChannelEntry></ChannelList>");
    ASSERT_EQ(shared.Audio.entries.size(), 1u);
    ASSERT_EQ(shared.VoiceTalk.entries.size(), 1u);
    // Both lists read the same entry, and each picks up its own encode type: 0 and 1 for audio, 2
    // for voice talk.
    EXPECT_EQ(shared.Audio.entries[0].AudioEncodeType.values, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(shared.VoiceTalk.entries[0].VoiceTalkEncodeType.values,
              (std::vector<std::int32_t>{2}));

    // Channel members straight inside "Audio" make one channel 1, whatever it says.
    const AudioCompressInfoAbility direct(
        "<Audio><ChannelNumber>2</ChannelNumber><AudioInVolume><Min>0</Min><Max>100</Max>"
        "</AudioInVolume><AudioEncodeType><Range>1</Range></AudioEncodeType></Audio>");
    ASSERT_EQ(direct.Audio.entries.size(), 1u);
    // The text says channel 2, but the number is replaced by 1 in this layout.
    EXPECT_EQ(direct.Audio.entries[0].ChannelNumber, 1u);
    // "AudioEncodeType" after "AudioInVolume" is found by the second pass.
    EXPECT_TRUE(direct.Audio.entries[0].AudioEncodeType.present);

    // An audio channel with nothing but a number is left out and the list stays not present, while
    // a video channel of that kind joins its list.
    const AudioChannelList numberOnly(
        "<ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber></ChannelEntry>"
        "</ChannelList>");
    EXPECT_TRUE(numberOnly.entries.empty());
    EXPECT_FALSE(numberOnly.present);
}
