#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"

#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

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
    if (IsCustomBitrate(code))
        return CustomBitrateKbps(code);
    return code < std::size(kBitrateCodes) ? kBitrateCodes[code].kbps : 0;
}

std::uint32_t ListedBitrateKbps(std::uint32_t code)
{
    return code >= 1 && code <= kListedBitrates ? kBitrateCodes[code].listedKbps : 0;
}

std::vector<std::uint32_t> ListedBitrateCodes()
{
    std::vector<std::uint32_t> codes;
    for (std::uint32_t code = 1; code <= kListedBitrates; ++code)
        codes.push_back(code);
    return codes;
}

bool IsCustomBitrate(std::uint32_t code)
{
    return (code & kCustomBitrate) != 0;
}

std::uint32_t CustomBitrateKbps(std::uint32_t code)
{
    return (code & ~kCustomBitrate) >> 10;
}

std::uint32_t CustomBitrate(std::uint32_t kbps)
{
    return std::clamp<std::uint32_t>(kbps * 1024u, 32768u, 16777216u) | kCustomBitrate;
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

std::optional<AbilityOptions> LastOptions(const std::vector<std::uint8_t>& table,
                                          std::uint32_t type)
{
    if (table.size() < kAbilityBytes)
        return std::nullopt;
    std::optional<AbilityOptions> found;
    for (AbilityEntry& entry : AbilityEntries(table.data())) {
        if (entry.type == type)
            found = std::move(entry.options);
    }
    return found;
}

AbilityOptions AllOptions(const std::vector<std::uint8_t>& table, std::uint32_t type)
{
    AbilityOptions options;
    if (table.size() < kAbilityBytes)
        return options;
    for (const AbilityEntry& entry : AbilityEntries(table.data())) {
        if (entry.type == type)
            options.insert(options.end(), entry.options.begin(), entry.options.end());
    }
    return options;
}

bool tagStreamEntry::operator==(const tagStreamEntry& other) const
{
    return streamType == other.streamType && resolution == other.resolution
           && bitrateType == other.bitrateType && picQuality == other.picQuality
           && bitrate == other.bitrate && frameRate == other.frameRate
           && iFrameInterval == other.iFrameInterval && frameType == other.frameType
           && videoEncoding == other.videoEncoding && complexity == other.complexity;
}

std::size_t StreamOffset(int stream)
{
    switch (stream) {
    case STREAM_SUB:
        return kSubStream;
    case STREAM_EVENT:
        return kEventStream;
    default:
        return kMainStream;
    }
}

tagStreamEntry StreamEntry(const ConfigBlock<kCompressionBytes>& compression, int stream)
{
    using namespace ConfigRecord;
    const std::uint8_t* at = compression.data() + StreamOffset(stream);
    tagStreamEntry entry;
    entry.streamType = U8(at, kStreamType);
    entry.resolution = U8(at, kResolution);
    entry.bitrateType = U8(at, kBitrateType);
    entry.picQuality = U8(at, kPicQuality);
    entry.bitrate = U32(at, kBitrate);
    entry.frameRate = U32(at, kFrameRate);
    entry.iFrameInterval = U16(at, kIFrameInterval);
    entry.frameType = U8(at, kFrameType);
    entry.videoEncoding = U8(at, kVideoEncoding);
    entry.complexity = U8(at, kComplexity);
    return entry;
}

void SetStreamEntry(ConfigBlock<kCompressionBytes>& compression, int stream,
                    const tagStreamEntry& entry)
{
    using namespace ConfigRecord;
    std::uint8_t* at = compression.data() + StreamOffset(stream);
    SetU8(at, kStreamType, entry.streamType);
    SetU8(at, kResolution, entry.resolution);
    SetU8(at, kBitrateType, entry.bitrateType);
    SetU8(at, kPicQuality, entry.picQuality);
    SetU32(at, kBitrate, entry.bitrate);
    SetU32(at, kFrameRate, entry.frameRate);
    SetU16(at, kIFrameInterval, entry.iFrameInterval);
    SetU8(at, kFrameType, entry.frameType);
    SetU8(at, kVideoEncoding, entry.videoEncoding);
    SetU8(at, kComplexity, entry.complexity);
}

tagStreamLimits ReadStreamLimits(int userID, int channel, int stream,
                                 const ConfigBlock<kCompressionBytes>& compression)
{
    tagStreamLimits limits;
    auto pAnswer = std::make_unique<ConfigBlock<kAbilityBytes>>();
    pAnswer->fill(0);
    limits.answered = CRemoteCfgApi::GetCompressionLimitAbility(
                          userID, LimitRequest(channel, stream, compression), *pAnswer)
                      == 0;
    if (limits.answered)
        limits.frameRates = LastOptions(std::vector<std::uint8_t>(pAnswer->begin(), pAnswer->end()),
                                        ABILITY_FRAME_RATES);
    return limits;
}

AbilityOptions ReadCapturePictureSizes(int userID, int channel)
{
    auto pAnswer = std::make_unique<ConfigBlock<kAbilityBytes>>();
    pAnswer->fill(0);
    if (CRemoteCfgApi::GetCaptureAbility(userID, channel, *pAnswer) != 0)
        return {};
    return AllOptions(std::vector<std::uint8_t>(pAnswer->begin(), pAnswer->end()),
                      kCapturePictureSizes);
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
