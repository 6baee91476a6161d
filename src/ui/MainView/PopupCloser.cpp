/*
 * Hides a pop-up that has lost activation, judging by the cursor's position at that moment; a
 * pop-up without a parent widget stays open.
 */
#include "ui/MainView/PopupCloser.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

bool ClosePopupOnDeactivation(QWidget* popup, QEvent* event)
{
    if (event->type() != QEvent::ActivationChange || popup->isActiveWindow())
        return false;
    QWidget* opener = popup->parentWidget();
    if (!opener)
        return false;
    if (opener->rect().contains(opener->mapFromGlobal(QCursor::pos())))
        return false;
    popup->hide();
    return true;
}
