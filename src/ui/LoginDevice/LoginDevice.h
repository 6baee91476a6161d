#pragma once

#include <zrt/ZRT_Mutex.h>
#include <zrt/ZRT_Sema.h>
#include <zrt/ZRT_Types.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace Vantic {
class CModuleContext;
} // namespace Vantic

// One background thread that keeps the objects of one kind logged in: once a
// minute every object is visited on a small worker pool; a logged-out one is
// logged in, a logged-in device is refreshed and re-armed, a logged-in NVR re-armed,
// and devices are asked for new firmware at the top of every hour. Between these
// passes the logged-out objects are tried again every few seconds, so a device that
// answers again is back at once rather than at the next full pass.
class CLoginDevice
{
public:
    enum enumKind
    {
        KIND_DVR = 0,
        KIND_NVR = 1,
        KIND_DECODER = 2,
    };

    // The waits of a pass; tests scale them down.
    struct Timing
    {
        unsigned int firstWaitMs = 500;
        unsigned int pollMs = 300;
        unsigned int pauseMs = 60000;
        unsigned int retryMs = 2000;
    };
    // The local minute of a visit (tests put the top of the hour where they need it);
    // an empty function keeps the clock.
    using MinuteSource = std::function<int()>;
    // Called at the start and end of every visit of an object, on its worker; tests
    // watch the visits with it.
    using VisitObserver = std::function<void(int kind, int index, bool begin)>;
    // How a thread paces and reports its passes; the defaults are the product's.
    struct Settings
    {
        Timing timing;
        MinuteSource minuteSource;
        VisitObserver visitObserver;
    };

    // The managers are the module context's, which outlives the thread.
    explicit CLoginDevice(Vantic::CModuleContext& module);
    CLoginDevice(Vantic::CModuleContext& module, Settings settings);
    ~CLoginDevice();
    CLoginDevice(const CLoginDevice&) = delete;
    CLoginDevice& operator=(const CLoginDevice&) = delete;

    bool Start(int kind);
    // Joins the thread, which first lets the running visits finish.
    void Stop();
    bool IsRunning() const { return m_bRunning; }
    int GetKind() const { return m_nKind; }

    int GetCount() const;
    bool IsEmptyAt(int index) const;
    void VisitDevice(int index);
    static const char* GetKindName(int kind);

    // Any thread; a running thread takes them up at its next pass or visit.
    void SetTiming(const Timing& timing);
    Timing GetTiming() const;
    void SetMinuteSource(MinuteSource minuteSource);
    void SetVisitObserver(VisitObserver observer);

private:
    static unsigned int ThreadProc(void* pArg);
    void LoginAll();
    enum class Pass { Everyone, LoggedOutOnly };
    void QueuePass(class CLoginWorkerPool& pool, Pass pass);
    // Waits until the queued visits are done; false when a stop was posted.
    bool WaitForPass(const Timing& timing);
    bool IsLoggedInAt(int index) const;
    // Waits on the stop semaphore; true when a stop was posted.
    bool WaitForStop(unsigned int timeoutMs);
    bool AllDone();
    void RunVisit(int taskIndex, int index);
    void VisitDvr(int index);
    void VisitNvr(int index);
    void VisitDecoder(int index);
    int CurrentMinute() const;
    void NotifyVisit(int index, bool begin) const;

    Vantic::CModuleContext& m_module; // not owned
    int m_nKind = -1;
    ZRT_HANDLE m_hThread = nullptr;
    ZRT_Sema m_stopSema = nullptr;
    std::vector<bool> m_doneFlags;
    ZRT_Mutex m_mutex;
    bool m_bRunning = false;
    mutable std::mutex m_settingsLock; // guards m_settings
    Settings m_settings;
};

// The three login threads of the client, DVR, NVR and decoder, in this order.
using LoginThreadSet = std::list<std::unique_ptr<CLoginDevice>>;
void StartLoginThreads(Vantic::CModuleContext& module, LoginThreadSet& threads,
                       const CLoginDevice::Settings& settings = CLoginDevice::Settings());
void StopLoginThreads(LoginThreadSet& threads);
