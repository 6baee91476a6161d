#include "module/Alarm/Core/AlarmCenter.h"

#include <exception>

#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/AlarmListener.h"
#include "module/Alarm/Core/SecondsTick.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Log/Log.h"
#include "module/Public/SoftAssert.h"
#include "zrt/ZRT_Time.h"

namespace Vantic {

CAlarmCenter::~CAlarmCenter()
{
    CBaseThread::Stop();
}

bool CAlarmCenter::Start()
{
    if (IsRunning())
        return false;
    return CBaseThread::Start();
}

void CAlarmCenter::Stop()
{
    CBaseThread::Stop();
}

bool CAlarmCenter::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CAlarmCenter::InitInstance]开始线程");
    return true;
}

void CAlarmCenter::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CAlarmCenter::ExitInstance]结束线程");
}

bool CAlarmCenter::Run()
{
    EndDueAlarms();
    ZRT_Sleep(kEndCheckIntervalMs);
    return true;
}

void CAlarmCenter::EndDueAlarms()
{
    ZRT_Guard guard(m_mutex);
    const uint32_t nowSec = GetSecondsTick();
    while (!m_pendingAlarms.empty() && nowSec - m_pendingTimesSec.front() >= kAlarmEndAfterSec) {
        std::shared_ptr<CAlarmInfo> pAlarmInfo = m_pendingAlarms.front();
        m_pendingAlarms.pop_front();
        m_pendingTimesSec.pop_front();
        DeliverToAll(pAlarmInfo.get(), Delivery::End);
    }
}

void CAlarmCenter::EndAllAlarms()
{
    ZRT_Guard guard(m_mutex);
    while (!m_pendingAlarms.empty()) {
        std::shared_ptr<CAlarmInfo> pAlarmInfo = m_pendingAlarms.front();
        DeliverToAll(pAlarmInfo.get(), Delivery::End);
        m_pendingAlarms.pop_front();
        m_pendingTimesSec.pop_front();
    }
}

size_t CAlarmCenter::GetPendingCount()
{
    ZRT_Guard guard(m_mutex);
    return m_pendingAlarms.size();
}

void CAlarmCenter::ProcessAlarm(const std::vector<std::shared_ptr<CAlarmInfo>>& alarms)
{
    ZRT_Guard guard(m_mutex);
    for (const std::shared_ptr<CAlarmInfo>& pAlarmInfo : alarms) {
        if (!pAlarmInfo)
            continue;
        if (pAlarmInfo->GetChannelLSH() != -1 && !IsChannelKnown(*pAlarmInfo))
            continue;
        if (!IsVCAAlarmType(pAlarmInfo->GetAlarmType())) {
            const uint32_t nowSec = GetSecondsTick();
            if (RenewPending(*pAlarmInfo, nowSec))
                continue;
            m_pendingAlarms.push_back(pAlarmInfo);
            m_pendingTimesSec.push_back(nowSec);
        }
        DeliverToAll(pAlarmInfo.get(), Delivery::New);
    }
}

bool CAlarmCenter::IsChannelKnown(const CAlarmInfo& alarmInfo)
{
    const int deviceLSH = alarmInfo.GetSourceLSH();
    const int channelLSH = alarmInfo.GetChannelLSH();
    CHandle<CDevice> hDevice = CDeviceMgr::GetInstance()->GetDeviceByLsh(deviceLSH);
    if (hDevice.Empty()) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的设备，设备LSH[%d]",
                   deviceLSH);
        return false;
    }
    CHandle<CChannel> hChannel = hDevice->GetChannelByLsh(channelLSH);
    if (hChannel.Empty()) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的通道，"
                   "设备LSH[%d]，通道流水号[%d]",
                   deviceLSH, channelLSH);
        return false;
    }
    // A channel in no group has no camera entry to show the alarm on.
    return hChannel->GetStreamRefCount() > 0;
}

bool CAlarmCenter::RenewPending(const CAlarmInfo& alarmInfo, uint32_t nowSec)
{
    auto itTime = m_pendingTimesSec.begin();
    for (auto it = m_pendingAlarms.begin(); it != m_pendingAlarms.end(); ++it, ++itTime) {
        if (!(*it)->IsSameAlarm(alarmInfo))
            continue;
        std::shared_ptr<CAlarmInfo> pPending = *it;
        m_pendingAlarms.erase(it);
        m_pendingTimesSec.erase(itTime);
        m_pendingAlarms.push_back(pPending);
        m_pendingTimesSec.push_back(nowSec);
        return true;
    }
    return false;
}

bool CAlarmCenter::IsWanted(CAlarmListener* pListener, const CAlarmInfo& alarmInfo)
{
    if (pListener->IsFiltered(alarmInfo.GetAlarmType()))
        return false;
    if (pListener->GetChannelFilter() != -1)
        return alarmInfo.GetChannelLSH() == pListener->GetChannelFilter();
    if (pListener->GetDeviceFilter() == -1)
        return true;
    return alarmInfo.GetSourceLSH() == pListener->GetDeviceFilter();
}

void CAlarmCenter::Deliver(CAlarmListener* pListener, CAlarmInfo* pAlarmInfo, Delivery delivery)
{
    // One failing listener must not cost the others or the rest of the batch.
    try {
        if (!IsWanted(pListener, *pAlarmInfo))
            return;
        if (delivery == Delivery::New)
            pListener->OnAlarm(pAlarmInfo);
        else
            pListener->OnAlarmEnd(pAlarmInfo);
    } catch (const std::exception& e) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmCenter::Deliver]listener failed: %s", e.what());
    } catch (...) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmCenter::Deliver]listener failed");
    }
}

void CAlarmCenter::DeliverToAll(CAlarmInfo* pAlarmInfo, Delivery delivery)
{
    for (CAlarmListener* pListener : m_listeners)
        Deliver(pListener, pAlarmInfo, delivery);
}

void CAlarmCenter::AddListener(CAlarmListener* pListener)
{
    VANTIC_ASSERT(pListener != nullptr, return);
    ZRT_Guard guard(m_mutex);
    if (pListener->m_bRegistered.load())
        return;
    m_listeners.push_back(pListener);
    pListener->m_bRegistered.store(true);
    for (const std::shared_ptr<CAlarmInfo>& pAlarmInfo : m_pendingAlarms)
        Deliver(pListener, pAlarmInfo.get(), Delivery::New);
}

void CAlarmCenter::RemoveListener(CAlarmListener* pListener)
{
    ZRT_Guard guard(m_mutex);
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (*it == pListener) {
            m_listeners.erase(it);
            pListener->m_bRegistered.store(false);
            return;
        }
    }
}

} // namespace Vantic
