#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"

#include "ui/Public/Table/TreeViewItem.h"
#include "ui/RemoteConfigDialogs/RemoteLogTrans.h"

#include "module/Public/Utilities/DeviceTime.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

RemoteLogSearchThread::RemoteLogSearchThread(QObject* parent)
    : CRemoteSearchThreadBase(parent)
{
    setObjectName("RemoteLogSearch");
}

RemoteLogSearchThread::~RemoteLogSearchThread()
{
    StopSearch();
    wait();
}

void RemoteLogSearchThread::SetSearchParam(int userID, int logHandle, int smartHandle,
                                           int selectMode, int majorType, int minorType,
                                           const Vantic::tagDeviceTime& start,
                                           const Vantic::tagDeviceTime& stop)
{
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

bool RemoteLogSearchThread::ReadsNormalSearch(int selectMode, int majorType, int minorType)
{
    const bool byType = selectMode != 0 && selectMode != 2;
    return !(byType && majorType == 4 && minorType == 162);
}

bool RemoteLogSearchThread::ReadsSmartSearch(int selectMode, int majorType, int minorType)
{
    return selectMode == 0 || selectMode == 2
           || ((majorType == 0 || majorType == 4) && (minorType == 0 || minorType == 162));
}

void RemoteLogSearchThread::ReadSearch(int handle, bool read)
{
    if (handle < 0)
        return;
    bool ended = !read;
    // A device that keeps saying "still searching" without an entry is given up on.
    QElapsedTimer searching;
    searching.start();
    while (!ended && !m_sendStop) {
        Vantic::tagDeviceLogEntry entry;
        const int status = Vantic::CRemoteSearchAccess::FindNextLog(handle, entry);
        if (status == Vantic::REMOTE_FIND_ENTRY) {
            m_entries.push_back(std::move(entry));
            searching.restart();
        } else if (status == Vantic::REMOTE_FIND_SEARCHING
                   && searching.elapsed() < m_searchingLimitMs) {
            msleep(5);
        } else {
            ended = true;
        }
    }
    Vantic::CRemoteSearchAccess::CloseLogSearch(handle);
}

void RemoteLogSearchThread::run()
{
    m_entries.clear();
    ReadSearch(m_logHandle, ReadsNormalSearch(m_selectMode, m_majorType, m_minorType));
    ReadSearch(m_smartHandle, ReadsSmartSearch(m_selectMode, m_majorType, m_minorType));
    m_logHandle = -1;
    m_smartHandle = -1;
    if (!m_sendStop) {
        // Earliest first; a time that cannot be read comes before all others.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Vantic::tagDeviceLogEntry& a, const Vantic::tagDeviceLogEntry& b) {
                             return Vantic::DeviceTimeToTime(a.time)
                                    < Vantic::DeviceTimeToTime(b.time);
                         });
        const int deviceType = m_deviceType;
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
            [this] { emit SetLogInfoNullToView(); });
    }
    m_entries.clear();
}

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
    if (entry.channel != 0)
        pItem->setText(7, QCoreApplication::translate("RemoteLogSearchThread", "Camera ")
                              + QString::asprintf("%02d", int(entry.channel)));
    else
        pItem->setText(7, QString());
    QString description;
    if (deviceType != 2301) {
        description = Vantic::ToQString(entry.description.c_str(), Vantic::TEXT_ENCODING_LANGUAGE);
        description.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    pItem->setText(8, description);
    pItem->setToolTip(8, description);
    return pItem;
}
