/*
 * Converts between the pixels of a day row, times of day, recording types and the spans kept in
 * the store. On a row 576 pixels wide one pixel is 2.5 minutes. Segments end at the moment the
 * next one may start, while stored spans end one second earlier, and SegmentToSpan and
 * SpanToSegment translate between the two.
 */
#include "ui/Public/Schedule/ScheduleGrid.h"

#include "ui/Public/Schedule/ScheduleTimeItem.h"

#include <QDateTime>
#include <QtMath>

namespace ScheduleGrid {

// Ignores seconds: 09:00 gives 576 * 540 / 1440 = 216, and 23:59:59 gives 575.6, rounded to the
// right edge 576.
int TimeToX(const QTime& time, double sceneWidth)
{
    return qRound(sceneWidth * (60.0 * time.hour() + time.minute()) / 1440.0);
}

// Cuts to whole minutes: pixel 1 is 150 seconds and gives 00:02, which TimeToX rounds back to 1.
// The right edge gives 23:59:59, because a QTime cannot hold 24:00.
QTime XToTime(int x, int sceneWidth)
{
    if (sceneWidth <= 0)
        return QTime(0, 0);
    const int seconds = int((86400LL * x) / sceneWidth);
    if (seconds >= 86400)
        return QTime(23, 59, 59);
    return QTime(0, 0).addSecs(seconds - seconds % 60);
}

QColor TypeColor(int type)
{
    switch (type) {
    case ScheduleTimeItem::Continuous:
        return QColor(103, 121, 254);
    case ScheduleTimeItem::Event:
        return QColor(255, 0, 0);
    case ScheduleTimeItem::Command:
        return QColor(141, 239, 41);
    case ScheduleTimeItem::Motion:
        return QColor(243, 186, 112);
    case ScheduleTimeItem::Alarm:
        return QColor(187, 63, 72);
    case ScheduleTimeItem::EventCommand:
        return QColor(245, 150, 125);
    case ScheduleTimeItem::IPCOtherEvent:
        return QColor(170, 111, 254);
    default:
        return QColor(155, 190, 255);
    }
}

QString TypeCursorImage(int type)
{
    switch (type) {
    case ScheduleTimeItem::Continuous:
        return ":images/public/Schedule/Continuous.png";
    case ScheduleTimeItem::Event:
        return ":images/public/Schedule/Event.png";
    case ScheduleTimeItem::Command:
        return ":images/public/Schedule/Command.png";
    case ScheduleTimeItem::Motion:
        return ":images/public/Schedule/Motion.png";
    case ScheduleTimeItem::Alarm:
        return ":images/public/Schedule/Alarm.png";
    case ScheduleTimeItem::EventCommand:
        return ":images/public/Schedule/EventCommand.png";
    case ScheduleTimeItem::IPCOtherEvent:
        return ":images/public/Schedule/IPCOtherEvent.png";
    default:
        return ":images/public/Schedule/OtherEvent.png";
    }
}

bool TypeCursorCentred(int type)
{
    return type == ScheduleTimeItem::Motion || type == ScheduleTimeItem::Alarm;
}

// Types 1 to 8 become codes 0 to 7. An unknown type also becomes 0, so it reads back as type 1.
int TypeToRecordCode(int type)
{
    if (type >= 1 && type <= 8)
        return type - 1;
    if (type == ScheduleTimeItem::IPCOtherEvent)
        return 8;
    return 0;
}

int RecordCodeToType(int code)
{
    if (code >= 0 && code <= 7)
        return code + 1;
    if (code == 8)
        return ScheduleTimeItem::IPCOtherEvent;
    return 0;
}

namespace {
// Any fixed day would do, since SpanToSegment drops the date again.
const QDate kReferenceDay(2010, 1, 2);
}

tagScheduleTimeSpan SegmentToSpan(const ScheduleSegment& segment)
{
    tagScheduleTimeSpan span;
    span.BeginTime = QDateTime(kReferenceDay, segment.GetStartTime(), Qt::LocalTime)
                         .toSecsSinceEpoch();
    const QTime end = segment.GetEndTime();
    span.EndTime = QDateTime(kReferenceDay, end, Qt::LocalTime).toSecsSinceEpoch();
    // 08:00 to 10:00 is stored as 08:00:00 to 09:59:59. An end of 23:59:59 is already the last
    // second of the day and stays.
    if (!(end.hour() == 23 && end.minute() == 59))
        span.EndTime -= 1;
    span.RecordType = TypeToRecordCode(segment.GetType());
    return span;
}

ScheduleSegment SpanToSegment(const tagScheduleTimeSpan& span)
{
    const QTime start = QDateTime::fromSecsSinceEpoch(span.BeginTime).time();
    QTime end = QDateTime::fromSecsSinceEpoch(span.EndTime).time().addSecs(1);
    // Adding the second to 23:59:59 wraps to midnight, which would put the end before the start.
    if (end == QTime(0, 0))
        end = QTime(23, 59, 59);
    return ScheduleSegment(start, end, RecordCodeToType(span.RecordType));
}

// The position in the result is the day only if the map has an entry for each day, as GetSchedule
// makes sure. A day without segments still adds an empty list, so later days keep their place.
std::vector<std::vector<tagScheduleTimeSpan>> ScheduleToSpans(const ScheduleMap& schedule)
{
    std::vector<std::vector<tagScheduleTimeSpan>> days;
    for (const auto& day : schedule) {
        std::vector<tagScheduleTimeSpan> spans;
        for (const ScheduleSegment& segment : day.second) {
            if (segment.GetStartTime() != segment.GetEndTime())
                spans.push_back(SegmentToSpan(segment));
        }
        days.push_back(spans);
    }
    return days;
}

} // namespace ScheduleGrid
