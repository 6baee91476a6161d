#include "ui/LocalLog/LogFileReader.h"

#include "ui/LocalLog/LocalLogServices.h"

#include "module/Log/Log.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

const char* const kClientColumns[] = {"ID",         "OperationTime", "Contents", "UserName",
                                      "ServerName", "ChannelName",   "Action",   "Notation"};
const char* const kDeviceColumns[] = {"ID",             "OperationTime",   "MajorType",
                                      "MinorType",      "RemoteOperator",  "LocalOperator",
                                      "RemoteHostAddress", "ChannelName", "Description"};

bool IsClientType(QStringView name)
{
    return name == u"AlarmLog" || name == u"OperationLog" || name == u"SystemLog";
}

// A file names its icon; only the client's own two are taken.
QString KnownIcon(const QString& path)
{
    if (path == QLatin1String(kClipIconPath) || path == QLatin1String(":images/MenuBar/Video.png"))
        return QLatin1String(kClipIconPath);
    if (path == QLatin1String(kSnapshotIconPath)
        || path == QLatin1String(":/images/MainView/Preview/snapshot.png"))
        return QLatin1String(kSnapshotIconPath);
    return QString();
}

// A key as signed decimal text; anything else is no key.
QString KeyText(QStringView text)
{
    bool ok = false;
    const int key = text.toInt(&ok);
    return ok ? QString::number(key) : QStringLiteral("-1");
}

tagLogFileRow ReadRow(QXmlStreamReader& reader, bool client)
{
    tagLogFileRow row;
    const int columns = client ? LOG_COLUMN_COUNT : 9;
    const char* const* names = client ? kClientColumns : kDeviceColumns;
    for (int i = 0; i < columns; ++i)
        row.texts.append(QString());
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        int column = -1;
        for (int i = 0; i < columns; ++i) {
            if (name == QLatin1String(names[i]))
                column = i;
        }
        if (client && column == LOG_COLUMN_ACTION) {
            const QXmlStreamAttributes attributes = reader.attributes();
            row.pixmap = KnownIcon(attributes.value(QStringLiteral("Pixmap")).toString());
            if (!row.pixmap.isEmpty()) {
                row.clipKey = KeyText(attributes.value(QStringLiteral("ClipFileLsh")));
                row.snapshotKey = KeyText(attributes.value(QStringLiteral("CaptureLsh")));
            }
            reader.skipCurrentElement();
        } else if (column >= 0) {
            row.texts[column] = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            reader.skipCurrentElement();
        }
    }
    return row;
}

} // namespace

tagLogFileContent ReadLogFile(const QString& path)
{
    tagLogFileContent content;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        VANTIC_LOG(Vantic::LOG_LEVEL_DBG, "[kd][LoadLogFile]No file to read...");
        return content;
    }
    content.kind = tagLogFileContent::KIND_UNKNOWN;
    QXmlStreamReader reader(&file);
    // The first name that tells the kind decides.
    while (!reader.atEnd() && content.kind == tagLogFileContent::KIND_UNKNOWN) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"RemoteLog")
            content.kind = tagLogFileContent::KIND_DEVICE;
        else if (IsClientType(reader.name()))
            content.kind = tagLogFileContent::KIND_CLIENT;
    }
    if (content.kind == tagLogFileContent::KIND_UNKNOWN)
        return content;

    // Now the whole file: a parse error anywhere leaves no row.
    file.seek(0);
    reader.clear();
    reader.setDevice(&file);
    const bool client = content.kind == tagLogFileContent::KIND_CLIENT;
    QString parent;
    QStringList openElements;
    bool rowsRead = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            openElements.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        if (name == QLatin1String("Logs") && !rowsRead && !openElements.isEmpty()
            && (client ? IsClientType(openElements.last()) : openElements.last() == QLatin1String("RemoteLog"))) {
            content.alarmRows = client && openElements.last() == QLatin1String("AlarmLog");
            while (reader.readNextStartElement()) {
                if (reader.name() == u"Log")
                    content.rows.push_back(ReadRow(reader, client));
                else
                    reader.skipCurrentElement();
            }
            // The end of "Logs" was read with the rows.
            rowsRead = true;
            continue;
        }
        openElements.append(name);
    }
    if (reader.hasError()) {
        content.parseError = QStringLiteral("Error: setContent error at line %1, Column %2: %3")
                                 .arg(reader.lineNumber())
                                 .arg(reader.columnNumber())
                                 .arg(reader.errorString());
        VANTIC_LOG(Vantic::LOG_LEVEL_DBG, "[kd][LoadLogFile]%s", qUtf8Printable(content.parseError));
        content.rows.clear();
        content.alarmRows = false;
    }
    return content;
}
