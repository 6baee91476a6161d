// The client's whole start-up and shut-down, twice in one process: the second run must
// find nothing of the first (contexts, threads, descriptors, hooks), and under the
// sanitizer build nothing of either is left allocated at exit.
#include "main/ClientFolder.h"
#include "main/ClientMain.h"

#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/Public/ModuleContext.h"
#include "support/TestEnvironment.h"
#include "ui/Public/Context/UiContext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 120000;

int EntriesIn(const char* folder)
{
    return static_cast<int>(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

int Logouts(const QString& folder)
{
    Vantic::CSQLite3Database database;
    database.Open((folder + "/NetSys.db").toStdString(), Vantic::CSQLite3Database::OpenReadOnly);
    Vantic::CSQLite3Recordset recordset;
    database.Query("SELECT COUNT(*) FROM TLog_System WHERE Content = 'User Logout'", recordset);
    return recordset.IsEOF() ? -1 : recordset.GetInt(0);
}

// Runs the client until it has started for the run-th time in folder, then asks it to
// end as the session's end would.
int RunOnceAndTerminate(const QString& folder, int run)
{
    std::atomic<bool> bReturned{false};
    std::thread terminator([&] {
        if (VanticTest::WaitUntil(
                [&] { return bReturned || VanticTest::LogCount(folder, "Client started") >= run; },
                kStartTimeoutMs)
            && !bReturned) {
            ::kill(::getpid(), SIGTERM);
        }
    });
    char name[] = "vantic";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const int result = RunClientProcess(argc, argv);
    bReturned = true;
    terminator.join();
    return result;
}

} // namespace

TEST(ClientInProcess, StartsAndEndsTwiceLeavingNothingBehind)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_NO_FATAL_FAILURE(VanticTest::PrepareClientFolder(folder.path()));
    qputenv("VANTIC_APP_DIR", folder.path().toLocal8Bit());

    int threadsAfterFirst = 0;
    int descriptorsAfterFirst = 0;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(RunOnceAndTerminate(folder.path(), run), 0);
        EXPECT_EQ(VanticTest::LogCount(folder.path(), "Client started"), run);
        EXPECT_EQ(VanticTest::LogCount(folder.path(), "Client ends"), run);
        EXPECT_EQ(Logouts(folder.path()), run);
        // The run's contexts went with it.
        EXPECT_EQ(CUiContext::Live(), nullptr);
        EXPECT_TRUE(Vantic::CModuleContext::Current().IsProcessContext());
        // Threads still ending are waited for; what the first run left, the second may not add to.
        const int threads = EntriesIn("/proc/self/task");
        const int descriptors = EntriesIn("/proc/self/fd");
        if (run == 1) {
            threadsAfterFirst = threads;
            descriptorsAfterFirst = descriptors;
        } else {
            EXPECT_TRUE(VanticTest::WaitUntil(
                [&] { return EntriesIn("/proc/self/task") <= threadsAfterFirst; }, 10000))
                << EntriesIn("/proc/self/task") << " threads after the second run, "
                << threadsAfterFirst << " after the first";
            EXPECT_LE(descriptors, descriptorsAfterFirst);
        }
    }
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
