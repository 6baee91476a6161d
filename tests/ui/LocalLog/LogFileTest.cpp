/*
 * Checks that log backups written as XML come back from ReadLogFile as they were, and that damaged
 * or foreign files are told apart from empty backups. Rows go from a table model through
 * CopyLogRows and CLogWriteThread::WriteFile into a file in a temporary folder, then through the
 * reader into a tagLogFileContent, whose kind, rows and parse error the tests compare. Device logs
 * are read back the same way but come from CRemoteLogWriteThread. Other tests put hand-made bytes
 * on disk to reach input that a normal backup does not contain.
 */
#include "ui/LocalLog/LocalLogServices.h"
#include "ui/LocalLog/LogFileReader.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Public/Table/TreeViewModel.h"
#include "ui/RemoteConfigDialogs/RemoteLogWriteThread.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so the callers assert
// that the write succeeded before they look at the bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so a test can reuse one path for several contents. The bytes
// are flushed when the QFile goes out of scope, before the caller reads them. The function returns
// void because ASSERT_TRUE needs that, and a failed assertion leaves this helper but not the
// calling test.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A result table as the search fills it: row 1 with a clip, row 2 with a snapshot,
// row 3 without a linked file.
void FillResult(CTreeViewModel& model)
{
    QList<CTreeViewItem*> rows;
    for (int row = 0; row < 3; ++row) {
        auto* pItem = new CTreeViewItem(nullptr);
        pItem->InsertColumns(0, LOG_COLUMN_COUNT);
        pItem->SetData(LOG_COLUMN_ID, Qt::DisplayRole, QString::number(row + 1));
        // The day follows the row: index 2 gives "2024-05-03 10:00:00", which the round trip looks
        // for.
        pItem->SetData(LOG_COLUMN_TIME, Qt::DisplayRole, QString("2024-05-0%1 10:00:00").arg(row + 1));
        // The first text mixes markup characters, both kinds of quote and non-ASCII letters, so
        // the XML escaping and the UTF-8 encoding are both exercised by one cell.
        pItem->SetData(LOG_COLUMN_CONTENTS, Qt::DisplayRole,
                       row == 0 ? QStringLiteral("Tom & \"Jerry\" <b>'s</b> – Tür")
                                : QString("entry %1").arg(row + 1));
        pItem->SetData(LOG_COLUMN_USER, Qt::DisplayRole, QStringLiteral("root"));
        pItem->SetData(LOG_COLUMN_SERVER, Qt::DisplayRole, QStringLiteral("DVR-1"));
        pItem->SetData(LOG_COLUMN_CHANNEL, Qt::DisplayRole, QString());
        pItem->SetData(LOG_COLUMN_NOTATION, Qt::DisplayRole, row == 1 ? QStringLiteral("checked") : QString());
        // The third row gets no action data at all, not even -1. The writer has to turn that into
        // an Action element with three empty attributes.
        if (row < 2) {
            pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_BUTTON, true);
            pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_ICON_PATH,
                           QString::fromLatin1(row == 0 ? kClipIconPath : kSnapshotIconPath));
            // A row links either a clip or a snapshot, and the key that does not apply is -1: the
            // first row holds 12 and -1, the second -1 and 34.
            pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_CLIP, row == 0 ? 12 : -1);
            pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_SNAPSHOT, row == 0 ? -1 : 34);
        }
        rows.append(pItem);
    }
    model.InsertItems(0, rows);
}

// GoogleTest builds a new fixture for each test, so each has its own folder and file names may
// repeat between tests. The folder is removed when m_dir is destroyed.
class LogFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
    // that was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(LogFileTest, TheWrittenFileReadsBackRowForRow)
{
    CTreeViewModel model;
    model.insertColumns(0, LOG_COLUMN_COUNT);
    FillResult(model);
    const QString path = Path("backup.xml");
    // The number picks the log that takes the rows: 0 is the alarm log, 1 the operation log and 2
    // the system log.
    ASSERT_EQ(CLogWriteThread::WriteFile(path, 2, CopyLogRows(model)), CLogWriteThread::WRITE_DONE);

    const QByteArray xml = ReadAll(path);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.constData();
    // The logs not backed up are empty elements before the one with the rows.
    EXPECT_LT(xml.indexOf("<AlarmLog/>"), xml.indexOf("<SystemLog>"));
    EXPECT_LT(xml.indexOf("<OperationLog/>"), xml.indexOf("<SystemLog>"));
    // The line break and four spaces pin the indentation of an element directly below the root.
    EXPECT_TRUE(xml.contains("\n    <AlarmLog/>"));
    EXPECT_TRUE(xml.contains("<ChannelName></ChannelName>"));
    EXPECT_TRUE(xml.contains("<Action ClipFileLsh=\"12\" CaptureLsh=\"-1\" Pixmap=\":/images/MenuBar/Video.png\"/>"));
    // This is the row without a linked file. Its keys are empty and not -1, so the two cases stay
    // distinct in the file.
    EXPECT_TRUE(xml.contains("<Action ClipFileLsh=\"\" CaptureLsh=\"\" Pixmap=\"\"/>"));
    // The two checks on the raw bytes cover the ampersand and the opening bracket. How quotes are
    // written is left open here, and the comparison of the text read back settles that they
    // survive.
    EXPECT_TRUE(xml.contains("Tom &amp; ")) << xml.constData();
    EXPECT_TRUE(xml.contains("&lt;b"));

    const tagLogFileContent content = ReadLogFile(path);
    ASSERT_EQ(content.kind, tagLogFileContent::KIND_CLIENT);
    EXPECT_FALSE(content.alarmRows);
    ASSERT_EQ(content.rows.size(), 3u);
    EXPECT_EQ(content.rows[0].texts[LOG_COLUMN_CONTENTS],
              QStringLiteral("Tom & \"Jerry\" <b>'s</b> – Tür"));
    EXPECT_EQ(content.rows[0].pixmap, QString::fromLatin1(kClipIconPath));
    // The keys were stored in the model as integers but come back as text.
    EXPECT_EQ(content.rows[0].clipKey, "12");
    EXPECT_EQ(content.rows[1].snapshotKey, "34");
    EXPECT_EQ(content.rows[1].texts[LOG_COLUMN_NOTATION], "checked");
    EXPECT_TRUE(content.rows[2].pixmap.isEmpty());
    EXPECT_EQ(content.rows[2].texts[LOG_COLUMN_TIME], "2024-05-03 10:00:00");

    // Alarm rows say so; no rows leave three empty logs and no "Logs".
    ASSERT_EQ(CLogWriteThread::WriteFile(path, 0, CopyLogRows(model)), CLogWriteThread::WRITE_DONE);
    // The path is the same as before, so this also shows that a new backup replaces the old
    // content.
    EXPECT_TRUE(ReadLogFile(path).alarmRows);
    CTreeViewModel empty;
    ASSERT_EQ(CLogWriteThread::WriteFile(path, 1, CopyLogRows(empty)), CLogWriteThread::WRITE_DONE);
    // The search is case-sensitive and "LogTypes" does not contain "Logs", so a match could only
    // come from the element that wraps the rows.
    EXPECT_FALSE(ReadAll(path).contains("Logs"));
    const tagLogFileContent none = ReadLogFile(path);
    // Three empty logs are still enough for the reader to know the file as a client backup, so an
    // empty backup is not mistaken for a foreign file.
    EXPECT_EQ(none.kind, tagLogFileContent::KIND_CLIENT);
    EXPECT_TRUE(none.rows.empty());
}

TEST_F(LogFileTest, TheWriterReportsWhereItCannotWriteAndTheThreadSaysSo)
{
    // Opening a file for writing does not create its parent folders, which makes this path fail
    // without any change to permissions.
    const QString missing = Path("no/such/folder/backup.xml");
    EXPECT_EQ(CLogWriteThread::WriteFile(missing, 1, {}), CLogWriteThread::WRITE_OPEN_FAILED);
    EXPECT_FALSE(QFile::exists(missing));

    CTreeViewModel model;
    model.insertColumns(0, LOG_COLUMN_COUNT);
    FillResult(model);
    CLogWriteThread writer;
    // The spy has to be connected before the thread starts, because it records nothing that was
    // emitted earlier.
    QSignalSpy over(&writer, &CLogWriteThread::SendWriteOver);
    writer.SetParam(Path("threaded.xml"), 1, &model);
    // The rows were copied: the table may go before the thread runs.
    model.Clear();
    writer.start();
    ASSERT_TRUE(over.wait(10000));
    EXPECT_EQ(over.first().first().toInt(), int(CLogWriteThread::WRITE_DONE));
    // The file is read as soon as the signal has arrived, so the writer must have finished it
    // before it reports the end.
    EXPECT_EQ(ReadLogFile(Path("threaded.xml")).rows.size(), 3u);
}

TEST_F(LogFileTest, DeviceForeignDamagedAndUnknownIconFiles)
{
    const QString device = Path("device.xml");
    // Extra is an element that the reader has no column for. It stands between MajorType and
    // Description to show that columns are found by element name: the description still lands in
    // column 8. The second entry has an ID alone, so its other columns must be present but empty.
    WriteAll(device, "<?xml version=\"1.0\"?><LogTypes><RemoteLog><Logs>"
                     "<Log><ID>1</ID><OperationTime>2024-05-01 08:00:00</OperationTime>"
                     "<MajorType>Alarm</MajorType><Extra>x</Extra><Description>door</Description></Log>"
                     "<Log><ID>2</ID></Log></Logs></RemoteLog></LogTypes>");
    const tagLogFileContent remote = ReadLogFile(device);
    ASSERT_EQ(remote.kind, tagLogFileContent::KIND_DEVICE);
    ASSERT_EQ(remote.rows.size(), 2u);
    EXPECT_EQ(remote.rows[0].texts.size(), 9);
    EXPECT_EQ(remote.rows[0].texts[2], "Alarm");
    EXPECT_EQ(remote.rows[0].texts[8], "door");
    EXPECT_TRUE(remote.rows[1].texts[8].isEmpty());

    const QString foreign = Path("foreign.xml");
    WriteAll(foreign, "<?xml version=\"1.0\"?><catalog><book>x</book></catalog>");
    EXPECT_EQ(ReadLogFile(foreign).kind, tagLogFileContent::KIND_UNKNOWN);
    // The length is given because the data contains zero bytes, at which a conversion from a plain
    // literal would stop: eight bytes of PNG signature, two zeros and six letters make 16.
    WriteAll(foreign, QByteArray("\x89PNG\r\n\x1a\n\0\0binary", 16));
    EXPECT_EQ(ReadLogFile(foreign).kind, tagLogFileContent::KIND_UNKNOWN);
    // A file that cannot be opened has its own kind, apart from one that opens but is no log.
    EXPECT_EQ(ReadLogFile(Path("missing.xml")).kind, tagLogFileContent::KIND_UNREADABLE);

    // Cut off in the middle: known as a client log, with no rows.
    const QString damaged = Path("damaged.xml");
    WriteAll(damaged, "<?xml version=\"1.0\"?><LogTypes><AlarmLog><Logs><Log><ID>1</ID>"
                      "<Contents>a</Contents></Log><Log><ID>2");
    const tagLogFileContent cut = ReadLogFile(damaged);
    EXPECT_EQ(cut.kind, tagLogFileContent::KIND_CLIENT);
    // The first entry was complete before the cut, and it is dropped as well: rows are handed out
    // for a whole file or not at all.
    EXPECT_TRUE(cut.rows.empty());
    EXPECT_FALSE(cut.parseError.isEmpty());

    // An icon the client does not own is dropped with its keys.
    const QString icons = Path("icons.xml");
    // The first entry names a path outside the client's icons with a valid clip key, the second a
    // known icon with a snapshot key that is no number. They show that the two checks work
    // separately.
    WriteAll(icons, "<LogTypes><AlarmLog/><OperationLog><Logs>"
                    "<Log><ID>1</ID><Action ClipFileLsh=\"5\" CaptureLsh=\"-1\" Pixmap=\"/etc/passwd\"/></Log>"
                    "<Log><ID>2</ID><Action ClipFileLsh=\"-1\" CaptureLsh=\"x9\" Pixmap=\":images/MainView/Preview/snapshot.png\"/></Log>"
                    "</Logs></OperationLog><SystemLog/></LogTypes>");
    const tagLogFileContent checked = ReadLogFile(icons);
    ASSERT_EQ(checked.rows.size(), 2u);
    EXPECT_TRUE(checked.rows[0].pixmap.isEmpty());
    EXPECT_TRUE(checked.rows[0].clipKey.isEmpty());
    EXPECT_EQ(checked.rows[1].pixmap, QString::fromLatin1(kSnapshotIconPath));
    // The key "x9" becomes "-1", the value that stands for no snapshot, while the icon of the row
    // stays.
    EXPECT_EQ(checked.rows[1].snapshotKey, "-1");
}

// A backup that cannot be read to its end is no empty backup: the reader says so and keeps
// no row, however the file is damaged.
TEST_F(LogFileTest, AFileThatCannotBeReadWholeIsAnErrorWithoutRows)
{
    // This beginning holds one complete row and leaves Logs open, so a case can go on with more
    // entries or close the element itself.
    const QByteArray head = "<?xml version=\"1.0\"?><LogTypes><AlarmLog/><OperationLog><Logs>"
                            "<Log><ID>1</ID><Contents>kept</Contents></Log>";
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE LogTypes [<!ENTITY a \"aaaaaaaaaa\">";
    // Entity a is 10 characters long and each later one refers ten times to the one before, so b
    // expands to 100 characters and j to 10 to the power of 10. The file itself stays small, which
    // means the reader has to limit the expansion and not the file size.
    for (char name = 'b'; name <= 'j'; ++name)
        laughs += QByteArray("<!ENTITY ") + name + " \"" + QByteArray(10, '&')
                      .replace("&", QByteArray("&") + char(name - 1) + ";") + "\">";
    laughs += "]><LogTypes><OperationLog><Logs><Log><Contents>&j;</Contents></Log></Logs>"
              "</OperationLog></LogTypes>";
    // The tags are balanced, so this is well-formed XML of about 1.4 million bytes. It is the
    // depth alone that must make the reader give up, and it has to do so without running out of
    // stack.
    const QByteArray deep = QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000);
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // The deep nesting appears twice because the reader meets it in two situations: as an unknown
    // element it has to skip after the rows, and inside a cell whose text it is collecting.
    const Case cases[] = {
        {"cut off", head + "<Log><ID>2"},
        {"entity expansion", laughs},
        {"nested 200,000 deep beside the rows",
         head + "</Logs>" + deep + "</OperationLog><SystemLog/></LogTypes>"},
        {"nested 200,000 deep in a cell",
         head + "<Log><Contents>" + deep + "</Contents></Log></Logs></OperationLog></LogTypes>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(Path("damaged.xml"), c.bytes);
        const tagLogFileContent content = ReadLogFile(Path("damaged.xml"));
        EXPECT_EQ(content.kind, tagLogFileContent::KIND_CLIENT);
        // The error text is what separates this result from an empty backup, which has the same
        // kind and no rows either.
        EXPECT_FALSE(content.parseError.isEmpty());
        EXPECT_TRUE(content.rows.empty());
    }
    // As deep as a log file goes is read.
    WriteAll(Path("fine.xml"), head + "</Logs></OperationLog></LogTypes>");
    // The same beginning, properly closed, gives its one row. The errors above therefore come from
    // the damage and not from the beginning they share.
    EXPECT_EQ(ReadLogFile(Path("fine.xml")).rows.size(), 1u);
}

// Device and camera names and log texts may hold characters XML 1.0 cannot: both backups
// write them in a form the viewer reads back unchanged, and leave every other text as it was.
TEST_F(LogFileTest, TextsXmlCannotHoldSurviveBothBackups)
{
    // Besides control characters the list holds carriage returns, which an XML parser would turn
    // into line feeds, surrogates without their partner, a pair split by a letter, and two
    // noncharacters. The last entry is a null string, which compares equal to the empty text that
    // is read back.
    const QString texts[] = {
        QStringLiteral("door opened") + QChar(0x07),
        QChar(0x1B) + QStringLiteral("[31mGate"),
        QStringLiteral("nul") + QChar(0x00) + QStringLiteral("byte"),
        QStringLiteral("line\r\nnext\rlast"),
        QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" high"),
        QStringLiteral("lone ") + QChar(0xDC00),
        QChar(0xD83D) + QStringLiteral("x") + QChar(0xDE00),
        QStringLiteral("non") + QChar(0xFFFE) + QChar(0xFFFF),
        // Backslashes beside an escaped character, and what looks like an escape.
        QStringLiteral("C:\\u0041\\") + QChar(0x1F) + QStringLiteral("\\\\u"),
        QString::fromUtf8("pair \xF0\x9F\x98\x80 \\u0007 & <b> \t tab"),
        QString(),
    };
    const int count = int(std::size(texts));

    // The client's own log: every text in "Contents" and in "ChannelName".
    CTreeViewModel model;
    model.insertColumns(0, LOG_COLUMN_COUNT);
    QList<CTreeViewItem*> items;
    for (int row = 0; row < count; ++row) {
        auto* pItem = new CTreeViewItem(nullptr);
        pItem->InsertColumns(0, LOG_COLUMN_COUNT);
        pItem->SetData(LOG_COLUMN_ID, Qt::DisplayRole, QString::number(row + 1));
        pItem->SetData(LOG_COLUMN_CONTENTS, Qt::DisplayRole, texts[row]);
        // The channel takes the list backwards, so both columns see all 11 texts and usually
        // differ within a row: row 0 has the first text as contents and the last as channel, while
        // row 5 has the same text in both.
        pItem->SetData(LOG_COLUMN_CHANNEL, Qt::DisplayRole, texts[count - 1 - row]);
        items.append(pItem);
    }
    model.InsertItems(0, items);
    const QString client = Path("client.xml");
    ASSERT_EQ(CLogWriteThread::WriteFile(client, 1, CopyLogRows(model)), CLogWriteThread::WRITE_DONE);
    const QByteArray xml = ReadAll(client);
    // Text that needs no escape is written as older files hold it.
    EXPECT_TRUE(xml.contains("<Contents>pair \xF0\x9F\x98\x80 \\u0007 &amp; &lt;b&gt; \t tab</Contents>"))
        << xml.constData();
    EXPECT_TRUE(xml.contains("<Contents Escaped=\"1\">door opened\\u0007</Contents>"));
    // None of these bytes may appear raw anywhere in the file, so the line breaks the writer adds
    // itself must be plain line feeds too.
    for (const char control : {'\x00', '\x07', '\x1B', '\x1F', '\r'})
        EXPECT_FALSE(xml.contains(control)) << int(control);
    const tagLogFileContent read = ReadLogFile(client);
    ASSERT_TRUE(read.parseError.isEmpty()) << read.parseError.toStdString();
    ASSERT_EQ(read.rows.size(), size_t(count));
    for (int row = 0; row < count; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(read.rows[size_t(row)].texts[LOG_COLUMN_CONTENTS], texts[row]);
        EXPECT_EQ(read.rows[size_t(row)].texts[LOG_COLUMN_CHANNEL], texts[count - 1 - row]);
    }

    // A device's log: every text in "Description" and in "ChannelName".
    QStandardItemModel deviceRows(count, 9);
    for (int row = 0; row < count; ++row) {
        deviceRows.setData(deviceRows.index(row, 0), row + 1);
        // Columns 7 and 8 become ChannelName and Description. Columns 1 to 6 stay without data.
        deviceRows.setData(deviceRows.index(row, 7), texts[count - 1 - row]);
        deviceRows.setData(deviceRows.index(row, 8), texts[row]);
    }
    CRemoteLogWriteThread writer;
    QSignalSpy over(&writer, &CRemoteLogWriteThread::SendWriteOver);
    // The writer gets a pointer to the model. The model is declared before the writer and is
    // therefore destroyed after it.
    writer.SetParam(Path("device.xml"), &deviceRows);
    writer.start();
    ASSERT_TRUE(over.wait(10000));
    ASSERT_EQ(over.first().first().toInt(), int(CRemoteLogWriteThread::Written));
    const tagLogFileContent device = ReadLogFile(Path("device.xml"));
    ASSERT_EQ(device.kind, tagLogFileContent::KIND_DEVICE);
    ASSERT_TRUE(device.parseError.isEmpty()) << device.parseError.toStdString();
    ASSERT_EQ(device.rows.size(), size_t(count));
    for (int row = 0; row < count; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(device.rows[size_t(row)].texts[7], texts[count - 1 - row]);
        EXPECT_EQ(device.rows[size_t(row)].texts[8], texts[row]);
    }
}

// A file that does not mark a text as escaped is read as it stands, backslashes and all.
TEST_F(LogFileTest, OnlyMarkedTextsAreUnescaped)
{
    WriteAll(Path("old.xml"), "<LogTypes><RemoteLog><Logs><Log>"
                              "<ChannelName>\\u0041\\\\</ChannelName>"
                              "<Description Escaped=\"0\">\\u0041</Description></Log><Log>"
                              "<ChannelName Escaped=\"1\">\\u004</ChannelName>"
                              "<Description Escaped=\"1\">\\x\\u00e9\\</Description>"
                              "</Log></Logs></RemoteLog></LogTypes>");
    const tagLogFileContent content = ReadLogFile(Path("old.xml"));
    ASSERT_EQ(content.rows.size(), 2u);
    EXPECT_EQ(content.rows[0].texts[7], "\\u0041\\\\");
    EXPECT_EQ(content.rows[0].texts[8], "\\u0041");
    // Escapes the writer never makes stay as they stand.
    EXPECT_EQ(content.rows[1].texts[7], "\\u004");
    EXPECT_EQ(content.rows[1].texts[8], QString::fromUtf8("\\x\xC3\xA9\\"));
}
