// Sleep and clocks.
#pragma once

#include "zrt/ZRT_Types.h"

void ZRT_Sleep(unsigned int sleepMs);
// Milliseconds of a monotonic clock (does not jump with the wall clock).
uint64_t ZRT_GetTickCount();

struct ZRT_LocalTime
{
    unsigned int year = 0;
    unsigned int month = 0;
    unsigned int day = 0;
    unsigned int hour = 0;
    unsigned int minute = 0;
    unsigned int second = 0;
    unsigned int millisecond = 0;
};
// The wall clock in local time.
void ZRT_GetLocalTime(ZRT_LocalTime* pTime);
