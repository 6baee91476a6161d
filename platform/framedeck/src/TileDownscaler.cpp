#include "TileDownscaler.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cstddef>

namespace framedeck {

namespace {

// For count outputs spread over [start, start + length) of a plane limit samples long: the
// first of the two samples nearest each output's centre.
void CentrePairs(int start, int length, int count, int limit, std::vector<int>* out)
{
    out->resize(static_cast<std::size_t>(count));
    const std::int64_t scale = 2 * static_cast<std::int64_t>(count);
    for (int i = 0; i < count; ++i) {
        // The centre of output i in source samples, times scale, less half a sample.
        const std::int64_t centre = static_cast<std::int64_t>(start) * scale
                                    + (2 * static_cast<std::int64_t>(i) + 1) * length - count;
        (*out)[static_cast<std::size_t>(i)]
            = std::clamp(static_cast<int>(centre / scale), 0, limit - 2);
    }
}

// Output rows ahead whose source rows are fetched into the cache: a frame just decoded has
// mostly left it, and the loop below would otherwise wait on memory at every line.
constexpr int kPrefetchRows = 2;
constexpr int kCacheLineBytes = 64;

void SamplePlane(const std::uint8_t* source, std::ptrdiff_t stride, const int* columns,
                 const int* rows, int width, int height, std::uint8_t* out,
                 std::ptrdiff_t outStride)
{
    const int first = columns[0];
    const int end = columns[width - 1] + 2;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* upper = source + rows[y] * stride;
        const std::uint8_t* lower = upper + stride;
        if (y + kPrefetchRows < height) {
            const std::uint8_t* ahead = source + rows[y + kPrefetchRows] * stride;
            for (int at = first; at < end; at += kCacheLineBytes) {
                __builtin_prefetch(ahead + at);
                __builtin_prefetch(ahead + stride + at);
            }
        }
        std::uint8_t* line = out + y * outStride;
        for (int x = 0; x < width; ++x) {
            const int at = columns[x];
            line[x] = static_cast<std::uint8_t>(
                (upper[at] + upper[at + 1] + lower[at] + lower[at + 1] + 2) >> 2);
        }
    }
}

} // namespace

bool TileDownscaler::Geometry::operator==(const Geometry& other) const
{
    return frameWidth == other.frameWidth && frameHeight == other.frameHeight
           && left == other.left && top == other.top && width == other.width
           && height == other.height && size == other.size;
}

bool TileDownscaler::Serves(int sourceWidth, int sourceHeight, const QSize& size)
{
    return size.width() >= 2 && size.height() >= 2 && sourceWidth >= 2 * size.width()
           && sourceHeight >= 2 * size.height();
}

void TileDownscaler::Prepare(const Geometry& geometry)
{
    m_geometry = geometry;
    m_prepared = true;
    const int chromaFrameWidth = (geometry.frameWidth + 1) / 2;
    const int chromaFrameHeight = (geometry.frameHeight + 1) / 2;
    for (int index = 0; index < 3; ++index) {
        Plane& plane = m_planes[index];
        if (index == 0) {
            plane.width = geometry.size.width();
            plane.height = geometry.size.height();
            CentrePairs(geometry.left, geometry.width, plane.width, geometry.frameWidth,
                        &plane.columns);
            CentrePairs(geometry.top, geometry.height, plane.height, geometry.frameHeight,
                        &plane.rows);
        } else {
            plane.width = (geometry.size.width() + 1) / 2;
            plane.height = (geometry.size.height() + 1) / 2;
            const int left = geometry.left / 2;
            const int top = geometry.top / 2;
            CentrePairs(left, std::min((geometry.width + 1) / 2, chromaFrameWidth - left),
                        plane.width, chromaFrameWidth, &plane.columns);
            CentrePairs(top, std::min((geometry.height + 1) / 2, chromaFrameHeight - top),
                        plane.height, chromaFrameHeight, &plane.rows);
        }
    }
}

void TileDownscaler::Sample(const AVFrame* frame, int left, int top, int width, int height,
                            const QSize& size, std::uint8_t* const planes[3],
                            const int strides[3])
{
    Geometry geometry;
    geometry.frameWidth = frame->width;
    geometry.frameHeight = frame->height;
    geometry.left = left;
    geometry.top = top;
    geometry.width = width;
    geometry.height = height;
    geometry.size = size;
    if (!m_prepared || !(geometry == m_geometry))
        Prepare(geometry);
    for (int index = 0; index < 3; ++index) {
        const Plane& plane = m_planes[index];
        SamplePlane(frame->data[index], frame->linesize[index], plane.columns.data(),
                    plane.rows.data(), plane.width, plane.height, planes[index], strides[index]);
    }
}

} // namespace framedeck
