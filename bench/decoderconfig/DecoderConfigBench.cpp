// Opening the configuration of a simulated decoder (four decoding channels, two alarm inputs
// and outputs) from a page, under the client's style and style sheet, the way the device
// management page opens it: from the click on the page's button, the login and opening read
// behind the busy view, until the dialog has painted its Status page with what the decoder
// answered. The dialog is shown with open() where the page runs exec(), so that the
// benchmark's loop keeps timing. Measured: the first opening of the process (the one the
// operator waits for) and the later ones, wall time and the GUI thread's CPU time. Then the
// first visit of every other page the decoder offers, each in a dialog just opened (the
// operator's click on its row until the page has painted with what the decoder answered):
// the GUI thread's CPU time, the longest time its loop stood still and the wall time.
// Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"
#include "../support/PageVisits.h"
#include "../support/ScreenOpening.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/Decoder/DecoderConfig.h"
#include "ui/Decoder/DecoderConfigForm.h"
#include "ui/Public/Context/UiContext.h"

#include "devsim/CSimulator.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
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

struct CDecoderSite
{
    QTemporaryDir folder;
    devsim::CSimulator simulator;
    CHandle<CDecoder> hDecoder;

    CDecoderSite()
    {
        UseScratchAppFolder(folder);
        const QJsonObject decoder{
            {"name", "DEC-Bench"}, {"role", "decoder"}, {"typeCode", 28}, {"serial", "BENCHDEC1"},
            {"users", QJsonArray{QJsonObject{{"name", "admin"}, {"password", "12345"}}}},
            {"alarmIn", 2}, {"alarmOut", 2},
            {"decoder", QJsonObject{{"decodeChannels", 4}, {"startDecodeChannel", 1},
                                    {"vga", 1}, {"bnc", 2}, {"hdmi", 1}}}};
        devsim::SimulatorOptions options;
        options.siteJson = QJsonDocument(QJsonObject{{"devices", QJsonArray{decoder}}}).toJson();
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        QString error;
        if (!simulator.Start(options, &error) || !DLK_Init())
            return;
        CUserMgr::GetInstance()->Load();
        CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw");
        CUserMgr::GetInstance()->Login("root", "rootpw");
        hDecoder = CDecoderMgr::GetInstance()->AddDecoder(
            "DEC-Bench", "127.0.0.1", simulator.DevicePort("DEC-Bench"), "admin", "12345");
    }
    ~CDecoderSite()
    {
        simulator.Stop();
        DLK_Cleanup();
    }
    bool Ready() const { return !hDecoder.Empty(); }
};

CDecoderSite* g_pSite = nullptr;

bool IsStatusPage(QWidget* pWidget)
{
    return pWidget->objectName() == QLatin1String("page_0")
           && qobject_cast<CDecoderConfig*>(pWidget->window()) != nullptr;
}

bool StatusShown()
{
    CDecoderConfig* pDialog = ShownDialog<CDecoderConfig>();
    return pDialog != nullptr
           && pDialog->Form().m_pStackedWidget->currentIndex()
                  == CDecoderConfigLogic::DECODER_PAGE_STATUS
           && !pDialog->IsBusy();
}

void CloseShown()
{
    if (CDecoderConfig* pDialog = ShownDialog<CDecoderConfig>())
        pDialog->reject();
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
    struct tagOpeningRead
    {
        int userId = -1;
        std::shared_ptr<CDecoderConfig::Records> pRecords;
    };
    // As the device management page opens it.
    void Open()
    {
        const CHandle<CDecoder> hDecoder = g_pSite->hDecoder;
        RunBehindBusyDialog(&page,
                            [hDecoder] {
                                tagOpeningRead opening;
                                std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
                                if (pDecoder == nullptr)
                                    return opening;
                                if (!pDecoder->IsLogin())
                                    pDecoder->Login();
                                opening.userId = pDecoder->GetUserID();
                                pDecoder.reset();
                                if (opening.userId >= 0)
                                    opening.pRecords = CDecoderConfig::ReadOpening(opening.userId);
                                return opening;
                            })
            .OnResult([this](const tagOpeningRead& opening) {
                if (opening.pRecords == nullptr)
                    return;
                auto* pDialog = new CDecoderConfig(CUiContext::Current(), &page);
                pDialog->setAttribute(Qt::WA_DeleteOnClose);
                pDialog->SetTitle(QStringLiteral("Decoder Parameters"));
                pDialog->ShowDeviceInfo(opening.userId, *opening.pRecords);
                pDialog->open();
            })
            .AlsoOnLanes({CDeviceCallLane::OfDevice(hDecoder.Lock())})
            .Start();
    }

    QWidget page;
    QPushButton* pButton = nullptr;
    CHostPage()
    {
        page.resize(1200, 800);
        pButton = new QPushButton(QStringLiteral("Configuration"), &page);
        pButton->move(20, 20);
        QObject::connect(pButton, &QPushButton::clicked, &page, [this] { Open(); });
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
    if (g_pSite == nullptr || !g_pSite->Ready()) {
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
    static const char* const names[CDecoderConfigLogic::DECODER_PAGE_COUNT] = {
        "Status", "General", "Network", "Alarm", "User", "Exception", "Log", "Other"};
    return page >= 0 && page < CDecoderConfigLogic::DECODER_PAGE_COUNT ? names[page] : "?";
}

void BM_FirstVisitOfEachPage(benchmark::State& state)
{
    if (g_pSite == nullptr || !g_pSite->Ready()) {
        state.SkipWithError("site did not start");
        return;
    }
    CHostPage host;
    for (auto _ : state) {
        for (int page = CDecoderConfigLogic::DECODER_PAGE_GENERAL;
             page < CDecoderConfigLogic::DECODER_PAGE_COUNT; ++page) {
            // A dialog just opened on its Status page, the page never shown in it.
            const tagOpening opening = TimeOpening(host.pButton, IsStatusPage, StatusShown);
            CDecoderConfig* pDialog = ShownDialog<CDecoderConfig>();
            if (!opening.ok || pDialog == nullptr) {
                state.SkipWithError("the dialog did not open");
                return;
            }
            if (!pDialog->Form().m_pListWidget->item(page)->isHidden())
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
        std::fprintf(stderr, "bench_decoderconfig: no application style sheet\n");
        return 1;
    }
    CUiContext::Current().Get<CBusinessInterfaceMgr>();
    {
        CDecoderSite site;
        g_pSite = &site;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_pSite = nullptr;
    }
    if (g_figures.first.ok)
        ReportOpenings("decoder configuration, 4-channel decoder, to the Status page",
                       g_figures.first, g_figures.guiMs, g_figures.wallMs, 100.0);
    ReportFirstVisits(
        "decoder configuration: the slowest first visit of a page, GUI thread",
        g_figures.firstVisits, &PageName);
    return 0;
}
