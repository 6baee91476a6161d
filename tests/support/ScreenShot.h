// Pictures of screens in a test's state, for a look by eye: with VANTIC_SCREENSHOT_DIR set,
// the screen is drawn in the client's style and style sheet and saved there as name.png.
// Without it nothing happens. Header-only.
#pragma once

#include "support/TestEnvironment.h"
#include "ui/Public/VanticStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace VanticTest {

inline bool ScreenShotsWanted()
{
    return !qEnvironmentVariableIsEmpty("VANTIC_SCREENSHOT_DIR");
}

inline void SaveScreenShot(QWidget* pWidget, const QString& name)
{
    if (!ScreenShotsWanted() || pWidget == nullptr)
        return;
    static bool s_styled = false;
    if (!s_styled) {
        s_styled = true;
        qApp->setStyle(new CVanticStyle);
        QFile sheet(SourceDir() + "/resources/qss/Vantic.qss");
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QDir dir(qEnvironmentVariable("VANTIC_SCREENSHOT_DIR"));
    pWidget->grab().save(dir.filePath(name + ".png"));
}

} // namespace VanticTest
