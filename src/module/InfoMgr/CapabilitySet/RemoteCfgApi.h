#pragma once

#include "module/InfoMgr/CapabilitySet/AudioVideoCompressAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <devlink/Devlink.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

enum VideoStandard
{
    VIDEO_STANDARD_NTSC = 0,
    VIDEO_STANDARD_PAL = 1,
};

// The name and OSD fields of a channel's picture block.
struct DisplayConfigRecord
{
    std::uint32_t nameDisplay = 0;
    std::uint16_t nameX = 0;
    std::uint16_t nameY = 0;
    std::array<char, 32> name{}; // not necessarily terminated
    std::uint32_t reserved = 0;
    std::uint32_t osdDisplay = 0;
    std::uint16_t osdX = 0;
    std::uint16_t osdY = 0;
    std::array<std::uint8_t, 5> osdFields{};
};

// The privacy-mask switch and its four 8-byte areas.
struct PrivacyMaskRecord
{
    std::uint32_t enabled = 0;
    std::array<std::array<std::uint8_t, 8>, 4> areas{};
};

// Brightness, contrast, saturation and hue.
struct VideoEffectRecord
{
    std::uint32_t brightness = 0;
    std::uint32_t contrast = 0;
    std::uint32_t saturation = 0;
    std::uint32_t hue = 0;
};

// Every alarm input or output of a device: one block per number (zero where the
// input or output does not exist), the holiday handling and the IP alarm table.
template<std::size_t Count, std::size_t BlockBytes, std::size_t TableBytes>
struct AlarmPortSettings
{
    std::vector<ConfigBlock<BlockBytes>> ports = std::vector<ConfigBlock<BlockBytes>>(Count);
    std::vector<ConfigBlock<276>> holidays = std::vector<ConfigBlock<276>>(Count);
    ConfigBlock<TableBytes> ipTable{};
};
using AlarmInputSettings = AlarmPortSettings<160, 1020, 2564>;
using AlarmOutputSettings = AlarmPortSettings<96, 280, 1284>;

// Stateless access to device configuration: one member per command, moving one
// fixed-size block between the device library and the caller. Results: 0 success;
// -1 failure or a user id (or channel) that is negative; the "E" reads return the
// library's error number after a failure (23: the device does not support it).
class CRemoteCfgApi
{
public:
#define VANTIC_DECLARE_DEVICE_CONFIG(name, get, set, channel, bytes, size, readKind, writeKind) \
    using name##Block = ConfigBlock<bytes>;                                                    \
    static int Get##name(int userID, name##Block& out);                                        \
    static int Set##name(int userID, name##Block& in);
    VANTIC_DEVICE_CONFIG_COMMANDS(VANTIC_DECLARE_DEVICE_CONFIG)
#undef VANTIC_DECLARE_DEVICE_CONFIG
#define VANTIC_DECLARE_DEVICE_READ(name, get, channel, bytes, size, readKind) \
    using name##Block = ConfigBlock<bytes>;                                  \
    static int Get##name(int userID, name##Block& out);
    VANTIC_DEVICE_READ_COMMANDS(VANTIC_DECLARE_DEVICE_READ)
#undef VANTIC_DECLARE_DEVICE_READ
#define VANTIC_DECLARE_CHANNEL_CONFIG(name, get, set, bytes, size, readKind, writeKind) \
    using name##Block = ConfigBlock<bytes>;                                            \
    static int Get##name(int userID, int channel, name##Block& out);                   \
    static int Set##name(int userID, int channel, name##Block& in);
    VANTIC_CHANNEL_CONFIG_COMMANDS(VANTIC_DECLARE_CHANNEL_CONFIG)
#undef VANTIC_DECLARE_CHANNEL_CONFIG
#define VANTIC_DECLARE_CHANNEL_READ(name, get, bytes, size, readKind) \
    using name##Block = ConfigBlock<bytes>;                          \
    static int Get##name(int userID, int channel, name##Block& out);
    VANTIC_CHANNEL_READ_COMMANDS(VANTIC_DECLARE_CHANNEL_READ)
#undef VANTIC_DECLARE_CHANNEL_READ
#define VANTIC_DECLARE_CHANNEL_WRITE(name, set, bytes) \
    using name##Block = ConfigBlock<bytes>;           \
    static int Set##name(int userID, int channel, name##Block& in);
    VANTIC_CHANNEL_WRITE_COMMANDS(VANTIC_DECLARE_CHANNEL_WRITE)
#undef VANTIC_DECLARE_CHANNEL_WRITE

    // Dedicated library calls.
    static int GetRtspConfig(int userID, DLK_RTSPCFG& out);
    static int SetRtspConfig(int userID, DLK_RTSPCFG& in);
    static int GetScaleConfig(int userID, ConfigBlock<20>& out);
    static int SetScaleConfig(int userID, ConfigBlock<20>& in);
    static int GetUPnPNatState(int userID, ConfigBlock<3992>& out);
    static int GetIPCProtoList(int userID, ConfigBlock<1016>& out);
    static int GetWorkState(int userID, DLK_WORKSTATE_V30& out);
    static int GetAtmFrameFormat(int userID, ConfigBlock<2084>& out);
    static int SetAtmFrameFormat(int userID, ConfigBlock<2084>& in);
    static int GetAtmProtocolList(int userID, ConfigBlock<36920>& out);
    static int GetPhysicalDiskList(int userID, ConfigBlock<2760>& out);
    static int GetArrayList(int userID, ConfigBlock<1544>& out);
    static int GetVirtualDiskList(int userID, ConfigBlock<18440>& out);
    static int GetArraySpaceAlloc(int userID, std::uint32_t arrayID, ConfigBlock<2052>& out);
    static int GetPTZProtocolList(int userID, ConfigBlock<4016>& out);
    static int GetPTZProtocolListEx(int userID, int channel, ConfigBlock<4016>& out);
    static int GetVideoEffect(int userID, int channel, VideoEffectRecord& out);
    static int SetVideoEffect(int userID, int channel, const VideoEffectRecord& in);
    // The channel's compression ability as one fixed-layout block.
    static int GetCompressionAbility(int userID, int channel, ConfigBlock<160232>& out);
    // The limits of a stream for the settings of the 140-byte request (channel, stream kind
    // + 1, compression record); the same layout as the compression ability.
    // The channel's picture capture ability (type 1 lists the picture sizes), in the
    // layout of the compression ability.
    static int GetCaptureAbility(int userID, int channel, ConfigBlock<160232>& out);
    static int GetCompressionLimitAbility(int userID, const ConfigBlock<140>& request,
                                          ConfigBlock<160232>& out);
    // 1 when the device accepted, 0 when it refused, -1 for a negative user id.
    static int RebootDVR(int userID);
    static int RestoreConfig(int userID);

    // One-shot device actions.
    static int DeleteInvalidDisks(int userID, const ConfigBlock<40>& block);
    static int UpdateWifiPinCode(int userID);
    static int SetWPSConnectCfg(int userID, const ConfigBlock<80>& block);
    // One effect item of the camera's current mode (channel, item, value in the block).
    static int SetSingleVideoEffectCfg(int userID, int channel, const ConfigBlock<24>& block);
    static int RemoteStudy(int userID, int command, ConfigBlock<24>& block);
    static int RemoteArm(int userID, int command, ConfigBlock<40>& block);
    // The effect values of one video-effect mode (request: size, channel, mode). The
    // status list holds the device's answer per item: 0 when the item was answered.
    static int GetModeVideoEffect(int userID, std::uint32_t count,
                                  const ConfigBlock<44>& condition, ConfigBlock<36>& out,
                                  std::vector<std::uint32_t>& statusList);

    // The 16 log-backup entries; only entries that were read are written back.
    struct LogBackupConfig
    {
        std::array<ConfigBlock<812>, 16> entries{};
        std::array<bool, 16> read{};
    };
    static int GetLogBackupConfig(int userID, LogBackupConfig& out);
    static int SetLogBackupConfig(int userID, const LogBackupConfig& in);

    // Every alarm input or output with its holiday handling.
    static int GetAlarmInputSettings(int userID, AlarmInputSettings& out);
    static int GetAlarmOutputSettings(int userID, AlarmOutputSettings& out);
    // A block whose size word is 0 (a port that does not exist) is not sent.
    static int SetAlarmInputSettings(int userID, const ConfigBlock<1020>& block, int input);
    static int SetAlarmInHolidayHandle(int userID, const ConfigBlock<276>& block, int input);
    static int SetAlarmOutputSettings(int userID, const ConfigBlock<280>& block, int output);
    static int SetAlarmOutHolidayHandle(int userID, const ConfigBlock<276>& block, int output);

    // Holiday handling of one detection: read 1242, 1244, 1246; write 1243, 1245, 1247.
    static bool HasHolidayEnabled(int userID);
    static int GetHolidayHandleConfig(int userID, int channel, int command,
                                      ConfigBlock<276>& out);
    static int SetHolidayHandleConfig(int userID, int channel, int command,
                                      ConfigBlock<276>& in);

    // Parts of the channel's 7752-byte picture block; each write re-reads the block.
    enum NameHandling
    {
        NAME_WRITE = 0,
        NAME_KEEP = 1,
    };
    static int GetDisplayConfig(int userID, int channel, DisplayConfigRecord& out);
    static int SetDisplayConfig(int userID, int channel, const DisplayConfigRecord& record,
                                NameHandling nameHandling);
    static int GetMotionConfig(int userID, int channel, ConfigBlock<6536>& out);
    static int SetMotionConfig(int userID, int channel, const ConfigBlock<6536>& in);
    static int GetVideoLossConfig(int userID, int channel, ConfigBlock<328>& out);
    static int SetVideoLossConfig(int userID, int channel, const ConfigBlock<328>& in);
    static int GetTamperConfig(int userID, int channel, ConfigBlock<336>& out);
    static int SetTamperConfig(int userID, int channel, const ConfigBlock<336>& in);
    static int GetPrivacyMaskConfig(int userID, int channel, PrivacyMaskRecord& out);
    static int SetPrivacyMaskConfig(int userID, int channel, const PrivacyMaskRecord& in);

    // "V1.2.3 build 120926": three-part layout when the top byte is set, else two parts.
    static std::string FormatSoftwareVersion(std::uint32_t version, std::uint32_t buildDate);
    // "V1.2 build 160105": encoder versions always use the two-part layout.
    static std::string FormatDSPVersion(std::uint32_t version, std::uint32_t buildDate);

    // Asks the device for the channel's compression ability, falling back to the
    // document without request; always fills out. 0 when a document was parsed, else -1.
    static int GetAudioVideoCompressAbility(int userID, int channel,
                                            AudioVideoCompressAbility& out);
    // Fills the record from a reply; a text that does not load, or whose root is
    // not "AudioVideoCompressInfo", changes nothing.
    static void ParseAudioVideoCompressInfo(const std::string& text,
                                            AudioVideoCompressAbility& record);
    // Stores the comma-separated codes from the first slot on, stopping at the first
    // code that is negative or not below bound; returns how many were stored.
    static int ParseIntList(const std::string& text, std::int32_t* table, int bound);

    // Kilobits per second of a bitrate code; bit 31 marks a custom rate in bits.
    static std::uint32_t BitrateCodeToKbps(std::uint32_t code);
    // Display text of a device resolution name, such as "CIF(352*288)"; unknown
    // names come back unchanged.
    static std::string ResolutionDisplayName(const std::string& name, VideoStandard standard);
};

} // namespace Vantic
