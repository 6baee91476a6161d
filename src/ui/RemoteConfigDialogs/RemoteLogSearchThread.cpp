/*
 * Merges the entries of two device searches into one time-ordered list. run passes both handles
 * through ReadSearch, which fills m_entries and closes each search, then sorts the entries and
 * hands them over in batches built by BuildRow. The two static Reads functions decide from the
 * query which search is read; a search that is not read is still closed. The handles are used up
 * by a run, so SetSearchParam comes before each StartSearch.
 */
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Public/UiCommon.h"
#include "ui/RemoteConfigDialogs/RemoteLogTrans.h"

#include "module/Public/Utilities/DeviceTime.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

#include <algorithm>

RemoteLogSearchThread::RemoteLogSearchThread(QObject* parent)
    : CRemoteSearchThreadBase(parent)
{
    setObjectName("RemoteLogSearch");
}

// Stops and waits while m_entries and the handles still exist, because run works on them until it
// returns.
RemoteLogSearchThread::~RemoteLogSearchThread()
{
    StopSearch();
    WaitForThreadEnd(*this);
}

void RemoteLogSearchThread::SetSearchParam(int userID, int logHandle, int smartHandle,
                                           int selectMode, int majorType, int minorType,
                                           const Vantic::tagDeviceTime& start,
                                           const Vantic::tagDeviceTime& stop)
{
    // Set between runs, after the last one's end came through Qt's queue.
    VANTIC_TAKE_OVER(this);
    m_userID = userID;
    m_logHandle = logHandle;
    m_smartHandle = smartHandle;
    m_selectMode = selectMode;
    m_majorType = majorType;
    m_minorType = minorType;
    m_start = start;
    m_stop = stop;
}

bool RemoteLogSearchThread::StartSearch()
{
    if (isRunning())
        return false;
    ClearStops();
    start(InheritPriority);
    return true;
}

// False just for a query by type that asks for major type 4 with minor type 162, which the SMART
// search answers alone. Modes 0 and 2 ignore the types, so mode 0 with 4 and 162 still gives true.
bool RemoteLogSearchThread::ReadsNormalSearch(int selectMode, int majorType, int minorType)
{
    const bool byType = selectMode != 0 && selectMode != 2;
    return !(byType && majorType == 4 && minorType == 162);
}

// A type of 0 places no limit here. In mode 1, types 4 and 0 read both searches, 4 and 162 this
// one only, and 2 and 0 the normal one only. No query leaves both unread.
bool RemoteLogSearchThread::ReadsSmartSearch(int selectMode, int majorType, int minorType)
{
    return selectMode == 0 || selectMode == 2
           || ((majorType == 0 || majorType == 4) && (minorType == 0 || minorType == 162));
}

bool RemoteLogSearchThread::ReadSearch(int handle, bool read, QElapsedTimer& sinceEntry)
{
    // A negative handle means there is no such search: nothing to read or close, and not a
    // timeout.
    if (handle < 0)
        return true;
    // With read false the loop is skipped, but the search is still closed below.
    bool ended = !read;
    bool givenUp = false;
    while (!ended && !m_sendStop) {
        Vantic::tagDeviceLogEntry entry;
        const int status = Vantic::CRemoteSearchAccess::FindNextLog(handle, entry);
        if (status == Vantic::REMOTE_FIND_ENTRY) {
            m_entries.push_back(std::move(entry));
            sinceEntry.restart();
        } else if (status != Vantic::REMOTE_FIND_SEARCHING) {
            ended = true;
        } else if (sinceEntry.elapsed() >= m_searchingLimitMs) {
            givenUp = true;
            ended = true;
        } else {
            msleep(5);
        }
    }
    Vantic::CRemoteSearchAccess::CloseLogSearch(handle);
    // Being stopped through m_sendStop also returns true; only the time limit counts as given up.
    return !givenUp;
}

void RemoteLogSearchThread::run()
{
    m_entries.clear();
    // One limit for the whole run: a device that never ends its first search is not given
    // a second wait for the other one.
    QElapsedTimer sinceEntry;
    sinceEntry.start();
    const bool normalEnded = ReadSearch(
        m_logHandle, ReadsNormalSearch(m_selectMode, m_majorType, m_minorType), sinceEntry);
    // When the normal search was given up, the second is closed without being read, and timedOut
    // is still set through normalEnded.
    const bool smartEnded = ReadSearch(
        m_smartHandle, normalEnded && ReadsSmartSearch(m_selectMode, m_majorType, m_minorType),
        sinceEntry);
    const bool timedOut = !normalEnded || !smartEnded;
    m_logHandle = -1;
    m_smartHandle = -1;
    // After a stop nothing is sorted or sent, but the handles are closed and reset by then. The
    // sort is stable, so entries with equal times keep their reading order, normal search before
    // SMART.
    if (!m_sendStop) {
        // Earliest first; a time that cannot be read comes before all others.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Vantic::tagDeviceLogEntry& a, const Vantic::tagDeviceLogEntry& b) {
                             return Vantic::DeviceTimeToTime(a.time)
                                    < Vantic::DeviceTimeToTime(b.time);
                         });
        // Taken once, so all rows of this run are built for the same device type.
        const int deviceType = m_deviceType;
        // A search given up is a failure, never an empty log.
        HandOver(
            int(m_entries.size()), kBatchRows,
            [this, deviceType](int from, int to, int firstRow) {
                QList<CTreeViewItem*> rows;
                for (int i = from; i < to; ++i)
                    rows << BuildRow(m_entries[std::size_t(i)], firstRow + i - from, deviceType);
                return rows;
            },
            [this](const QList<CTreeViewItem*>& rows, int delivered, int total) {
                emit SetLogInfoToView(rows, delivered, total);
            },
            [this, timedOut] {
                if (!timedOut)
                    emit SetLogInfoNullToView();
            });
        if (timedOut && !m_searchStop)
            emit SetLogSearchTimedOut();
    }
    m_entries.clear();
}

// Static and free of thread state, so a row can be built without a search. The caller owns the
// returned item.
CTreeViewItem* RemoteLogSearchThread::BuildRow(const Vantic::tagDeviceLogEntry& entry, int number,
                                               int deviceType)
{
    const Vantic::CRemoteLogTrans texts;
    auto* pItem = new CTreeViewItem();
    pItem->setText(0, QString::number(number));
    pItem->setText(1, texts.GetTimeText(entry.time.Year, entry.time.Month, entry.time.Day,
                                        entry.time.Hour, entry.time.Minute, entry.time.Second));
    pItem->setText(2, texts.GetMajorTypeText(int(entry.majorType)));
    pItem->setText(3, texts.GetMinorTypeText(int(entry.majorType), int(entry.minorType)));
    pItem->setText(4, Vantic::ToQString(entry.netUser.c_str(), Vantic::TEXT_ENCODING_LANGUAGE));
    pItem->setText(5, Vantic::ToQString(entry.panelUser.c_str(), Vantic::TEXT_ENCODING_LANGUAGE));
    pItem->setText(6, QString::fromLatin1(entry.remoteHost.c_str()));
    // Channel 0 stands for no channel and leaves the cell empty; channel 3 gives "Camera 03".
    if (entry.channel != 0)
        pItem->setText(7, QCoreApplication::translate("RemoteLogSearchThread", "Camera ")
                              + QString::asprintf("%02d", int(entry.channel)));
    else
        pItem->setText(7, QString());
    QString description;
    // Device type 2301 gets an empty description. For others, line breaks become spaces, so the
    // cell and its tooltip show the text on one line.
    if (deviceType != 2301) {
        description = Vantic::ToQString(entry.description.c_str(), Vantic::TEXT_ENCODING_LANGUAGE);
        description.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    pItem->setText(8, description);
    pItem->setToolTip(8, UiToolkit::PlainToolTip(description));
    return pItem;
}
