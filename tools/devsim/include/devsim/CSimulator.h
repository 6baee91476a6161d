// The device simulator: the devices of a site file on loopback ports, the IP server
// (resolver), the relay for tunnels, the stream-media servers' configuration side and the
// control port. Runs inside tests (ephemeral ports) and as the program vantic-devsim.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace devsim {

class CSimDevice;
class CTcpServer;
class CVideoLibrary;
class CSmsServer;
class CDiscoveryResponder;
struct SiteSpec;

// What a device announces to LAN discovery, as changed through it.
struct DiscoveredAs {
    std::string macAddress;
    std::string address;
    std::string mask;
    std::uint16_t port = 0;
};

// A PTZ command as a simulated device received it, in order of arrival.
struct PtzCommand {
    std::string user;                // the account of the login that sent it
    std::uint32_t kind = 0;          // devlink::PtzKind
    std::int32_t channel = 0;
    std::uint32_t command = 0;
    std::uint32_t a = 0;             // stop, preset number or route (by kind)
    std::uint32_t b = 0;             // speed or point
    std::uint32_t c = 0;             // cruise value
    std::vector<std::uint8_t> extra; // the rectangle of a 3D zoom
    std::uint32_t error = 0;         // the answer, 0 when accepted
};

// One window of a decoder output as the simulated decoder shows it: the decode channel
// the client joined to it and what that channel decodes (CSimDecodeWall.cpp).
struct DecodeWindow {
    std::int32_t output = 0;
    int window = 0;
    int decodeChannel = 0;
    std::string state = "idle";    // "idle", "dynamic" or "cyclic"
    bool paused = false;           // a cyclic list whose cycling is switched off
    int dwellSeconds = 0;
    // What it decodes, as "device/channel" (the site's device name when the source is one
    // of the simulator's devices, else "address:port"); a cyclic window lists its loop.
    std::vector<std::string> cameras;
    // The camera of the list on screen now: a running cycle moves on every dwell time.
    int showing = 0;
};

enum class PortMode {
    FromSite,   // the ports the site file names
    Ephemeral,  // any free loopback ports (tests)
};

struct SimulatorOptions {
    QString siteFile;          // or siteJson
    QByteArray siteJson;
    QString stateFolder;       // set records and the video cache; empty: in memory
    QString videoCacheFolder;  // empty: <stateFolder>/video
    PortMode portMode = PortMode::FromSite;
    std::string address = "127.0.0.1";
    bool prepareVideo = true;  // encode every channel's loops in the background at start
};

class CSimulator
{
public:
    CSimulator();
    ~CSimulator();
    CSimulator(const CSimulator&) = delete;
    CSimulator& operator=(const CSimulator&) = delete;

    // False with *error set when the site is invalid or a port cannot be bound.
    bool Start(const SimulatorOptions& options, QString* error);
    void Stop();

    const std::string& Address() const;
    // Port of a device by name or serial; 0 when unknown.
    std::uint16_t DevicePort(const QString& device) const;
    std::uint16_t ResolverPort() const;
    std::uint16_t RelayPort() const;
    std::uint16_t ControlPort() const;
    // The UDP port on which the devices answer LAN discovery.
    std::uint16_t DiscoveryPort() const;
    // False when the device is unknown.
    bool DiscoveryIdentity(const QString& device, DiscoveredAs* identity) const;
    // A user's current password on a device; false when either is unknown.
    bool UserPassword(const QString& device, const std::string& user,
                      std::string* password) const;
    // The configuration port of a stream-media server by name; 0 when unknown.
    std::uint16_t StreamServerPort(const QString& name) const;
    QString StreamServerAddress(const QString& name) const;
    // The RTSP port of a stream-media server by name (its listen port); 0 when unknown.
    std::uint16_t StreamServerRtspPort(const QString& name) const;
    // Device connections a stream-media server holds for its clients.
    int StreamServerRelayCount(const QString& name) const;
    // Leaves the configuration requests of a stream-media server unanswered until released;
    // false when the server is unknown.
    bool SetStreamServerStalled(const QString& name, bool stalled);
    // Refuses the next count port settings sent to a stream-media server with error.
    bool SetStreamServerConfigFault(const QString& name, std::uint32_t error, int count);

    // Control operations; false when the device is unknown.
    // An alarm of the 0x1100 / 0x4000 kind with a type, input and channel indexes in alarm.
    bool TriggerAlarm(const QString& device, std::int32_t command, std::uint32_t type,
                      std::uint32_t input, const std::vector<int>& channelIndexes,
                      int* reached = nullptr);
    // Any alarm record as given, with an optional picture.
    bool TriggerRawAlarm(const QString& device, std::int32_t command,
                         const std::vector<std::uint8_t>& record,
                         const std::vector<std::uint8_t>& picture, int* reached = nullptr);
    // A video-analysis rule alarm (0x1102) of a channel, with a picture (none when empty).
    bool TriggerRuleAlarm(const QString& device, std::uint32_t ruleEvent, std::uint8_t channel,
                          const std::vector<std::uint8_t>& picture, int* reached = nullptr);
    // An auxiliary alarm (0x2820): kind 0 unknown, 1 PIR, 2 wireless, 3 call help.
    bool TriggerAuxAlarm(const QString& device, std::uint32_t channel, std::uint8_t kind,
                         int* reached = nullptr);
    // Runs the site file's alarm script now, step after step; the logins reached.
    int RunAlarmScript();
    // A small JPEG picture, as rule alarms carry.
    static std::vector<std::uint8_t> SampleAlarmPicture();
    bool DropLinks(const QString& device);
    bool DropVoice(const QString& device);
    bool SetStalled(const QString& device, bool stalled);
    // Leaves every call of one kind unanswered until released: a fault key such as
    // "get:1062", "set:1101", "reboot", "format", "upgrade", "find" or "configfile".
    bool SetCommandStalled(const QString& device, const std::string& key, bool stalled);
    bool SetStreamSlowFactor(const QString& device, double factor);
    // Makes (or reads from the cache) the video of the device's channels (or of one channel
    // number) now, on the caller's thread, so that its first stream or playback starts at
    // once; false when the device is unknown.
    bool PrepareVideo(const QString& device, int channelNo = -1);
    bool Restart(const QString& device, int downMs);
    bool SetFault(const QString& device, const std::string& key, std::uint32_t error,
                  int count);
    bool ClearFaults(const QString& device);
    bool SetIpChannelOnline(const QString& device, std::int32_t channel, bool online);
    // The device's video output standard as its video-output record (1028) reports it.
    bool SetVideoStandardNtsc(const QString& device, bool ntsc);
    // The device answers an ability type with this document from now on; an empty one
    // gives the site file's back.
    bool SetAbility(const QString& device, std::uint32_t type, const QByteArray& document);
    // A disk of the device's RAID adapter stops working (its array degrades).
    bool FailRaidDisk(const QString& device, int disk);
    std::uint64_t BroadcastBytes(const QString& device) const;
    // Formats and upgrades the device started that nobody closed yet; -1 when unknown.
    int OpenMaintenanceJobs(const QString& device) const;
    // How often the device saw a request, by its key in Status() ("set:1101", "held:capture");
    // -1 for an unknown device.
    int Calls(const QString& device, const QString& key) const;
    // The device's requests of every key counted() takes ("held:<key>" entries are the
    // calls a stall holds); -1 for an unknown device.
    int CallsWhere(const QString& device,
                   const std::function<bool(const QString& key)>& counted) const;
    // Its writes: every "set:<command>" (over all channels), and with reboots its reboots.
    enum class Reboots { Left, Counted };
    int Writes(const QString& device, Reboots reboots = Reboots::Left) const;
    // The PTZ commands the device received (the latest 1000); empty for an unknown device.
    std::vector<PtzCommand> PtzCommands(const QString& device) const;
    // The preset numbers stored on a channel of the device, in order.
    std::vector<std::uint32_t> PtzPresets(const QString& device, std::int32_t channel) const;
    // The windows of every output whose display the client programmed, output by output;
    // empty for an unknown device or one that is no decoder.
    std::vector<DecodeWindow> DecodeWall(const QString& device) const;
    // The composed picture of one output: its windows in their grid, each labelled with
    // what it decodes; a null image for an output the client did not program.
    QImage DecodeWallPicture(const QString& device, std::int32_t output) const;
    QJsonObject Status() const;
    // Runs one control request (the JSON the control port takes) and gives the answer.
    QJsonObject Control(const QJsonObject& request);

private:
    CSimDevice* Find(const QString& device) const;
    // The "decodewall" control answer: the windows, and with an output number its
    // composed picture as base64 PNG.
    QJsonObject DecodeWallReply(const QString& device, int pictureOutput) const;
    // "device/channel" for a decode source.
    std::string SourceName(const std::string& address, std::uint16_t port, int channel) const;
    void HandleResolve(int fd);
    void HandleRelay(int fd);
    void HandleControl(int fd);
    // The alarm control request (and alarm script step); in CSimAlarms.cpp.
    bool TriggerAlarmRequest(const QJsonObject& request, int* reached);
    bool LoadAlarmScript(const SimulatorOptions& options, QString* error);
    // In CSimDiscovery.cpp.
    bool StartDiscovery(bool ephemeral, QString* error);
    void StopAlarmScript();

    std::unique_ptr<SiteSpec> m_pSite;
    std::unique_ptr<CVideoLibrary> m_pVideo;
    std::vector<std::unique_ptr<CSimDevice>> m_devices;
    std::vector<std::unique_ptr<CSmsServer>> m_smsServers;
    std::unique_ptr<CTcpServer> m_pResolver;
    std::unique_ptr<CTcpServer> m_pRelay;
    std::unique_ptr<CTcpServer> m_pControl;
    std::unique_ptr<CDiscoveryResponder> m_pDiscovery;
    std::string m_address;
    std::atomic<bool> m_prepareStop{false};
    std::thread m_prepareThread;
    std::vector<QJsonObject> m_alarmScript;
    int m_alarmScriptStartMs = -1;
    std::atomic<bool> m_scriptStop{false};
    std::thread m_scriptThread;
};

} // namespace devsim
