// One simulated device: its listener, logins, configuration records, abilities, live
// streams, voice, alarms and (for decoders) the decode channels.
#pragma once

#include "CConfigStore.h"
#include "CSimRaid.h"
#include "CSimRecordings.h"
#include "CSiteConfig.h"
#include "CTcpServer.h"
#include "devsim/CSimulator.h"
#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "streamformat/TestPatternEncoder.h"

#include <QJsonObject>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace devsim {

class CVideoLibrary;
struct VideoLoop;

// The user table (get; set is the next number): 4 bytes, then 32 entries of 792 bytes
// with the name (32 bytes) and the password (16 bytes) at their start.
constexpr std::uint32_t kCmdUserTable = 1006;

class CSimDevice
{
public:
    CSimDevice(const DeviceSpec& spec, const QString& stateFolder, CVideoLibrary* video);
    ~CSimDevice();
    CSimDevice(const CSimDevice&) = delete;
    CSimDevice& operator=(const CSimDevice&) = delete;

    bool Start(const std::string& address, std::uint16_t port);
    void Stop();
    // Closes every connection and refuses new ones for downMs, as a rebooting device does.
    // graceMs: how long the device still serves its links before it goes down (a reboot
    // answers first, and the answer must reach the client before the link closes).
    void Restart(int downMs, int graceMs = 0);

    const DeviceSpec& Spec() const { return m_spec; }
    std::uint16_t Port() const { return m_port; }
    const std::string& Address() const { return m_address; }
    bool IsOnline() const { return m_server.IsRunning(); }

    // Pushes an alarm message to every login that armed alarms; the number reached.
    int TriggerAlarm(std::int32_t command, const std::vector<std::uint8_t>& record,
                     const std::vector<std::uint8_t>& picture);
    void DropLinks();
    void DropVoice();
    // A stalled device keeps its connections open but stops answering.
    void SetStalled(bool stalled);
    // Stretches the time between stream frames.
    void SetStreamSlowFactor(double factor);
    // The next count calls matching key fail with error (count < 0: until cleared).
    // Keys: "login", "get:<cmd>", "set:<cmd>", "ability:<type>", "realplay", "voice",
    // "password", "flowtest",
    // "broadcast", "alarm", "capture", "workstate", "ptz", "matrix", "keyframe", "remote".
    void SetFault(const std::string& key, std::uint32_t error, int count);
    void ClearFaults();
    // Holds every call of one kind (a fault key: "get:1062", "set:1101", "reboot", ...)
    // without an answer until released, as a device busy with that command.
    void SetCommandStalled(const std::string& key, bool stalled);
    // Connects or disconnects an IP channel, as its camera coming and going; false when
    // the device has no such IP channel. Its streams end when it goes.
    bool SetIpChannelOnline(std::int32_t channel, bool online);
    void SetVideoStandardNtsc(bool ntsc) { m_bNtsc = ntsc; }
    // Answers the ability type with this document instead of the site's; an empty one
    // gives the site's back.
    void SetAbility(std::uint32_t type, const QByteArray& document);
    // A video-effect mode's values: brightness, contrast, saturation, hue (0-255),
    // sharpness and noise reduction.
    using EffectValues = std::array<std::uint32_t, 6>;
    // A disk of the RAID adapter stops working; false without such a disk.
    bool FailRaidDisk(int disk);
    QJsonObject Status();
    // Samples received by broadcast members so far.
    std::uint64_t BroadcastBytes() const { return m_broadcastBytes; }
    // Formats and upgrades started and not closed yet.
    int OpenMaintenanceJobs();
    std::vector<PtzCommand> PtzCommands();
    // The programmed outputs' windows with the raw sources of their decode channels, as
    // (address, port, channel); in CSimDecodeWall.cpp.
    struct RawDecodeWindow {
        DecodeWindow window;
        std::vector<std::tuple<std::string, std::uint16_t, int>> sources;
    };
    std::vector<RawDecodeWindow> DecodeWall();
    // The preset numbers stored on a channel, in order.
    std::vector<std::uint32_t> Presets(std::int32_t channel);
    // The recordings this device keeps.
    CSimRecordings& Recordings() { return *m_recordings; }

    // LAN discovery: what the device announces and the changes made through it.
    struct NetworkIdentity {
        std::string address;
        std::string mask;
        std::uint16_t port = 0;
    };
    NetworkIdentity Network();
    std::string MacAddress() const;
    // False (nothing changed) when the password is not the first user's.
    bool UpdateNetwork(const NetworkIdentity& identity, const std::string& password);
    // False when the device takes no restore code or the code differs.
    bool RestorePassword(const std::string& code);
    // Accounts: logins check the current password, which a password change replaces.
    bool UserPassword(const std::string& user, std::string* password);
    bool SetUserPassword(const std::string& user, const std::string& password);

private:
    struct Session {
        int fd = -1;
        std::string user;
        std::array<std::uint8_t, devlink::kTokenBytes> token{};
        std::mutex sendMutex;
        std::atomic<bool> alive{true};
        std::set<std::uint32_t> alarmIds;
    };
    struct StreamState {
        devlink::AttachKind kind = devlink::AttachKind::LiveStream;
        std::int32_t channel = 0;
        std::uint32_t streamType = 0;
        std::atomic<bool> keyFrameWanted{false};
        // What it sends: the loop, its label, and the loop frame that went out last.
        std::shared_ptr<const VideoLoop> loop;
        QString label;
        std::atomic<std::int64_t> sentFrame{-1};
    };
    struct DecodeChannel {
        std::uint32_t enable = 1;
        std::uint32_t loopEnable = 0;
        std::uint32_t decodeState = 0;
        std::vector<std::uint8_t> source;
        std::vector<std::uint8_t> loopInfo;
    };
    using Result = std::pair<std::uint32_t, std::vector<std::uint8_t>>;

    void HandleConnection(int fd);
    void RunLogin(int fd, const devlink::Frame& hello);
    void RunSession(const std::shared_ptr<Session>& session);
    void RunAttach(int fd, const devlink::Frame& hello);
    void ServeStream(int fd, const std::shared_ptr<Session>& session, devlink::AttachKind kind,
                     std::int32_t channel, std::uint32_t streamType);
    void ServeVoice(int fd, const std::shared_ptr<Session>& session, devlink::AttachKind kind);

    Result HandleCall(Session& session, devlink::Op op, std::int32_t channel, std::uint32_t arg,
                      std::uint32_t outSize, const std::vector<std::uint8_t>& input);
    Result GetConfig(std::uint32_t command, std::int32_t channel, std::uint32_t outSize);
    Result SetConfig(std::uint32_t command, std::int32_t channel,
                     const std::vector<std::uint8_t>& input);
    Result GetAbility(std::uint32_t type, std::uint32_t outSize);
    // The name of a picture size code ("CIF", "4CIF", ...); in CSimCameraImage.cpp.
    static std::string CaptureSizeName(int code);
    // The frame rates a stream allows for the settings of the request; in CSimCameraImage.cpp.
    Result CompressionLimitAbility(const std::vector<std::uint8_t>& request,
                                   std::uint32_t outSize) const;
    Result Capture(std::int32_t channel, std::uint32_t sizeCode);
    Result WorkState();
    Result Ptz(std::int32_t channel, const std::vector<std::uint8_t>& input);
    // Presets, the pattern and the patrol routes of one channel; under m_mutex.
    struct PtzStore {
        std::set<std::uint32_t> presets;
        bool patternRecording = false;
        bool patternRunning = false;
        int runningRoute = 0;
        std::array<std::array<DLK_CRUISE_POINT, 32>, 16> routes{};
    };
    PtzStore& PtzStoreOf(std::int32_t channel);
    std::uint32_t PresetCommand(std::int32_t channel, std::uint32_t command, std::uint32_t preset);
    std::uint32_t TrackCommand(std::int32_t channel, std::uint32_t command);
    std::uint32_t CruiseCommand(std::int32_t channel, std::uint32_t command, std::uint32_t route,
                                std::uint32_t point, std::uint32_t value);
    void RecordPtz(const std::string& user, std::int32_t channel,
                   const std::vector<std::uint8_t>& input, std::uint32_t error);
    Result Matrix(devlink::MatrixOp op, std::int32_t channel,
                  const std::vector<std::uint8_t>& input);

    std::vector<std::uint8_t> DefaultRecord(const CommandRow& row, std::int32_t channel);
    // The start values of the remote-configuration records; in CSimDeviceConfig.cpp.
    // A camera network (6012) or password (6008) change, passed on to the IP camera
    // behind a channel: its entry of the IP-channel record follows.
    std::uint32_t ApplyCameraChange(std::uint32_t command, std::int32_t channel,
                                    const std::vector<std::uint8_t>& input);
    void FillConfigRecord(std::uint32_t command, std::int32_t channel,
                          std::vector<std::uint8_t>* record);
    // The channels an event source records (CSimRecordings::EventLinks).
    std::vector<std::int32_t> EventLinks(std::uint16_t majorType, std::int32_t source);
    // Accounts, disks and network ports; in CSimDeviceNetwork.cpp.
    Result SetSingleUserPassword(const Session& session, const std::vector<std::uint8_t>& input);
    Result FlowSample(std::int32_t portIndex);
    // The stored table with the accounts' current passwords (their names and
    // passwords alone while nothing was stored).
    std::vector<std::uint8_t> UserTable(std::vector<std::uint8_t> stored);
    void SetUserTable(const std::vector<std::uint8_t>& table);
    void FillHardwareRecord(std::uint32_t command, std::vector<std::uint8_t>* record) const;
    std::vector<std::uint8_t> DecoderAbility(std::uint32_t type) const;
    const Divisions& DivisionsOf(const std::vector<Divisions>& perOutput, int index) const;
    // Whether an ability record describes the decoder's outputs (type codes 27, 28, 29, 201).
    bool DescribesOutputs() const;
    // The window counts and resolution indices the output with that number offers, as
    // the client reads them from the ability record; false for an output it has not.
    bool DecoderOutput(std::int32_t number, Divisions* divisions,
                       std::vector<int>* resolutions) const;
    std::uint32_t CheckDisplayConfig(const CommandRow& row, std::int32_t output,
                                     const std::vector<std::uint8_t>& input);
    bool CheckFault(const std::string& key, std::uint32_t* error);
    // The fault and stall key of a call.
    static std::string CallKey(devlink::Op op, std::uint32_t arg);
    void WaitWhileStalled(const std::string& key, const Session& session);
    // Upkeep: disk formats, firmware upgrades, configuration files; in CSimMaintenance.cpp.
    static bool IsMaintenance(devlink::Op op);
    Result Maintenance(devlink::Op op, std::int32_t channel, std::uint32_t arg,
                       const std::vector<std::uint8_t>& input);
    Result StartFormat(std::int32_t disk);
    Result FormatProgress(std::uint32_t id);
    Result StartUpgrade(const std::vector<std::uint8_t>& image);
    Result UpgradeState(std::uint32_t id);
    Result ExportConfig();
    Result ImportConfig(const std::vector<std::uint8_t>& file);
    // Copies to a backup disk of the device; in CSimBackup.cpp.
    static bool IsBackup(devlink::Op op);
    Result Backup(devlink::Op op, std::uint32_t arg, const std::vector<std::uint8_t>& input);
    Result StartBackup(devlink::BackupKind kind, const std::vector<std::uint8_t>& input);
    // The settings dialogs' own calls: the e-mail test and uploads; in CSimSettings.cpp.
    static bool IsSettingsTask(devlink::Op op);
    // Start values of the network-service records (NTP, DDNS, e-mail, ...).
    static void FillServiceRecord(std::uint32_t command, std::vector<std::uint8_t>* record);
    Result SettingsTask(devlink::Op op, std::uint32_t arg, const std::vector<std::uint8_t>& input);
    // Long configurations (an access camera's information); in CSimLongConfig.cpp.
    static bool IsLongConfig(devlink::Op op);
    Result LongConfig(devlink::Op op, std::int32_t channel, std::uint32_t arg,
                      const std::vector<std::uint8_t>& input);
    // Start values of the wireless and daylight-saving records, the WPS connection request
    // and the new WPS PIN; in CSimWireless.cpp.
    static constexpr std::uint32_t kWpsConnectCommand = 3220;
    static constexpr std::uint32_t kNewWpsPinCommand = 3223;
    static void FillWirelessRecord(std::uint32_t command, std::vector<std::uint8_t>* record);
    // Start values of a camera's image block; in CSimCameraImage.cpp.
    static void FillCameraImageRecord(std::uint32_t command, std::vector<std::uint8_t>* record);
    // The video-effect modes of the channels; in CSimVideoEffect.cpp.
    static void FillVideoEffectModeRecord(std::uint32_t command,
                                          std::vector<std::uint8_t>* record);
    bool ModeValues(std::int32_t channel, std::uint32_t mode, EffectValues* values);
    std::uint32_t CurrentEffectMode(std::int32_t channel);
    void ShowModeValues(std::int32_t channel, std::vector<std::uint8_t>* block);
    void TakeModeBlock(std::int32_t channel, const std::vector<std::uint8_t>& block);
    Result ModeVideoEffect(const std::vector<std::uint8_t>& input, std::uint32_t outSize);
    Result SingleVideoEffect(const std::vector<std::uint8_t>& input);
    static bool IsWirelessControl(std::uint32_t command);
    Result WirelessControl(std::uint32_t command, const std::vector<std::uint8_t>& input);
    // A formatted disk is empty: the disk record and the work state show it free.
    void ApplyFormats(std::uint32_t command, std::vector<std::uint8_t>* record);
    bool IsVideoChannel(std::int32_t channel) const;
    bool IsIpChannel(std::int32_t channel) const;
    bool IsIpChannelOnline(std::int32_t channel);
    const ChannelSpec* ChannelOf(std::int32_t channel) const;
    // The name, date, text overlays and privacy zones the client stored for a channel, in
    // pixels of a picture of this size; none until the client wrote one of those records.
    streamformat::PictureMarks ChannelMarks(std::int32_t channel, int width, int height);
    bool IsChannelValid(CommandScope scope, std::int32_t channel) const;
    std::shared_ptr<Session> FindSession(const std::uint8_t* token);

    DeviceSpec m_spec;
    CVideoLibrary* m_pVideo = nullptr;
    CConfigStore m_store;
    CTcpServer m_server;
    std::string m_address;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_stalled{false};
    std::atomic<double> m_slowFactor{1.0};
    std::atomic<std::uint64_t> m_broadcastBytes{0};
    std::atomic<std::uint64_t> m_talkBytes{0};
    // Serialises the control side's restarts with each other and with Stop().
    std::mutex m_controlMutex;
    std::thread m_restartThread;
    bool m_restarting = false;
    std::chrono::steady_clock::time_point m_restartUntil;
    bool m_networkChanged = false;  // under m_mutex, with m_network
    NetworkIdentity m_network;

    std::mutex m_mutex;
    std::array<std::uint8_t, 96> m_alarmOutStates{}; // 1 open, by output number
    std::vector<std::shared_ptr<Session>> m_sessions;
    std::vector<std::shared_ptr<StreamState>> m_streams;
    std::set<int> m_voiceFds;
    bool m_talkRunning = false;
    int m_broadcastMembers = 0;
    std::uint32_t m_nextAlarmId = 1;
    std::int64_t m_clockOffsetMs = 0;
    std::atomic<bool> m_bNtsc{false}; // the video-output record reports NTSC
    // Counts writes of the records a channel's marks come from; live streams then look again.
    std::atomic<std::uint32_t> m_marksWrites{0};
    std::map<std::string, std::pair<std::uint32_t, int>> m_faults;
    std::map<std::int32_t, DecodeChannel> m_decodeChannels;
    std::set<std::int32_t> m_offlineIpChannels;
    std::map<std::string, int> m_counters;
    // The last record of each remote-control command (arm, disarm, study), by command.
    std::map<std::uint32_t, std::vector<std::uint8_t>> m_remoteControls;
    // Each channel's values per video-effect mode, as the camera keeps them.
    std::map<std::pair<std::int32_t, std::uint32_t>, EffectValues> m_modeEffects;
    std::map<std::uint32_t, QByteArray> m_abilityOverrides;
    // Copies to a backup disk by id, with their start; the last request and its kind.
    std::map<std::uint32_t, std::chrono::steady_clock::time_point> m_backups;
    std::uint32_t m_nextBackupId = 1;
    std::uint32_t m_lastBackupKind = 0;
    std::vector<std::uint8_t> m_lastBackupRequest;
    std::vector<PtzCommand> m_ptzCommands;
    std::map<std::int32_t, PtzStore> m_ptzStores;
    std::set<std::string> m_stalledKeys;
    // A format or an upgrade in progress, by the id the client holds; under m_mutex.
    struct Job {
        bool upgrade = false;
        std::int32_t disk = 0;
        std::chrono::steady_clock::time_point start;
        std::uint32_t endState = 1;   // the state it ends in: done, or a refusal
        int failAtPercent = -1;       // an abnormal end at this point; -1 none
    };
    std::map<std::uint32_t, Job> m_jobs;
    std::uint32_t m_nextJobId = 1;
    std::set<std::int32_t> m_formattedDisks;
    // An e-mail test or an upload, by the id the client holds; under m_mutex.
    struct SettingsJob {
        bool upload = false;
        std::chrono::steady_clock::time_point start;
        std::uint32_t endState = 0;  // the state it ends in
        int failAtPercent = -1;      // an upload that breaks off here; -1 none
        std::uint16_t fileKind = 0;  // an upload's file kind
        std::size_t fileBytes = 0;
    };
    std::map<std::uint32_t, SettingsJob> m_settingsJobs;
    std::uint32_t m_nextSettingsJobId = 1;
    // A long configuration by the id the client holds; under m_mutex.
    struct LongConfigJob {
        std::int32_t channel = 0;
        std::vector<std::uint8_t> record;
        std::chrono::steady_clock::time_point start;
        std::uint32_t endState = 1; // the state it ends in
        bool ended = false;
    };
    std::map<std::uint32_t, LongConfigJob> m_longConfigs;
    std::uint32_t m_nextLongConfigId = 1;
    std::unique_ptr<CSimRecordings> m_recordings; // owned
    std::unique_ptr<CSimRaid> m_pRaid; // owned; null without a RAID adapter
};

} // namespace devsim
