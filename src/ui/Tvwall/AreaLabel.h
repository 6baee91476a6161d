#pragma once

#include <QLabel>

// Covers one monitor window and draws its marks: an "X" while the window has no decode
// channel, the alarm image while it is the wall's alarm window.
class AreaLabel : public QLabel
{
public:
    explicit AreaLabel(QWidget* parent = nullptr);

    void SetAlarm(bool alarm);
    void SetAreaEnabled(bool enabled);
    bool IsAlarm() const { return m_bAlarm; }
    bool IsAreaEnabled() const { return m_bEnabled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bAlarm = false;
    bool m_bEnabled = false;
};
