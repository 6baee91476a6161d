// Flowrecv, the stream-media client: the configuration side (a stream-media server's
// listen port and port pool, through its private configuration port).
#pragma once

#include <cstdint>

// Error numbers given through the out values of the MF_ calls.
constexpr std::int32_t MF_ERR_NONE = 0;
constexpr std::int32_t MF_ERR_NOT_INIT = 1;
constexpr std::int32_t MF_ERR_BAD_PORTS = 2;      // the server refused the ports
constexpr std::int32_t MF_ERR_NO_CLIENT = 3;      // unknown client number
constexpr std::int32_t MF_ERR_NETWORK = 50;       // the server did not answer
constexpr std::int32_t MF_ERR_BAD_REPLY = 51;

extern "C" {

// 0 on success, -1 on failure.
int InitStreamClientLib();
int FiniStreamClientLib();

// Connects to a server's configuration port; the client number, 0 when none.
std::uint32_t MF_ClientInit(const char* serverAddress, std::uint16_t port);
// 0 on success; otherwise *error holds the error number.
int MF_ClientRemoteConfig(std::uint32_t client, std::uint16_t listenPort,
                          std::uint16_t privatePort, std::uint16_t poolEnd,
                          std::uint16_t poolStart, std::int32_t* error);
int MF_StateQuery(std::uint32_t client, std::int32_t* unused1, std::int32_t* unused2,
                  std::int32_t* poolStart, std::int32_t* poolEnd, std::int32_t* listenPort,
                  std::int32_t* error);
void MF_ClientDestroy(std::uint32_t client);

} // extern "C"
