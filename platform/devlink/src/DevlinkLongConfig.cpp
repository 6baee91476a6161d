// Long configurations: each request is followed by a thread of the library that starts it
// on the device, asks how it stands until it ends and reports each new state through the
// caller's callback. Closing a handle ends the reports at once; the thread then tells the
// device, which calls off a request it is still carrying out.
#include "devlink/DevlinkLongConfig.h"
#include "devlink/Devlink.h"

#include "CLibrary.h"
#include "CSession.h"
#include "DeviceTasks.h"
#include "LastError.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace devlink;

namespace {

constexpr int kPollIntervalMs = 200;

struct CLongCfg {
    std::int32_t handle = -1;
    std::shared_ptr<CSession> session;
    LongCfgKind kind = LongCfgKind::AccessCameraInfo;
    std::int32_t channel = 0;
    std::vector<std::uint8_t> record;
    DLK_LongCfgCallback callback = nullptr;
    void* user = nullptr;
    // Held while a report is delivered, so that a close waits for it; recursive, since the
    // callback itself may close the handle.
    std::recursive_mutex reportMutex;
    std::atomic<bool> closed{false};
};

class CLongCfgTable
{
public:
    ~CLongCfgTable()
    {
        std::list<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            threads.swap(m_threads);
        }
        m_wake.notify_all();
        for (std::thread& thread : threads) {
            if (thread.joinable())
                thread.join();
        }
    }

    std::int32_t Start(const std::shared_ptr<CLongCfg>& task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ReapLocked();
        const std::int32_t handle = m_next;
        m_next = m_next == 0x7FFFFFFF ? 0 : m_next + 1;
        task->handle = handle;
        m_tasks[handle] = task;
        m_threads.emplace_back([this, task] { Run(*task); });
        return handle;
    }

    bool Close(std::int32_t handle)
    {
        std::shared_ptr<CLongCfg> task;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_tasks.find(handle);
            if (it == m_tasks.end())
                return false;
            task = it->second;
            m_tasks.erase(it);
        }
        {
            std::lock_guard<std::recursive_mutex> report(task->reportMutex);
            task->closed = true;
        }
        // Taken once, so a thread between its check and its wait cannot miss the wake.
        { std::lock_guard<std::mutex> lock(m_mutex); }
        m_wake.notify_all();
        return true;
    }

private:
    void Run(CLongCfg& task)
    {
        pthread_setname_np(pthread_self(), "dlk-longcfg");
        std::uint32_t deviceId = 0;
        const bool started = StartOnDevice(task, &deviceId);
        if (!started) {
            Report(task, DLK_LONGCFG_FAILED);
        } else if (Report(task, DLK_LONGCFG_PROCESSING)) {
            for (;;) {
                if (!Wait(task))
                    break;
                std::uint32_t state = DLK_LONGCFG_FAILED;
                if (!QueryState(task, deviceId, &state))
                    state = DLK_LONGCFG_FAILED;
                if (state == DLK_LONGCFG_PROCESSING)
                    continue;
                Report(task, state == DLK_LONGCFG_SUCCEEDED ? DLK_LONGCFG_SUCCEEDED
                                                            : DLK_LONGCFG_FAILED);
                break;
            }
        }
        // The device forgets the request: one that still runs is called off.
        if (started && task.session->IsAlive()) {
            std::vector<std::uint8_t> output;
            std::uint32_t error = DLK_ERR_NONE;
            task.session->Call(Op::LongCfgClose, task.channel, deviceId, nullptr, 0, 0, &output,
                               &error);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished.push_back(std::this_thread::get_id());
    }

    static bool StartOnDevice(const CLongCfg& task, std::uint32_t* deviceId)
    {
        std::vector<std::uint8_t> output;
        std::uint32_t error = DLK_ERR_NONE;
        if (!task.session->IsAlive()
            || !task.session->Call(Op::LongCfgStart, task.channel,
                                   static_cast<std::uint32_t>(task.kind), task.record.data(),
                                   task.record.size(), 4, &output, &error))
            return false;
        CWireReader reader(output);
        *deviceId = reader.U32();
        return reader.Done();
    }

    static bool QueryState(const CLongCfg& task, std::uint32_t deviceId, std::uint32_t* state)
    {
        std::vector<std::uint8_t> output;
        std::uint32_t error = DLK_ERR_NONE;
        if (!task.session->IsAlive()
            || !task.session->Call(Op::LongCfgState, task.channel, deviceId, nullptr, 0, 4,
                                   &output, &error))
            return false;
        CWireReader reader(output);
        *state = reader.U32();
        return reader.Done();
    }

    // False once the handle is closed or the library goes.
    bool Report(CLongCfg& task, std::uint32_t state)
    {
        std::lock_guard<std::recursive_mutex> report(task.reportMutex);
        if (task.closed || m_stop)
            return false;
        if (task.callback != nullptr)
            task.callback(task.handle, state, task.user);
        return !task.closed;
    }

    // One poll interval; false when the request is to end.
    bool Wait(const CLongCfg& task)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_wake.wait_for(lock, std::chrono::milliseconds(kPollIntervalMs),
                                [&] { return m_stop || task.closed; });
    }

    // Joins the threads that said they are done.
    void ReapLocked() { JoinFinishedThreads(m_threads, m_finished); }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stop{false};
    std::map<std::int32_t, std::shared_ptr<CLongCfg>> m_tasks;
    std::int32_t m_next = 0;
    std::list<std::thread> m_threads;
    std::vector<std::thread::id> m_finished;
};

CLongCfgTable& LongConfigs()
{
    static CLongCfgTable table;
    return table;
}

} // namespace

std::int32_t DLK_SetAccessCameraInfo(std::int32_t userId, std::int32_t channel,
                                     const void* record, DLK_LongCfgCallback callback,
                                     void* user)
{
    if (record == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    auto task = std::make_shared<CLongCfg>();
    task->session = std::move(session);
    task->kind = LongCfgKind::AccessCameraInfo;
    task->channel = channel;
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    task->record.assign(bytes, bytes + DLK_ACCESS_CAMERA_INFO_BYTES);
    task->callback = callback;
    task->user = user;
    SetLastError(DLK_ERR_NONE);
    return LongConfigs().Start(task);
}

int DLK_CloseLongCfgHandle(std::int32_t handle)
{
    return LongConfigs().Close(handle) ? Succeed() : Fail(DLK_ERR_HANDLE);
}
