#pragma once

// Field layouts of the remaining configuration records of the remote-configuration
// screens, and the headers of the others: include the one a screen needs.

#include "module/InfoMgr/CapabilitySet/AlarmRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"
#include "module/InfoMgr/CapabilitySet/DiskRecords.h"
#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"
#include "module/InfoMgr/CapabilitySet/NetworkRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "module/InfoMgr/CapabilitySet/UserRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantic {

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
constexpr std::size_t kBytes = 288;
constexpr std::size_t kMode = 4;            // u8: 0 one picture, 1 four, 2 nine, 3 sixteen
constexpr std::size_t kInterval = 6;        // u16
constexpr std::size_t kOrder = 8;           // 32 channel numbers, 255 none
} // namespace ZeroSequenceRecord

// The shares of a recorder's disk space: ordinary recording, draw-frame recording, pictures.
namespace DrawFrameRecord {
constexpr std::size_t kBytes = 68;
constexpr std::size_t kPicture = 4;         // u8 percent
constexpr std::size_t kOrdinary = 5;        // u8 percent
constexpr std::size_t kDrawFrame = 6;       // u8 percent
} // namespace DrawFrameRecord

// A channel's disk quota.
namespace DiskQuotaRecord {
constexpr std::size_t kBytes = 160;
constexpr std::size_t kPictureHigh = 12;    // u32 MB, then the low half at 16
constexpr std::size_t kRecordHigh = 60;     // u32 MB, then the low half at 64
} // namespace DiskQuotaRecord

// The job of each eSATA and miniSAS port.
namespace PortUsageRecord {
constexpr std::size_t kBytes = 148;
} // namespace PortUsageRecord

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
