// The device's accounts and the network identity it announces to LAN discovery.
#include "CSimDevice.h"

#include <cstdio>

namespace devsim {

CSimDevice::NetworkIdentity CSimDevice::Network()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_networkChanged)
        return m_network;
    // A loopback device announces where it listens.
    return NetworkIdentity{m_address, "255.0.0.0", m_port};
}

std::string CSimDevice::MacAddress() const
{
    // Stable per serial, in a locally administered range.
    std::uint32_t hash = 2166136261u;
    for (const char c : m_spec.serial)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    char text[18] = {};
    std::snprintf(text, sizeof text, "02:56:%02x:%02x:%02x:%02x", (hash >> 24) & 0xFF,
                  (hash >> 16) & 0xFF, (hash >> 8) & 0xFF, hash & 0xFF);
    return text;
}

bool CSimDevice::UpdateNetwork(const NetworkIdentity& identity, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_spec.users.empty() || m_spec.users.front().password != password)
        return false;
    m_network = identity;
    m_networkChanged = true;
    return true;
}

bool CSimDevice::RestorePassword(const std::string& code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_spec.restoreCode.empty() || code != m_spec.restoreCode || m_spec.users.empty())
        return false;
    m_spec.users.front().password = m_spec.factoryPassword;
    return true;
}

bool CSimDevice::UserPassword(const std::string& user, std::string* password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const UserSpec& candidate : m_spec.users) {
        if (candidate.name == user) {
            *password = candidate.password;
            return true;
        }
    }
    return false;
}

bool CSimDevice::SetUserPassword(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (UserSpec& candidate : m_spec.users) {
        if (candidate.name == user) {
            candidate.password = password;
            return true;
        }
    }
    return false;
}

} // namespace devsim
