/*
 * Works in two phases on the worker thread: run first collects every record the device returns,
 * then turns them into rows batch by batch, so the total is known before the first batch goes out.
 * Each run consumes the handle given by SetFindHandle, so a new one must be set before StartSearch
 * is called again.
 */
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TreeViewItem.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QElapsedTimer>


namespace {

QString DeviceTimeText(const Vantic::tagDeviceTime& time)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", time.Year, time.Month, time.Day,
                             time.Hour, time.Minute, time.Second);
}

} // namespace

RemoteFileSearchThread::RemoteFileSearchThread(QObject* parent)
    : CRemoteSearchThreadBase(parent)
{
    setObjectName("RemoteFileSearch");
    m_viewIcon = QIcon(":/images/MainView/ButtonIcon/StartViewing.png");
}

// The wait has to happen here: run uses m_records and m_findHandle, which are gone by the time the
// base destructor runs.
RemoteFileSearchThread::~RemoteFileSearchThread()
{
    StopSearch();
    WaitForThreadEnd(*this);
}

bool RemoteFileSearchThread::StartSearch()
{
    if (isRunning())
        return false;
    // run leaves m_searchStop set, so without this reset a second search would end before its
    // first read.
    ClearStops();
    start(InheritPriority);
    return true;
}

void RemoteFileSearchThread::run()
{
    m_records.clear();
    // A device that keeps saying "still searching" without a file is given up on.
    QElapsedTimer searching;
    searching.start();
    bool ended = false;
    bool timedOut = false;
    while (!ended && !m_searchStop) {
        Vantic::tagRemoteFileRecord record;
        const int status = Vantic::CRemoteSearchAccess::FindNextFile(m_findHandle, record);
        if (status == Vantic::REMOTE_FIND_ENTRY) {
            m_records.push_back(record);
            // The limit counts from the last file, not from the start, so a long listing that
            // keeps producing files does not time out.
            searching.restart();
        } else if (status != Vantic::REMOTE_FIND_SEARCHING) {
            ended = true;
        } else if (searching.elapsed() >= m_searchingLimitMs) {
            timedOut = true;
            ended = true;
        } else {
            msleep(5);
        }
    }
    // Must be taken before the next line sets m_searchStop for good; afterwards a stop by the user
    // could no longer be told from a normal end.
    const bool stopped = m_searchStop && !ended;
    m_searchStop = true;
    Vantic::CRemoteSearchAccess::CloseFileSearch(m_findHandle);
    m_findHandle = -1;
    HandOver(
        int(m_records.size()), kBatchRows,
        [this](int from, int to, int firstRow) {
            QList<CTreeViewItem*> rows;
            for (int i = from; i < to; ++i)
                rows << BuildRow(m_records[std::size_t(i)], firstRow + i - from);
            return rows;
        },
        [this](const QList<CTreeViewItem*>& rows, int delivered, int total) {
            emit SetFileInfoToView(rows, delivered, total);
        },
        // A search given up is a failure, never an empty list.
        [this, timedOut] {
            if (!timedOut)
                emit SetFileInfoNullToView();
        });
    if (timedOut && !stopped)
        emit SetFileSearchTimedOut();
    m_sendStop = false;
    m_records.clear();
}

CTreeViewItem* RemoteFileSearchThread::BuildRow(const Vantic::tagRemoteFileRecord& record,
                                                int number) const
{
    auto* pItem = new CTreeViewItem();
    pItem->setText(0, QString::number(number));
    if (m_checkable)
        pItem->setChecked(0, false);
    pItem->setText(1, Vantic::ToQString(record.FileName().c_str()));
    // The shift rounds down to whole MiB and the lower bound keeps small files from showing 0:
    // 5,767,168 bytes (5.5 MiB) gives "5M", 300,000 bytes gives "1M".
    const int sizeMiB = std::max<int>(1, int(record.FileSizeBytes() >> 20));
    pItem->setText(2, QString::asprintf("%dM", sizeMiB));
    pItem->setText(3, DeviceTimeText(record.StartTime()));
    pItem->setText(4, DeviceTimeText(record.StopTime()));
    pItem->setText(5, record.IsLocked() ? QObject::tr("Locked") : QObject::tr("Unlocked"));
    pItem->SetData(6, Qt::DecorationRole, m_viewIcon);
    pItem->SetData(6, ItemRole::ButtonCellRole, true);
    pItem->SetData(kRecordColumn, Qt::UserRole, QVariant::fromValue(record));
    return pItem;
}
