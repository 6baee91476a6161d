#pragma once

#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStringList>

class QMimeData;
class QWidget;

namespace Vantic {

// Masks of frameless windows: all four, the two top, the two left or the two
// right corners rounded with radius radius.
QRegion GetRoundRectRegion(const QRect& rect, int radius);
QRegion GetTopRoundRectRegion(const QRect& rect, int radius);
QRegion GetLeftRoundRectRegion(const QRect& rect, int radius);
QRegion GetRightRoundRectRegion(const QRect& rect, int radius);

// The point unchanged when some screen's available area holds it, else clamped
// into the available area of the nearest screen.
QPoint ClampToScreen(const QPoint& point);
// The largest width x height of the picture's aspect ratio that fits the box.
void FitAspectRatio(int width, int height, int boxWidth, int boxHeight, int& outWidth,
                    int& outHeight);
// The widget itself or its first ancestor that is a window; nullptr for nullptr.
QWidget* GetTopLevelWindow(QWidget* pWidget);
bool LessByRow(const QModelIndex& left, const QModelIndex& right);
// Local file paths of the URLs a drag carries.
QStringList GetLocalFilesFromMime(const QMimeData* pMimeData);
// From the pixmap cache, else read, dithered and cached; null when unreadable.
QPixmap LoadCachedPixmap(const QString& path);

} // namespace Vantic
