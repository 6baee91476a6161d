/*
 * Checks the log by writing lines through it and reading back what reached its target: files in a
 * temporary folder made for each test, or a debug output handler. SetUp starts the log, a test
 * opens a target and writes, and LogFini(false) comes before the files are read, because a writer
 * thread empties a ring buffer behind the callers. TearDown calls LogFini(false) again, so the
 * tests also rely on a repeated call doing no harm. The numbers in the file names, and the _W
 * ending of the file last written to, are part of what is checked.
 */
#include "module/Log/Log.h"
#include "module/Log/LogService.h"

#include <zrt/ZRT_Debug.h>
#include <zrt/ZRT_Time.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <string>

using namespace Vantic;

namespace {

// The time in brackets takes 25 characters, the level 5 and the space 1, which makes 31.
constexpr int kPrefixLength = 31;  // "[yyyy-mm-dd hh:mm:ss.mmm][INF] "

class LogServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        LogInit();
        m_folder = m_dir.path() + "/Log/";
    }
    void TearDown() override { LogFini(false); }

    int OpenFiles(unsigned int sizeLimitBytes, int wrap = 0)
    {
        return LogOpenTarget(LOG_TARGET_FILE, m_folder.toLocal8Bit().constData(), sizeLimitBytes,
                             wrap);
    }
    // Writes a line whose length in the file, line end included, is lineBytes.
    int WriteSized(int lineBytes, char fill = 'x')
    {
        // The 2 is the \r\n line end. For 600 bytes the text is 600 - 31 - 2 = 567 characters.
        // lineBytes must be at least 33, since a negative difference would turn into a huge
        // size_t.
        const std::string text(static_cast<size_t>(lineBytes - kPrefixLength - 2), fill);
        return VANTIC_LOG(LOG_LEVEL_INF, "%s", text.c_str());
    }
    QByteArray Read(const QString& name) const
    {
        // A file that is missing gives an empty array, so a wrong name shows up as a failed
        // comparison in the test.
        QFile file(m_folder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList Files() const
    {
        return QDir(m_folder).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

} // namespace

TEST_F(LogServiceTest, LinesCarryTimeAndLevelAndRespectTheThreshold)
{
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_ERR, "no target yet"), LOG_ERR_NO_TARGET);
    ASSERT_EQ(OpenFiles(0), LOG_OK);
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_ERR, "[kd][Test::Run]error %d", 1), LOG_OK);
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_DBG, "debug"), LOG_OK);
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_INF, "info"), LOG_OK);
    // This call and the next two are refused with three different errors and must leave nothing in
    // the file, which is why only three lines are expected below.
    EXPECT_EQ(VANTIC_LOG(4, "too verbose"), LOG_ERR_LEVEL);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, nullptr, 0, "no file"), LOG_ERR_ARGUMENT);
    // Too long for the line buffer: dropped, never cut.
    const std::string longText(LogService::kLineBufferSizeBytes, 'y');
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_INF, "%s", longText.c_str()), LOG_ERR_FORMAT);
    LogFini(false);

    // The last line also ends in \r\n, so a plain split would add an empty fourth part.
    const QStringList lines = QString::fromUtf8(Read("ClientLog_1_W.log"))
                                  .split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    const QRegularExpression form(
        R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\]\[(ERR|DBG|INF)\] .*$)");
    for (const QString& line : lines)
        EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines[0].endsWith("[ERR] [kd][Test::Run]error 1"));
    EXPECT_TRUE(lines[1].endsWith("[DBG] debug"));
    EXPECT_TRUE(lines[2].endsWith("[INF] info"));
}

TEST_F(LogServiceTest, FullFileIsRenamedAndTheLineStartsTheNext)
{
    ASSERT_EQ(OpenFiles(1000), LOG_OK);
    // 600 + 400 fills the limit of 1000 exactly and is still accepted; 100 more would make 1100,
    // so that line opens file 2 and file 1 loses its _W.
    WriteSized(600);
    WriteSized(400, 'a');  // exactly the remaining size: same file
    WriteSized(100, 'b');  // over the limit: the next file
    LogFini(false);

    EXPECT_EQ(Files(), (QStringList{"ClientLog_1.log", "ClientLog_2_W.log"}));
    EXPECT_EQ(Read("ClientLog_1.log").size(), 1000);
    EXPECT_TRUE(Read("ClientLog_2_W.log").contains("bbbb"));
}

TEST_F(LogServiceTest, EarlierRunsFilesAreKept)
{
    QDir().mkpath(m_folder);
    // The second name is what a run leaves behind in its last file. It is neither continued nor
    // renamed; the new run takes the next number, 3.
    for (const char* name : {"ClientLog_1.log", "ClientLog_2_W.log"}) {
        QFile file(m_folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier run");
    }
    ASSERT_EQ(OpenFiles(0), LOG_OK);
    VANTIC_LOG(LOG_LEVEL_INF, "this run");
    LogFini(false);

    EXPECT_EQ(Read("ClientLog_1.log"), "earlier run");
    EXPECT_EQ(Read("ClientLog_2_W.log"), "earlier run");
    EXPECT_TRUE(Read("ClientLog_3_W.log").contains("this run"));
}

TEST_F(LogServiceTest, OnlyTheNewestFilesAreKept)
{
    QDir().mkpath(m_folder);
    for (int number = 1; number <= 60; ++number) {
        QFile file(m_folder + QString("ClientLog_%1.log").arg(number));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile foreign(m_folder + "notes.txt");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    ASSERT_EQ(OpenFiles(0), LOG_OK);
    VANTIC_LOG(LOG_LEVEL_INF, "after many runs");
    LogFini(false);

    const QStringList files = Files();
    // The new file 61 joins the 60 old ones, and 12 to 61 remain, which is 50 files. A file with a
    // foreign name is neither counted nor deleted.
    EXPECT_EQ(files.size(), LogService::kMaxKeptFiles + 1);  // with notes.txt
    EXPECT_TRUE(files.contains("notes.txt"));
    EXPECT_TRUE(files.contains("ClientLog_61_W.log"));
    EXPECT_TRUE(files.contains("ClientLog_12.log"));
    EXPECT_FALSE(files.contains("ClientLog_11.log"));
}

TEST_F(LogServiceTest, WrapCyclesAHundredNumbers)
{
    ASSERT_EQ(OpenFiles(60, 1), LOG_OK);
    for (int i = 0; i < 101; ++i)
        WriteSized(50, static_cast<char>('a' + i % 26));
    LogFini(false);

    const QStringList files = Files();
    EXPECT_EQ(files.size(), 100);
    EXPECT_TRUE(files.contains("ClientLog_100.log"));
    EXPECT_TRUE(files.contains("ClientLog_1_W.log"));
    EXPECT_FALSE(files.contains("ClientLog_101_W.log"));
}

TEST_F(LogServiceTest, FolderIsNormalisedAndLimited)
{
    // The path mixes both kinds of slash, has no slash at the end and names folders that do not
    // exist yet.
    const QString native = m_dir.path() + "\\Sub\\Logs";
    ASSERT_EQ(LogOpenTarget(LOG_TARGET_FILE, native.toLocal8Bit().constData(), 0, 0), LOG_OK);
    VANTIC_LOG(LOG_LEVEL_INF, "slashes");
    LogFini(false);
    EXPECT_TRUE(QFile::exists(m_dir.path() + "/Sub/Logs/ClientLog_1_W.log"));

    const std::string tooLong(257, 'f');
    EXPECT_EQ(LogOpenTarget(LOG_TARGET_FILE, tooLong.c_str(), 0, 0), LOG_ERR_ARGUMENT);
    // The refused open leaves no target behind. The answer is not LOG_ERR_NOT_STARTED, because
    // LogFini(false) keeps the service itself running.
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_INF, "nowhere"), LOG_ERR_NO_TARGET);
    EXPECT_EQ(LogOpenTarget(7, nullptr, 0, 0), LOG_ERR_ARGUMENT);
}

namespace {

std::atomic<bool> g_holdWriter{false};
std::atomic<int> g_debugLines{0};

// Stalls the writer thread, so that lines pile up in the ring buffer.
void SlowDebugger(const char*)
{
    // Counted before the wait, so the line being held is already included.
    ++g_debugLines;
    while (g_holdWriter.load())
        ZRT_Sleep(1);
}

} // namespace

TEST_F(LogServiceTest, FullRingBufferDropsLinesUntilTheWriterCatchesUp)
{
    const ZRT_DebugOutputHandler previous = ZRT_SetDebugOutputHandler(&SlowDebugger);
    // Set before the target opens, so that the very first line already stalls the writer.
    g_holdWriter = true;
    g_debugLines = 0;
    ASSERT_EQ(LogOpenTarget(LOG_TARGET_DEBUGGER, nullptr, 0, 0), LOG_OK);

    const std::string text(1000, 'z');
    int accepted = 0;
    int result = LOG_OK;
    while ((result = VANTIC_LOG(LOG_LEVEL_INF, "%s", text.c_str())) == LOG_OK)
        ++accepted;
    EXPECT_EQ(result, LOG_ERR_BUFFER_FULL);
    // 31 + 1000 + 3 = 1034 bytes are reckoned for each line in the buffer. The bounds allow one
    // line either way.
    const int lineBytes = kPrefixLength + 1000 + 3;
    // All of the buffer but the last partial line, less the one the writer holds.
    EXPECT_GE(accepted, static_cast<int>(LogService::kRingBufferSizeBytes) / lineBytes - 1);
    EXPECT_LE(accepted, static_cast<int>(LogService::kRingBufferSizeBytes) / lineBytes + 1);

    g_holdWriter = false;
    // Room appears only as the writer moves on, so the line is retried for up to 2000 rounds. Its
    // success adds the one in accepted + 1.
    ASSERT_TRUE([] {
        for (int i = 0; i < 2000; ++i) {
            if (VANTIC_LOG(LOG_LEVEL_INF, "caught up") == LOG_OK)
                return true;
            ZRT_Sleep(1);
        }
        return false;
    }());
    for (int i = 0; i < 5000 && g_debugLines.load() < accepted + 1; ++i)
        ZRT_Sleep(1);
    LogCloseTarget(LOG_TARGET_DEBUGGER);
    // An exact count: every accepted line arrived once and the refused ones never did.
    EXPECT_EQ(g_debugLines.load(), accepted + 1);
    ZRT_SetDebugOutputHandler(previous);
}

TEST_F(LogServiceTest, FinishedServiceRefusesLines)
{
    ASSERT_EQ(OpenFiles(0), LOG_OK);
    LogFini(true);
    ASSERT_EQ(OpenFiles(0), LOG_OK);
    // After LogFini(true) a target can still be opened, but lines are refused until LogInit. The
    // target opened in between then takes them.
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_INF, "too late"), LOG_ERR_NOT_STARTED);
    LogInit();
    EXPECT_EQ(VANTIC_LOG(LOG_LEVEL_INF, "again"), LOG_OK);
}
