#include "module/Public/Utilities/AppFolder.h"

#include "module/Log/Log.h"

#include <zrt/ZRT_File.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace Vantic {

namespace {

QString ExecutableFolder()
{
    char path[ZRT_MAX_PATH * 4] = {};
    if (ZRT_GetCurExePath(path, sizeof(path)) != 0)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(path)).absolutePath();
}

// What an application folder is seeded with from a build's own folder, which also holds
// the programs and what its runs in place write (logs, pictures).
const char* const kShippedEntries[] = {"NetSys.db", "ResourceSys.db", "maintain", "Module.xml",
                                       "Setup.xml", "ClientRestore.xml", "translations",
                                       "Vantic User Manual.pdf", "libScreenhub.so"};

// Written by the client itself: what they hold is the operator's, never put back.
const char* const kWrittenEntries[] = {"NetSys.db", "ResourceSys.db", "Setup.xml",
                                       "ClientRestore.xml"};

struct FolderState
{
    bool bUsed = false;
    QList<tagShippedFileRepair> repairs;
};

FolderState& State()
{
    static FolderState s_state;
    return s_state;
}

bool IsWrittenByClient(const QString& relativePath)
{
    for (const char* entry : kWrittenEntries) {
        if (relativePath == QLatin1String(entry))
            return true;
    }
    return false;
}

bool IsDataBaseFile(const QString& path)
{
    return path.endsWith(QLatin1String(".db")) || path.endsWith(QLatin1String(".benchmark"));
}

// Copies beside the target and renames over it, so a copy cut short again leaves the
// file as it was. The databases are their owner's alone: they hold the users' hashes.
bool CopyInPlace(const QString& sourceFile, const QString& targetFile)
{
    const QString staging = targetFile + QStringLiteral(".seed");
    QFile::remove(staging);
    if (!QFile::copy(sourceFile, staging)) {
        QFile::remove(staging);
        return false;
    }
    if (IsDataBaseFile(targetFile))
        QFile::setPermissions(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The copy is only as good as the size it reached.
    if (QFileInfo(staging).size() != QFileInfo(sourceFile).size()
        || ::rename(QFile::encodeName(staging).constData(),
                    QFile::encodeName(targetFile).constData())
               != 0) {
        QFile::remove(staging);
        return false;
    }
    return true;
}

// A run of zeros this long where the installed file holds data is no content anyone wrote:
// what a power loss leaves of blocks that never reached the disk.
constexpr qint64 kZeroRunBytes = 4096;

// Whether the target is a damaged copy of the source: cut short (empty, or a beginning of
// it), or the source with runs of zeros (of kZeroRunBytes or more, or the whole file) in
// place of its data. A file of other content (the operator's, or an older installation's)
// is not one.
bool IsDamagedCopy(const QString& sourceFile, const QString& targetFile)
{
    const qint64 targetBytes = QFileInfo(targetFile).size();
    const qint64 sourceBytes = QFileInfo(sourceFile).size();
    if (targetBytes > sourceBytes)
        return false;
    QFile source(sourceFile);
    QFile target(targetFile);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::ReadOnly))
        return false;
    const QByteArray held = target.readAll();
    const QByteArray shipped = source.read(held.size());
    if (held.size() != targetBytes || shipped.size() != held.size())
        return false;
    if (held.size() == sourceBytes && held == shipped)
        return false;
    const qsizetype size = held.size();
    for (qsizetype at = 0; at < size; ++at) {
        if (held[at] == shipped[at])
            continue;
        if (held[at] != '\0')
            return false;
        qsizetype begin = at;
        while (begin > 0 && held[begin - 1] == '\0')
            --begin;
        qsizetype end = at;
        while (end < size && held[end] == '\0')
            ++end;
        if (end - begin < kZeroRunBytes && !(begin == 0 && end == size))
            return false;
        at = end - 1;
    }
    return true;
}

void SeedFile(const QString& sourceFile, const QString& targetFile, const QString& relativePath)
{
    FolderState& state = State();
    if (!QFileInfo::exists(targetFile)) {
        // A used folder that lost its configuration is told so by the database check,
        // which puts the empty one in its place; a silent copy here would hide it.
        if (state.bUsed && relativePath == QLatin1String("NetSys.db"))
            return;
        QDir().mkpath(QFileInfo(targetFile).absolutePath());
        const bool restored = CopyInPlace(sourceFile, targetFile);
        // A new folder is being filled; a used one lost a file the client needs, and what
        // the client writes itself is its own to say.
        if (state.bUsed && !IsWrittenByClient(relativePath))
            state.repairs.append({targetFile, restored, tagShippedFileRepair::Missing});
        return;
    }
    if (IsWrittenByClient(relativePath) || !IsDamagedCopy(sourceFile, targetFile))
        return;
    state.repairs.append(
        {targetFile, CopyInPlace(sourceFile, targetFile), tagShippedFileRepair::Damaged});
}

// Copies what the installation ships into the target, keeping every file the target
// already has unless it is a cut copy of the shipped one; entries limits it to those
// names under the source.
void SeedFrom(const QString& sourceFolder, const QString& targetFolder,
              const QStringList& entries = QStringList())
{
    const QDir source(sourceFolder);
    const QStringList roots = entries.isEmpty() ? QStringList{QString()} : entries;
    for (const QString& root : roots) {
        const QString path = source.filePath(root);
        if (QFileInfo(path).isFile()) {
            SeedFile(path, targetFolder + "/" + root, root);
            continue;
        }
        if (!QFileInfo(path).isDir())
            continue;
        QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sourceFile = it.next();
            const QString relative = source.relativeFilePath(sourceFile);
            SeedFile(sourceFile, targetFolder + "/" + relative, relative);
        }
    }
}

// A folder a client has run in: its resources database or its log are there.
bool IsUsedFolder(const QString& folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/ResourceSys.db"))
           || !QDir(folder + QStringLiteral("/Log")).isEmpty(QDir::Files | QDir::NoDotAndDotDot);
}

// Seeds a folder from the installed share folder, or from the build's application
// folder when the program runs from one.
void SeedFromInstallation(const QString& executableFolder, const QString& targetFolder)
{
    if (executableFolder.isEmpty())
        return;
    const QString shareFolder = QDir::cleanPath(executableFolder + "/../share/vantic");
    if (QFileInfo(shareFolder).isDir()) {
        SeedFrom(shareFolder, targetFolder);
    } else if (QFileInfo::exists(executableFolder + "/portable")
               && QDir(executableFolder) != QDir(targetFolder)) {
        QStringList entries;
        for (const char* entry : kShippedEntries)
            entries << QString::fromLatin1(entry);
        SeedFrom(executableFolder, targetFolder, entries);
    }
}

QString WithSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

QString ResolveApplicationFolder()
{
    const QString executableFolder = ExecutableFolder();
    const QString fromEnvironment = qEnvironmentVariable("VANTIC_APP_DIR");
    if (!fromEnvironment.isEmpty()) {
        QDir().mkpath(fromEnvironment);
        const QString folder = QDir(fromEnvironment).absolutePath();
        State().bUsed = IsUsedFolder(folder);
        // A new folder starts as a fresh installation would; a used one keeps its files and
        // gets back only those it lacks (a first filling cut short by a full disk).
        SeedFromInstallation(executableFolder, folder);
        return WithSlash(folder);
    }
    if (!executableFolder.isEmpty() && QFileInfo::exists(executableFolder + "/portable")) {
        State().bUsed = IsUsedFolder(executableFolder);
        return WithSlash(executableFolder);
    }

    const QString userFolder = GetUserDataFolder();
    QDir().mkpath(userFolder);
    State().bUsed = IsUsedFolder(userFolder);
    SeedFromInstallation(executableFolder, userFolder);
    return WithSlash(userFolder);
}

} // namespace

QString GetUserDataFolder()
{
    // Fixed names, so the folder does not depend on the application object.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + "/Vantic/Vantic";
}

QString GetApplicationFolder()
{
    static std::once_flag s_once;
    static QString s_folder;
    std::call_once(s_once, [] { s_folder = ResolveApplicationFolder(); });
    return s_folder;
}

bool WasApplicationFolderUsed()
{
    GetApplicationFolder();
    return State().bUsed;
}

QList<tagShippedFileRepair> TakeShippedFileRepairs()
{
    GetApplicationFolder();
    static std::mutex s_lock;
    std::lock_guard<std::mutex> guard(s_lock);
    QList<tagShippedFileRepair> repairs;
    repairs.swap(State().repairs);
    return repairs;
}

void RestrictToOwner(const QStringList& paths, const char* tag)
{
    for (const QString& path : paths) {
        const QByteArray local = QFile::encodeName(path);
        struct stat info {};
        if (::lstat(local.constData(), &info) != 0 || !S_ISREG(info.st_mode)
            || (info.st_mode & 0077) == 0)
            continue;
        if (::chmod(local.constData(), info.st_mode & 0600) == 0)
            VANTIC_LOG(LOG_LEVEL_INF, "%s%s made readable by its owner alone", tag,
                       local.constData());
        else
            VANTIC_LOG(LOG_LEVEL_ERR, "%s%s keeps a mode others can read: %s", tag,
                       local.constData(), std::strerror(errno));
    }
}

} // namespace Vantic
