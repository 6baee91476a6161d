// Drive space and network drives. A drive is a letter and a colon ("Z:"); here it is a
// link named after the letter in the drive root, and a mapped network drive links to the
// share's folder: <share root>/<host>/<share path>. A host's share folder admits the
// accounts listed in its ".accounts" file, one "user:sha256-of-password" per line.
#pragma once

#include <cstdint>
#include <string>

extern "C" {

// 0 with the drive's total and free bytes; -1 when the drive letter is not in use; 1 when
// it is in use but cannot be read (a mapping whose share went away).
int GetLocalDriveSpace(const char* drive, std::uint64_t* totalBytes, std::uint64_t* freeBytes);

// Makes the share \\host\sharePath readable as drive; 0 on success, else one of the
// HU_ERR_ numbers. flags is unused.
int MapNetworkDriveToLocal(int flags, const char* host, const char* sharePath, const char* drive,
                           const char* user, const char* password);

// Ends the mapping of a drive. Any other target (a share path) names a connection without
// a drive letter, which this host never keeps: nothing happens.
void MapCancelLocalTarget(const char* target, int force);

} // extern "C"

constexpr int HU_ERR_BAD_NAME = 67;        // a host, share or drive that is not well formed
constexpr int HU_ERR_NO_SHARE = 53;        // the share does not exist
constexpr int HU_ERR_ACCESS = 5;           // the account is refused
constexpr int HU_ERR_DRIVE_IN_USE = 85;    // the letter is already mapped
constexpr int HU_ERR_SYSTEM = 1;           // the link could not be made

namespace hostutil {

// Where drive letters and shares live. Both default to folders under the user's runtime
// folder ($XDG_RUNTIME_DIR/vantic, else /tmp/vantic-<uid>); the device simulator writes
// its NAS shares under the same default share root.
void SetDriveRoot(const std::string& folder);
void SetShareRoot(const std::string& folder);
std::string DriveRoot();
std::string ShareRoot();
std::string DefaultShareRoot();

// The local folder a drive ("Z:", "Z:/" or "Z:\") stands for; empty when it is not mapped.
std::string DriveFolder(const char* drive);

// The line of a ".accounts" file that admits user with password.
std::string AccountLine(const std::string& user, const std::string& password);

} // namespace hostutil
