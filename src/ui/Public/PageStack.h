#pragma once

#include <QStackedWidget>

// A page stack whose pages a form builds in place. Forms declare it as a plain widget, so
// each page is created as its child instead of alone and then moved in: with a style sheet
// on the stack or its window, that move makes the sheet style every widget of the page a
// second time (the larger dialogs spend most of their build time on it). After the form is
// built, TakeChildPages() puts the children into the stack in the form's order.
// No Q_OBJECT: it adds no signals, and style-sheet selectors see it as a QStackedWidget.
class CPageStack : public QStackedWidget
{
public:
    explicit CPageStack(QWidget* parent = nullptr) : QStackedWidget(parent) {}

    void TakeChildPages()
    {
        // A copy: adding a page lowers it, which reorders the live list of children.
        const QObjectList pages = children();
        for (QObject* pChild : pages) {
            auto* pPage = qobject_cast<QWidget*>(pChild);
            if (pPage != nullptr && !pPage->isWindow() && indexOf(pPage) < 0)
                addWidget(pPage);
        }
    }
};
