#pragma once

#include <zrt/ZRT_Sema.h>
#include <zrt/ZRT_Types.h>

#include <atomic>
#include <mutex>

namespace Vantic {

// A worker thread of the module layer: Start runs InitInstance on the new thread
// and waits for it; Run is then called in a loop until it returns false or Stop
// is asked; ExitInstance runs last. Errors that escape go to the error manager.
// Owners call Stop before the object goes.
class CBaseThread
{
public:
    CBaseThread() = default;
    CBaseThread(const CBaseThread&) = delete;
    CBaseThread& operator=(const CBaseThread&) = delete;
    virtual ~CBaseThread();

    // True when the worker's initialisation succeeded and it runs its loop.
    // Never called by the worker itself.
    bool Start();
    // Asks the worker to end and waits for it; returns at once when none runs.
    void Stop();
    bool IsRunning() const { return m_bRunning.load(); }
    // The worker's runtime thread id, 0 when none runs.
    uint32_t GetThreadId() const { return m_u32ThreadId.load(); }

    static unsigned int WorkThread(void* pParam);

protected:
    virtual bool InitInstance() { return true; }
    virtual void ExitInstance() {}
    // One pass of work; false ends the thread. A pass must end in bounded time.
    virtual bool Run() = 0;
    // Set once Stop has been asked; long passes may look at it.
    bool IsQuitRequested() const { return m_bQuit.load(); }

private:
    void WaitForEndedThread();
    void PostStartOnce(bool& posted);

    // The worker reports its end through m_bRunning, and the owner joins it at the next
    // Start or Stop. Owners on two threads (a screen's worker and a notification on the
    // GUI thread) take turns: a thread is joined exactly once.
    std::mutex m_handleLock;
    ZRT_HANDLE m_hThread = nullptr; // guarded by m_handleLock
    std::atomic<uint32_t> m_u32ThreadId{0};
    ZRT_Sema m_hStartSema = nullptr;
    std::atomic<bool> m_bQuit{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bInitSucceeded{false};
};

} // namespace Vantic
