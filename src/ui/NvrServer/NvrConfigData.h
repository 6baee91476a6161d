#pragma once

#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"
#include "ui/Public/Schedule/ScheduleTypes.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/NvrConfigAccess.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vantic {

// The pages of the NVR configuration dialog, in the order of its page list.
enum NvrConfigPage
{
    NVR_PAGE_STATUS = 0,
    NVR_PAGE_GENERAL,
    NVR_PAGE_CHANNELS,
    NVR_PAGE_SCHEDULE,
    NVR_PAGE_NETWORK,
    NVR_PAGE_USER,
    NVR_PAGE_HDD,
    NVR_PAGE_EXCEPTION,
    NVR_PAGE_FILES,
    NVR_PAGE_LOG,
    NVR_PAGE_COUNT
};

// The result of the last write of each item (0 success). A slot keeps its value until its
// block is written again, so an item that failed stays in later reports until it succeeds.
struct tagNvrWriteResults
{
    int general = 0;
    int channels = 0;
    int network = 0;
    int ntp = 0;
    int ddns = 0;
    int user = 0;
    int exception = 0;
    int schedule = 0;
};

// What the NVR configuration dialog holds of its NVR: the working copy and the copy the NVR
// held at the last read or successful write of every block. A plain value: reads and saves
// run on a copy off the GUI thread, whose result the dialog takes back.
struct tagNvrConfigData
{
    tagNvrConfigData();

    CBlockPair<CNvrConfigAccess::kDeviceBytes> deviceParams;
    CBlockPair<IPParams::kBytes> ipParams;
    CBlockPair<NetRecord::kBytes> net;
    CBlockPair<1900> ddns;
    CBlockPair<80> ntp;
    // DNS servers and the alarm host as the advanced-settings dialog edits them; folded
    // into the network block on every collect.
    ConfigBlock<NetAdvance::kBytes> netAdvance{};
    CBlockPair<UserTable::kBytes> users;
    ConfigBlock<DiskTable::kBytes> disks{};
    bool disksRead = false;
    CBlockPair<ExceptionTable::kBytes> exceptions;
    std::vector<CBlockPair<CNvrConfigAccess::kScheduleBytes>> schedules; // channel 1-64

    // Why each page's own record could not be read, by page (0: it answered; kReadRefused
    // when the NVR named no reason). A page whose read failed holds nothing to save.
    static constexpr std::uint32_t kReadRefused = 0xFFFFFFFFu;
    std::array<std::uint32_t, NVR_PAGE_COUNT> pageReadErrors{};

    tagNvrWriteResults results;
    bool rebootNeeded = false; // a written setting takes effect after a reboot
    bool channelsWritten = false; // the last save wrote the IP channels and the NVR took them

    std::uint16_t TypeCode() const;
};

// A client camera as the IP-channel entries are matched against it.
struct tagNvrCamera
{
    int channelNo = -1;
    int channelType = 0;     // 2: a zero channel
    std::string address;     // the device's address or domain name
    std::uint16_t port = 0;
    std::string serial;      // the device's identifier
    int loginType = 0;       // 0 address, 1 domain, 2 IP server, 3 DDNS
};

// A client camera as the add-channels dialog turns it into an IP-channel entry.
struct tagNvrNewCamera
{
    int channelNo = 0;
    std::string deviceName;     // in the client's text codec
    std::string address;
    std::string userName;
    std::string password;       // goes into the block only; never logged
    std::uint16_t port = 0;
    std::string serial;
    std::string ipServerAddress;
    int loginType = 0;
    int streamType = 0;
    int protocol = 0;
    // Through a stream-media server: its key (-1 none), and whether it still exists.
    int smsLsh = -1;
    bool smsFound = false;
    std::string smsAddress;
    std::uint16_t smsPort = 0;
    int smsProtocol = 0;
};

// Who matches cameras to IP-channel entries; the rules differ a little.
enum class NvrCameraMatch
{
    Information, // the groups of the selected channel
    Link,        // the channels bound to the NVR on save
    AddFilter,   // the cameras the add dialog offers
};

// Which pages were read and answered, by page.
using NvrPagesRead = std::array<bool, NVR_PAGE_COUNT>;

// One failure of the value check: the message (translated), the page to show and the field.
enum class NvrField
{
    None,
    DeviceNumber,
    IPAddress,
    Port,
    Mask,
    Gateway,
};
struct tagNvrCheck
{
    NvrField field = NvrField::None;
    QString message;
    bool Passed() const { return field == NvrField::None; }
};

// The texts of the General and Network pages the check looks at, as typed.
struct tagNvrValueTexts
{
    bool generalRead = false;
    QString deviceNumber;
    bool networkRead = false;
    QString address;
    QString port;
    QString mask;
    QString gateway;
};

// The reads, writes, compares and checks of the NVR configuration, with no widget in sight.
// Reads and writes block on the NVR: the dialog runs them on the device-call runner.
class CNvrConfigLogic
{
public:
    // The device parameters and the IP channels; false when the device parameters cannot
    // be read (the dialog is not shown then).
    static bool ReadOpening(int userID, tagNvrConfigData& data);
    // The IP channels again, for a Channels page whose opening read failed.
    static void ReadChannels(int userID, tagNvrConfigData& data);
    // Network, DDNS and NTP, and the advanced settings taken out of the network block.
    static void ReadNetwork(int userID, tagNvrConfigData& data);
    static void ReadUsers(int userID, tagNvrConfigData& data);
    static void ReadDisks(int userID, tagNvrConfigData& data);
    static void ReadExceptions(int userID, tagNvrConfigData& data);
    // The 64 record schedules (channel n into record n - 1).
    static void ReadSchedules(int userID, tagNvrConfigData& data);

    // The advanced settings back into the network block.
    static void FoldAdvance(tagNvrConfigData& data);

    // Writes, page by page in the dialog's order, the blocks of the read pages whose
    // working copy differs from the last-read copy (never a block whose read failed).
    static void Save(int userID, tagNvrConfigData& data, const NvrPagesRead& read);
    static void SaveGeneral(int userID, tagNvrConfigData& data);
    static void SaveNetwork(int userID, tagNvrConfigData& data);
    // A changed binding (address or MAC) of a listed user takes effect after a reboot.
    static void SaveUsers(int userID, tagNvrConfigData& data);
    static void SaveExceptions(int userID, tagNvrConfigData& data);
    // Writes the IP channels when they changed; channelsWritten tells whether it did.
    static void SaveChannels(int userID, tagNvrConfigData& data);
    // Every schedule of an IP channel in use is written (recording on), changed or not;
    // the Schedule slot reports whether any failed.
    static void SaveSchedules(int userID, tagNvrConfigData& data);

    // Whether any block a close would save differs from what the NVR holds.
    static bool AnyChanged(const tagNvrConfigData& data);
    // The failed items of the last writes, in report order ("General Network ").
    static QString FailedItems(const tagNvrWriteResults& results);

    static tagNvrCheck CheckValues(const tagNvrValueTexts& texts);

    // The level text of a user entry; afterAdd: the entry was just added.
    static QString LevelText(int entry, std::uint8_t level, bool afterAdd = false);
    static bool IsAdministrator(int entry, std::uint8_t level);
    // Frees an entry (its address reads "0.0.0.0").
    static void DeleteUser(tagNvrConfigData& data, int entry);

    // The audio-warning (bit 1) and upload-to-center (bit 2) actions of an exception type;
    // storing them keeps every other bit of the type's mask.
    static bool ExceptionAudio(const tagNvrConfigData& data, int type);
    static bool ExceptionUpload(const tagNvrConfigData& data, int type);
    static void StoreExceptionAction(tagNvrConfigData& data, int type, bool audio, bool upload);

    // IP channels on the Channels page: the first entry it lists (start channel - 1, not
    // below 0), whether an entry is listed, how many count against the 64, and deleting one
    // (a direct entry frees its device record when no other direct entry uses it).
    static int FirstListedEntry(const tagNvrConfigData& data);
    static bool IsIPChannelListed(const tagNvrConfigData& data, int entry);
    static int UsedIPChannels(const tagNvrConfigData& data);
    static void DeleteIPChannel(tagNvrConfigData& data, int entry);
    static bool MatchesCamera(const tagNvrConfigData& data, int entry, const tagNvrCamera& camera,
                              NvrCameraMatch use);
    // Turns a camera into the first free entry from the first listed one on (a direct
    // camera reuses or fills an IP-device record); the entry's index, or -1 when the
    // camera is left out (no free entry or record, already there, server gone, an
    // unsupported login type), the block unchanged then.
    static int AddCamera(tagNvrConfigData& data, const tagNvrNewCamera& camera);
    // The entry a camera is recorded through, or -1.
    static int FindCameraEntry(const tagNvrConfigData& data, const tagNvrCamera& camera,
                               NvrCameraMatch use);

    // IP channels: the count the block declares (at most 64) and whether an entry is in use.
    static int IPChannelCount(const tagNvrConfigData& data);
    static bool IsIPChannelInUse(const tagNvrConfigData& data, int entry);
    // The IP channels the camera lists of the Schedule and Files pages offer: the entries in
    // use from the first listed one on, as many as the block declares. An entry's index is
    // its item data; its NVR channel is the index + 1.
    static std::vector<int> OfferedIPEntries(const tagNvrConfigData& data);

    // A record schedule for the editor: a day whose all-day flag is set becomes one
    // 00:00-24:00 segment of its type in the working copy first. Record types map to the
    // editor's 1 (timing), 2 (event) and 3 (the rest).
    static ScheduleMap ScheduleForEditor(tagNvrConfigData& data, int record);
    // The editor's week back into a record: the segments replaced, at most eight a day,
    // the all-day flags cleared; an end of 23:59:59 is stored as 24:00.
    static void StoreSchedule(tagNvrConfigData& data, int record, const ScheduleMap& week);
    // The week's segments (not the flags) of one record copied into another.
    static void CopySchedule(tagNvrConfigData& data, int fromRecord, int toRecord);

    // The minor log types of a major type (code, translated text), "All" (0) first.
    static std::vector<std::pair<int, QString>> LogMinorTypes(int major);

    // The disks the table lists: its count clamped to the 33 entries.
    static int DiskCount(const ConfigBlock<DiskTable::kBytes>& disks);
    static QString DiskStatusText(std::uint32_t status);
    static QString DiskTypeText(std::uint8_t type);
    // The entry (0-32) of a disk number, or -1.
    static int FindDiskIndex(const ConfigBlock<DiskTable::kBytes>& disks, int number);
    // A table read after formatting keeps the working copy's word at offset 20 of each
    // formatted disk.
    static void KeepWordAfterFormat(const ConfigBlock<DiskTable::kBytes>& working,
                                    ConfigBlock<DiskTable::kBytes>& fresh,
                                    const std::vector<int>& numbers);

    // The logged-in user's entry of the working user table (by name), or -1.
    static int UserEntry(const tagNvrConfigData& data, const std::string& userName);
    // False when the logged-in user's entry exists and lacks the remote parameter right.
    static bool MayChangeParameters(const tagNvrConfigData& data, const std::string& userName);
};

} // namespace Vantic
