#pragma once

#include <string>

namespace Vantic {

// The LAN discovery's two writes to a device found on the segment, addressed by its MAC
// address and sent without a login. They pass the device-write gate like every other write:
// outside a screen's call, as the discovery window sends them, they always go.
class CDiscoveryAccess
{
public:
    struct tagTarget
    {
        std::string macAddress;
        std::string address;
        std::string subnetMask;
        std::string port;
    };
    // True when the device took its new address, mask and port (password: the device's).
    static bool UpdateAddress(const tagTarget& target, const std::string& password);
    // True when the device restored its default password (restoreCode: the code the device's
    // restore asks for).
    static bool RestoreDefaultPassword(const tagTarget& target, const std::string& restoreCode);
};

} // namespace Vantic
