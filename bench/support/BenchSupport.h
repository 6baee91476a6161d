// What the benchmarks that compare CPU share: result lines for bench/run-all, CPU clocks of
// this process, a thread and another process, and the device simulator in a process of its
// own (so its work is not counted as the client's).
#pragma once

#include <devlink/Devlink.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace VanticBench {

inline void Result(const char* measure, double value, const char* unit, const char* target,
                   bool met)
{
    std::printf("RESULT|%s|%.3f|%s|%s|%s\n", measure, value, unit, target,
                met ? "met" : "NOT met");
}

inline double ClockSeconds(clockid_t clock)
{
    timespec now = {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline double ThreadCpuSeconds() { return ClockSeconds(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpuSeconds() { return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// utime + stime of another process, from /proc/<pid>/stat; -1 when it cannot be read.
inline double OtherProcessCpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray text = file.readAll();
    // Fields after the command name, which ends with the last ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1.0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks;
}

// utime + stime of the reaped children of this process.
inline double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// `ffmpeg -threads 1` decoding a file to nothing: the CPU seconds of that child, or -1 (its
// error text in *error) when it fails.
inline double FfmpegDecodeCpuSeconds(const QString& path, QByteArray* error)
{
    const double before = ChildrenCpuSeconds();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                  QStringLiteral("error"), QStringLiteral("-threads"), QStringLiteral("1"),
                  QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                  QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0) {
        if (error != nullptr)
            *error = ffmpeg.readAllStandardError();
        return -1.0;
    }
    return ChildrenCpuSeconds() - before;
}

// Offscreen unless a display is asked for; the source and built application folders that
// the resource model's databases come from, unless given.
inline void SetAppEnvironment(const char* sourceDir, const char* appDir)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VANTIC_SOURCE_DIR"))
        qputenv("VANTIC_SOURCE_DIR", sourceDir);
    if (qEnvironmentVariableIsEmpty("VANTIC_BUILD_APP_DIR"))
        qputenv("VANTIC_BUILD_APP_DIR", appDir);
}

inline double LoadAverage()
{
    double loads[1] = {0.0};
    return getloadavg(loads, 1) == 1 ? loads[0] : -1.0;
}

// vantic-devsim on a site, with ephemeral ports; the devices' ports come from its run file.
// Each run has a state folder of its own (name-XXXXXX in the temporary folder, removed at
// the end): several people run benchmarks on one machine, and a shared folder let one run
// read another's run file and talk to its simulator. The encoded video loops, which take
// long to make on a busy machine, are kept beside the benchmark programs and shared by the
// runs of this build (the simulator replaces a loop file in one rename).
class CBenchSite
{
public:
    CBenchSite(const char* program, const QByteArray& siteJson, const QString& folderName)
        : m_program(program), m_siteJson(siteJson), m_folderName(folderName)
    {
    }
    ~CBenchSite() { Stop(); }

    bool Start()
    {
        m_pState = std::make_unique<QTemporaryDir>(
            QDir::temp().filePath(m_folderName + QStringLiteral("-XXXXXX")));
        if (!m_pState->isValid())
            return false;
        m_stateFolder = m_pState->path();
        const QString cache = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("devsim-video"));
        if (!QDir().mkpath(cache)
            || !QFile::link(cache, QDir(m_stateFolder).filePath(QStringLiteral("video"))))
            return false;
        const QString siteFile = QDir(m_stateFolder).filePath(QStringLiteral("site.json"));
        QFile site(siteFile);
        if (!site.open(QIODevice::WriteOnly))
            return false;
        site.write(m_siteJson);
        site.close();
        const QString runFile = QDir(m_stateFolder).filePath(QStringLiteral("devsim.run"));
        QFile::remove(runFile);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(m_program, {QStringLiteral("--site"), siteFile, QStringLiteral("--state"),
                                    m_stateFolder, QStringLiteral("--ephemeral")});
        if (!m_process.waitForStarted(10000))
            return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!QFile::exists(runFile) && std::chrono::steady_clock::now() < until)
            QThread::msleep(50);
        QFile run(runFile);
        if (!run.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject status = QJsonDocument::fromJson(run.readAll()).object();
        for (const QJsonValue& device : status.value(QStringLiteral("devices")).toArray()) {
            const QJsonObject entry = device.toObject();
            m_ports[entry.value(QStringLiteral("name")).toString()] =
                static_cast<std::uint16_t>(entry.value(QStringLiteral("port")).toInt());
        }
        return !m_ports.isEmpty();
    }
    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    // A login on a device of the site; -1 on failure.
    std::int32_t Login(const QString& device, const char* user, const char* password)
    {
        DLK_DEVICEINFO_V30 info{};
        return DLK_Login_V30("127.0.0.1", m_ports.value(device), user, password, &info);
    }
    std::uint16_t Port(const QString& device) const { return m_ports.value(device); }
    qint64 Pid() const { return m_process.processId(); }
    QString StateFolder() const { return m_stateFolder; }

private:
    QString m_program;
    QByteArray m_siteJson;
    QString m_folderName;
    QProcess m_process;
    std::unique_ptr<QTemporaryDir> m_pState;
    QString m_stateFolder;
    QMap<QString, std::uint16_t> m_ports;
};

} // namespace VanticBench
