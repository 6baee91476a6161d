/*
 * Shrinks a rectangle of a 4:2:0 frame to a given size, plane by plane, blending two source
 * samples in each direction with weights in sixty-fourths. Serves tells whether a size is taken on
 * here. Resample compares the request with the last one and has Prepare rebuild the tables only
 * when the geometry changes, then runs ResamplePlane for luma and both chroma planes. Each output
 * line is made in two passes: two source rows are blended into m_row, then columns are picked from
 * it, with AVX2 where the processor has it. The tables and m_row belong to the object, so calls on
 * one instance must not overlap.
 */
#include "PlaneResampler.h"

#include "TileDownscaler.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <immintrin.h>

#include <algorithm>
#include <cstring>

namespace framedeck {

namespace {

// Small enough that a weight of 64 fits a signed byte and 255 * 64 + 32 = 16352 fits a signed
// 16-bit lane, so the SIMD multiply and add cannot saturate.
constexpr int kWeightOne = 64;     // the weights' fixed-point one
constexpr int kWindowBytes = 16;   // a block's window of source columns
constexpr int kBlockColumns = 8;
constexpr int kRowPaddingBytes = 64;

bool HasAvx2()
{
    // The processor is asked once; later calls, one or more per output row, read the stored
    // answer.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Down the picture: row a and row b blended by weight (of b) over count columns.
__attribute__((target("avx2"))) void BlendRowsAvx2(const std::uint8_t* a, const std::uint8_t* b,
                                                   int weight, int count, std::uint8_t* out)
{
    // Each 16-bit lane carries the weight of a in its low byte and that of b in its high byte,
    // matching the (a, b) byte order that the unpacking gives.
    const __m256i weights = _mm256_set1_epi16(
        static_cast<short>((weight << 8) | (kWeightOne - weight)));
    const __m256i half = _mm256_set1_epi16(kWeightOne / 2);
    int x = 0;
    for (; x + 32 <= count; x += 32) {
        const __m256i upper = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x));
        const __m256i lower = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
        // Pairs (a, b) of each column; the unpacking and packing both keep to 128-bit
        // halves, so the columns come back in order.
        const __m256i low = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(upper, lower), weights),
                             half),
            6);
        const __m256i high = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(upper, lower), weights),
                             half),
            6);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(low, high));
    }
    // The columns left over after the last full 32, with the same rounding as above: at count 40
    // the loop above does 32 and this one 8.
    for (; x < count; ++x)
        out[x] = static_cast<std::uint8_t>(
            (a[x] * (kWeightOne - weight) + b[x] * weight + kWeightOne / 2) >> 6);
}

void BlendRows(const std::uint8_t* a, const std::uint8_t* b, int weight, int count,
               std::uint8_t* out)
{
    // At either end the blend would return the row unchanged, since (a * 64 + 32) >> 6 is a, so a
    // copy gives the same bytes. In between, 10 and 20 at weight 16 give (480 + 320 + 32) >> 6 =
    // 13.
    if (weight == 0) {
        std::memcpy(out, a, static_cast<std::size_t>(count));
    } else if (weight == kWeightOne) {
        std::memcpy(out, b, static_cast<std::size_t>(count));
    } else if (HasAvx2()) {
        BlendRowsAvx2(a, b, weight, count, out);
    } else {
        for (int x = 0; x < count; ++x)
            out[x] = static_cast<std::uint8_t>(
                (a[x] * (kWeightOne - weight) + b[x] * weight + kWeightOne / 2) >> 6);
    }
}

} // namespace

bool PlaneResampler::Serves(int sourceWidth, int sourceHeight, const QSize& size)
{
    // Four source samples leave at least two in a chroma plane, which the pair of taps needs.
    // Enlarging is refused, and sizes that TileDownscaler serves are left to it.
    return size.width() >= 2 && size.height() >= 2 && sourceWidth >= 4 && sourceHeight >= 4
           && size.width() <= sourceWidth && size.height() <= sourceHeight
           && !TileDownscaler::Serves(sourceWidth, sourceHeight, size);
}

// For each of count outputs, finds the first of two neighbouring source samples and the weight of
// the second. The outputs spread over length samples from start; limit is the size of the whole
// plane and must be at least 2. The first indices never decrease, which Prepare relies on when it
// takes the span from the front and back entries.
PlaneResampler::Taps PlaneResampler::MakeTaps(int start, int length, int count, int limit)
{
    Taps taps;
    taps.first.resize(static_cast<std::size_t>(count));
    taps.weight.resize(static_cast<std::size_t>(count));
    // From half size down, the two samples are averaged evenly whatever the exact position. At
    // exactly half, 8 to 4, the pairs are (0, 1), (2, 3), (4, 5) and (6, 7).
    const bool halfOrLess = length >= 2 * count;
    const std::int64_t scale = 2 * static_cast<std::int64_t>(count);
    for (int i = 0; i < count; ++i) {
        // The output's centre in source samples less half a sample, times scale.
        const std::int64_t position = static_cast<std::int64_t>(start) * scale
                                      + (2 * static_cast<std::int64_t>(i) + 1) * length - count;
        // With start 0, length 3 and count 2, scale is 4 and the positions are 1 and 7: first 0
        // with weight 16, then first 1 with weight 48. A negative position is set to -1 by hand
        // because integer division would round it up to 0.
        int first = static_cast<int>(position >= 0 ? position / scale : -1);
        int weight = halfOrLess ? kWeightOne / 2
                                : static_cast<int>(((position - first * scale) * kWeightOne
                                                    + scale / 2)
                                                   / scale);
        if (first < 0) {
            first = 0;
            // Rounding can lift the weight to a full 64, as with a remainder of 254 at scale 256;
            // that is the next sample alone.
            weight = 0;
        } else if (weight >= kWeightOne) {
            ++first;
            weight = 0;
        }
        // The passes read first + 1 even when its weight is 0, so the pair must end inside the
        // plane. With limit 4, sample 3 alone becomes first 2 with weight 64, the same result.
        if (first > limit - 2) {
            first = limit - 2;
            weight = kWeightOne;
        }
        taps.first[static_cast<std::size_t>(i)] = first;
        taps.weight[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(weight);
    }
    return taps;
}

// Everything the tables are built from. Strides and plane pointers are absent because they are
// used only while resampling and may change from frame to frame.
bool PlaneResampler::Geometry::operator==(const Geometry& other) const
{
    return frameWidth == other.frameWidth && frameHeight == other.frameHeight
           && left == other.left && top == other.top && width == other.width
           && height == other.height && size == other.size;
}

void PlaneResampler::Prepare(const Geometry& geometry)
{
    m_geometry = geometry;
    m_prepared = true;
    // An odd luma size has a chroma sample for its last single column or row, hence the rounding
    // up.
    const int chromaFrameWidth = (geometry.frameWidth + 1) / 2;
    const int chromaFrameHeight = (geometry.frameHeight + 1) / 2;
    std::size_t widest = 0;
    for (int index = 0; index < 3; ++index) {
        Plane& plane = m_planes[index];
        if (index == 0) {
            plane.width = geometry.size.width();
            plane.height = geometry.size.height();
            plane.columns = MakeTaps(geometry.left, geometry.width, plane.width,
                                     geometry.frameWidth);
            plane.rows = MakeTaps(geometry.top, geometry.height, plane.height,
                                  geometry.frameHeight);
        } else {
            plane.width = (geometry.size.width() + 1) / 2;
            plane.height = (geometry.size.height() + 1) / 2;
            const int left = geometry.left / 2;
            const int top = geometry.top / 2;
            // The length is capped at what the chroma plane holds from left on, so rounding up
            // cannot carry it past the edge.
            plane.columns = MakeTaps(left, std::min((geometry.width + 1) / 2, chromaFrameWidth - left),
                                     plane.width, chromaFrameWidth);
            plane.rows = MakeTaps(top, std::min((geometry.height + 1) / 2, chromaFrameHeight - top),
                                  plane.height, chromaFrameHeight);
        }
        plane.sourceLeft = plane.columns.first.front();
        // The last output also reads the sample after its first, hence + 2. For 12 columns to 8
        // from column 0, the last first is 10 and the width 12.
        plane.sourceWidth = plane.columns.first.back() + 2 - plane.sourceLeft;
        widest = std::max(widest, static_cast<std::size_t>(plane.sourceWidth));
        // Blocks of columns whose two samples lie within one 16-byte window: every column
        // fits one when the picture shrinks by less than half.
        plane.blocks.clear();
        // Blocks stay empty at this ratio, which sends ResamplePlane to its column by column loop.
        const bool halfOrLess = plane.sourceWidth >= 2 * plane.width;
        for (int column = 0; column < plane.width && !halfOrLess;) {
            Block block;
            block.output = column;
            // Counted from the first pass's row, which starts at the plane's first column.
            block.source = plane.columns.first[static_cast<std::size_t>(column)] - plane.sourceLeft;
            // The first column has offset 0 and so always fits, which keeps the outer loop
            // advancing. For 12 columns to 8 the first samples are 0, 1, 3, 4, 6, 7, 9 and 10, and
            // the shuffle begins 0, 1, 1, 2, 3, 4.
            while (block.count < kBlockColumns && column < plane.width) {
                const int first
                    = plane.columns.first[static_cast<std::size_t>(column)] - plane.sourceLeft;
                if (first + 1 - block.source >= kWindowBytes)
                    break;
                const int weight = plane.columns.weight[static_cast<std::size_t>(column)];
                block.shuffle[2 * block.count] = static_cast<std::uint8_t>(first - block.source);
                block.shuffle[2 * block.count + 1]
                    = static_cast<std::uint8_t>(first + 1 - block.source);
                block.weights[2 * block.count] = static_cast<std::int8_t>(kWeightOne - weight);
                block.weights[2 * block.count + 1] = static_cast<std::int8_t>(weight);
                ++block.count;
                ++column;
            }
            // An index with its high bit set makes the byte shuffle write zero, so unused places
            // yield 0 whatever their weights.
            for (int unused = block.count; unused < kBlockColumns; ++unused) {
                block.shuffle[2 * unused] = 0x80;
                block.shuffle[2 * unused + 1] = 0x80;
            }
            plane.blocks.push_back(block);
        }
    }
    // One row serves all three planes, so it has the widest one's size. The extra window is needed
    // because PickColumns loads 16 bytes even from a block that starts near the row's end.
    m_row.assign(widest + kWindowBytes + kRowPaddingBytes, 0);
}

__attribute__((target("avx2"))) void PlaneResampler::PickColumns(
    const std::uint8_t* row, const std::vector<Block>& blocks, std::uint8_t* out)
{
    const __m128i half = _mm_set1_epi16(kWeightOne / 2);
    for (const Block& block : blocks) {
        const __m128i window
            = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + block.source));
        // The aligned loads here and below require shuffle and weights to lie on 16-byte
        // boundaries within Block.
        const __m128i pairs = _mm_shuffle_epi8(
            window, _mm_load_si128(reinterpret_cast<const __m128i*>(block.shuffle)));
        const __m128i sums = _mm_maddubs_epi16(
            pairs, _mm_load_si128(reinterpret_cast<const __m128i*>(block.weights)));
        const __m128i packed = _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(sums, half), 6),
                                                _mm_setzero_si128());
        // A full block stores exactly its 8 bytes. A shorter one goes through a buffer so that
        // nothing is written past its columns, which at the end of a line could lie outside the
        // output.
        if (block.count == kBlockColumns) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + block.output), packed);
        } else {
            alignas(16) std::uint8_t last[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(last), packed);
            std::memcpy(out + block.output, last, static_cast<std::size_t>(block.count));
        }
    }
}

void PlaneResampler::ResamplePlane(const Plane& plane, const std::uint8_t* source,
                                   int sourceStride, std::uint8_t* out, int outStride)
{
    // m_row holds the plane's columns from sourceLeft on; column c of the source is at
    // c - sourceLeft.
    std::uint8_t* row = m_row.data();
    const bool inBlocks = !plane.blocks.empty() && HasAvx2();
    for (int y = 0; y < plane.height; ++y) {
        const int first = plane.rows.first[static_cast<std::size_t>(y)];
        const std::uint8_t* upper
            = source + static_cast<std::ptrdiff_t>(first) * sourceStride + plane.sourceLeft;
        // Only the columns that the second pass reads are blended. The row below upper always
        // exists, because MakeTaps keeps first at least one short of the last row.
        BlendRows(upper, upper + sourceStride, plane.rows.weight[static_cast<std::size_t>(y)],
                  plane.sourceWidth, row);
        std::uint8_t* line = out + static_cast<std::ptrdiff_t>(y) * outStride;
        if (inBlocks) {
            PickColumns(row, plane.blocks, line);
            continue;
        }
        for (int x = 0; x < plane.width; ++x) {
            const int column = plane.columns.first[static_cast<std::size_t>(x)] - plane.sourceLeft;
            const int weight = plane.columns.weight[static_cast<std::size_t>(x)];
            line[x] = static_cast<std::uint8_t>(
                (row[column] * (kWeightOne - weight) + row[column + 1] * weight
                 + kWeightOne / 2)
                >> 6);
        }
    }
}

// The frame must hold 8-bit planar 4:2:0 data with the rectangle inside it. The caller owns the
// output planes: the first takes size, the other two half of it rounded up, so 5 by 3 needs chroma
// planes of 3 by 2.
void PlaneResampler::Resample(const AVFrame* frame, int left, int top, int width, int height,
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
    for (int index = 0; index < 3; ++index)
        ResamplePlane(m_planes[index], frame->data[index], frame->linesize[index], planes[index],
                      strides[index]);
}

} // namespace framedeck
