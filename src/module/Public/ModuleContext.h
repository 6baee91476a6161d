#pragma once

#include "module/Public/Noncopyable.h"
#include "module/Public/ServiceStore.h"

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
    // How many objects the shared context holds now (tests show they built their own).
    static size_t ProcessObjectCount();

    // The context's T, built on first use.
    template <class T>
    T* Get();
    // The context's T, or nullptr when nothing asked for it yet.
    template <class T>
    T* Find() const
    {
        return static_cast<T*>(m_store.Find(ServiceDetail::SlotOf<CModuleContext, T>()));
    }

    tagServerPorts GetServerPorts() const;
    void SetServerPorts(const tagServerPorts& ports);

private:
    struct ProcessTag
    {
    };
    explicit CModuleContext(ProcessTag);
    static CModuleContext& ProcessContext();
    void* Build(int slot, void* (*make)(CModuleContext&), CServiceStore::Deleter destroy);

    static constexpr int kMaxSlots = 128;
    CServiceStore m_store{"module", kMaxSlots};
    mutable std::mutex m_settingsLock;
    tagServerPorts m_serverPorts;
    CModuleContext* m_pPrevious = nullptr; // not owned
    bool m_bProcess = false;
};

template <class T>
T* CModuleContext::Get()
{
    const int slot = ServiceDetail::SlotOf<CModuleContext, T>();
    if (void* pObject = m_store.Find(slot))
        return static_cast<T*>(pObject);
    // CSingleton<T> is a friend of the types it hands out, so it builds and frees them.
    return static_cast<T*>(Build(slot, &CSingleton<T>::MakeIn, &CSingleton<T>::Free));
}

} // namespace Vantic

#include "module/Public/Singleton.h"
