#pragma once

#include "ui/Emap/EMapAlarmInfo.h"

#include <QObject>

#include <memory>

class CEMapAlarmReceiver;

namespace Vantic {
class CAlarmMgr;
}

// The e-map's alarm intake: owns the listener and re-emits its records on the GUI
// thread (the listener is called on the alarm core's threads, so the connections queue).
class CEMapAlarm : public QObject
{
    Q_OBJECT
public:
    // The alarm manager, when given, is the one the listener is registered with; it
    // outlives this object.
    explicit CEMapAlarm(Vantic::CAlarmMgr* pAlarmMgr = nullptr);
    ~CEMapAlarm() override;

    CEMapAlarmReceiver* GetReceiver() const { return m_pReceiver.get(); }
    // Registers the listener, which replays the pending alarms at once.
    void Register();

signals:
    void SendAlarmSignal(EMAP_AlARM_INFO info);
    void SendCleanAlarmSignal(EMAP_AlARM_INFO info);

public slots:
    void ProcessAlarm(EMAP_AlARM_INFO info);
    void OnCleanAlarm(EMAP_AlARM_INFO info);

private:
    Vantic::CAlarmMgr* m_pAlarmMgr = nullptr;      // not owned
    std::unique_ptr<CEMapAlarmReceiver> m_pReceiver; // owned
};
