#pragma once

#include "module/Public/Noncopyable.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantic {

template <class T>
class CSingleton;
class CModuleContext;

// The ports of the servers that decoders and NVR servers (the IP server) and
// stream-media servers (their state queries) are reached on.
struct tagServerPorts
{
    unsigned short IPServer = 7071;
    unsigned short SMSState = 11119;
};

namespace ContextDetail {

// A dense number per type held in a context, the same in every context.
int NextSlot();
template <class T>
int SlotOf()
{
    static const int s_slot = NextSlot();
    return s_slot;
}

// A type that needs collaborators says how it is built in a context with
// `static std::unique_ptr<T> Create(CModuleContext&)`; others are default-built.
template <class T, class = void>
struct HasCreate : std::false_type
{
};
template <class T>
struct HasCreate<T, std::void_t<decltype(T::Create(std::declval<CModuleContext&>()))>>
    : std::true_type
{
};

} // namespace ContextDetail

// Owns the module's managers and the other process-wide services. Objects are
// built on first use (the module start builds the managers in its own order) and
// destroyed in the reverse order of their building when the context goes.
//
// One context is current at a time: the one built last that still lives, or,
// when none lives, a process-wide one whose objects go at exit. CSingleton<T>::GetInstance()
// hands out the current context's T, so a test that builds a context works on
// fresh managers and leaves nothing behind when it drops it.
class CModuleContext : private CNoncopyable
{
public:
    // Becomes the current context until destroyed.
    CModuleContext();
    // Destroys what it owns, newest first, and makes the previous context current.
    ~CModuleContext();

    static CModuleContext& Current();
    // The shared context of code that built none, which lives until exit.
    bool IsProcessContext() const { return m_bProcess; }

    // The context's T, built on first use.
    template <class T>
    T* Get();
    // The context's T, or nullptr when nothing asked for it yet.
    template <class T>
    T* Find() const
    {
        return static_cast<T*>(m_slots[Slot<T>()].load(std::memory_order_acquire));
    }

    tagServerPorts GetServerPorts() const;
    void SetServerPorts(const tagServerPorts& ports);

private:
    struct ProcessTag
    {
    };
    explicit CModuleContext(ProcessTag);
    static CModuleContext& ProcessContext();
    // False when nothing is left.
    bool DestroyNewest();

    static constexpr int kMaxSlots = 128;
    using Maker = void* (*)(CModuleContext&);
    using Deleter = void (*)(void*);

    template <class T>
    static int Slot();
    void* Build(int slot, Maker make, Deleter destroy);

    struct Owned
    {
        int Slot;
        void* Object; // owned; freed with Destroy
        Deleter Destroy;
    };

    std::atomic<void*> m_slots[kMaxSlots] = {};
    std::recursive_mutex m_buildLock; // guards m_owned and m_building
    std::vector<Owned> m_owned;       // in building order
    std::vector<int> m_building;      // slots whose constructor runs now
    mutable std::mutex m_settingsLock;
    tagServerPorts m_serverPorts;
    CModuleContext* m_pPrevious = nullptr; // not owned
    bool m_bProcess = false;
};

template <class T>
int CModuleContext::Slot()
{
    const int slot = ContextDetail::SlotOf<T>();
    // More kinds of service than slots is a build-time mistake, not a run-time state.
    if (slot >= kMaxSlots)
        std::terminate();
    return slot;
}

template <class T>
T* CModuleContext::Get()
{
    const int slot = Slot<T>();
    if (void* pObject = m_slots[slot].load(std::memory_order_acquire))
        return static_cast<T*>(pObject);
    // CSingleton<T> is a friend of the types it hands out, so it builds and frees them.
    return static_cast<T*>(Build(slot, &CSingleton<T>::MakeIn, &CSingleton<T>::Free));
}

} // namespace Vantic

#include "module/Public/Singleton.h"
