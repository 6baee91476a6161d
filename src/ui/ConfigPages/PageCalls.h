// Small pieces the configuration pages' device calls share.
#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"
#include "module/Public/DeviceWriteGate.h"

#include <QDateTime>

#include <cstdint>
#include <limits>

namespace ConfigPages {

// The device library's answer to a login without the right: 2 or 13.
inline bool IsPrivilegeError(std::uint32_t error)
{
    return error == 2 || error == 13;
}

// What a page keeps as the result of a write the device did not answer: it may still take
// effect, and no screen tells it as failed.
inline constexpr int kUnansweredResult = std::numeric_limits<int>::min();

// The result of the write just made on this thread as a page keeps it (0 taken, else its
// failure value): kUnansweredResult when the device did not answer it.
inline int KeptResult(int result)
{
    return result != 0 && Vantic::CDeviceWriteGate::LastFate() == Vantic::DeviceWriteFate::Held
               ? kUnansweredResult
               : result;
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
