/*
 * Tracks whether the database disk is full in one process-wide state and tells a listener when
 * that changes. ReportFull and ReportWritten flip an atomic flag, and only the call that really
 * changes it logs and notifies.
 */
#include "module/InfoMgr/DataProcess/DiskSpace.h"

#include "module/Log/Log.h"

#include <sqlite3.h>

#include <sys/statvfs.h>

#include <atomic>
#include <mutex>

namespace Vantic {

namespace {

struct DiskState
{
    std::atomic<bool> full{false};
    std::mutex listenerLock;
    CDiskSpace::Listener listener;
};

DiskState& State()
{
    static DiskState s_state;
    return s_state;
}

void Tell(bool full)
{
    CDiskSpace::Listener listener;
    {
        // The listener is copied under the lock and called after it is released, so it may call
        // SetListener without a deadlock.
        std::lock_guard<std::mutex> lock(State().listenerLock);
        listener = State().listener;
    }
    if (listener)
        listener(full);
}

} // namespace

void CDiskSpace::SetListener(Listener listener)
{
    std::lock_guard<std::mutex> lock(State().listenerLock);
    State().listener = std::move(listener);
}

bool CDiskSpace::IsFull()
{
    return State().full.load();
}

void CDiskSpace::ReportFull()
{
    // exchange returns the old value, so of several writers failing at once just one goes on.
    if (State().full.exchange(true))
        return;
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CDiskSpace]The disk of the databases is full, writes wait");
    Tell(true);
}

void CDiskSpace::ReportWritten()
{
    if (!State().full.exchange(false))
        return;
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CDiskSpace]The disk of the databases has room again");
    Tell(false);
}

bool CDiskSpace::IsFullError(int sqliteCode)
{
    // Extended SQLite codes keep the primary code in the low byte.
    return (sqliteCode & 0xff) == SQLITE_FULL;
}

std::int64_t CDiskSpace::FreeBytes(const std::string& folder)
{
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0)
        return -1;
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

bool CDiskSpace::IsShort(const std::string& folder)
{
    const std::int64_t freeBytes = FreeBytes(folder);
    // An unknown amount (-1) is not short, nor is exactly 64 MiB.
    return freeBytes >= 0 && static_cast<std::uint64_t>(freeBytes) < kNeededFreeBytes;
}

} // namespace Vantic
