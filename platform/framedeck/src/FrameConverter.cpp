#include "FrameConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <immintrin.h>

#include <algorithm>
#include <cstring>

namespace framedeck {

namespace {

// Video-range 4:2:0 to RGB32 without scaling, as the scaler converts it (BT.601, each chroma
// sample for two pixels of two rows), in 16-bit fixed point with six fractional bits; the
// vector code and the per-pixel code give the same values. The scaler's own vector code
// here is 128 bits wide; at full 1080p the conversion costs a tenth of a decode, and twice
// as wide halves it.
namespace yuv {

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

std::uint8_t ToByte(std::int16_t value)
{
    return static_cast<std::uint8_t>(std::clamp((Saturate(value + 32)) >> 6, 0, 255));
}

void ConvertPixel(std::uint8_t y, std::uint8_t u, std::uint8_t v, std::uint8_t* out)
{
    const auto yq = static_cast<std::int16_t>((y - 16) * 64);
    const auto uq = static_cast<std::int16_t>((u - 128) * 64);
    const auto vq = static_cast<std::int16_t>((v - 128) * 64);
    const std::int16_t luma = Saturate(yq + MulHrs(yq, kLumaLessOne));
    const std::int16_t red = Saturate(luma + Saturate(vq + MulHrs(vq, kRedFromVLessOne)));
    const std::int16_t green
        = Saturate(Saturate(luma - MulHrs(uq, kGreenFromU)) - MulHrs(vq, kGreenFromV));
    const std::int16_t blue
        = Saturate(luma + Saturate(Saturate(uq + uq) + MulHrs(uq, kBlueFromULessTwo)));
    out[0] = ToByte(blue);
    out[1] = ToByte(green);
    out[2] = ToByte(red);
    out[3] = 0xFF;
}

__attribute__((target("avx2"))) inline __m256i Widen(__m128i bytes)
{
    return _mm256_slli_epi16(_mm256_cvtepu8_epi16(bytes), 6);
}

// Sixteen pixels' red, green and blue in 16-bit lanes.
struct Rgb16 {
    __m256i red;
    __m256i green;
    __m256i blue;
};

__attribute__((target("avx2"))) inline Rgb16 Convert16(__m256i y, __m256i u, __m256i v)
{
    const __m256i yq = _mm256_sub_epi16(y, _mm256_set1_epi16(16 * 64));
    const __m256i uq = _mm256_sub_epi16(u, _mm256_set1_epi16(128 * 64));
    const __m256i vq = _mm256_sub_epi16(v, _mm256_set1_epi16(128 * 64));
    const __m256i luma
        = _mm256_adds_epi16(yq, _mm256_mulhrs_epi16(yq, _mm256_set1_epi16(kLumaLessOne)));
    Rgb16 rgb;
    rgb.red = _mm256_adds_epi16(
        luma, _mm256_adds_epi16(vq, _mm256_mulhrs_epi16(vq, _mm256_set1_epi16(kRedFromVLessOne))));
    rgb.green = _mm256_subs_epi16(
        _mm256_subs_epi16(luma, _mm256_mulhrs_epi16(uq, _mm256_set1_epi16(kGreenFromU))),
        _mm256_mulhrs_epi16(vq, _mm256_set1_epi16(kGreenFromV)));
    rgb.blue = _mm256_adds_epi16(
        luma, _mm256_adds_epi16(_mm256_adds_epi16(uq, uq),
                                _mm256_mulhrs_epi16(uq, _mm256_set1_epi16(kBlueFromULessTwo))));
    const __m256i half = _mm256_set1_epi16(32);
    rgb.red = _mm256_srai_epi16(_mm256_adds_epi16(rgb.red, half), 6);
    rgb.green = _mm256_srai_epi16(_mm256_adds_epi16(rgb.green, half), 6);
    rgb.blue = _mm256_srai_epi16(_mm256_adds_epi16(rgb.blue, half), 6);
    return rgb;
}

// 32 pixels of a row: 32 luma samples, 16 of each chroma.
__attribute__((target("avx2"))) inline void Convert32(const std::uint8_t* y,
                                                      const std::uint8_t* u,
                                                      const std::uint8_t* v, std::uint8_t* out)
{
    const __m128i y0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    const __m128i y1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 16));
    const __m128i u8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
    const __m128i v8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v));
    const Rgb16 low = Convert16(Widen(y0), Widen(_mm_unpacklo_epi8(u8, u8)),
                                Widen(_mm_unpacklo_epi8(v8, v8)));
    const Rgb16 high = Convert16(Widen(y1), Widen(_mm_unpackhi_epi8(u8, u8)),
                                 Widen(_mm_unpackhi_epi8(v8, v8)));
    // Packing works within 128-bit halves: put the 32 bytes back in pixel order.
    const __m256i red = _mm256_permute4x64_epi64(_mm256_packus_epi16(low.red, high.red), 0xD8);
    const __m256i green
        = _mm256_permute4x64_epi64(_mm256_packus_epi16(low.green, high.green), 0xD8);
    const __m256i blue
        = _mm256_permute4x64_epi64(_mm256_packus_epi16(low.blue, high.blue), 0xD8);
    const __m256i alpha = _mm256_set1_epi8(static_cast<char>(0xFF));
    const __m256i blueGreenLow = _mm256_unpacklo_epi8(blue, green);   // 0-7 | 16-23
    const __m256i blueGreenHigh = _mm256_unpackhi_epi8(blue, green);  // 8-15 | 24-31
    const __m256i redAlphaLow = _mm256_unpacklo_epi8(red, alpha);
    const __m256i redAlphaHigh = _mm256_unpackhi_epi8(red, alpha);
    const __m256i p0 = _mm256_unpacklo_epi16(blueGreenLow, redAlphaLow);   // 0-3 | 16-19
    const __m256i p1 = _mm256_unpackhi_epi16(blueGreenLow, redAlphaLow);   // 4-7 | 20-23
    const __m256i p2 = _mm256_unpacklo_epi16(blueGreenHigh, redAlphaHigh); // 8-11 | 24-27
    const __m256i p3 = _mm256_unpackhi_epi16(blueGreenHigh, redAlphaHigh); // 12-15 | 28-31
    auto* target = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(target, _mm256_permute2x128_si256(p0, p1, 0x20));
    _mm256_storeu_si256(target + 1, _mm256_permute2x128_si256(p2, p3, 0x20));
    _mm256_storeu_si256(target + 2, _mm256_permute2x128_si256(p0, p1, 0x31));
    _mm256_storeu_si256(target + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
}

void ConvertRows(const std::uint8_t* const planes[3], const int strides[3], int width,
                 int height, std::uint8_t* out, int outStride)
{
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* y = planes[0] + static_cast<std::ptrdiff_t>(row) * strides[0];
        const std::uint8_t* u = planes[1] + static_cast<std::ptrdiff_t>(row / 2) * strides[1];
        const std::uint8_t* v = planes[2] + static_cast<std::ptrdiff_t>(row / 2) * strides[2];
        std::uint8_t* line = out + static_cast<std::ptrdiff_t>(row) * outStride;
        for (int x = 0; x < width; ++x)
            ConvertPixel(y[x], u[x / 2], v[x / 2], line + 4 * x);
    }
}

__attribute__((target("avx2"))) void ConvertRowsAvx2(const std::uint8_t* const planes[3],
                                                     const int strides[3], int width,
                                                     int height, std::uint8_t* out,
                                                     int outStride)
{
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* y = planes[0] + static_cast<std::ptrdiff_t>(row) * strides[0];
        const std::uint8_t* u = planes[1] + static_cast<std::ptrdiff_t>(row / 2) * strides[1];
        const std::uint8_t* v = planes[2] + static_cast<std::ptrdiff_t>(row / 2) * strides[2];
        std::uint8_t* line = out + static_cast<std::ptrdiff_t>(row) * outStride;
        int x = 0;
        for (; x + 32 <= width; x += 32)
            Convert32(y + x, u + x / 2, v + x / 2, line + 4 * x);
        for (; x < width; ++x)
            ConvertPixel(y[x], u[x / 2], v[x / 2], line + 4 * x);
    }
}

void Convert(const std::uint8_t* const planes[3], const int strides[3], int width, int height,
             std::uint8_t* out, int outStride)
{
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (hasAvx2)
        ConvertRowsAvx2(planes, strides, width, height, out, outStride);
    else
        ConvertRows(planes, strides, width, height, out, outStride);
}

} // namespace yuv

bool IsYuv420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

void CopyPlane(char* out, const std::uint8_t* in, int stride, int width, int height)
{
    for (int row = 0; row < height; ++row)
        std::memcpy(out + static_cast<std::size_t>(row) * width,
                    in + static_cast<std::ptrdiff_t>(row) * stride,
                    static_cast<std::size_t>(width));
}

} // namespace

FrameConverter::~FrameConverter()
{
    sws_freeContext(m_pToImage);
    sws_freeContext(m_pToYuv);
}

const std::vector<char>* FrameConverter::ToYv12(const AVFrame* frame)
{
    const int width = frame->width;
    const int height = frame->height;
    if (width <= 0 || height <= 0)
        return nullptr;
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const std::size_t lumaBytes = static_cast<std::size_t>(width) * height;
    const std::size_t chromaBytes = static_cast<std::size_t>(chromaWidth) * chromaHeight;
    m_yv12.resize(lumaBytes + 2 * chromaBytes);
    const std::uint8_t* planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
    int strides[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
    if (!IsYuv420(frame->format)) {
        m_pToYuv = sws_getCachedContext(
            m_pToYuv, width, height, static_cast<AVPixelFormat>(frame->format), width, height,
            AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (m_pToYuv == nullptr)
            return nullptr;
        m_yuvScratch.resize(lumaBytes + 2 * chromaBytes);
        std::uint8_t* out[4] = {m_yuvScratch.data(), m_yuvScratch.data() + lumaBytes,
                                m_yuvScratch.data() + lumaBytes + chromaBytes, nullptr};
        int outStrides[4] = {width, chromaWidth, chromaWidth, 0};
        sws_scale(m_pToYuv, frame->data, frame->linesize, 0, height, out, outStrides);
        for (int i = 0; i < 3; ++i) {
            planes[i] = out[i];
            strides[i] = outStrides[i];
        }
    }
    CopyPlane(m_yv12.data(), planes[0], strides[0], width, height);
    CopyPlane(m_yv12.data() + lumaBytes, planes[2], strides[2], chromaWidth, chromaHeight);
    CopyPlane(m_yv12.data() + lumaBytes + chromaBytes, planes[1], strides[1], chromaWidth,
              chromaHeight);
    return &m_yv12;
}

QImage FrameConverter::ToImage(const AVFrame* frame, const RNDR_RECT* region, const QSize& size)
{
    if (size.isEmpty() || frame->width <= 0 || frame->height <= 0)
        return QImage();
    const AVPixFmtDescriptor* desc
        = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
    if (desc == nullptr)
        return QImage();
    int left = 0;
    int top = 0;
    int right = frame->width;
    int bottom = frame->height;
    const bool planarYuv = (desc->flags & AV_PIX_FMT_FLAG_PLANAR)
                           && !(desc->flags & AV_PIX_FMT_FLAG_RGB) && desc->nb_components >= 3;
    if (region != nullptr && planarYuv) {
        // Chroma planes are subsampled: the crop starts on a chroma sample.
        const int alignX = 1 << desc->log2_chroma_w;
        const int alignY = 1 << desc->log2_chroma_h;
        left = std::clamp(region->left, 0, frame->width - 1) / alignX * alignX;
        top = std::clamp(region->top, 0, frame->height - 1) / alignY * alignY;
        right = std::clamp(region->right, left + 1, frame->width);
        bottom = std::clamp(region->bottom, top + 1, frame->height);
    }
    int sourceWidth = right - left;
    int sourceHeight = bottom - top;
    const AVPixelFormat sourceFormat = static_cast<AVPixelFormat>(frame->format);
    const std::uint8_t* source[4]
        = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
    int sourceStrides[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2],
                            frame->linesize[3]};
    if (IsYuv420(frame->format) && TileDownscaler::Serves(sourceWidth, sourceHeight, size)) {
        // A tile of half the picture or less: sampled down in 4:2:0 first, so the colour
        // conversion below runs at the tile's size without scaling.
        const std::uint8_t* planes[3] = {};
        int strides[3] = {};
        m_downscaler.Sample(frame, left, top, sourceWidth, sourceHeight, size, planes,
                            strides);
        for (int plane = 0; plane < 3; ++plane) {
            source[plane] = planes[plane];
            sourceStrides[plane] = strides[plane];
        }
        source[3] = nullptr;
        sourceStrides[3] = 0;
        sourceWidth = size.width();
        sourceHeight = size.height();
    } else if (left > 0 || top > 0) {
        for (int plane = 0; plane < 3; ++plane) {
            const int shiftX = plane == 0 ? 0 : desc->log2_chroma_w;
            const int shiftY = plane == 0 ? 0 : desc->log2_chroma_h;
            source[plane] += static_cast<std::ptrdiff_t>(top >> shiftY) * frame->linesize[plane]
                + (left >> shiftX);
        }
    }
    // The scaler's vector code also leaves the last columns of a row unwritten when the
    // width is not a multiple of 16.
    const bool ownConversion = sourceFormat == AV_PIX_FMT_YUV420P && sourceWidth == size.width()
                               && sourceHeight == size.height();
    if (!ownConversion) {
        m_pToImage = sws_getCachedContext(m_pToImage, sourceWidth, sourceHeight, sourceFormat,
                                          size.width(), size.height(), AV_PIX_FMT_BGRA,
                                          SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (m_pToImage == nullptr)
            return QImage();
    }
    // bits() is taken while the image is ours alone, so it does not copy.
    constexpr std::size_t kPooledImages = 6;
    QImage image;
    std::uint8_t* bits = nullptr;
    for (QImage& pooled : m_images) {
        if (pooled.size() != size) {
            pooled = QImage();
        } else if (bits == nullptr && pooled.isDetached()) {
            bits = pooled.bits();
            image = pooled;
        }
    }
    m_images.erase(std::remove_if(m_images.begin(), m_images.end(),
                                  [](const QImage& pooled) { return pooled.isNull(); }),
                   m_images.end());
    if (bits == nullptr) {
        image = QImage(size, QImage::Format_RGB32);
        if (image.isNull())
            return image;
        bits = image.bits();
        if (m_images.size() < kPooledImages)
            m_images.push_back(image);
    }
    if (ownConversion) {
        yuv::Convert(source, sourceStrides, sourceWidth, sourceHeight, bits,
                     static_cast<int>(image.bytesPerLine()));
        return image;
    }
    std::uint8_t* out[4] = {bits, nullptr, nullptr, nullptr};
    const int outStrides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_pToImage, source, sourceStrides, 0, sourceHeight, out, outStrides);
    return image;
}

QImage FrameConverter::Yv12ToImage(const char* buffer, int sizeBytes, int width, int height)
{
    if (buffer == nullptr || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return QImage();
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const std::int64_t lumaBytes = static_cast<std::int64_t>(width) * height;
    const std::int64_t chromaBytes = static_cast<std::int64_t>(chromaWidth) * chromaHeight;
    if (sizeBytes < 0 || static_cast<std::int64_t>(sizeBytes) < lumaBytes + 2 * chromaBytes)
        return QImage();
    SwsContext* context = sws_getContext(width, height, AV_PIX_FMT_YUV420P, width, height,
                                         AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (context == nullptr)
        return QImage();
    const auto* base = reinterpret_cast<const std::uint8_t*>(buffer);
    const std::uint8_t* source[4]
        = {base, base + lumaBytes + chromaBytes, base + lumaBytes, nullptr};
    const int strides[4] = {width, chromaWidth, chromaWidth, 0};
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull()) {
        std::uint8_t* out[4] = {image.bits(), nullptr, nullptr, nullptr};
        const int outStrides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
        sws_scale(context, source, strides, 0, height, out, outStrides);
    }
    sws_freeContext(context);
    return image;
}

} // namespace framedeck
