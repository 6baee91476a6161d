#include "ui/Public/Calendar/DateTimeEdit.h"

#include "ui/Public/Calendar/ComplexCalendarTimePopup.h"

#include <QEvent>
#include <QLineEdit>

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QDateTime& dateTime, QWidget* parent)
    : QDateTimeEdit(dateTime, parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(QDate date, QWidget* parent) : QDateTimeEdit(date, parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(QTime time, QWidget* parent) : QDateTimeEdit(time, parent)
{
    Init();
}

void CDateTimeEdit::Init()
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
    setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    setDate(QDate::currentDate());
}

bool CDateTimeEdit::event(QEvent* event)
{
    const bool handled = QDateTimeEdit::event(event);
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        WidenToText();
        break;
    default:
        break;
    }
    return handled;
}

// A form gives the field a fixed width; in a font with wider digits (Thai, Korean) the
// seconds would be cut there, and a layout may squeeze it as far. The field is kept as wide
// as its text needs.
void CDateTimeEdit::WidenToText()
{
    const int needed = sizeHint().width();
    if (maximumWidth() < needed)
        setMaximumWidth(needed);
    if (minimumWidth() < needed)
        setMinimumWidth(needed);
}

void CDateTimeEdit::SetCalendarPopup(bool enable)
{
    Q_UNUSED(enable);
    setCalendarPopup(true);
}

void CDateTimeEdit::ShowPopup()
{
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    if (m_pPopup == nullptr) {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, &CComplexCalendarTimePopup::SignalNewDateSelected, this,
                &QDateTimeEdit::setDateTime);
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    m_pPopup->move(CalcPopupGeometry(anchor, m_pPopup).topLeft());
    m_pPopup->show();
}

void CDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    ShowPopup();
}

#include "moc_DateTimeEdit.cpp"
