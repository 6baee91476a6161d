// GUI-thread cost of the e-map page, under the client's style and style sheet, on a site
// whose "Plant" group has 256 cameras placed on its map (a 7000x4375 plan) and 64 hot regions leading to the maps of 64 "Wing" groups (4 cameras each,
// placed on their own maps), the page shown in view mode as the operator sees it:
// - opening the map: the plant chosen in the page's tree while a wing shows, through the
//   page's own path (the model's map and item reads, the picture loaded, the pooled nodes
//   filled and registered with the alarm table) until the view has repainted; once with a
//   picture file the page has not shown yet, once with the one it showed before. A picture
//   not shown before decodes on a worker: the opening lasts until it is on the scene and
//   the view has repainted again, and every bit of GUI-thread work up to then counts;
// - a zoom step: the page's zoom (slider, scale, every node following, the overview) and
//   the repaint;
// - an alarm storm: 1000 alarms a second handed to the page's alarm listener from another
//   thread, as the alarm core calls it; the GUI thread's share from the queued records
//   through the page's alarm table (its walk over every group's cameras and the hot regions
//   on show) to the badges, and the repaint. Measured per second of storm.
// Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"
#include "../support/ScreenOpening.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Emap/CameraNode.h"
#include "ui/Emap/EMapAlarm.h"
#include "ui/Emap/EMapAlarmReceiver.h"
#include "ui/Emap/EMapNode.h"
#include "ui/Emap/ElectronicMap.h"
#include "ui/Emap/HotRegionNode.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/EMapGroupView.h"
#include "ui/Tree/EmapModel.h"
#include "ui_ElectronicMap.h"

#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/AlarmInfoTypes.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kDevices = 8;
constexpr int kChannelsPerDevice = 32;
constexpr int kCameras = kDevices * kChannelsPerDevice;
constexpr int kWings = 64;
constexpr int kCamerasPerWing = kCameras / kWings;
constexpr int kAlarmsPerSecond = 1000;
// The plant's plan, as large as the pictures sites put under their maps.
const QSize kPlanSize(7000, 4375);

struct tagCamera
{
    int deviceLsh = -1;
    int channelLsh = -1;
};

// The site in the module layer, the databases in a folder of its own.
struct CPlantSite
{
    QTemporaryDir folder;
    CHandle<CGroup> hPlant;
    CHandle<CEmap> hPlantMap;
    std::vector<CHandle<CGroup>> wings;
    std::vector<tagCamera> cameras;
    bool ready = false;

    CPlantSite()
    {
        UseScratchAppFolder(folder);
        const QString picture = folder.filePath("plant.png");
        const QString wingPicture = folder.filePath("wing.png");
        DrawPlan(picture, kPlanSize);
        DrawPlan(wingPicture, QSize(2000, 1250));
        std::vector<CHandle<CChannel>> channels;
        for (int device = 0; device < kDevices; ++device) {
            const CHandle<CDevice> hDevice = CDeviceMgr::GetInstance()->AddForeign(
                "DVR " + std::to_string(device + 1), "10.0.0." + std::to_string(device + 1),
                8000, "admin", "12345", 1, kChannelsPerDevice);
            if (hDevice.Empty())
                return;
            std::vector<CHandle<CChannel>> own;
            hDevice->GetChannels(own);
            channels.insert(channels.end(), own.begin(), own.begin() + kChannelsPerDevice);
        }
        CEmapMgr* pEmaps = CSingleton<CEmapMgr>::GetInstance();
        hPlant = CGroupMgr::GetInstance()->AddGroup("Plant");
        hPlantMap = pEmaps->CreateEmap(hPlant, picture.toStdString());
        hPlantMap->SetLockScale(true);
        for (int i = 0; i < kCameras; ++i) {
            const CHandle<CChannel>& hChannel = channels[size_t(i)];
            cameras.push_back({hChannel->GetChannelInfo()->DeviceLSH, hChannel->GetChannelInfo()->LSH});
            const CHandle<CHotSpot> hSpot = hPlantMap->AddHotSpot(hPlant->AddStream(hChannel, -1));
            if (hSpot.Empty())
                return;
            hSpot->SetPosition(60 + (i % 16) * 120, 60 + (i / 16) * 70);
        }
        for (int wing = 0; wing < kWings; ++wing) {
            const CHandle<CGroup> hWing =
                CGroupMgr::GetInstance()->AddGroup("Wing " + std::to_string(wing + 1));
            const CHandle<CEmap> hWingMap = pEmaps->CreateEmap(hWing, wingPicture.toStdString());
            hWingMap->SetLockScale(true);
            for (int j = 0; j < kCamerasPerWing; ++j) {
                const CHandle<CChannel>& hChannel = channels[size_t(wing * kCamerasPerWing + j)];
                const CHandle<CHotSpot> hSpot = hWingMap->AddHotSpot(hWing->AddStream(hChannel, -1));
                if (hSpot.Empty())
                    return;
                hSpot->SetPosition(200 + 300 * j, 400);
            }
            if (hPlantMap->AddHotZone("To wing " + std::to_string(wing + 1), 120 + (wing % 16) * 120,
                                      95 + (wing / 16) * 280, -1, 0, hWingMap->GetEmapInfo()->LSH)
                    .Empty())
                return;
            wings.push_back(hWing);
        }
        ready = true;
    }

    static void DrawPlan(const QString& path, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(246, 244, 236));
        QPainter painter(&image);
        painter.setPen(QPen(QColor(70, 70, 80), 6));
        for (int x = 0; x < size.width(); x += 200)
            painter.drawLine(x, 0, x, size.height());
        for (int y = 0; y < size.height(); y += 250)
            painter.drawLine(0, y, size.width(), y);
        painter.end();
        image.save(path);
    }
};

CPlantSite& Site()
{
    static CPlantSite s_site;
    return s_site;
}

bool g_incomplete = false;

struct tagPage
{
    CElectronicMap page{CUiContext::Current()};

    tagPage()
    {
        page.resize(1600, 900);
        page.show();
        QCoreApplication::processEvents();
        ShowWithPicture(Site().hPlant);
    }
    // Outside the timed parts: the map with its picture in place.
    void ShowWithPicture(const CHandle<CGroup>& hGroup)
    {
        Show(hGroup);
        if (page.IsMapPicturePending()) {
            g_incomplete = g_incomplete || !WaitForPicture();
            Repaint();
        }
    }
    void Show(const CHandle<CGroup>& hGroup)
    {
        const QModelIndex group = page.Model()->GetGroupIndex(hGroup);
        page.GroupsTree()->setCurrentIndex(group);
        page.ClickedGroup(group);
        Repaint();
    }
    void Repaint()
    {
        page.Form()->m_pViewMap->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    // Turns the event loop until the map's picture is on the scene; false if it never came.
    bool WaitForPicture()
    {
        QElapsedTimer clock;
        clock.start();
        while (page.IsMapPicturePending()) {
            if (clock.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    bool Complete() const
    {
        return page.HotspotNodes().size() == kCameras && page.HotRegionNodes().size() == kWings
               && !page.MapNode()->pixmap().isNull();
    }
};

std::vector<double> g_firstOpenMs;
std::vector<double> g_pictureArrivalMs;
std::vector<double> g_openMs;
std::vector<double> g_decodeMs;
std::vector<double> g_zoomMs;
std::vector<double> g_stormMsPerSecond;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_OpenMapThroughThePage(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("the site could not be built");
        return;
    }
    tagPage page;
    const bool firstTime = state.range(0) == 1;
    const QString original = Site().folder.filePath("plant.png");
    int wing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.ShowWithPicture(Site().wings[size_t(wing++ % kWings)]);
        QString picture = original;
        if (firstTime) {
            // A copy the page has never shown, as the map's picture.
            picture = Site().folder.filePath(QString("plant-%1.png").arg(wing));
            QFile::copy(original, picture);
            Site().hPlantMap->SetMapFilePath(picture.toStdString());
        }
        state.ResumeTiming();
        const double start = ThreadCpuSeconds();
        page.Show(Site().hPlant);
        const double laidOut = ThreadCpuSeconds();
        if (firstTime) {
            // The picture decodes on a worker and is put on the scene when it comes (maybe
            // already among the events above); the view then paints it.
            g_incomplete = g_incomplete || !page.WaitForPicture();
            page.Repaint();
        }
        const double end = ThreadCpuSeconds();
        (firstTime ? g_firstOpenMs : g_openMs).push_back((end - start) * 1000.0);
        if (firstTime)
            g_pictureArrivalMs.push_back((end - laidOut) * 1000.0);
        g_incomplete = g_incomplete || !page.Complete();
        if (firstTime) {
            state.PauseTiming();
            // The same file's decode alone on this thread, for comparison.
            QFile::copy(original, picture + ".again.png");
            const double decodeStart = ThreadCpuSeconds();
            const QImage decoded = QImageReader(picture + ".again.png").read();
            g_decodeMs.push_back((ThreadCpuSeconds() - decodeStart) * 1000.0);
            g_incomplete = g_incomplete || decoded.isNull();
            state.ResumeTiming();
        }
    }
    Site().hPlantMap->SetMapFilePath(original.toStdString());
}
BENCHMARK(BM_OpenMapThroughThePage)->Arg(1)->Arg(0)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ZoomStepThroughThePage(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("the site could not be built");
        return;
    }
    tagPage page;
    int step = 0;
    for (auto _ : state) {
        // Up to the largest scale and back down.
        const bool enlarge = (step++ / 9) % 2 == 0;
        const double start = ThreadCpuSeconds();
        page.page.StepZoom(enlarge);
        page.Repaint();
        g_zoomMs.push_back((ThreadCpuSeconds() - start) * 1000.0);
    }
}
BENCHMARK(BM_ZoomStepThroughThePage)->Iterations(36)->Unit(benchmark::kMillisecond);

// One second's alarms, handed to the listener by a thread of their own.
void PostAlarms(CEMapAlarmReceiver* pReceiver, int& alarm)
{
    const int first = alarm;
    std::thread worker([pReceiver, first] {
        for (int i = first; i < first + kAlarmsPerSecond; ++i) {
            const tagCamera& camera = Site().cameras[size_t(i % kCameras)];
            CAlarmInfo* pAlarm = CMotionDetectionAlarmInfo::Create(
                ALARM_SOURCE_DEVICE, camera.deviceLsh, camera.channelLsh,
                std::string("Motion Detection"), 1700000000 + i);
            pReceiver->OnAlarm(pAlarm);
            FreeAlarmInfo(pAlarm);
        }
    });
    worker.join();
    alarm += kAlarmsPerSecond;
}

void BM_AlarmStormOnThePage(benchmark::State& state)
{
    if (!Site().ready) {
        state.SkipWithError("the site could not be built");
        return;
    }
    tagPage page;
    CEMapAlarmReceiver* pReceiver = page.page.AlarmIntake()->GetReceiver();
    int alarm = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PostAlarms(pReceiver, alarm);
        state.ResumeTiming();
        const double start = ThreadCpuSeconds();
        QCoreApplication::sendPostedEvents();
        page.Repaint();
        g_stormMsPerSecond.push_back((ThreadCpuSeconds() - start) * 1000.0);
    }
    int lit = 0;
    for (CCameraNode* pNode : page.page.HotspotNodes())
        lit += pNode->IsAlarmOn() ? 1 : 0;
    state.counters["alarmedHotSpots"] = lit;
    g_incomplete = g_incomplete || lit != kCameras;
}
BENCHMARK(BM_AlarmStormOnThePage)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!UseClientLook()) {
        std::fprintf(stderr, "bench_emap: no application style sheet\n");
        return 1;
    }
    CUiContext::Current().Get<CBusinessInterfaceMgr>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double firstOpen = Median(g_firstOpenMs);
    const double arrival = Median(g_pictureArrivalMs);
    const double open = Median(g_openMs);
    const double decode = Median(g_decodeMs);
    const double zoom = Median(g_zoomMs);
    const double storm = Median(g_stormMsPerSecond);
    Result("e-map page, 256 hot spots + 64 hot regions: opening the map, picture not shown "
           "before, until it is on the scene and repainted, GUI-thread time (median)",
           firstOpen, "ms", "< 50", firstOpen < 50.0);
    Result("  of which after the page has painted the map without its picture: the picture "
           "put on the scene, the repaint with it (median)",
           arrival,
           "ms", "-", true);
    Result("  the 7000x4375 plan picture's decode alone, done off the GUI thread (median)", decode,
           "ms", "-", true);
    Result("e-map page, the same map opened again after another map, GUI-thread time (median)",
           open, "ms", "< 50", open < 50.0);
    Result("e-map page zoom step with every node following, GUI-thread time (median)", zoom, "ms",
           "< 50", zoom < 50.0);
    Result("e-map page alarm storm 1000/s through its alarm table, GUI-thread time per second "
           "(median)",
           storm, "ms", "< 200", storm < 200.0);
    Result("  every hot spot and hot region on show, every alarmed camera lit", g_incomplete ? 0 : 1,
           "", "1", !g_incomplete);
    return 0;
}
