#pragma once

#include "module/Public/GeneralHandleException.h"
#include "module/Public/Observable.h"
#include "module/Public/Observer.h"

#include <zrt/ZRT_Mutex.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace Vantic {

// The reference to a domain object held everywhere instead of a raw pointer.
// All copies share one link, and the link shares the object's ownership with
// whoever pinned it: Lock() returns a pin (empty once the object is gone) that
// keeps the object alive for as long as the caller holds it, so another
// thread's removal cannot free it mid-call. The object's registry is the one
// that empties the link when it removes the object; every copy then reports
// Empty(), and the object is destroyed when the last pin goes.
// Observers attach to GetLink() to follow the object: the link relays the
// object's notifications, and notifies once more when its target changes.
template <class T>
class CHandle
{
public:
    // Pins the object for one expression: `handle->Call()` keeps it alive
    // until the call returns.
    class CArrow
    {
    public:
        explicit CArrow(std::shared_ptr<T> pTarget)
            : m_pTarget(std::move(pTarget))
        {
        }
        T* operator->() const { return m_pTarget.get(); }

    private:
        std::shared_ptr<T> m_pTarget; // owned (shared): the pin
    };

    class CLink : public CObservable, public CObserver
    {
    public:
        CLink(std::shared_ptr<T> pTarget, bool observe) { SetTarget(std::move(pTarget), observe); }
        ~CLink() override
        {
            // Stop following, silently, before the object can go with our share of it.
            std::shared_ptr<T> pOldTarget;
            bool oldObserve = false;
            {
                ZRT_Guard guard(m_mutex);
                pOldTarget.swap(m_pTarget);
                oldObserve = m_bObserve;
            }
            if (pOldTarget != nullptr && oldObserve)
                DetachFrom(pOldTarget.get());
        }
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;

        void SetTarget(std::shared_ptr<T> pTarget, bool observe)
        {
            std::shared_ptr<T> pOldTarget;
            bool oldObserve = false;
            {
                ZRT_Guard guard(m_mutex);
                if (pTarget == m_pTarget && observe == m_bObserve)
                    return;
                pOldTarget = m_pTarget;
                oldObserve = m_bObserve;
            }
            if (pOldTarget != nullptr && oldObserve)
                DetachFrom(pOldTarget.get());
            {
                ZRT_Guard guard(m_mutex);
                m_pTarget = pTarget;
                m_bObserve = observe;
            }
            if (pTarget != nullptr && observe)
                AttachTo(pTarget.get());
            CObservable::Notify();
            // pOldTarget goes last: when it was the final share, the object is
            // destroyed only after nobody follows it any more.
        }

        void Update() override { CObservable::Notify(); }

    private:
        friend class CHandle<T>;

        // Only observable targets can be followed.
        void AttachTo(T* pTarget)
        {
            if constexpr (std::is_base_of_v<CObservable, T>)
                Attach(pTarget);
        }
        void DetachFrom(T* pTarget)
        {
            if constexpr (std::is_base_of_v<CObservable, T>)
                Detach(pTarget);
        }

        std::shared_ptr<T> Target()
        {
            ZRT_Guard guard(m_mutex);
            return m_pTarget;
        }

        ZRT_Mutex m_mutex;
        std::shared_ptr<T> m_pTarget; // owned (shared with the pins)
        bool m_bObserve = false;
    };

    CHandle()
        : m_pLink(std::make_shared<CLink>(nullptr, false))
    {
    }
    CHandle(std::shared_ptr<T> pTarget, bool observe)
        : m_pLink(std::make_shared<CLink>(std::move(pTarget), observe))
    {
    }
    // Shares the source's link; the mutex is the copy's own.
    CHandle(const CHandle& other)
        : m_pLink(other.LinkPtr())
    {
    }
    CHandle& operator=(const CHandle& other)
    {
        if (this != &other) {
            std::shared_ptr<CLink> pLink = other.LinkPtr();
            ZRT_Guard guard(m_mutex);
            m_pLink.swap(pLink);
        }
        return *this;
    }
    ~CHandle() = default;

    // The "is it still there" check: a pin that keeps the object alive while
    // held, or nullptr when the object is gone.
    std::shared_ptr<T> Lock() const { return LinkPtr()->Target(); }

    // For paths where the object cannot be gone; an empty handle throws.
    CArrow operator->() const
    {
        std::shared_ptr<T> pTarget = Lock();
        if (pTarget == nullptr)
            throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
        return CArrow(std::move(pTarget));
    }

    bool Empty() const { return Lock() == nullptr; }

    // The object's address for identity comparisons; it pins nothing.
    T* Get() const { return Lock().get(); }

    // The observable that followers attach to (and detach from).
    CObservable* GetLink() const { return LinkPtr().get(); }

    // Every copy sees the new target; nullptr empties them all and gives up the
    // link's share of the object.
    void Reset(std::shared_ptr<T> pTarget, bool observe)
    {
        LinkPtr()->SetTarget(std::move(pTarget), observe);
    }

    friend bool operator==(const CHandle& left, const CHandle& right)
    {
        return left.LinkPtr() == right.LinkPtr();
    }
    friend bool operator!=(const CHandle& left, const CHandle& right)
    {
        return !(left == right);
    }

private:
    std::shared_ptr<CLink> LinkPtr() const
    {
        ZRT_Guard guard(m_mutex);
        return m_pLink;
    }

    std::shared_ptr<CLink> m_pLink; // owned (shared by every copy)
    mutable ZRT_Mutex m_mutex;
};

} // namespace Vantic
