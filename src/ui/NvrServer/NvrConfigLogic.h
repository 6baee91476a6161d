#pragma once

#include "ui/NvrServer/NvrConfigData.h"
#include "ui/RemoteConfigDialogs/ConfigValues.h"

#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>


namespace Vantic {

// ---- Status ----

// What the Status page shows of the device parameters.
struct tagNvrStatus
{
    QString typeName;
    QString channels;
    QString serial;
    QString softwareVersion;
    QString dspVersion;
    QString panelVersion;
    QString hardwareVersion;
};

// ---- General ----

struct tagNvrGeneralValues
{
    QString name;
    QString number; // as typed
    ChoiceCode overwrite;
};

// ---- Network ----

struct tagNvrNetworkValues
{
    ChoiceCode nicType;
    QString address;
    QString mask;
    QString gateway;
    QString port; // as typed
    QString mac;  // shown only
    bool dhcp = false;
};

// ---- User ----

// One account as the User page lists it.
struct tagNvrUserRow
{
    int entry = -1;
    QString name;
    QString level;
    QString address;
    QString mac;
};

// ---- HDD ----

// One disk as the HDD page lists it.
struct tagNvrDiskRow
{
    int number = 0; // as shown, from 1
    QString drive;
    QString capacity;
    QString free;
    QString status;
    QString kind;
};

// ---- Exception ----

// The two actions the page shows of an exception type.
struct tagNvrExceptionAction
{
    bool audio = false;
    bool upload = false;
};

// ---- Schedule and Files ----

// A camera the channel lists of the Schedule and Files pages offer: an analog camera
// (number from 1) or an IP camera (numbered as listed, from 1), and its record (0-63).
struct tagNvrChannelItem
{
    bool ipCamera = false;
    int number = 0;
    int record = 0;
};

// The reads, writes, compares and checks of the NVR configuration and the page mapping:
// what each page shows of its records and what the values the operator edited make of the
// bytes. No widget in sight. The dialog owns the data and keeps one logic over it; reads and
// writes block on the NVR, so they are static and the dialog runs them on a copy of the data
// on the device-call runner.
class CNvrConfigLogic
{
public:
    // data outlives the logic (not owned).
    explicit CNvrConfigLogic(tagNvrConfigData& data) : m_data(data) {}

    tagNvrConfigData& Data() { return m_data; }
    const tagNvrConfigData& Data() const { return m_data; }

    // ---- reads ----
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

    // ---- writes ----
    // Writes, page by page in the dialog's order, the blocks of the read pages whose
    // working copy differs from the last-read copy (never a block whose read failed); the
    // results, the reboot and the written channels land in data.
    // Each write is noted under its page by the gate of the work (a survey sends nothing, a
    // call that ended nothing more).
    static void Save(int userID, tagNvrConfigData& data, const NvrPagesRead& read);
    // After a save whose end is unknown: the copies last read of page's blocks from a fresh
    // read (from), so the next save compares with what the NVR holds; the working copies
    // keep what the operator typed.
    static void TakeReadCopies(tagNvrConfigData& into, const tagNvrConfigData& from, int page);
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
    bool AnyChanged() const;
    // The failed items of the last writes, in report order ("General Network ").
    // The items the device refused (or that never left), or those it did not answer.
    enum class ItemKind { Refused, Unanswered };
    static QString FailedItems(const tagNvrWriteResults& results,
                               ItemKind kind = ItemKind::Refused);
    static tagNvrCheck CheckValues(const tagNvrValueTexts& texts);

    // ---- Status ----
    tagNvrStatus Status() const;

    // ---- General ----
    tagNvrGeneralValues General(ConfigCopy copy = ConfigCopy::Working) const;
    void SetGeneral(const tagNvrGeneralValues& values);

    // ---- Network ----
    tagNvrNetworkValues Network(ConfigCopy copy = ConfigCopy::Working) const;
    // Stores the page into the network block; the DHCP switch only where the NVR holds
    // one. The advanced settings go along.
    void SetNetwork(const tagNvrNetworkValues& values);
    // The advanced settings back into the network block, once that was read.
    void FoldAdvance();
    // The records of the NTP, DDNS and advanced-settings dialogs, which edit them whole.
    const ConfigBlock<NtpRecord::kBytes>& Ntp() const { return m_data.ntp.work; }
    void SetNtp(const ConfigBlock<NtpRecord::kBytes>& block) { m_data.ntp.work = block; }
    const ConfigBlock<DdnsRecord::kBytes>& Ddns() const { return m_data.ddns.work; }
    void SetDdns(const ConfigBlock<DdnsRecord::kBytes>& block) { m_data.ddns.work = block; }
    const ConfigBlock<NetAdvance::kBytes>& Advance() const { return m_data.netAdvance; }
    void SetAdvance(const ConfigBlock<NetAdvance::kBytes>& block) { m_data.netAdvance = block; }

    // ---- User ----
    // The level text of a user entry; afterAdd: the entry was just added.
    static QString LevelText(int entry, std::uint8_t level, bool afterAdd = false);
    static bool IsAdministrator(int entry, std::uint8_t level);
    // The logged-in user's entry of the working user table (by name), or -1.
    int UserEntry(const std::string& userName) const;
    // False when the logged-in user's entry exists and lacks the remote parameter right.
    bool MayChangeParameters(const std::string& userName) const;
    // The entries that hold an account, in table order.
    std::vector<int> UserEntries() const;
    tagNvrUserRow UserRow(int entry, bool afterAdd = false) const;
    // The first entry without a name, or -1 when all are taken.
    int FreeUserEntry() const;
    // Level 2, or entry 0 reporting no level: edited as the administrator.
    bool IsAdministratorEntry(int entry) const;
    // A level-2 account is never removed.
    bool RemovalRefused(int entry) const;
    // Whether the NVR reports the levels (entry 0 holds one): the level is then chosen.
    bool UserLevelsReported() const;
    // The entry of a listed name for the editor (in the language codec, as the field holds
    // it) and for removal (in the client's codec), or -1.
    int UserEntryToModify(const QString& name) const;
    int UserEntryToRemove(const QString& name) const;
    // The table and an entry as the user editor takes them, and an edited entry back.
    const ConfigBlock<UserTable::kBytes>& UserTableBytes() const { return m_data.users.work; }
    ConfigBlock<UserTable::kEntryBytes> UserEntryAt(int entry) const;
    void SetUserEntry(int entry, const ConfigBlock<UserTable::kEntryBytes>& bytes);
    // Frees an entry (its address reads "0.0.0.0").
    void DeleteUser(int entry);
    // What the user editor needs of the NVR: its analog cameras and, once read, its IP
    // channels.
    int AnalogChannelCount() const;
    const std::uint8_t* IPChannelsForEditor() const;

    // ---- HDD ----
    // The disks the table lists: its count clamped to the 33 entries.
    int DiskCount() const;
    std::vector<tagNvrDiskRow> Disks() const;
    static QString DiskStatusText(std::uint32_t status);
    static QString DiskTypeText(std::uint8_t type);
    // The entry (0-32) of a disk number, or -1.
    int FindDiskIndex(int number) const;
    // Reads the disk table after a format; false when the NVR did not give it.
    static bool ReadDiskTable(int userID, NvrDiskTable& table);
    // A table read after formatting keeps the working copy's word at offset 20 of each
    // formatted disk; it then replaces the page's table.
    void TakeDisksAfterFormat(NvrDiskTable fresh, const std::vector<int>& numbers);

    // ---- Exception ----
    // The audio-warning (bit 1) and upload-to-center (bit 2) actions of an exception type;
    // storing them keeps every other bit of the type's mask.
    tagNvrExceptionAction ExceptionAction(int type, ConfigCopy copy = ConfigCopy::Working) const;
    void SetExceptionAction(int type, const tagNvrExceptionAction& action);

    // ---- Channels ----
    // IP channels on the Channels page: the first entry it lists (start channel - 1, not
    // below 0), the entries it lists, whether an entry is listed, how many count against
    // the 64, and deleting one (a direct entry frees its device record when no other direct
    // entry uses it).
    int FirstListedEntry() const;
    std::vector<int> ListedIPChannels() const;
    bool IsIPChannelListed(int entry) const;
    int UsedIPChannels() const;
    // Whether every IP channel the NVR has is in use, and how many more fit.
    bool IPChannelsFull() const;
    int FreeIPChannels() const;
    void DeleteIPChannel(int entry);
    bool MatchesCamera(int entry, const tagNvrCamera& camera, NvrCameraMatch use) const;
    // Turns a camera into the first free entry from the first listed one on (a direct
    // camera reuses or fills an IP-device record); the entry's index, or -1 when the
    // camera is left out (no free entry or record, already there, server gone, an
    // unsupported login type), the block unchanged then.
    int AddCamera(const tagNvrNewCamera& camera);
    // The entry a camera is recorded through, or -1.
    int FindCameraEntry(const tagNvrCamera& camera, NvrCameraMatch use) const;
    // The IP-channel block as the add-channels dialog edits it, and its edit back.
    const NvrIPChannels& IPChannels() const { return m_data.ipParams.work; }
    void SetIPChannels(const NvrIPChannels& block) { m_data.ipParams.work = block; }
    // Forgets the IP channels (the add-channels dialog starts from an empty copy).
    void ClearIPChannels();

    // IP channels: the count the block declares (at most 64) and whether an entry is in use.
    int IPChannelCount() const;
    bool IsIPChannelInUse(int entry) const;
    // The IP channels the camera lists of the Schedule and Files pages offer: the entries in
    // use from the first listed one on, as many as the block declares. An entry's index is
    // its item data; its NVR channel is the index + 1.
    std::vector<int> OfferedIPEntries() const;
    // The cameras the Schedule and Files pages list: the analog ones, then the offered IP
    // channels.
    std::vector<tagNvrChannelItem> RecordChannels() const;

    // ---- Schedule ----
    // A record (0-63); any other number stands for the first.
    static int ScheduleRecord(int record);
    // A record schedule for the editor: a day whose all-day flag is set becomes one
    // 00:00-24:00 segment of its type in the working copy first. Record types map to the
    // editor's 1 (timing), 2 (event) and 3 (the rest).
    ScheduleMap ScheduleForEditor(int record);
    // The editor's week back into a record: the segments replaced, at most eight a day,
    // the all-day flags cleared; an end of 23:59:59 is stored as 24:00.
    void StoreSchedule(int record, const ScheduleMap& week);
    // The week's segments (not the flags) of one record copied into another.
    void CopySchedule(int fromRecord, int toRecord);

    // ---- Log ----
    // The minor log types of a major type (code, translated text), "All" (0) first.
    static std::vector<std::pair<int, QString>> LogMinorTypes(int major);

private:
    std::uint32_t ExceptionMask(int type, ConfigCopy copy) const;
    std::uint8_t UserLevel(int entry) const;
    std::string UserName(int entry) const;

    tagNvrConfigData& m_data;
};

} // namespace Vantic
