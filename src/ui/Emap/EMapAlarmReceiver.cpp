#include "EMapAlarmReceiver.h"

#include "module/Alarm/Core/AlarmCenter.h"
#include "module/Alarm/Core/AlarmInfo.h"

#include <QDateTime>

CEMapAlarmReceiver::CEMapAlarmReceiver(QObject* parent)
    : QObject(parent)
{
}

CEMapAlarmReceiver::~CEMapAlarmReceiver()
{
    // Leave the centre while this class's calls are still the ones made.
    if (IsRegistered())
        Vantic::CAlarmCenter::GetInstance()->RemoveListener(this);
}

EMAP_AlARM_INFO CEMapAlarmReceiver::MakeRecord(const Vantic::CAlarmInfo& alarm)
{
    EMAP_AlARM_INFO info;
    info.DeviceLSH = alarm.GetSourceLSH();
    info.ChannelLSH = alarm.GetChannelLSH();
    // The whole 64-bit time: a cut to 32 bits would turn times after 2038 into 1901.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(alarm.GetAlarmTime());
    info.AlarmText = time.toString("hh:mm:ss") + ' '
                     + QString::fromStdString(alarm.GetDescription());
    return info;
}

void CEMapAlarmReceiver::OnAlarm(Vantic::CAlarmInfo* pAlarmInfo)
{
    if (pAlarmInfo)
        emit AlarmSignal(MakeRecord(*pAlarmInfo));
}

void CEMapAlarmReceiver::OnAlarmEnd(Vantic::CAlarmInfo* pAlarmInfo)
{
    if (pAlarmInfo)
        emit ClearAlarmSignal(MakeRecord(*pAlarmInfo));
}
