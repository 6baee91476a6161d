// The open remote configuration after its device logged in again under another id (a
// restart, its own reboot, a dropped link): every action of the dialog and of what it opens
// reaches the device under the new login, none fails as if the device had refused it.
#include "DeviceConfigFixture.h"

#include "ui/NetworkSettings/DDNSSettings.h"
#include "ui/NetworkSettings/EmailSettings.h"
#include "ui/NetworkSettings/UPnPSettings.h"
#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/DeviceLogBackup.h"
#include "ui_DlgEmailSettings.h"

#include "support/FileDialogDriver.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

using namespace VanticTest;
using namespace Vantic;

namespace {

class DeviceConfigLoginTest : public CDeviceConfigTest
{
protected:
    // Requests the device has seen, whatever they were.
    static int Reached(const char* device)
    {
        return Site().Simulator().CallsWhere(
            device, [](const QString& key) { return !key.startsWith("held:"); });
    }
    // The device logs in again: the client's device object gets a new login.
    void LogInAgain()
    {
        const int before = m_hDevice->GetUserID();
        m_hDevice->Logout();
        ASSERT_TRUE(WaitUntil([this] { return m_hDevice->Login(); }, 20000));
        ASSERT_NE(m_hDevice->GetUserID(), before);
    }
};

TEST_F(DeviceConfigLoginTest, EveryActionOfTheOpenDialogGoesUnderTheDevicesNewLogin)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    CDeviceConfigForm& f = pDialog->Form();
    // The pages are read before: none is read again, which would hand the dialog the login.
    for (DeviceConfigPage page : {DEVICE_PAGE_CHANNELS, DEVICE_PAGE_NETWORK, DEVICE_PAGE_HDD, DEVICE_PAGE_FILES, DEVICE_PAGE_LOG, DEVICE_PAGE_OTHER})
        ASSERT_TRUE(Visit(page));
    LogInAgain();
    ASSERT_TRUE(Visit(DEVICE_PAGE_STATUS));

    QTemporaryDir folder;
    const QString configFile = folder.filePath("dvr-h");
    QByteArray foreign(4096, 'x');
    {
        QFile file(folder.filePath("foreign.dav"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(foreign);
    }
    const auto closeDialog = [](auto& dialog) { dialog.CancelButton()->click(); };
    struct Action
    {
        const char* name;
        std::function<void()> run; // returns once the dialog waits for nothing
    };
    const Action actions[] = {
        {"Refresh on the Channels page",
         [&] {
             ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
             pDialog->OnRefreshCamera();
             ASSERT_TRUE(WaitIdle());
         }},
        {"the DDNS dialog's fresh read",
         [&] {
             ASSERT_TRUE(Visit(DEVICE_PAGE_NETWORK));
             ASSERT_TRUE(RunDialog<CDDNSSettings>(f.pDDNSBtn, closeDialog));
         }},
        {"the UPnP dialog's fresh read",
         [&] { ASSERT_TRUE(RunDialog<UPnPSettings>(f.m_pUPnPBtn, closeDialog)); }},
        {"the e-mail dialog's test",
         [&] {
             ASSERT_TRUE(RunDialog<CEmailSettings>(f.pEmailBtn, [&](CEmailSettings& dialog) {
                 dialog.Form().m_plineEdit_SMTP->setText("smtp.test.example");
                 dialog.Form().m_pTestBtn->click();
                 WaitUntil([&] { return !dialog.IsTesting(); }, 20000);
                 dialog.CancelButton()->click();
             }));
         }},
        {"the format",
         [&] {
             ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
             f.m_pHDDTreeView->SetItemCheckState(1, 0, true);
             CModalDriver driver(Answer(true));
             pDialog->FormatHDD();
             ASSERT_TRUE(WaitUntil(
                 [&] { return pDialog->FormatRunning() == 0 && !pDialog->IsBusy(); }, 20000));
         }},
        {"the log backup's disk list",
         [&] {
             ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
             f.m_pHDDTreeView->SetItemCheckState(0, 0, true);
             ASSERT_TRUE(RunDialog<CDeviceLogBackup>(f.m_pLogBackupBtn, [](CDeviceLogBackup& dialog) {
                 WaitUntil([&] { return !dialog.IsWaiting(); }, 10000);
                 dialog.reject();
             }));
         }},
        {"the record search",
         [&] {
             ASSERT_TRUE(Visit(DEVICE_PAGE_FILES));
             f.m_pcomboBoxChannel->setCurrentIndex(0);
             const QDate yesterday = QDate::currentDate().addDays(-1);
             f.m_pFileStartDateTimeEdit->setDateTime(QDateTime(yesterday, QTime(0, 0, 1)));
             f.m_pFileStopDateTimeEdit->setDateTime(QDateTime(yesterday, QTime(1, 0, 0)));
             pDialog->QueryRemoteFile();
             ASSERT_TRUE(WaitUntil([&] { return f.m_pFileTableView->RowCount() > 0; }, 20000));
         }},
        {"the record player",
         [&] {
             pDialog->OnRecordFileListClick(f.m_pFileTableView->GetIndex(0, 0));
             ASSERT_NE(pDialog->RemotePlayer(), nullptr);
             pDialog->RemotePlayer()->OnStopPlay();
         }},
        {"the log search",
         [&] {
             ASSERT_TRUE(Visit(DEVICE_PAGE_LOG));
             pDialog->QueryRemoteLog();
             ASSERT_TRUE(WaitIdle());
         }},
        {"the resource poll", [&] { pDialog->UpdateResourceUsage(); }},
        {"the configuration export",
         [&] {
             CFileDialogDriver files([configFile](QFileDialog* pFiles) {
                 pFiles->selectFile(configFile);
                 static_cast<QDialog*>(pFiles)->accept();
             });
             pDialog->ExportRemoteCfgFile();
             ASSERT_TRUE(WaitIdle());
         }},
        {"the upgrade",
         [&] {
             f.m_pcomboBox_Updatefile->clear();
             f.m_pcomboBox_Updatefile->addItem(folder.filePath("foreign.dav"));
             pDialog->UpgradeDevice();
             ASSERT_TRUE(WaitUntil([&] { return !pDialog->Upkeep().IsUpgrading(); }, 20000));
         }},
        {"Default",
         [&] {
             // The reset is confirmed, the reboot it offers declined.
             int asked = 0;
             CModalDriver driver([&asked](QWidget* pModal) {
                 auto* pBox = qobject_cast<CWarningDlg*>(pModal);
                 if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                     return false;
                 (asked++ == 0 ? pBox->ConfirmButton() : pBox->CancelButton())->click();
                 return true;
             });
             pDialog->ResetDevice();
             ASSERT_TRUE(WaitIdle());
         }},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        const int before = Reached("DVR-H");
        action.run();
        EXPECT_TRUE(WaitUntil([&] { return Reached("DVR-H") > before; }, 10000))
            << "nothing reached the device";
    }

    // Rebooted from the dialog: the device goes down and comes back under a new login, and
    // Refresh reaches it.
    const auto notices = CollectNotices();
    {
        CModalDriver driver(Answer(true));
        const int before = Reached("DVR-H");
        pDialog->RebootDevice();
        ASSERT_TRUE(WaitIdle());
        EXPECT_GT(Reached("DVR-H"), before);
        EXPECT_TRUE(notices->contains("Reboot successful.")) << notices->join("|").toStdString();
    }
    LogInAgain();
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    notices->clear();
    const int before = Reached("DVR-H");
    pDialog->OnRefreshCamera();
    ASSERT_TRUE(WaitIdle());
    EXPECT_GT(Reached("DVR-H"), before);
    EXPECT_EQ(pDialog->UserID(), m_hDevice->GetUserID());
    for (const QString& notice : *notices)
        EXPECT_FALSE(notice.contains("failed", Qt::CaseInsensitive)) << notice.toStdString();
}

} // namespace
