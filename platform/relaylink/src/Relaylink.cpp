#include "relaylink/Relaylink.h"

#include "CRelayTunnel.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>

using relaylink::CRelayTunnel;

namespace {

struct State {
    std::mutex mutex;
    bool started = false;
    std::string relayAddress = "127.0.0.1";
    std::uint16_t relayPort = 7660;
    std::uint32_t nextId = 1;
    std::map<std::uint32_t, std::unique_ptr<CRelayTunnel>> tunnels;
};

State& Instance()
{
    static State state;
    return state;
}

bool ParseServer(const std::string& text, std::string* address, std::uint16_t* port)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    const long value = std::strtol(text.c_str() + colon + 1, nullptr, 10);
    if (value <= 0 || value > 65535)
        return false;
    *address = text.substr(0, colon);
    *port = static_cast<std::uint16_t>(value);
    return true;
}

} // namespace

extern "C" {

int fnRelaylink_startup(const char* folder)
{
    State& state = Instance();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.started = true;
    state.relayAddress = "127.0.0.1";
    state.relayPort = 7660;
    const char* fromEnv = std::getenv("VANTIC_RELAY_SERVER");
    if (fromEnv != nullptr && ParseServer(fromEnv, &state.relayAddress, &state.relayPort))
        return 0;
    if (folder != nullptr) {
        std::string path = folder;
        if (!path.empty() && path.back() != '/')
            path += '/';
        std::ifstream file(path + "relaylink.conf");
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("server=", 0) == 0)
                ParseServer(line.substr(7), &state.relayAddress, &state.relayPort);
        }
    }
    return 0;
}

int fnRelaylink_shutdown()
{
    State& state = Instance();
    std::map<std::uint32_t, std::unique_ptr<CRelayTunnel>> tunnels;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.started = false;
        tunnels.swap(state.tunnels);
    }
    tunnels.clear();
    return 0;
}

int fnRelaylink_createTunnel(const char* address, std::uint16_t port, int flags,
                             RELAYLINK_TUNNEL* tunnel)
{
    (void)flags;
    State& state = Instance();
    if (address == nullptr || address[0] == 0 || port == 0 || tunnel == nullptr)
        return RELAYLINK_ERR_PARAMETER;
    std::string relayAddress;
    std::uint16_t relayPort = 0;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.started)
            return RELAYLINK_ERR_NOT_STARTED;
        relayAddress = state.relayAddress;
        relayPort = state.relayPort;
    }
    auto created = std::make_unique<CRelayTunnel>(relayAddress, relayPort, address, port);
    const int result = created->Open();
    if (result > RELAYLINK_RELAYED_LIMITED)
        return result;
    std::lock_guard<std::mutex> lock(state.mutex);
    const std::uint32_t id = state.nextId++;
    tunnel->tunnelId = id;
    tunnel->localPort = created->LocalPort();
    tunnel->status = static_cast<std::uint32_t>(result);
    tunnel->reserved = 0;
    state.tunnels[id] = std::move(created);
    return result;
}

int fnRelaylink_destroyTunnel(RELAYLINK_TUNNEL* tunnel)
{
    if (tunnel == nullptr || tunnel->tunnelId == 0)
        return RELAYLINK_ERR_PARAMETER;
    State& state = Instance();
    std::unique_ptr<CRelayTunnel> closing;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        auto it = state.tunnels.find(tunnel->tunnelId);
        if (it == state.tunnels.end())
            return RELAYLINK_ERR_PARAMETER;
        closing = std::move(it->second);
        state.tunnels.erase(it);
    }
    closing.reset();
    return 0;
}

} // extern "C"
