// What an alarm input sets off: the rows and flags on their own, then the dialog opened
// from the alarm page of a simulated recorder and its edit saved.
#include "DeviceConfigFixture.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/AlarmAction.h"
#include "ui/RemoteConfigDialogs/AlarmActionEdit.h"
#include "ui_AlarmAction.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using Edit = CAlarmActionEdit;

// The sources hold raw pointers into the two blocks kept beside them, so a Recorder has to stay in
// place while its sources are in use. The tests keep each one as a named local and never copy it.
struct Recorder {
    ConfigBlock<IPParams::kBytes> ip{};
    ConfigBlock<1284> ipOut{};
    Edit::Sources sources;
    Recorder(int analog, int first, std::initializer_list<int> ipDevices)
    {
        // Channel numbers count from 1 while the record flags count from 0: a first number of 5
        // puts the first IP channel at index 4.
        SetU32(ip.data(), IPParams::kFirstDigital, std::uint32_t(first));
        int j = 0;
        // The device ids fill the source slots in order from slot 0. An id of 0 marks a slot
        // without a camera, so {3, 1, 0, 2} leaves the third IP channel unlisted but still
        // counted.
        for (int device : ipDevices)
            SetU8(ip.data(), IPParams::Source(j++) + IPParams::kSourceDevice, std::uint8_t(device));
        sources.analogCount = analog;
        sources.ipParams = ip.data();
        sources.ipAlarmOut = ipOut.data();
    }
    void IPOutput(int entry, int device, int number)
    {
        // Entries are 20 bytes long behind a 4-byte head, with the device id first and the output
        // number next. Entry 1 therefore writes bytes 24 and 25, and the 1284 bytes have room for
        // 64 entries.
        SetU8(ipOut.data(), 4 + 20 * std::size_t(entry), std::uint8_t(device));
        SetU8(ipOut.data(), 5 + 20 * std::size_t(entry), std::uint8_t(number));
    }
};

// Fills the block with a mix of 0, 1 and 2, so a byte that should be carried over can be told from
// one that was cleared or set. Byte 7 becomes 0 because it is a multiple of 7, byte 8 becomes 2
// and byte 10 becomes 1.
Edit::Block PatternedLinkage()
{
    Edit::Block block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = std::uint8_t(i % 7 == 0 ? 0 : i % 3);
    return block;
}

QStringList RowTexts(const std::vector<Edit::Row>& rows)
{
    QStringList texts;
    for (const Edit::Row& row : rows)
        texts << row.text;
    return texts;
}

TEST(AlarmActionEdit, IPOutputFlagsFollowTheLocalRowsActuallyListed)
{
    // The device counts four outputs, but only three were read: the IP rows start at row 3
    // and still stand for flags 32 on.
    Recorder site(0, 1, {1, 2});
    for (int n : {0, 1, 2})
        site.sources.outputExists[std::size_t(n)] = true;
    site.IPOutput(0, 1, 1);
    site.IPOutput(1, 2, 3);
    Edit::Block block = PatternedLinkage();
    // The pattern would leave stray flags set, so all 96 are cleared first and the three set below
    // are the ones under test.
    for (std::size_t flag = 0; flag < 96; ++flag)
        block[AlarmInBlock::kOutputs + flag] = 0;
    block[AlarmInBlock::kOutputs + 3] = 1;  // the unread fourth output
    block[AlarmInBlock::kOutputs + 32] = 1;
    block[AlarmInBlock::kOutputs + 40] = 1; // no IP row stands for it
    Edit edit(block, site.sources);
    EXPECT_EQ(RowTexts(edit.OutputRows()), QStringList({"A->1", "A->2", "A->3", "D1->1", "D2->3"}));
    EXPECT_EQ(edit.LocalOutputRows(), 3);
    EXPECT_TRUE(edit.OutputRows()[3].checked);

    // The checks are given in row order, not flag order. Row 0 is flag 0, and row 4 is the second
    // IP output: 4 less the 3 local rows is 1, so it lands on flag 32 + 1 = 33.
    edit.Save(edit.Mask(), {true, false, false, false, true}, {});
    const std::uint8_t* out = edit.Result().data() + AlarmInBlock::kOutputs;
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[3], 1) << "an output without a row keeps its flag";
    // Flag 32 was set before and its row 3 is now unticked, so this shows a flag being cleared
    // through its row.
    EXPECT_EQ(out[32], 0);
    EXPECT_EQ(out[33], 1);
    // Unlike the unread local output 3, an IP flag that no row stands for is expected to be
    // cleared.
    EXPECT_EQ(out[40], 0);
}

TEST(AlarmActionEdit, RecordingFlagsGoToEachCameraChannelIndex)
{
    // Two analog cameras; IP channels from number 5, the first two and the fourth in use.
    Recorder site(2, 5, {3, 1, 0, 2});
    Edit::Block block = PatternedLinkage();
    Edit edit(block, site.sources);
    EXPECT_EQ(RowTexts(edit.CameraRows()),
              QStringList({"Camera 01", "Camera 02", "IP Camera 01", "IP Camera 02", "IP Camera 04"}));
    std::vector<int> indexes;
    for (const Edit::Row& row : edit.CameraRows())
        indexes.push_back(row.index);
    // An IP camera's index is the first number less 1 plus its slot: 5 - 1 = 4 gives 4 and 5, then
    // slot 3 gives 7. The empty slot 2 leaves a gap at 6, so a row's position cannot serve as its
    // channel index.
    EXPECT_EQ(indexes, std::vector<int>({0, 1, 4, 5, 7}));

    edit.Save(0, {}, {true, false, false, true, true});
    const std::uint8_t* record = edit.Result().data() + AlarmInBlock::kRecord;
    // Indexes 2 and 3 lie between the analog cameras and the first IP channel and keep their old
    // bytes. Index 6 belongs to the IP slot without a device and is written as 0.
    const std::uint8_t expected[8] = {1, 0, block[AlarmInBlock::kRecord + 2], block[AlarmInBlock::kRecord + 3], 0, 1, 0, 1};
    for (std::size_t c = 0; c < 8; ++c)
        EXPECT_EQ(record[c], expected[c]) << c;

    // From number 60, IP channels 6 on would lie beyond the 64 entries: not listed, not written.
    Recorder late(0, 60, {1, 1, 1, 1, 1, 1, 1});
    Edit lateEdit(block, late.sources);
    // Seven devices are set, but number 60 starts at index 59, so the five channels 59 to 63 are
    // all that fit in the 64 entries.
    EXPECT_EQ(lateEdit.CameraRows().size(), 5u);
    lateEdit.Save(0, {}, {true, true, true, true, true});
    EXPECT_EQ(lateEdit.Result()[AlarmInBlock::kRecord + 63], 1);
    // The bytes right behind the 64 record flags belong to other fields, so one flag written too
    // far would show here.
    for (std::size_t i = AlarmInBlock::kRecord + 64; i < Edit::kBlockBytes; ++i)
        EXPECT_EQ(lateEdit.Result()[i], block[i]) << i;
}

TEST(AlarmActionEdit, TheOlderChannelRecordListsItsLinksAndTheServerLabelsByDeviceId)
{
    // Without the newer record: the cameras of links 1 and 3, at channel index 32 + link.
    ConfigBlock<IPParamsV31::kBytes> older{};
    // Links count from 0 here, so device 2 sits on the first link and device 1 on the third. Link
    // 1 stays 0 and has no camera.
    for (auto [link, device] : {std::pair{0, 2}, std::pair{2, 1}})
        SetU8(older.data(), IPParamsV31::kLinks + IPParamsV31::kLinkBytes * std::size_t(link)
                                + IPParamsV31::kLinkDevice,
              std::uint8_t(device));
    ConfigBlock<1284> ipOut{};
    SetU8(ipOut.data(), 4, 1); // output 2 of device 1
    SetU8(ipOut.data(), 5, 2);
    Edit::Sources sources;
    sources.analogCount = 1;
    sources.ipParamsV31 = older.data();
    sources.ipAlarmOut = ipOut.data();
    const Edit::Block block = PatternedLinkage();
    Edit edit(block, sources);
    EXPECT_EQ(RowTexts(edit.CameraRows()), QStringList({"Camera 01", "IP Camera 01", "IP Camera 03"}));
    EXPECT_EQ(edit.CameraRows()[1].index, 32);
    EXPECT_EQ(edit.CameraRows()[2].index, 34);
    // Device 1 feeds IP channel 3.
    const QString v31Label = RowTexts(edit.OutputRows()).value(0);
    edit.Save(0, {}, {false, true, false});
    const std::uint8_t* record = edit.Result().data() + AlarmInBlock::kRecord;
    EXPECT_EQ(record[32], 1);
    EXPECT_EQ(record[33], 0); // no camera on link 2
    EXPECT_EQ(record[34], 0);
    // With one analog camera, index 1 has no row and keeps its byte. Index 33, which is also
    // without a row, lies among the links and is cleared.
    EXPECT_EQ(record[1], block[AlarmInBlock::kRecord + 1]);

    // The NVR server labels its IP outputs by the device id even with the newer record,
    // which another recorder labels by channel.
    Recorder server(0, 33, {0, 0, 1});
    server.IPOutput(0, 1, 2);
    // The device type is the one difference between this recorder and the next, so any difference
    // in the labels comes from it.
    server.sources.deviceType = 2301;
    Recorder other(0, 33, {0, 0, 1});
    other.IPOutput(0, 1, 2);
    const QString byId = RowTexts(Edit(block, server.sources).OutputRows()).value(0);
    const QString byChannel = RowTexts(Edit(block, other.sources).OutputRows()).value(0);
    EXPECT_EQ(byId, "D1->2");
    EXPECT_NE(byChannel, byId);
    EXPECT_NE(v31Label, byId) << v31Label.toStdString();
}

TEST(AlarmActionEdit, OnlyKnownActionBitsAndTouchedPtzBytesChange)
{
    Recorder site(3, 1, {});
    Edit::Block block = PatternedLinkage();
    // With all 32 bits set beforehand, a bit that the save fails to replace shows up in the
    // comparison below.
    SetU32(block.data(), AlarmInBlock::kMask, 0xFFFFFFFF);
    block[AlarmInBlock::kPreset + 1] = 0;
    block[AlarmInBlock::kPatrol + 1] = 40;
    Edit edit(block, site.sources);
    // Stored numbers outside the range are brought into it for display: preset 0 is shown as 1 and
    // patrol 40 as 16.
    const Edit::Ptz shown = edit.PtzOf(1);
    EXPECT_EQ(shown.presetNumber, 1);
    EXPECT_EQ(shown.patrolNumber, 16);
    // Handing back the very values shown still counts as touching channel 1, so the limited
    // numbers replace the stored 0 and 40 on the save.
    edit.SetPtz(1, shown);
    edit.Save(Edit::Audio | Edit::Email, {}, {false, false, false});
    EXPECT_EQ(U32(edit.Result().data(), AlarmInBlock::kMask), std::uint32_t(Edit::Audio | Edit::Email));
    EXPECT_EQ(edit.Result()[AlarmInBlock::kPreset + 1], 1);
    EXPECT_EQ(edit.Result()[AlarmInBlock::kPatrol + 1], 16);
    // Channels never shown keep their six bytes.
    for (std::size_t base : {AlarmInBlock::kPresetOn, AlarmInBlock::kPreset, AlarmInBlock::kPatrolOn, AlarmInBlock::kPatrol,
                             AlarmInBlock::kPatternOn, AlarmInBlock::kPattern})
        EXPECT_EQ(edit.Result()[base + 2], block[base + 2]) << base;
}

class AlarmActionTest : public CDeviceConfigTest
{
};

TEST_F(AlarmActionTest, ALinkageEditedFromTheAlarmPageReachesTheDeviceOnSave)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    CDeviceConfigForm& page = pDialog->Form();
    // The input is looked up by its item data, so the test does not depend on where input 0 stands
    // in the list.
    page.m_pcomboBox_AlarmIn->setCurrentIndex(page.m_pcomboBox_AlarmIn->findData(0));
    page.m_pcheckBox_AlarmInEnable->setChecked(true);
    ASSERT_TRUE(page.m_ppushButton_AlarmInActionSet->isEnabled());
    const auto before = Raw<AlarmInBlock::kBytes>(1024, 0);

    QStringList outputs;
    // QDialog::finished reports 0 for Rejected and 1 for Accepted, so -1 means the dialog is still
    // open and the waits below end on any value from 0 up.
    int result = -1;
    auto edit = [&](QWidget* modal) {
        auto* editor = qobject_cast<CAlarmAction*>(modal);
        // Other modal windows are passed over, so the edits run on the linkage dialog alone.
        if (editor == nullptr)
            return false;
        Ui::DlgAlarmAction& f = editor->Form();
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        for (int row = 0; row < f.m_ptableWidget_Alarmout->GetRowCount(); ++row)
            outputs << f.m_ptableWidget_Alarmout->GetItemText(row, 0);
        f.m_pcheckBox_Alarmout->setChecked(true);
        f.m_pcheckBox_Audio->setChecked(true);
        f.m_ptableWidget_Alarmout->SetItemCheckState(1, 0, true);
        f.m_ptableWidget_Record->SetItemCheckState(0, 0, true);
        f.m_pcheckBox_Preset->setChecked(true);
        f.m_pspinBox_Preset->setValue(7);
        // Patrol takes over from preset on the same channel.
        f.m_pcomboBox_Channel->setCurrentIndex(1);
        // Preset is ticked first so that ticking patrol has something to undo. The first channel's
        // preset 7 has left the screen by now and must survive the change of channel.
        f.m_pcheckBox_Preset->setChecked(true);
        f.m_pcheckBox_Patrol->setChecked(true);
        EXPECT_FALSE(f.m_pcheckBox_Preset->isChecked());
        EXPECT_FALSE(f.m_pspinBox_Preset->isEnabled());
        editor->ConfirmButton()->click();
        return true;
    };
    {
        CModalDriver driver(edit);
        page.m_ppushButton_AlarmInActionSet->click();
        ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    }
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_GE(outputs.size(), 2);
    EXPECT_EQ(outputs.mid(0, 2), QStringList({"A->1", "A->2"}));
    EXPECT_EQ(Raw<AlarmInBlock::kBytes>(1024, 0), before) << "nothing is written before the save";

    ASSERT_TRUE(Save());
    const auto after = Raw<AlarmInBlock::kBytes>(1024, 0);
    const std::uint8_t* block = after.data();
    // Just the two bits ticked in the dialog are compared, because the other action bits depend on
    // what the simulated recorder held before.
    EXPECT_EQ(U32(block, AlarmInBlock::kMask) & (Edit::Audio | Edit::AlarmOutput), Edit::Audio | Edit::AlarmOutput);
    EXPECT_EQ(block[AlarmInBlock::kOutputs + 1], 1);
    EXPECT_EQ(block[AlarmInBlock::kRecord], 1);
    EXPECT_EQ(block[AlarmInBlock::kPresetOn], 1);
    EXPECT_EQ(block[AlarmInBlock::kPreset], 7);
    EXPECT_EQ(block[AlarmInBlock::kPatrolOn + 1], 1);
    EXPECT_EQ(block[AlarmInBlock::kPresetOn + 1], 0);
    // The name, the schedule and the channels never shown are as they were.
    for (std::size_t i = AlarmInBlock::kName; i < AlarmInBlock::kName + 32; ++i)
        EXPECT_EQ(after[i], before[i]) << i;
    for (std::size_t i = AlarmInBlock::kSchedule; i < AlarmInBlock::kSchedule + 224; ++i)
        EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(after[AlarmInBlock::kPreset + 2], before[AlarmInBlock::kPreset + 2]);

    // Cancel leaves the page's copy: a second save sends nothing.
    result = -1;
    {
        // The audio box is changed before Cancel so that there is an edit to lose. If it reached
        // the page's copy, the next save would send a write and raise the count.
        CModalDriver driver([&](QWidget* modal) {
            auto* editor = qobject_cast<CAlarmAction*>(modal);
            if (editor == nullptr)
                return false;
            QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
            editor->Form().m_pcheckBox_Audio->setChecked(false);
            editor->CancelButton()->click();
            return true;
        });
        page.m_ppushButton_AlarmInActionSet->click();
        ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    }
    EXPECT_EQ(result, QDialog::Rejected);
    const int writes = Calls("DVR-H", "set:1025");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("DVR-H", "set:1025"), writes);
}

// A decoder's inputs show only actions and outputs; what the hidden boxes held stays.
TEST(AlarmActionDialog, ADecoderShowsNoPtzRecordingEmailOrMonitorAndKeepsTheirBits)
{
    Recorder site(2, 33, {});
    Edit::Block block = PatternedLinkage();
    SetU32(block.data(), AlarmInBlock::kMask, 0x011); // monitor and e-mail
    // Both layouts run through the same checks, so the hidden widgets are shown to depend on the
    // layout and not to be missing altogether.
    for (CAlarmAction::DecoderLayout layout :
         {CAlarmAction::DecoderLayout::On, CAlarmAction::DecoderLayout::Off}) {
        const bool decoder = layout == CAlarmAction::DecoderLayout::On;
        CAlarmAction dialog(nullptr);
        dialog.SetAlarmAction(block, site.sources, 201, false, layout);
        dialog.show();
        Ui::DlgAlarmAction& f = dialog.Form();
        for (QWidget* widget : {static_cast<QWidget*>(f.m_pcomboBox_Channel),
                                static_cast<QWidget*>(f.m_pspinBox_Pattern),
                                static_cast<QWidget*>(f.m_pcheckBox_Email),
                                static_cast<QWidget*>(f.m_pcheckBox_Monitor),
                                static_cast<QWidget*>(f.m_ptableWidget_Record)})
            EXPECT_EQ(widget->isVisible(), !decoder) << widget->objectName().toStdString();
        EXPECT_TRUE(f.m_ptableWidget_Alarmout->isVisible());
        EXPECT_EQ(dialog.size() == QSize(380, 440), decoder);
        dialog.ConfirmButton()->click();
        // The decoder layout offers no way to see or untick these two boxes, so confirming must
        // pass their bits through unchanged.
        EXPECT_EQ(U32(dialog.GetAlarmAction().data(), AlarmInBlock::kMask) & 0x011, 0x011u);
    }
}

} // namespace
