#include "module/InfoMgr/CapabilitySet/NvrConfigAccess.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/DeviceWriteGate.h"

#include <algorithm>

namespace Vantic {

namespace {
// Name, number, overwrite, serial, the six version words and the sixteen count bytes.
constexpr std::size_t kSharedFrom = 4;
constexpr std::size_t kSharedTo = 132;
constexpr std::size_t kShortTypeByte = 123;
} // namespace

ConfigBlock<CNvrConfigAccess::kDeviceBytes>
CNvrConfigAccess::WidenDeviceParameters(const ConfigBlock<kShortDeviceBytes>& in)
{
    ConfigBlock<kDeviceBytes> out{};
    ConfigRecord::SetU32(out.data(), 0, kDeviceBytes);
    std::copy(in.begin() + kSharedFrom, in.begin() + kSharedTo, out.begin() + kSharedFrom);
    ConfigRecord::SetU16(out.data(), DeviceParams::kTypeCode, in[kShortTypeByte]);
    return out;
}

ConfigBlock<CNvrConfigAccess::kShortDeviceBytes>
CNvrConfigAccess::NarrowDeviceParameters(const ConfigBlock<kDeviceBytes>& in)
{
    ConfigBlock<kShortDeviceBytes> out{};
    ConfigRecord::SetU32(out.data(), 0, kShortDeviceBytes);
    std::copy(in.begin() + kSharedFrom, in.begin() + kSharedTo, out.begin() + kSharedFrom);
    return out;
}

int CNvrConfigAccess::ReadDeviceParameters(int userID, ConfigBlock<kDeviceBytes>& out)
{
    if (userID < 0)
        return -1;
    ConfigBlock<kDeviceBytes> block{};
    if (CRemoteCfgApi::GetDeviceV40Parameters(userID, block) == 0) {
        out = block;
        return 0;
    }
    ConfigBlock<kShortDeviceBytes> shortBlock{};
    if (CRemoteCfgApi::GetDeviceParameters(userID, shortBlock) != 0)
        return -1;
    out = WidenDeviceParameters(shortBlock);
    return 0;
}

int CNvrConfigAccess::WriteDeviceParameters(int userID, const ConfigBlock<kDeviceBytes>& in)
{
    // A negative login is refused by the write itself, after the gate has noted it.
    ConfigBlock<kDeviceBytes> block = in;
    if (CRemoteCfgApi::SetDeviceV40Parameters(userID, block) == 0)
        return 0;
    // The older record is a second write: none once the call that saves ended, or in a
    // survey (the first one stands for both), and none after a first write the device did not
    // answer, which may still take effect (it stays the write's fate).
    if (!CDeviceWriteGate::MayWrite() || CDeviceWriteGate::LastFate() == DeviceWriteFate::Held)
        return -1;
    ConfigBlock<kShortDeviceBytes> shortBlock = NarrowDeviceParameters(in);
    return CRemoteCfgApi::SetDeviceParameters(userID, shortBlock) == 0 ? 0 : -1;
}

int CNvrConfigAccess::ReadRecordSchedule(int userID, int channel, ConfigBlock<kScheduleBytes>& out)
{
    if (userID < 0 || channel < 1 || channel > kScheduleChannels)
        return -1;
    ConfigBlock<kScheduleBytes> block{};
    if (CRemoteCfgApi::GetRecordConfig(userID, channel, block) != 0)
        return -1;
    out = block;
    return 0;
}

int CNvrConfigAccess::WriteRecordSchedule(int userID, int channel,
                                          const ConfigBlock<kScheduleBytes>& in)
{
    if (channel < 1 || channel > kScheduleChannels)
        return -1;
    ConfigBlock<kScheduleBytes> block = in;
    return CRemoteCfgApi::SetRecordConfig(userID, channel, block) == 0 ? 0 : -1;
}

} // namespace Vantic
