#include "ui/Public/Calendar/DateEdit.h"

#include "ui/Public/Calendar/CalendarTimePopup.h"

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent)
{
    Init();
}

CDateEdit::CDateEdit(QDate date, QWidget* parent) : QDateEdit(date, parent)
{
    Init();
}

void CDateEdit::Init()
{
    m_pPopup = nullptr;
    SetCalendarPopup(true);
    // The same date form as the date-and-time editor beside it.
    setDisplayFormat("yyyy-MM-dd");
}

void CDateEdit::SetCalendarPopup(bool enable)
{
    Q_UNUSED(enable);
    setCalendarPopup(true);
}

void CDateEdit::ShowPopup()
{
    if (m_pPopup == nullptr) {
        m_pPopup = new CCalendarTimePopup(this);
        connect(m_pPopup, &CCalendarTimePopup::newDateSelected, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::hidingCalendar, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // The private button reset of QDateTimeEdit is not reachable in Qt 6; a
        // repaint puts the arrow back into its normal state.
        connect(m_pPopup, &CCalendarTimePopup::resetButton, this,
                [this]() { update(); });
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDate(date());
    m_pPopup->move(mapToGlobal(rect().bottomLeft()));
    m_pPopup->show();
}

void CDateEdit::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    ShowPopup();
}

#include "moc_DateEdit.cpp"
