#pragma once

// The UI context: the UI services of one run of the client (models, pages, the live
// view, the notices, the keyboard, languages, error texts, PTZ panels) and, through
// ModuleContext() and Module<T>(), the module managers of the same run. A page, dialog,
// window or model takes `CUiContext& context` in its constructor, keeps it as
// `CUiContext& m_context; // not owned`, reaches services as `m_context.Models()` or
// `m_context.Module<Vantic::CUserMgr>()`, and hands the same context to what it builds.
// The client builds its context in src/main (building order, wiring) and drops it before
// the application object. A test builds its own: `VanticTest::CTestContexts contexts;`
// (tests/support/TestContexts.h) makes a fresh module and UI context current for the test
// and takes them down, newest object first, when it goes; `contexts.Ui()` is the context.
// The services' GetInstance() forward to the current context for code not converted yet.

#include "module/Public/ModuleContext.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Singleton.h"

#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

class CBusinessInterfaceMgr;
class CErrorTextMgr;
class CKeyboardMgr;
class CKeyboardWndSelection;
class CMainViewContainer;
class CModelMgr;
class CPageMgr;
class CPTZMgr;
class ClientLanguageMgr;
class CUiContext;
class IScheduleTemplateStore;

namespace UiContextDetail {

// A dense number per service type, the same in every UI context.
int NextSlot();
template <class T>
int SlotOf()
{
    static const int s_slot = NextSlot();
    return s_slot;
}

// A service that needs collaborators says how it is built in a context with
// `static T* Create(CUiContext&)`; others are default-built.
template <class T, class = void>
struct HasCreate : std::false_type
{
};
template <class T>
struct HasCreate<T, std::void_t<decltype(T::Create(std::declval<CUiContext&>()))>>
    : std::true_type
{
};

} // namespace UiContextDetail

// Owns the UI services. Each is built on first use (or when its owner builds it at its
// step of the start-up) and destroyed in the reverse order of building when the context
// goes. GUI thread only, except Business(), which any thread may read. Services keep a
// private constructor and name `friend class CUiContext;`.
class CUiContext : private Vantic::CNoncopyable
{
public:
    // Becomes the current UI context until destroyed; module is not owned and outlives it.
    explicit CUiContext(Vantic::CModuleContext& module);
    // Destroys what it owns, newest first, and makes the previous context current.
    virtual ~CUiContext();

    // The newest UI context that lives; without one, the UI context of the current module
    // context, whose services go with that module context (code and tests that build no
    // UI context of their own).
    static CUiContext& Current();
    // The newest UI context that lives, nullptr when none does (no fallback).
    static CUiContext* Live();

    Vantic::CModuleContext& ModuleContext() const;
    // A module manager of this run: `Module<Vantic::CUserMgr>()`.
    template <class T>
    T* Module() const
    {
        return ModuleContext().template Get<T>();
    }

    // The services, built on first use; never null. Each is defined beside its service,
    // so a library that calls one links that service's library anyway.
    CModelMgr* Models();
    CPageMgr* Pages();
    CMainViewContainer* MainViews();
    CKeyboardMgr* Keyboard();
    CKeyboardWndSelection* KeyboardWindow();
    ClientLanguageMgr* Languages();
    CErrorTextMgr* ErrorTexts();
    CPTZMgr* PTZPanels();
    // The notices and messages: null until the start-up (or a test) has built it with
    // Get<CBusinessInterfaceMgr>(), since it belongs to the GUI thread. Any thread.
    CBusinessInterfaceMgr* Business() const { return Find<CBusinessInterfaceMgr>(); }

    // The schedule editor's stored templates: null until the module start has registered
    // them (src/main), or a test its own. Not owned; the registrant clears it first.
    IScheduleTemplateStore* ScheduleTemplates() const { return m_pScheduleTemplates; }
    void SetScheduleTemplates(IScheduleTemplateStore* pStore) { m_pScheduleTemplates = pStore; }

    // The context's T, built on first use (where T is a complete type).
    template <class T>
    T* Get();
    // The context's T, or nullptr when nothing built it yet.
    template <class T>
    T* Find() const
    {
        return static_cast<T*>(m_slots[Slot<T>()].load(std::memory_order_acquire));
    }

protected:
    struct FallbackTag
    {
    };
    // Never current by itself: Current() falls back on it when no UI context lives.
    CUiContext(Vantic::CModuleContext& module, FallbackTag);

private:
    // False when nothing is left.
    bool DestroyNewest();

    static constexpr int kMaxSlots = 32;
    using Maker = void* (*)(CUiContext&);
    using Deleter = void (*)(void*);

    template <class T>
    static int Slot();
    template <class T>
    static void* Make(CUiContext& context);
    template <class T>
    static void Free(void* pObject);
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
    Vantic::CModuleContext* m_pModule = nullptr; // not owned
    CUiContext* m_pPrevious = nullptr;           // not owned
    bool m_bCurrent = false;                     // made itself current when built
    IScheduleTemplateStore* m_pScheduleTemplates = nullptr; // not owned
};

template <class T>
int CUiContext::Slot()
{
    const int slot = UiContextDetail::SlotOf<T>();
    // More kinds of service than slots is a build-time mistake, not a run-time state.
    if (slot >= kMaxSlots)
        std::terminate();
    return slot;
}

template <class T>
void* CUiContext::Make(CUiContext& context)
{
    if constexpr (UiContextDetail::HasCreate<T>::value)
        return T::Create(context);
    else
        return new T();
}

template <class T>
void CUiContext::Free(void* pObject)
{
    delete static_cast<T*>(pObject);
}

template <class T>
T* CUiContext::Get()
{
    const int slot = Slot<T>();
    if (void* pObject = m_slots[slot].load(std::memory_order_acquire))
        return static_cast<T*>(pObject);
    return static_cast<T*>(Build(slot, &CUiContext::Make<T>, &CUiContext::Free<T>));
}
