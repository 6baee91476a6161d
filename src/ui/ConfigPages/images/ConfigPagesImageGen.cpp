// Build-time generator of the configuration dialogs' pictures: the navigation icons
// and item backgrounds, the channel grid icons and the holiday table's edit icon, from the
// Adwaita icon theme (see resources/images/LICENSE-Adwaita) and plain drawings.
//
// Usage: vantic_configpages_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

#include <QPainter>

namespace {

using namespace Vantic::ImageGen;

// A channel tile of the channel grids: a camera on a panel, grey when off.
QImage ChannelTile(const QString& icon, bool on)
{
    QImage image = Panel(48, 48, on ? QColor(250, 250, 250) : QColor(225, 225, 225),
                         on ? QColor(215, 225, 235) : QColor(205, 205, 205),
                         QColor(160, 160, 160), 6);
    QPainter painter(&image);
    painter.drawImage(8, 8, ThemeIcon(icon, 32, on ? QColor(40, 110, 190) : QColor(140, 140, 140)));
    return image;
}

void GenerateAll()
{
    const QColor navigation(50, 90, 140);
    const QString status = "scalable/status/";
    const QString devices = "scalable/devices/";
    const struct {
        const char* name;
        QString icon;
    } icons[] = {
        {"Status", status + "dialog-information-symbolic.svg"},
        {"General", "scalable/emblems/emblem-system-symbolic.svg"},
        {"Channel", devices + "camera-web-symbolic.svg"},
        {"Network", devices + "network-wired-symbolic.svg"},
        {"Alarm", status + "dialog-warning-symbolic.svg"},
        {"User", status + "avatar-default-symbolic.svg"},
        {"HDD", devices + "drive-harddisk-symbolic.svg"},
        {"Exception", status + "dialog-error-symbolic.svg"},
        {"File", "scalable/mimetypes/video-x-generic-symbolic.svg"},
        {"Log", "scalable/mimetypes/text-x-generic-symbolic.svg"},
        {"Holiday", "scalable/mimetypes/x-office-calendar-symbolic.svg"},
        {"Other", "scalable/actions/view-more-symbolic.svg"},
        {"Resource use", "scalable/places/network-workgroup-symbolic.svg"},
        {"ATM", devices + "input-dialpad-symbolic.svg"},
    };
    for (const auto& entry : icons)
        Save(QString("DeviceConfig/devic-config/%1.png").arg(entry.name),
             ThemeIcon(entry.icon, 24, navigation));
    // Navigation item backgrounds, stretched with border-image slices of 4 10 5 8.
    Save("button/config_Button_default.png",
         Panel(145, 27, QColor(214, 214, 214), QColor(198, 198, 198), QColor(180, 180, 180), 3));
    Save("button/config_Button_hover.png",
         Panel(145, 27, QColor(255, 244, 200), QColor(250, 214, 120), QColor(220, 180, 90), 3));
    Save("button/config_Button.png",
         Panel(145, 27, QColor(255, 255, 255), QColor(222, 222, 222), QColor(160, 160, 160), 3));
    const QString camera = devices + "camera-web-symbolic.svg";
    Save("DeviceConfig/Analog_Channel.png", ChannelTile(camera, true));
    Save("DeviceConfig/Analog_Channel_disable.png", ChannelTile(camera, false));
    Save("DeviceConfig/Digital_Channel.png", ChannelTile("scalable/devices/video-display-symbolic.svg", true));
    Save("MainView/PTZ/modify.png",
         ThemeIcon("scalable/actions/document-edit-symbolic.svg", 16, QColor(40, 110, 190)));
}

} // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv, "configpages_imagegen",
               "vantic_configpages_imagegen <icon theme folder> <output folder>", 0,
               [](const QStringList&) { GenerateAll(); });
}
