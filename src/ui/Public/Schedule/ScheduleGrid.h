#pragma once

#include "ui/Public/Schedule/ScheduleTypes.h"

#include <QColor>
#include <QString>

// The pixel grid of a day row, the recording types' colours, cursors and
// stored codes, and conversions between segments and stored spans.
namespace ScheduleGrid {

constexpr int kSceneWidth = 576;
constexpr int kSceneHeight = 14;

int TimeToX(const QTime& time, double sceneWidth);
QTime XToTime(int x, int sceneWidth);

QColor TypeColor(int type);
QString TypeCursorImage(int type);
bool TypeCursorCentred(int type);
int TypeToRecordCode(int type);
int RecordCodeToType(int code);

tagScheduleTimeSpan SegmentToSpan(const ScheduleSegment& segment);
ScheduleSegment SpanToSegment(const tagScheduleTimeSpan& span);
// Spans per day in key order, skipping empty segments (start == end).
std::vector<std::vector<tagScheduleTimeSpan>> ScheduleToSpans(const ScheduleMap& schedule);

} // namespace ScheduleGrid
