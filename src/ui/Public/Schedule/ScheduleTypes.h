#pragma once

#include <QTime>

#include <cstdint>
#include <map>
#include <vector>

// One segment of one day of a week schedule.
class ScheduleSegment
{
public:
    ScheduleSegment() = default;
    ScheduleSegment(const QTime& start, const QTime& end, int type)
        : m_start(start), m_end(end), m_type(type)
    {
    }
    ~ScheduleSegment() = default;

    QTime GetStartTime() const { return m_start; }
    QTime GetEndTime() const { return m_end; }
    int GetType() const { return m_type; }

private:
    QTime m_start;
    QTime m_end;
    int m_type = 0;
};

// Day index (0 Monday ... 6 Sunday, 7 Holiday) to the day's segments.
using ScheduleMap = std::map<int, std::vector<ScheduleSegment>>;

// One stored span of a template day: seconds since 1970 on the reference day.
struct tagScheduleTimeSpan
{
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    int32_t RecordType = 0;
};
