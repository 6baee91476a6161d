#pragma once

#include "ui/LocalLog/LogFileRow.h"

#include <QString>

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
    // A parse error leaves no row; the text says where.
    QString parseError;
    std::vector<tagLogFileRow> rows;
};

// Reads a client-log file (root "LogTypes" with "AlarmLog", "OperationLog", "SystemLog")
// or a device-log file ("RemoteLog"): the first of those names met decides. A client row
// keeps its icon only when it is one of the client's own action icons; its keys name
// records of the local database only.
tagLogFileContent ReadLogFile(const QString& path);
