/*
 * Runs the simulator program as a child process and checks its exit codes, its output and what its
 * commands do to live devices. The fixture starts a site on ephemeral ports and waits for the run
 * file in the state folder, from which the tests then read the device ports. Each command is a
 * second, short-lived process that is given the same state folder. The last two tests start the
 * simulator class inside the test process instead.
 */
#include "devlink/Devlink.h"
#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

QString Program()
{
    return QDir(VanticTest::BuildAppDir()).filePath("vantic-devsim");
}

// The exit code stays at -1 when the program did not start or did not finish in time, which keeps
// that case apart from the code 1 of a reported error.
struct CommandRun {
    int exitCode = -1;
    QString output;
};

CommandRun Command(const QStringList& arguments)
{
    QProcess process;
    // Both output channels are merged, so a test finds a message whether it was printed as normal
    // output or as an error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Program(), arguments);
    CommandRun run;
    if (!process.waitForFinished(20000)) {
        // After the kill the process is waited for, so that it has ended before the QProcess
        // object is destroyed.
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

class DevsimProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_simulator.setProcessChannelMode(QProcess::MergedChannels);
        m_simulator.start(Program(), {"--site", VanticTest::CTestSite::DefaultSiteFile(),
                                      "--state", m_state.path(), "--ephemeral"});
        ASSERT_TRUE(m_simulator.waitForStarted());
        // A started process does not yet mean a running site. The run file is the sign that the
        // devices can be reached, and it must exist before DevicePort() reads it.
        ASSERT_TRUE(VanticTest::WaitUntil(
            [this]() { return QFile::exists(QDir(m_state.path()).filePath("devsim.run")); },
            20000))
            << m_simulator.readAll().toStdString();
    }

    // An orderly end is part of every test here: the program has to react to terminate(), exit
    // with 0 and remove its run file.
    void TearDown() override
    {
        m_simulator.terminate();
        EXPECT_TRUE(m_simulator.waitForFinished(10000));
        EXPECT_EQ(m_simulator.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(QDir(m_state.path()).filePath("devsim.run")));
    }

    // Looks the device up by name in the JSON of the run file. An unknown name, or a file that
    // cannot be parsed, gives 0.
    int DevicePort(const QString& name)
    {
        QFile runFile(QDir(m_state.path()).filePath("devsim.run"));
        runFile.open(QIODevice::ReadOnly);
        const QJsonObject status = QJsonDocument::fromJson(runFile.readAll()).object();
        for (const QJsonValue& device : status.value("devices").toArray()) {
            if (device.toObject().value("name").toString() == name)
                return device.toObject().value("port").toInt();
        }
        return 0;
    }

    QTemporaryDir m_state;
    QProcess m_simulator;
};

} // namespace

TEST_F(DevsimProgramTest, StatusListsDevicesAndPorts)
{
    const CommandRun status = Command({"status", "--state", m_state.path()});
    ASSERT_EQ(status.exitCode, 0) << status.output.toStdString();
    for (const char* name : {"DVR-1", "NVR-1", "IPC-1", "NVRS-1", "DEC-28", "DEC-201", "SMS-1"})
        EXPECT_TRUE(status.output.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(status.output.contains(QStringLiteral("127.0.0.1:%1").arg(DevicePort("DVR-1"))));
    EXPECT_TRUE(status.output.contains("IP server"));
}

TEST_F(DevsimProgramTest, ControlCommandsDriveTheRunningSite)
{
    ASSERT_TRUE(DLK_Init());
    const std::uint16_t port = static_cast<std::uint16_t>(DevicePort("DVR-1"));
    DLK_DEVICEINFO_V30 info{};
    std::int32_t userId = DLK_Login_V30("127.0.0.1", port, "admin", "12345", &info);
    ASSERT_GE(userId, 0);
    // The alarm channel is opened before the alarm is raised, so exactly one client is listening
    // and the command reports "reached":1.
    ASSERT_GE(DLK_SetupAlarmChan_V30(userId), 0);
    const CommandRun alarm = Command({"alarm", "--state", m_state.path(), "--device", "DVR-1",
                               "--type", "3", "--channels", "0,1"});
    EXPECT_EQ(alarm.exitCode, 0);
    EXPECT_TRUE(alarm.output.contains("\"reached\":1")) << alarm.output.toStdString();

    // The planted error has a count of 1, so it is used up by the first read below, which fails
    // with 23; the second read must succeed.
    EXPECT_EQ(Command({"fail", "--state", m_state.path(), "--device", "DVR-1", "--key",
                       "get:100", "--error", "23", "--count", "1"})
                  .exitCode,
              0);
    std::uint8_t block[132] = {};
    EXPECT_FALSE(DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, block, 132, nullptr));
    EXPECT_EQ(DLK_GetLastError(), 23u);
    EXPECT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, block, 132, nullptr));

    EXPECT_EQ(Command({"restart", "--state", m_state.path(), "--device", "DVR-1", "--down-ms",
                       "300"})
                  .exitCode,
              0);
    // Waits until the old session stops working. Without this step the new login could succeed
    // before the restart had taken effect and would prove nothing.
    EXPECT_TRUE(VanticTest::WaitUntil([&]() {
        return !DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, block, 132, nullptr);
    }));
    DLK_Logout_V30(userId);
    // The login uses the port read at the beginning, so the device has to come back on the same
    // one.
    EXPECT_TRUE(VanticTest::WaitUntil([&]() {
        userId = DLK_Login_V30("127.0.0.1", port, "admin", "12345", &info);
        return userId >= 0;
    }, 5000));

    const CommandRun unknown = Command({"drop", "--state", m_state.path(), "--device", "NOPE"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.output.contains("unknown device"));
    DLK_Cleanup();
}

TEST(DevsimProgram, BadSiteAndMissingSimulatorAreReported)
{
    QTemporaryDir folder;
    const QString site = folder.filePath("bad.json");
    QFile file(site);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"devices": [{"name": "X", "role": "toaster", "serial": "S1",
                   "users": [{"name": "a", "password": "b"}]}]})");
    // Closing writes the buffered text to disk before the child process reads the file.
    file.close();
    const CommandRun bad = Command({"--site", site, "--state", folder.path(), "--ephemeral"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.output.contains("unknown role")) << bad.output.toStdString();
    const CommandRun noSite = Command({"--site", folder.filePath("missing.json"), "--state",
                                folder.path()});
    EXPECT_EQ(noSite.exitCode, 1);
    // Neither start above left a simulator running for this folder, so the command has to say so
    // and exit with 1; a command that hung would give -1.
    const CommandRun none = Command({"status", "--state", folder.path(), "--control", "1"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.output.contains("no simulator"));
}

TEST(DevsimProgram, DemoSiteIsValid)
{
    // The demo site the run script starts parses and binds on ephemeral ports.
    devsim::CSimulator simulator;
    devsim::SimulatorOptions options;
    options.siteFile = QDir(VanticTest::SourceDir()).filePath("tools/devsim/sites/demo.json");
    options.portMode = devsim::PortMode::Ephemeral;
    options.prepareVideo = false;
    QString error;
    ASSERT_TRUE(simulator.Start(options, &error)) << error.toStdString();
    // The number is tied to the demo site file and has to change when a device is added there or
    // removed.
    EXPECT_EQ(simulator.Status().value("devices").toArray().size(), 8);
    EXPECT_NE(simulator.StreamServerPort("SMS-Main"), 0);
}

TEST(DevsimProgram, ADeviceWithItsOwnAddressListensAndIsDiscoveredThere)
{
    devsim::CSimulator simulator;
    devsim::SimulatorOptions options;
    options.siteJson = R"({"devices": [
        {"name": "Own", "role": "ipc", "serial": "TOWN0001", "address": "127.0.0.12",
         "users": [{"name": "admin", "password": "12345"}], "analogChannels": ["Cam"]},
        {"name": "Shared", "role": "ipc", "serial": "TSHR0001",
         "users": [{"name": "admin", "password": "12345"}], "analogChannels": ["Cam"]}]})";
    options.portMode = devsim::PortMode::Ephemeral;
    options.prepareVideo = false;
    QString error;
    ASSERT_TRUE(simulator.Start(options, &error)) << error.toStdString();
    devsim::DiscoveredAs own;
    devsim::DiscoveredAs shared;
    ASSERT_TRUE(simulator.DiscoveryIdentity("Own", &own));
    ASSERT_TRUE(simulator.DiscoveryIdentity("Shared", &shared));
    EXPECT_EQ(own.address, "127.0.0.12");
    EXPECT_EQ(shared.address, "127.0.0.1");
    // The identity only says what would be announced. A real connection shows that the device
    // listens on that address too.
    QTcpSocket socket;
    socket.connectToHost("127.0.0.12", simulator.DevicePort("Own"));
    EXPECT_TRUE(socket.waitForConnected(5000));
}
