/*
 * Keeps an NVR's configuration as raw byte blocks, translates them to and from page values, and
 * moves them between device and memory. The read functions fill block pairs and note for each page
 * why its read failed; getters and setters then work on m_data, mostly on the working copies. Save
 * passes each page that was read to its saver, which writes the block and accepts it as the new
 * read copy on success. Reads and saves take their data as a parameter instead of touching m_data,
 * so they can run on a separate copy.
 */
#include "ui/NvrServer/NvrConfigLogic.h"

#include "ui/ConfigPages/PageCalls.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"
#include "ui/RemoteConfigDialogs/NetworkFields.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QChar>

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks of this file; with another context
// the lookup finds no translation and returns the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CNVRConfig", text);
}

// Reads one block into the working copy and lets the pair take the result. The result is returned
// as it came, so that a caller can pass it to ReadError before making another device call.
template <std::size_t N>
int ReadInto(int userID, DeviceRecord record, CBlockPair<N>& pair)
{
    const int result = CDeviceConfigAccess::Read(userID, record, 0, pair.work);
    pair.TakeRead(result);
    return result;
}

// An unchanged pair returns before the slot is touched, so the slot keeps the result of its last
// write. After a failed write the pair is not accepted, so it still differs and the next save
// tries it again.
template <std::size_t N>
void WriteIfChanged(int userID, DeviceRecord record,
                    CBlockPair<N>& pair, int& slot)
{
    if (!pair.Changed())
        return;
    slot = ConfigPages::KeptResult(CDeviceConfigAccess::Write(userID, record, 0, pair.work));
    if (slot == 0)
        pair.Accept();
}

// Why a page's own record could not be read: the device library's error of the read that
// just failed.
std::uint32_t ReadError(int result)
{
    if (result == 0)
        return 0;
    // The error belongs to the latest library call, so this must run directly after the read that
    // failed, with no other device call in between.
    const std::uint32_t error = CDeviceConfigAccess::LastError();
    // A failed read may leave error 0, which the page table takes to mean that the NVR answered.
    // The substitute value keeps the two cases apart.
    return error != 0 ? error : tagNvrConfigData::kReadRefused;
}

// Whether an entry of the IP-channel block records a camera.
bool IPChannelInUse(const std::uint8_t* ipParams, int entry)
{
    // Callers may pass any index; one outside the table counts as unused instead of reading beyond
    // the block.
    if (entry < 0 || entry >= IPParams::kChannels)
        return false;
    const std::uint8_t* source = ipParams + IPParams::Source(entry);
    const std::uint8_t kind = source[IPParams::kSourceKind];
    // Kinds 1, 2 and 5 count by their kind alone. Kind 0 is also what a blank entry holds, so it
    // counts only with a device number: kind 0 with device 3 is in use, kind 0 with device 0 is
    // not.
    return kind == 1 || kind == 2 || kind == 5 || (kind == 0 && source[IPParams::kSourceDevice] != 0);
}

// Device types whose network settings always take effect after a reboot.
bool AlwaysRebootsForNetwork(std::uint16_t type)
{
    return type == 200 || type == 201 || type == 202;
}

} // namespace

// One pair per schedule channel exists from the start, so channel n can be indexed as n - 1 before
// anything has been read.
tagNvrConfigData::tagNvrConfigData()
    : schedules(CNvrConfigAccess::kScheduleChannels)
{
    // A new advanced-settings block names the usual alarm-host port.
    SetU16(netAdvance.data(), NetAdvance::kAlarmHostPort, 7200);
}

std::uint16_t tagNvrConfigData::TypeCode() const
{
    return U16(deviceParams.W(), DeviceParams::kTypeCode);
}

// Succeeds when the device parameters arrive. A failure of the IP-channel read does not change the
// return value; it shows only in that page's read error. On failure the channels are not requested
// at all.
bool CNvrConfigLogic::ReadOpening(int userID, tagNvrConfigData& data)
{
    const int result = CNvrConfigAccess::ReadDeviceParameters(userID, data.deviceParams.work);
    if (result != 0)
        return false;
    data.deviceParams.TakeRead(0);
    ReadChannels(userID, data);
    return true;
}

void CNvrConfigLogic::ReadChannels(int userID, tagNvrConfigData& data)
{
    // The inner call finishes before ReadError asks for the library's error, which is the order
    // ReadError depends on.
    data.pageReadErrors[NVR_PAGE_CHANNELS] =
        ReadError(ReadInto(userID, DeviceRecord::IPParametersV40, data.ipParams));
}

// Reads three records for one page, but only the network record decides whether the page counts as
// read.
void CNvrConfigLogic::ReadNetwork(int userID, tagNvrConfigData& data)
{
    data.pageReadErrors[NVR_PAGE_NETWORK] =
        ReadError(ReadInto(userID, DeviceRecord::Network, data.net));
    // These two run after the page error has been stored; made earlier, they could replace the
    // library error that ReadError looks up. Their own failures are left to their pairs and do not
    // mark the page.
    ReadInto(userID, DeviceRecord::DDNS, data.ddns);
    ReadInto(userID, DeviceRecord::NTP, data.ntp);
    // Must follow the network read, because the advanced settings are taken out of that block.
    UnfoldNetAdvance(data.net, data.netAdvance.data());
}

void CNvrConfigLogic::ReadUsers(int userID, tagNvrConfigData& data)
{
    data.pageReadErrors[NVR_PAGE_USER] =
        ReadError(ReadInto(userID, DeviceRecord::Users, data.users));
}

// Disks have no working and read copy, since no saver writes them; a plain block and the disksRead
// flag are enough.
void CNvrConfigLogic::ReadDisks(int userID, tagNvrConfigData& data)
{
    // Reading into a local block keeps the table already held when the read fails.
    ConfigBlock<DiskTable::kBytes> disks{};
    const int result = CDeviceConfigAccess::Read(userID, DeviceRecord::Disks, 0, disks);
    data.pageReadErrors[NVR_PAGE_HDD] = ReadError(result);
    data.disksRead = result == 0;
    if (data.disksRead)
        data.disks = disks;
}

// The count comes from the device, so it is capped at the size of the table. Loops that use it as
// their limit stay inside the block whatever number was reported.
int CNvrConfigLogic::DiskCount() const
{
    return int(std::min<std::uint32_t>(U32(m_data.disks.data(), DiskTable::kCount),
                                       std::uint32_t(DiskTable::kEntryCount)));
}

// Builds display rows for the reported entries only, in table order, so a row's position equals
// its entry index.
std::vector<tagNvrDiskRow> CNvrConfigLogic::Disks() const
{
    std::vector<tagNvrDiskRow> rows;
    const std::uint8_t* disks = m_data.disks.data();
    for (int entry = 0; entry < DiskCount(); ++entry) {
        const std::size_t at = DiskTable::Entry(entry);
        tagNvrDiskRow row;
        // The stored number counts from 0 and the shown one from 1: disk 0 appears as 1.
        // FindDiskIndex expects the stored number, so a shown one must be lowered by 1 first.
        row.number = int(U32(disks, at + DiskTable::kNumber)) + 1;
        const char drive = char(U8(disks, at + DiskTable::kDrive));
        // A zero byte means no drive letter; it gives an empty cell rather than a string holding a
        // null character.
        row.drive = drive != 0 ? QString(QLatin1Char(drive)) : QString();
        row.capacity = QString::number(U32(disks, at + DiskTable::kCapacity));
        row.free = QString::number(U32(disks, at + DiskTable::kFree));
        row.status = DiskStatusText(U32(disks, at + DiskTable::kStatus));
        row.kind = DiskTypeText(U8(disks, at + DiskTable::kKind));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The status is the index into the texts: 0 gives Normal Status, 2 gives Error, 6 gives Off Line.
// A status of 7 or more gives an empty string, so the order of the array must not change.
QString CNvrConfigLogic::DiskStatusText(std::uint32_t status)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Normal Status"), QT_TRANSLATE_NOOP("CNVRConfig", "Raw"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Error"),         QT_TRANSLATE_NOOP("CNVRConfig", "SMART State"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Unmatched"),     QT_TRANSLATE_NOOP("CNVRConfig", "Sleep"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Off Line")};
    return status < std::size(texts) ? Tr(texts[status]) : QString();
}

// Indexed like the status texts: 2 gives NAS, and 4 or more gives an empty string.
QString CNvrConfigLogic::DiskTypeText(std::uint8_t type)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Local"), QT_TRANSLATE_NOOP("CNVRConfig", "ESATA"),
        QT_TRANSLATE_NOOP("CNVRConfig", "NAS"), QT_TRANSLATE_NOOP("CNVRConfig", "iSCSI")};
    return type < std::size(texts) ? Tr(texts[type]) : QString();
}

// Takes the stored number, not the one shown in a row. It searches the whole table rather than the
// reported count and returns the first match, or -1 for a negative or unknown number.
int CNvrConfigLogic::FindDiskIndex(int number) const
{
    if (number < 0)
        return -1;
    for (int entry = 0; entry < DiskTable::kEntryCount; ++entry) {
        if (U32(m_data.disks.data(), DiskTable::Entry(entry) + DiskTable::kNumber)
            == std::uint32_t(number))
            return entry;
    }
    return -1;
}

// Leaves the held table alone and fills the caller's, which can then be passed to
// TakeDisksAfterFormat.
bool CNvrConfigLogic::ReadDiskTable(int userID, NvrDiskTable& table)
{
    return CDeviceConfigAccess::Read(userID, DeviceRecord::Disks, 0, table) == 0;
}

// Replaces the held table with one read after formatting, but keeps the group that each listed
// disk had before. Numbers that the held table does not know are skipped.
void CNvrConfigLogic::TakeDisksAfterFormat(NvrDiskTable fresh, const std::vector<int>& numbers)
{
    for (int number : numbers) {
        const int entry = FindDiskIndex(number);
        if (entry < 0)
            continue;
        // The offset is found in the held table and used for both, so the group is carried over by
        // position. The held table must therefore stay in place until the loop ends.
        const std::size_t at = DiskTable::Entry(entry) + DiskTable::kGroup;
        SetU32(fresh.data(), at, U32(m_data.disks.data(), at));
    }
    m_data.disks = fresh;
}

void CNvrConfigLogic::ReadExceptions(int userID, tagNvrConfigData& data)
{
    data.pageReadErrors[NVR_PAGE_EXCEPTION] =
        ReadError(ReadInto(userID, DeviceRecord::Exceptions, data.exceptions));
}

void CNvrConfigLogic::SaveExceptions(int userID, tagNvrConfigData& data)
{
    WriteIfChanged(userID, DeviceRecord::Exceptions, data.exceptions,
                   data.results.exception);
}

// An unknown type yields 0, which ExceptionAction turns into no action at all.
std::uint32_t CNvrConfigLogic::ExceptionMask(int type, ConfigCopy copy) const
{
    if (type < 0 || type >= ExceptionTable::kEntryCount)
        return 0;
    return U32(CopyOf(m_data.exceptions, copy), ExceptionTable::Entry(type) + ExceptionTable::kMask);
}

tagNvrExceptionAction CNvrConfigLogic::ExceptionAction(int type, ConfigCopy copy) const
{
    const std::uint32_t mask = ExceptionMask(type, copy);
    return {(mask & ExceptionTable::kMaskAudio) != 0, (mask & ExceptionTable::kMaskUpload) != 0};
}

// Changes the audio and upload bits and nothing else in the mask, because the device may have
// other actions set that this type does not show.
void CNvrConfigLogic::SetExceptionAction(int type, const tagNvrExceptionAction& action)
{
    if (type < 0 || type >= ExceptionTable::kEntryCount)
        return;
    using namespace ExceptionTable;
    const std::uint32_t bits = (action.audio ? kMaskAudio : 0) | (action.upload ? kMaskUpload : 0);
    // Both bits are cleared first, so that an action switched off really goes away. With audio on
    // and upload off, the result is the old mask without upload and with audio.
    const std::uint32_t mask = ExceptionMask(type, ConfigCopy::Working) & ~(kMaskAudio | kMaskUpload);
    SetU32(m_data.exceptions.W(), ExceptionTable::Entry(type) + ExceptionTable::kMask, mask | bits);
}

namespace {

// Several record types share one editor type: 1 to 4 become 2, 5 becomes 3, and everything else
// becomes 1.
int EditorType(std::uint8_t recordType)
{
    if (recordType >= 1 && recordType <= 4)
        return 2;
    return recordType == 5 ? 3 : 1;
}

// Goes back to one representative per editor type: 2 gives 3, 3 gives 5, anything else gives 0. A
// segment of record type 1 is thus shown as 2 and stored as 3.
std::uint8_t RecordType(int editorType)
{
    return editorType == 2 ? 3 : editorType == 3 ? 5 : 0;
}

// Records count from 0, so record 0 is the schedule of channel 1.
bool ValidRecord(int record)
{
    return record >= 0 && record < CNvrConfigAccess::kScheduleChannels;
}
} // namespace

// The block counts its first digital channel from 1, this index from 0: a start of 33 gives entry
// 32. Zero is handled first, because subtracting 1 from it would wrap around as an unsigned
// number. A start beyond the table gives kChannels, so loops beginning there do not run.
int CNvrConfigLogic::FirstListedEntry() const
{
    const std::uint32_t start = U32(m_data.ipParams.W(), IPParams::kFirstDigital);
    return start == 0 ? 0 : int(std::min<std::uint32_t>(start - 1, IPParams::kChannels));
}

// Wider than IsIPChannelInUse: an entry of any nonzero kind is listed, even one whose kind is not
// recognised there.
bool CNvrConfigLogic::IsIPChannelListed(int entry) const
{
    if (entry < 0 || entry >= IPParams::kChannels)
        return false;
    const std::uint8_t* source = m_data.ipParams.W() + IPParams::Source(entry);
    return source[IPParams::kSourceKind] != 0 || source[IPParams::kSourceDevice] != 0;
}

// Counts over the whole table, including entries before FirstListedEntry.
int CNvrConfigLogic::UsedIPChannels() const
{
    int used = 0;
    for (int entry = 0; entry < IPParams::kChannels; ++entry)
        used += IsIPChannelInUse(entry) ? 1 : 0;
    return used;
}

// Clears an entry in the working copy according to its kind, so nothing reaches the NVR until the
// channels are saved. The table is not closed up: later entries keep their index, and with it
// their schedule record.
void CNvrConfigLogic::DeleteIPChannel(int entry)
{
    if (entry < 0 || entry >= IPParams::kChannels)
        return;
    std::uint8_t* block = m_data.ipParams.W();
    std::uint8_t* source = block + IPParams::Source(entry);
    switch (source[IPParams::kSourceKind]) {
    case 1:
        // The kind returns to 0 and clearing starts at byte 4, so bytes 1 to 3 keep what they
        // held. The next two kinds do the same over shorter stretches.
        source[0] = 0;
        std::memset(source + 4, 0, IPParams::kSourceBytes - 4);
        break;
    case 2:
        source[0] = 0;
        std::memset(source + 4, 0, 298);
        break;
    case 5:
        source[0] = 0;
        std::memset(source + 4, 0, 216);
        break;
    case 0: {
        // Taken before the bytes are cleared, because the number is still needed to find the
        // device record.
        const std::uint8_t device = source[IPParams::kSourceDevice];
        std::memset(source + 4, 0, IPParams::kSourceChannelPartBytes);
        if (device == 0 || device > IPParams::kChannels)
            break;
        // Several entries can point to one device, for instance two channels of the same encoder.
        // The device record is wiped only when no other kind 0 entry names it; otherwise the
        // remaining channels would lose their address and login.
        bool shared = false;
        for (int other = 0; other < IPParams::kChannels && !shared; ++other) {
            const std::uint8_t* at = block + IPParams::Source(other);
            shared = other != entry && at[IPParams::kSourceKind] == 0
                     && at[IPParams::kSourceDevice] == device;
        }
        // Device numbers count from 1 and records from 0, so device 3 is record 2.
        if (!shared)
            std::memset(block + IPParams::Device(device - 1), 0, IPParams::kDeviceBytes);
        break;
    }
    default:
        break;
    }
}

// Compares the camera with the fields that the entry's kind provides. The channel number is
// compared as one byte, the width in which the block stores it.
bool CNvrConfigLogic::MatchesCamera(int entry, const tagNvrCamera& camera,
                                    NvrCameraMatch use) const
{
    if (entry < 0 || entry >= IPParams::kChannels)
        return false;
    const std::uint8_t* block = m_data.ipParams.W();
    const std::uint8_t* source = block + IPParams::Source(entry);
    const bool link = use == NvrCameraMatch::Link;
    switch (source[IPParams::kSourceKind]) {
    case 0: {
        // Kind 0 entries hold a direct address or domain, so cameras that log in through a server
        // cannot match them.
        if (camera.loginType != 0 && camera.loginType != 1)
            return false;
        // Zero means that no device is assigned. Refusing it also keeps the subtraction below from
        // leaving the table.
        const std::uint8_t device = source[IPParams::kSourceDevice];
        if (device == 0 || device > IPParams::kChannels)
            return false;
        const std::uint8_t* record = block + IPParams::Device(device - 1);
        // Port and channel are compared before any text is taken out of the record. Byte 6 holds
        // the channel on the device, the same place AddCamera writes it.
        if (U16(record, IPParams::kDevicePort) != camera.port
            || source[6] != std::uint8_t(camera.channelNo))
            return false;
        const std::string domain = Text(record, IPDevice::kDomain, 64);
        // When linking, a camera that logs in by domain has to match the domain itself. In the
        // other uses it may also match one of the record's addresses.
        if (link && camera.loginType == 1)
            return camera.address == domain;
        return camera.address == IPv4(record, IPParams::kDeviceAddress)
               || camera.address == IPv6(record, IPParams::kDeviceAddress)
               || camera.address == domain;
    }
    case 1:
        // Entries that go through a media server are compared by the camera's own address, port
        // and channel. The server's address plays no part, and neither does the login type.
        return U16(source, StreamSource::kMediaSourcePort) == camera.port
               && source[StreamSource::kMediaSourceChannel] == std::uint8_t(camera.channelNo)
               && (camera.address == Text(source, StreamSource::kMediaSourceAddress, 16)
                   || camera.address == Text(source, StreamSource::kMediaSourceIPv6, 128)
                   || camera.address == Text(source, StreamSource::kMediaSourceDomain, 64));
    case 2:
        // Only the Information use accepts any login type here; the others need a camera of login
        // type 2. Kind 5 follows the same rule with login type 3.
        if (use != NvrCameraMatch::Information && camera.loginType != 2)
            return false;
        return Text(source, StreamSource::kSerial, 48) == camera.serial
               && source[StreamSource::kServerChannel] == std::uint8_t(camera.channelNo);
    case 5:
        if (use != NvrCameraMatch::Information && camera.loginType != 3)
            return false;
        return Text(source, StreamSource::kDdnsSerial, 48) == camera.serial
               && source[StreamSource::kDdnsChannel] == std::uint8_t(camera.channelNo);
    default:
        return false;
    }
}

// Returns the first match. The add dialog's filter begins at the first listed entry, while the
// other uses search from entry 0.
int CNvrConfigLogic::FindCameraEntry(const tagNvrCamera& camera, NvrCameraMatch use) const
{
    const int first = use == NvrCameraMatch::AddFilter ? FirstListedEntry() : 0;
    for (int entry = first; entry < IPParams::kChannels; ++entry) {
        if (MatchesCamera(entry, camera, use))
            return entry;
    }
    return -1;
}

namespace {

// Each kind has its own in-use mark, so a free entry is found by that byte and not by the kind
// alone. An unknown kind is never free, which keeps AddCamera from overwriting it.
bool IsFreeEntry(const std::uint8_t* source)
{
    switch (source[IPParams::kSourceKind]) {
    case 0: return source[IPParams::kSourceDevice] == 0;
    case 1: return source[StreamSource::kMediaServerInUse] == 0;
    case 2:
    case 5: return source[4] == 0;
    default: return false;
    }
}

// The bytes before the field's first zero, or its width.
std::uint16_t FieldLength(const std::uint8_t* data, std::size_t offset, std::size_t width)
{
    const std::uint8_t* field = data + offset;
    // A field filled to its last byte has no zero; the search then ends at the field's end and
    // gives the full width, without reading further.
    return std::uint16_t(std::find(field, field + width, 0) - field);
}
} // namespace

// Puts a camera into the first free entry and returns its index. It returns -1 when there is no
// free entry, the stream-media server is gone, the channel is already there, the device table is
// full or the login type is unknown. Each of these checks comes before the first write, so a
// refused camera leaves the block unchanged.
int CNvrConfigLogic::AddCamera(const tagNvrNewCamera& camera)
{
    std::uint8_t* block = m_data.ipParams.W();
    int entry = -1;
    for (int candidate = FirstListedEntry(); candidate < IPParams::kChannels; ++candidate) {
        if (IsFreeEntry(block + IPParams::Source(candidate))) {
            entry = candidate;
            break;
        }
    }
    if (entry < 0)
        return -1;
    std::uint8_t* source = block + IPParams::Source(entry);
    const std::uint8_t channel = std::uint8_t(camera.channelNo);
    // A stream-media server takes precedence: with a key set, the entry becomes kind 1 whatever
    // the login type is.
    if (camera.smsLsh != -1) {
        // The key names a server that no longer exists, so there is no address to store.
        if (!camera.smsFound)
            return -1;
        source[0] = 1;
        source[StreamSource::kMediaServerInUse] = 1;
        SetText(source, StreamSource::kMediaServerAddress, 16, camera.smsAddress);
        SetU16(source, StreamSource::kMediaServerPort, camera.smsPort);
        source[StreamSource::kMediaServerProtocol] = std::uint8_t(camera.smsProtocol);
        const QString address = QString::fromStdString(camera.address);
        // The camera's address is sorted by its form: IPv4, then IPv6, and anything else is taken
        // as a domain name. An empty address also ends up in the domain branch.
        if (IsValidUnicastIPv4(address)) {
            SetText(source, StreamSource::kMediaSourceAddress, 16, camera.address);
            SetText(source, StreamSource::kMediaSourceDomain, 64, std::string());
        } else if (IsValidIPv6(address)) {
            SetText(source, StreamSource::kMediaSourceIPv6, 128, camera.address);
            SetText(source, StreamSource::kMediaSourceDomain, 64, std::string());
        } else {
            SetText(source, StreamSource::kMediaSourceAddress, 16, std::string());
            SetText(source, StreamSource::kMediaSourceIPv6, 16, std::string());
            SetText(source, StreamSource::kMediaSourceDomain, 64, camera.address);
        }
        SetU16(source, StreamSource::kMediaSourcePort, camera.port);
        source[StreamSource::kMediaSourceChannel] = channel;
        source[StreamSource::kMediaSourceProtocol] = std::uint8_t(camera.protocol);
        source[StreamSource::kMediaSourceStreamType] = std::uint8_t(camera.streamType);
        source[377] = 0;
        SetText(source, StreamSource::kMediaSourceUser, 32, camera.userName);
        SetText(source, StreamSource::kMediaSourcePassword, 16, camera.password);
        return entry;
    }
    switch (camera.loginType) {
    case 0:
    case 1: {
        // One pass looks for a device record with the same port and address and, on the way,
        // remembers the first unused one. A match ends the loop, and the unused record then no
        // longer matters.
        int match = -1;
        int free = -1;
        for (int record = 0; record < IPParams::kChannels && match < 0; ++record) {
            const std::uint8_t* device = block + IPParams::Device(record);
            if (device[0] == 0 && free < 0)
                free = record;
            if (U16(device, IPParams::kDevicePort) != camera.port)
                continue;
            // Login by address is compared with both address forms, login by domain with the
            // domain only. One device added in both ways therefore gets two records.
            const bool same = camera.loginType == 0
                                  ? camera.address == IPv4(device, IPParams::kDeviceAddress)
                                        || camera.address == IPv6(device, IPParams::kDeviceAddress)
                                  : camera.address == Text(device, IPDevice::kDomain, 64);
            if (same)
                match = record;
        }
        int record = match;
        if (match >= 0) {
            // The device is known, so only the pair of device and channel decides whether the
            // camera is a duplicate. All entries are searched, also those before the first listed
            // one.
            for (int other = 0; other < IPParams::kChannels; ++other) {
                const std::uint8_t* at = block + IPParams::Source(other);
                if (at[IPParams::kSourceKind] == 0 && at[IPParams::kSourceDevice] == match + 1
                    && at[6] == channel)
                    return -1; // already there
            }
        } else {
            if (free < 0)
                return -1;
            // Only a new record receives login and address. When a device is reused, its stored
            // user and password stay, and those of the camera being added are not used.
            record = free;
            std::uint8_t* device = block + IPParams::Device(record);
            device[0] = 1;
            device[1] = 0;
            device[2] = 0;
            SetText(device, IPDevice::kUser, 32, camera.userName);
            SetText(device, IPDevice::kPassword, 16, camera.password);
            // Emptied first, since an unused record may still hold an old domain; the domain
            // branch below fills it again.
            SetText(device, IPDevice::kDomain, 64, std::string());
            if (camera.loginType == 0) {
                // The address form selects the setter, as the record has separate handling for the
                // two. Whatever is not valid IPv6 goes to the IPv4 setter.
                if (IsValidIPv6(QString::fromStdString(camera.address)))
                    SetIPv6(device, IPParams::kDeviceAddress, camera.address);
                else
                    SetIPv4(device, IPParams::kDeviceAddress, camera.address);
            } else {
                SetText(device, IPDevice::kDomain, 64, camera.address);
                SetIPv4(device, IPParams::kDeviceAddress, std::string());
            }
            SetU16(device, IPParams::kDevicePort, camera.port);
        }
        source[0] = 0;
        // Stored counting from 1, because 0 stands for no device: record 2 is written as 3.
        source[IPParams::kSourceDevice] = std::uint8_t(record + 1);
        source[6] = channel;
        return entry;
    }
    case 2:
        source[0] = 2;
        source[StreamSource::kEnable] = 1;
        SetText(source, StreamSource::kServerAddress, 16, camera.ipServerAddress);
        SetU16(source, StreamSource::kServerPort, 7071);
        SetText(source, StreamSource::kName, 32, camera.deviceName);
        // Counted from the field after writing, not from the camera's text, so a name that was cut
        // to the field's width gets the length actually stored. The serial below and the DDNS
        // fields are treated alike.
        SetU16(source, StreamSource::kNameLength, FieldLength(source, StreamSource::kName, 32));
        SetText(source, StreamSource::kSerial, 48, camera.serial);
        SetU16(source, StreamSource::kSerialLength, FieldLength(source, StreamSource::kSerial, 48));
        SetText(source, StreamSource::kServerUser, 32, camera.userName);
        SetText(source, StreamSource::kServerPassword, 16, camera.password);
        source[StreamSource::kServerChannel] = channel;
        return entry;
    case 3:
        // Login type 3 is stored as kind 5; MatchesCamera pairs the same two numbers.
        source[0] = 5;
        source[StreamSource::kEnable] = 1;
        SetText(source, StreamSource::kDdnsAddress, 64, camera.ipServerAddress);
        SetU16(source, StreamSource::kDdnsPort, 80);
        SetText(source, StreamSource::kDomain, 32, camera.deviceName);
        SetU16(source, StreamSource::kDomainLength, FieldLength(source, StreamSource::kDomain, 32));
        SetText(source, StreamSource::kDdnsSerial, 48, camera.serial);
        SetU16(source, StreamSource::kDdnsSerialLength,
               FieldLength(source, StreamSource::kDdnsSerial, 48));
        SetText(source, StreamSource::kDdnsUser, 32, camera.userName);
        SetText(source, StreamSource::kDdnsPassword, 16, camera.password);
        source[StreamSource::kDdnsChannel] = channel;
        return entry;
    default:
        return -1;
    }
}

// Writes the whole block at once, so one refusal means that none of the channel edits count as
// accepted.
void CNvrConfigLogic::SaveChannels(int userID, tagNvrConfigData& data)
{
    // Reset before the early return, so that the flag speaks of this save and not of a previous
    // one.
    data.channelsWritten = false;
    if (!data.ipParams.Changed())
        return;
    data.results.channels = ConfigPages::KeptResult(
        CDeviceConfigAccess::Write(userID, DeviceRecord::IPParametersV40, 0, data.ipParams.work));
    if (data.results.channels != 0)
        return;
    data.ipParams.Accept();
    data.channelsWritten = true;
}

void CNvrConfigLogic::ReadSchedules(int userID, tagNvrConfigData& data)
{
    // The page holds the NVR's schedules when any came; only those are written.
    bool anyRead = false;
    // Only the first failure is kept. ReadError runs inside the loop, directly after the failed
    // read, because the next channel's read may replace the library's error.
    std::uint32_t firstError = 0;
    for (int channel = 1; channel <= CNvrConfigAccess::kScheduleChannels; ++channel) {
        auto& schedule = data.schedules[std::size_t(channel - 1)];
        // Channels count from 1 on the device and from 0 in the vector. A failed channel does not
        // stop the loop; each pair takes its own result.
        const int result = CNvrConfigAccess::ReadRecordSchedule(userID, channel, schedule.work);
        schedule.TakeRead(result);
        anyRead = anyRead || result == 0;
        if (result != 0 && firstError == 0)
            firstError = ReadError(result);
    }
    // One answered channel is enough for the page to count as read. If channel 1 fails and channel
    // 2 answers, the error is 0; if all fail, it is that of channel 1.
    data.pageReadErrors[NVR_PAGE_SCHEDULE] = anyRead ? 0 : firstError;
}

// Capped like the disk count, because the number is the device's own.
int CNvrConfigLogic::IPChannelCount() const
{
    return int(std::min<std::uint32_t>(U32(m_data.ipParams.W(), IPParams::kIPChannelCount),
                                       std::uint32_t(IPParams::kChannels)));
}

bool CNvrConfigLogic::IsIPChannelInUse(int entry) const
{
    return IPChannelInUse(m_data.ipParams.W(), entry);
}

// Returns the entries in use among the channels the NVR says it has, which is narrower than
// ListedIPChannels.
std::vector<int> CNvrConfigLogic::OfferedIPEntries() const
{
    std::vector<int> entries;
    const int first = FirstListedEntry();
    const int count = IPChannelCount();
    // The count is a window that begins at the first digital entry. With first 32 and count 16,
    // entries 32 to 47 are looked at; the second condition stops a window that would run past the
    // table.
    for (int entry = first; entry < first + count && entry < IPParams::kChannels; ++entry) {
        if (IsIPChannelInUse(entry))
            entries.push_back(entry);
    }
    return entries;
}

// Writes the schedule of every IP channel in use that was read, whether or not it was edited. One
// result stands for all channels, so a failure does not tell which one caused it.
void CNvrConfigLogic::SaveSchedules(int userID, tagNvrConfigData& data)
{
    using namespace CameraRecord;
    // A refusal of one outweighs a write the device did not answer.
    int result = 0;
    for (int entry = 0; entry < IPParams::kChannels; ++entry) {
        auto& schedule = data.schedules[std::size_t(entry)];
        // A schedule never read is never written.
        if (!IPChannelInUse(data.ipParams.W(), entry) || !schedule.valid)
            continue;
        // Switches recording by schedule on in the working copy before the write, so every record
        // sent carries it.
        SetU32(schedule.W(), kSwitch, 1);
        const int written = ConfigPages::KeptResult(
            CNvrConfigAccess::WriteRecordSchedule(userID, entry + 1, schedule.work));
        // After a success the pair is accepted at once, even if other channels fail. The combined
        // result is 0 only if all succeed, and once it is -1 it stays so: an unanswered write
        // followed by a refusal gives -1, and so does the reverse order.
        if (written == 0)
            schedule.Accept();
        else if (result == 0 || result == ConfigPages::kUnansweredResult)
            result = written == ConfigPages::kUnansweredResult ? written : -1;
    }
    data.results.schedule = result;
}

// Changes the working copy as well as reading it: a day marked as all day is spelled out as a
// segment, which the editor can show. The map has all days, each with kSlots segments, unused ones
// included.
ScheduleMap CNvrConfigLogic::ScheduleForEditor(int record)
{
    using namespace CameraRecord;
    ScheduleMap week;
    // Falls back to the first record, as ScheduleRecord does; StoreSchedule ignores such a record
    // instead.
    if (!ValidRecord(record))
        record = 0;
    std::uint8_t* block = m_data.schedules[std::size_t(record)].W();
    for (int day = 0; day < kDays; ++day) {
        std::uint8_t* segments = block + kSegments + kDayBytes * std::size_t(day);
        const std::size_t allDay = kAllDay + 4 * std::size_t(day);
        // An all-day mark overrules the day's segments, so these are cleared and the first one is
        // rebuilt: bytes 0 and 1 stay 0, byte 2 becomes 24, and byte 4 takes the type stored
        // beside the mark. The mark itself stays until StoreSchedule resets it.
        if (U16(block, allDay) != 0) {
            std::memset(segments, 0, kDayBytes);
            segments[2] = 24;
            segments[4] = block[allDay + 2];
        }
        std::vector<ScheduleSegment>& list = week[day];
        for (int slot = 0; slot < kSlots; ++slot) {
            const std::uint8_t* at = segments + kSegmentBytes * std::size_t(slot);
            // Byte 4 of a segment is its record type, translated here because the editor uses its
            // own numbers.
            list.push_back(CDeviceScheduleConvert::SegmentFromBytes(at, EditorType(at[4])));
        }
    }
    return week;
}

// Replaces the whole week in the working copy. A day that the map lacks ends up empty rather than
// keeping its old segments.
void CNvrConfigLogic::StoreSchedule(int record, const ScheduleMap& week)
{
    using namespace CameraRecord;
    if (!ValidRecord(record))
        return;
    std::uint8_t* block = m_data.schedules[std::size_t(record)].W();
    // Cleared before writing, so a day with fewer segments than before does not keep the old ones
    // in its later slots.
    std::memset(block + kSegments, 0, kDayBytes * std::size_t(kDays));
    for (int day = 0; day < kDays; ++day) {
        // The segments now describe the day in full. With the all-day mark left on,
        // ScheduleForEditor would replace them by one long segment.
        SetU16(block, kAllDay + 4 * std::size_t(day), 0);
        const auto found = week.find(day);
        if (found == week.end())
            continue;
        std::uint8_t* segments = block + kSegments + kDayBytes * std::size_t(day);
        int slot = 0;
        for (const ScheduleSegment& segment : found->second) {
            // The record holds eight segments a day.
            if (slot >= kSlots)
                break;
            // The slot moves on for each segment taken, so segments are packed from slot 0 in the
            // order of the list.
            std::uint8_t* at = segments + kSegmentBytes * std::size_t(slot++);
            CDeviceScheduleConvert::SegmentToBytes(segment, at);
            // Written after the conversion, so that the type byte holds the record's number and
            // not the editor's.
            at[4] = RecordType(segment.GetType());
        }
    }
}

// Copies between working copies, so edits not yet saved are copied too. An invalid record or a
// copy onto itself does nothing; the latter also keeps memcpy from getting overlapping memory.
void CNvrConfigLogic::CopySchedule(int fromRecord, int toRecord)
{
    using namespace CameraRecord;
    if (!ValidRecord(fromRecord) || !ValidRecord(toRecord) || fromRecord == toRecord)
        return;
    const std::uint8_t* from = m_data.schedules[std::size_t(fromRecord)].W();
    // Only the segments are copied; the rest of the target record stays its own.
    std::memcpy(m_data.schedules[std::size_t(toRecord)].W() + kSegments, from + kSegments,
                kDayBytes * std::size_t(kDays));
}

namespace {
// The NVR's minor log types: major type, code, text.
struct tagLogMinor
{
    // Compared with the chosen major type to filter the table.
    int major;
    int code;
    // Kept untranslated, because the table is built before a translation may be loaded;
    // LogMinorTypes translates it when asked.
    const char* text;
};
const tagLogMinor kLogMinors[] = {
    {1, 1, QT_TRANSLATE_NOOP("CNVRConfig", "Alarm Input")},
    {1, 2, QT_TRANSLATE_NOOP("CNVRConfig", "Alarm Output")},
    {1, 3, QT_TRANSLATE_NOOP("CNVRConfig", "Motion Detection Starts")},
    {1, 4, QT_TRANSLATE_NOOP("CNVRConfig", "Motion Detection Stops")},
    {1, 5, QT_TRANSLATE_NOOP("CNVRConfig", "Video Tampering Starts")},
    {1, 6, QT_TRANSLATE_NOOP("CNVRConfig", "Video Tampering Stops")},
    {2, 33, QT_TRANSLATE_NOOP("CNVRConfig", "Signal Lost")},
    {2, 34, QT_TRANSLATE_NOOP("CNVRConfig", "Illegal Access")},
    {2, 35, QT_TRANSLATE_NOOP("CNVRConfig", "HDD Full")},
    {2, 36, QT_TRANSLATE_NOOP("CNVRConfig", "HDD Fault")},
    {2, 37, QT_TRANSLATE_NOOP("CNVRConfig", "DCD Lost")},
    {2, 38, QT_TRANSLATE_NOOP("CNVRConfig", "IP Address Conflict")},
    {2, 39, QT_TRANSLATE_NOOP("CNVRConfig", "Network Broken")},
    {2, 40, QT_TRANSLATE_NOOP("CNVRConfig", "Record Fault")},
    {2, 41, QT_TRANSLATE_NOOP("CNVRConfig", "IPC Link Disconnect")},
    {2, 42, QT_TRANSLATE_NOOP("CNVRConfig", "Video Input Exception")},
    {2, 43, QT_TRANSLATE_NOOP("CNVRConfig", "IP camera has duplicated IP address")},
    {3, 65, QT_TRANSLATE_NOOP("CNVRConfig", "Turn On")},
    {3, 66, QT_TRANSLATE_NOOP("CNVRConfig", "Turn Off")},
    {3, 67, QT_TRANSLATE_NOOP("CNVRConfig", "Illegal Shutdown")},
    {3, 68, QT_TRANSLATE_NOOP("CNVRConfig", "Local Reboot Device")},
    {3, 80, QT_TRANSLATE_NOOP("CNVRConfig", "Local Login")},
    {3, 81, QT_TRANSLATE_NOOP("CNVRConfig", "Local Logout")},
    {3, 82, QT_TRANSLATE_NOOP("CNVRConfig", "Local Settings")},
    {3, 83, QT_TRANSLATE_NOOP("CNVRConfig", "Local Playback by File")},
    {3, 84, QT_TRANSLATE_NOOP("CNVRConfig", "Local Playback by Time")},
    {3, 85, QT_TRANSLATE_NOOP("CNVRConfig", "Local Start Recording")},
    {3, 86, QT_TRANSLATE_NOOP("CNVRConfig", "Local Stop Recording")},
    {3, 87, QT_TRANSLATE_NOOP("CNVRConfig", "Local PTZ Control")},
    {3, 88, QT_TRANSLATE_NOOP("CNVRConfig", "Local Preview")},
    {3, 89, QT_TRANSLATE_NOOP("CNVRConfig", "Local Time Configuration")},
    {3, 90, QT_TRANSLATE_NOOP("CNVRConfig", "Local Upgrade")},
    {3, 91, QT_TRANSLATE_NOOP("CNVRConfig", "Local Export Recording Files")},
    {3, 92, QT_TRANSLATE_NOOP("CNVRConfig", "Local Formating HDD")},
    {3, 93, QT_TRANSLATE_NOOP("CNVRConfig", "Local Export Config File")},
    {3, 94, QT_TRANSLATE_NOOP("CNVRConfig", "Local Import Config File")},
    {3, 95, QT_TRANSLATE_NOOP("CNVRConfig", "Local Backup File")},
    {3, 96, QT_TRANSLATE_NOOP("CNVRConfig", "Local Lock Recording Files")},
    {3, 97, QT_TRANSLATE_NOOP("CNVRConfig", "Local Unlock Recording Files")},
    {3, 98, QT_TRANSLATE_NOOP("CNVRConfig", "Manually Clear and Trigger Alarm Locally")},
    {3, 99, QT_TRANSLATE_NOOP("CNVRConfig", "Local Add IPC")},
    {3, 100, QT_TRANSLATE_NOOP("CNVRConfig", "Local Delete IPC")},
    {3, 101, QT_TRANSLATE_NOOP("CNVRConfig", "Local Configure IPC")},
    {3, 102, QT_TRANSLATE_NOOP("CNVRConfig", "Local Start Backup")},
    {3, 103, QT_TRANSLATE_NOOP("CNVRConfig", "Local Stop Backup")},
    {3, 104, QT_TRANSLATE_NOOP("CNVRConfig", "Local Backup Start Time")},
    {3, 105, QT_TRANSLATE_NOOP("CNVRConfig", "Local Backup End Time")},
    {3, 106, QT_TRANSLATE_NOOP("CNVRConfig", "Add Local Net Disk")},
    {3, 107, QT_TRANSLATE_NOOP("CNVRConfig", "Delete Local Net Disk")},
    {3, 108, QT_TRANSLATE_NOOP("CNVRConfig", "Configure Local Net Disk")},
    {3, 112, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Login")},
    {3, 113, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Logout")},
    {3, 114, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Start Recording")},
    {3, 115, QT_TRANSLATE_NOOP("CNVRConfig", "Stop Start Recording")},
    {3, 116, QT_TRANSLATE_NOOP("CNVRConfig", "Establish Transparent Channel")},
    {3, 117, QT_TRANSLATE_NOOP("CNVRConfig", "Disconnect Transparent Channel")},
    {3, 118, QT_TRANSLATE_NOOP("CNVRConfig", "Get Parameters Remotely")},
    {3, 119, QT_TRANSLATE_NOOP("CNVRConfig", "Set Parameters Remotely")},
    {3, 120, QT_TRANSLATE_NOOP("CNVRConfig", "Get Status Remotely")},
    {3, 121, QT_TRANSLATE_NOOP("CNVRConfig", "Arm Software Remotely")},
    {3, 122, QT_TRANSLATE_NOOP("CNVRConfig", "Disarm Software Remotely")},
    {3, 123, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Reboot")},
    {3, 124, QT_TRANSLATE_NOOP("CNVRConfig", "Voice Talking Starts")},
    {3, 125, QT_TRANSLATE_NOOP("CNVRConfig", "Voice Talking Ends")},
    {3, 126, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Upgrade")},
    {3, 127, QT_TRANSLATE_NOOP("CNVRConfig", "Playback by File Remotely")},
    {3, 128, QT_TRANSLATE_NOOP("CNVRConfig", "Playback by Time Remotely")},
    {3, 129, QT_TRANSLATE_NOOP("CNVRConfig", "PTZ Control Remotely")},
    {3, 130, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Format HDD")},
    {3, 131, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Shutdown")},
    {3, 132, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Lock File")},
    {3, 133, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Unlock File")},
    {3, 134, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Export Config File")},
    {3, 135, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Import Config File")},
    {3, 136, QT_TRANSLATE_NOOP("CNVRConfig", "Export Recording Files Remotely")},
    {3, 137, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Manual Alarm")},
    {3, 138, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Add IPC")},
    {3, 139, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Delete IPC")},
    {3, 140, QT_TRANSLATE_NOOP("CNVRConfig", "Remote Configure IPC")},
    {3, 141, QT_TRANSLATE_NOOP("CNVRConfig", "Intelligent LIB Restart")},
    {3, 142, QT_TRANSLATE_NOOP("CNVRConfig", "Add Net Disk Remotely")},
    {3, 143, QT_TRANSLATE_NOOP("CNVRConfig", "Delete Net Disk Remotely")},
    {3, 144, QT_TRANSLATE_NOOP("CNVRConfig", "Configure Net Disk Remotely")},
    {4, 161, QT_TRANSLATE_NOOP("CNVRConfig", "HDD Information")},
    {4, 162, QT_TRANSLATE_NOOP("CNVRConfig", "SMART Information")},
    {4, 163, QT_TRANSLATE_NOOP("CNVRConfig", "Start Recording")},
    {4, 164, QT_TRANSLATE_NOOP("CNVRConfig", "Stop Recording")},
    {4, 165, QT_TRANSLATE_NOOP("CNVRConfig", "Recording Timeout")},
    {4, 166, QT_TRANSLATE_NOOP("CNVRConfig", "Device Connect the front-end(IPC,etc.)")},
    {4, 167, QT_TRANSLATE_NOOP("CNVRConfig", "Device Disconnect the front-end(IPC,etc.)")},
    {4, 168, QT_TRANSLATE_NOOP("CNVRConfig", "Network HDD Information")},
    {4, 169, QT_TRANSLATE_NOOP("CNVRConfig", "Raid Information")},
};
} // namespace

// Gives code and text pairs in table order. Major type 1 yields 0 for All followed by codes 1 to
// 6; a major type not in the table yields All alone.
std::vector<std::pair<int, QString>> CNvrConfigLogic::LogMinorTypes(int major)
{
    std::vector<std::pair<int, QString>> types;
    types.emplace_back(0, Tr(QT_TRANSLATE_NOOP("CNVRConfig", "All")));
    for (const tagLogMinor& minor : kLogMinors) {
        if (minor.major == major)
            types.emplace_back(minor.code, Tr(minor.text));
    }
    return types;
}

// Puts the advanced settings back into the network block. Until this is done, edits to them are
// not part of what SaveNetwork compares and writes.
void CNvrConfigLogic::FoldAdvance()
{
    FoldNetAdvance(m_data.netAdvance.data(), m_data.net);
}

// Accepts the block only on success, so that a failed write is tried again by the next save.
void CNvrConfigLogic::SaveGeneral(int userID, tagNvrConfigData& data)
{
    if (!data.deviceParams.Changed())
        return;
    data.results.general = ConfigPages::KeptResult(
        CNvrConfigAccess::WriteDeviceParameters(userID, data.deviceParams.work));
    if (data.results.general == 0)
        data.deviceParams.Accept();
}

// The three records are written independently: a refused network block does not hold back NTP or
// DDNS, and each has its own result.
void CNvrConfigLogic::SaveNetwork(int userID, tagNvrConfigData& data)
{
    if (data.net.Changed()) {
        data.results.network = ConfigPages::KeptResult(
            CDeviceConfigAccess::Write(userID, DeviceRecord::Network, 0, data.net.work));
        if (data.results.network == 0) {
            // Has to come before Accept, as it compares the new block with the one the NVR held
            // until now. The flag is only ever set here, never cleared, so an earlier save's need
            // for a reboot is not lost.
            if (AlwaysRebootsForNetwork(data.TypeCode())
                || PortOrPPPoEChanged(data.net.W(), data.net.R()))
                data.rebootNeeded = true;
            data.net.Accept();
        }
    }
    WriteIfChanged(userID, DeviceRecord::NTP, data.ntp, data.results.ntp);
    WriteIfChanged(userID, DeviceRecord::DDNS, data.ddns, data.results.ddns);
}

// Writes the whole user table, then looks for changes that need a reboot. A failed write returns
// before that, since nothing took effect.
void CNvrConfigLogic::SaveUsers(int userID, tagNvrConfigData& data)
{
    if (!data.users.Changed())
        return;
    data.results.user = ConfigPages::KeptResult(
        CDeviceConfigAccess::Write(userID, DeviceRecord::Users, 0, data.users.work));
    if (data.results.user != 0)
        return;
    // Both copies are still different at this point; accepting them before the loop would hide
    // every change.
    const std::uint8_t* work = data.users.W();
    const std::uint8_t* read = data.users.R();
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        const std::size_t at = UserTable::Entry(entry);
        // Entries without a name are skipped, so deleting a user does not by itself ask for a
        // reboot.
        if (U8(work, at + UserTable::kName) == 0)
            continue;
        // Either a new address or a new MAC is enough. The comparison is by entry index, so a user
        // added to an empty entry is compared with what that entry held before.
        if (std::memcmp(work + at + UserTable::kAddress, read + at + UserTable::kAddress,
                        kIPv4Bytes)
                != 0
            || std::memcmp(work + at + UserTable::kMac, read + at + UserTable::kMac, 6) != 0)
            data.rebootNeeded = true;
    }
    data.users.Accept();
}

// The level 255 is read by position: entry 0 shows as Administrator and the others as Guest. Right
// after an add, entry 0 shows as Guest too. Other unknown levels give an empty text.
QString CNvrConfigLogic::LevelText(int entry, std::uint8_t level, bool afterAdd)
{
    switch (level) {
    case 0: return Tr(QT_TRANSLATE_NOOP("CNVRConfig", "Guest"));
    case 1: return Tr(QT_TRANSLATE_NOOP("CNVRConfig", "Operator"));
    case 2: return Tr(QT_TRANSLATE_NOOP("CNVRConfig", "Administrator"));
    case 255:
        return entry == 0 && !afterAdd ? Tr(QT_TRANSLATE_NOOP("CNVRConfig", "Administrator"))
                                       : Tr(QT_TRANSLATE_NOOP("CNVRConfig", "Guest"));
    default: return QString();
    }
}

// Follows the same reading of 255 as the text, but without its exception for a fresh add.
bool CNvrConfigLogic::IsAdministrator(int entry, std::uint8_t level)
{
    return level == 2 || (level == 255 && entry == 0);
}

// Clears the entry in place. The other users keep their index, which matters because entry 0 is
// treated differently.
void CNvrConfigLogic::DeleteUser(int entry)
{
    if (entry < 0 || entry >= UserTable::kEntryCount)
        return;
    std::uint8_t* users = m_data.users.W();
    std::memset(users + UserTable::Entry(entry), 0, UserTable::kEntryBytes);
    // Comes after the clearing, which would otherwise wipe the address again.
    SetIPv4(users, UserTable::Entry(entry) + UserTable::kAddress, "0.0.0.0");
}

// Runs the savers on the data passed in. A failed page does not stop the ones after it; each
// leaves its outcome in the results.
void CNvrConfigLogic::Save(int userID, tagNvrConfigData& data, const NvrPagesRead& read)
{
    using Saver = void (*)(int, tagNvrConfigData&);
    // The order of this table is the order of writing, with the channels before the schedules that
    // depend on them. Pages without a saver, such as the disks and the log, are absent.
    const std::pair<NvrConfigPage, Saver> savers[] = {
        {NVR_PAGE_GENERAL, &CNvrConfigLogic::SaveGeneral},
        {NVR_PAGE_CHANNELS, &CNvrConfigLogic::SaveChannels},
        {NVR_PAGE_SCHEDULE, &CNvrConfigLogic::SaveSchedules},
        {NVR_PAGE_NETWORK, &CNvrConfigLogic::SaveNetwork},
        {NVR_PAGE_USER, &CNvrConfigLogic::SaveUsers},
        {NVR_PAGE_EXCEPTION, &CNvrConfigLogic::SaveExceptions},
    };
    for (const auto& [page, saver] : savers) {
        // A page that was never read holds no device values, and saving it could overwrite the
        // NVR's settings with blank ones.
        if (!read[page])
            continue;
        // Set before the saver runs, so that the gate knows the page when the writes begin.
        CDeviceWriteGate::MarkSection(page);
        saver(userID, data);
    }
}

// Refreshes what one page is compared with and leaves the working copies alone. Edits made in the
// meantime survive and are measured against the newer device state.
void CNvrConfigLogic::TakeReadCopies(tagNvrConfigData& into, const tagNvrConfigData& from,
                                     int page)
{
    // Only what the NVR answered replaces the copies last read.
    const auto take = [](auto& pair, const auto& fresh) {
        if (!fresh.valid)
            return;
        // The working copy is deliberately not assigned; copying it as well would discard the
        // user's edits.
        pair.read = fresh.read;
        pair.valid = true;
    };
    switch (page) {
    case NVR_PAGE_GENERAL:
        take(into.deviceParams, from.deviceParams);
        break;
    case NVR_PAGE_CHANNELS:
        take(into.ipParams, from.ipParams);
        break;
    case NVR_PAGE_SCHEDULE:
        // Channels are taken one by one, so those that failed to read keep their earlier copies.
        // The double limit covers vectors of different length.
        for (std::size_t i = 0; i < into.schedules.size() && i < from.schedules.size(); ++i)
            take(into.schedules[i], from.schedules[i]);
        break;
    case NVR_PAGE_NETWORK:
        take(into.net, from.net);
        take(into.ntp, from.ntp);
        take(into.ddns, from.ddns);
        break;
    case NVR_PAGE_USER:
        take(into.users, from.users);
        break;
    case NVR_PAGE_EXCEPTION:
        take(into.exceptions, from.exceptions);
        break;
    default:
        break;
    }
}

// Looks at every pair that a saver can write. Advanced network settings show up here only after
// FoldAdvance has put them into the network block.
bool CNvrConfigLogic::AnyChanged() const
{
    if (m_data.deviceParams.Changed() || m_data.ipParams.Changed() || m_data.net.Changed()
        || m_data.ntp.Changed() || m_data.ddns.Changed() || m_data.users.Changed()
        || m_data.exceptions.Changed())
        return true;
    return std::any_of(m_data.schedules.begin(), m_data.schedules.end(),
                       [](const auto& schedule) { return schedule.Changed(); });
}

// Joins the translated names of the failed items of one kind, in the order of this table. Each
// text ends in a space, which serves as the separator: network and NTP failures give "Network NTP
// ".
QString CNvrConfigLogic::FailedItems(const tagNvrWriteResults& results, ItemKind kind)
{
    QString items;
    const std::pair<int, const char*> writes[] = {
        {results.general, QT_TRANSLATE_NOOP("CNVRConfig", "General ")},
        {results.channels, QT_TRANSLATE_NOOP("CNVRConfig", "Channels ")},
        {results.network, QT_TRANSLATE_NOOP("CNVRConfig", "Network ")},
        {results.ntp, QT_TRANSLATE_NOOP("CNVRConfig", "NTP ")},
        {results.ddns, QT_TRANSLATE_NOOP("CNVRConfig", "DDNS ")},
        {results.user, QT_TRANSLATE_NOOP("CNVRConfig", "User ")},
        {results.exception, QT_TRANSLATE_NOOP("CNVRConfig", "Exception ")},
        {results.schedule, QT_TRANSLATE_NOOP("CNVRConfig", "Schedule ")},
    };
    for (const auto& [result, text] : writes) {
        // A failed write is either unanswered or refused, and the second comparison picks the
        // requested group. A result of -1 is left out when the unanswered items are asked for, and
        // included otherwise.
        const bool unanswered = result == ConfigPages::kUnansweredResult;
        if (result != 0 && unanswered == (kind == ItemKind::Unanswered))
            items += Tr(text);
    }
    return items;
}

// Stops at the first failure, General before Network, and reports its field and message. Pages
// that were not read are not checked, because their fields hold nothing to save.
tagNvrCheck CNvrConfigLogic::CheckValues(const tagNvrValueTexts& texts)
{
    const auto fail = [](NvrField field, const char* text) {
        tagNvrCheck check;
        check.field = field;
        check.message = Tr(text);
        return check;
    };
    if (texts.generalRead) {
        bool ok = false;
        // Text that is empty or not a number leaves ok false, so it fails together with the range:
        // " 255 " passes, while "0", "256" and "1a" do not.
        const uint number = texts.deviceNumber.trimmed().toUInt(&ok);
        if (!ok || number < 1 || number > 255)
            return fail(NvrField::DeviceNumber,
                        QT_TRANSLATE_NOOP("CNVRConfig", "Device NO. range is 1-255."));
    }
    if (!texts.networkRead)
        return {};
    const QString address = texts.address.trimmed();
    // Both an empty and a malformed address fail here; only the message differs.
    if (!IsValidUnicastIPv4(address))
        return fail(NvrField::IPAddress,
                    address.isEmpty()
                        ? QT_TRANSLATE_NOOP("CNVRConfig", "IP Address cannot be empty.")
                        : QT_TRANSLATE_NOOP("CNVRConfig", "IP Address is not correct."));
    bool portOk = false;
    const uint port = texts.port.trimmed().toUInt(&portOk);
    // 2000 and 65535 are both allowed, 1999 and 65536 are not.
    if (!portOk || port < 2000 || port > 65535)
        return fail(NvrField::Port,
                    QT_TRANSLATE_NOOP("CNVRConfig", "Device Port range is 2000-65535."));
    const QString mask = texts.mask.trimmed();
    // The all-zero mask is accepted without the mask test; the gateway below has the same
    // exception.
    if (mask != QLatin1String("0.0.0.0")) {
        if (mask.isEmpty())
            return fail(NvrField::Mask,
                        QT_TRANSLATE_NOOP("CNVRConfig", "Subnet mask address cannot be empty."));
        if (!IsValidSubnetMask(mask))
            return fail(NvrField::Mask,
                        QT_TRANSLATE_NOOP("CNVRConfig", "Subnet mask address is not correct."));
    }
    const QString gateway = texts.gateway.trimmed();
    if (gateway != QLatin1String("0.0.0.0")) {
        if (gateway.isEmpty())
            return fail(NvrField::Gateway,
                        QT_TRANSLATE_NOOP("CNVRConfig", "Default gateway cannot be empty."));
        if (!IsValidUnicastIPv4(gateway))
            return fail(NvrField::Gateway,
                        QT_TRANSLATE_NOOP("CNVRConfig", "Default Gateway is not correct."));
    }
    // A default result has field None, which Passed reads as success.
    return {};
}

// An empty name is refused first, since it would equal the first unused entry.
int CNvrConfigLogic::UserEntry(const std::string& userName) const
{
    if (userName.empty())
        return -1;
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        const std::size_t at = UserTable::Entry(entry);
        if (Text(m_data.users.W(), at + UserTable::kName, UserTable::kNameBytes) == userName)
            return entry;
    }
    return -1;
}

// A name that is not in the table is not restricted here. For a known user, only a right byte of
// exactly 1 grants the change.
bool CNvrConfigLogic::MayChangeParameters(const std::string& userName) const
{
    const int entry = UserEntry(userName);
    if (entry < 0)
        return true;
    return U8(m_data.users.W(), UserTable::Entry(entry) + UserTable::kRemoteRights
                                  + UserTable::kRemoteParameterRight)
           == 1;
}


// ---- the page mapping ----

namespace {

// For text that the device stores in its language encoding, such as names; plain ASCII fields like
// addresses go through LatinText.
QString LanguageText(const std::uint8_t* data, std::size_t offset, std::size_t width)
{
    return ToQString(Text(data, offset, width).c_str(), TEXT_ENCODING_LANGUAGE);
}

QString LatinText(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

} // namespace

// Formats the device parameters for display only; there is no setter for these values. The channel
// number counts the analog channels, not the IP ones.
tagNvrStatus CNvrConfigLogic::Status() const
{
    const std::uint8_t* params = m_data.deviceParams.W();
    tagNvrStatus status;
    status.typeName = LanguageText(params, DeviceParams::kTypeName, DeviceParams::kTypeNameBytes);
    status.channels = QString::number(U8(params, DeviceParams::kAnalogCount));
    status.serial = LatinText(Text(params, DeviceParams::kSerial, DeviceParams::kSerialBytes));
    const DeviceParams::tagVersionTexts versions = DeviceParams::VersionTexts(params);
    status.softwareVersion = QString::fromStdString(versions.software);
    status.dspVersion = QString::fromStdString(versions.dsp);
    status.panelVersion = QString::fromStdString(versions.panel);
    status.hardwareVersion = QString::fromStdString(versions.hardware);
    return status;
}

// The copy selects between the edited values and those last read, so that the two can be compared
// field by field.
tagNvrGeneralValues CNvrConfigLogic::General(ConfigCopy copy) const
{
    const std::uint8_t* params = CopyOf(m_data.deviceParams, copy);
    tagNvrGeneralValues values;
    values.name = LanguageText(params, DeviceParams::kName, DeviceParams::kNameBytes);
    values.number = QString::number(U32(params, DeviceParams::kDeviceNumber));
    values.overwrite = int(U32(params, DeviceParams::kOverwrite));
    return values;
}

// Expects a number that CheckValues has passed; toUInt gives 0 for text it cannot parse, and that
// 0 would be stored.
void CNvrConfigLogic::SetGeneral(const tagNvrGeneralValues& values)
{
    std::uint8_t* params = m_data.deviceParams.W();
    SetText(params, DeviceParams::kName, DeviceParams::kNameBytes,
            ToStdString(values.name.trimmed(), TEXT_ENCODING_LANGUAGE));
    SetU32(params, DeviceParams::kDeviceNumber, values.number.trimmed().toUInt());
    // An unset value leaves the stored setting as it is, and a set value of 0 is still written.
    if (values.overwrite)
        SetU32(params, DeviceParams::kOverwrite, std::uint32_t(*values.overwrite));
}

// The MAC is filled for display; SetNetwork does not write it back.
tagNvrNetworkValues CNvrConfigLogic::Network(ConfigCopy copy) const
{
    const tagBasicNetwork basic = ReadBasicNetwork(CopyOf(m_data.net, copy));
    tagNvrNetworkValues values;
    values.nicType = basic.nicType;
    values.address = basic.address;
    values.mask = basic.mask;
    values.gateway = basic.gateway;
    values.dhcp = basic.dhcp;
    values.port = basic.port;
    values.mac = basic.mac;
    return values;
}

// The advanced settings are folded in after the basic ones, so each collect leaves a complete
// network block for AnyChanged and the save.
void CNvrConfigLogic::SetNetwork(const tagNvrNetworkValues& values)
{
    WriteBasicNetwork(m_data.net.W(), {values.nicType, values.address, values.mask,
                                       values.gateway, values.dhcp, values.port});
    FoldAdvance();
}

// Does no range check; the entry must lie within the user table. UserName has the same
// precondition.
std::uint8_t CNvrConfigLogic::UserLevel(int entry) const
{
    return U8(m_data.users.W(), UserTable::Entry(entry) + UserTable::kLevel);
}

std::string CNvrConfigLogic::UserName(int entry) const
{
    return Text(m_data.users.W(), UserTable::Entry(entry) + UserTable::kName, UserTable::kNameBytes);
}

// An entry counts as used when its name's first byte is not zero. Gaps are possible after a
// deletion, so the result can be 0, 2, 3.
std::vector<int> CNvrConfigLogic::UserEntries() const
{
    std::vector<int> entries;
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        if (U8(m_data.users.W(), UserTable::Entry(entry) + UserTable::kName) != 0)
            entries.push_back(entry);
    }
    return entries;
}

// An invalid entry gives a default row. The afterAdd flag only affects how level 255 is worded.
tagNvrUserRow CNvrConfigLogic::UserRow(int entry, bool afterAdd) const
{
    if (entry < 0 || entry >= UserTable::kEntryCount)
        return {};
    const std::uint8_t* users = m_data.users.W();
    const std::size_t at = UserTable::Entry(entry);
    return {entry, ToQString(UserName(entry).c_str()), LevelText(entry, UserLevel(entry), afterAdd),
            LatinText(IPv4(users, at + UserTable::kAddress)),
            LatinText(MacText(users, at + UserTable::kMac))};
}

// Returns the lowest unused entry, so the place of a deleted user is filled again first; -1 means
// the table is full.
int CNvrConfigLogic::FreeUserEntry() const
{
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        if (U8(m_data.users.W(), UserTable::Entry(entry) + UserTable::kName) == 0)
            return entry;
    }
    return -1;
}

bool CNvrConfigLogic::IsAdministratorEntry(int entry) const
{
    return entry >= 0 && entry < UserTable::kEntryCount && IsAdministrator(entry, UserLevel(entry));
}

// Goes by level 2 alone, so entry 0 with level 255 is not refused although it counts as an
// administrator.
bool CNvrConfigLogic::RemovalRefused(int entry) const
{
    return entry >= 0 && entry < UserTable::kEntryCount && UserLevel(entry) == 2;
}

// Entry 0 stands for the whole table: 255 there means that the NVR gave no level.
bool CNvrConfigLogic::UserLevelsReported() const
{
    return UserLevel(0) != 255;
}

// The search name is cut to the width of the name field, because a longer name was stored cut as
// well and would otherwise never match.
int CNvrConfigLogic::UserEntryToModify(const QString& name) const
{
    const std::string bytes = ToStdString(name, TEXT_ENCODING_LANGUAGE);
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        if (!bytes.empty() && UserName(entry) == bytes.substr(0, UserTable::kNameBytes))
            return entry;
    }
    return -1;
}

// Compares the full name without cutting it, so a name longer than the field finds no entry.
int CNvrConfigLogic::UserEntryToRemove(const QString& name) const
{
    const std::string bytes = ToStdString(name);
    for (int entry = 0; entry < UserTable::kEntryCount; ++entry) {
        if (!bytes.empty() && UserName(entry) == bytes)
            return entry;
    }
    return -1;
}

// Hands out a copy, so changes take effect only through SetUserEntry. An invalid entry gives a
// block of zeros.
ConfigBlock<UserTable::kEntryBytes> CNvrConfigLogic::UserEntryAt(int entry) const
{
    ConfigBlock<UserTable::kEntryBytes> bytes{};
    if (entry >= 0 && entry < UserTable::kEntryCount)
        std::memcpy(bytes.data(), m_data.users.W() + UserTable::Entry(entry), bytes.size());
    return bytes;
}

// Replaces the entry as a whole in the working copy; an invalid index is ignored.
void CNvrConfigLogic::SetUserEntry(int entry, const ConfigBlock<UserTable::kEntryBytes>& bytes)
{
    if (entry >= 0 && entry < UserTable::kEntryCount)
        std::memcpy(m_data.users.W() + UserTable::Entry(entry), bytes.data(), bytes.size());
}

int CNvrConfigLogic::AnalogChannelCount() const
{
    return U8(m_data.deviceParams.W(), DeviceParams::kAnalogCount);
}

// Null until the channels have been read. Otherwise the pointer leads into m_data itself, so it
// must not outlive this object and sees later edits.
const std::uint8_t* CNvrConfigLogic::IPChannelsForEditor() const
{
    return m_data.ipParams.valid ? m_data.ipParams.W() : nullptr;
}

// Skips blank entries without renumbering, so the values remain indexes into the block.
std::vector<int> CNvrConfigLogic::ListedIPChannels() const
{
    std::vector<int> entries;
    for (int entry = FirstListedEntry(); entry < IPParams::kChannels; ++entry) {
        if (IsIPChannelListed(entry))
            entries.push_back(entry);
    }
    return entries;
}

// Based on the entries in use in the whole table, so it can differ from whether AddCamera still
// finds a free entry behind the first listed one.
bool CNvrConfigLogic::IPChannelsFull() const
{
    return UsedIPChannels() >= IPParams::kChannels;
}

int CNvrConfigLogic::FreeIPChannels() const
{
    return IPParams::kChannels - UsedIPChannels();
}

// Both copies are zeroed together, so the empty block does not differ from its read copy.
void CNvrConfigLogic::ClearIPChannels()
{
    m_data.ipParams.work.fill(0);
    m_data.ipParams.read.fill(0);
}

// Lists analog channels first, then the offered IP channels, each with a shown number and the
// index of its schedule record.
std::vector<tagNvrChannelItem> CNvrConfigLogic::RecordChannels() const
{
    std::vector<tagNvrChannelItem> items;
    const int analog = AnalogChannelCount();
    for (int channel = 0; channel < analog && channel < CNvrConfigAccess::kScheduleChannels;
         ++channel)
        items.push_back({false, channel + 1, channel});
    int listed = 0;
    // IP channels are numbered without gaps, while the record keeps the entry index: entries 32
    // and 34 are shown as 1 and 2 but use records 32 and 34.
    for (int entry : OfferedIPEntries())
        items.push_back({true, ++listed, entry});
    return items;
}

// Gives the record that ScheduleForEditor will really show, so that a later StoreSchedule goes to
// the same one.
int CNvrConfigLogic::ScheduleRecord(int record)
{
    return ValidRecord(record) ? record : 0;
}

} // namespace Vantic
