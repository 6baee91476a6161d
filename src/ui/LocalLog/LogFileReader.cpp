#include "ui/LocalLog/LogFileReader.h"

#include "ui/LocalLog/LocalLogServices.h"
#include "ui/Public/LogFileXml.h"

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

// The reader's tokens with the depth of the element they stand in; a file nested deeper
// than any log file is refused as an error, wherever the nesting is.
class CBoundedReader
{
public:
    explicit CBoundedReader(QXmlStreamReader& reader)
        : m_reader(reader)
    {
    }
    QXmlStreamReader& Reader() { return m_reader; }
    bool AtEnd() const { return m_reader.atEnd(); }

    QXmlStreamReader::TokenType Next()
    {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++m_nDepth > kMaxLogFileDepth) {
            m_reader.raiseError(QStringLiteral("Elements nested deeper than %1 levels")
                                    .arg(kMaxLogFileDepth));
        } else if (token == QXmlStreamReader::EndElement) {
            --m_nDepth;
        }
        return m_reader.hasError() ? QXmlStreamReader::Invalid : token;
    }
    // The next child of the current element; false at its end (or an error).
    bool NextStartElement()
    {
        while (!m_reader.atEnd()) {
            const QXmlStreamReader::TokenType token = Next();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid)
                return false;
        }
        return false;
    }
    // Past the end of the current element.
    void SkipElement() { ReadElement(nullptr); }
    // The text of the current element and of its children, read to its end.
    QString ElementText()
    {
        QString text;
        ReadElement(&text);
        return text;
    }

private:
    void ReadElement(QString* pText)
    {
        const int level = m_nDepth;
        while (!m_reader.atEnd()) {
            const QXmlStreamReader::TokenType token = Next();
            if (token == QXmlStreamReader::Invalid
                || (token == QXmlStreamReader::EndElement && m_nDepth < level))
                return;
            if (pText != nullptr
                && (token == QXmlStreamReader::Characters
                    || token == QXmlStreamReader::EntityReference))
                pText->append(m_reader.text());
        }
    }

    QXmlStreamReader& m_reader;
    int m_nDepth = 0;
};

tagLogFileRow ReadRow(CBoundedReader& reader, bool client)
{
    tagLogFileRow row;
    const int columns = client ? LOG_COLUMN_COUNT : 9;
    const char* const* names = client ? kClientColumns : kDeviceColumns;
    for (int i = 0; i < columns; ++i)
        row.texts.append(QString());
    while (reader.NextStartElement()) {
        const QStringView name = reader.Reader().name();
        int column = -1;
        for (int i = 0; i < columns; ++i) {
            if (name == QLatin1String(names[i]))
                column = i;
        }
        if (client && column == LOG_COLUMN_ACTION) {
            const QXmlStreamAttributes attributes = reader.Reader().attributes();
            row.pixmap = KnownIcon(attributes.value(QStringLiteral("Pixmap")).toString());
            if (!row.pixmap.isEmpty()) {
                row.clipKey = KeyText(attributes.value(QStringLiteral("ClipFileLsh")));
                row.snapshotKey = KeyText(attributes.value(QStringLiteral("CaptureLsh")));
            }
            reader.SkipElement();
        } else if (column >= 0) {
            const QXmlStreamAttributes attributes = reader.Reader().attributes();
            row.texts[column] = ReadLogText(attributes, reader.ElementText());
        } else {
            reader.SkipElement();
        }
    }
    return row;
}

} // namespace

tagLogFileContent ReadLogFile(const QString& path)
{
    std::vector<tagLogFileRow> rows;
    tagLogFileContent content =
        ReadLogFile(path, [&rows](tagLogFileRow&& row) { rows.push_back(std::move(row)); });
    if (content.parseError.isEmpty())
        content.rows = std::move(rows);
    return content;
}

tagLogFileContent ReadLogFile(const QString& path,
                              const std::function<void(tagLogFileRow&& row)>& onRow)
{
    tagLogFileContent content;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        VANTIC_LOG(Vantic::LOG_LEVEL_DBG, "[kd][LoadLogFile]No file to read...");
        return content;
    }
    content.kind = tagLogFileContent::KIND_UNKNOWN;
    {
        QXmlStreamReader reader(&file);
        CBoundedReader tokens(reader);
        // The first name that tells the kind decides.
        while (!tokens.AtEnd() && content.kind == tagLogFileContent::KIND_UNKNOWN) {
            if (tokens.Next() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"RemoteLog")
                content.kind = tagLogFileContent::KIND_DEVICE;
            else if (IsClientType(reader.name()))
                content.kind = tagLogFileContent::KIND_CLIENT;
        }
    }
    if (content.kind == tagLogFileContent::KIND_UNKNOWN)
        return content;

    // Now the whole file: a parse error anywhere voids the rows.
    file.seek(0);
    QXmlStreamReader reader(&file);
    CBoundedReader tokens(reader);
    const bool client = content.kind == tagLogFileContent::KIND_CLIENT;
    QStringList openElements;
    bool rowsRead = false;
    while (!tokens.AtEnd()) {
        const QXmlStreamReader::TokenType token = tokens.Next();
        if (token == QXmlStreamReader::EndElement) {
            openElements.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        if (name == QLatin1String("Logs") && !rowsRead && !openElements.isEmpty()
            && (client ? IsClientType(openElements.last())
                       : openElements.last() == QLatin1String("RemoteLog"))) {
            content.alarmRows = client && openElements.last() == QLatin1String("AlarmLog");
            while (tokens.NextStartElement()) {
                if (reader.name() == u"Log")
                    onRow(ReadRow(tokens, client));
                else
                    tokens.SkipElement();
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
        content.alarmRows = false;
    }
    return content;
}
