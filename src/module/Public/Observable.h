#pragma once

#include <boost/thread/shared_mutex.hpp>

#include <list>

namespace Vantic {

class CObserver;

// The subject of the observer pattern. A notification carries no arguments: the
// derived class stores a state in its observable base, calls Notify and clears it.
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
    // Removes the first entry equal to the observer.
    void RemoveObserver(CObserver* pObserver);

    // Calls every observer's Update, newest first, all of them even when one
    // throws; afterwards throws CError (level1 1) if any did.
    void Notify();

private:
    std::list<CObserver*> m_observers;
    boost::shared_mutex m_lock;
};

} // namespace Vantic
