/*
 * Runs the device simulator inside the test process and reports the ports it took. The constructor
 * settles the state folder, Start passes it on together with the site file, and the port and
 * restart calls then ask the running simulator. Destroying the object stops it.
 */
#include "CTestSite.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace VanticTest {

CTestSite::CTestSite(const QString& siteFile, const QString& stateFolder)
    : m_siteFile(siteFile), m_stateFolder(stateFolder)
{
    if (m_stateFolder.isEmpty()) {
        // QTemporaryDir removes its folder when destroyed, so the owner is kept as a member and
        // lives as long as the site.
        m_pTemporary = std::make_unique<QTemporaryDir>();
        m_stateFolder = m_pTemporary->path();
    }
}

CTestSite::~CTestSite()
{
    Stop();
}

bool CTestSite::Start(QString* error)
{
    devsim::SimulatorOptions options;
    options.siteFile = m_siteFile;
    options.stateFolder = m_stateFolder;
    options.videoCacheFolder = VideoCacheFolder();
    options.portMode = devsim::PortMode::Ephemeral;
    options.prepareVideo = false;
    QString message;
    const bool started = m_simulator.Start(options, &message);
    if (error != nullptr)
        *error = message;
    return started;
}

void CTestSite::Stop()
{
    m_simulator.Stop();
}

QString CTestSite::DefaultSiteFile()
{
    return QDir(SourceDir()).filePath("tests/support/site/sites/test-site.json");
}

QString CTestSite::VideoCacheFolder()
{
    return QDir(BuildAppDir()).filePath("../testdata/devsim-video");
}

bool CTestSite::RestartDevice(const QString& device, int downMs, int timeoutMs)
{
    if (!m_simulator.Restart(device, downMs))
        return false;
    return WaitUntil(
        [this, &device] {
            for (const QJsonValue& entry : m_simulator.Status().value("devices").toArray()) {
                const QJsonObject status = entry.toObject();
                // An entry without a "restarting" flag counts as still restarting, so the wait
                // goes on until the flag is there and false.
                if (status.value("name").toString() == device)
                    return !status.value("restarting").toBool(true);
            }
            return false;
        },
        timeoutMs);
}

Vantic::tagServerPorts CTestSite::ServerPorts()
{
    Vantic::tagServerPorts ports;
    ports.IPServer = m_simulator.ResolverPort();
    const unsigned short smsPort = m_simulator.StreamServerPort("SMS-1");
    // With no such server the port is 0, and SMSState keeps the value tagServerPorts starts with.
    if (smsPort != 0)
        ports.SMSState = smsPort;
    return ports;
}

} // namespace VanticTest
