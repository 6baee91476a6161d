#pragma once

// Field layouts of the configuration records the remote-configuration screens read and
// write (little-endian, fixed size; bytes a screen does not use are sent back as read), and
// the small accessors that read and write them. Offsets are in bytes from the start of the
// record or, for entries, of the entry.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantic {

namespace ConfigRecord {

std::uint8_t U8(const std::uint8_t* data, std::size_t offset);
std::uint16_t U16(const std::uint8_t* data, std::size_t offset);
std::uint32_t U32(const std::uint8_t* data, std::size_t offset);
void SetU8(std::uint8_t* data, std::size_t offset, std::uint8_t value);
void SetU16(std::uint8_t* data, std::size_t offset, std::uint16_t value);
void SetU32(std::uint8_t* data, std::size_t offset, std::uint32_t value);

// A text field of width bytes: up to its first zero, or the whole field.
std::string Text(const std::uint8_t* data, std::size_t offset, std::size_t width);
// Zero-fills the field and copies the text, cut at a character boundary to width bytes;
// a text that fills the field has no terminator.
void SetText(std::uint8_t* data, std::size_t offset, std::size_t width, const std::string& text);

// An address field: the IPv4 text (16 bytes), then the IPv6 text (128 bytes).
constexpr std::size_t kAddressBytes = 144;
constexpr std::size_t kIPv4Bytes = 16;
constexpr std::size_t kIPv6Bytes = 128;
std::string IPv4(const std::uint8_t* data, std::size_t address);
std::string IPv6(const std::uint8_t* data, std::size_t address);
// Stores at most 15 bytes so the text stays terminated.
void SetIPv4(std::uint8_t* data, std::size_t address, const std::string& text);
void SetIPv6(std::uint8_t* data, std::size_t address, const std::string& text);

// A MAC address as "%02x:%02x:%02x:%02x:%02x:%02x".
std::string MacText(const std::uint8_t* data, std::size_t offset);

} // namespace ConfigRecord

// Device parameters (180 bytes).
namespace DeviceParams {
constexpr std::size_t kBytes = 180;
constexpr std::size_t kName = 4;            // 32 bytes
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kDeviceNumber = 36;   // u32
constexpr std::size_t kOverwrite = 40;      // u32: 0 no, 1 yes
constexpr std::size_t kSerial = 44;         // 48 bytes
constexpr std::size_t kSerialBytes = 48;
constexpr std::size_t kSoftwareVersion = 92;
constexpr std::size_t kSoftwareBuild = 96;
constexpr std::size_t kDspVersion = 100;
constexpr std::size_t kDspBuild = 104;
constexpr std::size_t kPanelVersion = 108;
constexpr std::size_t kHardwareVersion = 112;
constexpr std::size_t kAlarmInCount = 116;  // u8
constexpr std::size_t kAlarmOutCount = 117; // u8
constexpr std::size_t kDvrType = 120;       // u8: the short type
constexpr std::size_t kStorageMode = 121;   // u8: 0 disk groups, 1 quota, 2 draw frame
constexpr std::size_t kDiskCount = 122;     // u8
constexpr std::size_t kAnalogCount = 124;   // u8
constexpr std::size_t kFirstChannel = 125;  // u8
constexpr std::size_t kSupport = 126;       // u8: bit 5 RAID
constexpr std::size_t kSupport2 = 127;      // u8: bit 0 SNMP version 3
constexpr std::size_t kIPChannelCount = 131; // u8: the most IP channels
constexpr std::size_t kZeroChannelCount = 132; // u8
constexpr std::size_t kIPCPlug = 135;       // u8: 1 on, 0 off
constexpr std::size_t kTypeCode = 138;      // u16
constexpr std::size_t kTypeName = 140;      // 24 bytes
constexpr std::size_t kTypeNameBytes = 24;
} // namespace DeviceParams

// IP-channel parameters (50792 bytes).
namespace IPParams {
constexpr std::size_t kBytes = 50792;
constexpr std::size_t kAnalogCount = 8;     // u32
constexpr std::size_t kIPChannelCount = 12; // u32: the IP channels the block declares
constexpr std::size_t kFirstDigital = 16;   // u32
constexpr std::size_t kAnalogEnable = 20;   // 64 bytes
constexpr std::size_t kDevices = 84;        // 64 entries of 296 bytes
constexpr std::size_t kDeviceBytes = 296;
constexpr std::size_t kDeviceProtocol = 1;  // u8
constexpr std::size_t kDevicePassword = 36; // 16 bytes
constexpr std::size_t kDeviceAddress = 116; // address field
constexpr std::size_t kDevicePort = 260;    // u16
constexpr std::size_t kSources = 19028;     // 64 entries of 496 bytes
constexpr std::size_t kSourceBytes = 496;
constexpr std::size_t kSourceKind = 0;      // u8: 0 direct, 2 address server, 5 DDNS
constexpr std::size_t kSourceOnline = 4;    // u8
constexpr std::size_t kSourceDevice = 5;    // u8: 1-based device entry, 0 none
constexpr std::size_t kSourceServer = 8;    // text: server address or domain
constexpr std::size_t kSourceServerBytes = 64;
constexpr std::size_t kSourceServerIPv4Bytes = 16; // the server as dotted text
constexpr std::size_t kSourceChannelPart = 4; // bytes 4 to 39 go with the channel
constexpr std::size_t kSourceChannelPartBytes = 36;
constexpr int kChannels = 64;
inline std::size_t Device(int index) { return kDevices + kDeviceBytes * std::size_t(index); }
inline std::size_t Source(int index) { return kSources + kSourceBytes * std::size_t(index); }
} // namespace IPParams

// The older IP-channel parameters (10660 bytes): 32 device entries, 32 channel links.
namespace IPParamsV31 {
constexpr std::size_t kBytes = 10660;
constexpr std::size_t kLinks = 9508;        // 32 entries of 36 bytes
constexpr std::size_t kLinkBytes = 36;
constexpr std::size_t kLinkDevice = 1;      // u8
} // namespace IPParamsV31

namespace IPCProtocols {
constexpr std::size_t kBytes = 1016;
constexpr std::size_t kCount = 4;           // u32
constexpr std::size_t kEntries = 8;         // entries of 20 bytes
constexpr std::size_t kEntryBytes = 20;
constexpr std::size_t kEntryNumber = 0;     // u32
constexpr std::size_t kEntryName = 4;       // 16 bytes
constexpr int kMaxEntries = 50;
} // namespace IPCProtocols

namespace IPCNetRecord {
constexpr std::size_t kBytes = 276;
constexpr std::size_t kAddress = 4;
constexpr std::size_t kPort = 148;
} // namespace IPCNetRecord

namespace IPCPasswordRecord {
constexpr std::size_t kBytes = 68;
constexpr std::size_t kOld = 4;
constexpr std::size_t kNew = 20;
constexpr std::size_t kPasswordBytes = 16;
} // namespace IPCPasswordRecord

namespace ScaleRecord {
constexpr std::size_t kMain = 4;            // u32
constexpr std::size_t kSub = 8;             // u32
} // namespace ScaleRecord

namespace SyncIPCRecord {
constexpr std::size_t kEnable = 4;          // u8
}
namespace MenuOutputRecord {
constexpr std::size_t kMode = 4;            // u8: 0 auto, 1 CVBS, 2 HDMI, 3 VGA
}

// Network (1956 bytes).
namespace NetRecord {
constexpr std::size_t kBytes = 1956;
constexpr std::size_t kAddress = 4;
constexpr std::size_t kMask = 148;
constexpr std::size_t kNicType = 292;       // u32
constexpr std::size_t kDevicePort = 296;    // u16
constexpr std::size_t kMtu = 298;           // u16
constexpr std::size_t kMac = 300;           // 6 bytes
constexpr std::size_t kAlarmHost = 900;
constexpr std::size_t kAlarmHostPort = 1048; // u16
constexpr std::size_t kDhcp = 1050;         // u8: 0, 1, 0xFF none
constexpr std::size_t kDns1 = 1052;
constexpr std::size_t kDns2 = 1196;
constexpr std::size_t kText = 1340;         // 64 bytes
constexpr std::size_t kTextBytes = 64;
constexpr std::size_t kHttpPort = 1406;     // u16
constexpr std::size_t kMulticast = 1408;
constexpr std::size_t kGateway = 1552;
constexpr std::size_t kPPPoE = 1696;        // 196 bytes
} // namespace NetRecord

// The PPPoE part (196 bytes), in the network and multi-address records.
namespace PPPoEPart {
constexpr std::size_t kBytes = 196;
constexpr std::size_t kEnable = 0;          // u32
constexpr std::size_t kUser = 4;            // 32 bytes
constexpr std::size_t kPassword = 36;       // 16 bytes
} // namespace PPPoEPart

namespace BondingRecord {
constexpr std::size_t kBytes = 1000;
constexpr std::size_t kOn = 4;              // u8
constexpr std::size_t kStored = 5;          // u8: set whenever the page stores the record
constexpr std::size_t kWorkMode = 8;        // u8: 0 fault tolerance, 1 load balancing
constexpr std::size_t kDhcp = 9;            // u8
constexpr std::size_t kMainNic = 10;        // u8
constexpr std::size_t kState = 11;          // u8
constexpr std::size_t kAddress = 16;
constexpr std::size_t kMask = 160;
constexpr std::size_t kDevicePort = 308;    // u16
constexpr std::size_t kMtu = 310;           // u16
constexpr std::size_t kMac = 312;
constexpr std::size_t kGateway = 320;
} // namespace BondingRecord

namespace MultiNetRecord {
constexpr std::size_t kBytes = 3848;
constexpr std::size_t kDefaultRoute = 4;    // u8
constexpr std::size_t kNicCount = 5;        // u8
constexpr std::size_t kEntries = 8;         // 2 entries of 740 bytes
constexpr std::size_t kEntryBytes = 740;
constexpr std::size_t kAlarmHost = 3256;
constexpr std::size_t kAlarmHostPort = 3404; // u16
constexpr std::size_t kDevicePort = 3472;   // u16
constexpr std::size_t kHttpPort = 3474;     // u16
constexpr std::size_t kMulticast = 3482;
constexpr std::size_t kPPPoE = 3628;
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace MultiNetRecord

// One interface of the multi-address record (740 bytes).
namespace NicEntry {
constexpr std::size_t kAddress = 0;
constexpr std::size_t kMask = 144;
constexpr std::size_t kNicType = 288;       // u32
constexpr std::size_t kMtu = 294;           // u16
constexpr std::size_t kMac = 296;
constexpr std::size_t kDhcp = 304;          // u8
constexpr std::size_t kGateway = 308;
constexpr std::size_t kDns1 = 452;
constexpr std::size_t kDns2 = 596;
} // namespace NicEntry

namespace RtspRecord {
constexpr std::size_t kPort = 4;            // u16
}
namespace PoERecord {
constexpr std::size_t kAddress = 0;
}

// DNS servers and the alarm host (the network dialogs' own record, 434 bytes).
namespace NetAdvance {
constexpr std::size_t kBytes = 434;
constexpr std::size_t kDns1 = 0;
constexpr std::size_t kDns2 = 144;
constexpr std::size_t kAlarmHost = 288;
constexpr std::size_t kAlarmHostPort = 432; // u16
} // namespace NetAdvance

// Device users (25348 bytes): 32 entries of 792 bytes.
namespace UserTable {
constexpr std::size_t kBytes = 25348;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 792;
constexpr int kEntryCount = 32;
constexpr std::size_t kName = 0;            // 32 bytes
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kPassword = 32;       // 16 bytes
constexpr std::size_t kLocalRights = 48;    // 32 bytes
constexpr std::size_t kRemoteRights = 80;   // 32 bytes
constexpr std::size_t kRemoteParameterRight = 3;
constexpr std::size_t kAddress = 624;
constexpr std::size_t kMac = 768;
constexpr std::size_t kLevel = 774;         // u8
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace UserTable

// Schedules: 7 days of 8 segments of start hour, start minute, end hour, end minute.
namespace Schedule {
constexpr std::size_t kBytes = 224;
constexpr int kDays = 7;
constexpr int kSegments = 8;
constexpr std::size_t kSegmentBytes = 4;
constexpr std::size_t kDayBytes = 32;
} // namespace Schedule

namespace AlarmInBlock {
constexpr std::size_t kBytes = 1020;
constexpr std::size_t kName = 4;            // 32 bytes
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kContact = 36;        // u8: 0 NO, 1 NC
constexpr std::size_t kHandling = 37;       // u8
constexpr std::size_t kLinkage = 40;        // 100 bytes: mask u32 and 96 output switches
constexpr std::size_t kMask = 40;           // u32: the handling actions
constexpr std::size_t kOutputs = 44;        // 96 output flags
constexpr std::size_t kSchedule = 140;
// What the input sets off per camera, 64 bytes each.
constexpr std::size_t kRecord = 364;        // recording flags by channel index
constexpr std::size_t kPresetOn = 428;
constexpr std::size_t kPreset = 492;
constexpr std::size_t kPatrolOn = 748;
constexpr std::size_t kPatrol = 812;
constexpr std::size_t kPatternOn = 876;
constexpr std::size_t kPattern = 940;
} // namespace AlarmInBlock

namespace AlarmOutBlock {
constexpr std::size_t kBytes = 280;
constexpr std::size_t kName = 4;
constexpr std::size_t kDelay = 36;          // u32
constexpr std::size_t kSchedule = 40;
} // namespace AlarmOutBlock

// The network-disk table: a size, then the disks (NAS shares and IP SAN targets).
namespace NetDiskTable {
constexpr std::size_t kBytes = 5508;
constexpr std::size_t kEntryBytes = 344;
constexpr std::size_t kType = 0;            // u8: 0 NAS, 1 IP SAN
constexpr std::size_t kAddress = 4;         // 16 bytes, dotted text
constexpr std::size_t kAddressBytes = 16;
constexpr std::size_t kPath = 148;          // 128 bytes, language codec
constexpr std::size_t kPathBytes = 128;
constexpr std::size_t Entry(int entry) { return 4 + kEntryBytes * std::size_t(entry); }
} // namespace NetDiskTable

namespace HolidayBlock {
constexpr std::size_t kBytes = 276;
constexpr std::size_t kSegments = 4;        // 8 segments
} // namespace HolidayBlock

// The IP devices' alarm inputs (128) or outputs (64): entries of 20 bytes from offset 4.
namespace IPAlarmTable {
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 20;
constexpr std::size_t kDeviceId = 0;        // u8, 0 none
constexpr std::size_t kNumber = 1;          // u8
} // namespace IPAlarmTable

namespace AuxAlarm {
constexpr std::size_t kBytes = 15332;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 1908;
constexpr int kEntryCount = 8;
constexpr std::size_t kKind = 0;            // u8: 0 free, 1 PIR, 2 wireless, 3 emergency
constexpr std::size_t kRecord = 4;          // where the record of the kind starts
constexpr std::size_t kPIRRecordBytes = 264;
constexpr std::size_t kWirelessRecordBytes = 232;
constexpr std::size_t kEmergencyRecordBytes = 232;
constexpr std::size_t kRecordName = 0;      // 32 bytes
constexpr std::size_t kRecordNameBytes = 32;
constexpr std::size_t kRecordEnable = 32;   // u8 (PIR and wireless)
constexpr std::size_t kEmergencyEnable = 0; // u8
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace AuxAlarm

namespace ExceptionTable {
constexpr std::size_t kBytes = 3204;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 100;
constexpr int kEntryCount = 32;
constexpr std::size_t kMask = 0;            // u32
constexpr std::uint32_t kMaskAudio = 0x2;   // the audible warning
constexpr std::uint32_t kMaskUpload = 0x4;  // the upload to the alarm centre
constexpr std::uint32_t kMaskAlarmOutput = 0x8;
constexpr std::uint32_t kMaskEmail = 0x10;
constexpr std::size_t kOutputs = 4;         // 96 bytes
inline std::size_t Entry(int kind) { return kEntries + kEntryBytes * std::size_t(kind); }
} // namespace ExceptionTable

namespace DiskTable {
constexpr std::size_t kBytes = 4760;
constexpr std::size_t kCount = 4;           // u32
constexpr std::size_t kEntries = 8;
constexpr std::size_t kEntryBytes = 144;
constexpr int kEntryCount = 33;
constexpr std::size_t kNumber = 0;          // u32, from 0
constexpr std::size_t kCapacity = 4;        // u32 MB
constexpr std::size_t kFree = 8;            // u32 MB
constexpr std::size_t kStatus = 12;         // u32
constexpr std::size_t kAttribute = 16;      // u8
constexpr std::size_t kKind = 17;           // u8
constexpr std::size_t kDrive = 18;          // u8
constexpr std::size_t kGroup = 20;          // u32
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace DiskTable

namespace DiskGroupTable {
constexpr std::size_t kBytes = 1224;
constexpr std::size_t kCount = 4;           // u32
constexpr std::size_t kSlots = 8;
constexpr std::size_t kSlotBytes = 76;
constexpr int kSlotCount = 16;
constexpr std::size_t kNumber = 0;          // u32, 0 = free
constexpr std::size_t kChannels = 4;        // 64 bytes
inline std::size_t Slot(int index) { return kSlots + kSlotBytes * std::size_t(index); }
} // namespace DiskGroupTable

namespace RaidSwitchRecord {
constexpr std::size_t kBytes = 40;
constexpr std::size_t kSwitch = 4;          // u32
}
namespace RaidAdapter {
constexpr std::size_t kValue = 18;          // u16
}
// The request to delete the disks a device no longer finds (40 bytes).
namespace InvalidDiskRequest {
constexpr std::size_t kBytes = 40;
constexpr std::size_t kSize = 0;            // u16: the record's size
constexpr std::size_t kAll = 8;             // u8: 1 every invalid disk
} // namespace InvalidDiskRequest
namespace WorkState {
constexpr std::size_t kDisks = 4;           // 33 entries of 12 bytes
constexpr std::size_t kDiskBytes = 12;
constexpr std::size_t kVolume = 0;
constexpr std::size_t kFree = 4;
constexpr std::size_t kState = 8;
} // namespace WorkState

namespace RS232Record {
constexpr std::size_t kBytes = 492;
constexpr std::size_t kPorts = 4;           // 8 entries of 12 bytes
constexpr std::size_t kPortBytes = 12;
constexpr int kPortCount = 8;
constexpr std::size_t kBaud = 0;            // u32
constexpr std::size_t kDataBits = 4;        // u8
constexpr std::size_t kStopBits = 5;        // u8
constexpr std::size_t kParity = 6;          // u8
constexpr std::size_t kFlow = 7;            // u8
constexpr std::size_t kMode = 8;            // u32
inline std::size_t Port(int index) { return kPorts + kPortBytes * std::size_t(index); }
} // namespace RS232Record

namespace ZeroChannelRecord {
constexpr std::size_t kEncoding = 4;        // u8
constexpr std::size_t kBitrate = 8;         // u32
constexpr std::size_t kFrameRate = 12;      // u32
} // namespace ZeroChannelRecord

namespace ZeroSequenceRecord {
constexpr std::size_t kMode = 4;            // u8
constexpr std::size_t kInterval = 6;        // u16
} // namespace ZeroSequenceRecord

namespace AtmFrame {
constexpr std::size_t kBytes = 2084;
constexpr std::size_t kEnable = 4;          // u8
constexpr std::size_t kInputMode = 5;       // u8
constexpr std::size_t kAddress = 40;        // 16 bytes of text
constexpr std::size_t kAddressBytes = 16;
constexpr std::size_t kPort = 184;          // u16
constexpr std::size_t kProtocol = 188;      // u32
} // namespace AtmFrame

// The pieces of the ATM frame-format record that the packet, transaction and trigger
// dialogs edit, by offset in the record.
namespace AtmFramePieces {
constexpr std::size_t kIdent = 192;         // packet identification, 40 bytes
constexpr std::size_t kIdentBytes = 40;
constexpr std::size_t kFilter = 232;        // packet filter, 32 bytes
constexpr std::size_t kFilterBytes = 32;
constexpr std::size_t kRules = 264;         // card number, 12 actions, amount, serial number
constexpr std::size_t kRulesBytes = 1368;
constexpr std::size_t kTrigger = 1632;      // trigger channels, 80 bytes
constexpr std::size_t kTriggerBytes = 80;
} // namespace AtmFramePieces

// The packet identification piece: start and stop identifiers.
namespace AtmIdentPiece {
constexpr std::size_t kStartMode = 0;       // u8: 0 ASCII, 1 HEX
constexpr std::size_t kStopMode = 1;
constexpr std::size_t kStart = 4;           // 12 bytes of text
constexpr std::size_t kStop = 16;           // 12 bytes of text
constexpr std::size_t kTextBytes = 12;
} // namespace AtmIdentPiece

// The packet filter piece.
namespace AtmFilterPiece {
constexpr std::size_t kOn = 0;              // u8: 1 on
constexpr std::size_t kMode = 1;            // u8: 0 ASCII, 1 HEX
constexpr std::size_t kPosition = 2;        // u8
constexpr std::size_t kText = 4;            // 16 bytes of text
constexpr std::size_t kTextBytes = 16;
} // namespace AtmFilterPiece

// The rules piece: the card number's field rule, 12 trade actions' rules, then the amount's
// and the serial number's field rules.
namespace AtmRulesPiece {
constexpr int kActions = 12;
constexpr std::size_t kFieldRuleBytes = 120;
constexpr std::size_t kActionRuleBytes = 84;
constexpr std::size_t kCardRule = 0;
constexpr std::size_t kActionRules = 120;
constexpr std::size_t kAmountRule = 1128;
constexpr std::size_t kSerialRule = 1248;
// Fields both kinds of rule have.
constexpr std::size_t kLocation = 0;        // u8: 0 token offset, else fixed offset
constexpr std::size_t kFixedOffset = 4;     // u32
constexpr std::size_t kToken = 8;           // 12 bytes of text
constexpr std::size_t kMultiplier = 20;     // u8
constexpr std::size_t kExtraLen = 21;       // u8
constexpr std::size_t kTokenMode = 22;      // u8: 0 ASCII, else HEX
constexpr std::size_t kTextBytes = 12;
// A field rule's own fields.
constexpr std::size_t kLengthType = 32;     // u8: 0 variable, 1 fixed, else auto
constexpr std::size_t kFixedLength = 36;    // u32
constexpr std::size_t kMax = 40;            // u32
constexpr std::size_t kMin = 44;            // u32
constexpr std::size_t kTermMode = 48;       // u8
constexpr std::size_t kTermination = 52;    // 12 bytes of text
constexpr std::size_t kPosition = 64;       // u32
constexpr std::size_t kLengthValue = 68;    // u32
constexpr std::size_t kOverlay = 80;        // u8: 1 custom position, else none
constexpr std::size_t kX = 84;              // u32
constexpr std::size_t kY = 88;              // u32
constexpr std::size_t kDisplay = 100;       // 12 bytes of text
// An action rule's own fields.
constexpr std::size_t kActOverlay = 32;     // u8: 0 none, else custom position
constexpr std::size_t kActX = 36;
constexpr std::size_t kActY = 40;
constexpr std::size_t kActCode = 52;        // 12 bytes of text
constexpr std::size_t kActDisplay = 64;     // 12 bytes of text
constexpr std::size_t kActMode = 76;        // u8: 0 ASCII, else HEX
} // namespace AtmRulesPiece

// The trigger piece: a flag a channel, then the delay.
namespace AtmTriggerPiece {
constexpr int kFlags = 64;
constexpr std::size_t kDelay = 64;          // u32 seconds
constexpr std::size_t kDelayOn = 68;        // u8: 1 on
} // namespace AtmTriggerPiece

namespace AtmProtocolList {
constexpr std::size_t kBytes = 36920;
constexpr std::size_t kLists[4] = {4, 18444, 9224, 27664}; // by input mode 0, 1, 2, 3
constexpr std::size_t kEntryBytes = 36;
constexpr int kMaxEntries = 256;
constexpr std::size_t kEntryCode = 0;       // u32
constexpr std::size_t kEntryName = 4;       // 32 bytes
constexpr std::size_t kCustomCode = 36884;  // u32
} // namespace AtmProtocolList

namespace ResourceUsageRecord {
constexpr std::size_t kPreview = 4;         // u32 kbit/s
constexpr std::size_t kPlayback = 8;
constexpr std::size_t kIPCModule = 12;
} // namespace ResourceUsageRecord

namespace HolidayTable {
constexpr std::size_t kBytes = 2340;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntryBytes = 68;
constexpr int kEntryCount = 32;
constexpr std::size_t kEnable = 0;          // u8
constexpr std::size_t kMode = 1;            // u8: 0 by month, 1 by week, 2 by day
constexpr std::size_t kDate = 4;            // 12 bytes by mode
constexpr std::size_t kName = 16;           // 32 bytes
constexpr std::size_t kNameBytes = 32;
inline std::size_t Entry(int index) { return kEntries + kEntryBytes * std::size_t(index); }
} // namespace HolidayTable

} // namespace Vantic
