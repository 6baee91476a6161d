// A frame made ready for a window of its size by the decoding thread: video-range 4:2:0
// planes of exactly that size, turned into RGB only as they are painted (straight into the
// window's backing store, so a frame is written once on its way to the screen), or, for
// formats that only the general scaler converts, an RGB image.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

struct AVFrame;

namespace framedeck {

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image);
    // The planes of frame from (left, top), size wide and high; left and top even. The
    // picture keeps the frame (shared, never written again while held).
    Picture(std::shared_ptr<const AVFrame> frame, int left, int top, const QSize& size);

    bool IsNull() const { return m_size.isEmpty(); }
    QSize Size() const { return m_size; }
    // An RGB image rather than planes.
    bool IsImage() const { return !m_image.isNull(); }
    const QImage& Image() const { return m_image; }

    // RGB32 (B, G, R, 0xFF per pixel) of rect, a part of the picture, to out (the pixel
    // of the rect's top left corner), rows outStride bytes apart.
    void Convert(const QRect& rect, std::uint8_t* out, int outStride) const;
    // The whole picture as an RGB image.
    QImage ToImage() const;

private:
    QImage m_image;
    std::shared_ptr<const AVFrame> m_frame;
    const std::uint8_t* m_planes[3] = {};
    int m_strides[3] = {};
    QSize m_size;
};

namespace yuv {

// Video-range 4:2:0 to RGB32 without scaling, BT.601, each chroma sample for two pixels
// of two rows. planes point at the first row and column of the picture; the rect is in its
// coordinates and may start on any row and column.
void ConvertRect(const std::uint8_t* const planes[3], const int strides[3], const QRect& rect,
                 std::uint8_t* out, int outStride);

} // namespace yuv

} // namespace framedeck
