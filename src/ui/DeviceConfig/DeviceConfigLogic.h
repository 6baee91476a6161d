#pragma once

#include "ui/DeviceConfig/DeviceConfigData.h"
#include "ui/RemoteConfigDialogs/AlarmActionEdit.h"
#include "ui/RemoteConfigDialogs/ConfigValues.h"
#include "ui/RemoteConfigDialogs/ZeroOrderEdit.h"
#include "ui/Public/Schedule/ScheduleTypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantic {

struct tagSaveResults;

// ---- General ----

struct tagGeneralValues
{
    QString name;
    QString number; // as typed
    ChoiceCode overwrite;
    ChoiceCode mainScale;
    ChoiceCode subScale;
    bool syncIPC = false;
    // None: the device holds neither on nor off, and the box keeps what it shows.
    std::optional<bool> ipcPlug;
    ChoiceCode menuOutput;
};

// What the General page offers on its device.
struct tagGeneralLayout
{
    bool ipcPlug = false;
    bool scale = true;
    bool syncIPC = false;
    bool menuOutput = false;
    // The menu outputs the device lists: untranslated text and code.
    std::vector<std::pair<const char*, int>> menuOutputs;
};

// ---- Channels ----

// An IP channel the page lists: its index (0-63) and whether its camera is online.
struct tagIPChannelItem
{
    int index = 0;
    bool online = false;
};

// What the page's buttons offer for the chosen IP channel.
struct tagIPChannelChoice
{
    bool ownCamera = false; // online, and its camera speaks the device's own protocol
    bool removable = true;  // a channel that chooses its network card cannot be removed
};

// The camera behind an IP channel as its address dialog shows it.
struct tagIPCameraNet
{
    QString address;
    QString port;
};

// ---- User ----

// One account as the User page lists it.
struct tagUserRow
{
    int entry = -1;
    QString name;
    QString level;
    QString address;
    QString mac;
};

// The accounts the login account sees: an administrator (or an account the table does not
// hold) manages them all, anybody else sees and edits only the own entry.
struct tagUserList
{
    bool fullManagement = true;
    int ownEntry = -1;
    std::vector<tagUserRow> rows;
};

// ---- Network ----

// One interface as the page shows it.
struct tagNicValues
{
    ChoiceCode nicType;
    QString address;
    QString mask;
    QString gateway;
    QString mac;
    QString mtu;
    bool dhcp = false;
};

struct tagNetworkValues
{
    tagNicValues nic[2];
    QString devicePort;
    QString httpPort;
    QString rtspPort;
    QString multicast;
    QString poeAddress;
    // Two-port devices: 0 and 1 bond the ports (0 with a main port), 2 keeps them apart.
    int workMode = 0;
    int mainNic = 0;      // the main port's index, bonded mode 0
    int defaultRoute = 0; // the default route's port, mode 2
};

// What a work mode's record shows over the page: the bonded interface, or in mode 2 both
// interfaces with the ports and the multicast address of the multi-address record.
struct tagWorkModeView
{
    int mode = 2;
    tagNicValues nic[2];
    bool secondNic = false;   // mode 2 with two ports
    bool portsShown = false;  // mode 2: the ports and multicast below come from its record
    QString devicePort;
    QString httpPort;
    QString multicast;
    int mainNic = 0;
    int defaultRoute = 0;
};

// What the Network page offers on its device.
struct tagNetworkLayout
{
    bool email = false;
    bool pppoe = false;
    bool wifi = false;
    bool ftp = false;
    bool snmp = false;
    bool upnp = false;
    bool dst = false;
    bool dhcp = true;          // the device can obtain its address
    bool pppoeOn = false;      // PPPoE dials: DHCP and the gateway are off
    bool poe = false;          // the PoE address row
    bool mtuEditable = false;
    bool mtuChecked = false;   // the MTU is checked on Confirm
    bool rtspShown = false;    // the RTSP port is read and written
    bool rtspChecked = false;  // the RTSP port is offered and checked
    bool multiInterface = false;
    bool fixedPorts = false;   // a device whose ports and modes are not the operator's
};

// ---- Alarm ----

struct tagAlarmInValues
{
    QString name;
    ChoiceCode contact;
    bool handling = false;
};

// The auxiliary alarm the page shows: the first entry of its kind.
enum AuxAlarmKind
{
    AUX_PIR = 1,
    AUX_WIRELESS = 2,
    AUX_EMERGENCY = 3,
};
struct tagAuxAlarmValues
{
    bool present = false; // the device has an entry of the kind
    QString name;
    bool enabled = false;
};

// ---- Exception ----

// What an exception type does, of the actions the page shows.
struct tagExceptionAction
{
    bool audio = false;
    bool upload = false;
    bool alarmOutput = false;
    bool email = false;
    std::array<bool, 96> outputs{}; // the alarm outputs it triggers, by output number
};

// ---- Other: serial ports ----

struct tagSerialPortValues
{
    ChoiceCode baud;
    ChoiceCode dataBits;
    ChoiceCode stopBits;
    ChoiceCode parity;
    ChoiceCode flowControl;
    ChoiceCode mode; // 3: the line settings are the device's own
};

// ---- Zero channel ----

struct tagZeroChannelValues
{
    ChoiceCode encoding;
    ChoiceCode bitrate;
    ChoiceCode frameRate;
    ChoiceCode mode;       // the split of the zero channel's picture
    ChoiceCode dwellTime;  // the sequence's interval code
};

// ---- Status ----

// What the Status page shows of the device parameters.
struct tagDeviceStatus
{
    QString typeName;
    QString analogChannels;
    QString disks;
    QString alarmInputs;
    QString alarmOutputs;
    QString serial;
    QString softwareVersion;
    QString dspVersion;
    QString panelVersion;
    QString hardwareVersion;
};

// The traffic lines of a two-port device: the bonded port, or the ports apart.
struct tagTrafficLines
{
    bool bonded = false;
    bool secondPort = false; // ports apart, two of them
};

// The resource usage in kbit/s.
struct tagResourceUsage
{
    std::uint32_t preview = 0;
    std::uint32_t playback = 0;
    std::uint32_t ipcModule = 0;
};

// ---- HDD ----

// One disk as the HDD page lists it: from the disk table, or (a device without one) from
// the work state, where drive, kind, group and attribute stay empty.
struct tagDiskRow
{
    int number = 0; // as shown, from 1
    QString drive;
    QString capacity;
    QString free;
    int status = 0;
    QString statusText;
    QString kind;
    QString group;
    QString attribute;
};

struct tagDiskList
{
    bool fromTable = false;
    bool invalidDisk = false; // a disk reports "No HDD Found"
    std::vector<tagDiskRow> rows;
};

// What the HDD page offers on its device.
struct tagHDDLayout
{
    bool raidConfig = false;
    bool sataSasConfig = false;
    bool logBackup = false;
    bool deleteInvalid = false;
    bool raidSwitchShown = false;
    bool raidSwitchOn = false;
};

// The editable part of one disk.
struct tagDiskAttribute
{
    int attribute = 0;
    std::uint32_t group = 0;
};

// ---- ATM ----

struct tagAtmValues
{
    bool enabled = false;
    int inputMode = 0; // 0 network, 1 serial port, 2 ..., 3 the others
    QString address;   // network input
    QString port;      // serial-port input
    std::uint32_t protocol = 0;
};

// A protocol the ATM type list offers: its name and code.
struct tagAtmProtocol
{
    QString name;
    int code = 0;
};

// ---- the value check ----

enum class ConfigField
{
    None,
    DeviceNumber,
    Address,
    SecondAddress,
    DevicePort,
    Mask,
    SecondMask,
    Gateway,
    SecondGateway,
    Multicast,
    HttpPort,
    RtspPort,
    Mtu,
    SecondMtu,
    AtmAddress,
    DeviceName,
    DstMonths,
};

// One failure of the check: the field, its page and the message (translated).
struct tagConfigCheck
{
    ConfigField field = ConfigField::None;
    DeviceConfigPage page = DEVICE_PAGE_STATUS;
    QString message;
    bool Passed() const { return field == ConfigField::None; }
};

// The texts the check looks at, as typed, and which of them count.
struct tagConfigValueTexts
{
    bool generalRead = false;
    bool deviceNumberShown = false;
    QString deviceNumber;
    QString deviceName;

    bool networkRead = false;
    tagNetworkValues network;
    bool secondNicShown = false;
    bool rtspChecked = false;
    bool mtuChecked = false;
    bool addressIsIPv6 = false; // the device is reached over IPv6
    bool ipcType = false;

    bool atmChecked = false; // ATM page read, network input and enabled
    QString atmAddress;

    bool dstChecked = false; // Other page read with daylight saving on
    int dstStartMonth = 0;
    int dstEndMonth = 0;
};

// The page mapping of the device's remote configuration: what its General, Network and
// Alarm pages show of the working (or as-read) records, and what the values the operator
// edited make of the record bytes. No widget and no device call: the dialog shows and
// edits values, this object turns them into bytes, the savers write them.
class CDeviceConfigLogic
{
public:
    // data outlives the logic (not owned).
    explicit CDeviceConfigLogic(tagDeviceConfigData& data) : m_data(data) {}

    tagDeviceConfigData& Data() { return m_data; }
    const tagDeviceConfigData& Data() const { return m_data; }

    // The device is reached over IPv6: its addresses show as IPv6 texts, read-only, and
    // the IPv4 texts are not written.
    void SetAddressIsIPv6(bool ipv6) { m_bIPv6 = ipv6; }
    bool AddressIsIPv6() const { return m_bIPv6; }

    // ---- General ----
    tagGeneralLayout GeneralLayout() const;
    tagGeneralValues General(ConfigCopy copy = ConfigCopy::Working) const;
    void SetGeneral(const tagGeneralValues& values);

    // ---- Channels ----
    // The channels can be edited: the device gave its IP-channel record. A device that gives
    // only the older record shows its cameras without edits, which nothing could save.
    bool ChannelsEditable() const;
    // The device's cameras: whether each analog channel is on (at most 64); without the
    // IP-channel record the switches are unknown and shown as on.
    std::vector<bool> AnalogChannels(ConfigCopy copy = ConfigCopy::Working) const;
    // Switches an analog channel on or off; an index outside the channels changes nothing.
    void SetAnalogChannel(int index, bool enabled);
    // The IP channels in use, up to the first entry that names no source; from the older
    // record (32 links, online unknown) when the device gives only that one.
    std::vector<tagIPChannelItem> IPChannels(ConfigCopy copy = ConfigCopy::Working) const;
    // The custom protocols are managed on device types that keep a log backup.
    bool CustomProtocolsOffered() const;
    tagIPChannelChoice IPChannelChoice(int index) const;
    // Takes an accepted channel dialog's record (and a changed adding method, queued for the
    // channel) into the working copy; the channel save writes them.
    void TakeIPChannel(int index, const ConfigBlock<IPParams::kBytes>& block,
                       const ConfigBlock<132>* addMode);
    // Removes a channel: its source part, and its device entry unless another channel uses it.
    void RemoveIPChannel(int index);
    // The IP channel slots the record holds: an index the pages may hand back.
    static int IPChannelSlots();
    static bool IsIPChannelIndex(int index) { return index >= 0 && index < IPChannelSlots(); }
    // The device entry (0-based) of a channel's camera, or -1; of an online one, or -1.
    int CameraEntry(int index) const;
    int OnlineCameraEntry(int index) const;
    tagIPCameraNet IPCameraNet(int index) const;
    // Queues the camera's network record and shows its address and port in the channel's entry.
    void SetIPCameraNet(int index, const ConfigBlock<IPCNetRecord::kBytes>& record);
    QString IPCameraPassword(int index) const;
    // Queues the password change (old and new) and keeps the new password in the entry.
    void SetIPCameraPassword(int index, const QString& password);

    // ---- User ----
    // The entry of the account named so (the bytes as the device keeps them), or -1.
    int AccountEntry(const std::string& account) const;
    // Whether an account may change parameters: its remote parameter right; an account the
    // table does not hold (-1) may.
    bool AccountMayChangeParameters(int entry) const;
    tagUserList Users(int loginEntry) const;
    tagUserRow UserRow(int entry) const;
    // The device keeps a guest account: its name and the accounts' addresses stay.
    bool GuestAccounts() const;
    // Whether the account listed under a name may be removed (the administrator may not).
    static bool UserRemovable(const QString& name, bool guestAccounts);
    // The first entry without a name, or -1 when all 32 are taken.
    int FreeUserEntry() const;
    // The entry listed under a name, or -1.
    int UserEntryNamed(const QString& name) const;
    // Level 2, or entry 0 reporting no level: edited as the administrator.
    bool IsAdministratorEntry(int entry) const;
    // A level-2 account is never removed.
    bool RemovalRefused(int entry) const;
    // Whether the device reports the levels (entry 0 holds one): the level is then chosen.
    bool UserLevelsReported() const;
    const ConfigBlock<UserTable::kBytes>& UserTableBytes() const { return m_data.users.work; }
    ConfigBlock<UserTable::kEntryBytes> UserEntryAt(int entry) const;
    void SetUserEntry(int entry, const ConfigBlock<UserTable::kEntryBytes>& bytes);
    // Empties the entry; its address reads "0.0.0.0".
    void RemoveUser(int entry);

    // ---- Network ----
    tagNetworkLayout NetworkLayout() const;
    // The single-interface record (and the RTSP and PoE records).
    tagNetworkValues Network(ConfigCopy copy = ConfigCopy::Working) const;
    // The work mode the device runs in (two-port devices), or -1.
    int DeviceWorkMode() const;
    // Two-port devices: the ports run bonded; the device has its second card to test alone.
    bool PortsBonded() const;
    bool HasSecondCard() const;
    // The device's parameters name SNMP v3 among what it supports.
    bool ParamsOfferSNMPv3() const;
    // The PPPoE part the PPPoE dialog edits, and the accepted part back: it travels in the
    // record the save writes for the work mode (the multi-address record when
    // intoMultiAddress). Whether PPPoE is now on (then DHCP is not offered).
    const ConfigBlock<PPPoEPart::kBytes>& PPPoE() const { return m_data.pppoe.work; }
    bool SetPPPoE(const ConfigBlock<PPPoEPart::kBytes>& part, bool intoMultiAddress);
    tagWorkModeView WorkModeView(int mode) const;
    // Stores the page into the network record and, on two-port devices, into the bonding or
    // multi-address record of the chosen work mode. The advanced settings (DNS, alarm host)
    // go along.
    void SetNetwork(const tagNetworkValues& values);

    // ---- Alarm ----
    // The inputs and outputs the page lists: the label and the port's number (0-159 inputs,
    // 0-95 outputs; the first 32 are the device's own).
    std::vector<std::pair<QString, int>> AlarmInputs() const;
    std::vector<std::pair<QString, int>> AlarmOutputs() const;
    // Where a port comes from: "Local", the IP device's address, or "Off Line".
    QString AlarmInSource(int input) const;
    QString AlarmOutSource(int output) const;
    tagAlarmInValues AlarmIn(int input, ConfigCopy copy = ConfigCopy::Working) const;
    // The shown input's action part as its editor takes it, and the edited part back.
    CAlarmActionEdit::Block AlarmInAction(int input) const;
    void SetAlarmInAction(int input, const CAlarmActionEdit::Block& action);
    // An input's or output's week schedule (with its holiday when withHoliday) as the
    // schedule editor takes it, and the edited schedule back (the holiday part only when
    // withHoliday). An unknown port shows an empty schedule and stores nothing.
    ScheduleMap AlarmSchedule(bool input, int number, bool withHoliday) const;
    void SetAlarmSchedule(bool input, int number, const ScheduleMap& schedule, bool withHoliday);
    // Type 2301: some IP alarm output is linked to the device (only then the Alarm page).
    bool HasLinkedIPAlarmOutput() const;
    void SetAlarmIn(int input, const tagAlarmInValues& values);
    // Handling switched on for an input that had none: armed all day until its schedule is
    // edited. False when the input was handled already (nothing changes).
    bool ArmAllDayOnHandling(int input);
    ChoiceCode AlarmOutDelay(int output, ConfigCopy copy = ConfigCopy::Working) const;
    void SetAlarmOutDelay(int output, ChoiceCode delay);
    // The auxiliary alarms: whether the device offers them, the wireless alarms it has (at
    // most 8), and the first entry of a kind (wireless: the given alarm 0-7).
    bool HasAuxAlarms() const;
    int WirelessAlarmCount() const;
    tagAuxAlarmValues AuxAlarm(int kind, int wireless, ConfigCopy copy = ConfigCopy::Working) const;
    // The emergency alarm's switch is not the operator's: only PIR and wireless store.
    void SetAuxAlarm(int kind, int wireless, const tagAuxAlarmValues& values);
    // The action part of an auxiliary alarm as its editor takes it (empty: none), and the
    // edited part back; a part of another size changes nothing.
    std::vector<std::uint8_t> AuxAction(int kind, int wireless) const;
    bool SetAuxAction(int kind, int wireless, const std::vector<std::uint8_t>& action);
    // What the linkage editors offer: the analog cameras and the outputs the device has.
    int AnalogChannelCount() const;
    std::array<bool, 96> AlarmOutputsPresent() const;

    // ---- Exception ----
    // Types 0 to 31; an unknown type shows nothing and stores nothing.
    static bool IsExceptionType(int type);
    tagExceptionAction ExceptionAction(int type, ConfigCopy copy = ConfigCopy::Working) const;
    // Stores the four actions the page shows (the type's other bits stay) and the switches
    // of the listed outputs only.
    void SetExceptionAction(int type, const tagExceptionAction& action,
                            const std::vector<int>& listedOutputs);
    // Types 2 and 3 (network broken, address conflict) cannot reach the alarm centre.
    static bool ExceptionMayUpload(int type) { return type != 2 && type != 3; }

    // ---- Other: serial ports ----
    static bool IsSerialPort(int port);
    tagSerialPortValues SerialPort(int port, ConfigCopy copy = ConfigCopy::Working) const;
    void SetSerialPort(int port, const tagSerialPortValues& values);

    // ---- Zero channel ----
    tagZeroChannelValues ZeroChannel(ConfigCopy copy = ConfigCopy::Working) const;
    void SetZeroChannel(const tagZeroChannelValues& values);
    // The zero channels the device's parameters count.
    int ParamsZeroChannelCount() const;
    // The channel sequence its editor takes, paged by mode when the page chose one, and the
    // edited sequence back.
    CZeroOrderEdit::Record ZeroSequence(ChoiceCode mode) const;
    void SetZeroSequence(const CZeroOrderEdit::Record& record);

    // ---- Status ----
    tagDeviceStatus Status() const;
    tagTrafficLines TrafficLines() const;
    tagResourceUsage ResourceUsage() const;

    // ---- HDD ----
    tagHDDLayout HDDLayout() const;
    tagDiskList Disks() const;
    bool HasDiskTable() const;
    // The storage mode the device parameters hold (0 disk groups, 1 quota, 2 draw frame).
    int StorageMode(ConfigCopy copy = ConfigCopy::Working) const;
    // Stores the chosen storage mode where the page offers one; no choice keeps the stored.
    void SetStorageMode(ChoiceCode mode);
    // The disk table's entry of a disk number (from 0); the first entry when none has it.
    tagDiskAttribute DiskAttribute(int disk) const;
    // Stores a disk's attribute and group, and brings the groups in line.
    void SetDiskAttribute(int disk, const tagDiskAttribute& values);
    // The RAID switch record with the switch set.
    ConfigBlock<RaidSwitchRecord::kBytes> RaidSwitch(bool on) const;
    // The request that deletes the disks the device no longer finds.
    static ConfigBlock<InvalidDiskRequest::kBytes> InvalidDiskDeletion();
    // The analog cameras the group and quota editors list (at most 64).
    int StorageChannelCount() const;

    // ---- ATM ----
    tagAtmValues Atm(ConfigCopy copy = ConfigCopy::Working) const;
    // Disabled: only the switch is stored. Enabled: the input mode, its address or port, and
    // the protocol (none chosen keeps the stored one).
    void SetAtm(bool enabled, int inputMode, const QString& address, const QString& port,
                ChoiceCode protocol);
    // The protocols of an input mode's list ("Customize" last for modes 0 and 2), and which
    // of them the record holds (0 for another mode or an unlisted code).
    std::vector<tagAtmProtocol> AtmProtocols(int mode) const;
    int AtmStoredProtocolRow(int mode, const std::vector<tagAtmProtocol>& protocols) const;
    // The pieces the packet, transaction and trigger dialogs edit, in the working record.
    const std::uint8_t* AtmIdent() const { return m_data.atm.W() + AtmFramePieces::kIdent; }
    const std::uint8_t* AtmFilter() const { return m_data.atm.W() + AtmFramePieces::kFilter; }
    const std::uint8_t* AtmRules() const { return m_data.atm.W() + AtmFramePieces::kRules; }
    const std::uint8_t* AtmTrigger() const { return m_data.atm.W() + AtmFramePieces::kTrigger; }
    void SetAtmPacket(const ConfigBlock<AtmFramePieces::kIdentBytes>& ident,
                      const ConfigBlock<AtmFramePieces::kFilterBytes>& filter);
    void SetAtmRules(const ConfigBlock<AtmFramePieces::kRulesBytes>& rules);
    void SetAtmTrigger(const ConfigBlock<AtmFramePieces::kTriggerBytes>& trigger);
    // The first channel number the trigger dialog counts from.
    int FirstChannelNumber() const;

    // ---- Holiday ----
    // The holiday table the page's model shows: none when it could not be read.
    std::optional<ConfigBlock<HolidayTable::kBytes>> Holidays() const;
    // The model's working table and the copy it last saw confirmed; a table never read
    // keeps the record as it was, so it is never written.
    void SetHolidays(const ConfigBlock<HolidayTable::kBytes>& working,
                     const ConfigBlock<HolidayTable::kBytes>& asRead);

    // ---- the check before a save ----
    static tagConfigCheck CheckValues(const tagConfigValueTexts& texts);

    // ---- the summary after a save ----
    // The items a save could not write, in the summary's order ("General Network ..."),
    // then the reason when there is one; empty when all were written.
    static QString FailedItems(const tagSaveResults& results, const QString& reason);

    static constexpr int kLocalAlarmPorts = 32;
    static constexpr int kAlarmInputs = 160;
    static constexpr int kAlarmOutputs = 96;

private:
    tagDeviceConfigData& m_data;
    bool m_bIPv6 = false;
};

} // namespace Vantic
