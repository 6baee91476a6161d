// The Network page's values as the page shows a work mode's view, collected unchanged.
#pragma once

#include "ui/DeviceConfig/DeviceConfigLogic.h"

namespace VanticTest {

inline Vantic::tagNetworkValues NetworkAsShown(const Vantic::CDeviceConfigLogic& logic,
                                               const Vantic::tagWorkModeView& view)
{
    Vantic::tagNetworkValues network = logic.Network();
    network.workMode = view.mode;
    network.nic[0] = view.nic[0];
    network.nic[1] = view.nic[1];
    network.devicePort = view.devicePort;
    network.httpPort = view.httpPort;
    network.multicast = view.multicast;
    network.defaultRoute = view.defaultRoute;
    return network;
}

} // namespace VanticTest
