// The wire protocol between the device library and the devices (the simulator):
// framing, message and operation numbers, the login proof and socket helpers.
// PROTOCOL.md beside this folder describes it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace devlink {

constexpr std::uint32_t kFrameMagic = 0x464B4C44;   // "DLKF" little-endian
constexpr std::uint16_t kProtocolVersion = 1;
constexpr std::size_t kFrameHeaderBytes = 16;
// Largest payload after login (ability documents, work state, pictures).
constexpr std::uint32_t kMaxPayloadBytes = 40u * 1024u * 1024u;
// Largest payload before the peer has proved who it is.
constexpr std::uint32_t kMaxGreetingBytes = 4096;
constexpr std::size_t kNonceBytes = 16;
constexpr std::size_t kProofBytes = 32;
constexpr std::size_t kTokenBytes = 16;
constexpr std::size_t kMaxNameBytes = 64;
constexpr int kHeartbeatIntervalMs = 1000;
constexpr int kLinkTimeoutMs = 4000;

enum class MsgType : std::uint16_t {
    HelloLogin = 0x0001,   // u16 version, text user, nonce16
    Challenge = 0x0002,    // nonce16
    Proof = 0x0003,        // proof32
    LoginResult = 0x0004,  // u32 error [, info80, token16, proof32]
    HelloAttach = 0x0010,  // token16, u32 kind, i32 channel, u32 streamType
    AttachResult = 0x0011, // u32 error
    Resolve = 0x0020,      // text name, text serial
    ResolveResult = 0x0021, // u32 error, text address, u16 port
    RelayOpen = 0x0030,    // text target, u16 port, u8 probe; then raw bytes both ways
    RelayResult = 0x0031,  // u32 error
    SmsConfig = 0x0040,    // u16 listen, u16 private, u16 poolEnd, u16 poolStart
    SmsQuery = 0x0041,     // nothing
    SmsReply = 0x0042,     // u32 error, i32 x5 (two unused, poolStart, poolEnd, listen)
    Control = 0x0050,      // text JSON request
    ControlReply = 0x0051, // text JSON reply
    Call = 0x0100,         // u32 op, i32 channel, u32 arg, u32 outSize, blob input
    Reply = 0x0101,        // u32 error, blob output
    Ping = 0x0102,
    Pong = 0x0103,
    AlarmEvent = 0x0110,   // i32 command, blob record, blob picture
    StreamData = 0x0200,   // u32 dataType, raw bytes
    VoiceData = 0x0201,    // raw bytes
    StreamEnd = 0x0202,    // u32 seeks: a played recording's last data went before it
};

// What an attach connection carries.
enum class AttachKind : std::uint32_t {
    LiveStream = 1,
    ZeroStream = 2,
    VoiceTalk = 3,
    Broadcast = 4,
    Playback = 5,          // channel = the play id that PlayOpen gave
};

// Operations of a Call frame.
enum class Op : std::uint32_t {
    Logout = 1,
    GetConfig = 2,        // arg command, channel, outSize
    SetConfig = 3,        // arg command, channel, input block
    GetAbility = 4,       // arg ability type, input request, outSize
    CaptureJpeg = 5,      // channel, arg size | quality << 16
    WorkState = 6,        // outSize
    SetupAlarm = 7,       // arg level; output u32 alarm id
    CloseAlarm = 8,       // arg alarm id
    Ptz = 9,              // channel, input u32 kind, cmd, a, b, c
    MakeKeyFrame = 10,    // channel, arg AttachKind | stream type << 8
    Matrix = 11,          // arg MatrixOp, channel, input block
    RemoteControl = 12,   // arg command, input block
    Reboot = 13,
    Restore = 14,
    GetDeviceConfig = 15, // arg command, input count + condition; output statuses, records
    // Recordings (DevlinkRecord.h): searches in batches, playback, labels.
    FindStart = 16,       // arg FindKind, input condition record; output u32 search id
    FindNext = 17,        // arg search id; output u32 FindState, u32 error, blob entries
    FindClose = 18,       // arg search id
    PlayOpen = 19,        // arg PlayKind, channel, input range/name/condition; output u32 id
    PlayControl = 20,     // arg command, channel = play id, input/output u32 or time
    PlayClose = 21,       // channel = play id
    LabelInsert = 22,     // channel = play id, input record; output 64-byte identifier
    LabelModify = 23,     // input record
    LabelDelete = 24,     // input record
    // Alarm outputs.
    GetAlarmOut = 25,     // outSize 96: one state byte per output number
    SetAlarmOut = 26,     // channel output number (0-31 analog, 32-95 IP), arg 1 open 0 close
    GetPicture = 27,      // input the picture's name; output its bytes
    // Accounts and network figures (DevlinkAccount.h).
    SetUserPassword = 40, // input user record, password record
    FlowSample = 41,      // arg port index; output sample record
    // Maintenance (DevlinkMaintenance.h): disk formatting, firmware, configuration file.
    FormatStart = 42,     // channel disk number; output u32 format id
    FormatProgress = 43,  // arg format id; output u32 disk, u32 percent, u32 status
    FormatClose = 44,     // arg format id
    UpgradeStart = 45,    // input the firmware file; output u32 upgrade id
    UpgradeState = 46,    // arg upgrade id; output u32 state, u32 percent
    UpgradeClose = 47,    // arg upgrade id
    ConfigFileGet = 48,   // output the configuration file
    ConfigFileSet = 49,   // input a configuration file
    // Backup to a device-side disk (DevlinkBackup.h).
    BackupDiskList = 50,  // output the disk list
    BackupStart = 51,     // arg BackupKind, input the request; output u32 backup id
    BackupProgress = 52,  // arg backup id; output u32 state
    BackupStop = 53,      // arg backup id
    // Settings dialogs (DevlinkSettings.h): the e-mail test and uploads.
    EmailTestStart = 60,  // output u32 test id
    EmailTestState = 61,  // arg test id; output u32 state
    EmailTestStop = 62,   // arg test id
    UploadStart = 63,     // arg upload type, input blob parameter, blob file; output u32 id
    UploadState = 64,     // arg upload id; output u32 state, u32 percent
    UploadClose = 65,     // arg upload id
    // RAID (DevlinkRaid.h): one call per action, and the tasks that run on the device.
    RaidAction = 70,      // arg RaidAction, channel array or virtual-disk id, input record
    RaidTaskState = 71,   // arg task id; output u32 state
    RaidTaskClose = 72,   // arg task id
    // Long configurations (DevlinkLongConfig.h): requests the device carries out at leisure.
    LongCfgStart = 80,    // arg LongCfgKind, channel, input the record; output u32 id
    LongCfgState = 81,    // arg id; output u32 state
    LongCfgClose = 82,    // arg id
};

// What a LongCfgStart asks of the device.
enum class LongCfgKind : std::uint32_t {
    AccessCameraInfo = 1, // a channel's 68-byte access-camera information record
};

// What a RaidAction does. Creation of a task (FastConfig, Scan, PullDisk) answers u32 id,
// CalcSize a u64 capacity, the others nothing.
enum class RaidAction : std::uint32_t {
    CreateArray = 1, MigrateArray, RebuildArray, DeleteArray, DeleteVd, RepairVd, CreateVd,
    SetSpare, CalcSize, FastConfig, Scan, PullDisk,
};

// What a BackupStart copies; the log kind is the DLK_Backup type.
enum class BackupKind : std::uint32_t {
    Files = 1, Pictures = 2, HardDiskLog = 5,
};

// What a FindStart searches; each kind has its own condition and entry record.
enum class FindKind : std::uint32_t {
    File = 1, PcnvrFile = 2, Label = 3, Smart = 4, Event = 5, Picture = 6, DeviceLog = 7,
};

// A FindNext batch's news: more to come, the run is over, the device is still looking,
// or the search failed with the error that follows.
enum class FindState : std::uint32_t {
    More = 0, Finished = 1, Searching = 2, Failed = 3,
};

enum class PlayKind : std::uint32_t {
    ByTime = 1, ByName = 2, PcnvrByTime = 3,
};

// Entries of one FindNext reply at most: a device answers in batches.
constexpr std::uint32_t kFindBatchEntries = 64;

enum class PtzKind : std::uint32_t {
    Control = 1, ControlWithSpeed, Preset, Cruise, Track, GetCruise, SelZoomIn, FocusOnePush,
    ResetLens,
};

enum class MatrixOp : std::uint32_t {
    StartDynamic = 1, StopDynamic, GetDecChanEnable, SetDecChanEnable, GetLoopEnable,
    SetLoopEnable, GetLoopInfo, SetLoopInfo, GetDecChanInfo,
};

// Configuration keys for the dedicated calls: they travel as Get/SetConfig with these
// command numbers, beyond the device's own numbering.
constexpr std::uint32_t kCmdRtsp = 0x10001;           // 60 bytes
constexpr std::uint32_t kCmdScale = 0x10002;          // 20 bytes
constexpr std::uint32_t kCmdIpcProtoList = 0x10003;   // 1016 bytes
constexpr std::uint32_t kCmdAtmFrameFormat = 0x10004; // 2084 bytes
constexpr std::uint32_t kCmdAtmProtocol = 0x10005;    // 36920 bytes
constexpr std::uint32_t kCmdUpnpNatState = 0x10006;   // 3992 bytes
constexpr std::uint32_t kCmdPdList = 0x10007;         // 2760 bytes
constexpr std::uint32_t kCmdArrayList = 0x10008;      // 1544 bytes
constexpr std::uint32_t kCmdVdList = 0x10009;         // 18440 bytes
constexpr std::uint32_t kCmdArraySpace = 0x1000A;     // 2052 bytes, channel = array id
constexpr std::uint32_t kCmdPtzProtocol = 0x1000B;    // 4016 bytes
constexpr std::uint32_t kCmdVideoEffect = 0x1000C;    // 16 bytes, channel
constexpr std::uint32_t kCmdDisplayCfg = 0x1000D;     // 48 bytes, channel = output

struct FrameHeader {
    std::uint16_t type = 0;
    std::uint32_t sequence = 0;
    std::uint32_t payloadBytes = 0;
};

struct Frame {
    std::uint16_t type = 0;
    std::uint32_t sequence = 0;
    std::vector<std::uint8_t> payload;
};

enum class IoResult { Ok, Closed, Timeout, Malformed };

// Frame header bytes for a payload; the payload follows.
std::array<std::uint8_t, kFrameHeaderBytes> EncodeFrameHeader(MsgType type,
                                                             std::uint32_t sequence,
                                                             std::uint32_t payloadBytes);
// False when the magic or version is wrong or the payload exceeds maxPayloadBytes.
bool DecodeFrameHeader(const std::uint8_t* bytes, std::uint32_t maxPayloadBytes,
                       FrameHeader* header);

// Sends one frame; false when the socket failed or timeoutMs passed.
bool SendFrame(int fd, MsgType type, std::uint32_t sequence, const std::uint8_t* payload,
               std::size_t payloadBytes, int timeoutMs);
bool SendFrame(int fd, MsgType type, std::uint32_t sequence,
               const std::vector<std::uint8_t>& payload, int timeoutMs);
// Sends one frame whose payload is the parts in order, straight from where they lie (no
// copy into one buffer: a stream served to many links shares its bytes).
struct BytePart {
    const std::uint8_t* data = nullptr;
    std::size_t sizeBytes = 0;
};
bool SendFrameParts(int fd, MsgType type, std::uint32_t sequence, const BytePart* parts,
                    std::size_t partCount, int timeoutMs);
// Reads one whole frame. timeoutMs bounds the wait for its first byte (-1 waits for
// ever, nothing is consumed on a time-out); a frame that then stops half-way is
// Malformed once a fixed grace time for the whole rest of it has passed. For loops that
// poll a long-lived connection.
IoResult ReadFrame(int fd, std::uint32_t maxPayloadBytes, int timeoutMs, Frame* frame);

using Deadline = std::chrono::steady_clock::time_point;
Deadline DeadlineIn(int timeoutMs);
// Milliseconds left until deadline, 0 when it has passed.
int MsLeft(Deadline deadline);
// Reads one whole frame by deadline: Timeout when all of it has not arrived by then
// (the connection is unusable after a time-out that cut a frame), for one exchange
// bounded by its caller's time-out.
IoResult ReadFrameBy(int fd, std::uint32_t maxPayloadBytes, Deadline deadline, Frame* frame);

bool SendAll(int fd, const void* data, std::size_t sizeBytes, int timeoutMs);
// Reads exactly sizeBytes.
IoResult ReadAll(int fd, void* data, std::size_t sizeBytes, int timeoutMs);

// Opens a TCP connection within timeoutMs; -1 on failure with *error set to a
// DLK_ERR_ number. Accepts numeric addresses and host names.
int ConnectTcp(const std::string& address, std::uint16_t port, int timeoutMs,
               std::uint32_t* error);
// Listens on address:port (port 0 = any free port); -1 on failure. Shut down (shutdown()),
// the listener refuses connections and keeps its port until it is closed.
int ListenTcp(const std::string& address, std::uint16_t port, std::uint16_t* boundPort);
// A socket bound to address:port with address reuse, not listening (a connection to it is
// refused); a listener can be bound beside it. -1 on failure.
int BindTcp(const std::string& address, std::uint16_t port);
void CloseSocket(int fd);

// Login proof: HMAC-SHA256 keyed by the password over both nonces and the user name,
// with a role label so a device's answer cannot be replayed as a client's proof.
enum class ProofRole { Client, Device };
std::array<std::uint8_t, kProofBytes> ComputeProof(ProofRole role, const std::string& password,
                                                   const std::string& user,
                                                   const std::uint8_t* clientNonce,
                                                   const std::uint8_t* deviceNonce);
bool ProofsEqual(const std::uint8_t* a, const std::uint8_t* b);
void RandomBytes(std::uint8_t* out, std::size_t sizeBytes);

} // namespace devlink
