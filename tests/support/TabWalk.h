// Walking a form's Tab chain by keyboard, as the operator does. Header-only.
#pragma once

#include <QApplication>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace VanticTest {

// Qt's Tab stops: shown, enabled, taking the focus by Tab; of a group of radio buttons only
// the one checked.
inline bool TabReaches(const QWidget* pWidget)
{
    if (const auto* pRadio = qobject_cast<const QRadioButton*>(pWidget)) {
        if (pRadio->autoExclusive() && !pRadio->isChecked())
            return false;
    }
    return pWidget != nullptr && pWidget->isVisible() && pWidget->isEnabled()
           && (pWidget->focusPolicy() & Qt::TabFocus);
}

// Presses Tab from pFrom until the widget named stop has the focus (at most 80 times) and
// gives the chained widgets reached, in order. The focus may sit in a part of a field (a tab
// widget's bar, an editor's line): its chained ancestor counts, once per run of presses;
// widgets out of the chain keep Qt's order and are left out.
inline QString TabWalk(QWidget* pFrom, const QStringList& chained, const QString& stop)
{
    pFrom->setFocus();
    QStringList walk;
    for (int step = 0; step < 80 && walk.value(walk.size() - 1) != stop; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (QWidget* pFocus = QApplication::focusWidget(); pFocus != nullptr;
             pFocus = pFocus->parentWidget()) {
            if (!chained.contains(pFocus->objectName()))
                continue;
            if (walk.isEmpty() || walk.last() != pFocus->objectName())
                walk << pFocus->objectName();
            break;
        }
    }
    return walk.join(", ");
}

} // namespace VanticTest
