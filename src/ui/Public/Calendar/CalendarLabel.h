/*
 * Declares a frame widget that holds one date together with separate rectangles for its month,
 * weekday, day and year, and a pointer to a calendar widget. Callers set the date through a slot
 * and learn of user actions through the signals.
 */
#pragma once

#include <QDate>
#include <QFrame>
#include <QPixmap>

class CCalendarWidget;
class QTimer;

// A 100 x 50 date display whose calendar pops up when the mouse enters it.
class CCalendarLabel : public QFrame
{
    Q_OBJECT
public:
    explicit CCalendarLabel(QWidget* parent = nullptr);

    CCalendarWidget* GetCalendarWidget() const { return m_pCalendar; }
    QDate GetDate() const { return m_date; }
    void SetPopupOnEnter(bool popup) { m_popupOnEnter = popup; }
    QRect MonthRect() const { return m_monthRect; }
    QRect WeekdayRect() const { return m_weekdayRect; }
    QRect DayRect() const { return m_dayRect; }
    QRect YearRect() const { return m_yearRect; }

signals:
    void mouseEnter();
    void clicked(const QDate& date);

public slots:
    void updateDate();
    void HideCalender();
    void setDate(const QDate& date);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();

    QDate m_date;
    QPixmap m_picture;
    QPixmap m_background;
    QTimer* m_pTimer = nullptr;
    QRect m_monthRect;
    QRect m_weekdayRect;
    QRect m_dayRect;
    QRect m_yearRect;
    // Starts as null, and GetCalendarWidget hands out the pointer as it is.
    CCalendarWidget* m_pCalendar = nullptr;
    // Starts as false, so a caller opts in through SetPopupOnEnter.
    bool m_popupOnEnter = false;
};
