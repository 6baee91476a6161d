// Build-time generator of the camera settings page's pictures: the tab buttons, the
// drawing tools, the left panel's background and the preview's example picture, from the
// Adwaita icon theme (see resources/images/LICENSE-Adwaita) and plain drawings.
//
// Usage: vantic_camerasettings_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

#include <QPainter>

namespace {

using namespace Vantic::ImageGen;

// A tab button's picture: the icon on a soft tile.
QImage TabIcon(const QString& icon)
{
    QImage image = Panel(50, 50, QColor(250, 250, 250), QColor(222, 228, 236),
                         QColor(170, 178, 190), 8);
    QPainter painter(&image);
    painter.drawImage(9, 9, ThemeIcon(icon, 32, QColor(45, 95, 150)));
    return image;
}

// The preview's picture while no video plays: a test card of grey bars.
QImage ExamplePicture()
{
    QImage image = VerticalGradient(352, 288, QColor(70, 74, 80), QColor(30, 32, 36));
    QPainter painter(&image);
    const QColor bars[] = {QColor(190, 190, 190), QColor(190, 190, 60), QColor(60, 190, 190),
                           QColor(60, 190, 60),   QColor(190, 60, 190), QColor(190, 60, 60),
                           QColor(60, 60, 190)};
    const int barWidth = 352 / 7;
    for (int i = 0; i < 7; ++i)
        painter.fillRect(i * barWidth, 60, barWidth, 150, bars[i]);
    return image;
}

void GenerateAll()
{
    const QString actions = "scalable/actions/";
    const QString devices = "scalable/devices/";
    const QString status = "scalable/status/";
    const struct {
        const char* name;
        QString icon;
    } tabs[] = {
        {"Picture", "scalable/mimetypes/image-x-generic-symbolic.svg"},
        {"Resolution-Quality", devices + "video-display-symbolic.svg"},
        {"Schedule", "scalable/mimetypes/x-office-calendar-symbolic.svg"},
        {"OSD", actions + "view-reveal-symbolic.svg"},
        {"Motion", actions + "find-location-symbolic.svg"},
        {"Cover", status + "dialog-warning-symbolic.svg"},
        {"Video-loss", status + "image-missing-symbolic.svg"},
        {"PTZ", actions + "object-rotate-right-symbolic.svg"},
        {"Connection", devices + "network-wired-symbolic.svg"},
        {"Privacy", status + "changes-prevent-symbolic.svg"},
        {"Host-Device", devices + "computer-symbolic.svg"},
    };
    for (const auto& tab : tabs)
        Save(QString("StreamConfig/Setting/%1.png").arg(tab.name), TabIcon(tab.icon));
    Save("StreamConfig/Setting/btn_selected_background.png",
         Panel(66, 90, QColor(255, 244, 200), QColor(250, 214, 120), QColor(220, 180, 90), 6));
    Save("StreamConfig/Setting/btnArea_Background.png",
         VerticalGradient(355, 700, QColor(236, 236, 236), QColor(210, 210, 210)));
    const QColor tool(40, 40, 40);
    Save("StreamConfig/Draw/Full.png", ThemeIcon(actions + "view-fullscreen-symbolic.svg", 28, tool));
    Save("StreamConfig/Draw/Delete.png", ThemeIcon(actions + "edit-clear-symbolic.svg", 28, tool));
    Save("StreamConfig/Draw/DeleteAll.png",
         ThemeIcon(actions + "edit-clear-all-symbolic.svg", 28, tool));
    Save("StreamConfig/example_pic.png", ExamplePicture());
}

} // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv, "camerasettings_imagegen",
               "vantic_camerasettings_imagegen <icon theme folder> <output folder>", 0,
               [](const QStringList&) { GenerateAll(); });
}
