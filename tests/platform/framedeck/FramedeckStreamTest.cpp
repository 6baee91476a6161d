// Stream ports: live decoding, the bounded source buffer, errors, snapshots, damaged data
// and callbacks that end when they are replaced.
#include "FrameRecorder.h"
#include "TestStream.h"

#include "framedeck/Framedeck.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <random>

using namespace VanticTest;

namespace {

// Every test on this fixture takes its own port before it starts and gives it back afterwards, so
// streams, callbacks and error codes are set up on a port that SetUp has just obtained. OpenLive
// and Feed split one TestStream in two: the header opens the port, and everything after it goes in
// as data blocks.
class PortFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(RNDR_GetPort(&m_port)); }
    void TearDown() override { EXPECT_TRUE(RNDR_FreePort(m_port)); }

    bool OpenLive(const TestStream& stream, std::uint32_t bufferBytes = 2 * 1024 * 1024)
    {
        // The && chain stops at the first call that fails. Mode and display callback are set
        // before the stream opens and plays, so the recorder is in place for the first frame. Only
        // the header's bytes are passed here, so callers feed from kHeaderSize onwards.
        return RNDR_SetStreamOpenMode(m_port, RNDR_STREAM_REALTIME)
            && RNDR_SetDisplayCallBack(m_port, &FrameRecorder::OnDisplay)
            && RNDR_OpenStream(m_port, stream.bytes.data(), streamformat::kHeaderSize, bufferBytes)
            && RNDR_Play(m_port, 0);
    }

    // Feeds like a playback source: a refused block is offered again.
    void Feed(const std::uint8_t* data, std::size_t size, std::size_t chunk = 4096)
    {
        // The position moves only when a block is accepted, so no byte is skipped or sent twice.
        // With 10000 bytes and the default chunk the blocks are 4096, 4096 and 1808 bytes. There
        // is no limit on retries: the loop ends once everything is accepted, so the port must be
        // playing to make room.
        for (std::size_t at = 0; at < size;) {
            const std::size_t count = std::min(chunk, size - at);
            if (RNDR_InputData(m_port, data + at, static_cast<std::uint32_t>(count)))
                at += count;
            else
                QThread::msleep(2);
        }
    }

    int m_port = -1;
};

} // namespace

TEST_F(PortFixture, LiveStreamShowsEveryFrameWithItsSizeAndTime)
{
    const TestStream stream = MakeTestStream(352, 288, 20, 10);
    FrameRecorder recorder(m_port);
    ASSERT_TRUE(OpenLive(stream));
    Feed(stream.bytes.data() + streamformat::kHeaderSize,
         stream.bytes.size() - streamformat::kHeaderSize);
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 20; }));
    const std::vector<ShownFrame> frames = recorder.Frames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].width, 352);
        EXPECT_EQ(frames[i].height, 288);
        // One full luma plane and two chroma planes of a quarter size each: 101376 + 2 * 25344 =
        // 152064 bytes.
        EXPECT_EQ(frames[i].sizeBytes, 352 * 288 * 3 / 2);
        EXPECT_EQ(frames[i].timeStampMs, static_cast<int>(stream.frameTimesMs[i] - kStreamBaseMs));
    }
    int width = 0;
    int height = 0;
    EXPECT_TRUE(RNDR_GetPictureSize(m_port, &width, &height));
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 288);
    // A packed time holds whole seconds, so the expected value drops the milliseconds: a time
    // ending in 1900 ms comes back as 1000.
    EXPECT_EQ(RNDR_UnpackTime(RNDR_GetSpecialData(m_port)),
              stream.frameTimesMs.back() / 1000 * 1000);
    EXPECT_TRUE(RNDR_CloseStream(m_port));
    // Closing ends the stream but keeps the port allocated, so the call fails for its order rather
    // than for its port number, and TearDown can still free the port.
    EXPECT_FALSE(RNDR_InputData(m_port, stream.bytes.data(), 188));
    EXPECT_EQ(RNDR_GetLastError(m_port), static_cast<std::uint32_t>(RNDR_ERR_ORDER));
}

TEST_F(PortFixture, FullSourceBufferRefusesBlocksAndAnOversizedBlockKeepsItsEnd)
{
    const TestStream stream = MakeTestStream(352, 288, 30, 10);
    const std::uint32_t capacity = 64 * 1024;
    ASSERT_TRUE(RNDR_OpenStream(m_port, stream.bytes.data(), streamformat::kHeaderSize, capacity));
    // Not playing yet: nothing drains the buffer.
    const std::vector<std::uint8_t> block(10000, 0x47);
    int accepted = 0;
    while (RNDR_InputData(m_port, block.data(), static_cast<std::uint32_t>(block.size())))
        ++accepted;
    // Six blocks make 60000 bytes. A seventh would need 70000, more than the 65536 available, and
    // is refused whole: the fill level below stays at 60000 instead of rising to the capacity.
    EXPECT_EQ(accepted, 6);
    EXPECT_EQ(RNDR_GetLastError(m_port), static_cast<std::uint32_t>(RNDR_ERR_BUFFER_FULL));
    EXPECT_EQ(RNDR_GetSourceBufferRemain(m_port), 60000u);
    EXPECT_TRUE(RNDR_ResetSourceBuffer(m_port));
    EXPECT_EQ(RNDR_GetSourceBufferRemain(m_port), 0u);

    // A block of 131072 bytes can never fit, so waiting for room would not help. It is accepted
    // into the emptied buffer, which then holds exactly its capacity of 65536 bytes.
    const std::vector<std::uint8_t> huge(capacity * 2, 0x11);
    EXPECT_TRUE(RNDR_InputData(m_port, huge.data(), static_cast<std::uint32_t>(huge.size())));
    EXPECT_EQ(RNDR_GetSourceBufferRemain(m_port), capacity);
}

TEST_F(PortFixture, CallsOutOfOrderOrWithBadArgumentsFailWithTheirErrors)
{
    const TestStream stream = MakeTestStream(352, 288, 1, 10);
    std::vector<std::uint8_t> badHeader = stream.bytes;
    badHeader[0] = 'X';
    struct Case {
        const char* what;
        std::function<RNDR_BOOL()> call;
        std::uint32_t error;
    };
    // The cases share one port and run in this order. None of them may leave a stream open, or the
    // later ones would no longer meet the state they describe.
    const std::vector<Case> cases = {
        {"input before open", [&] { return RNDR_InputData(m_port, stream.bytes.data(), 10); },
         RNDR_ERR_ORDER},
        {"play before open", [&] { return RNDR_Play(m_port, 0); }, RNDR_ERR_ORDER},
        {"bad header", [&] { return RNDR_OpenStream(m_port, badHeader.data(), 40, 1 << 20); },
         RNDR_ERR_HEADER},
        {"short header", [&] { return RNDR_OpenStream(m_port, stream.bytes.data(), 20, 1 << 20); },
         RNDR_ERR_HEADER},
        {"bad mode", [&] { return RNDR_SetStreamOpenMode(m_port, 7); }, RNDR_ERR_PARAMETER},
        {"missing file", [&] { return RNDR_OpenFile(m_port, "/nonexistent/x.mp4"); },
         RNDR_ERR_OPEN_FILE},
        {"no picture yet",
         [&] {
             int w = 0;
             int h = 0;
             return RNDR_GetPictureSize(m_port, &w, &h);
         },
         RNDR_ERR_NO_FRAME},
        {"volume without sound", [&] { return RNDR_SetVolume(m_port, 100); }, RNDR_ERR_NO_SOUND},
    };
    // The error is read straight after its own call, since the next case on the same port sets
    // another one.
    for (const Case& c : cases) {
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(RNDR_GetLastError(m_port), c.error) << c.what;
    }
    // A number beyond the last port still has an error that can be asked for under that same
    // number.
    EXPECT_FALSE(RNDR_Pause(RNDR_MAX_PORTS + 3, 1));
    EXPECT_EQ(RNDR_GetLastError(RNDR_MAX_PORTS + 3),
              static_cast<std::uint32_t>(RNDR_ERR_PARAMETER));
    EXPECT_EQ(RNDR_GetSpecialData(m_port), RNDR_NO_TIME);
}

TEST_F(PortFixture, FramesConvertToJpegAndBmpThatOpen)
{
    const TestStream stream = MakeTestStream(352, 288, 10, 10);
    QTemporaryDir dir;
    const QByteArray jpeg = dir.filePath(QStringLiteral("shot.jpg")).toUtf8();
    const QByteArray bmp = dir.filePath(QStringLiteral("shot.bmp")).toUtf8();
    // Written inside the display callback and read by the test body, hence atomic.
    std::atomic<int> converted{0};
    std::atomic<bool> refusedShortBuffer{false};
    FrameRecorder recorder(m_port);
    recorder.OnNextFrame([&](const char* buffer, int size, int width, int height) {
        if (RNDR_ConvertToJpegFile(buffer, size, width, height, RNDR_FRAME_YV12, jpeg.constData()))
            ++converted;
        if (RNDR_ConvertToBmpFile(buffer, size, width, height, RNDR_FRAME_YV12, bmp.constData()))
            ++converted;
        // Half of the 152064 bytes cannot hold a 352x288 picture, so this must be refused. It
        // names the JPEG already written above, which is opened further down, so a refusal must
        // also leave the existing file intact.
        refusedShortBuffer = !RNDR_ConvertToJpegFile(buffer, size / 2, width, height,
                                                     RNDR_FRAME_YV12, jpeg.constData());
    });
    ASSERT_TRUE(OpenLive(stream));
    Feed(stream.bytes.data() + streamformat::kHeaderSize,
         stream.bytes.size() - streamformat::kHeaderSize);
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 10; }));
    // Ten frames are shown but exactly two conversions are counted, so the hook ran for one frame
    // only.
    EXPECT_EQ(converted.load(), 2);
    EXPECT_TRUE(refusedShortBuffer.load());
    for (const QByteArray& path : {jpeg, bmp}) {
        const QImage image(QString::fromUtf8(path));
        ASSERT_FALSE(image.isNull()) << path.constData();
        EXPECT_EQ(image.size(), QSize(352, 288));
        // The colour bars survive the conversion: the picture is not one flat colour.
        EXPECT_NE(image.pixel(20, 200), image.pixel(330, 200));
    }
}

TEST_F(PortFixture, DamagedDataIsDroppedAndDecodingResumesAtTheNextKeyFrame)
{
    const TestStream stream = MakeTestStream(352, 288, 40, 10);
    FrameRecorder recorder(m_port);
    ASSERT_TRUE(OpenLive(stream));
    // A fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(99);
    const std::uint8_t* ts = stream.bytes.data() + streamformat::kHeaderSize;
    const std::size_t tsSize = stream.bytes.size() - streamformat::kHeaderSize;
    // Truncated run, bit flips, pure garbage, then the clean stream.
    Feed(ts, tsSize / 3);
    std::vector<std::uint8_t> flipped(ts, ts + tsSize);
    for (int i = 0; i < 300; ++i)
        flipped[random() % flipped.size()] ^= static_cast<std::uint8_t>(1 << (random() % 8));
    // Blocks of 1000 bytes here and 777 below cut the data at other places than the default 4096,
    // so nothing may depend on where a block ends.
    Feed(flipped.data(), flipped.size(), 1000);
    std::vector<std::uint8_t> garbage(200000);
    for (std::uint8_t& b : garbage)
        b = static_cast<std::uint8_t>(random() % 3 == 0 ? 0x47 : random());
    Feed(garbage.data(), garbage.size(), 777);
    // A later stretch of the same camera, clean: shown completely from its first key frame.
    const TestStream clean = MakeTestStream(352, 288, 40, 10, 100000);
    Feed(clean.bytes.data() + streamformat::kHeaderSize,
         clean.bytes.size() - streamformat::kHeaderSize);
    // The recorder keeps what it showed of the damaged data too. The clean stretch starts 100000
    // ms later, so its frames are told apart by their time stamps alone.
    auto cleanFrames = [&] {
        std::vector<ShownFrame> shown;
        for (const ShownFrame& frame : recorder.Frames()) {
            if (frame.timeStampMs >= 100000)
                shown.push_back(frame);
        }
        return shown;
    };
    ASSERT_TRUE(WaitUntil([&] { return cleanFrames().size() == 40; }, 10000))
        << cleanFrames().size();
    for (const ShownFrame& frame : cleanFrames()) {
        EXPECT_EQ(frame.width, 352);
        EXPECT_EQ(frame.height, 288);
    }
}

TEST_F(PortFixture, ReplacingTheDisplayCallbackWaitsForTheRunningCall)
{
    const TestStream stream = MakeTestStream(352, 288, 30, 10);
    // A lambda converts to the plain function pointer the port takes only if it captures nothing,
    // so its counters are static. They are reset below because statics keep their values when the
    // test is repeated in one process.
    static std::atomic<int> s_inside{0};
    static std::atomic<int> s_calls{0};
    s_inside = 0;
    s_calls = 0;
    // The 30 ms sleep keeps the callback running long enough for the replacement to arrive in the
    // middle of it. The count of running calls drops last, after the sleep.
    auto slowCallback = [](int, const char*, int, int, int, int, int, int) {
        ++s_inside;
        ++s_calls;
        QThread::msleep(30);
        --s_inside;
    };
    ASSERT_TRUE(RNDR_SetDisplayCallBack(m_port, slowCallback));
    ASSERT_TRUE(RNDR_OpenStream(m_port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    Feed(stream.bytes.data() + streamformat::kHeaderSize,
         stream.bytes.size() - streamformat::kHeaderSize);
    ASSERT_TRUE(WaitUntil([] { return s_inside.load() > 0; }));
    // This has to block until the running call has returned. If it came back early, s_inside would
    // still be 1 in the next check.
    ASSERT_TRUE(RNDR_SetDisplayCallBack(m_port, nullptr));
    EXPECT_EQ(s_inside.load(), 0);
    const int calls = s_calls.load();
    // A pause of more than three callback lengths gives any late call time to show up in the
    // count.
    QThread::msleep(100);
    EXPECT_EQ(s_calls.load(), calls);
}

TEST(Framedeck, PackedTimesRoundTripAndRejectTimesOutOfRange)
{
    // 3723000 ms is 3723 s, that is 1 h, 2 min and 3 s past the base. The checks below find the
    // hour in bits 12 to 16 and the second in the lowest six bits.
    const std::int64_t time = kStreamBaseMs + 3723000; // 13:02:03
    const std::uint32_t packed = RNDR_PackTime(time);
    EXPECT_EQ(packed >> 26, 25u);
    EXPECT_EQ((packed >> 12) & 0x1F, 13u);
    EXPECT_EQ(packed & 0x3F, 3u);
    EXPECT_EQ(RNDR_UnpackTime(packed), time);
    EXPECT_EQ(RNDR_PackTime(0), RNDR_NO_TIME);
    EXPECT_EQ(RNDR_UnpackTime(RNDR_NO_TIME), -1);
    EXPECT_EQ(RNDR_UnpackTime(0), -1); // month 0
}

TEST_F(PortFixture, FileModeStreamIsPacedAndHoldsBackItsSource)
{
    // Remote playback: the source is refused while frames wait for their time, and retries.
    const TestStream stream = MakeTestStream(352, 288, 60, 25);
    FrameRecorder recorder(m_port);
    // Created before any data goes in, so that its entries line up with the frame indexes of the
    // stream.
    const UnitLog units(m_port);
    ASSERT_TRUE(RNDR_SetStreamOpenMode(m_port, RNDR_STREAM_FILE));
    ASSERT_TRUE(RNDR_SetDisplayCallBack(m_port, &FrameRecorder::OnDisplay));
    ASSERT_TRUE(
        RNDR_OpenStream(m_port, stream.bytes.data(), streamformat::kHeaderSize, 64 * 1024));
    ASSERT_TRUE(RNDR_SetDisplayBuf(m_port, 15));
    ASSERT_TRUE(RNDR_Fast(m_port));
    ASSERT_TRUE(RNDR_Fast(m_port));
    ASSERT_TRUE(RNDR_Play(m_port, 0));
    int refusals = 0;
    const std::uint8_t* ts = stream.bytes.data() + streamformat::kHeaderSize;
    const std::size_t size = stream.bytes.size() - streamformat::kHeaderSize;
    // The same retry as in Feed, but counting refusals. Blocks are 16 KiB and the buffer is 64
    // KiB, so at most four whole blocks wait in it.
    for (std::size_t at = 0; at < size;) {
        const std::size_t count = std::min<std::size_t>(16 * 1024, size - at);
        if (RNDR_InputData(m_port, ts + at, static_cast<std::uint32_t>(count))) {
            at += count;
        } else {
            ++refusals;
            QThread::msleep(15);
        }
    }
    EXPECT_GT(refusals, 0);
    // Every frame is shown, in order, but for those a loaded machine made fast playback
    // leave out.
    ASSERT_TRUE(
        WaitUntil([&] { return recorder.Count() + units.LeftOut() == 60; }, 10000));
    const std::vector<bool> decoded = units.Decoded();
    ASSERT_EQ(decoded.size(), 60u);
    std::vector<int> expected;
    // Index i means the same frame in decoded and frameTimesMs, which the size check above
    // guarantees. If one frame was left out, 59 times are expected, and the shown list must match
    // them in value and order.
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i])
            expected.push_back(static_cast<int>(stream.frameTimesMs[i] - kStreamBaseMs));
    }
    std::vector<int> shown;
    for (const ShownFrame& frame : recorder.Frames())
        shown.push_back(frame.timeStampMs);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(RNDR_GetPlayedTime(m_port), 2u);
}

TEST(Framedeck, PortsRunOutAndComeBack)
{
    std::vector<int> ports;
    int port = -1;
    while (RNDR_GetPort(&port))
        ports.push_back(port);
    // The last successful call left a real port number here, so the failing call itself must have
    // written -1.
    EXPECT_EQ(port, -1);
    EXPECT_EQ(RNDR_GetLastError(-1), static_cast<std::uint32_t>(RNDR_ERR_NO_PORT));
    // Up to eight ports may be in use elsewhere in the process without failing the test.
    EXPECT_GE(ports.size(), static_cast<std::size_t>(RNDR_MAX_PORTS) - 8);
    for (int taken : ports)
        EXPECT_TRUE(RNDR_FreePort(taken));
    // The port was already given back in the loop, so freeing it a second time must fail.
    EXPECT_FALSE(RNDR_FreePort(ports.front()));
    ASSERT_TRUE(RNDR_GetPort(&port));
    EXPECT_TRUE(RNDR_FreePort(port));
}
