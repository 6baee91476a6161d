#pragma once

#include <QDateTimeEdit>

class CComplexCalendarTimePopup;

// The date-and-time field ("yyyy-MM-dd hh:mm:ss"); a press opens the
// calendar, quick-select and time popup.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    CDateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
    CDateTimeEdit(QDate date, QWidget* parent = nullptr);
    CDateTimeEdit(QTime time, QWidget* parent = nullptr);

    void SetCalendarPopup(bool enable);
    CComplexCalendarTimePopup* Popup() const { return m_pPopup; }
    void ShowPopup();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Init();
    void WidenToText();

    CComplexCalendarTimePopup* m_pPopup = nullptr;
};
