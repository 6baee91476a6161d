#pragma once

#include <cstdint>

namespace Vantic {

// Module numbers: the high 16 bits of an error kind.
enum ErrorModule
{
    ERROR_MODULE_DATABASE = 1,
    ERROR_MODULE_INFOMGR = 2,
    ERROR_MODULE_PLAYBACK = 3,
    ERROR_MODULE_PREVIEW = 4,
    ERROR_MODULE_TVWALL = 5,
    ERROR_MODULE_EMAIL = 6,
    ERROR_MODULE_DEVICE_CONFIG = 7,
    ERROR_MODULE_VOICE_BROADCAST = 8,
    ERROR_MODULE_RECORD = 9,
    ERROR_MODULE_VOICE_TALK = 10,
};

// Library numbers: the low 16 bits of an error kind, the source of the number.
enum ErrorLibrary
{
    ERROR_LIBRARY_MODULE = 0,     // the module's own table
    ERROR_LIBRARY_DEVLINK = 1,
    ERROR_LIBRARY_DISKREAD = 2,
    ERROR_LIBRARY_FLOWRECV = 3,
    ERROR_LIBRARY_DATABASE = 4,
    ERROR_LIBRARY_FRAMEDECK = 5,
    ERROR_LIBRARY_CACHESTORE = 8,
};

// The database's own number (module 1, library 0) for a write it refused: "Database logic
// exceptions!".
constexpr int kDatabaseRefusedError = 65537;

// Module in the high 16 bits, library in the low 16 bits.
constexpr int MakeErrorKind(int module, int library)
{
    return static_cast<int>((static_cast<uint32_t>(module) << 16)
                            + (static_cast<uint32_t>(library) & 0xFFFFu));
}

// Kind in the high 32 bits, the number as an unsigned 32-bit value in the low ones.
constexpr uint64_t MakeErrorCode(int module, int library, int number)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(MakeErrorKind(module, library))) << 32)
           + static_cast<uint32_t>(number);
}

} // namespace Vantic
