// Build-time generator of the live view's images (":/images/MainView/..."): bars,
// buttons and states drawn here, pictograms taken from the installed Adwaita icon theme.
//
// Usage: vantic_live_imagegen <icon theme folder> <output folder> <layout templates>
#include "ImageGenKit.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>

#include <utility>

namespace {

using namespace Vantic::ImageGen;

// A theme icon named under the theme's scalable folder.
QImage ScalableIcon(const QString& relPath, int sizePx, const QColor& color)
{
    // Callers name the icon from the theme's category folder on, so "actions/zoom-in-symbolic.svg"
    // becomes "scalable/actions/zoom-in-symbolic.svg".
    return ThemeIcon("scalable/" + relPath, sizePx, color);
}

// Two small chevrons pointing right: "more controls".
QImage Chevrons(int widthPx, int heightPx, const QColor& color)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Just the vertical centre follows the image size; the chevrons keep a fixed 3 x 7 px shape.
    // At 10 x 24 the first runs from (1.5, 8.5) over (4.5, 12) to (1.5, 15.5), and the second
    // reaches x = 8, so a much narrower image would cut it off.
    const double mid = heightPx / 2.0;
    for (double x : {1.5, 5.0}) {
        QPainterPath path;
        path.moveTo(x, mid - 3.5);
        path.lineTo(x + 3.0, mid);
        path.lineTo(x, mid + 3.5);
        // No brush is set, so the open path is stroked and not filled.
        painter.drawPath(path);
    }
    return image;
}

// The fill may be translucent, which the hover tiles use to let what lies beneath show through.
QImage RoundedTile(int widthPx, int heightPx, const QColor& fill, const QColor& border)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(QPen(border, 1));
    // A 1 px pen is centred on the outline, so the half-pixel inset puts the border on whole
    // pixels. At 25 x 25 the rectangle spans 0.5 to 24.5 and the stroke covers exactly 0 to 25.
    painter.drawRoundedRect(QRectF(0.5, 0.5, widthPx - 1, heightPx - 1), 3, 3);
    return image;
}

// A PTZ pad: four arrow heads around a dot.
QImage PtzPad(int sizePx, const QColor& color)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The proportions scale with the size. At 16 px the centre is 8, a tip lies 7.2 px from it and
    // a head is 5.12 px wide; its base is 7.2 - 3.33 = 3.87 px from the centre, which leaves a gap
    // around the dot of radius 1.92.
    const double c = sizePx / 2.0;
    const double r = sizePx * 0.45;
    const double w = sizePx * 0.16;
    for (int turn = 0; turn < 4; ++turn) {
        // Each head is drawn pointing up in its own turned coordinates. Without save and restore
        // the shifts and turns would add up from one pass to the next.
        painter.save();
        painter.translate(c, c);
        painter.rotate(90.0 * turn);
        QPainterPath head;
        head.moveTo(0, -r);
        head.lineTo(w, -r + w * 1.3);
        head.lineTo(-w, -r + w * 1.3);
        head.closeSubpath();
        painter.drawPath(head);
        painter.restore();
    }
    // The transform is back to normal here, so the dot is placed in image coordinates.
    painter.drawEllipse(QPointF(c, c), sizePx * 0.12, sizePx * 0.12);
    return image;
}

// An arrow head pointing up, turned by the given angle (0 up, 45 up-right, ...).
QImage Arrow(int sizePx, double angle, const QColor& color)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre before the turn, so the arrow spins about the middle of the
    // image. The y axis points down, which makes positive angles turn clockwise.
    painter.translate(sizePx / 2.0, sizePx / 2.0);
    painter.rotate(angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // A head and a shaft, so that diagonal arrows still read as arrows.
    QPainterPath arrow;
    // Seven corners, clockwise from the tip. At 21 px the tip is 9.24 px above the centre, the
    // head is 11.76 px wide and the shaft ends 8.82 px below. No corner is more than 9.24 px from
    // the centre, less than the 10.5 px to the edge, so the arrow fits at each angle.
    arrow.moveTo(0, -sizePx * 0.44);
    arrow.lineTo(sizePx * 0.28, -sizePx * 0.08);
    arrow.lineTo(sizePx * 0.08, -sizePx * 0.08);
    arrow.lineTo(sizePx * 0.08, sizePx * 0.42);
    arrow.lineTo(-sizePx * 0.08, sizePx * 0.42);
    arrow.lineTo(-sizePx * 0.08, -sizePx * 0.08);
    arrow.lineTo(-sizePx * 0.28, -sizePx * 0.08);
    arrow.closeSubpath();
    painter.drawPath(arrow);
    return image;
}

// A cursor arrow: white with a dark rim, so that it reads on any picture.
QImage CursorArrow(int sizePx, double angle)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(sizePx / 2.0, sizePx / 2.0);
    painter.rotate(angle);
    const double s = sizePx;
    QPainterPath arrow;
    // Shorter than the shape in Arrow to leave room for the rim. At 32 px the tip is 13.44 px from
    // the centre and the rim adds 0.75 px, which stays inside the 16 px to the edge. The centre of
    // the image lies within the shaft whatever the angle, so a hot spot there is on the arrow.
    arrow.moveTo(0, -s * 0.42);
    arrow.lineTo(s * 0.26, -s * 0.12);
    arrow.lineTo(s * 0.09, -s * 0.12);
    arrow.lineTo(s * 0.09, s * 0.30);
    arrow.lineTo(-s * 0.09, s * 0.30);
    arrow.lineTo(-s * 0.09, -s * 0.12);
    arrow.lineTo(-s * 0.26, -s * 0.12);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(20, 20, 20), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    // drawPath fills first and strokes afterwards, so the inner half of the dark rim lies over the
    // white.
    painter.drawPath(arrow);
    return image;
}

// The auto-pan cursor: a circle of arrow turning clockwise, rimmed like the arrows.
QImage CursorAutoPan(int sizePx)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 32 px the centre is 16 and the radius 9.6, so the ring spans 6.4 to 25.6 and leaves room
    // for the thick dark pen.
    const double c = sizePx / 2.0;
    const double r = sizePx * 0.30;
    const QRectF ring(c - r, c - r, 2 * r, 2 * r);
    QPainterPath head;
    // The head sits on the ring at three o'clock with its tip below its base: at 32 px the base
    // runs from 21.76 to 29.44 at y = 15.36 and the tip is at (25.6, 21.12). Downwards on the
    // right side is what makes the turn read as clockwise.
    head.moveTo(c + r - sizePx * 0.12, c - sizePx * 0.02);
    head.lineTo(c + r + sizePx * 0.12, c - sizePx * 0.02);
    head.lineTo(c + r, c + sizePx * 0.16);
    head.closeSubpath();
    // The dark pass must come first: the white one covers its middle and leaves (5.0 - 2.5) / 2 =
    // 1.25 px of rim on each side.
    for (const auto& [colour, width] : {std::pair<QColor, double>{QColor(20, 20, 20), 5.0},
                                        std::pair<QColor, double>{Qt::white, 2.5}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc runs from 10 to 310 degrees, and the open 60 degrees at the lower right make room
        // for the head.
        painter.drawArc(ring, 10 * 16, 300 * 16);
        // The head is filled as well, so its pen is thinner: 3.0 px dark and 0.5 px white, which
        // again leaves a rim of 1.25 px. The widths in the loop must stay above 2.0, since a pen
        // of width 0 draws a 1 px line in Qt.
        painter.setPen(QPen(colour, width - 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
        painter.drawPath(head);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(c, c), 2.0, 2.0);
    return image;
}

// The 3D-positioning cursor: cross hairs through a small frame, centred on the hot spot.
QImage CursorPosition(int sizePx)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre follows the image size while the frame and the gap have fixed pixel sizes. At 28
    // px the centre is 14 and the frame spans 6 to 22.
    const double c = sizePx / 2.0;
    // Dark first and white on top, which leaves (3.5 - 1.5) / 2 = 1 px of rim beside each line.
    for (const auto& [colour, width] : {std::pair<QColor, double>{QColor(20, 20, 20), 3.5},
                                        std::pair<QColor, double>{Qt::white, 1.5}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        // The four hairs stop 4 px short of the centre, so the target point itself stays visible.
        // At 28 px the upper one runs from y = 1 to y = 10 and crosses the frame at 6.
        painter.drawLine(QPointF(c, 1), QPointF(c, c - 4));
        painter.drawLine(QPointF(c, c + 4), QPointF(c, sizePx - 1));
        painter.drawLine(QPointF(1, c), QPointF(c - 4, c));
        painter.drawLine(QPointF(c + 4, c), QPointF(sizePx - 1, c));
        painter.drawRect(QRectF(c - 8, c - 8, 16, 16));
    }
    return image;
}

// A plus or a minus sign.
QImage Sign(int sizePx, bool plus, const QColor& color)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the image: 3 px at 21 px.
    painter.setPen(QPen(color, sizePx / 7.0, Qt::SolidLine, Qt::RoundCap));
    const double c = sizePx / 2.0;
    // At 21 px the stroke runs from 3.78 to 17.22, and the round caps add 1.5 px at each end.
    const double r = sizePx * 0.32;
    painter.drawLine(QPointF(c - r, c), QPointF(c + r, c));
    // Both signs share the horizontal stroke, so a plus and a minus of one size line up as a pair.
    if (plus)
        painter.drawLine(QPointF(c, c - r), QPointF(c, c + r));
    return image;
}

// A wiper blade at an angle over its arc.
QImage Wiper(int sizePx, double angle, const QColor& color)
{
    QImage image = NewImage(sizePx, sizePx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.2));
    // The ellipse is twice as high as the part in view, so its upper half makes the dome. At 21 px
    // it is 17 px wide and 34 px high, with its centre on the lower edge of the image at y = 21.
    const QRectF arc(2, 4, sizePx - 4, (sizePx - 4) * 2);
    // From 20 to 160 degrees, which is symmetrical about the top.
    painter.drawArc(arc, 20 * 16, 140 * 16);
    painter.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The arc is already drawn and stays put; from here on just the blade turns, about a pivot 3
    // px above the lower edge. A negative angle leans it to the left.
    painter.translate(sizePx / 2.0, sizePx - 3);
    painter.rotate(angle);
    painter.drawLine(QPointF(0, 0), QPointF(0, -(sizePx - 6)));
    return image;
}

// The split pictures of the split picker, drawn from the layout templates themselves.
void SaveSplitPictures(const QString& templatePath, const QColor& color)
{
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("cannot read %1: %2").arg(templatePath, file.errorString()));
        return;
    }
    QXmlStreamReader xml(&file);
    // What has been read so far of the current ElementConfig; flush draws from these three.
    QString name;
    int side = 0;
    QList<QRect> cells;
    const auto flush = [&]() {
        // An entry without a name or with a side of zero or less gives no picture, which also
        // keeps the divisions by side below valid.
        if (name.isEmpty() || side <= 0)
            return;
        // The file name takes the side and the part of the name after the first dash: a name "A-3"
        // with side 4 gives Cut_4_3.png. Without a dash value(1) yields an empty string and the
        // result is Cut_4_.png. Two entries that agree in both parts get the same file name.
        const QStringList parts = name.split(QLatin1Char('-'));
        const QString file = QStringLiteral("MainView/CutWnd/Cut_%1_%2.png")
                                 .arg(side)
                                 .arg(parts.value(1));
        QImage image = NewImage(40, 32);
        QPainter painter(&image);
        painter.setPen(QPen(color, 1));
        // The grid fills 38 x 30 px and leaves a 1 px margin for the outer lines. With side 4 a
        // unit is 9.5 x 7.5 px, so a cell at column 2, row 1 that spans two columns starts at (20,
        // 8.5) and measures 19 x 7.5.
        const double cellWidth = 38.0 / side;
        const double cellHeight = 30.0 / side;
        for (const QRect& cell : cells) {
            painter.drawRect(QRectF(1 + cell.x() * cellWidth, 1 + cell.y() * cellHeight,
                                    cell.width() * cellWidth, cell.height() * cellHeight));
        }
        Save(file, image);
    };
    // atEnd() also becomes true on a parse error, so malformed XML ends the loop; an entry is
    // drawn when its end tag is reached.
    while (!xml.atEnd()) {
        xml.readNext();
        // Clearing at the start tag keeps the cells of one entry out of the next.
        if (xml.isStartElement() && xml.name() == QLatin1String("ElementConfig")) {
            name.clear();
            side = 0;
            cells.clear();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("Name")) {
            name = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("Type")) {
            // toInt() gives 0 for text that is not a number, and flush then skips the entry.
            side = xml.readElementText().toInt();
        } else if (xml.isStartElement()
                   && xml.name().compare(QLatin1String("element"), Qt::CaseInsensitive) == 0) {
            // The comparison ignores case but covers the whole tag name, so ElementConfig is not
            // taken for a cell.
            const QXmlStreamAttributes a = xml.attributes();
            // An element with a name attribute is left out of the picture; the unnamed ones are
            // the cells.
            if (a.value(QLatin1String("name")).isEmpty()) {
                // The rectangle is in grid units, not pixels. A missing attribute counts as 0, so
                // a cell without a span has no extent in that direction.
                cells << QRect(a.value(QLatin1String("column")).toInt(),
                               a.value(QLatin1String("row")).toInt(),
                               a.value(QLatin1String("columnSpan")).toInt(),
                               a.value(QLatin1String("rowSpan")).toInt());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("ElementConfig")) {
            flush();
        }
    }
}

// Writes the pictures under the paths by which the program loads them: "MainView/Preview/in.png"
// here is ":/images/MainView/Preview/in.png" in the preview tool bar. A path changed here must
// change there too.
void GenerateAll(const QString& templatePath)
{
    // 28 px is also the default tool bar height in CPlayerFrame.
    Save("MainView/Preview/bottom_background.png",
         VerticalGradient(64, 28, QColor(58, 62, 66), QColor(28, 30, 33)));
    Save("MainView/ButtonIcon/cycle_ctrl.png", Chevrons(10, 24, QColor(210, 214, 218)));
    const QColor light(225, 228, 232);
    const QString actions = "actions/";
    const QString status = "status/";
    // Pairs of output path and theme icon. Several outputs share an icon, such as playback.png and
    // playslowly.png, and keep separate files so that one can change without the other.
    const struct
    {
        const char* name;
        QString icon;
    } themed[] = {
        {"MainView/Preview/QuickAddTag.png", actions + "bookmark-new-symbolic.svg"},
        {"MainView/Preview/CustomAddTag.png", actions + "document-edit-symbolic.svg"},
        {"MainView/Preview/DownLoadTag.png", actions + "document-save-symbolic.svg"},
        {"MainView/ButtonIcon/StopViewing.png", actions + "media-playback-stop-symbolic.svg"},
        {"MainView/ButtonIcon/PauseViewing.png", actions + "media-playback-pause-symbolic.svg"},
        {"MainView/ButtonIcon/StepPlay.png", actions + "media-skip-forward-symbolic.svg"},
        {"MainView/Preview/playback.png", actions + "media-seek-backward-symbolic.svg"},
        {"MainView/Preview/eZoom.png", actions + "zoom-in-symbolic.svg"},
        {"MainView/Preview/in.png", actions + "zoom-in-symbolic.svg"},
        {"MainView/Preview/out.png", actions + "zoom-out-symbolic.svg"},
        {"public/Volume/CloseSound.png", status + "audio-volume-muted-symbolic.svg"},
        {"public/Volume/OpenSound.png", status + "audio-volume-high-symbolic.svg"},
        {"MainView/PlayBack/play.png", actions + "media-playback-start-symbolic.svg"},
        {"MainView/PlayBack/pause.png", actions + "media-playback-pause-symbolic.svg"},
        {"MainView/PlayBack/stop.png", actions + "media-playback-stop-symbolic.svg"},
        {"MainView/PlayBack/playfastly.png", actions + "media-seek-forward-symbolic.svg"},
        {"MainView/PlayBack/playslowly.png", actions + "media-seek-backward-symbolic.svg"},
        {"MainView/PlayBack/forwardplay.png", actions + "media-skip-forward-symbolic.svg"},
        // The page's bottom bar and the snapshot strip.
        {"MainView/ButtonIcon/snapshot.png", "devices/camera-photo-symbolic.svg"},
        {"MainView/ButtonIcon/LocalRecord.png", actions + "media-record-symbolic.svg"},
        {"MainView/ButtonIcon/cycle_pre.png", actions + "media-skip-backward-symbolic.svg"},
        {"MainView/ButtonIcon/cycle_next.png", actions + "media-skip-forward-symbolic.svg"},
        {"MainView/ButtonIcon/cycle.png", status + "media-playlist-repeat-symbolic.svg"},
        {"MainView/ButtonIcon/snapshot_save.png", actions + "document-save-symbolic.svg"},
        {"MainView/ButtonIcon/snapshot_remove.png", actions + "edit-delete-symbolic.svg"},
        {"MainView/ButtonIcon/snapshot_email.png", actions + "mail-send-symbolic.svg"},
        {"MainView/CutWnd/more-screen.png", actions + "view-app-grid-symbolic.svg"},
        {"public/separate/SepShow.png", "ui/pan-end-symbolic.svg"},
        {"public/separate/SepHide.png", "ui/pan-start-symbolic.svg"},
    };
    for (const auto& entry : themed)
        Save(entry.name, ScalableIcon(entry.icon, 16, light));
    Save("MainView/Preview/PTZ.png", PtzPad(16, light));
    // White at alpha 40 of 255, about 16 %, lightens the button's surroundings without hiding
    // them.
    Save("MainView/Preview/hover.png",
         RoundedTile(25, 25, QColor(255, 255, 255, 40), QColor(255, 255, 255, 110)));
    // The normal and the hover tile have the same size and differ in colour, so the button does
    // not seem to move under the mouse.
    Save("MainView/PlayBack/playbar_normal.png",
         RoundedTile(36, 22, QColor(70, 75, 80), QColor(40, 43, 46)));
    Save("MainView/PlayBack/playbar_hover.png",
         RoundedTile(36, 22, QColor(95, 102, 110), QColor(150, 156, 162)));

    // The split picker, the start button and the play area.
    SaveSplitPictures(templatePath, light);
    Save("MainView/ButtonIcon/StartViewing.png",
         ScalableIcon(actions + "media-playback-start-symbolic.svg", 16, light));
    Save("cursor/EZoom.png", ScalableIcon(actions + "zoom-in-symbolic.svg", 22, light));
    Save("MainView/MainView_gap.png", VerticalGradient(5, 51, QColor(90, 95, 100), QColor(30, 32, 35)));
    // The live-view page's gap beside its tree and its state strip, as the other pages draw them.
    Save("MainView/frame_gap.png", VerticalGradient(10, 64, QColor(80, 80, 80), QColor(60, 60, 60)));
    Save("MainView/MainView_State_Background.png",
         VerticalGradient(64, 4, QColor(90, 90, 90), QColor(70, 70, 70)));
    // The play window's cursors: PTZ zones (hot spot in the middle) and 3D positioning.
    const struct
    {
        // Qt resource paths are case-sensitive, so the mix of PTZ_ and Ptz_ is part of the names.
        const char* name;
        // Degrees clockwise from up: -90 points left and -135 down and to the left.
        double angle;
    } cursors[] = {{"cursor/PTZ_Up.png", 0},          {"cursor/Ptz_Down.png", 180},
                   {"cursor/Ptz_Left.png", -90},      {"cursor/Ptz_Right.png", 90},
                   {"cursor/Ptz_UpLeft.png", -45},    {"cursor/Ptz_UpRight.png", 45},
                   {"cursor/Ptz_DownLeft.png", -135}, {"cursor/Ptz_DownRight.png", 135}};
    // At 32 px the arrows turn about (16, 16), the middle that serves as hot spot.
    for (const auto& cursor : cursors)
        Save(cursor.name, CursorArrow(32, cursor.angle));
    Save("cursor/Ptz_Auto.png", CursorAutoPan(32));
    Save("cursor/3DPosition.png", CursorPosition(28));
    Save("MainView/PlayArea_Background.png",
         VerticalGradient(64, 64, QColor(20, 21, 23), QColor(8, 8, 9)));

    // The PTZ panel's pictures, dark on the light button picture.
    const QColor ink(52, 56, 61);
    const struct
    {
        const char* name;
        // The same angles as for the cursors, here for the plain arrow without a rim.
        double angle;
    } arrows[] = {{"MainView/PTZ/Ptz_UpLeft.png", -45}, {"MainView/PTZ/PTZ_Up.png", 0},
                  {"MainView/PTZ/Ptz_UpRight.png", 45},  {"MainView/PTZ/Ptz_Left.png", -90},
                  {"MainView/PTZ/Ptz_Right.png", 90},    {"MainView/PTZ/Ptz_DownLeft.png", -135},
                  {"MainView/PTZ/Ptz_Down.png", 180},    {"MainView/PTZ/Ptz_DownRight.png", 135}};
    for (const auto& arrow : arrows)
        Save(arrow.name, Arrow(21, arrow.angle, ink));
    Save("MainView/PTZ/middle.png", ScalableIcon(actions + "view-refresh-symbolic.svg", 21, ink));
    Save("MainView/PTZ/add.png", Sign(21, true, ink));
    Save("MainView/PTZ/subtract.png", Sign(21, false, ink));
    Save("MainView/PTZ/focus_distance.png", ScalableIcon(actions + "zoom-fit-best-symbolic.svg", 21, ink));
    Save("MainView/PTZ/foucus_point.png", ScalableIcon(actions + "find-location-symbolic.svg", 21, ink));
    Save("MainView/PTZ/aperture.png", ScalableIcon(status + "display-brightness-symbolic.svg", 21, ink));
    Save("MainView/PTZ/Onekeyfocus.png", ScalableIcon(actions + "zoom-original-symbolic.svg", 21, ink));
    Save("MainView/PTZ/location.png", ScalableIcon(actions + "mark-location-symbolic.svg", 21, ink));
    // Both lamp pictures come from one icon; the colour alone, amber or ink, tells them apart.
    Save("MainView/PTZ/light.png", ScalableIcon(status + "weather-clear-symbolic.svg", 21, QColor(230, 160, 0)));
    Save("MainView/PTZ/LightFalse.png", ScalableIcon(status + "weather-clear-symbolic.svg", 21, ink));
    // The two wiper pictures differ in lean and in colour: ink to the left, blue to the right.
    Save("MainView/PTZ/WiperLeft.png", Wiper(21, -50, ink));
    Save("MainView/PTZ/rain_brush.png", Wiper(21, 50, QColor(20, 110, 210)));
    Save("MainView/PTZ/stateback.png", ScalableIcon(actions + "edit-undo-symbolic.svg", 21, ink));

    // The time line's pictures.
    Save("public/Timeslider/move-left.png", ScalableIcon(actions + "go-previous-symbolic.svg", 19, light));
    Save("public/Timeslider/move-right.png", ScalableIcon(actions + "go-next-symbolic.svg", 19, light));
    Save("public/Timeslider/zoomin.png", ScalableIcon(actions + "zoom-in-symbolic.svg", 16, light));
    Save("public/Timeslider/zoomout.png", ScalableIcon(actions + "zoom-out-symbolic.svg", 16, light));
    Save("public/Timeslider/zoom_hover.png",
         RoundedTile(32, 26, QColor(255, 255, 255, 40), QColor(255, 255, 255, 110)));
    // Not to be confused with zoomin.png above: that one is the magnifier icon, this one a dark
    // translucent tile of the same size as the hover tile.
    Save("public/Timeslider/zoom_in.png",
         RoundedTile(32, 26, QColor(0, 0, 0, 90), QColor(255, 255, 255, 90)));
    Save("public/Timeslider/timeslider_Background.png",
         VerticalGradient(64, 64, QColor(44, 47, 51), QColor(24, 26, 29)));
    // The bar comes in three pieces, all 11 px high so that they join without a step. The two ends
    // are the same bordered tile, and the middle is a gradient without a border, which can repeat
    // sideways without showing seams.
    Save("public/Timeslider/slider-left-bar.png",
         RoundedTile(6, 11, QColor(70, 74, 79), QColor(95, 100, 106)));
    Save("public/Timeslider/slider-bar.png", VerticalGradient(8, 11, QColor(78, 82, 88),
                                                               QColor(58, 62, 66)));
    Save("public/Timeslider/slider-right-bar.png",
         RoundedTile(6, 11, QColor(70, 74, 79), QColor(95, 100, 106)));
}

} // namespace

// The lambda takes the template path from the first extra argument. QList::at needs a valid index,
// so the list must not be empty when Run calls it. What Run returns becomes the exit code.
int main(int argc, char** argv)
{
    return Run(argc, argv, "live imagegen",
               "vantic_live_imagegen <icon theme folder> <output folder> <layout templates>", 1,
               [](const QStringList& extraArguments) { GenerateAll(extraArguments.at(0)); });
}
