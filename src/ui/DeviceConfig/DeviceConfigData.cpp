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

void TakePage(tagDeviceConfigData& to, const tagDeviceConfigData& from, ConfigPage page)
{
    switch (page) {
    case PAGE_GENERAL:
        to.scale = from.scale;
        to.syncIPC = from.syncIPC;
        to.menuOutput = from.menuOutput;
        to.menuOutputRead = from.menuOutputRead;
        break;
    case PAGE_CHANNELS:
        // The IP-channel record, when the page's read brought it where the opening did not.
        if (from.ipParamsRead && !to.ipParamsRead) {
            to.ipParams = from.ipParams;
            to.ipParamsRead = true;
            to.ipParamsV31Read = false;
            to.firstDigitalChannel = from.firstDigitalChannel;
            to.analogChannelCount = from.analogChannelCount;
        }
        to.ipcProtocols = from.ipcProtocols;
        to.customProtocols = from.customProtocols;
        to.customProtocolsRead = from.customProtocolsRead;
        break;
    case PAGE_NETWORK:
        to.networkAbility = from.networkAbility;
        to.net = from.net;
        to.pppoe = from.pppoe;
        to.netAdvance = from.netAdvance;
        to.bonding = from.bonding;
        to.multiNet = from.multiNet;
        to.ddns = from.ddns;
        to.ntp = from.ntp;
        to.email = from.email;
        to.rtsp = from.rtsp;
        to.wifi = from.wifi;
        to.wifiWorkMode = from.wifiWorkMode;
        to.wps = from.wps;
        to.ftp = from.ftp;
        to.secondFtp = from.secondFtp;
        to.snmp = from.snmp;
        to.upnp = from.upnp;
        to.upnpNat = from.upnpNat;
        to.dst = from.dst;
        to.dstRead = from.dstRead;
        to.poe = from.poe;
        to.upnpRead = from.upnpRead;
        to.netResults = from.netResults;
        break;
    case PAGE_ALARM:
        to.alarmIn = from.alarmIn;
        to.alarmInHoliday = from.alarmInHoliday;
        to.ipAlarmInTable = from.ipAlarmInTable;
        to.auxAlarm = from.auxAlarm;
        break;
    case PAGE_HDD:
        to.raidAbility = from.raidAbility;
        to.raidAbilityError = from.raidAbilityError;
        to.netDisks = from.netDisks;
        to.disks = from.disks;
        to.diskGroups = from.diskGroups;
        to.workState = from.workState;
        to.drawFrame = from.drawFrame;
        to.portUsage = from.portUsage;
        to.raidSwitch = from.raidSwitch;
        to.raidSwitchRead = from.raidSwitchRead;
        to.quotas = from.quotas;
        break;
    case PAGE_EXCEPTION:
        to.exceptions = from.exceptions;
        break;
    case PAGE_OTHER:
        to.rs232 = from.rs232;
        break;
    case PAGE_ZERO_CHANNEL:
        to.zeroChannel = from.zeroChannel;
        to.zeroSequence = from.zeroSequence;
        break;
    case PAGE_ATM:
        to.atm = from.atm;
        to.atmProtocols = from.atmProtocols;
        break;
    case PAGE_RESOURCE:
        to.usage = from.usage;
        break;
    case PAGE_HOLIDAY:
        to.holidays = from.holidays;
        to.holidaysRead = from.holidaysRead;
        break;
    case PAGE_USER:
        to.users = from.users;
        break;
    default:
        break;
    }
    to.pageReadErrors[std::size_t(page)] = from.pageReadErrors[std::size_t(page)];
}

void TakeSaved(tagDeviceConfigData& to, const tagDeviceConfigData& from)
{
    // Everything but the resource usage, which its poll keeps up to date meanwhile.
    const ConfigBlock<52> usage = to.usage;
    to = from;
    to.usage = usage;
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
