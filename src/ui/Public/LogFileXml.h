#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QXmlStreamAttributes;
class QXmlStreamWriter;

// The XML of the log files the client writes (its own log and a device's log) and the log
// viewer reads back.
//
// XML 1.0 cannot hold every character a device or a user may put into a text: control
// characters, unpaired surrogates, U+FFFE and U+FFFF (and a CR comes back as a line feed).
// A text element holding one is written with the attribute Escaped="1" and its text
// escaped: "\\" stands for a backslash and "\uXXXX" for the UTF-16 unit XXXX (hexadecimal).
// Every other text element is written as it is, as older files are.

enum LogFileResult
{
    LOG_FILE_OPEN_FAILED = 0,
    LOG_FILE_WRITTEN = 1,
    LOG_FILE_WRITE_FAILED = 2,
};

// Writes a log file: the XML declaration, the root "LogTypes" and in it one element per name
// of types; the one at rowsType holds "Logs" with one "Log" per row when there are rows, the
// others stay empty. writeRow writes the children of the row's "Log". The file goes through a
// save file, so a failed write leaves an earlier file as it was.
LogFileResult WriteLogFile(const QString& path, const QStringList& types, int rowsType,
                           int rowCount,
                           const std::function<void(QXmlStreamWriter& writer, int row)>& writeRow);

// A text element of a log row, with start and end tag also for an empty text.
void WriteLogText(QXmlStreamWriter& writer, const QString& name, const QString& text);

// The text of a text element as WriteLogText wrote it, from the element's attributes and its
// whole character data.
QString ReadLogText(const QXmlStreamAttributes& attributes, const QString& text);
