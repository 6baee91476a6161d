/*
 * Waits for quiet after mouse releases with one basic timer: each release starts it anew, and its
 * tick sends the signal or waits again.
 */
#include "ui/Public/DelayButton.h"

#include <QTimerEvent>

CDelayButton::CDelayButton(QWidget* parent) : CPushButton(parent) {}

CDelayButton::CDelayButton(const QString& text, QWidget* parent) : CPushButton(text, parent) {}

CDelayButton::CDelayButton(const QIcon& icon, const QString& text, QWidget* parent)
    : CPushButton(icon, text, parent)
{
}

void CDelayButton::mouseReleaseEvent(QMouseEvent* event)
{
    CPushButton::mouseReleaseEvent(event);
    m_delayTimer.start(kDelayMs, this);
}

void CDelayButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_delayTimer.timerId()) {
        CPushButton::timerEvent(event);
        return;
    }
    // A checked button keeps waiting in 2 s rounds; the signal goes out at the first tick that
    // finds it unchecked.
    if (isChecked()) {
        m_delayTimer.start(kDelayMs, this);
        return;
    }
    m_delayTimer.stop();
    emit SignalDelayRelease();
}

#include "moc_DelayButton.cpp"
