#pragma once

#include "ui/Emap/EMapAlarmInfo.h"

#include "module/Alarm/Core/AlarmAppLog.h"

#include <QObject>

// The e-map's alarm listener: called on the alarm core's threads, it only turns
// each alarm start and end into a record and emits it. Writes nothing to the log.
class CEMapAlarmReceiver : public QObject, public Vantic::CAlarmAppLog
{
    Q_OBJECT
public:
    explicit CEMapAlarmReceiver(QObject* parent = nullptr);
    ~CEMapAlarmReceiver() override;

    void OnAlarm(Vantic::CAlarmInfo* pAlarmInfo) override;
    void OnAlarmEnd(Vantic::CAlarmInfo* pAlarmInfo) override;

    static EMAP_AlARM_INFO MakeRecord(const Vantic::CAlarmInfo& alarm);

signals:
    void AlarmSignal(EMAP_AlARM_INFO info);
    void ClearAlarmSignal(EMAP_AlARM_INFO info);
};
