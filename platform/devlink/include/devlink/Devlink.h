// Devlink: the device network library. Every exchange with DVRs, NVRs, IP cameras,
// NVR servers and decoders goes through these calls. A call returns non-zero on
// success; after a failure DLK_GetLastError() gives the error number (per thread) and
// DLK_GetErrorMsg() its text. Callbacks run on the library's own threads.
// The wire protocol behind it is described in PROTOCOL.md beside this folder.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Error numbers (the library's own table; texts through DLK_GetErrorMsg) ----
constexpr std::uint32_t DLK_ERR_NONE = 0;
constexpr std::uint32_t DLK_ERR_PASSWORD = 1;        // user name or password wrong
constexpr std::uint32_t DLK_ERR_NO_RIGHT = 2;        // the account lacks the right
constexpr std::uint32_t DLK_ERR_NOT_INIT = 3;
constexpr std::uint32_t DLK_ERR_CHANNEL = 4;         // no such channel
constexpr std::uint32_t DLK_ERR_TOO_MANY_LINKS = 5;
constexpr std::uint32_t DLK_ERR_VERSION = 6;         // protocol version mismatch
constexpr std::uint32_t DLK_ERR_CONNECT = 7;         // connection refused or timed out
constexpr std::uint32_t DLK_ERR_SEND = 8;
constexpr std::uint32_t DLK_ERR_RECEIVE = 9;         // link closed while waiting
constexpr std::uint32_t DLK_ERR_RECEIVE_TIMEOUT = 10;
constexpr std::uint32_t DLK_ERR_BAD_DATA = 11;       // malformed frame from the peer
constexpr std::uint32_t DLK_ERR_ORDER = 12;          // calls in the wrong order
constexpr std::uint32_t DLK_ERR_NOT_PERMITTED = 13;  // the device refuses the operation
constexpr std::uint32_t DLK_ERR_DEVICE_TIMEOUT = 14;
constexpr std::uint32_t DLK_ERR_PARAMETER = 17;
constexpr std::uint32_t DLK_ERR_HANDLE = 18;         // unknown or closed handle
constexpr std::uint32_t DLK_ERR_NOT_SUPPORTED = 23;
constexpr std::uint32_t DLK_ERR_BUSY = 24;
constexpr std::uint32_t DLK_ERR_FILE = 34;           // a local file could not be written
constexpr std::uint32_t DLK_ERR_RESOURCE = 41;
constexpr std::uint32_t DLK_ERR_BUFFER_TOO_SMALL = 43;
constexpr std::uint32_t DLK_ERR_SOCKET = 44;
constexpr std::uint32_t DLK_ERR_RESOLVE = 60;        // the IP server does not know the device
constexpr std::uint32_t DLK_ERR_DEVICE_OFFLINE = 61; // the IP server knows it, it is offline
constexpr std::uint32_t DLK_ERR_VOICE_BUSY = 70;     // a talk already runs on the channel
// The device answered with a number outside this table; the library's log keeps its number.
constexpr std::uint32_t DLK_ERR_UNKNOWN_DEVICE = 90;

// ---- What became of a failed call's request (DLK_GetLastRequestState) ----
// It never left the client: no link, a closed handle, a wrong parameter.
constexpr std::uint32_t DLK_REQUEST_NOT_SENT = 0;
// The device answered it: the error is the device's refusal.
constexpr std::uint32_t DLK_REQUEST_ANSWERED = 1;
// It left, whole or in part, and no answer came (the reply time-out, a link broken after the
// send, a send cut off): the device may still carry it out.
constexpr std::uint32_t DLK_REQUEST_UNANSWERED = 2;

// ---- Exception callback types ----
constexpr std::uint32_t EXCEPTION_EXCHANGE = 0x8000;  // link to a logged-in device broke
constexpr std::uint32_t EXCEPTION_VOICE = 0x8001;     // voice talk link broke

// ---- Alarm message commands (message callback) ----
constexpr std::int32_t DLK_COMM_ALARM = 0x1100;       // DLK_ALARM_RECORD
constexpr std::int32_t DLK_COMM_ALARM_RULE = 0x1102;  // DLK_RULE_ALARM_RECORD
constexpr std::int32_t DLK_COMM_ALARM_AUX = 0x2820;   // DLK_AUX_ALARM_RECORD
constexpr std::int32_t DLK_COMM_ALARM_V30 = 0x4000;   // DLK_ALARM_RECORD_V30

// ---- Stream data types (real-data callback) ----
constexpr std::uint32_t DLK_SYSHEAD = 1;      // the 40-byte stream header
constexpr std::uint32_t DLK_STREAMDATA = 2;   // transport-stream packets
constexpr std::uint32_t DLK_AUDIODATA = 3;

// ---- Stream types ----
constexpr std::uint32_t DLK_STREAM_MAIN = 0;
constexpr std::uint32_t DLK_STREAM_SUB = 1;

// ---- Ability types answered as fixed-layout records rather than XML ----
constexpr std::uint32_t DLK_ABILITY_DECODER = 512;          // DLK_MATRIX_ABILITY, 276 bytes
constexpr std::uint32_t DLK_ABILITY_MULTI_DECODER = 544;    // DLK_MATRIX_ABILITY_V41, 1032 bytes
constexpr std::uint32_t DLK_ABILITY_COMPRESSION = 1024;     // 160232 bytes
// Input: the 140-byte limit request (channel, stream, compression record); 160232 bytes.
constexpr std::uint32_t DLK_ABILITY_COMPRESSION_LIMIT = 1025;
constexpr std::uint32_t DLK_ABILITY_CAPTURE = 1026;         // DLK_COMPRESSION_ABILITY, 160232

// ---- Configuration commands named by the callers ----
constexpr std::uint32_t DLK_SET_INTELLIGENT_CFG = 160;  // 156 bytes; byte 4: analysis on
constexpr std::uint32_t DLK_GET_INTELLIGENT_CFG = 161;
constexpr std::uint32_t DLK_SET_TRACK_ZOOM_CFG = 196;   // 24 bytes; byte 11: ratio 1 to 15
constexpr std::uint32_t DLK_GET_TRACK_ZOOM_CFG = 197;
constexpr std::uint32_t DLK_GET_DEVICECFG = 100;
constexpr std::uint32_t DLK_SET_DEVICECFG = 101;
constexpr std::uint32_t DLK_GET_TIMECFG = 118;
constexpr std::uint32_t DLK_SET_TIMECFG = 119;
constexpr std::uint32_t DLK_GET_PICCFG = 1002;
constexpr std::uint32_t DLK_SET_PICCFG = 1003;
constexpr std::uint32_t DLK_GET_ALARMINCFG = 1024;
constexpr std::uint32_t DLK_SET_ALARMINCFG = 1025;
constexpr std::uint32_t DLK_GET_NFSCFG = 1038;
constexpr std::uint32_t DLK_SET_NFSCFG = 1039;
constexpr std::uint32_t DLK_GET_COMPRESSCFG = 1040;
constexpr std::uint32_t DLK_SET_COMPRESSCFG = 1041;
constexpr std::uint32_t DLK_GET_IPALARMINCFG = 1050;
constexpr std::uint32_t DLK_GET_IPALARMOUTCFG = 1052;
constexpr std::uint32_t DLK_GET_IPPARACFG_V40 = 1062;
constexpr std::uint32_t DLK_SET_IPPARACFG_V40 = 1063;
constexpr std::uint32_t DLK_GET_DEVICECFG_V40 = 1100;
constexpr std::uint32_t DLK_SET_DEVICECFG_V40 = 1101;
constexpr std::uint32_t DLK_GET_ZEROCHANCFG = 1102;
constexpr std::uint32_t DLK_SET_ZEROCHANCFG = 1103;
constexpr std::uint32_t DLK_SET_ZERO_ZOOM = 1106;
constexpr std::uint32_t DLK_GET_ZERO_ZOOM = 1107;
// A channel's video-effect mode and the mode's levels: 248 bytes; mode u16 at 4, the six
// effect values (u32 each) from 152.
constexpr std::uint32_t DLK_GET_VIDEO_EFFECT_MODE = 1286;
constexpr std::uint32_t DLK_SET_VIDEO_EFFECT_MODE = 1287;
// Device-configuration query (DLK_GetDeviceConfig) of one mode's effect values: 44-byte
// request (size, channel, mode), 36-byte answer (six u32 values, then reserved).
constexpr std::uint32_t DLK_GET_MODE_VIDEO_EFFECT = 6105;
// Remote control (DLK_RemoteControl) of one effect item: 24 bytes (channel, item, value).
constexpr std::uint32_t DLK_SET_SINGLE_VIDEO_EFFECT = 6106;

#pragma pack(push, 1)

// Filled by DLK_Login_V30. 80 bytes.
struct DLK_DEVICEINFO_V30 {
    char serialNumber[48];           // not necessarily terminated
    std::uint8_t alarmInCount;       // 48
    std::uint8_t alarmOutCount;      // 49
    std::uint8_t diskCount;          // 50
    std::uint8_t deviceType;         // 51: short type (decoders read it)
    std::uint8_t analogChannelCount; // 52
    std::uint8_t startChannel;       // 53
    std::uint8_t audioChannelCount;  // 54
    std::uint8_t ipChannelCount;     // 55
    std::uint8_t zeroChannelCount;   // 56
    std::uint8_t mainProtocol;       // 57
    std::uint8_t subProtocol;        // 58
    std::uint8_t support;            // 59: capability flags
    std::uint8_t support1;           // 60
    std::uint8_t support2;           // 61
    std::uint16_t deviceTypeCode;    // 62
    std::uint8_t reserved[16];       // 64
};

// Who sent an alarm message. 372 bytes.
struct DLK_ALARM_SENDER {
    std::int32_t userId;             // 0: login handle of the sender
    std::uint16_t port;              // 4
    std::uint8_t reserved0[6];       // 6
    char serialNumber[48];           // 12: not necessarily terminated
    char address[128];               // 60
    char deviceName[32];             // 188
    std::uint8_t reserved[152];      // 220
};

// Message 0x1100. 216 bytes.
struct DLK_ALARM_RECORD {
    std::uint32_t alarmType;          // 0..10
    std::uint32_t alarmInputNumber;   // from 0
    std::uint32_t alarmOutputs[4];    // 8
    std::uint32_t linkedChannels[16]; // 24
    std::uint32_t channels[16];       // 88
    std::uint32_t disks[16];          // 152
};

// Message 0x4000. 268 bytes.
struct DLK_ALARM_RECORD_V30 {
    std::uint32_t alarmType;          // 0..13
    std::uint32_t alarmInputNumber;   // from 0
    std::uint8_t alarmOutputs[96];    // 8
    std::uint8_t linkedChannels[64];  // 104
    std::uint8_t channels[64];        // 168
    std::uint8_t disks[33];           // 232
    std::uint8_t reserved[3];         // 265
};

// Message 0x1102 (video-analysis rule alarm). The picture pointer is valid during the
// callback only; it is pointer-sized, so the record is 344 bytes on 64-bit builds.
struct DLK_RULE_ALARM_RECORD {
    std::uint32_t size;               // 0
    std::uint32_t ruleId;             // 4
    char ruleName[32];                // 8
    std::uint32_t reserved0[2];       // 40
    std::uint32_t ruleEvent;          // 48: one bit, 1 line crossing ... 256 gathering
    std::uint8_t reserved1[116];      // 52
    char deviceAddress[16];           // 168: IPv4 text, zero-ended
    std::uint8_t reserved2[128];      // 184
    std::uint16_t devicePort;         // 312
    std::uint8_t channel;             // 314
    std::uint8_t reserved3;           // 315
    std::uint32_t pictureLength;      // 316: 0 = no picture
    std::uint8_t reserved4[16];       // 320
    std::uint8_t* picture;            // 336
};

// Message 0x2820. 36 bytes.
struct DLK_AUX_ALARM_RECORD {
    std::uint32_t size;               // 0
    std::uint32_t channel;            // 4
    std::uint8_t kind;                // 8: 0 unknown, 1 PIR, 2 wireless, 3 call help
    std::uint8_t reserved[27];
};

// Passed to DLK_SetupAlarmChan_V41. 20 bytes.
struct DLK_ARMING_PARAM {
    std::uint32_t size;               // 0
    std::uint8_t level;               // 4
    std::uint8_t reserved[15];
};

// Passed to DLK_RealPlay_V40. 280 bytes.
struct DLK_PREVIEWINFO {
    std::int32_t channel;             // 0
    std::uint32_t streamType;         // 4: 0 main, 1 sub
    std::uint32_t protocol;           // 8: 0 TCP
    std::uint32_t reserved0;          // 12
    std::uint64_t window;             // 16: none here; rendering is the caller's
    std::uint32_t blocked;            // 24
    std::uint8_t reserved1[29];       // 28
    std::uint8_t dataFlags;           // 57: passed through
    std::uint8_t reserved2[220];      // 58
    std::uint16_t tunnelPort;         // 278: passed through
};

// Passed to DLK_ZeroStartPlay. 24 bytes.
struct DLK_CLIENTINFO {
    std::int32_t channel;             // zero-channel number
    std::int32_t linkMode;            // protocol + (stream type << 31)
    std::uint64_t window;
    const char* multicastAddress;
};

// Passed to DLK_PreviewRequest (relayed preview). 160 bytes.
struct DLK_PREVIEW_REQUEST {
    std::uint8_t streamType;          // 0
    std::uint8_t protocol;            // 1
    std::uint8_t reserved0[144];      // 2
    std::uint16_t dataPort;           // 146
    std::uint16_t controlPort;        // 148
    std::uint8_t flag150;             // 150
    std::uint8_t flag151;             // 151
    std::uint8_t reserved1[8];        // 152
};

// Passed to DLK_CaptureJPEGPicture.
struct DLK_JPEGPARA {
    std::uint16_t pictureSize;        // size code, DLK_JpegSizeOf
    std::uint16_t pictureQuality;     // 0 best, 1 better, 2 normal
};

// DLK_GetRtspConfig / DLK_SetRtspConfig. 60 bytes.
struct DLK_RTSPCFG {
    std::uint32_t size;               // 0
    std::uint16_t port;               // 4
    std::uint8_t reserved[54];
};

// One channel of the work state. 892 bytes.
struct DLK_CHANNEL_STATE {
    std::uint8_t recording;           // 0
    std::uint8_t signalLost;          // 1
    std::uint8_t hardwareFault;       // 2
    std::uint8_t reserved0;           // 3
    std::uint32_t bitRate;            // 4: bit/s
    std::uint32_t linkCount;          // 8: client connections
    std::uint8_t reserved1[864];      // 12
    std::uint32_t ipLinkCount;        // 876
    std::uint8_t reserved2[12];       // 880
};

// DLK_GetDVRWorkState_V30. 57760 bytes.
struct DLK_WORKSTATE_V30 {
    std::uint32_t deviceStatic;       // 0
    std::uint8_t diskStates[396];     // 4
    DLK_CHANNEL_STATE channels[64];   // 400
    std::uint8_t alarmInStates[128];  // 57488
    std::uint8_t alarmOutStates[128]; // 57616
    std::uint32_t localDisplay;       // 57744
    std::uint8_t reserved[12];        // 57748
};

// DLK_SetSDKLocalConfig. 512 bytes.
struct DLK_SDK_LOCAL_CFG {
    std::uint8_t abilityParse;        // 0
    std::uint8_t reserved[511];
};

// Decoder display configuration of one output. 48 bytes.
struct DLK_MATRIX_DISPLAY_CFG {
    std::uint32_t size;               // 0
    std::uint8_t audioOn;             // 4
    std::uint8_t audioWindow;         // 5: first decode channel + window index
    std::uint8_t resolution;          // 6
    std::uint8_t videoStandard;       // 7: 1 NTSC, 2 PAL
    std::uint32_t windowMode;         // 8: number of windows
    std::uint8_t joinDecodeChannel[16]; // 12
    std::uint8_t reserved[20];        // 28
};

// What a decode channel decodes. 492 bytes.
struct DLK_MATRIX_STREAM_SOURCE {
    std::uint32_t size;               // 0: 492
    std::uint8_t viaStreamServer;     // 4
    std::uint8_t reserved0[3];        // 5
    char serverAddress[144];          // 8
    std::uint16_t serverPort;         // 152
    std::uint8_t serverProtocol;      // 154
    std::uint8_t reserved1[69];       // 155
    char deviceAddress[144];          // 224
    std::uint16_t devicePort;         // 368
    std::uint8_t channel;             // 370
    std::uint8_t protocol;            // 371
    std::uint8_t streamType;          // 372
    std::uint8_t reserved2[71];       // 373
    char userName[32];                // 444
    char password[16];                // 476
};

// One camera of a cyclic-decoding list. 492 bytes.
struct DLK_MATRIX_LOOP_ENTRY {
    std::uint32_t enable;             // 0
    std::uint8_t server[220];         // 4: bytes 4..223 of a stream source
    std::uint8_t device[268];         // 224: bytes 224..491 of a stream source
};

// Cyclic-decoding list. 31512 bytes.
struct DLK_MATRIX_LOOP_DECINFO {
    std::uint32_t size;               // 0: 31512
    std::uint32_t dwellSeconds;       // 4
    DLK_MATRIX_LOOP_ENTRY entries[64]; // 8
    std::uint8_t reserved[16];        // 31496
};

// What a decode channel decodes now. 864 bytes.
struct DLK_MATRIX_DEC_CHAN_INFO {
    DLK_MATRIX_STREAM_SOURCE source;  // 0
    std::uint32_t decodeState;        // 492: 0 idle, 1 dynamic, 2 cyclic
    std::uint32_t streamState;        // 496: 1 receiving
    std::uint8_t reserved[364];       // 500
};

// Decoder ability (type 512). 276 bytes.
struct DLK_MATRIX_ABILITY {
    std::uint32_t size;               // 0
    std::uint8_t decodeChannelCount;  // 4
    std::uint8_t startDecodeChannel;  // 5
    std::uint8_t vgaCount;            // 6
    std::uint8_t bncCount;            // 7
    std::uint8_t vgaDivisions[8][12]; // 8
    std::uint8_t bncDivisions[4];     // 104
    std::uint8_t reserved0;           // 108
    std::uint8_t hdmiCount;           // 109
    std::uint8_t dviCount;            // 110
    std::uint8_t reserved1[13];       // 111
    std::uint8_t resolutions[64];     // 124: flag per resolution index
    std::uint8_t hdmiDivisions[4][8]; // 188
    std::uint8_t dviDivisions[4][8];  // 220
    std::uint8_t reserved2[24];       // 252
};

// One sub-system of a multi-interface decoder. 160 bytes.
struct DLK_MATRIX_SUBSYSTEM {
    std::uint8_t kind;                // 0: 0/1 BNC outputs, 2 display outputs
    std::uint8_t decodeChannelCount;  // 1
    std::uint8_t outputCount;         // 2
    std::uint8_t firstDecodeChannel;  // 3: relative to the decoder's first
    std::uint8_t firstOutput;         // 4: relative to the decoder's first
    std::uint8_t resolutions[80];     // 5: flag k = resolution index k + 1
    std::uint8_t interfaces[8];       // 85: flag n = interface mask 1 << n
    std::uint8_t divisions[8][8];     // 93: per output
    std::uint8_t reserved[3];         // 157
};

// Multi-interface decoder ability (type 544). 1032 bytes.
struct DLK_MATRIX_ABILITY_V41 {
    std::uint32_t size;               // 0
    std::uint8_t subsystemCount;      // 4
    std::uint8_t startDecodeChannel;  // 5
    std::uint8_t reserved[2];         // 6
    DLK_MATRIX_SUBSYSTEM subsystems[6]; // 8
    std::uint8_t reserved1[64];       // 968
};

// PTZ cruise route read by DLK_GetPTZCruise. 196 bytes.
struct DLK_CRUISE_POINT {
    std::uint8_t presetNumber;
    std::uint8_t dwell;
    std::uint8_t speed;
    std::uint8_t reserved;
};
struct DLK_CRUISE_RET {
    DLK_CRUISE_POINT points[32];
    std::uint8_t reserved[68];
};

// 3D zoom rectangle for DLK_PTZSelZoomIn_EX. 20 bytes.
struct DLK_POINT_FRAME {
    std::int32_t xTop;
    std::int32_t yTop;
    std::int32_t xBottom;
    std::int32_t yBottom;
    std::int32_t counter;
};

#pragma pack(pop)

static_assert(sizeof(DLK_DEVICEINFO_V30) == 80, "layout");
static_assert(sizeof(DLK_ALARM_SENDER) == 372, "layout");
static_assert(sizeof(DLK_ALARM_RECORD) == 216, "layout");
static_assert(sizeof(DLK_ALARM_RECORD_V30) == 268, "layout");
static_assert(offsetof(DLK_RULE_ALARM_RECORD, deviceAddress) == 168, "layout");
static_assert(offsetof(DLK_RULE_ALARM_RECORD, devicePort) == 312, "layout");
static_assert(offsetof(DLK_RULE_ALARM_RECORD, pictureLength) == 316, "layout");
static_assert(offsetof(DLK_RULE_ALARM_RECORD, picture) == 336, "layout");
static_assert(sizeof(DLK_ARMING_PARAM) == 20, "layout");
static_assert(sizeof(DLK_PREVIEWINFO) == 280, "layout");
static_assert(sizeof(DLK_PREVIEW_REQUEST) == 160, "layout");
static_assert(sizeof(DLK_RTSPCFG) == 60, "layout");
static_assert(sizeof(DLK_CHANNEL_STATE) == 892, "layout");
static_assert(sizeof(DLK_WORKSTATE_V30) == 57760, "layout");
static_assert(sizeof(DLK_SDK_LOCAL_CFG) == 512, "layout");
static_assert(sizeof(DLK_MATRIX_DISPLAY_CFG) == 48, "layout");
static_assert(sizeof(DLK_MATRIX_STREAM_SOURCE) == 492, "layout");
static_assert(sizeof(DLK_MATRIX_LOOP_DECINFO) == 31512, "layout");
static_assert(sizeof(DLK_MATRIX_DEC_CHAN_INFO) == 864, "layout");
static_assert(sizeof(DLK_MATRIX_ABILITY) == 276, "layout");
static_assert(offsetof(DLK_MATRIX_ABILITY, hdmiDivisions) == 188, "layout");
static_assert(sizeof(DLK_MATRIX_SUBSYSTEM) == 160, "layout");
static_assert(sizeof(DLK_MATRIX_ABILITY_V41) == 1032, "layout");

// ---- Callbacks (run on library threads; they should only queue work) ----
using DLK_ExceptionCallback = void (*)(std::uint32_t type, std::int32_t userId,
                                       std::int32_t handle, void* user);
using DLK_MessageCallback = void (*)(std::int32_t command, DLK_ALARM_SENDER* sender,
                                     char* record, std::uint32_t length, void* user);
using DLK_RealDataCallback = void (*)(std::int32_t realHandle, std::uint32_t dataType,
                                      std::uint8_t* buffer, std::uint32_t size, void* user);
using DLK_VoiceDataCallback = void (*)(std::int32_t voiceHandle, char* buffer,
                                       std::uint32_t size, std::uint8_t audioFlag, void* user);
// Relayed preview: (login handle, preview handle, user); 0 when a stream took it.
using DLK_PreviewResponseCallback = int (*)(std::int32_t userId, std::int32_t realHandle,
                                            void* user);

extern "C" {

// ---- Library ----
int DLK_Init();
int DLK_Cleanup();
int DLK_SetConnectTime(std::uint32_t waitTimeMs, std::uint32_t tryTimes);
// The wait time in force (ms).
std::uint32_t DLK_GetConnectTime();
// How long a call waits for the device's reply (ms; 0: the default, 10 s). The wait is never
// shorter than the connect time.
int DLK_SetRecvTimeOut(std::uint32_t waitTimeMs);
int DLK_SetLogToFile(std::int32_t logLevel, const char* logDir, int autoDelete);
int DLK_SetSDKLocalConfig(const DLK_SDK_LOCAL_CFG* config);
std::uint32_t DLK_GetLastError();
// What became of the last request of this thread's last call, once it failed (one of
// DLK_REQUEST_*); DLK_REQUEST_NOT_SENT after a success.
std::uint32_t DLK_GetLastRequestState();
// Text of *errorNo when given, else of this thread's last error.
const char* DLK_GetErrorMsg(std::int32_t* errorNo = nullptr);
int DLK_SetExceptionCallBack_V30(std::uint32_t message, void* window,
                                 DLK_ExceptionCallback callback, void* user);
int DLK_SetDVRMessageCallBack_V30(DLK_MessageCallback callback, void* user);

// ---- Login ----
std::int32_t DLK_Login_V30(const char* address, std::uint16_t port, const char* userName,
                           const char* password, DLK_DEVICEINFO_V30* deviceInfo);
int DLK_Logout_V30(std::int32_t userId);

// ---- Configuration ----
int DLK_GetDVRConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel,
                     void* outBuffer, std::uint32_t outSize, std::uint32_t* bytesReturned);
int DLK_SetDVRConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel,
                     const void* inBuffer, std::uint32_t inSize);
int DLK_GetDeviceConfig(std::int32_t userId, std::uint32_t command, std::uint32_t count,
                        const void* condition, std::uint32_t conditionSize,
                        std::uint32_t* statusList, void* outBuffer, std::uint32_t outSize);
int DLK_RemoteControl(std::int32_t userId, std::uint32_t command, const void* inBuffer,
                      std::uint32_t inSize);
int DLK_GetDeviceAbility(std::int32_t userId, std::uint32_t abilityType, const char* inBuffer,
                         std::uint32_t inSize, char* outBuffer, std::uint32_t outSize);
int DLK_GetRtspConfig(std::int32_t userId, std::uint32_t command, DLK_RTSPCFG* outBuffer,
                      std::uint32_t outSize);
int DLK_SetRtspConfig(std::int32_t userId, std::uint32_t command, const DLK_RTSPCFG* inBuffer,
                      std::uint32_t inSize);
int DLK_GetScaleCFG_V30(std::int32_t userId, void* outBuffer);          // 20 bytes
int DLK_SetScaleCFG_V30(std::int32_t userId, const void* inBuffer);
int DLK_GetIPCProtoList(std::int32_t userId, void* outBuffer);          // 1016 bytes
int DLK_GetAtmFrameFormat_V30(std::int32_t userId, std::int32_t channel, void* outBuffer);
int DLK_SetAtmFrameFormat_V30(std::int32_t userId, std::int32_t channel, const void* inBuffer);
int DLK_GetAtmProtocol(std::int32_t userId, void* outBuffer);           // 36920 bytes
int DLK_GetUpnpNatState(std::int32_t userId, void* outBuffer);          // 3992 bytes
int DLK_GetPDList(std::int32_t userId, void* outBuffer);                // 2760 bytes
int DLK_GetArrayList(std::int32_t userId, void* outBuffer);             // 1544 bytes
int DLK_GetVDList(std::int32_t userId, void* outBuffer);                // 18440 bytes
int DLK_GetArraySpaceAlloc(std::int32_t userId, std::uint32_t arrayId, void* outBuffer);
int DLK_GetPTZProtocol(std::int32_t userId, void* outBuffer);           // 4016 bytes
int DLK_GetPTZProtocol_Ex(std::int32_t userId, std::int32_t channel, void* outBuffer);
int DLK_GetVideoEffect(std::int32_t userId, std::int32_t channel, std::uint32_t* brightness,
                       std::uint32_t* contrast, std::uint32_t* saturation, std::uint32_t* hue);
int DLK_SetVideoEffect(std::int32_t userId, std::int32_t channel, std::uint32_t brightness,
                       std::uint32_t contrast, std::uint32_t saturation, std::uint32_t hue);
int DLK_RebootDVR(std::int32_t userId);
// Alarm outputs: byte n of the 96-byte buffer is 1 when output n is open
// (0-31 analog, 32-95 IP); switching takes the output number and 1 open, 0 close.
constexpr int DLK_MAX_ALARMOUT_V30 = 96;
int DLK_GetAlarmOut_V30(std::int32_t userId, std::uint8_t* states);
int DLK_SetAlarmOut(std::int32_t userId, std::int32_t outputNo, std::int32_t open);
int DLK_RestoreConfig(std::int32_t userId);
int DLK_GetDVRWorkState_V30(std::int32_t userId, DLK_WORKSTATE_V30* workState);
int DLK_CaptureJPEGPicture(std::int32_t userId, std::int32_t channel,
                           const DLK_JPEGPARA* parameters, const char* fileName);

// ---- IP server (port 7071 by default) ----
int DLK_GetDVRIPByResolveSvr(const char* serverAddress, std::uint16_t serverPort,
                             const std::uint8_t* deviceName, std::uint16_t nameLength,
                             const std::uint8_t* serialNumber, std::uint16_t serialLength,
                             char* outAddress);
int DLK_GetDVRIPByResolveSvr_EX(const char* serverAddress, std::uint16_t serverPort,
                                const std::uint8_t* deviceName, std::uint16_t nameLength,
                                const std::uint8_t* serialNumber, std::uint16_t serialLength,
                                char* outAddress, std::uint32_t* outPort);

// ---- Live play ----
std::int32_t DLK_RealPlay_V40(std::int32_t userId, const DLK_PREVIEWINFO* previewInfo,
                              DLK_RealDataCallback callback, void* user);
int DLK_StopRealPlay(std::int32_t realHandle);
std::int32_t DLK_ZeroStartPlay(std::int32_t userId, const DLK_CLIENTINFO* clientInfo,
                               DLK_RealDataCallback callback, void* user, int blocked);
int DLK_ZeroStopPlay(std::int32_t realHandle);
int DLK_MakeKeyFrame(std::int32_t userId, std::int32_t channel);
int DLK_MakeKeyFrameSub(std::int32_t userId, std::int32_t channel);
int DLK_ZeroMakeKeyFrame(std::int32_t userId, std::int32_t zeroChannel);
int DLK_SetRealDataCallBack(std::int32_t realHandle, DLK_RealDataCallback callback, void* user);
int DLK_SetPreviewResponseCallBack(DLK_PreviewResponseCallback callback, void* user);
int DLK_PreviewRequest(std::int32_t userId, std::int32_t channel,
                       const DLK_PREVIEW_REQUEST* request, void* reserved);
int DLK_ClientGetVideoEffect(std::int32_t realHandle, std::uint32_t* brightness,
                             std::uint32_t* contrast, std::uint32_t* saturation,
                             std::uint32_t* hue);
int DLK_ClientSetVideoEffect(std::int32_t realHandle, std::uint32_t brightness,
                             std::uint32_t contrast, std::uint32_t saturation, std::uint32_t hue);

// ---- PTZ (on a device channel, or relayed by a decoder on a decode channel) ----
int DLK_PTZControl_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command,
                         std::uint32_t stop);
int DLK_PTZControlWithSpeed_Other(std::int32_t userId, std::int32_t channel,
                                  std::uint32_t command, std::uint32_t stop,
                                  std::uint32_t speed);
int DLK_PTZPreset_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command,
                        std::uint32_t presetIndex);
int DLK_PTZCruise_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command,
                        std::uint8_t route, std::uint8_t point, std::uint16_t value);
int DLK_PTZTrack_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command);
int DLK_GetPTZCruise(std::int32_t userId, std::int32_t channel, std::int32_t route,
                     DLK_CRUISE_RET* cruise);
int DLK_PTZSelZoomIn_EX(std::int32_t userId, std::int32_t channel,
                        const DLK_POINT_FRAME* frame);
// One-touch focus and lens initialization of a channel's camera.
int DLK_FocusOnePush(std::int32_t userId, std::int32_t channel);
int DLK_ResetLens(std::int32_t userId, std::int32_t channel);

// ---- Alarms ----
std::int32_t DLK_SetupAlarmChan_V41(std::int32_t userId, const DLK_ARMING_PARAM* param);
std::int32_t DLK_SetupAlarmChan_V30(std::int32_t userId);
int DLK_CloseAlarmChan_V30(std::int32_t alarmHandle);

// ---- Voice talk and broadcast ----
std::int32_t DLK_StartVoiceCom_V30(std::int32_t userId, std::uint32_t voiceChannel,
                                   int needCallback, DLK_VoiceDataCallback callback,
                                   void* user);
int DLK_StopVoiceCom(std::int32_t voiceHandle);
int DLK_ClientAudioStart_V30(DLK_VoiceDataCallback callback, void* user);
int DLK_ClientAudioStop();
std::int32_t DLK_AddDVR_V30(std::int32_t userId, std::uint32_t voiceChannel);
int DLK_DelDVR_V30(std::int32_t voiceIndex);

// ---- Decoders ----
int DLK_MatrixGetDisplayCfg(std::int32_t userId, std::uint32_t outputNo,
                            DLK_MATRIX_DISPLAY_CFG* config);
int DLK_MatrixSetDisplayCfg(std::int32_t userId, std::uint32_t outputNo,
                            const DLK_MATRIX_DISPLAY_CFG* config);
int DLK_MatrixStartDynamic_V30(std::int32_t userId, std::uint32_t decodeChannel,
                               const DLK_MATRIX_STREAM_SOURCE* source);
int DLK_MatrixStopDynamic(std::int32_t userId, std::uint32_t decodeChannel);
int DLK_MatrixGetDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                               std::uint32_t* enable);
int DLK_MatrixSetDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                               std::uint32_t enable);
int DLK_MatrixGetLoopDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                                   std::uint32_t* enable);
int DLK_MatrixSetLoopDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                                   std::uint32_t enable);
int DLK_MatrixGetLoopDecChanInfo_V30(std::int32_t userId, std::uint32_t decodeChannel,
                                     DLK_MATRIX_LOOP_DECINFO* info);
int DLK_MatrixSetLoopDecChanInfo_V30(std::int32_t userId, std::uint32_t decodeChannel,
                                     const DLK_MATRIX_LOOP_DECINFO* info);
int DLK_MatrixGetDecChanInfo_V30(std::int32_t userId, std::uint32_t decodeChannel,
                                 DLK_MATRIX_DEC_CHAN_INFO* info);

} // extern "C"

// Recordings: searches, playback and labels.
#include "devlink/DevlinkRecord.h"
