#pragma once

#include "ui/Public/Schedule/ScheduleTypes.h"

#include <string>
#include <vector>

// What the schedule editor needs of the record-schedule manager: the 66
// stored templates (six blocks of 11). CRecordScheduleStore implements it over
// the manager and the start-up registers it with the UI context, whose owners hand
// it to the editors they open.
class IScheduleTemplate
{
public:
    virtual ~IScheduleTemplate() = default;
    virtual std::string GetName() const = 0;
    // Stores a changed name; the name reaches the database as a bound value.
    // False when the write failed, which keeps the old name.
    virtual bool SetName(const std::string& name) = 0;
    virtual void GetDay(std::vector<tagScheduleTimeSpan>& spans, int day) const = 0;
    // Replaces one day's spans (in one transaction in the database); false
    // when the write failed, which leaves the day as it was.
    virtual bool SetDay(const std::vector<tagScheduleTimeSpan>& spans, int day) = 0;
};

class IScheduleTemplateStore
{
public:
    static constexpr int kTemplateCount = 66;

    virtual ~IScheduleTemplateStore() = default;
    // The template at index 0..65, or null.
    virtual IScheduleTemplate* GetTemplate(int index) = 0;
    // The first index from first to min(first + count, 66) - 1 whose template
    // matches days, else -1 (the matching rules of the record-schedule manager).
    virtual int FindTemplate(const std::vector<std::vector<tagScheduleTimeSpan>>& days,
                             unsigned first, int count, int maxSegments);
};

// The matching rule of one day: see IScheduleTemplateStore::FindTemplate.
bool ScheduleDayMatches(const std::vector<tagScheduleTimeSpan>& given,
                        const std::vector<tagScheduleTimeSpan>& stored, int maxSegments);
