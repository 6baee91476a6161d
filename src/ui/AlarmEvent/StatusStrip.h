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

    // show puts a text in the strip (an empty one clears it).
    explicit CStatusStrip(std::function<void(const QString& text)> show,
                          QObject* parent = nullptr);

    void ShowAnswer(const QString& text);
    void ShowUnrequested(const QString& text);
    // An outcome withdrawn (a later success): the strip no longer shows or waits to show it.
    void Withdraw(const QString& text);
    // An empty strip, nothing waiting, no hold (a user switch, the list cleared).
    void Clear();
    // The hold's time is up: what waits shows. Also its timer's slot.
    void EndHold();

    QString Text() const { return m_strShown; }
    bool IsHolding() const { return m_hold.isActive(); }

private:
    void Show(const QString& text);

    std::function<void(const QString&)> m_show;
    QTimer m_hold;
    QString m_strShown;
    QString m_strWaiting; // the latest unasked text that came during the hold
};
