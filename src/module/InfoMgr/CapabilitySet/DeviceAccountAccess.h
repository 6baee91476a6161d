#pragma once

#include "module/Public/DeviceWriteGate.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantic {

// The device's own user accounts, as the device dialogs need them: whether a typed
// password is the one the device holds for a user (before a firmware upgrade), and a
// user's new password. Every call waits on the device: run it on a worker.
class CDeviceAccountAccess
{
public:
    // How a read or a write ended: error is the device library's number (0: none); for a
    // write, its fate.
    struct Outcome
    {
        bool ok = false;
        int error = 0;
        DeviceWriteFate fate = DeviceWriteFate::NotSent;
    };

    // Whether a user table (command 1006 layout) holds that password for that user:
    // only the first entry with the name counts, passwords compared over 16 bytes.
    static bool UserTableMatches(const std::uint8_t* table, std::size_t sizeBytes,
                                 const std::string& userName, const std::string& password);
    // Reads the user table and matches: ok when the device holds that password.
    static Outcome CheckUserPassword(int userId, const std::string& userName,
                                     const std::string& password);
    // Sets the user's password (16 bytes at most, as the device keeps it).
    static Outcome SetUserPassword(int userId, const std::string& userName,
                                   const std::string& password);
    // The library's text of an error number; empty for 0.
    static std::string ErrorText(int error);
};

} // namespace Vantic
