// The advanced encoding dialog against the simulated site: its lists from the camera's
// capability, the device's stream limits and the fixed tables, its checks, and what it
// writes back into the compression record.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui_AdvancedResolutionCfg.h"

#include "ui/CameraSettingsDialogs/AdvancedResolutionCfg.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include <QTest>

using namespace VanticTest;
using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

using Block = ConfigBlock<Q::kCompressionBytes>;

// The shown texts in list order, so a test can compare a whole list in one go and a wrong order
// fails as well as a wrong item.
QStringList ItemTexts(const QComboBox* pBox)
{
    QStringList texts;
    for (int i = 0; i < pBox->count(); ++i)
        texts << pBox->itemText(i);
    return texts;
}

// Reads four bytes, lowest first. Each byte is widened to 32 bits unsigned before the shift, so a
// top byte of 0x80, the mark of a custom bitrate, does not run into the sign of an int.
std::uint32_t BlockU32(const Block& block, std::size_t at)
{
    return std::uint32_t(block[at]) | std::uint32_t(block[at + 1]) << 8
           | std::uint32_t(block[at + 2]) << 16 | std::uint32_t(block[at + 3]) << 24;
}

// The inverse of BlockU32: 19 is stored as the bytes 19, 0, 0, 0. All four bytes are overwritten,
// so nothing of an earlier value remains.
void PutBlockU32(Block& block, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        block[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// A camera whose main stream at resolution 19 allows 64 to 1024 Kbps at four frame rates,
// encodes QOV or standard H.264 at three complexities, and whose sub-stream lists its
// bitrates.
const char* const kCompressInfo =
    "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry>"
    "<ChannelNumber>1</ChannelNumber>"
    "<MainChannel><VideoEncodeType><Range>0,1</Range></VideoEncodeType>"
    "<VideoEncodeEfficiency><Range>0,1,2</Range></VideoEncodeEfficiency>"
    "<VideoResolutionList><VideoResolutionEntry><Index>19</Index>"
    "<VideoFrameRate>0,14,10,17</VideoFrameRate>"
    "<VideoBitrate><Min>64</Min><Max>1024</Max></VideoBitrate>"
    "</VideoResolutionEntry></VideoResolutionList>"
    "<IntervalBPFrame><Range>0,2</Range></IntervalBPFrame>"
    "</MainChannel>"
    "<SubChannelList><SubChannelEntry><Index>1</Index>"
    "<VideoEncodeType><Range>1</Range></VideoEncodeType>"
    "</SubChannelEntry></SubChannelList>"
    "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";

// Holds one compression record, m_block, as the camera's stored state. Load gives a dialog copies
// of its stream entries, Confirm presses the button, and After puts the dialog's entry into a
// fresh copy of the record. m_block itself is not changed by a dialog and so serves as the
// expected value for every byte that has to stay.
class AdvancedResolutionCfgTest : public CDeviceManageTest
{
protected:
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        m_hDvr = ListDevice("DVR-1", "DVR-1");
        ASSERT_TRUE(m_hDvr->Login());
        // Taken after the login, because the limits in Load are read from the device under this
        // id.
        m_nUserID = m_hDvr->GetUserID();
        m_block[0] = 116;
        // Resolution 19 is the index listed in kCompressInfo, which ties the main stream to that
        // entry's bitrates and frame rates. The 19 on the next line is a bitrate code from another
        // table and only happens to be equal.
        m_block[Q::kMainStream + 1] = 19;
        PutBlockU32(m_block, Q::kMainStream + 4, 19); // 1024 Kbps
        m_block[Q::kMainStream + 12] = 50;       // I-frame interval
        // Encoding type 1, which the dialog shows as STD_H264.
        m_block[Q::kMainStream + 16] = 1;
        m_block[Q::kSubStream + 12] = 25;
        m_block[Q::kSubStream + 16] = 1;
        // Each byte holds its own index, so a write that strays into this range or shifts it shows
        // up in the comparisons.
        for (std::size_t i = 32; i < 60; ++i)
            m_block[i] = std::uint8_t(i); // the fourth stream is never touched
    }
    void TearDown() override
    {
        // The stall has to end first: a call still waiting on the stalled device would keep the
        // count of running calls above zero until the wait below gives up. As EXPECT does not
        // return, the base class is torn down even then.
        Site().Simulator().SetStalled("DVR-1", false);
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        CDeviceManageTest::TearDown();
    }
    // The dialog over the record's stream, as the page hands it over.
    void Load(AdvancedResolutionCfg& dialog, int kind) const
    {
        // For the main stream m_entry and m_mainEntry start out equal; for the others m_mainEntry
        // lets the dialog look at the main stream's settings while it edits its own.
        dialog.m_nStreamKind = kind;
        dialog.m_entry = Q::StreamEntry(m_block, kind);
        dialog.m_mainEntry = Q::StreamEntry(m_block, Q::STREAM_MAIN);
        // No test here fills m_ability, so the lists under test come from the capability text, the
        // device's limits or the fixed tables.
        dialog.m_abilityBitrates = Q::LastOptions(m_ability, Q::ABILITY_BITRATES);
        dialog.m_abilityFrameRates = Q::LastOptions(m_ability, Q::ABILITY_FRAME_RATES);
        // The reader gets its own copies instead of the fixture's pointer, since the dialog runs
        // it later and may still be reading while the test goes on. A change to m_block after Load
        // therefore does not reach a dialog already loaded.
        const int userID = m_nUserID;
        const Block block = m_block;
        dialog.m_readLimits = [userID, kind, block] {
            return Q::ReadStreamLimits(userID, 1, kind, block);
        };
    }
    // The record as the dialog's entry leaves it.
    Block After(const AdvancedResolutionCfg& dialog) const
    {
        Block after = m_block;
        Q::SetStreamEntry(after, dialog.m_nStreamKind, dialog.m_entry);
        return after;
    }
    // Opens a dialog that is ready to be checked. The type code and capability must be set before
    // InitStreamParams, which starts the read of the limits, and Settle waits for that read, as
    // the lists are not complete earlier. With a null pInfo the dialog falls back on the fixed
    // tables and the device's limits. The dialog keeps the pointer, so what it points to must
    // outlive it.
    std::unique_ptr<AdvancedResolutionCfg> Open(int kind,
                                                const AudioVideoCompressInfoAbility* pInfo)
    {
        auto pDialog = std::make_unique<AdvancedResolutionCfg>(m_ui);
        Load(*pDialog, kind);
        pDialog->m_typeCode = 186;
        pDialog->m_pCompressInfo = pInfo;
        pDialog->ShowDrawnFrameOption(false);
        pDialog->InitStreamParams();
        Settle(pDialog.get());
        EXPECT_FALSE(pDialog->IsReading());
        return pDialog;
    }
    // Clears an earlier tip first, so that a tip text checked afterwards belongs to this click and
    // not to the case before.
    static void Confirm(AdvancedResolutionCfg& dialog)
    {
        CToolTip::hideText();
        dialog.ConfirmButton()->click();
    }

    CHandle<CDevice> m_hDvr;
    // Stays -1 until SetUp has logged the device in.
    int m_nUserID = -1;
    Block m_block{};
    std::vector<std::uint8_t> m_ability;
    AudioVideoCompressInfoAbility m_info{kCompressInfo};
};

TEST_F(AdvancedResolutionCfgTest, MainStreamListsFollowTheResolutionAndConfirmWritesItsEntry)
{
    auto pDialog = Open(ADVANCED_STREAM_MAIN, &m_info);
    Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
    EXPECT_EQ(pDialog->size(), QSize(382, 322));
    EXPECT_EQ(ItemTexts(ui.m_pcomboBox_MaxBitrate).first(), "64Kbps");
    EXPECT_EQ(ItemTexts(ui.m_pcomboBox_MaxBitrate).last(), "self-define");
    // The capability's 64 to 1024 Kbps leave sixteen codes, and "self-define" at the end makes 17.
    EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->count(), 17); // codes 4 to 19
    EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->currentText(), "1024Kbps");
    EXPECT_EQ(ui.m_plineEdit_customise->toolTip(), "Max bitrate ranges from 64 to 1024.");
    // isHidden asks for the widget's own flag. The dialog is never shown here, so isVisible would
    // be false for every field and prove nothing.
    EXPECT_TRUE(ui.m_plineEdit_customise->isHidden());
    // A code outside the table (17) is left out.
    EXPECT_EQ(ItemTexts(ui.m_pcomboBox_FrameRate), (QStringList{"Full Frame", "15", "10"}));
    EXPECT_EQ(ItemTexts(ui.m_pcomboBox_VideoEncType), (QStringList{"QOV_H264", "STD_H264"}));
    EXPECT_EQ(ui.m_pcomboBox_VideoEncType->currentText(), "STD_H264");
    EXPECT_TRUE(ui.m_pcomboBox_VideoEncComplexity->isEnabled());
    // Complexity can be chosen for STD_H264 but is locked for QOV_H264. The type goes back to 1
    // afterwards because a complexity is picked and checked below.
    ui.m_pcomboBox_VideoEncType->setCurrentIndex(0);
    EXPECT_FALSE(ui.m_pcomboBox_VideoEncComplexity->isEnabled());
    ui.m_pcomboBox_VideoEncType->setCurrentIndex(1);

    ui.m_pcomboBox_BitrateType->setCurrentIndex(1);
    EXPECT_EQ(ui.m_pBitrateLabel->text(), "Bitrate:");
    ui.m_pcomboBox_StreamType->setCurrentIndex(1);
    ui.m_pcomboBox_FrameRate->setCurrentIndex(1);
    ui.m_pcomboBox_VideoEncComplexity->setCurrentIndex(2);
    // "self-define" is the last item of the list, and choosing it brings up the field for the
    // custom bitrate.
    ui.m_pcomboBox_MaxBitrate->setCurrentIndex(ui.m_pcomboBox_MaxBitrate->count() - 1);
    EXPECT_FALSE(ui.m_plineEdit_customise->isHidden());
    ui.m_plineEdit_customise->setText("800");
    Confirm(*pDialog);
    ASSERT_EQ(pDialog->result(), QDialog::Accepted);
    const Block after = After(*pDialog);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The offset within the main stream's 28 bytes. Below kMainStream the subtraction wraps to
        // a huge number, but the first condition already catches those bytes. Left out of the
        // comparison are offsets 0, 2, 4 to 14, 16 and 18; all others, the resolution at 1 among
        // them, must be as stored.
        const std::size_t main = i - Q::kMainStream;
        if (i < Q::kMainStream || i >= Q::kMainStream + 28 || main == 3 || main >= 19
            || main == 1 || main == 15 || main == 17)
            EXPECT_EQ(after[i], m_block[i]) << "byte " << i;
    }
    EXPECT_EQ(after[Q::kMainStream + 0], 1);
    EXPECT_EQ(after[Q::kMainStream + 2], 1);
    // A custom bitrate is stored in bits per second with the top bit set: 800 Kbps becomes 800 *
    // 1024 = 819200 plus 0x80000000. Without that bit the number is a table code.
    EXPECT_EQ(BlockU32(after, Q::kMainStream + 4), 0x80000000u | 800u * 1024u);
    // The second item, "15", is stored as its code 14, neither as its index 1 nor as the number
    // shown.
    EXPECT_EQ(BlockU32(after, Q::kMainStream + 8), 14u);
    EXPECT_EQ(after[Q::kMainStream + 16], 1);
    EXPECT_EQ(after[Q::kMainStream + 18], 2);
}

// Stored values no list offers, and fields the form hides, go back as the camera had them.
TEST_F(AdvancedResolutionCfgTest, ConfirmKeepsWhatNoListOffersAndWhatTheFormHides)
{
    m_block[Q::kMainStream + 0] = 3;            // stream type
    m_block[Q::kMainStream + 2] = 5;            // bitrate type
    PutBlockU32(m_block, Q::kMainStream + 4, 29); // a code of the Quality tab's longer table
    PutBlockU32(m_block, Q::kMainStream + 8, 5);  // frame rate "1", not among the limits
    m_block[Q::kMainStream + 16] = 2;           // STD_MPEG4, not offered
    m_block[Q::kMainStream + 18] = 2;           // complexity
    // Both sources of the lists are tried, since each could replace an unknown value with one of
    // its own items.
    const struct {
        const char* what;
        const AudioVideoCompressInfoAbility* pInfo;
    } cases[] = {{"lists from the capability", &m_info}, {"fixed lists, no complexity row", nullptr}};
    for (const auto& c : cases) {
        auto pDialog = Open(ADVANCED_STREAM_MAIN, c.pInfo);
        Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
        // An index of -1 means no item is current, which is how the dialog shows a stored value it
        // cannot offer instead of picking another.
        EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->currentIndex(), -1) << c.what;
        EXPECT_EQ(ui.m_pcomboBox_StreamType->currentIndex(), -1) << c.what;
        EXPECT_EQ(ui.m_pcomboBox_VideoEncComplexity->isHidden(), c.pInfo == nullptr) << c.what;
        Confirm(*pDialog);
        ASSERT_EQ(pDialog->result(), QDialog::Accepted) << c.what;
        // Confirm is accepted with nothing chosen, and the whole record must come back byte for
        // byte.
        EXPECT_EQ(After(*pDialog), m_block) << c.what;
    }
}

TEST_F(AdvancedResolutionCfgTest, ConfirmRefusesIntervalsAndCustomBitratesOutOfRange)
{
    // The limits are inclusive: 31 and 16385 lie just outside, 32 and 16384 just inside. A null
    // tip marks a case that is accepted, and stored is then the custom form in bits per second, 32
    // * 1024 = 32768 and 16384 * 1024 = 16777216.
    const struct {
        const char* custom;
        const char* tip;
        std::uint32_t stored;
    } cases[] = {
        {"", "Max bit rate cannot be empty.", 0},
        {"31", "Max bit rate ranges from 32 to 16384.", 0},
        {"16385", "Max bit rate ranges from 32 to 16384.", 0},
        {"32", nullptr, 0x80000000u | 32768u},
        {"16384", nullptr, 0x80000000u | 16777216u},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, so that an accepted result cannot carry over into the next
        // one.
        auto pDialog = Open(ADVANCED_STREAM_MAIN, nullptr);
        Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
        // The validator of the field lets 0 to 16384 be typed; set the text directly.
        ui.m_pcomboBox_MaxBitrate->setCurrentIndex(ui.m_pcomboBox_MaxBitrate->count() - 1);
        ui.m_plineEdit_customise->setValidator(nullptr);
        ui.m_plineEdit_customise->setText(c.custom);
        Confirm(*pDialog);
        if (c.tip != nullptr) {
            EXPECT_EQ(CToolTip::text(), c.tip) << c.custom;
            EXPECT_NE(pDialog->result(), QDialog::Accepted);
            // A refused Confirm leaves the dialog's entry as it was loaded.
            EXPECT_EQ(After(*pDialog), m_block);
        } else {
            EXPECT_EQ(pDialog->result(), QDialog::Accepted) << c.custom;
            EXPECT_EQ(BlockU32(After(*pDialog), Q::kMainStream + 4), c.stored);
        }
    }
    // A stored I-frame interval of 0 sits in the hidden field: it does not lock the dialog
    // and goes back as it was.
    m_block[Q::kMainStream + 12] = 0;
    auto pDialog = Open(ADVANCED_STREAM_MAIN, nullptr);
    ASSERT_TRUE(pDialog->Form().m_plineEdit_IFrame->isHidden());
    Confirm(*pDialog);
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(After(*pDialog)[Q::kMainStream + 12], 0);
    // Shown (as a form that offers it would), an empty or zero interval is refused.
    for (const char* typed : {"", "0"}) {
        auto pShown = Open(ADVANCED_STREAM_MAIN, nullptr);
        // show() clears the field's own hidden flag although the dialog is not on the screen. That
        // is enough for the interval to be checked, while the same 0 passed above with the field
        // hidden.
        pShown->Form().m_plineEdit_IFrame->show();
        pShown->Form().m_plineEdit_IFrame->setText(typed);
        Confirm(*pShown);
        EXPECT_NE(pShown->result(), QDialog::Accepted) << typed;
        EXPECT_TRUE(CToolTip::text().startsWith("I frame interval")) << typed;
    }
}

TEST_F(AdvancedResolutionCfgTest, WithoutCapabilityTheFixedTablesAndTheDeviceLimitsServe)
{
    auto pDialog = Open(ADVANCED_STREAM_MAIN, nullptr);
    Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
    // Indexes 0 to 26 are the table's bitrates, and index 27 is "self-define", told apart by its
    // data of -1.
    EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->count(), 28);
    EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->itemText(26), "16384Kbps");
    EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->itemData(27).toInt(), -1);
    // The device's limits for the main stream.
    EXPECT_EQ(ItemTexts(ui.m_pcomboBox_FrameRate), (QStringList{"Full Frame", "15", "10", "2"}));
    EXPECT_EQ(ItemTexts(ui.m_pcomboBox_FrameType), (QStringList{"BBP", "P"}));
    EXPECT_TRUE(ui.m_pcomboBox_VideoEncType->isHidden());
    EXPECT_TRUE(ui.m_pcomboBox_VideoEncComplexity->isHidden());
    // A stored custom bitrate shows as "self-define" with its Kbps.
    PutBlockU32(m_block, Q::kSubStream + 4, 0x80000000u | (300u << 10));
    auto pSub = Open(ADVANCED_STREAM_SUB, nullptr);
    EXPECT_EQ(pSub->Form().m_pcomboBox_MaxBitrate->currentText(), "self-define");
    EXPECT_EQ(pSub->Form().m_plineEdit_customise->text(), "300");
    // The limits are read for the stream's kind, so the sub-stream offers "1" but neither "Full
    // Frame" nor "2", unlike the main stream above.
    EXPECT_EQ(ItemTexts(pSub->Form().m_pcomboBox_FrameRate), (QStringList{"15", "10", "1"}));
}

TEST_F(AdvancedResolutionCfgTest, TheEventStreamWritesOnlyItsFourSettings)
{
    // The main stream holds type 1 and the event stream 0, so the 1 in the locked list and in the
    // written record cannot be the event stream's own stored value.
    m_block[Q::kMainStream + 0] = 1;
    m_block[Q::kEventStream + 0] = 0;
    m_block[Q::kEventStream + 12] = 0;
    PutBlockU32(m_block, Q::kEventStream + 4, 99); // no such code: the first item
    // The type table is present and knows 186, so what type 9999 gets below is not the effect of a
    // missing table.
    const CDeviceTypeAbility* pTypes = m_ui.Module<CDeviceTypeAbility>();
    ASSERT_NE(pTypes, nullptr);
    ASSERT_TRUE(pTypes->SupportsAdvancedRecordParams(186));
    // Built by hand because Open would set type 186.
    auto pDialog = std::make_unique<AdvancedResolutionCfg>(m_ui);
    Load(*pDialog, ADVANCED_STREAM_EVENT);
    pDialog->m_typeCode = 9999; // no event stream type of its own
    pDialog->InitStreamParams();
    Settle(pDialog.get());
    Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
    EXPECT_FALSE(ui.m_pcomboBox_StreamType->isEnabled());
    EXPECT_EQ(ui.m_pcomboBox_StreamType->currentData().toInt(), 1);
    EXPECT_EQ(ui.m_plineEdit_IFrame->text(), "100");
    EXPECT_FALSE(ui.m_plineEdit_IFrame->isEnabled());
    EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->currentIndex(), 0);
    EXPECT_TRUE(ui.m_pcomboBox_VideoEncComplexity->isHidden());
    Confirm(*pDialog);
    ASSERT_EQ(pDialog->result(), QDialog::Accepted);
    const Block after = After(*pDialog);
    EXPECT_EQ(after[Q::kEventStream + 0], 1);
    // Unlike the main stream, which keeps a code it cannot offer, the event stream replaces the
    // stored 99 with the first item's code, 1.
    EXPECT_EQ(BlockU32(after, Q::kEventStream + 4), 1u);
    EXPECT_EQ(after[Q::kEventStream + 12], 0); // the shown 100 is not written
    // Only the first 12 bytes of the event entry may change; the interval at offset 12 and
    // everything outside the entry must stay.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i < Q::kEventStream || i >= Q::kEventStream + 12)
            EXPECT_EQ(after[i], m_block[i]) << "byte " << i;
    }
}

TEST_F(AdvancedResolutionCfgTest, AStalledDeviceKeepsTheDialogPaintingAndConfirmWaiting)
{
    ASSERT_TRUE(Site().Simulator().SetStalled("DVR-1", true));
    AdvancedResolutionCfg dialog(m_ui);
    Load(dialog, ADVANCED_STREAM_MAIN);
    CEventLoopGapProbe probe;
    // The read cannot end while the device is stalled, so the run is expected to time out with
    // IsReading still true. What counts is that the event loop kept turning meanwhile and that
    // Confirm stays locked until the limits are in.
    EXPECT_FALSE(probe.Run([&] { dialog.InitStreamParams(); },
                           [&] { return !dialog.IsReading(); }, 300));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_FALSE(dialog.ConfirmButton()->isEnabled());
    // The stall must be lifted before Settle, which waits for the read to end.
    Site().Simulator().SetStalled("DVR-1", false);
    Settle(&dialog);
    EXPECT_TRUE(dialog.ConfirmButton()->isEnabled());
    // The late answer still fills the list with the device's four rates: "Full Frame", "15", "10"
    // and "2".
    EXPECT_EQ(dialog.Form().m_pcomboBox_FrameRate->count(), 4);
}

TEST_F(AdvancedResolutionCfgTest, KeysNeitherConfirmNorClose)
{
    auto pDialog = Open(ADVANCED_STREAM_MAIN, nullptr);
    pDialog->show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(pDialog.get(), key);
    // By default a QDialog closes on Escape with result 0, the value it also starts with, so only
    // its still being visible proves that Escape did nothing. The result covers Return and Enter,
    // which could have accepted.
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(pDialog->result(), 0);
}

} // namespace
