/*
 * Hosts a calendar in a popup window and passes its choices on as signals. A date that is clicked
 * or activated closes the popup, whereas a mere selection change is reported and leaves it open.
 * m_dateChanged carries the outcome to hideEvent, which reports the old date if nothing was
 * chosen.
 */
#include "ui/Public/Calendar/CalendarTimePopup.h"

#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/UiCommon.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

CCalendarTimePopup::CCalendarTimePopup(QWidget* parent) : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    SetCalendarWidget(new CCalendarWidget(this));
    // Needs the calendar in place, since the mask is built from its rectangle.
    setMask(UiToolkit::RoundTopCornersRegion(m_pCalendar->rect(), 2));
}

void CCalendarTimePopup::SetCalendarWidget(CCalendarWidget* calendar)
{
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (layout == nullptr) {
        layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // The popup owns its calendar: the previous one is deleted, which also drops its connections,
    // and addWidget makes the new one a child. On the first call the pointer is null and the
    // delete does nothing.
    delete m_pCalendar.data();
    m_pCalendar = calendar;
    layout->addWidget(calendar);
    resize(calendar->size());
    connect(calendar, &CCalendarWidget::activated, this, &CCalendarTimePopup::dateSelected);
    connect(calendar, &CCalendarWidget::clicked, this, &CCalendarTimePopup::dateSelected);
    connect(calendar, &CCalendarWidget::SelectionChanged, this,
            &CCalendarTimePopup::dateSelectionChanged);
    calendar->setFocus();
}

void CCalendarTimePopup::SetDate(const QDate& date)
{
    // Kept so that hideEvent can hand it back when the user cancels.
    m_oldDate = date;
    m_pCalendar->SetSelectedDate(date);
}

void CCalendarTimePopup::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    m_pCalendar->SetMinimumDate(minimum);
    m_pCalendar->SetMaximumDate(maximum);
}

QDate CCalendarTimePopup::SelectedDate() const
{
    return m_pCalendar->SelectedDate();
}

void CCalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendar->SetFirstDayOfWeek(day);
}

void CCalendarTimePopup::dateSelected(const QDate& date)
{
    // Must be set before close(), because closing triggers hideEvent, which reads the flag.
    m_dateChanged = true;
    emit activated(date);
    close();
}

void CCalendarTimePopup::dateSelectionChanged()
{
    m_dateChanged = true;
    emit newDateSelected(m_pCalendar->SelectedDate());
}

bool CCalendarTimePopup::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_dateChanged = false;
    return QWidget::event(event);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    if (auto* editor = qobject_cast<QDateTimeEdit*>(parentWidget())) {
        QStyleOptionComboBox option;
        option.initFrom(editor);
        QRect arrow = editor->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxArrow, editor);
        // subControlRect works in the editor's own coordinates, so the arrow is moved to global
        // ones to compare it with the press.
        arrow.moveTo(editor->mapToGlobal(arrow.topLeft()));
        const QPoint global = event->globalPosition().toPoint();
        if (arrow.contains(global) || geometry().contains(global))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit resetButton();
}

void CCalendarTimePopup::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event);
    // Sent on each hide, whatever the outcome, so the button is also reset when no mouse release
    // arrives.
    emit resetButton();
    if (!m_dateChanged)
        emit hidingCalendar(m_oldDate);
}

#include "moc_CalendarTimePopup.cpp"
