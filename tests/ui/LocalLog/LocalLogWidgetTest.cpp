/*
 * Runs the client log page against log tables that the tests fill themselves. A click on Search
 * starts a thread that reads rows in batches of 500; the first batch goes into the table and the
 * others wait as pending rows until the table is scrolled to its end. A backup writes shown and
 * pending rows to an XML file, which the tests read back with ReadLogFile. Search and backup both
 * run on while the event loop turns, so the tests wait for the thread, the progress window or the
 * writer to be gone before they look. Some tests step in earlier, through the rowsInserted signal
 * of the table's model.
 */
#include "ClientLogFixture.h"

#include "support/EventLoopGapProbe.h"

#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/LocalLog/LogFileReader.h"
#include "ui/LocalLog/LogSearchThread.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/Public/Progress.h"
#include "ui_LocalLogWidget.h"

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <thread>

using namespace Vantic;
using VanticTest::CClientLogTest;
using VanticTest::NoticeText;
using VanticTest::WaitUntil;

namespace {

// Each test gets a fresh page with root logged in and an empty folder for its backups. The log
// manager is started here and stopped by the base class in TearDown.
class LocalLogWidgetTest : public CClientLogTest
{
protected:
    void SetUp() override
    {
        CClientLogTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        CLocalLogMgr::GetInstance()->Start();
        m_pPage = std::make_unique<CLocalLogWidget>(m_ui, Services());
        // The rights are those of the user logged in, so the log-in has to come before this call.
        m_pPage->UpdateRight();
        ASSERT_TRUE(m_files.isValid());
    }
    void TearDown() override
    {
        // The page goes first, while the shared models and the UI context it was built on still
        // exist.
        m_pPage.reset();
        CClientLogTest::TearDown();
    }

    Ui::CLocalLogWidgetClass& Form() { return *m_pPage->Form(); }
    int Rows() { return Form().pLocalLogTreeView->RowCount(); }
    QString Cell(int row, int column)
    {
        return Form().pLocalLogTreeView->GetItemText(row, column);
    }
    void SetSpan(std::int64_t start, std::int64_t stop)
    {
        Form().pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(start));
        Form().pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(stop));
    }
    // The type is set first because the list of sub-types depends on it. A sub-type text that is
    // not in the list leaves the choice as it was.
    void ChooseLog(int logType, const QString& subType = QString())
    {
        Form().pLogTypeCbox->setCurrentIndex(logType);
        if (!subType.isEmpty())
            Form().pMinorTypeCbox->setCurrentText(subType);
    }
    // Searches and waits until the progress window has closed itself.
    bool Search()
    {
        m_pPage->on_pSearchBtn_clicked();
        // Both ends are awaited, since the thread and the progress window need not finish at the
        // same moment. Once this is true a new search can be started.
        return WaitUntil([this] {
            return m_pPage->ProgressDialog() == nullptr && !m_pPage->SearchThread()->isRunning();
        }, 30000);
    }

    std::unique_ptr<CLocalLogWidget> m_pPage;
    QTemporaryDir m_files;
};

} // namespace

TEST_F(LocalLogWidgetTest, TheSpanIsCheckedAndTheSubTypeDecidesOnTheCameraFilter)
{
    const std::int64_t start = m_day;
    SetSpan(start + 10, start);
    m_pPage->on_pSearchBtn_clicked();
    EXPECT_EQ(NoticeText(), "The start time should be earlier than  end time.");
    // 2592000 seconds are 30 days of 86400, one second more than the page accepts; 2591999 is
    // searched below.
    SetSpan(start, start + 2592000);
    m_pPage->on_pSearchBtn_clicked();
    EXPECT_EQ(NoticeText(), "Only support the log query within one month period.");
    // Neither refused span has started a search, so no log type is on display yet.
    EXPECT_EQ(m_pPage->DisplayedLogType(), -1);
    VanticTest::HideNotices();
    // Equal ends, and exactly thirty days less a second, are searched.
    for (std::int64_t stop : {start, start + 2591999}) {
        SetSpan(start, stop);
        ASSERT_TRUE(Search());
        EXPECT_EQ(m_pPage->DisplayedLogType(), 0);
        EXPECT_TRUE(NoticeText().isEmpty()) << NoticeText().toStdString();
    }

    // An illegal access alarm belongs to no camera, so both filters are off; a motion alarm has
    // one and turns them on again.
    ChooseLog(0, "Illegal Access Alarm");
    EXPECT_FALSE(Form().pGroupCbox->isEnabled());
    EXPECT_FALSE(Form().pStreamCBox->isEnabled());
    ChooseLog(0, "Motion Detection Alarm");
    EXPECT_TRUE(Form().pGroupCbox->isEnabled());
    ChooseLog(1, "Group Manage");
    EXPECT_FALSE(Form().pStreamCBox->isEnabled());
    ChooseLog(1, "Playback");
    EXPECT_TRUE(Form().pStreamCBox->isEnabled());
    ChooseLog(2);
    EXPECT_EQ(Form().pMinorTypeCbox->currentText(), "All");
    // No sub-type of the system log may turn the group filter on, so the loop goes through the
    // whole list.
    for (int row = 0; row < Form().pMinorTypeCbox->count(); ++row) {
        Form().pMinorTypeCbox->setCurrentIndex(row);
        EXPECT_FALSE(Form().pGroupCbox->isEnabled()) << row;
    }

    // "All Group" leaves "All Camera" alone; a group lists its cameras.
    Form().pGroupCbox->setCurrentIndex(0);
    EXPECT_EQ(Form().pStreamCBox->count(), 1);
    EXPECT_EQ(Form().pStreamCBox->currentText(), "All Camera");
    Form().pGroupCbox->setCurrentIndex(1);
    // Entry 1 is the fixture's group with its two cameras; "All Camera" on top makes three.
    EXPECT_EQ(Form().pStreamCBox->count(), 3);
}

// The first batch goes into the table at once, each further one when the operator scrolls
// to the table's end; the backup writes the whole result, the rows still waiting included.
TEST_F(LocalLogWidgetTest, BatchesFillTheTableOnScrollAndBackupWritesTheWholeResult)
{
    // The page is shown at a fixed size, so that the table is laid out and has an end to scroll
    // to.
    m_pPage->resize(1047, 728);
    m_pPage->show();
    AddOperationRows(1234);
    // The search's own entry ("Log Search") stays out.
    ChooseLog(1, "Network Preview");
    ASSERT_TRUE(Search());
    ASSERT_EQ(Rows(), 500);
    // 1234 rows found less the 500 in the table.
    EXPECT_EQ(m_pPage->PendingRowCount(), 734);
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(0, 3), "root");
    EXPECT_TRUE(Form().pLocalLogTreeView->isColumnHidden(7));
    // Backed up before any scrolling, while 734 rows are still pending; the file has to hold them
    // too.
    m_pPage->OnBackUp(m_files.filePath("whole"));
    ASSERT_TRUE(WaitUntil([this] { return m_pPage->BackupWriter() == nullptr; }));
    const tagLogFileContent whole = ReadLogFile(m_files.filePath("whole.xml"));
    ASSERT_EQ(whole.rows.size(), 1234u);
    EXPECT_EQ(whole.rows[1233].texts[2], "operation 1234");

    // The first scroll brings 500 rows more and the second the last 234. The third finds nothing
    // pending and must leave the count as it is.
    for (const int shown : {1000, 1234, 1234}) {
        Form().pLocalLogTreeView->scrollToBottom();
        ASSERT_TRUE(WaitUntil([&] { return Rows() == shown; })) << shown;
    }
    EXPECT_EQ(m_pPage->PendingRowCount(), 0);
    EXPECT_EQ(Cell(1233, 0), "1234");
    EXPECT_EQ(Cell(1233, 2), "operation 1234");

    // ".xml" is added unless the path holds it anywhere.
    m_pPage->OnBackUp(m_files.filePath("backup"));
    ASSERT_TRUE(WaitUntil([this] { return m_pPage->BackupWriter() == nullptr; }));
    EXPECT_EQ(NoticeText(), "Backup successful.");
    const tagLogFileContent content = ReadLogFile(m_files.filePath("backup.xml"));
    ASSERT_EQ(content.rows.size(), 1234u);
    EXPECT_EQ(content.rows[5].texts[2], "operation 6");
    // The name has ".xml" in the middle, so it is used as given and no second ending is added.
    m_pPage->OnBackUp(m_files.filePath("a.xml.old"));
    ASSERT_TRUE(WaitUntil([this] { return m_pPage->BackupWriter() == nullptr; }));
    EXPECT_TRUE(QFile::exists(m_files.filePath("a.xml.old")));
    // A folder that is not there: reported, never "successful".
    VanticTest::HideNotices();
    m_pPage->OnBackUp(m_files.filePath("missing/backup.xml"));
    ASSERT_TRUE(WaitUntil([this] { return m_pPage->BackupWriter() == nullptr; }));
    EXPECT_EQ(NoticeText(), "Open file failed!");

    const auto rows = VanticTest::WrittenOperationLogRows();
    int searches = 0;
    int backups = 0;
    for (const tagOperationLogData& row : rows) {
        // Each search leaves an entry of type 1300 and each backup one of type 1400. There was one
        // search and there were four backups, the one into the missing folder included.
        searches += row.LogType == 1300 ? 1 : 0;
        backups += row.LogType == 1400 ? 1 : 0;
    }
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(backups, 4);

    // Closing the tab resets the filters and empties the table.
    SetSpan(m_day - 86400, m_day + 3600);
    EXPECT_TRUE(m_pPage->CanClose());
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Form().pLogTypeCbox->currentIndex(), 0);
    EXPECT_EQ(Form().pEndTime->time(), QTime(23, 59, 59));
    EXPECT_EQ(Form().pStartTime->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    m_pPage->on_pBackupBtn_clicked();
    EXPECT_EQ(NoticeText(), "No log to backup.");
}

// A shown page goes on with the search once its table has painted the first batch; a table
// that paints nothing (its window not exposed) does not hold the search up for good.
TEST_F(LocalLogWidgetTest, ASearchGoesOnWhenTheTablePaintsNothing)
{
    m_pPage->resize(1047, 728);
    m_pPage->show();
    AddOperationRows(1234);
    ChooseLog(1, "Network Preview");
    // With updates off the viewport gets no paint event, which is what the search would otherwise
    // wait for after its first batch.
    Form().pLocalLogTreeView->viewport()->setUpdatesEnabled(false);
    ASSERT_TRUE(Search());
    EXPECT_EQ(Rows(), 500);
    EXPECT_EQ(m_pPage->PendingRowCount(), 734);
    Form().pLocalLogTreeView->viewport()->setUpdatesEnabled(true);
    ASSERT_TRUE(Search());
    // Only the sum is checked here: shown and pending rows together must make up the whole result.
    EXPECT_EQ(Rows() + m_pPage->PendingRowCount(), 1234);
}

// Log texts carry device text (camera and device names, a device's messages), control
// characters included: the backup is written and the viewer reads them back.
TEST_F(LocalLogWidgetTest, ControlCharactersInLogTextsAreBackedUp)
{
    // Holds a bell and an escape character, which XML 1.0 does not allow in a document, so the
    // writer has to encode them in some way for the reader to restore.
    const QString text = QStringLiteral("door\a opened at Gate\x1b[1m");
    tagOperationLogData row;
    row.HappenTime = m_day + 5;
    row.LogType = 200;
    row.CurrentUserLSH = m_pRoot->GetUserInfo()->LSH;
    std::snprintf(row.Content, sizeof(row.Content), "%s", qUtf8Printable(text));
    COperationLogDataProcess::Insert(row);
    ChooseLog(1, "Network Preview");
    ASSERT_TRUE(Search());
    ASSERT_EQ(Rows(), 1);
    m_pPage->OnBackUp(m_files.filePath("control"));
    ASSERT_TRUE(WaitUntil([this] { return m_pPage->BackupWriter() == nullptr; }));
    EXPECT_EQ(NoticeText(), "Backup successful.");
    const tagLogFileContent content = ReadLogFile(m_files.filePath("control.xml"));
    ASSERT_EQ(content.rows.size(), 1u);
    EXPECT_EQ(content.rows[0].texts[LOG_COLUMN_CONTENTS], text);
}

TEST_F(LocalLogWidgetTest, CancelKeepsTheRowsShownSoFar)
{
    // 1600 rows make four batches, so three are still to come when the first one triggers the
    // cancel.
    AddOperationRows(1600);
    ChooseLog(1, "Network Preview");
    // Cancelled while the first batch goes into the table, as the progress window does.
    QObject::connect(Form().pLocalLogTreeView->model(), &QAbstractItemModel::rowsInserted,
                     m_pPage.get(), [this] { m_pPage->OnCancelFindLog(); });
    m_pPage->on_pSearchBtn_clicked();
    ASSERT_TRUE(WaitUntil([this] { return !m_pPage->SearchThread()->isRunning() && Rows() > 0; }));
    // Gives a late batch the time to arrive; the count must still be 500 afterwards.
    QTest::qWait(50);
    EXPECT_EQ(Rows(), 500);
    EXPECT_EQ(m_pPage->ProgressDialog(), nullptr);
}

// A search that outlasts a glance shows its progress window (on a loaded machine, even before
// the first rows); cancelled from anywhere, the window goes with the search.
TEST_F(LocalLogWidgetTest, ACancelledSearchTakesItsProgressWindowWithIt)
{
    AddOperationRows(1600);
    ChooseLog(1, "Network Preview");
    bool progressShown = false;
    QObject::connect(Form().pLocalLogTreeView->model(), &QAbstractItemModel::rowsInserted,
                     m_pPage.get(), [&] {
                         // Guards against another insertion starting the wait again after the
                         // cancel.
                         if (progressShown)
                             return;
                         // The search waits for its next batch meanwhile: the window comes.
                         progressShown = WaitUntil([&] {
                             return m_pPage->ProgressDialog() != nullptr
                                    && m_pPage->ProgressDialog()->isVisible();
                         });
                         m_pPage->OnCancelFindLog();
                     });
    m_pPage->on_pSearchBtn_clicked();
    ASSERT_TRUE(WaitUntil([&] { return progressShown && !m_pPage->SearchThread()->isRunning(); }));
    EXPECT_EQ(m_pPage->ProgressDialog(), nullptr);
    // The page's pointer being null does not prove that the window has left the screen, so the
    // visible top-level windows are searched as well.
    EXPECT_TRUE(WaitUntil([] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CProgress*>(pWidget) != nullptr && pWidget->isVisible())
                return false;
        }
        return true;
    }));
    EXPECT_EQ(Rows(), 500);
}

TEST_F(LocalLogWidgetTest, AnIconOpensItsSnapshotOrSaysTheFileIsGone)
{
    const QString picture = m_files.filePath("snap.jpg");
    QImage(32, 24, QImage::Format_RGB32).save(picture);
    tagSnapshotFileData snapshot;
    // The record names the fixture's first camera and a picture that exists. The clip below gets a
    // path where no file was written.
    snapshot.StreamLSH = StreamLsh(0);
    std::snprintf(snapshot.FilePath, sizeof(snapshot.FilePath), "%s", qPrintable(picture));
    std::snprintf(snapshot.FileName, sizeof(snapshot.FileName), "snap.jpg");
    ASSERT_TRUE(CSnapshotFileDataProcess::Insert(snapshot));
    tagClipFileData clip;
    clip.StreamLSH = StreamLsh(0);
    std::snprintf(clip.FilePath, sizeof(clip.FilePath), "%s",
                  qPrintable(m_files.filePath("gone.mp4")));
    ASSERT_TRUE(CClipFileDataProcess::Insert(clip));

    BeginTransaction();
    tagOperationLogData row;
    row.HappenTime = m_day + 1;
    row.LogType = 204;
    row.IsSnapshot = true;
    row.SnapShotFileLSH = snapshot.LSH;
    COperationLogDataProcess::Insert(row);
    row.HappenTime = m_day + 2;
    // The same row object is used twice. The snapshot key stays in it, so the flags have to be
    // switched for the second entry to count as a clip.
    row.IsSnapshot = false;
    row.IsClip = true;
    row.ClipFileLSH = clip.LSH;
    COperationLogDataProcess::Insert(row);
    ASSERT_TRUE(CommitTransaction());

    ChooseLog(1, "Network Preview");
    ASSERT_TRUE(Search());
    ASSERT_EQ(Rows(), 2);
    CTableView* pTable = Form().pLocalLogTreeView;
    EXPECT_TRUE(pTable->GetItemData(0, 6, Qt::DecorationRole).isValid());
    m_pPage->OnClickAction(pTable->GetIndex(0, 6));
    ASSERT_NE(m_pPage->SnapshotViewer(), nullptr);
    EXPECT_TRUE(m_pPage->SnapshotViewer()->isVisible());
    m_pPage->OnClickAction(pTable->GetIndex(1, 6));
    // The path is known from the clip's record, so the notice names it; no player is opened for a
    // missing file.
    EXPECT_EQ(NoticeText(), m_files.filePath("gone.mp4") + " is not exist.");
    EXPECT_EQ(m_pPage->Player(), nullptr);
}

TEST_F(LocalLogWidgetTest, ThePageKeepsPaintingWhileTheDatabaseIsHeldByAnotherWriter)
{
    AddOperationRows(700);
    ChooseLog(1, "Network Preview");
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    // Another thread opens a transaction and keeps it open until release is set, so the search
    // meets a database in use.
    std::thread writer([&] {
        BeginTransaction();
        holding = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        CommitTransaction();
    });
    // The search may start only after the transaction is open, otherwise it could be through
    // before the hold begins.
    ASSERT_TRUE(WaitUntil([&] { return holding.load(); }));
    VanticTest::CEventLoopGapProbe probe;
    // The release comes from a timer of the GUI thread's own loop. A page that blocked that loop
    // on the database would hold back the release it waits for.
    QTimer::singleShot(600, [&] { release = true; });
    const bool done = probe.Run([this] { m_pPage->on_pSearchBtn_clicked(); },
                                [this] {
                                    // 500 rows in the table and 200 pending make the 700.
                                    return Rows() + m_pPage->PendingRowCount() == 700;
                                },
                                20000);
    // Joined before the assertion: a failing ASSERT returns from the test, and destroying a thread
    // that is still joinable ends the whole program.
    writer.join();
    ASSERT_TRUE(done);
    EXPECT_LOOP_KEPT_TURNING(probe);
}

// A second click on Search while a search runs changes nothing: the rows shown stay and
// the running search goes on filling the table.
TEST_F(LocalLogWidgetTest, ASecondSearchClickWhileASearchRunsIsIgnored)
{
    AddOperationRows(1600);
    ChooseLog(1, "Network Preview");
    bool clicked = false;
    bool runningAtClick = false;
    QObject::connect(Form().pLocalLogTreeView->model(), &QAbstractItemModel::rowsInserted,
                     m_pPage.get(), [&] {
                         if (clicked)
                             return;
                         clicked = true;
                         // The click is put off to the next turn of the loop, so that it does not
                         // happen inside the model's own insertion signal.
                         QTimer::singleShot(0, m_pPage.get(), [&] {
                             runningAtClick = m_pPage->SearchThread()->isRunning();
                             m_pPage->on_pSearchBtn_clicked();
                         });
                     });
    ASSERT_TRUE(Search());
    // Makes sure that the click really came during the search; otherwise the checks below would
    // prove nothing.
    ASSERT_TRUE(runningAtClick);
    ASSERT_EQ(Rows(), 500);
    EXPECT_EQ(Cell(0, 0), "1");
    // 1600 less the 500 shown. A search started anew by the click would also have left a second
    // entry of type 1300.
    EXPECT_EQ(m_pPage->PendingRowCount(), 1100);
    int searches = 0;
    for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
        searches += row.LogType == 1300 ? 1 : 0;
    EXPECT_EQ(searches, 1);
}

// A backup with no finished search on the table says so instead of doing nothing.
TEST_F(LocalLogWidgetTest, ABackupWithoutAFinishedSearchSaysWhy)
{
    // Clears earlier notices, so that the text read below comes from this backup.
    VanticTest::HideNotices();
    m_pPage->OnBackUp(m_files.filePath("early.xml"));
    EXPECT_EQ(NoticeText(), "Please search the log again before backing it up.");
    // The request is turned down before a writer is created, so no file appears either.
    EXPECT_EQ(m_pPage->BackupWriter(), nullptr);
    EXPECT_FALSE(QFile::exists(m_files.filePath("early.xml")));
}
