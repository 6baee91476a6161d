/*
 * Runs a derived class's work on its own thread and hands the result of its initialisation back to
 * the starter. Start creates the thread and blocks on m_hStartSema until WorkThread has run
 * InitInstance; WorkThread then repeats Run until it returns false or Stop sets m_bQuit. Start and
 * Stop hold m_handleLock while they wait, so only one of them handles the thread at a time.
 * Exceptions that reach WorkThread are logged, turned into a CError where needed and offered to
 * the error manager.
 */
#include "module/Public/BaseThread.h"

#include "module/Public/Error.h"
#include "module/Public/ErrorMgr.h"

#include <zrt/ZRT_Debug.h>
#include <zrt/ZRT_Thread.h>

#include <pthread.h>

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <new>
#include <string>
#include <typeinfo>

namespace Vantic {

namespace {

// The answer does not matter: the thread ends either way. A handler that throws
// must not take the process down from here.
void OfferError(CError& error)
{
    try {
        CSingleton<CErrorMgr>::GetInstance()->HandleError(&error);
    } catch (...) {
        ZRT_OutputDebug("[kd][CBaseThread::WorkThread]An error handler threw");
    }
}

// The name a worker runs under (top -H, stack dumps): its class's name without the "C",
// cut to the 15 characters the system keeps.
std::string ThreadNameOf(const CBaseThread& thread)
{
    // The reference is polymorphic, so typeid yields the derived class. If demangling fails, the
    // mangled name is used instead.
    std::string name = typeid(thread).name();
    int status = 0;
    if (char* pDemangled = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status)) {
        name = pDemangled;
        std::free(pDemangled);
    }
    const std::string::size_type scope = name.rfind("::");
    if (scope != std::string::npos)
        name.erase(0, scope + 2);
    // The second letter has to be upper case, so a class called Cache would keep its C. The cast
    // is needed because isupper is undefined for negative char values.
    if (name.size() > 1 && name[0] == 'C' && std::isupper(static_cast<unsigned char>(name[1])))
        name.erase(0, 1);
    // Vantic::CAlarmUploadWorker would become AlarmUploadWork. pthread_setname_np refuses a longer
    // name rather than shortening it, and the thread would keep its old one.
    return name.substr(0, 15);
}

} // namespace

CBaseThread::~CBaseThread()
{
    if (m_hThread != nullptr) {
        if (m_bRunning.load()) {
            // The owner forgot Stop; the derived part is gone, so the thread
            // cannot be stopped here. Let its resources go when it ends.
            ZRT_OutputDebug("[kd][CBaseThread::~CBaseThread]Thread [%u] still runs",
                            m_u32ThreadId.load());
            ZRT_Thread_Detach(m_hThread);
        } else {
            // The worker clears m_bRunning as its last step, so this join is short.
            ZRT_Thread_Wait(m_hThread);
        }
        m_hThread = nullptr;
    }
    if (m_hStartSema != nullptr)
        ZRT_SemDestroy(&m_hStartSema);
}

// The caller holds m_handleLock. When the wait fails the handle is kept, and Start then refuses to
// create a second thread over it.
void CBaseThread::WaitForEndedThread()
{
    if (m_hThread != nullptr && ZRT_Thread_Wait(m_hThread) != -1)
        m_hThread = nullptr;
}

bool CBaseThread::Start()
{
    std::lock_guard<std::mutex> lock(m_handleLock);
    if (IsRunning())
        return false;
    // A thread that ended by itself is joined before a new one starts.
    WaitForEndedThread();
    if (m_hThread != nullptr)
        return false;
    if (ZRT_SemCreate(&m_hStartSema, 0) == -1)
        return false;
    m_bInitSucceeded = false;
    m_bQuit = false;
    // Set before the thread exists: a worker that ends quickly clears the flag itself, and setting
    // it afterwards would leave it true for good.
    m_bRunning = true;
    m_hThread = ZRT_Thread_Create(&CBaseThread::WorkThread, this, 0, 0, 0, nullptr);
    if (m_hThread == nullptr) {
        m_bRunning = false;
        ZRT_SemDestroy(&m_hStartSema);
        m_hStartSema = nullptr;
        return false;
    }
    // Released once InitInstance has returned or thrown, so the starter is blocked for as long as
    // the initialisation takes.
    ZRT_SemWait(&m_hStartSema);
    ZRT_SemDestroy(&m_hStartSema);
    m_hStartSema = nullptr;
    return m_bInitSucceeded.load();
}

void CBaseThread::Stop()
{
    std::lock_guard<std::mutex> lock(m_handleLock);
    if (m_hThread == nullptr)
        return;
    // The flag is looked at between passes, so the wait below lasts for the rest of the current
    // Run plus ExitInstance.
    m_bQuit = true;
    WaitForEndedThread();
}

// Start destroys the semaphore as soon as it wakes. An exception thrown later by Run reaches a
// handler that calls this again, and posted keeps it from touching the destroyed semaphore.
void CBaseThread::PostStartOnce(bool& posted)
{
    if (!posted && ZRT_SemPost(&m_hStartSema) != -1)
        posted = true;
}

unsigned int CBaseThread::WorkThread(void* pParam)
{
    auto* pThis = static_cast<CBaseThread*>(pParam);
    pThis->m_u32ThreadId = ZRT_Thread_GetSelfId();
    pthread_setname_np(pthread_self(), ThreadNameOf(*pThis).c_str());
    bool posted = false;
    try {
        if (pThis->InitInstance()) {
            // Stored before the post, because Start reads it right after waking.
            pThis->m_bInitSucceeded = true;
            pThis->PostStartOnce(posted);
            while (!pThis->m_bQuit.load()) {
                if (!pThis->Run())
                    break;
            }
            pThis->ExitInstance();
        } else {
            // Cleanup comes before the post here, so Start reports the failure only after
            // ExitInstance has finished.
            pThis->ExitInstance();
            pThis->PostStartOnce(posted);
        }
    } catch (CError& error) {
        ZRT_OutputDebug("[kd][CBaseThread::WorkThread]The thread quit with a CError exception. "
                        "Thread id: [%d],  error code level1: [%d], error code level2: [%d], "
                        "error message :[%s]",
                        static_cast<int>(pThis->m_u32ThreadId.load()), error.GetLevel1(),
                        error.GetLevel2(), error.GetErrorMessage());
        // The starter is released before the error handler runs, so a slow handler does not hold
        // up Start.
        pThis->PostStartOnce(posted);
        OfferError(error);
    } catch (std::bad_alloc& exception) {
        ZRT_OutputDebug("[CBaseThread::WorkThread]The thread quit with a bad_alloc exception. "
                        "Thread id: [%d], error message [%s]",
                        static_cast<int>(pThis->m_u32ThreadId.load()), exception.what());
        pThis->PostStartOnce(posted);
        CError error(ERROR_LEVEL1_MEMORY, exception.what(), 1);
        OfferError(error);
    } catch (std::exception& exception) {
        // Any other exception must not take the process down either.
        ZRT_OutputDebug("[CBaseThread::WorkThread]The thread quit with an exception. "
                        "Thread id: [%d], type [%s], error message [%s]",
                        static_cast<int>(pThis->m_u32ThreadId.load()), typeid(exception).name(),
                        exception.what());
        pThis->PostStartOnce(posted);
        CError error(ERROR_LEVEL1_UNEXPECTED, exception.what(), 0);
        OfferError(error);
    } catch (...) {
        ZRT_OutputDebug("[CBaseThread::WorkThread]The thread quit with an unknown exception. "
                        "Thread id: [%d]",
                        static_cast<int>(pThis->m_u32ThreadId.load()));
        pThis->PostStartOnce(posted);
        CError error(ERROR_LEVEL1_UNEXPECTED, "unknown exception", 0);
        OfferError(error);
    }
    // The id is cleared first, so whoever sees IsRunning() turn false also reads thread id 0.
    pThis->m_u32ThreadId = 0;
    pThis->m_bRunning = false;
    return 0;
}

} // namespace Vantic
