// Pictures shown smaller than they are but more than half their size in a direction (split
// screens whose tiles fall between half and whole pictures, a full-screen window a little
// smaller than the stream): each plane of a 4:2:0 frame resampled with two taps a
// direction, in two passes. Down the picture, the two source rows nearest each output row
// are blended 32 columns at a time; across it, the two source columns of each output column
// are picked and blended eight columns at a time from a 16-byte window (bilinear where the
// picture shrinks by less than half, the mean of the pair at the centre where it shrinks by
// half or more). A general scaler costs about half a decode for such sizes; this a tenth.
#pragma once

#include <QSize>

#include <cstdint>
#include <vector>

struct AVFrame;

namespace framedeck {

class PlaneResampler {
public:
    // Whether a source rectangle of that size shown at size is served here: smaller (or as
    // large) in both directions and not half the size or less in both (TileDownscaler's).
    static bool Serves(int sourceWidth, int sourceHeight, const QSize& size);

    // Resamples the rectangle (luma pixels; left and top even) of a planar 4:2:0 frame at
    // size into the planes given (size, and half of it rounded up for chroma).
    void Resample(const AVFrame* frame, int left, int top, int width, int height,
                  const QSize& size, std::uint8_t* const planes[3], const int strides[3]);

    // Per direction of a plane: the first of the two source samples of each output sample
    // and its blend weight, 0 (the first alone) to 64 (the second alone).
    struct Taps {
        std::vector<int> first;
        std::vector<std::uint8_t> weight;
    };
    static Taps MakeTaps(int start, int length, int count, int limit);

private:
    // Eight (or fewer, so they fit) output columns from a 16-byte window of the row.
    struct Block {
        int source = 0;     // the window's first column, in the first pass's row
        int output = 0;     // the block's first output column
        int count = 0;
        alignas(16) std::uint8_t shuffle[16] = {}; // first and second sample of each column
        alignas(16) std::int8_t weights[16] = {};  // 64 - w and w of each column
    };
    struct Plane {
        Taps rows;
        Taps columns;
        std::vector<Block> blocks; // empty: the columns are picked one by one
        int width = 0;
        int height = 0;
        int sourceLeft = 0;
        int sourceWidth = 0; // columns the first pass blends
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
    static void PickColumns(const std::uint8_t* row, const std::vector<Block>& blocks,
                            std::uint8_t* out);
    void ResamplePlane(const Plane& plane, const std::uint8_t* source, int sourceStride,
                       std::uint8_t* out, int outStride);

    Geometry m_geometry;
    bool m_prepared = false;
    Plane m_planes[3];
    std::vector<std::uint8_t> m_row; // the first pass's output row, with room to read past
};

} // namespace framedeck
