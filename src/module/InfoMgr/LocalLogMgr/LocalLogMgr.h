#pragma once

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantic {

class CCachestoreClient;
class CGroupMgr;
class CSystemParamMgr;

// The client log (TLog_Alarm, TLog_Operation, TLog_System). Write calls only
// queue a command; the worker takes the whole queue under its lock and writes it
// outside the lock in one transaction per pass, so callers (alarm intake) never
// wait for the database. A write that fails goes back to the front of the queue
// for the next pass, a few times at most; while the disk is full, rows wait in memory (up
// to a bound) until it has room. Rows older than the retention period go once a day.
// Keys that do not apply are -1; times are seconds since 1970.
class CLocalLogMgr : public CSingleton<CLocalLogMgr>, public CBaseThread
{
public:
    static std::unique_ptr<CLocalLogMgr> Create(CModuleContext& context);
    CLocalLogMgr(CCachestoreClient& cachestore, CGroupMgr& groups, CSystemParamMgr& params);
    ~CLocalLogMgr() override;
    // Rows that wait at most while the disk is full.
    static constexpr size_t kMaxHeldCommands = 50000;
    // Seconds since 1970; replaceable so that tests can move the day on.
    using ClockFunction = std::function<std::int64_t()>;

    // Texts longer than 256 bytes are cut.
    void InsertAlarmLog(int deviceLSH, int channelLSH, int nvrLSH, int decoderLSH,
                        std::int64_t happenTime, int logType, const std::string& content,
                        const std::string& details, int currentUserLSH, bool isSnapshot,
                        int snapshotFileLSH);
    void UpdateAlarmLogComment(const std::string& comment, int deviceLSH, int channelLSH,
                               int nvrLSH, int decoderLSH, std::int64_t happenTime, int logType,
                               int currentUserLSH);
    void InsertOperationLog(int deviceLSH, int groupLSH, int streamLSH, std::int64_t happenTime,
                            int logType, const std::string& content, int currentUserLSH,
                            bool isSnapshot, int snapshotFileLSH, bool isClip, int clipFileLSH);
    void InsertSystemLog(std::int64_t happenTime, int logType, const std::string& content,
                         int currentUserLSH);
    // Takes ownership; written by the next batch in call order.
    void QueueCommand(std::unique_ptr<CLocalLogCmd> pCommand);

    // Module start: one clean-up, then the worker. Module finish: the worker
    // ends, then what is still queued is written.
    void Start();
    void Stop();
    // Writes what is queued now, on the caller's thread, in turn with the worker.
    void Flush();

    // Read side of the client-log search; run on the caller's thread.
    void QueryAlarmLog(std::vector<tagAlarmLogData>& result, int logType, int userLSH,
                       int groupLSH, int streamLSH, std::int64_t begin, std::int64_t end);
    // One page of the same, in (time, key) order after the given key; pass
    // CAlarmLogDataProcess::KeyAfter(result) for the next page. Memory stays with the page
    // whatever the range holds.
    void QueryAlarmLogPage(std::vector<tagAlarmLogData>& result, int logType, int userLSH,
                           int groupLSH, int streamLSH, std::int64_t begin, std::int64_t end,
                           const tagAlarmLogPageKey& after, int pageSize);
    void QueryDecoderAlarmLog(std::vector<tagAlarmLogData>& result, int logType, int userLSH,
                              std::int64_t begin, std::int64_t end);
    void QueryOperationLog(std::vector<tagOperationLogData>& result, int category, int userLSH,
                           int groupLSH, int streamLSH, std::int64_t begin, std::int64_t end);
    void QuerySystemLog(std::vector<tagSystemLogData>& result, int logType, int userLSH,
                        std::int64_t begin, std::int64_t end);

    // The client-log search page by page, in (time, key) order: the page after the key
    // and the size of the whole result (-1 when it cannot be counted). The alarm search
    // holds the decoders' alarms too (types -1 and 8); a group or camera that is gone
    // leaves only those. Defined in LocalLogSearch.cpp.
    void SearchAlarmLogPage(std::vector<tagAlarmLogData>& result, int logType, int userLSH,
                            int groupLSH, int streamLSH, std::int64_t begin, std::int64_t end,
                            const tagAlarmLogPageKey& after, int pageSize);
    int CountAlarmLog(int logType, int userLSH, int groupLSH, int streamLSH,
                      std::int64_t begin, std::int64_t end);
    void SearchOperationLogPage(std::vector<tagOperationLogData>& result, int category,
                                int userLSH, int groupLSH, int streamLSH, std::int64_t begin,
                                std::int64_t end, const tagLogPageKey& after, int pageSize);
    int CountOperationLog(int category, int userLSH, int groupLSH, int streamLSH,
                          std::int64_t begin, std::int64_t end);
    void SearchSystemLogPage(std::vector<tagSystemLogData>& result, int logType, int userLSH,
                             std::int64_t begin, std::int64_t end, const tagLogPageKey& after,
                             int pageSize);
    int CountSystemLog(int logType, int userLSH, std::int64_t begin, std::int64_t end);

    // Local 00:00:00 of the day that lies the given number of days from today.
    std::int64_t GetDayStart(int days);
    // Deletes the rows before the retention limit and sets the next clean-up
    // to tomorrow's start; a retention of 0 days or less keeps every row.
    void CleanUpOldLogs();
    std::int64_t GetNextCleanUpTime();

    void SetClock(ClockFunction clock);
    std::int64_t Now();
    // Commands not written yet: waiting, or in the batch being written.
    size_t GetQueuedCount();
    // Rows given up because more waited for a full disk than are held.
    size_t GetDroppedCount();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    CCachestoreClient& m_cachestore; // not owned
    CGroupMgr& m_groups; // not owned
    CSystemParamMgr& m_params; // not owned

    struct QueuedCommand
    {
        std::unique_ptr<CLocalLogCmd> pCommand;
        int attempts = 0;
    };
    using CommandList = std::list<QueuedCommand>;

    void Queue(CLocalLogCmd* pCommand);
    // Keeps at most the bound of commands waiting, dropping the oldest; under m_queueLock.
    void DropOverBoundLocked();
    // Takes the queue and writes it; false when the queue was empty. Called without the
    // queue lock.
    bool WriteQueued();
    // Writes a batch; returns the commands that failed, in order.
    CommandList ProcessBatch(CommandList& batch);
    // The devices and channels a group selection covers; false when it names nothing.
    bool AlarmLogScope(int groupLSH, int streamLSH, std::vector<int>& devices,
                       std::vector<int>& channels);

    // One writer at a time: the worker or a flush.
    std::mutex m_writeLock;
    ZRT_Mutex m_queueLock;
    CommandList m_commands;
    size_t m_inFlight = 0;
    size_t m_droppedCount = 0;
    // A long queue wakes the worker before its pause ends.
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    bool m_wakeRequested = false;
    std::int64_t m_n64NextCleanUpTime = 0;

    ZRT_Mutex m_clockLock;
    ClockFunction m_clock;
};

} // namespace Vantic
