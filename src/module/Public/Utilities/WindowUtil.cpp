#include "module/Public/Utilities/WindowUtil.h"

#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmapCache>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace Vantic {

namespace {

enum Corner
{
    CORNER_TOP_LEFT = 0x1,
    CORNER_TOP_RIGHT = 0x2,
    CORNER_BOTTOM_LEFT = 0x4,
    CORNER_BOTTOM_RIGHT = 0x8,
};

QRegion RoundedRegion(const QRect& rect, int radius, int corners)
{
    const bool roundLeft = (corners & (CORNER_TOP_LEFT | CORNER_BOTTOM_LEFT)) != 0;
    const bool roundRight = (corners & (CORNER_TOP_RIGHT | CORNER_BOTTOM_RIGHT)) != 0;
    const bool roundTop = (corners & (CORNER_TOP_LEFT | CORNER_TOP_RIGHT)) != 0;
    const bool roundBottom = (corners & (CORNER_BOTTOM_LEFT | CORNER_BOTTOM_RIGHT)) != 0;
    const int diameter = 2 * radius;

    QRegion region(rect.adjusted(roundLeft ? radius : 0, 0, roundRight ? -radius : 0, 0));
    region += QRegion(rect.adjusted(0, roundTop ? radius : 0, 0, roundBottom ? -radius : 0));
    if (corners & CORNER_TOP_LEFT)
        region += QRegion(rect.left(), rect.top(), diameter, diameter, QRegion::Ellipse);
    if (corners & CORNER_TOP_RIGHT) {
        region += QRegion(rect.right() + 1 - diameter, rect.top(), diameter, diameter,
                          QRegion::Ellipse);
    }
    if (corners & CORNER_BOTTOM_LEFT) {
        region += QRegion(rect.left(), rect.bottom() + 1 - diameter, diameter, diameter,
                          QRegion::Ellipse);
    }
    if (corners & CORNER_BOTTOM_RIGHT) {
        region += QRegion(rect.right() + 1 - diameter, rect.bottom() + 1 - diameter, diameter,
                          diameter, QRegion::Ellipse);
    }
    return region;
}

} // namespace

QRegion GetRoundRectRegion(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, CORNER_TOP_LEFT | CORNER_TOP_RIGHT | CORNER_BOTTOM_LEFT
                                           | CORNER_BOTTOM_RIGHT);
}

QRegion GetTopRoundRectRegion(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, CORNER_TOP_LEFT | CORNER_TOP_RIGHT);
}

QRegion GetLeftRoundRectRegion(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, CORNER_TOP_LEFT | CORNER_BOTTOM_LEFT);
}

QRegion GetRightRoundRectRegion(const QRect& rect, int radius)
{
    return RoundedRegion(rect, radius, CORNER_TOP_RIGHT | CORNER_BOTTOM_RIGHT);
}

QPoint ClampToScreen(const QPoint& point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return point;
    QRect nearest;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QScreen* pScreen : screens) {
        const QRect area = pScreen->availableGeometry();
        if (area.contains(point))
            return point;
        const qint64 dx = point.x() < area.left() ? area.left() - point.x()
                          : point.x() > area.right() ? point.x() - area.right() : 0;
        const qint64 dy = point.y() < area.top() ? area.top() - point.y()
                          : point.y() > area.bottom() ? point.y() - area.bottom() : 0;
        const qint64 distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = area;
        }
    }
    return QPoint(std::clamp(point.x(), nearest.left(), nearest.right()),
                  std::clamp(point.y(), nearest.top(), nearest.bottom()));
}

void FitAspectRatio(int width, int height, int boxWidth, int boxHeight, int& outWidth,
                    int& outHeight)
{
    if (width <= 0 || height <= 0) {
        outWidth = boxWidth;
        outHeight = boxHeight;
        return;
    }
    const qint64 fittedWidth = static_cast<qint64>(width) * boxHeight / height;
    if (fittedWidth < boxWidth) {
        outWidth = static_cast<int>(fittedWidth);
        outHeight = boxHeight;
    } else {
        outWidth = boxWidth;
        outHeight = static_cast<int>(static_cast<qint64>(height) * boxWidth / width);
    }
}

QWidget* GetTopLevelWindow(QWidget* pWidget)
{
    return pWidget != nullptr ? pWidget->window() : nullptr;
}

bool LessByRow(const QModelIndex& left, const QModelIndex& right)
{
    return left.row() < right.row();
}

QStringList GetLocalFilesFromMime(const QMimeData* pMimeData)
{
    QStringList files;
    if (pMimeData == nullptr)
        return files;
    for (const QUrl& url : pMimeData->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

QPixmap LoadCachedPixmap(const QString& path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    const QImage image(path);
    if (image.isNull())
        return QPixmap();
    pixmap = QPixmap::fromImage(image, Qt::OrderedDither | Qt::OrderedAlphaDither);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace Vantic
