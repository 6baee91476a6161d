// A native X window that the render target fills itself: each picture is written into an
// image in memory shared with the X server and put into the window with one request, so the
// video goes past Qt's backing store, its paint and the round trip of its flush.
#pragma once

#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace framedeck {

class NativeSurface {
public:
    // Why a window is not filled this way.
    enum class Refusal {
        None,
        NotXcb,          // another platform (offscreen, Wayland): Qt paints the video
        NoSharedMemory,  // the server has no MIT-SHM, or cannot reach our memory (remote)
        OtherFormat,     // the window is not 24 bits deep in 32-bit little-endian pixels
    };

    // GUI thread. Null, with the reason in refusal, when window cannot be filled natively.
    static std::unique_ptr<NativeSurface> Create(WId window, Refusal* refusal = nullptr);
    // GUI thread: the platform's answer alone, before any window is made native for it.
    static Refusal PlatformRefusal();
    ~NativeSurface();

    // What the X server offers, asked once.
    struct Connection;

    NativeSurface(const NativeSurface&) = delete;
    NativeSurface& operator=(const NativeSurface&) = delete;

    // Any thread, one call at a time. fill writes size's pixels (B, G, R, x, rows stride
    // bytes apart) into the image, which is then put at the window's top left. False when
    // no image of that size could be made.
    using Fill = std::function<void(std::uint8_t* bits, int stride)>;
    bool Show(const QSize& size, const Fill& fill);

private:
    struct Buffer;

    NativeSurface(Connection* connection, std::uint32_t window, std::uint32_t gc);
    bool Prepare(Buffer& buffer, const QSize& size);
    void Release(Buffer& buffer);
    void WaitUntilRead(Buffer& buffer);

    Connection* m_pConnection;
    const std::uint32_t m_window;
    const std::uint32_t m_gc;
    // Two images: one is written while the server may still be reading the other.
    std::unique_ptr<Buffer> m_buffers[2];
    int m_next = 0;
};

} // namespace framedeck
