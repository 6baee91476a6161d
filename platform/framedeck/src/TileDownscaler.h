// Pictures shown at half their size or less in each direction (tiles of a split screen):
// every tile pixel is the mean of the 2x2 source pixels at its centre, written into a
// 4:2:0 picture of the tile's size that the caller provides. A general scaler
// filters every source line at full width first, which costs a good part of a decode at
// 1080p; this reads two source lines per tile line and touches no other pixel.
#pragma once

#include <QSize>

#include <cstdint>
#include <vector>

struct AVFrame;

namespace framedeck {

class TileDownscaler {
public:
    // Whether a source rectangle of that size shown at size is served here.
    static bool Serves(int sourceWidth, int sourceHeight, const QSize& size);

    // Samples the rectangle (luma pixels; left and top even) of a planar 4:2:0 frame at
    // size into the planes given (size, and half of it rounded up for chroma).
    void Sample(const AVFrame* frame, int left, int top, int width, int height,
                const QSize& size, std::uint8_t* const planes[3], const int strides[3]);

private:
    struct Plane {
        std::vector<int> columns; // first of the two source columns of each output column
        std::vector<int> rows;    // first of the two source rows of each output row
        int step = 0;             // columns this far apart throughout (2 or 4), else 0
        int width = 0;
        int height = 0;
    };
    struct Geometry {
        int frameWidth = 0;
        int frameHeight = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        QSize size;
        bool operator==(const Geometry& other) const;
    };

    void Prepare(const Geometry& geometry);

    Geometry m_geometry;
    bool m_prepared = false;
    Plane m_planes[3];
};

} // namespace framedeck
