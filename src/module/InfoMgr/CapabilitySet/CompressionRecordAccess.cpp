#include "module/InfoMgr/CapabilitySet/CompressionRecordAccess.h"

#include <cstring>

namespace Vantic {

namespace {
constexpr std::size_t kResolutionOffset = 5;
constexpr std::size_t kBitRateOffset = 8;
constexpr std::size_t kFrameRateOffset = 12;
} // namespace

CCompressionRecordAccess::Values CCompressionRecordAccess::Decode(const Record& record)
{
    Values values;
    values.resolution = record[kResolutionOffset];
    std::memcpy(&values.bitRate, &record[kBitRateOffset], sizeof values.bitRate);
    std::memcpy(&values.frameRate, &record[kFrameRateOffset], sizeof values.frameRate);
    return values;
}

void CCompressionRecordAccess::Encode(const Values& values, Record& record)
{
    record[kResolutionOffset] = values.resolution;
    std::memcpy(&record[kBitRateOffset], &values.bitRate, sizeof values.bitRate);
    std::memcpy(&record[kFrameRateOffset], &values.frameRate, sizeof values.frameRate);
}

CCompressionRecordAccess::Loaded CCompressionRecordAccess::Load(int userId, int channel)
{
    Loaded loaded;
    loaded.pAbility = std::make_shared<AudioVideoCompressAbility>();
    loaded.abilityResult =
        CRemoteCfgApi::GetAudioVideoCompressAbility(userId, channel, *loaded.pAbility);
    loaded.record.fill(0);
    loaded.recordResult = CRemoteCfgApi::GetCompressionConfig(userId, channel, loaded.record);
    return loaded;
}

int CCompressionRecordAccess::Save(int userId, int channel, Record record)
{
    return CRemoteCfgApi::SetCompressionConfig(userId, channel, record);
}

} // namespace Vantic
