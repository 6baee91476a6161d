// Flowrecv, the stream-media client: the configuration side (a stream-media server's
// listen port and port pool, through its private configuration port) and the players that
// fetch a camera stream through a server by its RTSP URL.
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

// ---- Players ----
//
// A player opens "rtsp://server:port/<device>:<port>:QOV-MR3100QT:<channel>:<stream type>:
// <user>:<password>/av_stream" and hands the camera's stream on in the stream format of the
// media engine (platform/streamformat): first the 40-byte header, then one block of
// transport-stream packets per frame. Data and messages arrive on the player's own thread;
// none arrives once QOVS_Stop or QOVS_Destroy has returned.

// Data types of the data callback.
constexpr int QOVS_DATA_HEADER = 0;
constexpr int QOVS_DATA_STREAM = 1;

// Messages of the message callback.
constexpr int QOVS_MSG_STREAM_END = 1;   // the server closed or stopped sending

// Error numbers of QOVS_GetLastError.
constexpr int QOVS_ERR_NONE = 0;
constexpr int QOVS_ERR_NOT_INIT = 1;
constexpr int QOVS_ERR_BAD_PLAYER = 2;
constexpr int QOVS_ERR_BAD_URL = 3;
constexpr int QOVS_ERR_STATE = 4;        // opened twice, played before opening
constexpr int QOVS_ERR_CONNECT = 50;     // no server answered the URL
constexpr int QOVS_ERR_NOT_SUPPORTED = 23;

typedef void (*QOVS_DataCallback)(int player, int dataType, std::uint8_t* data,
                                  std::uint32_t sizeBytes, void* user);
typedef int (*QOVS_MessageCallback)(int player, int message, void* user);

// A new player (a positive number), -1 on failure. window and flags are reserved (0).
int QOVS_CreatePlayerEx(void* window, int flags, QOVS_DataCallback dataCallback,
                        QOVS_MessageCallback messageCallback, void* reserved);
// Connects to the server and asks for the stream; user goes to the callbacks. 0 or -1.
int QOVS_OpenURLEx(int player, const char* url, void* user);
// Starts the data. 0 or -1.
int QOVS_Play(int player);
// Stops the data and ends the player. 0, or -1 for an unknown player.
int QOVS_Stop(int player);
// Ends a player that never played (the same as QOVS_Stop). 0 or -1.
int QOVS_Destroy(int player);
// Picture settings of the camera behind the player (brightness, contrast, saturation,
// hue, 1 to 10). 0 or -1.
int QOVS_GetVideoParams(int player, std::uint32_t* brightness, std::uint32_t* contrast,
                        std::uint32_t* saturation, std::uint32_t* hue);
int QOVS_SetVideoParams(int player, std::uint32_t brightness, std::uint32_t contrast,
                        std::uint32_t saturation, std::uint32_t hue);
// The error of the calling thread's last failed QOVS_ call.
int QOVS_GetLastError();

} // extern "C"
