// Build-time generator of the shell's images (tab bar, title bar, control
// panel, menu bar). Pictograms come from the installed Adwaita icon theme,
// recoloured and scaled; backgrounds and frames are drawn here.
//
// Usage: vantic_shell_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

using namespace Vantic::ImageGen;

// A theme icon named under the theme's scalable folder.
QImage ScalableIcon(const QString& relPath, int sizePx, const QColor& color)
{
    // relPath is appended to "scalable/" as it stands, so it carries the subfolder, file name and
    // extension: "ui/window-close-symbolic.svg" is looked up as
    // "scalable/ui/window-close-symbolic.svg".
    return ThemeIcon("scalable/" + relPath, sizePx, color);
}

// A pictogram centred on a rounded tile of the given size.
QImage Tile(const QString& icon, int widthPx, int heightPx, int iconPx, const QColor& tileColor,
            const QColor& iconColor)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tile is a square fitted to the shorter side, less 2 pixels so that the outline, which
    // straddles the edge of the rectangle, is not clipped. For 80 x 70 the side is 68 and the
    // square starts at (6, 1); for 32 x 32 it is 30, starting at (1, 1).
    const int side = qMin(widthPx, heightPx) - 2;
    const QRectF tile((widthPx - side) / 2.0, (heightPx - side) / 2.0, side, side);
    QLinearGradient gradient(tile.topLeft(), tile.bottomLeft());
    gradient.setColorAt(0, tileColor.lighter(125));
    gradient.setColorAt(1, tileColor);
    painter.setBrush(gradient);
    painter.setPen(QPen(tileColor.darker(130), 1));
    // The corner radius follows the side, so both tile sizes keep the same shape: 68 gives about
    // 11.3 and 30 gives 5.
    painter.drawRoundedRect(tile, side / 6.0, side / 6.0);
    const QImage glyph = ScalableIcon(icon, iconPx, iconColor);
    // The icon is centred on the image, which is also the centre of the tile: 40 pixels in 80 x 70
    // go to (20, 15), 20 pixels in 32 x 32 to (6, 6).
    painter.drawImage(QPointF((widthPx - iconPx) / 2.0, (heightPx - iconPx) / 2.0), glyph);
    return image;
}

// One page, drawn twice by GenerateAll from the same icon and colour. Both file names are listed
// because the tab name does not follow from the panel name: Map-View becomes ico_Map-View, but
// PlayBack becomes PlayBackTab.
struct PageIcon
{
    const char* panelName;
    const char* tabName;
    const char* icon;
    QColor color;
};

// Writes the whole set in one pass. Names and pixel sizes are fixed here, so code that loads an
// image has to use the same path, case included where the file system tells case apart.
void GenerateAll()
{
    const QColor white(255, 255, 255);
    const QColor light(235, 235, 235);
    // Replaces the resting colour in the files whose name ends in Hover or _hover; glyph and size
    // stay the same, so swapping the two images moves nothing.
    const QColor hover(120, 190, 255);

    // Tab bar.
    Save("Tab/tab_bg.png", VerticalGradient(8, 42, QColor(74, 78, 84), QColor(46, 49, 53)));
    Save("Tab/TabSelect.png",
         Panel(160, 39, QColor(104, 140, 92), QColor(70, 119, 53), QColor(40, 70, 30), 4));
    Save("Tab/TabUnselect.png",
         Panel(160, 39, QColor(96, 100, 106), QColor(66, 70, 76), QColor(36, 38, 42), 4));
    Save("Tab/TabClose.png", ScalableIcon("ui/window-close-symbolic.svg", 20, light));
    Save("Tab/TabCloseHover.png", ScalableIcon("ui/window-close-symbolic.svg", 20, hover));
    Save("Tab/DetailBtn.png", ScalableIcon("actions/go-down-symbolic.svg", 13, light));
    Save("Tab/StatusBk.png",
         Panel(186, 36, QColor(58, 62, 68), QColor(30, 32, 36), QColor(20, 20, 20), 6));

    // Title bar.
    Save("title/title_bg.png", VerticalGradient(8, 30, QColor(70, 74, 80), QColor(44, 47, 51)));
    {
        // The camera icon goes on a larger canvas, because ScalableIcon alone would give a
        // 22-pixel image. Placed at (7, 4) it leaves 4 pixels free above, below and to the right,
        // and 7 to the left.
        QImage eye = NewImage(33, 30);
        QPainter painter(&eye);
        painter.drawImage(QPoint(7, 4), ScalableIcon("devices/camera-web-symbolic.svg", 22, light));
        // Painting is ended before the image is saved, since the painter is still in scope at that
        // point.
        painter.end();
        Save("title/Eye.png", eye);
    }
    Save("title/Unlock.png", ScalableIcon("status/changes-allow-symbolic.svg", 20, light));
    Save("title/Unlock_hover.png", ScalableIcon("status/changes-allow-symbolic.svg", 20, hover));
    const QColor locked(240, 90, 80);
    Save("title/lock.png", ScalableIcon("status/changes-prevent-symbolic.svg", 20, locked));
    Save("title/lock_hover.png", ScalableIcon("status/changes-prevent-symbolic.svg", 20, hover));
    Save("title/mini.png", ScalableIcon("ui/window-minimize-symbolic.svg", 20, light));
    Save("title/mini_hover.png", ScalableIcon("ui/window-minimize-symbolic.svg", 20, hover));
    Save("title/back.png", ScalableIcon("ui/window-restore-symbolic.svg", 20, light));
    Save("title/back_hover.png", ScalableIcon("ui/window-restore-symbolic.svg", 20, hover));
    Save("title/full-screen.png", ScalableIcon("ui/window-maximize-symbolic.svg", 20, light));
    Save("title/full-screen_hover.png", ScalableIcon("ui/window-maximize-symbolic.svg", 20, hover));

    // Pages: control-panel tiles and tab icons.
    const PageIcon pages[] = {
        {"Control-Panel", "ico_Control-Panel", "categories/preferences-system-symbolic.svg",
         QColor(70, 119, 53)},
        {"Main-View", "ico_Main-View", "devices/camera-video-symbolic.svg", QColor(48, 110, 170)},
        {"Map-View", "ico_Map-View", "actions/mark-location-symbolic.svg", QColor(40, 140, 120)},
        {"Event-Search", "ico_Event-Search", "actions/system-search-symbolic.svg",
         QColor(190, 120, 40)},
        {"PlayBack", "PlayBackTab", "actions/media-playback-start-symbolic.svg",
         QColor(60, 90, 170)},
        {"Stream-Import", "ico_Stream-Import", "actions/document-open-symbolic.svg",
         QColor(110, 80, 160)},
        {"Local-log-search", "ico_Local-log-search", "mimetypes/x-office-document-symbolic.svg",
         QColor(120, 120, 40)},
        {"User-Management", "ico_User-Management", "legacy/system-users-symbolic.svg",
         QColor(160, 70, 90)},
        {"DVR-Management", "ico_DVR-Management", "devices/video-display-symbolic.svg",
         QColor(50, 120, 150)},
        {"Stream-Config", "ico_Stream-Config", "actions/document-properties-symbolic.svg",
         QColor(150, 90, 50)},
        {"System-Option", "ico_System-Option", "emblems/emblem-system-symbolic.svg",
         QColor(90, 100, 110)},
        {"AlarmEvent", "ico_AlarmEvent", "status/dialog-warning-symbolic.svg",
         QColor(190, 60, 50)},
        {"NVR-Management", "ico_NVR-Management", "places/network-server-symbolic.svg",
         QColor(60, 110, 130)},
        {"SMS-Management", "ico_SMS-Management", "places/network-workgroup-symbolic.svg",
         QColor(80, 110, 70)},
        {"TV-Wall", "ico_TV-Wall", "devices/display-projector-symbolic.svg",
         QColor(70, 90, 140)},
    };
    // The Control-Panel row, for instance, gives ControlPanel/Control-Panel.png at 80 x 70 and
    // Tab/ico_Control-Panel.png at 32 x 32. A new page therefore takes one new row and no other
    // change here.
    for (const PageIcon& page : pages) {
        Save(QString("ControlPanel/%1.png").arg(page.panelName),
             Tile(page.icon, 80, 70, 40, page.color, white));
        Save(QString("Tab/%1.png").arg(page.tabName),
             Tile(page.icon, 32, 32, 20, page.color, white));
    }

    // Menu bar.
    const QColor menu(60, 63, 66);
    const struct
    {
        const char* name;
        const char* icon;
    } menuIcons[] = {
        {"SnapShot", "devices/camera-photo-symbolic.svg"},
        {"Video", "devices/camera-video-symbolic.svg"},
        {"Log", "mimetypes/x-office-document-symbolic.svg"},
        {"Exit", "actions/application-exit-symbolic.svg"},
        {"LockUser", "status/changes-prevent-symbolic.svg"},
        {"SwitchUser", "legacy/system-users-symbolic.svg"},
        {"ImportSql", "actions/document-open-symbolic.svg"},
        {"ExportSql", "actions/document-save-as-symbolic.svg"},
        {"BroadCast", "devices/audio-input-microphone-symbolic.svg"},
        {"Alarm", "status/dialog-warning-symbolic.svg"},
        {"Guide", "actions/help-about-symbolic.svg"},
        {"Help", "legacy/help-browser-symbolic.svg"},
        {"About", "actions/help-about-symbolic.svg"},
    };
    // Names must stay unique, as they become the file names, while icons may repeat: Guide and
    // About use the same one.
    for (const auto& entry : menuIcons)
        Save(QString("MenuBar/%1.png").arg(entry.name), ScalableIcon(entry.icon, 16, menu));
}

} // namespace

int main(int argc, char** argv)
{
    // The callback ignores the argument list, because nothing GenerateAll draws depends on it.
    return Run(argc, argv, "shell imagegen",
               "vantic_shell_imagegen <icon theme folder> <output folder>", 0,
               [](const QStringList&) { GenerateAll(); });
}
