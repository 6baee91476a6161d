#pragma once

#include "ui/LocalLog/LogFileRow.h"

#include <QString>

#include <functional>
#include <vector>

// What a log file holds, read without any widget (the viewer reads it off the GUI thread).
struct tagLogFileContent
{
    enum Kind
    {
        KIND_UNREADABLE, // the file could not be opened
        KIND_UNKNOWN,    // neither a client-log nor a device-log file
        KIND_CLIENT,     // rows of 8 columns
        KIND_DEVICE,     // rows of 9 columns
    };
    Kind kind = KIND_UNREADABLE;
    // Client-log rows that belong to the alarm log (the "Alarm Notation" column shows).
    bool alarmRows = false;
    // A file of a known kind that could not be read to its end (cut off, badly formed,
    // entities beyond the reader's bound, nested deeper than any log file): the text says
    // where, and the rows read are void.
    QString parseError;
    std::vector<tagLogFileRow> rows;
};

// Elements nested deeper than this make a file unreadable; a log file has five levels.
constexpr int kMaxLogFileDepth = 64;

// Reads a client-log file (root "LogTypes" with "AlarmLog", "OperationLog", "SystemLog")
// or a device-log file ("RemoteLog"): the first of those names met decides. A client row
// keeps its icon only when it is one of the client's own action icons; its keys name
// records of the local database only.
tagLogFileContent ReadLogFile(const QString& path);
// The same, handing each row to onRow as it is read instead of keeping it (a big file is
// then held once, by what onRow builds); the content's rows stay empty. After a parse error
// the rows handed on are void.
tagLogFileContent ReadLogFile(const QString& path,
                              const std::function<void(tagLogFileRow&& row)>& onRow);
