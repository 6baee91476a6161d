#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/InfoMgr/DecoderMgr/DisplayResolutionTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantic;

TEST(DisplayResolutionTableTest, NamesAndInterfacesByNumber)
{
    EXPECT_EQ(DisplayResolutionTable::GetName(0), "");
    EXPECT_EQ(DisplayResolutionTable::GetName(40), "");
    EXPECT_EQ(DisplayResolutionTable::GetName(-1), "");
    EXPECT_EQ(DisplayResolutionTable::GetName(4), "XGA(1024*768)70HZ");
    EXPECT_EQ(DisplayResolutionTable::GetName(39), "D1(704*576)");

    const std::vector<std::pair<int, int>> interfaces = {
        {0, 0}, {1, 4}, {9, 4}, {34, 4}, {10, 8}, {21, 8}, {35, 8}, {22, 2}, {33, 2},
        {36, 2}, {37, 16}, {38, 16}, {39, 1}, {40, 0}, {-1, 0}};
    for (const auto& [number, mask] : interfaces)
        EXPECT_EQ(CDecOutput::GetInterfaceOfResolution(number), mask) << number;
}

TEST(DisplayResolutionTableTest, TextAndInterfaceGiveTheNumber)
{
    struct tagCase
    {
        const char* name;
        int mask;
        int number;
    };
    const tagCase cases[] = {
        {"720P(1280*720)60HZ", 4, 6},
        {"720P(1280*720)60HZ", 8, 13},
        {"720P(1280*720)60HZ", 2, 25},
        {"720P(1280*720)60HZ", 16, 37},
        {"1080I(1920*1080)60HZ", 16, 38},
        {"1080P(1920*1080)24HZ", 8, 35},
        {"1080P(1920*1080)24HZ", 2, 36},
        {"1080P(1920*1080)24HZ", 4, 0},
        {"SXGA2(1280*960)60HZ", 4, 34},
        {"SXGA2(1280*960)60HZ", 8, 12},
        {"SXGA2(1280*960)60HZ", 2, 24},
        {"XGA(1024*768)60HZ", 4, 3},
        {"XGA(1024*768)60HZ", 8, 10},
        {"XGA(1024*768)60HZ", 2, 22},
        {"D1(704*576)", 4, 0},
        {"D1(704*576)", 1, 39},
        {"", 4, 0},
        {"xga(1024*768)60hz", 4, 0},
        {"XGA(1024*768)60HZ", 3, 0},
    };
    for (const tagCase& c : cases)
        EXPECT_EQ(CDecOutput::GetResolutionIndex(c.name, c.mask), c.number)
            << c.name << " " << c.mask;
}

TEST(DisplayResolutionTableTest, InterfaceNamesBothWays)
{
    for (int mask : {1, 2, 4, 8, 16})
        EXPECT_EQ(CDecOutput::GetInterfaceMask(CDecOutput::GetInterfaceName(mask)), mask);
    EXPECT_EQ(CDecOutput::GetInterfaceName(3), "");
    EXPECT_EQ(CDecOutput::GetInterfaceMask(""), 0);
    EXPECT_EQ(CDecOutput::GetInterfaceMask("SDI"), 0);
}

TEST(DecOutputTest, SupportedResolutionsOfOneInterfaceKeepListOrder)
{
    CDecOutput output(tagDecoderOutputData(), {1}, false);
    output.SetResolutionList({34, 3, 12, 39});
    EXPECT_EQ(output.GetResolutions(DISPLAY_INTERFACE_VGA), (std::vector<int>{34, 3}));
    EXPECT_EQ(output.GetResolutions(DISPLAY_INTERFACE_BNC), (std::vector<int>{39}));
    EXPECT_TRUE(output.GetResolutions(0).empty());
    EXPECT_TRUE(output.GetResolutions(5).empty());
}

TEST(DecOutputTest, DivisionsStopAtTheFirstZeroAndUnsupportedOnesAreRefused)
{
    const unsigned char bytes[12] = {1, 4, 9, 0, 16};
    EXPECT_EQ(CDecOutput::DivisionsFromBytes(bytes, 12), (std::vector<int>{1, 4, 9}));
    const unsigned char zeros[12] = {};
    EXPECT_EQ(CDecOutput::DivisionsFromBytes(zeros, 12), (std::vector<int>{1}));

    tagDecoderOutputData data;
    data.DivideType = 4;
    CDecOutput output(data, {1, 4, 9}, false);
    output.SetDivideType(16);
    EXPECT_EQ(output.GetDecOutputInfo()->DivideType, 4);
    EXPECT_FALSE(output.IsDivideSupported(16));
    EXPECT_FALSE(output.SetName(""));
    // An empty division list still offers the single window.
    CDecOutput bare(data, {}, false);
    EXPECT_EQ(bare.GetDivisions(), (std::vector<int>{1}));
}
