// Basic types shared by every part of the portable runtime.
#pragma once

#include <cstddef>
#include <cstdint>

// Opaque handle of a runtime object (thread, folder search, library).
typedef void* ZRT_HANDLE;

// Longest path a caller's buffer holds, terminating zero included.
#define ZRT_MAX_PATH 260
