// Threads of the portable runtime.
#pragma once

#include "zrt/ZRT_Types.h"

typedef unsigned int (*ZRT_ThreadProc)(void* arg);

// Starts proc(arg) on a new thread. stackSizeBytes 0 takes the system default;
// priority, flags and reserved are accepted for compatibility and not used.
// Returns a handle to wait for, or nullptr on failure.
ZRT_HANDLE ZRT_Thread_Create(ZRT_ThreadProc proc, void* arg, unsigned int stackSizeBytes,
                             int priority, int flags, void* reserved);
// Waits without time-out until the thread has ended and releases the handle.
// Returns 0, or -1 for a null handle or when the calling thread is the thread itself.
int ZRT_Thread_Wait(ZRT_HANDLE thread);
// Lets the thread's resources go when it ends, without waiting for it; releases the handle.
int ZRT_Thread_Detach(ZRT_HANDLE thread);
// A small process-unique number of the calling thread (never 0).
uint32_t ZRT_Thread_GetSelfId();
// Ends the calling thread. Call only from a runtime thread, outside any try block.
void ZRT_Thread_Exit(unsigned int exitCode);
