#include "TileDownscaler.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <immintrin.h>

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

// The mean of each pair of source columns given in two rows, output x on: the pixels
// left after the vector code (or all of them).
void SampleLine(const std::uint8_t* upper, const std::uint8_t* lower, const int* columns,
                int x, int width, std::uint8_t* line)
{
    for (; x < width; ++x) {
        const int at = columns[x];
        line[x] = static_cast<std::uint8_t>(
            (upper[at] + upper[at + 1] + lower[at] + lower[at + 1] + 2) >> 2);
    }
}

// Sums of each byte pair of the 32 bytes at upper and at lower together, as 16 bits.
__attribute__((target("avx2"))) inline __m256i PairSums(const std::uint8_t* upper,
                                                       const std::uint8_t* lower)
{
    const __m256i ones = _mm256_set1_epi8(1);
    return _mm256_add_epi16(
        _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper)), ones),
        _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower)), ones));
}

// The outputs of a line whose source columns are step (2 or 4) apart from first, 32 at a
// time, with the same rounded mean as SampleLine. Returns the first output not done: a
// block that would read beyond end (past the last column the line needs) is left to it.
__attribute__((target("avx2"))) int SampleLineAvx2(const std::uint8_t* upper,
                                                   const std::uint8_t* lower, int first,
                                                   int step, int width, int end,
                                                   std::uint8_t* line)
{
    const __m256i two = _mm256_set1_epi16(2);
    int x = 0;
    for (; x + 32 <= width && first + step * (x + 32) <= end; x += 32) {
        const std::uint8_t* up = upper + first + step * x;
        const std::uint8_t* down = lower + first + step * x;
        __m256i means;
        if (step == 2) {
            const __m256i low = _mm256_srli_epi16(_mm256_add_epi16(PairSums(up, down), two), 2);
            const __m256i high
                = _mm256_srli_epi16(_mm256_add_epi16(PairSums(up + 32, down + 32), two), 2);
            // Packing works within 128-bit halves: put the bytes back in order.
            means = _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8);
        } else {
            // Of each four bytes only the first pair counts: the low 16 bits of each 32.
            const __m256i keep = _mm256_set1_epi32(0xFFFF);
            __m256i quarter[4];
            for (int i = 0; i < 4; ++i)
                quarter[i] = _mm256_and_si256(PairSums(up + 32 * i, down + 32 * i), keep);
            const __m256i front = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_packus_epi32(quarter[0], quarter[1]), two), 2);
            const __m256i back = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_packus_epi32(quarter[2], quarter[3]), two), 2);
            // Each 128-bit half now holds four outputs of each quarter in turn.
            means = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(front, back),
                                                _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + x), means);
    }
    return x;
}

// The rounded mean of the 2x2 samples from each column on, from first to end - 1, in two
// rows: the first pass of the columns no regular step serves, 32 columns at a time.
__attribute__((target("avx2"))) void BoxRowAvx2(const std::uint8_t* upper,
                                               const std::uint8_t* lower, int first, int end,
                                               std::uint8_t* means)
{
    const __m256i two = _mm256_set1_epi16(2);
    // Within each 128-bit half: the means starting at even columns, then those at odd ones.
    const __m256i interleave = _mm256_setr_epi8(0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14,
                                                7, 15, 0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13,
                                                6, 14, 7, 15);
    int at = first;
    // The odd pairs read one column past the block.
    for (; at + 33 <= end; at += 32) {
        const __m256i even
            = _mm256_srli_epi16(_mm256_add_epi16(PairSums(upper + at, lower + at), two), 2);
        const __m256i odd = _mm256_srli_epi16(
            _mm256_add_epi16(PairSums(upper + at + 1, lower + at + 1), two), 2);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(means + (at - first)),
                            _mm256_shuffle_epi8(_mm256_packus_epi16(even, odd), interleave));
    }
    for (; at + 1 < end; ++at)
        means[at - first] = static_cast<std::uint8_t>(
            (upper[at] + upper[at + 1] + lower[at] + lower[at + 1] + 2) >> 2);
}

// The second pass: each output's mean picked from the row of means, a block of outputs at
// a time from a 16-byte window. Returns the first output not done: a block that would write
// beyond the line is left to the caller.
__attribute__((target("avx2"))) int PickMeansAvx2(const std::uint8_t* means,
                                                  const std::vector<PickBlock>& blocks,
                                                  int width, std::uint8_t* line)
{
    for (const PickBlock& block : blocks) {
        if (block.output + 16 > width)
            return block.output;
        const __m128i window
            = _mm_loadu_si128(reinterpret_cast<const __m128i*>(means + block.window));
        // The bytes past the block's outputs are written over by the next block.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + block.output),
                         _mm_shuffle_epi8(window, _mm_load_si128(
                                                      reinterpret_cast<const __m128i*>(block.shuffle))));
    }
    return width;
}

void SamplePlane(const std::uint8_t* source, std::ptrdiff_t stride, const int* columns,
                 const std::vector<PickBlock>& blocks, int step, const int* rows, int width,
                 int height, std::uint8_t* out, std::ptrdiff_t outStride,
                 std::vector<std::uint8_t>* means)
{
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    const int first = columns[0];
    const int end = columns[width - 1] + 2;
    if (hasAvx2 && step == 0)
        means->resize(static_cast<std::size_t>(end - first) + 16); // a window read past the end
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
        int done = 0;
        if (hasAvx2 && step != 0) {
            done = SampleLineAvx2(upper, lower, first, step, width, end, line);
        } else if (hasAvx2) {
            BoxRowAvx2(upper, lower, first, end, means->data());
            done = PickMeansAvx2(means->data(), blocks, width, line);
        }
        SampleLine(upper, lower, columns, done, width, line);
    }
}

// Blocks of up to 16 outputs whose columns lie within 16 bytes, from the first on.
std::vector<PickBlock> PickBlocks(const std::vector<int>& columns)
{
    std::vector<PickBlock> blocks;
    const int first = columns.empty() ? 0 : columns.front();
    for (std::size_t x = 0; x < columns.size();) {
        PickBlock block;
        block.window = columns[x] - first;
        block.output = static_cast<int>(x);
        int count = 0;
        while (x < columns.size() && count < 16 && columns[x] - first - block.window < 16) {
            block.shuffle[count] = static_cast<std::int8_t>(columns[x] - first - block.window);
            ++count;
            ++x;
        }
        blocks.push_back(block);
    }
    return blocks;
}

// 2 or 4 when the columns are that far apart throughout (tiles of half or a quarter of the
// picture), else 0.
int RegularStep(const std::vector<int>& columns)
{
    if (columns.size() < 2)
        return 0;
    const int step = columns[1] - columns[0];
    if (step != 2 && step != 4)
        return 0;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (columns[i] - columns[i - 1] != step)
            return 0;
    }
    return step;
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
        plane.step = RegularStep(plane.columns);
        plane.blocks = plane.step == 0 ? PickBlocks(plane.columns) : std::vector<PickBlock>();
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
                    plane.blocks, plane.step, plane.rows.data(), plane.width, plane.height,
                    planes[index], strides[index], &m_means);
    }
}

} // namespace framedeck
