#pragma once

#include "module/Public/Noncopyable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantic {

namespace ServiceDetail {

// A dense number per type held in one kind of context (Context), the same in every
// context of that kind, so each kind numbers its own services from 0.
template <class Context>
std::atomic<int>& NextSlot()
{
    static std::atomic<int> s_next{0};
    return s_next;
}
template <class Context, class T>
int SlotOf()
{
    static const int s_slot = NextSlot<Context>().fetch_add(1);
    return s_slot;
}

// A type that needs collaborators says how it is built in a context with
// `static ... Create(Context&)`; others are default-built.
template <class T, class Context, class = void>
struct HasCreate : std::false_type
{
};
template <class T, class Context>
struct HasCreate<T, Context, std::void_t<decltype(T::Create(std::declval<Context&>()))>>
    : std::true_type
{
};

} // namespace ServiceDetail

// The objects a context owns, one per slot: each built on first use under a lock (a
// constructor that needs itself again stops the process, as it would recurse), and
// destroyed in the reverse order of building. Reading a built object takes no lock.
class CServiceStore : private CNoncopyable
{
public:
    using Deleter = void (*)(void*);

    // pszOwner names the context in the log; maxSlots bounds the slot numbers.
    CServiceStore(const char* pszOwner, int maxSlots);
    // Destroys what is left, newest first.
    ~CServiceStore();

    // The object in slot, or nullptr when none is built.
    void* Find(int slot) const
    {
        return m_slots[Checked(slot)].load(std::memory_order_acquire);
    }
    // The object in slot, built with make() when there is none; *pBuiltNow tells which.
    void* Build(int slot, const std::function<void*()>& make, Deleter destroy,
                bool* pBuiltNow = nullptr);
    // Destroys the newest object; false when nothing is left. The slot reads empty
    // before the destructor runs, also for that destructor.
    bool DestroyNewest();
    void DestroyAll();
    // How many objects are built now.
    size_t Count() const;

private:
    // More kinds of service than slots is a build-time mistake, not a run-time state.
    int Checked(int slot) const
    {
        if (slot < 0 || slot >= m_maxSlots)
            std::terminate();
        return slot;
    }

    struct Owned
    {
        int Slot;
        void* Object; // owned; freed with Destroy
        Deleter Destroy;
    };

    const char* m_pszOwner;
    const int m_maxSlots;
    std::unique_ptr<std::atomic<void*>[]> m_slots;
    mutable std::recursive_mutex m_buildLock; // guards m_owned and m_building
    std::vector<Owned> m_owned;       // in building order
    std::vector<int> m_building;      // slots whose constructor runs now
};

} // namespace Vantic
