#include "ui/Public/Calendar/TimeEdit.h"

#include <QEvent>
#include <QLineEdit>

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

CTimeEdit::CTimeEdit(QTime time, QWidget* parent) : QTimeEdit(time, parent)
{
    lineEdit()->installEventFilter(this);
}

bool CTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        emit SignalClicked();
    return false;
}

void CTimeEdit::OnChangeTime(int value)
{
    QTime current = time();
    int hour = current.hour();
    int minute = current.minute();
    int second = current.second();
    switch (sectionAt(currentSectionIndex())) {
    case HourSection:
        hour = value;
        break;
    case MinuteSection:
        minute = value;
        break;
    case SecondSection:
        second = value;
        break;
    default:
        return;
    }
    setTime(QTime(hour, minute, second, current.msec()));
}

#include "moc_TimeEdit.cpp"
