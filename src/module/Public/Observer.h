#pragma once

#include <boost/thread/shared_mutex.hpp>

#include <list>

namespace Vantic {

class CObservable;

// The follower of the observer pattern. Detaches itself from everything it
// watches when destroyed; a derived observer that other threads may notify must
// stop those notifications at the start of its own destructor (a Detach there waits
// for a call running on another thread).
class CObserver
{
public:
    CObserver() = default;
    // The copy watches everything the source watches.
    CObserver(const CObserver& other);
    CObserver& operator=(const CObserver& other);
    virtual ~CObserver();

    // nullptr is ignored; attaching twice makes two attachments.
    void Attach(CObservable* pSubject);
    // Removes one attachment; nothing when not attached.
    void Detach(CObservable* pSubject);

    // Runs on the notifying thread, with no lock of the subject held: it may attach to,
    // detach from or notify the subject that is notifying.
    virtual void Update() = 0;

private:
    std::list<CObservable*> m_observed;
    boost::shared_mutex m_lock;
};

} // namespace Vantic
