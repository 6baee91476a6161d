#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Vantic {

template <class T>
class CBackReferenceSource;

// A part's reference to the object that owns it (a channel's to its device), for
// parts a caller may keep alive past their owner. It does not keep the owner alive:
// Lock() returns a pin while the owner lives, nullptr once its destruction has begun
// (and before its first shared_ptr exists). The owner derives from
// std::enable_shared_from_this and hands out references from one
// CBackReferenceSource member, so parts built in its constructor get one too.
template <class T>
class CBackReference
{
public:
    // Refers to nothing.
    CBackReference() = default;

    std::shared_ptr<T> Lock() const
    {
        if (m_pCell == nullptr)
            return nullptr;
        std::lock_guard<std::mutex> guard(m_pCell->mutex);
        // The source clears the address before the owner's memory goes, under this
        // lock; an owner whose last share went already reads as expired.
        return m_pCell->pOwner == nullptr ? nullptr : m_pCell->pOwner->weak_from_this().lock();
    }

private:
    friend class CBackReferenceSource<T>;

    struct CCell
    {
        std::mutex mutex;
        T* pOwner = nullptr; // not owned; cleared by the source
    };

    explicit CBackReference(std::shared_ptr<CCell> pCell)
        : m_pCell(std::move(pCell))
    {
    }

    std::shared_ptr<CCell> m_pCell; // owned (shared with the source and every reference)
};

// The owner's side: a member of the owner, cleared when the owner is destroyed.
template <class T>
class CBackReferenceSource
{
public:
    explicit CBackReferenceSource(T* pOwner)
        : m_pCell(std::make_shared<typename CBackReference<T>::CCell>())
    {
        m_pCell->pOwner = pOwner;
    }
    ~CBackReferenceSource()
    {
        std::lock_guard<std::mutex> guard(m_pCell->mutex);
        m_pCell->pOwner = nullptr;
    }
    CBackReferenceSource(const CBackReferenceSource&) = delete;
    CBackReferenceSource& operator=(const CBackReferenceSource&) = delete;

    CBackReference<T> Reference() const { return CBackReference<T>(m_pCell); }

private:
    std::shared_ptr<typename CBackReference<T>::CCell> m_pCell; // owned (shared)
};

} // namespace Vantic
