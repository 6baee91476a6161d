#pragma once

// The camera image block (152 bytes, little-endian): one camera's image settings,
// read with command 1067 and written with 1068. Bytes not named here are carried as read.

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <cstddef>
#include <cstdint>

namespace Vantic {

namespace CCDField {

constexpr std::size_t kBlockBytes = 152;
// The first byte holds the block's size, in the request too.
constexpr std::size_t Size = 0;
constexpr std::size_t Brightness = 4;
constexpr std::size_t Contrast = 5;
constexpr std::size_t Sharpness = 6;
constexpr std::size_t Saturation = 7;
constexpr std::size_t Hue = 8;
constexpr std::size_t Gain = 12;
constexpr std::size_t WhiteBalanceMode = 20;
constexpr std::size_t WhiteBalanceRGain = 21;
constexpr std::size_t WhiteBalanceBGain = 22;
constexpr std::size_t AutoApertureLevel = 29;
constexpr std::size_t ExposureTime = 32; // 4 bytes, microseconds
constexpr std::size_t GammaCorrectionEnabled = 44;
constexpr std::size_t GammaCorrectionLevel = 45;
constexpr std::size_t WDRMode = 52;
constexpr std::size_t WDRLevel1 = 53;
constexpr std::size_t WDRLevel2 = 54;
constexpr std::size_t WDRContrastLevel = 55;
constexpr std::size_t DayNightFilterType = 72;
constexpr std::size_t DayToNightFilterLevel = 76;
constexpr std::size_t NightToDayFilterLevel = 77;
constexpr std::size_t DayNightFilterTime = 78;
constexpr std::size_t BacklightMode = 84;
constexpr std::size_t BacklightLevel = 85;
constexpr std::size_t DNRMode = 108;
constexpr std::size_t DNRLevel = 109;
constexpr std::size_t DNRSpectralLevel = 110;
constexpr std::size_t DNRTemporalLevel = 111;
constexpr std::size_t PowerLineFrequencyMode = 116;
constexpr std::size_t IrisMode = 117;
constexpr std::size_t Mirror = 118;
constexpr std::size_t DigitalZoom = 119;
constexpr std::size_t DeadPixelDetect = 120;
constexpr std::size_t EPTZ = 122;
constexpr std::size_t LocalOutput = 123;
constexpr std::size_t ModeTrans = 124;
constexpr std::size_t LineEncode = 125;
constexpr std::size_t SceneMode = 151;

} // namespace CCDField

using CCDParamBlock = ConfigBlock<CCDField::kBlockBytes>;

inline std::uint32_t CCDExposureTime(const CCDParamBlock& block)
{
    const std::size_t at = CCDField::ExposureTime;
    return std::uint32_t(block[at]) | std::uint32_t(block[at + 1]) << 8
           | std::uint32_t(block[at + 2]) << 16 | std::uint32_t(block[at + 3]) << 24;
}

inline void SetCCDExposureTime(CCDParamBlock& block, std::uint32_t microseconds)
{
    for (std::size_t i = 0; i < 4; ++i)
        block[CCDField::ExposureTime + i] = std::uint8_t(microseconds >> (8 * i));
}

// The block a read asks with: zeroed but for its size.
inline CCDParamBlock CCDRequestBlock()
{
    CCDParamBlock block{};
    block[CCDField::Size] = std::uint8_t(CCDField::kBlockBytes);
    return block;
}

} // namespace Vantic
