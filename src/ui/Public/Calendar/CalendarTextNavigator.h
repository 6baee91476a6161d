/*
 * Declares an event filter object that collects a typed date for a calendar widget and reports it
 * through dateChanged. An entry ends through Enter, Escape or the accept delay, and
 * editingFinished reports the Enter case.
 */
#pragma once

#include <QBasicTimer>
#include <QDate>
#include <QObject>

class QFrame;
class QLabel;
class CCalendarWidget;

namespace CalendarTyping {
class QCalendarDateValidator;
}

// Lets the operator type a date while the calendar grid has the focus.
class CCalendarTextNavigator : public QObject
{
    Q_OBJECT
public:
    explicit CCalendarTextNavigator(QObject* parent = nullptr);
    ~CCalendarTextNavigator() override;

    // The widget is not owned here. While it is null, the filter leaves key events alone.
    void SetWidget(CCalendarWidget* widget) { m_pWidget = widget; }
    CCalendarWidget* Widget() const { return m_pWidget; }
    // Seeds the next entry; a validator that is already open keeps its initial date.
    void SetDate(const QDate& date) { m_date = date; }
    QDate Date() const { return m_date; }
    int DateEditAcceptDelay() const { return m_acceptDelayMs; }
    void SetDateEditAcceptDelay(int delayMs) { m_acceptDelayMs = delayMs; }
    bool IsFrameOpen() const { return m_pDateFrame != nullptr; }
    QString FrameText() const;

signals:
    void dateChanged(const QDate& date);
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void CreateDateLabel();
    void UpdateDateLabel();
    void ApplyDate();
    void RemoveDateLabel();

    QLabel* m_pDateText = nullptr;
    QFrame* m_pDateFrame = nullptr;
    QBasicTimer m_acceptTimer;
    CalendarTyping::QCalendarDateValidator* m_pDateValidator = nullptr;
    CCalendarWidget* m_pWidget = nullptr;
    // Pause in milliseconds after the last key before the typed date is accepted.
    int m_acceptDelayMs = 1500;
    QDate m_date = QDate::currentDate();
};
