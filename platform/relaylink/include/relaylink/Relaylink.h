// Relaylink: tunnels to devices through the relay server. A tunnel is a local loopback
// port; every connection to it is carried through the relay to the device's port.
// The relay server is taken from the environment variable VANTIC_RELAY_SERVER
// ("address:port"), else from "relaylink.conf" (a line "server=address:port") in the
// folder given at start-up, else 127.0.0.1:7660.
#pragma once

#include <cstdint>

// The tunnel record the caller keeps (16 bytes).
struct RELAYLINK_TUNNEL {
    std::uint32_t tunnelId;   // 0: no tunnel
    std::uint32_t localPort;  // the loopback port to connect to
    std::uint32_t status;     // RELAYLINK_RELAYED
    std::uint32_t reserved;
};
static_assert(sizeof(RELAYLINK_TUNNEL) == 16, "layout");

// Results of fnRelaylink_createTunnel; above RELAYLINK_RELAYED_LIMITED is a failure.
constexpr int RELAYLINK_DIRECT = 0;
constexpr int RELAYLINK_RELAYED = 1;
constexpr int RELAYLINK_RELAYED_LIMITED = 2;
constexpr int RELAYLINK_ERR_NOT_STARTED = 3;
constexpr int RELAYLINK_ERR_PARAMETER = 4;
constexpr int RELAYLINK_ERR_RELAY = 5;      // the relay cannot be reached
constexpr int RELAYLINK_ERR_UNKNOWN = 6;    // the relay does not know the device
constexpr int RELAYLINK_ERR_LOCAL_PORT = 7; // no local port free

extern "C" {

int fnRelaylink_startup(const char* folder);
int fnRelaylink_shutdown();
// address: the device's address or identifier at the relay; port: its port.
int fnRelaylink_createTunnel(const char* address, std::uint16_t port, int flags,
                             RELAYLINK_TUNNEL* tunnel);
int fnRelaylink_destroyTunnel(RELAYLINK_TUNNEL* tunnel);

} // extern "C"
