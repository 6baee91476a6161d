// Small live tiles decode without loop filters: frames nothing refers to at half the picture
// or less, every frame of a short group of pictures at a quarter or less. Every frame the
// decoder does not mark as reduced is exact, and so is the next frame once an exact picture
// is wanted again (a snapshot, a large tile).
#include "Port.h"
#include "TestStream.h"
#include "VideoDecoder.h"

#include "framedeck/Framedeck.h"
#include "framedeck/FramedeckProbe.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QWidget>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <vector>

using namespace framedeck;
using namespace VanticTest;

namespace {

// One packet of the encoder, in the order it came out. Encode fills these, and DecodeAll and
// BareDecodeAll play the same units through two decoders whose results are compared by time stamp.
// With B-frames that order is not the display order, so pts identifies the picture and the
// position in the vector does not.
struct CodedUnit {
    std::vector<std::uint8_t> data;
    bool keyFrame = false;
    std::int64_t pts = 0; // frame index
};

// A textured picture moving under a low bit rate: the loop filter has work to do, and
// skipping it shows. With B-frames that nothing refers to (as some cameras send), or every
// frame a reference (I and P only, as the simulator and most cameras send).
std::vector<CodedUnit> Encode(int width, int height, int frameCount, int groupFrames,
                              int bFrames)
{
    std::vector<CodedUnit> units;
    av_log_set_level(AV_LOG_ERROR); // the encoder's statistics are of no interest here
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    // Without the encoder, or if it does not open, the result is empty, and the callers' size
    // checks stop the test.
    if (codec == nullptr)
        return units;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = AVRational{1, 25};
    context->framerate = AVRational{25, 1};
    // Equal maximum and minimum distances, with scene cut detection off below, put a key frame at
    // exactly every groupFrames frames. The tests compute group borders from that.
    context->gop_size = groupFrames;
    context->keyint_min = groupFrames;
    context->max_b_frames = bFrames;
    context->bit_rate = 150000;
    context->thread_count = 1;
    av_opt_set(context->priv_data, "preset", "veryfast", 0);
    // b-pyramid=none keeps B-frames from being references. The tests rely on it when they let only
    // B-frames differ. Both options must be set before the codec is opened.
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
    // Takes every packet that is ready. The encoder holds frames back, so one call may yield none
    // or several. The bytes are copied before the packet is unreferenced, which releases its data.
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
        // The encoder may still hold a reference to the previous picture's buffer. This gives the
        // frame a buffer of its own in that case, so drawing the next picture does not alter the
        // last one.
        av_frame_make_writable(frame);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A checkerboard of 8x8 cells that moves 3 pixels left and 1 up per frame. At the
                // top left corner frame 0 gives cell 0, and frame 3 gives (9 / 8 + 3 / 8) % 2 = 1.
                // With the noise, luma is 60 to 83 in one kind of cell and 180 to 203 in the
                // other.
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
    // A null frame tells the encoder that no more will come, so it releases the frames it still
    // holds. Without this the last units would be missing.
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
    // Rows are compared one at a time because linesize may include padding, which can differ
    // between the two frames and is not part of the picture. Chroma sizes round up: a width of 353
    // has 177 chroma samples. The layout is taken to be 8-bit planar 4:2:0.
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

// Decodes every unit; detailAt(i) gives the detail unit i is decoded with.
template <typename DetailAt>
std::map<std::uint64_t, DecodedFrame> DecodeAll(const std::vector<CodedUnit>& units,
                                                DetailAt detailAt)
{
    // A new decoder for each run, so no group length or reference picture carries over from an
    // earlier one.
    VideoDecoder decoder;
    std::deque<DecodedFrame> out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        streamformat::AccessUnit unit;
        unit.data = units[i].data;
        unit.keyFrame = units[i].keyFrame;
        // At 25 frames per second, 3600 ticks per frame make a clock of 90000 per second.
        // BareDecodeAll uses the same factor, so the keys of both maps match.
        unit.pts = static_cast<std::uint64_t>(units[i].pts) * 3600;
        // Set before each unit, because it applies to the unit decoded next. The index counts
        // units in coding order.
        decoder.SetDetail(detailAt(i));
        decoder.Decode(unit, 0, &out);
    }
    // Frames still held for reordering come out only here. Without it the counts would fall short
    // when there are B-frames.
    decoder.Drain(0, &out);
    // A map sorted by pts, so walking through it gives display order whatever order the units were
    // in.
    std::map<std::uint64_t, DecodedFrame> frames;
    for (DecodedFrame& frame : out)
        frames[frame.pts] = std::move(frame);
    return frames;
}

// Every unit through a bare libavcodec decoder that leaves out that much loop filter.
std::map<std::uint64_t, framedeck::FramePtr> BareDecodeAll(const std::vector<CodedUnit>& units,
                                                LoopFilterSkip skip)
{
    std::map<std::uint64_t, framedeck::FramePtr> frames;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->thread_count = 1;
    // All leaves out the filter of every frame, Unreferenced only that of frames no other frame
    // refers to, and anything else keeps the codec's default.
    context->skip_loop_filter = skip == LoopFilterSkip::All            ? AVDISCARD_ALL
                                : skip == LoopFilterSkip::Unreferenced ? AVDISCARD_NONREF
                                                                       : AVDISCARD_DEFAULT;
    if (avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return frames;
    }
    PacketPtr packet = AllocPacket();
    // Each frame is moved into the map, so a new one is allocated before the next receive. The
    // loop ends when the decoder wants more input or has been flushed.
    auto receive = [&] {
        for (framedeck::FramePtr frame = AllocFrame(); avcodec_receive_frame(context, frame.get()) == 0;
             frame = AllocFrame())
            frames[static_cast<std::uint64_t>(frame->best_effort_timestamp)] = std::move(frame);
    };
    for (const CodedUnit& unit : units) {
        // The data is copied into a packet from av_new_packet because libavcodec may read past the
        // end of its input, and this call allocates the padding it needs. The vector has none.
        av_new_packet(packet.get(), static_cast<int>(unit.data.size()));
        std::memcpy(packet->data, unit.data.data(), unit.data.size());
        packet->pts = unit.pts * 3600;
        packet->dts = packet->pts;
        avcodec_send_packet(context, packet.get());
        av_packet_unref(packet.get());
        receive();
    }
    avcodec_send_packet(context, nullptr);
    receive();
    avcodec_free_context(&context);
    return frames;
}

// Every picture a port's display callback hands out, by its time stamp.
struct HandedOut {
    std::mutex lock;
    std::map<int, std::vector<char>> pictures;
};
// The display callback gets a port number but no user pointer, so it finds its target through this
// map. The entries point to objects the test owns and must be erased before those go away.
std::mutex g_handedOutLock;
std::map<int, HandedOut*> g_handedOut; // by port

// Frames of a port that is not registered are ignored. The map lock is held until the copy is
// done, so an entry cannot be erased during a write. The picture lock is taken second, and nothing
// here takes the two in the other order.
void OnDisplay(int port, const char* buffer, int sizeBytes, int, int, int timeStampMs, int, int)
{
    std::lock_guard<std::mutex> guard(g_handedOutLock);
    auto it = g_handedOut.find(port);
    if (it == g_handedOut.end())
        return;
    std::lock_guard<std::mutex> pictureGuard(it->second->lock);
    it->second->pictures[timeStampMs].assign(buffer, buffer + sizeBytes);
}

void FeedRange(int port, const TestStream& stream, std::size_t from, std::size_t to)
{
    // The range is given in bytes from the start of the stream, header included. A refused block
    // is offered again after a pause: the condition never holds, so WaitUntil lasts its full 2 ms.
    for (std::size_t at = from; at < to;) {
        const std::size_t count = std::min<std::size_t>(8192, to - at);
        if (RNDR_InputData(port, stream.bytes.data() + at, static_cast<std::uint32_t>(count)))
            at += count;
        else
            WaitUntil([] { return false; }, 2);
    }
}

// Turns a frame index into the time stamp the callback reports, in milliseconds past the stream's
// base.
int TimeStamp(const TestStream& stream, int frame)
{
    return static_cast<int>(stream.frameTimesMs[static_cast<std::size_t>(frame)] - kStreamBaseMs);
}

} // namespace

TEST(ReducedDetail, ReferenceFramesStayExactAndEveryFrameNotMarkedReducedIsExact)
{
    const std::vector<CodedUnit> units = Encode(352, 288, 60, 25, 2);
    ASSERT_EQ(units.size(), 60u) << "libx264 is needed for this test";
    const auto exact = DecodeAll(units, [](std::size_t) { return Detail::Exact; });
    ASSERT_EQ(exact.size(), 60u);

    // Reduced detail switched on and off as a tile is resized, in runs of a few frames.
    const auto mixed = DecodeAll(units, [](std::size_t i) {
        // Units 0 to 6 are reduced, 7 to 13 exact, 14 to 20 reduced again, and so on. Runs of 7 do
        // not line up with groups of 25, so the switches fall at varying places in a group.
        return (i / 7) % 2 == 0 ? Detail::NoUnreferencedFilter : Detail::Exact;
    });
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
    // Without these two checks the loop would also pass if no frame was ever reduced, or if every
    // frame was marked as reduced.
    EXPECT_GT(differing, 0) << "the loop filter was never skipped";
    EXPECT_GT(unmarked, 0);
}

TEST(ReducedDetail, ShortGroupsSkipEveryLoopFilterAndAnExactPictureIsExactAtOnce)
{
    // Every frame a reference: skipping only unreferenced frames' filters would do nothing.
    constexpr int kFrames = 48;
    const std::vector<CodedUnit> shortGroups = Encode(352, 288, kFrames, 8, 0);
    // Just above the longest group the decoder leaves unfiltered, taken from its own constant so
    // that the case still holds when the limit changes.
    const int longGroup = static_cast<int>(VideoDecoder::kMaxUnfilteredGroupUnits) + 2;
    const std::vector<CodedUnit> longGroups = Encode(352, 288, kFrames, longGroup, 0);
    ASSERT_EQ(shortGroups.size(), static_cast<std::size_t>(kFrames))
        << "libx264 is needed for this test";
    ASSERT_EQ(longGroups.size(), static_cast<std::size_t>(kFrames));
    struct Case {
        const char* what;
        const std::vector<CodedUnit>* units;
        int exactFrom;        // units from here on want an exact picture (-1: none do)
        bool someFramesDiffer; // whether any loop filter was skipped
    };
    const Case cases[] = {
        // The first group's length is not known yet; the groups after it skip the filter.
        {"a small tile throughout", &shortGroups, -1, true},
        // Mid-group: the group so far is decoded again in full before unit 21.
        {"a snapshot or a larger tile mid-group", &shortGroups, 21, true},
        {"right after a key frame", &shortGroups, 17, true},
        // The drift would last too long: no filter is skipped, and there is nothing
        // unreferenced to skip.
        {"groups too long to leave unfiltered", &longGroups, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto exact = DecodeAll(*c.units, [](std::size_t) { return Detail::Exact; });
        // With exactFrom 21, units 0 to 20 are decoded without filter and 21 to 47 exactly. Unit
        // 21 is in the group that starts at 16, so five units, 16 to 20, need decoding again
        // first. With exactFrom 17 it is only the key frame 16.
        const auto small = DecodeAll(*c.units, [&](std::size_t i) {
            return c.exactFrom >= 0 && static_cast<int>(i) >= c.exactFrom ? Detail::Exact
                                                                          : Detail::NoFilter;
        });
        ASSERT_EQ(exact.size(), static_cast<std::size_t>(kFrames));
        ASSERT_EQ(small.size(), static_cast<std::size_t>(kFrames));
        int differing = 0;
        int index = 0;
        for (const auto& [pts, frame] : small) {
            const bool same = SamePicture(frame.frame.get(), exact.at(pts).frame.get());
            differing += same ? 0 : 1;
            if (!frame.reducedDetail) {
                EXPECT_TRUE(same) << "a frame not marked reduced differs, frame " << index;
            }
            // Every frame here refers to earlier ones, so keeping the filter from this unit on
            // would not be enough: the references before it in the group are already inexact. The
            // display index can be compared with a unit index because these streams have no
            // B-frames.
            if (c.exactFrom >= 0 && index >= c.exactFrom) {
                EXPECT_FALSE(frame.reducedDetail) << "frame " << index;
                EXPECT_TRUE(same) << "frame " << index;
            }
            if (index < 8) {
                EXPECT_TRUE(same) << "the first group skipped its filter, frame " << index;
            }
            ++index;
        }
        // Checked in both directions: the short groups must show skipped filters, and the long
        // groups must show none at all.
        EXPECT_EQ(differing > 0, c.someFramesDiffer) << differing << " frames differ";
    }
}

// The benchmarks give their yardsticks the loop filter the live decoder leaves out once it
// has seen a whole group: that rule and the decoder must agree frame for frame.
TEST(ReducedDetail, TheSettledSkipRuleIsWhatTheDecoderLeavesOutAfterItsFirstGroup)
{
    constexpr int kFrames = 48;
    constexpr int kShortGroup = 8;
    const int longGroup = static_cast<int>(VideoDecoder::kMaxUnfilteredGroupUnits) + 2;
    const std::vector<CodedUnit> shortGroups = Encode(352, 288, kFrames, kShortGroup, 0);
    const std::vector<CodedUnit> longGroups = Encode(352, 288, kFrames, longGroup, 0);
    const std::vector<CodedUnit> withBFrames = Encode(352, 288, kFrames, kShortGroup, 2);
    ASSERT_EQ(shortGroups.size(), static_cast<std::size_t>(kFrames))
        << "libx264 is needed for this test";
    struct Case {
        const char* what;
        const std::vector<CodedUnit>* units;
        int groupFrames;
        Detail detail;
        LoopFilterSkip skip;
    };
    const Case cases[] = {
        {"quarter tile, short groups", &shortGroups, kShortGroup, Detail::NoFilter,
         LoopFilterSkip::All},
        {"quarter tile, long groups", &longGroups, longGroup, Detail::NoFilter,
         LoopFilterSkip::Unreferenced},
        {"half tile, B-frames", &withBFrames, kShortGroup, Detail::NoUnreferencedFilter,
         LoopFilterSkip::Unreferenced},
        {"quarter tile, short groups with B-frames", &withBFrames, kShortGroup,
         Detail::NoFilter, LoopFilterSkip::All},
        {"whole picture", &shortGroups, kShortGroup, Detail::Exact, LoopFilterSkip::None},
    };
    // The rule is checked twice: against the expected value, and by decoding. The bare decoder
    // gets the rule's answer as its setting, so a rule that disagrees with the live decoder shows
    // up as differing pictures.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoopFilterSkip skip = VideoDecoder::SettledLoopFilterSkip(
            c.detail, static_cast<std::uint64_t>(c.groupFrames));
        EXPECT_EQ(skip, c.skip);
        const auto live = DecodeAll(*c.units, [&](std::size_t) { return c.detail; });
        const auto bare = BareDecodeAll(*c.units, skip);
        ASSERT_EQ(live.size(), static_cast<std::size_t>(kFrames));
        ASSERT_EQ(bare.size(), static_cast<std::size_t>(kFrames));
        int index = 0;
        // For groups of 8 the comparison starts at frame 8. The bare decoder skips filters from
        // the first frame on, while the live one still filters its first group, so the two are
        // expected to agree only from the next key frame.
        for (const auto& [pts, frame] : live) {
            // The first group's length is not known to the decoder yet.
            if (index++ >= c.groupFrames) {
                EXPECT_TRUE(SamePicture(frame.frame.get(), bare.at(pts).get()))
                    << "frame " << index - 1;
            }
        }
    }
    // 480x270 is exactly a quarter of each side. A group of 25 may lose every filter, while 50 is
    // too long, and a length of 0 is treated the same way as 50. 640x360 is a third of each side,
    // so only unreferenced frames lose theirs. 1918x1078 is above half and keeps them all.
    EXPECT_EQ(LiveLoopFilterSkip(1920, 1080, 480, 270, 25), LoopFilterSkip::All);
    EXPECT_EQ(LiveLoopFilterSkip(1920, 1080, 480, 270, 50), LoopFilterSkip::Unreferenced);
    EXPECT_EQ(LiveLoopFilterSkip(1920, 1080, 480, 270, 0), LoopFilterSkip::Unreferenced);
    EXPECT_EQ(LiveLoopFilterSkip(1920, 1080, 640, 360, 25), LoopFilterSkip::Unreferenced);
    EXPECT_EQ(LiveLoopFilterSkip(1920, 1080, 1918, 1078, 25), LoopFilterSkip::None);
}

TEST(ReducedDetail, OnlyLiveTilesFarBelowThePictureWithNoOneWantingTheWholePicture)
{
    const QSize picture(1920, 1080);
    // target is the size of the tile on screen, and shown is the part of the picture displayed in
    // it. When zoomed, shown is smaller than the whole picture, and the ratio is taken from it.
    struct Case {
        const char* what;
        bool live;
        bool wholePictureWanted;
        QSize target;
        QSize shown;
        Detail detail;
    };
    // Both sides must be within the limit, and the limit itself counts as within. 481 * 4 = 1924
    // exceeds 1920, so one pixel more loses the quarter rule, and 961 * 2 = 1922 does the same for
    // the half. In the zoomed cases 480 of 640 is three quarters, hence exact, while 480 of 960 is
    // just half.
    const Case cases[] = {
        {"a quarter of each side", true, false, QSize(480, 270), picture, Detail::NoFilter},
        {"smaller still", true, false, QSize(320, 180), picture, Detail::NoFilter},
        {"a pixel wider than a quarter", true, false, QSize(481, 270), picture,
         Detail::NoUnreferencedFilter},
        {"a pixel taller than a quarter", true, false, QSize(480, 271), picture,
         Detail::NoUnreferencedFilter},
        {"half of each side", true, false, QSize(960, 540), picture,
         Detail::NoUnreferencedFilter},
        {"a pixel wider than half", true, false, QSize(961, 540), picture, Detail::Exact},
        {"a pixel taller than half", true, false, QSize(960, 541), picture, Detail::Exact},
        {"large tile", true, false, QSize(1920, 1080), picture, Detail::Exact},
        {"snapshot waiting", true, true, QSize(480, 270), picture, Detail::Exact},
        {"playback", false, false, QSize(480, 270), picture, Detail::Exact},
        {"not shown", true, false, QSize(), picture, Detail::Exact},
        {"no frame yet", true, false, QSize(480, 270), QSize(), Detail::Exact},
        {"zoomed into a small region", true, false, QSize(480, 270), QSize(640, 360),
         Detail::Exact},
        {"zoomed into a half-size region", true, false, QSize(480, 270), QSize(960, 540),
         Detail::NoUnreferencedFilter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Port::DetailFor(c.live, c.wholePictureWanted, c.target, c.shown), c.detail)
            << c.what;
}

TEST(ReducedDetail, ASnapshotOfAQuarterSizeTileGetsTheExactPictureAtTheNextFrame)
{
    constexpr int kFrames = 40;
    constexpr int kSnapshotAt = 21; // mid-group: key frames every 8
    const TestStream stream = MakeTestStream(704, 576, kFrames, 8);
    ASSERT_EQ(stream.frameOffsets.size(), static_cast<std::size_t>(kFrames));
    HandedOut exact;
    HandedOut tile;
    int exactPort = -1;
    int tilePort = -1;
    ASSERT_TRUE(RNDR_GetPort(&exactPort));
    ASSERT_TRUE(RNDR_GetPort(&tilePort));
    {
        // Registered before either port gets its callback, because pictures from an unknown port
        // are thrown away.
        std::lock_guard<std::mutex> guard(g_handedOutLock);
        g_handedOut[exactPort] = &exact;
        g_handedOut[tilePort] = &tile;
    }
    auto count = [](HandedOut& handedOut) {
        std::lock_guard<std::mutex> guard(handedOut.lock);
        return handedOut.pictures.size();
    };

    // What the camera's encoder saw: a port wanting whole pictures throughout.
    ASSERT_TRUE(RNDR_SetDisplayCallBack(exactPort, &OnDisplay));
    ASSERT_TRUE(RNDR_OpenStream(exactPort, stream.bytes.data(), streamformat::kHeaderSize,
                                1 << 22));
    ASSERT_TRUE(RNDR_Play(exactPort, 0));
    // The reference port is fed and waited for to the end before the tile starts, so each picture
    // of the tile has its counterpart ready.
    FeedRange(exactPort, stream, streamformat::kHeaderSize, stream.bytes.size());
    ASSERT_TRUE(WaitUntil([&] { return count(exact) == static_cast<std::size_t>(kFrames); }));

    // A tile a quarter of the picture's size until a snapshot is asked for.
    QWidget window;
    // 704 / 4 by 576 / 4, right at the limit for leaving out every filter. A larger window would
    // be decoded with more detail and would not test the return to the exact picture.
    window.resize(176, 144);
    window.show();
    ASSERT_TRUE(RNDR_OpenStream(tilePort, stream.bytes.data(), streamformat::kHeaderSize,
                                1 << 22));
    ASSERT_TRUE(RNDR_Play(tilePort, window.winId()));
    // Stops at the first byte of frame 21, so frames 0 to 20 go in while nobody has asked for a
    // whole picture.
    FeedRange(tilePort, stream, streamformat::kHeaderSize,
              stream.frameOffsets[static_cast<std::size_t>(kSnapshotAt)]);
    // Every unit fed is decoded and shown before the display callback is set.
    const std::uint32_t beforeSnapshot
        = RNDR_PackTime(stream.frameTimesMs[static_cast<std::size_t>(kSnapshotAt - 1)]);
    ASSERT_TRUE(WaitUntil([&] { return RNDR_GetSpecialData(tilePort) == beforeSnapshot; }));
    // From here on the callback wants whole pictures, which ends the reduced detail although the
    // window keeps its size.
    ASSERT_TRUE(RNDR_SetDisplayCallBack(tilePort, &OnDisplay));
    FeedRange(tilePort, stream, stream.frameOffsets[static_cast<std::size_t>(kSnapshotAt)],
              stream.bytes.size());
    const int last = TimeStamp(stream, kFrames - 1);
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> guard(tile.lock);
        return tile.pictures.count(last) > 0;
    }));

    // The ports go first, while the window and both HandedOut objects still exist. Once the
    // entries are erased OnDisplay cannot reach those objects, so the checks below read them
    // without their locks.
    EXPECT_TRUE(RNDR_FreePort(tilePort));
    EXPECT_TRUE(RNDR_FreePort(exactPort));
    {
        std::lock_guard<std::mutex> guard(g_handedOutLock);
        g_handedOut.erase(exactPort);
        g_handedOut.erase(tilePort);
    }
    // Key frames are at 0, 8, 16 and 24. Handing out frame 21 shows that the decoder restored the
    // exact picture within the group and did not wait for frame 24.
    EXPECT_EQ(tile.pictures.count(TimeStamp(stream, kSnapshotAt)), 1u)
        << "the snapshot waited for the next key frame";
    // Compared byte for byte with the reference port. The tile need not have handed out every
    // frame, but each one it did must exist there under the same time stamp, which is checked
    // before the lookup.
    for (const auto& [timeStampMs, picture] : tile.pictures) {
        ASSERT_EQ(exact.pictures.count(timeStampMs), 1u);
        EXPECT_TRUE(picture == exact.pictures.at(timeStampMs))
            << "the picture at " << timeStampMs << " ms is not the exact one";
    }
}
