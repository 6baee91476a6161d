// Small live tiles decode frames nothing refers to without their loop filter; everything else
// stays exact: reference frames always, every frame a snapshot or a large tile gets, and
// every frame the decoder does not mark as reduced.
#include "Port.h"
#include "VideoDecoder.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <cstring>
#include <map>
#include <random>
#include <vector>

using namespace framedeck;

namespace {

struct CodedUnit {
    std::vector<std::uint8_t> data;
    bool keyFrame = false;
    std::int64_t pts = 0; // frame index
};

// A textured picture moving under a low bit rate, coded with B-frames that nothing refers
// to (as some cameras send): the loop filter has work to do, and skipping it shows.
std::vector<CodedUnit> EncodeWithUnreferencedBFrames(int width, int height, int frameCount)
{
    std::vector<CodedUnit> units;
    av_log_set_level(AV_LOG_ERROR); // the encoder's statistics are of no interest here
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr)
        return units;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = AVRational{1, 25};
    context->framerate = AVRational{25, 1};
    context->gop_size = 25;
    context->max_b_frames = 2;
    context->bit_rate = 150000;
    context->thread_count = 1;
    av_opt_set(context->priv_data, "preset", "veryfast", 0);
    av_opt_set(context->priv_data, "x264-params", "b-pyramid=none:scenecut=0", 0);
    if (avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return units;
    }
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    std::mt19937 random(7);
    auto receive = [&] {
        while (avcodec_receive_packet(context, packet) == 0) {
            CodedUnit unit;
            unit.data.assign(packet->data, packet->data + packet->size);
            unit.keyFrame = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            unit.pts = packet->pts;
            units.push_back(std::move(unit));
            av_packet_unref(packet);
        }
    };
    for (int i = 0; i < frameCount; ++i) {
        av_frame_make_writable(frame);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int cell = (((x + 3 * i) / 8) + ((y + i) / 8)) % 2;
                frame->data[0][y * frame->linesize[0] + x]
                    = static_cast<std::uint8_t>(60 + cell * 120 + random() % 24);
            }
        }
        for (int plane = 1; plane < 3; ++plane) {
            for (int y = 0; y < height / 2; ++y)
                std::memset(frame->data[plane] + y * frame->linesize[plane],
                            plane == 1 ? 90 + y % 64 : 160 - y % 48, width / 2);
        }
        frame->pts = i;
        avcodec_send_frame(context, frame);
        receive();
    }
    avcodec_send_frame(context, nullptr);
    receive();
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return units;
}

bool SamePicture(const AVFrame* a, const AVFrame* b)
{
    if (a->width != b->width || a->height != b->height)
        return false;
    for (int plane = 0; plane < 3; ++plane) {
        const int width = plane == 0 ? a->width : (a->width + 1) / 2;
        const int height = plane == 0 ? a->height : (a->height + 1) / 2;
        for (int y = 0; y < height; ++y) {
            if (std::memcmp(a->data[plane] + y * a->linesize[plane],
                            b->data[plane] + y * b->linesize[plane],
                            static_cast<std::size_t>(width))
                != 0)
                return false;
        }
    }
    return true;
}

// Decodes every unit; reducedAt(i) says whether unit i is decoded with reduced detail.
template <typename ReducedAt>
std::map<std::uint64_t, DecodedFrame> DecodeAll(const std::vector<CodedUnit>& units,
                                                ReducedAt reducedAt)
{
    VideoDecoder decoder;
    std::deque<DecodedFrame> out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        streamformat::AccessUnit unit;
        unit.data = units[i].data;
        unit.keyFrame = units[i].keyFrame;
        unit.pts = static_cast<std::uint64_t>(units[i].pts) * 3600;
        decoder.SetReducedDetail(reducedAt(i));
        decoder.Decode(unit, 0, &out);
    }
    decoder.Drain(0, &out);
    std::map<std::uint64_t, DecodedFrame> frames;
    for (DecodedFrame& frame : out)
        frames[frame.pts] = std::move(frame);
    return frames;
}

} // namespace

TEST(ReducedDetail, ReferenceFramesStayExactAndEveryFrameNotMarkedReducedIsExact)
{
    const std::vector<CodedUnit> units = EncodeWithUnreferencedBFrames(352, 288, 60);
    ASSERT_EQ(units.size(), 60u) << "libx264 is needed for this test";
    const auto exact = DecodeAll(units, [](std::size_t) { return false; });
    ASSERT_EQ(exact.size(), 60u);

    // Reduced detail switched on and off as a tile is resized, in runs of a few frames.
    const auto mixed = DecodeAll(units, [](std::size_t i) { return (i / 7) % 2 == 0; });
    ASSERT_EQ(mixed.size(), 60u);
    int differing = 0;
    int unmarked = 0;
    for (const auto& [pts, frame] : mixed) {
        const AVFrame* reference = exact.at(pts).frame.get();
        EXPECT_FALSE(exact.at(pts).reducedDetail);
        const bool same = SamePicture(frame.frame.get(), reference);
        if (reference->pict_type != AV_PICTURE_TYPE_B) {
            EXPECT_TRUE(same) << "a reference frame differs, pts " << pts;
        }
        if (!frame.reducedDetail) {
            ++unmarked;
            EXPECT_TRUE(same) << "a frame not marked reduced differs, pts " << pts;
        }
        differing += same ? 0 : 1;
    }
    EXPECT_GT(differing, 0) << "the loop filter was never skipped";
    EXPECT_GT(unmarked, 0);
}

TEST(ReducedDetail, OnlyLiveTilesOfAQuarterOrLessWithNoOneWantingTheWholePicture)
{
    const QSize picture(1920, 1080);
    struct Case {
        const char* what;
        bool live;
        bool wholePictureWanted;
        QSize target;
        QSize shown;
        bool fits;
    };
    const Case cases[] = {
        {"sixteenth tile", true, false, QSize(480, 270), picture, true},
        {"exactly a quarter", true, false, QSize(960, 540), picture, true},
        {"a pixel wider than half", true, false, QSize(961, 540), picture, false},
        {"a pixel taller than half", true, false, QSize(960, 541), picture, false},
        {"large tile", true, false, QSize(1920, 1080), picture, false},
        {"snapshot waiting", true, true, QSize(480, 270), picture, false},
        {"playback", false, false, QSize(480, 270), picture, false},
        {"not shown", true, false, QSize(), picture, false},
        {"no frame yet", true, false, QSize(480, 270), QSize(), false},
        {"zoomed into a small region", true, false, QSize(480, 270), QSize(640, 360), false},
        {"zoomed into a large region", true, false, QSize(480, 270), QSize(960, 540), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Port::ReducedDetailFits(c.live, c.wholePictureWanted, c.target, c.shown),
                  c.fits)
            << c.what;
}
