#pragma once

namespace Vantic {

// Starts the device libraries and every module manager once per process, in a
// fixed order; raises CError when a library or a manager's load fails.
void InitModule(int logLevel);
// Takes them down in the reverse order; nothing when the module is not started.
void FiniModule();
bool IsModuleStarted();
// The device library's connection time-out for a NetworkPerformance value; -1
// leaves the library's own default.
int GetConnectTimeoutMs(int networkPerformance);

} // namespace Vantic
