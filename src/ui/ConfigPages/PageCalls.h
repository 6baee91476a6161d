// Small pieces the configuration pages' device calls share.
#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QDateTime>

#include <cstdint>

namespace ConfigPages {

// The device library's answer to a login without the right: 2 or 13.
inline bool IsPrivilegeError(std::uint32_t error)
{
    return error == 2 || error == 13;
}

// A local time as the device's searches take it.
inline Vantic::tagDeviceTime DeviceTime(const QDateTime& time)
{
    Vantic::tagDeviceTime device;
    device.Year = time.date().year();
    device.Month = time.date().month();
    device.Day = time.date().day();
    device.Hour = time.time().hour();
    device.Minute = time.time().minute();
    device.Second = time.time().second();
    return device;
}

} // namespace ConfigPages
