// What the library dropped rather than pass on to its callers, for the operator's log
// and for tests.
#pragma once

#include <cstdint>

namespace devlink {

// Alarm messages of an unknown type, or whose record is not the exact size of its type,
// since the process started. Each is also written to the library's log.
std::uint64_t RejectedAlarmMessages();

} // namespace devlink
