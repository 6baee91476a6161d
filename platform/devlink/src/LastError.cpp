/*
 * Keeps the outcome of the latest library call for each thread: an error number and how far the
 * request got. A call that makes a request notes its state with NoteRequest, and the SetLastError
 * that ends the call publishes that note and clears it. A fixed table gives the error texts and
 * also decides which device errors are passed on unchanged.
 */
#include "LastError.h"

#include "CLibrary.h"
#include "devlink/Devlink.h"

namespace devlink {

namespace {

thread_local std::uint32_t t_lastError = DLK_ERR_NONE;
thread_local std::uint32_t t_lastRequestState = DLK_REQUEST_NOT_SENT;
// The request of the call under way; kNoRequest until it makes one.
constexpr std::uint32_t kNoRequest = 0xFFFFFFFF;
thread_local std::uint32_t t_request = kNoRequest;

// The number is wider than the 32-bit codes, so a caller's -1 stays -1 and does not match
// 0xFFFFFFFF.
struct ErrorEntry {
    std::int64_t number;
    const char* text;
};

// Being listed here is what makes a code known: one left out reads as unknown in ErrorText and is
// replaced in FromDevice.
const ErrorEntry g_errorTexts[] = {
    {DLK_ERR_NONE, "No error."},
    {DLK_ERR_PASSWORD, "User name or password is wrong."},
    {DLK_ERR_NO_RIGHT, "The user has no right to do this."},
    {DLK_ERR_NOT_INIT, "The device library is not initialised."},
    {DLK_ERR_CHANNEL, "The channel number is wrong."},
    {DLK_ERR_TOO_MANY_LINKS, "The device has too many connections."},
    {DLK_ERR_VERSION, "The device speaks another protocol version."},
    {DLK_ERR_CONNECT, "Failed to connect to the device."},
    {DLK_ERR_SEND, "Failed to send to the device."},
    {DLK_ERR_RECEIVE, "The connection to the device was lost."},
    {DLK_ERR_RECEIVE_TIMEOUT, "The device did not answer in time."},
    {DLK_ERR_BAD_DATA, "The device sent malformed data."},
    {DLK_ERR_ORDER, "Calls were made in the wrong order."},
    {DLK_ERR_NOT_PERMITTED, "The device does not permit this operation."},
    {DLK_ERR_DEVICE_TIMEOUT, "The device took too long to carry out the command."},
    {DLK_ERR_PARAMETER, "A parameter is wrong."},
    {DLK_ERR_HANDLE, "The handle is unknown or closed."},
    {DLK_ERR_NOT_SUPPORTED, "The device does not support this."},
    {DLK_ERR_BUSY, "The device is busy."},
    {DLK_ERR_FILE, "Failed to write the file."},
    {DLK_ERR_RESOURCE, "Out of resources."},
    {DLK_ERR_BUFFER_TOO_SMALL, "The buffer is too small."},
    {DLK_ERR_SOCKET, "Failed to create a socket."},
    {DLK_ERR_RESOLVE, "The IP server does not know the device."},
    {DLK_ERR_DEVICE_OFFLINE, "The device is not online at the IP server."},
    {DLK_ERR_VOICE_BUSY, "A voice talk already runs on the device."},
    {DLK_ERR_NO_RECORD, "No recording was found for the time or name."},
    {DLK_ERR_UNKNOWN_DEVICE, "The device reported an error unknown to this library."},
};

const ErrorEntry* FindError(std::int64_t error)
{
    for (const ErrorEntry& entry : g_errorTexts) {
        if (entry.number == error)
            return &entry;
    }
    return nullptr;
}

} // namespace

void SetLastError(std::uint32_t error)
{
    t_lastError = error;
    // Success, or a call that noted no request, reads as not sent; otherwise the noted state is
    // published with the error.
    t_lastRequestState = error == DLK_ERR_NONE || t_request == kNoRequest ? DLK_REQUEST_NOT_SENT
                                                                           : t_request;
    // Cleared so that a later failure before any request, such as a bad parameter, does not report
    // this call's state.
    t_request = kNoRequest;
}

std::uint32_t LastRequestState()
{
    return t_lastRequestState;
}

// Has to come before the SetLastError of the same call, on the same thread; until then
// LastRequestState still gives the old value.
void NoteRequest(std::uint32_t state)
{
    t_request = state;
}

std::uint32_t LastError()
{
    return t_lastError;
}

// Never null, and the text is a literal that the caller must not free.
const char* ErrorText(std::int64_t error)
{
    const ErrorEntry* entry = FindError(error);
    return entry != nullptr ? entry->text : "Unknown error.";
}

bool IsKnownError(std::int64_t error)
{
    return FindError(error) != nullptr;
}

std::uint32_t FromDevice(std::uint32_t deviceError)
{
    if (IsKnownError(deviceError))
        return deviceError;
    // The original number is logged because the caller only gets the general code.
    CLibrary::Instance().Log(1, "the device answered error %u (0x%08x), unknown here",
                             static_cast<unsigned>(deviceError),
                             static_cast<unsigned>(deviceError));
    return DLK_ERR_UNKNOWN_DEVICE;
}

} // namespace devlink
