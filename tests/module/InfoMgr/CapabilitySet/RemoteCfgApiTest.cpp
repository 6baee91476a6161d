/*
 * Checks the text and number conversions of CRemoteCfgApi, and the reading of a compression
 * document into the fixed tables of AudioVideoCompressAbility. Apart from one call with an invalid
 * user id, the tests run on literal input and need no device. Unused table slots hold -1, and
 * several tests rely on this to see where the filling stopped. StreamXml builds the stream part of
 * the document, so that a test can choose how many resolutions it lists.
 */
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <gtest/gtest.h>

using namespace Vantic;

// The software text splits the version into top byte, second byte and low 16 bits: 0x1020003 is 1,
// 2, 3. The encoder text takes the upper 16 bits as one number, 0x102 = 258. When the top byte is
// zero both give the same two parts, as with 0x30001.
TEST(RemoteCfgApi, VersionTexts)
{
    struct Case
    {
        std::uint32_t version;
        std::uint32_t buildDate;
        const char* software;
        const char* encoder;
    };
    // In a build date the low byte is the day, the next the month and the rest the year: 0xC091A
    // is 12, 09, 26. A year stored in full, 0x7DC = 2012, is printed whole in the software text
    // but with two digits in the encoder text.
    const Case cases[] = {
        {0x1020003, 0xC091A, "V1.2.3 build 120926", "V258.3 build 120926"},
        {0x30001, 0xC091A, "V3.1 build 120926", "V3.1 build 120926"},
        {0x30001, 0x7DC091A, "V3.1 build 20120926", "V3.1 build 120926"},
        {0x10002, 0x7E00105, "V1.2 build 20160105", "V1.2 build 160105"},
        {0x10002, 0x100105, "V1.2 build 160105", "V1.2 build 160105"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CRemoteCfgApi::FormatSoftwareVersion(c.version, c.buildDate), c.software);
        EXPECT_EQ(CRemoteCfgApi::FormatDSPVersion(c.version, c.buildDate), c.encoder);
    }
}

// A code outside the bounds ends the list and drops what follows, so "1,35,2" stores only 1. Text
// that is not a number counts as 0 and does not end it: "x,3" stores 0 and 3.
TEST(RemoteCfgApi, IntListStopsAtTheFirstCodeOutOfBounds)
{
    struct Case
    {
        const char* text;
        std::vector<std::int32_t> stored;
    };
    const Case cases[] = {
        {"0,1,2", {0, 1, 2}}, {"1,35,2", {1}}, {"5", {5}}, {"-1,2", {}}, {"0,1,35", {0, 1}},
        {"", {}},             {"x,3", {0, 3}},
    };
    for (const Case& c : cases) {
        std::int32_t table[30];
        std::fill(std::begin(table), std::end(table), -1);
        const int count = CRemoteCfgApi::ParseIntList(c.text, table, 30);
        EXPECT_EQ(std::vector<std::int32_t>(table, table + count), c.stored) << c.text;
        // The slot after the last stored code must still hold the fill value, which shows that the
        // refused code was not written.
        EXPECT_EQ(table[count], -1) << c.text;
    }
    std::int32_t full[30] = {};
    std::string many = "1";
    for (int i = 0; i < 40; ++i)
        many += ",1";
    // The text holds 41 valid codes, so here it is the table size that ends the filling.
    EXPECT_EQ(CRemoteCfgApi::ParseIntList(many, full, 30), 30);
}

namespace {

// The index starts at 1 and the name's number at 0, so slot 29 holds index 30 and a name ending in
// 29.
std::string StreamXml(const std::string& codes, int resolutionCount, const std::string& prefix)
{
    std::string xml = "<VideoEncodeType><Range>" + codes + "</Range></VideoEncodeType>"
                      "<VideoResolutionList>";
    for (int i = 0; i < resolutionCount; ++i)
        xml += "<VideoResolutionEntry><Index>" + std::to_string(i + 1) + "</Index><Name>"
               + prefix + std::to_string(i) + "</Name></VideoResolutionEntry>";
    return xml + "</VideoResolutionList><VideoBitrate><Min>32</Min><Max>8192</Max>"
                 "</VideoBitrate><VideoFrameRate><Range>0,5,10</Range></VideoFrameRate>";
}

} // namespace

TEST(RemoteCfgApi, CompressDocumentFillsTheFixedTables)
{
    const std::string longName(40, 'N');
    // The second channel lists 31 resolutions for 30 slots, and its sub stream has a 40-character
    // name and no encode types. The first channel has three encode types against the second's one,
    // so a value left over from it would show.
    const std::string text =
        "<?xml version=\"1.0\"?><AudioVideoCompressInfo><VideoCompressInfo><ChannelList>"
        "<ChannelEntry><ChannelNumber>1</ChannelNumber><MainChannel>"
        + StreamXml("1,2,3", 2, "old") + "</MainChannel></ChannelEntry>"
        "<ChannelEntry><ChannelNumber>2</ChannelNumber><MainChannel>"
        + StreamXml("4", 31, "r") + "</MainChannel><SubChannelList><SubChannelEntry>"
        + "<VideoResolutionList><VideoResolutionEntry><Index>7</Index><Name>" + longName
        + "</Name></VideoResolutionEntry></VideoResolutionList></SubChannelEntry>"
          "</SubChannelList></ChannelEntry></ChannelList></VideoCompressInfo>"
          "</AudioVideoCompressInfo>";
    AudioVideoCompressAbility record;
    CRemoteCfgApi::ParseAudioVideoCompressInfo(text, record);
    EXPECT_EQ(record.channelNumber, 2); // the last entry wins
    EXPECT_EQ(record.mainEncodeTypes[0], 4);
    EXPECT_EQ(record.mainEncodeTypes[1], -1); // nothing left of the first entry
    EXPECT_EQ(record.mainResolutionIndexes[29], 30);
    EXPECT_EQ(AudioVideoCompressAbility::NameText(record.mainResolutionNames[29]), "r29");
    EXPECT_EQ(record.mainBitrate[1], 8192);
    EXPECT_EQ(record.mainFrameRates[2], 10);
    EXPECT_EQ(record.subResolutionIndexes[0], 7);
    EXPECT_EQ(AudioVideoCompressAbility::NameText(record.subResolutionNames[0]),
              longName.substr(0, 32));
    EXPECT_EQ(record.subEncodeTypes[0], -1);

    // A different root, a document cut off after its root tag and plain text all leave the record
    // at its defaults.
    for (const char* other : {"<Other/>", "<AudioVideoCompressInfo>", "not xml"}) {
        AudioVideoCompressAbility untouched;
        CRemoteCfgApi::ParseAudioVideoCompressInfo(other, untouched);
        EXPECT_EQ(untouched.mainEncodeTypes[0], -1) << other;
    }
}

TEST(RemoteCfgApi, CompressAbilityWithoutDeviceGivesDefaults)
{
    AudioVideoCompressAbility out;
    out.channelNumber = 9;
    // The call fails, yet the record is reset: the 9 set above becomes 0. A caller therefore does
    // not see values from an earlier query.
    EXPECT_EQ(CRemoteCfgApi::GetAudioVideoCompressAbility(-1, 1, out), -1);
    EXPECT_EQ(out.channelNumber, 0);
    EXPECT_EQ(out.mainFrameRates[0], -1);
}

TEST(RemoteCfgApi, BitrateCodes)
{
    EXPECT_EQ(CRemoteCfgApi::BitrateCodeToKbps(0), 0u);
    EXPECT_EQ(CRemoteCfgApi::BitrateCodeToKbps(1), 16u);
    EXPECT_EQ(CRemoteCfgApi::BitrateCodeToKbps(20), 1280u);
    EXPECT_EQ(CRemoteCfgApi::BitrateCodeToKbps(30), 8192u);
    EXPECT_EQ(CRemoteCfgApi::BitrateCodeToKbps(31), 0u);
    // With the top bit set the rest is a rate and not a table code: 2097152 / 1024 = 2048.
    EXPECT_EQ(CRemoteCfgApi::BitrateCodeToKbps(0x80000000u | 2097152u), 2048u);
}

// Names match in any letter case, and the standard decides the line count of CIF, 240 under NTSC.
// A name without a known size, such as 3MP, comes back unchanged.
TEST(RemoteCfgApi, ResolutionDisplayNames)
{
    struct Case
    {
        const char* name;
        VideoStandard standard;
        const char* text;
    };
    const Case cases[] = {
        {"hd720p", VIDEO_STANDARD_PAL, "HD720p(1280*720)"},
        {"hd720p", VIDEO_STANDARD_NTSC, "HD720p(1280*720)"},
        {"1080i", VIDEO_STANDARD_PAL, "HD1080i(1920*1080)"},
        {"cif", VIDEO_STANDARD_NTSC, "CIF(352*240)"},
        {"DCIF", VIDEO_STANDARD_PAL, "DCIF(528*384)"},
        {"QXGA", VIDEO_STANDARD_PAL, "XGA(1024*768)"},
        {"sxgap", VIDEO_STANDARD_PAL, "SXGAp(1280*1024)"},
        {"3MP", VIDEO_STANDARD_PAL, "3MP"},
        {"", VIDEO_STANDARD_PAL, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRemoteCfgApi::ResolutionDisplayName(c.name, c.standard), c.text) << c.name;
}
