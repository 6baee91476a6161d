#pragma once

// The device parameters every configuration screen reads first: names, versions, counts
// and the type code.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantic {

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

// The version texts the status pages show of a device-parameters record.
struct tagVersionTexts
{
    std::string software; // "V1.2.3 build 120926"
    std::string dsp;      // "V1.2 build 160105"
    std::string panel;    // "V3"
    std::string hardware; // "0x1a2b"
};
tagVersionTexts VersionTexts(const std::uint8_t* params);
} // namespace DeviceParams

} // namespace Vantic
