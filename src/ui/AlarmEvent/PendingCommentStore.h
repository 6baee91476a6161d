#pragma once

#include <QList>
#include <QString>

// Identifies one alarm across its start and end rows.
struct tagAlarmCommentKey
{
    int alarmType = -1;
    int sourceKind = -1;
    int deviceLSH = -1;
    int channelLSH = -1;
    qint64 alarmTimeSec = 0;

    bool operator==(const tagAlarmCommentKey& other) const
    {
        return alarmType == other.alarmType && sourceKind == other.sourceKind
               && deviceLSH == other.deviceLSH && channelLSH == other.channelLSH
               && alarmTimeSec == other.alarmTimeSec;
    }
};

// Comments typed on alarm start rows whose end has not arrived yet.
class CPendingCommentStore
{
public:
    // An empty text removes the entry.
    void SetComment(const tagAlarmCommentKey& key, const QString& text);
    void RemoveComment(const tagAlarmCommentKey& key);
    // The text, removed from the store; empty when none.
    QString TakeComment(const tagAlarmCommentKey& key);
    int Count() const { return m_keys.size(); }

private:
    QList<tagAlarmCommentKey> m_keys;
    QList<QString> m_texts;
};
