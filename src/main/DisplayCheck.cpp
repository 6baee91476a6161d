#include "DisplayCheck.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

const char kAdvice[] = "set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run "
                       "without a screen.";

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The check's own connection, held until Qt has one (see the header). libxcb is loaded at
// run time: Qt's xcb plug-in needs it anyway, and the client does not link X.
struct DisplayHold
{
    void* pLibrary = nullptr;
    void* pConnection = nullptr;
    void (*disconnect)(void*) = nullptr;
};

DisplayHold& Hold()
{
    static DisplayHold s_hold;
    return s_hold;
}

// A server that is there but resets (its last client just went) closes the connection;
// one that is not there refuses it at once.
bool IsResetByServer(int error)
{
    return error == ECONNRESET || error == EPIPE || error == EAGAIN || error == EINTR;
}

// Connects the way Qt's xcb platform does, again while the server resets (a few seconds at
// most), and keeps the connection.
bool ConnectToX(const std::string& display)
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
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr) {
        ::dlclose(pLibrary);
        return false;
    }
    constexpr int kResetAttempts = 50;
    constexpr int kResetPauseMs = 100;
    for (int attempt = 0; attempt < kResetAttempts; ++attempt) {
        errno = 0;
        void* pConnection = connect(display.c_str(), nullptr);
        const int error = errno;
        if (pConnection != nullptr && hasError(pConnection) == 0) {
            Hold() = DisplayHold{pLibrary, pConnection, disconnect};
            return true;
        }
        if (pConnection != nullptr)
            disconnect(pConnection);
        if (!IsResetByServer(error))
            break;
        ::usleep(kResetPauseMs * 1000);
    }
    ::dlclose(pLibrary);
    return false;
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
        if (!ConnectToX(display))
            return "No display: cannot open DISPLAY " + display + "; " + kAdvice;
    } else if (platform.rfind("wayland", 0) == 0 && !WaylandSocketExists()) {
        return "No display: no Wayland compositor answers; " + std::string(kAdvice);
    }
    return std::string();
}

void ReleaseDisplayHold()
{
    DisplayHold& hold = Hold();
    if (hold.pConnection != nullptr)
        hold.disconnect(hold.pConnection);
    if (hold.pLibrary != nullptr)
        ::dlclose(hold.pLibrary);
    hold = DisplayHold();
}
