#include "module/InfoMgr/CapabilitySet/RemoteControlAccess.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

namespace Vantic {

namespace {
constexpr std::size_t kRemoteEnable = 4;      // u32
constexpr std::size_t kRemoteDelay = 8;       // u16 seconds (arm)
constexpr std::size_t kRemoteDetector = 8;    // u8 1..8 (door detector study)
} // namespace

int CRemoteControlAccess::ArmOrDisarm(int userID, std::uint32_t command, int delaySeconds)
{
    if (command != Arm && command != Disarm)
        return -1;
    if (command == Arm && (delaySeconds < 0 || delaySeconds > kMaxDelaySeconds))
        return -1;
    ConfigBlock<40> record{};
    ConfigRecord::SetU32(record.data(), kRemoteEnable, 1);
    ConfigRecord::SetU16(record.data(), kRemoteDelay, std::uint16_t(command == Arm ? delaySeconds : 0));
    return CRemoteCfgApi::RemoteArm(userID, int(command), record);
}

int CRemoteControlAccess::StudyRemoteControl(int userID)
{
    ConfigBlock<24> record{};
    ConfigRecord::SetU32(record.data(), kRemoteEnable, 1);
    return CRemoteCfgApi::RemoteStudy(userID, int(StudyRemote), record);
}

int CRemoteControlAccess::StudyDetector(int userID, int number)
{
    if (number < 1 || number > kDoorDetectors)
        return -1;
    ConfigBlock<24> record{};
    ConfigRecord::SetU8(record.data(), kRemoteDetector, std::uint8_t(number));
    return CRemoteCfgApi::RemoteStudy(userID, int(StudyDoorDetector), record);
}

} // namespace Vantic
