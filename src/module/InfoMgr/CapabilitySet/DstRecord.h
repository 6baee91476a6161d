#pragma once

// The daylight-saving rule of a device (68 bytes; commands 128 / 129, device-wide).
// Little-endian; bytes the dialog does not edit go back as read.

#include <cstddef>

namespace Vantic {
namespace DstRecord {
constexpr std::size_t kBytes = 68;
constexpr std::size_t kEnable = 20;     // u32: 0 off
constexpr std::size_t kBias = 24;       // u8: minutes, 30, 60, 90 or 120
constexpr std::size_t kStart = 28;      // the start point, then at kEnd the end point
constexpr std::size_t kEnd = 48;
// In a point, u32 each: month 0-11, week of the month 0-4 (4 the last), weekday 0 Sunday
// to 6, hour 0-23; the minute word after it is not edited.
constexpr std::size_t kMonth = 0;
constexpr std::size_t kWeek = 4;
constexpr std::size_t kWeekday = 8;
constexpr std::size_t kHour = 12;
} // namespace DstRecord
} // namespace Vantic
