#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <string>

class QComboBox;
class QListView;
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

// A list at least as wide as its widest item, so that no item text is cut (a translated
// page name in a list its form made narrow): the list keeps a fixed width, only larger.
void WidenToItems(QListView& list);
// A drop-down list at least as wide as its longest entry needs, measured as the box draws
// it (its own size hint measures the text's ink, which can fall short of its advance by a
// pixel or two, so that the box elides the entry).
void WidenToItems(QComboBox& list);

} // namespace UiToolkit
