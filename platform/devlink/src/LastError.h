// The per-thread last error of the library's calls.
#pragma once

#include <cstdint>

namespace devlink {

// Ends a call's report: its error, and with it what became of the last request the call sent
// (none sent: DLK_REQUEST_NOT_SENT).
void SetLastError(std::uint32_t error);
std::uint32_t LastError();
std::uint32_t LastRequestState();
// Where a request of this thread's call stands: about to go (not sent), started to go out
// (unanswered until its reply), answered.
void NoteRequest(std::uint32_t state);
const char* ErrorText(std::int64_t error);
// Whether error is a number of the library's own table.
bool IsKnownError(std::int64_t error);
// An error number a device sent: one of the table as it is; anything else is written to the
// library's log and becomes DLK_ERR_UNKNOWN_DEVICE, so callers only ever see the table.
std::uint32_t FromDevice(std::uint32_t deviceError);

// Sets the error and gives the call's failure result.
inline int Fail(std::uint32_t error)
{
    SetLastError(error);
    return 0;
}

inline int Succeed()
{
    SetLastError(0);
    return 1;
}

} // namespace devlink
