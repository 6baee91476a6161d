// The preview's area and OSD editor: drawing, limits, snapping, moving and resizing in
// window pixels, and the motion grid conversions for PAL and NTSC pictures.
#include "ui/CameraSettings/StreamPreviewEditor.h"

#include <gtest/gtest.h>

namespace {

using E = CPreviewAreaEditor;

QRect Coords(int l, int t, int r, int b)
{
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

void Drag(E& editor, QPoint from, QPoint to)
{
    editor.MouseMove(from);
    editor.MousePress(from);
    editor.MouseMove(to);
    editor.MouseRelease(to);
}

E Editor(int mode, bool ntsc = false)
{
    E editor;
    editor.SetPicSize(352, ntsc ? 240 : 288, ntsc ? 15 : 18);
    editor.SetDrawMode(mode);
    return editor;
}

TEST(PreviewAreaEditor, DrawingSnapsInGridModesAndStoresOnlyRealRectangles)
{
    E motion = Editor(E::DRAW_MOTION);
    Drag(motion, {5, 5}, {40, 40});
    EXPECT_EQ(motion.Area(0), Coords(0, 0, 32, 32));
    EXPECT_EQ(motion.SelectedArea(), 0);
    // Within one grid step: nothing stored, nothing selected.
    Drag(motion, {200, 200}, {205, 205});
    EXPECT_EQ(motion.CountRects(), 1);
    EXPECT_EQ(motion.SelectedArea(), -1);

    // Privacy zones take the exact pixels, clamped to the picture, four at most.
    E privacy = Editor(E::DRAW_PRIVACY);
    Drag(privacy, {5, 7}, {400, 300});
    EXPECT_EQ(privacy.Area(0), Coords(5, 7, 352, 288));
    privacy.Area(0) = Coords(5, 7, 15, 17);
    for (int z = 1; z < 5; ++z)
        Drag(privacy, {20 * z + 100, 100}, {20 * z + 110, 110});
    EXPECT_EQ(privacy.CountRects(), 4);
    EXPECT_EQ(privacy.Area(4), Coords(0, 0, 0, 0));

    // One tamper area: a press beside it only deselects.
    E tamper = Editor(E::DRAW_TAMPER);
    Drag(tamper, {0, 0}, {64, 64});
    tamper.MousePress({200, 200});
    tamper.MouseRelease({250, 250});
    EXPECT_EQ(tamper.CountRects(), 1);
    EXPECT_EQ(tamper.SelectedArea(), -1);
}

TEST(PreviewAreaEditor, MovesStayInThePictureAndResizesNormalize)
{
    E motion = Editor(E::DRAW_MOTION);
    motion.Area(0) = Coords(0, 0, 32, 32);
    // Moved far right: stops at the picture's edge, then snaps to the grid.
    Drag(motion, {10, 10}, {600, 10});
    EXPECT_EQ(motion.Area(0).right(), 352);
    EXPECT_EQ(motion.Area(0).left() % 16, 0);

    // Handle 4 (left edge) dragged past the right edge runs backwards, then normalizes.
    E zones = Editor(E::DRAW_MOTION);
    zones.Area(0) = Coords(32, 32, 96, 96);
    zones.SetSelectedArea(0);
    const QPoint handle = E::ResizeHandles(zones.Area(0))[4].center();
    zones.MouseMove(handle);
    EXPECT_EQ(zones.Cursor(), Qt::SizeHorCursor);
    zones.MousePress(handle);
    zones.MouseMove(handle + QPoint(100, 0));
    EXPECT_GT(zones.Area(0).left(), zones.Area(0).right());
    zones.MouseRelease(handle + QPoint(100, 0));
    EXPECT_EQ(zones.Area(0), Coords(96, 32, 128, 96));

    // A selected rectangle left one pixel wide is let go on the next hover.
    zones.Area(0) = Coords(10, 10, 10, 40);
    zones.SetSelectedArea(0);
    zones.MouseMove({200, 200});
    EXPECT_EQ(zones.SelectedArea(), -1);

    // Editing off: arrow, nothing changes.
    zones.SetEditEnabled(false);
    Drag(zones, {150, 150}, {200, 200});
    EXPECT_EQ(zones.Cursor(), Qt::ArrowCursor);
    EXPECT_EQ(zones.CountRects(), 0);
}

TEST(PreviewAreaEditor, OSDItemsDragWithinThePicture)
{
    E osd = Editor(E::DRAW_OSD);
    osd.OSDRect(8) = QRect(10, 10, 60, 16);
    osd.OSDTextOf(8)[0] = 'N';
    Drag(osd, {20, 15}, {1000, 1000});
    EXPECT_EQ(osd.SelectedOSD(), 8);
    EXPECT_EQ(osd.OSDRect(8).right(), 352);
    EXPECT_EQ(osd.OSDRect(8).bottom(), 288);
    // A press beside every item keeps the selection.
    osd.MousePress({300, 10});
    EXPECT_EQ(osd.SelectedOSD(), 8);
}

TEST(PreviewAreaEditor, MotionGridAndSlotsConvertForPalAndNtsc)
{
    for (const bool ntsc : {false, true}) {
        E editor = Editor(E::DRAW_MOTION, ntsc);
        editor.Grid()[0] = 1;
        editor.Grid()[1] = 1;
        editor.MotionGridToRects();
        EXPECT_EQ(editor.Area(0), Coords(0, 0, 16, 16));
        EXPECT_EQ(editor.Area(1), Coords(16, 0, 32, 16));
        EXPECT_EQ(editor.CountRects(), 2);

        editor.ClearAreas();
        editor.Area(0) = Coords(0, 0, 352, 288);
        editor.RectsToMotionGrid();
        int cells = 0;
        for (std::uint8_t cell : editor.Grid())
            cells += cell;
        EXPECT_EQ(cells, 18 * 22) << ntsc;
        EXPECT_EQ(editor.Grid()[17 * E::kGridRowBytes + 21], 1);
        EXPECT_EQ(editor.Grid()[17 * E::kGridRowBytes + 22], 0);

        // Only the grid's own slots count: 330 for NTSC, 396 for PAL.
        editor.ClearAreas();
        editor.Area(330) = Coords(0, 0, 16, 16);
        editor.RectsToMotionGrid();
        EXPECT_EQ(editor.Grid()[0], ntsc ? 0 : 1);
    }
}

} // namespace
