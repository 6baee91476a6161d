#pragma once

#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Records of a camera's settings page besides its quality records (CameraQualityRecords.h)
// and its recording records (RecordingRecords.h).
namespace Vantic {

// The PTZ protocol list and the channel's decoder block.
namespace PtzRecords {
constexpr std::size_t kEntries = 4;       // 200 entries of 20 bytes: u32 type, 16-byte name
constexpr std::size_t kEntryBytes = 20;
constexpr std::size_t kEntryName = 4;
constexpr std::size_t kNameBytes = 16;
constexpr std::size_t kCount = 4004;      // i32
constexpr int kMaxEntries = 200;
constexpr std::size_t kBaud = 4;          // u32
constexpr std::size_t kDataBits = 8;
constexpr std::size_t kStopBits = 9;
constexpr std::size_t kParity = 10;
constexpr std::size_t kFlowControl = 11;
constexpr std::size_t kProtocol = 12;     // u16
constexpr std::size_t kAddress = 14;      // u16
} // namespace PtzRecords

// The camera the smart rule editor reaches, in the editor's own channel layout.
namespace RuleChannelRecord {
constexpr std::size_t kBytes = 208;
constexpr std::size_t kAddress = 0;
constexpr std::size_t kAddressBytes = 16;
constexpr std::size_t kPort = 16;         // u32
constexpr std::size_t kChannel = 20;      // u8: the channel's low byte
constexpr std::size_t kUser = 21;
constexpr std::size_t kUserBytes = 32;
constexpr std::size_t kPassword = 53;
constexpr std::size_t kPasswordBytes = 16;
} // namespace RuleChannelRecord

// The text overlay block: a 4-byte size, then eight entries of 52 bytes.
namespace TextOverlay {
constexpr std::size_t kBytes = 420;
constexpr int kEntries = 8;
constexpr std::size_t kEntryBytes = 52;
constexpr std::size_t kFirst = 4;
constexpr std::size_t kShow = 0;   // u16
constexpr std::size_t kLength = 2; // u16, 0 to 44
constexpr std::size_t kX = 4;      // u16
constexpr std::size_t kY = 6;      // u16
constexpr std::size_t kText = 8;   // 44 bytes, terminated only when shorter
constexpr std::size_t kTextBytes = 44;
} // namespace TextOverlay

// The detection parts of the picture block (motion, tampering, video loss): fields the tabs
// share or only one of them has.
namespace DetectionRecord {
constexpr std::size_t kOutputs = 96;
constexpr std::size_t kOutputList = 4;          // after the handling mask
constexpr std::size_t kRecordChannels = 64;
// The handling mask (u32), then the output switches.
constexpr std::uint32_t kMaskMonitor = 0x1;
constexpr std::uint32_t kMaskAudio = 0x2;
constexpr std::uint32_t kMaskUpload = 0x4;
constexpr std::uint32_t kMaskAlarmOutput = 0x8;
constexpr std::uint32_t kMaskEmail = 0x10;
constexpr std::uint32_t kMaskPictureToFtp = 0x200;
// Motion (6536 bytes): the grid of cells (64 rows of 96 bytes, one a cell), the
// sensitivity (0xFF off), the switch, the handling and the schedule, the record switches.
constexpr std::size_t kMotionBytes = 6536;
constexpr std::size_t kMotionGridRowBytes = 96;
constexpr std::size_t kMotionGridRows = 64;
constexpr std::size_t kMotionGridBytes = kMotionGridRowBytes * kMotionGridRows;
constexpr std::size_t kMotionSensitivity = 6144;
constexpr std::size_t kMotionEnable = 6145;     // u8
constexpr std::size_t kMotionHandling = 6148;
constexpr std::size_t kMotionSchedule = 6248;
constexpr std::size_t kMotionRecordList = 6472; // 64 channel switches
// Tampering (336 bytes): the switch is the sensitivity (u32, 0 off), then the area.
constexpr std::size_t kTamperBytes = 336;
constexpr std::size_t kTamperEnable = 0;        // u32
constexpr std::size_t kTamperArea = 4;          // x, y, width, height: u16 each
constexpr std::size_t kTamperHandling = 12;
constexpr std::size_t kTamperSchedule = 112;
// Video loss (328 bytes).
constexpr std::size_t kVideoLossBytes = 328;
constexpr std::size_t kVideoLossEnable = 0;     // u8
constexpr std::size_t kVideoLossHandling = 4;
constexpr std::size_t kVideoLossSchedule = 104;
using MotionGrid = std::array<std::uint8_t, kMotionGridBytes>;
} // namespace DetectionRecord

// The video-effect-mode block (read 1286, written 1287).
namespace EffectModeBlock {
constexpr std::size_t kBytes = 248;
constexpr std::size_t kMode = 4;    // u16
constexpr std::size_t kValues = 152; // six u32 in item order
} // namespace EffectModeBlock

} // namespace Vantic
