#pragma once

// Field layouts of the e-mail, FTP and UPnP records that the service dialogs edit
// (little-endian, fixed size; bytes a dialog does not edit go back as read). Read and
// written through CDeviceConfigAccess; accessors in DeviceConfigRecords.h.

#include <cstddef>

namespace Vantic {

// One e-mail account (80 bytes): texts in the language codec, need not be terminated.
namespace EmailAccount {
constexpr std::size_t kBytes = 80;
constexpr std::size_t kName = 0; // 32 bytes
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kAddress = 32; // 48 bytes
constexpr std::size_t kAddressBytes = 48;
} // namespace EmailAccount

// E-mail (564 bytes; commands 1012 / 1013, the size set on write).
namespace EmailRecord {
constexpr std::size_t kBytes = 564;
constexpr std::size_t kUserName = 4; // 32 bytes: the sender's address as the account name
constexpr std::size_t kUserNameBytes = 32;
constexpr std::size_t kPassword = 36; // 32 bytes
constexpr std::size_t kPasswordBytes = 32;
constexpr std::size_t kSender = 68; // an account
constexpr std::size_t kSmtp = 148;  // 48 bytes
constexpr std::size_t kSmtpBytes = 48;
constexpr std::size_t kReceivers = 244; // three accounts
constexpr std::size_t kAttachment = 484; // u8
constexpr std::size_t kMode = 485;       // u8: 0 off, 1 own server, 2 default relay
constexpr std::size_t kInterval = 486;   // u8: minutes
constexpr std::size_t kSsl = 487;        // u8
constexpr std::size_t kPort = 488;       // u16
constexpr int kReceiverCount = 3;
// Account 0 is the sender, 1 to 3 the receivers.
constexpr std::size_t Account(int index)
{
    return index == 0 ? kSender
                      : kReceivers + EmailAccount::kBytes * static_cast<std::size_t>(index - 1);
}
} // namespace EmailRecord

// One FTP server (108 bytes; main 134 / 135, second 6103 / 6104).
namespace FtpRecord {
constexpr std::size_t kBytes = 108;
constexpr std::size_t kEnable = 4; // u32
constexpr std::size_t kServer = 8; // 16 bytes, IPv4 text
constexpr std::size_t kServerBytes = 16;
constexpr std::size_t kPort = 24;     // u32
constexpr std::size_t kUserName = 28; // 32 bytes, language codec
constexpr std::size_t kUserNameBytes = 32;
constexpr std::size_t kPassword = 60; // 16 bytes
constexpr std::size_t kPasswordBytes = 16;
constexpr std::size_t kDirMode = 76;   // u32: 0 root, 1 top directory, 2 top and sub
constexpr std::size_t kTopNaming = 80; // u16: 1 device name, 2 number, 3 address
constexpr std::size_t kSubNaming = 82; // u16: 1 channel name, 2 number
} // namespace FtpRecord

// UPnP (360 bytes; commands 6111 / 6112).
namespace UpnpRecord {
constexpr std::size_t kBytes = 360;
constexpr std::size_t kEnable = 4; // u16
constexpr std::size_t kSwitch = 6; // u16: set with every store while UPnP is on
// Port mappings of 16 bytes: HTTP, server, RTSP.
constexpr std::size_t kMappings = 152;
constexpr std::size_t kMappingBytes = 16;
constexpr std::size_t kMappingEnable = 0;   // u16
constexpr std::size_t kMappingExternal = 2; // u16
constexpr int kMappingCount = 3;
constexpr std::size_t Mapping(int index)
{
    return kMappings + kMappingBytes * static_cast<std::size_t>(index);
}
} // namespace UpnpRecord

// The device's UPnP port mappings (3992 bytes, read only): entries of 316 bytes.
namespace UpnpNatState {
constexpr std::size_t kBytes = 3992;
constexpr std::size_t kEntryBytes = 316;
constexpr std::size_t kEnabled = 0;   // u32
constexpr std::size_t kPort = 4;      // u16
constexpr std::size_t kExternal = 6;  // u16
constexpr std::size_t kStatus = 8;    // u32: 3 in effect
constexpr std::size_t kAddress = 12;  // an address field
constexpr std::size_t Entry(int index) { return kEntryBytes * static_cast<std::size_t>(index); }
} // namespace UpnpNatState

} // namespace Vantic
