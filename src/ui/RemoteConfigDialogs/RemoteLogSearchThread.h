#pragma once

#include "ui/RemoteConfigDialogs/RemoteSearchThreadBase.h"

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QElapsedTimer>

#include <vector>

// Reads a device's log for one query (a normal search and a search of the disks' SMART
// information), sorts the entries by their time and hands them to the dialog 50 rows at a
// time: number, time, major and minor type texts, network user, local user, remote host,
// channel and description.
class RemoteLogSearchThread : public CRemoteSearchThreadBase
{
    Q_OBJECT
public:
    static constexpr int kBatchRows = 50;

    explicit RemoteLogSearchThread(QObject* parent = nullptr);
    ~RemoteLogSearchThread() override;

    void SetDeviceType(int type) { m_deviceType = type; }
    void SetSearchParam(int userID, int logHandle, int smartHandle, int selectMode, int majorType,
                        int minorType, const Vantic::tagDeviceTime& start,
                        const Vantic::tagDeviceTime& stop);
    // Starts the run unless one is in progress; false then.
    bool StartSearch();

    // Which of the two searches a query reads.
    static bool ReadsNormalSearch(int selectMode, int majorType, int minorType);
    static bool ReadsSmartSearch(int selectMode, int majorType, int minorType);
    // The row of one entry (also what the XML export writes).
    static CTreeViewItem* BuildRow(const Vantic::tagDeviceLogEntry& entry, int number,
                                   int deviceType);

signals:
    void SetLogInfoToView(QList<CTreeViewItem*> items, int delivered, int total);
    void SetLogInfoNullToView();
    // The device kept searching past the limit; the entries it gave came before.
    void SetLogSearchTimedOut();

protected:
    void run() override;

private:
    // Reads one search to its end (false: given up at the limit) and closes it.
    bool ReadSearch(int handle, bool read, QElapsedTimer& sinceEntry);

    int m_userID = -1;
    int m_deviceType = -1;
    int m_logHandle = -1;
    int m_smartHandle = -1;
    int m_selectMode = -1;
    int m_majorType = 0;
    int m_minorType = 0;
    Vantic::tagDeviceTime m_start;
    Vantic::tagDeviceTime m_stop;
    std::vector<Vantic::tagDeviceLogEntry> m_entries;
};
