// Opening the configuration of a simulated NVR server from a page, under the client's style
// and style sheet, the way the operator opens it: from the click on the page's button until
// the dialog has painted its Status page with what the NVR answered. Measured: the first
// opening of the process (the one the operator waits for) and the later ones, wall time
// and the GUI thread's CPU time. Then the first visit of every other page, each in a dialog
// just opened (the operator's click on its row until the page has painted with what the
// NVR answered): the GUI thread's CPU time, the longest time its loop stood still and the
// wall time. Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"
#include "../support/PageVisits.h"
#include "../support/ScreenOpening.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"
#include "ui/Public/Context/UiContext.h"

#include "devsim/CSimulator.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

struct CNvrSite
{
    QTemporaryDir folder;
    devsim::CSimulator simulator;
    int nvrLsh = -1;

    CNvrSite()
    {
        UseScratchAppFolder(folder);
        QJsonArray ip;
        for (int i = 1; i <= 16; ++i)
            ip.append(QStringLiteral("Server Cam %1").arg(i));
        const QJsonObject nvr{
            {"name", "NVR-Bench"}, {"role", "nvrserver"}, {"serial", "BENCHNVR1"},
            {"users", QJsonArray{QJsonObject{{"name", "admin"}, {"password", "12345"}}}},
            {"ipChannels", ip}, {"ipStartChannel", 1},
            {"disks", QJsonArray{QJsonObject{{"capacityMB", 2000000}, {"freeMB", 1500000}},
                                 QJsonObject{{"capacityMB", 1000000}}}}};
        devsim::SimulatorOptions options;
        options.siteJson = QJsonDocument(QJsonObject{{"devices", QJsonArray{nvr}}}).toJson();
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        QString error;
        if (!simulator.Start(options, &error) || !DLK_Init())
            return;
        CUserMgr::GetInstance()->Load();
        CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw");
        CUserMgr::GetInstance()->Login("root", "rootpw");
        const CHandle<CNVR> hNvr = CNVRMgr::GetInstance()->AddNVR(
            "NVR-Bench", "127.0.0.1", simulator.DevicePort("NVR-Bench"), "admin", "12345");
        if (!hNvr.Empty() && hNvr->Login())
            nvrLsh = hNvr->GetNVRInfo()->LSH;
    }
    ~CNvrSite()
    {
        simulator.Stop();
        DLK_Cleanup();
    }
};

CNvrSite* g_pSite = nullptr;

bool IsStatusPage(QWidget* pWidget)
{
    return pWidget->objectName() == QLatin1String("page_0")
           && qobject_cast<CNVRConfig*>(pWidget->window()) != nullptr;
}

bool StatusShown()
{
    CNVRConfig* pDialog = ShownDialog<CNVRConfig>();
    return pDialog != nullptr && pDialog->Form().m_pStackedWidget->currentIndex() == NVR_PAGE_STATUS
           && !pDialog->IsBusy();
}

void CloseShown()
{
    if (CNVRConfig* pDialog = ShownDialog<CNVRConfig>())
        pDialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct OpenFigures
{
    tagOpening first;
    std::vector<tagPageVisit> firstVisits;
    std::vector<double> wallMs;
    std::vector<double> guiMs;
};
OpenFigures g_figures;

// The page the benchmark opens the dialog from: one button.
struct CHostPage
{
    QWidget page;
    QPushButton* pButton = nullptr;
    CHostPage()
    {
        page.resize(1200, 800);
        pButton = new QPushButton(QStringLiteral("NVR Configuration"), &page);
        pButton->move(20, 20);
        QObject::connect(pButton, &QPushButton::clicked, &page, [this] {
            CNVRConfig::Open(CUiContext::Current(), g_pSite->nvrLsh, &page);
        });
        ShowPainted(page);
    }
};

tagOpening OpenOnce(QPushButton& button)
{
    const tagOpening opening = TimeOpening(&button, IsStatusPage, StatusShown);
    CloseShown();
    return opening;
}

void BM_OpenToStatusPage(benchmark::State& state)
{
    if (g_pSite == nullptr || g_pSite->nvrLsh < 0) {
        state.SkipWithError("site did not start");
        return;
    }
    CHostPage host;
    g_figures.first = OpenOnce(*host.pButton);
    if (!g_figures.first.ok) {
        state.SkipWithError("the dialog did not open");
        return;
    }
    for (auto _ : state) {
        const tagOpening opening = OpenOnce(*host.pButton);
        if (!opening.ok) {
            state.SkipWithError("the dialog did not open");
            return;
        }
        state.SetIterationTime(opening.wallMs / 1000.0);
        g_figures.wallMs.push_back(opening.wallMs);
        g_figures.guiMs.push_back(opening.guiMs);
    }
}
BENCHMARK(BM_OpenToStatusPage)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

const char* PageName(int page)
{
    static const char* const names[NVR_PAGE_COUNT] = {
        "Status", "General", "Channels", "Schedule", "Network",
        "User",   "HDD",     "Exception", "Files",   "Log"};
    return page >= 0 && page < NVR_PAGE_COUNT ? names[page] : "?";
}

void BM_FirstVisitOfEachPage(benchmark::State& state)
{
    if (g_pSite == nullptr || g_pSite->nvrLsh < 0) {
        state.SkipWithError("site did not start");
        return;
    }
    CHostPage host;
    for (auto _ : state) {
        for (int page = NVR_PAGE_GENERAL; page < NVR_PAGE_COUNT; ++page) {
            // A dialog just opened on its Status page, the page never shown in it.
            const tagOpening opening = TimeOpening(host.pButton, IsStatusPage, StatusShown);
            CNVRConfig* pDialog = ShownDialog<CNVRConfig>();
            if (!opening.ok || pDialog == nullptr) {
                state.SkipWithError("the dialog did not open");
                return;
            }
            g_figures.firstVisits.push_back({page, VisitPage(*pDialog, page)});
            CloseShown();
        }
    }
}
BENCHMARK(BM_FirstVisitOfEachPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!UseClientLook()) {
        std::fprintf(stderr, "bench_nvrconfig: no application style sheet\n");
        return 1;
    }
    CUiContext::Current().Get<CBusinessInterfaceMgr>();
    {
        CNvrSite site;
        g_pSite = &site;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_pSite = nullptr;
    }
    if (g_figures.first.ok)
        ReportOpenings("NVR configuration, 16-channel NVR server, to the Status page",
                       g_figures.first, g_figures.guiMs, g_figures.wallMs, 100.0);
    ReportFirstVisits(
        "NVR configuration: the slowest first visit of a page, GUI thread",
        g_figures.firstVisits, &PageName);
    return 0;
}
