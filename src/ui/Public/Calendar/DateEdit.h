#pragma once

#include <QDateEdit>

class CCalendarTimePopup;

// The date-only field; a press drops the calendar down.
class CDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);
    CDateEdit(QDate date, QWidget* parent = nullptr);

    void SetCalendarPopup(bool enable);
    CCalendarTimePopup* Popup() const { return m_pPopup; }
    void ShowPopup();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Init();

    CCalendarTimePopup* m_pPopup = nullptr;
};
