// The client's start after log-in on the demo site (its encoding devices stored,
// the simulator playing them): the shared models, the page manager's fifteen
// start-up steps, the three background login threads and the main window built,
// shown and painted. One run per process, as the singletons are built once.
#include "devsim/CSimulator.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InitModule/InitModule.h"
#include "module/Public/ModuleContext.h"
#include "../support/ScratchAppFolder.h"
#include "ui/LoginDevice/LoginDevice.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/MainWindow.h"
#include "ui/Shell/PageMgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Vantic;

namespace {

const char* const kDemoDevices[] = {"DVR-Lobby", "DVR-Warehouse", "NVR-Campus", "IPC-Entrance"};

struct CDemoSite
{
    QTemporaryDir folder;
    devsim::CSimulator simulator;
    bool ready = false;
    QString error;

    CDemoSite()
    {
        qputenv("VANTIC_APP_DIR", folder.path().toUtf8());
        VanticBench::UseScratchAppFolder(folder);
        devsim::SimulatorOptions options;
        options.siteFile = QStringLiteral(VANTIC_DEMO_SITE);
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        if (!simulator.Start(options, &error))
            return;
        InitModule(3);
        for (const char* name : kDemoDevices) {
            const CHandle<CDevice> hDevice = CDeviceMgr::GetInstance()->AddByAddress(
                name, "127.0.0.1", simulator.DevicePort(name), "admin", "demo12345", "");
            if (hDevice.Empty()) {
                error = QString("cannot add %1").arg(name);
                return;
            }
        }
        ready = CUserMgr::GetInstance()->RegisterSuperUser("admin", "pw") != nullptr;
    }

    ~CDemoSite()
    {
        FiniModule();
        simulator.Stop();
    }
};

void BM_StartAfterLogin(benchmark::State& state)
{
    CDemoSite site;
    if (!site.ready) {
        state.SkipWithError(site.error.isEmpty() ? "the demo site could not be built"
                                                 : qPrintable(site.error));
        return;
    }
    for (auto _ : state) {
        LoginThreadSet threads;
        QElapsedTimer timer;
        timer.start();
        CModelMgr::GetInstance();
        CPageMgr* pPages = CPageMgr::GetInstance();
        for (int step = 0; step < CPageMgr::GetInitStepCount(); ++step)
            pPages->CreateInitStepPage(step);
        StartLoginThreads(Vantic::CModuleContext::Current(), threads);
        auto* pWindow = new CMainWindow(CUiContext::Current());
        pWindow->show();
        const bool exposed = QTest::qWaitForWindowExposed(pWindow);
        pWindow->repaint();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!exposed)
            state.SkipWithError("the main window was not shown");

        StopLoginThreads(threads);
        delete pWindow;
        pPages->DeleteAllPages();
        CUiContext::Current().Get<CDragFrameMgr>()->ReleaseFrames();
        CModelMgr::GetInstance()->DeleteAllModels();
    }
}

BENCHMARK(BM_StartAfterLogin)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
