/*
 * Works on a private copy of the table's texts: SetParam fills m_rows before the start, and run
 * only reads them. SetParam must not be called while run is active, as both use the same members
 * without a lock.
 */
#include "ui/RemoteConfigDialogs/RemoteLogWriteThread.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include "ui/Public/LogFileXml.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QXmlStreamWriter>

CRemoteLogWriteThread::CRemoteLogWriteThread(QObject* parent)
    : QThread(parent)
{
    FollowThreadEnds(this);
    setObjectName("RemoteLogWrite");
}

// There is no stop flag, so destroying the object during a run blocks until the file is finished.
CRemoteLogWriteThread::~CRemoteLogWriteThread()
{
    WaitForThreadEnd(*this);
}

// The order is that of the cells set by RemoteLogSearchThread::BuildRow, as run pairs tags and
// cells by position.
const QStringList& CRemoteLogWriteThread::ColumnTags()
{
    static const QStringList tags = {"ID",           "OperationTime",     "MajorType",
                                     "MinorType",    "RemoteOperator",    "LocalOperator",
                                     "RemoteHostAddress", "ChannelName",  "Description"};
    return tags;
}

void CRemoteLogWriteThread::SetParam(const QString& filePath, const QAbstractItemModel* pModel)
{
    m_filePath = filePath;
    // Cleared before the null check, so a null model leaves no rows of an earlier export behind.
    m_rows.clear();
    if (pModel == nullptr)
        return;
    // A model with more columns than tags writes the tagged ones.
    const int columns = std::min<int>(pModel->columnCount(), int(ColumnTags().size()));
    for (int row = 0; row < pModel->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << pModel->index(row, column).data(Qt::DisplayRole).toString();
        m_rows.push_back(cells);
    }
}

void CRemoteLogWriteThread::run()
{
    static const QStringList kTypes = {QStringLiteral("RemoteLog")};
    const auto writeRow = [this](QXmlStreamWriter& writer, int row) {
        const QStringList& cells = m_rows.at(row);
        for (int column = 0; column < cells.size(); ++column)
            WriteLogText(writer, ColumnTags().at(column), cells.at(column));
    };
    const LogFileResult result =
        WriteLogFile(m_filePath, kTypes, 0, int(m_rows.size()), writeRow);
    // The result is emitted as a plain int, so both enums must keep equal values.
    static_assert(int(OpenFailed) == LOG_FILE_OPEN_FAILED && int(Written) == LOG_FILE_WRITTEN
                  && int(WriteFailed) == LOG_FILE_WRITE_FAILED);
    if (result == LOG_FILE_OPEN_FAILED)
        qDebug() << "Error: cannot write file";
    emit SendWriteOver(result);
}
