// Process and processor figures.
#pragma once

#include "zrt/ZRT_Types.h"

struct ZRT_CpuTimes
{
    uint64_t idle = 0;
    uint64_t kernel = 0;  // system time, idle not included
    uint64_t user = 0;
};
// Processor times of the whole machine since boot, in clock ticks; 0 or -1.
int ZRT_GetSystemTimes(ZRT_CpuTimes* pTimes);

struct ZRT_ProcessMemory
{
    uint64_t pageFaults = 0;
    uint64_t peakResidentBytes = 0;
    uint64_t residentBytes = 0;
    uint64_t peakVirtualBytes = 0;
    uint64_t virtualBytes = 0;
    uint64_t swapBytes = 0;
};
// The calling process's memory counters from /proc/self; 0 or -1.
int ZRT_GetProcessMemory(ZRT_ProcessMemory* pMemory);
// errno of the calling thread.
int ZRT_GetLastError();
