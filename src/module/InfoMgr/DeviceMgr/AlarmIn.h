#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DeviceMgr/ObservableAlarmIn.h"
#include "module/Public/BackReference.h"

#include <zrt/ZRT_Mutex.h>

#include <string>
#include <vector>

namespace Vantic {

class CDevice;

// One IP alarm input of a device; number 32 + its slot index.
class CAlarmIn : public CObservableAlarmIn
{
public:
    CAlarmIn(int alarmInNo, const std::string& name, int ipFlag,
             const CBackReference<CDevice>& device,
             const std::vector<int>& linkedChannels);
    ~CAlarmIn() override = default;
    CAlarmIn(const CAlarmIn&) = delete;
    CAlarmIn& operator=(const CAlarmIn&) = delete;

    int GetAlarmInNo() const { return m_nAlarmInNo; }
    std::string GetName();
    void SetName(const std::string& name);
    bool IsIPAlarmIn() const { return m_nIPFlag == 1; }
    // The owning device's record; nullptr once the device is gone.
    const tagDeviceData* GetDeviceInfo() const;
    std::vector<int> GetLinkedChannels();
    // Notifies 1 and returns true when the list differs from the stored one.
    bool UpdateLinkedChannels(const std::vector<int>& linkedChannels);

private:
    int m_nAlarmInNo = 0;
    std::string m_strName;
    int m_nIPFlag = 1;
    CBackReference<CDevice> m_device; // not owned: the device that owns this input
    std::vector<int> m_linkedChannels;
    ZRT_Mutex m_mutex;
};

} // namespace Vantic
