// Repaint of the multi-channel time line with sixteen cameras, each with a day of
// 4,000 recordings.
//
//   BM_MultiTimeLineRepaint/<level>: one iteration renders the whole chart into its
//     back buffer (what a posted update event does: every row's rectangles, grid,
//     ticks, hover text and menu pictures) and paints the widget from it
//     (QWidget::repaint), at a zoom level (9 = 24 h, 13 = 1 h). The target is under
//     16 ms per iteration.
#include "../support/ClientLook.h"
#include "ui/Playback/MultiChartView.h"
#include "ui/Playback/MultiTimeSlider.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <QApplication>
#include <QBrush>

namespace {

constexpr int kChannels = 16;
constexpr int kSegmentsPerChannel = 4000;

void FillDay(CMultiTimeSlider& slider)
{
    const QDate day(2026, 3, 10);
    slider.SetDate(day);
    const QDateTime origin(day, QTime(0, 0));
    // 4,000 recordings of 15 s every 21.6 s, alternating two record types.
    QMap<int, QList<CDateTimePair>> rows;
    for (int row = 0; row < kChannels; ++row) {
        QList<CDateTimePair> pairs;
        pairs.reserve(kSegmentsPerChannel);
        for (int i = 0; i < kSegmentsPerChannel; ++i) {
            const QDateTime start = origin.addMSecs(qint64(i) * 21600 + row * 100);
            CDateTimePair pair(start, start.addSecs(15));
            pair.SetData(i % 2, CDateTimePair::kRecordKindRole);
            pair.SetData(QBrush(i % 2 == 0 ? QColor(113, 160, 250) : QColor(220, 60, 60)),
                         CDateTimePair::kBrushRole);
            pairs.append(pair);
        }
        rows.insert(row, pairs);
    }
    slider.AddAllRecordSegments(rows);
}

void BM_MultiTimeLineRepaint(benchmark::State& state)
{
    CMultiTimeSlider slider;
    slider.SetChannelCount(kChannels);
    slider.resize(1600, 126);
    slider.show();
    FillDay(slider);
    for (int level = CMultiTimeSlider::kMinZoomLevel; level < state.range(0); ++level)
        slider.OnSlotZoomOut();
    QApplication::processEvents();
    CMultiChartView* pChart = slider.Chart();
    for (auto _ : state) {
        pChart->Render();
        pChart->repaint();
    }
    state.counters["segments"] = double(kChannels) * kSegmentsPerChannel;
}
BENCHMARK(BM_MultiTimeLineRepaint)->Arg(9)->Arg(13)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!VanticBench::UseClientLook()) {
        std::fprintf(stderr, "bench_playback_timeline: no application style sheet\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
