#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// The configuration records of a device's remote configuration, by name. Each is read and
// written whole; the number argument is the input, output, channel or entry where the
// record is one of many.
enum class DeviceRecord
{
    DeviceParameters,   // 180
    IPParametersV40,    // 50792
    IPParametersV31,    // 10660
    Users,              // 25348
    Scale,              // 20
    SyncIPC,            // 12
    MenuOutputMode,     // 68
    IPCProtocolList,    // 1016, read only
    CustomProtocols,    // 16 x 812, entry n under number n + 1; a write stops at a refusal
    Network,            // 1956
    Bonding,            // 1000
    MultiNetwork,       // 3848
    DDNS,               // 1900
    NTP,                // 80
    Email,              // 564
    Rtsp,               // 60
    Wifi,               // 296
    WifiWorkMode,       // 8
    WPS,                // 36
    WPSPinCode,         // 44, read only
    Ftp,                // 108
    SecondFtp,          // 108
    Snmp,               // 320
    UPnP,               // 360
    UPnPNatState,       // 3992, read only
    DST,                // 68
    PoENetwork,         // 272
    AuxAlarm,           // 15332
    NetDisks,           // 5508
    Disks,              // 4760
    DiskGroups,         // 1224
    DrawFrame,          // 68
    PortUsage,          // 148
    RaidSwitch,         // 40
    RaidAdapterInfo,    // 48, read only
    DiskQuota,          // 160, number = channel
    WorkState,          // 57760, read only
    Exceptions,         // 3204
    RS232,              // 492
    ZeroChannel,        // 48
    ZeroSequence,       // 288
    AtmFrameFormat,     // 2084
    AtmProtocols,       // 36920, read only
    ResourceUsage,      // 52, read only
    HolidayTable,       // 2340
    ChannelNic,         // 132; number = channel (the adding method of an IP channel)
    IPCNetwork,         // 276, write; number = IP channel index + 33
    IPCPassword,        // 68, write; number = IP channel index + 33
    AlarmInput,         // 1020, write; number = input
    AlarmInputHoliday,  // 276, write; number = input
    AlarmOutput,        // 280, write; number = output
    AlarmOutputHoliday, // 276, write; number = output
};

// Size in bytes of a record.
std::size_t DeviceRecordBytes(DeviceRecord record);

// Every alarm input or output that exists: its block (empty where it does not), its holiday
// block and the table of the IP devices' inputs or outputs.
struct AlarmPortBlocks
{
    std::vector<std::vector<std::uint8_t>> ports;
    std::vector<std::vector<std::uint8_t>> holidays;
    std::vector<std::uint8_t> ipTable;
};

// The device configuration the remote-configuration screens read and write, with no device
// library record in sight: every record is bytes of its fixed size. Results are those of
// the configuration access (0 success; -1 failure; where the access keeps the library's
// error number, that number, 23 meaning the device does not support the record). The
// buffer is left as it was when a read fails.
class CDeviceConfigAccess
{
public:
    static int Read(int userID, DeviceRecord record, int number, std::uint8_t* data,
                    std::size_t sizeBytes);
    static int Write(int userID, DeviceRecord record, int number, const std::uint8_t* data,
                     std::size_t sizeBytes);
    template <std::size_t N>
    static int Read(int userID, DeviceRecord record, int number, ConfigBlock<N>& block)
    {
        return Read(userID, record, number, block.data(), N);
    }
    template <std::size_t N>
    static int Write(int userID, DeviceRecord record, int number, const ConfigBlock<N>& block)
    {
        return Write(userID, record, number, block.data(), N);
    }

    // Alarm inputs (160 of 1020 bytes, the 2564-byte table) and outputs (96 of 280, 1284).
    static int ReadAlarmInputs(int userID, AlarmPortBlocks& out);
    static int ReadAlarmOutputs(int userID, AlarmPortBlocks& out);
    // Whether any holiday of the device's holiday table is switched on.
    static bool HasHolidayEnabled(int userID);
    // The network-disk command as a probe: true when the device answers it.
    static bool ProbeNetDisks(int userID);

    // One-shot actions; 0 success, -1 failure.
    static int DeleteInvalidDisks(int userID, const ConfigBlock<40>& record);
    static int SendWPSConnect(int userID, const ConfigBlock<80>& record);
    // 1 accepted, 0 refused, -1 for a negative login.
    static int Reboot(int userID);
    static int RestoreFactorySettings(int userID);

    // The device library's last error number of this thread.
    static std::uint32_t LastError();
};

} // namespace Vantic
