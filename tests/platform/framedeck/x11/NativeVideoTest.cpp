// The render target on X: a window with nothing over the video gets a native window the
// decoding thread fills itself; what the operator sees there is what Qt paints elsewhere,
// and a window with children over the video, or a platform without the means, stays with Qt.
#include "PortFeed.h"
#include "TestStream.h"

#include "framedeck/Framedeck.h"
#include "framedeck/FramedeckProbe.h"
#include "support/OwnXServer.h"
#include "support/TestEnvironment.h"
#include "support/x11/XPointer.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace VanticTest;

namespace {

VanticTest::COwnXServer g_server;

// What the X server shows in the window (its children included), not what Qt would paint.
QImage OnScreen(const QWidget& window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

bool ShowsColourBars(const QImage& image, int row)
{
    QSet<QRgb> colours;
    for (int x = 0; x < image.width(); x += 10)
        colours.insert(image.pixel(x, row) & 0xF0F0F0);
    return colours.size() >= 4;
}

// The one widget the render target puts into window (nullptr while there is none).
QWidget* VideoOf(const QWidget& window, const QWidget* besides = nullptr)
{
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != besides)
            return child;
    }
    return nullptr;
}

bool FillsItself(const QWidget* video)
{
    return video != nullptr && video->testAttribute(Qt::WA_PaintOnScreen);
}

class Played {
public:
    Played(QWidget& window, const TestStream& stream)
        : m_stream(stream)
    {
        EXPECT_TRUE(RNDR_GetPort(&m_port));
        EXPECT_TRUE(
            RNDR_OpenStream(m_port, stream.bytes.data(), streamformat::kHeaderSize, 1 << 21));
        EXPECT_TRUE(RNDR_Play(m_port, window.winId()));
    }
    ~Played()
    {
        RNDR_Stop(m_port);
        RNDR_CloseStream(m_port);
        RNDR_FreePort(m_port);
    }
    int Port() const { return m_port; }
    // No event of the GUI thread runs while it feeds.
    void Feed()
    {
        FeedAll(m_port, m_stream,
                [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    }
    bool ShowsLast() const
    {
        return RNDR_GetSpecialData(m_port) == RNDR_PackTime(m_stream.frameTimesMs.back());
    }

private:
    const TestStream& m_stream;
    int m_port = -1;
};

// The frames each port's window reported shown, on the GUI thread and on others.
struct ShownLog {
    std::mutex mutex;
    std::map<int, std::pair<int, int>> byPort;
    std::pair<int, int> Of(int port)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return byPort[port];
    }
};

void NoteShown(int port, void* user)
{
    auto* log = static_cast<ShownLog*>(user);
    const bool onGui = QThread::currentThread() == qApp->thread();
    std::lock_guard<std::mutex> lock(log->mutex);
    std::pair<int, int>& counts = log->byPort[port];
    ++(onGui ? counts.first : counts.second);
}

// A window that follows the pointer as the live windows do: it tracks the mouse and sets
// its cursor where the pointer is.
class HoverWindow : public QWidget
{
public:
    explicit HoverWindow(const QCursor& cursor)
        : m_cursor(cursor)
    {
        setMouseTracking(true);
    }
    QPoint LastMove() const { return m_lastMove; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_lastMove = event->position().toPoint();
        setCursor(m_cursor);
    }

private:
    QCursor m_cursor;
    QPoint m_lastMove{-1, -1};
};

void DrawRedCorner(int, RNDR_DC dc, void*)
{
    if (dc != nullptr)
        dc->fillRect(QRect(0, 0, 8, 8), Qt::red);
}

} // namespace

TEST(NativeVideo, TheXServerIsOurs)
{
    ASSERT_TRUE(g_server.Running()) << "Xvfb did not start";
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

TEST(NativeVideo, TheDecodingThreadFillsTheWindowAsQtWouldPaintIt)
{
    const TestStream stream = MakeTestStream(352, 288, 26, 25);
    // The same stream in a window of its own and in one with a bar over the video.
    QWidget alone;
    alone.setGeometry(0, 0, 320, 240);
    alone.show();
    QWidget withBar;
    withBar.setGeometry(400, 0, 320, 240);
    QWidget bar(&withBar);
    bar.setGeometry(0, 200, 320, 40);
    withBar.show();
    ASSERT_TRUE(WaitUntil([&] { return alone.isVisible() && withBar.isVisible(); }));
    Played native(alone, stream);
    Played painted(withBar, stream);
    ASSERT_TRUE(WaitUntil([&] { return VideoOf(alone) && VideoOf(withBar, &bar); }));
    EXPECT_TRUE(FillsItself(VideoOf(alone)));
    EXPECT_FALSE(FillsItself(VideoOf(withBar, &bar)));
    // Both on screen: a put into a window the server has not mapped yet is lost.
    ASSERT_TRUE(WaitUntil([&] {
        const QWindow* video = VideoOf(alone)->windowHandle();
        return alone.windowHandle()->isExposed() && withBar.windowHandle()->isExposed()
               && video != nullptr && video->isExposed();
    }));

    // No event of the GUI thread runs from here until the picture is checked: what reaches
    // the native window is put there by the decoding thread.
    ShownLog shown;
    framedeck::SetShownProbe(NoteShown, &shown);
    // Not left pointing at this frame when an assertion below ends the test early.
    const std::unique_ptr<ShownLog, void (*)(ShownLog*)> unsetProbe(
        &shown, [](ShownLog*) { framedeck::SetShownProbe(nullptr, nullptr); });
    native.Feed();
    for (int i = 0; i < 3000 && !native.ShowsLast(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(native.ShowsLast());
    EXPECT_TRUE(ShowsColourBars(OnScreen(alone), 100));

    painted.Feed();
    ASSERT_TRUE(WaitUntil([&] { return painted.ShowsLast(); }));
    // Pixel for pixel what Qt paints of the same frame, where the bar leaves it visible.
    const QRect video(0, 0, 320, 200);
    EXPECT_TRUE(WaitUntil([&] {
        return OnScreen(alone).copy(video) == OnScreen(withBar).copy(video);
    })) << "the native window differs from Qt's painting";
    framedeck::SetShownProbe(nullptr, nullptr);
    // The benchmarks' count of frames shown follows each frame on its own path.
    EXPECT_GT(shown.Of(native.Port()).second, 0);
    EXPECT_GT(shown.Of(painted.Port()).first, 0);
    EXPECT_EQ(shown.Of(painted.Port()).second, 0);
    // A picture of the widget taken by Qt (the screenshots of the screens) still holds it.
    EXPECT_TRUE(ShowsColourBars(VideoOf(alone)->grab().toImage(), 100));

    // After a resize, and after the window was covered and shown again, the picture is
    // still there and fills the window.
    alone.resize(400, 300);
    ASSERT_TRUE(WaitUntil([&] { return VideoOf(alone)->size() == QSize(400, 300); }));
    ASSERT_TRUE(RNDR_RefreshPlay(native.Port()));
    EXPECT_TRUE(WaitUntil([&] {
        const QImage shown = OnScreen(alone);
        return ShowsColourBars(shown, 150) && ShowsColourBars(shown, 290);
    }));
    alone.hide();
    alone.show();
    EXPECT_TRUE(WaitUntil([&] { return ShowsColourBars(OnScreen(alone), 290); }));
}

TEST(NativeVideo, TheDrawCallbacksOverlayIsShownInTheNativeWindowAndMayStopThePort)
{
    const TestStream stream = MakeTestStream(352, 288, 10, 5);
    QWidget window;
    window.setGeometry(0, 0, 320, 240);
    window.show();
    Played played(window, stream);
    ASSERT_TRUE(WaitUntil([&] { return FillsItself(VideoOf(window)); }));
    ASSERT_TRUE(RNDR_RegisterDrawFun(played.Port(), &DrawRedCorner, nullptr));
    played.Feed();
    ASSERT_TRUE(WaitUntil([&] { return played.ShowsLast(); }));
    EXPECT_TRUE(WaitUntil([&] {
        const QImage shown = OnScreen(window);
        return shown.pixelColor(2, 2) == QColor(Qt::red) && ShowsColourBars(shown, 100);
    }));
    // Without the callback the overlay goes with the next picture.
    ASSERT_TRUE(RNDR_RegisterDrawFun(played.Port(), nullptr, nullptr));
    ASSERT_TRUE(RNDR_RefreshPlay(played.Port()));
    EXPECT_TRUE(WaitUntil([&] { return OnScreen(window).pixelColor(2, 2) != QColor(Qt::red); }));

    // A callback that stops its port while it draws into the native window.
    static std::atomic<int> s_stops{0};
    ASSERT_TRUE(RNDR_RegisterDrawFun(
        played.Port(),
        [](int port, RNDR_DC, void*) {
            if (RNDR_Stop(port))
                ++s_stops;
        },
        nullptr));
    ASSERT_TRUE(RNDR_RefreshPlay(played.Port()));
    ASSERT_TRUE(WaitUntil([] { return s_stops.load() > 0; }));
    EXPECT_TRUE(WaitUntil([&] { return VideoOf(window) == nullptr; }));
}

TEST(NativeVideo, QtKeepsThePaintingWhereANativeWindowWouldHideSomethingOrIsNotWanted)
{
    const TestStream stream = MakeTestStream(352, 288, 26, 25);
    {
        // A label put over the video once it plays: the video goes back to Qt, the label
        // shows over it.
        QWidget window;
        window.setGeometry(0, 0, 320, 240);
        window.show();
        Played played(window, stream);
        ASSERT_TRUE(WaitUntil([&] { return FillsItself(VideoOf(window)); }));
        QWidget* video = VideoOf(window);
        played.Feed();
        ASSERT_TRUE(WaitUntil([&] { return played.ShowsLast(); }));
        QWidget label(&window);
        label.setGeometry(0, 0, 40, 30);
        label.setAutoFillBackground(true);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, Qt::green);
        label.setPalette(palette);
        label.show();
        EXPECT_FALSE(FillsItself(video));
        ASSERT_TRUE(RNDR_RefreshPlay(played.Port()));
        EXPECT_TRUE(WaitUntil([&] {
            const QImage shown = OnScreen(window);
            return shown.pixelColor(10, 10) == QColor(Qt::green) && ShowsColourBars(shown, 100);
        }));
    }
    {
        // Switched off for the process.
        qputenv("VANTIC_VIDEO_NATIVE", "0");
        QWidget window;
        window.setGeometry(0, 0, 320, 240);
        window.show();
        Played played(window, stream);
        ASSERT_TRUE(WaitUntil([&] { return VideoOf(window) != nullptr; }));
        EXPECT_FALSE(FillsItself(VideoOf(window)));
        played.Feed();
        EXPECT_TRUE(WaitUntil([&] { return ShowsColourBars(OnScreen(window), 100); }));
        qunsetenv("VANTIC_VIDEO_NATIVE");
    }
}

TEST(NativeVideo, AVideoWindowMovedToAnotherTopLevelKeepsShowingThePicture)
{
    // As full screen does with the play windows.
    const TestStream stream = MakeTestStream(352, 288, 26, 25);
    QWidget first;
    first.setGeometry(0, 0, 320, 240);
    QWidget* video = new QWidget(&first);
    video->setGeometry(0, 0, 320, 240);
    first.show();
    QWidget second;
    second.setGeometry(400, 0, 320, 240);
    second.show();
    Played played(*video, stream);
    ASSERT_TRUE(WaitUntil([&] { return FillsItself(VideoOf(*video)); }));
    played.Feed();
    ASSERT_TRUE(WaitUntil([&] { return played.ShowsLast(); }));
    ASSERT_TRUE(WaitUntil([&] { return ShowsColourBars(OnScreen(first), 100); }));

    video->setParent(&second);
    video->show();
    first.hide();
    ASSERT_TRUE(RNDR_RefreshPlay(played.Port()));
    EXPECT_TRUE(WaitUntil([&] { return ShowsColourBars(OnScreen(second), 100); }));
    EXPECT_TRUE(FillsItself(VideoOf(*video)));
}

TEST(NativeVideo, ThePointerOverTheNativeWindowReachesTheWindowItPlaysIn)
{
    CXPointer pointer;
    ASSERT_TRUE(pointer.IsUsable()) << "the X server lacks XTest or XFixes";
    // A cursor no theme has: what the server shows is this one or another.
    QImage shape(16, 16, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter(&shape).fillRect(2, 2, 10, 6, QColor(200, 30, 30));
    const QCursor cursor(QPixmap::fromImage(shape), 3, 4);
    const TestStream stream = MakeTestStream(352, 288, 26, 25);
    HoverWindow window(cursor);
    window.setGeometry(100, 100, 320, 240);
    window.show();
    Played played(window, stream);
    ASSERT_TRUE(WaitUntil([&] {
        const QWidget* video = VideoOf(window);
        return FillsItself(video) && video->windowHandle() != nullptr
               && video->windowHandle()->isExposed();
    }));
    played.Feed();
    ASSERT_TRUE(WaitUntil([&] { return played.ShowsLast(); }));

    // Moves with no button held, as the operator looks for the PTZ zones.
    for (const QPoint at : {QPoint(20, 20), QPoint(160, 120), QPoint(300, 220)}) {
        pointer.MoveTo(window.mapToGlobal(at));
        EXPECT_TRUE(WaitUntil([&] { return window.LastMove() == at; }))
            << "no move at " << at.x() << "," << at.y();
    }
    QPoint hotSpot;
    EXPECT_TRUE(WaitUntil([&] {
        return pointer.ShownCursor(&hotSpot) == CursorImageOf(shape) && hotSpot == QPoint(3, 4);
    })) << "the server does not show the window's cursor over the video";
}
