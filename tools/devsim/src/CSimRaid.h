// A device's RAID adapter: physical disks, arrays, virtual disks and spares as a state
// machine. Creation, migration, rebuild and the one-step creation run on the device's
// clock: every call first moves the tasks on to now. A disk can be failed from outside
// (tests, the control port), which degrades its array and starts a rebuild onto a spare
// when the adapter rebuilds automatically.
#pragma once

#include "devlink/DevlinkWire.h"

#include <QJsonObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

class CSimRaid
{
public:
    using Result = std::pair<std::uint32_t, std::vector<std::uint8_t>>;
    // Whether a fault key is set (and consumes it); the error to answer.
    using FaultCheck = std::function<bool(const std::string& key, std::uint32_t* error)>;

    // spec: the device's "raid" object of the site file.
    explicit CSimRaid(const QJsonObject& spec);

    static bool Handles(devlink::Op op);
    // The fault and stall key of a RAID call: "raid:create", "raid:scan", ...
    static std::string CallKey(devlink::Op op, std::uint32_t arg);
    Result Call(devlink::Op op, std::int32_t channel, std::uint32_t arg,
                const std::vector<std::uint8_t>& input, const FaultCheck& fault);
    // The list records (physical disks, arrays, virtual disks, an array's space); false
    // for any other command.
    bool FillList(std::uint32_t command, std::int32_t channel, std::vector<std::uint8_t>* record);
    // Start values of the adapter record (48 bytes).
    void FillAdapter(std::vector<std::uint8_t>* record) const;
    // The disk stops working; autoRebuild: the adapter's switch as it is stored.
    bool FailDisk(int disk, bool autoRebuild);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::uint16_t kNoArray = 0xFFFF;

    struct Disk {
        std::uint16_t number = 0;
        std::uint64_t capacity = 0; // KiB
        std::string model;
        std::uint8_t state = 0;     // 0 normal, 1 exception
        std::uint8_t role = 0;      // 0 general, 1 global spare, 2 array spare, 3 member
        std::uint16_t arrayId = kNoArray;
    };
    struct Task {
        std::uint8_t type = 0;      // 0 none; 1 rebuild, 8/16/64 init, 32 migrate
        std::uint8_t state = 0;     // 0 none, 1 running, 2 aborted
        Clock::time_point start;
        int seconds = 0;
        int Percent(Clock::time_point now) const;
    };
    struct Array {
        std::uint16_t id = 0;
        std::uint8_t level = 0;
        std::uint8_t state = 0;     // 0 online, 3 degraded, 4 failed
        std::string name;           // at most 16 bytes
        std::vector<std::uint16_t> members;
        int lost = 0;               // members lost and not rebuilt yet
        std::uint64_t capacity = 0;
        Task task;
        std::uint8_t migrateTo = 0;
        std::vector<std::uint16_t> migrateAdd;
        std::uint16_t rebuildDisk = kNoArray;
    };
    struct VirtualDisk {
        std::uint16_t id = 0;
        std::uint16_t arrayId = 0;
        std::string name;
        std::uint64_t capacity = 0;
        std::uint8_t state = 0;     // 0 normal, 1 degraded
        std::uint8_t repairable = 0;
        Task task;
    };
    // A one-step creation, a rescan or an unplug, by the id the client holds.
    struct DeviceTask {
        devlink::RaidAction kind = devlink::RaidAction::FastConfig;
        Clock::time_point start;
        int seconds = 0;
        std::uint32_t endState = 0;
        int failAtPercent = -1;
        std::string name;
        std::vector<std::uint16_t> disks;
        std::uint16_t arrayId = kNoArray;
        bool applied = false;
    };

    Result Action(devlink::RaidAction action, std::int32_t channel,
                  const std::vector<std::uint8_t>& input, const FaultCheck& fault);
    Result CreateArray(const std::vector<std::uint8_t>& input, bool sizeOnly);
    Result MigrateArray(const std::vector<std::uint8_t>& input);
    Result RebuildArray(const std::vector<std::uint8_t>& input);
    Result DeleteArray(std::uint16_t id);
    Result CreateVd(const std::vector<std::uint8_t>& input);
    Result SetSpare(const std::vector<std::uint8_t>& input);
    Result StartTask(devlink::RaidAction kind, std::int32_t channel,
                     const std::vector<std::uint8_t>& input, const FaultCheck& fault);
    Result TaskState(std::uint32_t id);

    void AdvanceLocked();
    void FinishDeviceTaskLocked(DeviceTask& task);
    Disk* DiskLocked(std::uint16_t number);
    Array* ArrayLocked(std::uint16_t id);
    bool IsFree(const Disk& disk) const;
    // The capacity an array of this level on these disks has; 0 when the level cannot be
    // built from them.
    std::uint64_t CapacityOf(std::uint8_t level, const std::vector<std::uint16_t>& disks);
    std::uint64_t UsedLocked(std::uint16_t arrayId) const;
    std::uint16_t NextArrayIdLocked() const;
    std::uint16_t NextVdIdLocked() const;
    Array& AddArrayLocked(std::uint8_t level, const std::string& name,
                          const std::vector<std::uint16_t>& disks);
    void RemoveArrayLocked(std::uint16_t id);
    void StartRebuildLocked(Array& array, std::uint16_t disk);
    void UpdateVdStatesLocked(const Array& array);
    bool LevelSupported(std::uint8_t level) const;

    mutable std::mutex m_mutex;
    std::vector<Disk> m_disks;
    std::vector<Array> m_arrays;
    std::vector<VirtualDisk> m_vds;
    std::map<std::uint32_t, DeviceTask> m_tasks;
    std::uint32_t m_nextTaskId = 1;
    std::uint32_t m_levelMask = 0x1FF;
    int m_taskSeconds = 6;
    int m_quickSeconds = 3;
    int m_scanSeconds = 1;
    bool m_scanSupported = true;
};

} // namespace devsim
