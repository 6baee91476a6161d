#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Singleton.h"
#include "module/SyncTimeMgr/ObservableSyncTimeMgr.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vantic {

class CDeviceMgr;
class CSystemParamMgr;

// Sets every device's clock to the PC's once a day, at the first check after
// the configured time of day (SyncTime) on a day that has not had its run, so
// that a check that steps over the exact second does not lose the day.
class CSyncTimeMgr : public CSingleton<CSyncTimeMgr>,
                     public CObservableSyncTimeMgr,
                     public CBaseThread
{
public:
    // Seconds since 1970; replaceable so that tests can move the clock.
    using ClockFunction = std::function<std::int64_t()>;

    static std::unique_ptr<CSyncTimeMgr> Create(CModuleContext& context);
    CSyncTimeMgr(CDeviceMgr& devices, CSystemParamMgr& params);
    ~CSyncTimeMgr() override;

    // Module start: starts the thread when automatic synchronisation is on.
    void Start();
    void Stop();
    // The settings dialog starts or stops the thread after saving.
    bool StartThread();
    void StopThread();

    std::vector<tagDeviceData> GetSyncedDevices();
    std::vector<tagDeviceData> GetFailedDevices();
    // Those whose clock write got no answer: they may still have set it.
    std::vector<tagDeviceData> GetUnansweredDevices();

    // One check: synchronises when the time has come; true when it ran.
    bool CheckNow();
    void SetClock(ClockFunction clock);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    std::int64_t Now();

    CDeviceMgr& m_devices;        // not owned
    CSystemParamMgr& m_params;    // not owned
    ZRT_Mutex m_listLock;
    std::vector<tagDeviceData> m_synced;
    std::vector<tagDeviceData> m_failed;
    std::vector<tagDeviceData> m_unanswered;
    // Local date (year * 10000 + month * 100 + day) of the last run.
    int m_nLastRunDate = 0;
    ZRT_Mutex m_clockLock;
    ClockFunction m_clock;
};

} // namespace Vantic
