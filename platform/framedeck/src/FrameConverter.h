// Picture conversions of the decoding thread: the display callback's YV12 buffer, and the
// picture for the render target at the window's size: the frame itself when it has that
// size (or is a few pixels larger: it is cut, not scaled), tiles of half the picture or less
// sampled down by TileDownscaler, other smaller sizes by PlaneResampler, larger ones scaled
// in 4:2:0 by the general scaler; the render target turns the
// 4:2:0 planes into RGB as it paints them. Formats other than video-range 4:2:0 become RGB
// images here through the general scaler.
#pragma once

#include "Picture.h"
#include "PlaneResampler.h"
#include "TileDownscaler.h"

#include "framedeck/Framedeck.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <vector>

struct AVFrame;
struct SwsContext;

namespace framedeck {

class FrameConverter {
public:
    FrameConverter() = default;
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // Y plane, then V, then U, without padding. Null when the frame cannot be converted.
    const std::vector<char>* ToYv12(const AVFrame* frame);
    // The region (whole picture when null) at size. Planes handed out before are written
    // again only once every picture holding them is gone.
    Picture ToPicture(const AVFrame* frame, const RNDR_RECT* region, const QSize& size);
    // The same as an RGB image.
    QImage ToImage(const AVFrame* frame, const RNDR_RECT* region, const QSize& size);

    // A YV12 buffer as an RGB image; null image when the buffer is too small.
    static QImage Yv12ToImage(const char* buffer, int sizeBytes, int width, int height);

private:
    // A 4:2:0 frame of that size that no picture holds any more, or a new one.
    std::shared_ptr<AVFrame> FreePlanes(const QSize& size);
    QImage ToRgbImage(const AVFrame* frame, int left, int top, int width, int height,
                      const QSize& size);

    SwsContext* m_pToImage = nullptr;
    SwsContext* m_pToYuv = nullptr;
    SwsContext* m_pScalePlanes = nullptr;
    TileDownscaler m_downscaler;
    PlaneResampler m_resampler;
    std::vector<char> m_yv12;
    std::vector<std::uint8_t> m_yuvScratch;
    // Planes handed out in pictures; one the render target has let go of is written again
    // rather than allocating (and faulting in) new ones for every frame.
    std::vector<std::shared_ptr<AVFrame>> m_planes;
    std::vector<QImage> m_images;
};

} // namespace framedeck
