#include "module/InfoMgr/DataProcess/DataBaseTools.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>
#include <mutex>

namespace Vantic {

namespace {

constexpr int g_defaultTimeoutMs = 30000;
std::atomic<int> g_timeoutMs {g_defaultTimeoutMs};

std::mutex& NameLock()
{
    static std::mutex s_lock;
    return s_lock;
}

QString& ConfigToolName()
{
    static QString s_name = QStringLiteral("Cfgdbtool");
    return s_name;
}

} // namespace

void CDataBaseTools::SetConfigToolName(const QString& name)
{
    QString bare = name.trimmed();
    // The Windows name of the setting's default maps to the program here.
    if (bare.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        bare.chop(4);
    if (bare.isEmpty() || bare.contains(QLatin1Char('/')) || bare.contains(QLatin1Char('\\'))
        || bare == QLatin1String(".") || bare == QLatin1String("..")) {
        return;
    }
    std::lock_guard<std::mutex> guard(NameLock());
    ConfigToolName() = bare;
}

QString CDataBaseTools::GetToolPath(enumTool tool)
{
    const QString folder = QFile::decodeName(QByteArray::fromStdString(GetDataBaseDir()));
    QString name = QStringLiteral("Treedbtool");
    if (tool != ResourceTool) {
        std::lock_guard<std::mutex> guard(NameLock());
        name = ConfigToolName();
    }
    // An application folder of its own (VANTIC_APP_DIR, the user's data folder) holds the
    // databases but not the programs: those stay beside the client.
    const QString inDataFolder = folder + name;
    if (!QFileInfo::exists(inDataFolder) && QCoreApplication::instance() != nullptr) {
        const QString installed = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        if (QFileInfo::exists(installed))
            return installed;
    }
    return inDataFolder;
}

QString CDataBaseTools::GetSQLiteShellPath()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    return QFileInfo(found).isAbsolute() ? found : QString();
}

void CDataBaseTools::SetTimeoutMs(int timeoutMs)
{
    g_timeoutMs = timeoutMs > 0 ? timeoutMs : g_defaultTimeoutMs;
}

int CDataBaseTools::GetTimeoutMs()
{
    return g_timeoutMs;
}

int CDataBaseTools::Run(enumTool tool, const QStringList& arguments)
{
    return RunProgram(GetToolPath(tool), arguments);
}

int CDataBaseTools::RunProgram(const QString& program, const QStringList& arguments,
                               const QString& inputFile, const QString& outputFile)
{
    QProcess process;
    if (!inputFile.isEmpty())
        process.setStandardInputFile(inputFile);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile, QIODevice::Truncate);
    else
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(g_timeoutMs))
        return -1;
    if (inputFile.isEmpty())
        process.closeWriteChannel();
    if (!process.waitForFinished(g_timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace Vantic
