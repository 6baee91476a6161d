#include "module/Public/Utilities/AppFolder.h"

#include <zrt/ZRT_File.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QStandardPaths>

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
                                       "Vantic User Manual.pdf"};

void SeedFile(const QString& sourceFile, const QString& targetFile)
{
    if (QFileInfo::exists(targetFile))
        return;
    QDir().mkpath(QFileInfo(targetFile).absolutePath());
    QFile::copy(sourceFile, targetFile);
}

// Copies what the installation ships into the target, keeping every file the target
// already has; entries limits it to those names under the source.
void SeedFrom(const QString& sourceFolder, const QString& targetFolder,
              const QStringList& entries = QStringList())
{
    const QDir source(sourceFolder);
    const QStringList roots = entries.isEmpty() ? QStringList{QString()} : entries;
    for (const QString& root : roots) {
        const QString path = source.filePath(root);
        if (QFileInfo(path).isFile()) {
            SeedFile(path, targetFolder + "/" + root);
            continue;
        }
        if (!QFileInfo(path).isDir())
            continue;
        QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sourceFile = it.next();
            SeedFile(sourceFile, targetFolder + "/" + source.relativeFilePath(sourceFile));
        }
    }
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
        // A new folder starts as a fresh installation would; a used one keeps its files and
        // gets back only those it lacks (a first filling cut short by a full disk).
        SeedFromInstallation(executableFolder, folder);
        return WithSlash(folder);
    }
    if (!executableFolder.isEmpty() && QFileInfo::exists(executableFolder + "/portable"))
        return WithSlash(executableFolder);

    const QString userFolder = GetUserDataFolder();
    QDir().mkpath(userFolder);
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

} // namespace Vantic
