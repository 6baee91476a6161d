// A simulated site for tests: the device simulator started in the test process on
// ephemeral loopback ports, with its state in a temporary folder. Tests reach its devices
// through the real device library.
#pragma once

#include "devsim/CSimulator.h"
#include "module/Public/ModuleContext.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace VanticTest {

class CTestSite
{
public:
    // The site file (default: the shared test site) and the state folder (default: a new
    // temporary folder, removed with the object). Giving the folder of an earlier site
    // continues from what was set there.
    explicit CTestSite(const QString& siteFile = DefaultSiteFile(),
                       const QString& stateFolder = QString());
    ~CTestSite();

    bool Start(QString* error = nullptr);
    void Stop();

    devsim::CSimulator& Simulator() { return m_simulator; }
    std::uint16_t Port(const QString& device) const { return m_simulator.DevicePort(device); }
    const char* Address() const { return "127.0.0.1"; }
    QString StateFolder() const { return m_stateFolder; }
    // The site's resolver as IP server, and its stream-media server "SMS-1" (when it
    // has one) for the state queries; set them on a test's module context.
    Vantic::tagServerPorts ServerPorts();
    // Restarts the device (the simulator does it on a thread of its own) and returns once it
    // went down and listens again; false when the site has no such device or it did not come
    // back in time.
    bool RestartDevice(const QString& device, int downMs, int timeoutMs = 20000);

    static QString DefaultSiteFile();
    // The video loops are cached here across test runs, so they are encoded once.
    static QString VideoCacheFolder();

private:
    QString m_siteFile;
    QString m_stateFolder;
    std::unique_ptr<QTemporaryDir> m_pTemporary;
    devsim::CSimulator m_simulator;
};

} // namespace VanticTest
