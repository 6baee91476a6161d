/*
 * Swallows presses and releases while a timer started by the previous release is running, so quick
 * repeated clicks act once.
 */
#include "ui/Public/ToolButton.h"

#include <QMouseEvent>
#include <QTimerEvent>

CToolButton::CToolButton(QWidget* parent) : QToolButton(parent) {}

void CToolButton::mousePressEvent(QMouseEvent* event)
{
    if (m_delayEnabled && m_clickTimer.isActive()) {
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_delayEnabled) {
        if (m_clickTimer.isActive()) {
            event->ignore();
            return;
        }
        // Started before the base class handles the release, so this click still goes through and
        // the next ones are blocked.
        m_clickTimer.start(m_delayIntervalMs, this);
    }
    QToolButton::mouseReleaseEvent(event);
}

void CToolButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_clickTimer.timerId())
        m_clickTimer.stop();
    QToolButton::timerEvent(event);
}

#include "moc_ToolButton.cpp"
