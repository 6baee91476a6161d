// Pictures shown at half their size or less in each direction (tiles of a split screen):
// every tile pixel is the mean of the 2x2 source pixels at its centre, written into a
// 4:2:0 picture of the tile's size that the caller provides. A general scaler
// filters every source line at full width first, which costs a good part of a decode at
// 1080p; this reads two source lines per tile line and touches no other pixel. Halves and
// quarters are read 32 pixels at a time; other sizes (a third, a 16-split's window) take the
// 2x2 means of the two lines at every column first, 32 at a time, and pick each output's from
// them a 16-byte window at a time.
#pragma once

#include <QSize>

#include <cstdint>
#include <vector>

struct AVFrame;

namespace framedeck {

// Outputs whose means lie within 16 bytes of a line's means: its first output, the window's
// first mean, and each output's mean in the window.
struct PickBlock {
    int window = 0;
    int output = 0;
    alignas(16) std::int8_t shuffle[16] = {};
};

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
        std::vector<PickBlock> blocks; // without a regular step: how the means are picked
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
    std::vector<std::uint8_t> m_means; // a line's 2x2 means, for columns of no regular step
};

} // namespace framedeck
