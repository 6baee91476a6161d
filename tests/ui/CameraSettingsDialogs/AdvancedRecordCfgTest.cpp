// The advanced recording dialog: its rows by device type, the values it shows and what
// Confirm writes back into the two blocks.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui_AdvancedRecordCfg.h"

#include "ui/CameraSettingsDialogs/AdvancedRecordCfg.h"
#include "ui/Public/PushButton.h"

using namespace VanticTest;
using namespace Vantic;

namespace {

class AdvancedRecordCfgTest : public CDeviceManageTest
{
protected:
    std::unique_ptr<AdvancedRecordCfg> Open(std::uint16_t typeCode, bool redundancy)
    {
        auto pDialog = std::make_unique<AdvancedRecordCfg>(m_ui);
        if (typeCode == AdvancedRecordCfg::kShortPreRecordType)
            pDialog->ResetPreRecordList();
        pDialog->m_typeCode = typeCode;
        pDialog->m_values = CameraRecord::RecordAdvancedOf(m_record.data(), m_cabac.data());
        pDialog->ShowRecordParams(redundancy);
        return pDialog;
    }
    // The two blocks as the dialog's values leave them.
    ConfigBlock<508> RecordOf(const AdvancedRecordCfg& dialog) const
    {
        ConfigBlock<508> record = m_record;
        ConfigBlock<36> cabac = m_cabac;
        CameraRecord::SetRecordAdvanced(record.data(), cabac.data(), dialog.m_values);
        return record;
    }
    ConfigBlock<36> CabacOf(const AdvancedRecordCfg& dialog) const
    {
        ConfigBlock<508> record = m_record;
        ConfigBlock<36> cabac = m_cabac;
        CameraRecord::SetRecordAdvanced(record.data(), cabac.data(), dialog.m_values);
        return cabac;
    }
    static std::uint32_t U32(const ConfigBlock<508>& block, std::size_t at)
    {
        return std::uint32_t(block[at]) | std::uint32_t(block[at + 1]) << 8;
    }

    ConfigBlock<508> m_record{};
    ConfigBlock<36> m_cabac{};
};

TEST_F(AdvancedRecordCfgTest, ShowsAndWritesBackTheRecordSettings)
{
    m_record[488] = 3;   // pre-record 15 s
    m_record[484] = 6;   // post-record 10 min
    m_record[492] = 90;  // days: more than the dialog offers
    m_record[496] = 1;
    m_record[497] = 1;
    m_record[100] = 0x5A; // schedule bytes stay
    m_cabac[4] = 1;
    auto pDialog = Open(186, true);
    Ui::AdvancedRecordCfgClass& ui = pDialog->Form();
    EXPECT_EQ(ui.m_pcomboBox_PreRecord->currentText(), "15s");
    EXPECT_EQ(ui.m_pcomboBox_PreRecord->count(), 8);
    EXPECT_EQ(ui.m_pcomboBox_PostRecord->currentText(), "10m");
    EXPECT_EQ(ui.m_plineEdit_Duration->text(), "60");
    EXPECT_TRUE(ui.m_pcomboBox_EnableCabac->isHidden());
    ui.m_pcomboBox_PreRecord->setCurrentIndex(7);
    ui.m_pcomboBox_AudioRecord->setCurrentIndex(0);
    ui.m_plineEdit_Duration->setText("");
    pDialog->ConfirmButton()->click();
    ASSERT_EQ(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(U32(RecordOf(*pDialog), 488), 7u);
    EXPECT_EQ(U32(RecordOf(*pDialog), 484), 6u);
    EXPECT_EQ(U32(RecordOf(*pDialog), 492), 0u);
    EXPECT_EQ(RecordOf(*pDialog)[496], 1);
    EXPECT_EQ(RecordOf(*pDialog)[497], 0);
    EXPECT_EQ(RecordOf(*pDialog)[100], 0x5A);
    EXPECT_EQ(CabacOf(*pDialog), m_cabac);
}

TEST_F(AdvancedRecordCfgTest, RowsFollowTheDeviceTypeAndHiddenValuesStay)
{
    m_record[488] = 7; // "No Limit": not offered on the short list
    m_record[492] = 30;
    m_record[496] = 1;
    m_record[497] = 1;
    auto pShort = Open(AdvancedRecordCfg::kShortPreRecordType, false);
    Ui::AdvancedRecordCfgClass& ui = pShort->Form();
    EXPECT_EQ(ui.m_pcomboBox_PreRecord->count(), 7);
    EXPECT_EQ(ui.m_pcomboBox_PreRecord->currentIndex(), -1);
    EXPECT_TRUE(ui.m_plineEdit_Duration->isEnabled());
    EXPECT_TRUE(ui.m_pcomboBox_AudioRecord->isHidden());
    EXPECT_TRUE(ui.m_pcomboBox_Redundant->isHidden());
    ui.m_plineEdit_Duration->setText("12");
    pShort->ConfirmButton()->click();
    // A list with no current item keeps the stored value; hidden rows carry theirs.
    EXPECT_EQ(U32(RecordOf(*pShort), 488), 7u);
    EXPECT_EQ(U32(RecordOf(*pShort), 492), 12u);
    EXPECT_EQ(RecordOf(*pShort)[496], 1);
    EXPECT_EQ(RecordOf(*pShort)[497], 1);

    // A type without the advanced parameters: duration, redundancy and audio are locked.
    auto pPlain = Open(1, true);
    EXPECT_FALSE(pPlain->Form().m_plineEdit_Duration->isEnabled());
    EXPECT_FALSE(pPlain->Form().m_pcomboBox_Redundant->isEnabled());
    EXPECT_FALSE(pPlain->Form().m_pcomboBox_AudioRecord->isEnabled());
    pPlain->ConfirmButton()->click();
    EXPECT_EQ(U32(RecordOf(*pPlain), 492), 30u);
}

} // namespace
