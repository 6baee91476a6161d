// Backups to a device-side disk: the disk list and the copies as session calls whose
// handles the library keeps, each with the login it was started on.
#include "devlink/DevlinkBackup.h"
#include "devlink/Devlink.h"

#include "CLibrary.h"
#include "CSession.h"
#include "LastError.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

using namespace devlink;

namespace {

// A copy the device runs for one login.
struct CBackupJob {
    std::shared_ptr<CSession> session;
    std::uint32_t deviceId = 0;
};

class CBackupTable
{
public:
    std::int32_t Add(const CBackupJob& job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::int32_t handle = m_next;
        m_next = m_next == 0x7FFFFFFF ? 0 : m_next + 1;
        m_jobs[handle] = job;
        return handle;
    }
    bool Find(std::int32_t handle, CBackupJob* job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_jobs.find(handle);
        if (it == m_jobs.end())
            return false;
        *job = it->second;
        return true;
    }
    bool Take(std::int32_t handle, CBackupJob* job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_jobs.find(handle);
        if (it == m_jobs.end())
            return false;
        *job = it->second;
        m_jobs.erase(it);
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<std::int32_t, CBackupJob> m_jobs;
    std::int32_t m_next = 0;
};

CBackupTable& Backups()
{
    static CBackupTable table;
    return table;
}

std::int32_t StartBackup(std::int32_t userId, BackupKind kind, const void* request,
                         std::size_t requestBytes)
{
    if (request == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::BackupStart, -1, static_cast<std::uint32_t>(kind), request,
                       requestBytes, 4, &output, &error)) {
        SetLastError(error);
        return -1;
    }
    CWireReader reader(output);
    CBackupJob job;
    job.session = session;
    job.deviceId = reader.U32();
    if (!reader.Done()) {
        SetLastError(DLK_ERR_BAD_DATA);
        return -1;
    }
    SetLastError(DLK_ERR_NONE);
    return Backups().Add(job);
}

} // namespace

int DLK_GetDiskList(std::int32_t userId, DLK_BACKUP_DISK_LIST* diskList)
{
    if (diskList == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::BackupDiskList, -1, 0, nullptr, 0, sizeof(DLK_BACKUP_DISK_LIST),
                       &output, &error))
        return Fail(error);
    if (output.size() != sizeof(DLK_BACKUP_DISK_LIST))
        return Fail(DLK_ERR_BAD_DATA);
    std::memcpy(diskList, output.data(), output.size());
    return Succeed();
}

std::int32_t DLK_BackupByName(std::int32_t userId, const DLK_BACKUP_FILE_PARAM* request)
{
    return StartBackup(userId, BackupKind::Files, request, sizeof(DLK_BACKUP_FILE_PARAM));
}

std::int32_t DLK_BackupPicture(std::int32_t userId, const DLK_BACKUP_PIC_PARAM* request)
{
    return StartBackup(userId, BackupKind::Pictures, request, sizeof(DLK_BACKUP_PIC_PARAM));
}

std::int32_t DLK_Backup(std::int32_t userId, std::uint32_t backupType, const void* request,
                        std::uint32_t requestSize)
{
    // Only the hard disks' log is copied this way.
    if (backupType != DLK_BACKUP_HDD_LOG || requestSize != sizeof(DLK_BACKUP_HDDLOG_PARAM)) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    return StartBackup(userId, BackupKind::HardDiskLog, request, requestSize);
}

int DLK_GetBackupProgress(std::int32_t backupHandle, std::uint32_t* state)
{
    if (state == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    CBackupJob job;
    if (!Backups().Find(backupHandle, &job))
        return Fail(DLK_ERR_HANDLE);
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!job.session->Call(Op::BackupProgress, -1, job.deviceId, nullptr, 0, 4, &output, &error))
        return Fail(error);
    CWireReader reader(output);
    const std::uint32_t value = reader.U32();
    if (!reader.Done())
        return Fail(DLK_ERR_BAD_DATA);
    *state = value;
    return Succeed();
}

int DLK_StopBackup(std::int32_t backupHandle)
{
    CBackupJob job;
    if (!Backups().Take(backupHandle, &job))
        return Fail(DLK_ERR_HANDLE);
    // The device forgets the copy with the login anyway.
    if (!job.session->IsAlive())
        return Succeed();
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!job.session->Call(Op::BackupStop, -1, job.deviceId, nullptr, 0, 0, &output, &error))
        return Fail(error);
    return Succeed();
}
