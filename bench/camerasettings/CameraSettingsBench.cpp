// The camera settings page on a simulated four-camera DVR, the simulator in a process of its
// own, under the client's style and style sheet:
// - opening: from the click that opens the page on the first camera until the page has
//   painted and its first tab's reads are shown. Wall time and the GUI thread's CPU time
//   of the process's first opening of the page.
// - first visits: every tab the page builds when it is first shown, from the click on its
//   button until the tab has painted and its reads are shown, with the preview playing:
//   the GUI thread's CPU time, the longest time its loop stood still and the wall time.
// - switching cameras: the page on its Quality tab with the live preview running, the next
//   camera of the same device chosen in the page's chooser; from the choice until the
//   camera is loaded, its Quality tab read and shown and its preview painting frames again.
//   Wall time and the GUI thread's CPU time per switch.
// - the overlay: the same preview in steady state with the OSD overlay (the camera's name
//   and clock as the Display tab read them) and with no overlay, in turns of a few seconds
//   in one run; the process's CPU per frame painted, both sides counted the same way.
// Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScreenOpening.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamConfig.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/CameraSettings/StreamConfigForm.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "support/appdir/TestContext.h"

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kCameras = 4;
constexpr int kSwitches = 12;
constexpr int kOverlayTurns = 6;
constexpr int kTurnMs = 2500;
constexpr double kTargetSwitchWallMs = 500.0;
constexpr double kTargetSwitchGuiMs = 150.0;
constexpr double kTargetOverlayShare = 0.10;

const char* const kSiteJson = R"({
    "frameRate": 25, "loopSeconds": 4,
    "devices": [
        {"name": "DVR-4", "role": "dvr", "serial": "BENCHCAMCFG04",
         "users": [{"name": "admin", "password": "bench123"}],
         "analogChannels": 4, "mainSize": [704, 576], "subSize": [352, 288]}
    ]
})";

void PumpFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PumpUntil(const std::function<bool()>& done, int limitMs)
{
    return WaitInLoop(done, limitMs, 5);
}

int RunningCalls(const QObject* pScreen)
{
    int running = 0;
    for (const CDeviceCall* pCall : pScreen->findChildren<CDeviceCall*>())
        running += pCall->IsRunning() ? 1 : 0;
    return running;
}

// Frames the preview painted, counted in its draw hook, which then draws the window's
// overlay as the window's own hook does.
std::atomic<std::uint64_t> g_frames{0};

void CountingDraw(int, RNDR_DC dc, void* pUser)
{
    ++g_frames;
    if (dc != nullptr)
        static_cast<CStreamPreviewWnd*>(pUser)->DrawOverlay(*dc);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct tagTabVisit
{
    int tab = 0;
    tagOpening visit;
};

struct CSettingsPage
{
    CBenchSite site{VANTIC_DEVSIM_PROGRAM, kSiteJson, QStringLiteral("vantic-bench-camcfg")};
    std::unique_ptr<VanticTest::CTestContext> context;
    std::unique_ptr<CStreamConfig> page;
    std::vector<CHandle<CStream>> streams;
    int qualityReads = 0;
    int previewStarts = 0;
    std::uint64_t framesAtStart = 0;
    tagOpening opening;
    std::vector<tagTabVisit> firstVisits;

    bool Start()
    {
        context = std::make_unique<VanticTest::CTestContext>();
        if (!context->IsValid() || !DLK_Init() || !site.Start()) {
            std::fprintf(stderr, "bench_camerasettings: the simulator did not start\n");
            return false;
        }
        CUiContext& ui = CUiContext::Current();
        ui.Get<CBusinessInterfaceMgr>();
        CModelMgr* pModels = ui.Models();
        CUserMgr* users = CUserMgr::GetInstance();
        users->Load();
        if (users->RegisterSuperUser("bench", "bench-pw") == nullptr
            || !users->Login("bench", "bench-pw")) {
            std::fprintf(stderr, "bench_camerasettings: no client user\n");
            return false;
        }
        CHandle<CDevice> hDvr = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "DVR-4", "127.0.0.1", site.Port(QStringLiteral("DVR-4")), "admin", "bench123", "");
        if (hDvr.Empty() || !hDvr->Login()) {
            std::fprintf(stderr, "bench_camerasettings: the DVR cannot log in\n");
            return false;
        }
        CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Cameras");
        if (hGroup.Empty())
            return false;
        for (int channel = 1; channel <= kCameras; ++channel)
            streams.push_back(hGroup->AddStream(hDvr->GetChannelByChannelNo(channel), -1));
        if (std::any_of(streams.begin(), streams.end(),
                        [](const CHandle<CStream>& h) { return h.Empty(); }))
            return false;
        if (pModels->GetModel(MODEL_GROUP) == nullptr)
            pModels->AddModel(MODEL_GROUP, new CGroupModel(ui));

        // The page opens from a click, as the page manager builds and shows it.
        QWidget panel;
        panel.resize(400, 200);
        auto* pButton = new QPushButton(QStringLiteral("Camera Settings"), &panel);
        pButton->move(20, 20);
        QObject::connect(pButton, &QPushButton::clicked, &panel, [this, &ui] { Build(ui); });
        ShowPainted(panel);
        opening = TimeOpening(
            pButton,
            [this](QWidget* pWidget) {
                return page != nullptr && pWidget->window() == page.get();
            },
            [this] {
                return page != nullptr && !page->Logic().IsLoading()
                       && RunningCalls(page.get()) == 0;
            },
            30000);
        if (!opening.ok || !Settle())
            return false;
        firstVisits.push_back({TAB_QUALITY, VisitTab(TAB_QUALITY)});
        // The loops are encoded when first asked for: a long first wait.
        if (!Settle() || !PumpUntil([this] { return previewStarts > 0; }, 180000)) {
            std::fprintf(stderr, "bench_camerasettings: the preview does not play\n");
            return false;
        }
        return page->CurrentPage() == TAB_QUALITY && CountFrames();
    }

    void Build(CUiContext& ui)
    {
        page = std::make_unique<CStreamConfig>(ui);
        QObject::connect(&page->Logic(), &CStreamConfigLogic::SignalTabRead, [this](int tab) {
            qualityReads += tab == TAB_QUALITY ? 1 : 0;
        });
        QObject::connect(page->GetPreviewWnd(), &CStreamPreviewWnd::SingalPreviewStarted,
                         [this] {
                             // A start drops the draw hook: it is counted again from here.
                             ++previewStarts;
                             framesAtStart = g_frames.load();
                             CStreamPreviewWnd* pWnd = page->GetPreviewWnd();
                             if (pWnd->Preview() != nullptr)
                                 pWnd->Preview()->SetDrawCallback(&CountingDraw, pWnd);
                         });
        page->resize(1600, 900);
        page->show();
        page->OnPageShow();
        page->SetCurrentStream(streams[0]);
    }

    QToolButton* TabButton(int tab) const
    {
        CStreamConfigForm& f = page->Form();
        QToolButton* const buttons[] = {f.btnPicture, f.btnQuality, f.btnShedule,
                                        f.btnOSD,     f.btnMotion,  f.btnCover,
                                        f.btnVideoLoss, f.btnPTZ,   f.btnConnection};
        return tab >= TAB_PICTURE && tab <= TAB_CONNECTION ? buttons[tab - TAB_PICTURE] : nullptr;
    }
    // The operator's click on the tab's button, until the tab has painted and its reads are
    // shown.
    tagOpening VisitTab(int tab)
    {
        QWidget* pTab = page->Form().stackedWidget->widget(tab - TAB_PICTURE);
        return TimeOpening(
            TabButton(tab),
            [pTab](QWidget* pWidget) { return pWidget == pTab || pTab->isAncestorOf(pWidget); },
            [this, tab] {
                return page->CurrentPage() == tab && !page->Logic().IsLoading()
                       && RunningCalls(page.get()) == 0;
            },
            30000);
    }

    bool Settle()
    {
        QCoreApplication::processEvents();
        return PumpUntil([this] { return RunningCalls(page.get()) == 0; }, 30000);
    }

    // Frames are counted from here on; the draw hook stays with the preview across restarts.
    bool CountFrames()
    {
        CStreamPreviewWnd* pWnd = page->GetPreviewWnd();
        if (pWnd->Preview() == nullptr)
            return false;
        pWnd->Preview()->SetDrawCallback(&CountingDraw, pWnd);
        const std::uint64_t before = g_frames.load();
        return PumpUntil([before] { return g_frames.load() > before; }, 60000);
    }
    // The preview started again after startsBefore, plays the camera and painted a frame
    // since.
    bool Painting(const CHandle<CStream>& hStream, int startsBefore) const
    {
        CStreamPreviewWnd* pWnd = page->GetPreviewWnd();
        CPreviewStream* pPreview = pWnd->Preview();
        return previewStarts > startsBefore && pWnd->IsPreviewing() && pPreview != nullptr
               && pPreview->GetStream().Lock() == hStream.Lock()
               && g_frames.load() > framesAtStart;
    }

    void Stop()
    {
        if (page != nullptr) {
            page->ReleasePage();
            PumpFor(300);
            page.reset();
        }
        streams.clear();
        CModelMgr::GetInstance()->DeleteAllModels();
        context.reset();
        site.Stop();
        DLK_Cleanup();
    }
};

struct tagFigures
{
    std::vector<double> switchWallMs;
    std::vector<double> switchGuiMs;
    bool switchesComplete = true;
    std::vector<double> plainCpuMsPerFrame;
    std::vector<double> overlayCpuMsPerFrame;
    // Per pair of neighbouring turns, so a change of the machine's load weighs on both sides.
    std::vector<double> overlayShares;
    double framesPerSecond = 0.0;
};

void MeasureSwitches(CSettingsPage& s, tagFigures* pFigures)
{
    for (int i = 1; i <= kSwitches; ++i) {
        const CHandle<CStream>& hNext = s.streams[size_t(i % kCameras)];
        const int readsBefore = s.qualityReads;
        const int startsBefore = s.previewStarts;
        QElapsedTimer wall;
        const double cpuStart = ThreadCpuSeconds();
        wall.start();
        const bool chosen = s.page->SetCurrentStream(hNext);
        const bool done = chosen
                          && PumpUntil(
                              [&] {
                                  return s.qualityReads > readsBefore && !s.page->Logic().IsLoading()
                                         && RunningCalls(s.page.get()) == 0
                                         && s.Painting(hNext, startsBefore);
                              },
                              20000);
        QCoreApplication::processEvents();
        pFigures->switchWallMs.push_back(double(wall.nsecsElapsed()) / 1e6);
        pFigures->switchGuiMs.push_back((ThreadCpuSeconds() - cpuStart) * 1000.0);
        pFigures->switchesComplete = pFigures->switchesComplete && done
                                     && s.page->CurrentPage() == TAB_QUALITY;
        PumpFor(300);
    }
}

// The process's CPU per frame painted over one turn of the given draw mode.
double TurnCpuMsPerFrame(CSettingsPage& s, int drawMode, double* pFramesPerSecond)
{
    CStreamPreviewWnd* pWnd = s.page->GetPreviewWnd();
    pWnd->SetDrawMode(drawMode);
    pWnd->Preview()->SetDrawCallback(&CountingDraw, pWnd);
    PumpFor(500);
    const std::uint64_t framesStart = g_frames.load();
    const double cpuStart = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    PumpFor(kTurnMs);
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const std::uint64_t frames = g_frames.load() - framesStart;
    *pFramesPerSecond = double(frames) * 1000.0 / double(std::max<qint64>(1, wall.elapsed()));
    return frames == 0 ? -1.0 : cpu * 1000.0 / double(frames);
}

// The first visits of the tabs not shown yet, in the order of their buttons.
bool MeasureFirstVisits(CSettingsPage& s)
{
    for (int tab = TAB_SCHEDULE; tab <= TAB_CONNECTION; ++tab) {
        if (s.TabButton(tab)->isHidden() || !s.TabButton(tab)->isEnabled())
            continue;
        s.firstVisits.push_back({tab, s.VisitTab(tab)});
        if (!s.firstVisits.back().visit.ok || !s.Settle())
            return false;
        PumpFor(300);
    }
    // Back to the tab the overlay is measured on.
    s.page->Form().btnQuality->click();
    return s.Settle();
}

const char* TabName(int tab)
{
    static const char* const names[] = {"Picture",    "Quality",    "Schedule",
                                        "Display",    "Motion",     "Tampering",
                                        "Video Loss", "PTZ",        "Connection"};
    return tab >= TAB_PICTURE && tab <= TAB_CONNECTION ? names[tab - TAB_PICTURE] : "?";
}

bool MeasureOverlay(CSettingsPage& s, tagFigures* pFigures)
{
    // The Display tab reads the camera's OSD texts and positions into the overlay.
    s.page->Form().btnOSD->click();
    if (!s.Settle())
        return false;
    for (int turn = 0; turn < kOverlayTurns; ++turn) {
        double fps = 0.0;
        pFigures->plainCpuMsPerFrame.push_back(
            TurnCpuMsPerFrame(s, CPreviewAreaEditor::DRAW_NONE, &fps));
        pFigures->overlayCpuMsPerFrame.push_back(
            TurnCpuMsPerFrame(s, CPreviewAreaEditor::DRAW_OSD, &fps));
        const double plain = pFigures->plainCpuMsPerFrame.back();
        const double overlay = pFigures->overlayCpuMsPerFrame.back();
        if (plain > 0.0 && overlay >= 0.0)
            pFigures->overlayShares.push_back((overlay - plain) / plain);
        pFigures->framesPerSecond = fps;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    SetAppEnvironment(VANTIC_SOURCE_DIR_DEFAULT, VANTIC_APP_DIR_DEFAULT);
    QApplication app(argc, argv);
    if (!UseClientLook()) {
        std::fprintf(stderr, "bench_camerasettings: no application style sheet\n");
        return 1;
    }
    tagFigures figures;
    bool ready = false;
    tagOpening opening;
    std::vector<tagTabVisit> firstVisits;
    {
        CSettingsPage s;
        ready = s.Start();
        opening = s.opening;
        if (ready) {
            MeasureSwitches(s, &figures);
            ready = MeasureFirstVisits(s) && MeasureOverlay(s, &figures);
        }
        firstVisits = s.firstVisits;
        s.Stop();
    }
    if (!ready)
        std::fprintf(stderr, "bench_camerasettings: the page could not be measured\n");
    ReportOpenings("camera settings page, on the first camera", opening, {}, {}, 100.0);
    double slowestGuiMs = -1.0;
    double longestGapMs = -1.0;
    bool visitsOk = !firstVisits.empty();
    for (const tagTabVisit& tab : firstVisits) {
        const std::string name = std::string("  first visit of the ") + TabName(tab.tab) + " tab";
        Result((name + ", GUI thread").c_str(), tab.visit.guiMs, "ms", "<= 100",
               tab.visit.ok && tab.visit.guiMs <= 100.0);
        Result((name + ", longest gap").c_str(), tab.visit.longestGapMs, "ms", "<= 100",
               tab.visit.ok && tab.visit.longestGapMs <= kTargetGapMs);
        Result((name + ", wall (click to painted tab)").c_str(), tab.visit.wallMs, "ms", "-",
               tab.visit.ok);
        slowestGuiMs = std::max(slowestGuiMs, tab.visit.guiMs);
        longestGapMs = std::max(longestGapMs, tab.visit.longestGapMs);
        visitsOk = visitsOk && tab.visit.ok;
    }
    if (!firstVisits.empty()) {
        Result("camera settings: the slowest first visit of a tab built on show, GUI thread",
               slowestGuiMs, "ms", "<= 100", visitsOk && slowestGuiMs <= 100.0);
        Result("  the longest event-loop gap of those first visits", longestGapMs, "ms", "<= 100",
               visitsOk && longestGapMs <= kTargetGapMs);
    }
    const double wall = Median(figures.switchWallMs);
    const double gui = Median(figures.switchGuiMs);
    const double plain = Median(figures.plainCpuMsPerFrame);
    const double overlay = Median(figures.overlayCpuMsPerFrame);
    const bool shared = figures.overlayShares.size() == std::size_t(kOverlayTurns);
    const double share = shared ? Median(figures.overlayShares) : -1.0;
    Result("camera settings: another camera of the device, to its Quality tab with the "
           "preview painting, wall time (median)",
           wall, "ms", "< 500", ready && wall < kTargetSwitchWallMs);
    Result("camera settings: the same switch, GUI-thread time (median)", gui, "ms", "< 150",
           ready && gui < kTargetSwitchGuiMs);
    Result("  every switch loaded the camera, read its Quality tab and painted its preview",
           figures.switchesComplete && ready ? 1 : 0, "", "1", figures.switchesComplete && ready);
    Result("camera settings preview without overlay, process CPU per frame (median)", plain, "ms",
           "-", true);
    Result("camera settings preview with the OSD overlay, process CPU per frame (median)", overlay,
           "ms", "-", true);
    Result("  the overlay's share added to the preview's CPU per frame (median of neighbouring "
           "turns)",
           share * 100.0, "%", "< 10", ready && shared && share < kTargetOverlayShare);
    Result("  frames painted a second in the last turn", figures.framesPerSecond, "fps", "-", true);
    return 0;
}
