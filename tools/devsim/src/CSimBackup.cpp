// Copies to a device-side backup disk: the disks the device offers, and copies of record
// files, pictures or the hard disks' log that run on the device's clock; a poll sees how
// far one has come. No data travels; the last request is kept for the status.
#include "CSimDevice.h"

#include "devlink/DevlinkBackup.h"
#include "devlink/WireWriter.h"

#include <algorithm>
#include <cstring>

namespace devsim {

using namespace devlink;

namespace {

constexpr std::size_t kMaxBackupJobs = 16;

// The disk description a request names, up to its first zero.
std::string BackupRequestDisk(const std::vector<std::uint8_t>& request, std::size_t offset)
{
    // The caller has checked the request's size, so the whole name field lies inside it. strnlen
    // also copes with a name that fills the field and has no ending zero.
    const char* text = reinterpret_cast<const char*>(request.data() + offset);
    return std::string(text, strnlen(text, DLK_BACKUP_DISK_NAME_LEN));
}

std::vector<std::uint8_t> BackupWord(std::uint32_t value)
{
    CWireWriter writer;
    writer.U32(value);
    return writer.Bytes();
}

} // namespace

// Relies on the order of the Op values: whatever is declared between these two is routed to Backup
// and needs a case there.
bool CSimDevice::IsBackup(Op op)
{
    return op >= Op::BackupDiskList && op <= Op::BackupStop;
}

// A copy is only an id with its start time in m_backups; no thread works on it, and progress is
// worked out from the clock when asked for.
CSimDevice::Result CSimDevice::Backup(Op op, std::uint32_t arg,
                                      const std::vector<std::uint8_t>& input)
{
    std::uint32_t error = DLK_ERR_NONE;
    switch (op) {
    case Op::BackupDiskList: {
        if (CheckFault("backupdisks", &error))
            return {error, {}};
        std::vector<std::uint8_t> list(sizeof(DLK_BACKUP_DISK_LIST), 0);
        auto* pList = reinterpret_cast<DLK_BACKUP_DISK_LIST*>(list.data());
        // Disks beyond what the record can hold are left out of the answer.
        const std::size_t count = std::min(m_spec.backupDisks.size(), DLK_MAX_BACKUP_DISKS);
        pList->count = static_cast<std::int32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            const BackupDiskSpec& disk = m_spec.backupDisks[i];
            // Copies no ending zero: the zeroed buffer ends a shorter name, and a name of full
            // width has none.
            std::memcpy(pList->nodes[i].description, disk.name.data(),
                        std::min(disk.name.size(), DLK_BACKUP_DISK_NAME_LEN));
            pList->nodes[i].freeSpaceMB = disk.freeMB;
        }
        return {DLK_ERR_NONE, list};
    }
    case Op::BackupStart:
        if (CheckFault("backup", &error))
            return {error, {}};
        return StartBackup(static_cast<BackupKind>(arg), input);
    case Op::BackupProgress: {
        // "backupfail" ends the copy abnormally.
        const bool fail = CheckFault("backupfail", &error);
        // Taken after CheckFault, which locks the same mutex itself.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_backups.find(arg);
        if (it == m_backups.end())
            return {DLK_ERR_HANDLE, {}};
        if (fail)
            return {DLK_ERR_NONE, BackupWord(DLK_BACKUP_ABNORMAL)};
        const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - it->second)
                                   .count();
        const int seconds = m_spec.maintenance.backupSeconds;
        // Elapsed time times 100 over the whole time, shortened: with 5 seconds the divisor is 50,
        // so 2000 ms give 40 percent. The result stops at 100, and a time of 0 or less is done at
        // once.
        const long long percent = seconds <= 0 ? 100 : std::min<long long>(100, elapsedMs / (seconds * 10LL));
        return {DLK_ERR_NONE, BackupWord(static_cast<std::uint32_t>(percent))};
    }
    case Op::BackupStop: {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A finished copy keeps its entry and goes on reporting 100 until it is stopped here, so a
        // client must stop one copy before it can start the next.
        return {m_backups.erase(arg) == 1 ? DLK_ERR_NONE : DLK_ERR_HANDLE, {}};
    }
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

// Checks the record size for the kind first, as the offsets below are only valid then, next the
// disk's name, and last whether another copy still has its entry.
CSimDevice::Result CSimDevice::StartBackup(BackupKind kind, const std::vector<std::uint8_t>& input)
{
    std::size_t diskOffset = 0;
    // The error for an unknown disk depends on the kind: 60 for files and pictures, 506 for the
    // log.
    std::uint32_t noDisk = 60;
    switch (kind) {
    case BackupKind::Files:
        if (input.size() != sizeof(DLK_BACKUP_FILE_PARAM))
            return {DLK_ERR_PARAMETER, {}};
        diskOffset = offsetof(DLK_BACKUP_FILE_PARAM, disk);
        break;
    case BackupKind::Pictures:
        if (input.size() != sizeof(DLK_BACKUP_PIC_PARAM))
            return {DLK_ERR_PARAMETER, {}};
        diskOffset = offsetof(DLK_BACKUP_PIC_PARAM, disk);
        break;
    case BackupKind::HardDiskLog:
        if (input.size() != sizeof(DLK_BACKUP_HDDLOG_PARAM))
            return {DLK_ERR_PARAMETER, {}};
        diskOffset = offsetof(DLK_BACKUP_HDDLOG_PARAM, disk);
        noDisk = 506;
        // A log copy that names no hard disk is refused before its backup disk is looked at.
        if (input[offsetof(DLK_BACKUP_HDDLOG_PARAM, hardDiskCount)] == 0)
            return {510, {}};
        break;
    default:
        return {DLK_ERR_PARAMETER, {}};
    }
    const std::string disk = BackupRequestDisk(input, diskOffset);
    const bool known = std::any_of(m_spec.backupDisks.begin(), m_spec.backupDisks.end(),
                                   [&disk](const BackupDiskSpec& spec) { return spec.name == disk; });
    if (!known)
        return {noDisk, {}};
    std::lock_guard<std::mutex> lock(m_mutex);
    // Kept before the check for a running copy, so the status also shows a request that is then
    // refused with 90.
    m_lastBackupKind = static_cast<std::uint32_t>(kind);
    m_lastBackupRequest = input;
    if (!m_backups.empty())
        return {90, {}};
    while (m_backups.size() >= kMaxBackupJobs)
        m_backups.erase(m_backups.begin());
    const std::uint32_t id = m_nextBackupId++;
    m_backups[id] = std::chrono::steady_clock::now();
    return {DLK_ERR_NONE, BackupWord(id)};
}

} // namespace devsim
