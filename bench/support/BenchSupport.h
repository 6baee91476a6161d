// What the benchmarks that compare CPU share: result lines for bench/run-all, CPU clocks of
// this process, a thread and another process, and the device simulator in a process of its
// own (so its work is not counted as the client's).
#pragma once

#include <devlink/Devlink.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace VanticBench {

inline void Result(const char* measure, double value, const char* unit, const char* target,
                   bool met)
{
    std::printf("RESULT|%s|%.3f|%s|%s|%s\n", measure, value, unit, target,
                met ? "met" : "NOT met");
    std::fflush(stdout); // kept when the program dies in its teardown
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

// CPU seconds of this process's threads so far, summed by thread name (the name a thread
// gave itself, e.g. "rndr-port-3" as "rndr-port"; trailing digits and dashes dropped).
inline QMap<QString, double> ThreadCpuSecondsByName()
{
    QMap<QString, double> seconds;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        QString name = QString::fromUtf8(comm.readAll()).trimmed();
        while (!name.isEmpty() && (name.back().isDigit() || name.back() == QLatin1Char('-')))
            name.chop(1);
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        seconds[name] += (fields[11].toDouble() + fields[12].toDouble()) / ticks;
    }
    return seconds;
}

// utime + stime of the reaped children of this process.
inline double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Keeps a thread (0: the calling one) to one processor.
inline bool PinThread(pid_t thread, int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return sched_setaffinity(thread, sizeof set, &set) == 0;
}

// `ffmpeg -threads 1` decoding a file to nothing, frame by frame as they come (no frames
// added or dropped to keep a rate), with the decoder's loop-filter skip (its
// -skip_loop_filter value), on that processor (-1: any): the CPU seconds of that child, or -1
// (its error text in *error) when it fails.
inline double FfmpegDecodeCpuSeconds(const QString& path, QByteArray* error,
                                     const char* skipLoopFilter = "default", int cpu = -1)
{
    const double before = ChildrenCpuSeconds();
    QProcess ffmpeg;
    if (cpu >= 0)
        ffmpeg.setChildProcessModifier([cpu] { PinThread(0, cpu); });
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                  QStringLiteral("error"), QStringLiteral("-threads"), QStringLiteral("1"),
                  QStringLiteral("-skip_loop_filter"), QString::fromLatin1(skipLoopFilter),
                  QStringLiteral("-i"), path, QStringLiteral("-vsync"), QStringLiteral("0"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0) {
        if (error != nullptr)
            *error = ffmpeg.readAllStandardError();
        return -1.0;
    }
    return ChildrenCpuSeconds() - before;
}

// ffmpeg's decoding alone, in steady state: a run over the file's content three times (one
// after the other in a file beside it; the content starts at a key frame) less a run over it
// once leaves two passes of decoding without the program's start-up and its first opening of
// the decoder. CPU seconds of one pass, or -1.
inline double FfmpegSteadyDecodeCpuSeconds(const QString& path, QByteArray* error,
                                           const char* skipLoopFilter = "default",
                                           int cpu = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray content = file.readAll();
    const QFileInfo info(path);
    const QString thricePath
        = info.dir().filePath(info.completeBaseName() + QStringLiteral("-3.") + info.suffix());
    QFile thrice(thricePath);
    if (!thrice.open(QIODevice::WriteOnly) || thrice.write(content) != content.size()
        || thrice.write(content) != content.size() || thrice.write(content) != content.size())
        return -1.0;
    thrice.close();
    const double once = FfmpegDecodeCpuSeconds(path, error, skipLoopFilter, cpu);
    const double threeTimes
        = once >= 0 ? FfmpegDecodeCpuSeconds(thricePath, error, skipLoopFilter, cpu) : -1.0;
    QFile::remove(thricePath);
    if (once < 0 || threeTimes < 0)
        return -1.0;
    return std::max(0.0, (threeTimes - once) / 2.0);
}

// Whether the program draws on a real X server (DISPLAY set and the xcb platform asked for),
// as measurements of painting need; run-all starts one when there is none.
inline bool OnRealDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") && qgetenv("QT_QPA_PLATFORM") == "xcb";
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

// vantic-devsim on a site, with ephemeral ports, pinned to a processor of its own; the
// devices' ports come from its run file.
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
        // The simulator draws its channel labels offscreen, whatever display the benchmark
        // paints on; it encodes a channel's loop when the channel is first asked for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        // Pinned to one processor of its own (the last this program may use), so its work
        // does not land on the client's processors and both sides of a figure see the same
        // machine.
        // It goes with this program, even when this one dies before its Stop().
        const int simulatorCpu = LastAllowedCpu();
        m_process.setChildProcessModifier([simulatorCpu] {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (simulatorCpu >= 0) {
                cpu_set_t set;
                CPU_ZERO(&set);
                CPU_SET(simulatorCpu, &set);
                sched_setaffinity(0, sizeof set, &set);
            }
        });
        m_process.start(m_program, {QStringLiteral("--site"), siteFile, QStringLiteral("--state"),
                                    m_stateFolder, QStringLiteral("--ephemeral"),
                                    QStringLiteral("--no-prepare")});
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
    // Takes the simulator's processor from every thread of this program (and the threads
    // they start), so that the client's work does not share it either: the cameras of a site
    // are not on the client's machine. False when there is none to take.
    bool KeepClientOffSimulatorCpu()
    {
        const int simulatorCpu = LastAllowedCpu();
        if (simulatorCpu < 0)
            return false;
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0)
            return false;
        CPU_CLR(simulatorCpu, &set);
        SimulatorCpuTaken() = simulatorCpu;
        bool all = true;
        const QStringList threads = QDir(QStringLiteral("/proc/self/task"))
                                        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& thread : threads) {
            const pid_t id = static_cast<pid_t>(thread.toInt());
            all = sched_setaffinity(id, sizeof set, &set) == 0 && all;
        }
        return all;
    }
    // The processor the simulator runs on; -1 when it is not pinned.
    static int LastAllowedCpu()
    {
        if (SimulatorCpuTaken() >= 0)
            return SimulatorCpuTaken();
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0 || CPU_COUNT(&set) < 2)
            return -1;
        for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
            if (CPU_ISSET(cpu, &set))
                return cpu;
        }
        return -1;
    }
    qint64 Pid() const { return m_process.processId(); }
    // The simulator's processor once this program's threads have left it; -1 before.
    static int& SimulatorCpuTaken()
    {
        static int cpu = -1;
        return cpu;
    }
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
