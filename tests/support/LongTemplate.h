// A stored template longer than an IP camera's day, and a device schedule holding its first
// four segments: a page that names an IP camera's schedule with the four-segment limit shows
// the template's name, one that forgets the limit shows "Custom".
#pragma once

#include "ui/Public/Schedule/ScheduleGrid.h"
#include "ui/Public/Schedule/ScheduleTemplateStore.h"

#include <QTime>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace VanticTest {

// Six half hours from 08:00 on Monday, nothing on the other days (the holiday too).
inline bool StoreLongMondayTemplate(IScheduleTemplateStore& store, int index, int type)
{
    IScheduleTemplate* pTemplate = store.GetTemplate(index);
    if (pTemplate == nullptr)
        return false;
    std::vector<tagScheduleTimeSpan> monday;
    for (int i = 0; i < 6; ++i)
        monday.push_back(ScheduleGrid::SegmentToSpan(
            ScheduleSegment(QTime(8 + i, 0), QTime(8 + i, 30), type)));
    bool stored = pTemplate->SetDay(monday, 0);
    for (int day = 1; day < 8; ++day)
        stored = pTemplate->SetDay({}, day) && stored;
    return stored;
}

// The template's first four segments as a device's week holds them (seven days of
// dayBytes, each segment starting with start hour, start minute, end hour, end minute);
// every other segment cleared. fill writes the rest of a segment (its type) when not null.
template <class Fill>
void WriteFourOfTheLongMonday(std::uint8_t* week, std::size_t dayBytes, std::size_t segmentBytes,
                              Fill fill)
{
    std::memset(week, 0, dayBytes * 7);
    for (int i = 0; i < 4; ++i) {
        std::uint8_t* at = week + segmentBytes * std::size_t(i);
        at[0] = std::uint8_t(8 + i);
        at[1] = 0;
        at[2] = std::uint8_t(8 + i);
        at[3] = 30;
        fill(at);
    }
}

inline void WriteFourOfTheLongMonday(std::uint8_t* week, std::size_t dayBytes,
                                     std::size_t segmentBytes)
{
    WriteFourOfTheLongMonday(week, dayBytes, segmentBytes, [](std::uint8_t*) {});
}

} // namespace VanticTest
