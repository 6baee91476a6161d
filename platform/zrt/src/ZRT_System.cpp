#include "zrt/ZRT_System.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int ZRT_GetSystemTimes(ZRT_CpuTimes* pTimes)
{
    if (pTimes == nullptr)
        return -1;
    FILE* pFile = std::fopen("/proc/stat", "r");
    if (pFile == nullptr)
        return -1;
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, ioWait = 0, irq = 0,
                       softIrq = 0, steal = 0;
    const int fields = std::fscanf(pFile, "cpu %llu %llu %llu %llu %llu %llu %llu %llu",
                                   &user, &nice, &system, &idle, &ioWait, &irq, &softIrq,
                                   &steal);
    std::fclose(pFile);
    if (fields < 4)
        return -1;
    pTimes->idle = idle + ioWait;
    pTimes->kernel = system + irq + softIrq + steal;
    pTimes->user = user + nice;
    return 0;
}

int ZRT_GetProcessMemory(ZRT_ProcessMemory* pMemory)
{
    if (pMemory == nullptr)
        return -1;
    *pMemory = ZRT_ProcessMemory();
    FILE* pFile = std::fopen("/proc/self/status", "r");
    if (pFile == nullptr)
        return -1;
    char line[256] = {};
    int found = 0;
    while (std::fgets(line, sizeof(line), pFile) != nullptr) {
        unsigned long long valueKb = 0;
        if (std::sscanf(line, "VmHWM: %llu kB", &valueKb) == 1) {
            pMemory->peakResidentBytes = valueKb * 1024;
            ++found;
        } else if (std::sscanf(line, "VmRSS: %llu kB", &valueKb) == 1) {
            pMemory->residentBytes = valueKb * 1024;
            ++found;
        } else if (std::sscanf(line, "VmPeak: %llu kB", &valueKb) == 1) {
            pMemory->peakVirtualBytes = valueKb * 1024;
        } else if (std::sscanf(line, "VmSize: %llu kB", &valueKb) == 1) {
            pMemory->virtualBytes = valueKb * 1024;
        } else if (std::sscanf(line, "VmSwap: %llu kB", &valueKb) == 1) {
            pMemory->swapBytes = valueKb * 1024;
        }
    }
    std::fclose(pFile);

    // Field 12 of /proc/self/stat: major faults; field 10 minor faults.
    pFile = std::fopen("/proc/self/stat", "r");
    if (pFile != nullptr) {
        char stat[1024] = {};
        if (std::fgets(stat, sizeof(stat), pFile) != nullptr) {
            const char* pAfterName = std::strrchr(stat, ')');
            unsigned long long minorFaults = 0, majorFaults = 0;
            if (pAfterName != nullptr
                && std::sscanf(pAfterName + 1, " %*c %*d %*d %*d %*d %*d %*u %llu %*u %llu",
                               &minorFaults, &majorFaults) == 2) {
                pMemory->pageFaults = minorFaults + majorFaults;
            }
        }
        std::fclose(pFile);
    }
    return found == 2 ? 0 : -1;
}

int ZRT_GetLastError()
{
    return errno;
}
