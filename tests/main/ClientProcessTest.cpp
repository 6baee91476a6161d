// Runs the built client as the operator would, in a temporary application folder.
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

namespace {

class ClientProcessTest : public ::testing::Test
{
protected:
    // The client's start checks the databases, so the folder gets the shipped ones.
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.isValid());
        const QString shipped = VanticTest::BuildAppDir();
        ASSERT_TRUE(QDir(m_appDir.path()).mkpath("maintain"));
        for (const char* name : {"NetSys.db", "ResourceSys.db", "maintain/NetSys.db.benchmark",
                                 "maintain/ResourceSys.db.benchmark"}) {
            ASSERT_TRUE(QFile::copy(shipped + "/" + name, m_appDir.path() + "/" + name)) << name;
        }
        // A super user who logs in automatically, so the start-up asks nothing.
        Vantic::CSQLite3Database database;
        database.Open((m_appDir.path() + "/NetSys.db").toStdString());
        ASSERT_TRUE(database.Exec("INSERT INTO TInfo_User (Name, Password, Type) "
                                  "VALUES ('root', 'unused', 0)"));
        // The operator's own settings row, which a database upgrade keeps.
        ASSERT_TRUE(database.Exec("CREATE TEMP TABLE OwnRow AS SELECT * FROM TCfg_SystemParam "
                                  "WHERE ConfigType = 0"));
        ASSERT_TRUE(database.Exec("UPDATE OwnRow SET ConfigType = 1, IsAutoLogin = 1"));
        ASSERT_TRUE(database.Exec("INSERT INTO TCfg_SystemParam SELECT * FROM OwnRow"));
        database.Close();
    }

    void Start(QProcess& process)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VANTIC_APP_DIR", m_appDir.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(VanticTest::BuildAppDir() + "/vantic", QStringList());
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    // The client writes "Client started" once its event loop is about to run;
    // waits until that has happened count times in this folder.
    bool WaitStarted(int count, int timeoutMs = 10000)
    {
        return VanticTest::WaitUntil(
            [&] {
                int started = 0;
                for (const QString& name : QDir(m_appDir.path() + "/Log").entryList(QDir::Files))
                    started += static_cast<int>(ReadLog(name).count("Client started"));
                return started >= count;
            },
            timeoutMs);
    }
    QString ReadLog(const QString& name) const
    {
        QFile file(m_appDir.path() + "/Log/" + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static int QueryInt(const QString& path, const std::string& sql)
    {
        Vantic::CSQLite3Database database;
        database.Open(path.toStdString(), Vantic::CSQLite3Database::OpenReadOnly);
        Vantic::CSQLite3Recordset recordset;
        database.Query(sql, recordset);
        return recordset.IsEOF() ? -1 : recordset.GetInt(0);
    }

    QTemporaryDir m_appDir;
};

} // namespace

TEST_F(ClientProcessTest, WritesTheLogAndEndsOnTermination)
{
    QProcess client;
    Start(client);
    ASSERT_TRUE(WaitStarted(1)) << client.readAllStandardError().constData();
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(10000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);

    const QStringList lines = ReadLog("ClientLog_1_W.log").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    const QRegularExpression form(
        R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\]\[(ERR|DBG|INF)\] .+$)");
    for (const QString& line : lines)
        EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines.last().endsWith("Client ends"));
}

TEST_F(ClientProcessTest, SecondStartIsRefusedAndACrashLeavesNoStaleGuard)
{
    QProcess first;
    Start(first);
    ASSERT_TRUE(WaitStarted(1));

    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("Client is already running."));
    EXPECT_EQ(first.state(), QProcess::Running);

    // A crash leaves the guard behind; the next start must still succeed.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));
    QProcess third;
    Start(third);
    ASSERT_TRUE(WaitStarted(2)) << third.readAllStandardError().constData();
    EXPECT_FALSE(third.readAllStandardError().contains("Client is already running."));
    third.terminate();
    ASSERT_TRUE(third.waitForFinished(10000));
    EXPECT_EQ(third.exitCode(), 0);
    // The crashed run's log is still there.
    EXPECT_TRUE(ReadLog("ClientLog_1_W.log").contains("Client started"));
}

TEST_F(ClientProcessTest, OldDatabaseIsUpgradedUnderTheBusyWindowBeforeTheStart)
{
    const std::string versionQuery =
        "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0";
    const QString live = m_appDir.path() + "/NetSys.db";
    ASSERT_TRUE(QFile::copy(VanticTest::BuildAppDir() + "/Cfgdbtool",
                            m_appDir.path() + "/Cfgdbtool"));
    {
        Vantic::CSQLite3Database database;
        database.Open(live.toStdString());
        ASSERT_TRUE(database.Exec("UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 "
                                  "WHERE ConfigType = 0;"));
    }

    // The busy window runs its own loop until the upgrade thread ends; a lost
    // end would keep the client from ever starting.
    QProcess client;
    Start(client);
    ASSERT_TRUE(WaitStarted(1, 60000)) << client.readAllStandardError().constData();
    EXPECT_EQ(QueryInt(live, versionQuery),
              QueryInt(m_appDir.path() + "/maintain/NetSys.db.benchmark", versionQuery));
    ::kill(static_cast<pid_t>(client.processId()), SIGTERM);
    ASSERT_TRUE(client.waitForFinished(10000));
    EXPECT_EQ(client.exitCode(), 0);
}
