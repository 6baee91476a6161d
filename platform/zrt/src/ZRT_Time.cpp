#include "zrt/ZRT_Time.h"

#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <thread>

void ZRT_Sleep(unsigned int sleepMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
}

uint64_t ZRT_GetTickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void ZRT_GetLocalTime(ZRT_LocalTime* pTime)
{
    if (pTime == nullptr)
        return;
    timeval now{};
    gettimeofday(&now, nullptr);
    const time_t seconds = now.tv_sec;
    tm local{};
    localtime_r(&seconds, &local);
    pTime->year = static_cast<unsigned int>(local.tm_year + 1900);
    pTime->month = static_cast<unsigned int>(local.tm_mon + 1);
    pTime->day = static_cast<unsigned int>(local.tm_mday);
    pTime->hour = static_cast<unsigned int>(local.tm_hour);
    pTime->minute = static_cast<unsigned int>(local.tm_min);
    pTime->second = static_cast<unsigned int>(local.tm_sec);
    pTime->millisecond = static_cast<unsigned int>(now.tv_usec / 1000);
}
