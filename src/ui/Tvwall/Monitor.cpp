/*
 * Builds a monitor widget from its record, then handles hit tests, resizing, window selection, the
 * context menu and drops. Edit mode splits the input: while it is on, the border offers resize
 * cursors and handles; while it is off, the menu and drops work. Window widgets are built on
 * demand by EnsureWindow, so code that reads m_windows directly must expect null entries. New
 * selections go through ChangeSelectedWindow, which updates the record and emits MonitorAreaClick.
 * For a resize, ClampResizeDelta limits the movement first and ResizeBy then applies it.
 */
#include "ui/Tvwall/Monitor.h"

#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/UiCommon.h"
#include "ui/Tvwall/MonitorSubArea.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

using Vantic::MonitorInfo;

namespace {
const char* const kMonitorDragFormat = "Group/Stream";

// A corner zone belongs to two of these four tests: ZoneTopLeft moves both the left and the top
// edge.
bool MovesLeftEdge(int zone)
{
    return zone == Monitor::ZoneTopLeft || zone == Monitor::ZoneLeft
           || zone == Monitor::ZoneBottomLeft;
}
bool MovesRightEdge(int zone)
{
    return zone == Monitor::ZoneTopRight || zone == Monitor::ZoneRight
           || zone == Monitor::ZoneBottomRight;
}
bool MovesTopEdge(int zone)
{
    return zone == Monitor::ZoneTopLeft || zone == Monitor::ZoneTop
           || zone == Monitor::ZoneTopRight;
}
bool MovesBottomEdge(int zone)
{
    return zone == Monitor::ZoneBottomLeft || zone == Monitor::ZoneBottom
           || zone == Monitor::ZoneBottomRight;
}

// A 12 x 12 corner square less the 8 x 8 square at inner.
bool InCornerRing(const QPoint& pos, const QPoint& outer, const QPoint& inner)
{
    return QRect(outer, QSize(12, 12)).contains(pos) && !QRect(inner, QSize(8, 8)).contains(pos);
}
} // namespace

Monitor::Monitor(std::unique_ptr<MonitorInfo> info, QWidget* parent)
    : QFrame(parent)
    , m_pInfo(std::move(info))
{
    // The other methods use m_pInfo without a check, so a null argument is replaced by a default
    // record.
    if (!m_pInfo)
        m_pInfo = std::make_unique<MonitorInfo>();
    setMouseTracking(true);
    setToolTip(UiToolkit::PlainToolTip(QString::fromStdString(m_pInfo->GetName())));

    const MonitorRect rect = m_pInfo->GetRect();
    // One short side is enough to reset both sides and the window count: a 400 x 200 record
    // becomes 230 x 230 with one window.
    const bool tooSmall = rect.GetWidth() < kMinSide || rect.GetHeight() < kMinSide;
    if (tooSmall) {
        m_pInfo->SetWindowCount(1);
        m_pInfo->SetRect(MonitorRect(rect.GetX(), rect.GetY(), kMinSide, kMinSide));
    }
    // Must run before the lines below: EnsureWindow registers windows with the layout built here,
    // and SetName writes to the label.
    SetupUi(tooSmall ? 1 : SplitTypeOf(m_pInfo->GetWindowCount()));
    if (tooSmall) {
        setGeometry(rect.GetX(), rect.GetY(), kMinSide, kMinSide);
    } else {
        setGeometry(rect.GetX(), rect.GetY(), rect.GetWidth(), rect.GetHeight());
        for (int window = 0; window < m_pInfo->GetWindowCount() && window < kWindowCount;
             ++window)
            EnsureWindow(window)->SetState(m_pInfo->GetWindowRole(window));
    }
    SetName(QString::fromStdString(m_pInfo->GetName()));
    setAcceptDrops(true);
}

Monitor::~Monitor() = default;

void Monitor::SetupUi(int splitType)
{
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(6, 6, 6, 6);

    auto* bar = new QHBoxLayout();
    bar->setObjectName(QStringLiteral("horizontalLayout"));
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setObjectName(QStringLiteral("label"));
    m_pNameLabel->setMaximumSize(kWallWidth, 16);
    m_pNameLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Keeps markup characters in a name from being rendered as rich text.
    m_pNameLabel->setTextFormat(Qt::PlainText);
    bar->addWidget(m_pNameLabel);
    m_pCloseButton = new CPushButton(this);
    m_pCloseButton->setObjectName(QStringLiteral("pushButton"));
    m_pCloseButton->setMaximumSize(16, 16);
    // Mouse moves over the button go to the button, not to the monitor; the filter lets
    // eventFilter see them and restore the arrow cursor.
    m_pCloseButton->installEventFilter(this);
    m_pCloseButton->setMouseTracking(true);
    connect(m_pCloseButton, &QPushButton::clicked, this, &Monitor::OnBtnExitClick);
    bar->addWidget(m_pCloseButton);
    grid->addLayout(bar, 1, 0);

    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    grid->addWidget(m_pFrame, 0, 0);

    // Only the windows the split shows are built now; a wall of many monitors opens with a
    // few widgets each, and the rest come when a split or a caller first needs them.
    QList<QWidget*> windows;
    // The bounds keep at least one window and never more than m_windows has room for.
    const int shown = qBound(1, CPlayWndLayout::GetWindowCount(splitType), kWindowCount);
    for (int index = 0; index < shown; ++index)
        windows.append(NewWindow(index));
    m_pLayout = std::make_unique<CPlayWndLayout>();
    tagLayoutInitParam param;
    param.templatePath = QStringLiteral(":/template/Default.xml");
    param.container = m_pFrame;
    param.windows = windows;
    param.splitType = splitType;
    m_pLayout->Init(param);
}

// Overwrites the slot in m_windows, so callers use it only for an index that has no window yet.
MonitorSubArea* Monitor::NewWindow(int index)
{
    auto* window = new MonitorSubArea(index, this);
    window->installEventFilter(this);
    connect(window, &MonitorSubArea::SubAreaClick, this, &Monitor::OnSubAreaClick);
    window->setMouseTracking(true);
    m_windows[index] = window;
    return window;
}

MonitorSubArea* Monitor::EnsureWindow(int window) const
{
    if (window < 0 || window >= kWindowCount)
        return nullptr;
    // Const getters such as GetWindow may have to build a window, which changes m_windows and the
    // layout.
    auto* self = const_cast<Monitor*>(this);
    // Starts at 0 so that windows reach the layout in index order and without gaps: with 0 to 3
    // built, asking for 5 builds 4 and then 5.
    for (int index = 0; index <= window; ++index) {
        if (m_windows[index] != nullptr)
            continue;
        MonitorSubArea* built = self->NewWindow(index);
        // Hidden until a split shows it, as the layout leaves the windows it does not show.
        built->hide();
        self->m_pLayout->RegisterWindow(built);
    }
    return m_windows[window];
}

// Maps a window count to the layout's split type. Counts other than 4, 9 and 16 fall back to type
// 1.
int Monitor::SplitTypeOf(int windowCount)
{
    switch (windowCount) {
    case 4:
        return 2;
    case 9:
        return 4;
    case 16:
        return 8;
    default:
        return 1;
    }
}

MonitorSubArea* Monitor::GetWindow(int window) const
{
    return EnsureWindow(window);
}

void Monitor::SetState(int state)
{
    m_nState = state;
    if (state == StateSelected) {
        m_stateColor = QColor(255, 237, 49, 255);
        ClearWindowSelection();
    } else if (state == StateCurrent) {
        m_stateColor = QColor(225, 1, 2, 255);
        // Keeps the selected window when there is one, otherwise takes window 0. Selecting the
        // same window again only renews its highlight; a change also emits MonitorAreaClick.
        SelectWindow(m_nSelectedWindow >= 0 ? m_nSelectedWindow : 0);
    } else {
        m_stateColor = QColor(0, 0, 0, 0);
        ClearWindowSelection();
    }
    update();
}

void Monitor::SetEditMode(bool on)
{
    m_bEditMode = on;
    if (on) {
        m_pCloseButton->show();
    } else {
        // Outside edit mode mouseMoveEvent no longer touches the cursor, so a resize cursor left
        // from the border has to be reset here.
        setCursor(Qt::ArrowCursor);
        m_pCloseButton->hide();
    }
    update();
}

int Monitor::HitTest(const QPoint& globalPos) const
{
    return HitTestLocal(mapFromGlobal(globalPos));
}

// The order of the tests decides where zones overlap, and the name bar comes first. In a 300 x 300
// monitor the bar covers x 2 to 297 and y 280 to 297, so (10, 290) is the name bar although it
// also lies in the bottom-left ring, while (1, 290) is the corner. A visible close button is cut
// out of the bar, so pressing it does not count as the bar.
int Monitor::HitTestLocal(const QPoint& pos) const
{
    const int w = width();
    const int h = height();
    if (QRect(2, h - 20, w - 4, 18).contains(pos)
        && !(m_pCloseButton->isVisible() && m_pCloseButton->geometry().contains(pos)))
        return ZoneNameBar;
    if (InCornerRing(pos, QPoint(0, h - 12), QPoint(2, h - 12)))
        return ZoneBottomLeft;
    if (InCornerRing(pos, QPoint(w - 12, 0), QPoint(w - 12, 2)))
        return ZoneTopRight;
    if (InCornerRing(pos, QPoint(0, 0), QPoint(2, 2)))
        return ZoneTopLeft;
    if (InCornerRing(pos, QPoint(w - 12, h - 12), QPoint(w - 12, h - 12)))
        return ZoneBottomRight;
    // The edge strips are 2 pixels deep and leave out 12 pixels at both ends, which belong to the
    // corners.
    if (QRect(12, 0, w - 24, 2).contains(pos))
        return ZoneTop;
    if (QRect(12, h - 2, w - 24, 2).contains(pos))
        return ZoneBottom;
    if (QRect(0, 12, 2, h - 24).contains(pos))
        return ZoneLeft;
    if (QRect(w - 2, 12, 2, h - 24).contains(pos))
        return ZoneRight;
    return ZoneNone;
}

// Returns the part of a mouse movement that keeps the sides between kMinSide and kMaxSide and the
// moving edges within the wall. An edge zone drops the movement along its own direction; a corner
// keeps both axes.
QPoint Monitor::ClampResizeDelta(const QPoint& delta, int zone) const
{
    int dx = delta.x();
    int dy = delta.y();
    if (zone == ZoneTop || zone == ZoneBottom)
        dx = 0;
    if (zone == ZoneLeft || zone == ZoneRight)
        dy = 0;
    const QRect r = geometry();
    const int w = r.width();
    const int h = r.height();
    if (MovesLeftEdge(zone)) {
        // Moving the left edge right shrinks the monitor: at width 300 a dx of 100 would leave
        // 200, so dx becomes 300 - 230 = 70.
        if (dx > 0) {
            if (w - dx < kMinSide)
                dx = w - kMinSide;
        } else {
            // Growing to the left meets two limits in turn, the size and then the wall. With x 50
            // and width 300, a dx of -200 is first cut to -160 for the maximum width, then to -50
            // because x may not fall below 0.
            if (w - dx > kMaxSide)
                dx = w - kMaxSide;
            if (r.x() + dx < 0)
                dx = -r.x();
        }
    }
    if (MovesRightEdge(zone)) {
        if (dx > 0) {
            if (w + dx > kMaxSide)
                dx = kMaxSide - w;
            if (r.right() + dx > kWallWidth)
                dx = kWallWidth - r.right();
        } else if (w + dx < kMinSide) {
            dx = kMinSide - w;
        }
    }
    // The vertical axis follows the same rules, with the top edge in place of the left one.
    if (MovesTopEdge(zone)) {
        if (dy > 0) {
            if (h - dy < kMinSide)
                dy = h - kMinSide;
        } else {
            if (h - dy > kMaxSide)
                dy = h - kMaxSide;
            if (r.y() + dy < 0)
                dy = -r.y();
        }
    }
    if (MovesBottomEdge(zone)) {
        if (dy > 0) {
            if (h + dy > kMaxSide)
                dy = kMaxSide - h;
            if (r.bottom() + dy > kWallHeight)
                dy = kWallHeight - r.bottom();
        } else if (h + dy < kMinSide) {
            dy = kMinSide - h;
        }
    }
    return QPoint(dx, dy);
}

// Applies no limits of its own, so the delta should come from ClampResizeDelta. A zone that does
// not move the left or top edge moves the right or bottom one; a dx passed with ZoneTop would
// therefore widen the monitor, which the clamped delta prevents by having dx at 0.
void Monitor::ResizeBy(const QPoint& delta, int zone)
{
    QRect r = geometry();
    if (delta.x() != 0) {
        // setLeft keeps the right edge in place, so the width changes along with the position.
        if (MovesLeftEdge(zone))
            r.setLeft(r.left() + delta.x());
        else
            r.setRight(r.right() + delta.x());
    }
    if (delta.y() != 0) {
        if (MovesTopEdge(zone))
            r.setTop(r.top() + delta.y());
        else
            r.setBottom(r.bottom() + delta.y());
    }
    setGeometry(r);
    // moveEvent stores only the position and resizeEvent stores nothing, so the new size enters
    // the record here.
    m_pInfo->SetRect(MonitorRect(r.x(), r.y(), r.width(), r.height()));
}

// Changes the split and selects window 0. An unchanged count returns early and leaves the
// selection alone.
void Monitor::SetWindowCount(int count)
{
    const int oldCount = m_pInfo->GetWindowCount();
    if (count == oldCount)
        return;
    m_pInfo->SetWindowCount(count);
    // A previous count of -1 skips the reset of the windows past the new count.
    if (oldCount != -1)
        OnAreaNumChange(oldCount, count);
    // The windows of the new split must exist before the layout is told to show them: a count of 9
    // builds up to index 8. Counts above 16 stop at index 15.
    EnsureWindow(qMin(count, int(kWindowCount)) - 1);
    m_pLayout->SetSplitType(SplitTypeOf(count));
    SelectWindow(0);
}

// Puts the built windows past the new count back to mode 1, the mode they start with. Going from
// 16 to 4 resets windows 4 to 15.
void Monitor::OnAreaNumChange(int /*oldCount*/, int newCount)
{
    // Windows not built yet are still in their first state.
    for (int window = qMax(newCount, 0); window < kWindowCount; ++window) {
        if (m_windows[window] != nullptr)
            m_windows[window]->SetState(1);
    }
}

void Monitor::SetSelectedWindowState(int mode)
{
    // With nothing selected the index is -1 and the call does nothing.
    if (m_nSelectedWindow >= 0 && m_nSelectedWindow < kWindowCount)
        SetWindowState(m_nSelectedWindow, mode);
}

void Monitor::SetWindowState(int window, int mode)
{
    // EnsureWindow returns null outside this range, and its result is used unchecked below.
    if (window < 0 || window >= kWindowCount)
        return;
    EnsureWindow(window)->SetState(mode);
    m_pInfo->SetWindowRole(window, mode);
}

void Monitor::SetWindowEnabled(int window, bool enabled)
{
    if (window < 0 || window >= kWindowCount)
        return;
    MonitorSubArea* area = EnsureWindow(window);
    // A disabled window ignores SetSelected and SetUnselected, so its highlight stays as it is
    // until it is enabled again.
    area->setEnabled(enabled);
    area->SetLabelEnabled(enabled);
}

void Monitor::SetName(const QString& name)
{
    m_pNameLabel->setText(name);
    m_pInfo->SetName(name.toStdString());
}

QString Monitor::GetName() const
{
    return m_pNameLabel->text();
}

// Moves the selection and reports it, but does not highlight the new window; that is left to
// SelectWindow or to the clicked window itself. The same window again is ignored, so
// MonitorAreaClick goes out only on a change. A negative index clears the selection without a
// signal.
void Monitor::ChangeSelectedWindow(int window)
{
    if (window > 15 || window == m_nSelectedWindow)
        return;
    // GetWindow gives null for -1, so a first selection has no previous window to clear.
    if (MonitorSubArea* previous = GetWindow(m_nSelectedWindow))
        previous->SetUnselected();
    if (window < 0) {
        m_nSelectedWindow = -1;
        return;
    }
    m_nSelectedWindow = window;
    m_pInfo->SetSelectedWindow(window);
    emit MonitorAreaClick(m_pInfo->GetMonitorNo(), window);
}

void Monitor::OnSubAreaClick(int window)
{
    // The clicked window has highlighted itself before it emits, so only the previous one needs
    // clearing.
    ChangeSelectedWindow(window);
}

void Monitor::SelectWindow(int window)
{
    ChangeSelectedWindow(window);
    // Runs even when the index did not change, which restores a highlight that was lost.
    if (MonitorSubArea* selected = GetWindow(window))
        selected->SetSelected();
}

void Monitor::ClearWindowSelection()
{
    if (MonitorSubArea* selected = GetWindow(m_nSelectedWindow))
        selected->SetUnselected();
    // Resetting the index without a signal means that selecting the same window later counts as a
    // change and is reported again.
    m_nSelectedWindow = -1;
}

void Monitor::OnBtnExitClick()
{
    emit CloseMonitor(m_pInfo->GetMonitorNo());
}

// Places 4 x 4 squares at the corners and at the middle of each side. At width 300 the middle ones
// start at x 148 and the right ones at 296. They depend on the size alone, so resizeEvent
// refreshes them and paintEvent only reads them.
void Monitor::UpdateHandleRects()
{
    const int w = width();
    const int h = height();
    const QSize size(4, 4);
    m_handles = {QRect(QPoint(0, 0), size),          QRect(QPoint(w / 2 - 2, 0), size),
                 QRect(QPoint(w - 4, 0), size),      QRect(QPoint(0, h / 2 - 2), size),
                 QRect(QPoint(w - 4, h / 2 - 2), size), QRect(QPoint(0, h - 4), size),
                 QRect(QPoint(w / 2 - 2, h - 4), size), QRect(QPoint(w - 4, h - 4), size)};
}

bool Monitor::eventFilter(QObject* watched, QEvent* event)
{
    // Child widgets without a cursor of their own show the monitor's, so a resize cursor would
    // remain after the pointer leaves the border for a window. The event itself is passed on.
    if (m_bEditMode && event->type() == QEvent::MouseMove)
        setCursor(Qt::ArrowCursor);
    return QFrame::eventFilter(watched, event);
}

void Monitor::mousePressEvent(QMouseEvent* event)
{
    // A press the wall's filter left alone stays here: it starts no rubber band.
    event->accept();
}

void Monitor::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    // Mouse tracking is on, so moves arrive without a pressed button; only edit mode turns them
    // into cursors.
    if (!m_bEditMode)
        return;
    switch (HitTest(event->globalPosition().toPoint())) {
    case ZoneNameBar:
        setCursor(Qt::OpenHandCursor);
        break;
    case ZoneBottomLeft:
    case ZoneTopRight:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case ZoneTopLeft:
    case ZoneBottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case ZoneTop:
    case ZoneBottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case ZoneLeft:
    case ZoneRight:
        setCursor(Qt::SizeHorCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void Monitor::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QColor(54, 54, 54));
    // The outline of drawRect falls one pixel beyond the given width and height, hence the - 1 to
    // keep it inside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (m_bEditMode && (m_nState == StateCurrent || m_nState == StateSelected)) {
        for (const QRect& handle : m_handles)
            painter.fillRect(handle, m_stateColor);
    }
}

void Monitor::moveEvent(QMoveEvent* event)
{
    // Moves of the widget made from outside this class reach the record here. The size is taken
    // over from the record.
    const MonitorRect rect = m_pInfo->GetRect();
    m_pInfo->SetRect(
        MonitorRect(event->pos().x(), event->pos().y(), rect.GetWidth(), rect.GetHeight()));
    QFrame::moveEvent(event);
}

void Monitor::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    UpdateHandleRects();
}

int Monitor::WindowAt(const QPoint& pos, bool visibleOnly) const
{
    for (int index = 0; index < kWindowCount; ++index) {
        const MonitorSubArea* window = m_windows[index];
        // isHidden tells whether the window itself was hidden, so the search also works while the
        // monitor as a whole is not on screen.
        if (window == nullptr || (visibleOnly && window->isHidden()))
            continue;
        // A window's geometry is relative to the inner frame; adding the frame's position brings
        // it into monitor coordinates.
        if (window->geometry().translated(m_pFrame->pos()).contains(pos))
            return index;
    }
    return -1;
}

// Decode state 1 offers only the start entry, and states other than 0 and 1 offer nothing. State 0
// offers the stop entry, one of the two sound entries and, for a cycle window, the entry that fits
// its loop state. A cycle window with loop state 0 and sound thus gets StopDecode, StopCycleDecode
// and CloseSound.
std::array<bool, 6> Monitor::MenuEntriesFor(const MonitorInfo& info, int window)
{
    std::array<bool, 6> entries{};
    const int decodeState = info.GetWindowDecodeState(window);
    if (decodeState == 1) {
        entries[StartDecode] = true;
    } else if (decodeState == 0) {
        entries[StopDecode] = true;
        if (info.IsCycleWindow(window)) {
            const int loopState = info.GetWindowLoopState(window);
            entries[StartCycleDecode] = loopState == 1;
            entries[StopCycleDecode] = loopState == 0;
        }
        if (info.IsSoundWindow(window))
            entries[CloseSound] = true;
        else
            entries[OpenSound] = true;
    }
    return entries;
}

void Monitor::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_bEditMode)
        return;
    // Hidden windows keep their last geometry: only the shown ones count.
    const int window = WindowAt(event->pos(), true);
    if (window < 0)
        return;
    const std::array<bool, 6> entries = MenuEntriesFor(*m_pInfo, window);
    // The order must match RightMenuType: the loop index picks the text and the enabled flag and
    // is also emitted as the type.
    const char* const texts[6] = {
        QT_TR_NOOP("Start Decode"),       QT_TR_NOOP("Stop Decode"),
        QT_TR_NOOP("Start Cycle Decode"), QT_TR_NOOP("Stop Cycle Decode"),
        QT_TR_NOOP("Open Sound"),         QT_TR_NOOP("Close Sound")};
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MonitorWindowMenu"));
    // popup returns at once and each request makes a new menu, so the menu has to delete itself
    // when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int type = 0; type < 6; ++type) {
        QAction* action = menu->addAction(tr(texts[type]));
        action->setEnabled(entries[type]);
        connect(action, &QAction::triggered, this, [this, type]() {
            emit MonitorRegionRightMenuClick(m_pInfo.get(), static_cast<RightMenuType>(type));
        });
    }
    menu->popup(event->globalPos());
}

bool Monitor::AcceptsDrag(const QDropEvent* event) const
{
    if (m_bEditMode || !event->mimeData()->hasFormat(QString::fromLatin1(kMonitorDragFormat)))
        return false;
    // Qt gives a null source for a drag from another application; such drags are refused, as are
    // those the monitor started itself.
    const QObject* source = event->source();
    return source != nullptr && source != this;
}

void Monitor::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void Monitor::dragMoveEvent(QDragMoveEvent* event)
{
    if (!AcceptsDrag(event)) {
        event->ignore();
        return;
    }
    const int window = WindowAt(event->position().toPoint(), true);
    // The drop signal carries no window number; selecting here records the window under the
    // pointer. Further moves over the same window emit no new MonitorAreaClick.
    if (window >= 0)
        SelectWindow(window);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void Monitor::dropEvent(QDropEvent* event)
{
    if (m_bEditMode)
        return;
    QObject* source = event->source();
    if (source == nullptr || source == this) {
        event->ignore();
        return;
    }
    const QString format = QString::fromLatin1(kMonitorDragFormat);
    if (event->mimeData()->hasFormat(format)) {
        int groupRow = -1;
        int streamRow = -1;
        UnpackDragData(event->mimeData()->data(format), groupRow, streamRow);
        // The source travels as a void pointer made from a QObject pointer, so a receiver must
        // cast it back to QObject before any other type.
        emit MonitorRegionDropSignal(groupRow, streamRow, source);
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
