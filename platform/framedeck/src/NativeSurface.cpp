/*
 * Shows pictures in an X11 window through memory shared with the X server; built without xcb's
 * shared memory support, it refuses every window. Create() returns a surface only when the
 * connection passes Probe() and the window passes WindowFits(). Show() then alternates between two
 * buffers: it waits until the server has read the one whose turn it is, remakes its segment if the
 * size changed, has the caller fill it, and sends the put followed by a fence request. The
 * connection is Qt's and its record is a static in Probe(), so surfaces own neither.
 */
#include "NativeSurface.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#ifdef VANTIC_HAVE_XCB_SHM
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#endif

#include <cstdlib>

namespace framedeck {

#ifdef VANTIC_HAVE_XCB_SHM

struct NativeSurface::Connection {
    xcb_connection_t* xcb = nullptr;
    // Set only after a trial segment was really attached by the server.
    bool sharedMemory = false;
    // Depth 24 stored as 32-bit pixels, lowest byte first: the layout Picture writes.
    bool pixelsFit = false;
};

// A null data pointer means that no segment is held, and seg and shmid then mean nothing.
struct NativeSurface::Buffer {
    xcb_shm_seg_t seg = 0;
    int shmid = -1;
    std::uint8_t* data = nullptr;
    QSize size;
    // A request sent after the last put: its reply says the server is done with the image.
    bool pending = false;
    xcb_get_input_focus_cookie_t fence{};
};

namespace {

// A segment attached on both sides. Whoever receives it must let go of both, with xcb_shm_detach
// for the server and shmdt for this process.
struct Segment {
    int shmid = -1;
    std::uint8_t* data = nullptr;
    xcb_shm_seg_t seg = 0;
};

// A segment of bytes the server maps read-only; removed from the system at once, so that it
// goes when both sides let it go (no segment outlives a crash).
bool AttachSegment(xcb_connection_t* xcb, std::size_t bytes, Segment* out)
{
    const int shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmid < 0)
        return false;
    void* data = shmat(shmid, nullptr, 0);
    // shmat reports failure as -1, not as null.
    if (data == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        return false;
    }
    const xcb_shm_seg_t seg = xcb_generate_id(xcb);
    // The checked request waits for the server's answer. That is needed for more than the error:
    // the segment is marked for removal next, and the server must have attached it by then.
    xcb_generic_error_t* error
        = xcb_request_check(xcb, xcb_shm_attach_checked(xcb, seg, static_cast<std::uint32_t>(shmid), 1));
    // Ahead of the error test, so that the segment is removed on both paths.
    shmctl(shmid, IPC_RMID, nullptr);
    if (error != nullptr) {
        std::free(error);
        shmdt(data);
        return false;
    }
    *out = Segment{shmid, static_cast<std::uint8_t*>(data), seg};
    return true;
}

bool SwitchedOff()
{
    // Only the exact value 0 switches it off; unset or anything else leaves it on.
    return qEnvironmentVariable("VANTIC_VIDEO_NATIVE") == QLatin1String("0");
}

xcb_connection_t* QtConnection()
{
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// GUI thread. What the server offers, asked once for each connection.
NativeSurface::Connection* Probe(xcb_connection_t* xcb)
{
    // One record for the process, at an address that stays the same, which surfaces keep a pointer
    // to.
    static NativeSurface::Connection probed;
    if (probed.xcb == xcb)
        return &probed;
    probed = NativeSurface::Connection();
    probed.xcb = xcb;
    // The answer belongs to xcb's own cache and must not be freed, unlike the replies in
    // WindowFits.
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(xcb, &xcb_shm_id);
    if (shm != nullptr && shm->present) {
        // The extension alone is not enough: a server on another machine cannot map our memory.
        Segment test;
        if (AttachSegment(xcb, 4096, &test)) {
            probed.sharedMemory = true;
            xcb_shm_detach(xcb, test.seg);
            shmdt(test.data);
        }
    }
    const xcb_setup_t* setup = xcb_get_setup(xcb);
    // With the other byte order pixelsFit stays false.
    if (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) {
        for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
            // Padding to 32 bits adds nothing to rows of 32-bit pixels, so a row is exactly width
            // * 4 bytes, the stride Show() uses.
            if (it.data->depth == 24)
                probed.pixelsFit = it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
        }
    }
    return &probed;
}

// The window's visual stores red, green and blue in bytes 2, 1 and 0.
bool WindowFits(xcb_connection_t* xcb, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry
        = xcb_get_geometry_reply(xcb, xcb_get_geometry(xcb, window), nullptr);
    xcb_get_window_attributes_reply_t* attributes
        = xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, window), nullptr);
    bool fits = false;
    // A null reply, for example for a window that no longer exists, counts as not fitting.
    if (geometry != nullptr && attributes != nullptr && geometry->depth == 24) {
        const xcb_setup_t* setup = xcb_get_setup(xcb);
        // The window's attributes give only the id of its visual; the colour masks have to be
        // looked up among the visuals of each screen.
        for (auto screen = xcb_setup_roots_iterator(setup); screen.rem > 0 && !fits;
             xcb_screen_next(&screen)) {
            for (auto depth = xcb_screen_allowed_depths_iterator(screen.data);
                 depth.rem > 0 && !fits; xcb_depth_next(&depth)) {
                if (depth.data->depth != 24)
                    continue;
                for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem > 0;
                     xcb_visualtype_next(&visual)) {
                    const xcb_visualtype_t* v = visual.data;
                    if (v->visual_id == attributes->visual) {
                        fits = v->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                               && v->red_mask == 0xFF0000 && v->green_mask == 0xFF00
                               && v->blue_mask == 0xFF;
                        break;
                    }
                }
            }
        }
    }
    // xcb allocates replies for the caller to free; freeing a null one does nothing.
    std::free(geometry);
    std::free(attributes);
    return fits;
}

} // namespace

NativeSurface::Refusal NativeSurface::PlatformRefusal()
{
    // A surface switched off by the environment is reported as NotXcb too, and Probe() is not
    // asked.
    xcb_connection_t* xcb = SwitchedOff() ? nullptr : QtConnection();
    if (xcb == nullptr)
        return Refusal::NotXcb;
    const Connection* connection = Probe(xcb);
    if (!connection->sharedMemory)
        return Refusal::NoSharedMemory;
    if (!connection->pixelsFit)
        return Refusal::OtherFormat;
    return Refusal::None;
}

std::unique_ptr<NativeSurface> NativeSurface::Create(WId window, Refusal* refusal)
{
    Refusal why = PlatformRefusal();
    xcb_connection_t* xcb = why == Refusal::None ? QtConnection() : nullptr;
    if (xcb != nullptr && !WindowFits(xcb, static_cast<xcb_window_t>(window)))
        why = Refusal::OtherFormat;
    // Written on success as well, as None.
    if (refusal != nullptr)
        *refusal = why;
    if (why != Refusal::None)
        return nullptr;
    const xcb_gcontext_t gc = xcb_generate_id(xcb);
    // Without this, drawing through the context could raise exposure events in the queue that Qt
    // reads.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(xcb, gc, static_cast<xcb_window_t>(window), XCB_GC_GRAPHICS_EXPOSURES,
                  &noExposures);
    return std::unique_ptr<NativeSurface>(
        new NativeSurface(Probe(xcb), static_cast<std::uint32_t>(window), gc));
}

NativeSurface::NativeSurface(Connection* connection, std::uint32_t window, std::uint32_t gc)
    : m_pConnection(connection)
    , m_window(window)
    , m_gc(gc)
{
    // The buffers start without a segment; the first Show() that uses one makes it.
    for (std::unique_ptr<Buffer>& buffer : m_buffers)
        buffer = std::make_unique<Buffer>();
}

NativeSurface::~NativeSurface()
{
    // A port that outlives the application (its sink goes with the library's statics) finds
    // the connection gone with it: only our side of the memory is let go then.
    const bool connected = qGuiApp != nullptr;
    for (std::unique_ptr<Buffer>& buffer : m_buffers) {
        if (!connected) {
            if (buffer->data != nullptr)
                shmdt(buffer->data);
            continue;
        }
        Release(*buffer);
    }
    if (connected) {
        xcb_free_gc(m_pConnection->xcb, m_gc);
        // Requests wait in xcb's output buffer, and nothing else here would send the last ones.
        xcb_flush(m_pConnection->xcb);
    }
}

// Returns once the server has finished reading the image. It handles a connection's requests in
// order, so the answer to the fence means that the put before it is done.
void NativeSurface::WaitUntilRead(Buffer& buffer)
{
    if (!buffer.pending)
        return;
    // Long answered by the time the image comes round again (a frame later): no wait.
    std::free(xcb_get_input_focus_reply(m_pConnection->xcb, buffer.fence, nullptr));
    buffer.pending = false;
}

void NativeSurface::Release(Buffer& buffer)
{
    xcb_connection_t* xcb = m_pConnection->xcb;
    if (buffer.pending) {
        // The server keeps its own mapping until it takes the detach, after the put.
        xcb_discard_reply(xcb, buffer.fence.sequence);
        buffer.pending = false;
    }
    if (buffer.data != nullptr) {
        xcb_shm_detach(xcb, buffer.seg);
        shmdt(buffer.data);
    }
    // Back to the empty state, so that a second Release() does nothing and Prepare() knows it
    // needs a new segment.
    buffer = Buffer();
}

bool NativeSurface::Prepare(Buffer& buffer, const QSize& size)
{
    // Needed even when the segment is kept, or the next picture would be written over one the
    // server is still reading.
    WaitUntilRead(buffer);
    if (buffer.data != nullptr && buffer.size == size)
        return true;
    Release(buffer);
    Segment segment;
    // Four bytes a pixel: 1920 by 1080 takes 8,294,400 bytes.
    const std::size_t bytes = static_cast<std::size_t>(size.width()) * size.height() * 4;
    // On failure the buffer stays empty, and the next Show() tries again.
    if (!AttachSegment(m_pConnection->xcb, bytes, &segment))
        return false;
    buffer.seg = segment.seg;
    buffer.shmid = segment.shmid;
    buffer.data = segment.data;
    buffer.size = size;
    return true;
}

bool NativeSurface::Show(const QSize& size, const Fill& fill)
{
    // Up to 32767 each side fits the 16-bit sizes of the request, and the stride, at most 131,068,
    // fits an int.
    if (size.isEmpty() || size.width() > 0x7FFF || size.height() > 0x7FFF)
        return false;
    Buffer& buffer = *m_buffers[m_next];
    if (!Prepare(buffer, size))
        return false;
    const int stride = size.width() * 4;
    // Has to be finished when it returns, as the put follows at once.
    fill(buffer.data, stride);
    xcb_connection_t* xcb = m_pConnection->xcb;
    const auto width = static_cast<std::uint16_t>(size.width());
    const auto height = static_cast<std::uint16_t>(size.height());
    // The whole image goes to the window's top left at depth 24. The server is asked for no
    // completion event; the fence takes its place.
    xcb_shm_put_image(xcb, m_window, m_gc, width, height, 0, 0, width, height, 0, 0, 24,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, buffer.seg, 0);
    // Must come after the put on the same connection, since its answer vouches only for requests
    // sent before it.
    buffer.fence = xcb_get_input_focus(xcb);
    buffer.pending = true;
    xcb_flush(xcb);
    // Switches between 0 and 1, and only after a put, so a failed call leaves the turn with the
    // same buffer.
    m_next ^= 1;
    return true;
}

#else // no xcb

struct NativeSurface::Connection {};
// Defined though empty, because destroying the unique pointers in m_buffers needs a complete type.
struct NativeSurface::Buffer {};

NativeSurface::Refusal NativeSurface::PlatformRefusal()
{
    return Refusal::NotXcb;
}

std::unique_ptr<NativeSurface> NativeSurface::Create(WId, Refusal* refusal)
{
    if (refusal != nullptr)
        *refusal = Refusal::NotXcb;
    return nullptr;
}

NativeSurface::~NativeSurface() = default;

bool NativeSurface::Show(const QSize&, const Fill&)
{
    return false;
}

#endif

} // namespace framedeck
