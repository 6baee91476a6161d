// The client's start on a site of 64 recorders with 16 cameras each (each recorder's
// cameras in a group of its own, the simulator playing them in a process of its own): the
// client program itself, on an application folder holding the site with its last user
// logged in automatically, from the start of the process to its log's "Client started" (the
// main window built and shown), its resident memory then, and from its log where the time
// went: the module's start over the stored site, the start-up steps behind the splash (the
// shared models and the pages), the main window. The site is stored by a run of this
// program in a process of its own (--prepare), so the client reads it as it reads its own.
// Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"

#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InitModule/InitModule.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kDevices = 64;
constexpr int kChannels = 16;
constexpr double kTargetSeconds = 1.5;
const char* const kPassword = "bench123";

QString DeviceName(int index)
{
    return QStringLiteral("DVR-%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QByteArray SiteJson()
{
    QJsonArray devices;
    for (int i = 0; i < kDevices; ++i)
        devices.append(QJsonObject{
            {"name", DeviceName(i)}, {"role", "dvr"},
            {"serial", QStringLiteral("BENCHSTART%1").arg(i + 1, 3, 10, QLatin1Char('0'))},
            {"users", QJsonArray{QJsonObject{{"name", "admin"}, {"password", kPassword}}}},
            {"analogChannels", kChannels}});
    return QJsonDocument(QJsonObject{{"frameRate", 25}, {"loopSeconds", 2}, {"devices", devices}})
        .toJson();
}

// The child's part: the site's devices, their cameras in a group each and the client user
// stored in the folder's databases. Ports come as "name=port" arguments.
int Prepare(const QString& folderPath, const QStringList& ports)
{
    qputenv("VANTIC_APP_DIR", folderPath.toUtf8());
    UseScratchAppFolder(folderPath);
    // The device passwords under the key the client finds in its configuration folder.
    Vantic::CSecretKeyStore::Configure(qEnvironmentVariable("XDG_CONFIG_HOME")
                                           + QStringLiteral("/Vantic/secret.key"),
                                       Vantic::CSecretKeyStore::NeverUseKeyring);
    InitModule(3);
    int stored = 0;
    for (const QString& entry : ports) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const auto port = static_cast<unsigned short>(entry.section(QLatin1Char('='), 1).toUInt());
        const CHandle<CDevice> hDevice = CDeviceMgr::GetInstance()->AddByAddress(
            name.toStdString(), "127.0.0.1", port, "admin", kPassword, "");
        if (hDevice.Empty() || !hDevice->Login())
            continue;
        std::vector<CHandle<CChannel>> channels;
        hDevice->GetChannels(channels);
        const CHandle<CGroup> hGroup = CGroupMgr::GetInstance()->AddGroup(name.toStdString());
        if (hGroup.Empty())
            continue;
        for (const CHandle<CChannel>& hChannel : channels)
            hGroup->AddStream(hChannel, -1);
        stored += int(channels.size()) == kChannels ? 1 : 0;
    }
    // The user logs in once, and the client's next start logs it in by itself.
    bool user = CUserMgr::GetInstance()->RegisterSuperUser("admin", "pw") != nullptr
                && CUserMgr::GetInstance()->Login("admin", "pw");
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    if (pParam != nullptr) {
        pParam->SetIsAutoLogin(true);
        user = pParam->Save() && user;
    }
    FiniModule();
    std::fprintf(stderr, "bench_shell --prepare: %d of %d devices with %d cameras stored\n",
                 stored, kDevices, kChannels);
    return stored == kDevices && user ? 0 : 1;
}

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(path, target);
    }
}

// The time stamp of the first log line of the folder's client log holding text, or an
// invalid time.
QDateTime LoggedAt(const QString& logFolder, const QByteArray& text)
{
    const QDir folder(logFolder);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            if (line.contains(text) && line.startsWith('['))
                return QDateTime::fromString(QString::fromLatin1(line.mid(1, 23)),
                                             QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        }
    }
    return {};
}

qint64 ResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct tagClientStart
{
    bool ok = false;
    double seconds = 0.0;
    double residentMiB = 0.0;
    double processCpuSeconds = -1.0;
    // Process start to the module's start done; from there to the start-up steps done.
    double moduleSeconds = -1.0;
    double stepsSeconds = -1.0;
};

// The client program on a copy of the stored folder: from its start until its log says it
// started; it is then ended as the desktop ends it.
tagClientStart StartClient(const QString& storedFolder, const QString& configFolder)
{
    tagClientStart start;
    QTemporaryDir run;
    CopyFolder(QStringLiteral(VANTIC_APP_DIR_DEFAULT "/translations"),
               run.filePath(QStringLiteral("translations")));
    QFile::copy(QStringLiteral(VANTIC_APP_DIR_DEFAULT "/Module.xml"),
                run.filePath(QStringLiteral("Module.xml")));
    for (const char* name : {"NetSys.db", "ResourceSys.db"})
        QFile::copy(storedFolder + QLatin1Char('/') + QLatin1String(name),
                    run.filePath(QLatin1String(name)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTIC_APP_DIR"), run.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setStandardOutputFile(QProcess::nullDevice());
    const QDateTime started = QDateTime::currentDateTime();
    client.start(QStringLiteral(VANTIC_CLIENT_PROGRAM), {});
    if (!client.waitForStarted(10000))
        return start;
    const QString logFolder = run.filePath(QStringLiteral("Log"));
    QDateTime shown;
    QElapsedTimer waited;
    waited.start();
    while (!shown.isValid() && waited.elapsed() < 60000
           && client.state() == QProcess::Running) {
        QThread::msleep(20);
        shown = LoggedAt(logFolder, "Client started");
    }
    if (!shown.isValid()) {
        std::fprintf(stderr, "bench_shell: the client did not start (state %d); its log:\n",
                     int(client.state()));
        const QDir folder(logFolder);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                std::fprintf(stderr, "%s\n", file.readAll().right(4000).constData());
        }
    }
    if (shown.isValid()) {
        start.ok = true;
        start.seconds = double(started.msecsTo(shown)) / 1000.0;
        const QDateTime loaded = LoggedAt(logFolder, "[InitModule]Loaded");
        const QDateTime steps = LoggedAt(logFolder, "Start login(DVR) thread");
        start.moduleSeconds = loaded.isValid() ? double(started.msecsTo(loaded)) / 1000.0 : -1;
        start.stepsSeconds =
            loaded.isValid() && steps.isValid() ? double(loaded.msecsTo(steps)) / 1000.0 : -1;
        start.residentMiB = double(ResidentKiB(client.processId())) / 1024.0;
        start.processCpuSeconds = OtherProcessCpuSeconds(client.processId());
    }
    client.terminate();
    if (!client.waitForFinished(20000))
        client.kill();
    client.waitForFinished(5000);
    return start;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], "--prepare") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        QStringList ports;
        for (int i = 3; i < argc; ++i)
            ports << QString::fromLocal8Bit(argv[i]);
        return Prepare(QString::fromLocal8Bit(argv[2]), ports);
    }
    QApplication application(argc, argv);
    CBenchSite site(VANTIC_DEVSIM_PROGRAM, SiteJson(), QStringLiteral("vantic-bench-start"));
    QTemporaryDir folder;
    if (!folder.isValid() || !site.Start()) {
        std::fprintf(stderr, "bench_shell: the simulator did not start\n");
        return 1;
    }
    QStringList ports;
    for (int i = 0; i < kDevices; ++i)
        ports << QStringLiteral("%1=%2").arg(DeviceName(i)).arg(site.Port(DeviceName(i)));
    const QString configFolder = folder.filePath(QStringLiteral("config"));
    QDir().mkpath(configFolder + QStringLiteral("/Vantic"));
    QProcess prepare;
    QProcessEnvironment prepareEnvironment = QProcessEnvironment::systemEnvironment();
    prepareEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    prepare.setProcessEnvironment(prepareEnvironment);
    prepare.setProcessChannelMode(QProcess::ForwardedChannels);
    prepare.start(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("--prepare"), folder.path()} + ports);
    if (!prepare.waitForFinished(600000) || prepare.exitCode() != 0) {
        std::fprintf(stderr, "bench_shell: the site was not stored\n");
        return 1;
    }

    const tagClientStart client = StartClient(folder.path(), configFolder);
    char target[16] = {};
    std::snprintf(target, sizeof target, "<= %.1f", kTargetSeconds);
    Result("start-up of the client, 64 devices x 16 channels: process start to the main "
           "window",
           client.seconds, "s", target, client.ok && client.seconds <= kTargetSeconds);
    Result("  its resident memory then", client.residentMiB, "MiB", "-", client.ok);
    Result("  the CPU time of all its threads then", client.processCpuSeconds, "s", "-",
           client.ok);
    Result("  process start to the module started over the site", client.moduleSeconds, "s",
           "-", client.ok);
    Result("  then the start-up steps behind the splash (models, pages, live-view windows)",
           client.stepsSeconds, "s", "-", client.ok);

    site.Stop();
    return client.ok ? 0 : 1;
}
