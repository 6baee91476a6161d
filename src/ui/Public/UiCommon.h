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
class QStandardItemModel;

// Small services the toolkit needs from the core runtime and the UI services
// (screen clamp, rounded masks, cached images, codec conversion, the client's
// locale). Kept under their own namespace so that they never clash with the
// core runtime's functions of the same purpose.
namespace UiToolkit {

QPoint ClampToScreen(const QPoint& point);
QRegion GetRoundRectRegion(const QRect& rect, int radius);
QRegion RoundTopCornersRegion(const QRect& rect, int radius);
QPixmap LoadCachedPixmap(const QString& path);

// The client's locale text codec ("System" unless the client sets another one).
void SetTextCodec(QTextCodec* codec);
QTextCodec* TextCodec();
QByteArray ToByteArray(const QString& text);
QString ToQString(const char* text);
std::string ToStdString(const QString& text);

// A tool tip that shows the text as it is: tool tips take text that looks like markup as
// rich text, so a device's name holding a tag would draw it. Such a text is escaped.
QString PlainToolTip(const QString& text);

// The locale of the client's current language; the default locale until the
// application shell sets it.
void SetClientLocale(const QLocale& locale);
QLocale ClientLocale();

// The shared playback volume (0..65535) the volume control opens with; the
// media engine installs the provider at start-up.
using VolumeProvider = unsigned short (*)();
void SetVolumeProvider(VolumeProvider provider);
unsigned short CurrentVolume();

// Shared item models by number (1 is the group/camera tree); the resource tree
// layer registers them at start-up.
void SetSharedModel(int number, QStandardItemModel* model);
QStandardItemModel* SharedModel(int number);

} // namespace UiToolkit
