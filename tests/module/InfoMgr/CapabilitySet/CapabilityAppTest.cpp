/*
 * Checks the XML requests built for each ability type, the retry with growing buffers and what a
 * getter does on failure, without a device. The buffer tests replace the device by a lambda that
 * answers according to the offered size. The last test calls getters with user -1 and catches
 * their debug output through a handler, which it puts back before checking the results.
 */
#include "module/InfoMgr/CapabilitySet/AbilityFetch.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"

#include <zrt/ZRT_Debug.h>

#include <gtest/gtest.h>

using namespace Vantic;

TEST(CapabilityApp, RequestDocuments)
{
    // An empty channel list asks for 0xff instead of leaving the element empty.
    EXPECT_EQ(CCapabilityApp::CameraParamRequest({}),
              "<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>");
    EXPECT_EQ(CCapabilityApp::CameraParamRequest({1, 3}),
              "<CAMERAPARA><ChannelNumber>1,3</ChannelNumber></CAMERAPARA>");
    EXPECT_EQ(CCapabilityApp::AlarmAbilityRequest({}),
              "<AlarmAbility version=\"2.0\"><channelID>0xff</channelID></AlarmAbility>");
    // Here an empty list drops its element completely, so the request names just the kinds of
    // channel that were passed.
    EXPECT_EQ(CCapabilityApp::AudioVideoCompressInfoRequest({}, {}, {1, 2}),
              "<AudioVideoCompressInfo><VideoChannelNumber>1,2</VideoChannelNumber>"
              "</AudioVideoCompressInfo>");
    EXPECT_EQ(CCapabilityApp::AudioVideoCompressInfoRequest({}, {}, {}),
              "<AudioVideoCompressInfo></AudioVideoCompressInfo>");
    EXPECT_EQ(CCapabilityApp::AudioVideoCompressInfoRequest({1}, {2}, {3}),
              "<AudioVideoCompressInfo><AudioChannelNumber>1</AudioChannelNumber>"
              "<VoiceTalkChannelNumber>2</VoiceTalkChannelNumber>"
              "<VideoChannelNumber>3</VideoChannelNumber></AudioVideoCompressInfo>");
    EXPECT_EQ(CCapabilityApp::CurrentCompressInfoRequest(1, 2, 19),
              "<CurrentCompressInfo><ChannelNumber>1</ChannelNumber><VideoEncodeType>2"
              "</VideoEncodeType><VideoResolution>19</VideoResolution></CurrentCompressInfo>");
    EXPECT_EQ(CCapabilityApp::DynChannelAbilityRequest(33),
              "<DynChannelAbility version=\"2.0\"><channelNO>33</channelNO></DynChannelAbility>");
    // An empty node name adds nothing to the request; a given name, such as OSD below, becomes an
    // empty element after the channel number.
    EXPECT_EQ(CCapabilityApp::JpegCaptureAbilityRequest(1, ""),
              "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO></JpegCaptureAbility>");
    EXPECT_EQ(CCapabilityApp::VideoPicAbilityRequest(2, "OSD"),
              "<VideoPicAbility version=\"2.0\"><channelNO>2</channelNO><OSD/></VideoPicAbility>");
    EXPECT_EQ(CCapabilityApp::NetAppAbilityRequest("NTP"),
              "<NetAppAbility version=\"2.0\"><NTP/></NetAppAbility>");
}

TEST(AbilityFetch, BufferDoublesUpToTheLargestSize)
{
    // The second argument is the largest size as a multiple of the first: 8192 * 100 = 819200.
    // Doubling 524288 would pass that limit, so the last step is the limit itself.
    EXPECT_EQ(AbilityBufferSizes(8192, 100),
              (std::vector<std::size_t>{8192, 16384, 32768, 65536, 131072, 262144, 524288,
                                        819200}));
    EXPECT_EQ(AbilityBufferSizes(3145728, 10).back(), 31457280u);
    // Ten doublings from 1024 to 524288 and then the limit of 1024000 make eleven sizes.
    EXPECT_EQ(AbilityBufferSizes(1024, 1000).size(), 11u);
    EXPECT_EQ(AbilityBufferSizes(1024, 1), (std::vector<std::size_t>{1024}));
    // A factor of 0 leaves no size to try.
    EXPECT_TRUE(AbilityBufferSizes(1024, 0).empty());
}

TEST(AbilityFetch, GrowsOnlyWhileTheBufferIsTooSmall)
{
    struct Case
    {
        std::size_t documentBytes; // 0: the device refuses with error 23
        bool ok;
        int error;
        int calls;
    };
    // The cases sit on the edges: 8193 bytes need one retry, 819200 just fit the eighth and last
    // buffer, and one byte more fails after the same eight calls. A refusal for another reason
    // ends after the first call.
    const Case cases[] = {
        {100, true, 0, 1},
        {8193, true, 0, 2},
        {819200, true, 0, 8},
        {819201, false, ABILITY_ERROR_BUFFER_TOO_SMALL, 8},
        {0, false, ABILITY_ERROR_NOT_SUPPORTED, 1},
    };
    for (const Case& c : cases) {
        int calls = 0;
        // The lambda plays the device: it counts the calls and reports a too small buffer until
        // the offered size reaches the document's length.
        const AbilityReply reply = FetchWithGrowingBuffer(
            [&](std::size_t sizeBytes) {
                ++calls;
                AbilityReply answer;
                if (c.documentBytes == 0)
                    answer.error = ABILITY_ERROR_NOT_SUPPORTED;
                else if (c.documentBytes > sizeBytes)
                    answer.error = ABILITY_ERROR_BUFFER_TOO_SMALL;
                else
                    answer = AbilityReply{true, 0, std::string(c.documentBytes, 'x')};
                return answer;
            },
            8192, 100);
        EXPECT_EQ(reply.ok, c.ok) << c.documentBytes;
        EXPECT_EQ(reply.error, c.error) << c.documentBytes;
        EXPECT_EQ(calls, c.calls) << c.documentBytes;
        if (c.ok) {
            EXPECT_EQ(reply.document.size(), c.documentBytes);
        }
    }
}

namespace {

// Shared with the handler, which is a plain function and cannot carry state of its own. The test
// clears it before installing the handler.
std::vector<std::string> g_debugLines;

void CollectDebugLine(const char* text)
{
    g_debugLines.emplace_back(text);
}

} // namespace

TEST(CapabilityApp, FailedGetterEmptiesTheRecordAndReports)
{
    // The record starts filled, so that the checks below can tell an emptied record from an
    // untouched one.
    RaidAbility record("<RaidType><Range>1</Range></RaidType>");
    ASSERT_TRUE(record.present);
    int error = 0;
    g_debugLines.clear();
    const ZRT_DebugOutputHandler previous = ZRT_SetDebugOutputHandler(&CollectDebugLine);
    const bool ok = CCapabilityApp::GetRAIDParam(record, &error, -1);
    // The error pointer is optional: a null one must not stop the getter from failing normally and
    // writing its debug line.
    const bool okWithoutErrorPointer = CCapabilityApp::GetBasicCapability(
        *std::make_unique<BasicCapability>(), nullptr, -1);
    ZRT_SetDebugOutputHandler(previous);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(okWithoutErrorPointer);
    EXPECT_NE(error, 0);
    EXPECT_FALSE(record.present);
    EXPECT_TRUE(record.RaidType.values.empty());
    ASSERT_EQ(g_debugLines.size(), 2u);
    // rfind with position 0 matches at the very start or not at all, so this compares the
    // beginning of the line and leaves its end open.
    EXPECT_EQ(g_debugLines[0].rfind("[mrv]failure to CCapabilityApp::GetRAIDParam, userID = "
                                    "[-1], error code = [" + std::to_string(error) + "]", 0),
              0u);
}
