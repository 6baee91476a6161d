/*
 * Runs one reader thread per open device and turns serial lines and joystick events into calls of
 * the registered callback. CPD_InitDLL comes first: it registers the callback and opens the
 * joystick, while the serial port waits for CPD_OpenCom. Both readers share ReadLoop, which polls
 * the device together with a pipe that Close writes to when the thread must stop. g_mutex guards
 * the device table and the path settings, which are read when a device is opened, so later
 * settings leave an open device as it is.
 */
#include "ctlpad/Ctlpad.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

struct Device
{
    CPD_MsgCallback callback = nullptr;
    void* user = nullptr;
    int fd = -1;
    // ReadLoop polls the first end and Close writes to the second; without it a poll with no
    // timeout would not notice a stop.
    int wakePipe[2] = {-1, -1};
    std::thread reader;
};

std::mutex g_mutex;
std::map<int, std::unique_ptr<Device>> g_devices;
std::string g_comDevices[5] = {"", "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
std::string g_joystickDevice = "/dev/input/js0";

speed_t BaudConstant(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

bool ConfigurePort(int fd, const CPD_COM_PARAM& param)
{
    const speed_t speed = BaudConstant(param.baudRate);
    if (speed == B0 || param.dataBits < 5 || param.dataBits > 8)
        return false;
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    // Comes before the settings below, because raw mode sets character size and parity itself and
    // would undo them.
    cfmakeraw(&tio);
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    tio.c_cflag &= ~CSIZE;
    tio.c_cflag |= param.dataBits == 5 ? CS5 : param.dataBits == 6 ? CS6
                                              : param.dataBits == 7 ? CS7 : CS8;
    if (param.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    else
        tio.c_cflag &= ~CSTOPB;
    tio.c_cflag &= ~(PARENB | PARODD);
    if (param.parity == 1)
        tio.c_cflag |= PARENB | PARODD;
    else if (param.parity == 2)
        tio.c_cflag |= PARENB;
    if (param.flowControl == 1)
        tio.c_cflag |= CRTSCTS;
    else
        tio.c_cflag &= ~CRTSCTS;
    tio.c_cflag |= CLOCAL | CREAD;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

// Missing fields stay 0 or empty: "2012 5" gives action 2012, number 5, extra 0 and two empty
// texts. If the third field is no number, reading ends there and both texts stay empty. The texts
// live only until the callback returns.
void DeliverLine(const Device& device, const std::string& line)
{
    std::istringstream in(line);
    int action = 0;
    int number = 0;
    if (!(in >> action >> number))
        return;
    int extra = 0;
    std::string code;
    std::string param;
    in >> extra >> code >> param;
    device.callback(CPD_MSG_KEY, action, number, extra, code.c_str(), param.c_str(),
                    device.user);
}

// Reads until the wake pipe is written or the device goes away.
template <typename OnData>
void ReadLoop(Device* device, const char* threadName, OnData onData)
{
    pthread_setname_np(pthread_self(), threadName);
    for (;;) {
        pollfd fds[2] = {{device->fd, POLLIN, 0}, {device->wakePipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        // Tested before the device, so a stop request wins over waiting input.
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents & (POLLERR | POLLNVAL))
            return;
        // The hang-up would be reported again at once and the loop would spin, so only the pipe is
        // polled from here on.
        if (fds[0].revents & POLLHUP) {
            // A terminal whose other side closed; wait for a stop request.
            poll(&fds[1], 1, -1);
            return;
        }
        if (!onData())
            return;
    }
}

void KeyboardReader(Device* device)
{
    std::string pending;
    ReadLoop(device, "ctlpad-keyboard", [&] {
        char buffer[256];
        const ssize_t count = read(device->fd, buffer, sizeof buffer);
        if (count <= 0)
            return count < 0 && (errno == EAGAIN || errno == EINTR);
        for (ssize_t i = 0; i < count; ++i) {
            const char c = buffer[i];
            // CR LF ends a line twice; the second end finds pending empty and gives no message. A
            // line split over two reads stays in pending until its end arrives.
            if (c == '\r' || c == '\n') {
                if (!pending.empty())
                    DeliverLine(*device, pending);
                pending.clear();
            } else if (pending.size() < 512) {
                // Past 512 characters the rest of a line is dropped, and its start is still
                // delivered at the line end.
                pending += c;
            }
        }
        return true;
    });
}

// Maps a deflection to 1..8: 1 gives 7 / 32767 + 1 = 1, 16384 gives 114688 / 32767 + 1 = 4, and
// 32767 gives 7 + 1 = 8. The caller handles the centre, as 0 would give 1 here.
int StickSpeed(int value)
{
    return std::abs(value) * 7 / 32767 + 1;
}

void JoystickReader(Device* device)
{
    int axes[2] = {0, 0};
    ReadLoop(device, "ctlpad-joystick", [&] {
        js_event event{};
        const ssize_t count = read(device->fd, &event, sizeof event);
        if (count != sizeof event)
            return count < 0 && (errno == EAGAIN || errno == EINTR);
        // After opening, the driver sends the current state as events with this flag; passing them
        // on would report actions nobody made.
        if (event.type & JS_EVENT_INIT)
            return true;
        if ((event.type & JS_EVENT_BUTTON) && event.value == 1) {
            device->callback(CPD_MSG_KEY, 2012, event.number + 1, 0, "", "", device->user);
        } else if ((event.type & JS_EVENT_AXIS) && event.number < 2) {
            axes[event.number] = event.value;
            int action = 3041;
            if (event.value != 0) {
                if (event.number == 0)
                    action = event.value < 0 ? 4023 : 4024;
                else
                    action = event.value < 0 ? 4021 : 4022;
            } else if (axes[0] != 0 || axes[1] != 0) {
                // This axis is centred but the other is still held, so no stop yet: with axes {0,
                // 9000} the 3041 waits until axis 1 is back at 0 too.
                return true;
            }
            device->callback(CPD_MSG_KEY, action, event.value != 0 ? StickSpeed(event.value) : 0,
                             0, "", "", device->user);
        }
        return true;
    });
}

bool StartReader(Device& device, void (*reader)(Device*))
{
    if (pipe2(device.wakePipe, O_CLOEXEC) != 0)
        return false;
    device.reader = std::thread(reader, &device);
    return true;
}

// Joins before closing, since a descriptor closed under a running poll could be reused by another
// open. The -1 values let a second call do nothing and CPD_OpenCom use the entry again.
void Close(Device& device)
{
    if (device.reader.joinable()) {
        const char stop = 1;
        (void)!write(device.wakePipe[1], &stop, 1);
        device.reader.join();
    }
    for (int& fd : {std::ref(device.fd), std::ref(device.wakePipe[0]),
                    std::ref(device.wakePipe[1])}) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

} // namespace

bool CPD_InitDLL(int device, CPD_MsgCallback callback, void* user)
{
    if (callback == nullptr
        || (device != CPD_DEVICE_KEYBOARD && device != CPD_DEVICE_JOYSTICK))
        return false;
    std::unique_ptr<Device> old;
    std::unique_ptr<Device> entry = std::make_unique<Device>();
    entry->callback = callback;
    entry->user = user;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_devices.find(device);
        if (it != g_devices.end())
            old = std::move(it->second);
        if (device == CPD_DEVICE_JOYSTICK) {
            entry->fd = open(g_joystickDevice.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (entry->fd < 0 || !StartReader(*entry, JoystickReader)) {
                Close(*entry);
                g_devices.erase(device);
                if (old)
                    Close(*old);
                return false;
            }
        }
        // The joystick reader may be running already; moving the unique_ptr leaves the Device it
        // points to in place.
        g_devices[device] = std::move(entry);
    }
    // Done after g_mutex is released, so a callback still running in the old reader can call a
    // path setter without blocking this join.
    if (old)
        Close(*old);
    return true;
}

// The keyboard must be registered with CPD_InitDLL and have no open port. After a failed open the
// entry stays registered with fd -1, so the call can be repeated.
bool CPD_OpenCom(int device, const CPD_COM_PARAM* param)
{
    if (device != CPD_DEVICE_KEYBOARD || param == nullptr || param->portName == nullptr)
        return false;
    int index = 0;
    if (std::sscanf(param->portName, "COM%d", &index) != 1 || index < 1 || index > 4)
        return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_devices.find(device);
    if (it == g_devices.end() || it->second->fd >= 0)
        return false;
    Device& entry = *it->second;
    entry.fd = open(g_comDevices[index].c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (entry.fd < 0 || !ConfigurePort(entry.fd, *param)
        || !StartReader(entry, KeyboardReader)) {
        Close(entry);
        return false;
    }
    return true;
}

// Must not be called from the device's own callback, as the reader thread would then join itself.
void CPD_FreeDLL(int device)
{
    std::unique_ptr<Device> entry;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_devices.find(device);
        if (it == g_devices.end())
            return;
        entry = std::move(it->second);
        g_devices.erase(it);
    }
    Close(*entry);
}

void CPD_SetComDevice(int comIndex, const char* devicePath)
{
    if (comIndex < 1 || comIndex > 4 || devicePath == nullptr)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_comDevices[comIndex] = devicePath;
}

void CPD_SetJoystickDevice(const char* devicePath)
{
    if (devicePath == nullptr)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_joystickDevice = devicePath;
}
