/*
 * Converts decoded frames into what their users need: a tightly packed YV12 buffer for callbacks,
 * or a picture of a given size for a window. For a picture the cheapest way that fits is taken:
 * sharing the decoder's frame, scaling its planes, or, for formats other than plain YUV 4:2:0,
 * converting to an RGB image. Scaling contexts, buffers and output pictures are kept in members
 * and reused from frame to frame. The object takes no lock around them, so its calls must not
 * overlap. Failures come back as a null pointer or an empty picture or image.
 */
#include "FrameConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace framedeck {

namespace {


// Both formats have the same plane layout and differ only in the range of their sample values, so
// either can be copied plane by plane. The values are passed on as they are.
bool IsYuv420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// Drops the padding at the end of each source row, so that the output rows lie width bytes apart.
// The row offset is computed as a signed value because a stride may be negative.
void CopyPlane(char* out, const std::uint8_t* in, int stride, int width, int height)
{
    for (int row = 0; row < height; ++row)
        std::memcpy(out + static_cast<std::size_t>(row) * width,
                    in + static_cast<std::ptrdiff_t>(row) * stride,
                    static_cast<std::size_t>(width));
}

} // namespace

// sws_freeContext() accepts null, so contexts that were never needed require no check.
FrameConverter::~FrameConverter()
{
    sws_freeContext(m_pToImage);
    sws_freeContext(m_pToYuv);
    sws_freeContext(m_pScalePlanes);
}

// The result points to m_yv12 and holds only until the next call, which overwrites or resizes it.
const std::vector<char>* FrameConverter::ToYv12(const AVFrame* frame)
{
    const int width = frame->width;
    const int height = frame->height;
    if (width <= 0 || height <= 0)
        return nullptr;
    // Rounded up so that an odd last column or row keeps its chroma. A 5x3 frame has 3x2 chroma
    // planes: 15 luma bytes and twice 6 chroma bytes, 27 in all.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const std::size_t lumaBytes = static_cast<std::size_t>(width) * height;
    const std::size_t chromaBytes = static_cast<std::size_t>(chromaWidth) * chromaHeight;
    m_yv12.resize(lumaBytes + 2 * chromaBytes);
    const std::uint8_t* planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
    int strides[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
    if (!IsYuv420(frame->format)) {
        // The context is reused while size and format stay the same; otherwise the old one is
        // freed and a new one made. The result must therefore always replace the member.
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
        // From here on the scratch planes stand in for the frame's own, so one set of copies below
        // serves both cases.
        for (int i = 0; i < 3; ++i) {
            planes[i] = out[i];
            strides[i] = outStrides[i];
        }
    }
    CopyPlane(m_yv12.data(), planes[0], strides[0], width, height);
    // YV12 stores V before U, while the frame has U in plane 1 and V in plane 2. In the 5x3
    // example V starts at byte 15 and U at byte 21.
    CopyPlane(m_yv12.data() + lumaBytes, planes[2], strides[2], chromaWidth, chromaHeight);
    CopyPlane(m_yv12.data() + lumaBytes + chromaBytes, planes[1], strides[1], chromaWidth,
              chromaHeight);
    return &m_yv12;
}

namespace {

// A picture this many pixels larger than its window, or less, is cut around its centre
// rather than scaled: the borders of a play window leave the video a pixel or two smaller
// than the stream, and scaling a whole picture for that costs a good part of a decode.
constexpr int kCutInsteadOfScalingPixels = 4;

struct AvFrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

} // namespace

// Finds or allocates planes to scale into. A use count of one means that only the pool still holds
// a frame, so no earlier picture shows it. Entries of another size are dropped from the pool, but
// pictures that still hold them keep them alive.
std::shared_ptr<AVFrame> FrameConverter::FreePlanes(const QSize& size)
{
    constexpr std::size_t kPooledFrames = 6;
    std::shared_ptr<AVFrame> found;
    for (std::shared_ptr<AVFrame>& pooled : m_planes) {
        if (pooled->width != size.width() || pooled->height != size.height())
            pooled.reset();
        else if (found == nullptr && pooled.use_count() == 1)
            found = pooled;
    }
    m_planes.erase(std::remove(m_planes.begin(), m_planes.end(), nullptr), m_planes.end());
    if (found != nullptr)
        return found;
    std::shared_ptr<AVFrame> frame(av_frame_alloc(), AvFrameDeleter());
    if (frame == nullptr)
        return nullptr;
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    if (av_frame_get_buffer(frame.get(), 32) < 0)
        return nullptr;
    // When six frames of this size are all in use, the new one is handed out without joining the
    // pool and is freed with its last holder.
    if (m_planes.size() < kPooledFrames)
        m_planes.push_back(frame);
    return frame;
}

// Picks the way to a picture of the wanted size. The region applies only to planar YUV frames; for
// other formats it is ignored and the whole frame is shown.
Picture FrameConverter::ToPicture(const AVFrame* frame, const RNDR_RECT* region,
                                  const QSize& size)
{
    if (size.isEmpty() || frame->width <= 0 || frame->height <= 0)
        return Picture();
    const AVPixFmtDescriptor* desc
        = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
    if (desc == nullptr)
        return Picture();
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
        // With 4:2:0 chroma a left edge of 101 becomes 100. Right and bottom are not aligned but
        // stay at least one pixel past the start, so an empty or reversed region still leaves a
        // picture: a right edge of 90 would become 101 here.
        left = std::clamp(region->left, 0, frame->width - 1) / alignX * alignX;
        top = std::clamp(region->top, 0, frame->height - 1) / alignY * alignY;
        right = std::clamp(region->right, left + 1, frame->width);
        bottom = std::clamp(region->bottom, top + 1, frame->height);
    }
    const int width = right - left;
    const int height = bottom - top;
    // Everything below relies on three planes with chroma halved both ways. Full-range YUVJ420P
    // also takes this RGB path.
    if (frame->format != AV_PIX_FMT_YUV420P)
        return Picture(ToRgbImage(frame, left, top, width, height, size));

    const int spareX = width - size.width();
    const int spareY = height - size.height();
    // Both directions must fit for the cut. A window larger than the picture in either one gives a
    // negative spare and goes on to scaling; an exact match has a spare of 0 and is shared uncut.
    if (spareX >= 0 && spareY >= 0 && spareX <= kCutInsteadOfScalingPixels
        && spareY <= kCutInsteadOfScalingPixels) {
        // The frame itself, shared with the decoder's pool.
        std::shared_ptr<AVFrame> shared(av_frame_alloc(), AvFrameDeleter());
        if (shared == nullptr || av_frame_ref(shared.get(), frame) < 0)
            return Picture();
        // Half the spare is rounded down to an even number, so that the cut starts on a chroma
        // sample: a spare of 4 gives an offset of 2, while 1 to 3 give 0.
        return Picture(std::move(shared), left + spareX / 2 / 2 * 2, top + spareY / 2 / 2 * 2,
                       size);
    }
    std::shared_ptr<AVFrame> planes = FreePlanes(size);
    if (planes == nullptr)
        return Picture();
    // The order matters: the tile downscaler is asked first, then the plane resampler, and swscale
    // takes the sizes neither of them serves. All of them write into the same pooled planes.
    if (TileDownscaler::Serves(width, height, size)) {
        m_downscaler.Sample(frame, left, top, width, height, size, planes->data,
                            planes->linesize);
        return Picture(std::move(planes), 0, 0, size);
    }
    if (PlaneResampler::Serves(width, height, size)) {
        m_resampler.Resample(frame, left, top, width, height, size, planes->data,
                             planes->linesize);
        return Picture(std::move(planes), 0, 0, size);
    }
    m_pScalePlanes = sws_getCachedContext(m_pScalePlanes, width, height, AV_PIX_FMT_YUV420P,
                                          size.width(), size.height(), AV_PIX_FMT_YUV420P,
                                          SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (m_pScalePlanes == nullptr)
        return Picture();
    // The crop is made by moving the plane pointers, which is why the slice below starts at row 0.
    // left and top are even by now, so halving them for the chroma planes is exact.
    const std::uint8_t* source[4] = {frame->data[0] + top * frame->linesize[0] + left,
                                     frame->data[1] + (top / 2) * frame->linesize[1] + left / 2,
                                     frame->data[2] + (top / 2) * frame->linesize[2] + left / 2,
                                     nullptr};
    const int sourceStrides[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2], 0};
    sws_scale(m_pScalePlanes, source, sourceStrides, 0, height, planes->data, planes->linesize);
    return Picture(std::move(planes), 0, 0, size);
}

QImage FrameConverter::ToImage(const AVFrame* frame, const RNDR_RECT* region, const QSize& size)
{
    return ToPicture(frame, region, size).ToImage();
}

// Relies on ToPicture() having checked the format's descriptor and the sizes; neither is checked
// again here.
QImage FrameConverter::ToRgbImage(const AVFrame* frame, int left, int top, int width,
                                  int height, const QSize& size)
{
    const AVPixFmtDescriptor* desc
        = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
    const AVPixelFormat sourceFormat = static_cast<AVPixelFormat>(frame->format);
    const std::uint8_t* source[4]
        = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
    const int sourceStrides[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2],
                                  frame->linesize[3]};
    // Only a region on a planar YUV frame gets here with an offset. In YUVJ420P, left 100 and top
    // 50 move the luma pointer by 50 rows and 100 bytes, and the chroma pointers by 25 rows and 50
    // bytes.
    if (left > 0 || top > 0) {
        for (int plane = 0; plane < 3; ++plane) {
            const int shiftX = plane == 0 ? 0 : desc->log2_chroma_w;
            const int shiftY = plane == 0 ? 0 : desc->log2_chroma_h;
            source[plane] += static_cast<std::ptrdiff_t>(top >> shiftY) * frame->linesize[plane]
                             + (left >> shiftX);
        }
    }
    // Format_RGB32 holds a pixel as the word 0xffRRGGBB, which little-endian memory stores as B,
    // G, R, A, hence BGRA as the target.
    m_pToImage = sws_getCachedContext(m_pToImage, width, height, sourceFormat, size.width(),
                                      size.height(), AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR,
                                      nullptr, nullptr, nullptr);
    if (m_pToImage == nullptr)
        return QImage();
    // bits() is taken while the image is ours alone, so it does not copy.
    constexpr std::size_t kPooledImages = 6;
    QImage image;
    std::uint8_t* bits = nullptr;
    for (QImage& pooled : m_images) {
        if (pooled.size() != size) {
            pooled = QImage();
        } else if (bits == nullptr && pooled.isDetached()) {
            // A detached image is held by the pool alone, so no earlier result can change under
            // its user. The order of these two lines matters: after the assignment the data has
            // two holders, and bits() would make a copy.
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
        // Taken before the image joins the pool, for the same reason as above. The pointer then
        // writes into the data that the pool and the returned image share.
        bits = image.bits();
        if (m_images.size() < kPooledImages)
            m_images.push_back(image);
    }
    std::uint8_t* out[4] = {bits, nullptr, nullptr, nullptr};
    const int outStrides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_pToImage, source, sourceStrides, 0, height, out, outStrides);
    return image;
}

// Uses a context of its own and no members, unlike the conversions above. A buffer longer than the
// picture needs is accepted, a shorter one gives a null image.
QImage FrameConverter::Yv12ToImage(const char* buffer, int sizeBytes, int width, int height)
{
    if (buffer == nullptr || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return QImage();
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    // Computed in 64 bits, so that the size check cannot overflow. The largest size let through,
    // 16384x16384, needs 402653184 bytes.
    const std::int64_t lumaBytes = static_cast<std::int64_t>(width) * height;
    const std::int64_t chromaBytes = static_cast<std::int64_t>(chromaWidth) * chromaHeight;
    if (sizeBytes < 0 || static_cast<std::int64_t>(sizeBytes) < lumaBytes + 2 * chromaBytes)
        return QImage();
    SwsContext* context = sws_getContext(width, height, AV_PIX_FMT_YUV420P, width, height,
                                         AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (context == nullptr)
        return QImage();
    const auto* base = reinterpret_cast<const std::uint8_t*>(buffer);
    // swscale expects U before V, so the two chroma planes of the buffer are swapped here. For a
    // 4x2 picture V starts at byte 8 and U at byte 10.
    const std::uint8_t* source[4]
        = {base, base + lumaBytes + chromaBytes, base + lumaBytes, nullptr};
    const int strides[4] = {width, chromaWidth, chromaWidth, 0};
    QImage image(width, height, QImage::Format_RGB32);
    // If the image could not be allocated the conversion is skipped, but the context is still
    // freed and the null image returned.
    if (!image.isNull()) {
        std::uint8_t* out[4] = {image.bits(), nullptr, nullptr, nullptr};
        const int outStrides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
        sws_scale(context, source, strides, 0, height, out, outStrides);
    }
    sws_freeContext(context);
    return image;
}

} // namespace framedeck
