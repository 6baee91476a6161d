#include "module/Playback/Private/NetworkDrive/NetworkDriveMapper.h"

#include "module/Log/Log.h"

#include <hostutil/Hostutil.h>

namespace Vantic {

namespace {

constexpr char kHighestDrive = 'Z';
constexpr char kLowestDrive = 'D'; // C: and below are the machine's own

} // namespace

CNetworkDriveMapper::~CNetworkDriveMapper()
{
    ReleaseAllDrives();
}

void CNetworkDriveMapper::SetAccountStore(const CNasAccountStore& store)
{
    ZRT_Guard guard(m_lock);
    m_accountStore = store;
}

tagNetworkDrive CNetworkDriveMapper::GetDrive(const std::string& nasPath)
{
    ZRT_Guard guard(m_lock);
    const auto it = m_drives.find(nasPath);
    return it == m_drives.end() ? tagNetworkDrive() : it->second;
}

std::string CNetworkDriveMapper::CreateNetworkDrive(const std::string& nasPath)
{
    ZRT_Guard guard(m_lock);
    const auto it = m_drives.find(nasPath);
    if (it != m_drives.end()) {
        // Kept even while nobody used it, so the same drive serves the path again.
        ++it->second.Count;
        return it->second.Drive;
    }
    const std::string drive = MapNewDrive(nasPath);
    ReleaseOneIdleMapping();
    return drive;
}

std::string CNetworkDriveMapper::MapNewDrive(const std::string& nasPath)
{
    const size_t slash = nasPath.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == nasPath.size()) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[CNetworkDriveMapper::CreateNetworkDrive]bad NAS path [%s]",
                   nasPath.c_str());
        return {};
    }
    const tagNasAccount account = m_accountStore.Load();
    if (!account.IsSet()) {
        VANTIC_LOG(LOG_LEVEL_INF, "[CNetworkDriveMapper::CreateNetworkDrive]no NAS account "
                                  "is set, [%s] is not mapped",
                   nasPath.c_str());
        return {};
    }
    const std::string host = nasPath.substr(0, slash);
    const std::string share = nasPath.substr(slash + 1);
    for (char letter = kHighestDrive; letter >= kLowestDrive; --letter) {
        const std::string drive = std::string(1, letter) + ":";
        uint64_t totalBytes = 0;
        uint64_t freeBytes = 0;
        if (GetLocalDriveSpace(drive.c_str(), &totalBytes, &freeBytes) != -1)
            continue;
        const int result = MapNetworkDriveToLocal(0, host.c_str(), share.c_str(), drive.c_str(),
                                                  account.User.c_str(),
                                                  account.Password.c_str());
        if (result != 0) {
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[CNetworkDriveMapper::CreateNetworkDrive]mapping [%s] to [%s] failed, "
                       "error code: [%d]",
                       nasPath.c_str(), drive.c_str(), result);
            return {};
        }
        m_drives[nasPath] = tagNetworkDrive{drive, 1};
        return drive;
    }
    VANTIC_LOG(LOG_LEVEL_ERR, "[CNetworkDriveMapper::CreateNetworkDrive]no free drive for [%s]",
               nasPath.c_str());
    return {};
}

void CNetworkDriveMapper::ReleaseOneIdleMapping()
{
    for (const auto& [nasPath, drive] : m_drives) {
        if (drive.Count > 0)
            continue;
        // Names the connection, not the drive: the entry keeps its drive for the next
        // request of the same path, so the drive letter itself must stay mapped.
        MapCancelLocalTarget(nasPath.c_str(), 1);
        return;
    }
}

void CNetworkDriveMapper::ReleaseNetworkDrive(const std::string& nasPath)
{
    ZRT_Guard guard(m_lock);
    const auto it = m_drives.find(nasPath);
    // A second release of one stream must not count another stream's use away.
    if (it != m_drives.end() && it->second.Count > 0)
        --it->second.Count;
}

void CNetworkDriveMapper::ReleaseAllDrives()
{
    ZRT_Guard guard(m_lock);
    for (const auto& entry : m_drives)
        MapCancelLocalTarget(entry.second.Drive.c_str(), 1);
    m_drives.clear();
}

} // namespace Vantic
