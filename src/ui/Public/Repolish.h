// Restyles widgets after a dynamic property that the stylesheet selects on has changed: the
// style sheet engine does not look at properties again by itself. Header-only.
#pragma once

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace UiToolkit {

enum class RepolishScope { Widget, WidgetAndChildren };

// Sets the property and restyles the widget, and its children where rules select them
// under it ("Parent[state] Child").
inline void SetStyleProperty(QWidget* pWidget, const char* name, const QVariant& value,
                             RepolishScope scope = RepolishScope::Widget)
{
    pWidget->setProperty(name, value);
    QList<QWidget*> widgets{pWidget};
    if (scope == RepolishScope::WidgetAndChildren)
        widgets += pWidget->findChildren<QWidget*>();
    for (QWidget* pEach : widgets) {
        pEach->style()->unpolish(pEach);
        pEach->style()->polish(pEach);
        pEach->update();
    }
}

} // namespace UiToolkit
