#include "Picture.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <immintrin.h>

#include <algorithm>
#include <cstring>

namespace framedeck {

namespace yuv {

// Video-range 4:2:0 to RGB32 without scaling, as the scaler converts it (BT.601, each chroma
// sample for two pixels of two rows), in 16-bit fixed point with six fractional bits; the
// vector code and the per-pixel code give the same values. 256 bits wide (512 where the
// processor has it), with each chroma sample's terms worked out once for the four pixels it
// covers: the conversion runs on the GUI thread for every frame of every window, and at 1080p
// it is most of that thread's work.
namespace {

// Luma as a 0.16 multiplier of the sample repeated in both bytes (y * 257): 255/219 * 64.
constexpr std::uint16_t kLumaScale = 19003;
// The luma offset (16 * 255/219 * 64) less the rounding half of the final shift; carried
// by the chroma terms, which are made once for four pixels.
constexpr std::int16_t kLumaOffset = -1192 + 32;
// Chroma coefficients less one, as fractions of 2^15 (the multiplier keeps 1.15 products).
constexpr std::int16_t kRedFromVLessOne = 19531; // 1.596027
constexpr std::int16_t kGreenFromU = 12837;     // 0.391762
constexpr std::int16_t kGreenFromV = 26639;     // 0.812968
constexpr std::int16_t kBlueFromULessTwo = 565; // 2.017232

std::int16_t Saturate(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

// What the vector code does per lane: a rounded 1.15 product, saturating sums.
std::int16_t MulHrs(std::int16_t a, std::int16_t b)
{
    return static_cast<std::int16_t>((static_cast<int>(a) * b + (1 << 14)) >> 15);
}

std::uint8_t ToByte(std::int16_t value)
{
    return static_cast<std::uint8_t>(std::clamp(value >> 6, 0, 255));
}

std::int16_t LumaTerm(std::uint8_t y)
{
    return static_cast<std::int16_t>((static_cast<std::uint32_t>(y) * 257 * kLumaScale) >> 16);
}

// The terms one chroma sample adds to the luma term of each of its pixels (green's is
// subtracted), the luma offset included.
struct ChromaSample {
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
};

ChromaSample ChromaOf(std::uint8_t u, std::uint8_t v)
{
    const auto uq = static_cast<std::int16_t>((u - 128) * 64);
    const auto vq = static_cast<std::int16_t>((v - 128) * 64);
    ChromaSample sample;
    sample.red = Saturate(Saturate(vq + MulHrs(vq, kRedFromVLessOne)) + kLumaOffset);
    sample.green = Saturate(Saturate(MulHrs(uq, kGreenFromU) + MulHrs(vq, kGreenFromV))
                            - kLumaOffset);
    sample.blue = Saturate(Saturate(Saturate(uq + uq) + MulHrs(uq, kBlueFromULessTwo))
                           + kLumaOffset);
    return sample;
}

void ConvertPixel(std::uint8_t y, std::uint8_t u, std::uint8_t v, std::uint8_t* out)
{
    const std::int16_t luma = LumaTerm(y);
    const ChromaSample chroma = ChromaOf(u, v);
    out[0] = ToByte(Saturate(luma + chroma.blue));
    out[1] = ToByte(Saturate(luma - chroma.green));
    out[2] = ToByte(Saturate(luma + chroma.red));
    out[3] = 0xFF;
}

// A 32-pixel block is worked on in two halves of 16 pixels whose order is the one the
// byte packing and interleaving at the end undo for free: half 0 holds pixels 0-3 and 8-11
// in its low 128 bits and 4-7 and 12-15 in its high ones, half 1 the same 16 further on.
// The luma samples get that order from one dword shuffle, the chroma samples from one
// byte shuffle within 128 bits, so no pixel is moved across lanes at the end.

// The chroma terms of a block's 16 chroma samples, per half, each term for both pixels of
// its sample. Made once for both rows of a sample.
struct ChromaTerms {
    __m256i red[2];
    __m256i green[2]; // subtracted
    __m256i blue[2];
};

// 16 chroma samples as 16-bit values times 64, centred, in the order the halves need:
// samples 0, 1, 4, 5, 8, 9, 12, 13 in the low 128 bits and 2, 3, 6, 7, ... in the high.
__attribute__((target("avx2"))) inline __m256i ChromaSamples(const std::uint8_t* samples)
{
    const __m128i order = _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
    const __m128i loaded = _mm_shuffle_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples)), order);
    return _mm256_sub_epi16(_mm256_slli_epi16(_mm256_cvtepu8_epi16(loaded), 6),
                            _mm256_set1_epi16(128 * 64));
}

// Each sample's term for its two pixels: half 0 from the first four of each 128 bits,
// half 1 from the last four.
__attribute__((target("avx2"))) inline void SpreadToPixels(__m256i terms, __m256i out[2])
{
    out[0] = _mm256_unpacklo_epi16(terms, terms);
    out[1] = _mm256_unpackhi_epi16(terms, terms);
}

__attribute__((target("avx2"))) inline ChromaTerms Chroma16(const std::uint8_t* u,
                                                            const std::uint8_t* v)
{
    const __m256i offset = _mm256_set1_epi16(kLumaOffset);
    const __m256i uq = ChromaSamples(u);
    const __m256i vq = ChromaSamples(v);
    ChromaTerms terms;
    SpreadToPixels(
        _mm256_adds_epi16(
            _mm256_adds_epi16(vq, _mm256_mulhrs_epi16(vq, _mm256_set1_epi16(kRedFromVLessOne))),
            offset),
        terms.red);
    SpreadToPixels(
        _mm256_subs_epi16(
            _mm256_adds_epi16(_mm256_mulhrs_epi16(uq, _mm256_set1_epi16(kGreenFromU)),
                              _mm256_mulhrs_epi16(vq, _mm256_set1_epi16(kGreenFromV))),
            offset),
        terms.green);
    SpreadToPixels(
        _mm256_adds_epi16(
            _mm256_adds_epi16(_mm256_adds_epi16(uq, uq),
                              _mm256_mulhrs_epi16(uq, _mm256_set1_epi16(kBlueFromULessTwo))),
            offset),
        terms.blue);
    return terms;
}

// 32 pixels of a row from their 32 luma samples and the block's chroma terms.
__attribute__((target("avx2"))) inline void Row32(const std::uint8_t* y,
                                                  const ChromaTerms& chroma, std::uint8_t* out)
{
    // Dwords (four pixels each) 0, 2, 4, 6 | 1, 3, 5, 7: then each byte repeated (y * 257)
    // gives half 0 from the low bytes of each 128 bits and half 1 from the high ones.
    const __m256i samples = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y)),
        _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
    const __m256i scale = _mm256_set1_epi16(static_cast<std::int16_t>(kLumaScale));
    const __m256i luma[2] = {
        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(samples, samples), scale),
        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(samples, samples), scale)};
    __m256i red[2];
    __m256i green[2];
    __m256i blue[2];
    for (int half = 0; half < 2; ++half) {
        red[half] = _mm256_srai_epi16(_mm256_adds_epi16(luma[half], chroma.red[half]), 6);
        green[half] = _mm256_srai_epi16(_mm256_subs_epi16(luma[half], chroma.green[half]), 6);
        blue[half] = _mm256_srai_epi16(_mm256_adds_epi16(luma[half], chroma.blue[half]), 6);
    }
    // Bytes per 128 bits: pixels 0-3, 8-11, 16-19, 24-27 | 4-7, 12-15, 20-23, 28-31; the
    // interleaving below puts each group of four beside its neighbour from the other half.
    const __m256i r = _mm256_packus_epi16(red[0], red[1]);
    const __m256i g = _mm256_packus_epi16(green[0], green[1]);
    const __m256i b = _mm256_packus_epi16(blue[0], blue[1]);
    const __m256i alpha = _mm256_set1_epi8(static_cast<char>(0xFF));
    const __m256i blueGreenLow = _mm256_unpacklo_epi8(b, g);  // 0-3, 8-11 | 4-7, 12-15
    const __m256i blueGreenHigh = _mm256_unpackhi_epi8(b, g); // 16-19, 24-27 | 20-23, 28-31
    const __m256i redAlphaLow = _mm256_unpacklo_epi8(r, alpha);
    const __m256i redAlphaHigh = _mm256_unpackhi_epi8(r, alpha);
    const __m256i pixels[4] = {_mm256_unpacklo_epi16(blueGreenLow, redAlphaLow),    // 0-7
                               _mm256_unpackhi_epi16(blueGreenLow, redAlphaLow),    // 8-15
                               _mm256_unpacklo_epi16(blueGreenHigh, redAlphaHigh),  // 16-23
                               _mm256_unpackhi_epi16(blueGreenHigh, redAlphaHigh)}; // 24-31
    auto* target = reinterpret_cast<__m256i*>(out);
    for (int i = 0; i < 4; ++i)
        _mm256_storeu_si256(target + i, pixels[i]);
}

// How far ahead of the block being converted its rows are fetched into the cache: a frame
// just decoded on another processor and the backing store's lines (which a store reads in
// first) would otherwise be waited on at every line, which costs more than the arithmetic.
// Ordinary stores rather than ones past the cache: a 1080p picture (8 MB) stays in the
// last-level cache for the display server to read, and measured here streaming it out to
// memory costs about a third more.
constexpr int kPrefetchSourceBytes = 256;
constexpr int kPrefetchOutputBytes = 512;
constexpr int kCacheLineBytes = 64;

// The whole 32-pixel blocks of one or two rows from x (even) on; returns where they end.
__attribute__((target("avx2"))) inline int Blocks(const std::uint8_t* const luma[2],
                                                  const std::uint8_t* u, const std::uint8_t* v,
                                                  int rows, int x, int left, int end,
                                                  std::uint8_t* const line[2])
{
    for (; x + 32 <= end; x += 32) {
        // Fetching beyond the row is harmless: a prefetch never faults.
        _mm_prefetch(reinterpret_cast<const char*>(u + x / 2 + kPrefetchSourceBytes / 2),
                     _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(v + x / 2 + kPrefetchSourceBytes / 2),
                     _MM_HINT_T0);
        for (int row = 0; row < rows; ++row) {
            const char* output
                = reinterpret_cast<const char*>(line[row] + 4 * (x - left) + kPrefetchOutputBytes);
            _mm_prefetch(reinterpret_cast<const char*>(luma[row] + x + kPrefetchSourceBytes),
                         _MM_HINT_T0);
            _mm_prefetch(output, _MM_HINT_T0);
            _mm_prefetch(output + kCacheLineBytes, _MM_HINT_T0);
        }
        const ChromaTerms chroma = Chroma16(u + x / 2, v + x / 2);
        Row32(luma[0] + x, chroma, line[0] + 4 * (x - left));
        if (rows > 1)
            Row32(luma[1] + x, chroma, line[1] + 4 * (x - left));
    }
    return x;
}

// The same 512 bits wide, where the processor has it: a 64-pixel block in two halves of 32
// whose 128-bit lanes k hold pixels 4k-4k+3, 16+4k-19+4k (half 0) and 32+4k-35+4k, 48+4k-51+4k
// (half 1), the order the packing and interleaving within lanes undo, as above.
struct ChromaTerms512 {
    __m512i red[2];
    __m512i green[2]; // subtracted
    __m512i blue[2];
};

// Lane k of 32 chroma samples widened to 16 bits: samples 2k, 2k+1, 8+2k, 9+2k, 16+2k,
// 17+2k, 24+2k, 25+2k, the samples of the pixels its lane of each half holds.
alignas(64) constexpr std::int16_t kChromaOrder512[32] = {
    0, 1, 8, 9, 16, 17, 24, 25, 2, 3, 10, 11, 18, 19, 26, 27,
    4, 5, 12, 13, 20, 21, 28, 29, 6, 7, 14, 15, 22, 23, 30, 31};

__attribute__((target("avx512f,avx512bw"))) inline __m512i ChromaSamples512(
    const std::uint8_t* samples)
{
    const __m512i widened = _mm512_cvtepu8_epi16(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples)));
    const __m512i ordered = _mm512_permutexvar_epi16(
        _mm512_load_si512(reinterpret_cast<const void*>(kChromaOrder512)), widened);
    return _mm512_sub_epi16(_mm512_slli_epi16(ordered, 6), _mm512_set1_epi16(128 * 64));
}

__attribute__((target("avx512f,avx512bw"))) inline void SpreadToPixels512(__m512i terms,
                                                                       __m512i out[2])
{
    out[0] = _mm512_unpacklo_epi16(terms, terms);
    out[1] = _mm512_unpackhi_epi16(terms, terms);
}

__attribute__((target("avx512f,avx512bw"))) inline ChromaTerms512 Chroma32(
    const std::uint8_t* u, const std::uint8_t* v)
{
    const __m512i offset = _mm512_set1_epi16(kLumaOffset);
    const __m512i uq = ChromaSamples512(u);
    const __m512i vq = ChromaSamples512(v);
    ChromaTerms512 terms;
    SpreadToPixels512(
        _mm512_adds_epi16(
            _mm512_adds_epi16(vq, _mm512_mulhrs_epi16(vq, _mm512_set1_epi16(kRedFromVLessOne))),
            offset),
        terms.red);
    SpreadToPixels512(
        _mm512_subs_epi16(
            _mm512_adds_epi16(_mm512_mulhrs_epi16(uq, _mm512_set1_epi16(kGreenFromU)),
                              _mm512_mulhrs_epi16(vq, _mm512_set1_epi16(kGreenFromV))),
            offset),
        terms.green);
    SpreadToPixels512(
        _mm512_adds_epi16(
            _mm512_adds_epi16(_mm512_adds_epi16(uq, uq),
                              _mm512_mulhrs_epi16(uq, _mm512_set1_epi16(kBlueFromULessTwo))),
            offset),
        terms.blue);
    return terms;
}

// Dwords (four pixels each) k, 4+k, 8+k, 12+k into lane k.
alignas(64) constexpr std::int32_t kLumaOrder512[16] = {0, 4, 8, 12, 1, 5, 9, 13,
                                                        2, 6, 10, 14, 3, 7, 11, 15};

__attribute__((target("avx512f,avx512bw"))) inline void Row64(const std::uint8_t* y,
                                                             const ChromaTerms512& chroma,
                                                             std::uint8_t* out)
{
    // The zero-masked form with every lane kept: the plain one trips GCC 12's warning about
    // its own undefined register.
    const __m512i samples = _mm512_maskz_permutexvar_epi32(
        0xFFFF, _mm512_load_si512(reinterpret_cast<const void*>(kLumaOrder512)),
        _mm512_loadu_si512(reinterpret_cast<const void*>(y)));
    const __m512i scale = _mm512_set1_epi16(static_cast<std::int16_t>(kLumaScale));
    const __m512i luma[2] = {
        _mm512_mulhi_epu16(_mm512_unpacklo_epi8(samples, samples), scale),
        _mm512_mulhi_epu16(_mm512_unpackhi_epi8(samples, samples), scale)};
    __m512i red[2];
    __m512i green[2];
    __m512i blue[2];
    for (int half = 0; half < 2; ++half) {
        red[half] = _mm512_srai_epi16(_mm512_adds_epi16(luma[half], chroma.red[half]), 6);
        green[half] = _mm512_srai_epi16(_mm512_subs_epi16(luma[half], chroma.green[half]), 6);
        blue[half] = _mm512_srai_epi16(_mm512_adds_epi16(luma[half], chroma.blue[half]), 6);
    }
    const __m512i r = _mm512_packus_epi16(red[0], red[1]);
    const __m512i g = _mm512_packus_epi16(green[0], green[1]);
    const __m512i b = _mm512_packus_epi16(blue[0], blue[1]);
    const __m512i alpha = _mm512_set1_epi8(static_cast<char>(0xFF));
    const __m512i blueGreenLow = _mm512_unpacklo_epi8(b, g);
    const __m512i blueGreenHigh = _mm512_unpackhi_epi8(b, g);
    const __m512i redAlphaLow = _mm512_unpacklo_epi8(r, alpha);
    const __m512i redAlphaHigh = _mm512_unpackhi_epi8(r, alpha);
    auto* target = reinterpret_cast<char*>(out);
    _mm512_storeu_si512(target, _mm512_unpacklo_epi16(blueGreenLow, redAlphaLow));        // 0-15
    _mm512_storeu_si512(target + 64, _mm512_unpackhi_epi16(blueGreenLow, redAlphaLow));   // 16-31
    _mm512_storeu_si512(target + 128, _mm512_unpacklo_epi16(blueGreenHigh, redAlphaHigh)); // 32-47
    _mm512_storeu_si512(target + 192, _mm512_unpackhi_epi16(blueGreenHigh, redAlphaHigh)); // 48-63
}

// The whole 64-pixel blocks of one or two rows from x (even) on; returns where they end.
__attribute__((target("avx512f,avx512bw"))) int Blocks512(
    const std::uint8_t* const luma[2], const std::uint8_t* u, const std::uint8_t* v, int rows,
    int x, int left, int end, std::uint8_t* const line[2])
{
    for (; x + 64 <= end; x += 64) {
        _mm_prefetch(reinterpret_cast<const char*>(u + x / 2 + kPrefetchSourceBytes / 2),
                     _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(v + x / 2 + kPrefetchSourceBytes / 2),
                     _MM_HINT_T0);
        for (int row = 0; row < rows; ++row) {
            const char* output
                = reinterpret_cast<const char*>(line[row] + 4 * (x - left) + kPrefetchOutputBytes);
            _mm_prefetch(reinterpret_cast<const char*>(luma[row] + x + kPrefetchSourceBytes),
                         _MM_HINT_T0);
            for (int ahead = 0; ahead < 4; ++ahead)
                _mm_prefetch(output + ahead * kCacheLineBytes, _MM_HINT_T0);
        }
        const ChromaTerms512 chroma = Chroma32(u + x / 2, v + x / 2);
        Row64(luma[0] + x, chroma, line[0] + 4 * (x - left));
        if (rows > 1)
            Row64(luma[1] + x, chroma, line[1] + 4 * (x - left));
    }
    return x;
}

using WideBlocks = int (*)(const std::uint8_t* const luma[2], const std::uint8_t* u,
                           const std::uint8_t* v, int rows, int x, int left, int end,
                           std::uint8_t* const line[2]);

} // namespace

// One row, or two rows that share their chroma samples (the first even), of a rect.
__attribute__((target("avx2"))) static void ConvertRowsAvx2(
    const std::uint8_t* const planes[3], const int strides[3], int y, int rows, int left,
    int width, std::uint8_t* out, int outStride, WideBlocks wideBlocks)
{
    const std::uint8_t* luma[2] = {planes[0] + static_cast<std::ptrdiff_t>(y) * strides[0],
                                   planes[0] + static_cast<std::ptrdiff_t>(y + 1) * strides[0]};
    const std::uint8_t* u = planes[1] + static_cast<std::ptrdiff_t>(y / 2) * strides[1];
    const std::uint8_t* v = planes[2] + static_cast<std::ptrdiff_t>(y / 2) * strides[2];
    std::uint8_t* line[2] = {out, out + outStride};
    int x = left;
    const int end = left + width;
    // A rect that starts between the two pixels of a chroma sample: that pixel alone,
    // then whole blocks from a chroma sample on.
    if (x % 2 != 0 && x < end) {
        for (int row = 0; row < rows; ++row)
            ConvertPixel(luma[row][x], u[x / 2], v[x / 2], line[row] + 4 * (x - left));
        ++x;
    }
    const int firstBlock = x;
    if (wideBlocks != nullptr)
        x = wideBlocks(luma, u, v, rows, x, left, end, line);
    x = Blocks(luma, u, v, rows, x, left, end, line);
    // The row's last pixels as one more block ending there, over pixels already done (they
    // come out the same), rather than one by one.
    const int lastBlock = (end - 32) & ~1;
    if (x < end && lastBlock >= firstBlock) {
        const ChromaTerms chroma = Chroma16(u + lastBlock / 2, v + lastBlock / 2);
        for (int row = 0; row < rows; ++row)
            Row32(luma[row] + lastBlock, chroma, line[row] + 4 * (lastBlock - left));
        x = lastBlock + 32;
    }
    for (; x < end; ++x) {
        for (int row = 0; row < rows; ++row)
            ConvertPixel(luma[row][x], u[x / 2], v[x / 2], line[row] + 4 * (x - left));
    }
}

__attribute__((target("avx2"))) static void ConvertRectAvx2(
    const std::uint8_t* const planes[3], const int strides[3], const QRect& rect,
    std::uint8_t* out, int outStride, WideBlocks wideBlocks)
{
    int row = 0;
    while (row < rect.height()) {
        const int y = rect.top() + row;
        const int rows = y % 2 == 0 && row + 1 < rect.height() ? 2 : 1;
        ConvertRowsAvx2(planes, strides, y, rows, rect.left(), rect.width(),
                        out + static_cast<std::ptrdiff_t>(row) * outStride, outStride,
                        wideBlocks);
        row += rows;
    }
}

static void ConvertRectScalar(const std::uint8_t* const planes[3], const int strides[3],
                              const QRect& rect, std::uint8_t* out, int outStride)
{
    for (int row = 0; row < rect.height(); ++row) {
        const int y = rect.top() + row;
        const std::uint8_t* luma = planes[0] + static_cast<std::ptrdiff_t>(y) * strides[0];
        const std::uint8_t* u = planes[1] + static_cast<std::ptrdiff_t>(y / 2) * strides[1];
        const std::uint8_t* v = planes[2] + static_cast<std::ptrdiff_t>(y / 2) * strides[2];
        std::uint8_t* line = out + static_cast<std::ptrdiff_t>(row) * outStride;
        const int left = rect.left();
        for (int x = rect.left(); x < rect.left() + rect.width(); ++x)
            ConvertPixel(luma[x], u[x / 2], v[x / 2], line + 4 * (x - left));
    }
}

void ConvertRect(const std::uint8_t* const planes[3], const int strides[3], const QRect& rect,
                 std::uint8_t* out, int outStride)
{
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    static const WideBlocks wideBlocks
        = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") ? &Blocks512
                                                                                : nullptr;
    if (rect.isEmpty())
        return;
    if (hasAvx2)
        ConvertRectAvx2(planes, strides, rect, out, outStride, wideBlocks);
    else
        ConvertRectScalar(planes, strides, rect, out, outStride);
}

} // namespace yuv

Picture::Picture(QImage image)
    : m_image(std::move(image))
    , m_size(m_image.size())
{
}

Picture::Picture(std::shared_ptr<const AVFrame> frame, int left, int top, const QSize& size)
    : m_frame(std::move(frame))
    , m_size(size)
{
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        m_strides[plane] = m_frame->linesize[plane];
        m_planes[plane] = m_frame->data[plane]
                          + static_cast<std::ptrdiff_t>(top >> shift) * m_strides[plane]
                          + (left >> shift);
    }
}

void Picture::Convert(const QRect& rect, std::uint8_t* out, int outStride) const
{
    const QRect part = rect & QRect(QPoint(0, 0), m_size);
    if (part.isEmpty())
        return;
    out += static_cast<std::ptrdiff_t>(part.top() - rect.top()) * outStride
           + 4 * (part.left() - rect.left());
    if (IsImage()) {
        for (int row = 0; row < part.height(); ++row)
            std::memcpy(out + static_cast<std::ptrdiff_t>(row) * outStride,
                        m_image.constScanLine(part.top() + row) + 4 * part.left(),
                        static_cast<std::size_t>(part.width()) * 4);
        return;
    }
    yuv::ConvertRect(m_planes, m_strides, part, out, outStride);
}

QImage Picture::ToImage() const
{
    if (IsImage() || IsNull())
        return m_image;
    QImage image(m_size, QImage::Format_RGB32);
    if (!image.isNull())
        Convert(QRect(QPoint(0, 0), m_size), image.bits(), static_cast<int>(image.bytesPerLine()));
    return image;
}

} // namespace framedeck
