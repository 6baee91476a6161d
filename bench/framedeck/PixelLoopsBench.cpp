// The per-pixel loops of the decoding engine on one thread with warm caches, apart from the
// machine's other work: a whole picture into RGB (the GUI thread's share of a window showing
// a picture 1:1) and pictures sampled or resampled to tile sizes (the port thread's share of
// a tile). Time per picture; the whole live path is measured by bench_media and
// bench_live_page.
#include "AvHolders.h"
#include "Picture.h"
#include "PlaneResampler.h"
#include "TileDownscaler.h"

#include <benchmark/benchmark.h>

#include <QRect>

#include <cstdint>
#include <vector>

namespace {

using framedeck::FramePtr;

// A 4:2:0 picture with every plane filled, so no page is first touched while timed.
FramePtr FilledPicture(int width, int height)
{
    FramePtr frame = framedeck::AllocFrame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame.get(), 64);
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? height : (height + 1) / 2;
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* row = frame->data[plane] + y * frame->linesize[plane];
            for (int x = 0; x < frame->linesize[plane]; ++x)
                row[x] = static_cast<std::uint8_t>(x * 7 + y * 13 + plane * 50);
        }
    }
    return frame;
}

// Arguments: width and height.
void BM_ConvertWholePicture(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const FramePtr frame = FilledPicture(width, height);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 4, 0);
    const std::uint8_t* const planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
    const int strides[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
    for (auto _ : state) {
        framedeck::yuv::ConvertRect(planes, strides, QRect(0, 0, width, height), rgb.data(),
                                    width * 4);
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_ConvertWholePicture)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// Arguments: the picture's width and height, the tile's width and height.
void BM_ScaleToTile(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const QSize tile(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    const FramePtr frame = FilledPicture(width, height);
    const FramePtr out = FilledPicture(tile.width(), tile.height());
    framedeck::TileDownscaler downscaler;
    framedeck::PlaneResampler resampler;
    const bool sampled = framedeck::TileDownscaler::Serves(width, height, tile);
    for (auto _ : state) {
        if (sampled)
            downscaler.Sample(frame.get(), 0, 0, width, height, tile, out->data, out->linesize);
        else
            resampler.Resample(frame.get(), 0, 0, width, height, tile, out->data, out->linesize);
        benchmark::DoNotOptimize(out->data[0]);
    }
    state.SetLabel(sampled ? "sampled" : "resampled");
}
// A third, a quarter and a 16-split window of 1080p; a 16-split window of 704x576.
BENCHMARK(BM_ScaleToTile)
    ->Args({1920, 1080, 640, 360})
    ->Args({1920, 1080, 480, 270})
    ->Args({1920, 1080, 423, 228})
    ->Args({704, 576, 423, 253})
    ->Unit(benchmark::kMicrosecond);

} // namespace
