// The X server's own pointer, as the operator's mouse moves it: XTest puts it somewhere on
// the screen (the server then sends the motion to whichever window is there), and XFixes
// reads back the cursor the server shows. Xlib stays inside the source, away from Qt's and
// the test framework's names.
#pragma once

#include <QImage>
#include <QPoint>

#include <memory>

namespace VanticTest {

class CXPointer
{
public:
    // On the display DISPLAY names (the one the application runs on).
    CXPointer();
    ~CXPointer();
    CXPointer(const CXPointer&) = delete;
    CXPointer& operator=(const CXPointer&) = delete;

    // The server offers both extensions.
    bool IsUsable() const;
    // Moves the pointer to a point of the screen, no button held.
    void MoveTo(const QPoint& global);
    // Moves it there and clicks the left button: the server gives the press and the
    // release to whichever window takes input there.
    void ClickAt(const QPoint& global);
    // The cursor the server shows now, premultiplied ARGB, with its hot spot; a null image
    // when none can be read.
    QImage ShownCursor(QPoint* pHotSpot = nullptr);

private:
    struct Connection;
    std::unique_ptr<Connection> m_pConnection; // owned
};

// A cursor image as the server keeps it, to compare with ShownCursor.
QImage CursorImageOf(const QImage& image);

} // namespace VanticTest
