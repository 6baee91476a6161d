/*
 * Declares a push button whose release handler and timer handler share one timer, so several
 * releases in quick succession end in a single signal.
 */
#pragma once

#include "ui/Public/PushButton.h"

#include <QBasicTimer>

// Reports a release only after 2 s without another release (playback controls).
class CDelayButton : public CPushButton
{
    Q_OBJECT
public:
    explicit CDelayButton(QWidget* parent = nullptr);
    CDelayButton(const QString& text, QWidget* parent = nullptr);
    CDelayButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

signals:
    void SignalDelayRelease();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    static constexpr int kDelayMs = 2000;
    // Its id tells this timer's events from others in timerEvent.
    QBasicTimer m_delayTimer;
};
