/*
 * Keeps two lists in step: each element of m_observed pairs with one entry in that subject's own
 * list. Attaching fills both sides under the observer's lock, while detaching and assignment drop
 * the local side first and call RemoveObserver unlocked. A subject that dies first comes back
 * through Detach, which clears both sides.
 */
#include "module/Public/Observer.h"

#include "module/Public/Observable.h"

#include <boost/thread/locks.hpp>

#include <algorithm>

namespace Vantic {

CObserver::CObserver(const CObserver& other)
{
    {
        boost::shared_lock<boost::shared_mutex> lock(const_cast<CObserver&>(other).m_lock);
        m_observed = other.m_observed;
    }
    for (CObservable* pSubject : m_observed)
        pSubject->AddObserver(this);
}

CObserver& CObserver::operator=(const CObserver& other)
{
    if (this == &other)
        return *this;
    // Copied before our own lock is taken, so two observers assigned to each other at once never
    // hold both locks.
    std::list<CObservable*> observed;
    {
        boost::shared_lock<boost::shared_mutex> lock(const_cast<CObserver&>(other).m_lock);
        observed = other.m_observed;
    }
    std::list<CObservable*> previous;
    {
        boost::unique_lock<boost::shared_mutex> lock(m_lock);
        previous.swap(m_observed);
    }
    // Outside our lock: a removal may wait for a call of ours on another thread, which
    // may itself attach or detach.
    for (CObservable* pSubject : previous)
        pSubject->RemoveObserver(this);
    boost::unique_lock<boost::shared_mutex> lock(m_lock);
    for (CObservable* pSubject : observed) {
        m_observed.push_back(pSubject);
        pSubject->AddObserver(this);
    }
    return *this;
}

CObserver::~CObserver()
{
    // A subject attached twice is listed twice, so both its entries go.
    for (CObservable* pSubject : m_observed)
        pSubject->RemoveObserver(this);
}

void CObserver::Attach(CObservable* pSubject)
{
    if (pSubject == nullptr)
        return;
    boost::unique_lock<boost::shared_mutex> lock(m_lock);
    m_observed.push_front(pSubject);
    // Still under the lock: otherwise a concurrent Detach could find the element before the
    // subject has its entry, remove nothing there and leave a stale pointer behind.
    pSubject->AddObserver(this);
}

void CObserver::Detach(CObservable* pSubject)
{
    if (pSubject == nullptr)
        return;
    {
        boost::unique_lock<boost::shared_mutex> lock(m_lock);
        const auto it = std::find(m_observed.begin(), m_observed.end(), pSubject);
        if (it == m_observed.end())
            return;
        m_observed.erase(it);
    }
    // Outside our lock, as in the assignment.
    pSubject->RemoveObserver(this);
}

} // namespace Vantic
