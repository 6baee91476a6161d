#include "DscvDeviceInfo.h"

#include <cstring>

namespace Dscv {

namespace {

struct TypeRange {
    uint32_t first;
    uint32_t last;
};

bool InRanges(uint32_t type, std::initializer_list<TypeRange> ranges)
{
    for (const TypeRange& range : ranges) {
        if (type >= range.first && type <= range.last)
            return true;
    }
    return false;
}

constexpr TypeRange kDecoders[] = {{0x4900, 0x49FF}, {0x5900, 0x59FF}, {0x9E00, 0x9EFF}};
constexpr TypeRange kNvrs = {0x9F00, 0x9F0F};

bool IsDecoder(uint32_t type)
{
    return InRanges(type, {kDecoders[0], kDecoders[1], kDecoders[2]});
}

template <size_t From, size_t To>
void CopyWithin(char (&to)[To], const char (&from)[From])
{
    size_t length = 0;
    while (length < From && from[length] != '\0')
        ++length;
    SetField(to, QByteArray(from, static_cast<int>(length)));
}

} // namespace

DSCV_DEVICE_INFO DeviceInfoFromReport(const DSCV_REPORT& report)
{
    DSCV_DEVICE_INFO info;
    CopyWithin(info.SerialNumber, report.serialNumber);
    CopyWithin(info.MacAddress, report.macAddress);
    CopyWithin(info.IPv4Address, report.ipv4Address);
    CopyWithin(info.SubnetMask, report.ipv4SubnetMask);
    CopyWithin(info.SoftwareVersion, report.softwareVersion);
    CopyWithin(info.DspVersion, report.dspVersion);
    CopyWithin(info.StartTime, report.bootTime);
    CopyWithin(info.Description, report.description);
    info.DeviceType = report.deviceType;
    info.Port = report.port;
    info.EncoderCount = report.encoderCount;
    info.DiskCount = report.diskCount;
    info.Valid = 1;
    return info;
}

bool ModeListsType(int mode, uint32_t type)
{
    switch (mode) {
    case ModeEncoders:
        return !IsDecoder(type)
               && !InRanges(type, {kNvrs, {0x6200, 0x62A0}, {0x10400, 0x10109FF}});
    case ModeNvrs:
        return InRanges(type, {kNvrs});
    case ModeDecoders:
        return IsDecoder(type);
    default:
        return true;
    }
}

bool IsNetworkFixed(uint32_t type)
{
    return InRanges(type, {{0x9D00, 0x9FFF}});
}

} // namespace Dscv
