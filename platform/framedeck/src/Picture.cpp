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
// vector code and the per-pixel code give the same values. 256 bits wide, with each chroma
// sample's terms worked out once for the four pixels it covers: the conversion runs on the
// GUI thread for every frame of every window.
namespace {

// Coefficients less one, as fractions of 2^15 (the multiplier keeps 1.15 products).
constexpr std::int16_t kLumaLessOne = 5387;     // 1.164383: 255/219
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

// The rounding half is already in the value (from the luma term).
std::uint8_t ToByte(std::int16_t value)
{
    return static_cast<std::uint8_t>(std::clamp(value >> 6, 0, 255));
}

void ConvertPixel(std::uint8_t y, std::uint8_t u, std::uint8_t v, std::uint8_t* out)
{
    const auto yq = static_cast<std::int16_t>((y - 16) * 64);
    const auto uq = static_cast<std::int16_t>((u - 128) * 64);
    const auto vq = static_cast<std::int16_t>((v - 128) * 64);
    // The rounding half of the final shift rides on the luma term.
    const std::int16_t luma = Saturate(Saturate(yq + MulHrs(yq, kLumaLessOne)) + 32);
    const std::int16_t red = Saturate(luma + Saturate(vq + MulHrs(vq, kRedFromVLessOne)));
    const std::int16_t green
        = Saturate(luma - Saturate(MulHrs(uq, kGreenFromU) + MulHrs(vq, kGreenFromV)));
    const std::int16_t blue
        = Saturate(luma + Saturate(Saturate(uq + uq) + MulHrs(uq, kBlueFromULessTwo)));
    out[0] = ToByte(blue);
    out[1] = ToByte(green);
    out[2] = ToByte(red);
    out[3] = 0xFF;
}

// The chroma terms of 16 chroma samples, each for the two pixels it covers: [0] for the
// pixels 0-15 of a 32-pixel block, [1] for 16-31. Made once for both rows of a sample.
struct ChromaTerms {
    __m256i red[2];
    __m256i green[2]; // subtracted
    __m256i blue[2];
};

__attribute__((target("avx2"))) inline void SpreadToPixels(__m256i samples, __m256i out[2])
{
    // Unpacking works within 128-bit halves: 0-3|8-11 and 4-7|12-15, each twice.
    const __m256i low = _mm256_unpacklo_epi16(samples, samples);
    const __m256i high = _mm256_unpackhi_epi16(samples, samples);
    out[0] = _mm256_permute2x128_si256(low, high, 0x20);
    out[1] = _mm256_permute2x128_si256(low, high, 0x31);
}

__attribute__((target("avx2"))) inline ChromaTerms Chroma16(const std::uint8_t* u,
                                                            const std::uint8_t* v)
{
    const __m256i centre = _mm256_set1_epi16(128 * 64);
    const __m256i uq = _mm256_sub_epi16(
        _mm256_slli_epi16(
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u))), 6),
        centre);
    const __m256i vq = _mm256_sub_epi16(
        _mm256_slli_epi16(
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v))), 6),
        centre);
    ChromaTerms terms;
    SpreadToPixels(
        _mm256_adds_epi16(vq, _mm256_mulhrs_epi16(vq, _mm256_set1_epi16(kRedFromVLessOne))),
        terms.red);
    SpreadToPixels(
        _mm256_adds_epi16(_mm256_mulhrs_epi16(uq, _mm256_set1_epi16(kGreenFromU)),
                          _mm256_mulhrs_epi16(vq, _mm256_set1_epi16(kGreenFromV))),
        terms.green);
    SpreadToPixels(
        _mm256_adds_epi16(_mm256_adds_epi16(uq, uq),
                          _mm256_mulhrs_epi16(uq, _mm256_set1_epi16(kBlueFromULessTwo))),
        terms.blue);
    return terms;
}

enum class Store {
    Cached,
    // Past the cache, for 32-byte aligned output: the frame goes to the display server
    // from there, and writing it without reading its lines in first saves a third of the
    // memory traffic of a whole picture.
    Streamed,
};

// 32 pixels of a row from their 32 luma samples and the block's chroma terms.
template <Store store>
__attribute__((target("avx2"))) inline void Row32(const std::uint8_t* y,
                                                  const ChromaTerms& chroma, std::uint8_t* out)
{
    __m256i red[2];
    __m256i green[2];
    __m256i blue[2];
    for (int half = 0; half < 2; ++half) {
        const __m256i yq = _mm256_sub_epi16(
            _mm256_slli_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(
                                  reinterpret_cast<const __m128i*>(y + 16 * half))),
                              6),
            _mm256_set1_epi16(16 * 64));
        const __m256i luma = _mm256_adds_epi16(
            _mm256_adds_epi16(yq, _mm256_mulhrs_epi16(yq, _mm256_set1_epi16(kLumaLessOne))),
            _mm256_set1_epi16(32));
        red[half] = _mm256_srai_epi16(_mm256_adds_epi16(luma, chroma.red[half]), 6);
        green[half] = _mm256_srai_epi16(_mm256_subs_epi16(luma, chroma.green[half]), 6);
        blue[half] = _mm256_srai_epi16(_mm256_adds_epi16(luma, chroma.blue[half]), 6);
    }
    // Packing works within 128-bit halves: the bytes are in the order 0-7, 16-23 | 8-15,
    // 24-31, the same for every colour; the last step puts the pixels back in order.
    const __m256i r = _mm256_packus_epi16(red[0], red[1]);
    const __m256i g = _mm256_packus_epi16(green[0], green[1]);
    const __m256i b = _mm256_packus_epi16(blue[0], blue[1]);
    const __m256i alpha = _mm256_set1_epi8(static_cast<char>(0xFF));
    const __m256i blueGreenLow = _mm256_unpacklo_epi8(b, g);   // 0-7 | 8-15
    const __m256i blueGreenHigh = _mm256_unpackhi_epi8(b, g);  // 16-23 | 24-31
    const __m256i redAlphaLow = _mm256_unpacklo_epi8(r, alpha);
    const __m256i redAlphaHigh = _mm256_unpackhi_epi8(r, alpha);
    const __m256i p0 = _mm256_unpacklo_epi16(blueGreenLow, redAlphaLow);   // 0-3 | 8-11
    const __m256i p1 = _mm256_unpackhi_epi16(blueGreenLow, redAlphaLow);   // 4-7 | 12-15
    const __m256i p2 = _mm256_unpacklo_epi16(blueGreenHigh, redAlphaHigh); // 16-19 | 24-27
    const __m256i p3 = _mm256_unpackhi_epi16(blueGreenHigh, redAlphaHigh); // 20-23 | 28-31
    auto* target = reinterpret_cast<__m256i*>(out);
    if (store == Store::Streamed) {
        _mm256_stream_si256(target, _mm256_permute2x128_si256(p0, p1, 0x20));
        _mm256_stream_si256(target + 1, _mm256_permute2x128_si256(p0, p1, 0x31));
        _mm256_stream_si256(target + 2, _mm256_permute2x128_si256(p2, p3, 0x20));
        _mm256_stream_si256(target + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
    } else {
        _mm256_storeu_si256(target, _mm256_permute2x128_si256(p0, p1, 0x20));
        _mm256_storeu_si256(target + 1, _mm256_permute2x128_si256(p0, p1, 0x31));
        _mm256_storeu_si256(target + 2, _mm256_permute2x128_si256(p2, p3, 0x20));
        _mm256_storeu_si256(target + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
    }
}

// The whole 32-pixel blocks of one or two rows from x (even) on; returns where they end.
template <Store store>
__attribute__((target("avx2"))) inline int Blocks(const std::uint8_t* const luma[2],
                                                  const std::uint8_t* u, const std::uint8_t* v,
                                                  int rows, int x, int left, int end,
                                                  std::uint8_t* const line[2])
{
    for (; x + 32 <= end; x += 32) {
        const ChromaTerms chroma = Chroma16(u + x / 2, v + x / 2);
        Row32<store>(luma[0] + x, chroma, line[0] + 4 * (x - left));
        if (rows > 1)
            Row32<store>(luma[1] + x, chroma, line[1] + 4 * (x - left));
    }
    return x;
}

} // namespace

// One row, or two rows that share their chroma samples (the first even), of a rect.
__attribute__((target("avx2"))) static void ConvertRowsAvx2(
    const std::uint8_t* const planes[3], const int strides[3], int y, int rows, int left,
    int width, std::uint8_t* out, int outStride)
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
    // Blocks are streamed when their output can be aligned: a few pixel pairs one by one
    // first (rows outStride apart align alike).
    auto aligned = [&](int at) {
        return (reinterpret_cast<std::uintptr_t>(line[0] + 4 * (at - left)) & 31) == 0;
    };
    bool streamed = false;
    if (outStride % 32 == 0 && end - x >= 64) {
        int start = x;
        while (start < x + 8 && !aligned(start))
            start += 2;
        if (aligned(start)) {
            for (; x < start; ++x) {
                for (int row = 0; row < rows; ++row)
                    ConvertPixel(luma[row][x], u[x / 2], v[x / 2], line[row] + 4 * (x - left));
            }
            streamed = true;
        }
    }
    const int firstBlock = x;
    if (streamed)
        x = Blocks<Store::Streamed>(luma, u, v, rows, x, left, end, line);
    else
        x = Blocks<Store::Cached>(luma, u, v, rows, x, left, end, line);
    // The row's last pixels as one more block ending there, over pixels already done (they
    // come out the same), rather than one by one; after the streamed stores have landed.
    const int lastBlock = (end - 32) & ~1;
    if (x < end && lastBlock >= firstBlock) {
        if (streamed)
            _mm_sfence();
        const ChromaTerms chroma = Chroma16(u + lastBlock / 2, v + lastBlock / 2);
        for (int row = 0; row < rows; ++row)
            Row32<Store::Cached>(luma[row] + lastBlock, chroma, line[row] + 4 * (lastBlock - left));
        x = lastBlock + 32;
    }
    for (; x < end; ++x) {
        for (int row = 0; row < rows; ++row)
            ConvertPixel(luma[row][x], u[x / 2], v[x / 2], line[row] + 4 * (x - left));
    }
}

__attribute__((target("avx2"))) static void ConvertRectAvx2(
    const std::uint8_t* const planes[3], const int strides[3], const QRect& rect,
    std::uint8_t* out, int outStride)
{
    int row = 0;
    while (row < rect.height()) {
        const int y = rect.top() + row;
        const int rows = y % 2 == 0 && row + 1 < rect.height() ? 2 : 1;
        ConvertRowsAvx2(planes, strides, y, rows, rect.left(), rect.width(),
                        out + static_cast<std::ptrdiff_t>(row) * outStride, outStride);
        row += rows;
    }
    // Streamed stores are ordered before whatever the caller does with the picture next.
    _mm_sfence();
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
    if (rect.isEmpty())
        return;
    if (hasAvx2)
        ConvertRectAvx2(planes, strides, rect, out, outStride);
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
