#include "ui/RemoteConfigDialogs/RemoteLogWriteThread.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QSaveFile>
#include <QXmlStreamWriter>

CRemoteLogWriteThread::CRemoteLogWriteThread(QObject* parent)
    : QThread(parent)
{
    setObjectName("RemoteLogWrite");
}

CRemoteLogWriteThread::~CRemoteLogWriteThread()
{
    wait();
}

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
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "Error: cannot write file";
        emit SendWriteOver(OpenFailed);
        return;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("LogTypes");
    writer.writeStartElement("RemoteLog");
    if (!m_rows.isEmpty()) {
        writer.writeStartElement("Logs");
        for (const QStringList& cells : m_rows) {
            writer.writeStartElement("Log");
            for (int column = 0; column < cells.size(); ++column)
                writer.writeTextElement(ColumnTags().at(column), cells.at(column));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit()) {
        emit SendWriteOver(WriteFailed);
        return;
    }
    emit SendWriteOver(Written);
}
