// The RNDR_ calls: a table of ports, each call forwarded to its port.
#include "framedeck/Framedeck.h"
#include "framedeck/FramedeckProbe.h"

#include "FrameConverter.h"
#include "Port.h"
#include "RenderTarget.h"
#include "SoundOutput.h"

#include <QDateTime>
#include <QTimeZone>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

using framedeck::Port;

namespace {

// Guards the slots of g_ports, not the work of the ports: a forwarded call runs after it is
// released. The Port constructor and LastError() do run under it, so neither may come back into a
// call that looks a port up; the mutex is not recursive.
std::mutex g_portsMutex;
// The index is the port number and an empty slot is a free number. Shared pointers let a call in
// progress keep its port alive after RNDR_FreePort has emptied the slot.
std::array<std::shared_ptr<Port>, RNDR_MAX_PORTS> g_ports;
// The error of calls that name no valid port.
std::atomic<std::uint32_t> g_lastError{RNDR_ERR_NONE};

// Hands out a copy of the slot's pointer, so the port cannot be destroyed under the caller. For a
// number out of range or a free slot it returns null with the error already recorded, and callers
// need only test for null.
std::shared_ptr<Port> FindPort(int port)
{
    if (port >= 0 && port < RNDR_MAX_PORTS) {
        std::lock_guard<std::mutex> lock(g_portsMutex);
        if (g_ports[static_cast<std::size_t>(port)])
            return g_ports[static_cast<std::size_t>(port)];
    }
    g_lastError = RNDR_ERR_PARAMETER;
    return nullptr;
}

// Takes no port, so its errors go to g_lastError, which RNDR_GetLastError returns for a number
// that has no port behind it.
RNDR_BOOL SaveFrame(const char* buffer, int sizeBytes, int width, int height, int frameType,
                    const char* path, const char* format)
{
    // The null test has to come before the path's first character is read.
    if (frameType != RNDR_FRAME_YV12 || path == nullptr || *path == '\0') {
        g_lastError = RNDR_ERR_PARAMETER;
        return 0;
    }
    const QImage image = framedeck::FrameConverter::Yv12ToImage(buffer, sizeBytes, width, height);
    if (image.isNull()) {
        g_lastError = RNDR_ERR_PARAMETER;
        return 0;
    }
    // The format is given by name, so the path's extension does not choose it. 90 is Qt's quality
    // setting on its scale of 0 to 100, which matters for JPG.
    if (!image.save(QString::fromUtf8(path), format, 90)) {
        g_lastError = RNDR_ERR_WRITE_FILE;
        return 0;
    }
    return 1;
}

} // namespace

// Hands out the lowest free number: with 0 and 2 taken, the caller gets 1. A freed number can
// therefore soon belong to another port. When none is free, *port becomes -1, which every lookup
// refuses.
RNDR_BOOL RNDR_GetPort(int* port)
{
    if (port == nullptr) {
        g_lastError = RNDR_ERR_PARAMETER;
        return 0;
    }
    // Held over both the search and the filling of the slot, so that two threads cannot be given
    // the same number.
    std::lock_guard<std::mutex> lock(g_portsMutex);
    for (int i = 0; i < RNDR_MAX_PORTS; ++i) {
        if (!g_ports[static_cast<std::size_t>(i)]) {
            g_ports[static_cast<std::size_t>(i)] = std::make_shared<Port>(i);
            *port = i;
            return 1;
        }
    }
    *port = -1;
    g_lastError = RNDR_ERR_NO_PORT;
    return 0;
}

RNDR_BOOL RNDR_FreePort(int port)
{
    std::shared_ptr<Port> freed = FindPort(port);
    if (!freed || !freed->NotFromCallback())
        return 0;
    {
        std::lock_guard<std::mutex> lock(g_portsMutex);
        // The lock was released after the lookup, so another thread may have freed this port and
        // even put a new one in its place. Comparing the pointers lets one call alone go on to
        // Shutdown() and leaves a newer port untouched.
        if (g_ports[static_cast<std::size_t>(port)] != freed)
            return 0;
        g_ports[static_cast<std::size_t>(port)].reset();
    }
    // Outside the lock, so that a slow shutdown does not hold up the other ports. Calls that found
    // the port earlier may still hold it; it is destroyed when the last of them lets go.
    freed->Shutdown();
    return 1;
}

std::uint32_t RNDR_GetLastError(int port)
{
    // Looks into the table itself because FindPort would overwrite g_lastError with its own
    // parameter error, the very value to be returned when there is no port.
    if (port >= 0 && port < RNDR_MAX_PORTS) {
        std::lock_guard<std::mutex> lock(g_portsMutex);
        if (g_ports[static_cast<std::size_t>(port)])
            return g_ports[static_cast<std::size_t>(port)]->LastError();
    }
    return g_lastError.load();
}

// Forms the whole body of a function: it declares found, returns failed when there is no port, and
// ends in an open return statement that the caller's semicolon closes. The call is pasted after
// the arrow, arguments included, and found keeps the port alive until it returns.
#define RNDR_FORWARD(port, call, failed)         \
    std::shared_ptr<Port> found = FindPort(port); \
    if (!found)                                   \
        return failed;                            \
    return found->call

RNDR_BOOL RNDR_SetStreamOpenMode(int port, std::uint32_t mode)
{
    RNDR_FORWARD(port, SetStreamOpenMode(mode), 0);
}

RNDR_BOOL RNDR_OpenStream(int port, const std::uint8_t* header, std::uint32_t headerSize,
                          std::uint32_t bufferSizeBytes)
{
    RNDR_FORWARD(port, OpenStream(header, headerSize, bufferSizeBytes), 0);
}

RNDR_BOOL RNDR_InputData(int port, const std::uint8_t* data, std::uint32_t sizeBytes)
{
    RNDR_FORWARD(port, InputData(data, sizeBytes), 0);
}

std::uint32_t RNDR_GetSourceBufferRemain(int port)
{
    // A missing port gives 0 here, so the value alone does not tell it from a port that answers 0.
    RNDR_FORWARD(port, SourceBufferRemain(), 0u);
}
RNDR_BOOL RNDR_ResetSourceBuffer(int port) { RNDR_FORWARD(port, ResetSourceBuffer(), 0); }
RNDR_BOOL RNDR_CloseStream(int port) { RNDR_FORWARD(port, CloseStream(), 0); }
RNDR_BOOL RNDR_OpenFile(int port, const char* path) { RNDR_FORWARD(port, OpenFile(path), 0); }

RNDR_BOOL RNDR_SetFileEndCallback(int port, RNDR_FileEndCallback callback, void* user)
{
    RNDR_FORWARD(port, SetFileEndCallback(callback, user), 0);
}

RNDR_BOOL RNDR_GetFileTimeEx(int port, std::uint32_t* start, std::uint32_t* end,
                             std::uint32_t* lengthMs)
{
    RNDR_FORWARD(port, GetFileTimeEx(start, end, lengthMs), 0);
}

std::uint32_t RNDR_GetFileTime(int port) { RNDR_FORWARD(port, GetFileTime(), 0u); }
float RNDR_GetPlayPos(int port) { RNDR_FORWARD(port, GetPlayPos(), 0.0F); }
RNDR_BOOL RNDR_SetPlayPos(int port, float position)
{
    RNDR_FORWARD(port, SetPlayPos(position), 0);
}
RNDR_BOOL RNDR_CloseFile(int port) { RNDR_FORWARD(port, CloseFile(), 0); }
RNDR_BOOL RNDR_Play(int port, WId window) { RNDR_FORWARD(port, Play(window), 0); }
RNDR_BOOL RNDR_Stop(int port) { RNDR_FORWARD(port, Stop(), 0); }
RNDR_BOOL RNDR_SetDisplayBuf(int port, std::uint32_t frames)
{
    RNDR_FORWARD(port, SetDisplayBuf(frames), 0);
}

RNDR_BOOL RNDR_SetDisplayCallBack(int port, RNDR_DisplayCallback callback)
{
    RNDR_FORWARD(port, SetDisplayCallback(callback), 0);
}

RNDR_BOOL RNDR_RegisterDrawFun(int port, RNDR_DrawCallback callback, void* user)
{
    RNDR_FORWARD(port, RegisterDrawFun(callback, user), 0);
}

// Written out instead of using RNDR_FORWARD because the region number is checked between the
// lookup and the call.
RNDR_BOOL RNDR_SetDisplayRegion(int port, std::uint32_t region, const RNDR_RECT* rect, WId window,
                                RNDR_BOOL enable)
{
    Q_UNUSED(window)
    std::shared_ptr<Port> found = FindPort(port);
    if (!found)
        return 0;
    // One display region; disabling it shows the whole picture again.
    if (region != 0)
        return 0;
    // With enable at 0 the rect is ignored, whatever it points to.
    return found->SetDisplayRegion(enable ? rect : nullptr);
}

RNDR_BOOL RNDR_GetPictureSize(int port, int* width, int* height)
{
    RNDR_FORWARD(port, GetPictureSize(width, height), 0);
}

RNDR_BOOL RNDR_RefreshPlay(int port) { RNDR_FORWARD(port, RefreshPlay(), 0); }
RNDR_BOOL RNDR_Pause(int port, RNDR_BOOL pause) { RNDR_FORWARD(port, Pause(pause != 0), 0); }
RNDR_BOOL RNDR_Fast(int port) { RNDR_FORWARD(port, Fast(), 0); }
RNDR_BOOL RNDR_Slow(int port) { RNDR_FORWARD(port, Slow(), 0); }
RNDR_BOOL RNDR_OneByOne(int port) { RNDR_FORWARD(port, OneByOne(), 0); }
RNDR_BOOL RNDR_ThrowBFrameNum(int port, std::uint32_t count)
{
    RNDR_FORWARD(port, ThrowBFrames(count), 0);
}
std::uint32_t RNDR_GetPlayedTime(int port) { RNDR_FORWARD(port, PlayedTime(), 0u); }
// Without a port the result is the marker that RNDR_UnpackTime turns into -1, so it can be passed
// on unchecked.
std::uint32_t RNDR_GetSpecialData(int port) { RNDR_FORWARD(port, SpecialData(), RNDR_NO_TIME); }
RNDR_BOOL RNDR_PlaySound(int port) { RNDR_FORWARD(port, PlaySound(), 0); }
RNDR_BOOL RNDR_SetVolume(int port, std::uint16_t volume)
{
    RNDR_FORWARD(port, SetVolume(volume), 0);
}

RNDR_BOOL RNDR_StopSound()
{
    framedeck::SoundOutput::Instance().Close();
    return 1;
}

RNDR_BOOL RNDR_ConvertToJpegFile(const char* buffer, int sizeBytes, int width, int height,
                                 int frameType, const char* path)
{
    return SaveFrame(buffer, sizeBytes, width, height, frameType, path, "JPG");
}

RNDR_BOOL RNDR_ConvertToBmpFile(const char* buffer, int sizeBytes, int width, int height,
                                int frameType, const char* path)
{
    return SaveFrame(buffer, sizeBytes, width, height, frameType, path, "BMP");
}

// Fields from the top bit down: 6 bits of years since 2000, 4 of month, 5 of day, 5 of hour, 6 of
// minute, 6 of second, 32 in all. 2024-03-05 14:30:15 becomes 0x60CAE78F. Milliseconds are
// dropped, and later times give larger numbers.
std::uint32_t RNDR_PackTime(std::int64_t localTimeMs)
{
    // The time is local wall-clock time counted as if it were UTC.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(localTimeMs, QTimeZone::utc());
    const QDate date = time.date();
    const QTime clock = time.time();
    // Six bits hold 0 to 63, hence 2063 as the last year; 2064 would be shifted out of the top.
    if (!time.isValid() || date.year() < 2000 || date.year() > 2063)
        return RNDR_NO_TIME;
    return (static_cast<std::uint32_t>(date.year() - 2000) << 26)
           | (static_cast<std::uint32_t>(date.month()) << 22)
           | (static_cast<std::uint32_t>(date.day()) << 17)
           | (static_cast<std::uint32_t>(clock.hour()) << 12)
           | (static_cast<std::uint32_t>(clock.minute()) << 6)
           | static_cast<std::uint32_t>(clock.second());
}

// The reverse of RNDR_PackTime, to the whole second. A real result is positive, since the years
// start at 2000, so -1 can stand for no time.
std::int64_t RNDR_UnpackTime(std::uint32_t packed)
{
    if (packed == RNDR_NO_TIME)
        return -1;
    const QDate date(2000 + static_cast<int>(packed >> 26),
                     static_cast<int>((packed >> 22) & 0x0F),
                     static_cast<int>((packed >> 17) & 0x1F));
    const QTime clock(static_cast<int>((packed >> 12) & 0x1F),
                      static_cast<int>((packed >> 6) & 0x3F), static_cast<int>(packed & 0x3F));
    // The bit fields can hold values no calendar or clock has, such as month 0 or 13, 31 April,
    // hour 24 or minute 60.
    if (!date.isValid() || !clock.isValid())
        return -1;
    return QDateTime(date, clock, QTimeZone::utc()).toMSecsSinceEpoch();
}

namespace {

// A benchmark's probe: its mutex is held while the probe runs, so that replacing it waits
// that call out; unset, a call costs one relaxed load.
template <typename Probe>
class ProbeSlot {
public:
    // Changes the function and its user pointer together. Once it returns, the old probe is
    // neither running nor called again, so its user data may go. A probe must not call this on its
    // own slot: it would wait for itself.
    void Set(Probe probe, void* user)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_probe = probe;
        m_user = user;
        m_set = probe != nullptr;
    }
    template <typename... Args>
    void Call(Args... args)
    {
        // Only a shortcut: the probe may be removed between this test and the lock, which is why
        // m_probe is tested again under it.
        if (!m_set.load(std::memory_order_relaxed))
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_probe != nullptr)
            m_probe(args..., m_user);
    }

private:
    std::mutex m_mutex;
    Probe m_probe = nullptr;
    void* m_user = nullptr;
    // Mirrors whether m_probe is set, for reading without the lock. A thread may see a change
    // slightly late and then miss a call or take the lock for nothing.
    std::atomic<bool> m_set{false};
};

// One slot for each kind of probe, shared by all ports; the port number passed to the probe tells
// them apart.
ProbeSlot<framedeck::UnitProbe> g_unitProbe;
ProbeSlot<framedeck::ShownProbe> g_shownProbe;

} // namespace

void framedeck::SetUnitProbe(UnitProbe probe, void* user)
{
    g_unitProbe.Set(probe, user);
}

// The probe runs on the calling thread and gets the data pointer itself, not a copy.
void framedeck::ProbeUnit(int port, std::uint64_t pts, bool decoded, const std::uint8_t* data,
                          std::size_t sizeBytes)
{
    g_unitProbe.Call(port, pts, decoded, data, sizeBytes);
}

void framedeck::SetShownProbe(ShownProbe probe, void* user)
{
    g_shownProbe.Set(probe, user);
}

void framedeck::ProbeShown(int port)
{
    g_shownProbe.Call(port);
}

framedeck::LoopFilterSkip framedeck::LiveLoopFilterSkip(int pictureWidth, int pictureHeight,
                                                        int tileWidth, int tileHeight,
                                                        int groupFrames)
{
    // DetailFor takes the tile's size before the picture's, the reverse of the order in this
    // function's parameters.
    const Detail detail = Port::DetailFor(true, false, QSize(tileWidth, tileHeight),
                                          QSize(pictureWidth, pictureHeight));
    // A negative count becomes 0; cast directly, -1 would turn into a huge unsigned number.
    return VideoDecoder::SettledLoopFilterSkip(
        detail, groupFrames > 0 ? static_cast<std::uint64_t>(groupFrames) : 0);
}
