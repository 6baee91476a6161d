#pragma once

#include <cstdint>

namespace Vantic {

// One-press commands of a device's wireless remote control: arm, disarm, and learning a new
// remote control or wireless door detector. Each call goes to the device at once and
// blocks; run it off the GUI thread.
class CRemoteControlAccess
{
public:
    enum Command : std::uint32_t {
        Arm = 3205,
        Disarm = 3206,
        StudyRemote = 3207,
        StudyDoorDetector = 3208,
    };
    static constexpr int kMaxDelaySeconds = 300;
    static constexpr int kDoorDetectors = 8;

    // Arm (with a delay in seconds, 0..300) or disarm (the delay is not sent); 0 or -1.
    static int ArmOrDisarm(int userID, std::uint32_t command, int delaySeconds);
    // Learns a remote control; 0 or -1.
    static int StudyRemoteControl(int userID);
    // Learns door detector 1..8; 0 or -1 (also for a number out of range).
    static int StudyDetector(int userID, int number);
};

} // namespace Vantic
