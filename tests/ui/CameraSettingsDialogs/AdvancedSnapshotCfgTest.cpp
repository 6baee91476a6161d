// The advanced snapshot dialog: interval fields and lists by the capture capability, the
// device's picture sizes without one, quality ranks, the checks, and the stalled device.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui_AdvancedSnapshotCfg.h"

#include "ui/CameraSettingsDialogs/AdvancedSnapshotCfg.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RankButton.h"
#include "ui/Public/ToolTip.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

using namespace VanticTest;
using namespace Vantic;

namespace {

using CaptureBlock = ConfigBlock<CameraRecord::kPictureCaptureBytes>;

// Reads four bytes with the lowest first: 0x30 0x07 0x00 0x00 gives 0x0730, or 1840. Each byte is
// widened to 32 bits before its shift, so one of 0x80 or more never lands in the sign bit of an
// int.
std::uint32_t CaptureU32(const CaptureBlock& block, std::size_t at)
{
    return std::uint32_t(block[at]) | std::uint32_t(block[at + 1]) << 8
           | std::uint32_t(block[at + 2]) << 16 | std::uint32_t(block[at + 3]) << 24;
}

// Keeps the order of the box, so comparing with a list checks the order of the entries as well as
// their texts.
QStringList CaptureEntries(const QComboBox* pBox)
{
    QStringList texts;
    for (int i = 0; i < pBox->count(); ++i)
        texts << pBox->itemText(i);
    return texts;
}

// Timed capture in milliseconds from 1000 to 60000 that can be off; event capture in the
// fixed seconds, with one to five pictures per event.
const char* const kCaptureCapability =
    "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO><SchedCapture>"
    "<TimingCap><ResolutionEntry><resolutionName>CIF</resolutionName><index>0</index>"
    "</ResolutionEntry><ResolutionEntry><resolutionName>4CIF</resolutionName><index>2</index>"
    "</ResolutionEntry><intervalUnit>ms</intervalUnit>"
    "<interval min=\"1000\" max=\"60000\" opt=\"0,1000\"/></TimingCap>"
    "<EventCap><ResolutionEntry><resolutionName>CIF</resolutionName><index>0</index>"
    "</ResolutionEntry><interval min=\"1\" max=\"1\" opt=\"0,1\"/>"
    "<capTimes min=\"1\" max=\"5\"/></EventCap>"
    "</SchedCapture></JpegCaptureAbility>";

class AdvancedSnapshotCfgTest : public CDeviceManageTest
{
protected:
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        m_hDvr = ListDevice("DVR-1", "DVR-1");
        ASSERT_TRUE(m_hDvr->Login());
        m_block[1700] = 0x77; // bytes the dialog does not show come back as they were
    }
    void TearDown() override
    {
        // The stall is lifted before the wait, because a call held by the simulator could not end
        // otherwise, and the base class may only take the site down once no device call is
        // running.
        Site().Simulator().SetStalled("DVR-1", false);
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        CDeviceManageTest::TearDown();
    }
    // A null pAbility stands for a device without the capture capability. The dialog is settled
    // before it is handed out, so the tests find its reads finished and its lists filled.
    std::unique_ptr<AdvancedSnapshotCfg> Open(const JpegCaptureAbility* pAbility,
                                              bool resolution = true)
    {
        auto pDialog = std::make_unique<AdvancedSnapshotCfg>(m_ui);
        pDialog->SetSnapshotParams(m_hDvr->GetUserID(), 1, CameraRecord::PictureCaptureOf(m_block.data()),
                                   pAbility, true, resolution);
        Settle(pDialog.get());
        return pDialog;
    }
    static void Confirm(AdvancedSnapshotCfg& dialog)
    {
        // An old tooltip is hidden first, so a text found afterwards comes from this confirmation.
        CToolTip::hideText();
        dialog.ConfirmButton()->click();
    }

    CHandle<CDevice> m_hDvr;
    // Zeroed apart from what SetUp and the tests put in. A zero interval therefore means capture
    // off, and the stored picture count of 0 lies below the capability's minimum of 1.
    CaptureBlock m_block{};
    // The block as the dialog's values leave it.
    void GetSnapshot(const AdvancedSnapshotCfg& dialog, CaptureBlock& out) const
    {
        // The values are laid over a fresh copy of m_block, not over what out held before. A byte
        // the dialog does not carry shows up unchanged, and one out can serve several calls.
        AdvancedSnapshotCfg::CaptureValues values;
        dialog.GetSnapshotParams(values);
        out = m_block;
        CameraRecord::SetPictureCapture(out.data(), values);
    }
    JpegCaptureAbility m_capability{kCaptureCapability};
};

TEST_F(AdvancedSnapshotCfgTest, AnIntervalRangeIsEnteredAndCheckedAgainstItsBounds)
{
    ASSERT_TRUE(m_capability.present);
    auto pDialog = Open(&m_capability);
    Ui::AdvancedSnapshotCfgClass& ui = pDialog->Form();
    // The capability gives an interval from 1000 to 60000 and lets it be 0, so a check box
    // replaces the plain label and an edit field replaces the list of seconds.
    EXPECT_FALSE(ui.m_pCheckBoxContinuous->isHidden());
    EXPECT_TRUE(ui.m_plabelContinuous->isHidden());
    EXPECT_FALSE(ui.m_plineEditInterval_Continuous->isHidden());
    EXPECT_TRUE(ui.m_pTimeIntervalCmb->isHidden());
    EXPECT_EQ(ui.m_plineEditInterval_Continuous->toolTip(), "Interval ranges from 1000 to 60000.");
    EXPECT_EQ(ui.m_label_Continuous_ms->text(), "ms");
    EXPECT_EQ(CaptureEntries(ui.m_pTimeResolutionCmb), (QStringList{"CIF", "4CIF"}));
    // Interval 0: capture is off and its controls locked; confirming keeps it off.
    EXPECT_FALSE(ui.m_pCheckBoxContinuous->isChecked());
    EXPECT_FALSE(ui.m_pTimeResolutionCmb->isEnabled());
    ui.m_pCheckBoxEvent->setChecked(true);
    // The stored count of 0 would be refused, as the count is checked whatever the event box says,
    // so a valid one is typed before confirming.
    ui.m_plineEditCount->setText("3");
    Confirm(*pDialog);
    ASSERT_EQ(pDialog->result(), QDialog::Accepted);
    CaptureBlock out{};
    GetSnapshot(*pDialog, out);
    EXPECT_EQ(CaptureU32(out, 8), 0u);
    EXPECT_EQ(out[1760], 3);
    // m_block holds 0 here, so the 1840 was written while the values were stored, whereas the 0x77
    // at byte 1700 only passed through.
    EXPECT_EQ(CaptureU32(out, 0), 1840u);
    EXPECT_EQ(out[1700], 0x77);

    auto pOn = Open(&m_capability);
    Ui::AdvancedSnapshotCfgClass& on = pOn->Form();
    on.m_pCheckBoxContinuous->setChecked(true);
    EXPECT_TRUE(on.m_pTimeResolutionCmb->isEnabled());
    on.m_pCheckBoxEvent->setChecked(true);
    on.m_plineEditCount->setText("2");
    // 500 lies below the minimum. The refusal leaves the dialog open, so the same one is confirmed
    // again with 1000, which shows that the bound itself is accepted.
    on.m_plineEditInterval_Continuous->setText("500");
    Confirm(*pOn);
    EXPECT_EQ(CToolTip::text(), "Interval ranges from 1000 to 60000.");
    EXPECT_NE(pOn->result(), QDialog::Accepted);
    on.m_plineEditInterval_Continuous->setText("1000");
    Confirm(*pOn);
    ASSERT_EQ(pOn->result(), QDialog::Accepted);
    GetSnapshot(*pOn, out);
    EXPECT_EQ(CaptureU32(out, 8), 1000u);
}

TEST_F(AdvancedSnapshotCfgTest, APictureCountOutOfRangeIsRefusedEvenWithEventCaptureOff)
{
    // One above the capability's maximum of 5. Event capture stays off in this block, so only a
    // check that ignores the box can refuse it.
    m_block[1760] = 6;
    auto pDialog = Open(&m_capability);
    ASSERT_FALSE(pDialog->Form().m_pCheckBoxEvent->isChecked());
    Confirm(*pDialog);
    EXPECT_EQ(CToolTip::text(), "Count ranges from 1 to 5.");
    EXPECT_NE(pDialog->result(), QDialog::Accepted);
}

TEST_F(AdvancedSnapshotCfgTest, WithoutCapabilityTheDeviceSizesAndTheFixedSecondsServe)
{
    m_block[4] = 2;  // timing resolution
    m_block[6] = 0;  // high quality
    // No entry stands for 7, so the list falls back to "2s", and confirming stores 2 in place of
    // the 7.
    m_block[8] = 7;  // more than the list offers
    m_block[28] = 3; // event interval
    auto pDialog = Open(nullptr);
    Ui::AdvancedSnapshotCfgClass& ui = pDialog->Form();
    EXPECT_FALSE(pDialog->IsReading());
    const QStringList sizes{"CIF", "QCIF", "4CIF", "UXGA"};
    EXPECT_EQ(CaptureEntries(ui.m_pTimeResolutionCmb), sizes);
    EXPECT_EQ(CaptureEntries(ui.m_pEventResolutionCmb), sizes);
    EXPECT_EQ(ui.m_pTimeResolutionCmb->currentText(), "4CIF");
    // The rank runs against the stored quality: a stored 0 shows as rank 3 and is written back as
    // 0, while rank 1, set below for events, is stored as 2.
    EXPECT_EQ(ui.m_pTimeQualityRank->GetRank(), 3u);
    EXPECT_EQ(ui.m_pTimeIntervalCmb->currentText(), "2s");
    EXPECT_EQ(ui.m_pEventIntervalCmb->currentText(), "3s");
    // Asked relative to the dialog, so the answer does not depend on the dialog itself being on
    // screen.
    EXPECT_TRUE(ui.m_plabelContinuous->isVisibleTo(pDialog.get()));
    EXPECT_TRUE(ui.m_plineEditCount->isHidden());
    ui.m_pEventQualityRank->SetRank(1);
    Confirm(*pDialog);
    ASSERT_EQ(pDialog->result(), QDialog::Accepted);
    CaptureBlock out{};
    GetSnapshot(*pDialog, out);
    EXPECT_EQ(CaptureU32(out, 8), 2u);
    EXPECT_EQ(CaptureU32(out, 28), 3u);
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[26], 2);

    // A device without picture sizes: the fixed three; no resolution rows on types without.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "ability:1026", 23, 1));
    // With the resolution rows hidden the user cannot choose a size, so the stored value has to
    // survive the confirmation, whatever the fixed list contains.
    m_block[4] = 9;
    auto pFixed = Open(nullptr, false);
    EXPECT_EQ(CaptureEntries(pFixed->Form().m_pTimeResolutionCmb), (QStringList{"QCIF", "CIF", "4CIF"}));
    EXPECT_TRUE(pFixed->Form().m_pTimeResolutionCmb->isHidden());
    Confirm(*pFixed);
    GetSnapshot(*pFixed, out);
    EXPECT_EQ(out[4], 9);
}

// An interval list left without a current item keeps the stored interval (it was written as
// 0, capture off, before).
TEST_F(AdvancedSnapshotCfgTest, AnIntervalListWithoutAChoiceKeepsTheStoredInterval)
{
    // Both stored intervals differ from 0, so a kept interval can be told from one written as 0.
    m_block[8] = 4;
    m_block[28] = 3;
    auto pDialog = Open(nullptr);
    Ui::AdvancedSnapshotCfgClass& ui = pDialog->Form();
    ASSERT_FALSE(ui.m_pTimeIntervalCmb->isHidden());
    ASSERT_EQ(ui.m_pTimeIntervalCmb->currentText(), "4s");
    // At index -1 a QComboBox has no current data, and an empty QVariant converts to 0, so reading
    // the list without a check for this would yield interval 0.
    ui.m_pTimeIntervalCmb->setCurrentIndex(-1);
    ui.m_pEventIntervalCmb->setCurrentIndex(-1);
    Confirm(*pDialog);
    ASSERT_EQ(pDialog->result(), QDialog::Accepted);
    CaptureBlock out{};
    GetSnapshot(*pDialog, out);
    EXPECT_EQ(CaptureU32(out, 8), 4u);
    EXPECT_EQ(CaptureU32(out, 28), 3u);
}

TEST_F(AdvancedSnapshotCfgTest, AStalledDeviceKeepsTheDialogPaintingAndConfirmWaiting)
{
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    // Built by hand and not through Open, which settles the dialog before returning, while here
    // the device is not answering yet.
    AdvancedSnapshotCfg dialog(m_ui);
    CEventLoopGapProbe probe;
    // Run has to report false: after 300 ms the dialog is still reading, which proves that the
    // probe measured the event loop during a real wait.
    EXPECT_FALSE(probe.Run(
        [&] { dialog.SetSnapshotParams(m_hDvr->GetUserID(), 1,
                                          CameraRecord::PictureCaptureOf(m_block.data()), nullptr,
                                          true, true); },
        [&] { return !dialog.IsReading(); }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Confirm stays locked until the picture sizes have arrived, so values from half-filled lists
    // cannot be accepted. Once the stall ends, the four sizes are there and the button is free.
    EXPECT_FALSE(dialog.ConfirmButton()->isEnabled());
    Site().Simulator().SetStalled("DVR-1", false);
    Settle(&dialog);
    EXPECT_TRUE(dialog.ConfirmButton()->isEnabled());
    EXPECT_EQ(dialog.Form().m_pTimeResolutionCmb->count(), 4);
}

} // namespace
