#include "module/Public/Observable.h"

#include "module/Public/Error.h"
#include "module/Public/Observer.h"

#include <boost/thread/locks.hpp>

#include <algorithm>

namespace Vantic {

namespace {
const char* const kNotifyFailedMessage = "可观察者通知的时候发生的未知错误";
}

CObservable::~CObservable()
{
    // Each Detach removes one entry here and one on the observer's side.
    while (!m_observers.empty())
        m_observers.front()->Detach(this);
}

void CObservable::AddObserver(CObserver* pObserver)
{
    if (pObserver == nullptr)
        return;
    boost::unique_lock<boost::shared_mutex> lock(m_lock);
    m_observers.push_front(pObserver);
}

void CObservable::RemoveObserver(CObserver* pObserver)
{
    boost::unique_lock<boost::shared_mutex> lock(m_lock);
    const auto it = std::find(m_observers.begin(), m_observers.end(), pObserver);
    if (it != m_observers.end())
        m_observers.erase(it);
}

void CObservable::Notify()
{
    bool succeeded = true;
    {
        boost::shared_lock<boost::shared_mutex> lock(m_lock);
        for (CObserver* pObserver : m_observers) {
            try {
                pObserver->Update();
            } catch (...) {
                succeeded = false;
            }
        }
    }
    if (!succeeded)
        throw CError(ERROR_LEVEL1_OBSERVER, kNotifyFailedMessage, 0);
}

} // namespace Vantic
