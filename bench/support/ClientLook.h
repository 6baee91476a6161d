// The client's look for the screen benchmarks: a figure taken without the application's
// style sheet says nothing of what the operator gets. Header-only.
#pragma once

#include "ui/Public/VanticStyle.h"

#include <QApplication>
#include <QFile>
#include <QFont>

namespace VanticBench {

// The font, the style and ":/qss/Vantic.qss" on the application, as the client's start sets
// them; false when the sheet is missing.
inline bool UseClientLook()
{
    QFont font(QStringLiteral("Arial"), 9);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    qApp->setFont(font);
    qApp->setStyle(new CVanticStyle);
    QFile sheet(QStringLiteral(":/qss/Vantic.qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    return !qApp->styleSheet().isEmpty();
}

} // namespace VanticBench
