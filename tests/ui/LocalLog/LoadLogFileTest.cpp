/*
 * Drives the log file viewer with files the tests put into a temporary folder, some through the
 * backup writer and some typed by hand as XML. Loading goes on in the background, so a test starts
 * it, waits until IsLoading is false and then reads the tables, the labels or the message boxes.
 * Client logs and device logs have a table each, and the one not in use is hidden. AnswerMessages
 * has to be on before a load that ends in a message box, as nobody else would close it.
 */
#include "ClientLogFixture.h"

#include "support/EventLoopGapProbe.h"

#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/Public/WarningDlg.h"
#include "ui_LoadLogFile.h"

#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace Vantic;
using VanticTest::CClientLogTest;
using VanticTest::NoticeText;
using VanticTest::TurnLoopUntil;
using VanticTest::WaitUntil;

namespace {

// Builds one row in the column order of the viewer's table: the contents are text 2 and the note
// is text 7, the numbers by which the tests read them back. Without the last three arguments the
// row has no icon and no file keys.
tagLogFileRow ClientRow(int id, const QString& contents, const QString& pixmap = QString(),
                        const QString& clip = QString(), const QString& snapshot = QString())
{
    tagLogFileRow row;
    row.texts = {QString::number(id), QStringLiteral("2024-05-01 10:00:00"), contents,
                 QStringLiteral("root"), QStringLiteral("DVR-1"), QString(), QString(),
                 QStringLiteral("note")};
    row.pixmap = pixmap;
    row.clipKey = clip;
    row.snapshotKey = snapshot;
    return row;
}

class LoadLogFileTest : public CClientLogTest
{
protected:
    void SetUp() override
    {
        CClientLogTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // Comes after the base set-up, because Services() is taken from the UI context that is
        // made ready there.
        m_pViewer = new LoadLogFile(Services(), nullptr);
        m_pViewer->show();
    }
    void TearDown() override
    {
        // The viewer goes before the base class deletes the shared models. If it has already
        // deleted itself, the QPointer is null and the delete does nothing.
        delete m_pViewer.data();
        CClientLogTest::TearDown();
    }

    // True tells that loading is over, not that the file was good: a damaged file gives true as
    // well, and its failure shows in the message and the empty table.
    bool Load(const QString& path)
    {
        m_pViewer->LoadFile(path);
        return WaitUntil([this] { return !m_pViewer->IsLoading(); });
    }
    // Writes through the same writer as the page's backup. The logType decides how the viewer
    // shows the file: with 2 the note column is hidden, with 0 it is visible.
    QString Write(const char* name, int logType, const std::vector<tagLogFileRow>& rows)
    {
        const QString path = m_files.filePath(QString::fromLatin1(name));
        EXPECT_EQ(CLogWriteThread::WriteFile(path, logType, rows), CLogWriteThread::WRITE_DONE);
        return path;
    }
    CTableView* LocalTable() { return m_pViewer->Form()->pViewLog; }
    // From now on every message box is answered, its text kept in m_messages.
    void AnswerMessages()
    {
        // The timer also fires inside the event loop of a modal box, so it can close the box while
        // the code that opened it is still waiting.
        QObject::connect(&m_answer, &QTimer::timeout, [this] {
            if (auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget())) {
                m_messages << pBox->GetText();
                pBox->done(0);
            }
        });
        m_answer.start(10);
    }

    QTemporaryDir m_files;
    QTimer m_answer;
    QStringList m_messages;
    QPointer<LoadLogFile> m_pViewer;
};

} // namespace

TEST_F(LoadLogFileTest, ClientAndDeviceFilesShowInTheirTables)
{
    const QString system = Write("system.xml", 2, {ClientRow(1, "login"), ClientRow(2, "logout")});
    ASSERT_TRUE(Load(system));
    // Return, as the file dialog's own, does not close the viewer.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the viewer can be checked right after it.
    // The QPointer would be null if the key had deleted the window.
    QApplication::sendEvent(m_pViewer, &enter);
    ASSERT_FALSE(m_pViewer.isNull());
    EXPECT_TRUE(m_pViewer->isVisible());
    EXPECT_EQ(m_pViewer->Form()->m_plabelLogType->text(), "Local Log");
    EXPECT_FALSE(LocalTable()->isHidden());
    EXPECT_TRUE(m_pViewer->Form()->m_pViewRemoteLog->isHidden());
    ASSERT_EQ(LocalTable()->RowCount(), 2);
    EXPECT_EQ(LocalTable()->GetItemText(1, 2), "logout");
    EXPECT_TRUE(LocalTable()->isColumnHidden(7));
    EXPECT_FALSE(LocalTable()->header()->isHidden());

    const QString alarms = Write("alarms.xml", 0, {ClientRow(1, "motion")});
    ASSERT_TRUE(Load(alarms));
    // The column hidden for the system log before has to come back when a file with notes follows
    // in the same viewer.
    EXPECT_FALSE(LocalTable()->isColumnHidden(7));
    EXPECT_EQ(LocalTable()->GetItemText(0, 7), "note");

    const QString device = m_files.filePath("device.xml");
    {
        QFile file(device);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A device's log differs by its RemoteLog element. It goes to the other table, where the
        // description is column 8.
        file.write("<LogTypes><RemoteLog><Logs><Log><ID>7</ID><Description>reboot</Description>"
                   "</Log></Logs></RemoteLog></LogTypes>");
    }
    ASSERT_TRUE(Load(device));
    EXPECT_EQ(m_pViewer->Form()->m_plabelLogType->text(), "Remote Log");
    EXPECT_TRUE(LocalTable()->isHidden());
    EXPECT_EQ(m_pViewer->Form()->m_pViewRemoteLog->GetItemText(0, 8), "reboot");

    // Another kind of XML: the operator is told, nothing is listed.
    const QString foreign = m_files.filePath("foreign.xml");
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<catalog><book/></catalog>");
    }
    AnswerMessages();
    ASSERT_TRUE(Load(foreign));
    ASSERT_TRUE(WaitUntil([&] { return !m_messages.isEmpty(); }));
    EXPECT_EQ(m_messages, QStringList{"Log File is not match!"});
    // The table still held the "reboot" row of the file before, so zero rows shows that a refused
    // file clears the old list.
    EXPECT_EQ(m_pViewer->Form()->m_pViewRemoteLog->RowCount(), 0);
}

// A damaged or unreadable backup is not shown as an empty one.
TEST_F(LoadLogFileTest, AFileThatCannotBeReadSaysSo)
{
    const QString cut = m_files.filePath("cut.xml");
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text breaks off inside the second entry. The first one is complete, yet it is not
        // listed either.
        file.write("<LogTypes><OperationLog><Logs><Log><ID>1</ID></Log><Log><ID>2");
    }
    AnswerMessages();
    // A folder opens as no file.
    for (const QString& path : {cut, m_files.path()}) {
        ASSERT_TRUE(Load(path));
        ASSERT_TRUE(WaitUntil([&] { return !m_messages.isEmpty(); }));
        // Taking the message out empties the list, so the next pass waits for a message of its
        // own.
        EXPECT_EQ(m_messages.takeFirst(), "The log file could not be read.");
        EXPECT_EQ(LocalTable()->RowCount(), 0);
    }
}

TEST_F(LoadLogFileTest, AnIconOpensTheSnapshotOfTheLocalDatabaseOnly)
{
    const QString picture = m_files.filePath("snap.jpg");
    QImage(16, 16, QImage::Format_RGB32).save(picture);
    tagSnapshotFileData snapshot;
    std::snprintf(snapshot.FilePath, sizeof(snapshot.FilePath), "%s", qPrintable(picture));
    ASSERT_TRUE(CSnapshotFileDataProcess::Insert(snapshot));
    // Row 1 carries the key that the insert above left in snapshot.LSH, row 2 the key 999, which
    // this test gives to no snapshot, and row 3 has no icon.
    const QString path = Write(
        "actions.xml", 1,
        {ClientRow(1, "snapshot", QString::fromLatin1(kSnapshotIconPath), "-1",
                   QString::number(snapshot.LSH)),
         ClientRow(2, "deleted", QString::fromLatin1(kSnapshotIconPath), "-1", "999"),
         ClientRow(3, "plain")});
    ASSERT_TRUE(Load(path));
    ASSERT_EQ(LocalTable()->RowCount(), 3);
    // Column 6 holds the icon; its role 134 is true for a row that has one and false for the plain
    // row.
    EXPECT_TRUE(LocalTable()->GetItemData(0, 6, 134).toBool());
    EXPECT_FALSE(LocalTable()->GetItemData(2, 6, 134).toBool());

    // No path is found for the key 999, so the notice has nothing in front of " is not exist.".
    m_pViewer->OnClickAction(LocalTable()->GetIndex(1, 6));
    EXPECT_EQ(NoticeText(), " is not exist.");
    m_pViewer->OnClickAction(LocalTable()->GetIndex(0, 6));
    ASSERT_NE(m_pViewer->SnapshotViewer(), nullptr);
    EXPECT_TRUE(m_pViewer->SnapshotViewer()->isVisible());
}

TEST_F(LoadLogFileTest, DroppedFilesLoadInTurnAndTheLastStays)
{
    QList<QUrl> urls;
    for (int i = 1; i <= 3; ++i) {
        const QString name = QString("drop%1.xml").arg(i);
        // Each file has one row whose contents are the file's own name, so the text in the table
        // tells which file is shown.
        urls << QUrl::fromLocalFile(Write(qPrintable(name), 1, {ClientRow(i, name)}));
    }
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pViewer, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pViewer, &drop);
    ASSERT_TRUE(WaitUntil([this] { return !m_pViewer->IsLoading(); }));
    // One row and not three: each file replaces the one before it instead of adding to it.
    ASSERT_EQ(LocalTable()->RowCount(), 1);
    EXPECT_EQ(LocalTable()->GetItemText(0, 2), "drop3.xml");
    EXPECT_EQ(m_pViewer->Form()->pCBox->currentText(), urls[2].toLocalFile());
}

TEST_F(LoadLogFileTest, ABigFileIsReadWhileTheWindowKeepsPainting)
{
    std::vector<tagLogFileRow> rows;
    for (int i = 1; i <= 30000; ++i)
        rows.push_back(ClientRow(i, QString("entry %1 with some text to read").arg(i)));
    const QString path = Write("big.xml", 1, rows);
    VanticTest::CEventLoopGapProbe probe;
    // The file is read off the GUI thread and its rows go into the table a slice per turn
    // of the loop; the viewer loads until the last slice is in.
    bool readOver = false;
    const bool done = probe.Run([&] { m_pViewer->LoadFile(path); },
                                [&] {
                                    readOver = !m_pViewer->IsLoading();
                                    return readOver;
                                },
                                30000);
    ASSERT_TRUE(done);
    EXPECT_EQ(LocalTable()->RowCount(), 30000);
    EXPECT_LOOP_KEPT_TURNING(probe);

    // A file chosen while the rows of the last one still go in (here by a slot that hears
    // of the first rows) replaces them all.
    const QString small = Write("small.xml", 1, {ClientRow(1, "small")});
    // Emptied first, so that the next rows inserted are the first ones of the second load.
    LocalTable()->ClearAll();
    bool loadingAtFirstRows = false;
    bool replaced = false;
    const QMetaObject::Connection watch = QObject::connect(
        LocalTable()->model(), &QAbstractItemModel::rowsInserted, m_pViewer, [&] {
            // The signal comes again for the rows of the small file. Without the flag the slot
            // would load that file over and over.
            if (replaced)
                return;
            replaced = true;
            loadingAtFirstRows = m_pViewer->IsLoading();
            m_pViewer->LoadFile(small);
        });
    m_pViewer->LoadFile(path);
    // Both parts are needed: the slot must have run, and the load it started must be over.
    ASSERT_TRUE(TurnLoopUntil([&] { return replaced && !m_pViewer->IsLoading(); }, 30000));
    // The slot refers to locals of this test, while the viewer lives on until TearDown.
    QObject::disconnect(watch);
    EXPECT_TRUE(loadingAtFirstRows);
    // Turns of the loop later no row of the big file comes back.
    QTest::qWait(50);
    ASSERT_EQ(LocalTable()->RowCount(), 1);
    EXPECT_EQ(LocalTable()->GetItemText(0, 2), "small");
}
