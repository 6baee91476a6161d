#pragma once

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// The client's own tool tip: points at a field that refused input, shows
// slider values. At most one tip window exists at a time.
class CToolTip
{
public:
    static void showText(const QPoint& globalPos, const QString& text, QWidget* widget = nullptr);
    static void showText(const QPoint& globalPos, const QString& text, QWidget* widget,
                         const QRect& rect);
    static void hideText();
    static bool isVisible();
    static QString text();
    static QPalette palette();
    static void setPalette(const QPalette& palette);
    static QFont font();
    static void setFont(const QFont& font);

    // Milliseconds a text stays up: 8 s, plus 40 ms for each character beyond 100.
    static int ExpiryMs(const QString& text);
};
