// The RAID calls: each action is one session call; a one-step creation is a device task
// under a handle of the library; a rescan or unplug is a device task that a watcher thread
// of the library polls, reporting each new state through the caller's callback.
#include "devlink/DevlinkRaid.h"
#include "devlink/Devlink.h"

#include "CLibrary.h"
#include "CSession.h"
#include "DeviceTasks.h"
#include "LastError.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

using namespace devlink;

namespace {

constexpr int kWatchIntervalMs = 200;

CDeviceTaskTable& FastConfigs()
{
    static CDeviceTaskTable table;
    return table;
}

// The threads that follow rescans and unplugs. They end with their task, or when the
// library goes away (the table is destroyed at exit and joins them).
class CRaidWatchers
{
public:
    ~CRaidWatchers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) {
            if (thread.joinable())
                thread.join();
        }
    }

    void Watch(const CDeviceTask& task, DLK_RaidStateCallback callback, void* user)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ReapLocked();
        m_threads.emplace_back([this, task, callback, user] { Run(task, callback, user); });
    }

private:
    void Run(const CDeviceTask& task, DLK_RaidStateCallback callback, void* user)
    {
        std::uint32_t last = 0;
        for (;;) {
            std::uint32_t state = DLK_RAID_TASK_FAILED;
            std::uint32_t error = DLK_ERR_NONE;
            if (!task.session->IsAlive()
                || !QueryDeviceTask(task, Op::RaidTaskState, 0, 1, &state, &error))
                state = DLK_RAID_TASK_FAILED;
            if (state != last && callback != nullptr)
                callback(task.session->UserId(), state, user);
            last = state;
            if (state != DLK_RAID_TASK_RUNNING)
                break;
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::milliseconds(kWatchIntervalMs),
                                [this] { return m_stop; }))
                break;
        }
        if (task.session->IsAlive()) {
            std::vector<std::uint8_t> output;
            std::uint32_t error = DLK_ERR_NONE;
            task.session->Call(Op::RaidTaskClose, 0, task.deviceId, nullptr, 0, 0, &output,
                               &error);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished.push_back(std::this_thread::get_id());
    }

    // Joins the threads that said they are done.
    void ReapLocked() { JoinFinishedThreads(m_threads, m_finished); }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::list<std::thread> m_threads;
    std::vector<std::thread::id> m_finished;
};

CRaidWatchers& Watchers()
{
    static CRaidWatchers watchers;
    return watchers;
}

// One action; output may be null when nothing comes back.
int RaidCall(std::int32_t userId, RaidAction action, std::int32_t id, const void* input,
             std::size_t inputBytes, std::uint32_t outSize, std::vector<std::uint8_t>* output)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> local;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::RaidAction, id, static_cast<std::uint32_t>(action), input,
                       inputBytes, outSize, output != nullptr ? output : &local, &error))
        return Fail(error);
    return Succeed();
}

int ArrayOperation(std::int32_t userId, RaidAction action, const DLK_ARRAY_OPERATION* operation)
{
    if (operation == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return RaidCall(userId, action, operation->arrayId, operation, sizeof *operation, 0, nullptr);
}

int StartWatched(std::int32_t userId, RaidAction action, std::int32_t id,
                 DLK_RaidStateCallback callback, void* user)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(Op::RaidAction, id, static_cast<std::uint32_t>(action), nullptr, 0, 4,
                       &output, &error))
        return Fail(error);
    CWireReader reader(output);
    CDeviceTask task;
    task.session = session;
    task.deviceId = reader.U32();
    if (!reader.Done())
        return Fail(DLK_ERR_BAD_DATA);
    Watchers().Watch(task, callback, user);
    return Succeed();
}

} // namespace

int DLK_CreateArray(std::int32_t userId, const DLK_ARRAY_OPERATION* operation)
{
    return ArrayOperation(userId, RaidAction::CreateArray, operation);
}

int DLK_MigrateArray(std::int32_t userId, const DLK_ARRAY_OPERATION* operation)
{
    return ArrayOperation(userId, RaidAction::MigrateArray, operation);
}

int DLK_RebuildArray(std::int32_t userId, const DLK_ARRAY_OPERATION* operation)
{
    return ArrayOperation(userId, RaidAction::RebuildArray, operation);
}

int DLK_DelArray(std::int32_t userId, std::uint16_t arrayId)
{
    return RaidCall(userId, RaidAction::DeleteArray, arrayId, nullptr, 0, 0, nullptr);
}

int DLK_DelVD(std::int32_t userId, std::uint16_t virtualDiskId)
{
    return RaidCall(userId, RaidAction::DeleteVd, virtualDiskId, nullptr, 0, 0, nullptr);
}

int DLK_RepairVD(std::int32_t userId, std::uint16_t virtualDiskId)
{
    return RaidCall(userId, RaidAction::RepairVd, virtualDiskId, nullptr, 0, 0, nullptr);
}

int DLK_CreateVD(std::int32_t userId, const DLK_VD_CREATE* request)
{
    if (request == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return RaidCall(userId, RaidAction::CreateVd, request->arrayId, request, sizeof *request, 0,
                    nullptr);
}

int DLK_SetSpareDisk(std::int32_t userId, const DLK_SPARE_DISK* request)
{
    if (request == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return RaidCall(userId, RaidAction::SetSpare, request->disk, request, sizeof *request, 0,
                    nullptr);
}

int DLK_CalcArraySize(std::int32_t userId, const DLK_ARRAY_OPERATION* operation,
                      std::uint64_t* capacity)
{
    if (operation == nullptr || capacity == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    std::vector<std::uint8_t> output;
    if (!RaidCall(userId, RaidAction::CalcSize, operation->arrayId, operation, sizeof *operation,
                  8, &output))
        return 0;
    CWireReader reader(output);
    const std::uint64_t value = reader.U64();
    if (!reader.Done())
        return Fail(DLK_ERR_BAD_DATA);
    *capacity = value;
    return Succeed();
}

std::int32_t DLK_RaidFastConfig(std::int32_t userId, const char arrayName[128])
{
    if (arrayName == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    // The name travels up to its terminator, never past the 128 bytes.
    const std::size_t length = ::strnlen(arrayName, 128);
    const std::vector<std::uint8_t> name(arrayName, arrayName + length);
    return StartDeviceTask(FastConfigs(), userId, Op::RaidAction, 0,
                           static_cast<std::uint32_t>(RaidAction::FastConfig), name);
}

int DLK_FastConfigProcess(std::int32_t fastHandle, std::uint32_t* state)
{
    if (state == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    CDeviceTask task;
    if (!FastConfigs().Find(fastHandle, &task))
        return Fail(DLK_ERR_HANDLE);
    std::uint32_t value = 0;
    std::uint32_t error = DLK_ERR_NONE;
    if (!QueryDeviceTask(task, Op::RaidTaskState, 0, 1, &value, &error))
        return Fail(error);
    *state = value;
    return Succeed();
}

int DLK_CloseFastConfig(std::int32_t fastHandle)
{
    CDeviceTask task;
    if (!FastConfigs().Take(fastHandle, &task))
        return Fail(DLK_ERR_HANDLE);
    if (task.session->IsAlive()) {
        std::vector<std::uint8_t> output;
        std::uint32_t error = DLK_ERR_NONE;
        task.session->Call(Op::RaidTaskClose, 0, task.deviceId, nullptr, 0, 0, &output, &error);
    }
    return Succeed();
}

int DLK_ScanRaidStart(std::int32_t userId, DLK_RaidStateCallback callback, void* user)
{
    return StartWatched(userId, RaidAction::Scan, 0, callback, user);
}

int DLK_RaidPullDiskStart(std::int32_t userId, std::uint16_t arrayId,
                          DLK_RaidStateCallback callback, void* user)
{
    return StartWatched(userId, RaidAction::PullDisk, arrayId, callback, user);
}
