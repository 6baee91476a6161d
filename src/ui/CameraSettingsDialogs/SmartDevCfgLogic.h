#pragma once

// The smart device dialog's blocks for the rule editor: the camera to reach and where the
// editor draws. Plain data, built and checked without widgets.

#include "module/InfoMgr/CapabilitySet/CameraSettingsRecords.h"

#include <array>
#include <cstdint>

namespace Vantic {
struct tagDeviceData;
}

namespace SmartDevCfgLogic {

// Laid out as Vantic::RuleChannelRecord says.
using ChannelBlock = std::array<std::uint8_t, Vantic::RuleChannelRecord::kBytes>;

// Zeroed, then the device's address, port, user and password cut to their widths (a text
// that fills its field has no terminating zero) and the channel's low byte.
ChannelBlock BuildChannelBlock(const Vantic::tagDeviceData& device, int channel);
// Overwrites the password bytes so that nothing of the secret stays in memory.
void WipePassword(ChannelBlock& block);
void Wipe(void* data, std::size_t sizeBytes);
void Wipe(ChannelBlock& block);
// Hands the camera to the rule editor (its channel 0) in the editor's own layout, leaving no
// copy of the password behind; whether the editor took it.
bool SetRuleChannel(const ChannelBlock& block);

} // namespace SmartDevCfgLogic
