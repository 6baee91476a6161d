// Build-time generator of the local settings' pictures: the page list icons and the
// sound preview button. Pictograms from the installed Adwaita icon theme, tinted.
//
// Usage: vantic_systemoption_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

namespace {

using namespace Vantic::ImageGen;

void GenerateAll()
{
    const QColor dark(46, 52, 54);
    const QColor green(70, 119, 53);
    const struct
    {
        const char* name;
        const char* icon;
    } pages[] = {
        {"SystemOption/General.png", "scalable/categories/preferences-system-symbolic.svg"},
        {"SystemOption/File.png", "scalable/places/folder-symbolic.svg"},
        {"SystemOption/Alarm.png", "scalable/status/dialog-warning-symbolic.svg"},
        {"SystemOption/Email.png", "scalable/status/mail-unread-symbolic.svg"},
    };
    for (const auto& page : pages)
        Save(page.name, ThemeIcon(page.icon, 24, green));
    Save("MainView/ButtonIcon/broadcast.png",
         ThemeIcon("scalable/devices/audio-speakers-symbolic.svg", 16, dark));
}

} // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv, "system option imagegen",
               "vantic_systemoption_imagegen <icon theme folder> <output folder>", 0,
               [](const QStringList&) { GenerateAll(); });
}
