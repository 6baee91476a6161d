#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <algorithm>
#include <cmath>

namespace Vantic {

namespace CameraQuality {

Rank RankOfQuality(std::uint8_t quality)
{
    if (quality <= 1)
        return RANK_HIGH;
    if (quality >= 4 && quality <= 5)
        return RANK_LOW;
    return RANK_MIDDLE;
}

std::uint8_t QualityOfRank(int rank)
{
    switch (rank) {
    case RANK_LOW:
        return 5;
    case RANK_HIGH:
        return 1;
    default:
        return 3;
    }
}

float FileSizePerDay(std::uint32_t kbps)
{
    const float size = static_cast<float>(static_cast<double>(kbps) * 3600.0 * 24.0 / 8192.0
                                          / 1024.0);
    return kbps > 0 && size < 0.1f ? 0.1f : size;
}

std::vector<AbilityEntry> AbilityEntries(const std::uint8_t* table)
{
    std::vector<AbilityEntry> entries;
    if (table == nullptr)
        return entries;
    const std::uint32_t count = std::min<std::uint32_t>(ConfigRecord::U32(table, kAbilityCount),
                                                        kMaxAbilityEntries);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = table + kAbilityEntries + i * kAbilityEntryBytes;
        AbilityEntry parsed;
        parsed.type = ConfigRecord::U32(entry, 0);
        const std::uint32_t options = std::min<std::uint32_t>(
            ConfigRecord::U32(entry, kAbilityEntryOptionCount), kMaxAbilityOptions);
        for (std::uint32_t k = 0; k < options; ++k) {
            const std::uint8_t* option = entry + kAbilityEntryOptions + k * kAbilityOptionBytes;
            parsed.options.push_back(
                {ConfigRecord::U32(option, 0), ConfigRecord::Text(option, kAbilityOptionText, 32)});
        }
        entries.push_back(std::move(parsed));
    }
    return entries;
}

FixedResolutions FixedResolutionLists(int channel, int deviceChannels, std::uint16_t typeCode)
{
    FixedResolutions lists;
    lists.sub = {1, 2};
    if (channel > deviceChannels)
        lists.main = {0, 1, 2, 3, 4, 16, 17, 19};
    else if (typeCode == 31 || typeCode == 41)
        lists.main = {0, 1, 2, 3, 4, 16, 17, 18, 19, 21};
    else if (typeCode == 32 || typeCode == 42)
        lists.main = {16, 19, 20};
    else
        lists.main = {0, 1, 2, 3, 4};
    return lists;
}

std::string ResolutionKey(int code)
{
    switch (code) {
    case 0: return "DCIF";
    case 1: return "CIF";
    case 2: return "QCIF";
    case 3: return "4CIF";
    case 4: return "2CIF";
    case 16: return "VGA";
    case 17: return "UXGA";
    case 18: return "SVGA";
    case 19: return "HD720P";
    case 20: return "XVGA";
    case 21: return "HD900P";
    default: return std::string();
    }
}

std::string ResolutionText(const std::string& name, bool pal)
{
    return CRemoteCfgApi::ResolutionDisplayName(name, pal ? VIDEO_STANDARD_PAL
                                                           : VIDEO_STANDARD_NTSC);
}

} // namespace CameraQuality

} // namespace Vantic
