#include "../DecoderMgr/DecoderFixture.h"

#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"
#include "module/Public/ErrorCode.h"

using namespace Vantic;
using VanticTest::CDecoderTest;

namespace {

uint64_t WallError(int library, int number)
{
    return MakeErrorCode(ERROR_MODULE_TVWALL, library, number);
}

DLK_MATRIX_DISPLAY_CFG DisplayOf(const CHandle<CDecoder>& hDecoder, int outputIndex)
{
    DLK_MATRIX_DISPLAY_CFG config{};
    const uint32_t outputNo =
        static_cast<uint32_t>(hDecoder->GetOutput(outputIndex)->GetDecOutputInfo()->OutputNo);
    EXPECT_NE(DLK_MatrixGetDisplayCfg(hDecoder->GetUserID(), outputNo, &config), 0);
    return config;
}

} // namespace

// Outputs of decoders whose site entries give each output its own divisions and
// resolutions: what the wall sets is what the output offers.
class OutputFormatTest : public CDecoderTest
{
protected:
    void TearDown() override
    {
        Ctrl()->SetMonitors({});
        for (const CHandle<CDecoder>& hDecoder : m_added)
            Ctrl()->RemoveDecoder(hDecoder);
        CDecoderTest::TearDown();
    }

    static CTvwallCtrl* Ctrl() { return CSingleton<CTvwallCtrl>::GetInstance(); }
    CHandle<CDecoder> LoggedIn(const char* name)
    {
        CHandle<CDecoder> hDecoder = Mgr()->GetDecoderByName(name);
        if (hDecoder.Empty())
            hDecoder = AddSiteDecoder(name);
        EXPECT_TRUE(hDecoder->Login()) << hDecoder->GetErrorCode();
        return hDecoder;
    }
    int PlaceOnWall(const CHandle<CDecoder>& hDecoder)
    {
        Ctrl()->AddDecoder(hDecoder);
        m_added.push_back(hDecoder);
        std::vector<CHandle<CDecoder>> decoders;
        Ctrl()->GetDecoders(decoders);
        return static_cast<int>(decoders.size()) - 1;
    }

    std::vector<CHandle<CDecoder>> m_added;
};

TEST_F(OutputFormatTest, ResolutionIsSetOnlyWhereTheOutputOffersIt)
{
    struct tagCase
    {
        const char* device;
        int outputIndex;
        int offered;
        int notOffered;
    };
    const tagCase cases[] = {
        {"DEC-28-CUSTOM", 0, 6, 13},  // VGA offers 2 and 6
        {"DEC-28-CUSTOM", 4, 13, 35}, // HDMI: the extra 1080P24 index lies outside the record's
        {"DEC-201-CUSTOM", 1, 37, 6}, // a display output driving YPbPr, not VGA
    };
    for (const tagCase& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.outputIndex));
        CHandle<CDecoder> hDecoder = LoggedIn(c.device);
        CHandle<CDecOutput> hOutput = hDecoder->GetOutput(c.outputIndex);
        ASSERT_TRUE(Ctrl()->ModifyOutput(hDecoder, hOutput, "Set", 1, c.offered))
            << Ctrl()->GetErrorCode();

        EXPECT_FALSE(Ctrl()->ModifyOutput(hDecoder, hOutput, "Refused", 2, c.notOffered));
        EXPECT_EQ(Ctrl()->GetErrorCode(),
                  WallError(ERROR_LIBRARY_DEVLINK, static_cast<int>(DLK_ERR_PARAMETER)));
        int standard = 0;
        int resolution = 0;
        ASSERT_TRUE(Ctrl()->GetOutputFormat(hDecoder, hOutput, standard, resolution));
        EXPECT_EQ(standard, 1);
        EXPECT_EQ(resolution, c.offered);
        EXPECT_STREQ(hOutput->GetDecOutputInfo()->Name, "Set");
    }
}

TEST_F(OutputFormatTest, SaveSendsOnlyDivisionsTheOutputOffers)
{
    CHandle<CDecoder> hDecoder = LoggedIn("DEC-28-CUSTOM");
    const int decoderIndex = PlaceOnWall(hDecoder);
    // Nine windows on the first VGA output (1, 4, 9) and on the HDMI output (1, 4, 16).
    MonitorInfo vga;
    MonitorInfo hdmi;
    for (auto [pMonitor, outputIndex] : {std::pair{&vga, 0}, std::pair{&hdmi, 4}}) {
        pMonitor->SetDecoderIndex(decoderIndex);
        pMonitor->SetOutputIndex(outputIndex);
        pMonitor->SetWindowCount(9);
        pMonitor->SetRect(MonitorRect(outputIndex * 100, 0, 100, 80));
    }
    std::vector<MonitorInfo*> monitors{&vga, &hdmi};
    ASSERT_TRUE(Ctrl()->SaveMonitors(monitors, TVWALL_SAVE_LAYOUT_AND_CHANNELS))
        << Ctrl()->GetErrorCode();

    EXPECT_EQ(hDecoder->GetOutput(0)->GetDecOutputInfo()->DivideType, 9);
    const DLK_MATRIX_DISPLAY_CFG vgaConfig = DisplayOf(hDecoder, 0);
    EXPECT_EQ(vgaConfig.windowMode, 9u);
    // Kind 5: the first four decode channels, one per window while they last.
    EXPECT_EQ(std::vector<int>(vgaConfig.joinDecodeChannel, vgaConfig.joinDecodeChannel + 9),
              (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hDecoder->GetOutput(4)->GetDecOutputInfo()->DivideType, 1);
    DLK_MATRIX_DISPLAY_CFG hdmiConfig = DisplayOf(hDecoder, 4);
    EXPECT_EQ(hdmiConfig.windowMode, 1u);

    // The decoder itself refuses a window count its output does not offer, and an output
    // it does not have.
    hdmiConfig.windowMode = 9;
    EXPECT_EQ(DLK_MatrixSetDisplayCfg(hDecoder->GetUserID(), 25, &hdmiConfig), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    hdmiConfig.windowMode = 16;
    EXPECT_NE(DLK_MatrixSetDisplayCfg(hDecoder->GetUserID(), 25, &hdmiConfig), 0);
    EXPECT_EQ(DisplayOf(hDecoder, 4).windowMode, 16u);
    EXPECT_EQ(DLK_MatrixGetDisplayCfg(hDecoder->GetUserID(), 26, &hdmiConfig), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL);
}
