#pragma once

#include <cstddef>

// The IP-channel records: the block of IP devices and stream sources (IPParams), its
// entries, the older block, the protocol list and the cameras' own records.
namespace Vantic {

// One IP device entry of the IP-channel block (296 bytes).
namespace IPDevice {
constexpr std::size_t kEnabled = 0;       // u8: 0 free, 1 in use
constexpr std::size_t kProtocol = 1;      // u8: a type code of the protocol list
constexpr std::size_t kUser = 4;          // 32 bytes
constexpr std::size_t kUserBytes = 32;
constexpr std::size_t kPassword = 36;     // 16 bytes
constexpr std::size_t kPasswordBytes = 16;
constexpr std::size_t kDomain = 52;       // 64 bytes; all zero for an entry reached by address
constexpr std::size_t kDomainBytes = 64;
constexpr std::size_t kIPv4 = 116;        // 16 bytes of dotted text
constexpr std::size_t kIPv4Bytes = 16;
constexpr std::size_t kPort = 260;        // u16
} // namespace IPDevice

// One stream-source entry (496 bytes): byte 0 says how the channel reaches its camera.
namespace StreamSource {
constexpr int kDirect = 0;
constexpr int kIPServer = 2;
constexpr int kDdns = 5;
constexpr std::size_t kType = 0;          // u8
constexpr std::size_t kEnable = 4;        // u8 (types 2 and 5); online flag for type 0
constexpr std::size_t kDevice = 5;        // u8: IP device id, 1-based
constexpr std::size_t kDirectChannel = 6; // u8: channel on the IP device (type 0)
// Through a stream-media server (type 1).
constexpr int kMediaServer = 1;
constexpr std::size_t kMediaServerInUse = 8;       // u8
constexpr std::size_t kMediaServerAddress = 12;    // address field
constexpr std::size_t kMediaServerPort = 156;      // u16
constexpr std::size_t kMediaServerProtocol = 158;  // u8
constexpr std::size_t kMediaSourceAddress = 228;   // 16 bytes of dotted text
constexpr std::size_t kMediaSourceIPv6 = 244;      // 128 bytes
constexpr std::size_t kMediaSourcePort = 372;      // u16
constexpr std::size_t kMediaSourceChannel = 374;   // u8
constexpr std::size_t kMediaSourceProtocol = 375;  // u8
constexpr std::size_t kMediaSourceStreamType = 376; // u8
constexpr std::size_t kMediaSourceDomain = 384;    // 64 bytes
constexpr std::size_t kMediaSourceUser = 448;      // 32 bytes
constexpr std::size_t kMediaSourcePassword = 480;  // 16 bytes
// Through an IP server (type 2).
constexpr std::size_t kServerAddress = 8; // 16 bytes
constexpr std::size_t kServerAddressBytes = 16;
constexpr std::size_t kServerPort = 152;  // u16
constexpr std::size_t kNameLength = 154;  // u16
constexpr std::size_t kName = 156;        // 32 bytes
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kSerialLength = 188; // u16
constexpr std::size_t kSerial = 194;      // 48 bytes
constexpr std::size_t kSerialBytes = 48;
constexpr std::size_t kServerUser = 242;  // 32 bytes
constexpr std::size_t kServerPassword = 274; // 16 bytes
constexpr std::size_t kServerChannel = 290;  // u8
// Through the maker's DDNS (type 5).
constexpr std::size_t kDdnsAddress = 8;   // 64 bytes
constexpr std::size_t kDdnsAddressBytes = 64;
constexpr std::size_t kDdnsPort = 72;     // u16
constexpr std::size_t kDomainLength = 74; // u16
constexpr std::size_t kDomain = 76;       // 32 bytes
constexpr std::size_t kDomainBytes = 32;
constexpr std::size_t kDdnsSerialLength = 108; // u16
constexpr std::size_t kDdnsSerial = 112;  // first serial byte
constexpr std::size_t kDdnsUser = 160;    // 32 bytes
constexpr std::size_t kDdnsPassword = 192; // 16 bytes
constexpr std::size_t kDdnsChannel = 208; // u8
} // namespace StreamSource

// IP-channel parameters (50792 bytes).
namespace IPParams {
constexpr std::size_t kBytes = 50792;
constexpr std::size_t kAnalogCount = 8;     // u32
constexpr std::size_t kIPChannelCount = 12; // u32: the IP channels the block declares
constexpr std::size_t kFirstDigital = 16;   // u32
constexpr std::size_t kAnalogEnable = 20;   // 64 bytes
constexpr std::size_t kDevices = 84;        // 64 entries of 296 bytes
constexpr std::size_t kDeviceBytes = 296;
constexpr std::size_t kDeviceProtocol = IPDevice::kProtocol;
constexpr std::size_t kDevicePassword = IPDevice::kPassword;
constexpr std::size_t kDeviceAddress = IPDevice::kIPv4; // an address field
constexpr std::size_t kDevicePort = IPDevice::kPort;
constexpr std::size_t kSources = 19028;     // 64 entries of 496 bytes
constexpr std::size_t kSourceBytes = 496;
constexpr std::size_t kSourceKind = StreamSource::kType;
constexpr std::size_t kSourceOnline = StreamSource::kEnable;
constexpr std::size_t kSourceDevice = StreamSource::kDevice;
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

// The adding method of one IP channel (132 bytes, read 6124, written 6125 by channel number).
namespace ChannelAddMode {
constexpr std::size_t kBytes = 132;
constexpr std::size_t kMethod = 4;        // u8: 0 Plug-and-Play, 1 manual
} // namespace ChannelAddMode

// The 16 custom stream protocols, 812 bytes each (read 6116, written 6117 by entry 1-16).
namespace CustomProtocol {
constexpr int kEntries = 16;
constexpr std::size_t kEntryBytes = 812;
constexpr std::size_t kBytes = kEntryBytes * kEntries;
constexpr std::size_t kName = 8;          // 16 bytes
constexpr std::size_t kNameBytes = 16;
constexpr std::size_t kSubEnabled = 88;   // u32
constexpr std::size_t kMainType = 92;     // u8: 1 RTSP
constexpr std::size_t kMainTransfer = 93; // u8: 0 auto, 1 UDP, 2 RTP over RTSP
constexpr std::size_t kMainPort = 94;     // u16
constexpr std::size_t kMainPath = 96;     // 256 bytes
constexpr std::size_t kPathBytes = 256;
constexpr std::size_t kSubType = 352;
constexpr std::size_t kSubTransfer = 353;
constexpr std::size_t kSubPort = 354;
constexpr std::size_t kSubPath = 356;
inline std::size_t Entry(int index) { return kEntryBytes * std::size_t(index); }
} // namespace CustomProtocol

} // namespace Vantic
