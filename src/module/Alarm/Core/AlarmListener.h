// A receiver of alarms from the alarm centre.
#pragma once

#include <atomic>

namespace Vantic {

class CAlarmInfo;
class CAlarmCenter;

// Calls come with the centre's mutex held: return quickly, wait for no other
// thread, and never add or remove listeners from within a call. The alarm is
// valid only during the call (keep a Clone). A derived class removes itself in
// its own destructor, before its members go.
class CAlarmListener
{
public:
    CAlarmListener(int deviceFilterLSH, int channelFilterLSH);
    CAlarmListener(const CAlarmListener&) = delete;
    CAlarmListener& operator=(const CAlarmListener&) = delete;
    virtual ~CAlarmListener();

    virtual void OnAlarm(CAlarmInfo* pAlarmInfo) = 0;
    virtual void OnAlarmEnd(CAlarmInfo* pAlarmInfo);
    // True: the listener does not want alarms of this type.
    virtual bool IsFiltered(int alarmType);

    int GetDeviceFilter() const { return m_nDeviceFilterLSH; }
    int GetChannelFilter() const { return m_nChannelFilterLSH; }
    bool IsRegistered() const { return m_bRegistered.load(); }

private:
    friend class CAlarmCenter;

    const int m_nDeviceFilterLSH = -1;
    const int m_nChannelFilterLSH = -1;
    std::atomic<bool> m_bRegistered{false};
};

} // namespace Vantic
