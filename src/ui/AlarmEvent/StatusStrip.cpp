#include "ui/AlarmEvent/StatusStrip.h"

#include <utility>

CStatusStrip::CStatusStrip(std::function<void(const QString& text)> show, QObject* parent)
    : QObject(parent)
    , m_show(std::move(show))
{
    m_hold.setSingleShot(true);
    connect(&m_hold, &QTimer::timeout, this, &CStatusStrip::EndHold);
}

void CStatusStrip::ShowAnswer(const QString& text)
{
    Show(text);
    if (text.isEmpty()) {
        m_hold.stop();
        return;
    }
    m_hold.start(kAnswerHoldMs);
}

void CStatusStrip::ShowUnrequested(const QString& text)
{
    if (text.isEmpty())
        return;
    if (m_hold.isActive()) {
        m_strWaiting = text;
        return;
    }
    Show(text);
}

void CStatusStrip::Withdraw(const QString& text)
{
    if (text.isEmpty())
        return;
    if (m_strWaiting == text)
        m_strWaiting.clear();
    if (m_strShown != text)
        return;
    Show(QString());
    EndHold();
}

void CStatusStrip::Clear()
{
    m_hold.stop();
    m_strWaiting.clear();
    Show(QString());
}

void CStatusStrip::EndHold()
{
    m_hold.stop();
    if (m_strWaiting.isEmpty())
        return;
    const QString waiting = std::exchange(m_strWaiting, QString());
    Show(waiting);
}

void CStatusStrip::Show(const QString& text)
{
    m_strShown = text;
    if (m_show)
        m_show(text);
}

#include "moc_StatusStrip.cpp"
