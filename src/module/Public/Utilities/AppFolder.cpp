#include "module/Public/Utilities/AppFolder.h"

#include "module/Log/Log.h"

#include <zrt/ZRT_File.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QStandardPaths>

#include <sys/stat.h>

#include <algorithm>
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

// The installation's list of the shipped files nobody edits, one "<sha256>  <path>" a line,
// written by the build beside them. It describes the installation and is not seeded.
const char kShippedList[] = "Shipped.sha256";
// The module list: the operator may edit it, so it is judged by whether it still parses.
const char kModuleList[] = "Module.xml";

// A listed file's SHA-256 (lower-case hex) by its path from the installation's folder.
using ShippedHashes = QHash<QString, QByteArray>;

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

ShippedHashes ReadShippedList(const QString& folder)
{
    ShippedHashes hashes;
    QFile file(folder + QLatin1Char('/') + QLatin1String(kShippedList));
    if (!file.open(QIODevice::ReadOnly))
        return hashes;
    constexpr int kHashChars = 64;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.size() <= kHashChars + 2 || line.mid(kHashChars, 2) != "  ")
            continue;
        hashes.insert(QString::fromUtf8(line.mid(kHashChars + 2)), line.left(kHashChars).toLower());
    }
    return hashes;
}

QByteArray Sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

// Whether the file reads as the module list: it parses, its root is the list's, and it does
// not end in the zeros a power loss leaves.
bool ParsesAsModuleList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || bytes.endsWith('\0'))
        return false;
    QDomDocument document;
    return document.setContent(bytes) && document.documentElement().tagName() == "Module";
}

bool HoldsOnlyZeros(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = file.readAll();
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == '\0'; });
}

// A free name beside the file for its damaged copy; empty when none could be found.
QString AsideName(const QString& targetFile)
{
    const QString stem = targetFile + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int number = 2; QFileInfo::exists(name) && number < 1000; ++number)
        name = stem + QLatin1Char('-') + QString::number(number);
    return QFileInfo::exists(name) ? QString() : name;
}

// Copies the installation's file unless the list says the installation's own copy is
// damaged too: that copy would only spread the damage.
bool CopyShipped(const QString& sourceFile, const QString& targetFile, const QByteArray* pListed)
{
    if (pListed != nullptr && Sha256Of(sourceFile) != *pListed)
        return false;
    return CopyInPlace(sourceFile, targetFile);
}

void SeedFile(const QString& sourceFile, const QString& targetFile, const QString& relativePath,
              const ShippedHashes& hashes)
{
    FolderState& state = State();
    const auto found = hashes.constFind(relativePath);
    const QByteArray* pListed = found != hashes.constEnd() ? &found.value() : nullptr;
    if (!QFileInfo::exists(targetFile)) {
        // A used folder that lost its configuration is told so by the database check,
        // which puts the empty one in its place; a silent copy here would hide it.
        if (state.bUsed && relativePath == QLatin1String("NetSys.db"))
            return;
        QDir().mkpath(QFileInfo(targetFile).absolutePath());
        const bool restored = CopyShipped(sourceFile, targetFile, pListed);
        // A new folder is being filled; a used one lost a file the client needs, and what
        // the client writes itself is its own to say.
        if (state.bUsed && !IsWrittenByClient(relativePath))
            state.repairs.append({targetFile, restored, tagShippedFileRepair::Missing, QString()});
        return;
    }
    if (IsWrittenByClient(relativePath))
        return;
    if (relativePath == QLatin1String(kModuleList)) {
        // An edit that parses is the operator's; one that does not is put aside, and the
        // installation's list takes its place as it would a missing one's.
        if (ParsesAsModuleList(targetFile) || !ParsesAsModuleList(sourceFile))
            return;
        QString keptAs;
        if (!HoldsOnlyZeros(targetFile)) {
            keptAs = AsideName(targetFile);
            if (keptAs.isEmpty() || !QFile::rename(targetFile, keptAs)) {
                state.repairs.append({targetFile, false, tagShippedFileRepair::Damaged, QString()});
                return;
            }
        }
        state.repairs.append({targetFile, CopyInPlace(sourceFile, targetFile),
                              tagShippedFileRepair::Damaged, keptAs});
        return;
    }
    // A listed file is damaged whenever it is not the installation's; without a list, only
    // a copy cut short or zeroed is seen.
    const bool damaged = pListed != nullptr ? Sha256Of(targetFile) != *pListed
                                            : IsDamagedCopy(sourceFile, targetFile);
    if (!damaged)
        return;
    state.repairs.append({targetFile, CopyShipped(sourceFile, targetFile, pListed),
                          tagShippedFileRepair::Damaged, QString()});
}

// Copies what the installation ships into the target, keeping every file the target
// already has unless it is a cut copy of the shipped one; entries limits it to those
// names under the source.
void SeedFrom(const QString& sourceFolder, const QString& targetFolder,
              const QStringList& entries = QStringList())
{
    const QDir source(sourceFolder);
    const ShippedHashes hashes = ReadShippedList(sourceFolder);
    const QStringList roots = entries.isEmpty() ? QStringList{QString()} : entries;
    for (const QString& root : roots) {
        const QString path = source.filePath(root);
        if (QFileInfo(path).isFile()) {
            SeedFile(path, targetFolder + "/" + root, root, hashes);
            continue;
        }
        if (!QFileInfo(path).isDir())
            continue;
        QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sourceFile = it.next();
            const QString relative = source.relativeFilePath(sourceFile);
            if (relative == QLatin1String(kShippedList))
                continue;
            SeedFile(sourceFile, targetFolder + "/" + relative, relative, hashes);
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

namespace {
std::mutex g_folderLock;
QString g_folder; // empty until looked up
} // namespace

QString GetApplicationFolder()
{
    std::lock_guard<std::mutex> guard(g_folderLock);
    if (g_folder.isEmpty())
        g_folder = ResolveApplicationFolder();
    return g_folder;
}

void LookUpApplicationFolderAgain()
{
    std::lock_guard<std::mutex> guard(g_folderLock);
    g_folder.clear();
    State() = FolderState();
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
