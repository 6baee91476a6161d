// The records of a decoder's remote configuration and their reading: the device
// parameters, the alarm outputs and the IP-channel parameters when the dialog opens, every
// other page's records on the page's first visit, once. Reads run on the device-call pool
// (ReadOpening, ReadPageRecords); the dialog adopts what they return on the GUI thread. Each
// record keeps a working copy and the copy as read.
#pragma once

#include "ui/RemoteConfigDialogs/ConfigValues.h"
#include "ui/RemoteConfigDialogs/PageReads.h"
#include "ui/NetworkSettings/NetAdvanceSettingsLogic.h"
#include "ui/Public/Schedule/ScheduleTypes.h"

#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/NetServiceRecords.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>


class CDecoderConfigLogic
{
public:
    using ConfigBlockEntry = Vantic::ConfigBlock<792>;
    template <std::size_t N>
    using ConfigBlock = Vantic::ConfigBlock<N>;
    using CNetAdvanceSettingsLogic = Vantic::CNetAdvanceSettingsLogic;
    // The pages of the dialog, in the order of its page list.
    enum Page
    {
        DECODER_PAGE_STATUS = 0,
        DECODER_PAGE_GENERAL,
        DECODER_PAGE_NETWORK,
        DECODER_PAGE_ALARM,
        DECODER_PAGE_USER,
        DECODER_PAGE_EXCEPTION,
        DECODER_PAGE_LOG,
        DECODER_PAGE_OTHER,
        DECODER_PAGE_COUNT
    };

    static constexpr std::uint16_t kMultiInterfaceType = 201;

    // The alarm inputs or outputs of a decoder: the blocks the page edits (with the IP alarm
    // table read beside them) and the blocks as last read or written.
    struct PortBlocksPair
    {
        Vantic::AlarmPortBlocks work;
        std::vector<std::vector<std::uint8_t>> read;
        bool valid = false; // read at least once: only such a set is written

        bool Changed() const { return valid && work.ports != read; }
        // Only an answered read is the decoder's: a failed one leaves both copies alone.
        void TakeRead(int result)
        {
            if (result != 0)
                return;
            read = work.ports;
            valid = true;
        }
    };

    // Each record as the page edits it and as the decoder last held it; a record never read
    // is never written.
    struct Records
    {
        Vantic::CBlockPair<Vantic::DeviceParams::kBytes> device;
        Vantic::CBlockPair<Vantic::NetRecord::kBytes> network;
        Vantic::CBlockPair<Vantic::DdnsRecord::kBytes> ddns;
        Vantic::CBlockPair<Vantic::NtpRecord::kBytes> ntp;
        PortBlocksPair alarmInputs;
        PortBlocksPair alarmOutputs;
        Vantic::CBlockPair<Vantic::UserTable::kBytes> users;
        Vantic::CBlockPair<Vantic::ExceptionTable::kBytes> exceptions;
        Vantic::CBlockPair<Vantic::RS232Record::kBytes> rs232;
        Vantic::CBlockPair<Vantic::IPParamsV31::kBytes> ipParameters;
    };

    // What the dialog holds of its decoder: the records, the DNS servers and alarm host the
    // advanced dialog edits, and which pages were read. The dialog owns it and keeps one
    // logic over it; the reads and the save are static and run on copies of the records.
    struct Data
    {
        Records records;
        CNetAdvanceSettingsLogic::Block netAdvance = CNetAdvanceSettingsLogic::DefaultBlock();
        // The status page shows what the opening read.
        CPageReads<DECODER_PAGE_COUNT> loaded = [] {
            CPageReads<DECODER_PAGE_COUNT> pages;
            pages.MarkRead(DECODER_PAGE_STATUS);
            return pages;
        }();
    };

    // data outlives the logic (not owned).
    explicit CDecoderConfigLogic(Data& data) : m_data(data) {}

    // Worker side. The opening read: false when the device parameters cannot be read (then
    // nothing else is asked of the decoder).
    static bool ReadOpening(int userId, Records& records);
    // The records of a page's first visit into records (the pages without records of their
    // own read nothing). The decoder's error when the page's own record could not be read
    // (kReadRefused when it named none); 0 when the page holds what the decoder answered.
    static std::uint32_t ReadPageRecords(int userId, Page page, Records& records);
    static constexpr std::uint32_t kReadRefused = 0xFFFFFFFFu;

    // GUI side.
    void AdoptOpening(const Records& records);
    // True once per visit that must read: the page's read starts now.
    bool StartPageRead(Page page);
    // The read's answer: error as ReadPageRecords gave it. The page counts as loaded only when
    // the decoder answered it; a failed page holds nothing to check or save.
    void AdoptPage(Page page, const Records& records, std::uint32_t error);
    // The read ended without an answer (time-out, cancel).
    void PageUnanswered(Page page);
    // The page's read failed: it is read again on its next visit.
    void ReadAgain(Page page);
    bool IsPageUnanswered(Page page) const { return m_data.loaded.IsUnanswered(page); }
    // The page's records were read and answered: they are shown, checked and saved.
    bool IsPageRead(Page page) const { return m_data.loaded.IsRead(page); }
    const Records& Blocks() const { return m_data.records; }

    // What the device parameters say.
    std::uint16_t DeviceType() const;
    // The decoder's own analog cameras, the first the linkage editors offer.
    int AnalogCount() const;
    bool IsMultiInterface() const { return DeviceType() == kMultiInterfaceType; }
    // Whether the decoder keeps a log to search.
    bool SupportsLogSearch() const;

    struct StatusTexts
    {
        QString deviceType;
        QString channels;
        QString alarmInputs;
        QString alarmOutputs;
        QString serial;
        QString version;
        QString encodeVersion;
        QString panelVersion;
        QString hardwareVersion;
    };
    StatusTexts Status() const;

    // Each page's values, as the page shows them and gives them back. Going into the
    // records, a field without a value keeps the stored one (a list without a current
    // entry, a field the decoder does not offer or the page locks).
    struct GeneralValues
    {
        QString name;
        std::optional<QString> number;
    };
    GeneralValues General() const;
    void SetGeneral(const GeneralValues& values);

    struct NetworkValues
    {
        Vantic::ChoiceCode nicType;
        QString address;
        bool obtainAutoOffered = true; // shown only; 255: the decoder has no such switch
        std::optional<bool> obtainAuto;
        QString port;
        QString mask;
        QString gateway;
        QString mac; // shown only
    };
    NetworkValues Network() const;
    // The DNS servers and alarm host of the advanced dialog go along.
    void SetNetwork(const NetworkValues& values);

    // The serial port codes, as the lists' item data.
    struct SerialValues
    {
        Vantic::ChoiceCode baudRate, dataBits, stopBits, parity, flowControl, workingMode;
    };
    SerialValues Serial() const;
    void SetSerial(const SerialValues& values);

    // The user table as the User page lists it for the login user (the decoder's account):
    // an administrator sees every user, anybody else only the own entry.
    struct UserRow
    {
        int entry = -1;
        QString name;
        QString level;
        QString address;
        QString mac;
    };
    struct UserList
    {
        bool administrator = true;
        int ownEntry = -1;
        std::vector<UserRow> rows;
    };
    UserList Users(const QString& loginUser) const;
    UserRow UserRowOf(int entry) const;
    // The user table can be edited only when it was read: a table never read would
    // overwrite the decoder's users.
    bool UsersEditable() const { return m_data.records.users.valid; }
    // The first entry without a name; -1 when all 32 are taken.
    int FreeUserEntry() const;
    // The entry whose name is name; -1 for none.
    int UserEntryNamed(const QString& name) const;
    // Level 2, or entry 0 reporting no level.
    bool IsAdministratorEntry(int entry) const;
    // Whether the levels are reported (entry 0 holds a level other than 255).
    bool UserLevelsReported() const;
    using UserEntry = ConfigBlockEntry;
    UserEntry UserEntryAt(int entry) const;
    void SetUserEntry(int entry, const UserEntry& bytes);
    // Zeroes the entry and leaves its address "0.0.0.0".
    void DeleteUserEntry(int entry);
    // Whether the login user may change parameters: its entry's remote parameter right,
    // or no entry for it at all.
    bool LoginMayChangeParameters(const QString& loginUser) const;

    // The Alarm page. Inputs are blocks 0-159 and outputs 0-95: 0-31 the decoder's own,
    // 32 + k entry k of the IP input or output table.
    static constexpr int kInputs = 160;
    static constexpr int kOutputs = 96;
    static constexpr int kLocalPorts = 32;
    struct PortEntry
    {
        QString label;
        int block = 0;
    };
    std::vector<PortEntry> AlarmInputs() const;
    std::vector<PortEntry> AlarmOutputs() const;
    struct AlarmInValues
    {
        QString source; // shown only: "Local", the IP device's address or "Off Line"
        QString name;
        Vantic::ChoiceCode type;
        bool enabled = false;
    };
    AlarmInValues AlarmIn(int block) const;
    void SetAlarmIn(int block, const AlarmInValues& values);
    struct AlarmOutValues
    {
        QString source; // shown only
        Vantic::ChoiceCode delay;
    };
    AlarmOutValues AlarmOut(int block) const;
    void SetAlarmOut(int block, const AlarmOutValues& values);
    // The arming schedule of an input or output in the editor's form.
    enum class Port { Input, Output };
    ScheduleMap AlarmSchedule(Port port, int block) const;
    void SetAlarmSchedule(Port port, int block, const ScheduleMap& schedule);
    // The input's block for the linkage dialog, and its result.
    ConfigBlock<1020> AlarmInRecord(int block) const;
    void SetAlarmInRecord(int block, const ConfigBlock<1020>& bytes);
    // Which outputs exist (their block was filled).
    std::array<bool, kOutputs> OutputsPresent() const;

    // The Exception page: one row per existing output, each with its own flag index
    // (0-31 local, 32 + k for IP output k).
    struct OutputRow
    {
        QString label;
        int flag = 0;
    };
    std::vector<OutputRow> ExceptionOutputs() const;
    struct ExceptionValues
    {
        bool audio = false;
        bool upload = false;
        bool alarmOut = false;
        // By flag; a flag without a value (an output the page does not list) is kept.
        std::array<std::optional<bool>, kOutputs> linked{};
    };
    ExceptionValues Exception(int kind) const;
    // The mask becomes exactly the three shown bits.
    void SetException(int kind, const ExceptionValues& values);

    // The DNS servers and alarm host of the network record, edited by the advanced dialog
    // and copied back into the network record by SetNetwork.
    const CNetAdvanceSettingsLogic::Block& NetAdvance() const { return m_data.netAdvance; }
    void SetNetAdvance(const CNetAdvanceSettingsLogic::Block& block) { m_data.netAdvance = block; }
    // The sub-dialogs' records.
    void SetNtp(const ConfigBlock<Vantic::NtpRecord::kBytes>& block) { m_data.records.ntp.work = block; }
    void SetDdns(const ConfigBlock<Vantic::DdnsRecord::kBytes>& block) { m_data.records.ddns.work = block; }

    // Checking, in the order the dialog checks its loaded pages.
    enum class Field { None, DeviceName, DeviceNumber, Address, Port, Mask, Gateway, AlarmInName };
    struct CheckInput
    {
        QString deviceName;
        QString deviceNumber;
        QString address;
        QString port;
        QString mask;
        QString gateway;
        QString alarmInName;
    };
    struct Refusal
    {
        Field field = Field::None;
        Page page = DECODER_PAGE_STATUS;
        const char* text = nullptr; // translated in the dialog's context
        bool Ok() const { return field == Field::None; }
    };
    Refusal Check(const CheckInput& input) const;

    // Saving: the items in the order they are written.
    enum SaveItem { ItemGeneral = 0, ItemNetwork, ItemNtp, ItemDdns, ItemAlarmOut, ItemAlarmIn,
                    ItemUser, ItemException, ItemOther, ItemCount };
    struct SaveReport
    {
        std::array<int, ItemCount> results{}; // 0 written or unchanged
        std::vector<SaveItem> written;         // in order, for the operation log
        bool rebootNeeded = false;
        int writes = 0;                        // records sent to the decoder
    };
    using LoadedPages = std::array<bool, DECODER_PAGE_COUNT>;
    LoadedPages Loaded() const;
    // Worker side: writes every changed record of the loaded pages that was read, and
    // refreshes read's copy of each record the decoder took.
    // Each write is noted under its page by the gate of the work (a survey sends nothing, a
    // call that ended nothing more).
    static SaveReport Save(int userId, Records& records, const LoadedPages& loaded);
    // GUI side: the as-read copies of a save's records, as the decoder now holds them.
    void TakeSaved(const Records& saved);
    // Whether a loaded page holds a change the decoder has not taken.
    bool AnyChanged() const;
    // The summary's failed items, in its order ("General Network ...").
    // The items the device refused (or that never left), or those it did not answer.
    enum class ItemKind { Refused, Unanswered };
    static QString FailedItems(const SaveReport& report, ItemKind kind = ItemKind::Refused);
    static int OperationLogType(SaveItem item);
    static const char* OperationLogText(SaveItem item);

private:
    static void Adopt(Page page, const Records& from, Records& to);
    QString PortSource(const std::vector<std::uint8_t>& ipTable, int block) const;
    QString PortLabel(Port port, int entry) const;
    static std::uint8_t* PortBlock(Records& records, Port port, int block);
    static const std::uint8_t* PortBlock(const Records& records, Port port, int block);

    Data& m_data;
};
