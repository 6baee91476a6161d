// Picture conversions of the decoding thread: the display callback's YV12 buffer and the
// scaled, cropped RGB image for the render target (tiles of half the picture or less
// sampled down by TileDownscaler first, larger ones scaled from every pixel).
#pragma once

#include "TileDownscaler.h"

#include "framedeck/Framedeck.h"

#include <QImage>
#include <QSize>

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
    // The region (whole picture when null) scaled to size. The image may be one returned
    // before and since released by every holder.
    QImage ToImage(const AVFrame* frame, const RNDR_RECT* region, const QSize& size);

    // A YV12 buffer as an RGB image; null image when the buffer is too small.
    static QImage Yv12ToImage(const char* buffer, int sizeBytes, int width, int height);

private:
    SwsContext* m_pToImage = nullptr;
    SwsContext* m_pToYuv = nullptr;
    TileDownscaler m_downscaler;
    std::vector<char> m_yv12;
    std::vector<std::uint8_t> m_yuvScratch;
    // Images handed out before; one the render target has let go of is written again
    // rather than allocating (and faulting in) a new one for every frame.
    std::vector<QImage> m_images;
};

} // namespace framedeck
