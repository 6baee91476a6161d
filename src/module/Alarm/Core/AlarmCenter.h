// Where alarms meet their listeners: repeats renew one pending alarm, quiet
// alarms end after 10 seconds.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "module/Public/BaseThread.h"
#include "module/Public/Singleton.h"
#include "zrt/ZRT_Mutex.h"

namespace Vantic {

class CAlarmInfo;
class CAlarmListener;

class CAlarmCenter : public CSingleton<CAlarmCenter>, public CBaseThread
{
public:
    static constexpr uint32_t kAlarmEndAfterSec = 10;
    static constexpr unsigned int kEndCheckIntervalMs = 500;

    ~CAlarmCenter() override;

    // False when the thread already runs.
    bool Start();
    void Stop();

    // One message's alarms; drops those whose device or channel is gone.
    void ProcessAlarm(const std::vector<std::shared_ptr<CAlarmInfo>>& alarms);
    // Replays the pending alarms to the new listener.
    void AddListener(CAlarmListener* pListener);
    void RemoveListener(CAlarmListener* pListener);
    void EndAllAlarms();
    // Ends the alarms quiet for 10 seconds or more; one pass of the thread without its sleep.
    void EndDueAlarms();

    size_t GetPendingCount();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    friend class CSingleton<CAlarmCenter>;
    CAlarmCenter() = default;

    enum class Delivery { New, End };

    bool IsChannelKnown(const CAlarmInfo& alarmInfo);
    bool RenewPending(const CAlarmInfo& alarmInfo, uint32_t nowSec);
    void Deliver(CAlarmListener* pListener, CAlarmInfo* pAlarmInfo, Delivery delivery);
    void DeliverToAll(CAlarmInfo* pAlarmInfo, Delivery delivery);
    static bool IsWanted(CAlarmListener* pListener, const CAlarmInfo& alarmInfo);

    std::list<std::shared_ptr<CAlarmInfo>> m_pendingAlarms;
    std::list<uint32_t> m_pendingTimesSec;
    std::list<CAlarmListener*> m_listeners;
    ZRT_Mutex m_mutex;
};

} // namespace Vantic
