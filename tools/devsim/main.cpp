// vantic-devsim: runs a simulated site, or drives a running one through its control port.
#include "devsim/CSimulator.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

// Set by the signal handler and polled by the timer in RunSimulator, so a stop request reaches the
// event loop without Qt being called from the handler.
std::atomic<bool> g_quitRequested{false};

// Storing the flag is all that is done here, because a signal can interrupt the program at any
// point, even inside an allocation or a Qt call. Calling QCoreApplication::quit directly could
// deadlock or corrupt state.
void OnSignal(int)
{
    g_quitRequested = true;
}

void Usage()
{
    std::fprintf(stderr,
                 "usage:\n"
                 "  vantic-devsim --site <site.json> [--state <folder>] [--ephemeral]\n"
                 "                [--no-prepare]   (loops encoded when first asked for)\n"
                 "  vantic-devsim <command> [--state <folder> | --control <port>] [options]\n"
                 "commands:\n"
                 "  status                                 devices, ports and counters\n"
                 "  alarm --device D [--type N] [--input N] [--channels 0,1] [--kind v1|v30]\n"
                 "  alarm --device D --kind rule [--event N] [--channel N] [--no-picture]\n"
                 "  alarm --device D --kind aux [--channel N] [--aux-kind 0..3]\n"
                 "  script                                 runs the site file's alarm script\n"
                 "  drop --device D                        closes every link of the device\n"
                 "  dropvoice --device D                   breaks its voice talk\n"
                 "  stall --device D [--key K] [--off]     stops (or resumes) answering, or\n"
                 "                                         only the calls of one fault key\n"
                 "  slow --device D --factor F             stretches stream frame times\n"
                 "  restart --device D [--down-ms N]       reboots the device\n"
                 "  fail --device D --key K --error N [--count N]\n"
                 "                                         makes calls fail (key: login,\n"
                 "                                         get:<cmd>, set:<cmd>, ability:<n>,\n"
                 "                                         realplay, voice, alarm, ...)\n"
                 "  ipchannel --device D --channel N [--off]\n"
                 "  decodewall --device D [--output N --save picture.png]\n"
                 "                                         connects or disconnects an IP channel\n"
                 "  clear --device D                       ends faults, stall and slowness\n");
}

// The simulator and its commands both start from this folder, which is how they find each other
// without options. VANTIC_DEVSIM_STATE is taken as it stands, while the other two sources get
// "/vantic-devsim" appended: with only HOME=/home/u set, the result is
// /home/u/.local/state/vantic-devsim. A variable that is set but empty counts as unset.
QString DefaultStateFolder()
{
    const QByteArray fromEnv = qgetenv("VANTIC_DEVSIM_STATE");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    QByteArray base = qgetenv("XDG_STATE_HOME");
    if (base.isEmpty())
        base = qgetenv("HOME") + "/.local/state";
    return QString::fromLocal8Bit(base) + "/vantic-devsim";
}

// RunSimulator writes this file and RunCommand reads the control port from it, so a command given
// another --state folder does not find the simulator through it.
QString RunFile(const QString& stateFolder)
{
    return QDir(stateFolder).filePath("devsim.run");
}

// Returns 2 for a wrong command line, 1 when the simulator cannot start, and otherwise the exit
// code of the event loop.
int RunSimulator(const QStringList& args)
{
    devsim::SimulatorOptions options;
    options.stateFolder = DefaultStateFolder();
    // An option that takes a value matches only when another word follows it, so a trailing
    // "--site" falls through to the usage text. The ++i consumes the value, which keeps it from
    // being read as an option itself.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--site" && i + 1 < args.size())
            options.siteFile = args[++i];
        else if (args[i] == "--state" && i + 1 < args.size())
            options.stateFolder = args[++i];
        else if (args[i] == "--ephemeral")
            options.portMode = devsim::PortMode::Ephemeral;
        else if (args[i] == "--no-prepare")
            options.prepareVideo = false;
        else {
            Usage();
            return 2;
        }
    }
    // main sends every command line that begins with an option here, so "--ephemeral" alone
    // arrives without a site file.
    if (options.siteFile.isEmpty()) {
        Usage();
        return 2;
    }
    QDir().mkpath(options.stateFolder);
    devsim::CSimulator simulator;
    QString error;
    if (!simulator.Start(options, &error)) {
        std::fprintf(stderr, "vantic-devsim: %s\n", qPrintable(error));
        return 1;
    }
    // The status is taken after Start, since it has to carry the control port actually in use;
    // with ephemeral ports that is not known earlier.
    const QJsonObject status = simulator.Status();
    // QSaveFile writes to a temporary file and renames it on commit, so a command started at the
    // same moment never reads half a JSON document. If the file cannot be opened the simulator
    // still runs, and commands then need --control or the fallback port.
    QSaveFile runFile(RunFile(options.stateFolder));
    if (runFile.open(QIODevice::WriteOnly)) {
        runFile.write(QJsonDocument(status).toJson());
        runFile.commit();
    }
    std::printf("vantic-devsim: %d devices on %s, control port %u\n",
                static_cast<int>(status.value("devices").toArray().size()),
                simulator.Address().c_str(), static_cast<unsigned>(simulator.ControlPort()));
    // Output to a pipe or a file is block buffered, and exec below does not return until the end.
    // Without the flush, a script waiting for this line would not see it while the simulator runs.
    std::fflush(stdout);
    QTimer quitCheck;
    QObject::connect(&quitCheck, &QTimer::timeout, []() {
        if (g_quitRequested)
            QCoreApplication::quit();
    });
    // The flag is looked at five times a second, so a signal takes up to about 200 ms to end the
    // loop.
    quitCheck.start(200);
    const int rc = QCoreApplication::exec();
    // The run file is removed after the simulator has stopped, so that later commands do not pick
    // up the port of a simulator that is gone.
    simulator.Stop();
    QFile::remove(RunFile(options.stateFolder));
    return rc;
}

// Turns the options into one JSON request, sends it to the control port and prints the reply.
// Options are not matched against the command here: "status --factor 2" is sent as it is. Returns
// 0 on success, 2 for an unknown option or a missing value, and 1 when the connection, the
// exchange or the command itself fails.
int RunCommand(const QString& command, const QStringList& args)
{
    // Only options that were given become keys, so the receiver can tell an omitted value from a
    // zero.
    QJsonObject request;
    request["command"] = command;
    QString stateFolder = DefaultStateFolder();
    QString savePath;
    int controlPort = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--state" && hasValue)
            stateFolder = args[++i];
        else if (arg == "--control" && hasValue)
            controlPort = args[++i].toInt();
        else if (arg == "--device" && hasValue)
            request["device"] = args[++i];
        else if (arg == "--type" && hasValue)
            request["type"] = args[++i].toInt();
        else if (arg == "--input" && hasValue)
            request["input"] = args[++i].toInt();
        else if (arg == "--kind" && hasValue)
            request["kind"] = args[++i];
        else if (arg == "--event" && hasValue)
            request["event"] = args[++i].toInt();
        else if (arg == "--aux-kind" && hasValue)
            request["auxKind"] = args[++i].toInt();
        else if (arg == "--no-picture")
            request["picture"] = false;
        else if (arg == "--channels" && hasValue) {
            // "0,1" becomes [0,1], and empty parts are skipped, so "0,,2" becomes [0,2]. A part
            // that is not a number becomes 0.
            QJsonArray channels;
            for (const QString& index : args[++i].split(',', Qt::SkipEmptyParts))
                channels.append(index.toInt());
            request["channels"] = channels;
        } else if (arg == "--off")
            request["on"] = false;
        else if (arg == "--channel" && hasValue)
            request["channel"] = args[++i].toInt();
        else if (arg == "--factor" && hasValue)
            request["factor"] = args[++i].toDouble();
        else if (arg == "--down-ms" && hasValue)
            request["downMs"] = args[++i].toInt();
        else if (arg == "--key" && hasValue)
            request["key"] = args[++i];
        else if (arg == "--error" && hasValue)
            request["error"] = args[++i].toInt();
        else if (arg == "--count" && hasValue)
            request["count"] = args[++i].toInt();
        else if (arg == "--output" && hasValue)
            request["output"] = args[++i].toInt();
        else if (arg == "--save" && hasValue)
            savePath = args[++i];
        else {
            Usage();
            return 2;
        }
    }
    // An explicit --control port wins over the run file. When the file is missing or is not valid
    // JSON, the port stays 0 and the fallback below applies.
    if (controlPort == 0) {
        QFile runFile(RunFile(stateFolder));
        if (runFile.open(QIODevice::ReadOnly))
            controlPort = QJsonDocument::fromJson(runFile.readAll()).object()
                              .value("controlPort").toInt();
    }
    // The range has to be checked before the cast to 16 bits, where 70000 would silently turn into
    // 4464.
    if (controlPort <= 0 || controlPort > 65535)
        controlPort = 7069;
    std::uint32_t error = 0;
    const int fd = devlink::ConnectTcp("127.0.0.1", static_cast<std::uint16_t>(controlPort),
                                       3000, &error);
    if (fd < 0) {
        std::fprintf(stderr, "vantic-devsim: no simulator answers on port %d\n", controlPort);
        return 1;
    }
    // The request travels as a single text inside one Control frame, and the reply comes back in
    // the same form.
    devlink::CWireWriter out;
    out.Text(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    devlink::Frame frame;
    // The && keeps the read from being tried when sending failed. One connection carries one
    // request and one reply, so the socket is closed either way.
    const bool answered = devlink::SendFrame(fd, devlink::MsgType::Control, 1, out.Bytes(), 3000)
                          && devlink::ReadFrame(fd, devlink::kMaxPayloadBytes, 10000, &frame)
                                 == devlink::IoResult::Ok;
    devlink::CloseSocket(fd);
    devlink::CWireReader reader(frame.payload);
    const std::string text = answered ? reader.Text(devlink::kMaxPayloadBytes) : std::string();
    // Done is asked only after the text has been read, so these lines must stay in this order.
    if (!answered || !reader.Done()) {
        std::fprintf(stderr, "vantic-devsim: the simulator did not answer\n");
        return 1;
    }
    // A reply that is not a JSON object yields an empty one, in which every value below reads as
    // empty, zero or false.
    QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    if (command == "decodewall" && reply.contains("picture")) {
        // The composed picture goes to its file, not to the terminal.
        const QByteArray png = QByteArray::fromBase64(reply.take("picture").toString().toLatin1());
        QFile file(savePath);
        // The empty path is tested first, so no open is tried without --save. A failed write is
        // reported here, but the exit code still follows the "ok" value of the reply.
        if (savePath.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
            std::fprintf(stderr, "vantic-devsim: cannot write the picture to '%s'\n",
                         qPrintable(savePath));
    }
    // The status reply is printed as a table and returns before "ok" is looked at.
    if (command == "status") {
        for (const QJsonValue& value : reply.value("devices").toArray()) {
            const QJsonObject device = value.toObject();
            // The strings made by qPrintable live until the end of this statement, so they must
            // stay inside the call and not be kept in pointers.
            std::printf("%-20s %-10s type %-5d serial %-24s %s:%d %s logins %d streams %d\n",
                        qPrintable(device.value("name").toString()),
                        qPrintable(device.value("role").toString()),
                        device.value("typeCode").toInt(),
                        qPrintable(device.value("serial").toString()),
                        qPrintable(device.value("address").toString()),
                        device.value("port").toInt(),
                        device.value("online").toBool() ? "online" : "offline",
                        device.value("logins").toInt(), device.value("streams").toInt());
        }
        for (const QJsonValue& value : reply.value("streamServers").toArray()) {
            const QJsonObject server = value.toObject();
            std::printf("%-20s %-10s config %s:%d\n", qPrintable(server.value("name").toString()),
                        "sms", qPrintable(server.value("address").toString()),
                        server.value("configPort").toInt());
        }
        std::printf("IP server %d, relay %d, control %d\n", reply.value("resolverPort").toInt(),
                    reply.value("relayPort").toInt(), reply.value("controlPort").toInt());
        return 0;
    }
    // A reply without "ok" counts as a failure.
    if (!reply.value("ok").toBool()) {
        std::fprintf(stderr, "vantic-devsim: %s\n", qPrintable(reply.value("error").toString()));
        return 1;
    }
    std::printf("%s\n", QJsonDocument(reply).toJson(QJsonDocument::Compact).constData());
    return 0;
}

} // namespace

// The first argument decides the mode: one that begins with "--" starts a simulator, anything else
// is the name of a command for a running one.
int main(int argc, char* argv[])
{
    // Channel names are drawn with fonts, which need a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable has to be set
    // before it. A value the user has set is kept.
    QGuiApplication application(argc, argv);
    // The handlers are in place before the simulator starts: a Ctrl+C during startup sets the
    // flag, and the loop ends at its first timer tick.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Writing to a socket whose peer has gone would otherwise kill the process; now the write
    // returns an error.
    std::signal(SIGPIPE, SIG_IGN);
    // Qt has already taken its own options, such as -platform, out of this list; mid(1) drops the
    // program name.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        Usage();
        // Asking for help is a success, while giving no arguments is a usage error.
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first().startsWith("--"))
        return RunSimulator(args);
    // The command name is taken off the list, because RunCommand would reject it as an unknown
    // option.
    const QString command = args.takeFirst();
    return RunCommand(command, args);
}
