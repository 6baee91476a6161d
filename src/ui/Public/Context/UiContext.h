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
// The services' GetInstance() forward to the current context; only tests and benchmarks call them.

#include "module/Public/ModuleContext.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/ServiceStore.h"
#include "module/Public/Singleton.h"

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
        return static_cast<T*>(m_store.Find(Vantic::ServiceDetail::SlotOf<CUiContext, T>()));
    }

protected:
    struct FallbackTag
    {
    };
    // Never current by itself: Current() falls back on it when no UI context lives.
    CUiContext(Vantic::CModuleContext& module, FallbackTag);

private:
    template <class T>
    static void Free(void* pObject)
    {
        delete static_cast<T*>(pObject);
    }

    static constexpr int kMaxSlots = 32;
    Vantic::CServiceStore m_store{"UI", kMaxSlots};
    Vantic::CModuleContext* m_pModule = nullptr; // not owned
    CUiContext* m_pPrevious = nullptr;           // not owned
    bool m_bCurrent = false;                     // made itself current when built
    IScheduleTemplateStore* m_pScheduleTemplates = nullptr; // not owned
};

template <class T>
T* CUiContext::Get()
{
    const int slot = Vantic::ServiceDetail::SlotOf<CUiContext, T>();
    if (void* pObject = m_store.Find(slot))
        return static_cast<T*>(pObject);
    return static_cast<T*>(m_store.Build(
        slot,
        [this]() -> void* {
            if constexpr (Vantic::ServiceDetail::HasCreate<T, CUiContext>::value)
                return T::Create(*this);
            else
                return new T();
        },
        &CUiContext::Free<T>));
}
