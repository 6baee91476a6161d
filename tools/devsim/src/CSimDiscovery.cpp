// The simulator's LAN discovery side and what tests read of it.
#include "devsim/CSimulator.h"

#include "CDiscoveryResponder.h"
#include "CSimDevice.h"

namespace devsim {

// m_devices keeps ownership and the responder gets plain pointers. *error is written only on
// failure.
bool CSimulator::StartDiscovery(bool ephemeral, QString* error)
{
    std::vector<CSimDevice*> devices;
    for (const auto& device : m_devices)
        devices.push_back(device.get());
    m_pDiscovery = std::make_unique<CDiscoveryResponder>(devices);
    // Port 0 is the usual way to let the system pick a free port; DiscoveryPort then reports what
    // the responder gives as its port.
    if (!m_pDiscovery->Start(m_address, ephemeral ? 0 : m_pSite->discoveryPort)) {
        *error = QStringLiteral("discovery: cannot listen on UDP port %1")
                     .arg(m_pSite->discoveryPort);
        // Without this a responder that did not start would stay behind, and DiscoveryPort would
        // ask it instead of returning 0.
        m_pDiscovery.reset();
        return false;
    }
    return true;
}

std::uint16_t CSimulator::DiscoveryPort() const
{
    return m_pDiscovery != nullptr ? m_pDiscovery->Port() : 0;
}

// *identity is written only when the device is found; on false it keeps its old content.
bool CSimulator::DiscoveryIdentity(const QString& device, DiscoveredAs* identity) const
{
    CSimDevice* found = Find(device);
    if (found == nullptr)
        return false;
    const CSimDevice::NetworkIdentity network = found->Network();
    *identity = DiscoveredAs{found->MacAddress(), network.address, network.mask, network.port};
    return true;
}

bool CSimulator::UserPassword(const QString& device, const std::string& user,
                              std::string* password) const
{
    CSimDevice* found = Find(device);
    return found != nullptr && found->UserPassword(user, password);
}

} // namespace devsim
