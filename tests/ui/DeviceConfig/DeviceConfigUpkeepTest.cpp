// The searches and the upkeep of the remote configuration: record files with the player,
// the device's log, disk formatting, firmware upgrade, reboot, configuration files, and a
// device that stops answering while the dialog opens or saves.
#include "DeviceConfigFixture.h"

#include "support/CallsSettled.h"

#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/Progress.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"

#include "support/AppStyleSheet.h"
#include "support/ClippedWidgets.h"
#include "support/EventLoopGapProbe.h"
#include "support/FileDialogDriver.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <devlink/DevlinkMaintenance.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// Builds on the shared fixture and adds one helper, so that a log search can be judged by what a
// whole column holds and not by its row count alone.
class DeviceConfigUpkeepTest : public CDeviceConfigTest
{
protected:
    // Collects the column from top to bottom. An empty table gives an empty list, and a loop over
    // that checks nothing, so callers wait for rows first.
    static QStringList ColumnTexts(CTableView* table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table->RowCount(); ++row)
            texts << table->GetItemText(row, column);
        return texts;
    }
};

// Twenty-four hours at one file every twelve minutes make 120 records; at fifty to a batch they
// arrive as 50, 50 and 20. The test follows them from the search thread's signal to the table, and
// from one row to the player.
TEST_F(DeviceConfigUpkeepTest, RecordFilesArriveInBatchesOfFiftyAndOnePlays)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_FILES));
    CDeviceConfigForm& f = pDialog->Form();
    // Camera 01, the whole of yesterday: a file every twelve minutes.
    f.m_pcomboBoxChannel->setCurrentIndex(0);
    // Yesterday is already over, so the expected count does not depend on the hour at which the
    // test runs. The date is read once, which keeps both ends of the range on the same day even
    // around midnight.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    f.m_pFileStartDateTimeEdit->setDateTime(QDateTime(yesterday, QTime(0, 0, 1)));
    f.m_pFileStopDateTimeEdit->setDateTime(QDateTime(yesterday, QTime(23, 59, 59)));
    // The spy has to be attached before the query starts, since a batch emitted earlier would not
    // be recorded and the count of three would fall short.
    QSignalSpy batches(pDialog->FileSearchThread(), &RemoteFileSearchThread::SetFileInfoToView);
    pDialog->QueryRemoteFile();
    CTableView* table = f.m_pFileTableView;
    ASSERT_TRUE(WaitUntil([&] { return table->RowCount() == 120; }, 20000)) << table->RowCount();
    // The last row can be in the table while the thread is still finishing, so its end is awaited
    // separately before the batches are counted.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->FileSearchThread()->isRunning(); }, 5000));
    ASSERT_EQ(batches.count(), 3);
    EXPECT_EQ(batches.at(0).at(0).value<QList<CTreeViewItem*>>().size(), 50);
    EXPECT_EQ(batches.at(2).at(0).value<QList<CTreeViewItem*>>().size(), 20);
    // The signal's second argument is a total and not the size of the batch: the last batch
    // carries 20 items and reports 120.
    EXPECT_EQ(batches.at(2).at(1).toInt(), 120);
    EXPECT_EQ(table->GetItemText(0, 0), "1");
    // The numbering runs on across the batches: row 119 is the 20th item of the third batch and
    // still reads 120.
    EXPECT_EQ(table->GetItemText(119, 0), "120");

    // The record travels with the row as a variant on one of its items. Comparing its file name
    // with the name in column 1 shows that row 5 and its record belong together.
    const QVariant record = table->ItemFromIndex(table->GetIndex(5, 0))
                                ->GetData(RemoteFileSearchThread::kRecordColumn, Qt::UserRole);
    EXPECT_EQ(QString::fromStdString(record.value<tagRemoteFileRecord>().FileName()),
              table->GetItemText(5, 1));
    // The click handler is called directly, on the row whose record was just compared. The player
    // window must exist as soon as the call returns, while the playing itself starts later and is
    // awaited.
    pDialog->OnRecordFileListClick(table->GetIndex(5, 6));
    CRemotePlayWnd* pPlayer = pDialog->RemotePlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_TRUE(pPlayer->isVisible());
    EXPECT_TRUE(WaitUntil([&] { return pPlayer->Player().IsPlaying(); }, 20000));
    // Playback is stopped here so that it does not run on while the fixture is taken down.
    pPlayer->OnStopPlay();
}

// The search limit is cut to 300 ms before the query starts, so the giving up comes well within
// the 20 seconds the test waits for it.
TEST_F(DeviceConfigUpkeepTest, ARecordFileSearchThatNeverEndsIsGivenUp)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_FILES));
    CDeviceConfigForm& f = pDialog->Form();
    pDialog->FileSearchThread()->SetSearchingLimitMs(300);
    // The fault is set with -1, where the single failures in this file pass 1, and it stays in
    // force until ClearFaults takes it away below.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "findslow", 0, -1));
    // Earlier notices are put away first, so that the notice text read after the search is not one
    // left from before it.
    HideNotices();
    const int eventsBefore = m_pEvents->rowCount();
    const QDate yesterday = QDate::currentDate().addDays(-1);
    f.m_pFileStartDateTimeEdit->setDateTime(QDateTime(yesterday, QTime(0, 0, 1)));
    f.m_pFileStopDateTimeEdit->setDateTime(QDateTime(yesterday, QTime(23, 59, 59)));
    pDialog->QueryRemoteFile();
    // Given up is a failure, as the log search says it, never an empty list.
    EXPECT_TRUE(WaitUntil([&] { return m_pEvents->rowCount() > eventsBefore; }, 20000));
    EXPECT_EQ(EventTexts(eventsBefore + 1).value(0), "DVR-H File search failed!");
    EXPECT_NE(NoticeText(), "No file found!");
    Site().Simulator().ClearFaults("DVR-H");
    EXPECT_EQ(f.m_pFileTableView->RowCount(), 0);
}

TEST_F(DeviceConfigUpkeepTest, DeviceLogSearchesTheNormalAndTheSmartEntries)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_LOG));
    CDeviceConfigForm& f = pDialog->Form();
    // The time is taken once, so the start and the stop lie exactly one day apart.
    const QDateTime now = QDateTime::currentDateTime();
    f.m_pLogStartDateTimeEdit->setDateTime(now.addDays(-1));
    f.m_pLogStopDateTimeEdit->setDateTime(now);
    CTableView* table = f.m_pLogTreeView;

    // By time: a day of entries, the disks' SMART entries among them.
    f.m_pQueryModecomboBox->setCurrentIndex(f.m_pQueryModecomboBox->findData(2));
    // Searching by time makes the type choice meaningless, so the main type is locked while the
    // two time fields stay open.
    EXPECT_FALSE(f.m_pMainTypecomboBox->isEnabled());
    EXPECT_TRUE(f.m_pLogStartDateTimeEdit->isEnabled());
    pDialog->QueryRemoteLog();
    // The row count alone would not do: more than 100 rows can be there while the search is still
    // adding others. The view must be idle and the thread ended before the column is read.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy() && table->RowCount() > 100
                                       && !pDialog->LogSearchThread()->isRunning(); },
                          20000));
    const QStringList minors = ColumnTexts(table, 3);
    EXPECT_TRUE(minors.contains("SMART Information"));
    EXPECT_TRUE(minors.contains("Remote Login"));

    // By type: only the SMART entries, two disks every four hours.
    f.m_pQueryModecomboBox->setCurrentIndex(f.m_pQueryModecomboBox->findData(1));
    // The main type is chosen before the minor one, because the minor list is expected to hold the
    // entries of that type, 13 of them here, and the entry looked up next must be among them.
    f.m_pMainTypecomboBox->setCurrentIndex(f.m_pMainTypecomboBox->findData(4));
    EXPECT_EQ(f.m_pMinorTypecomboBox->count(), 13);
    f.m_pMinorTypecomboBox->setCurrentIndex(f.m_pMinorTypecomboBox->findData(162));
    pDialog->QueryRemoteLog();
    // The table may still show the first search's rows, more than 100 of them, so the upper bound
    // keeps those from ending the wait, and the lower bound keeps a table just emptied from doing
    // so. Two disks every four hours give about 2 x 6 = 12 rows for the day, well inside 1 to 19.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy() && !pDialog->LogSearchThread()->isRunning()
                                       && table->RowCount() > 0
                                       && table->RowCount() < 20; },
                          20000))
        << table->RowCount();
    for (const QString& minor : ColumnTexts(table, 3))
        EXPECT_EQ(minor, "SMART Information");

    // The list goes to an XML file.
    QTemporaryDir folder;
    // The name is passed without an extension; the backup adds ".xml", as the file opened below
    // shows.
    pDialog->OnBackUp(folder.filePath("device-log"));
    EXPECT_TRUE(WaitUntil([&] { return NoticeText() == "Backup successful."; }, 10000));
    QFile written(folder.filePath("device-log.xml"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file holds one Log element for each row of the table, so an entry dropped or written
    // twice shows up in the count.
    EXPECT_EQ(written.readAll().count("<Log>"), table->RowCount());
}

TEST_F(DeviceConfigUpkeepTest, TheDiskAndLogTablesShowTheirHeadersWhole)
{
    // The style sheet is loaded before the dialog opens, since fonts and padding decide how much
    // room a header needs. Without it the check would measure a look the application does not
    // have.
    CAppStyleSheet sheet;
    ASSERT_TRUE(sheet.Loaded());
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    ASSERT_TRUE(Visit(DEVICE_PAGE_LOG));
    CDeviceConfigForm& f = pDialog->Form();
    // The clipped headers of both tables are joined into one string, so a failure prints the names
    // of the headers that are cut off.
    EXPECT_EQ((ClippedHeaders(f.m_pHDDTreeView) + ClippedHeaders(f.m_pLogTreeView)).join(", "), "");
}

// A device that keeps answering "still searching" is given up on at the search's limit
// (shortened here): the progress view closes and the search failed, it did not find nothing.
TEST_F(DeviceConfigUpkeepTest, ADeviceLogSearchThatNeverEndsFails)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_LOG));
    pDialog->LogSearchThread()->SetSearchingLimitMs(300);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "findslow", 0, -1));
    HideNotices();
    pDialog->QueryRemoteLog();
    // Both conditions are needed: the dialog's busy state and the search thread end separately,
    // and the table is judged only after both.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy()
                                       && !pDialog->LogSearchThread()->isRunning(); },
                          20000));
    EXPECT_TRUE(WaitUntil([] { return NoticeText().endsWith(" Log search failed!"); }, 5000))
        << NoticeText().toStdString();
    EXPECT_EQ(pDialog->Form().m_pLogTreeView->RowCount(), 0);
    // The progress view is looked up as a child of the dialog and its absence is awaited, since it
    // need not be destroyed at the very moment the search ends.
    EXPECT_TRUE(WaitUntil([&] { return pDialog->findChild<CProgress*>() == nullptr; }, 5000));
}

// Runs two formats on one dialog: the second disk to a good end, then the first one to an abnormal
// end. The start and the end of each run are awaited in turn, as the running count is 0 both
// before and after a run.
TEST_F(DeviceConfigUpkeepTest, FormattingADiskFollowsTheDevicesProgress)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& f = pDialog->Form();
    CTableView* table = f.m_pHDDTreeView;
    ASSERT_EQ(table->RowCount(), 2);
    table->SetItemCheckState(1, 0, true);
    std::vector<int> progress;
    // The connection is made before the format starts, so that the bar's first change is recorded
    // as well.
    QObject::connect(f.m_pHDDProgressBar, &QProgressBar::valueChanged,
                     [&progress](int value) { progress.push_back(value); });
    // The driver stays in scope to the end of the test, so it answers the question of the second
    // format too.
    CModalDriver driver(Answer(true));
    pDialog->FormatHDD();
    // Waiting for 1 first matters: a wait for 0 alone would be met at once, before the format had
    // begun.
    ASSERT_TRUE(WaitUntil([&] { return pDialog->FormatRunning() == 1; }, 5000));
    EXPECT_FALSE(pDialog->GetContentFrame()->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return pDialog->FormatRunning() == 0 && !pDialog->IsBusy(); }, 20000));
    EXPECT_TRUE(pDialog->GetContentFrame()->isEnabled());
    EXPECT_TRUE(WaitUntil([&] { return NoticeText() == "HDD formatting succeed."; }, 5000));
    // An empty list has to end the test here, since back() and begin() + 1 below are valid only
    // when at least one value was recorded.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    // The first value is left out of the order check, because the bar may be set back from an
    // older position at the start. From the second value on the bar may stand still but never
    // fall.
    EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end()));
    // The formatted disk reads empty again.
    const auto disks = Stored<DiskTable::kBytes>(DeviceRecord::Disks);
    // Entry(1) is the record of the disk in row 1. Its free space is compared with its own
    // capacity, so the test depends on no particular disk size.
    EXPECT_EQ(U32(disks.data(), DiskTable::Entry(1) + DiskTable::kFree),
              U32(disks.data(), DiskTable::Entry(1) + DiskTable::kCapacity));

    // A disk that ends abnormally is reported with its number.
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "formatfail", DLK_ERR_NONE + 1, 1));
    const int eventsBefore = m_pEvents->rowCount();
    table->SetItemCheckState(0, 0, true);
    pDialog->FormatHDD();
    ASSERT_TRUE(WaitUntil([&] { return pDialog->FormatRunning() == 1; }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return pDialog->FormatRunning() == 0 && !pDialog->IsBusy(); }, 20000));
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    // The message counts disks from 1, so the disk in row 0 is reported as Hard disk 1.
    EXPECT_EQ(events.first(), "DVR-H Hard disk 1  HDD formatting failed!");
}

// Cancel on the busy view of the first disk's start ends the whole run: the second disk is
// never sent, even once the device answers again, and the event list names it.
TEST_F(DeviceConfigUpkeepTest, CancelOfATwoDiskFormatLeavesTheSecondDiskUntouched)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CTableView* table = pDialog->Form().m_pHDDTreeView;
    table->SetItemCheckState(0, 0, true);
    table->SetItemCheckState(1, 0, true);
    const int starts = Calls("DVR-H", "format");
    const int eventsBefore = m_pEvents->rowCount();
    // The stall is set before the format begins, so the first disk's start is held by the device
    // and the busy view stays up long enough to be cancelled.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "format", true));
    {
        CModalDriver driver(Answer(true));
        pDialog->FormatHDD();
        ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 10000));
        // Rejecting the busy view is what its Cancel does. The view is looked up again and not
        // kept in a variable, as it exists only while the wait lasts.
        VisibleBusyView()->reject();
    }
    ASSERT_TRUE(WaitUntil([&] { return pDialog->FormatRunning() == 0; }, 10000));
    // The stall is lifted before the count is taken. With the device still holding, a second start
    // that was wrongly queued would have no chance to show itself.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-H", "format", false));
    ASSERT_TRUE(WaitIdle());
    // An idle dialog does not mean that the calls it gave up have come back, so the runner itself
    // has to be empty before the starts are counted.
    EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
    EXPECT_EQ(Calls("DVR-H", "format"), starts + 1) << "the second disk was sent";
    const QString events = EventTexts(eventsBefore + 1).join("\n");
    // The two disks are worded differently: the first one's start had already reached the device,
    // so its outcome is open, while the second was never sent and is surely not formatted.
    EXPECT_TRUE(events.contains("DVR-H HDD formatting cancelled. Hard disk 1 may still be "
                                "formatted. Not formatted: Hard disk 2."))
        << events.toStdString();
}

// Three choices go through the same dialog in turn: a blank path, a file without the firmware's
// head and one with it. The upgrade handle tells the state throughout: -1 when none is running, 0
// or more while one is.
TEST_F(DeviceConfigUpkeepTest, UpgradeRefusesAForeignFileAndInstallsItsOwn)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_OTHER));
    CDeviceConfigForm& f = pDialog->Form();
    QTemporaryDir folder;
    const auto writeFile = [&folder](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        // An EXPECT is used because the lambda returns a value, and an ASSERT can only stand in a
        // function returning void. The file closes when the lambda returns, so its bytes are
        // written out before an upgrade reads them.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.filePath(name);
    };
    const QString foreign = writeFile("foreign.dav", QByteArray(4096, 'x'));
    // The accepted image is the library's magic, one byte of value 1 and 4096 bytes of filler. The
    // foreign file is filler alone, so the head is what separates the two.
    QByteArray own(DLK_FIRMWARE_MAGIC, sizeof DLK_FIRMWARE_MAGIC);
    own.append(char(1));
    own.append(QByteArray(4096, 'y'));
    const QString image = writeFile("own.dav", own);

    // The path field holds a blank only: nothing is sent.
    const auto choose = [&f](const QString& path) {
        // The list is emptied first, since an entry added to an empty combo box becomes the
        // current one; added behind others it would not be selected.
        f.m_pcomboBox_Updatefile->clear();
        f.m_pcomboBox_Updatefile->addItem(path);
    };
    choose("   ");
    pDialog->UpgradeDevice();
    // The handle is read without waiting, right after the call.
    EXPECT_EQ(pDialog->UpgradeHandle(), -1);
    EXPECT_FALSE(pDialog->IsBusy());

    const int eventsBefore = m_pEvents->rowCount();
    choose(foreign);
    pDialog->UpgradeDevice();
    // The running upgrade has to be seen before its end is awaited, as the handle is already
    // negative beforehand. In between, saving and changing pages are locked.
    ASSERT_TRUE(WaitUntil([&] { return pDialog->UpgradeHandle() >= 0; }, 10000))
        ;
    EXPECT_FALSE(f.m_pSaveBtn->isEnabled());
    EXPECT_FALSE(f.m_pListWidget->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return pDialog->UpgradeHandle() < 0; }, 20000));
    EXPECT_TRUE(f.m_pSaveBtn->isEnabled());
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), "DVR-H Upgrade failed!");

    QStringList questions;
    // The handler notes the question and answers it with Cancel, so the device is not rebooted at
    // the end of the test. For a modal window of another kind it returns false and leaves it
    // alone. The list is declared before the driver, so it outlives the handler that writes to it.
    CModalDriver driver([&questions](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        if (pBox == nullptr)
            return false;
        questions << pBox->GetText();
        pBox->CancelButton()->click();
        return true;
    });
    choose(image);
    pDialog->UpgradeDevice();
    ASSERT_TRUE(WaitUntil([&] { return pDialog->UpgradeHandle() >= 0; }, 10000));
    ASSERT_TRUE(WaitUntil([&] { return !questions.isEmpty(); }, 20000));
    EXPECT_EQ(questions.first(),
              "Upgrade is successful. This will take effect after rebooting device, reboot now?");
    EXPECT_EQ(f.m_pprogressBar_Update->value(), 100);
    // The handle is back at -1 once the question has been asked, so a finished upgrade is not
    // taken for a running one while the reboot is still undecided.
    EXPECT_EQ(pDialog->UpgradeHandle(), -1);
}

TEST_F(DeviceConfigUpkeepTest, RebootTakesTheDeviceDownAndItComesBack)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    CModalDriver driver(Answer(true));
    const auto notices = CollectNotices();
    pDialog->RebootDevice();
    // The collected notices are searched for the message, so another notice before or after it
    // does not spoil the check.
    ASSERT_TRUE(WaitUntil([&] { return notices->contains("Reboot successful."); }, 10000))
        << notices->join("|").toStdString();
    // Down for a while, then answering logins again.
    const auto loginWorks = [] {
        DLK_DEVICEINFO_V30 info{};
        // The login goes straight through the device library and not through the dialog, so it
        // tells whether the device itself answers.
        const std::int32_t login = DLK_Login_V30("127.0.0.1", Port("IPC-E"), "admin", "12345", &info);
        if (login < 0)
            return false;
        // Each login that works is closed again, since the lambda is polled and the sessions would
        // otherwise pile up on the device.
        DLK_Logout_V30(login);
        return true;
    };
    // The device has to be seen down first. Without this wait the next one could be met by a login
    // made before the reboot took hold.
    EXPECT_TRUE(WaitUntil([&] { return !loginWorks(); }, 10000));
    EXPECT_TRUE(WaitUntil(loginWorks, 20000));
}

TEST_F(DeviceConfigUpkeepTest, ConfigurationFileGoesOutAndComesBack)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath("dvr-h");
    // The cast is needed because QFileDialog declares accept() protected, while it is public in
    // QDialog; the call still reaches the file dialog's own version.
    CFileDialogDriver files([path](QFileDialog* pDialog) {
        pDialog->selectFile(path);
        static_cast<QDialog*>(pDialog)->accept();
    });
    pDialog->ExportRemoteCfgFile();
    ASSERT_TRUE(WaitUntil([&] { return NoticeText() == "Export Remote config file successful!"; },
                          10000));
    EXPECT_TRUE(QFile::exists(path + ".bin"));

    // The import has to pick an existing file, so here the name carries the ".bin" that the export
    // added.
    files.SetHandler([path](QFileDialog* pDialog) {
        pDialog->selectFile(path + ".bin");
        static_cast<QDialog*>(pDialog)->accept();
    });
    pDialog->ImportRemoteCfgFile();
    EXPECT_TRUE(WaitUntil(
        [&] { return NoticeText().startsWith("Import Remote config file successful!"); }, 10000));

    // A name of 250 bytes, in a folder short enough for the 255 bytes the path may take.
    QString name = QString("vantic-%1-").arg(QCoreApplication::applicationPid());
    // The filler brings the name to 246 characters whatever the length of the process id: with
    // 12345 the front part takes 13 and 233 follow. With ".bin" that makes 250, and with "/tmp/"
    // in front 255. The process id keeps runs at the same time apart.
    name += QString(246 - name.size(), 'n');
    const QString longPath = "/tmp/" + name + ".bin";
    ASSERT_EQ(QFile::encodeName(longPath).size(), 255);
    files.SetHandler([&](QFileDialog* pDialog) {
        pDialog->selectFile(longPath);
        static_cast<QDialog*>(pDialog)->accept();
    });
    pDialog->ExportRemoteCfgFile();
    // The import's notice has replaced that of the first export, so this text can only come from
    // the second one.
    EXPECT_TRUE(WaitUntil([&] { return NoticeText() == "Export Remote config file successful!"; },
                          10000))
        << NoticeText().toStdString();
    EXPECT_GT(QFileInfo(longPath).size(), 0);
    // This file lies outside the temporary folder, so nothing else removes it.
    QFile::remove(longPath);
}

// An export replaces the file at the chosen name only once the new one is whole: when what
// is there cannot be replaced (a read-only file, a folder it cannot write, a folder of that
// name) the device is not asked; when the device refuses, holds the export past the
// library's wait, is cancelled or loses its link, the old file keeps its bytes and nothing
// is left beside it.
TEST_F(DeviceConfigUpkeepTest, AnExportThatFailsKeepsTheFileItWouldReplace)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    const QByteArray lastWeeks = "last week's export";
    const auto write = [&](const QString& path) {
        QFile file(path);
        // True only when the file opened and took all the bytes, so a test file written in part
        // stops the test in its preparation.
        return file.open(QIODevice::WriteOnly) && file.write(lastWeeks) == lastWeeks.size();
    };
    const auto read = [](const QString& path) {
        QFile file(path);
        // An unreadable file gives a text of its own, so a failed comparison shows whether the
        // file was emptied or could not be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    // The name is chosen without its extension, which the export adds (so the dialog neither
    // asks whether to replace the file nor opens a folder of that name).
    const auto exportTo = [&](const QString& path) {
        CFileDialogDriver files([path](QFileDialog* pFiles) {
            // Four characters are cut, the length of ".bin": "dvr-h.bin" is chosen as "dvr-h".
            pFiles->selectFile(path.chopped(4));
            static_cast<QDialog*>(pFiles)->accept();
        });
        pDialog->ExportRemoteCfgFile();
    };
    // Requests the device carried out and requests it held are counted apart, so the two are added
    // to catch an export whichever way it was treated.
    const auto asked = [] { return Calls("DVR-H", "configfile") + Calls("DVR-H", "held:configfile"); };

    struct Refusal
    {
        const char* name;
        std::function<bool(const QString& folder, const QString& path)> prepare;
    };
    const Refusal refusals[] = {
        {"a read-only file",
         [&](const QString&, const QString& path) {
             // The bytes go in before the permission is cut, as the file could not be written
             // afterwards.
             return write(path) && QFile::setPermissions(path, QFileDevice::ReadOwner);
         }},
        {"a folder it cannot write",
         [&](const QString& folder, const QString& path) {
             return write(path)
                    && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         }},
        {"a folder of that name", [](const QString&, const QString& path) { return QDir().mkpath(path); }},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        QTemporaryDir outside;
        // The exports folder lies one level inside the temporary one, so a case can change its
        // permissions while the outer folder keeps its own.
        const QString folder = outside.filePath("exports");
        const QString path = folder + "/dvr-h.bin";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(c.prepare(folder, path));
        const int before = asked();
        exportTo(path);
        EXPECT_EQ(NoticeText(), "Remove Remote config file failed!");
        // A request sent by mistake could still be under way, so the calls are left to settle
        // before the count is compared.
        ASSERT_TRUE(SettleDeviceCalls());
        EXPECT_EQ(asked(), before) << "the device was asked";
        // In the third case the path is a folder, which has no bytes to compare.
        if (QFileInfo(path).isFile())
            EXPECT_EQ(read(path), lastWeeks);
        // The folder becomes writable again before the temporary folder goes out of scope;
        // otherwise its contents could not be deleted.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    }

    struct Failure
    {
        const char* name;
        std::function<void()> start; // before the export
        // May be left null: an empty function tests as false, and the loop then lets the export
        // run to its end without stepping in.
        std::function<void()> during; // once the device holds it
    };
    devsim::CSimulator& simulator = Site().Simulator();
    const Failure failures[] = {
        {"refused", [&] { simulator.SetFault("DVR-H", "configfile", 23, 1); }, nullptr},
        {"held past the library's wait",
         [&] { simulator.SetCommandStalled("DVR-H", "configfile", true); }, nullptr},
        {"cancelled",
         [&] { simulator.SetCommandStalled("DVR-H", "configfile", true); },
         [&] {
             // A failed ASSERT leaves only this lambda and not the test, so the checks after it in
             // the loop still run.
             ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 20000));
             VisibleBusyView()->reject();
             // The device answers after all, to nobody.
             simulator.SetCommandStalled("DVR-H", "configfile", false);
         }},
        {"its link lost",
         [&] { simulator.SetCommandStalled("DVR-H", "configfile", true); },
         [&] { simulator.DropLinks("DVR-H"); }},
    };
    for (const Failure& c : failures) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("dvr-h.bin");
        ASSERT_TRUE(write(path));
        const int held = Calls("DVR-H", "held:configfile");
        c.start();
        exportTo(path);
        if (c.during) {
            // The step waits until the device holds the request, so the cancel or the lost link
            // meets an export under way and not one still to be sent.
            ASSERT_TRUE(WaitUntil([&] { return Calls("DVR-H", "held:configfile") > held; }, 20000));
            c.during();
        }
        // The long wait leaves room for the case in which nobody steps in and the library has to
        // give up by itself.
        ASSERT_TRUE(WaitIdle(60000));
        ASSERT_TRUE(SettleDeviceCalls(60000));
        // The stall is lifted for every case, so that the next one starts with a device that
        // answers.
        simulator.SetCommandStalled("DVR-H", "configfile", false);
        EXPECT_EQ(read(path), lastWeeks);
        // Hidden and system files are listed too, so a partly written file left under a dotted
        // name would be found.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"dvr-h.bin"});
    }
}

TEST_F(DeviceConfigUpkeepTest, AStalledDeviceKeepsTheWindowPaintingWhileTheDialogOpens)
{
    // The test logs in by itself and does not use the fixture's Open, because the opening is what
    // it watches. Login comes before the stall, so only the dialog's read is held.
    const int userID = LoginSite("IPC-E");
    ASSERT_GE(userID, 0);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "get:1100", true));
    QWidget window;
    window.show();
    const int eventsBefore = m_pEvents->rowCount();
    CEventLoopGapProbe probe;
    // The probe starts the opening and watches the event loop until the busy view shows.
    ASSERT_TRUE(probe.Run([&] { CDeviceConfig::Open(m_ui, userID, &window); },
                          [] { return VisibleBusyView() != nullptr; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    VisibleBusyView()->reject();
    // The events are read straight after the reject, so the cancelled opening must have been
    // reported by the time it returns.
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), "Login failed! Cancelled.");
    Site().Simulator().SetCommandStalled("IPC-E", "get:1100", false);
}

// A device that refuses the first read is named with its reason, as the other device errors
// are, not with "Login failed!" alone.
TEST_F(DeviceConfigUpkeepTest, AnOpeningTheDeviceRefusesSaysWhy)
{
    const int userID = LoginSite("IPC-E");
    ASSERT_GE(userID, 0);
    // The fault is set for one time only and meets the first read of the opening, as the login is
    // already done.
    ASSERT_TRUE(Site().Simulator().SetFault("IPC-E", "get:1100", 23, 1));
    QWidget window;
    window.show();
    const int eventsBefore = m_pEvents->rowCount();
    CDeviceConfig::Open(m_ui, userID, &window);
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    // Only the front of the message is compared; the text within the brackets is left open.
    EXPECT_TRUE(events.first().startsWith("Login failed! Error code is 23. ("))
        << events.first().toStdString();
    EXPECT_EQ(window.findChild<CDeviceConfig*>(), nullptr);
}

TEST_F(DeviceConfigUpkeepTest, AStalledDeviceKeepsTheWindowPaintingWhileTheDialogSaves)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    // The name is changed so that the save has something to write, and with it a call for the
    // device to hold.
    pDialog->Form().m_plineEdit_DeviceName->setText("Stalled");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", true));
    const int eventsBefore = m_pEvents->rowCount();
    CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run([&] { pDialog->ClickSaveBtn(); },
                          [] { return VisibleBusyView() != nullptr; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_TRUE(pDialog->IsBusy());
    ASSERT_TRUE(VisibleBusyView()->CancelButton()->isVisible()) << "the wait offers Cancel";
    VisibleBusyView()->reject();
    // Cancel ends the wait at once, with the device still holding the write.
    EXPECT_FALSE(pDialog->IsBusy());
    // The dialog is free again, yet its call is still out: the runner keeps it as abandoned work
    // until the device lets go.
    EXPECT_TRUE(pDialog->Calls().HasAbandonedWork());
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first().toStdString(),
              "IPC-E Cancelled before the device answered. The change may still take effect.");
    Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false);
    // The device carried the write out: the page reads it back, so the next save has
    // nothing to send.
    ASSERT_TRUE(CallsSettled(pDialog->Calls(), 20000));
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 0);
}

// A save cancelled while the device holds it is still written by the device; the save after
// it goes to the device only once the first has come back, so the newer name is the one kept.
TEST_F(DeviceConfigUpkeepTest, ASaveAfterACancelledOneWaitsForItAndLandsLast)
{
    CDeviceConfig* pDialog = Open("IPC-E");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    // Writes carried out and writes held are counted apart, so the test can tell a save that has
    // reached the device from one that has been completed.
    const int writes = Calls("IPC-E", "set:1101");
    const int held = Calls("IPC-E", "held:set:1101");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-E", "set:1101", true));
    pDialog->Form().m_plineEdit_DeviceName->setText("First");
    pDialog->ClickSaveBtn();
    ASSERT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 10000));
    // The cancel must come after the device has the write. Cancelled sooner, the first save might
    // never be sent and there would be nothing to wait behind.
    ASSERT_TRUE(WaitUntil([&] { return Calls("IPC-E", "held:set:1101") == held + 1; }, 10000));
    VisibleBusyView()->reject();
    ASSERT_FALSE(pDialog->IsBusy());

    pDialog->Form().m_plineEdit_DeviceName->setText("Second");
    CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run([&] { pDialog->ClickSaveBtn(); },
                          [] { return VisibleBusyView() != nullptr; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // The second save waits behind the first: the device has not seen it.
    EXPECT_TRUE(pDialog->IsBusy());
    // The stall is still on, so a second write that had reached the device would have raised this
    // count to held + 2.
    EXPECT_EQ(Calls("IPC-E", "held:set:1101"), held + 1);
    Site().Simulator().SetCommandStalled("IPC-E", "set:1101", false);
    ASSERT_TRUE(WaitIdle());
    // Both saves were carried out, hence two more writes than before, while the report below
    // covers only the second save and counts one.
    EXPECT_EQ(Calls("IPC-E", "set:1101"), writes + 2);
    const auto stored = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
    EXPECT_EQ(Text(stored.data(), DeviceParams::kName, 32), "Second");
    EXPECT_EQ(pDialog->LastSaveReport().writes, 1);
}

} // namespace
