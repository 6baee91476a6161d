#include "ui/LoginDevice/LoginDevice.h"

#include "ui/LoginDevice/LoginWorkerPool.h"

#include "module/Alarm/Core/AlarmGuard.h"
#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/Log/Log.h"
#include "module/Public/ModuleContext.h"
#include "module/Public/HandleException.h"

#include <zrt/ZRT_Thread.h>

#include <QTime>

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <string>

using namespace Vantic;

namespace {

constexpr unsigned int kLoginThreadStackBytes = 0x40000;

// Up to three DVR logins at once; NVRs and decoders one at a time.
int WorkerCount(int kind)
{
    return kind == CLoginDevice::KIND_DVR ? 3 : 1;
}

} // namespace

CLoginDevice::CLoginDevice(CModuleContext& module)
    : CLoginDevice(module, Settings())
{
}

CLoginDevice::CLoginDevice(CModuleContext& module, Settings settings)
    : m_module(module)
    , m_settings(std::move(settings))
{
    ZRT_SemCreate(&m_stopSema, 0);
}

CLoginDevice::~CLoginDevice()
{
    Stop();
    ZRT_SemDestroy(&m_stopSema);
}

const char* CLoginDevice::GetKindName(int kind)
{
    switch (kind) {
    case KIND_DVR:
        return "DVR";
    case KIND_NVR:
        return "NVR";
    case KIND_DECODER:
        return "Decoder";
    default:
        return "";
    }
}

bool CLoginDevice::Start(int kind)
{
    if (m_bRunning)
        return true;
    m_nKind = kind;
    m_hThread = ZRT_Thread_Create(&CLoginDevice::ThreadProc, this, kLoginThreadStackBytes, 0, 0,
                                  nullptr);
    if (m_hThread == nullptr) {
        VANTIC_LOG(LOG_LEVEL_DBG, "[tno][CLoginDevice::LoginAll]Start login(%s) thread fail!",
                   GetKindName(kind));
        return false;
    }
    m_bRunning = true;
    VANTIC_LOG(LOG_LEVEL_DBG, "[tno][CLoginDevice::LoginAll]Start login(%s) thread success!",
               GetKindName(kind));
    return true;
}

void CLoginDevice::Stop()
{
    if (!m_bRunning)
        return;
    if (m_nKind == KIND_DECODER)
        m_module.Get<CScreenhubPlugin>()->SetPatrolFlag(false);
    ZRT_SemPost(&m_stopSema);
    ZRT_Thread_Wait(m_hThread);
    m_hThread = nullptr;
    VANTIC_LOG(LOG_LEVEL_DBG, "[tno][CLoginDevice::LoginAll]Stop login(%s) thread success!",
               GetKindName(m_nKind));
    {
        ZRT_Guard guard(m_mutex);
        m_doneFlags.clear();
    }
    m_bRunning = false;
}

void CLoginDevice::SetTiming(const Timing& timing)
{
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_settings.timing = timing;
}

CLoginDevice::Timing CLoginDevice::GetTiming() const
{
    std::lock_guard<std::mutex> guard(m_settingsLock);
    return m_settings.timing;
}

void CLoginDevice::SetMinuteSource(MinuteSource minuteSource)
{
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_settings.minuteSource = std::move(minuteSource);
}

void CLoginDevice::SetVisitObserver(VisitObserver observer)
{
    std::lock_guard<std::mutex> guard(m_settingsLock);
    m_settings.visitObserver = std::move(observer);
}

int CLoginDevice::CurrentMinute() const
{
    MinuteSource source;
    {
        std::lock_guard<std::mutex> guard(m_settingsLock);
        source = m_settings.minuteSource;
    }
    return source ? source() : QTime::currentTime().minute();
}

void CLoginDevice::NotifyVisit(int index, bool begin) const
{
    VisitObserver observer;
    {
        std::lock_guard<std::mutex> guard(m_settingsLock);
        observer = m_settings.visitObserver;
    }
    if (observer)
        observer(m_nKind, index, begin);
}

unsigned int CLoginDevice::ThreadProc(void* pArg)
{
    auto* pThis = static_cast<CLoginDevice*>(pArg);
    const std::string name = std::string("login-") + GetKindName(pThis->m_nKind);
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    pThis->LoginAll();
    return 0;
}

bool CLoginDevice::WaitForStop(unsigned int timeoutMs)
{
    return ZRT_SemTimedWait(&m_stopSema, timeoutMs) == 0;
}

bool CLoginDevice::AllDone()
{
    ZRT_Guard guard(m_mutex);
    for (bool done : m_doneFlags) {
        if (!done)
            return false;
    }
    return true;
}

void CLoginDevice::LoginAll()
{
    // Destroyed before the thread ends: drops what has not started and lets the
    // running visits finish, so a login in progress is never cut off.
    CLoginWorkerPool pool(WorkerCount(m_nKind), std::string("login-") + GetKindName(m_nKind)
                                                     + "-w");
    for (;;) {
        QueuePass(pool, Pass::Everyone);
        Timing timing = GetTiming();
        if (!WaitForPass(timing))
            return;
        const auto pauseEnd = std::chrono::steady_clock::now()
                              + std::chrono::milliseconds(timing.pauseMs);
        for (;;) {
            const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    pauseEnd - std::chrono::steady_clock::now())
                                    .count();
            if (leftMs <= 0)
                break;
            timing = GetTiming();
            const auto waitMs = std::min<long long>(leftMs, std::max(1u, timing.retryMs));
            if (WaitForStop(static_cast<unsigned int>(waitMs)))
                return;
            if (waitMs >= leftMs)
                break;
            QueuePass(pool, Pass::LoggedOutOnly);
            if (!WaitForPass(timing))
                return;
        }
    }
}

bool CLoginDevice::WaitForPass(const Timing& timing)
{
    if (AllDone())
        return !WaitForStop(0);
    if (WaitForStop(timing.firstWaitMs))
        return false;
    while (!AllDone()) {
        if (WaitForStop(timing.pollMs))
            return false;
    }
    return true;
}

bool CLoginDevice::IsLoggedInAt(int index) const
{
    switch (m_nKind) {
    case KIND_DVR: {
        const std::shared_ptr<CDevice> pDevice =
            m_module.Get<CDeviceMgr>()->GetDeviceByIndex(index).Lock();
        return pDevice == nullptr || pDevice->IsLogin();
    }
    case KIND_NVR: {
        const std::shared_ptr<CNVR> pNVR = m_module.Get<CNVRMgr>()->GetNVRByIndex(index).Lock();
        return pNVR == nullptr || pNVR->IsLogin();
    }
    case KIND_DECODER: {
        const std::shared_ptr<CDecoder> pDecoder =
            m_module.Get<CDecoderMgr>()->GetDecoderByIndex(index).Lock();
        return pDecoder == nullptr || pDecoder->IsLogin();
    }
    default:
        return true;
    }
}

void CLoginDevice::QueuePass(CLoginWorkerPool& pool, Pass pass)
{
    if (m_nKind == KIND_DECODER && pass == Pass::Everyone) {
        pool.Queue([pPlugin = m_module.Get<CScreenhubPlugin>()]() {
            if (pPlugin->GetPatrolFlag())
                pPlugin->StartDecoderPatrol();
        });
    }
    {
        ZRT_Guard guard(m_mutex);
        m_doneFlags.clear();
    }
    const int count = GetCount();
    int taskIndex = 0;
    for (int index = 0; index < count; ++index) {
        if (IsEmptyAt(index) || (pass == Pass::LoggedOutOnly && IsLoggedInAt(index)))
            continue;
        {
            ZRT_Guard guard(m_mutex);
            m_doneFlags.push_back(false);
        }
        pool.Queue([this, taskIndex, index]() { RunVisit(taskIndex, index); });
        ++taskIndex;
    }
}

void CLoginDevice::RunVisit(int taskIndex, int index)
{
    NotifyVisit(index, true);
    try {
        VisitDevice(index);
    } catch (const std::exception& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[tno][CLoginDevice::WorkProc]%s visit %d failed: %s",
                   GetKindName(m_nKind), index, error.what());
    } catch (...) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[tno][CLoginDevice::WorkProc]%s visit %d failed",
                   GetKindName(m_nKind), index);
    }
    NotifyVisit(index, false);
    ZRT_Guard guard(m_mutex);
    if (taskIndex >= 0 && taskIndex < static_cast<int>(m_doneFlags.size()))
        m_doneFlags[static_cast<size_t>(taskIndex)] = true;
}

int CLoginDevice::GetCount() const
{
    switch (m_nKind) {
    case KIND_DVR: {
        std::vector<CHandle<CDevice>> devices;
        m_module.Get<CDeviceMgr>()->GetAllDevices(devices);
        return static_cast<int>(devices.size());
    }
    case KIND_NVR: {
        std::vector<CHandle<CNVR>> nvrs;
        m_module.Get<CNVRMgr>()->GetAllNVRs(nvrs);
        return static_cast<int>(nvrs.size());
    }
    case KIND_DECODER: {
        std::vector<CHandle<CDecoder>> decoders;
        m_module.Get<CDecoderMgr>()->GetAllDecoders(decoders);
        return static_cast<int>(decoders.size());
    }
    default:
        return 0;
    }
}

bool CLoginDevice::IsEmptyAt(int index) const
{
    switch (m_nKind) {
    case KIND_DVR:
        return m_module.Get<CDeviceMgr>()->GetDeviceByIndex(index).Empty();
    case KIND_NVR:
        return m_module.Get<CNVRMgr>()->GetNVRByIndex(index).Empty();
    case KIND_DECODER:
        return m_module.Get<CDecoderMgr>()->GetDecoderByIndex(index).Empty();
    default:
        return true;
    }
}

void CLoginDevice::VisitDevice(int index)
{
    switch (m_nKind) {
    case KIND_DVR:
        VisitDvr(index);
        break;
    case KIND_NVR:
        VisitNvr(index);
        break;
    case KIND_DECODER:
        VisitDecoder(index);
        break;
    default:
        break;
    }
}

void CLoginDevice::VisitDvr(int index)
{
    // Pinned for the visit: the operator may delete the device meanwhile.
    CHandle<CDevice> hDevice = m_module.Get<CDeviceMgr>()->GetDeviceByIndex(index);
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    if (pDevice->IsLogin()) {
        pDevice->RefreshDevice();
        if (const std::shared_ptr<CDeviceGuard> pGuard =
                m_module.Get<CAlarmMgr>()->GetDeviceGuard(hDevice).Lock())
            pGuard->OnGuard();
    } else {
        pDevice->Login();
        pDevice->CheckOnlineUpgrade();
    }
    // About once an hour, at the top of the hour.
    if (CurrentMinute() == 0)
        pDevice->CheckOnlineUpgrade();
}

void CLoginDevice::VisitNvr(int index)
{
    CHandle<CNVR> hNVR = m_module.Get<CNVRMgr>()->GetNVRByIndex(index);
    const std::shared_ptr<CNVR> pNVR = hNVR.Lock();
    if (pNVR == nullptr)
        return;
    if (pNVR->IsLogin()) {
        if (const std::shared_ptr<CNVRGuard> pGuard =
                m_module.Get<CAlarmMgr>()->GetNVRGuard(hNVR).Lock())
            pGuard->OnGuard();
    } else {
        pNVR->Login();
    }
}

void CLoginDevice::VisitDecoder(int index)
{
    const std::shared_ptr<CDecoder> pDecoder =
        m_module.Get<CDecoderMgr>()->GetDecoderByIndex(index).Lock();
    if (pDecoder != nullptr && !pDecoder->IsLogin())
        pDecoder->Login();
}

void StartLoginThreads(CModuleContext& module, LoginThreadSet& threads,
                       const CLoginDevice::Settings& settings)
{
    for (int kind : {CLoginDevice::KIND_DVR, CLoginDevice::KIND_NVR, CLoginDevice::KIND_DECODER}) {
        auto pThread = std::make_unique<CLoginDevice>(module, settings);
        pThread->Start(kind);
        threads.push_back(std::move(pThread));
    }
}

void StopLoginThreads(LoginThreadSet& threads)
{
    for (std::unique_ptr<CLoginDevice>& pThread : threads) {
        pThread->Stop();
        pThread.reset();
    }
    threads.clear();
}
