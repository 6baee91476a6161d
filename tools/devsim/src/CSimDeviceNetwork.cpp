// The device's accounts and the network identity it announces to LAN discovery.
#include "CSimDevice.h"
#include "devlink/Devlink.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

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

// Records of accounts, disks and ports.
namespace devsim {

namespace {

constexpr std::size_t kUserEntryBytes = 792;
constexpr std::size_t kUserEntries = 32;
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kPasswordBytes = 16;
constexpr std::uint32_t kCmdDiskConfig = 1054;
constexpr std::uint32_t kCmdNetworkMulti = 1161;
constexpr std::uint32_t kCmdNetworkBonding = 1254;
constexpr std::size_t kDiskEntries = 33;
constexpr std::size_t kDiskEntryBytes = 144;

void StoreU32(std::vector<std::uint8_t>* bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A NUL-padded field that need not be terminated.
std::string FieldText(const std::uint8_t* field, std::size_t width)
{
    std::size_t length = 0;
    while (length < width && field[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char*>(field), length);
}

} // namespace

CSimDevice::Result CSimDevice::SetSingleUserPassword(const Session& session,
                                                     const std::vector<std::uint8_t>& input)
{
    constexpr std::size_t kUserRecord = 40;
    constexpr std::size_t kPasswordRecord = 32;
    if (input.size() != kUserRecord + kPasswordRecord)
        return {DLK_ERR_PARAMETER, {}};
    const std::string user = FieldText(&input[4], kNameBytes);
    const std::string password = FieldText(&input[kUserRecord + 4], kPasswordBytes);
    if (user.empty() || password.empty())
        return {DLK_ERR_PARAMETER, {}};
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the administrator changes another user's password.
    if (session.user != user && session.user != m_spec.users.front().name)
        return {DLK_ERR_NO_RIGHT, {}};
    for (UserSpec& candidate : m_spec.users) {
        if (candidate.name == user) {
            candidate.password = password;
            return {DLK_ERR_NONE, {}};
        }
    }
    return {DLK_ERR_PARAMETER, {}};
}

CSimDevice::Result CSimDevice::FlowSample(std::int32_t portIndex)
{
    const bool valid = m_spec.bondedPorts ? portIndex == INT32_MIN
                                          : portIndex >= 0 && portIndex < m_spec.networkPorts;
    if (!valid)
        return {DLK_ERR_PARAMETER, {}};
    // The first port (or the pair) carries the live streams the device serves.
    std::uint32_t streamKbps = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& stream : m_streams)
            streamKbps += stream->streamType == DLK_STREAM_SUB ? 256 : 1024;
    }
    std::vector<std::uint8_t> sample(20, 0);
    StoreU32(&sample, 0, 20);
    StoreU32(&sample, 4, portIndex == 1 ? 16 : 64 + streamKbps);
    StoreU32(&sample, 8, portIndex == 1 ? 8 : 32);
    return {DLK_ERR_NONE, sample};
}

std::vector<std::uint8_t> CSimDevice::UserTable(std::vector<std::uint8_t> table)
{
    table.resize(4 + kUserEntries * kUserEntryBytes, 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    bool named = false;
    for (std::size_t i = 0; i < kUserEntries && !named; ++i)
        named = table[4 + i * kUserEntryBytes] != 0;
    if (!named) {
        StoreU32(&table, 0, static_cast<std::uint32_t>(table.size()));
        for (std::size_t i = 0; i < m_spec.users.size() && i < kUserEntries; ++i) {
            const std::string& name = m_spec.users[i].name;
            std::memcpy(&table[4 + i * kUserEntryBytes], name.data(),
                        std::min(name.size(), kNameBytes - 1));
        }
    }
    // Every entry of a user the device has shows that user's current password.
    for (std::size_t i = 0; i < kUserEntries; ++i) {
        std::uint8_t* entry = &table[4 + i * kUserEntryBytes];
        const std::string name = FieldText(entry, kNameBytes);
        for (const UserSpec& user : m_spec.users) {
            if (!name.empty() && user.name == name) {
                std::memset(entry + kNameBytes, 0, kPasswordBytes);
                std::memcpy(entry + kNameBytes, user.password.data(),
                            std::min(user.password.size(), kPasswordBytes));
            }
        }
    }
    return table;
}

void CSimDevice::SetUserTable(const std::vector<std::uint8_t>& table)
{
    // Passwords of the users the device has; names it does not know are ignored.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::size_t i = 0; i < kUserEntries; ++i) {
        const std::uint8_t* entry = &table[4 + i * kUserEntryBytes];
        const std::string name = FieldText(entry, kNameBytes);
        const std::string password = FieldText(entry + kNameBytes, kPasswordBytes);
        for (UserSpec& user : m_spec.users) {
            if (!name.empty() && user.name == name && !password.empty())
                user.password = password;
        }
    }
}

void CSimDevice::FillHardwareRecord(std::uint32_t command,
                                    std::vector<std::uint8_t>* record) const
{
    switch (command) {
    case kCmdDiskConfig: {
        const std::size_t disks = std::min(m_spec.disksMB.size(), kDiskEntries);
        StoreU32(record, 4, static_cast<std::uint32_t>(disks));
        for (std::size_t i = 0; i < disks; ++i) {
            const std::size_t entry = 8 + i * kDiskEntryBytes;
            StoreU32(record, entry, static_cast<std::uint32_t>(i + 1));
            StoreU32(record, entry + 4, m_spec.disksMB[i]);
            StoreU32(record, entry + 8, m_spec.disksFreeMB[i]);
        }
        break;
    }
    case kCmdNetworkMulti:
        (*record)[5] = static_cast<std::uint8_t>(m_spec.networkPorts);
        break;
    case kCmdNetworkBonding:
        (*record)[4] = m_spec.bondedPorts ? 1 : 0;
        break;
    default:
        break;
    }
}

} // namespace devsim
