#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

// Plays the configured alarm sound of an alarm type without waiting for it.
// A file that is missing, unreadable or undecodable is logged, never waited on.
class CAlarmSoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit CAlarmSoundPlayer(QObject* parent = nullptr);
    ~CAlarmSoundPlayer() override;

    // The absolute sound file of a type from the system parameters; empty for
    // types without a sound or an empty setting.
    static QString SoundFileOfType(int alarmType);

    // False when nothing was started (no sound for the type, or a bad file).
    bool PlayForType(int alarmType);
    bool PlayFile(const QString& path);

private:
    QHash<QString, QSoundEffect*> m_effects; // owned through the object tree
};
