/*
 * Runs the daily clock synchronisation of the devices. The thread's Run calls CheckNow once per
 * pass; CheckNow compares the local time with the configured one, claims the day, lets CDeviceMgr
 * set the clocks and publishes three result lists. m_listLock guards those lists and the date of
 * the last run, m_clockLock the replaceable clock. Observers are notified last, once the new lists
 * can be read.
 */
#include "module/SyncTimeMgr/SyncTimeMgr.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Log/Log.h"

#include <zrt/ZRT_Time.h>

#include <cstdio>
#include <ctime>

namespace Vantic {

namespace {

constexpr int kSleepMs = 1000;

// Seconds of the day of an "h:m:s" text; -1 when it is not a time of day.
int ParseTimeOfDay(const char* text)
{
    // The trailing %c catches anything after the seconds: "12:30:00x" converts four fields and is
    // refused, as is "12:30" with two.
    int hour = -1;
    int minute = -1;
    int second = -1;
    char rest = 0;
    if (std::sscanf(text, "%d:%d:%d%c", &hour, &minute, &second, &rest) != 3)
        return -1;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return -1;
    // "01:02:03" gives 3600 + 120 + 3 = 3723.
    return hour * 3600 + minute * 60 + second;
}

} // namespace

std::unique_ptr<CSyncTimeMgr> CSyncTimeMgr::Create(CModuleContext& context)
{
    return std::make_unique<CSyncTimeMgr>(*context.Get<CDeviceMgr>(),
                                          *context.Get<CSystemParamMgr>());
}

CSyncTimeMgr::CSyncTimeMgr(CDeviceMgr& devices, CSystemParamMgr& params)
    : m_devices(devices)
    , m_params(params)
{
}

CSyncTimeMgr::~CSyncTimeMgr()
{
    // Run uses this class's members, so the thread is stopped before they are destroyed.
    CBaseThread::Stop();
}

void CSyncTimeMgr::Start()
{
    // IsAutoSyncTime is read only here. CheckNow does not look at it, so switching it off takes
    // effect through StopThread.
    const CSystemParam* pParam = m_params.GetSystemParam();
    if (pParam != nullptr && pParam->GetParamInfo()->IsAutoSyncTime)
        StartThread();
}

void CSyncTimeMgr::Stop()
{
    StopThread();
}

bool CSyncTimeMgr::StartThread()
{
    return CBaseThread::Start();
}

void CSyncTimeMgr::StopThread()
{
    CBaseThread::Stop();
}

std::vector<tagDeviceData> CSyncTimeMgr::GetSyncedDevices()
{
    ZRT_Guard guard(m_listLock);
    return m_synced;
}

std::vector<tagDeviceData> CSyncTimeMgr::GetFailedDevices()
{
    ZRT_Guard guard(m_listLock);
    return m_failed;
}

std::vector<tagDeviceData> CSyncTimeMgr::GetUnansweredDevices()
{
    ZRT_Guard guard(m_listLock);
    return m_unanswered;
}

bool CSyncTimeMgr::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CCheckTimeMgr::InitInstance]开始线程");
    return true;
}

void CSyncTimeMgr::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CCheckTimeMgr::ExitInstance]结束线程");
}

bool CSyncTimeMgr::Run()
{
    CheckNow();
    ZRT_Sleep(kSleepMs);
    return true;
}

bool CSyncTimeMgr::CheckNow()
{
    const CSystemParam* pParam = m_params.GetSystemParam();
    if (pParam == nullptr)
        return false;
    char syncText[sizeof(SYSTEM_PARAM_DATA::SyncTime)] = {};
    std::snprintf(syncText, sizeof(syncText), "%s", pParam->GetParamInfo()->SyncTime);
    const int syncSeconds = ParseTimeOfDay(syncText);
    if (syncSeconds < 0)
        return false;

    std::int64_t now = Now();
    if (now < 0)
        now = 0;
    const std::time_t when = static_cast<std::time_t>(now);
    std::tm local = {};
    localtime_r(&when, &local);
    // 5 March 2024 becomes 20240305, so each local day has its own number and 0 matches none.
    const int today = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    const int nowSeconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    {
        ZRT_Guard guard(m_listLock);
        if (nowSeconds < syncSeconds || m_nLastRunDate == today)
            return false;
        // The day is claimed before the devices are set, so a second caller cannot start the same
        // run, and devices that fail are not tried again until the next day.
        m_nLastRunDate = today;
    }
    // The devices are set with no lock held: the lists' readers never wait on the network.
    std::vector<tagDeviceData> synced;
    std::vector<tagDeviceData> failed;
    std::vector<tagDeviceData> unanswered;
    m_devices.SyncTimeAll(synced, failed, &unanswered);
    {
        ZRT_Guard guard(m_listLock);
        m_synced.swap(synced);
        m_failed.swap(failed);
        m_unanswered.swap(unanswered);
    }
    // Sent after the lock is released, because an observer may call the list getters, which take
    // m_listLock themselves.
    NotifyState(SYNC_TIME_STATE_DONE);
    return true;
}

void CSyncTimeMgr::SetClock(ClockFunction clock)
{
    ZRT_Guard guard(m_clockLock);
    m_clock = std::move(clock);
}

std::int64_t CSyncTimeMgr::Now()
{
    ZRT_Guard guard(m_clockLock);
    if (m_clock)
        return m_clock();
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace Vantic
