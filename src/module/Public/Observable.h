#pragma once

#include <condition_variable>
#include <list>
#include <mutex>

namespace Vantic {

class CObserver;

// The subject of the observer pattern. A notification carries no arguments: the
// derived class stores a state in its observable base, calls Notify and clears it.
//
// No lock of the observable is held while an observer runs: Update may attach to,
// detach from or notify the very subject that is notifying it. An observer removed on
// another thread is never called after RemoveObserver returns: the removal waits for
// the calls of it that are already running.
class CObservable
{
public:
    CObservable() = default;
    // A copy starts without observers.
    CObservable(const CObservable&) {}
    CObservable& operator=(const CObservable&) { return *this; }
    virtual ~CObservable();

    // Called only by CObserver. A new observer goes to the front; duplicates are kept.
    void AddObserver(CObserver* pObserver);
    // Removes the first entry equal to the observer; waits while other threads are in
    // that entry's Update (never for a call running on this thread).
    void RemoveObserver(CObserver* pObserver);

    // Calls every observer's Update, newest first, all of them even when one
    // throws; afterwards throws CError (level1 1) if any did. Observers attached during
    // the walk are not called by it.
    void Notify();

private:
    struct ObserverEntry
    {
        CObserver* pObserver = nullptr; // not owned
        int nCalls = 0;                 // Update calls running now, on any thread
        int nWaiting = 0;               // removals waiting for those calls
        bool bRemoved = false;          // kept only until its calls have ended
    };
    using ObserverList = std::list<ObserverEntry>;

    // The first entry from it on that is still attached.
    ObserverList::iterator SkipRemoved(ObserverList::iterator it);
    // Erases a removed entry once nothing runs in it or waits for it. Under m_lock.
    void EraseIfDone(ObserverList::iterator it);

    ObserverList m_observers;
    std::mutex m_lock; // guards m_observers; never held across Update
    std::condition_variable m_callEnded;
};

} // namespace Vantic
