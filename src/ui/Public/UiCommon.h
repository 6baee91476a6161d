#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <string>

class QTextCodec;

// Small services the toolkit needs from the core runtime and the UI services
// (screen clamp, rounded masks, cached images, codec conversion, the client's
// locale). Kept under their own namespace so that they never clash with the
// core runtime's functions of the same purpose.
namespace UiToolkit {

QPoint ClampToScreen(const QPoint& point);
QRegion GetRoundRectRegion(const QRect& rect, int radius);
QRegion RoundTopCornersRegion(const QRect& rect, int radius);
QPixmap LoadCachedPixmap(const QString& path);

// The client's locale text codec: Qt's codec for the locale, which the client sets at
// start-up.
QTextCodec* TextCodec();
QByteArray ToByteArray(const QString& text);
QString ToQString(const char* text);
std::string ToStdString(const QString& text);

// A tool tip that shows the text as it is: tool tips take text that looks like markup as
// rich text, so a device's name holding a tag would draw it. Such a text is escaped.
QString PlainToolTip(const QString& text);

// The locale of the client's current language: the default locale, which the
// application shell sets.
QLocale ClientLocale();

} // namespace UiToolkit
