#include "RenderTarget.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace framedeck {

namespace detail {

// Work for the GUI thread, in the order it came. It waits in a list under a mutex, which
// ThreadSanitizer sees; the call that wakes the GUI thread is asked by name, so its event is
// made inside Qt and nothing built on the asking thread is read there outside that mutex.
// Made once, as the application starts (on its thread, where the event filters and the
// meta-calls read it; ThreadSanitizer sees no order between another thread that made it and
// them), and never deleted.
class GuiThreadQueue : public QObject
{
    Q_OBJECT
public:
    static GuiThreadQueue* Of(QCoreApplication* app)
    {
        static GuiThreadQueue* s_queue = [app] {
            auto* queue = new GuiThreadQueue;
            queue->moveToThread(app->thread());
            return queue;
        }();
        return s_queue;
    }

    void Post(std::function<void()> work)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_work.push_back(std::move(work));
        }
        QMetaObject::invokeMethod(this, "RunNext", Qt::QueuedConnection);
    }

    Q_INVOKABLE void RunNext()
    {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_work.empty())
                return;
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        work();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
};

void MakeGuiThreadQueue()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        GuiThreadQueue::Of(app);
}

Q_COREAPP_STARTUP_FUNCTION(MakeGuiThreadQueue)

} // namespace detail

bool RunOnGuiThread(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (qobject_cast<QApplication*>(app) == nullptr)
        return false;
    if (QThread::currentThread() == app->thread())
        work();
    else
        detail::GuiThreadQueue::Of(app)->Post(std::move(work));
    return true;
}

RenderSink::RenderSink(int port)
    : m_port(port)
{
}

RenderSink::~RenderSink() = default;

void RenderSink::Attach(WId window)
{
    {
        std::lock_guard<std::recursive_mutex> drawLock(m_drawMutex);
        m_drawEnabled = true;
    }
    m_attached = true;
    std::weak_ptr<RenderSink> weak = shared_from_this();
    RunOnGuiThread([weak, window] {
        if (std::shared_ptr<RenderSink> sink = weak.lock())
            sink->AttachOnGuiThread(window);
    });
}

void RenderSink::AttachOnGuiThread(WId window)
{
    if (!m_attached)
        return;
    QWidget* parent = window != 0 ? QWidget::find(window) : nullptr;
    if (m_pWidget && m_pWidget->parentWidget() == parent) {
        // The widget stays, but a detach since its last resize zeroed the size frames are
        // made for: without it the decoding thread hands over none.
        SetTargetSize(m_pWidget->size());
        return;
    }
    DetachOnGuiThread();
    if (parent == nullptr)
        return;
    m_pWidget = new RenderWidget(parent, shared_from_this());
    m_pWidget->setGeometry(parent->rect());
    SetTargetSize(parent->size());
    // Under the window's own child widgets (bars, labels), which stay visible over the video.
    m_pWidget->lower();
    m_pWidget->TryNative();
    m_pWidget->show();
}

void RenderSink::Detach()
{
    {
        // No draw callback runs once this returns.
        std::lock_guard<std::recursive_mutex> drawLock(m_drawMutex);
        m_drawEnabled = false;
    }
    m_attached = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.clear();
        m_shown = Picture();
    }
    m_targetWidth = 0;
    m_targetHeight = 0;
    std::weak_ptr<RenderSink> weak = shared_from_this();
    RunOnGuiThread([weak] {
        if (std::shared_ptr<RenderSink> sink = weak.lock()) {
            if (!sink->m_attached)
                sink->DetachOnGuiThread();
        }
    });
}

void RenderSink::DetachOnGuiThread()
{
    if (m_pWidget && m_pWidget->IsPainting()) {
        // A draw callback stopped the port: the widget goes once its paint is over.
        m_pWidget->hide();
        m_pWidget->deleteLater();
    } else {
        delete m_pWidget.data();
    }
    m_pWidget = nullptr;
}

void RenderSink::PushFrame(const Picture& frame)
{
    if (ShowNatively(frame))
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        while (m_frames.size() > kMaxQueuedFrames) {
            m_frames.pop_front();
            ++m_dropped;
        }
    }
    ScheduleUpdate();
}

void RenderSink::Refresh()
{
    ScheduleUpdate();
}

namespace {

// The render sinks with a frame to paint, painted in one turn of the GUI thread's loop. A
// sink alone paints its widget at once; sinks that got frames in the same moment are marked
// for painting together and each window holding them paints them in one go (one paint and
// one flush). Either way no paint waits for a second turn of the loop (a wake-up and a poll).
class FramesToPaint {
public:
    static FramesToPaint& Instance()
    {
        static FramesToPaint instance;
        return instance;
    }

    // False without a QApplication.
    bool Add(std::weak_ptr<RenderSink> sink)
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (qobject_cast<QApplication*>(app) == nullptr)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_watchedApplication != app) {
            // An application that goes with paints still asked for takes them along: the
            // sinks may ask again of the next one.
            m_watchedApplication = app;
            QObject::connect(app, &QObject::destroyed, [this] { Forget(); });
        }
        m_sinks.push_back(std::move(sink));
        // Always queued, even on the GUI thread: a paint must not start inside whatever
        // handler asked for it.
        if (m_sinks.size() == 1)
            detail::GuiThreadQueue::Of(app)->Post([this] { PaintAll(); });
        return true;
    }

private:
    std::vector<std::weak_ptr<RenderSink>> TakeSinks()
    {
        std::vector<std::weak_ptr<RenderSink>> sinks;
        std::lock_guard<std::mutex> lock(m_mutex);
        sinks.swap(m_sinks);
        return sinks;
    }

    void Forget()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_watchedApplication = nullptr;
        }
        for (const std::weak_ptr<RenderSink>& weak : TakeSinks()) {
            if (std::shared_ptr<RenderSink> sink = weak.lock())
                sink->TakePaintRequest();
        }
    }

    void PaintAll()
    {
        std::vector<QPointer<QWidget>> widgets;
        for (const std::weak_ptr<RenderSink>& weak : TakeSinks()) {
            if (std::shared_ptr<RenderSink> sink = weak.lock()) {
                if (QWidget* widget = sink->TakePaintRequest())
                    widgets.emplace_back(widget);
            }
        }
        if (widgets.size() == 1) {
            widgets.front()->repaint();
            return;
        }
        std::vector<QPointer<QWidget>> windows;
        for (const QPointer<QWidget>& widget : widgets) {
            if (!widget)
                continue;
            if (widget->testAttribute(Qt::WA_PaintOnScreen)) {
                // Outside the window's backing store: painted by itself, now.
                widget->repaint();
                continue;
            }
            widget->update();
            QWidget* window = widget->window();
            if (std::find(windows.begin(), windows.end(), window) == windows.end())
                windows.emplace_back(window);
        }
        for (const QPointer<QWidget>& window : windows) {
            if (window)
                QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        }
    }

    std::mutex m_mutex;
    std::vector<std::weak_ptr<RenderSink>> m_sinks;
    QCoreApplication* m_watchedApplication = nullptr; // not owned; compared, never used
};

} // namespace

void RenderSink::ScheduleUpdate()
{
    // One paint waiting at a time: the widget takes the newest frame anyway.
    if (m_updatePending.exchange(true))
        return;
    if (!FramesToPaint::Instance().Add(weak_from_this()))
        m_updatePending = false;
}

QWidget* RenderSink::TakePaintRequest()
{
    m_updatePending = false;
    return m_pWidget.data();
}

void RenderSink::SetDrawCallback(RNDR_DrawCallback callback, void* user)
{
    std::lock_guard<std::recursive_mutex> drawLock(m_drawMutex);
    m_draw = callback;
    m_drawUser = user;
    m_hasDraw = callback != nullptr;
}

void RenderSink::SetNative(std::unique_ptr<NativeSurface> surface, const RenderWidget* owner)
{
    std::lock_guard<std::mutex> lock(m_nativeMutex);
    m_pNative = std::move(surface);
    m_pNativeOwner = owner;
}

void RenderSink::NoteShown()
{
    ++m_drawn;
    ProbeShown(m_port);
}

void RenderSink::DropNative(const RenderWidget* owner)
{
    // Before the window goes: no put reaches it after this.
    std::unique_ptr<NativeSurface> surface;
    std::lock_guard<std::mutex> lock(m_nativeMutex);
    if (m_pNativeOwner != owner)
        return;
    surface = std::move(m_pNative);
    m_pNativeOwner = nullptr;
}

bool RenderSink::ShowNatively(const Picture& frame)
{
    if (m_hasDraw || !m_attached || !m_nativeShown)
        return false;
    // Never waits for the GUI thread: while it paints the window (a draw callback may stop
    // this very port and wait for this thread), the frame goes to it instead.
    std::unique_lock<std::mutex> lock(m_nativeMutex, std::try_to_lock);
    if (!lock.owns_lock() || !m_pNative || frame.IsNull() || frame.Size() != TargetSize())
        return false;
    const bool shown = m_pNative->Show(frame.Size(), [&frame](std::uint8_t* bits, int stride) {
        frame.Convert(QRect(QPoint(0, 0), frame.Size()), bits, stride);
    });
    if (!shown)
        return false;
    {
        // Kept for an expose, a resize and a picture of the window taken by Qt.
        std::lock_guard<std::mutex> framesLock(m_mutex);
        m_frames.clear();
        m_shown = frame;
    }
    NoteShown();
    return true;
}

bool RenderSink::PaintNatively(const QSize& size)
{
    const Picture frame = TakeLatest();
    if (size.isEmpty())
        return true; // nothing to show, nothing failed
    std::lock_guard<std::mutex> lock(m_nativeMutex);
    if (!m_pNative)
        return false;
    const bool shown = m_pNative->Show(size, [&](std::uint8_t* bits, int stride) {
        QImage image(bits, size.width(), size.height(), stride, QImage::Format_RGB32);
        if (frame.IsNull()) {
            image.fill(Qt::black);
        } else if (frame.Size() == size) {
            frame.Convert(QRect(QPoint(0, 0), size), bits, stride);
        } else {
            // Made for the size before a resize, as in the painted path.
            QPainter painter(&image);
            painter.drawImage(image.rect(), frame.ToImage());
        }
        if (m_hasDraw) {
            QPainter painter(&image);
            Draw(&painter);
        }
    });
    if (shown && !frame.IsNull())
        NoteShown();
    return shown;
}

void RenderSink::SetResizeHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(m_resizeMutex);
    m_resizeHandler = std::move(handler);
}

bool RenderSink::NeedsFrame() const
{
    const QSize size = TargetSize();
    std::lock_guard<std::mutex> lock(m_mutex);
    const Picture& newest = m_frames.empty() ? m_shown : m_frames.back();
    return newest.IsNull() || newest.Size() != size;
}

void RenderSink::OnResized(const QSize& size)
{
    SetTargetSize(size);
    {
        // Only a picture made for another size needs the port: the widget draws what it
        // has again by itself, and a window with no picture yet waits for its first frame.
        std::lock_guard<std::mutex> lock(m_mutex);
        const Picture& newest = m_frames.empty() ? m_shown : m_frames.back();
        if (newest.IsNull() || newest.Size() == size)
            return;
    }
    std::lock_guard<std::mutex> lock(m_resizeMutex);
    if (m_resizeHandler)
        m_resizeHandler();
}

QSize RenderSink::TargetSize() const
{
    return QSize(m_targetWidth.load(), m_targetHeight.load());
}

void RenderSink::SetTargetSize(const QSize& size)
{
    m_targetWidth = size.width();
    m_targetHeight = size.height();
}

Picture RenderSink::TakeLatest()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_frames.empty()) {
        m_shown = m_frames.back();
        m_frames.clear();
    }
    return m_shown;
}

void RenderSink::Draw(QPainter* painter)
{
    std::lock_guard<std::recursive_mutex> drawLock(m_drawMutex);
    if (m_drawEnabled && m_draw != nullptr)
        m_draw(m_port, painter, m_drawUser);
}

RenderWidget::RenderWidget(QWidget* window, std::shared_ptr<RenderSink> sink)
    : QWidget(window)
    , m_pSink(std::move(sink))
{
    // The play window keeps its mouse handling (drag and drop, menus, selection).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    window->installEventFilter(this);
}

RenderWidget::~RenderWidget()
{
    m_pSink->DropNative(this);
}

bool RenderWidget::HasSiblings() const
{
    for (const QObject* child : parentWidget()->children()) {
        if (child != this && child->isWidgetType())
            return true;
    }
    return false;
}

void RenderWidget::TryNative()
{
    if (NativeSurface::PlatformRefusal() != NativeSurface::Refusal::None || HasSiblings()
        || devicePixelRatioF() != 1.0)
        return;
    // Qt leaves a widget that paints on screen out of the backing store and calls its
    // paint for exposes alone; the frames themselves come from the sink.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    const WId window = winId();
    PassPointerThrough();
    std::unique_ptr<NativeSurface> surface = NativeSurface::Create(window);
    if (!surface) {
        // Stays a native window, painted by Qt as before.
        setAttribute(Qt::WA_PaintOnScreen, false);
        return;
    }
    m_native = true;
    m_pSink->SetNative(std::move(surface), this);
}

void RenderWidget::PassPointerThrough()
{
    // A native window takes the pointer for itself, and Qt drops every move without a
    // button held over a widget that does not track the mouse: the play window would never
    // hear the hover it sets its cursors by. Without any input of its own, the server hands
    // moves, clicks and the cursor to the window under it, as over a painted video.
    if (QWindow* handle = windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput);
}

void RenderWidget::LeaveNative()
{
    m_native = false;
    m_pSink->DropNative(this);
    setAttribute(Qt::WA_PaintOnScreen, false);
    update();
}

QPaintEngine* RenderWidget::paintEngine() const
{
    return m_native ? nullptr : QWidget::paintEngine();
}

bool RenderWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // A hidden window (another page, a split that leaves it out) takes no conversion:
        // its frames wait for the GUI thread, which paints none until it is shown.
        m_pSink->m_nativeShown = event->type() == QEvent::Show;
    }
    if (event->type() == QEvent::WinIdChange && m_native) {
        // A new native window (the widget moved to another top level): a surface for it.
        LeaveNative();
        TryNative();
    } else if (event->type() == QEvent::WinIdChange && testAttribute(Qt::WA_NativeWindow)) {
        PassPointerThrough();
    }
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        // A style sheet of the play window (its border, "border: none" on the video frame)
        // reaches this widget too and polishing it takes the opaque paint away: every frame
        // would then repaint the play window under it as well, and a play window that asks
        // for a refresh in its own paint would repaint without end.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    return handled;
}

bool RenderWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    if (m_native && watched == parentWidget() && event->type() == QEvent::ChildAdded
        && static_cast<QChildEvent*>(event)->child()->isWidgetType())
        LeaveNative();
    return QWidget::eventFilter(watched, event);
}

void RenderWidget::resizeEvent(QResizeEvent* event)
{
    m_pSink->OnResized(size());
    QWidget::resizeEvent(event);
}

void RenderWidget::paintEvent(QPaintEvent* event)
{
    if (m_native && redirected(nullptr) == nullptr) {
        m_painting = true;
        // No shared image to be had (the system's limit): Qt paints the window from now on.
        if (!m_pSink->PaintNatively(size()))
            LeaveNative();
        m_painting = false;
        return;
    }
    m_painting = true;
    QPainter painter(this);
    const Picture frame = m_pSink->TakeLatest();
    if (frame.IsNull()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        if (frame.Size() != size()) {
            // Made for the size before a resize: drawn stretched until the port's picture
            // for the new size arrives.
            painter.drawImage(rect(), frame.ToImage());
        } else if (frame.IsImage() || !PaintInPlace(painter, frame, event->region())) {
            painter.drawImage(QPoint(0, 0), frame.ToImage());
        }
        m_pSink->NoteShown();
    }
    m_pSink->Draw(&painter);
    m_painting = false;
}

bool RenderWidget::PaintInPlace(QPainter& painter, const Picture& picture,
                                const QRegion& region)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    const QTransform transform = painter.deviceTransform();
    if (target->depth() != 32 || target->devicePixelRatio() != 1.0
        || transform.type() > QTransform::TxTranslate
        || (target->format() != QImage::Format_RGB32
            && target->format() != QImage::Format_ARGB32_Premultiplied
            && target->format() != QImage::Format_ARGB32))
        return false;
    const QPoint offset(qRound(transform.dx()), qRound(transform.dy()));
    const QRect bounds = target->rect().translated(-offset) & rect();
    const int stride = static_cast<int>(target->bytesPerLine());
    std::uint8_t* bits = target->bits();
    for (const QRect& part : region) {
        const QRect area = part & bounds;
        if (area.isEmpty())
            continue;
        picture.Convert(area,
                        bits + static_cast<std::ptrdiff_t>(area.top() + offset.y()) * stride
                            + 4 * (area.left() + offset.x()),
                        stride);
    }
    return true;
}

} // namespace framedeck

#include "RenderTarget.moc"
