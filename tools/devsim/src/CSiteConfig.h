// The site file: the devices a simulator plays and the servers beside them (JSON,
// described in tools/devsim/README.md).
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devsim {

enum class DeviceRole { Dvr, Nvr, Ipc, NvrServer, Decoder };

struct UserSpec {
    std::string name;
    std::string password;
};

struct VideoSize {
    int width = 0;
    int height = 0;
};

struct ChannelSpec {
    QString name;
    bool online = true;
    bool audio = false;    // G.711 mu-law beside the video
    VideoSize mainSize;    // 0 x 0: the device's
    VideoSize subSize;
};

// A start value for bytes of one configuration record.
struct RecordPatch {
    std::uint32_t command = 0;
    std::int32_t channel = -1;
    std::uint32_t offset = 0;
    QByteArray bytes;
};

// What a device has recorded: every video channel holds files of fileSeconds from local
// midnight `days` days ago up to now, generated on request (no disk). See README.md.
// A NAS the device records to: a network disk of its configuration (command 1038) and the
// share folder its recordings are in, written under the share root of the host library.
struct NasSpec {
    bool enabled = false;
    std::string host;          // IPv4 address text
    std::string directory;     // "/share" or "/share/sub"
    int disk = 8;              // 8-11: the disk number recordings name
    int unit = 0;              // 0-1
    int dataFolders = 1;       // datadir0 ... datadirN-1
    std::string user;          // the share's account
    std::string password;
};

struct RecordingSpec {
    bool enabled = false;
    int days = 7;
    int fileSeconds = 3600;
    int gapSeconds = 0;        // silence before each file
    int motionEvery = 0;       // every n-th file is a motion recording (type 1); 0 none
    int alarmEvery = 0;        // every n-th file is an alarm recording (type 2); 0 none
    int maxRunEntries = 4000;  // a search run stops after this many entries
    std::uint32_t searchError = 0; // every search fails with this error
    int cutAfterSeconds = 0;   // playback streams stop after this much data; 0 never
    std::string picturePrefix; // put before every stored picture's name
    NasSpec nas;
};

// How long the device's upkeep takes: formatting one disk and installing firmware.
struct MaintenanceSpec {
    int formatSeconds = 3;
    int upgradeSeconds = 4;
    std::uint8_t firmwareLanguage = 1; // a file for another language (not 0) is refused
    int emailTestSeconds = 2;          // until the test mail is out
    int uploadSeconds = 1;             // until an uploaded file is taken in
    int backupSeconds = 4;             // until a copy to a backup disk is done
    int accessCameraMs = 400;          // until an access camera took its new information
};

// A disk the device can copy backups onto (a USB stick, an eSATA disk).
struct BackupDiskSpec {
    std::string name;   // the description, at most 32 bytes
    std::uint32_t freeMB = 0;
};

using Divisions = std::vector<std::uint8_t>; // window counts, in the record's order

struct DecoderSubsystem {
    std::uint8_t kind = 0;   // 0/1 BNC outputs, 2 display outputs
    std::uint8_t decodeChannels = 0;
    std::uint8_t outputs = 0;
    std::vector<int> resolutions{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; // indices 1 to 80
    std::vector<int> interfaces{1, 4};                           // interface masks
    std::vector<Divisions> divisions; // per output; an output without one: the decoder's
};

// A decoder's outputs as its ability records describe them.
struct DecoderSpec {
    std::uint8_t decodeChannels = 0;
    std::uint8_t startDecodeChannel = 1;
    std::uint8_t vga = 0;
    std::uint8_t bnc = 0;
    std::uint8_t hdmi = 0;
    std::uint8_t dvi = 0;
    Divisions divisions{1, 4, 9, 16};  // every output without its own list
    std::vector<Divisions> vgaDivisions;  // per VGA output, at most 12 each
    Divisions bncDivisions;               // shared by the BNC outputs, at most 4
    std::vector<Divisions> hdmiDivisions; // per HDMI output, at most 8 each
    std::vector<Divisions> dviDivisions;  // per DVI output, at most 8 each
    // Resolution indices (0 to 63) the 512 record flags; by default every third one.
    std::vector<int> resolutions{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33};
    std::vector<DecoderSubsystem> subsystems; // multi-interface decoders
};

struct DeviceSpec {
    QString name;
    DeviceRole role = DeviceRole::Dvr;
    std::uint16_t typeCode = 0;
    std::uint8_t shortType = 0;       // byte 51 of the login reply
    std::string serial;
    std::uint16_t port = 0;
    // A loopback address of its own (127.0.0.x), so LAN discovery tells devices apart;
    // empty: the simulator's address.
    std::string address;
    std::uint16_t rtspPort = 554;
    // Reached through the relay only for a limited time (the relay says so).
    bool relayLimited = false;
    std::vector<UserSpec> users;
    std::vector<ChannelSpec> analog;
    std::uint8_t startChannel = 1;
    std::vector<ChannelSpec> ip;
    std::uint8_t ipStartChannel = 33;
    int zeroChannels = 0;
    int alarmIn = 0;
    int alarmOut = 0;
    int ipAlarmIn = 0;
    int ipAlarmOut = 0;
    std::vector<std::uint32_t> disksMB;
    std::vector<std::uint32_t> disksFreeMB;         // one per disk
    QJsonObject raid;  // the RAID adapter (CSimRaid); empty: none
    int networkPorts = 1;
    bool bondedPorts = false;
    std::uint32_t softwareVersion = 0x03020000;
    bool firmwareOffered = false;
    VideoSize mainSize{704, 576};
    VideoSize subSize{352, 288};
    int mainKbps = 0;      // bit rates; 0: what a camera uses for the size
    int subKbps = 0;
    int groupFrames = 0;   // frames from a key frame to the next; 0: a second's worth
    std::map<std::uint32_t, QByteArray> abilities; // type -> document bytes
    std::vector<RecordPatch> patches;
    DecoderSpec decoder;
    std::vector<int> captureSizes{0, 1, 2, 3};       // JPEG size codes it accepts
    RecordingSpec recording;
    MaintenanceSpec maintenance;
    // Recorders have one USB stick unless the site names others ("backupDisks": []).
    std::vector<BackupDiskSpec> backupDisks;
    // What it answers to LAN discovery.
    std::uint32_t discoveryType = 0;  // the type code, or the role's range for decoders
    std::string model;                // the description; the role name when empty
    std::string restoreCode;          // empty: password restores are refused
    std::string factoryPassword;      // the first user's password after a restore
};

// Reads a device's "recording" object; false with *error set on a bad value.
bool ReadRecording(const QJsonObject& object, const QString& device, RecordingSpec* spec,
                   QString* error);

struct StreamServerSpec {
    QString name;
    std::string address = "127.0.0.1";
    std::uint16_t configPort = 11119;
    std::uint16_t listenPort = 554;
    std::uint16_t poolStart = 10000;
    std::uint16_t poolEnd = 10400;
};

struct SiteSpec {
    std::vector<DeviceSpec> devices;
    std::vector<StreamServerSpec> streamServers;
    std::uint16_t resolverPort = 7071;
    std::uint16_t relayPort = 7660;
    std::uint16_t controlPort = 7069;
    std::uint16_t discoveryPort = 7089;  // UDP
    int frameRate = 25;
    int loopSeconds = 4;
};

class CSiteConfig
{
public:
    // Reads a site file; false with *error set when it is not a valid site.
    static bool Load(const QString& path, SiteSpec* site, QString* error);
    static bool Parse(const QByteArray& json, const QString& baseFolder, SiteSpec* site,
                      QString* error);
    static const char* RoleName(DeviceRole role);
};

} // namespace devsim
