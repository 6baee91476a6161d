// GUI-thread cost of the e-map's scene on a map with 256 camera hot spots and 64 hot
// regions, painted on the view as the page shows it:
// - opening the map: the pooled nodes filled for the map (name, place, colour, icon,
//   edit mode) and the view repainted;
// - a zoom step: the picture's scale changed (every node follows) and the view repainted;
// - an alarm storm: 1000 alarm texts a second spread over the cameras, each pushed to its
//   node as the alarm table does, with the view repainting as Qt schedules it. Measured
//   per second of storm. The table's own walk over groups is not in this figure.
// Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"

#include "ui/Emap/CameraNode.h"
#include "ui/Emap/EMapNode.h"
#include "ui/Emap/HotRegionNode.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace VanticBench;

namespace {

constexpr int kCameras = 256;
constexpr int kRegions = 64;
constexpr int kAlarmsPerSecond = 1000;

struct tagScene
{
    QGraphicsScene scene;
    QGraphicsView view;
    CEMapNode* pMap = nullptr;
    std::vector<CCameraNode*> cameras;
    std::vector<CHotRegionNode*> regions;

    tagScene()
    {
        QPixmap picture(4000, 3000);
        picture.fill(QColor(246, 244, 236));
        {
            QPainter painter(&picture);
            painter.setPen(QPen(Qt::darkGray, 6));
            for (int x = 0; x < 4000; x += 200)
                painter.drawLine(x, 0, x, 3000);
        }
        pMap = new CEMapNode(picture);
        scene.addItem(pMap);
        view.setScene(&scene);
        view.resize(1600, 900);
        scene.setSceneRect(0, 0, 1600, 900);
        view.show();
        for (int i = 0; i < kCameras; ++i) {
            auto* pNode = new CCameraNode(&view, pMap);
            QObject::connect(pMap, &CEMapNode::SizeChanged, pNode, &CCameraNode::ParentItemSizeChanged);
            cameras.push_back(pNode);
        }
        for (int i = 0; i < kRegions; ++i) {
            auto* pNode = new CHotRegionNode(&view, pMap);
            QObject::connect(pMap, &CEMapNode::SizeChanged, pNode,
                             &CHotRegionNode::ParentItemSizeChanged);
            regions.push_back(pNode);
        }
        Fill();
        Repaint();
    }
    void Fill()
    {
        for (int i = 0; i < kCameras; ++i) {
            CCameraNode* pNode = cameras[i];
            pNode->SetListIndex(i);
            pNode->SetName(QString("Camera %1").arg(i + 1));
            pNode->SetColor(QColor(146, 189, 86));
            pNode->SetPicIndex(i % 6);
            pNode->setPos(100 + (i % 16) * 240, 100 + (i / 16) * 170);
            pNode->SetEditMode(false);
            pNode->show();
        }
        for (int i = 0; i < kRegions; ++i) {
            CHotRegionNode* pNode = regions[i];
            pNode->SetListIndex(i);
            pNode->SetName(QString("Map %1").arg(i + 1));
            pNode->SetPicIndex(0);
            pNode->setPos(220 + (i % 16) * 240, 180 + (i / 16) * 700);
            pNode->SetEditMode(false);
            pNode->show();
        }
    }
    void Repaint()
    {
        view.viewport()->repaint();
        QCoreApplication::processEvents();
    }
};

std::vector<double> g_openMs;
std::vector<double> g_zoomMs;
std::vector<double> g_stormMsPerSecond;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_OpenMap(benchmark::State& state)
{
    tagScene scene;
    for (auto _ : state) {
        for (CCameraNode* pNode : scene.cameras)
            pNode->Release();
        for (CHotRegionNode* pNode : scene.regions)
            pNode->Release();
        scene.Repaint();
        const double start = ThreadCpuSeconds();
        scene.Fill();
        scene.Repaint();
        g_openMs.push_back((ThreadCpuSeconds() - start) * 1000.0);
    }
}
BENCHMARK(BM_OpenMap)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ZoomStep(benchmark::State& state)
{
    tagScene scene;
    int step = 0;
    for (auto _ : state) {
        const double scale = 0.2 + 0.2 * (step++ % 10);
        const double start = ThreadCpuSeconds();
        scene.pMap->SetMapScale(scale);
        scene.Repaint();
        g_zoomMs.push_back((ThreadCpuSeconds() - start) * 1000.0);
    }
}
BENCHMARK(BM_ZoomStep)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_AlarmStorm(benchmark::State& state)
{
    tagScene scene;
    std::vector<QStringList> texts(kCameras);
    int alarm = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        // One second's alarms in slices of 100, the loop turning between them.
        for (int slice = 0; slice < 10; ++slice) {
            for (int i = 0; i < kAlarmsPerSecond / 10; ++i, ++alarm) {
                const int camera = alarm % kCameras;
                QStringList& list = texts[camera];
                if (list.size() >= 3)
                    list.removeFirst();
                list.append(QString("10:00:%1 Motion Detection").arg(alarm % 60, 2, 10, QChar('0')));
                scene.cameras[camera]->SetAlarmTexts(list);
            }
            QCoreApplication::processEvents();
        }
        scene.Repaint();
        g_stormMsPerSecond.push_back((ThreadCpuSeconds() - start) * 1000.0);
    }
}
BENCHMARK(BM_AlarmStorm)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double open = Median(g_openMs);
    const double zoom = Median(g_zoomMs);
    const double storm = Median(g_stormMsPerSecond);
    Result("e-map 256 hot spots + 64 hot regions: opening the map, GUI-thread time (median)",
           open, "ms", "< 50", open < 50.0);
    Result("e-map zoom step with every node following, GUI-thread time (median)", zoom, "ms",
           "< 50", zoom < 50.0);
    Result("e-map alarm storm 1000/s on its cameras, GUI-thread time per second (median)", storm,
           "ms", "< 200", storm < 200.0);
    return 0;
}
