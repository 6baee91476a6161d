/*
 * Translates picture effects between the device's raw 32-bit words and the tab's values, and works
 * out which modes and rows a camera's abilities allow. Raw values of 0 to 255 map to levels 1 to
 * 10 through one table, used in both directions by the block, answer and single-item functions.
 * Stored modes are numbers while abilities name them by strings, and the default mode list ties
 * the two together. Nothing here keeps state or talks to a camera; callers pass in the blocks and
 * send the results.
 */
#include "ui/CameraSettings/StreamPictureRules.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <string>

using namespace Vantic;

namespace {

// Device value of each level 1 to 10.
constexpr std::array<int, 10> kEffectLevelValues{0, 25, 50, 75, 100, 128, 160, 192, 224, 255};

// Custom has to stay last: OfferedModes takes it with back() and loops over the entries before it.
const std::vector<tagEffectMode> g_defaultEffectModes = {
    {0, QT_TRANSLATE_NOOP("CStreamConfig", "Standard"), "standard"},
    {1, QT_TRANSLATE_NOOP("CStreamConfig", "Mode1"), "mode1"},
    {2, QT_TRANSLATE_NOOP("CStreamConfig", "Mode2"), "mode2"},
    {3, QT_TRANSLATE_NOOP("CStreamConfig", "Mode3"), "mode3"},
    {kEffectModeCustom, QT_TRANSLATE_NOOP("CStreamConfig", "Custom"), "selfDefine"},
};

// Copying the bytes avoids an unaligned or wrongly typed access, since the words lie inside byte
// arrays. The word is taken in the host's byte order.
std::uint32_t EffectWord(const std::uint8_t* data)
{
    std::uint32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void PutEffectWord(std::uint8_t* data, std::uint32_t value)
{
    std::memcpy(data, &value, sizeof value);
}

bool OffersEffectMode(const AbilityOpt& options, const char* option)
{
    return std::find(options.options.begin(), options.options.end(), std::string(option))
           != options.options.end();
}

// Raw answer or block values (0-255 for the levels) to the tab's six.
VideoEffectValues EffectValuesFromDevice(const std::uint8_t* values)
{
    VideoEffectValues result = kDefaultVideoEffect;
    int level = 0; // an out-of-range value repeats the level before it
    for (int item = 0; item < kEffectItems; ++item) {
        // Read as signed, so a word of 0xFFFFFFFF becomes -1 and fails the range check instead of
        // passing as a huge level.
        const auto raw = static_cast<std::int32_t>(EffectWord(values + 4 * item));
        if (item < kEffectLevelItems) {
            CStreamPictureRules::ConvertEffectLevel(EFFECT_DEVICE_TO_LEVEL, raw, level);
            result[std::size_t(item)] = level;
        } else {
            // Items after the levels have no scale of ten and pass through unchanged.
            result[std::size_t(item)] = raw;
        }
    }
    return result;
}

} // namespace

// Leaves output as it was for input outside the range or an unknown direction, so callers must set
// it beforehand.
void CStreamPictureRules::ConvertEffectLevel(int direction, int input, int& output)
{
    if (direction == EFFECT_DEVICE_TO_LEVEL) {
        if (input < 0 || input > 255)
            return;
        // Searching from the top finds the highest level whose value does not exceed the input:
        // 130 gives level 6 (128), and 120 gives level 5 (100). Converting back yields 128, not
        // 130, so a round trip can change the raw value.
        for (int level = 10; level >= 1; --level) {
            if (kEffectLevelValues[std::size_t(level - 1)] <= input) {
                output = level;
                return;
            }
        }
    } else if (direction == EFFECT_LEVEL_TO_DEVICE) {
        if (input >= 1 && input <= 10)
            output = kEffectLevelValues[std::size_t(input - 1)];
    }
}

bool CStreamPictureRules::IsExtendedEffect(const VideoPicAbility& ability)
{
    return ability.present
           && (ability.VideoInputEffect.sharpness.present
               || ability.VideoInputEffect.denoising.present);
}

bool CStreamPictureRules::UsesSingleItem(const VideoPicAbility& ability)
{
    return ability.present && ability.VideoInputEffect.present
           && !OffersEffectMode(ability.VideoInputEffect.mode, "selfDefine");
}

const std::vector<tagEffectMode>& CStreamPictureRules::DefaultModes()
{
    return g_defaultEffectModes;
}

// Puts Custom first, then the others in table order: a camera naming mode1 and selfDefine gets
// Custom, Mode1. Without an ability the default list is returned, where Custom comes last.
std::vector<tagEffectMode> CStreamPictureRules::OfferedModes(const VideoPicAbility& ability)
{
    if (!ability.present)
        return g_defaultEffectModes;
    std::vector<tagEffectMode> modes;
    const AbilityOpt& options = ability.VideoInputEffect.mode;
    if (OffersEffectMode(options, "selfDefine"))
        modes.push_back(g_defaultEffectModes.back());
    for (std::size_t i = 0; i + 1 < g_defaultEffectModes.size(); ++i) {
        if (OffersEffectMode(options, g_defaultEffectModes[i].option))
            modes.push_back(g_defaultEffectModes[i]);
    }
    // A camera that names none of the modes still gets a choice.
    if (modes.empty())
        return g_defaultEffectModes;
    return modes;
}

tagPictureRows CStreamPictureRules::RowsForMode(int mode, bool extendedEffect,
                                                const tagCameraParamCapability& cameraParam,
                                                int channel)
{
    tagPictureRows rows;
    if (extendedEffect)
        return rows;
    // Set before the mode is tested, so a fixed mode also reports it, though no level rows are
    // switched on for it.
    rows.follows = true;
    if (mode != kEffectModeCustom)
        return rows;
    const CameraParamChannel* pEntry = nullptr;
    if (cameraParam.present) {
        for (const CameraParamChannel& entry : cameraParam.channels) {
            if (int(entry.ChannelNumber) == channel) {
                pEntry = &entry;
                break;
            }
        }
    }
    // A camera without an entry for this channel is taken to offer all four levels; otherwise each
    // row needs its own ability.
    const std::array<bool, kEffectLevelItems> offered =
        pEntry == nullptr
            ? std::array<bool, kEffectLevelItems>{true, true, true, true}
            : std::array<bool, kEffectLevelItems>{
                  pEntry->BrightnessLevel.present, pEntry->ContrastLevel.present,
                  pEntry->SaturationLevel.present, pEntry->HueLevel.present};
    for (int item = 0; item < kEffectLevelItems; ++item) {
        rows.rows[std::size_t(item)] = offered[std::size_t(item)];
        // One offered row is enough for the default button.
        rows.defaultButton = rows.defaultButton || offered[std::size_t(item)];
    }
    return rows;
}

int CStreamPictureRules::Mode(const EffectModeBlockData& block)
{
    // Low byte first: bytes 2 and 1 read as 258.
    return block[EffectModeBlock::kMode] | (block[EffectModeBlock::kMode + 1] << 8);
}

void CStreamPictureRules::SetMode(EffectModeBlockData& block, int mode)
{
    block[EffectModeBlock::kMode] = std::uint8_t(mode & 0xFF);
    block[EffectModeBlock::kMode + 1] = std::uint8_t((mode >> 8) & 0xFF);
}

VideoEffectValues CStreamPictureRules::BlockValues(const EffectModeBlockData& block)
{
    return EffectValuesFromDevice(block.data() + EffectModeBlock::kValues);
}

ModeEffectRequest CStreamPictureRules::ModeRequest(int channel, int mode)
{
    ModeEffectRequest request{};
    // The request opens with its own size in bytes, followed by channel and mode.
    PutEffectWord(request.data(), std::uint32_t(request.size()));
    PutEffectWord(request.data() + 4, std::uint32_t(channel));
    PutEffectWord(request.data() + 8, std::uint32_t(mode));
    return request;
}

VideoEffectValues CStreamPictureRules::AnswerValues(const ModeEffectAnswer& answer,
                                                    EffectModeBlockData* block)
{
    // The raw words go into the block before conversion, so it keeps 130 where the tab shows level
    // 6. A null block asks for the values only.
    if (block != nullptr)
        std::memcpy(block->data() + EffectModeBlock::kValues, answer.data(), 4 * kEffectItems);
    return EffectValuesFromDevice(answer.data());
}

SingleEffectBlock CStreamPictureRules::SingleItem(int channel, int item,
                                                  const VideoEffectValues& values)
{
    // Stays 0 for an unknown item or a level outside 1 to 10.
    int value = 0;
    if (item >= 0 && item < kEffectLevelItems)
        ConvertEffectLevel(EFFECT_LEVEL_TO_DEVICE, values[std::size_t(item)], value);
    else if (item >= kEffectLevelItems && item < kEffectItems)
        value = values[std::size_t(item)];
    SingleEffectBlock block{};
    PutEffectWord(block.data(), std::uint32_t(channel));
    PutEffectWord(block.data() + 4, std::uint32_t(item));
    PutEffectWord(block.data() + 8, std::uint32_t(value));
    return block;
}
