#include "DecoderConfigLogic.h"

#include "ui/ConfigPages/PageCalls.h"
#include "ui/RemoteConfigDialogs/AlarmPortNames.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"
#include "ui/RemoteConfigDialogs/NetworkFields.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

template <std::size_t N>
int ReadInto(int userId, DeviceRecord record, CBlockPair<N>& pair)
{
    const int result = CDeviceConfigAccess::Read(userId, record, -1, pair.work);
    pair.TakeRead(result);
    return result;
}

// Why a page's own record could not be read: the device library's error of the read that
// just failed.
std::uint32_t ReadError(int result)
{
    if (result == 0)
        return 0;
    const std::uint32_t error = CDeviceConfigAccess::LastError();
    return error != 0 ? error : CDecoderConfigLogic::kReadRefused;
}

} // namespace

bool CDecoderConfigLogic::ReadOpening(int userId, Records& records)
{
    if (ReadInto(userId, DeviceRecord::DeviceParameters, records.device) != 0)
        return false;
    // The Exception page lists the alarm outputs even when the Alarm page is never opened.
    records.alarmOutputs.TakeRead(
        CDeviceConfigAccess::ReadAlarmOutputs(userId, records.alarmOutputs.work));
    ReadInto(userId, DeviceRecord::IPParametersV31, records.ipParameters);
    return true;
}

std::uint32_t CDecoderConfigLogic::ReadPageRecords(int userId, Page page, Records& records)
{
    switch (page) {
    case DECODER_PAGE_NETWORK: {
        // The page is the network record's; DDNS and NTP have dialogs of their own.
        const std::uint32_t error =
            ReadError(ReadInto(userId, DeviceRecord::Network, records.network));
        ReadInto(userId, DeviceRecord::DDNS, records.ddns);
        ReadInto(userId, DeviceRecord::NTP, records.ntp);
        return error;
    }
    case DECODER_PAGE_ALARM: {
        const int result = CDeviceConfigAccess::ReadAlarmInputs(userId, records.alarmInputs.work);
        records.alarmInputs.TakeRead(result);
        return ReadError(result);
    }
    case DECODER_PAGE_USER:
        return ReadError(ReadInto(userId, DeviceRecord::Users, records.users));
    case DECODER_PAGE_EXCEPTION:
        return ReadError(ReadInto(userId, DeviceRecord::Exceptions, records.exceptions));
    case DECODER_PAGE_OTHER:
        return ReadError(ReadInto(userId, DeviceRecord::RS232, records.rs232));
    default:
        return 0;
    }
}

namespace {

// A failed read keeps what the record held (zero until then).
template <typename Pair>
void AdoptRead(const Pair& from, Pair& to)
{
    if (from.valid)
        to = from;
}

} // namespace

void CDecoderConfigLogic::Adopt(Page page, const Records& from, Records& to)
{
    switch (page) {
    case DECODER_PAGE_NETWORK:
        AdoptRead(from.network, to.network);
        AdoptRead(from.ddns, to.ddns);
        AdoptRead(from.ntp, to.ntp);
        break;
    case DECODER_PAGE_ALARM:
        AdoptRead(from.alarmInputs, to.alarmInputs);
        break;
    case DECODER_PAGE_USER:
        AdoptRead(from.users, to.users);
        break;
    case DECODER_PAGE_EXCEPTION:
        AdoptRead(from.exceptions, to.exceptions);
        break;
    case DECODER_PAGE_OTHER:
        AdoptRead(from.rs232, to.rs232);
        break;
    default:
        break;
    }
}

void CDecoderConfigLogic::AdoptOpening(const Records& records)
{
    m_data.records.device = records.device;
    AdoptRead(records.alarmOutputs, m_data.records.alarmOutputs);
    AdoptRead(records.ipParameters, m_data.records.ipParameters);
}

bool CDecoderConfigLogic::StartPageRead(Page page)
{
    return page >= 0 && page < DECODER_PAGE_COUNT && m_data.loaded.FirstVisit(page);
}

void CDecoderConfigLogic::PageUnanswered(Page page)
{
    if (page >= 0 && page < DECODER_PAGE_COUNT)
        m_data.loaded.MarkUnanswered(page);
}

void CDecoderConfigLogic::ReadAgain(Page page)
{
    if (page >= 0 && page < DECODER_PAGE_COUNT && m_data.loaded.IsUnanswered(page))
        m_data.loaded.MarkUnread(page);
}

void CDecoderConfigLogic::AdoptPage(Page page, const Records& records, std::uint32_t error)
{
    if (page < 0 || page >= DECODER_PAGE_COUNT || !m_data.loaded.IsReading(page))
        return;
    Adopt(page, records, m_data.records);
    if (error != 0) {
        m_data.loaded.MarkUnanswered(page);
        return;
    }
    m_data.loaded.MarkAnswered(page);
    if (page == DECODER_PAGE_NETWORK)
        UnfoldNetAdvance(m_data.records.network, m_data.netAdvance.data());
}

std::uint16_t CDecoderConfigLogic::DeviceType() const
{
    return U16(m_data.records.device.W(), DeviceParams::kTypeCode);
}

int CDecoderConfigLogic::AnalogCount() const
{
    return U8(m_data.records.device.W(), DeviceParams::kAnalogCount);
}

bool CDecoderConfigLogic::SupportsLogSearch() const
{
    static const std::uint16_t kWithoutLog[] = {27,  28,  29,  102, 130, 131, 132, 133,
                                                309, 310, 311, 312, 313, 701, 702};
    const std::uint16_t type = DeviceType();
    for (std::uint16_t without : kWithoutLog) {
        if (type == without)
            return false;
    }
    return true;
}

CDecoderConfigLogic::StatusTexts CDecoderConfigLogic::Status() const
{
    const std::uint8_t* device = m_data.records.device.W();
    StatusTexts texts;
    texts.deviceType = ToQString(
        Text(device, DeviceParams::kTypeName, DeviceParams::kTypeNameBytes).c_str());
    texts.channels = QString::number(U8(device, DeviceParams::kAnalogCount));
    texts.alarmInputs = QString::number(U8(device, DeviceParams::kAlarmInCount));
    texts.alarmOutputs = QString::number(U8(device, DeviceParams::kAlarmOutCount));
    texts.serial = QString::fromLatin1(
        Text(device, DeviceParams::kSerial, DeviceParams::kSerialBytes).c_str());
    const DeviceParams::tagVersionTexts versions = DeviceParams::VersionTexts(device);
    texts.version = QString::fromStdString(versions.software);
    texts.encodeVersion = QString::fromStdString(versions.dsp);
    texts.panelVersion = QString::fromStdString(versions.panel);
    texts.hardwareVersion = QString::fromStdString(versions.hardware);
    return texts;
}

namespace {

constexpr int kUserEntries = UserTable::kEntryCount;

const std::uint8_t* DecUserEntry(const ConfigBlock<UserTable::kBytes>& users, int entry)
{
    return users.data() + UserTable::Entry(entry);
}

QString DecUserName(const ConfigBlock<UserTable::kBytes>& users, int entry)
{
    return ToQString(
        Text(DecUserEntry(users, entry), UserTable::kName, UserTable::kNameBytes).c_str(),
        TEXT_ENCODING_LANGUAGE);
}

std::uint8_t DecUserLevel(const ConfigBlock<UserTable::kBytes>& users, int entry)
{
    return DecUserEntry(users, entry)[UserTable::kLevel];
}

bool DecOrdinaryUser(int entry, std::uint8_t level)
{
    return level == 0 || level == 1 || (level == 255 && entry != 0);
}

// The device ids of the 32 channel links of the IP-channel parameters, for the labels.
std::array<std::uint8_t, 32> DecLinkDeviceIds(const ConfigBlock<IPParamsV31::kBytes>& ipParameters)
{
    std::array<std::uint8_t, 32> ids{};
    for (std::size_t link = 0; link < ids.size(); ++link)
        ids[link] = ipParameters[IPParamsV31::kLinks + IPParamsV31::kLinkBytes * link
                                 + IPParamsV31::kLinkDevice];
    return ids;
}

Vantic::IPChanRef DecTableEntry(const std::vector<std::uint8_t>& table, int entry)
{
    const std::size_t at = IPAlarmTable::kEntries + IPAlarmTable::kEntryBytes * std::size_t(entry);
    Vantic::IPChanRef ref;
    if (at + IPAlarmTable::kNumber < table.size()) {
        ref.byDeviceId = table[at + IPAlarmTable::kDeviceId];
        ref.byNumber = table[at + IPAlarmTable::kNumber];
    }
    return ref;
}

bool DecBlockPresent(const std::vector<std::vector<std::uint8_t>>& ports, int block)
{
    return block >= 0 && std::size_t(block) < ports.size() && ports[std::size_t(block)].size() >= 4
           && U32(ports[std::size_t(block)].data(), 0) != 0;
}

QString DecText(const char* text)
{
    return QCoreApplication::translate("CDecoderConfig", text);
}

constexpr std::size_t kPPPoEEnable = NetRecord::kPPPoE + PPPoEPart::kEnable;
constexpr std::size_t kPPPoEUser = NetRecord::kPPPoE + PPPoEPart::kUser;
constexpr std::size_t kPPPoEPassword = NetRecord::kPPPoE + PPPoEPart::kPassword;

} // namespace

CDecoderConfigLogic::UserRow CDecoderConfigLogic::UserRowOf(int entry) const
{
    UserRow row;
    if (entry < 0 || entry >= kUserEntries)
        return row;
    const ConfigBlock<UserTable::kBytes>& users = m_data.records.users.work;
    const std::uint8_t* pEntry = DecUserEntry(users, entry);
    row.entry = entry;
    row.name = DecUserName(users, entry);
    const std::uint8_t level = DecUserLevel(users, entry);
    if (level == 0 || (level == 255 && entry != 0))
        row.level = DecText(QT_TRANSLATE_NOOP("CDecoderConfig", "Guest"));
    else if (level == 1)
        row.level = DecText(QT_TRANSLATE_NOOP("CDecoderConfig", "Operator"));
    else if (level == 2 || level == 255)
        row.level = DecText(QT_TRANSLATE_NOOP("CDecoderConfig", "Administrator"));
    row.address = QString::fromLatin1(IPv4(pEntry, UserTable::kAddress).c_str());
    row.mac = QString::fromLatin1(MacText(pEntry, UserTable::kMac).c_str());
    return row;
}

CDecoderConfigLogic::UserList CDecoderConfigLogic::Users(const QString& loginUser) const
{
    const ConfigBlock<UserTable::kBytes>& users = m_data.records.users.work;
    UserList list;
    const int own = UserEntryNamed(loginUser);
    if (own >= 0 && DecOrdinaryUser(own, DecUserLevel(users, own))) {
        list.administrator = false;
        list.ownEntry = own;
        list.rows.push_back(UserRowOf(own));
        return list;
    }
    for (int i = 0; i < kUserEntries; ++i) {
        if (DecUserEntry(users, i)[UserTable::kName] != 0)
            list.rows.push_back(UserRowOf(i));
    }
    return list;
}

int CDecoderConfigLogic::FreeUserEntry() const
{
    for (int i = 0; i < kUserEntries; ++i) {
        if (DecUserEntry(m_data.records.users.work, i)[UserTable::kName] == 0)
            return i;
    }
    return -1;
}

int CDecoderConfigLogic::UserEntryNamed(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < kUserEntries; ++i) {
        if (DecUserName(m_data.records.users.work, i) == name)
            return i;
    }
    return -1;
}

bool CDecoderConfigLogic::IsAdministratorEntry(int entry) const
{
    if (entry < 0 || entry >= kUserEntries)
        return false;
    const std::uint8_t level = DecUserLevel(m_data.records.users.work, entry);
    return level == 2 || (level == 255 && entry == 0);
}

bool CDecoderConfigLogic::UserLevelsReported() const
{
    return DecUserLevel(m_data.records.users.work, 0) != 255;
}

CDecoderConfigLogic::UserEntry CDecoderConfigLogic::UserEntryAt(int entry) const
{
    UserEntry bytes{};
    if (entry >= 0 && entry < kUserEntries)
        std::memcpy(bytes.data(), DecUserEntry(m_data.records.users.work, entry), bytes.size());
    return bytes;
}

void CDecoderConfigLogic::SetUserEntry(int entry, const UserEntry& bytes)
{
    if (entry < 0 || entry >= kUserEntries || !UsersEditable())
        return;
    std::memcpy(m_data.records.users.work.data() + UserTable::Entry(entry), bytes.data(), bytes.size());
}

void CDecoderConfigLogic::DeleteUserEntry(int entry)
{
    if (entry < 0 || entry >= kUserEntries || !UsersEditable())
        return;
    std::uint8_t* pEntry = m_data.records.users.work.data() + UserTable::Entry(entry);
    std::memset(pEntry, 0, UserTable::kEntryBytes);
    SetIPv4(pEntry, UserTable::kAddress, "0.0.0.0");
}

bool CDecoderConfigLogic::LoginMayChangeParameters(const QString& loginUser) const
{
    const int entry = UserEntryNamed(loginUser);
    if (entry < 0)
        return true;
    return DecUserEntry(m_data.records.users.work, entry)[UserTable::kRemoteRights
                                                 + UserTable::kRemoteParameterRight]
           == 1;
}

// ---- Alarm ----

std::uint8_t* CDecoderConfigLogic::PortBlock(Records& records, Port port, int block)
{
    auto& ports = port == Port::Input ? records.alarmInputs.work.ports : records.alarmOutputs.work.ports;
    const std::size_t bytes = port == Port::Input ? AlarmInBlock::kBytes : AlarmOutBlock::kBytes;
    const int count = port == Port::Input ? kInputs : kOutputs;
    if (block < 0 || block >= count)
        return nullptr;
    if (ports.size() < std::size_t(count))
        ports.resize(std::size_t(count));
    std::vector<std::uint8_t>& data = ports[std::size_t(block)];
    if (data.size() != bytes)
        data.resize(bytes, 0);
    return data.data();
}

const std::uint8_t* CDecoderConfigLogic::PortBlock(const Records& records, Port port, int block)
{
    const auto& ports =
        port == Port::Input ? records.alarmInputs.work.ports : records.alarmOutputs.work.ports;
    const std::size_t bytes = port == Port::Input ? AlarmInBlock::kBytes : AlarmOutBlock::kBytes;
    if (block < 0 || std::size_t(block) >= ports.size()
        || ports[std::size_t(block)].size() != bytes)
        return nullptr;
    return ports[std::size_t(block)].data();
}

QString CDecoderConfigLogic::PortLabel(Port port, int entry) const
{
    const auto& table =
        port == Port::Input ? m_data.records.alarmInputs.work.ipTable : m_data.records.alarmOutputs.work.ipTable;
    const std::array<std::uint8_t, 32> ids = DecLinkDeviceIds(m_data.records.ipParameters.work);
    const Vantic::IPChanRef ref = DecTableEntry(table, entry);
    return QString::fromStdString(port == Port::Input
                                      ? FormatIPChanLabelIn(ids.data(), ids.size(), ref)
                                      : FormatIPChanLabelOut(ids.data(), ids.size(), ref));
}

std::vector<CDecoderConfigLogic::PortEntry> CDecoderConfigLogic::AlarmInputs() const
{
    std::vector<PortEntry> entries;
    const auto& ports = m_data.records.alarmInputs.work.ports;
    for (int n = 0; n < kLocalPorts; ++n) {
        if (DecBlockPresent(ports, n))
            entries.push_back({FormatAlarmInName(n), n});
    }
    for (int k = 0; k < kInputs - kLocalPorts; ++k) {
        if (DecTableEntry(m_data.records.alarmInputs.work.ipTable, k).byDeviceId != 0)
            entries.push_back({PortLabel(Port::Input, k), kLocalPorts + k});
    }
    return entries;
}

std::vector<CDecoderConfigLogic::PortEntry> CDecoderConfigLogic::AlarmOutputs() const
{
    std::vector<PortEntry> entries;
    const auto& ports = m_data.records.alarmOutputs.work.ports;
    for (int n = 0; n < kLocalPorts; ++n) {
        if (DecBlockPresent(ports, n))
            entries.push_back({FormatAlarmOutName(n), n});
    }
    for (int k = 0; k < kOutputs - kLocalPorts; ++k) {
        if (DecTableEntry(m_data.records.alarmOutputs.work.ipTable, k).byDeviceId != 0)
            entries.push_back({PortLabel(Port::Output, k), kLocalPorts + k});
    }
    return entries;
}

QString CDecoderConfigLogic::PortSource(const std::vector<std::uint8_t>& ipTable, int block) const
{
    if (block < kLocalPorts)
        return DecText(QT_TRANSLATE_NOOP("CDecoderConfig", "Local"));
    const int device = DecTableEntry(ipTable, block - kLocalPorts).byDeviceId;
    if (device <= 0)
        return DecText(QT_TRANSLATE_NOOP("CDecoderConfig", "Off Line"));
    // The parameters hold 32 IP devices: a number beyond them names no address.
    if (device > 32)
        return QString();
    return QString::fromLatin1(
        IPv4(m_data.records.ipParameters.work.data(), 4 + 296 * std::size_t(device - 1) + 116).c_str());
}

CDecoderConfigLogic::AlarmInValues CDecoderConfigLogic::AlarmIn(int block) const
{
    AlarmInValues values;
    values.type = 0; // the first code where the block holds none
    if (block < 0 || block >= kInputs)
        return values;
    values.source = PortSource(m_data.records.alarmInputs.work.ipTable, block);
    if (const std::uint8_t* data = PortBlock(m_data.records, Port::Input, block)) {
        values.name =
            ToQString(Text(data, AlarmInBlock::kName, 32).c_str(), TEXT_ENCODING_LANGUAGE);
        values.type = data[AlarmInBlock::kContact];
        values.enabled = data[AlarmInBlock::kHandling] != 0;
    }
    return values;
}

void CDecoderConfigLogic::SetAlarmIn(int block, const AlarmInValues& values)
{
    if (!m_data.records.alarmInputs.valid)
        return;
    std::uint8_t* data = PortBlock(m_data.records, Port::Input, block);
    if (data == nullptr)
        return;
    SetText(data, AlarmInBlock::kName, 32,
            ToStdString(values.name.trimmed(), TEXT_ENCODING_LANGUAGE));
    if (values.type)
        data[AlarmInBlock::kContact] = std::uint8_t(*values.type);
    data[AlarmInBlock::kHandling] = values.enabled ? 1 : 0;
}

CDecoderConfigLogic::AlarmOutValues CDecoderConfigLogic::AlarmOut(int block) const
{
    AlarmOutValues values;
    values.delay = 0;
    if (block < 0 || block >= kOutputs)
        return values;
    values.source = PortSource(m_data.records.alarmOutputs.work.ipTable, block);
    if (const std::uint8_t* data = PortBlock(m_data.records, Port::Output, block))
        values.delay = int(U32(data, AlarmOutBlock::kDelay));
    return values;
}

void CDecoderConfigLogic::SetAlarmOut(int block, const AlarmOutValues& values)
{
    if (!m_data.records.alarmOutputs.valid || !values.delay)
        return;
    if (std::uint8_t* data = PortBlock(m_data.records, Port::Output, block))
        SetU32(data, AlarmOutBlock::kDelay, std::uint32_t(*values.delay));
}

ScheduleMap CDecoderConfigLogic::AlarmSchedule(Port port, int block) const
{
    static const std::vector<std::uint8_t> kEmpty(AlarmInBlock::kBytes, 0);
    const std::uint8_t* data = PortBlock(m_data.records, port, block);
    return Vantic::CDeviceScheduleConvert::ToEditor(
        data != nullptr ? data : kEmpty.data(),
        port == Port::Input ? AlarmInBlock::kSchedule : AlarmOutBlock::kSchedule, nullptr, 0);
}

void CDecoderConfigLogic::SetAlarmSchedule(Port port, int block, const ScheduleMap& schedule)
{
    if (!(port == Port::Input ? m_data.records.alarmInputs.valid : m_data.records.alarmOutputs.valid))
        return;
    if (std::uint8_t* data = PortBlock(m_data.records, port, block))
        Vantic::CDeviceScheduleConvert::FromEditor(
            schedule, data, port == Port::Input ? AlarmInBlock::kSchedule : AlarmOutBlock::kSchedule,
            nullptr, 0);
}

ConfigBlock<1020> CDecoderConfigLogic::AlarmInRecord(int block) const
{
    ConfigBlock<1020> bytes{};
    if (const std::uint8_t* data = PortBlock(m_data.records, Port::Input, block))
        std::memcpy(bytes.data(), data, bytes.size());
    return bytes;
}

void CDecoderConfigLogic::SetAlarmInRecord(int block, const ConfigBlock<1020>& bytes)
{
    if (!m_data.records.alarmInputs.valid)
        return;
    if (std::uint8_t* data = PortBlock(m_data.records, Port::Input, block))
        std::memcpy(data, bytes.data(), bytes.size());
}

std::array<bool, CDecoderConfigLogic::kOutputs> CDecoderConfigLogic::OutputsPresent() const
{
    std::array<bool, kOutputs> present{};
    for (int n = 0; n < kOutputs; ++n)
        present[std::size_t(n)] = DecBlockPresent(m_data.records.alarmOutputs.work.ports, n);
    return present;
}

// ---- Exception ----

std::vector<CDecoderConfigLogic::OutputRow> CDecoderConfigLogic::ExceptionOutputs() const
{
    std::vector<OutputRow> rows;
    for (const PortEntry& entry : AlarmOutputs())
        rows.push_back({entry.label, entry.block});
    return rows;
}

CDecoderConfigLogic::ExceptionValues CDecoderConfigLogic::Exception(int kind) const
{
    ExceptionValues values;
    if (kind < 0 || kind >= ExceptionTable::kEntryCount)
        return values;
    const std::uint8_t* entry = m_data.records.exceptions.work.data() + ExceptionTable::Entry(kind);
    const std::uint32_t mask = U32(entry, ExceptionTable::kMask);
    values.audio = (mask & 0x02) != 0;
    values.upload = (mask & 0x04) != 0;
    values.alarmOut = (mask & 0x08) != 0;
    for (std::size_t flag = 0; flag < values.linked.size(); ++flag)
        values.linked[flag] = entry[ExceptionTable::kOutputs + flag] != 0;
    return values;
}

void CDecoderConfigLogic::SetException(int kind, const ExceptionValues& values)
{
    if (!m_data.records.exceptions.valid || kind < 0 || kind >= ExceptionTable::kEntryCount)
        return;
    std::uint8_t* entry = m_data.records.exceptions.work.data() + ExceptionTable::Entry(kind);
    SetU32(entry, ExceptionTable::kMask,
           (values.audio ? 0x02u : 0u) | (values.upload ? 0x04u : 0u)
               | (values.alarmOut ? 0x08u : 0u));
    for (std::size_t flag = 0; flag < values.linked.size(); ++flag) {
        if (values.linked[flag])
            entry[ExceptionTable::kOutputs + flag] = *values.linked[flag] ? 1 : 0;
    }
}

// ---- General, Network, Other ----

CDecoderConfigLogic::GeneralValues CDecoderConfigLogic::General() const
{
    GeneralValues values;
    const std::uint8_t* device = m_data.records.device.W();
    values.name = ToQString(Text(device, DeviceParams::kName, DeviceParams::kNameBytes).c_str(),
                            TEXT_ENCODING_LANGUAGE);
    values.number = QString::number(U32(device, DeviceParams::kDeviceNumber));
    return values;
}

void CDecoderConfigLogic::SetGeneral(const GeneralValues& values)
{
    std::uint8_t* device = m_data.records.device.work.data();
    SetText(device, DeviceParams::kName, DeviceParams::kNameBytes,
            ToStdString(values.name.trimmed(), TEXT_ENCODING_LANGUAGE));
    if (values.number)
        SetU32(device, DeviceParams::kDeviceNumber, values.number->trimmed().toUInt());
}

CDecoderConfigLogic::NetworkValues CDecoderConfigLogic::Network() const
{
    const tagBasicNetwork basic = ReadBasicNetwork(m_data.records.network.work.data());
    NetworkValues values;
    values.nicType = basic.nicType;
    values.address = basic.address;
    values.obtainAutoOffered = basic.dhcpOffered;
    values.obtainAuto = basic.dhcp;
    values.port = basic.port;
    values.mask = basic.mask;
    values.gateway = basic.gateway;
    values.mac = basic.mac;
    return values;
}

void CDecoderConfigLogic::SetNetwork(const NetworkValues& values)
{
    if (!m_data.records.network.valid)
        return;
    std::uint8_t* network = m_data.records.network.work.data();
    WriteBasicNetwork(network, {values.nicType, values.address, values.mask, values.gateway,
                                values.obtainAuto, values.port});
    FoldNetAdvance(m_data.netAdvance.data(), m_data.records.network);
}

CDecoderConfigLogic::SerialValues CDecoderConfigLogic::Serial() const
{
    const std::uint8_t* rs232 = m_data.records.rs232.W();
    const std::size_t port = RS232Record::Port(0);
    SerialValues values;
    values.baudRate = static_cast<int>(U32(rs232, port + RS232Record::kBaud));
    values.dataBits = U8(rs232, port + RS232Record::kDataBits);
    values.stopBits = U8(rs232, port + RS232Record::kStopBits);
    values.parity = U8(rs232, port + RS232Record::kParity);
    values.flowControl = U8(rs232, port + RS232Record::kFlow);
    values.workingMode = static_cast<int>(U32(rs232, port + RS232Record::kMode));
    return values;
}

void CDecoderConfigLogic::SetSerial(const SerialValues& values)
{
    if (!m_data.records.rs232.valid)
        return;
    std::uint8_t* rs232 = m_data.records.rs232.work.data();
    const std::size_t port = RS232Record::Port(0);
    if (values.baudRate)
        SetU32(rs232, port + RS232Record::kBaud, std::uint32_t(*values.baudRate));
    if (values.dataBits)
        SetU8(rs232, port + RS232Record::kDataBits, std::uint8_t(*values.dataBits));
    if (values.stopBits)
        SetU8(rs232, port + RS232Record::kStopBits, std::uint8_t(*values.stopBits));
    if (values.parity)
        SetU8(rs232, port + RS232Record::kParity, std::uint8_t(*values.parity));
    if (values.flowControl)
        SetU8(rs232, port + RS232Record::kFlow, std::uint8_t(*values.flowControl));
    if (values.workingMode)
        SetU32(rs232, port + RS232Record::kMode, std::uint32_t(*values.workingMode));
}

// ---- Checking ----

CDecoderConfigLogic::Refusal CDecoderConfigLogic::Check(const CheckInput& input) const
{
    const auto refuse = [](Field field, Page page, const char* text) {
        return Refusal{field, page, text};
    };
    if (IsPageRead(DECODER_PAGE_GENERAL)) {
        if (input.deviceName.trimmed().contains('\''))
            return refuse(Field::DeviceName, DECODER_PAGE_GENERAL,
                          QT_TRANSLATE_NOOP("CDecoderConfig",
                                            "Device name cannot contain the following symbol (')."));
        // A decoder of several interfaces keeps its number: the field is locked.
        const int number = input.deviceNumber.trimmed().toInt();
        if (!IsMultiInterface() && (number < 1 || number > 255))
            return refuse(Field::DeviceNumber, DECODER_PAGE_GENERAL,
                          QT_TRANSLATE_NOOP("CDecoderConfig", "Device NO. range is 1-255."));
    }
    if (IsPageRead(DECODER_PAGE_NETWORK) && m_data.records.network.valid) {
        if (!IsValidUnicastIPv4(input.address.trimmed()))
            return refuse(Field::Address, DECODER_PAGE_NETWORK,
                          QT_TRANSLATE_NOOP("CDecoderConfig", "IP address is not correct."));
        const int port = input.port.trimmed().toInt();
        if (port < 2000 || port > 65535)
            return refuse(Field::Port, DECODER_PAGE_NETWORK,
                          QT_TRANSLATE_NOOP("CDecoderConfig", "Device port ranges is 2000-65535."));
        const QString mask = input.mask.trimmed();
        if (!mask.isEmpty() && mask != "0.0.0.0" && !IsValidSubnetMask(mask))
            return refuse(Field::Mask, DECODER_PAGE_NETWORK,
                          QT_TRANSLATE_NOOP("CDecoderConfig", "Subnet mask address is not correct."));
        const QString gateway = input.gateway.trimmed();
        if (!gateway.isEmpty() && gateway != "0.0.0.0" && !IsValidUnicastIPv4(gateway))
            return refuse(Field::Gateway, DECODER_PAGE_NETWORK,
                          QT_TRANSLATE_NOOP("CDecoderConfig", "Default gateway is not correct."));
    }
    if (IsPageRead(DECODER_PAGE_ALARM) && !IsMultiInterface()
        && input.alarmInName.trimmed().contains('\''))
        return refuse(Field::AlarmInName, DECODER_PAGE_ALARM,
                      QT_TRANSLATE_NOOP("CDecoderConfig",
                                        "Alarm name cannot contain the following symbol (')."));
    return Refusal{};
}

// ---- Saving ----

CDecoderConfigLogic::LoadedPages CDecoderConfigLogic::Loaded() const
{
    return m_data.loaded.AnsweredPages();
}

namespace {

// One record: written when it was read and differs from its read copy.
template <std::size_t N>
bool DecSaveRecord(int userId, Vantic::DeviceRecord record, CBlockPair<N>& pair, int& result,
                   int& writes)
{
    if (!pair.Changed())
        return false;
    ++writes;
    result = ConfigPages::KeptResult(
        Vantic::CDeviceConfigAccess::Write(userId, record, -1, pair.work));
    if (result != 0)
        return false;
    pair.Accept();
    return true;
}

// A set of alarm inputs or outputs, each record compared and written by itself; the set's
// read copies are refreshed only when every write of it went through.
bool DecSavePorts(int userId, Vantic::DeviceRecord record,
                  CDecoderConfigLogic::PortBlocksPair& pair, int count, int& result, int& writes,
                  bool* typeChanged)
{
    result = 0;
    if (!pair.valid)
        return false;
    const auto& working = pair.work.ports;
    bool changed = false;
    for (int index = 0; index < count && std::size_t(index) < working.size(); ++index) {
        const std::vector<std::uint8_t>& block = working[std::size_t(index)];
        const std::vector<std::uint8_t>* pOld =
            std::size_t(index) < pair.read.size() ? &pair.read[std::size_t(index)] : nullptr;
        if (pOld != nullptr && *pOld == block)
            continue;
        changed = true;
        if (typeChanged != nullptr && block.size() > AlarmInBlock::kContact
            && (pOld == nullptr || pOld->size() <= AlarmInBlock::kContact
                || (*pOld)[AlarmInBlock::kContact] != block[AlarmInBlock::kContact]))
            *typeChanged = true;
        ++writes;
        const int written = ConfigPages::KeptResult(
            Vantic::CDeviceConfigAccess::Write(userId, record, index, block.data(), block.size()));
        // A refusal of one outweighs a write the device did not answer.
        if (written != 0 && (result == 0 || result == ConfigPages::kUnansweredResult))
            result = written == ConfigPages::kUnansweredResult ? written : -1;
    }
    if (!changed || result != 0)
        return false;
    pair.read = working;
    return true;
}

} // namespace

CDecoderConfigLogic::SaveReport CDecoderConfigLogic::Save(int userId, Records& records,
                                                          const LoadedPages& loaded)
{
    const auto enter = [](Page page) { Vantic::CDeviceWriteGate::MarkSection(page); };
    using Vantic::DeviceRecord;
    SaveReport report;
    auto& r = report.results;
    const std::uint16_t type = U16(records.device.W(), DeviceParams::kTypeCode);
    enter(DECODER_PAGE_GENERAL);
    if (loaded[DECODER_PAGE_GENERAL]
        && DecSaveRecord(userId, DeviceRecord::DeviceParameters, records.device, r[ItemGeneral],
                         report.writes))
        report.written.push_back(ItemGeneral);
    enter(DECODER_PAGE_NETWORK);
    if (loaded[DECODER_PAGE_NETWORK]) {
        const ConfigBlock<NetRecord::kBytes> before = records.network.read;
        if (DecSaveRecord(userId, DeviceRecord::Network, records.network, r[ItemNetwork],
                          report.writes)) {
            const std::uint8_t* now = records.network.W();
            const std::uint8_t* old = before.data();
            if (type == 200 || type == 201 || type == 202
                || U16(now, NetRecord::kDevicePort) != U16(old, NetRecord::kDevicePort)
                || U32(now, kPPPoEEnable) != U32(old, kPPPoEEnable)
                || Text(now, kPPPoEUser, PPPoEPart::kUserBytes)
                       != Text(old, kPPPoEUser, PPPoEPart::kUserBytes)
                || Text(now, kPPPoEPassword, PPPoEPart::kPasswordBytes)
                       != Text(old, kPPPoEPassword, PPPoEPart::kPasswordBytes))
                report.rebootNeeded = true;
            report.written.push_back(ItemNetwork);
        }
        if (DecSaveRecord(userId, DeviceRecord::NTP, records.ntp, r[ItemNtp], report.writes))
            report.written.push_back(ItemNtp);
        if (DecSaveRecord(userId, DeviceRecord::DDNS, records.ddns, r[ItemDdns], report.writes))
            report.written.push_back(ItemDdns);
    }
    enter(DECODER_PAGE_ALARM);
    if (loaded[DECODER_PAGE_ALARM]) {
        if (DecSavePorts(userId, DeviceRecord::AlarmOutput, records.alarmOutputs, kOutputs,
                         r[ItemAlarmOut], report.writes, nullptr))
            report.written.push_back(ItemAlarmOut);
        bool typeChanged = false;
        if (DecSavePorts(userId, DeviceRecord::AlarmInput, records.alarmInputs, kInputs,
                         r[ItemAlarmIn], report.writes, &typeChanged)) {
            report.rebootNeeded = report.rebootNeeded || typeChanged;
            report.written.push_back(ItemAlarmIn);
        }
    }
    enter(DECODER_PAGE_USER);
    if (loaded[DECODER_PAGE_USER]
        && DecSaveRecord(userId, DeviceRecord::Users, records.users, r[ItemUser], report.writes))
        report.written.push_back(ItemUser);
    enter(DECODER_PAGE_EXCEPTION);
    if (loaded[DECODER_PAGE_EXCEPTION]
        && DecSaveRecord(userId, DeviceRecord::Exceptions, records.exceptions, r[ItemException],
                         report.writes))
        report.written.push_back(ItemException);
    enter(DECODER_PAGE_OTHER);
    if (loaded[DECODER_PAGE_OTHER]) {
        const std::size_t mode = RS232Record::Port(0) + RS232Record::kMode;
        const std::uint32_t modeBefore = U32(records.rs232.R(), mode);
        if (DecSaveRecord(userId, DeviceRecord::RS232, records.rs232, r[ItemOther],
                          report.writes)) {
            if (U32(records.rs232.W(), mode) != modeBefore)
                report.rebootNeeded = true;
            report.written.push_back(ItemOther);
        }
    }
    return report;
}

void CDecoderConfigLogic::TakeSaved(const Records& saved)
{
    // Only the as-read copies: edits made while the save ran stay in the working copies.
    m_data.records.device.read = saved.device.read;
    m_data.records.network.read = saved.network.read;
    m_data.records.ntp.read = saved.ntp.read;
    m_data.records.ddns.read = saved.ddns.read;
    m_data.records.alarmOutputs.read = saved.alarmOutputs.read;
    m_data.records.alarmInputs.read = saved.alarmInputs.read;
    m_data.records.users.read = saved.users.read;
    m_data.records.exceptions.read = saved.exceptions.read;
    m_data.records.rs232.read = saved.rs232.read;
}

bool CDecoderConfigLogic::AnyChanged() const
{
    const Records& b = m_data.records;
    const auto page = [this](Page p) { return m_data.loaded.IsRead(p); };
    return (page(DECODER_PAGE_GENERAL) && b.device.Changed())
           || (page(DECODER_PAGE_NETWORK) && (b.network.Changed() || b.ntp.Changed() || b.ddns.Changed()))
           || (page(DECODER_PAGE_ALARM) && (b.alarmInputs.Changed() || b.alarmOutputs.Changed()))
           || (page(DECODER_PAGE_USER) && b.users.Changed())
           || (page(DECODER_PAGE_EXCEPTION) && b.exceptions.Changed())
           || (page(DECODER_PAGE_OTHER) && b.rs232.Changed());
}

QString CDecoderConfigLogic::FailedItems(const SaveReport& report, ItemKind kind)
{
    static const std::pair<SaveItem, const char*> kSummary[] = {
        {ItemGeneral, QT_TRANSLATE_NOOP("CDecoderConfig", "General ")},
        {ItemNetwork, QT_TRANSLATE_NOOP("CDecoderConfig", "Network ")},
        {ItemNtp, QT_TRANSLATE_NOOP("CDecoderConfig", "NTP ")},
        {ItemDdns, QT_TRANSLATE_NOOP("CDecoderConfig", "DDNS ")},
        {ItemAlarmIn, QT_TRANSLATE_NOOP("CDecoderConfig", "Alarm In ")},
        {ItemAlarmOut, QT_TRANSLATE_NOOP("CDecoderConfig", "Alarm Out ")},
        {ItemUser, QT_TRANSLATE_NOOP("CDecoderConfig", "User ")},
        {ItemException, QT_TRANSLATE_NOOP("CDecoderConfig", "Exception ")},
        {ItemOther, QT_TRANSLATE_NOOP("CDecoderConfig", "Other ")},
    };
    QString failed;
    for (const auto& [item, name] : kSummary) {
        const int result = report.results[item];
        const bool unanswered = result == ConfigPages::kUnansweredResult;
        if (result != 0 && unanswered == (kind == ItemKind::Unanswered))
            failed += DecText(name);
    }
    return failed;
}

int CDecoderConfigLogic::OperationLogType(SaveItem item)
{
    static const int kTypes[ItemCount] = {1200, 1204, 1205, 1207, 1210, 1209, 1211, 1213, 1215};
    return item >= 0 && item < ItemCount ? kTypes[item] : 0;
}

const char* CDecoderConfigLogic::OperationLogText(SaveItem item)
{
    static const char* const kTexts[ItemCount] = {
        QT_TRANSLATE_NOOP("QObject", "General Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "Net Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "NTP Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "DDNS Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "Alarm Out Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "Alarm In Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "User Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "Exception Param Configuration"),
        QT_TRANSLATE_NOOP("QObject", "Other Param Configuration"),
    };
    return item >= 0 && item < ItemCount ? kTexts[item] : "";
}
