#include "module/InfoMgr/DeviceMgr/AlarmIn.h"

#include "module/InfoMgr/DeviceMgr/Device.h"

namespace Vantic {

CAlarmIn::CAlarmIn(int alarmInNo, const std::string& name, int ipFlag,
                   const CBackReference<CDevice>& device,
                   const std::vector<int>& linkedChannels)
    : m_nAlarmInNo(alarmInNo)
    , m_strName(name)
    , m_nIPFlag(ipFlag)
    , m_device(device)
    , m_linkedChannels(linkedChannels)
{
}

std::string CAlarmIn::GetName()
{
    ZRT_Guard guard(m_mutex);
    return m_strName;
}

void CAlarmIn::SetName(const std::string& name)
{
    ZRT_Guard guard(m_mutex);
    m_strName = name;
}

const tagDeviceData* CAlarmIn::GetDeviceInfo() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    return pDevice != nullptr ? pDevice->GetDeviceInfo() : nullptr;
}

std::vector<int> CAlarmIn::GetLinkedChannels()
{
    ZRT_Guard guard(m_mutex);
    return m_linkedChannels;
}

bool CAlarmIn::UpdateLinkedChannels(const std::vector<int>& linkedChannels)
{
    ZRT_Guard guard(m_mutex);
    if (linkedChannels == m_linkedChannels)
        return false;
    m_linkedChannels = linkedChannels;
    guard.Release();
    Notify(ALARMIN_STATE_LINKS_CHANGED);
    return true;
}

} // namespace Vantic
