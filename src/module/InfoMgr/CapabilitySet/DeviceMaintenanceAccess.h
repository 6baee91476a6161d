#pragma once

#include <cstdint>
#include <string>

namespace Vantic {

// A device's upkeep for the remote-configuration screens, with no device library record
// in sight: disk formatting, firmware upgrade, configuration files and the network flow
// test. Each call blocks on the device; the screens make them off the GUI thread.
class CDeviceMaintenanceAccess
{
public:
    enum FormatStatus { FormatRunning = 0, FormatDone = 1, FormatAbnormal = 2 };
    enum UpgradeState {
        UpgradeFailedToAsk = -1,
        UpgradeSucceeded = 1,
        Upgrading = 2,
        UpgradeFailed = 3,
        UpgradeNetworkBroken = 4,
        UpgradeLanguageMismatch = 5,
    };

    // A format handle, or -1 (LastError says why).
    static int FormatDisk(int userID, int diskNumber);
    // False when the device could not be asked.
    static bool FormatProgress(int formatHandle, int* currentDisk, int* percent, int* status);
    static void CloseFormat(int formatHandle);

    // An upgrade handle, or -1. The file is sent with the start.
    static int Upgrade(int userID, const std::string& path);
    static int UpgradeStateOf(int upgradeHandle);
    // Percent done, or -1.
    static int UpgradeProgress(int upgradeHandle);
    static void CloseUpgrade(int upgradeHandle);

    // The device's configuration into a local file, and a local file into the device.
    static bool ExportConfigFile(int userID, const std::string& path);
    static bool ImportConfigFile(int userID, const std::string& path);

    // The card index of a bonded pair of network ports.
    static constexpr int kBondedCard = INT32_MIN;
    // Called on the library's thread with each sample until the test is stopped.
    using FlowCallback = void (*)(std::uint32_t sendKbps, std::uint32_t receiveKbps, void* user);
    // A test handle, or -1 when the device has no such port.
    static int StartFlowTest(int userID, int cardIndex, std::uint32_t intervalTenths,
                             FlowCallback callback, void* user);
    // After it returns no further sample of the test arrives.
    static void StopFlowTest(int testHandle);

    static std::uint32_t LastError();
};

} // namespace Vantic
