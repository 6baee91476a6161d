#pragma once

#include "module/Public/GeneralHandleException.h"
#include "module/Public/Observable.h"
#include "module/Public/Observer.h"

#include <zrt/ZRT_Mutex.h>

#include <memory>
#include <type_traits>

namespace Vantic {

// The reference to a domain object held everywhere instead of a raw pointer.
// All copies share one link; the manager empties the link before it deletes the
// object, so every copy then reports Empty() and refuses to be dereferenced.
// Observers attach to GetLink() to follow the object: the link relays the
// object's notifications, and notifies once more when its target changes.
template <class T>
class CHandle
{
public:
    class CLink : public CObservable, public CObserver
    {
    public:
        CLink(T* pTarget, bool observe) { SetTarget(pTarget, observe); }
        ~CLink() override = default;
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;

        void SetTarget(T* pTarget, bool observe)
        {
            T* pOldTarget = nullptr;
            bool oldObserve = false;
            {
                ZRT_Guard guard(m_mutex);
                if (pTarget == m_pTarget && observe == m_bObserve)
                    return;
                pOldTarget = m_pTarget;
                oldObserve = m_bObserve;
            }
            if (pOldTarget != nullptr && oldObserve)
                DetachFrom(pOldTarget);
            {
                ZRT_Guard guard(m_mutex);
                m_pTarget = pTarget;
                m_bObserve = observe;
                if (pTarget != nullptr)
                    m_bEmpty = false;
            }
            if (pTarget != nullptr && observe)
                AttachTo(pTarget);
            CObservable::Notify();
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

        bool IsEmpty()
        {
            ZRT_Guard guard(m_mutex);
            return m_bEmpty || m_pTarget == nullptr;
        }

        bool m_bEmpty = true;
        ZRT_Mutex m_mutex;
        T* m_pTarget = nullptr;
        bool m_bObserve = false;
    };

    CHandle()
        : m_pLink(std::make_shared<CLink>(nullptr, false))
    {
    }
    CHandle(T* pTarget, bool observe)
        : m_pLink(std::make_shared<CLink>(pTarget, observe))
    {
    }
    // Shares the source's link; the mutex is the copy's own.
    CHandle(const CHandle& other)
        : m_pLink(other.m_pLink)
    {
    }
    CHandle& operator=(const CHandle& other)
    {
        if (this != &other) {
            std::shared_ptr<CLink> pLink = other.m_pLink;
            ZRT_Guard guard(m_mutex);
            m_pLink = std::move(pLink);
        }
        return *this;
    }
    ~CHandle() = default;

    T* operator->() const { return Dereference(); }
    T& operator*() const { return *Dereference(); }

    bool Empty() const
    {
        ZRT_Guard guard(m_mutex);
        return m_pLink->IsEmpty();
    }

    // The observable that followers attach to (and detach from).
    CObservable* GetLink() const
    {
        ZRT_Guard guard(m_mutex);
        return m_pLink.get();
    }

    // Every copy sees the new target; nullptr empties them all.
    void Reset(T* pTarget, bool observe)
    {
        ZRT_Guard guard(m_mutex);
        if (pTarget == nullptr) {
            ZRT_Guard linkGuard(m_pLink->m_mutex);
            m_pLink->m_bEmpty = true;
        }
        m_pLink->SetTarget(pTarget, observe);
    }

    friend bool operator==(const CHandle& left, const CHandle& right)
    {
        return left.m_pLink == right.m_pLink;
    }
    friend bool operator!=(const CHandle& left, const CHandle& right)
    {
        return !(left == right);
    }

private:
    T* Dereference() const
    {
        ZRT_Guard guard(m_mutex);
        ZRT_Guard linkGuard(m_pLink->m_mutex);
        if (Empty())
            throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
        return m_pLink->m_pTarget;
    }

    std::shared_ptr<CLink> m_pLink;
    mutable ZRT_Mutex m_mutex;
};

} // namespace Vantic
