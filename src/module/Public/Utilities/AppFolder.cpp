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
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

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
// What the folder held of the installation's list when it was last filled: a file that
// matches it and not the installation's list came with the installation that filled it.
const char kSeededList[] = "Seeded.sha256";
// The module list: the operator may edit it, so it is judged by whether it still parses.
const char kModuleList[] = "Module.xml";

// A listed file's SHA-256 (lower-case hex) by its path from the installation's folder.
using ShippedHashes = QHash<QString, QByteArray>;

struct FolderState
{
    bool bUsed = false;
    QList<tagShippedFileRepair> repairs;
    QStringList notes;
    std::mutex takeLock; // the takers may run on any thread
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

// The list of SHA-256 at path; what is wrong with it goes to problem ("is missing").
ShippedHashes ReadShippedList(const QString& path, QString* pProblem)
{
    ShippedHashes hashes;
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        *pProblem = QStringLiteral("is missing");
        return hashes;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *pProblem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return hashes;
    }
    constexpr int kHashChars = 64;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.size() <= kHashChars + 2 || line.mid(kHashChars, 2) != "  ")
            continue;
        hashes.insert(QString::fromUtf8(line.mid(kHashChars + 2)), line.left(kHashChars).toLower());
    }
    if (hashes.isEmpty())
        *pProblem = QStringLiteral("holds no line of a file and its SHA-256");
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

// Copies the source under a name of its own beside the target, so a copy cut short again
// leaves the target as it was, and no file of the operator's is opened; empty when the copy
// failed. The databases are their owner's alone: they hold the users' hashes.
QString StageCopy(const QString& sourceFile, const QString& targetFile)
{
    const QFileInfo target(targetFile);
    QTemporaryFile staging(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                           + QStringLiteral(".XXXXXX"));
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly) || !staging.open())
        return QString();
    qint64 copied = 0;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() || staging.write(block) != block.size())
            return QString();
        copied += block.size();
    }
    // The copy is only as good as the size it reached.
    if (copied != source.size() || !staging.flush() || ::fsync(staging.handle()) != 0)
        return QString();
    staging.close();
    const QFileDevice::Permissions mode =
        IsDataBaseFile(targetFile) ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                   : source.permissions();
    if (!staging.setPermissions(mode))
        return QString();
    staging.setAutoRemove(false);
    return staging.fileName();
}

bool RenameOver(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// What a file found in place of a listed one was: a copy cut short (shorter than the shipped
// one, or ending in zeros, with the shipped bytes before them), or other content.
tagShippedFileRepair::enumKind WhatWasFound(const QString& sourceFile, const QString& targetFile)
{
    QFile source(sourceFile);
    QFile target(targetFile);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::ReadOnly)
        || target.size() > source.size())
        return tagShippedFileRepair::Different;
    QByteArray held = target.readAll();
    while (held.endsWith('\0'))
        held.chop(1);
    return source.read(held.size()) == held ? tagShippedFileRepair::CutShort
                                            : tagShippedFileRepair::Different;
}

// Puts the installation's file in place of the target, the one found kept as keptAs first
// (none when empty). Nothing is copied from an installation copy that fails its list's hash:
// it would only spread the damage.
tagShippedFileRepair::enumOutcome Replace(const QString& sourceFile, const QString& targetFile,
                                          const QByteArray* pListed, const QString& keptAs)
{
    if (pListed != nullptr && Sha256Of(sourceFile) != *pListed)
        return tagShippedFileRepair::InstallationDamaged;
    const QString staging = StageCopy(sourceFile, targetFile);
    if (staging.isEmpty())
        return tagShippedFileRepair::NotCopied;
    if (!keptAs.isEmpty() && !RenameOver(targetFile, keptAs)) {
        QFile::remove(staging);
        return tagShippedFileRepair::NotCopied;
    }
    if (!RenameOver(staging, targetFile)) {
        QFile::remove(staging);
        if (!keptAs.isEmpty())
            RenameOver(keptAs, targetFile);
        return tagShippedFileRepair::NotCopied;
    }
    return tagShippedFileRepair::Restored;
}

// The folder on the way from the application folder to relativePath that is a link, or
// empty. Nothing is written through it: what it points at is the operator's.
QString LinkOnTheWay(const QString& targetFolder, const QString& relativePath)
{
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    QString path = targetFolder;
    for (qsizetype at = 0; at + 1 < parts.size(); ++at) {
        path += QLatin1Char('/') + parts[at];
        if (QFileInfo(path).isSymLink())
            return path;
    }
    return QString();
}

// One seeding: the installation's list, the list of the installation that filled the folder
// before (its files are updates, not damage), and what the folder holds of the list now.
struct SeedRun
{
    QString targetFolder;
    ShippedHashes listed;
    ShippedHashes seeded;
    bool seededKnown = false;
    ShippedHashes held;
};

void SeedFile(const QString& sourceFile, const QString& targetFile, const QString& relativePath,
              SeedRun& run)
{
    FolderState& state = State();
    const auto found = run.listed.constFind(relativePath);
    const QByteArray* pListed = found != run.listed.constEnd() ? &found.value() : nullptr;
    const QString link = LinkOnTheWay(run.targetFolder, relativePath);
    const auto hold = [&](tagShippedFileRepair::enumOutcome outcome) {
        if (pListed != nullptr && outcome == tagShippedFileRepair::Restored)
            run.held.insert(relativePath, *pListed);
        else if (run.seeded.contains(relativePath))
            run.held.insert(relativePath, run.seeded.value(relativePath));
    };
    const auto tell = [&](tagShippedFileRepair::enumKind kind,
                          tagShippedFileRepair::enumOutcome outcome, const QString& keptAs) {
        state.repairs.append({targetFile, kind, outcome, keptAs, sourceFile, link});
        hold(outcome);
    };
    if (!QFileInfo::exists(targetFile)) {
        // A used folder that lost its configuration is told so by the database check,
        // which puts the empty one in its place; a silent copy here would hide it.
        if (state.bUsed && relativePath == QLatin1String("NetSys.db"))
            return;
        if (!link.isEmpty()) {
            tell(tagShippedFileRepair::Missing, tagShippedFileRepair::BehindLink, QString());
            return;
        }
        QDir().mkpath(QFileInfo(targetFile).absolutePath());
        const tagShippedFileRepair::enumOutcome outcome = Replace(sourceFile, targetFile, pListed, QString());
        // A new folder is being filled (what could not be is said); a used one lost a file the
        // client needs, or the installation brought a new one; what the client writes itself
        // is its own to say.
        if ((state.bUsed || outcome != tagShippedFileRepair::Restored)
            && !IsWrittenByClient(relativePath)) {
            const bool added = run.seededKnown && pListed != nullptr && !run.seeded.contains(relativePath);
            tell(added ? tagShippedFileRepair::Updated : tagShippedFileRepair::Missing, outcome, QString());
        } else {
            hold(outcome);
        }
        return;
    }
    if (IsWrittenByClient(relativePath))
        return;
    // The module list may be the operator's edit: one that parses stays. A listed file is
    // damaged whenever it is not the installation's; without a list, only a copy cut short
    // or zeroed is seen.
    const QByteArray heldHash = pListed != nullptr ? Sha256Of(targetFile) : QByteArray();
    bool damaged = false;
    if (relativePath == QLatin1String(kModuleList))
        damaged = !ParsesAsModuleList(targetFile) && ParsesAsModuleList(sourceFile);
    else
        damaged = pListed != nullptr ? heldHash != *pListed : IsDamagedCopy(sourceFile, targetFile);
    if (!damaged) {
        if (pListed != nullptr)
            run.held.insert(relativePath, *pListed);
        return;
    }
    if (!link.isEmpty()) {
        tell(WhatWasFound(sourceFile, targetFile), tagShippedFileRepair::BehindLink, QString());
        return;
    }
    // The file the installation that filled the folder shipped: this one brings another.
    if (pListed != nullptr && !heldHash.isEmpty() && run.seeded.value(relativePath) == heldHash) {
        tell(tagShippedFileRepair::Updated, Replace(sourceFile, targetFile, pListed, QString()),
             QString());
        return;
    }
    const tagShippedFileRepair::enumKind kind = WhatWasFound(sourceFile, targetFile);
    // What was found is kept beside it, unless it holds nothing.
    QString keptAs;
    if (!HoldsOnlyZeros(targetFile)) {
        keptAs = AsideName(targetFile);
        if (keptAs.isEmpty()) {
            tell(kind, tagShippedFileRepair::NotCopied, QString());
            return;
        }
    }
    const tagShippedFileRepair::enumOutcome outcome = Replace(sourceFile, targetFile, pListed, keptAs);
    tell(kind, outcome, outcome == tagShippedFileRepair::Restored ? keptAs : QString());
}

// Writes the list of what the folder holds of the installation's files, for its next start.
void WriteSeededList(const QString& targetFolder, const ShippedHashes& held)
{
    QStringList paths = held.keys();
    paths.sort();
    QByteArray text;
    for (const QString& path : paths)
        text += held.value(path) + "  " + path.toUtf8() + '\n';
    const QString list = targetFolder + QLatin1Char('/') + QLatin1String(kSeededList);
    QTemporaryFile staging(list + QStringLiteral(".XXXXXX"));
    if (!staging.open() || staging.write(text) != text.size() || !staging.flush()
        || ::fsync(staging.handle()) != 0)
        return;
    staging.close();
    if (RenameOver(staging.fileName(), list))
        staging.setAutoRemove(false);
}

// Copies what the installation ships into the target, keeping every file the target
// already has unless it is a damaged copy of the shipped one; entries limits it to those
// names under the source.
void SeedFrom(const QString& sourceFolder, const QString& targetFolder,
              const QStringList& entries = QStringList())
{
    const QDir source(sourceFolder);
    SeedRun run;
    run.targetFolder = targetFolder;
    QString problem;
    run.listed = ReadShippedList(sourceFolder + QLatin1Char('/') + QLatin1String(kShippedList),
                                 &problem);
    if (!problem.isEmpty())
        State().notes << QStringLiteral("The installation's list of shipped files %1 %2: only "
                                        "files cut short or zeroed are seen")
                             .arg(source.filePath(QLatin1String(kShippedList)), problem);
    QString noSeeded;
    run.seeded = ReadShippedList(targetFolder + QLatin1Char('/') + QLatin1String(kSeededList),
                                 &noSeeded);
    run.seededKnown = noSeeded.isEmpty();
    const QStringList roots = entries.isEmpty() ? QStringList{QString()} : entries;
    for (const QString& root : roots) {
        const QString path = source.filePath(root);
        if (QFileInfo(path).isFile()) {
            SeedFile(path, targetFolder + "/" + root, root, run);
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
            SeedFile(sourceFile, targetFolder + "/" + relative, relative, run);
        }
    }
    if (!run.listed.isEmpty() && run.held != run.seeded)
        WriteSeededList(targetFolder, run.held);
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
    FolderState& state = State();
    std::lock_guard<std::mutex> takeGuard(state.takeLock);
    state.bUsed = false;
    state.repairs.clear();
    state.notes.clear();
}

bool WasApplicationFolderUsed()
{
    GetApplicationFolder();
    return State().bUsed;
}

QList<tagShippedFileRepair> TakeShippedFileRepairs()
{
    GetApplicationFolder();
    std::lock_guard<std::mutex> guard(State().takeLock);
    QList<tagShippedFileRepair> repairs;
    repairs.swap(State().repairs);
    return repairs;
}

QStringList TakeShippedFileNotes()
{
    GetApplicationFolder();
    std::lock_guard<std::mutex> guard(State().takeLock);
    QStringList notes;
    notes.swap(State().notes);
    return notes;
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
