#pragma once

#include <Qt>

// Data roles of the alarm table, read by the panel and the alarm preview.
namespace AlarmRole {
enum : int {
    FilterKey = 33,        // "Filter" and the type in three digits, on the content cell
    ButtonCell = 134,      // the cell shows a button
    DeviceLSH = 139,       // on the preview cell
    ChannelLSH = 140,      // -1 for a device-level alarm
    PictureLSH = 147,      // on the picture cell of video-analysis alarms
    EditorMaxBytes = 153,
    AlarmId = 232,
    AlarmTime = 233,       // seconds since 1970, qint64
    SourceKind = 234,      // on the preview cell
    IdSortKey = 234,       // on the ID cell
    Detail = 235,
    TypeName = 236,
    IsStart = 242,
    AlarmType = 332,
};
} // namespace AlarmRole

// Columns of the alarm table.
enum AlarmColumn {
    ALARM_COL_ID = 0,
    ALARM_COL_TIME,
    ALARM_COL_SOURCE,
    ALARM_COL_DETAIL,
    ALARM_COL_CONTENT,
    ALARM_COL_PREVIEW,
    ALARM_COL_EMAIL,
    ALARM_COL_TVWALL,
    ALARM_COL_PICTURE,
    ALARM_COL_NOTATION,
    ALARM_COL_COUNT
};
