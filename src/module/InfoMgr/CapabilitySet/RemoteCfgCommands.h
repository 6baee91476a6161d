#pragma once

#include <array>
#include <cstdint>

namespace Vantic {

// A device parameter block of fixed size, passed through whole.
template<std::size_t SizeBytes>
using ConfigBlock = std::array<std::uint8_t, SizeBytes>;

// How a command treats the block's first 32-bit word (its own size).
enum ConfigSizeWord
{
    CONFIG_SIZE_NONE = 0,     // the caller's matter
    CONFIG_SIZE_PRESET = 1,   // set in the private block before a read
    CONFIG_SIZE_ON_WRITE = 2, // set in the caller's block before a write
};

// What a member returns after a library failure.
enum ConfigResultKind
{
    CONFIG_RESULT_A = 0,      // -1
    CONFIG_RESULT_E = 1,      // the library's error number
    CONFIG_RESULT_DIRECT = 2, // -1; the read went straight into the caller's block
};

// Channel argument of the commands that do not take the caller's.
constexpr int kDeviceChannel = -1;

// Plain device-wide commands: X(name, read command, write command, channel, bytes,
// size word, read result, write result).
#define VANTIC_DEVICE_CONFIG_COMMANDS(X)                                                 \
    X(DeviceParameters, 100, 101, -1, 132, NONE, A, A)                                   \
    X(DeviceV40Parameters, 1100, 1101, -1, 180, NONE, A, A)                              \
    X(NetConfig, 1000, 1001, -1, 1956, NONE, A, A)                                       \
    X(NetBondingConfig, 1254, 1255, -1, 1000, NONE, A, A)                                \
    X(MultiNetCardConfig, 1161, 1162, -1, 3848, NONE, A, A)                              \
    X(PoENetConfig, 6114, 6115, -1, 272, NONE, A, A)                                     \
    X(DDNSConfig, 1010, 1011, -1, 1900, NONE, E, A)                                      \
    X(NTPConfig, 224, 225, -1, 80, NONE, E, A)                                           \
    X(DSTConfig, 128, 129, -1, 68, NONE, E, A)                                           \
    X(EmailConfig, 1012, 1013, -1, 564, ON_WRITE, E, A)                                  \
    X(FtpConfig, 134, 135, -1, 108, NONE, E, A)                                          \
    X(SecondFtpConfig, 6103, 6104, -1, 108, NONE, E, A)                                  \
    X(SnmpConfig, 1114, 1115, -1, 320, NONE, E, A)                                       \
    X(UPnPConfig, 6111, 6112, -1, 360, NONE, E, A)                                       \
    X(WifiConfig, 307, 306, -1, 296, ON_WRITE, E, A)                                     \
    X(WifiWorkMode, 309, 308, -1, 8, ON_WRITE, A, A)                                     \
    X(WPSConfig, 3218, 3219, -1, 36, NONE, DIRECT, A)                                    \
    X(SyncIPCConfig, 6005, 6006, -1, 12, NONE, A, A)                                     \
    X(MenuOutputMode, 155649, 155650, -1, 68, NONE, DIRECT, A)                           \
    X(UserConfig, 1006, 1007, -1, 25348, NONE, A, A)                                     \
    X(ExceptionConfig, 1034, 1035, -1, 3204, NONE, A, A)                                 \
    X(RS232Config, 1036, 1037, -1, 492, NONE, A, A)                                      \
    X(HDDConfig, 1054, 1055, -1, 4760, NONE, A, A)                                       \
    X(HDDGroupConfig, 1056, 1057, -1, 1224, NONE, A, A)                                  \
    X(NFSConfig, 1038, 1039, -1, 5508, NONE, A, A)                                       \
    X(DrawFrameConfig, 6109, 6110, -1, 68, NONE, A, A)                                   \
    X(ESataMiniSasUsage, 6120, 6121, -1, 148, NONE, A, A)                                \
    X(RaidSwitch, 6001, 6002, -1, 40, PRESET, A, A)                                      \
    X(RaidAdapterInfo, 1134, 1135, -1, 48, PRESET, A, A)                                 \
    X(ZeroChanConfig, 1102, 1103, 1, 48, NONE, A, A)                                     \
    X(ZeroChanSequence, 1104, 1105, -1, 288, NONE, A, A)                                 \
    X(IPParametersV31, 1060, 1061, -1, 10660, NONE, A, A)                                \
    X(IPParametersV40, 1062, 1063, 0, 50792, NONE, A, A)                                 \
    X(AuxAlarmConfig, 3209, 3210, 1, 15332, NONE, A, A)

// Device-wide commands without a write: X(name, read command, channel, bytes, size
// word, read result).
#define VANTIC_DEVICE_READ_COMMANDS(X)                 \
    X(ResourceUsage, 6009, -1, 52, NONE, A)            \
    X(VideoOutInfo, 1028, -1, 1372, NONE, A)           \
    X(WifiAPList, 305, -1, 1048, NONE, A)              \
    X(WifiPinCode, 3221, -1, 44, NONE, DIRECT)         \
    X(HolidayTable, 1240, -1, 2340, NONE, A)

// Per-channel commands (the caller's channel): X(name, read command, write command,
// bytes, size word, read result, write result).
#define VANTIC_CHANNEL_CONFIG_COMMANDS(X)                                  \
    X(ChannelNicConfig, 6124, 6125, 132, NONE, A, A)                       \
    X(CCDParam, 1067, 1068, 152, PRESET, A, A)                             \
    X(VideoEffectModeConfig, 1286, 1287, 248, NONE, A, A)                  \
    X(CompressionConfig, 1040, 1041, 116, NONE, A, A)                      \
    X(AudioCompressionConfig, 1058, 1059, 8, NONE, A, A)                   \
    X(AudioInputParameters, 3201, 3202, 8, NONE, A, A)                     \
    X(RecordConfig, 1004, 1005, 508, ON_WRITE, A, A)                       \
    X(RecordAdvancedConfig, 6118, 6119, 36, ON_WRITE, A, A)                \
    X(HolidayRecordConfig, 1252, 1253, 92, ON_WRITE, A, A)                 \
    X(SnapshotScheduleConfig, 1282, 1283, 596, ON_WRITE, A, A)             \
    X(SnapshotConfig, 1280, 1281, 1840, ON_WRITE, A, A)                    \
    X(ChannelQuota, 1278, 1279, 160, NONE, A, A)                           \
    X(TextOverlayConfig, 1030, 1031, 420, NONE, A, A)                      \
    X(PTZDecoderConfig, 1042, 1043, 784, NONE, A, A)

#define VANTIC_CHANNEL_READ_COMMANDS(X) X(AccessCameraInfo, 6201, 68, PRESET, A)

// Per-channel writes without a read: X(name, write command, bytes).
#define VANTIC_CHANNEL_WRITE_COMMANDS(X) \
    X(IPCNetConfig, 6012, 276)           \
    X(IPCPassword, 6008, 68)

} // namespace Vantic
