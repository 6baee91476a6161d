/*
 * Searches the stored templates for one that equals a given week. FindTemplate walks a range of
 * indexes and compares day by day through ScheduleDayMatches, which compares spans by position, so
 * both lists need the same order.
 */
#include "ui/Public/Schedule/ScheduleTemplateStore.h"

#include <QDateTime>

namespace {

QTime LocalTimeOfDay(int64_t seconds)
{
    if (seconds < 0)
        return QTime(0, 0);
    return QDateTime::fromSecsSinceEpoch(seconds).time();
}

// Compares local times of day, so spans recorded on different dates can still be equal.
bool SpansEqual(const tagScheduleTimeSpan& a, const tagScheduleTimeSpan& b)
{
    return LocalTimeOfDay(a.BeginTime) == LocalTimeOfDay(b.BeginTime)
           && LocalTimeOfDay(a.EndTime) == LocalTimeOfDay(b.EndTime)
           && a.RecordType == b.RecordType;
}
} // namespace

bool ScheduleDayMatches(const std::vector<tagScheduleTimeSpan>& given,
                        const std::vector<tagScheduleTimeSpan>& stored, int maxSegments)
{
    if (maxSegments <= 0) {
        if (given.size() != stored.size())
            return false;
        for (size_t i = 0; i < given.size(); ++i) {
            if (!SpansEqual(given[i], stored[i]))
                return false;
        }
        return true;
    }
    // With a limit of 4 and six stored spans, the first four have to match and further given ones
    // are ignored.
    const size_t compared = std::min(stored.size(), size_t(maxSegments));
    if (given.size() < compared)
        return false;
    for (size_t i = 0; i < compared; ++i) {
        if (!SpansEqual(given[i], stored[i]))
            return false;
    }
    // The stored day fits within the limit here, so an additional given span is a real difference:
    // two stored and three given do not match.
    if (stored.size() < size_t(maxSegments) && given.size() > stored.size())
        return false;
    return true;
}

int IScheduleTemplateStore::FindTemplate(const std::vector<std::vector<tagScheduleTimeSpan>>& days,
                                         unsigned first, int count, int maxSegments)
{
    // A week has 7 days, or 8 with the holiday.
    if (days.size() != 7 && days.size() != 8)
        return -1;
    // Keeps the search inside the store: first 55 with count 11 ends at 66.
    const int last = std::min(int(first) + count, kTemplateCount);
    for (int index = int(first); index < last; ++index) {
        IScheduleTemplate* stored = GetTemplate(index);
        if (stored == nullptr)
            continue;
        bool matches = true;
        for (size_t day = 0; day < days.size() && matches; ++day) {
            std::vector<tagScheduleTimeSpan> spans;
            stored->GetDay(spans, int(day));
            matches = ScheduleDayMatches(days[day], spans, maxSegments);
        }
        if (matches)
            return index;
    }
    return -1;
}
