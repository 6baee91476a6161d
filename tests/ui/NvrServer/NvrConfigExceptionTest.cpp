// The Exception page of the NVR configuration dialog on the simulated NVR server.
#include "NvrConfigFixture.h"

#include <QCheckBox>
#include <QComboBox>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

using CNvrConfigExceptionTest = CNvrConfigTest;

// The type is the entry's index in the record, not its row in the combo box: rows 0 and 1 of the
// box stand for entries 2 and 4.
std::uint32_t Mask(const ConfigBlock<ExceptionTable::kBytes>& table, int type)
{
    return U32(table.data(), ExceptionTable::Entry(type) + ExceptionTable::kMask);
}

// Saving must merge the ticks into the stored mask and not rebuild it from the boxes. Entry 2 goes
// from 0x5 to 0x7 when Audio adds 0x2, and entry 4 from 0x8 to 0xC when Upcenter adds 0x4.
TEST_F(CNvrConfigExceptionTest, EachTypeKeepsItsTicksAndTheBitsThePageDoesNotShow)
{
    ASSERT_GE(LoginNvr(), 0);
    // Bits the page does not show (0x1, 0x8) stand in the stored masks.
    ConfigBlock<ExceptionTable::kBytes> table{};
    // Read first, so that writing the table back changes only the two masks.
    ASSERT_EQ(CDeviceConfigAccess::Read(m_userID, DeviceRecord::Exceptions, 0, table), 0);
    SetU32(table.data(), ExceptionTable::Entry(2), 0x1 | 0x4);
    SetU32(table.data(), ExceptionTable::Entry(4), 0x8);
    ASSERT_EQ(CDeviceConfigAccess::Write(m_userID, DeviceRecord::Exceptions, 0, table), 0);

    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_EXCEPTION));
    ASSERT_EQ(f.m_pcomboBox_ExceptionType->count(), 2);
    EXPECT_EQ(f.m_pcomboBox_ExceptionType->currentText(), "Network Broken");
    EXPECT_FALSE(f.m_pExceptioncheckBox_Audio->isChecked());
    // Upcenter is disabled for this type although its bit 0x4 is stored, and that bit too must
    // survive the save.
    EXPECT_FALSE(f.m_pExceptioncheckBox_Upcenter->isEnabled());

    f.m_pExceptioncheckBox_Audio->setChecked(true);
    f.m_pcomboBox_ExceptionType->setCurrentIndex(1);
    EXPECT_TRUE(f.m_pExceptioncheckBox_Upcenter->isEnabled());
    f.m_pExceptioncheckBox_Upcenter->setChecked(true);
    // Switching away and back before saving shows that each type's ticks are kept while the other
    // is on display.
    f.m_pcomboBox_ExceptionType->setCurrentIndex(0);
    EXPECT_TRUE(f.m_pExceptioncheckBox_Audio->isChecked());

    CModalDriver driver(Answer(false));
    ASSERT_TRUE(Save());
    const ConfigBlock<ExceptionTable::kBytes> stored =
        Stored<ExceptionTable::kBytes>(DeviceRecord::Exceptions);
    EXPECT_EQ(Mask(stored, 2), 0x1u | 0x2u | 0x4u);
    EXPECT_EQ(Mask(stored, 4), 0x8u | 0x4u);
    // After a save the dialog's read copy must match the NVR.
    EXPECT_EQ(stored, pDialog->Data().exceptions.read);
}

TEST_F(CNvrConfigExceptionTest, AFailedWriteIsNamedAndWrittenAgain)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Visit(NVR_PAGE_EXCEPTION));
    // Inverts whatever is stored, so there is a change to write from either state.
    f.m_pExceptioncheckBox_Audio->setChecked(!f.m_pExceptioncheckBox_Audio->isChecked());
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1035", 23, 1));
    CModalDriver driver(Answer(false));
    ASSERT_TRUE(Save());
    EXPECT_TRUE(EventTexts(1).join("\n").contains("NVRS-1 Save failed! Error item:Exception "));
    // Counted after the refused attempt, so the second save, made without a new edit, must add
    // exactly one write.
    const int writes = Calls("set:1035");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("set:1035"), writes + 1);
    EXPECT_EQ(NoticeText(), "Save successful.");
}

} // namespace
} // namespace VanticTest
