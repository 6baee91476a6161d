#include "module/Public/Observable.h"

#include "module/Public/Error.h"
#include "module/Public/Observer.h"

namespace Vantic {

namespace {

const char* const kNotifyFailedMessage = "可观察者通知的时候发生的未知错误";

// The observer entries this thread is calling right now, innermost first: a removal
// from inside Update must not wait for the call it is part of.
struct CallFrame
{
    const void* pEntry;
    CallFrame* pOuter;
};
thread_local CallFrame* t_pCalls = nullptr;

int CallsOnThisThread(const void* pEntry)
{
    int count = 0;
    for (const CallFrame* pFrame = t_pCalls; pFrame != nullptr; pFrame = pFrame->pOuter) {
        if (pFrame->pEntry == pEntry)
            ++count;
    }
    return count;
}

class CCallScope
{
public:
    explicit CCallScope(const void* pEntry)
        : m_frame{pEntry, t_pCalls}
    {
        t_pCalls = &m_frame;
    }
    ~CCallScope() { t_pCalls = m_frame.pOuter; }
    CCallScope(const CCallScope&) = delete;
    CCallScope& operator=(const CCallScope&) = delete;

private:
    CallFrame m_frame;
};

} // namespace

CObservable::~CObservable()
{
    // Each Detach removes one entry here and one on the observer's side.
    for (;;) {
        CObserver* pObserver = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            const auto it = SkipRemoved(m_observers.begin());
            if (it == m_observers.end())
                return;
            pObserver = it->pObserver;
        }
        pObserver->Detach(this);
    }
}

CObservable::ObserverList::iterator CObservable::SkipRemoved(ObserverList::iterator it)
{
    while (it != m_observers.end() && it->bRemoved)
        ++it;
    return it;
}

void CObservable::EraseIfDone(ObserverList::iterator it)
{
    if (it->bRemoved && it->nCalls == 0 && it->nWaiting == 0)
        m_observers.erase(it);
}

void CObservable::AddObserver(CObserver* pObserver)
{
    if (pObserver == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    m_observers.push_front(ObserverEntry{pObserver});
}

void CObservable::RemoveObserver(CObserver* pObserver)
{
    std::unique_lock<std::mutex> lock(m_lock);
    auto it = SkipRemoved(m_observers.begin());
    while (it != m_observers.end() && it->pObserver != pObserver)
        it = SkipRemoved(std::next(it));
    if (it == m_observers.end())
        return;
    it->bRemoved = true;
    const int ownCalls = CallsOnThisThread(&*it);
    if (it->nCalls > ownCalls) {
        ++it->nWaiting;
        m_callEnded.wait(lock, [&] { return it->nCalls == ownCalls; });
        --it->nWaiting;
    }
    // With calls on this thread still running, the last of them erases the entry.
    EraseIfDone(it);
}

void CObservable::Notify()
{
    bool succeeded = true;
    std::unique_lock<std::mutex> lock(m_lock);
    auto it = SkipRemoved(m_observers.begin());
    while (it != m_observers.end()) {
        // The pinned entry stays in the list while its call runs unlocked.
        ++it->nCalls;
        lock.unlock();
        {
            CCallScope scope(&*it);
            try {
                it->pObserver->Update();
            } catch (...) {
                succeeded = false;
            }
        }
        lock.lock();
        const auto next = std::next(it);
        --it->nCalls;
        if (it->bRemoved) {
            if (it->nWaiting > 0)
                m_callEnded.notify_all();
            EraseIfDone(it);
        }
        it = SkipRemoved(next);
    }
    lock.unlock();
    if (!succeeded)
        throw CError(ERROR_LEVEL1_OBSERVER, kNotifyFailedMessage, 0);
}

} // namespace Vantic
