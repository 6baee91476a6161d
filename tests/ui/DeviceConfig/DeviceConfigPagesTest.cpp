// Each page of the remote configuration: an edit, the save, and the device's record
// changed exactly where the edit says and nowhere else.
#include "DeviceConfigFixture.h"

#include "ui/Public/RadioEditComb.h"
#include "ui/Public/Schedule/GraphicsView.h"
#include "ui/Public/Schedule/ScheduleFrame.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/PageReadNotice.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include "support/LongTemplate.h"
#include "support/TemplatesInUse.h"

#include <devlink/Devlink.h>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// Adds two helpers to the shared fixture, which supplies the simulated site, the open dialog and
// the calls that visit pages and save. The usual course is: open, visit, copy the device's record,
// edit, save, copy it again and compare the two copies.
class DeviceConfigPagesTest : public CDeviceConfigTest
{
protected:
    // Every offset of a change lies in [from, from + width).
    template <std::size_t N>
    static void ExpectChangedOnly(const ConfigBlock<N>& before, const ConfigBlock<N>& after,
                                  std::vector<std::pair<std::size_t, std::size_t>> allowed)
    {
        // No difference at all is a failure too, so a save that silently sent nothing cannot pass.
        const std::vector<std::size_t> changed = ChangedBytes(before, after);
        EXPECT_FALSE(changed.empty());
        for (std::size_t offset : changed) {
            bool inside = false;
            // Ranges are half open: {kHttpPort, 2} allows the offsets kHttpPort and kHttpPort + 1.
            // A range that did not change is not noticed, which is why the tests also check the
            // edited values themselves.
            for (const auto& [from, width] : allowed)
                inside = inside || (offset >= from && offset < from + width);
            EXPECT_TRUE(inside) << "changed byte " << offset << " " << int(before[offset]) << "->" << int(after[offset]);
        }
    }
    static void Choose(QComboBox* box, int value)
    {
        // Looks for the code kept with an item and not for its row. When the code is absent the
        // assertion leaves only this helper: the test runs on with the selector as it was.
        const int index = box->findData(value);
        ASSERT_GE(index, 0) << value;
        box->setCurrentIndex(index);
    }
};

// The camera has one port, so the mode selector is hidden and the settings go to the single
// network record. Setting the fields changes nothing on the device; only Save does.
TEST_F(DeviceConfigPagesTest, NetworkPortsOfASinglePortCameraAskForAReboot)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    EXPECT_EQ(f.m_plineEdit_HttpPort->text(), "80");
    EXPECT_FALSE(f.m_pNetWorkModeComboBox->isVisibleTo(pDialog));
    // Has to be read before Save, as afterwards the device holds only the new record.
    const auto before = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    f.m_plineEdit_HttpPort->setText("8080");
    f.m_plineEdit_Multicast->setText("239.1.2.3");
    QStringList questions;
    // The driver must exist before Save, because a modal box holds up the code that opened it.
    // Returning false leaves a window that is not the warning box alone; cancelling the box
    // declines the reboot, so the simulated camera stays up for the reads below.
    CModalDriver driver([&questions](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        if (pBox == nullptr)
            return false;
        questions << pBox->GetText();
        pBox->CancelButton()->click();
        return true;
    });
    ASSERT_TRUE(Save());
    // The question may appear only after Save has returned, hence the wait.
    ASSERT_TRUE(WaitUntil([&] { return !questions.isEmpty(); }, 5000));
    EXPECT_TRUE(questions.first().contains("reboot now?")) << questions.first().toStdString();
    const auto after = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    EXPECT_EQ(U16(after.data(), NetRecord::kHttpPort), 8080);
    EXPECT_EQ(IPv4(after.data(), NetRecord::kMulticast), "239.1.2.3");
    // The port is a two-byte number and the multicast address a 16-byte field, all of which may
    // change when a new address is written.
    ExpectChangedOnly(before, after, {{NetRecord::kHttpPort, 2}, {NetRecord::kMulticast, 16}});
}

// With two ports in separate use the settings live in the multi-address record, one entry for each
// port, and the port numbers travel there as well instead of in the single network record.
TEST_F(DeviceConfigPagesTest, TwoPortRecorderWritesItsPortsInTheMultiAddressRecord)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    CDeviceConfigForm& f = pDialog->Form();
    EXPECT_EQ(f.m_pNetWorkModeComboBox->currentIndex(), 2);
    // The second port's column applies even while another tab is on screen.
    f.tabWidget->setCurrentIndex(1);
    // A copy of the record that must not be written, to be compared after the save.
    const auto net = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    const auto before = Stored<MultiNetRecord::kBytes>(DeviceRecord::MultiNetwork);
    // This field belongs to the second port, which is Entry(1) of the record.
    f.m_plineEdit_MTU_6->setText("1400");
    f.m_plineEdit_HttpPort->setText("8081");
    ASSERT_TRUE(Save());
    const auto after = Stored<MultiNetRecord::kBytes>(DeviceRecord::MultiNetwork);
    EXPECT_EQ(U16(after.data(), MultiNetRecord::Entry(1) + NicEntry::kMtu), 1400);
    EXPECT_EQ(U16(after.data(), MultiNetRecord::kHttpPort), 8081);
    ExpectChangedOnly(before, after,
                      {{MultiNetRecord::Entry(1) + NicEntry::kMtu, 2}, {MultiNetRecord::kHttpPort, 2}});
    // In "Multiple Settings" the single-port record is not sent.
    EXPECT_EQ(Stored<NetRecord::kBytes>(DeviceRecord::Network), net);

    // A second port's MTU out of range stops the save, whichever tab is shown.
    f.m_plineEdit_MTU_6->setText("100");
    // Save() is true here although the value is refused, so its result says nothing about a write.
    // The proof is the device still holding 1400 from the first save, and the dialog having gone
    // back to tab 0.
    ASSERT_TRUE(Save());
    EXPECT_EQ(f.tabWidget->currentIndex(), 0);
    EXPECT_EQ(U16(Stored<MultiNetRecord::kBytes>(DeviceRecord::MultiNetwork).data(),
                  MultiNetRecord::Entry(1) + NicEntry::kMtu),
              1400);
}

TEST_F(DeviceConfigPagesTest, AlarmInputNameReachesTheClientOnlyWhenTheDeviceTookIt)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    CDeviceConfigForm& f = pDialog->Form();
    // The first input of the first IP camera: number 32, its source the camera's address.
    const int item = f.m_pcomboBox_AlarmIn->findData(32);
    // An input is looked up by its number, as its row depends on how many inputs of its own the
    // device has.
    ASSERT_GE(item, 0);
    EXPECT_TRUE(f.m_pcomboBox_AlarmIn->itemText(item).startsWith("D1<-"));
    f.m_pcomboBox_AlarmIn->setCurrentIndex(item);
    EXPECT_NE(f.m_plineEdit_AlarmInIP->text(), "Local");

    // Refused: nothing of it on the client, the summary names the family.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "set:1025", DLK_ERR_NO_RIGHT, 1));
    // The fault set above is for one call only: the first save meets it and the second, further
    // down, goes through. The blanks around the name are there to be cut off.
    f.m_plineEdit_AlarmInName->setText("  Back door ");
    // Taken before the save, so that EventTexts can be asked for at least one row more than there
    // was.
    const int eventsBefore = m_pEvents->rowCount();
    const auto before = Raw<AlarmInBlock::kBytes>(1024, 32);
    ASSERT_TRUE(Save());
    // The client's input must not take a name that the device refused, or the two would disagree
    // until the next read.
    EXPECT_TRUE(pDialog->LastSaveReport().renamedInputs.empty());
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    // The device's reason follows the items.
    EXPECT_EQ(events.first().toStdString(), "DVR-H Save failed! Error item:Alarm In. Error code is 2. (No "
                                            "privilege. The registered user has no permission "
                                            "to perform the current operation of the device.)");
    EXPECT_EQ(Raw<AlarmInBlock::kBytes>(1024, 32), before);

    // Taken: the device's record and the client's input have the name.
    ASSERT_TRUE(Save());
    // Nothing was typed again between the two saves. That the name arrives now shows that a
    // refused edit stays pending and is sent with the next save.
    const auto after = Raw<AlarmInBlock::kBytes>(1024, 32);
    EXPECT_EQ(Text(after.data(), AlarmInBlock::kName, 32), "Back door");
    ExpectChangedOnly(before, after, {{AlarmInBlock::kName, 32}});
    // The client's own input takes the name the device took.
    const std::vector<std::pair<int, std::string>> renamed{{32, "Back door"}};
    EXPECT_EQ(pDialog->LastSaveReport().renamedInputs, renamed);
}

// The operator draws a template of the alarm kind and arms an input and an output with it:
// saved and read again, each schedule names that template again.
TEST_F(DeviceConfigPagesTest, AnAlarmTemplateTheOperatorMadeIsFoundAgainAfterARead)
{
    // Made before the dialog opens, so that the schedules are matched against the templates this
    // test edits.
    VanticTest::CTemplatesInUse templates(m_ui, m_context.Context());
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    CDeviceConfigForm& f = pDialog->Form();
    // The first run of the editor makes the template (its third, Monday 04:00 to 12:00 as
    // drawn); every run then takes it.
    bool made = false;
    QString chosen;
    // Handles each run of the schedule editor. The dialog opens it twice, once for the input and
    // once for the output; the drawing is done in the first run and both runs select the same
    // template.
    const auto choose = [&](QWidget* pModal) {
        auto* pEditor = qobject_cast<ScheduleWidget*>(pModal);
        if (pEditor == nullptr)
            return false;
        pEditor->TemplateButtons()[2]->OnSetSelected();
        if (!made) {
            pEditor->EditTemplateButton()->click();
            QWidget* pRow = pEditor->Frame()->View(0)->viewport();
            // The row stands for a whole day, so positions turn into hours: width / 6 is 24 / 6 =
            // 04:00 and width / 2 is 12:00.
            const int width = pRow->width();
            QTest::mousePress(pRow, Qt::LeftButton, {}, QPoint(width / 6, 5));
            // Moves between press and release make it a drag; the segment runs from where the
            // button went down to where it came up.
            QTest::mouseMove(pRow, QPoint(width / 3, 5));
            QTest::mouseMove(pRow, QPoint(width / 2, 5));
            QTest::mouseRelease(pRow, Qt::LeftButton, {}, QPoint(width / 2, 5));
            // In the first run Confirm is clicked twice: here for the drawn template, and again
            // below to take the selected one.
            pEditor->ConfirmButton()->click();
            made = true;
        }
        // The name is read before the last Confirm, while the editor is still open with its
        // selection.
        chosen = pEditor->GetCheckedTemplateName();
        pEditor->ConfirmButton()->click();
        return true;
    };
    {
        // This driver lives only in the inner block. The save below needs another one that answers
        // its questions with no.
        CModalDriver driver(choose);
        f.m_pcheckBox_AlarmInEnable->setChecked(true);
        pDialog->OnShowAlarmInSchedule();
        pDialog->OnShowAlarmOutSchedule();
    }
    ASSERT_TRUE(made);
    const QString inputShown = f.m_pComboboxAlarmInSchedule->currentText();
    const QString outputShown = f.m_pComboboxAlarmOutSchedule->currentText();
    EXPECT_EQ(outputShown.toStdString(), chosen.toStdString());
    {
        CModalDriver driver(Answer(false));
        ASSERT_TRUE(Save());
    }
    // Both writes must have succeeded before the dialog is opened again, or the comparison would
    // be made with the device's former schedules.
    ASSERT_EQ(pDialog->LastSaveReport().results.alarmOut, 0);
    ASSERT_EQ(pDialog->LastSaveReport().results.alarmIn, 0);

    // The dialog is destroyed and a new one opened, so the names below come from schedules read
    // from the device and not from what the first dialog remembered.
    m_pDialog.reset();
    pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    EXPECT_EQ(pDialog->Form().m_pComboboxAlarmInSchedule->currentText().toStdString(),
              inputShown.toStdString());
    EXPECT_EQ(pDialog->Form().m_pComboboxAlarmOutSchedule->currentText().toStdString(),
              outputShown.toStdString());
    // A schedule that fits no template would be shown as "Custom" both before and after the read.
    // The equal names above would then pass without any template having been found.
    EXPECT_NE(outputShown.toStdString(), "Custom");
}

// An IP camera's day holds four segments: an input whose schedule is a longer template's
// first four is shown under that template's name.
TEST_F(DeviceConfigPagesTest, AnIpCamerasScheduleNamesTheTemplateItsFourSegmentsBegin)
{
    VanticTest::CTemplatesInUse templates(m_ui, m_context.Context());
    CRecordScheduleStore& store = templates.Store();
    // The alarm templates start at 44: the fourth is the one edited.
    ASSERT_TRUE(StoreLongMondayTemplate(store, 44 + 3, 7));
    // Logs in without opening the dialog, because the device's input has to be prepared before the
    // dialog reads it.
    const int userID = LoginSite("IPC-E");
    ASSERT_GE(userID, 0);
    AlarmPortBlocks inputs;
    ASSERT_EQ(CDeviceConfigAccess::ReadAlarmInputs(userID, inputs), 0);
    ASSERT_FALSE(inputs.ports.empty());
    // A reference into the blocks that were read: the schedule is changed in place and the same
    // bytes are then written back, with the rest of the input as the device had it.
    std::vector<std::uint8_t>& input = inputs.ports[0];
    ASSERT_EQ(input.size(), AlarmInBlock::kBytes);
    // Takes the distances between days and between segments from the device's layout, so the four
    // segments land where this record keeps them.
    WriteFourOfTheLongMonday(input.data() + AlarmInBlock::kSchedule, Schedule::kDayBytes,
                             Schedule::kSegmentBytes);
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::AlarmInput, 0, input.data(),
                                         input.size()),
              0);

    // Opened only now, so that its first read already finds the four segments.
    CDeviceConfig* pDialog = OpenFor(userID);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    // Template 44 + 3 is the fourth alarm template. The device cannot hold the rest of its
    // segments, so comparing the full template with the record would find no match and the page
    // would not name it.
    EXPECT_EQ(pDialog->Form().m_pComboboxAlarmInSchedule->currentText().toStdString(),
              "Template 4");
}

TEST_F(DeviceConfigPagesTest, AuxiliaryAlarmsShowAndStoreTheFirstEntryOfTheirKind)
{
    // Two PIR entries: the page works on the first one only.
    const int userID = LoginSite("NVR-C");
    // The second entry is written to the device before the dialog opens, so the page has both to
    // choose from when it reads the record.
    ASSERT_GE(userID, 0);
    auto aux = Stored<AuxAlarm::kBytes>(DeviceRecord::AuxAlarm);
    // Entry 5 gets the same kind, 1, as entry 0, which makes the order of the entries the only
    // thing that tells them apart.
    const std::size_t second = AuxAlarm::Entry(5);
    SetU8(aux.data(), second + AuxAlarm::kKind, 1);
    SetText(aux.data(), second + AuxAlarm::kRecord + AuxAlarm::kRecordName, 32, "Second PIR");
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::AuxAlarm, 0, aux), 0);

    CDeviceConfig* pDialog = OpenFor(userID);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ALARM));
    CDeviceConfigForm& f = pDialog->Form();
    // The selector is set by the kind's code, so the test does not depend on the order in which
    // the kinds are listed.
    f.m_pcomboBox_AlarmType->setCurrentIndex(f.m_pcomboBox_AlarmType->findData(1));
    EXPECT_EQ(f.m_plineEdit_AlarmName->text(), "PIR Lobby");
    f.m_plineEdit_AlarmName->setText("PIR Hall");
    ASSERT_TRUE(Save());
    const auto after = Stored<AuxAlarm::kBytes>(DeviceRecord::AuxAlarm);
    EXPECT_EQ(Text(after.data(), AuxAlarm::Entry(0) + AuxAlarm::kRecord + AuxAlarm::kRecordName, 32),
              "PIR Hall");
    // The second entry of the kind still has its own name: the edit was not spread over every
    // entry with kind 1.
    EXPECT_EQ(Text(after.data(), second + AuxAlarm::kRecord + AuxAlarm::kRecordName, 32),
              "Second PIR");
}

// The record holds more than the page can show. A save that built the mask and the switches from
// the controls alone would clear the rest, so the shown bits have to be changed within the stored
// record.
TEST_F(DeviceConfigPagesTest, ExceptionPageKeepsTheBitsAndSwitchesItDoesNotShow)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    auto table = Stored<ExceptionTable::kBytes>(DeviceRecord::Exceptions);
    const std::size_t full = ExceptionTable::Entry(0);
    // 0x0A is 0x08 and 0x02, the two boxes found checked below; 0x100 is a bit for which the page
    // has no box.
    SetU32(table.data(), full + ExceptionTable::kMask, 0x0A | 0x100);
    // A switch of an IP output the page does not list.
    SetU8(table.data(), full + ExceptionTable::kOutputs + 40, 1);
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::Exceptions, 0, table), 0);

    CDeviceConfig* pDialog = OpenFor(userID);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_EXCEPTION));
    CDeviceConfigForm& f = pDialog->Form();
    EXPECT_TRUE(f.m_pExceptioncheckBox_Audio->isChecked());
    EXPECT_TRUE(f.m_pExceptioncheckBox_Alarmout->isChecked());
    // The tree of outputs can be used because the alarm output box is checked.
    EXPECT_TRUE(f.m_pAnalogTreeView->isEnabled());
    f.m_pExceptioncheckBox_Audio->setChecked(false);
    f.m_pExceptioncheckBox_Email->setChecked(true);
    ASSERT_TRUE(Save());
    const auto after = Stored<ExceptionTable::kBytes>(DeviceRecord::Exceptions);
    // From 0x10A, unchecking Audio takes away 0x02 and checking Email adds 0x10, which gives 0x118
    // with 0x08 and 0x100 as they were.
    EXPECT_EQ(U32(after.data(), full + ExceptionTable::kMask), 0x08u | 0x10u | 0x100u);
    EXPECT_EQ(U8(after.data(), full + ExceptionTable::kOutputs + 40), 1);
    // The table as it was written above serves as the copy before the save. Only the four bytes of
    // the mask may differ, so no output switch has moved.
    ExpectChangedOnly(table, after, {{full + ExceptionTable::kMask, 4}});
}

TEST_F(DeviceConfigPagesTest, UsersAreDeletedByTheAdministratorAndAnOperatorSeesOnlyItself)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_USER));
    CDeviceConfigForm& f = pDialog->Form();
    CTableView* table = f.m_pUserTreeView;
    ASSERT_EQ(table->RowCount(), 2);
    EXPECT_EQ(table->GetItemText(0, 1), "Administrator");
    EXPECT_EQ(table->GetItemText(1, 1), "Operator");
    // The buttons follow the selected row, so each check of them needs its row selected first.
    table->setCurrentIndex(table->GetIndex(0, 0));
    EXPECT_FALSE(f.m_pUserRemoveBtn->isEnabled()); // "admin" stays
    table->setCurrentIndex(table->GetIndex(1, 0));
    EXPECT_TRUE(f.m_pUserRemoveBtn->isEnabled());
    EXPECT_TRUE(f.m_pUserAddBtn->isEnabled());

    // Answers yes to the question whether to delete. It has to be in place before the call, which
    // waits for that answer.
    CModalDriver driver(Answer(true));
    pDialog->DeleteRemoteUser();
    EXPECT_EQ(table->RowCount(), 1);
    // Read after the deletion and before the save. The row has already gone from the page, but the
    // device still holds the account, and the comparison at the end shows it cleared by the save.
    const auto before = Stored<UserTable::kBytes>(DeviceRecord::Users);
    ASSERT_TRUE(Save());
    const auto after = Stored<UserTable::kBytes>(DeviceRecord::Users);
    const std::size_t entry = UserTable::Entry(1);
    EXPECT_EQ(Text(after.data(), entry + UserTable::kName, 32), "");
    EXPECT_EQ(IPv4(after.data(), entry + UserTable::kAddress), "0.0.0.0");
    // The whole entry may change, as removal clears all of it; entry 0 and the entries behind must
    // stay.
    ExpectChangedOnly(before, after, {{entry, UserTable::kEntryBytes}});
}

TEST_F(DeviceConfigPagesTest, AnOperatorAccountSeesItselfAndMayNotSave)
{
    // The recorder added with its operator account.
    m_hDevice = DeviceMgr()->AddByAddress("DVR-view", "127.0.0.1", Port("DVR-H"), "viewer",
                                          "viewer1", "");
    // The handle now stands for the same recorder under another name and account, and everything
    // the fixture does with m_hDevice from here on uses that login.
    ASSERT_FALSE(m_hDevice.Empty());
    ASSERT_TRUE(m_hDevice->Login());
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_USER));
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_EQ(f.m_pUserTreeView->RowCount(), 1);
    EXPECT_EQ(f.m_pUserTreeView->GetItemText(0, 0), "viewer");
    EXPECT_FALSE(f.m_pUserRemoveBtn->isEnabled());
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    f.m_plineEdit_DeviceName->setText("Not mine");
    const int eventsBefore = m_pEvents->rowCount();
    // Counts the calls that reached the simulated device. The number must not rise: the client
    // refuses the save by itself instead of sending it and being turned down.
    const int writes = Calls("DVR-H", "set:1101");
    ASSERT_TRUE(Save());
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), "DVR-view Save failed, Reason:No privilege.");
    // Save() was true although nothing was sent, so the unchanged count is what proves the
    // refusal.
    EXPECT_EQ(Calls("DVR-H", "set:1101"), writes);
}

TEST_F(DeviceConfigPagesTest, StorageModeChosenOnTheDiskPageIsSavedFromAnotherPage)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& f = pDialog->Form();
    EXPECT_EQ(f.m_pHDDTreeView->RowCount(), 2);
    // The mode is picked by its code, and the page is then left without saving. The edit has to
    // survive the change of page.
    Choose(f.m_pcomboBox_StorageMode, 1);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    // Read while the edit is still pending, so it holds the former mode.
    const auto before = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    QStringList questions;
    // Changing the mode leads to a question after the save. It is cancelled, and its text is kept
    // only to show that it came.
    CModalDriver driver([&questions](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        if (pBox == nullptr)
            return false;
        questions << pBox->GetText();
        pBox->CancelButton()->click();
        return true;
    });
    ASSERT_TRUE(Save());
    const auto after = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    EXPECT_EQ(U8(after.data(), DeviceParams::kStorageMode), 1);
    // Both pages belong to the same record of device parameters, so this also shows that saving
    // from General sends no other field changed.
    ExpectChangedOnly(before, after, {{DeviceParams::kStorageMode, 1}});
    ASSERT_TRUE(WaitUntil([&] { return !questions.isEmpty(); }, 5000));
}

// Edits on three pages go out with one Save. Each record is copied before its edit and compared on
// its own, so an edit that spilled into another page's record would be seen.
TEST_F(DeviceConfigPagesTest, SerialZeroChannelAndChannelPagesRoundTrip)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    // Stays for the whole test and answers no to whatever the dialog asks.
    CModalDriver driver(Answer(false));

    // Other: the serial settings are off screen but still travel.
    ASSERT_TRUE(Visit(DEVICE_PAGE_OTHER));
    // A single tab is left, without the serial settings. The selector still exists and is set
    // directly below.
    EXPECT_EQ(f.m_pTabWidgetOther->count(), 1);
    const auto rs232 = Stored<RS232Record::kBytes>(DeviceRecord::RS232);
    Choose(f.m_pcomboBox_bps, 14);
    // Zero channel.
    ASSERT_TRUE(Visit(DEVICE_PAGE_ZERO_CHANNEL));
    const auto zero = Stored<48>(DeviceRecord::ZeroChannel);
    EXPECT_EQ(f.m_pcomboBox_zero_bitrate->currentData().toInt(), 23);
    Choose(f.m_pcomboBox_zero_bitrate, 19);
    // Channels: camera 2 off.
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    EXPECT_EQ(f.m_pAnalogView->count(), 16);
    EXPECT_EQ(f.m_pDigitalView->count(), 16);
    const auto ip = Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40);
    // Row 1 is camera 2. The button reads "Disable" because the camera is on, and SetAnalogChannel
    // turns the state of the current row around, so a camera that was off would be switched on
    // instead.
    f.m_pAnalogView->setCurrentRow(1);
    EXPECT_EQ(f.m_pAnalogChannelBtn->text(), "Disable");
    pDialog->SetAnalogChannel();

    ASSERT_TRUE(Save());
    const auto rs232After = Stored<RS232Record::kBytes>(DeviceRecord::RS232);
    EXPECT_EQ(U32(rs232After.data(), RS232Record::Port(0) + RS232Record::kBaud), 14u);
    ExpectChangedOnly(rs232, rs232After, {{RS232Record::Port(0) + RS232Record::kBaud, 4}});
    const auto zeroAfter = Stored<48>(DeviceRecord::ZeroChannel);
    ExpectChangedOnly(zero, zeroAfter, {{ZeroChannelRecord::kBitrate, 4}});
    const auto ipAfter = Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40);
    // Camera 2 is the byte at kAnalogEnable + 1, and it is the only byte of the IP record allowed
    // to change.
    EXPECT_EQ(U8(ipAfter.data(), IPParams::kAnalogEnable + 1), 0);
    ExpectChangedOnly(ip, ipAfter, {{IPParams::kAnalogEnable + 1, 1}});
    // Switching analog channels restarts the device: no question, a notice.
    EXPECT_TRUE(pDialog->LastSaveReport().rebooting);
}

// Camera changes wait in two queues until the page is refreshed or saved. The test fills the
// queues, deletes another channel and refreshes, then asks the device what arrived and how often.
TEST_F(DeviceConfigPagesTest, DeletingAnIPChannelAndRefreshSendTheQueuedCameraChanges)
{
    CDeviceConfig* pDialog = Open("NVR-C");
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    ASSERT_EQ(f.m_pDigitalView->count(), 4);
    // Changes queued as the camera dialogs leave them; the camera checks the old password.
    ConfigBlock<IPCPasswordRecord::kBytes> password{};
    SetText(password.data(), IPCPasswordRecord::kOld, 16, "demo12345");
    SetText(password.data(), IPCPasswordRecord::kNew, 16, "newpass1");
    // Keyed by the channel's index in the list: the password waits for index 1 and the address for
    // index 2.
    pDialog->Data().ipcPasswordQueue[1] = password;
    ConfigBlock<IPCNetRecord::kBytes> address{};
    SetIPv4(address.data(), IPCNetRecord::kAddress, "10.1.2.3");
    pDialog->Data().ipcNetQueue[2] = address;

    CModalDriver driver(Answer(true));
    // The deleted channel is index 3, which has nothing queued, so both waiting changes must
    // outlive the deletion.
    f.m_pDigitalView->setCurrentRow(3);
    pDialog->DeleteIPC();
    EXPECT_EQ(f.m_pDigitalView->count(), 3);
    const int passwords = Calls("NVR-C", "set:6008");
    // The refresh sends the queues and then reads the channels anew. It works in the background,
    // so nothing may be checked before WaitIdle.
    pDialog->OnRefreshCamera();
    ASSERT_TRUE(WaitIdle());
    // Each went once, to the camera behind the channel: the first digital channel plus its index.
    EXPECT_EQ(Calls("NVR-C", "set:6008"), passwords + 1);
    ConfigBlock<IPCPasswordRecord::kBytes> sent{};
    std::uint32_t returned = 0;
    // Digital channels start at 33 on this device: index 1 is asked for as 34, and index 2 below
    // as 35. The device's answer is read directly, past the dialog's own data.
    ASSERT_NE(DLK_GetDVRConfig(m_hDevice->GetUserID(), 6008, 34, sent.data(), sent.size(), &returned), 0);
    EXPECT_EQ(Text(sent.data(), IPCPasswordRecord::kNew, 16), "newpass1");
    ConfigBlock<IPCNetRecord::kBytes> moved{};
    ASSERT_NE(DLK_GetDVRConfig(m_hDevice->GetUserID(), 6012, 35, moved.data(), moved.size(), &returned), 0);
    EXPECT_EQ(IPv4(moved.data(), IPCNetRecord::kAddress), "10.1.2.3");
    // Both queues have to be empty once sent. A password left here would go out again with an old
    // password the camera no longer accepts.
    EXPECT_TRUE(pDialog->Data().ipcPasswordQueue.empty());
    EXPECT_TRUE(pDialog->Data().ipcNetQueue.empty());
    // The deleted channel is gone on the device too, and the list shows the device's state.
    const auto ip = Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40);
    EXPECT_EQ(U8(ip.data(), IPParams::Source(3) + IPParams::kSourceDevice), 0);
    EXPECT_EQ(f.m_pDigitalView->count(), 3);
    // A second refresh with empty queues; the count of password calls must stay where it was.
    pDialog->OnRefreshCamera();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Calls("NVR-C", "set:6008"), passwords + 1);
}

TEST_F(DeviceConfigPagesTest, AFailedIPChannelWriteIsAnnouncedAsChannels)
{
    // A name beyond ASCII, as the client stores its names.
    const std::string kName = "Hall \xe5\xa4\xa7\xe5\x8e\x85 NVR";
    // Lists the same recorder under this name, so that the message can be compared with the name
    // exactly as the client keeps it.
    m_hDevice = ListDevice(kName, "NVR-C");
    ASSERT_TRUE(!m_hDevice.Empty() && m_hDevice->Login());
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    CModalDriver driver(Answer(true));
    f.m_pDigitalView->setCurrentRow(0);
    // The deletion gives the save something to write in the IP channel record. Without it the
    // fault set next would never be met.
    pDialog->DeleteIPC();
    ASSERT_TRUE(Site().Simulator().SetFault("NVR-C", "set:1063", DLK_ERR_NO_RIGHT, 1));
    const int eventsBefore = m_pEvents->rowCount();
    ASSERT_TRUE(Save());
    // Waits for at least two new rows. The newest come first, so the leading size - eventsBefore
    // texts belong to this save; taking only those keeps older messages out of the count.
    const QStringList events = EventTexts(eventsBefore + 2);
    // Announced once.
    EXPECT_EQ(events.mid(0, events.size() - eventsBefore).filter("Error item:Channels").size(), 1)
        << events.join("|").toStdString();
    // The client's own name of the device, as it stores it, leads the message.
    EXPECT_TRUE(events.first().startsWith(QString::fromStdString(kName) + " Save failed!"))
        << events.first().toStdString();
}

// A selector with no current item has no code to give. Writing some default in its place would
// change the device without the user having chosen anything, so the stored code is kept.
TEST_F(DeviceConfigPagesTest, ASelectorWithoutACurrentItemKeepsTheStoredCode)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    auto zero = Stored<48>(DeviceRecord::ZeroChannel);
    // Written to the device before the dialog opens, so that the page meets the unknown code in
    // its first read.
    SetU32(zero.data(), ZeroChannelRecord::kBitrate, 40); // no list entry has it
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::ZeroChannel, 0, zero), 0);
    CDeviceConfig* pDialog = OpenFor(userID);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_ZERO_CHANNEL));
    EXPECT_EQ(pDialog->Form().m_pcomboBox_zero_bitrate->currentIndex(), -1);
    ASSERT_TRUE(Save());
    // Not even an unchanged record is sent: the working copy still equals the one read, so the
    // save has nothing to write.
    EXPECT_EQ(pDialog->LastSaveReport().writes, 0);
    EXPECT_EQ(U32(Stored<48>(DeviceRecord::ZeroChannel).data(), ZeroChannelRecord::kBitrate),
              40u);
}

} // namespace

// A page that could not be read has no values of the device to show. If it were saved, its empty
// fields would overwrite the record, so it is disabled and left out of both the checks and the
// writes.
TEST_F(DeviceConfigPagesTest, APageWhoseReadFailedSaysWhyIsNeitherCheckedNorSavedAndReadsAgain)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    const auto net = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    // Set before the visit, because the page is read when it is first shown. It refuses one read
    // only, which lets the later Read again succeed.
    ASSERT_TRUE(Site().Simulator().SetFault("IPC-E", "get:1000", DLK_ERR_NO_RIGHT, 1));
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    EXPECT_FALSE(pDialog->IsPageRead(DEVICE_PAGE_NETWORK));
    EXPECT_TRUE(pDialog->ReadNotice()->Text().startsWith(
        "The settings of this page could not be read from the device."))
        << pDialog->ReadNotice()->Text().toStdString();
    EXPECT_FALSE(f.page_Network->isEnabled());
    EXPECT_FALSE(f.m_pSaveBtn->isEnabled());

    // Another page saves: the unread one stops nothing and is not written.
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    // The save button follows the page on show: it was off on the unread page and is on again
    // here.
    EXPECT_TRUE(f.m_pSaveBtn->isEnabled());
    EXPECT_TRUE(pDialog->ReadNotice()->Text().isEmpty());
    f.m_plineEdit_DeviceName->setText("Gate camera");
    const int writes = Calls("IPC-E", "set:1001");
    ASSERT_TRUE(Save());
    // One write in all, the device parameters. The empty network fields neither stopped the save
    // by failing a check nor produced a second write.
    EXPECT_EQ(pDialog->LastSaveReport().writes, 1);
    EXPECT_EQ(pDialog->LastSaveReport().results.general, 0);
    EXPECT_EQ(Calls("IPC-E", "set:1001"), writes);
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, 32),
              "Gate camera");
    EXPECT_EQ(Stored<NetRecord::kBytes>(DeviceRecord::Network), net);

    // Read again: the page shows the device's record and saves it.
    ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
    // The fault is used up by now, so this read is answered. It runs in the background and is
    // waited for.
    pDialog->ReadNotice()->ReadAgainButton()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(pDialog->IsPageRead(DEVICE_PAGE_NETWORK));
    EXPECT_TRUE(pDialog->ReadNotice()->Text().isEmpty());
    EXPECT_TRUE(f.page_Network->isEnabled());
    EXPECT_TRUE(f.m_pSaveBtn->isEnabled());
    EXPECT_EQ(f.m_plineEdit_HttpPort->text(), "80");
}

// The Channels page is the IP-channel record's, read with the opening: without it the page
// says why and reads it again; a device that knows only the older record shows that
// record's cameras without offering an edit.
TEST_F(DeviceConfigPagesTest, TheChannelsPageHoldsOnlyWhatTheIPChannelRecordAnswered)
{
    // The older record has to be in the device before the dialog opens, so the login comes first
    // and the dialog only after the faults are set.
    ASSERT_GE(LoginSite("DVR-H"), 0);
    const int userID = m_hDevice->GetUserID();
    // The older record names IP cameras 1 and 3.
    ConfigBlock<IPParamsV31::kBytes> older{};
    // Links count from 0 and cameras from 1: links 0 and 2 are IP cameras 1 and 3. The gap shows
    // whether names follow the link or the row.
    for (int link : {0, 2})
        SetU8(older.data(), IPParamsV31::kLinks + IPParamsV31::kLinkBytes * std::size_t(link)
                                + IPParamsV31::kLinkDevice,
              1);
    ASSERT_NE(DLK_SetDVRConfig(userID, 1061, 0, older.data(), std::uint32_t(older.size())), 0);
    // Counted before any dialog is open, so that the check at the end covers every save of this
    // test.
    const int channelWrites = Calls("DVR-H", "set:1063");

    // Refused: the notice with the reason, nothing to edit or save on the page.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:1062", DLK_ERR_NO_RIGHT, -1));
    // With -1 the fault stays until it is cleared, so neither the opening nor the visit to the
    // page can get an answer by trying again.
    CDeviceConfig* pDialog = OpenFor(userID);
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    EXPECT_FALSE(pDialog->IsPageRead(DEVICE_PAGE_CHANNELS));
    EXPECT_TRUE(pDialog->ReadNotice()->Text().startsWith(
        "The settings of this page could not be read from the device."))
        << pDialog->ReadNotice()->Text().toStdString();
    EXPECT_FALSE(f.page_Channels->isEnabled());
    EXPECT_FALSE(f.m_pSaveBtn->isEnabled());
    // Read again once the device answers: its cameras as it holds them, to edit.
    Site().Simulator().ClearFaults("DVR-H");
    // The page is usable only after this read. It then lists 16 digital channels from the current
    // record and not the two of the older one.
    pDialog->ReadNotice()->ReadAgainButton()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(pDialog->IsPageRead(DEVICE_PAGE_CHANNELS));
    EXPECT_TRUE(f.page_Channels->isEnabled());
    EXPECT_TRUE(f.m_pDigitalAddBtn->isEnabled());
    EXPECT_EQ(f.m_pDigitalView->count(), 16);
    f.m_pAnalogView->setCurrentRow(1);
    EXPECT_EQ(f.m_pAnalogChannelBtn->text(), "Disable");
    m_pDialog.reset();

    // A device that does not know the record: the older one's cameras, shown only.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:1062", 23, -1));
    // The error differs from the refusal above and so does the result: this time the page counts
    // as read and shows no notice, but offers nothing to edit.
    pDialog = OpenFor(userID);
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& g = pDialog->Form();
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    EXPECT_TRUE(pDialog->IsPageRead(DEVICE_PAGE_CHANNELS));
    EXPECT_TRUE(pDialog->ReadNotice()->Text().isEmpty());
    // Two linked cameras make two rows. The second one is named after its link, 2 + 1 = 03, and
    // not after its row.
    ASSERT_EQ(g.m_pDigitalView->count(), 2);
    EXPECT_EQ(g.m_pDigitalView->item(1)->text(), "IP Camera 03");
    EXPECT_EQ(g.m_pAnalogView->count(), 16);
    EXPECT_FALSE(g.m_pAnalogView->isEnabled());
    EXPECT_FALSE(g.m_pDigitalView->isEnabled());
    EXPECT_FALSE(g.m_pDigitalAddBtn->isEnabled());
    EXPECT_FALSE(g.m_pAnalogChannelBtn->isEnabled());
    EXPECT_FALSE(g.m_pDigitalModifyBtn->isEnabled());
    EXPECT_FALSE(g.m_pDigitalRemBtn->isEnabled());
    EXPECT_TRUE(g.m_pChannelInfoLabel->text().contains("older channel settings"));
    // Called directly, past the disabled button: the method itself must not edit a record that was
    // never read. The save then finds nothing to write.
    pDialog->SetAnalogChannel();
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 0);
    EXPECT_EQ(Calls("DVR-H", "set:1063"), channelWrites);
}

// Without the user table the page cannot tell which accounts exist or which entries are free, so
// adding a user is off as well as saving. The second half moves the open dialog to a new login.
TEST_F(DeviceConfigPagesTest, AnUnreadUserTableKeepsThePageOffAndTheDialogFollowsANewLogin)
{
    ASSERT_GE(LoginSite("DVR-H"), 0);
    // The fault refuses two reads of the table. Both are used up before Read again is clicked, or
    // that read would be refused as well.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:1006", DLK_ERR_NO_RIGHT, 2));
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    ASSERT_TRUE(Visit(DEVICE_PAGE_USER));
    EXPECT_FALSE(pDialog->IsPageRead(DEVICE_PAGE_USER));
    EXPECT_FALSE(pDialog->ReadNotice()->Text().isEmpty());
    EXPECT_FALSE(f.m_pUserAddBtn->isEnabled());
    EXPECT_FALSE(f.m_pSaveBtn->isEnabled());

    // The device logs in again: the dialog's reads and saves use the new login.
    const int before = m_hDevice->GetUserID();
    // Ends the login the dialog was opened with, so a user ID kept from then no longer belongs to
    // a session.
    m_hDevice->Logout();
    ASSERT_TRUE(m_hDevice->Login());
    ASSERT_NE(m_hDevice->GetUserID(), before);
    // The new login must have another ID, as asserted just before; with the same one, a dialog
    // still using the old value would pass.
    pDialog->ReadNotice()->ReadAgainButton()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(pDialog->IsPageRead(DEVICE_PAGE_USER));
    EXPECT_TRUE(f.m_pUserAddBtn->isEnabled());
    EXPECT_EQ(pDialog->UserID(), m_hDevice->GetUserID());
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    f.m_plineEdit_DeviceName->setText("Lobby");
    // Shows that saves use the new login too, and not only the reads: the result is 0 and the
    // device holds the new name.
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().results.general, 0);
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, 32),
              "Lobby");
}
