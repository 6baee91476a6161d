// The settings page's preview window: its overlay as painted on a frame (cells, zones, the
// on-screen texts with their clock, the mark of a broken-off stream), the notices of a
// stream that breaks off and comes back, and a device that cannot be logged in.
#include "StreamConfigFixture.h"

#include "ui/CameraSettings/StreamPreviewWnd.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstring>

namespace {

using namespace VanticTest;
using namespace Vantic;

using StreamPreviewWndTest = StreamConfigTest;

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// The overlay drawn over a white frame of the window's picture size.
QImage Overlay(CStreamPreviewWnd& window)
{
    QImage frame(CStreamPreviewWnd::kPicWidth, window.PicHeight(), QImage::Format_RGB32);
    frame.fill(kWhite);
    QPainter painter(&frame);
    window.DrawOverlay(painter);
    return frame;
}

QRect AreaRect(int left, int top, int right, int bottom)
{
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

void SetText(CPreviewAreaEditor::OSDText& text, const char* value)
{
    text.fill(0);
    std::memcpy(text.data(), value, std::strlen(value));
}

TEST_F(StreamPreviewWndTest, TheOverlayIsPaintedOnTheFrame)
{
    CStreamPreviewWnd window(m_ui);
    window.SetNTSCMode(false);
    {
        // A motion cell: one small red square.
        window.SetDrawMode(CPreviewAreaEditor::DRAW_MOTION);
        std::lock_guard<std::mutex> lock(window.OverlayMutex());
        window.Editor().Area(0) = AreaRect(16, 32, 32, 48);
    }
    QImage frame = Overlay(window);
    for (const QPoint edge : {QPoint(16, 40), QPoint(31, 40), QPoint(24, 32), QPoint(24, 47)})
        EXPECT_EQ(frame.pixelColor(edge), kRed) << edge.x() << "," << edge.y();
    EXPECT_EQ(frame.pixelColor(24, 40), kWhite);
    EXPECT_EQ(frame.pixelColor(33, 40), kWhite);

    {
        // A privacy zone: a solid grey box, its right and bottom edges excluded.
        window.SetDrawMode(CPreviewAreaEditor::DRAW_PRIVACY);
        std::lock_guard<std::mutex> lock(window.OverlayMutex());
        window.Editor().ClearAreas();
        window.Editor().Area(0) = AreaRect(100, 100, 150, 140);
    }
    frame = Overlay(window);
    EXPECT_EQ(frame.pixelColor(120, 120), QColor(130, 130, 130));
    EXPECT_EQ(frame.pixelColor(149, 139), QColor(130, 130, 130));
    EXPECT_EQ(frame.pixelColor(150, 120), kWhite);
    EXPECT_EQ(frame.pixelColor(16, 40), kWhite) << "the motion cell went with its mode";

    {
        // The camera's name and the clock as on-screen texts.
        window.SetDrawMode(CPreviewAreaEditor::DRAW_OSD);
        std::lock_guard<std::mutex> lock(window.OverlayMutex());
        CPreviewAreaEditor& editor = window.Editor();
        SetText(editor.OSDTextOf(8), "Front Door");
        editor.OSDRect(8).moveTopLeft(QPoint(20, 200));
        SetText(editor.OSDTextOf(9), "x");
        editor.OSDRect(9).moveTopLeft(QPoint(20, 250));
    }
    const QString dayBefore = QDate::currentDate().toString("yyyy-MM-dd");
    frame = Overlay(window);
    const QString dayAfter = QDate::currentDate().toString("yyyy-MM-dd");
    std::lock_guard<std::mutex> lock(window.OverlayMutex());
    CPreviewAreaEditor& editor = window.Editor();
    const QString clock = QString::fromLatin1(editor.OSDTextOf(9).data());
    EXPECT_EQ(clock.size(), 19) << clock.toStdString();
    EXPECT_TRUE(clock.startsWith(dayBefore) || clock.startsWith(dayAfter)) << clock.toStdString();
    // Each item is measured on the frame and boxed in black at its place.
    for (int item : {8, 9}) {
        const QRect rect = editor.OSDRect(item);
        EXPECT_GT(rect.width(), 10) << item;
        EXPECT_GT(rect.height(), 10) << item;
        EXPECT_EQ(frame.pixelColor(rect.topLeft()), QColor(Qt::black)) << item;
    }
    EXPECT_GT(editor.OSDRect(9).width(), editor.OSDRect(8).width());
    EXPECT_EQ(frame.pixelColor(200, 100), kWhite);
}

TEST_F(StreamPreviewWndTest, ABrokenOffStreamIsToldAndMarkedUntilItIsBack)
{
    CStreamPreviewWnd window(m_ui);
    window.SetNTSCMode(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Reports without a camera the groups hold tell nothing.
    window.OnUpdatePreviewState(CBasePreview::PREVIEW_STATE_CONNECT_FAILED, unsigned(-1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.IsStreamLost());
    EXPECT_EQ(m_pEvents->rowCount(), 0);

    ASSERT_TRUE(window.StartPreview(m_streams[0]));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return window.IsPreviewing();
        },
        20000));
    window.SetDrawMode(CPreviewAreaEditor::DRAW_NONE);
    const QString camera =
        CharArrayToQString(m_streams[0]->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
    // The picture is on the screen before the link breaks.
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return ShownFrameTime(*window.Preview()) != RNDR_NO_TIME;
        },
        20000));
    // As when the device's link breaks and the exception handling logs it out.
    m_hDvr->Logout();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return window.IsStreamLost();
        },
        20000));
    EXPECT_TRUE(NoticeText().startsWith(camera + " Get stream failed, begin reconnect."))
        << NoticeText().toStdString();
    EXPECT_EQ(window.toolTip(), "Get stream failed, begin reconnect.");
    EXPECT_EQ(Overlay(window).pixelColor(0, 100), kRed);
    EXPECT_EQ(Overlay(window).pixelColor(CStreamPreviewWnd::kPicWidth - 1, 100), kRed);
    EXPECT_EQ(Overlay(window).pixelColor(100, 100), kWhite);
    // The last picture on the screen carries the mark as well.
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return window.grab().toImage().pixelColor(0, 100) == kRed;
        },
        5000));

    ASSERT_TRUE(m_hDvr->Login());
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !window.IsStreamLost();
        },
        40000));
    EXPECT_TRUE(EventTexts(2).contains(camera + " Reconnect successful."))
        << EventTexts(2).join('|').toStdString();
    EXPECT_TRUE(window.toolTip().isEmpty());
    EXPECT_EQ(Overlay(window).pixelColor(0, 100), kWhite);
    window.StopPreview();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !window.IsPreviewing();
        },
        20000));
}

TEST_F(StreamPreviewWndTest, ADeviceThatCannotLogInIsNamed)
{
    CStreamPreviewWnd window(m_ui);
    bool failed = false;
    QObject::connect(&window, &CStreamPreviewWnd::SingalPreviewFailed, [&] { failed = true; });
    m_hDvr->Logout();
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "login", 1, -1));
    ASSERT_TRUE(window.StartPreview(m_streams[0]));
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return failed;
        },
        20000));
    const QString device = CharArrayToQString(m_hDvr->GetDeviceInfoCopy().Name);
    EXPECT_TRUE(NoticeText().startsWith(device + " logins failed.")) << NoticeText().toStdString();
    Site().Simulator().ClearFaults("DVR-1");
    ASSERT_TRUE(m_hDvr->Login());
}

} // namespace
