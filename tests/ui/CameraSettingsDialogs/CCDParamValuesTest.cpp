// The image parameter panel's mapping on the simulated site, without the panel: each page's
// values set through the logic and saved arrive as the image block's bytes on the camera,
// and bytes the camera holds come back as the values each page shows.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui/CameraSettingsDialogs/CCDParamLogic.h"

#include "module/InfoMgr/CapabilitySet/CameraImageRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include <QSignalSpy>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace VanticTest;
using namespace Vantic;

namespace {

// One page: the bytes its values stand for, how the values go in, and what they read as.
struct tagPageCase
{
    const char* page;
    // Each pair is an offset into the parameter block and the byte expected there, so a value
    // wider than a byte needs one entry per byte, as the exposure time does.
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
    // Only edits the logic's working copy; the test saves separately, so a case must not call Save
    // itself.
    std::function<void(CCDParamLogic&)> put;
    std::function<void(const CCDParamLogic&)> expect;
};

const std::vector<tagPageCase>& PageCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the whole loop. The setters take their values by position, while the checks read
    // them by member name. Reordering the members of a values struct would therefore send a number
    // to another byte and fail here. The six video numbers all differ, so two swapped fields
    // cannot cancel out.
    static const std::vector<tagPageCase> cases = {
        {"video",
         {{CCDField::Brightness, 61},
          {CCDField::Contrast, 42},
          {CCDField::Saturation, 33},
          {CCDField::Hue, 24},
          {CCDField::Sharpness, 15},
          {CCDField::Gain, 6}},
         [](CCDParamLogic& logic) { logic.SetVideo({61, 42, 33, 24, 15, 6}); },
         [](const CCDParamLogic& logic) {
             // Called without a copy argument, the getter gives the edited copy, which right after
             // opening equals what the camera holds.
             const tagCCDVideoValues v = logic.Video();
             EXPECT_EQ(v.brightness, 61);
             EXPECT_EQ(v.contrast, 42);
             EXPECT_EQ(v.saturation, 33);
             EXPECT_EQ(v.hue, 24);
             EXPECT_EQ(v.sharpness, 15);
             EXPECT_EQ(v.gain, 6);
         }},
        {"white balance",
         {{CCDField::WhiteBalanceMode, 10},
          {CCDField::WhiteBalanceRGain, 120},
          {CCDField::WhiteBalanceBGain, 130}},
         [](CCDParamLogic& logic) { logic.SetWhiteBalance({10, 120, 130}); },
         [](const CCDParamLogic& logic) {
             const tagCCDWhiteBalanceValues v = logic.WhiteBalance();
             EXPECT_EQ(v.mode, 10);
             EXPECT_EQ(v.rGain, 120);
             EXPECT_EQ(v.bGain, 130);
         }},
        // 0x00012345 microseconds, least significant byte first.
        {"exposure",
         {{CCDField::ExposureTime, 0x45},
          {CCDField::ExposureTime + 1, 0x23},
          {CCDField::ExposureTime + 2, 0x01},
          {CCDField::ExposureTime + 3, 0x00},
          {CCDField::IrisMode, 1},
          {CCDField::AutoApertureLevel, 77}},
         [](CCDParamLogic& logic) { logic.SetExposure({0x12345u, 1, 77}); },
         [](const CCDParamLogic& logic) {
             // The four bytes 45 23 01 00 are put back together as 0x00012345. Reading them in the
             // opposite order would give 0x45230100, so this check also fixes the byte order.
             const tagCCDExposureValues v = logic.Exposure();
             EXPECT_EQ(v.exposureTime, 0x12345u);
             EXPECT_EQ(v.irisMode, 1);
             EXPECT_EQ(v.autoApertureLevel, 77);
         }},
        {"WDR",
         {{CCDField::WDRMode, 2},
          {CCDField::WDRLevel1, 1},
          {CCDField::WDRLevel2, 55},
          {CCDField::WDRContrastLevel, 66}},
         [](CCDParamLogic& logic) { logic.SetWDR({2, 1, 55, 66}); },
         [](const CCDParamLogic& logic) {
             const tagCCDWDRValues v = logic.WDR();
             EXPECT_EQ(v.mode, 2);
             EXPECT_EQ(v.level1, 1);
             EXPECT_EQ(v.level2, 55);
             EXPECT_EQ(v.contrast, 66);
         }},
        {"day/night",
         {{CCDField::DayNightFilterType, 2},
          {CCDField::DayToNightFilterLevel, 3},
          {CCDField::NightToDayFilterLevel, 4},
          {CCDField::DayNightFilterTime, 5}},
         [](CCDParamLogic& logic) { logic.SetDayNight({2, 3, 4, 5}); },
         [](const CCDParamLogic& logic) {
             const tagCCDDayNightValues v = logic.DayNight();
             EXPECT_EQ(v.filterType, 2);
             EXPECT_EQ(v.dayToNight, 3);
             EXPECT_EQ(v.nightToDay, 4);
             EXPECT_EQ(v.filterTime, 5);
         }},
        {"gamma",
         {{CCDField::GammaCorrectionEnabled, 1}, {CCDField::GammaCorrectionLevel, 88}},
         [](CCDParamLogic& logic) { logic.SetGamma({1, 88}); },
         [](const CCDParamLogic& logic) {
             const tagCCDGammaValues v = logic.Gamma();
             EXPECT_EQ(v.enabled, 1);
             EXPECT_EQ(v.level, 88);
         }},
        {"noise reduction",
         {{CCDField::DNRMode, 2},
          {CCDField::DNRLevel, 1},
          {CCDField::DNRSpectralLevel, 44},
          {CCDField::DNRTemporalLevel, 45}},
         [](CCDParamLogic& logic) { logic.SetDNR({2, 1, 44, 45}); },
         [](const CCDParamLogic& logic) {
             const tagCCDDNRValues v = logic.DNR();
             EXPECT_EQ(v.mode, 2);
             EXPECT_EQ(v.level, 1);
             EXPECT_EQ(v.spectralLevel, 44);
             EXPECT_EQ(v.temporalLevel, 45);
         }},
        {"back light",
         {{CCDField::BacklightMode, 6}, {CCDField::BacklightLevel, 2}},
         [](CCDParamLogic& logic) { logic.SetBacklight({6, 2}); },
         [](const CCDParamLogic& logic) {
             const tagCCDBacklightValues v = logic.Backlight();
             EXPECT_EQ(v.mode, 6);
             EXPECT_EQ(v.level, 2);
         }},
        {"other",
         {{CCDField::PowerLineFrequencyMode, 1},
          {CCDField::Mirror, 3},
          {CCDField::DigitalZoom, 2},
          {CCDField::DeadPixelDetect, 1},
          {CCDField::EPTZ, 1},
          {CCDField::LocalOutput, 27},
          {CCDField::LineEncode, 1},
          {CCDField::SceneMode, 1}},
         [](CCDParamLogic& logic) { logic.SetOther({1, 3, 2, 1, 1, 27, 1, 1}); },
         [](const CCDParamLogic& logic) {
             // Five of these eight values are 1, so a swap between two of those fields would pass
             // this check. Only mirror, digital zoom and local output have a number of their own.
             const tagCCDOtherValues v = logic.Other();
             EXPECT_EQ(v.powerLineFrequency, 1);
             EXPECT_EQ(v.mirror, 3);
             EXPECT_EQ(v.digitalZoom, 2);
             EXPECT_EQ(v.deadPixelDetect, 1);
             EXPECT_EQ(v.eptz, 1);
             EXPECT_EQ(v.localOutput, 27);
             EXPECT_EQ(v.lineEncode, 1);
             EXPECT_EQ(v.sceneMode, 1);
         }},
    };
    return cases;
}

class CCDParamValuesTest : public CDeviceManageTest
{
protected:
    void SetUp() override
    {
        // The base comes first because ListDevice works on what it sets up. A failed ASSERT here
        // makes GoogleTest skip the test body, so the tests can rely on a logged-in device and a
        // user ID of 0 or more.
        CDeviceManageTest::SetUp();
        m_hDvr = ListDevice("DVR-1", "DVR-1");
        ASSERT_FALSE(m_hDvr.Empty());
        ASSERT_TRUE(m_hDvr->Login());
        m_nUserID = m_hDvr->GetUserID();
        ASSERT_GE(m_nUserID, 0);
    }
    void TearDown() override
    {
        // The logic goes before the base takes its environment down, so it never outlives the
        // device session it was opened on.
        m_pLogic.reset();
        CDeviceManageTest::TearDown();
    }
    CCDParamBlock DeviceBlock()
    {
        // The read starts from a request block and overwrites it with the camera's bytes for
        // channel 1. It goes past CCDParamLogic, which makes it an independent witness of what a
        // save really wrote.
        CCDParamBlock block = CCDRequestBlock();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_EQ(CRemoteCfgApi::GetCCDParam(m_nUserID, 1, block), 0);
        return block;
    }
    // The logic as the opener makes it: over what the camera holds now.
    CCDParamLogic& Open()
    {
        const tagCCDOpenRead read = CCDParamLogic::ReadForOpening(m_nUserID, 1);
        EXPECT_TRUE(read.capabilityRead);
        EXPECT_TRUE(read.blockRead);
        // Replaces the logic of an earlier call, which is destroyed here. A reference from a
        // previous Open is dangling from this point on, so finish with it before opening again.
        m_pLogic = std::make_unique<CCDParamLogic>();
        EXPECT_TRUE(m_pLogic->Init(m_nUserID, 1, "DVR-1", *read.pCapability, read.block));
        return *m_pLogic;
    }
    bool Save(CCDParamLogic& logic)
    {
        // The spy is connected before Save, so a signal sent during the call itself is counted
        // too.
        QSignalSpy saved(&logic, &CCDParamLogic::SignalSaved);
        logic.Save();
        EXPECT_TRUE(WaitUntil([&] { return saved.count() > 0; }, 30000));
        Settle(&logic);
        // The signal's first argument tells whether the save succeeded. If none came within 30
        // seconds the list is empty, and the test for that keeps first() from being called on it;
        // the result is then false.
        return !saved.isEmpty() && saved.first().at(0).toBool();
    }

    CHandle<CDevice> m_hDvr;
    int m_nUserID = -1;
    std::unique_ptr<CCDParamLogic> m_pLogic;
};

TEST_F(CCDParamValuesTest, EachPagesValuesAreTheBytesTheCameraHolds)
{
    // The pages run one after another on the same camera, and each leaves its values there. The
    // baseline is therefore read anew in each round and not taken once before the loop.
    for (const tagPageCase& c : PageCases()) {
        SCOPED_TRACE(c.page);
        // Values in, bytes out: only the page's bytes change.
        const CCDParamBlock before = DeviceBlock();
        CCDParamLogic& logic = Open();
        c.put(logic);
        // Holds only if the page's values differ from what the camera has now. When a case is
        // added, pick numbers the camera does not already hold.
        ASSERT_TRUE(logic.IsModified());
        ASSERT_TRUE(Save(logic));
        EXPECT_FALSE(logic.IsModified());
        // Starts from the whole old block and changes only the listed bytes. For gamma that is two
        // bytes, so a save that disturbs any other byte fails below with its index.
        CCDParamBlock expected = before;
        for (const auto& [field, value] : c.bytes)
            expected[field] = value;
        const CCDParamBlock after = DeviceBlock();
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(int(after[i]), int(expected[i])) << "byte " << i;

        // Bytes in, values out: the opening block back on the camera, then the page's bytes
        // written there directly, read as the page's values.
        CCDParamBlock opening = before;
        // Undoes the save, so the values read further down can come only from the direct write and
        // not from what Save left behind.
        ASSERT_EQ(CRemoteCfgApi::SetCCDParam(m_nUserID, 1, opening), 0);
        // Shows that the undo took effect; otherwise the second half would prove nothing.
        ASSERT_NE(DeviceBlock(), expected);
        ASSERT_EQ(CRemoteCfgApi::SetCCDParam(m_nUserID, 1, expected), 0);
        const CCDParamLogic& opened = Open();
        c.expect(opened);
        // Filling the logic from the camera must not count as an edit.
        EXPECT_FALSE(opened.IsModified());
    }
}

TEST_F(CCDParamValuesTest, TheDefaultPutsOnlyTheGivenLevelsInBothCopies)
{
    CCDParamLogic& logic = Open();
    const tagCCDVideoValues read = logic.Video(ConfigCopy::AsRead);
    // Levels already at their default write nothing.
    tagCCDVideoDefaults same;
    // Levels not assigned in the defaults are left alone. Both given here equal the value read, so
    // there is nothing to write and the call returns false.
    same.brightness = read.brightness;
    same.gain = read.gain;
    EXPECT_FALSE(logic.SetVideoDefaults(same));

    tagCCDVideoValues edited = read;
    // Contrast and hue are both edited by one, but the defaults below name only contrast. This
    // tells the two cases apart: contrast loses its edit to the default, hue keeps it.
    edited.contrast = std::uint8_t(read.contrast + 1);
    edited.hue = std::uint8_t(read.hue + 1);
    logic.SetVideo(edited);
    tagCCDVideoDefaults defaults;
    // The sums are cut to a byte here but compared as int below, so contrast must start at 250 or
    // less and brightness at 253 or less.
    defaults.contrast = std::uint8_t(read.contrast + 5);
    defaults.brightness = std::uint8_t(read.brightness + 2);
    EXPECT_TRUE(logic.SetVideoDefaults(defaults));
    EXPECT_EQ(logic.Video(ConfigCopy::AsRead).brightness, read.brightness + 2);
    EXPECT_EQ(logic.Video().brightness, read.brightness + 2);
    EXPECT_EQ(logic.Video(ConfigCopy::AsRead).contrast, read.contrast + 5);
    EXPECT_EQ(logic.Video().contrast, read.contrast + 5);
    // A level the default leaves keeps its edit, and the read copy keeps the device's.
    EXPECT_EQ(logic.Video().hue, edited.hue);
    EXPECT_EQ(logic.Video(ConfigCopy::AsRead).hue, read.hue);
    // A shown sharpness is always written.
    tagCCDVideoDefaults sharpness;
    // The same value as read, yet the call returns true, unlike brightness and gain at the top of
    // the test.
    sharpness.sharpness = read.sharpness;
    EXPECT_TRUE(logic.SetVideoDefaults(sharpness));
}

} // namespace
