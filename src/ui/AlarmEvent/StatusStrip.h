#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// What the alarm panel's status strip shows. The answer to the operator's own action shows
// at once and holds the strip for a while (kAnswerHoldMs), or until the next answer; a text
// nobody asked for (a reconnect, an alarm) shows at once while no answer holds the strip,
// else waits, and the latest of those waiting shows when the hold ends. GUI thread only.
class CStatusStrip : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAnswerHoldMs = 5000;
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    // show puts a text in the strip (an empty one clears it).
    explicit CStatusStrip(std::function<void(const QString& text)> show,
                          QObject* parent = nullptr);

    void ShowAnswer(const QString& text);
    void ShowUnrequested(const QString& text);
    // An outcome withdrawn (a later success): the strip no longer shows or waits to show it.
    void Withdraw(const QString& text);
    // An empty strip, nothing waiting, no hold (a user switch, the list cleared).
    void Clear();
    // The hold's time is up: what waits shows.
    void EndHold();
    // The hold's timer is due: the hold ends once the clock says its time is up (a timer may
    // come a little early).
    void CheckHold();
    // The clock the hold is measured on (tests: one they move by hand).
    void SetClock(Clock clock);

    QString Text() const { return m_strShown; }
    bool IsHolding() const { return m_bHolding; }

private:
    void Show(const QString& text);

    std::function<void(const QString&)> m_show;
    Clock m_clock;
    QTimer m_hold;
    bool m_bHolding = false;
    qint64 m_holdEndMs = 0; // on m_clock
    QString m_strShown;
    QString m_strWaiting; // the latest unasked text that came during the hold
};
