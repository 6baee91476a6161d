// What a PIR, wireless or emergency alarm sets off: both block layouts on their own, then
// the dialog opened from the alarm page of a simulated recorder and saved.
#include "DeviceConfigFixture.h"

#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/AuxAlarmAction.h"
#include "ui/RemoteConfigDialogs/AuxAlarmActionEdit.h"
#include "ui_AuxAlarmAction.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using AuxEdit = CAuxAlarmActionEdit;

// Builds a test block of the kind's own size. The bytes are 0, 1, 1, 1, 1 and then 0 again, so
// both flag values lie among the bytes a save has to leave alone. Comparing with this block later
// shows a write that landed in the wrong place.
std::vector<std::uint8_t> AuxBlock(int kind)
{
    std::vector<std::uint8_t> block(AuxEdit::BlockBytes(kind));
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = std::uint8_t(i % 5 == 0 ? 0 : 1);
    // Written after the fill, which also covers the mask. All bits start set, so a save that
    // merely added bits would be noticed.
    SetU32(block.data(), AuxEdit::MaskOffset(kind), 0xFFFFFFFF);
    return block;
}

// Marks outputs 0 to count - 1 as present. The index is not checked, so count must not exceed 96.
std::array<bool, 96> FirstOutputs(int count)
{
    std::array<bool, 96> exists{};
    for (int n = 0; n < count; ++n)
        exists[std::size_t(n)] = true;
    return exists;
}

TEST(AuxAlarmActionEdit, EachLayoutKeepsWhatItsRowsDoNotCover)
{
    // The emergency block has its mask at 4, the PIR and wireless blocks at 36; four outputs
    // and eight cameras: the flags beyond them stay as they were.
    for (int kind : {int(AuxEdit::Pir), int(AuxEdit::Wireless), int(AuxEdit::Emergency)}) {
        const std::vector<std::uint8_t> block = AuxBlock(kind);
        AuxEdit edit(block, kind, 8, FirstOutputs(4));
        // An ASSERT, because row 3 is read by index right after it.
        ASSERT_EQ(edit.OutputRows().size(), 4u) << kind;
        EXPECT_EQ(edit.OutputRows()[3].text, "Analog AlarmOut 4");
        EXPECT_EQ(edit.CameraRows()[7].text, "Camera 08");
        // The mask passed in has two bits besides Audio, and the block started with all bits set.
        // The word expected afterwards is exactly Audio, so neither the extra bits nor the old
        // ones survive the save.
        edit.Save(AuxEdit::Audio | 0x040 | 0x100, {true, true, false, false},
                  std::vector<bool>(8, true));
        const std::vector<std::uint8_t>& after = edit.Result();
        const std::size_t mask = AuxEdit::MaskOffset(kind);
        EXPECT_EQ(U32(after.data(), mask), std::uint32_t(AuxEdit::Audio)) << kind;
        const std::uint8_t outputs[4] = {1, 1, 0, 0};
        // Walks the whole block. With the mask at 36, outputs 1 to 4 are bytes 40 to 43 and
        // cameras 1 to 8 are bytes 136 to 143, which is 36 + 4 + 96 onwards. Bytes outside these
        // ranges must equal the input.
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (i >= mask && i < mask + 4)
                continue;
            if (i >= mask + 4 && i < mask + 8)
                EXPECT_EQ(after[i], outputs[i - mask - 4]) << kind << " " << i;
            else if (i >= mask + 100 && i < mask + 108)
                EXPECT_EQ(after[i], 1) << kind << " " << i;
            else
                EXPECT_EQ(after[i], block[i]) << kind << " " << i;
        }
    }
}

TEST(AuxAlarmActionEdit, AnOutputThatWasNotReadShiftsNoFlag)
{
    // Outputs 1 and 3 exist and 2 does not, so table row 1 stands for output 3. Saving row 1 as
    // checked must set byte 40 + 2; using the row number as the index would set 40 + 1 instead.
    std::array<bool, 96> exists{};
    exists[0] = exists[2] = true;
    std::vector<std::uint8_t> block(AuxEdit::kPirBytes, 0);
    AuxEdit edit(block, AuxEdit::Pir, 0, exists);
    EXPECT_EQ(edit.OutputRows()[1].text, "Analog AlarmOut 3");
    edit.Save(0, {false, true}, {});
    EXPECT_EQ(edit.Result()[40 + 1], 0);
    EXPECT_EQ(edit.Result()[40 + 2], 1);

    // An unknown kind shows nothing checked and writes nothing.
    AuxEdit unknown(block, 7, 2, exists);
    unknown.Save(AuxEdit::Audio, {true, true}, {true, true});
    EXPECT_EQ(unknown.Result(), block);
}

class AuxAlarmActionTest : public CDeviceConfigTest
{
};

TEST_F(AuxAlarmActionTest, APirLinkageEditedFromTheAlarmPageReachesTheDeviceOnSave)
{
    CDeviceConfig* pDialog = Open("NVR-C");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    CDeviceConfigForm& page = pDialog->Form();
    // Chosen by the item's data, not by its position in the list.
    page.m_pcomboBox_AlarmType->setCurrentIndex(page.m_pcomboBox_AlarmType->findData(1));
    page.m_pcheckBox_EnableAlarm->setChecked(true);
    ASSERT_TRUE(page.m_ppushButton_ActionSet->isEnabled());
    // Read before the dialog opens, so the comparison at the end covers what the dialog and the
    // page save changed together.
    const auto before = Stored<AuxAlarm::kBytes>(DeviceRecord::AuxAlarm);

    QStringList outputs;
    int result = -1;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CAuxAlarmAction*>(modal);
        if (editor == nullptr)
            return false;
        Ui::CAuxAlarmAction& f = editor->Form();
        // Connected before the confirm click so the code is not missed. Accepted is 1 and Rejected
        // is 0, so the starting value -1 means the dialog has not finished yet.
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        for (int row = 0; row < f.m_ptableWidget_Alarmout->GetRowCount(); ++row)
            outputs << f.m_ptableWidget_Alarmout->GetItemText(row, 0);
        f.m_pcheckBox_Audio->setChecked(true);
        f.m_pcheckBox_Alarmout->setChecked(true);
        EXPECT_TRUE(f.m_ptableWidget_Alarmout->isEnabled());
        f.m_ptableWidget_Alarmout->SetItemCheckState(0, 0, true);
        editor->ConfirmButton()->click();
        return true;
    });
    page.m_ppushButton_ActionSet->click();
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_FALSE(outputs.isEmpty());
    EXPECT_EQ(outputs.first(), "Analog AlarmOut 1");

    ASSERT_TRUE(Save());
    const auto after = Stored<AuxAlarm::kBytes>(DeviceRecord::AuxAlarm);
    const std::size_t block = AuxAlarm::Entry(0) + AuxAlarm::kRecord;
    // Masked to the two bits set here, because the recorder's stored mask may hold others.
    EXPECT_EQ(U32(after.data(), block + 36) & (AuxEdit::Audio | AuxEdit::AlarmOutput),
              std::uint32_t(AuxEdit::Audio | AuxEdit::AlarmOutput));
    EXPECT_EQ(after[block + 40], 1);
    // Only the first PIR block's enable, mask and flags may differ.
    for (std::size_t offset : ChangedBytes(before, after)) {
        EXPECT_GE(offset, block + AuxAlarm::kRecordEnable);
        EXPECT_LT(offset, block + 200);
    }
}

} // namespace
