// Build-time generator of the camera settings dialogs' pictures: the page icons of the
// image parameter panel, from the Adwaita icon theme (see resources/images/LICENSE-Adwaita).
//
// Usage: vantic_camerasettingsdialogs_imagegen <icon theme folder> <output folder>
#include "ImageGenKit.h"

namespace {

using namespace Vantic::ImageGen;

void GenerateAll()
{
    const struct {
        const char* name;
        const char* icon;
    } pages[] = {
        {"VideoParameters", "scalable/status/display-brightness-symbolic.svg"},
        {"WhiteBalance", "scalable/actions/color-select-symbolic.svg"},
        {"Exposure", "scalable/status/weather-clear-symbolic.svg"},
        {"WDR", "scalable/status/daytime-sunrise-symbolic.svg"},
        {"DayNight", "scalable/status/weather-clear-night-symbolic.svg"},
        {"GammaCorrection", "scalable/categories/applications-graphics-symbolic.svg"},
        {"NoiseRemove", "scalable/status/weather-fog-symbolic.svg"},
        {"BackLight", "scalable/status/night-light-symbolic.svg"},
        {"Other", "scalable/categories/preferences-other-symbolic.svg"},
    };
    const QColor colour(45, 95, 150);
    for (const auto& page : pages)
        Save(QString("StreamConfig/CCD/%1.png").arg(page.name),
             ThemeIcon(page.icon, 24, colour));
}

} // namespace

int main(int argc, char** argv)
{
    return Run(argc, argv, "camerasettingsdialogs_imagegen",
               "vantic_camerasettingsdialogs_imagegen <icon theme folder> <output folder>", 0,
               [](const QStringList&) { GenerateAll(); });
}
