/*
 * Declares a popup window around an exchangeable calendar widget. Its signals tell a final choice,
 * a changed selection and a cancelled popup apart.
 */
#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>

#include "ui/Public/Calendar/CalendarWidget.h"

// The drop-down calendar of CDateEdit.
class CCalendarTimePopup : public QWidget
{
    Q_OBJECT
public:
    explicit CCalendarTimePopup(QWidget* parent = nullptr);

    void SetDate(const QDate& date);
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    QDate SelectedDate() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetCalendarWidget(CCalendarWidget* calendar);
    CCalendarWidget* Calendar() const { return m_pCalendar; }

signals:
    void activated(const QDate& date);
    void newDateSelected(const QDate& newDate);
    void hidingCalendar(const QDate& oldDate);
    void resetButton();

public slots:
    void dateSelected(const QDate& date);
    void dateSelectionChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Becomes null by itself if the calendar is destroyed elsewhere.
    QPointer<CCalendarWidget> m_pCalendar;
    // The date from the last SetDate, sent with hidingCalendar on cancel.
    QDate m_oldDate;
    // True once a date was picked or the selection moved; Escape sets it back to false.
    bool m_dateChanged = false;
};
