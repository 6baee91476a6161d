/*
 * Runs the built Cfgdbtool and Treedbtool as separate processes and judges them by exit status and
 * by the files they leave. Each test works on its own writable copies of the shipped databases in
 * a temporary folder. For the refusal cases the helpers build zip archives with chosen names,
 * contents and modes, and can corrupt one entry afterwards.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

#include <functional>

namespace {

// Gives the exit status, or -100 when the tool did not start or was still running after 30
// seconds. No test expects -100, so both show up as a failed comparison.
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
            // QFile::copy carries the permissions over, so a copy of a read-only database would be
            // read-only too.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// An unreadable file and an empty one both give an empty array; a caller that needs content has to
// check for it.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An archive built entry by entry; each entry is a name, its content and the
// Unix mode it claims.
struct ArchiveEntry
{
    const char* name;
    QByteArray content;
    mode_t mode = S_IFREG | 0644;
};

// Entries are only registered in the loop; zip_close writes the file, so its result decides
// whether there is an archive at all.
bool WriteArchive(const QString& path, const std::vector<ArchiveEntry>& entries)
{
    int error = 0;
    zip_t* pArchive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (pArchive == nullptr)
        return false;
    for (const ArchiveEntry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it during
        // zip_close. The entries must therefore stay alive and unchanged until then.
        zip_source_t* pSource =
            zip_source_buffer(pArchive, entry.content.constData(),
                              static_cast<zip_uint64_t>(entry.content.size()), 0);
        const zip_int64_t index = zip_file_add(pArchive, entry.name, pSource, 0);
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes: a regular file
        // with 0644 is 0x81A4 and is stored as 0x81A40000.
        if (index < 0 || zip_file_set_external_attributes(
                             pArchive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                             static_cast<zip_uint32_t>(entry.mode) << 16) != 0) {
            zip_discard(pArchive);
            return false;
        }
    }
    return zip_close(pArchive) == 0;
}

// Flips bytes inside the packed data of an entry, as a broken download would.
bool DamageEntry(const QString& path, const QByteArray& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // The first match is the name in the entry's local header, which has 30 fixed bytes before the
    // name. The extra field's length is in bytes 28 and 29, low byte first, and the packed data
    // follows name and extra field. With "ResourceSys.db" (14 bytes) found at 100 and no extra
    // field, the data starts at 114 and bytes 122 to 153 are changed.
    const int namePosition = bytes.indexOf(name);
    if (namePosition < 30)
        return false;
    const int header = namePosition - 30;
    const int extraBytes = static_cast<unsigned char>(bytes[header + 28])
                           | static_cast<unsigned char>(bytes[header + 29]) << 8;
    const int data = namePosition + name.size() + extraBytes;
    for (int i = data + 8; i < data + 40; ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    // Reading moved the position to the end; going back to 0 overwrites the file in place, at the
    // same length.
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

} // namespace

TEST_F(DbToolTest, CompressAndDecompressKeepTheFiles)
{
    // Both tools answer 1, not 0, when they have done the work.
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
    // The same update gave 3 above because its target was not there; with an existing target it
    // succeeds.
    QFile::copy(Path("ResourceSys.db"), Path("target.db"));
    EXPECT_EQ(RunTool("Treedbtool", {"-update", "-level=1", Path("ResourceSys.db"),
                                     Path("target.db")}),
              1);
}

TEST_F(DbToolTest, BadArchivesLeaveTheFolderAsItWas)
{
    const QByteArray database = ReadAll(Path("NetSys.db"));
    ASSERT_FALSE(database.isEmpty());
    struct Case
    {
        const char* what;
        std::vector<ArchiveEntry> entries;
        // Applied to the finished archive; left empty for the cases that are bad as written.
        std::function<bool(const QString&)> spoil;
    };
    // The 64 MiB of zeros shrink to a tiny fraction when packed. In the last case the first entry
    // is sound, so a tool that replaced files one at a time would already have overwritten
    // NetSys.db when it met the damage.
    const Case cases[] = {
        {"symbolic link", {{"NetSys.db", "/etc/passwd", S_IFLNK | 0777}}, nullptr},
        {"folder", {{"NetSys.db/", QByteArray(), S_IFDIR | 0755}}, nullptr},
        {"unexpected name", {{"NetSys.db", database}, {"run.sh", "#!/bin/sh"}}, nullptr},
        {"path", {{"../NetSys.db", database}}, nullptr},
        {"packed too tightly", {{"NetSys.db", QByteArray(64 << 20, '\0')}}, nullptr},
        {"damaged second entry",
         {{"NetSys.db", database}, {"ResourceSys.db", database}},
         [](const QString& archive) { return DamageEntry(archive, "ResourceSys.db"); }},
    };
    for (const Case& item : cases) {
        QTemporaryDir target;
        ASSERT_TRUE(target.isValid());
        const QString archive = Path("bad.zip");
        ASSERT_TRUE(WriteArchive(archive, item.entries)) << item.what;
        if (item.spoil)
            ASSERT_TRUE(item.spoil(archive)) << item.what;
        for (const char* name : {"NetSys.db", "ResourceSys.db"}) {
            QFile file(target.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The marker text differs from anything in the archives, so a replaced file is
            // noticed.
            file.write(QByteArray("kept ") + name);
        }
        EXPECT_EQ(RunTool("Cfgdbtool", {"-decompress", archive, target.path()}), 3) << item.what;
        // Hidden and system entries are listed too, so a leftover work file or a dangling link
        // would show. The list comes sorted by name, which fixes the expected order.
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"NetSys.db", "ResourceSys.db"}))
            << item.what;
        for (const char* name : {"NetSys.db", "ResourceSys.db"})
            EXPECT_EQ(ReadAll(target.filePath(name)), QByteArray("kept ") + name) << item.what;
    }
}
