// The client's style sheet (resources/qss/Vantic.qss of the source tree) on the application
// for a test's scope, so that looks the sheet gives by object names and properties can be
// checked on drawn widgets; the sheet before is put back at the end. Header-only.
#pragma once

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace VanticTest {

class CAppStyleSheet
{
public:
    CAppStyleSheet()
        : m_before(qApp->styleSheet())
    {
        QFile sheet(SourceDir() + "/resources/qss/Vantic.qss");
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    ~CAppStyleSheet() { qApp->setStyleSheet(m_before); }
    CAppStyleSheet(const CAppStyleSheet&) = delete;
    CAppStyleSheet& operator=(const CAppStyleSheet&) = delete;

    bool Loaded() const { return !qApp->styleSheet().isEmpty(); }

private:
    QString m_before;
};

// The widget as drawn now, at its own size.
inline QImage Drawn(QWidget* pWidget)
{
    pWidget->ensurePolished();
    return pWidget->grab().toImage();
}

// The colour of the drawn widget a few pixels in from its left edge, half way down: its
// face, clear of a centred text.
inline QColor FaceColour(QWidget* pWidget)
{
    const QImage image = Drawn(pWidget);
    return image.pixelColor(3, image.height() / 2);
}

} // namespace VanticTest
