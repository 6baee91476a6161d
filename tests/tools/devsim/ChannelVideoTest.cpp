// The simulated channels' video: each channel its own loop with its label burned in, encoded
// once, kept in the state folder and sent as it was encoded, live and from recordings.
#include "devsim/CSimulator.h"
#include "streamformat/StreamParser.h"

#include "support/TestEnvironment.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRect>
#include <QTemporaryDir>

#include <map>
#include <mutex>
#include <vector>

namespace {

// Two channels with identical sizes, rate and one-second loop, so a difference between their key
// frames can come only from the names "Gate" and "Yard". One recorded day lets the tests play back
// yesterday as well as watch live.
const char* const kSite = R"({
    "frameRate": 25, "loopSeconds": 1,
    "devices": [
        {"name": "DVR-V", "role": "dvr", "serial": "VIDEO0001",
         "users": [{"name": "admin", "password": "12345"}],
         "analogChannels": ["Gate", "Yard"], "mainSize": [192, 144], "subSize": [96, 72],
         "recording": {"days": 1, "fileSeconds": 3600}}
    ]
})";

// The first key frame a stream delivers, as an access unit.
class KeyFrameTap
{
public:
    // The user pointer is the tap the test passed when it opened the stream. Callbacks can arrive
    // while the test polls KeyFrame(), so both sides take the lock.
    static void OnData(std::int32_t, std::uint32_t type, std::uint8_t* data, std::uint32_t size,
                       void* user)
    {
        auto* self = static_cast<KeyFrameTap*>(user);
        std::lock_guard<std::mutex> lock(self->m_lock);
        // The system header is not fed to the parser. Once a key frame is held, all later data is
        // dropped, so the result stays the same frame however long the stream runs on.
        if (type == DLK_SYSHEAD || !self->m_keyFrame.empty())
            return;
        // The parser is a member because it has to carry a partial unit from one call to the next:
        // a block of data need not end where an access unit ends.
        self->m_parser.Input(data, size);
        streamformat::AccessUnit unit;
        while (self->m_parser.Next(&unit)) {
            if (unit.kind == streamformat::AccessUnit::Video && unit.keyFrame) {
                self->m_keyFrame = unit.data;
                break;
            }
        }
    }
    // Returns a copy made under the lock; an empty vector means no key frame has arrived yet,
    // which is what the waiting loops test for.
    std::vector<std::uint8_t> KeyFrame()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_keyFrame;
    }

private:
    std::mutex m_lock;
    streamformat::StreamParser m_parser;
    std::vector<std::uint8_t> m_keyFrame;
};

// Runs a simulator on a temporary state folder that lasts for the whole test, so a second Start()
// within one test finds the video files the first run left there.
class ChannelVideoTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(DLK_Init()); }
    void TearDown() override
    {
        m_simulator.Stop();
        DLK_Cleanup();
    }

    // May be called again in the same test: it stops the running simulator, starts a new one on
    // the same state folder and replaces m_user. The old login is not closed here, so a test logs
    // out before it calls this again.
    void Start(const char* site = kSite)
    {
        m_simulator.Stop();
        devsim::SimulatorOptions options;
        options.siteJson = site;
        options.stateFolder = m_state.path();
        options.portMode = devsim::PortMode::Ephemeral;
        // Without preparation a loop is made only when a stream or recording first needs it. The
        // tests that count cached files depend on this: with it on, files would be there that no
        // stream had asked for.
        options.prepareVideo = false;
        QString error;
        ASSERT_TRUE(m_simulator.Start(options, &error)) << error.toStdString();
        m_user = Login(QStringLiteral("DVR-V"));
        ASSERT_GE(m_user, 0);
    }

    // The port is looked up by device name each time because ephemeral ports are chosen at start.
    // A failed login comes back as a negative number, which the callers check.
    std::int32_t Login(const QString& device)
    {
        DLK_DEVICEINFO_V30 info{};
        return DLK_Login_V30(m_simulator.Address().c_str(), m_simulator.DevicePort(device),
                             "admin", "12345", &info);
    }

    // Opens a live stream, waits for its first key frame and closes it again. Stream type 0 is the
    // main picture and 1 the sub picture. On a timeout the result is empty, so callers have to
    // check for that before comparing.
    std::vector<std::uint8_t> LiveKeyFrame(std::int32_t channel, std::uint32_t streamType)
    {
        KeyFrameTap tap;
        DLK_PREVIEWINFO preview{};
        preview.channel = channel;
        preview.streamType = streamType;
        const std::int32_t handle = DLK_RealPlay_V40(m_user, &preview, &KeyFrameTap::OnData, &tap);
        EXPECT_GE(handle, 0);
        // The first request for a channel may have to wait until its loop has been encoded, hence
        // the long limit.
        VanticTest::WaitUntil([&] { return !tap.KeyFrame().empty(); }, 60000);
        // The stream holds the address of the local tap, so it must be stopped before this
        // function returns.
        DLK_StopRealPlay(handle);
        return tap.KeyFrame();
    }

    std::vector<std::uint8_t> RecordedKeyFrame(std::int32_t channel)
    {
        // Yesterday from 10:00:00 to 10:01:00 is wholly in the past at whatever hour the test
        // runs, and lies within the one recorded day of the site.
        const QDateTime from(QDate::currentDate().addDays(-1), QTime(10, 0));
        auto deviceTime = [](const QDateTime& t) {
            return DLK_TIME{t.date().year(), t.date().month(), t.date().day(),
                            t.time().hour(), t.time().minute(), t.time().second()};
        };
        const DLK_TIME start = deviceTime(from);
        const DLK_TIME stop = deviceTime(from.addSecs(60));
        KeyFrameTap tap;
        const std::int32_t handle = DLK_PlayBackByTime(m_user, channel, &start, &stop, nullptr);
        EXPECT_GE(handle, 0);
        // The callback is set before playback starts, so the tap is already in place when the
        // first key frame comes.
        EXPECT_TRUE(DLK_SetPlayDataCallBack(handle, &KeyFrameTap::OnData, &tap));
        EXPECT_TRUE(DLK_PlayBackControl(handle, DLK_PLAYSTART, 0, nullptr));
        VanticTest::WaitUntil([&] { return !tap.KeyFrame().empty(); }, 60000);
        DLK_StopPlayBack(handle);
        return tap.KeyFrame();
    }

    // Maps each file in the "video" folder to its modification time. Two equal maps therefore show
    // that no loop was added, removed or written again between the calls. A folder that does not
    // exist yet gives an empty map.
    std::map<QString, QDateTime> CachedLoops() const
    {
        std::map<QString, QDateTime> loops;
        const QDir folder(QDir(m_state.path()).filePath(QStringLiteral("video")));
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
            loops[file.fileName()] = file.lastModified();
        return loops;
    }

    // Declared before the simulator so that it is destroyed after it: the folder must not be
    // deleted while the simulator can still use it.
    QTemporaryDir m_state;
    devsim::CSimulator m_simulator;
    std::int32_t m_user = -1;
};

// Key frames are compared byte for byte. Equal bytes show that the same encoded loop was sent,
// since a picture that only looked alike would not pass.
TEST_F(ChannelVideoTest, EachChannelShowsItsOwnLoopMadeOnceAndSentAsEncoded)
{
    Start();
    const std::vector<std::uint8_t> gate = LiveKeyFrame(1, 0);
    const std::vector<std::uint8_t> yard = LiveKeyFrame(2, 0);
    const std::vector<std::uint8_t> gateSub = LiveKeyFrame(1, 1);
    ASSERT_FALSE(gate.empty());
    ASSERT_FALSE(yard.empty());
    ASSERT_FALSE(gateSub.empty());
    // Same size, rate and pattern: only the burned-in label tells the channels apart.
    EXPECT_NE(gate, yard);
    // A recording of the channel plays the channel's own loop, not a copy encoded again.
    EXPECT_EQ(RecordedKeyFrame(1), gate);
    EXPECT_NE(RecordedKeyFrame(2), gate);
    // The three files are the main loops of channels 1 and 2 and the sub loop of channel 1. The
    // two playbacks above added none, and nobody asked for the sub loop of channel 2.
    const std::map<QString, QDateTime> cached = CachedLoops();
    EXPECT_EQ(cached.size(), 3u);

    // The next run of the site takes the loops from its state folder as they are.
    DLK_Logout_V30(m_user);
    Start();
    EXPECT_EQ(LiveKeyFrame(1, 0), gate);
    EXPECT_EQ(LiveKeyFrame(2, 0), yard);
    // Besides the names, the modification times must match, so a loop encoded again to identical
    // bytes would still fail here.
    EXPECT_EQ(CachedLoops(), cached);
    DLK_Logout_V30(m_user);
}

// The luma of a decoded H.264 key frame; empty when it does not decode.
struct LumaPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> luma;

    // Averages the pixels of the rectangle that lie in the picture. The right and bottom edges are
    // cut off at the picture's size, but the rectangle must not start at negative coordinates.
    // With no pixel to count, as in an empty picture, the result is -1.0.
    double MeanOver(const QRect& rect) const
    {
        double sum = 0.0;
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom() && y < height; ++y) {
            for (int x = rect.left(); x <= rect.right() && x < width; ++x) {
                sum += luma[std::size_t(y * width + x)];
                ++count;
            }
        }
        return count > 0 ? sum / count : -1.0;
    }
};

// Any step that fails skips the rest and leaves the picture empty, so the caller sees a failed
// decode as empty luma and zero sizes.
LumaPicture DecodeKeyFrame(const std::vector<std::uint8_t>& unit)
{
    LumaPicture picture;
    const AVCodec* pDecoder = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* pCodec = pDecoder != nullptr ? avcodec_alloc_context3(pDecoder) : nullptr;
    AVPacket* pPacket = av_packet_alloc();
    AVFrame* pFrame = av_frame_alloc();
    if (pCodec != nullptr && pPacket != nullptr && pFrame != nullptr
        && avcodec_open2(pCodec, pDecoder, nullptr) == 0
        && av_new_packet(pPacket, int(unit.size())) == 0) {
        // av_new_packet has reserved zeroed padding behind the payload, which the decoder may read
        // past the end of the data.
        std::copy(unit.begin(), unit.end(), pPacket->data);
        // The null packet tells the decoder that no more input follows, so it hands out the single
        // frame at once instead of holding it back for later ones.
        if (avcodec_send_packet(pCodec, pPacket) == 0 && avcodec_send_packet(pCodec, nullptr) == 0
            && avcodec_receive_frame(pCodec, pFrame) == 0) {
            picture.width = pFrame->width;
            picture.height = pFrame->height;
            // Rows in the decoded frame are linesize bytes apart, which can be more than the
            // width. Copying only width bytes of each row leaves out the padding, so MeanOver can
            // index with y * width + x.
            for (int y = 0; y < pFrame->height; ++y)
                picture.luma.insert(picture.luma.end(), pFrame->data[0] + y * pFrame->linesize[0],
                                    pFrame->data[0] + y * pFrame->linesize[0] + pFrame->width);
        }
    }
    // The free functions accept null pointers, so this clean-up also serves when an allocation
    // above failed.
    av_frame_free(&pFrame);
    av_packet_free(&pPacket);
    avcodec_free_context(&pCodec);
    return picture;
}

// The key frames a running stream delivers, the latest kept.
class LatestKeyFrameTap
{
public:
    static void OnData(std::int32_t, std::uint32_t type, std::uint8_t* data, std::uint32_t size,
                       void* user)
    {
        auto* self = static_cast<LatestKeyFrameTap*>(user);
        if (type == DLK_SYSHEAD)
            return;
        std::lock_guard<std::mutex> lock(self->m_lock);
        self->m_parser.Input(data, size);
        streamformat::AccessUnit unit;
        while (self->m_parser.Next(&unit)) {
            if (unit.kind != streamformat::AccessUnit::Video)
                continue;
            // Every video frame adds one flag, key frame or not, so an index into the list is a
            // frame number counted from the start of the stream.
            self->m_keyFlags.push_back(unit.keyFrame);
            if (unit.keyFrame)
                self->m_keyFrame = unit.data;
        }
    }
    std::vector<std::uint8_t> KeyFrame()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_keyFrame;
    }
    // Of every video frame so far, whether it was a key frame.
    std::vector<bool> KeyFlags()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_keyFlags;
    }

private:
    std::mutex m_lock;
    streamformat::StreamParser m_parser;
    std::vector<std::uint8_t> m_keyFrame;
    std::vector<bool> m_keyFlags;
};

// How many frames apart the key frames of a live stream come.
std::vector<int> KeyFrameDistances(std::int32_t user, int units)
{
    // The zeroed preview info leaves the stream type at 0, the main stream. If the wait below
    // times out, fewer distances come back and the caller's size check fails.
    LatestKeyFrameTap tap;
    DLK_PREVIEWINFO preview{};
    preview.channel = 1;
    const std::int32_t handle
        = DLK_RealPlay_V40(user, &preview, &LatestKeyFrameTap::OnData, &tap);
    EXPECT_GE(handle, 0);
    VanticTest::WaitUntil(
        [&] { return static_cast<int>(tap.KeyFlags().size()) >= units; }, 60000);
    DLK_StopRealPlay(handle);
    const std::vector<bool> keyFlags = tap.KeyFlags();
    std::vector<int> distances;
    // Frames before the first key frame give no distance. Flags set at 4, 14 and 24, for example,
    // yield 10 and 10.
    int last = -1;
    for (int i = 0; i < static_cast<int>(keyFlags.size()); ++i) {
        if (!keyFlags[static_cast<std::size_t>(i)])
            continue;
        if (last >= 0)
            distances.push_back(i - last);
        last = i;
    }
    return distances;
}

// The first device sets no group length and gets a key frame every 25 frames, the frame rate. Its
// two-second loop has 50 frames, which both 25 and 10 divide evenly, so the distance also holds
// where the loop starts over.
TEST_F(ChannelVideoTest, ADevicesGroupLengthSpacesTheKeyFramesOfItsVideo)
{
    const char* const site = R"({
        "frameRate": 25, "loopSeconds": 2,
        "devices": [
            {"name": "DVR-V", "role": "dvr", "serial": "VIDEO0001",
             "users": [{"name": "admin", "password": "12345"}],
             "analogChannels": ["Gate"], "mainSize": [192, 144], "subSize": [96, 72]},
            {"name": "IPC-G", "role": "ipc", "serial": "VIDEO0002",
             "users": [{"name": "admin", "password": "12345"}],
             "analogChannels": ["Long groups"], "mainSize": [192, 144], "subSize": [96, 72],
             "groupFrames": 10}
        ]
    })";
    Start(site);
    const std::int32_t longGroups = Login(QStringLiteral("IPC-G"));
    ASSERT_GE(longGroups, 0);
    for (const auto& [user, frames] : {std::pair{m_user, 25}, std::pair{longGroups, 10}}) {
        SCOPED_TRACE(frames);
        // With 3 * frames + 1 frames, two distances are certain even if the stream is joined just
        // after a key frame: of 31 frames with a length of 10, the worst case has keys at 9, 19
        // and 29.
        const std::vector<int> distances = KeyFrameDistances(user, 3 * frames + 1);
        ASSERT_GE(distances.size(), 2u);
        for (const int distance : distances)
            EXPECT_EQ(distance, frames);
    }
    DLK_Logout_V30(longGroups);
    DLK_Logout_V30(m_user);
}

// A privacy zone the client writes is burned into the channel's picture: a stream that was
// running takes the loop made again at its next loop start, a new stream starts with it, and
// the other channel keeps its own picture.
TEST_F(ChannelVideoTest, AWrittenPrivacyZoneShowsDarkInTheChannelsPicture)
{
    Start();
    // The lower right quarter of the 192x144 main picture, inside its edges.
    const QRect zone(100, 78, 86, 60);
    const LumaPicture before = DecodeKeyFrame(LiveKeyFrame(1, 0));
    ASSERT_EQ(before.width, 192);
    const double lumaBefore = before.MeanOver(zone);
    // The zone has to be clearly bright beforehand, or the check for darkness below 40 would prove
    // nothing.
    ASSERT_GT(lumaBefore, 60.0);

    // This stream is opened and has delivered a key frame before the zone is written, so it starts
    // with the old picture. The tap must keep the latest key frame, as the first one stays bright
    // for good.
    LatestKeyFrameTap running;
    DLK_PREVIEWINFO preview{};
    preview.channel = 1;
    const std::int32_t handle = DLK_RealPlay_V40(m_user, &preview, &LatestKeyFrameTap::OnData,
                                                 &running);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return !running.KeyFrame().empty(); }, 60000));

    // The whole record is read first and only the bytes of the zone are changed, so every other
    // setting is written back as it was.
    std::vector<std::uint8_t> picture(7752);
    std::uint32_t returned = 0;
    ASSERT_TRUE(DLK_GetDVRConfig(m_user, 1002, 1, picture.data(), std::uint32_t(picture.size()),
                                 &returned));
    // Switched on, one zone on a 704x576 grid: x 352, y 288, 352 wide, 288 high.
    picture[7640] = 1;
    // On the 192x144 picture the zone starts at x 352 * 192 / 704 = 96 and y 288 * 144 / 576 = 72.
    // The measured rectangle starts at 100, 78 and so stays clear of the blurred border.
    const std::uint16_t area[4] = {352, 288, 352, 288};
    for (std::size_t i = 0; i < 4; ++i) {
        // Each value is stored low byte first: 352 is 0x0160 and becomes 0x60, 0x01.
        picture[7644 + 2 * i] = std::uint8_t(area[i] & 0xFF);
        picture[7645 + 2 * i] = std::uint8_t(area[i] >> 8);
    }
    ASSERT_TRUE(DLK_SetDVRConfig(m_user, 1003, 1, picture.data(),
                                 std::uint32_t(picture.size())));

    // The test for empty luma is needed because MeanOver gives -1.0 for a picture that did not
    // decode, which would otherwise count as dark.
    const auto dark = [&zone](const std::vector<std::uint8_t>& unit) {
        const LumaPicture decoded = DecodeKeyFrame(unit);
        return !decoded.luma.empty() && decoded.MeanOver(zone) < 40.0;
    };
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return dark(running.KeyFrame()); }, 60000));
    DLK_StopRealPlay(handle);
    EXPECT_TRUE(dark(LiveKeyFrame(1, 0)));
    const LumaPicture other = DecodeKeyFrame(LiveKeyFrame(2, 0));
    EXPECT_GT(other.MeanOver(zone), 60.0);
    DLK_Logout_V30(m_user);
}

// A viewer has the shown channel's video made before its player asks: what is made is
// what that channel's streams and recordings play, so none of them encodes again.
TEST_F(ChannelVideoTest, PreparedVideoIsWhatTheChannelsStreamsAndRecordingsPlay)
{
    Start();
    EXPECT_FALSE(m_simulator.PrepareVideo(QStringLiteral("NO-SUCH-DEVICE")));
    // The files are counted right after this call, so the loops have to be complete when it
    // returns.
    ASSERT_TRUE(m_simulator.PrepareVideo(QStringLiteral("DVR-V"), 2));
    const std::map<QString, QDateTime> prepared = CachedLoops();
    EXPECT_EQ(prepared.size(), 2u); // main and sub of channel 2 only
    ASSERT_FALSE(RecordedKeyFrame(2).empty());
    ASSERT_FALSE(LiveKeyFrame(2, 0).empty());
    ASSERT_FALSE(LiveKeyFrame(2, 1).empty());
    // Playing the recording, the main stream and the sub stream of channel 2 must leave the folder
    // untouched, modification times included.
    EXPECT_EQ(CachedLoops(), prepared);
    DLK_Logout_V30(m_user);
}

} // namespace
