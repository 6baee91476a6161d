#include "module/InfoMgr/CapabilitySet/RaidAccess.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/DeviceWriteGate.h"

#include "devlink/Devlink.h"
#include "devlink/DevlinkMaintenance.h"
#include "devlink/DevlinkRaid.h"

#include <cstring>
#include <map>
#include <mutex>

namespace Vantic {

namespace {

RaidResult Outcome(int libraryResult)
{
    RaidResult result;
    result.ok = libraryResult != 0;
    result.error = result.ok ? 0 : DLK_GetLastError();
    return result;
}

// One change of the adapter, asked through the gate of the work it runs in.
template <class Send>
RaidResult Change(const char* what, Send send)
{
    CDeviceWrite write(what);
    if (!write.MayGo())
        return RaidResult{};
    RaidResult result = Outcome(send());
    write.Answer(result.ok);
    result.unanswered = write.Fate() == DeviceWriteFate::Held;
    return result;
}

RaidResult Read(int result)
{
    RaidResult outcome;
    outcome.ok = result == 0;
    outcome.error = outcome.ok ? 0 : DLK_GetLastError();
    return outcome;
}

template <typename T>
T Record(const std::vector<std::uint8_t>& bytes)
{
    T record{};
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

} // namespace

// The library keeps only a plain pointer as user data. It names an entry of this table by
// number, so a state that comes after the watch went finds no entry and is dropped.
class CRaidAccess::CStateWatch
{
public:
    explicit CStateWatch(StateSink sink)
        : m_id(Register(std::move(sink)))
    {
    }
    ~CStateWatch()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Sinks().erase(m_id);
    }
    void* UserData() const { return reinterpret_cast<void*>(m_id); }

    static void Deliver(std::int32_t, std::uint32_t state, void* user)
    {
        // The sink only queues; calling it under the lock keeps the watch from going
        // while it runs.
        std::lock_guard<std::mutex> lock(Mutex());
        const auto it = Sinks().find(reinterpret_cast<std::uintptr_t>(user));
        if (it != Sinks().end() && it->second)
            it->second(state);
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::map<std::uintptr_t, StateSink>& Sinks()
    {
        static std::map<std::uintptr_t, StateSink> sinks;
        return sinks;
    }
    static std::uintptr_t Register(StateSink sink)
    {
        static std::uintptr_t next = 1;
        std::lock_guard<std::mutex> lock(Mutex());
        const std::uintptr_t id = next++;
        Sinks()[id] = std::move(sink);
        return id;
    }

    std::uintptr_t m_id = 0;
};

RaidResult CRaidAccess::ReadDisks(int userID, Raid::DiskListBlock& block)
{
    return Read(CRemoteCfgApi::GetPhysicalDiskList(userID, block));
}

RaidResult CRaidAccess::ReadArrays(int userID, Raid::ArrayListBlock& block)
{
    return Read(CRemoteCfgApi::GetArrayList(userID, block));
}

RaidResult CRaidAccess::ReadVirtualDisks(int userID, Raid::VirtualDiskListBlock& block)
{
    return Read(CRemoteCfgApi::GetVirtualDiskList(userID, block));
}

RaidResult CRaidAccess::ReadSpaces(int userID, std::uint16_t arrayId, Raid::SpaceListBlock& block)
{
    return Read(CRemoteCfgApi::GetArraySpaceAlloc(userID, arrayId, block));
}

// The adapter record: command 1134 to read (its size preset), 1135 to write, no channel.
RaidResult CRaidAccess::ReadAdapter(int userID, Raid::AdapterBlock& block)
{
    Raid::AdapterBlock local{};
    local[0] = static_cast<std::uint8_t>(local.size());
    std::uint32_t returned = 0;
    const RaidResult result =
        Outcome(DLK_GetDVRConfig(userID, 1134, -1, local.data(),
                                 static_cast<std::uint32_t>(local.size()), &returned));
    if (result.ok)
        block = local;
    return result;
}

RaidResult CRaidAccess::WriteAdapter(int userID, const Raid::AdapterBlock& block)
{
    return Change("DLK_SetDVRConfig", [&] { return DLK_SetDVRConfig(userID, 1135, -1, block.data(),
                                    static_cast<std::uint32_t>(block.size())); });
}

RaidResult CRaidAccess::CreateArray(int userID, const Raid::ArrayOperation& operation)
{
    const auto record = Record<DLK_ARRAY_OPERATION>(Raid::EncodeArrayOperation(operation));
    return Change("DLK_CreateArray", [&] { return DLK_CreateArray(userID, &record); });
}

RaidResult CRaidAccess::MigrateArray(int userID, const Raid::ArrayOperation& operation)
{
    const auto record = Record<DLK_ARRAY_OPERATION>(Raid::EncodeArrayOperation(operation));
    return Change("DLK_MigrateArray", [&] { return DLK_MigrateArray(userID, &record); });
}

RaidResult CRaidAccess::RebuildArray(int userID, const Raid::ArrayOperation& operation)
{
    const auto record = Record<DLK_ARRAY_OPERATION>(Raid::EncodeArrayOperation(operation));
    return Change("DLK_RebuildArray", [&] { return DLK_RebuildArray(userID, &record); });
}

std::uint64_t CRaidAccess::ArraySize(int userID, const Raid::ArrayOperation& operation)
{
    const auto record = Record<DLK_ARRAY_OPERATION>(Raid::EncodeArrayOperation(operation));
    std::uint64_t capacity = 0;
    return DLK_CalcArraySize(userID, &record, &capacity) ? capacity : 0;
}

RaidResult CRaidAccess::DeleteArray(int userID, std::uint16_t arrayId)
{
    return Change("DLK_DelArray", [&] { return DLK_DelArray(userID, arrayId); });
}

RaidResult CRaidAccess::DeleteVirtualDisk(int userID, std::uint16_t id)
{
    return Change("DLK_DelVD", [&] { return DLK_DelVD(userID, id); });
}

RaidResult CRaidAccess::RepairVirtualDisk(int userID, std::uint16_t id)
{
    return Change("DLK_RepairVD", [&] { return DLK_RepairVD(userID, id); });
}

RaidResult CRaidAccess::CreateVirtualDisk(int userID, const Raid::VirtualDiskRequest& request)
{
    const auto record = Record<DLK_VD_CREATE>(Raid::EncodeVirtualDisk(request));
    return Change("DLK_CreateVD", [&] { return DLK_CreateVD(userID, &record); });
}

RaidResult CRaidAccess::SetSpare(int userID, const Raid::SpareRequest& request)
{
    const auto record = Record<DLK_SPARE_DISK>(Raid::EncodeSpare(request));
    return Change("DLK_SetSpareDisk", [&] { return DLK_SetSpareDisk(userID, &record); });
}

int CRaidAccess::StartQuickConfig(int userID, const std::string& languageName,
                                  std::uint32_t* error)
{
    char name[128] = {};
    std::memcpy(name, languageName.data(), std::min<std::size_t>(languageName.size(), 128));
    CDeviceWrite write("DLK_RaidFastConfig");
    const int handle = write.MayGo() ? DLK_RaidFastConfig(userID, name) : -1;
    write.Answer(handle >= 0);
    if (error != nullptr)
        *error = handle < 0 ? DLK_GetLastError() : 0;
    return handle;
}

bool CRaidAccess::QuickConfigState(int handle, std::uint32_t* state, std::uint32_t* error)
{
    std::uint32_t value = 0;
    const bool ok = DLK_FastConfigProcess(handle, &value) != 0;
    if (error != nullptr)
        *error = ok ? 0 : DLK_GetLastError();
    if (ok && state != nullptr)
        *state = value;
    return ok;
}

void CRaidAccess::CloseQuickConfig(int handle)
{
    DLK_CloseFastConfig(handle);
}

std::shared_ptr<CRaidAccess::CStateWatch> CRaidAccess::StartRescan(int userID, StateSink sink,
                                                                  std::uint32_t* error)
{
    auto watch = std::make_shared<CStateWatch>(std::move(sink));
    CDeviceWrite write("DLK_ScanRaidStart");
    const bool ok = write.MayGo()
                    && write.Answer(
                        DLK_ScanRaidStart(userID, &CStateWatch::Deliver, watch->UserData()) != 0);
    if (error != nullptr)
        *error = ok ? 0 : DLK_GetLastError();
    return ok ? watch : nullptr;
}

std::shared_ptr<CRaidAccess::CStateWatch> CRaidAccess::StartUnplug(int userID,
                                                                  std::uint16_t arrayId,
                                                                  StateSink sink,
                                                                  std::uint32_t* error)
{
    auto watch = std::make_shared<CStateWatch>(std::move(sink));
    CDeviceWrite write("DLK_RaidPullDiskStart");
    const bool ok = write.MayGo()
                    && write.Answer(DLK_RaidPullDiskStart(userID, arrayId, &CStateWatch::Deliver,
                                                          watch->UserData())
                                    != 0);
    if (error != nullptr)
        *error = ok ? 0 : DLK_GetLastError();
    return ok ? watch : nullptr;
}

int CRaidAccess::StartAdapterUpgrade(int userID, const std::string& path, std::uint32_t* error)
{
    char name[512] = {};
    std::memcpy(name, path.data(), std::min<std::size_t>(path.size(), 511));
    CDeviceWrite write("DLK_AdapterUpgrade");
    const int handle = write.MayGo() ? DLK_AdapterUpgrade(userID, name) : -1;
    write.Answer(handle >= 0);
    if (error != nullptr)
        *error = handle < 0 ? DLK_GetLastError() : 0;
    return handle;
}

} // namespace Vantic
