// The Picture tab against the simulated site: the level table, the effect modes and their
// rows, the per-mode values of cameras with the extended effect, single-item writes, the
// Default button and the release log.
#include "StreamConfigFixture.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/CameraSettings/StreamConfig.h"
#include "ui/CameraSettings/StreamPictureRules.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Slider.h"
#include "support/EventLoopGapProbe.h"
#include "support/UiProbes.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

using namespace VanticTest;
using namespace Vantic;

namespace {

// A camera whose ability offers four modes (no user-defined one), sharpness and noise
// reduction: its sliders send single items.
const char* const kExtendedEffectAbility =
    "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO><VideoInputEffect>"
    "<mode opt=\"standard,mode1,mode2,mode3\"/>"
    "<bright min=\"0\" max=\"255\"/><contrast min=\"0\" max=\"255\"/>"
    "<saturation min=\"0\" max=\"255\"/><hue min=\"0\" max=\"255\"/>"
    "<sharpness min=\"0\" max=\"100\"/><denoising min=\"0\" max=\"100\"/>"
    "</VideoInputEffect></VideoPicAbility>";

std::uint32_t BlockWord(const std::uint8_t* data)
{
    std::uint32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

class StreamConfigPictureTest : public StreamConfigTest
{
protected:
    void TearDown() override
    {
        // Later tests find the cameras in the user-defined mode again.
        for (int channel = 1; channel <= 4; ++channel)
            SetDeviceMode(channel, kEffectModeCustom);
        StreamConfigTest::TearDown();
    }
    EffectModeBlockData DeviceModeBlock(int channel)
    {
        EffectModeBlockData block{};
        EXPECT_EQ(CRemoteCfgApi::GetVideoEffectModeConfig(m_hDvr->GetUserID(), channel, block), 0);
        return block;
    }
    void SetDeviceMode(int channel, int mode)
    {
        EffectModeBlockData block = DeviceModeBlock(channel);
        CStreamPictureRules::SetMode(block, mode);
        EXPECT_EQ(CRemoteCfgApi::SetVideoEffectModeConfig(m_hDvr->GetUserID(), channel, block), 0);
    }
    // A mode's six values as the camera keeps them.
    std::array<std::uint32_t, 6> DeviceModeValues(int mode)
    {
        std::vector<std::uint32_t> status;
        ModeEffectAnswer answer{};
        EXPECT_EQ(CRemoteCfgApi::GetModeVideoEffect(m_hDvr->GetUserID(), 1,
                                                    CStreamPictureRules::ModeRequest(1, mode),
                                                    answer, status),
                  0);
        EXPECT_EQ(status, std::vector<std::uint32_t>{0});
        std::array<std::uint32_t, 6> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = BlockWord(answer.data() + 4 * i);
        return values;
    }
    static VideoEffectValues SliderValues(CStreamConfigForm& ui)
    {
        return {ui.m_pSlider_Brightness->value(), ui.m_pSlider_Contrast->value(),
                ui.m_pSlider_Saturation->value(),  ui.m_pSlider_Hue->value(),
                ui.m_pSlider_Sharpness->value(),   ui.m_pSlider_Noisa->value()};
    }
    // Brightness to noise reduction: whether each row shows, then the Default button.
    static std::vector<bool> Rows(CStreamConfig& page)
    {
        CStreamConfigForm& ui = page.Form();
        std::vector<bool> rows;
        for (QLabel* pLabel : {ui.m_pBrightnessLabel, ui.m_pContrastLabel, ui.m_pSaturationLabel,
                               ui.m_pHueLabel, ui.m_pSharpnessLabel, ui.m_pNoiseLabel})
            rows.push_back(pLabel->isVisibleTo(&page));
        rows.push_back(ui.m_pbtnPictureDefault->isVisibleTo(&page));
        return rows;
    }
    static void ChooseMode(CStreamConfig& page, int mode)
    {
        QComboBox* pCombo = page.Form().m_pVideoEffectModeCmb;
        const int index = pCombo->findData(mode);
        ASSERT_GE(index, 0) << mode;
        pCombo->setCurrentIndex(index);
        Settle(&page);
    }
    // A shown page whose preview has started and which has heard so (and read the live
    // effect): the preview counts as playing a moment before its start report reaches the
    // page, whose late read would otherwise land in the middle of a test.
    std::unique_ptr<CStreamConfig> OpenPreviewingPage()
    {
        auto pPage = std::make_unique<CStreamConfig>(m_ui);
        QSignalSpy started(pPage->GetPreviewWnd(), &CStreamPreviewWnd::SingalPreviewStarted);
        pPage->OnPageShow();
        EXPECT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return started.count() > 0;
            },
            20000));
        Settle(pPage.get());
        EXPECT_TRUE(pPage->GetPreviewWnd()->IsPreviewing());
        return pPage;
    }
};

} // namespace

TEST(StreamPictureRules, LevelTableEdges)
{
    const struct {
        int direction;
        int input;
        int expected; // -7: left untouched
    } cases[] = {
        {EFFECT_DEVICE_TO_LEVEL, 0, 1},    {EFFECT_DEVICE_TO_LEVEL, 24, 1},
        {EFFECT_DEVICE_TO_LEVEL, 25, 2},   {EFFECT_DEVICE_TO_LEVEL, 127, 5},
        {EFFECT_DEVICE_TO_LEVEL, 128, 6},  {EFFECT_DEVICE_TO_LEVEL, 254, 9},
        {EFFECT_DEVICE_TO_LEVEL, 255, 10}, {EFFECT_DEVICE_TO_LEVEL, -1, -7},
        {EFFECT_DEVICE_TO_LEVEL, 256, -7}, {EFFECT_LEVEL_TO_DEVICE, 1, 0},
        {EFFECT_LEVEL_TO_DEVICE, 5, 100},  {EFFECT_LEVEL_TO_DEVICE, 6, 128},
        {EFFECT_LEVEL_TO_DEVICE, 10, 255}, {EFFECT_LEVEL_TO_DEVICE, 0, -7},
        {EFFECT_LEVEL_TO_DEVICE, 11, -7},  {2, 5, -7},
    };
    for (const auto& c : cases) {
        int output = -7;
        CStreamPictureRules::ConvertEffectLevel(c.direction, c.input, output);
        EXPECT_EQ(output, c.expected) << c.direction << " " << c.input;
    }
    // A level off the table goes out as 0; sharpness goes out raw.
    const VideoEffectValues values{11, 10, 6, 6, 77, 0};
    EXPECT_EQ(BlockWord(CStreamPictureRules::SingleItem(3, EFFECT_BRIGHTNESS, values).data() + 8),
              0u);
    const SingleEffectBlock sharpness = CStreamPictureRules::SingleItem(3, EFFECT_SHARPNESS, values);
    EXPECT_EQ(BlockWord(sharpness.data()), 3u);
    EXPECT_EQ(BlockWord(sharpness.data() + 4), 4u);
    EXPECT_EQ(BlockWord(sharpness.data() + 8), 77u);
}

TEST_F(StreamConfigPictureTest, ModesWriteTheModeBlockAndChooseTheRows)
{
    // The fourth camera stores a mode no combo item has.
    SetDeviceMode(4, 7);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    const std::vector<bool> custom{true, true, true, true, false, false, true};
    const std::vector<bool> none(7, false);
    // A plain camera of a type with modes: five modes, Custom as stored, its four rows.
    EXPECT_TRUE(ui.m_pVideoEffectModeCmb->isVisibleTo(&page));
    EXPECT_EQ(ui.m_pVideoEffectModeCmb->count(), 5);
    EXPECT_EQ(ui.m_pVideoEffectModeCmb->currentData().toInt(), kEffectModeCustom);
    EXPECT_EQ(Rows(page), custom);

    ChooseMode(page, 2);
    EXPECT_EQ(CStreamPictureRules::Mode(DeviceModeBlock(1)), 2);
    EXPECT_EQ(Rows(page), none);
    ChooseMode(page, kEffectModeCustom);
    EXPECT_EQ(CStreamPictureRules::Mode(DeviceModeBlock(1)), kEffectModeCustom);
    EXPECT_EQ(Rows(page), custom);

    // Custom shows the levels the channel's camera parameters offer: channel 2 has only
    // brightness, channel 3 has no entry and so all four.
    ASSERT_TRUE(page.SetCurrentStream(m_streams[1]));
    Settle(&page);
    EXPECT_EQ(Rows(page), (std::vector<bool>{true, false, false, false, false, false, true}));
    ASSERT_TRUE(page.SetCurrentStream(m_streams[2]));
    Settle(&page);
    EXPECT_EQ(Rows(page), custom);
    // The stored mode 7: nothing selected, and its rows are those of a mode other than Custom.
    ASSERT_TRUE(page.SetCurrentStream(m_streams[3]));
    Settle(&page);
    EXPECT_EQ(ui.m_pVideoEffectModeCmb->currentIndex(), -1);
    EXPECT_EQ(Rows(page), none);
}

TEST_F(StreamConfigPictureTest, ExtendedEffectCameraAsksEachModeOnceAndSendsSingleItems)
{
    ASSERT_TRUE(Site().Simulator().SetAbility("DVR-1", 14, kExtendedEffectAbility));
    auto pPage = OpenPreviewingPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    // The ability's modes in its order; the stored Custom mode is not among them.
    ASSERT_EQ(ui.m_pVideoEffectModeCmb->count(), 4);
    EXPECT_EQ(ui.m_pVideoEffectModeCmb->itemData(0).toInt(), 0);
    EXPECT_EQ(ui.m_pVideoEffectModeCmb->currentIndex(), -1);
    EXPECT_EQ(Rows(page), std::vector<bool>(7, true));
    EXPECT_EQ(ui.m_pSlider_Sharpness->maximum(), 100);
    // The sliders show the mode block's values: 128 is level 6.
    EXPECT_EQ(SliderValues(ui), (VideoEffectValues{6, 6, 6, 6, 50, 30}));

    // Mode 1: asked, shown, and its values go into the block with the mode.
    ChooseMode(page, 1);
    EXPECT_EQ(SliderValues(ui), (VideoEffectValues{7, 6, 7, 6, 60, 20}));
    const EffectModeBlockData block = DeviceModeBlock(1);
    EXPECT_EQ(CStreamPictureRules::Mode(block), 1);
    EXPECT_EQ(BlockWord(block.data() + EffectModeBlock::kValues), 160u);
    EXPECT_EQ(Rows(page), std::vector<bool>(7, true));

    // Unanswered, mode 2 shows the defaults and keeps them while the camera stays chosen.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "get:6105", 23, 1));
    ChooseMode(page, 2);
    EXPECT_EQ(SliderValues(ui), kDefaultVideoEffect);
    ChooseMode(page, 1);
    EXPECT_EQ(SliderValues(ui), (VideoEffectValues{7, 6, 7, 6, 60, 20}));
    ChooseMode(page, 2);
    EXPECT_EQ(SliderValues(ui), kDefaultVideoEffect);

    // Moves go out item by item, levels as device values, sharpness raw.
    ChooseMode(page, 1);
    ui.m_pSlider_Brightness->setValue(9);
    ui.m_pSlider_Sharpness->setValue(77);
    EXPECT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            const std::array<std::uint32_t, 6> values = DeviceModeValues(1);
            return values[EFFECT_BRIGHTNESS] == 224 && values[EFFECT_SHARPNESS] == 77;
        },
        5000));
    EXPECT_EQ(DeviceModeValues(1)[EFFECT_CONTRAST], 128u);
    // A new read of the live effect (a restarted preview) keeps what the camera holds.
    page.Logic().RefreshVideoEffect();
    Settle(&page);
    EXPECT_EQ(ui.m_pSlider_Brightness->value(), 9);
    EXPECT_EQ(ui.m_pSlider_Sharpness->value(), 77);

    // Default puts back the mode's values as first answered, and sends them.
    ui.m_pbtnPictureDefault->click();
    Settle(&page);
    EXPECT_EQ(SliderValues(ui), (VideoEffectValues{7, 6, 7, 6, 60, 20}));
    EXPECT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            const std::array<std::uint32_t, 6> values = DeviceModeValues(1);
            return values[EFFECT_BRIGHTNESS] == 160 && values[EFFECT_SHARPNESS] == 60;
        },
        5000));
}

TEST_F(StreamConfigPictureTest, PlainCameraDefaultAndReleaseLog)
{
    CLocalLogMgr::GetInstance()->Start();
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    auto pPage = OpenPreviewingPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    const std::size_t rowsBefore = WrittenOperationLogRows().size();

    // A click far right on the groove moves the slider; its release is logged once, a
    // second release at the same level is not.
    CSlider* pSlider = ui.m_pSlider_Brightness;
    const QPoint end(pSlider->width() - 3, pSlider->height() / 2);
    QTest::mouseClick(pSlider, Qt::LeftButton, {}, end);
    EXPECT_EQ(pSlider->value(), 10);
    QTest::mouseClick(pSlider, Qt::LeftButton, {}, end);
    std::vector<tagOperationLogData> rows = WrittenOperationLogRows();
    ASSERT_EQ(rows.size(), rowsBefore + 1);
    EXPECT_EQ(rows.back().LogType, kOperationLogQuality);
    EXPECT_STREQ(rows.back().Content, "Picture Settings: Brightness");

    // Default on a camera without the extended effect: the four-value set at level 6.
    ASSERT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            VideoEffectRecord record;
            CRemoteCfgApi::GetVideoEffect(m_hDvr->GetUserID(), 1, record);
            return record.brightness == 10;
        },
        5000));
    ui.m_pbtnPictureDefault->click();
    EXPECT_TRUE(WaitUntil(
        [&] {
            Settle(&page);
            VideoEffectRecord record;
            CRemoteCfgApi::GetVideoEffect(m_hDvr->GetUserID(), 1, record);
            return record.brightness == 6 && record.hue == 6;
        },
        5000));
    EXPECT_EQ(pSlider->value(), 6);
    CLocalLogMgr::GetInstance()->Stop();
}

// A mode change the camera holds past the page's time-out (made short here) says it may
// still take effect; only the held write reaches the camera, and the mode stays chosen.
TEST_F(StreamConfigPictureTest, AHeldModeChangeEndsAtTheTimeOutAndMayStillTakeEffect)
{
    const CLongDeviceReplies replies;
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    const int writes = Writes("DVR-1");
    page.Logic().Calls().SetTimeoutMs(1000);
    const auto notices = CollectNotices();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1287", true));
    QComboBox* pCombo = page.Form().m_pVideoEffectModeCmb;
    pCombo->setCurrentIndex(pCombo->findData(3));
    ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 20000));
    EXPECT_EQ(notices->join('|').toStdString(),
              std::string("The device did not answer. The change may still take effect."));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1287", false));
    EXPECT_TRUE(WaitUntil([&] { return Writes("DVR-1") == writes + 1; }, 20000));
    Settle(&page);
    EXPECT_EQ(Writes("DVR-1"), writes + 1);
    EXPECT_EQ(pCombo->currentData().toInt(), 3);
    EXPECT_EQ(CStreamPictureRules::Mode(DeviceModeBlock(1)), 3);
}

// A mode change the camera holds past the page's time-out (made short here), a picture level
// sent after it that waits for it on the camera's lane, and the page goes: the level never
// reaches the camera.
TEST_F(StreamConfigPictureTest, ALevelWaitingBehindAHeldModeChangeNeverLeavesOnceThePageWent)
{
    const CLongDeviceReplies replies;
    auto pPage = OpenPage();
    const int writes = Writes("DVR-1");
    pPage->Logic().Calls().SetTimeoutMs(1000);
    const auto notices = CollectNotices();
    const auto unstall =
        qScopeGuard([] { Site().Simulator().SetCommandStalled("DVR-1", "set:1287", false); });
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1287", true));
    QComboBox* pCombo = pPage->Form().m_pVideoEffectModeCmb;
    pCombo->setCurrentIndex(pCombo->findData(3));
    ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 20000));
    const int started = pPage->Logic().Calls().Started();
    pPage->Logic().SetEffectLevel(EFFECT_BRIGHTNESS,
                                  pPage->Form().m_pSlider_Brightness->value() == 9 ? 8 : 9);
    ASSERT_TRUE(WaitUntil([&] { return pPage->Logic().Calls().Started() > started; }, 5000));
    pPage.reset();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1287", false));
    ASSERT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
    EXPECT_EQ(Writes("DVR-1"), writes + 1) << "more than the held mode reached the camera";
}

TEST_F(StreamConfigPictureTest, AModeChangeToAStalledCameraNeverFreezesThePage)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1287", true));
    CEventLoopGapProbe probe;
    QComboBox* pCombo = page.Form().m_pVideoEffectModeCmb;
    EXPECT_FALSE(probe.Run([&] { pCombo->setCurrentIndex(pCombo->findData(3)); },
                           [&] { return RunningDeviceCalls(&page) == 0; }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1287", false));
    Settle(&page);
    EXPECT_EQ(CStreamPictureRules::Mode(DeviceModeBlock(1)), 3);
}
