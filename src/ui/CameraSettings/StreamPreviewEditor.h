#pragma once

// The mouse editing of the settings page's preview: motion cells, the tamper area and
// privacy zones as rectangles in area slots, and the on-screen texts as movable items,
// all in window pixels. A plain object: the preview window feeds it the mouse positions
// under its overlay lock and applies the cursor it asks for.

#include "module/InfoMgr/CapabilitySet/CameraSettingsRecords.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>

class CPreviewAreaEditor
{
public:
    enum DrawMode
    {
        DRAW_NONE = 0,
        DRAW_MOTION = 1,
        DRAW_TAMPER = 2,
        DRAW_PRIVACY = 3,
        DRAW_OSD = 4,
    };
    static constexpr int kSlots = 396;
    static constexpr int kOSDItems = 10;
    // A text and the motion grid as their records hold them.
    static constexpr int kOSDTextBytes = int(Vantic::TextOverlay::kTextBytes);
    static constexpr int kGridCell = 16;
    static constexpr int kGridColumns = 22;
    static constexpr int kGridRowBytes = int(Vantic::DetectionRecord::kMotionGridRowBytes);
    static constexpr int kGridRowsStored = int(Vantic::DetectionRecord::kMotionGridRows);
    using MotionGrid = Vantic::DetectionRecord::MotionGrid;
    using OSDText = std::array<char, kOSDTextBytes>;

    CPreviewAreaEditor();

    void MousePress(const QPoint& point);
    void MouseMove(const QPoint& point);
    void MouseRelease(const QPoint& point);
    // The cursor the last mouse event asks for.
    Qt::CursorShape Cursor() const { return m_cursor; }

    int DrawMode() const { return m_nDrawMode; }
    void SetDrawMode(int mode) { m_nDrawMode = mode; }
    void SetEditEnabled(bool enabled) { m_bEditEnabled = enabled; }
    void SetPicSize(int width, int height, int gridRows);
    int PicWidth() const { return m_nPicWidth; }
    int PicHeight() const { return m_nPicHeight; }
    int GridRows() const { return m_nGridRows; }

    QRect& Area(int slot) { return m_rcArea[std::size_t(slot)]; }
    const QRect& Area(int slot) const { return m_rcArea[std::size_t(slot)]; }
    void ClearAreas();
    int SelectedArea() const { return m_nSelArea; }
    void SetSelectedArea(int slot) { m_nSelArea = slot; }
    int FindFreeRect() const;
    int CountRects() const;

    QRect& OSDRect(int item) { return m_rcOSD[std::size_t(item)]; }
    OSDText& OSDTextOf(int item) { return m_szOSDText[std::size_t(item)]; }
    const OSDText& OSDTextOf(int item) const { return m_szOSDText[std::size_t(item)]; }
    void ClearOSD();
    int SelectedOSD() const { return m_nSelOSD; }
    void SetSelectedOSD(int item) { m_nSelOSD = item; }

    MotionGrid& Grid() { return m_byMotionGrid; }
    void RectsToMotionGrid();
    void MotionGridToRects();

    static QRect MoveRectWithin(const QRect& rect, int dx, int dy, int limitX, int limitY);
    // The eight resize handles of a rectangle, in the order they are tested.
    static std::array<QRect, 8> ResizeHandles(const QRect& rect);
    static QRect Normalized(const QRect& rect);

private:
    bool Snaps() const { return m_nDrawMode == DRAW_MOTION || m_nDrawMode == DRAW_TAMPER; }
    int Limit() const;
    QPoint Clamp(const QPoint& point) const;
    static int Snap(int value) { return value / kGridCell * kGridCell; }
    static QRect SnapRect(const QRect& rect);
    int SlotAt(const QPoint& point) const;
    int OSDItemAt(const QPoint& point) const;
    void HitTestResizeHandle(const QPoint& point);

    int m_nDrawMode = DRAW_NONE;
    bool m_bEditEnabled = true;
    int m_nPicWidth = 352;
    int m_nPicHeight = 288;
    int m_nGridRows = -1;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;

    std::array<QRect, kSlots> m_rcArea{};
    int m_nSelArea = -1;
    bool m_bOverArea = false;
    int m_nPressedArea = -1;
    QPoint m_ptMoveLast;
    int m_nResizeArea = -1;
    int m_nResizeHandle = -1;
    bool m_bResizing = false;
    QPoint m_ptResizeLast;
    int m_nNewArea = -1;
    bool m_bCreating = false;
    QPoint m_ptCreateStart;
    QPoint m_ptCreateEnd;

    std::array<QRect, kOSDItems> m_rcOSD{};
    std::array<OSDText, kOSDItems> m_szOSDText{};
    int m_nSelOSD = -1;
    int m_nPressedOSD = -1;
    bool m_bOverOSD = false;
    QPoint m_ptOSDLast;

    MotionGrid m_byMotionGrid{};
};
