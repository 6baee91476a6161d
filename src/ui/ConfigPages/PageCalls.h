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

// The device library's answer when the device did not answer: no link, the link broke or the
// reply did not come, or the login's link is gone since. What was sent may still be carried
// out.
inline bool IsNoAnswerError(std::uint32_t error)
{
    return error == 7 || error == 8 || error == 9 || error == 10 || error == 18;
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
