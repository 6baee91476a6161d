// The library's open searches: each kind reads the device's batches into a queue and
// hands the entries out one by one (DevlinkRecord.cpp).
#pragma once

#include "devlink/DevlinkWire.h"

#include <cstddef>
#include <cstdint>

namespace devlink {

// A handle, or -1 with the last error set.
std::int32_t StartFind(std::int32_t userId, FindKind kind, const void* condition,
                       std::size_t conditionBytes, std::size_t entryBytes);
// One of the find-next codes (DLK_FILE_SUCCESS ...); the entry goes to out.
int NextEntry(std::int32_t handle, FindKind kind, void* out, std::size_t entryBytes);
int CloseFind(std::int32_t handle, FindKind kind);

} // namespace devlink
