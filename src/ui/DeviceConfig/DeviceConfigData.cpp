#include "ui/DeviceConfig/DeviceConfigData.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <algorithm>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

tagDeviceConfigData::tagDeviceConfigData(const CDeviceTypeAbility& types)
    : pTypes(&types)
    , alarmOut(96)
    , alarmOutHoliday(96)
    , alarmIn(160)
    , alarmInHoliday(160)
    , quotas(64)
{
    // A new advanced-network record names the usual alarm-host port.
    SetU16(netAdvance.work.data(), NetAdvance::kAlarmHostPort, 7200);
    netAdvance.Accept();
}

std::uint16_t tagDeviceConfigData::TypeCode() const
{
    return U16(deviceParams.W(), DeviceParams::kTypeCode);
}

int tagDeviceConfigData::AlarmInCount() const
{
    return U8(deviceParams.W(), DeviceParams::kAlarmInCount);
}

int tagDeviceConfigData::AlarmOutCount() const
{
    return U8(deviceParams.W(), DeviceParams::kAlarmOutCount);
}

int tagDeviceConfigData::MaxIPChannels() const
{
    return std::min<int>(U8(deviceParams.W(), DeviceParams::kIPChannelCount), IPParams::kChannels);
}

std::uint32_t tagDeviceConfigData::SoftwareVersion() const
{
    return U32(deviceParams.W(), DeviceParams::kSoftwareVersion);
}

const AlarmChannelAbility* tagDeviceConfigData::FirstAlarmChannel() const
{
    if (!alarmAbility.present || alarmAbility.channels.empty())
        return nullptr;
    return &alarmAbility.channels.front();
}

int tagDeviceConfigData::SourceDevice(int ipIndex) const
{
    if (ipIndex < 0 || ipIndex >= IPParams::kChannels)
        return 0;
    return U8(ipParams.W(), IPParams::Source(ipIndex) + IPParams::kSourceDevice);
}

bool tagDeviceConfigData::SourceOnline(int ipIndex) const
{
    if (ipIndex < 0 || ipIndex >= IPParams::kChannels)
        return false;
    return U8(ipParams.W(), IPParams::Source(ipIndex) + IPParams::kSourceOnline) != 0;
}

bool IsMultiInterfaceDevice(const tagDeviceConfigData& data)
{
    return data.Types().SupportsNetWorkMode(data.TypeCode())
           || (data.HasHardware() && data.basic.hardware.MultiNetworkCard);
}

namespace {

// A read taken whole: both copies of each record become what the device holds.
struct WholeRecords
{
    template <class T>
    void operator()(T& to, const T& from) const
    {
        to = from;
    }
};

// A read taken beside the operator's edits: only the as-read copy of each record the device
// answered is replaced; the working copies keep what the operator typed or chose.
struct AsReadCopies
{
    template <std::size_t N>
    void operator()(CBlockPair<N>& to, const CBlockPair<N>& from) const
    {
        if (!from.valid)
            return;
        to.read = from.read;
        to.valid = true;
    }
    template <std::size_t N>
    void operator()(std::vector<CBlockPair<N>>& to, const std::vector<CBlockPair<N>>& from) const
    {
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
            (*this)(to[i], from[i]);
    }
    // What a read derives (abilities, read flags, lists the page only shows).
    template <class T>
    void operator()(T& to, const T& from) const
    {
        to = from;
    }
};

template <class Take>
void TakePageWith(tagDeviceConfigData& to, const tagDeviceConfigData& from, DeviceConfigPage page,
                  Take take)
{
    switch (page) {
    case DEVICE_PAGE_GENERAL:
        take(to.scale, from.scale);
        take(to.syncIPC, from.syncIPC);
        take(to.menuOutput, from.menuOutput);
        take(to.menuOutputRead, from.menuOutputRead);
        break;
    case DEVICE_PAGE_CHANNELS:
        // The IP-channel record, when the page's read brought it where the opening did not
        // (whole: there were no copies to keep).
        if (from.ipParamsRead && !to.ipParamsRead) {
            to.ipParams = from.ipParams;
            to.ipParamsRead = true;
            to.ipParamsV31Read = false;
            take(to.firstDigitalChannel, from.firstDigitalChannel);
            take(to.analogChannelCount, from.analogChannelCount);
        }
        take(to.ipcProtocols, from.ipcProtocols);
        take(to.customProtocols, from.customProtocols);
        take(to.customProtocolsRead, from.customProtocolsRead);
        break;
    case DEVICE_PAGE_NETWORK:
        take(to.networkAbility, from.networkAbility);
        take(to.net, from.net);
        take(to.pppoe, from.pppoe);
        take(to.netAdvance, from.netAdvance);
        take(to.bonding, from.bonding);
        take(to.multiNet, from.multiNet);
        take(to.ddns, from.ddns);
        take(to.ntp, from.ntp);
        take(to.email, from.email);
        take(to.rtsp, from.rtsp);
        take(to.wifi, from.wifi);
        take(to.wifiWorkMode, from.wifiWorkMode);
        take(to.wps, from.wps);
        take(to.ftp, from.ftp);
        take(to.secondFtp, from.secondFtp);
        take(to.snmp, from.snmp);
        take(to.upnp, from.upnp);
        take(to.upnpNat, from.upnpNat);
        take(to.dst, from.dst);
        take(to.dstRead, from.dstRead);
        take(to.poe, from.poe);
        take(to.upnpRead, from.upnpRead);
        take(to.netResults, from.netResults);
        break;
    case DEVICE_PAGE_ALARM:
        take(to.alarmIn, from.alarmIn);
        take(to.alarmInHoliday, from.alarmInHoliday);
        take(to.ipAlarmInTable, from.ipAlarmInTable);
        take(to.auxAlarm, from.auxAlarm);
        break;
    case DEVICE_PAGE_HDD:
        take(to.raidAbility, from.raidAbility);
        take(to.raidAbilityError, from.raidAbilityError);
        take(to.netDisks, from.netDisks);
        take(to.disks, from.disks);
        take(to.diskGroups, from.diskGroups);
        take(to.workState, from.workState);
        take(to.drawFrame, from.drawFrame);
        take(to.portUsage, from.portUsage);
        take(to.raidSwitch, from.raidSwitch);
        take(to.raidSwitchRead, from.raidSwitchRead);
        take(to.quotas, from.quotas);
        break;
    case DEVICE_PAGE_EXCEPTION:
        take(to.exceptions, from.exceptions);
        break;
    case DEVICE_PAGE_OTHER:
        take(to.rs232, from.rs232);
        break;
    case DEVICE_PAGE_ZERO_CHANNEL:
        take(to.zeroChannel, from.zeroChannel);
        take(to.zeroSequence, from.zeroSequence);
        break;
    case DEVICE_PAGE_ATM:
        take(to.atm, from.atm);
        take(to.atmProtocols, from.atmProtocols);
        break;
    case DEVICE_PAGE_RESOURCE:
        take(to.usage, from.usage);
        break;
    case DEVICE_PAGE_HOLIDAY:
        take(to.holidays, from.holidays);
        take(to.holidaysRead, from.holidaysRead);
        break;
    case DEVICE_PAGE_USER:
        take(to.users, from.users);
        break;
    default:
        break;
    }
    to.pageReadErrors[std::size_t(page)] = from.pageReadErrors[std::size_t(page)];
}

} // namespace

void TakePage(tagDeviceConfigData& to, const tagDeviceConfigData& from, DeviceConfigPage page,
              PageCopies copies)
{
    if (copies == PageCopies::AsReadOnly)
        TakePageWith(to, from, page, AsReadCopies());
    else
        TakePageWith(to, from, page, WholeRecords());
}

void TakePageReadAgain(tagDeviceConfigData& to, const tagDeviceConfigData& from,
                       DeviceConfigPage page, PageCopies copies)
{
    TakePage(to, from, page, copies);
    const auto take = [copies](auto& into, const auto& fresh) {
        if (copies == PageCopies::AsReadOnly)
            AsReadCopies()(into, fresh);
        else
            into = fresh;
    };
    if (page == DEVICE_PAGE_GENERAL)
        take(to.deviceParams, from.deviceParams);
    else if (page == DEVICE_PAGE_CHANNELS)
        take(to.ipParams, from.ipParams);
}

void TakeSaved(tagDeviceConfigData& to, const tagDeviceConfigData& from)
{
    // Everything but the resource usage, which its poll keeps up to date meanwhile.
    const ConfigBlock<52> usage = to.usage;
    to = from;
    to.usage = usage;
}

tagQueuedRecords::tagQueuedRecords(const tagDeviceConfigData& data)
    : ipcNet(data.ipcNetQueue)
    , ipcPassword(data.ipcPasswordQueue)
    , nic(data.nicQueue)
{
}

tagQueuedRecords::~tagQueuedRecords()
{
    for (auto& [index, record] : ipcPassword)
        record.fill(0);
}

namespace {

template <class Queue>
void DropTaken(Queue& queue, const Queue& before, const Queue& saved)
{
    for (const auto& [key, record] : before) {
        if (saved.count(key) != 0)
            continue;
        const auto it = queue.find(key);
        if (it != queue.end() && it->second == record) {
            it->second.fill(0);
            queue.erase(it);
        }
    }
}

} // namespace

void DropTakenQueued(tagDeviceConfigData& to, const tagQueuedRecords& before,
                     const tagDeviceConfigData& saved)
{
    DropTaken(to.ipcNetQueue, before.ipcNet, saved.ipcNetQueue);
    DropTaken(to.ipcPasswordQueue, before.ipcPassword, saved.ipcPasswordQueue);
    DropTaken(to.nicQueue, before.nic, saved.nicQueue);
}

void UpdateDiskGroups(const ConfigBlock<DiskTable::kBytes>& disks,
                      ConfigBlock<DiskGroupTable::kBytes>& groups)
{
    std::uint8_t* g = groups.data();
    const int diskCount = std::min<int>(int(U32(disks.data(), DiskTable::kCount)), DiskTable::kEntryCount);
    const auto slotGroup = [g](int slot) {
        return U32(g, DiskGroupTable::Slot(slot) + DiskGroupTable::kNumber);
    };
    const auto diskGroup = [&disks](int entry) {
        return U32(disks.data(), DiskTable::Entry(entry) + DiskTable::kGroup);
    };
    // Groups the disks name that no slot holds.
    for (int entry = 0; entry < std::min(diskCount, DiskGroupTable::kSlotCount); ++entry) {
        const std::uint32_t group = diskGroup(entry);
        if (group == 0)
            continue;
        bool held = false;
        for (int slot = 0; slot < DiskGroupTable::kSlotCount && !held; ++slot)
            held = slotGroup(slot) == group;
        if (held)
            continue;
        for (int slot = 0; slot < DiskGroupTable::kSlotCount; ++slot) {
            if (slotGroup(slot) != 0)
                continue;
            std::memset(g + DiskGroupTable::Slot(slot), 0, DiskGroupTable::kSlotBytes);
            SetU32(g, DiskGroupTable::Slot(slot) + DiskGroupTable::kNumber, group);
            break;
        }
    }
    // Slots no disk names.
    int count = 0;
    for (int slot = 0; slot < DiskGroupTable::kSlotCount; ++slot) {
        const std::uint32_t group = slotGroup(slot);
        bool used = false;
        for (int entry = 0; entry < diskCount && !used; ++entry)
            used = diskGroup(entry) == group;
        if (group < 1 || group > 16 || !used)
            std::memset(g + DiskGroupTable::Slot(slot), 0, DiskGroupTable::kSlotBytes);
        else
            ++count;
    }
    SetU32(g, DiskGroupTable::kCount, std::uint32_t(count));
    // Sorted by group number, free slots last.
    for (int i = 0; i < DiskGroupTable::kSlotCount; ++i) {
        int best = i;
        for (int j = i + 1; j < DiskGroupTable::kSlotCount; ++j) {
            const std::uint32_t a = slotGroup(j);
            const std::uint32_t b = slotGroup(best);
            if (a != 0 && (b == 0 || a < b))
                best = j;
        }
        if (best != i) {
            std::uint8_t swap[DiskGroupTable::kSlotBytes];
            std::memcpy(swap, g + DiskGroupTable::Slot(i), DiskGroupTable::kSlotBytes);
            std::memcpy(g + DiskGroupTable::Slot(i), g + DiskGroupTable::Slot(best),
                        DiskGroupTable::kSlotBytes);
            std::memcpy(g + DiskGroupTable::Slot(best), swap, DiskGroupTable::kSlotBytes);
        }
    }
}

void KeepGroupsAfterFormat(const ConfigBlock<DiskTable::kBytes>& working,
                           ConfigBlock<DiskTable::kBytes>& fresh,
                           const std::vector<int>& formatNumbers)
{
    for (int number : formatNumbers) {
        for (int entry = 0; entry < DiskTable::kEntryCount; ++entry) {
            const std::size_t at = DiskTable::Entry(entry);
            if (int(U32(working.data(), at + DiskTable::kNumber)) != number)
                continue;
            SetU32(fresh.data(), at + DiskTable::kGroup, U32(working.data(), at + DiskTable::kGroup));
            break;
        }
    }
}

} // namespace Vantic
