// The Status, HDD, ATM and Holiday pages' mapping: the device's figures, its disks and
// storage mode, the ATM frame-format record and the holiday table.
#include "ui/DeviceConfig/DeviceConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

// Looks the text up in the "CDeviceConfig" context, the same one the QT_TRANSLATE_NOOP marks in
// this file name. The two must stay equal: a string marked under one context and looked up under
// another comes back untranslated.
QString StorageTr(const char* text)
{
    return QCoreApplication::translate("CDeviceConfig", text);
}

// Takes the status codes of the disk table. The work state numbers its states differently, so the
// two functions can't stand in for each other: code 1 is "Raw" here and "Hibernation" in
// WorkStateText. A code without a case gives a null string, and the row then shows no text while
// its numeric status still holds the code.
QString DiskStatusText(std::uint32_t status)
{
    switch (status) {
    case 0: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Normal Status"));
    case 1: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Raw"));
    case 2: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Error"));
    case 3: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "SMART State"));
    case 4: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Unmatched"));
    case 5: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Sleep"));
    case 6: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Off Line"));
    case 7: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Normal and Scalable"));
    // The space at the end belongs to the lookup key. A translation filed under this source text
    // would no longer match if it were trimmed; the same goes for the texts in WorkStateText that
    // end in a space.
    case 14: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "No HDD Found "));
    default: return QString();
    }
}

// Takes the state codes of the work state, used for the rows that Disks() builds when the disk
// table is empty. Code 6 is "Formatting HDD" here but "Off Line" in the disk table.
QString WorkStateText(std::uint32_t state)
{
    switch (state) {
    case 0: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Active"));
    case 1: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Hibernation"));
    case 2: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Error"));
    case 3: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Hibernation Error"));
    case 4: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Raw"));
    case 5: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Off Line"));
    case 6: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Formatting HDD "));
    case 14: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "No HDD Found "));
    default: return QString();
    }
}

QString AttributeText(std::uint8_t attribute)
{
    switch (attribute) {
    case 0: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Read-Write"));
    case 1: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Redundant Disk"));
    case 2: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Read-only Disk"));
    default: return QString();
    }
}

// An unlisted kind gives a null string, so a new kind shows as a blank cell until it gets a case
// here.
QString DiskKindText(std::uint8_t kind)
{
    switch (kind) {
    case 0: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Local"));
    case 1: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "ESATA"));
    case 2: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "NAS"));
    case 3: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "iSCSI"));
    case 4: return StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Virtual Disk"));
    default: return QString();
    }
}

// "No HDD Found" in the disk table and the work state alike.
constexpr std::uint32_t kNoDiskFound = 14;

int DiskCount(const std::uint8_t* disks)
{
    // The count comes from the record, so it is capped at the number of entries the table has room
    // for. Without the cap a larger count would send the loops over the entries past the end of
    // the block.
    return std::min<int>(int(U32(disks, DiskTable::kCount)), DiskTable::kEntryCount);
}

// The entry holding a disk number; the first entry when none does.
int DiskEntry(const std::uint8_t* disks, int disk)
{
    int entry = 0;
    for (int i = 0; i < DiskCount(disks); ++i) {
        // Compares with the number as stored, which is one less than the number Disks() shows: the
        // disk shown as 3 is found with 2. The scan doesn't stop at a match, so if two entries
        // hold the same number the later one is returned.
        if (int(U32(disks, DiskTable::Entry(i) + DiskTable::kNumber)) == disk)
            entry = i;
    }
    return entry;
}

} // namespace

// ---- Status ----

tagDeviceStatus CDeviceConfigLogic::Status() const
{
    const std::uint8_t* params = m_data.deviceParams.W();
    tagDeviceStatus status;
    // The type name is decoded with TEXT_ENCODING_LOCAL because it may hold text beyond ASCII; the
    // serial further down is read as Latin-1.
    status.typeName = ToQString(
        Text(params, DeviceParams::kTypeName, DeviceParams::kTypeNameBytes).c_str(), TEXT_ENCODING_LOCAL);
    status.analogChannels = QString::number(U8(params, DeviceParams::kAnalogCount));
    status.disks = QString::number(U8(params, DeviceParams::kDiskCount));
    status.alarmInputs = QString::number(U8(params, DeviceParams::kAlarmInCount));
    status.alarmOutputs = QString::number(U8(params, DeviceParams::kAlarmOutCount));
    status.serial =
        QString::fromLatin1(Text(params, DeviceParams::kSerial, DeviceParams::kSerialBytes).c_str());
    const DeviceParams::tagVersionTexts versions = DeviceParams::VersionTexts(params);
    status.softwareVersion = QString::fromStdString(versions.software);
    status.dspVersion = QString::fromStdString(versions.dsp);
    status.panelVersion = QString::fromStdString(versions.panel);
    status.hardwareVersion = QString::fromStdString(versions.hardware);
    return status;
}

tagTrafficLines CDeviceConfigLogic::TrafficLines() const
{
    tagTrafficLines lines;
    // Must be set before the next line, which reads it.
    lines.bonded = U8(m_data.bonding.W(), BondingRecord::kOn) != 0;
    // Bonding wins over the port count: with bonding on there is no second line even if the count
    // is 2. Bonding off and a count of 2 gives {false, true}; bonding off and a count of 1 gives
    // {false, false}.
    lines.secondPort = !lines.bonded && U8(m_data.multiNet.W(), MultiNetRecord::kNicCount) == 2;
    return lines;
}

tagResourceUsage CDeviceConfigLogic::ResourceUsage() const
{
    const std::uint8_t* usage = m_data.usage.data();
    // The values are matched to the fields of tagResourceUsage by position alone, so the order
    // here must follow the order of the fields there.
    return {U32(usage, ResourceUsageRecord::kPreview), U32(usage, ResourceUsageRecord::kPlayback),
            U32(usage, ResourceUsageRecord::kIPCModule)};
}

// ---- HDD ----

tagHDDLayout CDeviceConfigLogic::HDDLayout() const
{
    const tagDeviceConfigData& data = m_data;
    tagHDDLayout layout;
    // The type ability judges the support byte of the device parameters. This is one of two signs
    // that arrays are possible; the RAID ability in the next line is the other.
    const bool raidBit = data.Types().HasSupportBit5(U8(data.deviceParams.W(), DeviceParams::kSupport));
    // A first answer only. It holds when no switch was read; otherwise the end of the method
    // replaces it.
    layout.raidConfig = data.raidAbility.present || raidBit;
    // The hardware ability is looked at only when HasHardware() says there is one. One port of
    // either kind is enough.
    layout.sataSasConfig = data.HasHardware()
                           && (data.basic.hardware.eSATANum != 0 || data.basic.hardware.miniSASNum != 0);
    layout.logBackup = data.Types().SupportsLogBackup(data.TypeCode());
    layout.deleteInvalid = data.HasSoftware() && data.basic.software.DelInvalidDisk;
    layout.raidSwitchShown = data.raidSwitchRead;
    // The switch record is consulted only if it was read, and only the value 1 counts as on. A
    // device with the RAID ability and a switch that reads 0 therefore ends with raidSwitchShown
    // true, raidSwitchOn false and raidConfig false.
    layout.raidSwitchOn =
        data.raidSwitchRead && U32(data.raidSwitch.data(), RaidSwitchRecord::kSwitch) == 1;
    // A read switch decides alone whether the arrays are configured.
    if (data.raidSwitchRead)
        layout.raidConfig = layout.raidSwitchOn;
    return layout;
}

bool CDeviceConfigLogic::HasDiskTable() const
{
    // The same question that Disks() answers with fromTable: a count of zero means the rows have
    // to come from the work state.
    return U32(m_data.disks.W(), DiskTable::kCount) != 0;
}

tagDiskList CDeviceConfigLogic::Disks() const
{
    // The rows come from one source only. The disk table is used if it has a count; otherwise the
    // work state supplies them, and those rows know nothing of drive, kind, group or attribute,
    // which keep their defaults.
    tagDiskList list;
    const std::uint8_t* disks = m_data.disks.W();
    const int count = DiskCount(disks);
    list.fromTable = count != 0;
    for (int entry = 0; entry < count; ++entry) {
        const std::size_t at = DiskTable::Entry(entry);
        tagDiskRow row;
        // Disk numbers are stored from zero and shown from one, so stored 0 becomes 1.
        // DiskAttribute and SetDiskAttribute look for the stored number, so take the one off again
        // before passing a shown number to them.
        row.number = int(U32(disks, at + DiskTable::kNumber)) + 1;
        row.drive = QString(QChar(U8(disks, at + DiskTable::kDrive)));
        row.capacity = QString::number(U32(disks, at + DiskTable::kCapacity));
        row.free = QString::number(U32(disks, at + DiskTable::kFree));
        const std::uint32_t status = U32(disks, at + DiskTable::kStatus);
        // The raw code is kept beside its text. Its meaning depends on fromTable, since the two
        // sources number their states differently.
        row.status = int(status);
        row.statusText = DiskStatusText(status);
        row.kind = DiskKindText(U8(disks, at + DiskTable::kKind));
        // The group number is padded with zeros to two digits: group 3 gives "Group03" in the
        // untranslated text, and 12 gives "Group12". A longer number is not cut.
        row.group = StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Group"))
                    + QStringLiteral("%1").arg(U32(disks, at + DiskTable::kGroup), 2, 10, QLatin1Char('0'));
        row.attribute = AttributeText(U8(disks, at + DiskTable::kAttribute));
        // Once one disk has this status the flag stays set for the whole list, whatever the later
        // entries hold.
        list.invalidDisk = list.invalidDisk || status == kNoDiskFound;
        list.rows.push_back(row);
    }
    if (list.fromTable)
        return list;
    const std::uint8_t* state = m_data.workState.data();
    // The work state is walked over all its slots rather than up to a count. Its slots are taken
    // by position, so the slot index itself is the disk number.
    for (int disk = 0; disk < DiskTable::kEntryCount; ++disk) {
        const std::size_t at = WorkState::kDisks + WorkState::kDiskBytes * std::size_t(disk);
        // A slot with no volume gives no row and is also left out of the invalid-disk test below.
        // The numbers can therefore have gaps: with volumes in slots 0 and 2 only, the rows are
        // numbered 1 and 3.
        if (U32(state, at + WorkState::kVolume) == 0)
            continue;
        tagDiskRow row;
        row.number = disk + 1;
        row.capacity = QString::number(U32(state, at + WorkState::kVolume));
        row.free = QString::number(U32(state, at + WorkState::kFree));
        const std::uint32_t value = U32(state, at + WorkState::kState);
        row.status = int(value);
        row.statusText = WorkStateText(value);
        // Code 14 has the same meaning in both sources, so one constant serves here and in the
        // table loop.
        list.invalidDisk = list.invalidDisk || value == kNoDiskFound;
        list.rows.push_back(row);
    }
    return list;
}

int CDeviceConfigLogic::StorageMode(ConfigCopy copy) const
{
    return U8(CopyOf(m_data.deviceParams, copy), DeviceParams::kStorageMode);
}

void CDeviceConfigLogic::SetStorageMode(ChoiceCode mode)
{
    // Does nothing where the mode doesn't apply to the device or where no choice was made, so an
    // empty selection never overwrites the stored mode.
    if (!m_data.storageModeApplies || !mode)
        return;
    SetU8(m_data.deviceParams.W(), DeviceParams::kStorageMode, std::uint8_t(*mode));
}

tagDiskAttribute CDeviceConfigLogic::DiskAttribute(int disk) const
{
    const std::uint8_t* disks = m_data.disks.W();
    // Expects the stored, zero-based number. For a number that no entry holds, the values returned
    // are those of the first entry.
    const std::size_t at = DiskTable::Entry(DiskEntry(disks, disk));
    return {U8(disks, at + DiskTable::kAttribute), U32(disks, at + DiskTable::kGroup)};
}

void CDeviceConfigLogic::SetDiskAttribute(int disk, const tagDiskAttribute& values)
{
    std::uint8_t* disks = m_data.disks.W();
    // Pass only a number the table holds: DiskEntry answers an unknown one with entry 0, and the
    // write would then land on the first disk.
    const std::size_t at = DiskTable::Entry(DiskEntry(disks, disk));
    SetU8(disks, at + DiskTable::kAttribute, std::uint8_t(values.attribute));
    SetU32(disks, at + DiskTable::kGroup, values.group);
    // Has to come after both writes. The group records are brought up to date from the disk table,
    // and run earlier the call would still see the old attribute and group.
    UpdateDiskGroups(m_data.disks.work, m_data.diskGroups.work);
}

ConfigBlock<RaidSwitchRecord::kBytes> CDeviceConfigLogic::RaidSwitch(bool on) const
{
    // Starts from the record as read so that the other bytes go back unchanged. The change is made
    // in the copy; m_data keeps its own switch value.
    ConfigBlock<RaidSwitchRecord::kBytes> record = m_data.raidSwitch;
    SetU32(record.data(), RaidSwitchRecord::kSwitch, on ? 1 : 0);
    return record;
}

ConfigBlock<InvalidDiskRequest::kBytes> CDeviceConfigLogic::InvalidDiskDeletion()
{
    // The braces zero the whole record, so the fields not set below are sent as zero. The size
    // field carries the length of the record itself.
    ConfigBlock<InvalidDiskRequest::kBytes> record{};
    SetU16(record.data(), InvalidDiskRequest::kSize, std::uint16_t(InvalidDiskRequest::kBytes));
    SetU8(record.data(), InvalidDiskRequest::kAll, 1);
    return record;
}

int CDeviceConfigLogic::StorageChannelCount() const
{
    // Caps the analog channels at 64: a device with 80 gives 64, one with 16 gives 16.
    return std::min(AnalogChannelCount(), 64);
}

// ---- ATM ----

tagAtmValues CDeviceConfigLogic::Atm(ConfigCopy copy) const
{
    const std::uint8_t* atm = CopyOf(m_data.atm, copy);
    tagAtmValues values;
    // Only the value 1 counts as enabled; other non-zero values read as off.
    values.enabled = U8(atm, AtmFrame::kEnable) == 1;
    values.inputMode = U8(atm, AtmFrame::kInputMode);
    values.address = QString::fromLatin1(Text(atm, AtmFrame::kAddress, AtmFrame::kAddressBytes).c_str());
    values.port = QString::number(U16(atm, AtmFrame::kPort));
    values.protocol = U32(atm, AtmFrame::kProtocol);
    return values;
}

void CDeviceConfigLogic::SetAtm(bool enabled, int inputMode, const QString& address,
                                const QString& port, ChoiceCode protocol)
{
    std::uint8_t* atm = m_data.atm.W();
    // Switching off changes the enable byte alone. Mode, address, port and protocol stay in the
    // record, so they are still there when it is switched on again.
    if (!enabled) {
        SetU8(atm, AtmFrame::kEnable, 0);
        return;
    }
    SetU8(atm, AtmFrame::kEnable, 1);
    // A negative mode, the index of a combo box without a selection, leaves the stored mode alone.
    if (inputMode >= 0)
        SetU8(atm, AtmFrame::kInputMode, std::uint8_t(inputMode));
    // Mode 0 uses the address and mode 1 the port, and only the one in use is written; the other
    // keeps its stored value. Other modes write neither. The port is cut to 16 bits, so its text
    // has to be a number from 0 to 65535 by this point.
    if (inputMode == 0)
        SetText(atm, AtmFrame::kAddress, AtmFrame::kAddressBytes, ToStdString(address.trimmed()));
    else if (inputMode == 1)
        SetU16(atm, AtmFrame::kPort, std::uint16_t(port.trimmed().toUInt()));
    // As with the storage mode, an empty choice keeps the protocol that is stored.
    if (protocol)
        SetU32(atm, AtmFrame::kProtocol, std::uint32_t(*protocol));
}

std::vector<tagAtmProtocol> CDeviceConfigLogic::AtmProtocols(int mode) const
{
    const std::uint8_t* list = m_data.atmProtocols.data();
    // The clamp keeps the lookup inside the four list offsets, so a mode below 0 reads the first
    // list and one above 3 the last.
    const std::size_t start = AtmProtocolList::kLists[std::clamp(mode, 0, 3)];
    std::vector<tagAtmProtocol> protocols;
    // The count stands at the start of each list and is capped, so a larger number can't lead the
    // loop beyond the list's entries.
    const int count = std::min<int>(int(U32(list, start)), AtmProtocolList::kMaxEntries);
    for (int entry = 0; entry < count; ++entry) {
        // The 4 steps over the 32-bit count in front of the entries. Entry 0 begins at start + 4,
        // and entry 2 at start + 4 + 2 * kEntryBytes.
        const std::size_t at = start + 4 + AtmProtocolList::kEntryBytes * std::size_t(entry);
        protocols.push_back(
            {QString::fromLatin1(Text(list, at + AtmProtocolList::kEntryName, 32).c_str()),
             int(U32(list, at + AtmProtocolList::kEntryCode))});
    }
    // Two of the modes also offer a protocol of the user's own. Its code is held once in the
    // record, outside the lists. It is appended last, so the rows of the listed protocols equal
    // their places in the list.
    if (mode == 0 || mode == 2)
        protocols.push_back({StorageTr(QT_TRANSLATE_NOOP("CDeviceConfig", "Customize")),
                             int(U32(list, AtmProtocolList::kCustomCode))});
    return protocols;
}

int CDeviceConfigLogic::AtmStoredProtocolRow(int mode, const std::vector<tagAtmProtocol>& protocols) const
{
    const std::uint8_t* atm = m_data.atm.W();
    // The stored protocol was chosen for the stored input mode. For another mode its code says
    // nothing about this list, so the first row is taken.
    if (mode != U8(atm, AtmFrame::kInputMode))
        return 0;
    const int stored = int(U32(atm, AtmFrame::kProtocol));
    // Turns the stored code into a row: for the codes 5, 9 and 12 and a stored 9 the result is 1.
    // A code that isn't in the list gives 0, and so does an empty list, so check that there are
    // rows before using the result.
    for (std::size_t row = 0; row < protocols.size(); ++row) {
        if (protocols[row].code == stored)
            return int(row);
    }
    return 0;
}

void CDeviceConfigLogic::SetAtmPacket(const ConfigBlock<AtmFramePieces::kIdentBytes>& ident,
                                      const ConfigBlock<AtmFramePieces::kFilterBytes>& filter)
{
    // Both pieces are replaced whole at their own offsets, and the lengths come from the block
    // types, so a piece can't be written short or long. The rules and the trigger have setters of
    // their own.
    std::uint8_t* atm = m_data.atm.W();
    std::memcpy(atm + AtmFramePieces::kIdent, ident.data(), ident.size());
    std::memcpy(atm + AtmFramePieces::kFilter, filter.data(), filter.size());
}

void CDeviceConfigLogic::SetAtmRules(const ConfigBlock<AtmFramePieces::kRulesBytes>& rules)
{
    std::memcpy(m_data.atm.W() + AtmFramePieces::kRules, rules.data(), rules.size());
}

void CDeviceConfigLogic::SetAtmTrigger(const ConfigBlock<AtmFramePieces::kTriggerBytes>& trigger)
{
    std::memcpy(m_data.atm.W() + AtmFramePieces::kTrigger, trigger.data(), trigger.size());
}

int CDeviceConfigLogic::FirstChannelNumber() const
{
    return U8(m_data.deviceParams.W(), DeviceParams::kFirstChannel);
}

// ---- Holiday ----

std::optional<ConfigBlock<HolidayTable::kBytes>> CDeviceConfigLogic::Holidays() const
{
    // An empty result tells the caller that there is no table, which a zeroed table could not.
    if (!m_data.holidaysRead)
        return std::nullopt;
    return m_data.holidays.work;
}

void CDeviceConfigLogic::SetHolidays(const ConfigBlock<HolidayTable::kBytes>& working,
                                     const ConfigBlock<HolidayTable::kBytes>& asRead)
{
    if (!m_data.holidaysRead)
        return;
    // Both copies are replaced together. Setting only the working one would leave it next to an
    // older read copy, and a comparison of the two would show more than the caller's own edits.
    m_data.holidays.work = working;
    m_data.holidays.read = asRead;
}

} // namespace Vantic
