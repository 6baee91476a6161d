#include "FixtureFile.h"

#include "module/InfoMgr/CapabilitySet/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"
#include "module/InfoMgr/CapabilitySet/CompressCapability.h"
#include "module/InfoMgr/CapabilitySet/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/NetAppAbility.h"
#include "module/InfoMgr/CapabilitySet/NetworkSettingAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/CapabilitySet/VideoPicAbility.h"
#include "module/InfoMgr/CapabilitySet/XmlDoc.h"

#include <gtest/gtest.h>

#include <random>

using namespace Vantic;

namespace {

const char* const g_fragments[] = {"<", ">", "</", "/>", "&", "&amp;", "&#", "&#x110000;",
                                   "<![CDATA[", "]]>", "<!--", "-->", "<?xml", "\"", "=",
                                   "<Range>", "</Range>", "<Min>", "\xC3", "\xFF", "\0"};

// Truncations, byte flips and inserted markup pieces of a valid document.
std::string Mutate(const std::string& document, std::mt19937& random)
{
    std::string text = document;
    const int edits = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t pos = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            text.resize(pos);
            break;
        case 1:
            if (pos < text.size())
                text[pos] = char(std::uniform_int_distribution<int>(0, 255)(random));
            break;
        case 2: {
            const std::string piece =
                g_fragments[std::uniform_int_distribution<std::size_t>(
                    0, std::size(g_fragments) - 1)(random)];
            text.insert(pos, piece.empty() ? std::string(1, '\0') : piece);
            break;
        }
        default:
            text.erase(pos, std::uniform_int_distribution<std::size_t>(1, 16)(random));
            break;
        }
    }
    return text;
}

void ParseWithEveryRecord(const std::string& text)
{
    BasicCapability basic(text);
    tagCameraParamCapability camera(text);
    AudioVideoCompressInfoAbility compress(text);
    AlarmAbility alarm(text);
    RaidAbility raid(text);
    JpegCaptureAbility jpeg(text);
    NetAppAbility netApp(text);
    NetworkSettingAbility network(text);
    VideoPicAbility picture(text);
    AudioVideoCompressAbility fixed;
    CRemoteCfgApi::ParseAudioVideoCompressInfo(text, fixed);
    // Walk the reader over whatever it recognised.
    CXmlDoc doc(text);
    for (int depth = 0; depth < 8; ++depth) {
        doc.FindElement("ChannelEntry");
        doc.GetText();
        doc.GetContent();
        doc.GetAttribute("opt");
        if (!doc.IntoElement())
            break;
    }
    while (doc.OutOfElement()) {
    }
}

} // namespace

TEST(MalformedDocument, SeededMutationsNeverCrash)
{
    const std::string documents[] = {
        ReadFixture("nvr_basic_capability.xml"),
        ReadFixture("ipc_camera_param.xml"),
        "<AudioVideoCompressInfo><AudioCompressInfo><Audio><ChannelList><ChannelEntry>"
        "<ChannelNumber>1</ChannelNumber><AudioEncodeType><Range>0,1</Range></AudioEncodeType>"
        "</ChannelEntry></ChannelList></Audio></AudioCompressInfo><VideoCompressInfo>"
        "<ChannelList><ChannelEntry><MainChannel><VideoResolutionList><VideoResolutionEntry>"
        "<Index>1</Index><Name>CIF</Name></VideoResolutionEntry></VideoResolutionList>"
        "<VideoFrameRate><Range>1,2</Range></VideoFrameRate></MainChannel></ChannelEntry>"
        "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>",
        "<VideoPicAbility><OSD><OSDType opt=\"xxxx-xx-xxYMD\"/></OSD><HideDetection>"
        "<HideArea><PAL><AreaX min=\"0\" max=\"704\"/></PAL></HideArea></HideDetection>"
        "</VideoPicAbility>",
    };
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round) {
        for (const std::string& document : documents)
            ParseWithEveryRecord(Mutate(document, random));
    }
}

TEST(MalformedDocument, PathologicalShapes)
{
    const std::string deep = std::string(20000, '<') + "a>";
    std::string nested;
    for (int i = 0; i < 5000; ++i)
        nested += "<ChannelEntry>";
    const std::string texts[] = {deep, nested, std::string(1, '\0') + "<a/>",
                                 "<a b=\"1\" b=\"2\"/>", "<a>&undefined;</a>",
                                 "<?xml version=\"1.0\"?><?xml version=\"1.0\"?><a/>",
                                 "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
                                 "<a></b></a>", std::string(100000, 'x')};
    for (const std::string& text : texts)
        ParseWithEveryRecord(text);

    // What was complete before the fault is still read.
    const RaidAbility truncated("<RAID><RaidType><Range>0,1</Range></RaidType><SpareType><Ra");
    EXPECT_EQ(truncated.RaidType.values, (std::vector<std::int32_t>{0, 1}));
}
