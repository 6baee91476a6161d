#pragma once

#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"

#include <cstddef>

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
constexpr std::size_t kMotionSensitivity = 6144;
constexpr std::size_t kMotionRecordList = 6472; // 64 channel switches
constexpr std::size_t kTamperArea = 4;          // x, y, width, height: u16 each
} // namespace DetectionRecord

// The video-effect-mode block (read 1286, written 1287).
namespace EffectModeBlock {
constexpr std::size_t kBytes = 248;
constexpr std::size_t kMode = 4;    // u16
constexpr std::size_t kValues = 152; // six u32 in item order
} // namespace EffectModeBlock

} // namespace Vantic
