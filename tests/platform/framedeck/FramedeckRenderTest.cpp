// The render target inside a real window, the draw callback with its painter, digital zoom
// and the one sound output.
#include "PortFeed.h"
#include "TestStream.h"

#include "framedeck/Framedeck.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QPainter>
#include <QSet>
#include <QWidget>

#include <memory>
#include <thread>
#include <vector>

using namespace VanticTest;

namespace {

struct DrawLog {
    std::atomic<int> calls{0};
    std::atomic<bool> painterActive{false};
    std::atomic<int> port{-1};
};

void OnDraw(int port, RNDR_DC dc, void* user)
{
    auto* log = static_cast<DrawLog*>(user);
    log->port = port;
    log->painterActive = dc != nullptr && dc->isActive();
    if (dc != nullptr)
        dc->fillRect(QRect(0, 0, 8, 8), Qt::red); // an overlay drawn over the video
    ++log->calls;
}

// Paint events a widget has had.
class PaintCount : public QObject {
public:
    std::atomic<int> paints{0};
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void FeedAll(int port, const TestStream& stream)
{
    // Events run while the buffer is full: the frames go on to the screen.
    VanticTest::FeedAll(port, stream, [] { WaitUntil([] { return false; }, 2); });
}

bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(FramedeckRender, FramesAreDrawnInsideTheWindowAndTheDrawCallbackGetsAPainter)
{
    // The last frame is the only one of its second, so its packed time tells it was shown.
    const TestStream stream = MakeTestStream(352, 288, 26, 25);
    QWidget window;
    window.resize(320, 240);
    window.show();
    int port = -1;
    ASSERT_TRUE(RNDR_GetPort(&port));
    DrawLog log;
    ASSERT_TRUE(RNDR_RegisterDrawFun(port, &OnDraw, &log));
    ASSERT_TRUE(RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
    QWidget bar(&window); // a control of the play window, drawn over the video
    bar.setGeometry(0, 200, 320, 40);
    bar.show();
    ASSERT_TRUE(RNDR_Play(port, window.winId()));
    ASSERT_EQ(window.findChildren<QWidget*>().size(), 2);
    QWidget* target = window.findChildren<QWidget*>().value(0);
    if (target == &bar)
        target = window.findChildren<QWidget*>().value(1);
    EXPECT_EQ(target->geometry(), window.rect());
    EXPECT_EQ(window.childAt(10, 10), nullptr); // the video lets the mouse through
    EXPECT_EQ(window.childAt(10, 210), &bar);
    EXPECT_EQ(window.children().indexOf(target), 0); // lowest in the stacking order
    FeedAll(port, stream);
    const std::uint32_t last = RNDR_PackTime(stream.frameTimesMs.back());
    ASSERT_TRUE(
        WaitUntil([&] { return log.calls.load() > 0 && RNDR_GetSpecialData(port) == last; }));
    // The last frame's picture is on its way.
    EXPECT_TRUE(WaitUntil([&] { return log.painterActive.load(); }));
    EXPECT_EQ(log.port.load(), port);

    // The render target follows the window's size.
    window.resize(400, 300);
    ASSERT_TRUE(WaitUntil([&] { return target->size() == QSize(400, 300); }));
    ASSERT_TRUE(RNDR_RefreshPlay(port));
    const int callsBefore = log.calls.load();
    ASSERT_TRUE(WaitUntil([&] { return log.calls.load() > callsBefore; }));
    const QImage shown = target->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    // Colour bars, not a black or empty picture.
    QSet<QRgb> colours;
    for (int x = 0; x < shown.width(); x += 10)
        colours.insert(shown.pixel(x, 150) & 0xF0F0F0);
    EXPECT_GE(colours.size(), 4);

    // Zoom on the left half of the picture: what was at the middle moves to the right edge,
    // also for a picture that no longer changes.
    RNDR_RECT left;
    left.right = 176;
    left.bottom = 288;
    const QColor middle = shown.pixelColor(193, 150);
    ASSERT_NE(shown.pixelColor(386, 150).rgb() & 0xC0C0C0, middle.rgb() & 0xC0C0C0);
    EXPECT_TRUE(RNDR_SetDisplayRegion(port, 0, &left, 0, 1));
    ASSERT_TRUE(WaitUntil([&] {
        const QColor edge = target->grab().toImage().pixelColor(386, 150);
        return std::abs(edge.red() - middle.red()) < 40
               && std::abs(edge.green() - middle.green()) < 40
               && std::abs(edge.blue() - middle.blue()) < 40;
    }));
    RNDR_RECT outside = left;
    outside.right = 2000;
    EXPECT_FALSE(RNDR_SetDisplayRegion(port, 0, &outside, 0, 1));
    EXPECT_TRUE(RNDR_SetDisplayRegion(port, 0, nullptr, 0, 1));

    EXPECT_TRUE(RNDR_RegisterDrawFun(port, nullptr, nullptr));
    const int callsAfterRemoval = log.calls.load();
    PaintCount paints;
    target->installEventFilter(&paints);
    ASSERT_TRUE(RNDR_RefreshPlay(port));
    ASSERT_TRUE(WaitUntil([&] { return paints.paints.load() > 0; }));
    target->removeEventFilter(&paints);
    EXPECT_EQ(log.calls.load(), callsAfterRemoval);

    EXPECT_TRUE(RNDR_Stop(port));
    WaitUntil([&] { return window.findChildren<QWidget*>().size() == 1; }, 1000);
    EXPECT_EQ(window.findChildren<QWidget*>().size(), 1);
    EXPECT_TRUE(RNDR_CloseStream(port));
    EXPECT_TRUE(RNDR_FreePort(port));
}

TEST(FramedeckRender, APictureIsPaintedInPlaceOnlyWhereThePaintReachesAndNotAgainWhenStill)
{
    const TestStream stream = MakeTestStream(352, 288, 26, 25);
    QWidget window;
    window.resize(352, 288);
    window.show();
    int port = -1;
    ASSERT_TRUE(RNDR_GetPort(&port));
    DrawLog log;
    ASSERT_TRUE(RNDR_RegisterDrawFun(port, &OnDraw, &log));
    ASSERT_TRUE(RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
    ASSERT_TRUE(RNDR_Play(port, window.winId()));
    FeedAll(port, stream);
    const std::uint32_t last = RNDR_PackTime(stream.frameTimesMs.back());
    ASSERT_TRUE(WaitUntil([&] { return RNDR_GetSpecialData(port) == last; }));
    QWidget* target = window.findChildren<QWidget*>().value(0);
    ASSERT_NE(target, nullptr);
    // Off X the video stays in Qt's painting, without a native window of its own.
    EXPECT_FALSE(target->testAttribute(Qt::WA_PaintOnScreen));
    EXPECT_EQ(target->internalWinId(), 0U);
    // The last picture has been painted once the paints stop.
    int calls = -1;
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        const int now = log.calls.load();
        const bool still = now == calls;
        calls = now;
        return still;
    }, 5000));

    // Into a plain image (the backing store's kind), at an offset: the same pixels as the
    // picture drawn from an RGB image (a pixmap's painter takes that way).
    const QImage drawn = target->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage canvas(400, 340, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    target->render(&canvas, QPoint(24, 30));
    EXPECT_TRUE(SamePixels(canvas.copy(24, 30, 352, 288), drawn));
    // A paint of a part writes only that part (rendered from the canvas's corner).
    canvas.fill(Qt::magenta);
    target->render(&canvas, QPoint(0, 0), QRegion(101, 51, 60, 40));
    EXPECT_EQ(canvas.pixelColor(60, 10), QColor(Qt::magenta));
    EXPECT_EQ(canvas.pixelColor(10, 40), QColor(Qt::magenta));
    EXPECT_TRUE(SamePixels(canvas.copy(0, 0, 60, 40), drawn.copy(101, 51, 60, 40)));

    // A still picture is painted once for each change, not over and over.
    calls = log.calls.load();
    ASSERT_TRUE(RNDR_RefreshPlay(port));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return log.calls.load() > calls;
    }));
    WaitUntil([] {
        QCoreApplication::processEvents();
        return false;
    }, 300);
    EXPECT_LE(log.calls.load(), calls + 2);

    EXPECT_TRUE(RNDR_Stop(port));
    EXPECT_TRUE(RNDR_CloseStream(port));
    EXPECT_TRUE(RNDR_FreePort(port));
}

TEST(FramedeckRender, TilesAskingAtOnceAreEachPaintedOnceAndNotInsideTheCallThatAsked)
{
    // A split of four tiles in one window and a tile in another, as the live view has them.
    const TestStream stream = MakeTestStream(176, 144, 4, 25);
    QWidget split;
    split.resize(352, 288);
    QWidget other;
    other.resize(176, 144);
    std::vector<std::unique_ptr<QWidget>> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles.push_back(std::make_unique<QWidget>(&split));
        tiles.back()->setGeometry((i % 2) * 176, (i / 2) * 144, 176, 144);
    }
    split.show();
    other.show();
    const WId windows[] = {tiles[0]->winId(), tiles[1]->winId(), tiles[2]->winId(),
                           tiles[3]->winId(), other.winId()};
    std::vector<int> ports;
    std::vector<std::unique_ptr<DrawLog>> logs;
    for (const WId window : windows) {
        int port = -1;
        ASSERT_TRUE(RNDR_GetPort(&port));
        logs.push_back(std::make_unique<DrawLog>());
        ASSERT_TRUE(RNDR_RegisterDrawFun(port, &OnDraw, logs.back().get()));
        ASSERT_TRUE(RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 20));
        ASSERT_TRUE(RNDR_Play(port, window));
        FeedAll(port, stream);
        ports.push_back(port);
    }
    const std::uint32_t last = RNDR_PackTime(stream.frameTimesMs.back());
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        for (std::size_t i = 0; i < ports.size(); ++i) {
            if (RNDR_GetSpecialData(ports[i]) != last || logs[i]->calls == 0)
                return false;
        }
        return true;
    }));
    // Settled: the last pictures have been painted.
    WaitUntil([] {
        QCoreApplication::processEvents();
        return false;
    }, 300);

    std::vector<int> before;
    for (const auto& log : logs)
        before.push_back(log->calls);
    for (const int port : ports)
        ASSERT_TRUE(RNDR_RefreshPlay(port));
    // Nothing paints inside the calls that asked; the loop then paints every tile once.
    for (std::size_t i = 0; i < logs.size(); ++i)
        EXPECT_EQ(logs[i]->calls, before[i]) << "tile " << i;
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < logs.size(); ++i)
        EXPECT_EQ(logs[i]->calls, before[i] + 1) << "tile " << i;

    for (const int port : ports) {
        EXPECT_TRUE(RNDR_Stop(port));
        EXPECT_TRUE(RNDR_CloseStream(port));
        EXPECT_TRUE(RNDR_FreePort(port));
    }
}

TEST(FramedeckRender, AWindowClosedBeforeTheStreamLeavesThePortWorking)
{
    const TestStream stream = MakeTestStream(352, 288, 10, 5);
    int port = -1;
    ASSERT_TRUE(RNDR_GetPort(&port));
    ASSERT_TRUE(RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
    {
        QWidget window;
        window.resize(200, 150);
        ASSERT_TRUE(RNDR_Play(port, window.winId()));
    }
    FeedAll(port, stream);
    ASSERT_TRUE(WaitUntil([&] { return RNDR_GetSpecialData(port) != RNDR_NO_TIME; }));
    EXPECT_TRUE(RNDR_Stop(port));
    EXPECT_TRUE(RNDR_FreePort(port));
}

TEST(FramedeckSound, OnePortAtATimeHoldsTheSound)
{
    const TestStream stream = MakeTestStream(352, 288, 10, 5, 0, true);
    int first = -1;
    int second = -1;
    ASSERT_TRUE(RNDR_GetPort(&first));
    ASSERT_TRUE(RNDR_GetPort(&second));
    for (int port : {first, second}) {
        ASSERT_TRUE(
            RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
        ASSERT_TRUE(RNDR_Play(port, 0));
    }
    ASSERT_TRUE(RNDR_PlaySound(first));
    EXPECT_TRUE(RNDR_SetVolume(first, 1000));
    ASSERT_TRUE(RNDR_PlaySound(second));
    EXPECT_FALSE(RNDR_SetVolume(first, 1000));
    EXPECT_EQ(RNDR_GetLastError(first), static_cast<std::uint32_t>(RNDR_ERR_NO_SOUND));
    EXPECT_TRUE(RNDR_SetVolume(second, 2000));
    FeedAll(second, stream); // mu-law audio of the second port plays (or is dropped silently)
    ASSERT_TRUE(WaitUntil([&] { return RNDR_GetSpecialData(second) != RNDR_NO_TIME; }));
    // Closing the port that holds the sound closes the sound.
    EXPECT_TRUE(RNDR_CloseStream(second));
    EXPECT_FALSE(RNDR_SetVolume(second, 2000));
    ASSERT_TRUE(RNDR_PlaySound(first));
    EXPECT_TRUE(RNDR_StopSound());
    EXPECT_FALSE(RNDR_SetVolume(first, 1000));
    EXPECT_TRUE(RNDR_FreePort(first));
    EXPECT_TRUE(RNDR_FreePort(second));
}

TEST(FramedeckRender, ADrawCallbackMayStopItsPort)
{
    const TestStream stream = MakeTestStream(352, 288, 10, 5);
    QWidget window;
    window.resize(200, 150);
    window.show();
    static int s_port = -1;
    static std::atomic<int> s_stops{0};
    s_stops = 0;
    ASSERT_TRUE(RNDR_GetPort(&s_port));
    auto stopper = [](int port, RNDR_DC, void*) {
        if (RNDR_Stop(port))
            ++s_stops;
    };
    ASSERT_TRUE(RNDR_RegisterDrawFun(s_port, stopper, nullptr));
    ASSERT_TRUE(RNDR_OpenStream(s_port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
    ASSERT_TRUE(RNDR_Play(s_port, window.winId()));
    FeedAll(s_port, stream);
    ASSERT_TRUE(WaitUntil([] { return s_stops.load() > 0; }));
    ASSERT_TRUE(WaitUntil([&] { return window.findChildren<QWidget*>().isEmpty(); }));
    EXPECT_TRUE(RNDR_CloseStream(s_port));
    EXPECT_TRUE(RNDR_FreePort(s_port));
}

TEST(FramedeckRender, AStreamReopenedFromAnotherThreadIsDrawnAgain)
{
    // A live stream reopens on its data thread when a reconnected device sends its header:
    // the detach and attach reach the GUI thread only afterwards, and the window is kept.
    const TestStream stream = MakeTestStream(352, 288, 26, 25);
    QWidget window;
    window.resize(320, 240);
    window.show();
    int port = -1;
    ASSERT_TRUE(RNDR_GetPort(&port));
    ASSERT_TRUE(RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
    ASSERT_TRUE(RNDR_Play(port, window.winId()));
    QWidget* target = window.findChildren<QWidget*>().value(0);
    ASSERT_NE(target, nullptr);
    const auto showsPicture = [&] {
        const QImage shown = target->grab().toImage();
        return !shown.isNull() && (shown.pixelColor(160, 120).rgb() & 0xFFFFFF) != 0;
    };
    FeedAll(port, stream);
    ASSERT_TRUE(WaitUntil(showsPicture));

    bool reopened = false;
    std::thread data([&] {
        reopened = RNDR_Stop(port) && RNDR_CloseStream(port)
                   && RNDR_OpenStream(port, stream.bytes.data(), streamformat::kHeaderSize,
                                      1 << 21)
                   && RNDR_Play(port, window.winId());
    });
    data.join();
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(WaitUntil([&] { return !showsPicture(); })); // the old picture is gone
    FeedAll(port, stream);
    EXPECT_TRUE(WaitUntil(showsPicture));
    EXPECT_TRUE(RNDR_Stop(port));
    EXPECT_TRUE(RNDR_CloseStream(port));
    EXPECT_TRUE(RNDR_FreePort(port));
}
