// Build-time generator of the e-map page's images (":/images/eMap/...", the badge's
// blink picture and the page's bars) and of the demo site's plan drawings: pictograms
// from the installed Adwaita icon theme, the rest drawn here.
//
// Usage: vantic_emap_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace Vantic::ImageGen;

const QColor kWhite(235, 235, 235);
const QColor kGreen(146, 189, 86);
const QColor kDark(60, 60, 60);

QImage Action(const QString& name, int sizePx, const QColor& color)
{
    return ThemeIcon("scalable/actions/" + name + ".svg", sizePx, color);
}

// An icon centred on a tile of the given size.
QImage OnTile(const QImage& icon, int widthPx, int heightPx)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.drawImage((widthPx - icon.width()) / 2, (heightPx - icon.height()) / 2, icon);
    return image;
}

// A camera pictogram on a coloured disc: the hot-spot icons.
QImage CameraIcon(const QColor& disc, const QColor& glyph = Qt::white)
{
    QImage image = NewImage(40, 40);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40, 180), 1.5));
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(2, 2, 36, 36));
    const QImage camera = ThemeIcon("scalable/devices/camera-video-symbolic.svg", 22, glyph);
    painter.drawImage(9, 9, camera);
    return image;
}

// An arrow pointing sideways on a narrow strip: show or hide the overview.
QImage SideArrow(bool pointLeft)
{
    QImage image = NewImage(11, 60);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 90, 220));
    painter.drawRoundedRect(QRectF(0, 0, 11, 60), 3, 3);
    painter.setBrush(kWhite);
    QPainterPath arrow;
    const double tip = pointLeft ? 2.5 : 8.5;
    const double back = pointLeft ? 8.5 : 2.5;
    arrow.moveTo(tip, 30);
    arrow.lineTo(back, 24);
    arrow.lineTo(back, 36);
    arrow.closeSubpath();
    painter.drawPath(arrow);
    return image;
}

QImage ModeButton(const QColor& top, const QColor& bottom)
{
    return Panel(90, 28, top, bottom, QColor(30, 30, 30), 4);
}

// A floor plan of our own for the demo site: rooms, doors and a corridor.
QImage PlanDrawing(const QString& title, int variant)
{
    const int w = 1600;
    const int h = 1000;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(246, 244, 236));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 218, 208), 1));
    for (int x = 0; x < w; x += 40)
        painter.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 40)
        painter.drawLine(0, y, w, y);
    painter.setPen(QPen(QColor(70, 70, 80), 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(60, 60, w - 120, h - 120);
    // Corridor across the middle, rooms above and below.
    painter.setPen(QPen(QColor(70, 70, 80), 5));
    painter.drawLine(60, 430, w - 60, 430);
    painter.drawLine(60, 570, w - 60, 570);
    const int rooms = 4 + variant % 2;
    for (int i = 1; i < rooms; ++i) {
        const int x = 60 + i * (w - 120) / rooms;
        painter.drawLine(x, 60, x, 430);
        painter.drawLine(x, 570, x, h - 60);
    }
    // Doors: gaps with a swing arc.
    painter.setPen(QPen(QColor(150, 120, 90), 3));
    for (int i = 0; i < rooms; ++i) {
        const int x = 60 + i * (w - 120) / rooms + 70;
        painter.drawArc(QRect(x, 370, 120, 120), 0, 90 * 16);
        painter.drawArc(QRect(x, 510, 120, 120), 180 * 16, 90 * 16);
    }
    painter.setBrush(QColor(200, 225, 190));
    painter.setPen(QPen(QColor(120, 150, 110), 2));
    painter.drawRect(w - 260, 440, 160, 120);
    QFont font("DejaVu Sans", 36, QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 100));
    painter.drawText(QRect(60, h - 55, w - 120, 50), Qt::AlignCenter, title);
    font.setPointSize(18);
    font.setBold(false);
    painter.setFont(font);
    for (int i = 0; i < rooms; ++i) {
        const int x = 60 + i * (w - 120) / rooms;
        painter.drawText(QRect(x, 80, (w - 120) / rooms, 40), Qt::AlignCenter,
                         QString("Room %1").arg(i + 1 + variant * 10));
    }
    return image;
}

void Generate(const QStringList&)
{
    const QString operate = "eMap/OperateButton/";
    Save("images/" + operate + "btn_background.png", Panel(23, 24, QColor(95, 95, 95), QColor(55, 55, 55),
                                               QColor(30, 30, 30), 4));
    Save("images/" + operate + "btn_hover.png", Panel(23, 24, QColor(130, 160, 90), QColor(90, 120, 60),
                                          QColor(30, 30, 30), 4));
    Save("images/" + operate + "up.png", Action("go-up-symbolic", 14, kWhite));
    Save("images/" + operate + "down.png", Action("go-down-symbolic", 14, kWhite));
    Save("images/" + operate + "left.png", Action("go-previous-symbolic", 14, kWhite));
    Save("images/" + operate + "right.png", Action("go-next-symbolic", 14, kWhite));
    Save("images/" + operate + "enlarge.png", Action("zoom-in-symbolic", 14, kWhite));
    Save("images/" + operate + "decrease.png", Action("zoom-out-symbolic", 14, kWhite));
    Save("Emap/images/eMap/OperateButton/middle.png", Action("zoom-fit-best-symbolic", 14, kWhite));
    Save("Emap/images/eMap/HideNavigation.png", SideArrow(false));
    Save("Emap/images/eMap/ShowNavigation.png", SideArrow(true));

    QImage groove = NewImage(23, 132);
    {
        QPainter painter(&groove);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 60, 60, 200));
        painter.drawRoundedRect(QRectF(9, 0, 5, 132), 2, 2);
    }
    Save("images/eMap/slider_background.png", groove);
    Save("images/eMap/SliderHandle.png", Panel(15, 16, QColor(190, 220, 150), kGreen, QColor(40, 40, 40), 3));
    Save("images/eMap/email_background.png", VerticalGradient(206, 170, QColor(70, 70, 70), QColor(50, 50, 50)));

    Save("images/eMap/modify_map.png", ThemeIcon("scalable/mimetypes/image-x-generic-symbolic.svg", 32, kWhite));
    Save("images/eMap/Remove_Map.png", Action("edit-delete-symbolic", 32, QColor(230, 120, 110)));
    Save("images/eMap/add_camera.png", ThemeIcon("scalable/devices/camera-video-symbolic.svg", 32, kWhite));
    Save("images/eMap/map_add.png", Action("list-add-symbolic", 32, kWhite));
    Save("images/eMap/map_edit.png", Action("document-edit-symbolic", 32, kWhite));
    Save("images/eMap/map_delete.png", Action("list-remove-symbolic", 32, kWhite));
    Save("images/eMap/map_back to.png", Action("go-previous-symbolic", 32, kWhite));
    Save("images/eMap/map-link.png", OnTile(Action("mark-location-symbolic", 30, QColor(70, 130, 200)), 40, 40));

    Save("images/eMap/Button.png", ModeButton(QColor(90, 90, 90), QColor(55, 55, 55)));
    Save("images/eMap/ButtonSelected.png", ModeButton(QColor(150, 190, 95), QColor(95, 135, 55)));
    Save("images/eMap/ButtonDisabled.png", ModeButton(QColor(70, 70, 70), QColor(60, 60, 60)));

    Save("images/eMap/camera.png", CameraIcon(kGreen));
    // The colour choices of the hot-spot and hot-region dialogs, in their colours.
    Save("images/eMap/camera_bg.png", CameraIcon(QColor(146, 189, 86)));
    Save("images/eMap/camera_white.png", CameraIcon(QColor(240, 240, 240), kDark));
    Save("images/eMap/camera_black.png", CameraIcon(QColor(50, 50, 50)));
    Save("images/eMap/camera_red.png", CameraIcon(QColor(210, 70, 60)));
    Save("images/eMap/camera_blue.png", CameraIcon(QColor(60, 120, 210)));
    Save("images/eMap/camera_yellow.png", CameraIcon(QColor(220, 190, 50)));
    Save("images/eMap/camera_gray.png", CameraIcon(QColor(160, 160, 160)));

    Save("images/ControlPanel/AlarmEventBlink.png",
         OnTile(ThemeIcon("scalable/status/dialog-warning-symbolic.svg", 28, QColor(255, 210, 60)), 32, 32));
    Save("images/MainView/frame_gap.png", VerticalGradient(10, 64, QColor(80, 80, 80), QColor(60, 60, 60)));
    Save("images/MainView/MainView_State_Background.png",
         VerticalGradient(64, 4, QColor(90, 90, 90), QColor(70, 70, 70)));

    Save("maps/DemoPlan1.png", PlanDrawing("Ground Floor", 0));
    Save("maps/DemoPlan2.png", PlanDrawing("First Floor", 1));
    Save("maps/DemoPlan3.png", PlanDrawing("Outdoor Area", 2));
}

} // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv, "vantic_emap_imagegen", "<icon theme folder> <output folder>", 0,
               Generate);
}
