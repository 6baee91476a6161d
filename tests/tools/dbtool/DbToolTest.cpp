#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(VanticTest::BuildAppDir() + QLatin1Char('/') + tool, arguments);
    if (!process.waitForFinished(30000))
        return -100;
    return process.exitCode();
}

class DbToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"NetSys.db", "ResourceSys.db"}) {
            const QString target = Path(name);
            ASSERT_TRUE(QFile::copy(VanticTest::BuildAppDir() + "/" + name, target));
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DbToolTest, CompressAndDecompressKeepTheFiles)
{
    ASSERT_EQ(RunTool("Cfgdbtool", {"-compress", Path("NetSys.db"), Path("ResourceSys.db"),
                                    Path("out.zip")}),
              1);
    QDir().mkpath(Path("unpacked"));
    ASSERT_EQ(RunTool("Cfgdbtool", {"-decompress", Path("out.zip"), Path("unpacked")}), 1);
    for (const char* name : {"NetSys.db", "ResourceSys.db"}) {
        QFile original(Path(name));
        QFile unpacked(Path(QString("unpacked/") + name));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly) && unpacked.open(QIODevice::ReadOnly));
        EXPECT_EQ(original.readAll(), unpacked.readAll()) << name;
    }
}

TEST_F(DbToolTest, ExitStatuses)
{
    const std::pair<QStringList, int> cases[] = {
        {{}, 2},
        {{"-update", "-level=2", Path("NetSys.db"), Path("NetSys.db")}, 2},
        {{"-fromzq", Path("old.mdb"), Path("NetSys.db")}, 4},
        {{"-decompress", Path("missing.zip"), Path(".")}, 3},
        {{"-update", "-level=1", Path("missing.db"), Path("NetSys.db")}, 3},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(RunTool("Cfgdbtool", arguments), expected) << arguments.join(' ').toStdString();
    EXPECT_EQ(RunTool("Treedbtool", {"-update", "-level=1", Path("ResourceSys.db"),
                                     Path("ResourceSys.db.copy")}),
              3);
    QFile::copy(Path("ResourceSys.db"), Path("target.db"));
    EXPECT_EQ(RunTool("Treedbtool", {"-update", "-level=1", Path("ResourceSys.db"),
                                     Path("target.db")}),
              1);
}
