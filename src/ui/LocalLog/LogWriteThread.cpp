#include "ui/LocalLog/LogWriteThread.h"

#include "ui/LocalLog/LocalLogServices.h"

#include "module/Log/Log.h"

#include <QAbstractItemModel>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

const char* const kTypeElements[] = {"AlarmLog", "OperationLog", "SystemLog"};
const char* const kColumnElements[] = {"ID",          "OperationTime", "Contents", "UserName",
                                       "ServerName",  "ChannelName",   "Action",   "Notation"};

} // namespace

std::vector<tagLogFileRow> CopyLogRows(const QAbstractItemModel& model)
{
    std::vector<tagLogFileRow> rows;
    const int rowCount = model.rowCount();
    rows.reserve(size_t(rowCount));
    const auto roleText = [](const QVariant& value) {
        return value.isValid() ? value.toString() : QString();
    };
    for (int row = 0; row < rowCount; ++row) {
        tagLogFileRow copy;
        copy.texts.reserve(LOG_COLUMN_COUNT);
        for (int column = 0; column < LOG_COLUMN_COUNT; ++column) {
            const QModelIndex index = model.index(row, column);
            if (column != LOG_COLUMN_ACTION) {
                copy.texts.append(model.data(index, Qt::DisplayRole).toString());
                continue;
            }
            copy.texts.append(QString());
            copy.clipKey = roleText(model.data(index, LOG_ROLE_CLIP));
            copy.snapshotKey = roleText(model.data(index, LOG_ROLE_SNAPSHOT));
            copy.pixmap = roleText(model.data(index, LOG_ROLE_ICON_PATH));
        }
        rows.push_back(std::move(copy));
    }
    return rows;
}

CLogWriteThread::CLogWriteThread()
{
    setObjectName(QStringLiteral("LogWrite"));
}

CLogWriteThread::~CLogWriteThread()
{
    wait();
}

void CLogWriteThread::SetParam(const QString& path, int logType,
                               const QAbstractItemModel* model)
{
    SetRows(path, logType, model != nullptr ? CopyLogRows(*model) : std::vector<tagLogFileRow>());
}

void CLogWriteThread::SetRows(const QString& path, int logType, std::vector<tagLogFileRow> rows)
{
    m_strPath = path;
    m_nLogType = logType;
    m_rows = std::move(rows);
}

void CLogWriteThread::run()
{
    emit SendWriteOver(WriteFile(m_strPath, m_nLogType, m_rows));
}

int CLogWriteThread::WriteFile(const QString& path, int logType,
                               const std::vector<tagLogFileRow>& rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLogWriteThread]Error: cannot write file");
        return WRITE_OPEN_FAILED;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("LogTypes"));
    for (int type = 0; type < 3; ++type) {
        writer.writeStartElement(QLatin1String(kTypeElements[type]));
        if (type == logType && !rows.empty()) {
            writer.writeStartElement(QStringLiteral("Logs"));
            for (const tagLogFileRow& row : rows) {
                writer.writeStartElement(QStringLiteral("Log"));
                for (int column = 0; column < LOG_COLUMN_COUNT; ++column) {
                    const QLatin1String name(kColumnElements[column]);
                    if (column == LOG_COLUMN_ACTION) {
                        writer.writeStartElement(name);
                        writer.writeAttribute(QStringLiteral("ClipFileLsh"), row.clipKey);
                        writer.writeAttribute(QStringLiteral("CaptureLsh"), row.snapshotKey);
                        writer.writeAttribute(QStringLiteral("Pixmap"), row.pixmap);
                        writer.writeEndElement();
                    } else {
                        // Start and end tag also for an empty text.
                        writer.writeStartElement(name);
                        writer.writeCharacters(row.texts.value(column));
                        writer.writeEndElement();
                    }
                }
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit()) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLogWriteThread]Error: writing %s failed",
                   qUtf8Printable(path));
        return WRITE_FAILED;
    }
    return WRITE_DONE;
}
