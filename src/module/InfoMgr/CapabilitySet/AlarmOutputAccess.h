#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace Vantic {

// A device's alarm outputs: which of the 96 output numbers exist (0-31 analog, 32-95
// IP), whether each is open, and switching one. Every call waits on the device: run it
// on a worker.
class CAlarmOutputAccess
{
public:
    static constexpr int kMaxOutputs = 96;
    static constexpr int kFirstIpOutput = 32;

    struct Outputs
    {
        std::bitset<kMaxOutputs> present; // none when the settings were not read
        std::array<std::uint8_t, kMaxOutputs> states{}; // 1 open; all 0 when not read
        bool settingsRead = false;
        int error = 0; // the library's error of a failed settings read (this thread's)
    };
    // An output exists when its settings block's first word is set.
    static Outputs Read(int userId);
    // true when the device switched it.
    static bool Switch(int userId, int output, bool open);
};

} // namespace Vantic
