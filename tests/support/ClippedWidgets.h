// Which shown texts and fields of a window are cut: a label or a check/radio button
// narrower than its text, or a widget that reaches past the window's edge. Header-only.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

namespace VanticTest {

inline QStringList ClippedWidgets(QWidget* pWindow)
{
    QCoreApplication::processEvents();
    QStringList clipped;
    const QRect bounds = pWindow->rect();
    for (QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
        if (!pWidget->isVisibleTo(pWindow) || pWidget->width() <= 0)
            continue;
        const QString name = pWidget->objectName();
        const QRect rect(pWidget->mapTo(pWindow, QPoint(0, 0)), pWidget->size());
        if (!bounds.contains(rect))
            clipped << name + " leaves the window";
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            if (!pLabel->wordWrap() && !pLabel->text().isEmpty()
                && pLabel->fontMetrics().horizontalAdvance(pLabel->text())
                       > pLabel->contentsRect().width())
                clipped << name + " cuts \"" + pLabel->text() + "\"";
        } else if (qobject_cast<QRadioButton*>(pWidget) != nullptr
                   || qobject_cast<QCheckBox*>(pWidget) != nullptr) {
            if (pWidget->sizeHint().width() > pWidget->width())
                clipped << name + " cuts \"" + static_cast<QAbstractButton*>(pWidget)->text() + "\"";
        }
    }
    return clipped;
}

} // namespace VanticTest
