#include "module/Public/Utilities/AppFolder.h"

#include <zrt/ZRT_File.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// Copies what the installation ships into the user's folder, keeping every file
// the user already has.
void SeedFrom(const QString& sourceFolder, const QString& targetFolder)
{
    QDirIterator it(sourceFolder, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir source(sourceFolder);
    while (it.hasNext()) {
        const QString sourceFile = it.next();
        const QString targetFile = targetFolder + "/" + source.relativeFilePath(sourceFile);
        if (QFileInfo::exists(targetFile))
            continue;
        QDir().mkpath(QFileInfo(targetFile).absolutePath());
        QFile::copy(sourceFile, targetFile);
    }
}

QString WithSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

QString ResolveApplicationFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("VANTIC_APP_DIR");
    if (!fromEnvironment.isEmpty()) {
        QDir().mkpath(fromEnvironment);
        return WithSlash(QDir(fromEnvironment).absolutePath());
    }
    const QString executableFolder = ExecutableFolder();
    if (!executableFolder.isEmpty() && QFileInfo::exists(executableFolder + "/portable"))
        return WithSlash(executableFolder);

    const QString userFolder = GetUserDataFolder();
    QDir().mkpath(userFolder);
    if (!executableFolder.isEmpty()) {
        const QString shareFolder = QDir::cleanPath(executableFolder + "/../share/vantic");
        if (QFileInfo(shareFolder).isDir())
            SeedFrom(shareFolder, userFolder);
    }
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
