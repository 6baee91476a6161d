#pragma once

#include <boost/pool/pool.hpp>

#include <new>
#include <utility>

namespace Vantic {

// A failed allocation that says which class it was for.
class CBadAlloc : public std::bad_alloc
{
public:
    explicit CBadAlloc(const char* text) : m_text(text) {}
    const char* what() const noexcept override { return m_text; }

private:
    const char* m_text; // a literal
};

// Objects of one record-file class for one finder: the first block holds 32, later blocks
// grow without a maximum; giving an object back runs its destructor and keeps its memory
// for the next search. Whatever is still out when the pool goes is the owner's to release
// first.
template <typename T>
class CPlaybackFilePool
{
public:
    CPlaybackFilePool() : m_pool(sizeof(T), 32) {}
    CPlaybackFilePool(const CPlaybackFilePool&) = delete;
    CPlaybackFilePool& operator=(const CPlaybackFilePool&) = delete;

    // Throws std::bad_alloc naming the class when no memory is left.
    template <typename... Args>
    T* Make(const char* allocFailure, Args&&... args)
    {
        void* memory = m_pool.malloc();
        if (memory == nullptr)
            throw CBadAlloc(allocFailure);
        try {
            return new (memory) T(std::forward<Args>(args)...);
        } catch (...) {
            m_pool.free(memory);
            throw;
        }
    }

    void Release(T* object)
    {
        if (object == nullptr)
            return;
        object->~T();
        m_pool.free(object);
    }

private:
    boost::pool<> m_pool;
};

} // namespace Vantic
