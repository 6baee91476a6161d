// The settings dialogs' own device calls: the e-mail test and file uploads, as session
// calls whose handles the library keeps (the device's id and the login it belongs to).
#include "devlink/DevlinkSettings.h"
#include "devlink/Devlink.h"

#include "CLibrary.h"
#include "CSession.h"
#include "LastError.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace devlink;

namespace {

// A test or an upload the device runs for one login.
struct CDeviceTask {
    std::shared_ptr<CSession> session;
    std::uint32_t deviceId = 0;
};

class CTaskTable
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

CTaskTable& EmailTests()
{
    static CTaskTable table;
    return table;
}

CTaskTable& Uploads()
{
    static CTaskTable table;
    return table;
}

// Starts a device task answered by a 4-byte id; a handle or -1.
std::int32_t StartTask(CTaskTable& table, std::int32_t userId, Op op, std::uint32_t arg,
                       const std::vector<std::uint8_t>& input)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(op, -1, arg, input.data(), input.size(), 4, &output, &error)) {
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
bool QueryTask(const CDeviceTask& task, Op op, std::size_t words, std::uint32_t* values,
               std::uint32_t* error)
{
    std::vector<std::uint8_t> output;
    if (!task.session->Call(op, -1, task.deviceId, nullptr, 0,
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

// A whole local file of at most DLK_MAX_UPLOAD_FILE_BYTES; false with the error set.
bool ReadUploadFile(const char* fileName, std::vector<std::uint8_t>* bytes)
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
    if (size < 0 || static_cast<std::uint64_t>(size) > DLK_MAX_UPLOAD_FILE_BYTES) {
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

} // namespace

std::int32_t DLK_StartEmailTest(std::int32_t userId)
{
    return StartTask(EmailTests(), userId, Op::EmailTestStart, 0, {});
}

int DLK_GetEmailTestProgress(std::int32_t testHandle, std::uint32_t* state)
{
    if (state == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    CDeviceTask task;
    if (!EmailTests().Find(testHandle, &task))
        return Fail(DLK_ERR_HANDLE);
    std::uint32_t value = 0;
    std::uint32_t error = DLK_ERR_NONE;
    if (!QueryTask(task, Op::EmailTestState, 1, &value, &error))
        return Fail(error);
    *state = value;
    return Succeed();
}

int DLK_StopEmailTest(std::int32_t testHandle)
{
    CDeviceTask task;
    if (!EmailTests().Take(testHandle, &task))
        return Fail(DLK_ERR_HANDLE);
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    // The device forgets the test with the login anyway.
    if (task.session->IsAlive())
        task.session->Call(Op::EmailTestStop, -1, task.deviceId, nullptr, 0, 0, &output, &error);
    return Succeed();
}

std::int32_t DLK_UploadFile(std::int32_t userId, std::uint32_t uploadType, const void* param,
                            std::uint32_t paramSize, const char* fileName)
{
    if ((param == nullptr && paramSize > 0) || paramSize > 4096) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    std::vector<std::uint8_t> file;
    if (!ReadUploadFile(fileName, &file))
        return -1;
    CWireWriter input;
    input.Blob(param, paramSize);
    input.Blob(file.data(), file.size());
    return StartTask(Uploads(), userId, Op::UploadStart, uploadType, input.Bytes());
}

int DLK_GetUploadState(std::int32_t uploadHandle, std::uint32_t* progress)
{
    if (progress == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    CDeviceTask task;
    if (!Uploads().Find(uploadHandle, &task)) {
        SetLastError(DLK_ERR_HANDLE);
        return -1;
    }
    std::uint32_t values[2] = {};
    std::uint32_t error = DLK_ERR_NONE;
    if (!QueryTask(task, Op::UploadState, 2, values, &error)) {
        SetLastError(error);
        // The link went while the device takes the file in: nobody can tell how it ends.
        return task.session->IsAlive() ? -1 : DLK_UPLOAD_NETWORK;
    }
    SetLastError(DLK_ERR_NONE);
    *progress = values[1] > 100 ? 100 : values[1];
    return static_cast<int>(values[0]);
}

int DLK_UploadClose(std::int32_t uploadHandle)
{
    CDeviceTask task;
    if (!Uploads().Find(uploadHandle, &task))
        return Fail(DLK_ERR_HANDLE);
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    // A device that refuses the stop keeps the upload, and so does the handle; a lost link
    // ends it on the device's side, and an upload the device no longer knows is over.
    if (task.session->IsAlive()
        && !task.session->Call(Op::UploadClose, -1, task.deviceId, nullptr, 0, 0, &output,
                               &error)
        && task.session->IsAlive() && error != DLK_ERR_HANDLE)
        return Fail(error);
    Uploads().Take(uploadHandle, &task);
    return Succeed();
}
