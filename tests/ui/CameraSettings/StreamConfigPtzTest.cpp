// The PTZ tab against the simulated DVR: the protocol list and decoder block shown, edited,
// saved byte-exact, copied with one refused target, and the save prompt.
#include "StreamConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

namespace {

using namespace VanticTest;
using namespace Vantic;
namespace P = PtzRecords;

class StreamPtzTest : public StreamConfigTest
{
protected:
    ConfigBlock<784> DeviceDecoder(int channel)
    {
        ConfigBlock<784> block{};
        EXPECT_EQ(CRemoteCfgApi::GetPTZDecoderConfig(m_hDvr->GetUserID(), channel, block), 0);
        return block;
    }
};

TEST_F(StreamPtzTest, EditedDecoderIsSavedByteExactAndCopiedWithARefusedTarget)
{
    ConfigBlock<784> before = DeviceDecoder(1);
    before[400] = 0x5A; // a byte the page does not show
    ConfigRecord::SetU32(before.data(), P::kBaud, 9);
    ConfigRecord::SetU16(before.data(), P::kProtocol, 1);
    ASSERT_EQ(CRemoteCfgApi::SetPTZDecoderConfig(m_hDvr->GetUserID(), 1, before), 0);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnPTZ);
    ASSERT_EQ(ui.m_pcomboBox_PTZ_Protocol->count(), 4);
    EXPECT_EQ(ui.m_pcomboBox_PTZ_Protocol->currentText(), "PELCO-P");
    EXPECT_EQ(ui.m_pcomboBox_PTZ_bps->currentText(), "9600");
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_PTZ));

    ui.m_pcomboBox_PTZ_bps->setCurrentIndex(ui.m_pcomboBox_PTZ_bps->findData(8));
    ui.m_pcomboBox_PTZ_Protocol->setCurrentIndex(3);
    ui.m_plineEdit_PTZ_Address->setText(" 17 ");
    page.Logic().SetCopyTargets(TAB_PTZ, {m_streams[1], m_streams[2]});
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "set:1043:3", 23, 1));
    ui.m_pbtnPTZSave->click();
    Settle(&page);
    const QString third =
        CharArrayToQString(m_streams[2]->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
    EXPECT_EQ(NoticeText(), "PTZ configuration Save failed! Failed Camera:" + third + " ");

    ConfigBlock<784> expected = before;
    ConfigRecord::SetU32(expected.data(), P::kBaud, 8);
    ConfigRecord::SetU16(expected.data(), P::kProtocol, 3);
    ConfigRecord::SetU16(expected.data(), P::kAddress, 17);
    EXPECT_EQ(DeviceDecoder(1), expected);
    // The copy takes the whole block, the bytes the page does not show included.
    EXPECT_EQ(DeviceDecoder(2), expected);
    EXPECT_NE(DeviceDecoder(3), expected);
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_PTZ));
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_PTZ).empty());
}

TEST_F(StreamPtzTest, UnknownCodesShowNoItemAndLeavingAnEditAsks)
{
    ConfigBlock<784> stored = DeviceDecoder(1);
    ConfigRecord::SetU32(stored.data(), P::kBaud, 15);
    ConfigRecord::SetU16(stored.data(), P::kProtocol, 250);
    ASSERT_EQ(CRemoteCfgApi::SetPTZDecoderConfig(m_hDvr->GetUserID(), 1, stored), 0);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnPTZ);
    EXPECT_EQ(ui.m_pcomboBox_PTZ_bps->currentIndex(), -1);
    // A protocol beyond the list reads as the first.
    EXPECT_EQ(ui.m_pcomboBox_PTZ_Protocol->currentData().toInt(), 0);

    // No item: the stored code stays, so only the address counts as an edit.
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_PTZ));
    page.SavePagePTZ();
    EXPECT_EQ(ConfigRecord::U32(page.Logic().PtzBlocks().decoder.data(), P::kBaud), 15u);
    ui.m_plineEdit_PTZ_Address->setText("200");
    QStringList questions;
    {
        CModalDriver driver(Answer(false, &questions));
        ShowTab(page, ui.btnPicture);
    }
    EXPECT_EQ(questions, QStringList{"PTZ settings modified, do you want to save now?"});
    ShowTab(page, ui.btnPTZ);
    EXPECT_NE(ui.m_plineEdit_PTZ_Address->text(), "200");
}

} // namespace
