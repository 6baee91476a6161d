#include "DisplayCheck.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>

namespace {

const char kAdvice[] = "set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run "
                       "without a screen.";

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Opens and closes a connection the way Qt's xcb platform does. libxcb is loaded at run
// time: Qt's xcb plug-in needs it anyway, and the client does not link X.
bool CanConnectToX(const std::string& display)
{
    void* pLibrary = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (pLibrary == nullptr)
        return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(pLibrary, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(pLibrary, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(pLibrary, "xcb_disconnect"));
    bool connected = false;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        void* pConnection = connect(display.c_str(), nullptr);
        connected = pConnection != nullptr && hasError(pConnection) == 0;
        if (pConnection != nullptr)
            disconnect(pConnection);
    }
    ::dlclose(pLibrary);
    return connected;
}

bool WaylandSocketExists()
{
    std::string socket = Environment("WAYLAND_DISPLAY");
    if (socket.empty())
        socket = "wayland-0";
    if (socket.front() != '/')
        socket = Environment("XDG_RUNTIME_DIR") + "/" + socket;
    struct stat info {};
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

std::string CheckDisplayPlatform()
{
    // The platform name may carry options ("xcb:foo"); several names mean fall-backs.
    std::string platform = Environment("QT_QPA_PLATFORM");
    platform = platform.substr(0, platform.find_first_of(":;"));
    if (platform.empty())
        platform = "xcb";
    if (platform == "xcb") {
        const std::string display = Environment("DISPLAY");
        if (display.empty())
            return "No display: DISPLAY is not set; " + std::string(kAdvice);
        if (!CanConnectToX(display))
            return "No display: cannot open DISPLAY " + display + "; " + kAdvice;
    } else if (platform.rfind("wayland", 0) == 0 && !WaylandSocketExists()) {
        return "No display: no Wayland compositor answers; " + std::string(kAdvice);
    }
    return std::string();
}
