// Which shown texts and fields of a window are cut: a label or a check/radio button
// narrower than its text, or a widget that reaches past the window's edge. Header-only.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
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

// The header sections of a window's tables that are narrower than their text, as
// "table: text". A stretched last section counts at the width it is given.
inline QStringList ClippedHeaders(QWidget* pWindow)
{
    QCoreApplication::processEvents();
    QStringList clipped;
    for (QHeaderView* pHeader : pWindow->findChildren<QHeaderView*>()) {
        if (pHeader->orientation() != Qt::Horizontal || pHeader->model() == nullptr)
            continue;
        pHeader->ensurePolished();
        for (int section = 0; section < pHeader->count(); ++section) {
            if (pHeader->isSectionHidden(section))
                continue;
            const QString text =
                pHeader->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            // The text with the header style's margins on both sides.
            const int needed = pHeader->fontMetrics().horizontalAdvance(text) + 8;
            if (!text.isEmpty() && pHeader->sectionSize(section) < needed)
                clipped << pHeader->parentWidget()->objectName() + ": " + text;
        }
    }
    return clipped;
}

} // namespace VanticTest
