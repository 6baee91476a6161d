#pragma once

#include "module/InfoMgr/CapabilitySet/AudioVideoCompressAbility.h"

#include <cstdint>
#include <string>

namespace Vantic {

enum VideoStandard
{
    VIDEO_STANDARD_NTSC = 0,
    VIDEO_STANDARD_PAL = 1,
};

// Stateless access to device configuration: version texts and the compression
// ability of a channel.
class CRemoteCfgApi
{
public:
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
