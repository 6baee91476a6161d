/*
 * Decides for each request whether to open, change, keep or hide the one tip window. State lives
 * in the CToolLabel found through Current() and in the application's palette and font for that
 * class name, so the static functions keep nothing themselves.
 */
#include "ui/Public/ToolTip.h"

#include "ui/Public/ToolLabel.h"

#include <QApplication>
#include <QScreen>

int CToolTip::ExpiryMs(const QString& text)
{
    // 150 characters give 8000 + 40 * 50 = 10000 ms; up to 100 characters the time stays at 8000.
    return 8000 + 40 * qMax(0, int(text.length()) - 100);
}

void CToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* widget)
{
    showText(globalPos, text, widget, QRect());
}

void CToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* widget,
                        const QRect& rect)
{
    CToolLabel* label = CToolLabel::Current();
    if (label != nullptr && label->isVisible()) {
        if (text.isEmpty()) {
            // An empty text asks for hiding, done with the label's short delay so that a new text
            // arriving meanwhile can keep the tip.
            label->hideTipLater();
            return;
        }
        const QPoint localPos = widget != nullptr ? widget->mapFromGlobal(globalPos) : globalPos;
        // An unchanged request leaves the tip alone, so its expiry is not restarted.
        if (label->needsUpdate(localPos, text, widget)) {
            label->updateTip(text);
            label->setTipRect(widget, rect);
            label->placeAt(globalPos, widget);
        }
        return;
    }
    if (text.isEmpty())
        return;
    // A top-level tip window; Qt 6 has no desktop widget to parent it to.
    label = new CToolLabel(text, nullptr);
    label->setTipRect(widget, rect);
    // The constructor has already sized the label to its text, which placeAt needs; placing before
    // show keeps the tip from appearing elsewhere first.
    label->placeAt(globalPos, widget);
    label->setObjectName("ctooltip_label");
    label->show();
}

void CToolTip::hideText()
{
    CToolLabel* label = CToolLabel::Current();
    if (label != nullptr && label->isVisible())
        label->hide();
}

bool CToolTip::isVisible()
{
    CToolLabel* label = CToolLabel::Current();
    return label != nullptr && label->isVisible();
}

QString CToolTip::text()
{
    CToolLabel* label = CToolLabel::Current();
    return label != nullptr ? label->text() : QString();
}

// Kept by the application for the tip window's class, as its font is.
QPalette CToolTip::palette()
{
    return QApplication::palette("CToolLabel");
}

void CToolTip::setPalette(const QPalette& palette)
{
    QApplication::setPalette(palette, "CToolLabel");
    // The label received its palette by value at construction, so an existing one has to be given
    // the new palette directly.
    if (CToolLabel* label = CToolLabel::Current())
        label->setPalette(palette);
}

QFont CToolTip::font()
{
    return QApplication::font("CToolLabel");
}

void CToolTip::setFont(const QFont& font)
{
    QApplication::setFont(font, "CToolLabel");
}
