#pragma once

#include "ui/Public/Context/UiContext.h"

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
    explicit CAlarmSoundPlayer(CUiContext& context, QObject* parent = nullptr);
    ~CAlarmSoundPlayer() override;

    // The absolute sound file of a type from the system parameters; empty for
    // types without a sound or an empty setting.
    static QString SoundFileOfType(CUiContext& context, int alarmType);

    // False when nothing was started (no sound for the type, or a bad file).
    bool PlayForType(int alarmType);
    bool PlayFile(const QString& path);

private:
    CUiContext& m_context;                   // not owned
    QHash<QString, QSoundEffect*> m_effects; // owned through the object tree
};
