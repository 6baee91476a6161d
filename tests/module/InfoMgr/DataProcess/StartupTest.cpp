#include "MaintainFixture.h"

#include "module/InfoMgr/DataProcess/BaseProcessThread.h"
#include "module/InfoMgr/DataProcess/DBVersion.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/DataBaseStartup.h"
#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "module/Public/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace Vantic;

namespace {

const char* const g_netSysVersion =
    "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0";

int AsideCount(const CMaintainFixture& fixture, const QString& pattern)
{
    return QDir(fixture.Path(QString())).entryList({pattern}, QDir::Files).size();
}

// An installation of the previous schema with a device and an old log code.
void MakeOldNetSys(const CMaintainFixture& fixture)
{
    ASSERT_TRUE(CMaintainFixture::Exec(
        fixture.Path("NetSys.db"),
        "UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 WHERE ConfigType = 0;"
        "DROP INDEX IX_Alarm_TimeKey;"
        "INSERT INTO TInfo_Device (Name) VALUES ('kept''s');"
        "INSERT INTO TLog_Operation (LogType, HappenTime) VALUES (57, '2020-01-01 00:00:00');"));
}

} // namespace

TEST(Startup, FreshInstallationIsReady)
{
    CMaintainFixture fixture;
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_TRUE(errorText.isEmpty());

    // After a session the file is in write-ahead-log mode; the next start reads it as well,
    // also when the last run ended without closing it.
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Group (Name) VALUES ('g')"));
    CloseDataBases();
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TInfo_Group (Name) VALUES ('h')"));
    QFile::copy(fixture.Path("NetSys.db"), fixture.Path("crashed.db"));
    QFile::copy(fixture.Path("NetSys.db-wal"), fixture.Path("crashed.db-wal"));
    CloseDataBases();
    QFile::remove(fixture.Path("NetSys.db"));
    QFile::rename(fixture.Path("crashed.db"), fixture.Path("NetSys.db"));
    QFile::rename(fixture.Path("crashed.db-wal"), fixture.Path("NetSys.db-wal"));
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"),
                                         "SELECT COUNT(*) FROM TInfo_Group"),
              2);
}

TEST(Startup, MissingOrForeignNetSysIsRestoredFromTheBenchmark)
{
    CMaintainFixture fixture;
    QFile::remove(fixture.Path("NetSys.db"));
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"), g_netSysVersion), 100020002);

    // A file that is no database of ours goes aside, never away.
    CMaintainFixture::WriteFile(fixture.Path("NetSys.db"), "not a database");
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_EQ(AsideCount(fixture, "NetSys.db.*.bad"), 1);
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"), g_netSysVersion), 100020002);

    // Without a benchmark nothing can be restored.
    QFile::remove(fixture.Path("NetSys.db"));
    QFile::remove(fixture.Path("maintain/NetSys.db.benchmark"));
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupFailed);
    EXPECT_EQ(errorText, "Failed to copy benchmark database, benchmark database is not existed.");
}

TEST(Startup, ReadOnlyNetSysEndsTheStartUntouched)
{
    CMaintainFixture fixture;
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), fixture.Path("maintain/NetSys.db"));
    QFile::setPermissions(fixture.Path("NetSys.db"), QFileDevice::ReadOwner);
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupFailed);
    EXPECT_EQ(errorText, "Database is not existed or read only." + fixture.Path("NetSys.db"));
    EXPECT_TRUE(QFile::exists(fixture.Path("maintain/NetSys.db")));
}

TEST(Startup, DamagedNetSysIsKeptAndRepaired)
{
    CMaintainFixture fixture;
    ASSERT_TRUE(CMaintainFixture::DamageTable(fixture.Path("NetSys.db"), "TCfg_SystemParam"));
    const qint64 sizeBytes = QFileInfo(fixture.Path("NetSys.db")).size();
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupCorrupt);
    EXPECT_EQ(errorText, "Database disk image is malformed, try to repair.");
    EXPECT_EQ(QFileInfo(fixture.Path("NetSys.db")).size(), sizeBytes);
    try {
        CDataBaseStartup::CheckOrThrow(errorText);
        FAIL();
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), 3);
        EXPECT_EQ(error.GetLevel2(), 11);
    }

    // Damage in the log table: the version reads, the repair rebuilds the rest.
    CMaintainFixture fixture2;
    std::string rows = "BEGIN;";
    for (int i = 0; i < 300; ++i)
        rows += "INSERT INTO TLog_System (Content) VALUES ('" + std::string(200, 'c') + "');";
    rows += "INSERT INTO TInfo_Device (Name) VALUES ('survivor'); COMMIT;";
    ASSERT_TRUE(CMaintainFixture::Exec(fixture2.Path("NetSys.db"), rows));
    ASSERT_TRUE(CMaintainFixture::DamageTable(fixture2.Path("NetSys.db"), "TLog_System"));
    QString messageText;
    ASSERT_TRUE(CDataBaseStartup::Repair(messageText)) << messageText.toStdString();
    EXPECT_EQ(messageText, "Take effect after reboot.");
    EXPECT_FALSE(QFile::exists(fixture2.Path("NetSys.db.repair.sql")));
    ASSERT_TRUE(QFile::exists(fixture2.Path("maintain/NetSys.db")));

    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_FALSE(QFile::exists(fixture2.Path("maintain/NetSys.db")));
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture2.Path("NetSys.db"),
                                         "SELECT COUNT(*) FROM TInfo_Device WHERE Name = "
                                         "'survivor'"),
              1);
}

TEST(Startup, RepairWithoutAnythingToRebuildSaysWhy)
{
    CMaintainFixture fixture;
    ASSERT_TRUE(CMaintainFixture::DamageTable(fixture.Path("NetSys.db"), "TCfg_SystemParam"));
    QString messageText;
    EXPECT_FALSE(CDataBaseStartup::Repair(messageText));
    EXPECT_NE(messageText, "Take effect after reboot.");
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    EXPECT_TRUE(QFile::exists(fixture.Path("NetSys.db")));
}

TEST(Startup, WaitingCopyTakesThePlaceOfNetSys)
{
    CMaintainFixture fixture;
    QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), fixture.Path("maintain/NetSys.db"));
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("maintain/NetSys.db"),
                                       "INSERT INTO TInfo_Group (Name) VALUES ('imported')"));
    QString errorText;
    EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady);
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"),
                                         "SELECT COUNT(*) FROM TInfo_Group"),
              1);

    // A copy of another version waits; an unreadable one goes aside.
    QFile::copy(fixture.Path("maintain/NetSys.db.benchmark"), fixture.Path("maintain/NetSys.db"));
    QFile::setPermissions(fixture.Path("maintain/NetSys.db"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("maintain/NetSys.db"),
                                       "UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000"));
    EXPECT_FALSE(IsNetSysCopyWaiting());
    EXPECT_TRUE(QFile::exists(fixture.Path("maintain/NetSys.db")));
    CMaintainFixture::WriteFile(fixture.Path("maintain/NetSys.db"), "garbage");
    EXPECT_FALSE(IsNetSysCopyWaiting());
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
}

TEST(Startup, OldNetSysIsUpgradedByTheTool)
{
    CMaintainFixture fixture;
    MakeOldNetSys(fixture);
    int runnerCalls = 0;
    QString errorText;
    const auto result = CDataBaseStartup::CheckDataBases(
        errorText, [&runnerCalls](CBaseProcessThread& thread) {
            ++runnerCalls;
            thread.start();
        });
    ASSERT_EQ(result, CDataBaseStartup::StartupReady) << errorText.toStdString();
    EXPECT_EQ(runnerCalls, 1);
    const QString live = fixture.Path("NetSys.db");
    EXPECT_EQ(CMaintainFixture::QueryInt(live, g_netSysVersion), 100020002);
    EXPECT_EQ(CMaintainFixture::QueryInt(live, "SELECT COUNT(*) FROM TInfo_Device WHERE Name = "
                                               "'kept''s'"),
              1);
    EXPECT_EQ(CMaintainFixture::QueryInt(live, "SELECT LogType FROM TLog_Operation"), 1200);
    // The upgraded file has the current schema's indexes, the alarm log's paging one too.
    EXPECT_EQ(CMaintainFixture::QueryInt(live, "SELECT COUNT(*) FROM sqlite_master WHERE "
                                               "name = 'IX_Alarm_TimeKey'"),
              1);
    EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
}

TEST(Startup, FailingToolLeavesTheLiveDatabase)
{
    struct Case
    {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"exit 3", "Failed to upgrade database, error code: 3"},
        {"sleep 5; exit 1", "Failed to upgrade database, error code: -1"},
    };
    for (const Case& item : cases) {
        CMaintainFixture fixture;
        MakeOldNetSys(fixture);
        fixture.FakeTool("Cfgdbtool", item.script);
        CDataBaseTools::SetTimeoutMs(500);
        QString errorText;
        EXPECT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupFailed);
        EXPECT_EQ(errorText, item.expected);
        EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("NetSys.db"), g_netSysVersion),
                  100010000);
        EXPECT_FALSE(QFile::exists(fixture.Path("maintain/NetSys.db")));
        CDataBaseTools::SetTimeoutMs(30000);
    }
}

TEST(Startup, ResourceSysCopyAndUpgrade)
{
    CMaintainFixture fixture;
    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("ResourceSys.db"),
                                       "UPDATE TInfo_Version SET DatabaseVersion = 99000000"));
    QString errorText;
    ASSERT_EQ(CDataBaseStartup::CheckDataBases(errorText), CDataBaseStartup::StartupReady)
        << errorText.toStdString();
    EXPECT_EQ(CMaintainFixture::QueryInt(fixture.Path("ResourceSys.db"),
                                         "SELECT DatabaseVersion FROM TInfo_Version"),
              100000000);
}

TEST(Startup, ToolNameSettingAcceptsOnlyAFileName)
{
    CMaintainFixture fixture;
    CDataBaseTools::SetConfigToolName("../../bin/sh");
    EXPECT_EQ(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool), fixture.Path("Cfgdbtool"));
    CDataBaseTools::SetConfigToolName("Cfgdbtool.exe");
    EXPECT_EQ(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool), fixture.Path("Cfgdbtool"));
}
