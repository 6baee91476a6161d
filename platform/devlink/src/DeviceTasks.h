// Jobs a device runs for one login and the library hands out as handles (formats,
// upgrades, e-mail tests, uploads): the device's id and the login it belongs to.
#pragma once

#include "CLibrary.h"
#include "CSession.h"
#include "LastError.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"

#include <cstdint>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace devlink {

// Joins the threads that said they are done (their ids in `finished`) and forgets the ids.
// The caller holds the lock that guards both lists.
inline void JoinFinishedThreads(std::list<std::thread>& threads,
                                std::vector<std::thread::id>& finished)
{
    for (auto it = threads.begin(); it != threads.end();) {
        bool done = false;
        for (const std::thread::id& id : finished)
            done = done || id == it->get_id();
        if (done) {
            it->join();
            it = threads.erase(it);
        } else {
            ++it;
        }
    }
    finished.clear();
}

struct CDeviceTask {
    std::shared_ptr<CSession> session;
    std::uint32_t deviceId = 0;
};

class CDeviceTaskTable
{
public:
    std::int32_t Add(const CDeviceTask& task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::int32_t handle = m_next;
        m_next = m_next == 0x7FFFFFFF ? 0 : m_next + 1;
        m_tasks[handle] = task;
        return handle;
    }
    bool Find(std::int32_t handle, CDeviceTask* task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_tasks.find(handle);
        if (it == m_tasks.end())
            return false;
        *task = it->second;
        return true;
    }
    bool Take(std::int32_t handle, CDeviceTask* task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_tasks.find(handle);
        if (it == m_tasks.end())
            return false;
        *task = it->second;
        m_tasks.erase(it);
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<std::int32_t, CDeviceTask> m_tasks;
    std::int32_t m_next = 0;
};

// Starts a device task answered by a 4-byte id; a handle or -1, the last error set.
inline std::int32_t StartDeviceTask(CDeviceTaskTable& table, std::int32_t userId, Op op,
                                    std::int32_t channel, std::uint32_t arg,
                                    const std::vector<std::uint8_t>& input)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(op, channel, arg, input.data(), input.size(), 4, &output, &error)) {
        SetLastError(error);
        return -1;
    }
    CWireReader reader(output);
    CDeviceTask task;
    task.session = session;
    task.deviceId = reader.U32();
    if (!reader.Done()) {
        SetLastError(DLK_ERR_BAD_DATA);
        return -1;
    }
    SetLastError(DLK_ERR_NONE);
    return table.Add(task);
}

// Asks the device how a task stands: words 32-bit values.
inline bool QueryDeviceTask(const CDeviceTask& task, Op op, std::int32_t channel,
                            std::size_t words, std::uint32_t* values, std::uint32_t* error)
{
    std::vector<std::uint8_t> output;
    if (!task.session->Call(op, channel, task.deviceId, nullptr, 0,
                            static_cast<std::uint32_t>(words * 4), &output, error))
        return false;
    CWireReader reader(output);
    for (std::size_t i = 0; i < words; ++i)
        values[i] = reader.U32();
    if (!reader.Done()) {
        *error = DLK_ERR_BAD_DATA;
        return false;
    }
    return true;
}

// A whole local file of at most maxBytes; false with the error set.
inline bool ReadWholeLocalFile(const char* fileName, std::uint64_t maxBytes,
                               std::vector<std::uint8_t>* bytes)
{
    if (fileName == nullptr || fileName[0] == '\0') {
        SetLastError(DLK_ERR_PARAMETER);
        return false;
    }
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    if (!file) {
        SetLastError(DLK_ERR_FILE);
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) {
        SetLastError(DLK_ERR_FILE);
        return false;
    }
    bytes->resize(static_cast<std::size_t>(size));
    file.seekg(0);
    if (size > 0 && !file.read(reinterpret_cast<char*>(bytes->data()), size)) {
        SetLastError(DLK_ERR_FILE);
        return false;
    }
    return true;
}

} // namespace devlink
