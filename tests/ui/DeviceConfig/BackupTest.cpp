// Backups onto a disk of the device: what the dialogs decide on their own, the log backup
// opened from the disk page of a simulated recorder, and record files copied, followed,
// stopped and refused.
#include "DeviceConfigFixture.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/RemoteConfigDialogs/BackupEdit.h"
#include "ui/RemoteConfigDialogs/DeviceLogBackup.h"
#include "ui/RemoteConfigDialogs/RemoteBackup.h"
#include "ui_DeviceLogBackup.h"
#include "ui_RemoteBackup.h"

#include "module/InfoMgr/CapabilitySet/BackupAccess.h"

#include <QComboBox>
#include <QProgressBar>

using namespace VanticTest;
using namespace Vantic;

namespace BackupSuite {

TEST(BackupEdit, StatesSpaceAndRefusals)
{
    using Poll = CBackupEdit::Poll;
    // The edges matter: 99 is still a percentage, 100 completes and 101 is already abnormal. 250
    // and 450 must leave things unchanged, although 400 and 500 near them are abnormal.
    const std::pair<std::uint32_t, Poll> states[] = {
        {0, Poll::Percent},      {99, Poll::Percent},    {100, Poll::Complete},
        {101, Poll::Abnormal},   {250, Poll::Unchanged}, {400, Poll::Abnormal},
        {450, Poll::Unchanged},  {500, Poll::Abnormal},  {0xFFFFFFFF, Poll::Abnormal}};
    for (const auto& [state, poll] : states)
        EXPECT_EQ(CBackupEdit::Classify(state), poll) << state;

    // The first argument tells whether the size is already in MB. If not, it is divided by 1024:
    // 900 gives 0.879, shown as 0.88. 5 gives 0.0049, which plain rounding would show as 0.00, yet
    // 0.01 is expected.
    EXPECT_EQ(CBackupEdit::RequiredText(true, 1000), "Space required for backup:1000MB");
    EXPECT_EQ(CBackupEdit::RequiredText(false, 900), "Space required for backup:0.88MB");
    EXPECT_EQ(CBackupEdit::RequiredText(false, 5), "Space required for backup:0.01MB");
    // The question comes when the size reaches the free space, not just when it exceeds it: 500
    // against 500 asks, 499 does not. A size not given in MB counts in whole MB here, so 900 is 0
    // and stays below 1.
    EXPECT_TRUE(CBackupEdit::AsksFirst(true, 500, 500));
    EXPECT_FALSE(CBackupEdit::AsksFirst(true, 499, 500));
    EXPECT_FALSE(CBackupEdit::AsksFirst(false, 900, 1)); // 0 MB

    EXPECT_EQ(CBackupEdit::FileStartRefusal(90).text, "File backup in progress.");
    EXPECT_FALSE(CBackupEdit::FileStartRefusal(90).event);
    EXPECT_TRUE(CBackupEdit::FileStartRefusal(60).event);
    EXPECT_EQ(CBackupEdit::FileStartRefusal(7).text, "Failed to backup files!");
    EXPECT_EQ(CBackupEdit::LogStartRefusal(510).caption, "Information");
    EXPECT_EQ(CBackupEdit::LogStartRefusal(506).text, "Backup device not exist");
}

class BackupTest : public CDeviceConfigTest
{
protected:
    // Looks the device up by name in the simulator's status. Without a match the object is empty
    // and its backupsRunning reads as 0, so a wrong name would look like a device with nothing
    // running.
    static QJsonObject DeviceStatus(const char* device)
    {
        const QJsonArray devices = Site().Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            if (entry.toObject().value("name").toString() == QLatin1String(device))
                return entry.toObject();
        }
        return {};
    }

    // Record files as a search would have found them; each carries its own bytes.
    static std::vector<std::uint8_t> Files(int count)
    {
        std::vector<tagRemoteFileRecord> files(static_cast<std::size_t>(count));
        // File 0 starts with the bytes 0, 1, 2 and file 1 with 31, 32, 33, wrapping at 256.
        // Swapped or repeated files therefore change the request that is compared later.
        for (int i = 0; i < count; ++i) {
            for (std::size_t b = 0; b < tagRemoteFileRecord::kBytes; ++b)
                files[std::size_t(i)].bytes[b] = std::uint8_t(i * 31 + b);
        }
        return CBackupAccess::FileRequest(files);
    }

    // Chooses the device's first backup disk once the list is read.
    static bool ChooseDisk(QComboBox* disks)
    {
        // Entry 0 is the "Select backup device" prompt, so two entries mean that at least one disk
        // has arrived. False means the list did not fill within ten seconds.
        if (!WaitUntil([disks] { return disks->count() >= 2; }, 10000))
            return false;
        disks->setCurrentIndex(1);
        return true;
    }

    // Collects the notices from this call on, so call it before the step that should cause one.
    // The connection ends with context, while the shared list stays readable for as long as the
    // caller holds it.
    std::shared_ptr<QStringList> Notices(QObject* context)
    {
        auto pTexts = std::make_shared<QStringList>();
        QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         context, [pTexts](const QString& text) { *pTexts << text; });
        return pTexts;
    }
};

TEST_F(BackupTest, TheLogOfTheCheckedDisksIsCopiedWithItsProgress)
{
    ASSERT_NE(Open("DVR-H"), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& page = m_pDialog->Form();
    ASSERT_TRUE(page.m_pLogBackupBtn->isEnabled());
    CTableView* disks = page.m_pHDDTreeView;
    ASSERT_EQ(disks->GetRowCount(), 2);

    QStringList seen;
    QStringList boxes;
    int maxPercent = 0;
    bool ran = false;
    // Installed before the button is clicked, because the click returns after the modal dialog has
    // closed. The steps inside the dialog therefore have to run from this handler.
    CModalDriver driver([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDeviceLogBackup*>(modal);
        // A message box is not a CDeviceLogBackup and is left to the driver. The ran flag is set
        // before the waits below, so the steps cannot be started a second time.
        if (dialog == nullptr || ran)
            return false;
        ran = true;
        // A timer is not run again inside its own handler: message boxes need their own.
        CModalDriver messages;
        Ui::CDeviceLogBackup& f = dialog->Form();
        // The disk list must have been read before the entries of the combo box are looked at.
        EXPECT_TRUE(WaitUntil([dialog] { return !dialog->IsWaiting(); }, 10000));
        seen << dialog->GetTitle() << f.m_pcomboBoxDisk->itemText(0) << f.m_pcomboBoxDisk->itemText(1);
        f.m_ppushButtonStart->click(); // no disk chosen: told, nothing starts
        EXPECT_FALSE(dialog->IsWaiting());
        EXPECT_TRUE(ChooseDisk(f.m_pcomboBoxDisk));
        seen << f.m_plabelFreeSpace->text();
        f.m_ppushButtonStart->click();
        EXPECT_TRUE(WaitUntil([dialog] { return dialog->IsRunning(); }, 10000));
        EXPECT_FALSE(f.m_ppushButtonStart->isEnabled());
        // The condition also samples the progress bar, so maxPercent keeps the highest value seen.
        // How many steps the polling catches depends on timing, which is why the test asks just
        // for more than 0.
        EXPECT_TRUE(WaitUntil(
            [&] {
                maxPercent = std::max(maxPercent, f.m_pprogressBarBackup->value());
                return !dialog->IsRunning();
            },
            20000));
        EXPECT_TRUE(f.m_ppushButtonStart->isEnabled());
        // Copied out here because messages is destroyed when the handler returns.
        boxes = messages.m_texts;
        dialog->ConfirmButton()->click();
        return true;
    });
    page.m_pLogBackupBtn->click(); // nothing checked
    disks->SetItemCheckState(0, 0, true);
    disks->SetItemCheckState(1, 0, true);
    page.m_pLogBackupBtn->click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(seen, QStringList({"Backup Log", "Select backup device", "USB1-1", "Free Space(MB):15360MB"}));
    // The outer driver records the box shown before the dialog opened. The two boxes raised from
    // inside the dialog are in the inner driver's list.
    EXPECT_EQ(driver.m_texts, QStringList({"Please select one disk at least."}));
    EXPECT_EQ(boxes, QStringList({"Please select backup device.", "Backup is complete."}));
    EXPECT_GT(maxPercent, 0);

    // The request names the chosen disk and the two hard disks as shown.
    std::vector<std::uint8_t> expected = CBackupAccess::LogRequest({1, 2});
    tagBackupDisk usb;
    std::memcpy(usb.name.data(), "USB1-1", 6);
    // SetDisk fills the disk into a request that already exists, so it comes after LogRequest.
    CBackupAccess::SetDisk(CBackupAccess::Kind::HardDiskLog, expected, usb);
    const QJsonObject status = DeviceStatus("DVR-H");
    EXPECT_EQ(status.value("lastBackupKind").toInt(), 5);
    // Compared as hex text over the whole request, so a wrong length fails as well as a wrong
    // byte.
    EXPECT_EQ(status.value("lastBackupRequest").toString().toStdString(),
              QByteArray(reinterpret_cast<const char*>(expected.data()), int(expected.size())).toHex().toStdString());
    EXPECT_EQ(status.value("backupsRunning").toInt(), 0);
}

TEST_F(BackupTest, ACopyStoppedOrLeftRunningIsStoppedOnTheDevice)
{
    ASSERT_NE(Open("DVR-H"), nullptr);
    const int userID = m_hDevice->GetUserID();
    const std::vector<std::uint8_t> request = Files(2);
    // The first round stops the copy with the Stop button and then closes the dialog. The second
    // cancels and destroys the dialog while the copy runs. Both must leave no backup running on
    // the device.
    for (bool closeWhileRunning : {false, true}) {
        SCOPED_TRACE(closeWhileRunning);
        // Held by pointer so that the second round can destroy the dialog before the device is
        // checked.
        auto pDialog = std::make_unique<CRemoteBackup>(m_ui, m_pDialog.get());
        CRemoteBackup* dialog = pDialog.get();
        dialog->SetFileBackupParam(userID, 80, request);
        dialog->SetBackupMode(true);
        dialog->show();
        Ui::RemoteBackup& f = dialog->Form();
        EXPECT_EQ(f.m_plabelRequireSpace->text(), "Space required for backup:80MB");
        ASSERT_TRUE(ChooseDisk(f.m_pcomboBoxDisk));
        f.m_pcheckBoxPlayer->setChecked(true);
        f.m_pStartBtn->click();
        ASSERT_TRUE(WaitUntil([dialog] { return dialog->IsRunning(); }, 10000));
        // Shows that the copy really started; without this the wait for 0 at the end of the round
        // could pass with nothing stopped.
        EXPECT_EQ(DeviceStatus("DVR-H").value("backupsRunning").toInt(), 1);
        // The title bar's close button waits for the copy to end.
        dialog->CloseButton()->click();
        EXPECT_TRUE(dialog->isVisible());
        if (closeWhileRunning) {
            dialog->CancelButton()->click();
            // From here dialog and f refer to a destroyed object. The wait below asks the
            // simulator alone.
            pDialog.reset();
        } else {
            f.m_pStopBtn->click();
            EXPECT_FALSE(dialog->IsRunning());
            EXPECT_TRUE(f.m_pStartBtn->isEnabled());
            dialog->CloseButton()->click();
            EXPECT_FALSE(dialog->isVisible());
        }
        // Polled, because the stop may reach the device after the click has returned.
        EXPECT_TRUE(WaitUntil([] { return DeviceStatus("DVR-H").value("backupsRunning").toInt() == 0; },
                              10000));
    }
    // What the device was asked: the files as found, the disk and the player.
    std::vector<std::uint8_t> expected = request;
    tagBackupDisk usb;
    std::memcpy(usb.name.data(), "USB1-1", 6);
    // Repeats on a copy of the request what the dialog should have added to it: first the disk,
    // then the player choice ticked above. Both rounds ask for the same, so the last request
    // serves for either.
    CBackupAccess::SetDisk(CBackupAccess::Kind::Files, expected, usb);
    CBackupAccess::SetWithPlayer(expected, true);
    EXPECT_EQ(DeviceStatus("DVR-H").value("lastBackupRequest").toString().toStdString(),
              QByteArray(reinterpret_cast<const char*>(expected.data()), int(expected.size())).toHex().toStdString());
}

TEST_F(BackupTest, RefusalsAndAVanishedDiskStartNothing)
{
    ASSERT_NE(Open("DVR-H"), nullptr);
    const int userID = m_hDevice->GetUserID();
    CRemoteBackup dialog(m_ui, m_pDialog.get());
    const std::shared_ptr<QStringList> notices = Notices(&dialog);
    // 15360 MB is exactly the free space of the simulated disk, the edge at which the dialog has
    // to ask.
    dialog.SetFileBackupParam(userID, 15360, Files(1));
    dialog.SetBackupMode(true);
    dialog.show();
    Ui::RemoteBackup& f = dialog.Form();
    ASSERT_TRUE(ChooseDisk(f.m_pcomboBoxDisk));

    // As big as the free space: asked first; declined, nothing starts.
    const int startsBefore = Calls("DVR-H", "backup");
    {
        // Answers the question with no. The driver lives just for this block, so it does not
        // answer for the later starts.
        CModalDriver driver(Answer(false));
        f.m_pStartBtn->click();
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsWaiting(); }, 10000));
    }
    EXPECT_EQ(Calls("DVR-H", "backup"), startsBefore);

    // A refused start is told and leaves the dialog idle.
    dialog.SetFileBackupParam(userID, 1, Files(1));
    // Code 90 is the refusal with the text "File backup in progress." The size is now 1 MB, far
    // below the free space, so no question comes before the start.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "backup", 90, 1));
    f.m_pStartBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsWaiting(); }, 10000));
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_TRUE(f.m_pStartBtn->isEnabled());

    // The disk is gone when Start reads the list again: the list is read anew.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "backupdisks", 23, 1));
    f.m_pStartBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsWaiting(); }, 10000));
    EXPECT_FALSE(dialog.IsRunning());
    // Back on the prompt entry: the earlier choice is dropped and a disk has to be chosen again.
    EXPECT_EQ(f.m_pcomboBoxDisk->currentIndex(), 0);
    // The whole list is compared, so the declined question and the vanished disk must not have
    // added a notice.
    EXPECT_EQ(*notices, QStringList({"File backup in progress."}));
}

TEST_F(BackupTest, AStartTheDeviceNeverAnswersEndsAtTheTimeOutAndSaysSo)
{
    ASSERT_NE(Open("DVR-H"), nullptr);
    CRemoteBackup dialog(m_ui, m_pDialog.get());
    // Shortens the time-out of this dialog's own call queue, so the test need not sit through the
    // normal one.
    CDeviceCallQueue::Of(&dialog).SetTimeoutMs(300);
    const std::shared_ptr<QStringList> notices = Notices(&dialog);
    dialog.SetFileBackupParam(m_hDevice->GetUserID(), 1, Files(1));
    dialog.SetBackupMode(true);
    dialog.show();
    Ui::RemoteBackup& f = dialog.Form();
    ASSERT_TRUE(ChooseDisk(f.m_pcomboBoxDisk));
    // Stalled after the disk has been chosen, and for the backup command alone, so the disk list
    // can still be read when Start asks for it.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "backup", true));
    f.m_pStartBtn->click();
    // Waits for the notice itself, with far more time than the 300 ms limit. The dialog must
    // already be idle once the notice is there.
    ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty(); }, 15000));
    EXPECT_FALSE(dialog.IsWaiting());
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_TRUE(f.m_pStartBtn->isEnabled());
    // No refusal: the device may still start it, and the backup it starts is stopped then.
    EXPECT_EQ(*notices,
              QStringList({CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)}));
    // Released while the dialog still exists, and so that the simulator does not go on holding
    // this command after the test.
    Site().Simulator().SetCommandStalled("DVR-H", "backup", false);
}

} // namespace BackupSuite
