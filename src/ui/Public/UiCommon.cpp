/*
 * Free helpers for placing popups, masking rounded windows, loading images, converting text and
 * widening lists. The three text conversions share TextCodec(), so they agree on one codec, and
 * the only state kept between calls is Qt's global pixmap cache.
 */
#include "ui/Public/UiCommon.h"

#include <QGuiApplication>
#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QPixmapCache>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCodec>
#include <QTextDocument>

namespace UiToolkit {

// Returns the point unchanged if it lies in a screen's available area. Otherwise it picks the
// screen under the point (a task bar, for example, is outside the available area) or else the
// nearest one, and pulls the point to that area's edge.
QPoint ClampToScreen(const QPoint& point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().contains(point))
            return point;
    }
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) {
        // Outside every screen: the nearest one by distance to its area.
        int bestDistance = -1;
        for (QScreen* candidate : screens) {
            const QRect area = candidate->availableGeometry();
            // Zero while x is within the area, else the gap to the nearer side: with an area of 0
            // to 1919, x = 2000 gives 81 and is later bounded to 1919.
            const int dx = qMax(qMax(area.left() - point.x(), 0), point.x() - area.right());
            const int dy = qMax(qMax(area.top() - point.y(), 0), point.y() - area.bottom());
            const int distance = dx + dy;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                screen = candidate;
            }
        }
    }
    // Without any screen there is nothing to clamp to.
    if (screen == nullptr)
        return point;
    const QRect area = screen->availableGeometry();
    return QPoint(qBound(area.left(), point.x(), area.right()),
                  qBound(area.top(), point.y(), area.bottom()));
}

QRegion GetRoundRectRegion(const QRect& rect, int radius)
{
    // Two overlapping rectangles form a cross that leaves out the four corner squares, and a
    // circle in each corner rounds it off.
    const int diameter = 2 * radius;
    QRegion region(rect.adjusted(radius, 0, -radius, 0));
    region += QRegion(rect.adjusted(0, radius, 0, -radius));
    region += QRegion(QRect(rect.left(), rect.top(), diameter, diameter), QRegion::Ellipse);
    // QRect::right() is left + width - 1, hence the + 1: for a width of 100 from 0 and a radius of
    // 5, the circle starts at 90 and ends at 99.
    region += QRegion(QRect(rect.right() - diameter + 1, rect.top(), diameter, diameter),
                      QRegion::Ellipse);
    region += QRegion(QRect(rect.left(), rect.bottom() - diameter + 1, diameter, diameter),
                      QRegion::Ellipse);
    region += QRegion(QRect(rect.right() - diameter + 1, rect.bottom() - diameter + 1, diameter,
                            diameter),
                      QRegion::Ellipse);
    return region;
}

QRegion RoundTopCornersRegion(const QRect& rect, int radius)
{
    const int diameter = 2 * radius;
    // This part reaches the bottom edge at full width, so the lower corners stay square.
    QRegion region(rect.adjusted(0, radius, 0, 0));
    region += QRegion(rect.adjusted(radius, 0, -radius, 0));
    region += QRegion(QRect(rect.left(), rect.top(), diameter, diameter), QRegion::Ellipse);
    region += QRegion(QRect(rect.right() - diameter + 1, rect.top(), diameter, diameter),
                      QRegion::Ellipse);
    return region;
}

QPixmap LoadCachedPixmap(const QString& path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    const QImage image(path);
    pixmap = QPixmap::fromImage(image, Qt::OrderedDither | Qt::OrderedAlphaDither);
    // A failed load is not cached, so the next call tries the file again.
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QTextCodec* TextCodec()
{
    return QTextCodec::codecForLocale();
}

QByteArray ToByteArray(const QString& text)
{
    // The codec is looked up on each call, so a change of the locale codec takes effect at once.
    QTextCodec* codec = TextCodec();
    return codec != nullptr ? codec->fromUnicode(text) : text.toLocal8Bit();
}

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // The pre style keeps line breaks and runs of spaces, which rich text would otherwise fold.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

QString ToQString(const char* text)
{
    QTextCodec* codec = TextCodec();
    return codec != nullptr ? codec->toUnicode(text) : QString(text);
}

std::string ToStdString(const QString& text)
{
    QTextCodec* codec = TextCodec();
    return codec != nullptr ? codec->fromUnicode(text).toStdString() : text.toStdString();
}

QLocale ClientLocale()
{
    return QLocale();
}

void WidenToItems(QComboBox& list)
{
    // Polishing first applies the style sheet's font, on which the measured widths depend.
    list.ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    int needed = 0;
    for (int item = 0; item < list.count(); ++item) {
        const int icon = list.itemIcon(item).isNull() ? 0 : list.iconSize().width() + 4;
        const QSize text(list.fontMetrics().horizontalAdvance(list.itemText(item)) + icon,
                         list.fontMetrics().height());
        needed = qMax(needed,
                      list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list)
                          .width());
    }
    // The minimum is only raised, so a wider one set by a form stays.
    if (list.minimumWidth() < needed)
        list.setMinimumWidth(needed);
}

void WidenToItems(QListView& list)
{
    // The style sheet's item padding counts, so the items are measured polished.
    list.ensurePolished();
    const int needed = list.sizeHintForColumn(0) + 2 * list.frameWidth();
    // A list already wide enough is left alone. One fixed at 120 whose items need 150 becomes
    // fixed at 150, or at its minimum width if that is larger.
    if (list.maximumWidth() < needed || list.width() < needed)
        list.setFixedWidth(qMax(needed, list.minimumWidth()));
}

} // namespace UiToolkit
