// A channel's video-effect modes: the mode block (1286/1287) names the current mode and
// carries its values, each mode keeps its own six values (brightness, contrast,
// saturation, hue as 0-255, sharpness and noise reduction raw), the device-configuration
// query 6105 answers a mode's values and the remote control 6106 sets one item of the
// current mode.
#include "CSimDevice.h"

#include "devlink/Devlink.h"

#include <cstring>

namespace devsim {

using namespace devlink;

namespace {

constexpr std::size_t kModeBlockBytes = 248;
constexpr std::size_t kModeOffset = 4;    // u16
constexpr std::size_t kValuesOffset = 152; // six u32
constexpr std::uint32_t kCustomMode = 255;
constexpr std::size_t kRequestBytes = 44;  // size, channel, mode, reserved
constexpr std::size_t kAnswerBytes = 36;   // six values, reserved
constexpr std::size_t kSingleItemBytes = 24; // channel, item, value, reserved
constexpr std::uint32_t kNotAnswered = 1;

std::uint32_t Read32(const std::uint8_t* data)
{
    std::uint32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void Write32(std::uint8_t* data, std::uint32_t value)
{
    std::memcpy(data, &value, sizeof value);
}

// The camera's own presets: each mode starts with values of its own, so that a change
// of mode shows.
bool DefaultModeValues(std::uint32_t mode, CSimDevice::EffectValues* values)
{
    switch (mode) {
    case 0: *values = {128, 128, 128, 128, 50, 20}; return true;     // standard
    case 1: *values = {160, 128, 160, 128, 60, 20}; return true;     // daylight
    case 2: *values = {100, 160, 100, 128, 40, 60}; return true;     // dim light
    case 3: *values = {192, 100, 128, 128, 70, 40}; return true;     // backlit
    case kCustomMode: *values = {128, 128, 128, 128, 50, 30}; return true;
    default: return false;
    }
}

} // namespace

void CSimDevice::FillVideoEffectModeRecord(std::uint32_t command,
                                           std::vector<std::uint8_t>* record)
{
    if (command != DLK_GET_VIDEO_EFFECT_MODE || record->size() != kModeBlockBytes)
        return;
    // A camera leaves the factory in the user-defined mode.
    (*record)[kModeOffset] = static_cast<std::uint8_t>(kCustomMode);
    (*record)[kModeOffset + 1] = 0;
    EffectValues values{};
    DefaultModeValues(kCustomMode, &values);
    for (std::size_t i = 0; i < values.size(); ++i)
        Write32(record->data() + kValuesOffset + 4 * i, values[i]);
}

bool CSimDevice::ModeValues(std::int32_t channel, std::uint32_t mode, EffectValues* values)
{
    const auto key = std::make_pair(channel, mode);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_modeEffects.find(key);
        if (it != m_modeEffects.end()) {
            *values = it->second;
            return true;
        }
    }
    if (!DefaultModeValues(mode, values))
        return false;
    // A block the client wrote before a restart still holds its mode's values.
    const CommandRow* row = CCommandTable::Find(DLK_GET_VIDEO_EFFECT_MODE);
    if (row != nullptr && m_store.WasSet(*row, channel)) {
        const std::vector<std::uint8_t> block = m_store.Get(*row, channel);
        if (block.size() == kModeBlockBytes
            && static_cast<std::uint32_t>(block[kModeOffset] | (block[kModeOffset + 1] << 8))
                   == mode) {
            for (std::size_t i = 0; i < values->size(); ++i)
                (*values)[i] = Read32(block.data() + kValuesOffset + 4 * i);
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_modeEffects.emplace(key, *values);
    return true;
}

std::uint32_t CSimDevice::CurrentEffectMode(std::int32_t channel)
{
    const CommandRow* row = CCommandTable::Find(DLK_GET_VIDEO_EFFECT_MODE);
    if (row == nullptr)
        return kCustomMode;
    const std::vector<std::uint8_t> block = m_store.Get(*row, channel);
    if (block.size() != kModeBlockBytes)
        return kCustomMode;
    return block[kModeOffset] | (block[kModeOffset + 1] << 8);
}

void CSimDevice::ShowModeValues(std::int32_t channel, std::vector<std::uint8_t>* block)
{
    if (block->size() != kModeBlockBytes)
        return;
    const std::uint32_t mode = (*block)[kModeOffset] | ((*block)[kModeOffset + 1] << 8);
    EffectValues values{};
    if (!ModeValues(channel, mode, &values))
        return;
    for (std::size_t i = 0; i < values.size(); ++i)
        Write32(block->data() + kValuesOffset + 4 * i, values[i]);
}

void CSimDevice::TakeModeBlock(std::int32_t channel, const std::vector<std::uint8_t>& block)
{
    if (block.size() != kModeBlockBytes)
        return;
    const std::uint32_t mode = block[kModeOffset] | (block[kModeOffset + 1] << 8);
    // The presets are the camera's own; only the user-defined mode takes the block's values.
    if (mode != kCustomMode)
        return;
    EffectValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Read32(block.data() + kValuesOffset + 4 * i);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_modeEffects[std::make_pair(channel, mode)] = values;
}

CSimDevice::Result CSimDevice::ModeVideoEffect(const std::vector<std::uint8_t>& input,
                                               std::uint32_t outSize)
{
    // Input: item count, then the condition blob (its length and one request per item).
    if (input.size() < 8)
        return {DLK_ERR_PARAMETER, {}};
    const std::uint32_t count = Read32(input.data());
    const std::uint32_t conditionBytes = Read32(input.data() + 4);
    if (count == 0 || count > 64 || conditionBytes != count * kRequestBytes
        || input.size() != 8 + conditionBytes)
        return {DLK_ERR_PARAMETER, {}};
    const std::size_t statusBytes = 4 * std::size_t(count);
    if (outSize < statusBytes + count * kAnswerBytes)
        return {DLK_ERR_PARAMETER, {}};
    std::vector<std::uint8_t> out(statusBytes + count * kAnswerBytes, 0);
    for (std::uint32_t item = 0; item < count; ++item) {
        const std::uint8_t* request = input.data() + 8 + item * kRequestBytes;
        const auto channel = static_cast<std::int32_t>(Read32(request + 4));
        const std::uint32_t mode = Read32(request + 8);
        EffectValues values{};
        if (Read32(request) != kRequestBytes || !IsChannelValid(CommandScope::Channel, channel)
            || !ModeValues(channel, mode, &values)) {
            Write32(out.data() + 4 * item, kNotAnswered);
            continue;
        }
        std::uint8_t* answer = out.data() + statusBytes + item * kAnswerBytes;
        for (std::size_t i = 0; i < values.size(); ++i)
            Write32(answer + 4 * i, values[i]);
    }
    return {DLK_ERR_NONE, out};
}

CSimDevice::Result CSimDevice::SingleVideoEffect(const std::vector<std::uint8_t>& input)
{
    if (input.size() != kSingleItemBytes)
        return {DLK_ERR_PARAMETER, {}};
    const auto channel = static_cast<std::int32_t>(Read32(input.data()));
    const std::uint32_t item = Read32(input.data() + 4);
    const std::uint32_t value = Read32(input.data() + 8);
    if (!IsChannelValid(CommandScope::Channel, channel))
        return {DLK_ERR_CHANNEL, {}};
    if (item > 5 || (item < 4 && value > 255))
        return {DLK_ERR_PARAMETER, {}};
    const std::uint32_t mode = CurrentEffectMode(channel);
    EffectValues values{};
    if (!ModeValues(channel, mode, &values))
        return {DLK_ERR_PARAMETER, {}};
    values[item] = value;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_modeEffects[std::make_pair(channel, mode)] = values;
    return {DLK_ERR_NONE, {}};
}

void CSimDevice::SetAbility(std::uint32_t type, const QByteArray& document)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (document.isEmpty())
        m_abilityOverrides.erase(type);
    else
        m_abilityOverrides[type] = document;
}

} // namespace devsim
