#pragma once

// Field layouts of a device's Wi-Fi records (little-endian, packed; texts zero-padded to
// their width and not terminated when they fill it). Bytes the client does not use go back
// as the device gave them.

#include <cstddef>

namespace Vantic {

// The Wi-Fi configuration (296 bytes; read 307, write 306).
namespace WifiRecord {
constexpr std::size_t kBytes = 296;
constexpr std::size_t kAddressBytes = 16; // dotted texts, C-string codec
constexpr std::size_t kAddress = 4;
constexpr std::size_t kMask = 20;
constexpr std::size_t kMac = 36; // 6 bytes, shown only
constexpr std::size_t kDhcp = 44;    // u32: 0 off, 1 on
constexpr std::size_t kAutoDns = 48; // u32: 0 no, else yes
constexpr std::size_t kDns1 = 52;
constexpr std::size_t kDns2 = 68;
constexpr std::size_t kGateway = 84;
constexpr std::size_t kSsid = 108; // 32 bytes, language codec
constexpr std::size_t kSsidBytes = 32;
constexpr std::size_t kWorkMode = 140;     // u32: 0 manage, else ad-hoc
constexpr std::size_t kSecurityMode = 144; // u32: 0 none, 1 WEP, 2 WPA-PSK, 3 WPA enterprise,
                                           // 4 WPA2-PSK, 5 WPA2 enterprise
constexpr std::size_t kSecurity = 148; // the security part, by mode

// WEP (mode 1).
constexpr std::size_t kWepCertify = 148;    // u32: 0 open, else shared
constexpr std::size_t kWepKeyLength = 152;  // u32: 0 64-bit, 1 128-bit, 2 152-bit
constexpr std::size_t kWepKeyType = 156;    // u32: 0 hexadecimal, else ASCII
constexpr std::size_t kWepDefaultKey = 160; // u32: 0 to 3
constexpr std::size_t kWepKeyBytes = 33;    // C-string codec
constexpr std::size_t WepKey(int index) { return 164 + kWepKeyBytes * std::size_t(index); }

// WPA-PSK and WPA2-PSK (modes 2 and 4).
constexpr std::size_t kPskKeyLength = 148; // u32: characters of the key as entered
constexpr std::size_t kPskKey = 152;       // 63 bytes, C-string codec
constexpr std::size_t kPskKeyBytes = 63;
constexpr std::size_t kPskEncryption = 215; // u8: 0 AES, 1 TKIP

// WPA and WPA2 enterprise (modes 3 and 5).
constexpr std::size_t kEapEncryption = 148;  // u8: 0 AES, 1 TKIP
constexpr std::size_t kEapMethod = 149;      // u8: 0 TTLS, 1 PEAP, 2 TLS
constexpr std::size_t kEapolVersion = 152;   // u8: 0 version 1, 1 version 2
constexpr std::size_t kInnerAuth = 153;      // u8
constexpr std::size_t kPeapVersion = 154;    // u8
constexpr std::size_t kPeapLabel = 155;      // u8: 0 old, 1 new
constexpr std::size_t kEapTextBytes = 32;    // written in the language codec
constexpr std::size_t kEapText1 = 156; // TTLS, PEAP: anonymous identity; TLS: identity
constexpr std::size_t kEapText2 = 188; // TTLS, PEAP: user name; TLS: private-key password
constexpr std::size_t kEapText3 = 220; // TTLS, PEAP: password
} // namespace WifiRecord

// The NIC working mode (8 bytes; read 309, write 308).
namespace WifiWorkModeRecord {
constexpr std::size_t kBytes = 8;
constexpr std::size_t kNicMode = 4; // u32: 0 automatic switch, 1 wired
} // namespace WifiWorkModeRecord

// The device's WPS PIN (44 bytes; read 3221).
namespace WifiPinRecord {
constexpr std::size_t kBytes = 44;
constexpr std::size_t kPin = 4; // 40 bytes
constexpr std::size_t kPinBytes = 40;
} // namespace WifiPinRecord

// The WPS switch (36 bytes; read 3218, write 3219).
namespace WpsRecord {
constexpr std::size_t kBytes = 36;
constexpr std::size_t kEnabled = 4; // u8: only 1 is on
} // namespace WpsRecord

// A WPS connection request (80 bytes; remote control 3220).
namespace WpsConnectRecord {
constexpr std::size_t kBytes = 80;
constexpr std::size_t kConnectType = 4; // u8: 0 push button, 1 AP PIN
constexpr std::size_t kRouterPin = 8;   // 8 bytes, language codec
constexpr std::size_t kRouterPinBytes = 8;
constexpr std::size_t kRouterSsid = 16; // 32 bytes, language codec
constexpr std::size_t kRouterSsidBytes = 32;
} // namespace WpsConnectRecord

// The networks the device sees (1048 bytes; read 305).
namespace WifiApListRecord {
constexpr std::size_t kBytes = 1048;
constexpr std::size_t kCount = 4; // u32; at most kMaxEntries are read
constexpr int kMaxEntries = 20;
constexpr std::size_t kEntryBytes = 52;
constexpr std::size_t Entry(int index) { return 8 + kEntryBytes * std::size_t(index); }
// In an entry.
constexpr std::size_t kSsid = 0; // 32 bytes, language codec
constexpr std::size_t kWorkMode = 32;
constexpr std::size_t kSecurityMode = 36;
constexpr std::size_t kChannel = 40;
constexpr std::size_t kSignal = 44;
constexpr std::size_t kRate = 48; // Mbps
} // namespace WifiApListRecord

} // namespace Vantic
