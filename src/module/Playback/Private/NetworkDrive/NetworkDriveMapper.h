#pragma once

#include "module/Playback/Private/NetworkDrive/NasAccountStore.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <map>
#include <string>

namespace Vantic {

// A NAS data folder mapped to a drive, and how many streams read through it now.
struct tagNetworkDrive
{
    std::string Drive; // "Z:"; empty until mapped
    int32_t Count = 0;
};

// Maps the NAS data folders that devices record to onto free drives, so the disk reader
// can open their recordings by local path. Streams of the same folder share one drive;
// every drive is cancelled when the mapper goes. Safe to call from several threads.
class CNetworkDriveMapper : public CSingleton<CNetworkDriveMapper>
{
    friend class CSingleton<CNetworkDriveMapper>;

public:
    // A NAS path is "<host>/<share path>", as the record search builds it. The drive
    // through which it can be read, or empty when none could be mapped (no account set,
    // no free drive, or the share refused).
    std::string CreateNetworkDrive(const std::string& nasPath);
    // One stream less reads the path; its drive stays mapped for the next one.
    void ReleaseNetworkDrive(const std::string& nasPath);
    void ReleaseAllDrives();

    // Where the mapping account is read from (default: the application folder's store).
    void SetAccountStore(const CNasAccountStore& store);
    // The table entry of a path; a default entry when the path was never mapped.
    tagNetworkDrive GetDrive(const std::string& nasPath);

private:
    CNetworkDriveMapper() = default;
    ~CNetworkDriveMapper();

    std::string MapNewDrive(const std::string& nasPath);
    void ReleaseOneIdleMapping();

    std::map<std::string, tagNetworkDrive> m_drives;
    CNasAccountStore m_accountStore;
    ZRT_Mutex m_lock; // guards the two above, held across the host calls
};

} // namespace Vantic
