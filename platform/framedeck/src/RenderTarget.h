// The render target of a port: the pictures the decoding thread hands over and the widget
// inside the play window that paints the latest of them. A picture of 4:2:0 planes is turned
// into RGB straight into the window's backing store as it is painted (only the part the
// paint covers), so a frame is written once on its way to the screen. On X the widget is a
// native window of its own where it can be (see NativeSurface): the decoding thread then
// converts each frame into the image shared with the server and puts it there itself, and
// the GUI thread takes part only for frames with a draw callback's overlay or made for
// another size.
#pragma once

#include "NativeSurface.h"
#include "Picture.h"

#include "framedeck/Framedeck.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace framedeck {

// The benchmarks' probe (FramedeckProbe.h), told that the port's window has shown a frame.
void ProbeShown(int port);

class RenderWidget;

class RenderSink : public std::enable_shared_from_this<RenderSink> {
public:
    // Frames waiting for the GUI thread; more are dropped oldest first.
    static constexpr std::size_t kMaxQueuedFrames = 3;

    explicit RenderSink(int port);
    ~RenderSink();

    // Any thread.
    void Attach(WId window);
    void Detach();
    bool IsAttached() const { return m_attached.load(); }
    void PushFrame(const Picture& frame);
    void Refresh();
    void SetDrawCallback(RNDR_DrawCallback callback, void* user);
    // Called on the GUI thread when the widget changes size while it shows a frame made for
    // another size (the port converts its last frame again). Once SetResizeHandler(nullptr)
    // returns, the handler is not running and will not run again.
    void SetResizeHandler(std::function<void()> handler);
    // Size the frames are to be scaled to; empty while no widget shows them.
    QSize TargetSize() const;
    // No frame to draw, or one made for another size than the widget's.
    bool NeedsFrame() const;

    // Frames dropped because the GUI thread did not take them in time.
    std::uint64_t DroppedFrames() const { return m_dropped.load(); }
    // Frames drawn by the widget.
    std::uint64_t DrawnFrames() const { return m_drawn.load(); }

    // GUI thread: the widget that is to paint the newest frame (nullptr when there is none);
    // a frame pushed from now on asks for another paint.
    QWidget* TakePaintRequest();

private:
    friend class RenderWidget;

    void ScheduleUpdate();
    void AttachOnGuiThread(WId window);
    void DetachOnGuiThread();
    // GUI thread, from the widget.
    Picture TakeLatest();
    void SetTargetSize(const QSize& size);
    void OnResized(const QSize& size);
    void Draw(QPainter* painter);
    // Decoding thread: puts frame into the native window; false when the GUI thread is to
    // paint it (no native window, a draw callback, another size).
    bool ShowNatively(const Picture& frame);
    // GUI thread: the newest frame, the draw callback's overlay over it, into the native
    // window; false when it could not be put there.
    bool PaintNatively(const QSize& size);
    void SetNative(std::unique_ptr<NativeSurface> surface, const RenderWidget* owner);
    // A video frame has reached the screen.
    void NoteShown();
    void DropNative(const RenderWidget* owner);

    const int m_port;
    mutable std::mutex m_mutex;
    std::deque<Picture> m_frames;
    Picture m_shown;
    std::atomic<int> m_targetWidth{0};
    std::atomic<int> m_targetHeight{0};
    std::atomic<bool> m_updatePending{false};
    std::atomic<bool> m_attached{false};
    std::atomic<std::uint64_t> m_dropped{0};
    std::atomic<std::uint64_t> m_drawn{0};
    // Held while the draw callback runs, so that replacing it waits that call out.
    std::recursive_mutex m_drawMutex;
    RNDR_DrawCallback m_draw = nullptr;
    void* m_drawUser = nullptr;
    bool m_drawEnabled = false;
    std::atomic<bool> m_hasDraw{false};
    // Held while a frame goes into the native window.
    std::mutex m_nativeMutex;
    std::unique_ptr<NativeSurface> m_pNative;
    const RenderWidget* m_pNativeOwner = nullptr; // compared, never used
    std::atomic<bool> m_nativeShown{false};
    QPointer<RenderWidget> m_pWidget; // GUI thread only
    // Held while the resize handler runs, so that replacing it waits that call out.
    std::mutex m_resizeMutex;
    std::function<void()> m_resizeHandler;
};

class RenderWidget : public QWidget {
public:
    RenderWidget(QWidget* window, std::shared_ptr<RenderSink> sink);
    ~RenderWidget() override;
    bool IsPainting() const { return m_painting; }
    // Makes the widget a native window that the sink fills itself, where the platform, the
    // window and the widget's place allow.
    void TryNative();
    QPaintEngine* paintEngine() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Converts the picture's part that the paint covers straight into the painter's image;
    // false when the painter does not paint on a plain image at the widget's own scale.
    bool PaintInPlace(QPainter& painter, const Picture& picture, const QRegion& region);

    // The play window's own children over the video would hide behind a native window.
    bool HasSiblings() const;
    // The native window takes no input: the pointer belongs to the window it plays in.
    void PassPointerThrough();
    void LeaveNative();

    std::shared_ptr<RenderSink> m_pSink;
    bool m_painting = false;
    bool m_native = false;
};

// Runs work on the GUI thread: now when called there, else queued. False without a
// QApplication.
bool RunOnGuiThread(std::function<void()> work);

} // namespace framedeck
