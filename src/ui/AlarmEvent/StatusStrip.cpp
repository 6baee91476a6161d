/*
 * Passes texts to the m_show callback and decides by one flag, m_bHolding, whether an unasked text
 * goes out now or is parked in m_strWaiting. ShowAnswer sets the flag, a deadline on m_clock and a
 * single-shot timer; the timer leads to CheckHold and from there to EndHold, which releases the
 * parked text. m_strShown keeps the last text passed on, and Withdraw compares against it.
 */
#include "ui/AlarmEvent/StatusStrip.h"

#include <chrono>
#include <utility>

CStatusStrip::CStatusStrip(std::function<void(const QString& text)> show, QObject* parent)
    : QObject(parent)
    , m_show(std::move(show))
    , m_clock([] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    })
{
    m_hold.setSingleShot(true);
    connect(&m_hold, &QTimer::timeout, this, &CStatusStrip::CheckHold);
}

void CStatusStrip::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

void CStatusStrip::CheckHold()
{
    if (!m_bHolding)
        return;
    // The deadline decides, not the timer: an answer at 1000 sets m_holdEndMs to 6000, so a
    // timeout at 5998 leaves 2 and restarts the timer for 2 ms.
    const qint64 left = m_holdEndMs - m_clock();
    if (left > 0) {
        m_hold.start(int(left));
        return;
    }
    EndHold();
}

void CStatusStrip::ShowAnswer(const QString& text)
{
    Show(text);
    if (text.isEmpty()) {
        m_hold.stop();
        m_bHolding = false;
        return;
    }
    m_bHolding = true;
    m_holdEndMs = m_clock() + kAnswerHoldMs;
    m_hold.start(kAnswerHoldMs);
}

void CStatusStrip::ShowUnrequested(const QString& text)
{
    if (text.isEmpty())
        return;
    if (m_bHolding) {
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
    m_bHolding = false;
    m_strWaiting.clear();
    Show(QString());
}

void CStatusStrip::EndHold()
{
    m_hold.stop();
    m_bHolding = false;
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
