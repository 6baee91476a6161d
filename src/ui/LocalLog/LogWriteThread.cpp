#include "ui/LocalLog/LogWriteThread.h"

#include "ui/LocalLog/LocalLogServices.h"
#include "ui/Public/LogFileXml.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Public/Table/TreeViewModel.h"

#include "module/Log/Log.h"

#include <QAbstractItemModel>
#include <QXmlStreamWriter>

namespace {

const char* const kColumnElements[] = {"ID",          "OperationTime", "Contents", "UserName",
                                       "ServerName",  "ChannelName",   "Action",   "Notation"};

} // namespace

namespace {

// One row from its cells, read by column and role.
template <class Cell>
tagLogFileRow CopyLogRow(const Cell& cell)
{
    const auto roleText = [](const QVariant& value) {
        return value.isValid() ? value.toString() : QString();
    };
    tagLogFileRow copy;
    copy.texts.reserve(LOG_COLUMN_COUNT);
    for (int column = 0; column < LOG_COLUMN_COUNT; ++column) {
        if (column != LOG_COLUMN_ACTION) {
            copy.texts.append(cell(column, Qt::DisplayRole).toString());
            continue;
        }
        copy.texts.append(QString());
        copy.clipKey = roleText(cell(column, LOG_ROLE_CLIP));
        copy.snapshotKey = roleText(cell(column, LOG_ROLE_SNAPSHOT));
        copy.pixmap = roleText(cell(column, LOG_ROLE_ICON_PATH));
    }
    return copy;
}

} // namespace

std::vector<tagLogFileRow> CopyLogRows(const QAbstractItemModel& model)
{
    std::vector<tagLogFileRow> rows;
    const int rowCount = model.rowCount();
    rows.reserve(size_t(rowCount));
    // The result table's own rows are read directly, without an index per cell.
    const auto* pTree = qobject_cast<const CTreeViewModel*>(&model);
    for (int row = 0; row < rowCount; ++row) {
        const CTreeViewItem* pItem =
            pTree != nullptr ? pTree->GetItem(pTree->index(row, 0)) : nullptr;
        rows.push_back(CopyLogRow([&](int column, int role) {
            return pItem != nullptr ? pItem->GetData(column, role)
                                    : model.data(model.index(row, column), role);
        }));
    }
    return rows;
}

void AppendLogRows(const QList<CTreeViewItem*>& items, std::vector<tagLogFileRow>& rows)
{
    rows.reserve(rows.size() + size_t(items.size()));
    for (const CTreeViewItem* pItem : items)
        rows.push_back(CopyLogRow(
            [pItem](int column, int role) { return pItem->GetData(column, role); }));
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
    static const QStringList kTypes = {QStringLiteral("AlarmLog"), QStringLiteral("OperationLog"),
                                       QStringLiteral("SystemLog")};
    static const QString kClip = QStringLiteral("ClipFileLsh");
    static const QString kCapture = QStringLiteral("CaptureLsh");
    static const QString kPixmap = QStringLiteral("Pixmap");
    const LogFileResult result = WriteLogFile(
        path, kTypes, logType, int(rows.size()), [&rows](QXmlStreamWriter& writer, int index) {
            const tagLogFileRow& row = rows[size_t(index)];
            for (int column = 0; column < LOG_COLUMN_COUNT; ++column) {
                const QLatin1String name(kColumnElements[column]);
                if (column == LOG_COLUMN_ACTION) {
                    writer.writeEmptyElement(name);
                    writer.writeAttribute(kClip, row.clipKey);
                    writer.writeAttribute(kCapture, row.snapshotKey);
                    writer.writeAttribute(kPixmap, row.pixmap);
                } else {
                    WriteLogText(writer, name, row.texts.value(column));
                }
            }
        });
    static_assert(int(WRITE_OPEN_FAILED) == LOG_FILE_OPEN_FAILED
                  && int(WRITE_DONE) == LOG_FILE_WRITTEN
                  && int(WRITE_FAILED) == LOG_FILE_WRITE_FAILED);
    if (result == LOG_FILE_OPEN_FAILED)
        VANTIC_LOG(Vantic::LOG_LEVEL_ERR, "[kd][CLogWriteThread]Error: cannot write file");
    else if (result == LOG_FILE_WRITE_FAILED)
        VANTIC_LOG(Vantic::LOG_LEVEL_ERR, "[kd][CLogWriteThread]Error: writing %s failed",
                   qUtf8Printable(path));
    return result;
}
