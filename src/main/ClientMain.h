#pragma once

// The whole run of the client in this process: the diagnostic log, the module and UI
// contexts, the application object, the run, and the shut-down in reverse order. Returns
// the process's exit code. Everything it built is gone when it returns, so it may run again.
int RunClientProcess(int argc, char** argv);
