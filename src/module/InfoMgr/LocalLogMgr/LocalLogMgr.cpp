/*
 * Collects log writes from calling threads in a memory queue, writes them in passes with one
 * writer at a time, and answers searches from the database on the caller's thread. Each write
 * becomes a command: Queue appends it, WriteQueued swaps the whole list out, ProcessBatch runs it
 * in one transaction, and failures return to the front. m_writeLock spans a pass and is taken
 * before m_queueLock, which guards the list and its counters. Stop has to run before destruction
 * if waiting rows are to be written.
 */
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DiskSpace.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/FileMgr/CachestoreClient.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/LocalLogMgr/AlarmLogInsertCmd.h"
#include "module/InfoMgr/LocalLogMgr/AlarmLogUpdateCommentCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/OperationLogInsertCmd.h"
#include "module/InfoMgr/LocalLogMgr/SystemLogInsertCmd.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <chrono>

#include <algorithm>
#include <cstring>
#include <map>
#include <ctime>

namespace Vantic {

namespace {

constexpr int kSleepMs = 100;
// Queue compares with ==, so a growing queue signals once, at its 1000th command, and not again
// for each one after it.
constexpr size_t kWakeQueuedCommands = 1000;
// Passes a failing write gets before it is given up (and logged).
constexpr int kMaxWriteAttempts = 3;
// While the disk is full the rows wait in memory (the oldest go first past the bound), and
// the writer tries again at this pace.
constexpr int kFullDiskRetryMs = 2000;
constexpr int kSecondsPerDay = 86400;


// The retention period in days; 0 (keep everything) before the parameters are loaded.
int ReadLogRetentionDays(CSystemParamMgr& params)
{
    const CSystemParam* pParam = params.GetSystemParam();
    return pParam != nullptr ? pParam->GetParamInfo()->LogRetentionTime : 0;
}

// A failed statement must not end the batch or the worker.
bool ExecuteCommand(CLocalLogCmd& command)
{
    // A thrown CError and a plain false look the same to the caller: this row was not written.
    try {
        return command.Execute();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr::ProcessBatch]Write failed, [%s]",
                   error.GetErrorMessage());
    }
    return false;
}

} // namespace

std::unique_ptr<CLocalLogMgr> CLocalLogMgr::Create(CModuleContext& context)
{
    return std::make_unique<CLocalLogMgr>(*context.Get<CCachestoreClient>(),
                                          *context.Get<CGroupMgr>(),
                                          *context.Get<CSystemParamMgr>());
}

CLocalLogMgr::CLocalLogMgr(CCachestoreClient& cachestore, CGroupMgr& groups,
                           CSystemParamMgr& params)
    : m_cachestore(cachestore)
    , m_groups(groups)
    , m_params(params)
{
}

CLocalLogMgr::~CLocalLogMgr()
{
    // The worker uses the members, so it has to end before they are destroyed. This ends the
    // thread only; commands still queued are destroyed unwritten, unlike in CLocalLogMgr::Stop.
    CBaseThread::Stop();
}

void CLocalLogMgr::InsertAlarmLog(int deviceLSH, int channelLSH, int nvrLSH, int decoderLSH,
                                  std::int64_t happenTime, int logType,
                                  const std::string& content, const std::string& details,
                                  int currentUserLSH, bool isSnapshot, int snapshotFileLSH)
{
    tagAlarmLogData data;
    data.DeviceLSH = deviceLSH;
    data.ChannelLSH = channelLSH;
    data.NVRLSH = nvrLSH;
    data.DecoderLSH = decoderLSH;
    data.HappenTime = happenTime;
    data.LogType = logType;
    CopyTextToBuffer(data.Content, content);
    CopyTextToBuffer(data.Details, details);
    data.CurrentUserLSH = currentUserLSH;
    data.IsSnapshot = isSnapshot;
    data.SnapShotFileLSH = snapshotFileLSH;
    Queue(new CAlarmLogInsertCmd(data));
}

void CLocalLogMgr::UpdateAlarmLogComment(const std::string& comment, int deviceLSH,
                                         int channelLSH, int nvrLSH, int decoderLSH,
                                         std::int64_t happenTime, int logType,
                                         int currentUserLSH)
{
    Queue(new CAlarmLogUpdateCommentCmd(comment, deviceLSH, channelLSH, nvrLSH, decoderLSH,
                                        happenTime, logType, currentUserLSH));
}

void CLocalLogMgr::InsertOperationLog(int deviceLSH, int groupLSH, int streamLSH,
                                      std::int64_t happenTime, int logType,
                                      const std::string& content, int currentUserLSH,
                                      bool isSnapshot, int snapshotFileLSH, bool isClip,
                                      int clipFileLSH)
{
    tagOperationLogData data;
    data.DeviceLSH = deviceLSH;
    data.GroupLSH = groupLSH;
    data.StreamLSH = streamLSH;
    data.HappenTime = happenTime;
    data.LogType = logType;
    CopyTextToBuffer(data.Content, content);
    data.CurrentUserLSH = currentUserLSH;
    data.IsSnapshot = isSnapshot;
    data.SnapShotFileLSH = snapshotFileLSH;
    data.IsClip = isClip;
    data.ClipFileLSH = clipFileLSH;
    Queue(new COperationLogInsertCmd(data));
}

void CLocalLogMgr::InsertSystemLog(std::int64_t happenTime, int logType,
                                   const std::string& content, int currentUserLSH)
{
    tagSystemLogData data;
    data.HappenTime = happenTime;
    data.LogType = logType;
    CopyTextToBuffer(data.Content, content);
    data.CurrentUserLSH = currentUserLSH;
    Queue(new CSystemLogInsertCmd(data));
}

void CLocalLogMgr::QueueCommand(std::unique_ptr<CLocalLogCmd> pCommand)
{
    if (pCommand != nullptr)
        Queue(pCommand.release());
}

void CLocalLogMgr::Queue(CLocalLogCmd* pCommand)
{
    QueuedCommand queued;
    // Ownership is taken first, so the command is freed if adding it to the list throws.
    queued.pCommand.reset(pCommand);
    bool wake = false;
    {
        ZRT_Guard guard(m_queueLock);
        m_commands.push_back(std::move(queued));
        wake = m_commands.size() == kWakeQueuedCommands;
        DropOverBoundLocked();
    }
    // Signalled after the queue lock is released, so m_queueLock and m_wakeLock are never held
    // together.
    if (wake) {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_wakeRequested = true;
        m_wake.notify_one();
    }
}

void CLocalLogMgr::Start()
{
    try {
        // Runs before the worker exists. If it throws, the worker starts all the same, and as the
        // next clean-up time is then still 0, the first batch tries the clean-up again.
        CleanUpOldLogs();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr::Start]Clean-up failed, [%s]",
                   error.GetErrorMessage());
    }
    CBaseThread::Start();
}

void CLocalLogMgr::Stop()
{
    CBaseThread::Stop();
    // Failed writes come back; each pass gives them one more attempt.
    for (int pass = 0; pass < kMaxWriteAttempts && WriteQueued(); ++pass) {
    }
    // A row that fails all three passes was given up in WriteQueued and is not counted here. What
    // is left are rows held back by a full disk, whose attempts are not counted.
    const size_t left = GetQueuedCount();
    if (left > 0)
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr::Stop]%d rows could not be written",
                   static_cast<int>(left));
}

void CLocalLogMgr::Flush()
{
    // One pass only: a row that fails stays queued for a later one.
    WriteQueued();
}

bool CLocalLogMgr::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CLocalLogMgr::InitInstance]开始线程");
    return true;
}

void CLocalLogMgr::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CLocalLogMgr::ExitInstance]结束线程");
}

bool CLocalLogMgr::Run()
{
    // With nothing waiting, the disk itself tells whether it has room again.
    if (!WriteQueued() && CDiskSpace::IsFull() && !CDiskSpace::IsShort(GetDataBaseDir()))
        CDiskSpace::ReportWritten();
    // A full disk is asked again now and then, not every pass.
    const int pauseMs = CDiskSpace::IsFull() ? kFullDiskRetryMs : kSleepMs;
    std::unique_lock<std::mutex> lock(m_wakeLock);
    // A wake that arrives while the pass is still writing is kept in the flag, so the predicate is
    // true at once and the pause is skipped.
    m_wake.wait_for(lock, std::chrono::milliseconds(pauseMs), [this] { return m_wakeRequested; });
    m_wakeRequested = false;
    return true;
}

void CLocalLogMgr::DropOverBoundLocked()
{
    size_t dropped = 0;
    // Rows being written count too, since they may come back as failures, but only waiting ones
    // can be dropped. With 300 in flight and 49701 waiting the sum is 50001, so one row goes. An
    // empty queue ends the loop whatever is in flight.
    while (m_commands.size() + m_inFlight > kMaxHeldCommands && !m_commands.empty()) {
        m_commands.pop_front();
        ++dropped;
    }
    if (dropped == 0)
        return;
    m_droppedCount += dropped;
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr]%d rows waiting for the disk were dropped, "
               "%llu since the start", static_cast<int>(dropped),
               static_cast<unsigned long long>(m_droppedCount));
}

size_t CLocalLogMgr::GetDroppedCount()
{
    ZRT_Guard guard(m_queueLock);
    return m_droppedCount;
}

bool CLocalLogMgr::WriteQueued()
{
    std::lock_guard<std::mutex> writer(m_writeLock);
    CommandList batch;
    {
        ZRT_Guard guard(m_queueLock);
        // The swap empties the queue in one step, so callers can go on queuing during the database
        // work. m_inFlight is set under the same lock, which keeps the taken rows in
        // GetQueuedCount and in the bound.
        batch.swap(m_commands);
        m_inFlight = batch.size();
    }
    if (batch.empty())
        return false;
    CommandList failed = ProcessBatch(batch);
    // Rows that failed for want of space wait, however often, until the disk has room; a
    // pass that wrote them all says it has.
    const bool diskFull = CDiskSpace::IsFull();
    if (diskFull && failed.empty())
        CDiskSpace::ReportWritten();
    for (auto it = failed.begin(); it != failed.end();) {
        // On a full disk the || stops before the increment, so the attempt is not counted.
        // Otherwise the first and second failures leave attempts at 1 and 2 and the row is kept;
        // the third makes it 3 and the row is erased.
        if (diskFull || ++it->attempts < kMaxWriteAttempts) {
            ++it;
            continue;
        }
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr::WriteQueued]A write failed %d times, "
                   "given up", kMaxWriteAttempts);
        it = failed.erase(it);
    }
    ZRT_Guard guard(m_queueLock);
    // Ahead of what was queued meanwhile, so they keep their place.
    m_commands.splice(m_commands.begin(), failed);
    m_inFlight = 0;
    DropOverBoundLocked();
    // True says that there was something to write, not that it was written; Stop's loop relies on
    // this to go on.
    return true;
}

CLocalLogMgr::CommandList CLocalLogMgr::ProcessBatch(CommandList& batch)
{
    // Commands are kept until the commit: a batch that rolls back is written
    // again row by row, so that one bad row does not lose the others.
    CommandList failed;
    // One entry per command in batch order; the loop after the commit matches the two by position.
    std::vector<bool> written;
    bool cleanedUp = false;
    bool committed = false;
    try {
        BeginTransaction();
        for (QueuedCommand& queued : batch)
            written.push_back(ExecuteCommand(*queued.pCommand));
        // Checked only when there is a batch, so after an idle night the clean-up comes with the
        // first write of the day. If it throws, the time is not moved on and the next batch tries
        // again.
        if (Now() > GetNextCleanUpTime()) {
            CleanUpOldLogs();
            cleanedUp = true;
        }
        committed = CommitTransaction();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr::ProcessBatch]Batch failed, [%s]",
                   error.GetErrorMessage());
        // Marking comes first, so that the commit call closes the transaction as failed instead of
        // keeping part of the batch.
        MarkTransactionFailed();
        CommitTransaction();
    }
    if (committed && written.size() == batch.size()) {
        size_t index = 0;
        for (auto it = batch.begin(); it != batch.end(); ++index) {
            // Taken before the splice, which moves the node into failed; stepping on from it
            // afterwards would walk the wrong list. With written as true, false, true, only the
            // second command moves, and the others are destroyed with the caller's batch.
            auto next = std::next(it);
            if (!written[index])
                failed.splice(failed.end(), batch, it);
            it = next;
        }
        return failed;
    }
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr::ProcessBatch]Batch of %d rolled back, "
               "writing row by row", static_cast<int>(batch.size()));
    for (auto it = batch.begin(); it != batch.end();) {
        auto next = std::next(it);
        // On a full disk the rest would fail as well: they wait, in their order.
        if (CDiskSpace::IsFull() && !failed.empty()) {
            // Even on a full disk the first row is tried, because failed is still empty; that is
            // how a pass finds out that there is room again. If it fails, the rest move over
            // untried.
            failed.splice(failed.end(), batch, it, batch.end());
            break;
        }
        if (!ExecuteCommand(*it->pCommand))
            failed.splice(failed.end(), batch, it);
        it = next;
    }
    // The deletes were rolled back with the batch, but the next clean-up time in memory had
    // already moved to tomorrow. Without this second run the old rows would stay another day.
    if (cleanedUp) {
        try {
            CleanUpOldLogs();
        } catch (const CError& error) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLocalLogMgr::ProcessBatch]Clean-up failed, [%s]",
                       error.GetErrorMessage());
        }
    }
    return failed;
}

std::int64_t CLocalLogMgr::GetDayStart(int days)
{
    // Moves by whole days first and then cuts to midnight: on a Wednesday at 15:30, days = 1 gives
    // Thursday 15:30 and then Thursday 00:00.
    std::time_t when = static_cast<std::time_t>(Now() + std::int64_t(days) * kSecondsPerDay);
    std::tm local = {};
    localtime_r(&when, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Makes mktime work out for itself whether summer time applies at that midnight, instead of
    // keeping the flag of the original hour.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void CLocalLogMgr::CleanUpOldLogs()
{
    const int retentionDays = ReadLogRetentionDays(m_params);
    if (retentionDays > 0) {
        // With 30 days, the limit is midnight 30 days back, so today and the 30 days before it are
        // kept. The stored files go by the same limit as the rows.
        const std::int64_t limit = GetDayStart(-retentionDays);
        CAlarmLogDataProcess::DeleteBefore(limit);
        COperationLogDataProcess::DeleteBefore(limit);
        CSystemLogDataProcess::DeleteBefore(limit);
        m_cachestore.DeleteFilesBefore(limit);
    }
    // Worked out before the queue lock is taken, because GetDayStart reads the clock under
    // m_clockLock.
    const std::int64_t tomorrow = GetDayStart(1);
    ZRT_Guard guard(m_queueLock);
    m_n64NextCleanUpTime = tomorrow;
}

std::int64_t CLocalLogMgr::GetNextCleanUpTime()
{
    ZRT_Guard guard(m_queueLock);
    return m_n64NextCleanUpTime;
}

void CLocalLogMgr::SetClock(ClockFunction clock)
{
    ZRT_Guard guard(m_clockLock);
    m_clock = std::move(clock);
}

std::int64_t CLocalLogMgr::Now()
{
    ZRT_Guard guard(m_clockLock);
    // The clock function runs with m_clockLock held, so it must not call back into Now or
    // SetClock. Setting an empty function brings the system time back.
    if (m_clock)
        return m_clock();
    return static_cast<std::int64_t>(std::time(nullptr));
}

size_t CLocalLogMgr::GetQueuedCount()
{
    ZRT_Guard guard(m_queueLock);
    // Both parts are read under one lock, so a row on its way between queue and batch is neither
    // missed nor counted twice.
    return m_commands.size() + m_inFlight;
}

void CLocalLogMgr::QueryAlarmLog(std::vector<tagAlarmLogData>& result, int logType,
                                 int userLSH, int groupLSH, int streamLSH, std::int64_t begin,
                                 std::int64_t end)
{
    // Cleared first, so a selection that names nothing gives an empty result and not the caller's
    // old rows. Rows still queued are not found until a pass or Flush has written them.
    result.clear();
    std::vector<int> devices;
    std::vector<int> channels;
    if (AlarmLogScope(groupLSH, streamLSH, devices, channels))
        CAlarmLogDataProcess::Select(result, logType, userLSH, devices, channels, begin, end);
}

void CLocalLogMgr::QueryAlarmLogPage(std::vector<tagAlarmLogData>& result, int logType,
                                     int userLSH, int groupLSH, int streamLSH,
                                     std::int64_t begin, std::int64_t end,
                                     const tagAlarmLogPageKey& after, int pageSize)
{
    result.clear();
    std::vector<int> devices;
    std::vector<int> channels;
    // The scope is worked out anew for each page, so a change to the group between two pages shows
    // in the later one.
    if (AlarmLogScope(groupLSH, streamLSH, devices, channels))
        CAlarmLogDataProcess::SelectPage(result, logType, userLSH, devices, channels, begin,
                                         end, after, pageSize);
}

// A group of -1 covers all groups and ignores the stream; a stream of -1 covers the whole group;
// otherwise the result is one device and one channel. The lists may be partly filled when this
// returns false, so callers must not use them then.
bool CLocalLogMgr::AlarmLogScope(int groupLSH, int streamLSH, std::vector<int>& devices,
                                 std::vector<int>& channels)
{
    // False when a group, stream or channel went away meanwhile.
    auto appendGroup = [&devices, &channels](const CHandle<CGroup>& hGroup) {
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            return false;
        std::map<int, std::vector<int>> deviceChannels;
        pGroup->GetDeviceChannels(deviceChannels);
        for (const auto& entry : deviceChannels) {
            devices.push_back(entry.first);
            channels.insert(channels.end(), entry.second.begin(), entry.second.end());
        }
        return true;
    };
    CGroupMgr* pGroups = &m_groups;
    if (groupLSH == -1) {
        std::vector<CHandle<CGroup>> groups;
        pGroups->GetAllGroups(groups);
        for (const CHandle<CGroup>& hGroup : groups) {
            if (!appendGroup(hGroup))
                return false;
        }
        // A device may appear in more than one group: lists of 3, 5 and 5, 9 join to 3, 5, 5, 9
        // and come out as 3, 5, 9. Sorting comes first because std::unique removes only
        // neighbours.
        for (std::vector<int>* pKeys : {&devices, &channels}) {
            std::sort(pKeys->begin(), pKeys->end());
            pKeys->erase(std::unique(pKeys->begin(), pKeys->end()), pKeys->end());
        }
        return true;
    }
    const CHandle<CGroup> hGroup = pGroups->GetGroupByLsh(groupLSH);
    if (streamLSH == -1)
        return appendGroup(hGroup);
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    // Each step passes a nullptr on to the next, so one check of the channel covers a missing
    // group, stream or channel.
    const std::shared_ptr<CStream> pStream =
        pGroup == nullptr ? nullptr : pGroup->GetStreamByLsh(streamLSH).Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    if (pChannel == nullptr)
        return false;
    const tagChannelData* pData = pChannel->GetChannelInfo();
    devices.push_back(pData->DeviceLSH);
    channels.push_back(pData->LSH);
    return true;
}

void CLocalLogMgr::QueryDecoderAlarmLog(std::vector<tagAlarmLogData>& result, int logType,
                                        int userLSH, std::int64_t begin, std::int64_t end)
{
    CAlarmLogDataProcess::Select(result, logType, userLSH, begin, end);
}

void CLocalLogMgr::QueryOperationLog(std::vector<tagOperationLogData>& result, int category,
                                     int userLSH, int groupLSH, int streamLSH,
                                     std::int64_t begin, std::int64_t end)
{
    COperationLogDataProcess::Select(result, category, userLSH, groupLSH, streamLSH, begin, end);
    // With a group given, rows that carry no group are added behind the group's own rows; the two
    // parts are not merged by time.
    if (groupLSH != -1) {
        std::vector<tagOperationLogData> withoutGroup;
        COperationLogDataProcess::SelectWithoutGroup(withoutGroup, category, userLSH, begin,
                                                     end);
        result.insert(result.end(), withoutGroup.begin(), withoutGroup.end());
    }
}

void CLocalLogMgr::QuerySystemLog(std::vector<tagSystemLogData>& result, int logType,
                                  int userLSH, std::int64_t begin, std::int64_t end)
{
    CSystemLogDataProcess::Select(result, logType, userLSH, begin, end);
}

} // namespace Vantic
