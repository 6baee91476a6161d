#pragma once

#include "module/Public/ModuleContext.h"

#include <atomic>
#include <memory>

namespace Vantic {

// Starts the device libraries and every module manager of the current module
// context once, in a fixed order; raises CError when a library or a manager's load
// fails.
void InitModule(int logLevel);
// Takes them down in the reverse order; nothing when the module is not started.
// A context other than the process's own does it by itself when it goes.
void FiniModule();
bool IsModuleStarted();
// Builds the managers of a context in the start's order without starting them, so
// that the context destroys them in the reverse order.
void BuildModuleManagers(CModuleContext& context);
// The device library's connection time-out for a NetworkPerformance value; -1
// leaves the library's own default.
int GetConnectTimeoutMs(int networkPerformance);
// Hands the connection time-out of a NetworkPerformance value to the device library
// (the local settings, after a change); the time-out set, or -1 when the value has none.
int ApplyConnectTimeout(int networkPerformance);

// Whether the module of a context is started, and its finish.
class CModuleRun
{
public:
    static std::unique_ptr<CModuleRun> Create(CModuleContext& context);
    explicit CModuleRun(CModuleContext& context);
    ~CModuleRun();
    CModuleRun(const CModuleRun&) = delete;
    CModuleRun& operator=(const CModuleRun&) = delete;

    bool IsStarted() const { return m_bStarted.load(); }
    void SetStarted(bool bStarted) { m_bStarted.store(bStarted); }
    // Finishes the managers and libraries once after a start.
    void Finish();

private:
    CModuleContext& m_context; // not owned; owns this
    std::atomic<bool> m_bStarted{false};
};

} // namespace Vantic
