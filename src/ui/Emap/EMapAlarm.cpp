/*
 * Owns the alarm listener, enters it in the alarm manager and takes it out again, and passes its
 * start and end records on through signals of its own.
 */
#include "EMapAlarm.h"

#include "EMapAlarmReceiver.h"

#include "module/Alarm/Core/AlarmMgr.h"

CEMapAlarm::CEMapAlarm(Vantic::CAlarmMgr* pAlarmMgr)
    : m_pAlarmMgr(pAlarmMgr)
    , m_pReceiver(std::make_unique<CEMapAlarmReceiver>())
{
    // A queued connection has to copy its argument by type name, so the type is registered before
    // a record can be emitted.
    qRegisterMetaType<EMAP_AlARM_INFO>("EMAP_AlARM_INFO");
    connect(m_pReceiver.get(), &CEMapAlarmReceiver::AlarmSignal, this, &CEMapAlarm::ProcessAlarm);
    connect(m_pReceiver.get(), &CEMapAlarmReceiver::ClearAlarmSignal, this,
            &CEMapAlarm::OnCleanAlarm);
}

CEMapAlarm::~CEMapAlarm()
{
    // Out of the centre first, so no call reaches a receiver on its way out.
    if (m_pAlarmMgr && m_pReceiver->IsRegistered())
        m_pAlarmMgr->RemoveAlarmListener(m_pReceiver.get());
    m_pReceiver->disconnect(this);
}

void CEMapAlarm::Register()
{
    // A second call does nothing while the listener is registered, so no alarm is delivered twice.
    if (m_pAlarmMgr && !m_pReceiver->IsRegistered())
        m_pAlarmMgr->AddAlarmListener(m_pReceiver.get());
}

void CEMapAlarm::ProcessAlarm(EMAP_AlARM_INFO info)
{
    emit SendAlarmSignal(info);
}

void CEMapAlarm::OnCleanAlarm(EMAP_AlARM_INFO info)
{
    emit SendCleanAlarmSignal(info);
}
