#pragma once

#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantic {

// What a RAID call gives back: success, or the device library's error of the failure
// (read on the calling thread at once, so a worker can hand it on).
struct RaidResult {
    bool ok = false;
    std::uint32_t error = 0;
    // A change the device did not answer: it may still take effect.
    bool unanswered = false;
    explicit operator bool() const { return ok; }
};

// The RAID adapter's calls for the RAID screens, with no device library record in sight.
// Each blocks on the device; the screens make them off the GUI thread.
class CRaidAccess
{
public:
    static RaidResult ReadDisks(int userID, Raid::DiskListBlock& block);
    static RaidResult ReadArrays(int userID, Raid::ArrayListBlock& block);
    static RaidResult ReadVirtualDisks(int userID, Raid::VirtualDiskListBlock& block);
    static RaidResult ReadSpaces(int userID, std::uint16_t arrayId, Raid::SpaceListBlock& block);
    static RaidResult ReadAdapter(int userID, Raid::AdapterBlock& block);
    static RaidResult WriteAdapter(int userID, const Raid::AdapterBlock& block);

    static RaidResult CreateArray(int userID, const Raid::ArrayOperation& operation);
    static RaidResult MigrateArray(int userID, const Raid::ArrayOperation& operation);
    static RaidResult RebuildArray(int userID, const Raid::ArrayOperation& operation);
    // The capacity the array would have; 0 when the device refuses to compute it.
    static std::uint64_t ArraySize(int userID, const Raid::ArrayOperation& operation);
    static RaidResult DeleteArray(int userID, std::uint16_t arrayId);
    static RaidResult DeleteVirtualDisk(int userID, std::uint16_t id);
    static RaidResult RepairVirtualDisk(int userID, std::uint16_t id);
    static RaidResult CreateVirtualDisk(int userID, const Raid::VirtualDiskRequest& request);
    static RaidResult SetSpare(int userID, const Raid::SpareRequest& request);

    // One-step creation: a handle (negative: failed, error set), its state, its close.
    static int StartQuickConfig(int userID, const std::string& languageName,
                                std::uint32_t* error);
    // False when the state could not be asked.
    static bool QuickConfigState(int handle, std::uint32_t* state, std::uint32_t* error);
    static void CloseQuickConfig(int handle);

    // Where a rescan's or unplug's states go: called on the device library's thread.
    using StateSink = std::function<void(std::uint32_t state)>;
    // The sink stays reachable as long as the returned watch lives; a state that comes
    // after the watch is gone is dropped. The watch is null when the start was refused.
    class CStateWatch;
    static std::shared_ptr<CStateWatch> StartRescan(int userID, StateSink sink,
                                                    std::uint32_t* error);
    static std::shared_ptr<CStateWatch> StartUnplug(int userID, std::uint16_t arrayId,
                                                    StateSink sink, std::uint32_t* error);

    // The adapter's firmware: a handle or -1; the state and progress are the device's
    // own upgrade's (CDeviceMaintenanceAccess).
    static int StartAdapterUpgrade(int userID, const std::string& path, std::uint32_t* error);
};

} // namespace Vantic
