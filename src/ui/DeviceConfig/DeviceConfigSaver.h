#pragma once

#include "ui/ConfigPages/PageCalls.h"
#include "ui/DeviceConfig/DeviceConfigData.h"

#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantic {

// The result of each written record (or family of records) of one save: 0 success,
// kUnanswered when the device did not answer it (it may still take effect), otherwise the
// configuration access's failure value. Records that were not written keep 0.
struct tagSaveResults
{
    static constexpr int kUnanswered = ConfigPages::kUnansweredResult;
    // A family's result after one more write of it: a refusal outweighs a write the device
    // did not answer.
    static void Add(int& result, int written)
    {
        if (written != 0 && (result == 0 || result == kUnanswered))
            result = written;
    }
    // The results kept where keep(result) holds, the others 0.
    template <class Keep>
    tagSaveResults Where(Keep keep) const;

    int general = 0;
    int scale = 0;
    int sync = 0;
    int menuOutput = 0;
    int channels = 0;
    int ipcPassword = 0;
    int ipcNet = 0;
    int customProtocols = 0;
    int poe = 0;
    int network = 0;
    int rtsp = 0;
    int ntp = 0;
    int dst = 0;
    int email = 0;
    int ftp = 0;
    int secondFtp = 0;
    int snmp = 0;
    int upnp = 0;
    int drawFrame = 0;
    int ddns = 0;
    int wifi = 0;
    int wps = 0;
    int alarmIn = 0;
    int alarmInHoliday = 0;
    int alarmOut = 0;
    int alarmOutHoliday = 0;
    int auxAlarm = 0;
    int users = 0;
    int hdd = 0;
    int portUsage = 0;
    int storageMode = 0;
    int nfs = 0;
    int hddGroup = 0;
    int quota = 0;
    int exceptions = 0;
    int rs232 = 0;
    int holiday = 0;
    int zero = 0;
    int atm = 0;
};

template <class Keep>
tagSaveResults tagSaveResults::Where(Keep keep) const
{
    static_assert(std::is_standard_layout_v<tagSaveResults>
                      && sizeof(tagSaveResults) % sizeof(int) == 0,
                  "only results");
    constexpr std::size_t kCount = sizeof(tagSaveResults) / sizeof(int);
    std::array<int, kCount> values{};
    std::memcpy(values.data(), static_cast<const void*>(this), sizeof(tagSaveResults));
    for (int& value : values) {
        if (!keep(value))
            value = 0;
    }
    tagSaveResults kept;
    std::memcpy(static_cast<void*>(&kept), values.data(), sizeof(tagSaveResults));
    return kept;
}

// One operation-log entry of a write: its code and its English text (translated in the
// generic context when it is written).
struct tagOperationLogEntry
{
    int code = 0;
    const char* text = "";
};

// What a save did: the results, the reboot decisions, the log entries of the writes that
// succeeded, and what the Channels page reports on its own.
struct tagSaveReport
{
    tagSaveResults results;
    bool rebootNeeded = false;   // a written record takes effect after a reboot
    bool rebooting = false;      // a written record reboots the device by itself
    std::vector<tagOperationLogEntry> logs;
    bool ipcPasswordFailed = false;
    bool ipcNetFailed = false;
    bool ipChannelsFailed = false;
    // Alarm inputs the device accepted with a new name: number, name in the device's text.
    std::vector<std::pair<int, std::string>> renamedInputs;
    int writes = 0; // records sent to the device
    bool unanswered = false; // a write the device did not answer (kUnanswered)
    // The device library's reason for the first write it refused (0: none refused).
    std::uint32_t failureError = 0;
};

// Which pages a save covers (those visited), and whether the device is still known to the
// client (the storage page saves nothing without it).
struct tagSavePlan
{
    std::array<bool, DEVICE_PAGE_COUNT> visited{};
    bool deviceKnown = true;
};

// The parts of the Channels page's own save (its Refresh, the camera dialogs), as its end
// names them.
enum class ChannelSavePart
{
    Passwords, // the cameras' passwords
    Addresses, // the cameras' network settings
    Channels,  // the IP-channel record, the network-card choices, the custom protocols
};

// Writes the changed records of the visited pages, page by page in the dialog's order,
// each record only when its working copy differs from its last-read copy. A successful
// write makes the working copy the last-read copy. The writes block on the device: a save
// runs off the GUI thread on a copy of the data, which then replaces the dialog's.
class CDeviceConfigSaver
{
public:
    // Each page's records are noted under the page by the gate of the work (a survey sends
    // nothing, a call that ended nothing more).
    static tagSaveReport Save(int userID, tagDeviceConfigData& data, const tagSavePlan& plan);

    static void SaveGeneral(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveChannels(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    // The Channels page saved at once and read again (its Refresh, the camera dialogs): a
    // refused IP-channel write keeps the page's edits for the next try instead of reading
    // over them. Its writes are noted by part (ChannelSavePart).
    static void SaveChannelsAndReread(int userID, tagDeviceConfigData& data,
                                      tagSaveReport& report);
    static void SaveNetwork(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveAlarm(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveUsers(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveHDD(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveException(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveHoliday(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveOther(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveZeroChannel(int userID, tagDeviceConfigData& data, tagSaveReport& report);
    static void SaveATM(int userID, tagDeviceConfigData& data, tagSaveReport& report);

    // Whether any record a close would save differs (the close check).
    static bool AnyChanged(const tagDeviceConfigData& data, const tagSavePlan& plan);
};

} // namespace Vantic
