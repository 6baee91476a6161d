/*
 * Drives the X server's pointer over a display connection of its own, separate from Qt's. The
 * constructor opens the connection and checks both extensions once; the other calls rely on that
 * result and do nothing, or return a null image, when it is false.
 */
#include "XPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>

namespace VanticTest {

struct CXPointer::Connection
{
    Display* pDisplay = nullptr; // owned
    bool bUsable = false;
};

CXPointer::CXPointer()
    : m_pConnection(std::make_unique<Connection>())
{
    m_pConnection->pDisplay = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    Display* pDisplay = m_pConnection->pDisplay;
    // The null check comes first, so the extension queries never run without a display.
    m_pConnection->bUsable = pDisplay != nullptr
                             && XTestQueryExtension(pDisplay, &event, &error, &major, &minor)
                             && XFixesQueryExtension(pDisplay, &event, &error);
}

CXPointer::~CXPointer()
{
    if (m_pConnection->pDisplay != nullptr)
        XCloseDisplay(m_pConnection->pDisplay);
}

bool CXPointer::IsUsable() const
{
    return m_pConnection->bUsable;
}

void CXPointer::MoveTo(const QPoint& global)
{
    if (!m_pConnection->bUsable)
        return;
    XTestFakeMotionEvent(m_pConnection->pDisplay, -1, global.x(), global.y(), CurrentTime);
    // Xlib buffers requests; without the flush the motion could stay in the client.
    XFlush(m_pConnection->pDisplay);
}

void CXPointer::ClickAt(const QPoint& global)
{
    if (!m_pConnection->bUsable)
        return;
    Display* pDisplay = m_pConnection->pDisplay;
    XTestFakeMotionEvent(pDisplay, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(pDisplay, 1, True, CurrentTime);
    XTestFakeButtonEvent(pDisplay, 1, False, CurrentTime);
    XFlush(pDisplay);
}

QImage CXPointer::ShownCursor(QPoint* pHotSpot)
{
    if (!m_pConnection->bUsable)
        return {};
    XFixesCursorImage* pCursor = XFixesGetCursorImage(m_pConnection->pDisplay);
    if (pCursor == nullptr)
        return {};
    QImage image(pCursor->width, pCursor->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pCursor->height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        // XFixes gives the pixels as unsigned long, 8 bytes each on 64-bit Linux with the colour
        // in the low 32 bits, so they are narrowed one by one instead of copied as a block.
        for (int x = 0; x < pCursor->width; ++x)
            line[x] = static_cast<std::uint32_t>(pCursor->pixels[y * pCursor->width + x]);
    }
    if (pHotSpot != nullptr)
        *pHotSpot = QPoint(pCursor->xhot, pCursor->yhot);
    XFree(pCursor);
    return image;
}

QImage CursorImageOf(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace VanticTest
