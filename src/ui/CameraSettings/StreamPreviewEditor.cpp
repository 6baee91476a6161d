#include "ui/CameraSettings/StreamPreviewEditor.h"

#include <algorithm>
#include <cstdlib>

namespace {

const QRect kFreeSlot(QPoint(0, 0), QPoint(0, 0));

bool InUse(const QRect& rect)
{
    return rect.left() < rect.right() && rect.top() < rect.bottom();
}

// Which edges each handle moves: left, top, right, bottom.
constexpr bool kHandleEdges[8][4] = {
    {true, true, false, false}, {true, false, false, true}, {false, true, true, false},
    {false, false, true, true}, {true, false, false, false}, {false, true, false, false},
    {false, false, true, false}, {false, false, false, true},
};
constexpr Qt::CursorShape kHandleCursors[8] = {
    Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
    Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor,
};

} // namespace

CPreviewAreaEditor::CPreviewAreaEditor()
{
    ClearAreas();
    ClearOSD();
}

void CPreviewAreaEditor::SetPicSize(int width, int height, int gridRows)
{
    m_nPicWidth = width;
    m_nPicHeight = height;
    m_nGridRows = gridRows;
}

void CPreviewAreaEditor::ClearAreas()
{
    m_rcArea.fill(kFreeSlot);
}

void CPreviewAreaEditor::ClearOSD()
{
    m_rcOSD.fill(QRect(QPoint(0, 0), QPoint(0, 0)));
    for (OSDText& text : m_szOSDText)
        text.fill(0);
}

int CPreviewAreaEditor::FindFreeRect() const
{
    for (int i = 0; i < kSlots; ++i) {
        const QRect& rect = m_rcArea[std::size_t(i)];
        if (rect.left() >= rect.right() || rect.top() >= rect.bottom())
            return i;
    }
    return -1;
}

int CPreviewAreaEditor::CountRects() const
{
    return int(std::count_if(m_rcArea.begin(), m_rcArea.end(), InUse));
}

int CPreviewAreaEditor::Limit() const
{
    switch (m_nDrawMode) {
    case DRAW_MOTION: return kSlots;
    case DRAW_TAMPER: return 1;
    case DRAW_PRIVACY: return 4;
    default: return 0;
    }
}

QPoint CPreviewAreaEditor::Clamp(const QPoint& point) const
{
    return QPoint(std::clamp(point.x(), 0, m_nPicWidth), std::clamp(point.y(), 0, m_nPicHeight));
}

QRect CPreviewAreaEditor::Normalized(const QRect& rect)
{
    // Edges swapped where the rectangle runs backwards, nothing else: QRect's own
    // normalized() moves swapped edges by a pixel, which would lose a grid cell.
    QRect normal;
    normal.setCoords(std::min(rect.left(), rect.right()), std::min(rect.top(), rect.bottom()),
                     std::max(rect.left(), rect.right()), std::max(rect.top(), rect.bottom()));
    return normal;
}

QRect CPreviewAreaEditor::SnapRect(const QRect& rect)
{
    QRect snapped;
    snapped.setCoords(Snap(rect.left()), Snap(rect.top()), Snap(rect.right()),
                      Snap(rect.bottom()));
    return snapped;
}

int CPreviewAreaEditor::SlotAt(const QPoint& point) const
{
    // A free slot is all zero and would hold the corner point: only slots in use count.
    for (int i = 0; i < kSlots; ++i) {
        const QRect& rect = m_rcArea[std::size_t(i)];
        if (InUse(rect) && rect.contains(point))
            return i;
    }
    return -1;
}

int CPreviewAreaEditor::OSDItemAt(const QPoint& point) const
{
    // An item without text is not shown, so it cannot be taken either.
    for (int i = 0; i < kOSDItems; ++i) {
        if (m_szOSDText[std::size_t(i)][0] != 0 && m_rcOSD[std::size_t(i)].contains(point))
            return i;
    }
    return -1;
}

QRect CPreviewAreaEditor::MoveRectWithin(const QRect& rect, int dx, int dy, int limitX,
                                         int limitY)
{
    QRect moved = rect;
    int left = rect.left() + dx;
    if (left <= 0)
        left = 0;
    else if (left + rect.width() > limitX)
        left = limitX - rect.width();
    int top = rect.top() + dy;
    if (top <= 0)
        top = 0;
    else if (top + rect.height() > limitY)
        top = limitY - rect.height();
    moved.moveTo(left, top);
    return moved;
}

std::array<QRect, 8> CPreviewAreaEditor::ResizeHandles(const QRect& rect)
{
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    const int mx = (l + r) / 2;
    const int my = (t + b) / 2;
    return {QRect(l - 4, t - 4, 4, 4), QRect(l - 4, b, 4, 4),     QRect(r, t - 4, 4, 4),
            QRect(r, b, 4, 4),         QRect(l - 4, my - 2, 4, 4), QRect(mx - 2, t - 4, 4, 4),
            QRect(r, my - 2, 4, 4),    QRect(mx - 2, b, 4, 4)};
}

void CPreviewAreaEditor::HitTestResizeHandle(const QPoint& point)
{
    const Qt::CursorShape idle = m_bOverArea ? Qt::OpenHandCursor : Qt::ArrowCursor;
    if (m_nSelArea < 0 || m_nSelArea >= kSlots) {
        m_nResizeArea = -1;
        m_nResizeHandle = -1;
        m_cursor = idle;
        return;
    }
    const QRect& selected = m_rcArea[std::size_t(m_nSelArea)];
    if (std::abs(selected.width()) <= 1 || std::abs(selected.height()) <= 1) {
        // A degenerate rectangle is let go.
        m_cursor = Qt::ArrowCursor;
        m_nSelArea = -1;
        return;
    }
    m_nResizeHandle = -1;
    const std::array<QRect, 8> handles = ResizeHandles(selected);
    for (int h = 0; h < 8; ++h) {
        if (handles[std::size_t(h)].contains(point)) {
            m_nResizeHandle = h;
            m_cursor = kHandleCursors[h];
            break;
        }
    }
    if (m_nResizeHandle >= 0) {
        m_nResizeArea = m_nSelArea;
        return;
    }
    m_nResizeArea = -1;
    m_cursor = idle;
}

void CPreviewAreaEditor::MousePress(const QPoint& point)
{
    if (!m_bEditEnabled || m_nDrawMode == DRAW_NONE) {
        m_cursor = Qt::ArrowCursor;
        return;
    }
    if (m_nDrawMode == DRAW_OSD) {
        const int item = OSDItemAt(point);
        if (item >= 0) {
            m_nPressedOSD = item;
            m_nSelOSD = item;
        }
        if (m_nPressedOSD >= 0) {
            m_ptOSDLast = point;
            m_cursor = Qt::ClosedHandCursor;
        }
        return;
    }
    if (m_nResizeArea >= 0) {
        m_bResizing = true;
        m_ptResizeLast = point;
        return;
    }
    const int slot = SlotAt(point);
    if (slot >= 0) {
        m_nPressedArea = slot;
        m_nSelArea = slot;
        m_ptMoveLast = point;
        m_cursor = Qt::ClosedHandCursor;
        return;
    }
    m_nSelArea = -1;
    m_nNewArea = FindFreeRect();
    if (m_nNewArea < 0 || CountRects() >= Limit())
        return;
    m_bCreating = true;
    const QPoint start = Snaps() ? QPoint(Snap(point.x()), Snap(point.y())) : point;
    m_rcArea[std::size_t(m_nNewArea)].setCoords(start.x(), start.y(), start.x(), start.y());
    m_ptCreateStart = start;
    m_nSelArea = m_nNewArea;
}

void CPreviewAreaEditor::MouseMove(const QPoint& point)
{
    if (!m_bEditEnabled || m_nDrawMode == DRAW_NONE) {
        m_cursor = Qt::ArrowCursor;
        return;
    }
    if (m_nDrawMode == DRAW_OSD) {
        m_bOverOSD = OSDItemAt(point) >= 0;
        if (!m_bOverOSD)
            m_cursor = Qt::ArrowCursor;
        else if (m_nPressedOSD < 0)
            m_cursor = Qt::OpenHandCursor;
        if (m_nPressedOSD >= 0) {
            QRect& rect = m_rcOSD[std::size_t(m_nPressedOSD)];
            const QPoint delta = point - m_ptOSDLast;
            rect = MoveRectWithin(rect, delta.x(), delta.y(), m_nPicWidth + 1, m_nPicHeight + 1);
            m_ptOSDLast = point;
        }
        return;
    }
    m_bOverArea = SlotAt(point) >= 0;
    if (m_bCreating) {
        const QPoint end = Clamp(point);
        QRect& rect = m_rcArea[std::size_t(m_nNewArea)];
        rect.setRight(Snaps() ? Snap(end.x()) : end.x());
        rect.setBottom(Snaps() ? Snap(end.y()) : end.y());
        return;
    }
    if (m_nPressedArea >= 0) {
        QRect& rect = m_rcArea[std::size_t(m_nPressedArea)];
        const QPoint delta = point - m_ptMoveLast;
        rect = MoveRectWithin(rect, delta.x(), delta.y(), m_nPicWidth + 1, m_nPicHeight + 1);
        m_ptMoveLast = point;
        return;
    }
    if (m_nResizeArea >= 0 && m_bResizing) {
        const QPoint delta = point - m_ptResizeLast;
        m_ptResizeLast = point;
        QRect& rect = m_rcArea[std::size_t(m_nResizeArea)];
        const bool* edges = kHandleEdges[m_nResizeHandle];
        if (edges[0])
            rect.setLeft(rect.left() + delta.x());
        if (edges[1])
            rect.setTop(rect.top() + delta.y());
        if (edges[2])
            rect.setRight(rect.right() + delta.x());
        if (edges[3])
            rect.setBottom(rect.bottom() + delta.y());
        rect.setCoords(std::clamp(rect.left(), 0, m_nPicWidth),
                       std::clamp(rect.top(), 0, m_nPicHeight),
                       std::clamp(rect.right(), 0, m_nPicWidth),
                       std::clamp(rect.bottom(), 0, m_nPicHeight));
        return;
    }
    HitTestResizeHandle(point);
}

void CPreviewAreaEditor::MouseRelease(const QPoint& point)
{
    if (!m_bEditEnabled || m_nDrawMode == DRAW_NONE) {
        m_cursor = Qt::ArrowCursor;
        return;
    }
    if (m_nDrawMode == DRAW_OSD) {
        if (m_nPressedOSD >= 0) {
            m_nPressedOSD = -1;
            m_cursor = Qt::OpenHandCursor;
        }
        return;
    }
    if (m_nResizeArea >= 0) {
        QRect& rect = m_rcArea[std::size_t(m_nResizeArea)];
        if (Snaps())
            rect = SnapRect(rect);
        rect = Normalized(rect);
        m_nResizeArea = -1;
        m_bResizing = false;
        m_nResizeHandle = -1;
        return;
    }
    if (m_nPressedArea >= 0) {
        QRect& rect = m_rcArea[std::size_t(m_nPressedArea)];
        if (Snaps())
            rect = SnapRect(rect);
        m_nPressedArea = -1;
        m_cursor = Qt::OpenHandCursor;
        return;
    }
    if (m_bCreating) {
        QPoint end = Clamp(point);
        if (Snaps())
            end = QPoint(Snap(end.x()), Snap(end.y()));
        m_ptCreateEnd = end;
        QRect drawn;
        drawn.setCoords(m_ptCreateStart.x(), m_ptCreateStart.y(), end.x(), end.y());
        drawn = Normalized(drawn);
        if (InUse(drawn)) {
            m_rcArea[std::size_t(m_nNewArea)] = drawn;
        } else {
            m_rcArea[std::size_t(m_nNewArea)] = kFreeSlot;
            m_nSelArea = -1;
        }
        m_bCreating = false;
    }
}

void CPreviewAreaEditor::RectsToMotionGrid()
{
    m_byMotionGrid.fill(0);
    const int used = m_nGridRows < 0 ? 0 : std::min(kSlots, m_nGridRows * kGridColumns);
    for (int i = 0; i < used; ++i) {
        const QRect& rect = m_rcArea[std::size_t(i)];
        for (int r = rect.top() / kGridCell; r < rect.bottom() / kGridCell; ++r) {
            for (int c = rect.left() / kGridCell; c < rect.right() / kGridCell; ++c) {
                if (r >= 0 && r < kGridRowsStored && c >= 0 && c < kGridRowBytes)
                    m_byMotionGrid[std::size_t(r * kGridRowBytes + c)] = 1;
            }
        }
    }
}

void CPreviewAreaEditor::MotionGridToRects()
{
    ClearAreas();
    int n = 0;
    for (int r = 0; r < m_nGridRows && r < kGridRowsStored; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            if (m_byMotionGrid[std::size_t(r * kGridRowBytes + c)] != 0 && n < kSlots)
                m_rcArea[std::size_t(n++)].setCoords(kGridCell * c, kGridCell * r,
                                                     kGridCell * c + kGridCell,
                                                     kGridCell * r + kGridCell);
        }
    }
}
