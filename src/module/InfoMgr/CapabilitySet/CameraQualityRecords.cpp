#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"

#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

namespace {

// The bit-rate codes 0 to 30 in kilobits per second: as the daily sizes count them, and as
// the advanced encoding dialog lists them (codes 1 to 27).
struct tagBitrateCode
{
    std::uint32_t kbps;
    std::uint32_t listedKbps;
};
constexpr tagBitrateCode kBitrateCodes[] = {
    {0, 0},       {16, 16},     {32, 32},     {48, 48},     {64, 64},     {80, 80},
    {96, 96},     {128, 128},   {160, 160},   {192, 192},   {224, 224},   {256, 256},
    {320, 320},   {384, 384},   {448, 448},   {512, 512},   {640, 640},   {768, 768},
    {896, 896},   {1024, 1024}, {1280, 1280}, {1536, 1536}, {1792, 1792}, {2048, 2048},
    {2560, 3072}, {3072, 4096}, {4096, 8192}, {5120, 16384}, {6144, 0},   {7168, 0},
    {8192, 0},
};

} // namespace

std::uint32_t BitrateKbps(std::uint32_t code)
{
    if ((code & kCustomBitrate) != 0)
        return (code & ~kCustomBitrate) >> 10;
    return code < std::size(kBitrateCodes) ? kBitrateCodes[code].kbps : 0;
}

std::uint32_t ListedBitrateKbps(std::uint32_t code)
{
    return code >= 1 && code <= kListedBitrates ? kBitrateCodes[code].listedKbps : 0;
}

ConfigBlock<kLimitRequestBytes> LimitRequest(int channel, int stream,
                                             const ConfigBlock<kCompressionBytes>& compression)
{
    ConfigBlock<kLimitRequestBytes> request{};
    ConfigRecord::SetU32(request.data(), 0, std::uint32_t(kLimitRequestBytes));
    ConfigRecord::SetU32(request.data(), kLimitRequestChannel, std::uint32_t(channel));
    ConfigRecord::SetU8(request.data(), kLimitRequestStream, std::uint8_t(stream + 1));
    std::copy(compression.begin(), compression.end(),
              request.begin() + std::ptrdiff_t(kLimitRequestCompression));
    return request;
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
