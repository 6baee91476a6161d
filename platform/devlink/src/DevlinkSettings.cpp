// The settings dialogs' own device calls: the e-mail test and file uploads, as session
// calls whose handles the library keeps (the device's id and the login it belongs to).
#include "devlink/DevlinkSettings.h"
#include "devlink/Devlink.h"

#include "CLibrary.h"
#include "CSession.h"
#include "DeviceTasks.h"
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

CDeviceTaskTable& EmailTests()
{
    static CDeviceTaskTable table;
    return table;
}

CDeviceTaskTable& Uploads()
{
    static CDeviceTaskTable table;
    return table;
}

} // namespace

std::int32_t DLK_StartEmailTest(std::int32_t userId)
{
    return StartDeviceTask(EmailTests(), userId, Op::EmailTestStart, -1, 0, {});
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
    if (!QueryDeviceTask(task, Op::EmailTestState, -1, 1, &value, &error))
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
    if (!ReadWholeLocalFile(fileName, DLK_MAX_UPLOAD_FILE_BYTES, &file))
        return -1;
    CWireWriter input;
    input.Blob(param, paramSize);
    input.Blob(file.data(), file.size());
    return StartDeviceTask(Uploads(), userId, Op::UploadStart, -1, uploadType, input.Bytes());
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
    if (!QueryDeviceTask(task, Op::UploadState, -1, 2, values, &error)) {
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
