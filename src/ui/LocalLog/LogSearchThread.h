#pragma once

#include "ui/LocalLog/LocalLogServices.h"
#include "ui/Public/Table/TreeViewItem.h"

#include <QList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

class CLogSearchData;

// Finds the client-log entries of the query page's filters and hands them to the page
// as ready table rows, oldest first, in batches of at most 500. The log is read page by
// page in (time, key) order, so the first batch does not wait for the whole range; the
// size of the result is counted once the page has shown that first batch. After every
// batch the thread waits until the page has shown it (ContinueSearch) or stops it.
class CLogSearchThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kBatchRows = 500;

    explicit CLogSearchThread(const tagLocalLogServices& services, QObject* parent = nullptr);
    // Stops the search and waits for the thread.
    ~CLogSearchThread() override;

    // Times in seconds since 1970, keys -1 for all. GUI thread, before the start.
    void SetSearchParam(int logType, int subType, int userLsh, int groupLsh, int cameraLsh,
                        std::int64_t start, std::int64_t stop);
    // False while running; true when it started and has not finished already.
    bool StartSearch();
    void StopSearch();
    // The page has shown the last batch.
    void ContinueSearch();

signals:
    // One batch: the rows (the receiver owns them), the entries delivered so far and the
    // number found in all (0 while that is not known yet; 1 and 1 for no entry).
    void SetInfoToView(QList<CTreeViewItem*> items, int done, int total);

protected:
    void run() override;

private:
    struct Page;
    // Reads the page after the last row read; false when the log type is unknown.
    bool ReadPage(Page& page, int rows);
    bool ReadPageOnce(Page& page, int rows);
    int CountResult();
    int CountResultOnce();
    QList<CTreeViewItem*> BuildRows(const Page& page, int count, int firstIndex);
    CTreeViewItem* BuildRow(const CLogSearchData& entry);
    void ResolveNames(CLogSearchData& entry, const Page& page, int row);
    // A batch goes out; the page's answer is waited for apart, so that work can run
    // between the two without the page's wake-up getting lost.
    void EmitBatch(QList<CTreeViewItem*> rows, int done, int total);
    // False when the search was stopped.
    bool WaitForPage();
    void Deliver(QList<CTreeViewItem*> rows, int done, int total);

    QString TimeText(std::int64_t seconds);
    std::string UserName(int userLsh);
    std::string DeviceName(int deviceLsh);
    std::string ChannelName(int deviceLsh, int channelLsh);
    std::string DecoderName(int decoderLsh);
    // The channel name and the owning device's name of a camera of any group.
    std::pair<std::string, std::string> CameraNames(int streamLsh);

    tagLocalLogServices m_services;
    std::atomic<bool> m_bStop{false};
    int m_nLogType = -1;
    int m_nSubType = -1;
    int m_nUserLsh = -1;
    int m_nGroupLsh = -1;
    int m_nCameraLsh = -1;
    std::int64_t m_n64Start = 0;
    std::int64_t m_n64Stop = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bContinue = false; // guarded by m_mutex

    // Names found during one run (search thread only).
    std::map<int, std::string> m_userNames;
    std::map<int, std::string> m_deviceNames;
    std::map<std::pair<int, int>, std::string> m_channelNames;
    std::map<int, std::string> m_decoderNames;
    std::map<int, std::pair<std::string, std::string>> m_cameraNames;
    std::int64_t m_n64TextMinute = 0;
    QString m_strMinuteText;
};
