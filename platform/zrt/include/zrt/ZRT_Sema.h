// Counting semaphores.
#pragma once

#include "zrt/ZRT_Types.h"

struct ZRT_SemaImpl;
typedef ZRT_SemaImpl* ZRT_Sema;

// Each returns 0 on success and -1 on failure.
int ZRT_SemCreate(ZRT_Sema* pSem, unsigned int initialCount);
int ZRT_SemDestroy(ZRT_Sema* pSem);
int ZRT_SemPost(ZRT_Sema* pSem);
// Waits without time-out.
int ZRT_SemWait(ZRT_Sema* pSem);
// Waits at most timeoutMs; -1 when the time ran out.
int ZRT_SemTimedWait(ZRT_Sema* pSem, unsigned int timeoutMs);
