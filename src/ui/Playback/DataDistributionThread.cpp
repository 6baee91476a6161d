#include "ui/Playback/DataDistributionThread.h"

#include "ui/Playback/PlaybackDownLoad.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QMetaType>
#include <QStandardItem>

CDataDistributionThread::CDataDistributionThread(const QList<FileData>& files, QObject* parent)
    : QThread(parent)
    , m_files(files)
{
    setObjectName(QStringLiteral("DataDistribute"));
    qRegisterMetaType<QList<QStandardItem*>>("QList<QStandardItem*>");
}

CDataDistributionThread::~CDataDistributionThread()
{
    Abort();
    wait();
}

QString CDataDistributionThread::TimeText(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

bool CDataDistributionThread::StartIfIdle()
{
    if (isRunning())
        return true;
    QMutexLocker lock(&m_mutex);
    m_bAbort = false;
    start(QThread::InheritPriority);
    return false;
}

void CDataDistributionThread::Abort()
{
    QMutexLocker lock(&m_mutex);
    m_bAbort = true;
    m_wake.wakeAll();
}

void CDataDistributionThread::OnStartNow()
{
    QMutexLocker lock(&m_mutex);
    m_wake.wakeOne();
}

QList<QStandardItem*> CDataDistributionThread::MakeFileRow(int position, const FileData& file)
{
    auto* pNumber = new QStandardItem(QString::number(position + 1));
    pNumber->setCheckable(true);
    pNumber->setCheckState(Qt::Unchecked);
    pNumber->setData(QVariant::fromValue<quint32>(file.size), CPlaybackDownLoad::SizeRole);
    QList<QStandardItem*> cells{pNumber, new QStandardItem(TimeText(file.start)),
                                new QStandardItem(TimeText(file.end)),
                                new QStandardItem(Vantic::FormatFileSize(file.size)),
                                new QStandardItem(CPlaybackDownLoad::tr("Wait"))};
    for (QStandardItem* pCell : cells)
        pCell->setEditable(false);
    return cells;
}

void CDataDistributionThread::run()
{
    const int count = static_cast<int>(m_files.size());
    for (int i = 0; i < count; ++i) {
        const QList<QStandardItem*> cells = MakeFileRow(i, m_files[i]);
        // Held from before the hand-over until the wait, so the answer cannot come first.
        QMutexLocker lock(&m_mutex);
        emit SignalProgressChanged(i, count);
        emit SignalSendItems(cells);
        if (!m_bAbort)
            m_wake.wait(&m_mutex);
    }
    emit SendFinished();
    m_bAbort = false;
}
