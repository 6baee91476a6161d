// The decoding thread's picture conversion for the render target: small tiles are sampled
// down, zoomed regions shown at any size, and images handed out are written again only once
// no one holds them.
#include "FrameConverter.h"
#include "PlaneResampler.h"
#include "TileDownscaler.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace framedeck;

namespace {

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// Stripes and ramps in luma and chroma, so a misplaced line or plane shows.
FramePtr MakeFrame(int width, int height, int seed)
{
    FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            frame->data[0][y * frame->linesize[0] + x]
                = static_cast<std::uint8_t>(16 + ((x + seed) * 200 / width + (y / 64) * 20) % 220);
    }
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            frame->data[1][y * frame->linesize[1] + x] = static_cast<std::uint8_t>(64 + y * 128 / height);
            frame->data[2][y * frame->linesize[2] + x] = static_cast<std::uint8_t>(192 - x * 128 / width);
        }
    }
    return frame;
}

QImage ScaleEveryLine(const AVFrame* frame, const QSize& size)
{
    SwsContext* context = sws_getContext(frame->width, frame->height, AV_PIX_FMT_YUV420P,
                                         size.width(), size.height(), AV_PIX_FMT_BGRA,
                                         SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    QImage image(size, QImage::Format_RGB32);
    std::uint8_t* out[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int outStrides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(context, frame->data, frame->linesize, 0, frame->height, out, outStrides);
    sws_freeContext(context);
    return image;
}

double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

TEST(FrameConverter, SmallTilesLookLikeTheWholePictureScaled)
{
    const FramePtr frame = MakeFrame(1920, 1080, 0);
    FrameConverter converter;
    // Sampled down (half or less, odd sizes too) and scaled from every pixel (larger).
    for (const QSize size : {QSize(480, 270), QSize(478, 268), QSize(301, 171), QSize(960, 540),
                             QSize(1280, 720)}) {
        const QImage tile = converter.ToImage(frame.get(), nullptr, size);
        ASSERT_EQ(tile.size(), size);
        EXPECT_LT(MeanDifference(tile, ScaleEveryLine(frame.get(), size)), 3.0)
            << size.width() << "x" << size.height();
    }
}

TEST(FrameConverter, SmallTilesTakeTheRoundedMeanOfTheFourSamplesAtEachCentre)
{
    // Tiles of a half and a quarter (read 32 pixels at a time), widths that leave a tail,
    // a third and sizes whose columns are not evenly spaced (their means picked from windows),
    // and a region away from the corner.
    const struct
    {
        QSize source;
        QRect region;
        QSize size;
    } cases[] = {{{1920, 1080}, {0, 0, 1920, 1080}, {480, 270}},
                 {{1920, 1080}, {0, 0, 1920, 1080}, {960, 540}},
                 {{1920, 1080}, {0, 0, 1920, 1080}, {478, 268}},
                 {{1920, 1080}, {0, 0, 1920, 1080}, {640, 360}},
                 {{1920, 1080}, {0, 0, 1920, 1080}, {423, 228}},
                 {{704, 576}, {0, 0, 704, 576}, {17, 9}},
                 {{800, 400}, {0, 0, 800, 400}, {200, 100}},
                 {{704, 576}, {0, 0, 704, 576}, {352, 288}},
                 {{1920, 1080}, {64, 36, 1792, 1008}, {448, 252}},
                 {{1920, 1080}, {2, 2, 1600, 900}, {301, 171}}};
    std::srand(5);
    for (const auto& item : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 at %3x%4")
                         .arg(item.region.width())
                         .arg(item.region.height())
                         .arg(item.size.width())
                         .arg(item.size.height())
                         .toStdString());
        FramePtr frame = MakeFrame(item.source.width(), item.source.height(), 0);
        for (int plane = 0; plane < 3; ++plane) {
            const int shift = plane == 0 ? 0 : 1;
            for (int y = 0; y < item.source.height() >> shift; ++y) {
                for (int x = 0; x < item.source.width() >> shift; ++x)
                    frame->data[plane][y * frame->linesize[plane] + x]
                        = static_cast<std::uint8_t>(std::rand() % 256);
            }
        }
        FramePtr tile(av_frame_alloc());
        tile->format = AV_PIX_FMT_YUV420P;
        tile->width = item.size.width();
        tile->height = item.size.height();
        ASSERT_EQ(av_frame_get_buffer(tile.get(), 0), 0);
        TileDownscaler downscaler;
        ASSERT_TRUE(TileDownscaler::Serves(item.region.width(), item.region.height(), item.size));
        downscaler.Sample(frame.get(), item.region.left(), item.region.top(),
                          item.region.width(), item.region.height(), item.size, tile->data,
                          tile->linesize);
        int wrong = 0;
        for (int plane = 0; plane < 3; ++plane) {
            const int shift = plane == 0 ? 0 : 1;
            const int planeWidth = item.source.width() >> shift;
            const int planeHeight = item.source.height() >> shift;
            const int outWidth = (item.size.width() + shift) >> shift;
            const int outHeight = (item.size.height() + shift) >> shift;
            // The first of the two samples nearest the centre of output i.
            auto pair = [](int start, int length, int count, int limit, int i) {
                const double centre = start + (i + 0.5) * length / count - 0.5;
                return std::clamp(static_cast<int>(std::floor(centre)), 0, limit - 2);
            };
            const int left = item.region.left() >> shift;
            const int top = item.region.top() >> shift;
            const int length = std::min((item.region.width() + shift) >> shift, planeWidth - left);
            const int height = std::min((item.region.height() + shift) >> shift, planeHeight - top);
            for (int y = 0; y < outHeight; ++y) {
                const int row = pair(top, height, outHeight, planeHeight, y);
                const std::uint8_t* upper = frame->data[plane] + row * frame->linesize[plane];
                const std::uint8_t* lower = upper + frame->linesize[plane];
                for (int x = 0; x < outWidth; ++x) {
                    const int at = pair(left, length, outWidth, planeWidth, x);
                    const int mean = (upper[at] + upper[at + 1] + lower[at] + lower[at + 1] + 2) / 4;
                    if (tile->data[plane][y * tile->linesize[plane] + x] != mean)
                        ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(FrameConverter, AZoomedRegionShowsThatRegionAtAnySize)
{
    const FramePtr frame = MakeFrame(1920, 1080, 0);
    // The region cut out by hand, as the expected picture.
    const RNDR_RECT region{640, 360, 1600, 900};
    FramePtr cut(av_frame_alloc());
    cut->format = AV_PIX_FMT_YUV420P;
    cut->width = region.right - region.left;
    cut->height = region.bottom - region.top;
    ASSERT_EQ(av_frame_get_buffer(cut.get(), 0), 0);
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        for (int y = 0; y < cut->height >> shift; ++y)
            std::memcpy(cut->data[plane] + y * cut->linesize[plane],
                        frame->data[plane] + ((region.top >> shift) + y) * frame->linesize[plane]
                            + (region.left >> shift),
                        static_cast<std::size_t>(cut->width >> shift));
    }
    FrameConverter converter;
    for (const QSize size : {QSize(240, 135), QSize(480, 270), QSize(960, 540)}) {
        const QImage shown = converter.ToImage(frame.get(), &region, size);
        ASSERT_EQ(shown.size(), size);
        EXPECT_LT(MeanDifference(shown, ScaleEveryLine(cut.get(), size)), 3.0)
            << size.width() << "x" << size.height();
    }
}

TEST(FrameConverter, AnImageStillHeldIsNotOverwrittenByTheNextFrame)
{
    const FramePtr first = MakeFrame(704, 576, 0);
    const FramePtr second = MakeFrame(704, 576, 300);
    FrameConverter converter;
    const QSize size(352, 288);
    const QImage held = converter.ToImage(first.get(), nullptr, size);
    const QImage heldCopy = held.copy();
    for (int i = 0; i < 8; ++i) {
        const QImage next = converter.ToImage(second.get(), nullptr, size);
        EXPECT_LT(MeanDifference(next, ScaleEveryLine(second.get(), size)), 3.0);
    }
    EXPECT_EQ(held, heldCopy);
}

TEST(FrameConverter, WholePicturesConvertWithTheVideoRangeColoursToTheLastColumn)
{
    // Whole vector blocks, a row's tail after them (the scaler's own vector code leaves
    // such tails unwritten), and a picture narrower than one block; every sample value, so
    // the sums saturate where they must.
    const QSize sizes[] = {QSize(1920, 1080), QSize(70, 34), QSize(22, 6)};
    std::srand(11);
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        FramePtr frame = MakeFrame(size.width(), size.height(), 0);
        for (int plane = 0; plane < 3; ++plane) {
            const int width = plane == 0 ? size.width() : size.width() / 2;
            const int height = plane == 0 ? size.height() : size.height() / 2;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    frame->data[plane][y * frame->linesize[plane] + x]
                        = static_cast<std::uint8_t>(std::rand() % 256);
            }
        }
        FrameConverter converter;
        const QImage image = converter.ToImage(frame.get(), nullptr, size);
        ASSERT_EQ(image.size(), size);
        int worst = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // BT.601 video range; each chroma sample serves two pixels of two rows.
                const double luma = 1.164383 * (frame->data[0][y * frame->linesize[0] + x] - 16);
                const double u = frame->data[1][y / 2 * frame->linesize[1] + x / 2] - 128;
                const double v = frame->data[2][y / 2 * frame->linesize[2] + x / 2] - 128;
                auto channel = [](double value) {
                    return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
                };
                const QRgb p = image.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - channel(luma + 1.596027 * v)),
                                  std::abs(qGreen(p)
                                           - channel(luma - 0.391762 * u - 0.812968 * v)),
                                  std::abs(qBlue(p) - channel(luma + 2.017232 * u))});
            }
        }
        EXPECT_LE(worst, 1);
    }
}

TEST(FrameConverter, APartConvertsAsInTheWholePictureWhereverItStartsAndLands)
{
    // Parts of a picture (a paint's region) starting on odd and even columns, written at
    // every alignment of the output (a tile's place in the backing store), rows a multiple
    // of 32 bytes apart or not: the same pixels as the whole picture has there.
    const QSize size(1920, 1080);
    const FramePtr frame = MakeFrame(size.width(), size.height(), 3);
    FrameConverter converter;
    const Picture picture = converter.ToPicture(frame.get(), nullptr, size);
    ASSERT_FALSE(picture.IsImage());
    const QImage whole = picture.ToImage();
    const QRect parts[] = {QRect(0, 0, 1920, 1080), QRect(1, 1, 1919, 7), QRect(483, 270, 478, 9),
                           QRect(6, 3, 64, 4), QRect(17, 0, 100, 2), QRect(0, 5, 30, 3)};
    for (const QRect& part : parts) {
        for (const int strideExtra : {0, 4, 32}) {
            for (int shift = 0; shift < 8; ++shift) {
                const int stride = 4 * part.width() + strideExtra;
                std::vector<std::uint8_t> storage(static_cast<std::size_t>(stride) * part.height()
                                                  + 128);
                const auto base = reinterpret_cast<std::uintptr_t>(storage.data());
                std::uint8_t* out = storage.data() + (64 - base % 64) % 64 + 4 * shift;
                picture.Convert(part, out, stride);
                int wrong = 0;
                for (int y = 0; y < part.height(); ++y) {
                    if (std::memcmp(out + static_cast<std::size_t>(y) * stride,
                                    whole.constScanLine(part.top() + y) + 4 * part.left(),
                                    static_cast<std::size_t>(part.width()) * 4)
                        != 0)
                        ++wrong;
                }
                EXPECT_EQ(wrong, 0) << part.left() << "," << part.top() << " " << part.width()
                                    << "x" << part.height() << " stride " << stride << " shift "
                                    << shift;
            }
        }
    }
}

TEST(FrameConverter, APictureAFewPixelsLargerIsCutAroundItsCentreAndHeldPlanesStay)
{
    const FramePtr frame = MakeFrame(704, 576, 0);
    FrameConverter converter;
    const QImage whole = converter.ToImage(frame.get(), nullptr, QSize(704, 576));
    const Picture cut = converter.ToPicture(frame.get(), nullptr, QSize(700, 572));
    ASSERT_FALSE(cut.IsImage());
    EXPECT_EQ(cut.ToImage(), whole.copy(2, 2, 700, 572));

    // Planes of a picture still held are not written by the pictures after it, whichever
    // way they were made (sampled down, scaled).
    const FramePtr other = MakeFrame(704, 576, 300);
    for (const QSize size : {QSize(352, 288), QSize(500, 400)}) {
        const Picture held = converter.ToPicture(frame.get(), nullptr, size);
        const QImage heldImage = held.ToImage();
        for (int i = 0; i < 8; ++i)
            converter.ToPicture(other.get(), nullptr, size);
        EXPECT_EQ(held.ToImage(), heldImage) << size.width();
    }
}

TEST(FrameConverter, PicturesShrunkByLessThanHalfLookLikeTheWholePictureScaled)
{
    // Between half and whole sizes in either direction, the split screens' tiles of sub
    // streams among them; sizes odd and even.
    const struct
    {
        QSize source;
        QSize size;
    } cases[] = {{{704, 576}, {423, 253}}, {{704, 576}, {422, 227}}, {{1920, 1080}, {1698, 1018}},
                 {{1920, 1080}, {1279, 719}}, {{704, 576}, {700, 300}}, {{352, 288}, {170, 287}}};
    for (const auto& item : cases) {
        const FramePtr frame = MakeFrame(item.source.width(), item.source.height(), 7);
        FrameConverter converter;
        const Picture picture = converter.ToPicture(frame.get(), nullptr, item.size);
        ASSERT_EQ(picture.Size(), item.size);
        EXPECT_FALSE(picture.IsImage());
        EXPECT_LT(MeanDifference(picture.ToImage(), ScaleEveryLine(frame.get(), item.size)), 3.0)
            << item.size.width() << "x" << item.size.height();
    }
}

TEST(FrameConverter, ResamplingTapsStayInsideThePlaneAndBlendByDistance)
{
    // 10 samples onto 7: each output's two samples are the ones either side of its centre.
    const PlaneResampler::Taps taps = PlaneResampler::MakeTaps(0, 10, 7, 10);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_GE(taps.first[i], 0);
        EXPECT_LE(taps.first[i], 8);
        const double centre = (static_cast<double>(i) + 0.5) * 10.0 / 7.0 - 0.5;
        EXPECT_NEAR(taps.first[i] + taps.weight[i] / 64.0, centre, 1.0 / 64.0) << i;
    }
    // Half or less: the mean of the pair at the centre, as small tiles take.
    const PlaneResampler::Taps half = PlaneResampler::MakeTaps(0, 10, 5, 10);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(half.first[i], static_cast<int>(2 * i));
        EXPECT_EQ(half.weight[i], 32);
    }
    // A crop at the plane's end never reads past it.
    const PlaneResampler::Taps edge = PlaneResampler::MakeTaps(90, 10, 9, 100);
    EXPECT_LE(edge.first.back(), 98);
}
