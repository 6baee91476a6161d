#include "module/InfoMgr/TVWallMgr/MonitorInfo.h"
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantic;

namespace {

tagDecoderOutputData Output(int type, int number, int windows)
{
    tagDecoderOutputData data;
    data.OutputType = type;
    data.OutputNo = number;
    data.DivideType = windows;
    return data;
}

} // namespace

TEST(DecodeChannelAssignmentTest, CandidatesByDecoderKindAndOutput)
{
    struct tagCase
    {
        const char* what;
        int kind;
        int channelCount;
        tagDecoderOutputData output;
        std::vector<int> used;
        std::vector<int> joins;
    };
    const int first = 5;
    const std::vector<tagCase> cases = {
        {"kind 1", 1, 4, Output(DEC_OUTPUT_BNC, 9, 4), {}, {5, 6, 7, 8}},
        {"kind 1 used up", 1, 4, Output(DEC_OUTPUT_BNC, 9, 4), {5, 6, 7, 8}, {0, 0, 0, 0}},
        {"kind 5 fills no more windows than channels", 5, 4, Output(DEC_OUTPUT_VGA, 1, 9), {},
         {5, 6, 7, 8}},
        {"kind 2 one window", 2, 4, Output(DEC_OUTPUT_BNC, 9, 1), {6}, {5}},
        {"kind 3 VGA 1", 3, 8, Output(DEC_OUTPUT_VGA, 1, 16), {}, {5, 6, 7, 8, 9, 10, 11, 12}},
        {"kind 3 VGA 2", 3, 8, Output(DEC_OUTPUT_VGA, 2, 4), {}, {9, 10, 11, 12}},
        {"kind 3 BNC 10", 3, 8, Output(DEC_OUTPUT_BNC, 10, 4), {}, {5, 6, 7, 8}},
        {"kind 3 BNC 12", 3, 8, Output(DEC_OUTPUT_BNC, 12, 4), {9}, {10, 11, 12, 0}},
        {"kind 3 HDMI not listed", 3, 8, Output(DEC_OUTPUT_HDMI, 25, 4), {}, {0, 0, 0, 0}},
        {"kind 4 VGA 1", 4, 16, Output(DEC_OUTPUT_VGA, 1, 4), {}, {5, 6, 7, 8}},
        {"kind 4 VGA 3", 4, 16, Output(DEC_OUTPUT_VGA, 3, 4), {}, {13, 14, 15, 16}},
        {"kind 4 BNC 15", 4, 16, Output(DEC_OUTPUT_BNC, 15, 4), {}, {17, 18, 19, 20}},
        {"kind 4 BNC 12", 4, 16, Output(DEC_OUTPUT_BNC, 12, 1), {}, {9}},
        {"kind 0", 0, 4, Output(DEC_OUTPUT_BNC, 9, 4), {}, {0, 0, 0, 0}},
    };
    for (const tagCase& c : cases) {
        std::vector<int> used = c.used;
        const std::vector<int> joins = CTvwallCtrl::AssignDecodeChannels(
            c.kind, first, c.channelCount, c.output, {}, 0, used);
        EXPECT_EQ(joins, c.joins) << c.what;
    }
}

TEST(DecodeChannelAssignmentTest, MultiInterfaceOutputSpreadsFromItsPreferredChannel)
{
    std::vector<int> used;
    const std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(CTvwallCtrl::AssignDecodeChannels(DECODER_KIND_MULTI_INTERFACE, 1, 99,
                                                Output(DEC_OUTPUT_MULTI, 3, 4), list, 4, used),
              (std::vector<int>{5, 1, 6, 2}));
    // A second output of the decoder takes what is left, in the same passes.
    EXPECT_EQ(CTvwallCtrl::AssignDecodeChannels(DECODER_KIND_MULTI_INTERFACE, 1, 99,
                                                Output(DEC_OUTPUT_MULTI, 4, 9), list, 4, used),
              (std::vector<int>{7, 3, 8, 4, 0, 0, 0, 0}));
}

TEST(MonitorInfoTest, NumberWindowsAndCopies)
{
    EXPECT_EQ(MonitorInfo::MakeMonitorNo(0, 3), 103);
    EXPECT_EQ(MonitorInfo::MakeMonitorNo(11, 12), 1212);

    MonitorInfo monitor;
    monitor.SetWindowCount(4);
    monitor.SetWindowRole(2, WINDOW_ROLE_ALARM);
    monitor.SetWindowRole(4, WINDOW_ROLE_ALARM);
    monitor.SetWindowDecodeState(3, 0);
    monitor.SetCycleWindow(15, true);
    monitor.SetSelectedWindow(2);
    monitor.SetSelectedWindow(-1);
    EXPECT_EQ(monitor.GetSelectedWindow(), 2);
    EXPECT_EQ(monitor.GetWindowRole(2), WINDOW_ROLE_ALARM);
    EXPECT_EQ(monitor.GetWindowRole(4), WINDOW_ROLE_PREVIEW);
    EXPECT_EQ(monitor.GetWindowDecodeState(-1), 1);
    EXPECT_TRUE(monitor.IsCycleWindow(15));
    EXPECT_FALSE(monitor.IsCycleWindow(16));

    monitor.SetSoundWindow(1, true);
    monitor.SetSoundWindow(3, true);
    EXPECT_FALSE(monitor.IsSoundWindow(1));
    EXPECT_TRUE(monitor.IsSoundWindow(3));

    const MonitorInfo copy(monitor);
    EXPECT_EQ(copy.GetSelectedWindow(), -1);
    EXPECT_EQ(copy.GetWindowRole(2), WINDOW_ROLE_ALARM);
    EXPECT_EQ(copy.GetWindowDecodeState(3), 0);
    // Windows beyond the count are not copied.
    EXPECT_FALSE(copy.IsCycleWindow(15));
    EXPECT_TRUE(copy.IsSoundWindow(3));
}
