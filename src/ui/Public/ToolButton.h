#pragma once

#include <QBasicTimer>
#include <QToolButton>

// A tool button that can ignore clicks for a while after each click.
class CToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CToolButton(QWidget* parent = nullptr);

    void SetDelayEnabled(bool enabled) { m_delayEnabled = enabled; }
    void SetDelayInterval(int intervalMs) { m_delayIntervalMs = intervalMs; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_clickTimer;
    bool m_delayEnabled = false;
    int m_delayIntervalMs = 0;
};
