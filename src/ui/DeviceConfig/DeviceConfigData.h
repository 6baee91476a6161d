#pragma once

#include "module/InfoMgr/CapabilitySet/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DynChannelAbility.h"
#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"
#include "module/InfoMgr/CapabilitySet/NetworkSettingAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"
#include "module/InfoMgr/CapabilitySet/WifiRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Vantic {

class CDeviceTypeAbility;

// The pages of the dialog, in the order of its navigation list.
enum DeviceConfigPage
{
    DEVICE_PAGE_STATUS = 0,
    DEVICE_PAGE_GENERAL,
    DEVICE_PAGE_CHANNELS,
    DEVICE_PAGE_NETWORK,
    DEVICE_PAGE_ALARM,
    DEVICE_PAGE_USER,
    DEVICE_PAGE_HDD,
    DEVICE_PAGE_EXCEPTION,
    DEVICE_PAGE_FILES,
    DEVICE_PAGE_LOG,
    DEVICE_PAGE_HOLIDAY,
    DEVICE_PAGE_OTHER,
    DEVICE_PAGE_ZERO_CHANNEL,
    DEVICE_PAGE_RESOURCE,
    DEVICE_PAGE_ATM,
    DEVICE_PAGE_COUNT
};

// The read result of a service record: 0 success, else -1 or the device library's error
// number (23: the device does not support it). A record that was not read keeps 0.
struct tagNetworkReadResults
{
    int ddns = 0;
    int ntp = 0;
    int email = 0;
    int rtsp = 0;
    int wifi = 0;
    int wifiWorkMode = 0;
    int ftp = 0;
    int secondFtp = 0;
    int snmp = 0;
    int upnp = 0;
    int upnpNat = 0;
    int dst = 0;
};

// The records the dialog's own calls read besides the page reads.
using DeviceParamsBlock = ConfigBlock<DeviceParams::kBytes>;
using DdnsBlock = ConfigBlock<1900>;
using WifiPinBlock = ConfigBlock<WifiPinRecord::kBytes>;
using WpsBlock = ConfigBlock<WpsRecord::kBytes>;
using UpnpNatStateBlock = ConfigBlock<UpnpNatState::kBytes>;
using DiskTableBlock = ConfigBlock<DiskTable::kBytes>;
using WorkStateBlock = ConfigBlock<57760>;
using UsageBlock = ConfigBlock<52>;

// Everything the remote-configuration dialog holds of its device: the capability records,
// the values derived from them and both copies of every record a page edits. A plain
// value: reads and saves run on a copy off the GUI thread, whose result replaces it.
struct tagDeviceConfigData
{
    // types: what the device's type code supports; it outlives the data and its copies.
    explicit tagDeviceConfigData(const CDeviceTypeAbility& types);

    // The module context's type table (not owned).
    const CDeviceTypeAbility* pTypes = nullptr;
    const CDeviceTypeAbility& Types() const { return *pTypes; }

    // ---- read when the dialog opens ----
    CBlockPair<DeviceParams::kBytes> deviceParams;
    CBlockPair<IPParams::kBytes> ipParams;
    bool ipParamsRead = false;
    // The older IP-channel record, read only from a device that refused the one above: the
    // account editor lists its cameras from it. Never written.
    ConfigBlock<IPParamsV31::kBytes> ipParamsV31{};
    bool ipParamsV31Read = false;
    int firstDigitalChannel = 1;
    int analogChannelCount = 0;
    std::vector<CBlockPair<AlarmOutBlock::kBytes>> alarmOut;
    std::vector<CBlockPair<HolidayBlock::kBytes>> alarmOutHoliday;
    ConfigBlock<1284> ipAlarmOutTable{};
    BasicCapability basic;
    AlarmAbility alarmAbility;
    std::map<int, DynChannelAbility> dynAbilities; // by channel number 1-64
    bool nicSelect = false;                        // some channel chooses its network card
    CBlockPair<UserTable::kBytes> users;

    // ---- General ----
    CBlockPair<20> scale;
    CBlockPair<12> syncIPC;
    CBlockPair<68> menuOutput;
    bool menuOutputRead = false;

    // ---- Channels ----
    ConfigBlock<IPCProtocols::kBytes> ipcProtocols{};
    CBlockPair<16 * 812> customProtocols;
    bool customProtocolsRead = false;
    std::map<int, ConfigBlock<IPCNetRecord::kBytes>> ipcNetQueue;       // by IP channel index
    std::map<int, ConfigBlock<IPCPasswordRecord::kBytes>> ipcPasswordQueue;
    std::map<int, ConfigBlock<132>> nicQueue;                           // by channel number

    // ---- Network ----
    NetworkSettingAbility networkAbility;
    CBlockPair<NetRecord::kBytes> net;
    CBlockPair<PPPoEPart::kBytes> pppoe;
    CBlockPair<NetAdvance::kBytes> netAdvance;
    CBlockPair<BondingRecord::kBytes> bonding;
    CBlockPair<MultiNetRecord::kBytes> multiNet;
    CBlockPair<DdnsBlock().size()> ddns;
    CBlockPair<80> ntp;
    CBlockPair<564> email;
    CBlockPair<60> rtsp;
    CBlockPair<296> wifi;
    CBlockPair<8> wifiWorkMode;
    CBlockPair<36> wps;
    ConfigBlock<80> wpsConnect{};
    bool wpsConnectPending = false; // a connection request the Wi-Fi dialog gave, not sent yet
    CBlockPair<108> ftp;
    CBlockPair<108> secondFtp;
    CBlockPair<320> snmp;
    CBlockPair<360> upnp;
    CBlockPair<3992> upnpNat;
    CBlockPair<68> dst;
    bool dstRead = false;
    CBlockPair<272> poe;
    bool upnpRead = false;
    tagNetworkReadResults netResults;
    int rememberedWorkMode = -1;

    // ---- Alarm ----
    std::vector<CBlockPair<AlarmInBlock::kBytes>> alarmIn;
    std::vector<CBlockPair<HolidayBlock::kBytes>> alarmInHoliday;
    ConfigBlock<2564> ipAlarmInTable{};
    CBlockPair<AuxAlarm::kBytes> auxAlarm;

    // ---- HDD ----
    RaidAbility raidAbility;
    int raidAbilityError = 0;
    CBlockPair<5508> netDisks;
    CBlockPair<DiskTable::kBytes> disks;
    CBlockPair<DiskGroupTable::kBytes> diskGroups;
    WorkStateBlock workState{};
    CBlockPair<68> drawFrame;
    CBlockPair<148> portUsage;
    ConfigBlock<RaidSwitchRecord::kBytes> raidSwitch{};
    bool raidSwitchRead = false;
    std::vector<CBlockPair<160>> quotas; // by channel number - 1
    int lastStorageMode = -1;

    // ---- Exception, Other, Zero channel, ATM, Resource ----
    CBlockPair<ExceptionTable::kBytes> exceptions;
    CBlockPair<RS232Record::kBytes> rs232;
    CBlockPair<48> zeroChannel;
    CBlockPair<288> zeroSequence;
    CBlockPair<AtmFrame::kBytes> atm;
    ConfigBlock<AtmProtocolList::kBytes> atmProtocols{};
    UsageBlock usage{};

    // ---- Holiday: the table of the page's model, handed to a save ----
    CBlockPair<HolidayTable::kBytes> holidays;
    bool holidaysRead = false;

    // ---- why a page's own records could not be read ----
    // 0: they were; else the device library's error number of the first that failed
    // (kReadRefused when it named none). A page whose records were not read is shown with
    // the reason and neither checked nor saved.
    static constexpr std::uint32_t kReadRefused = 0xFFFFFFFFu;
    std::array<std::uint32_t, DEVICE_PAGE_COUNT> pageReadErrors{};

    // ---- what the pages' collectors decided, for the savers ----
    int workMode = 0;               // the work-mode selector's index (Network)
    bool addressIsIPv6 = false;     // the device is reached over IPv6
    bool storageModeApplies = false; // the HDD page offers a storage mode

    // ---- derived from the device parameters ----
    std::uint16_t TypeCode() const;
    int AlarmInCount() const;
    int AlarmOutCount() const;
    // The number of IP channels the device can hold, at most 64.
    int MaxIPChannels() const;
    std::uint32_t SoftwareVersion() const;
    // Whether the basic capability document arrived, and its parts.
    bool HasBasic() const { return basic.present; }
    bool HasSoftware() const { return basic.present && basic.software.present; }
    bool HasHardware() const { return basic.present && basic.hardware.present; }
    // The alarm ability's first channel entry, or null.
    const AlarmChannelAbility* FirstAlarmChannel() const;
    // The channel number of an IP channel index.
    int DigitalChannelNumber(int index) const { return firstDigitalChannel + index; }
    // The IP device entry (1-based) an IP channel takes its video from; 0 none.
    int SourceDevice(int ipIndex) const;
    bool SourceOnline(int ipIndex) const;
};

// Multi-interface devices show the work mode and use the bonding and multi-address records.
bool IsMultiInterfaceDevice(const tagDeviceConfigData& data);

// Brings the disk groups in line with the disks: a group a disk names and no slot holds
// gets a free slot (channels off) while one is left; a slot no disk names, or outside 1 to
// 16, is freed; the slots are sorted by group, free slots last; the count follows.
void UpdateDiskGroups(const ConfigBlock<DiskTable::kBytes>& disks,
                      ConfigBlock<DiskGroupTable::kBytes>& groups);
// After a format the device may have put the formatted disks into another group: the fresh
// table keeps the working table's group of each formatted disk (by disk number).
void KeepGroupsAfterFormat(const ConfigBlock<DiskTable::kBytes>& working,
                           ConfigBlock<DiskTable::kBytes>& fresh,
                           const std::vector<int>& formatNumbers);

// Which copies of a page's records a read replaces.
enum class PageCopies
{
    Both,       // the page shows what the device holds
    AsReadOnly, // read beside the operator's edits: the working copies stay, and the next save
                // compares them with what the device holds
};
// Takes a page's records (and what its read derived) from a copy that read them.
void TakePage(tagDeviceConfigData& to, const tagDeviceConfigData& from, DeviceConfigPage page,
              PageCopies copies = PageCopies::Both);
// The same for a page read again after a save or a reset (General and Channels read the
// device parameters and the IP-channel record again too).
void TakePageReadAgain(tagDeviceConfigData& to, const tagDeviceConfigData& from,
                       DeviceConfigPage page, PageCopies copies);
// Takes every writable record, queue and flag a save may have changed.
void TakeSaved(tagDeviceConfigData& to, const tagDeviceConfigData& from);

// The camera records queued for the Channels page's writes, as a save started with them.
struct tagQueuedRecords
{
    std::map<int, ConfigBlock<IPCNetRecord::kBytes>> ipcNet;
    std::map<int, ConfigBlock<IPCPasswordRecord::kBytes>> ipcPassword;
    std::map<int, ConfigBlock<132>> nic;

    explicit tagQueuedRecords(const tagDeviceConfigData& data);
    ~tagQueuedRecords(); // the passwords do not outlive it
    tagQueuedRecords(const tagQueuedRecords&) = delete;
    tagQueuedRecords& operator=(const tagQueuedRecords&) = delete;
};
// After a save whose end was unknown, once its work returned on saved (the copy it ran on):
// what the device took of the queued records (gone from saved's queues) leaves to's queues,
// unless it was queued anew since; what was not sent, or refused, stays for the next save.
void DropTakenQueued(tagDeviceConfigData& to, const tagQueuedRecords& before,
                     const tagDeviceConfigData& saved);

} // namespace Vantic
