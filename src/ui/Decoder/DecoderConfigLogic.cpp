#include "DecoderConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

using namespace Vantic;

namespace {

template <std::size_t N>
std::uint32_t U32(const ConfigBlock<N>& block, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | block[offset + static_cast<std::size_t>(i)];
    return value;
}

template <std::size_t N>
QString Text(const ConfigBlock<N>& block, std::size_t offset, std::size_t width)
{
    return ToQString(FieldText(block.data() + offset, width).c_str());
}

template <std::size_t N>
bool ReadInto(int userId, DeviceRecord record, ConfigBlock<N>& block)
{
    return CDeviceConfigAccess::Read(userId, record, -1, block) == 0;
}

} // namespace

bool CDecoderConfigLogic::ReadOpening(int userId, Records& records)
{
    records.deviceRead = ReadInto(userId, DeviceRecord::DeviceParameters, records.device);
    if (!records.deviceRead)
        return false;
    // The Exception page lists the alarm outputs even when the Alarm page is never opened.
    records.alarmOutputsRead =
        CDeviceConfigAccess::ReadAlarmOutputs(userId, records.alarmOutputs) == 0;
    records.ipParametersRead =
        ReadInto(userId, DeviceRecord::IPParametersV31, records.ipParameters);
    return true;
}

void CDecoderConfigLogic::ReadPage(int userId, Page page, Records& records)
{
    switch (page) {
    case PageNetwork:
        records.networkRead = ReadInto(userId, DeviceRecord::Network, records.network);
        records.ddnsRead = ReadInto(userId, DeviceRecord::DDNS, records.ddns);
        records.ntpRead = ReadInto(userId, DeviceRecord::NTP, records.ntp);
        break;
    case PageAlarm:
        records.alarmInputsRead =
            CDeviceConfigAccess::ReadAlarmInputs(userId, records.alarmInputs) == 0;
        break;
    case PageUser:
        records.usersRead = ReadInto(userId, DeviceRecord::Users, records.users);
        break;
    case PageException:
        records.exceptionsRead = ReadInto(userId, DeviceRecord::Exceptions, records.exceptions);
        break;
    case PageOther:
        records.rs232Read = ReadInto(userId, DeviceRecord::RS232, records.rs232);
        break;
    default:
        break;
    }
}

void CDecoderConfigLogic::Adopt(Page page, const Records& from, Records& to)
{
    // A failed read keeps what the record held (zero until then).
    switch (page) {
    case PageNetwork:
        if (from.networkRead)
            to.network = from.network;
        if (from.ddnsRead)
            to.ddns = from.ddns;
        if (from.ntpRead)
            to.ntp = from.ntp;
        to.networkRead = from.networkRead;
        to.ddnsRead = from.ddnsRead;
        to.ntpRead = from.ntpRead;
        break;
    case PageAlarm:
        if (from.alarmInputsRead)
            to.alarmInputs = from.alarmInputs;
        to.alarmInputsRead = from.alarmInputsRead;
        break;
    case PageUser:
        if (from.usersRead)
            to.users = from.users;
        to.usersRead = from.usersRead;
        break;
    case PageException:
        if (from.exceptionsRead)
            to.exceptions = from.exceptions;
        to.exceptionsRead = from.exceptionsRead;
        break;
    case PageOther:
        if (from.rs232Read)
            to.rs232 = from.rs232;
        to.rs232Read = from.rs232Read;
        break;
    default:
        break;
    }
}

void CDecoderConfigLogic::AdoptOpening(const Records& records)
{
    m_working.device = records.device;
    m_working.deviceRead = records.deviceRead;
    if (records.alarmOutputsRead)
        m_working.alarmOutputs = records.alarmOutputs;
    m_working.alarmOutputsRead = records.alarmOutputsRead;
    if (records.ipParametersRead)
        m_working.ipParameters = records.ipParameters;
    m_working.ipParametersRead = records.ipParametersRead;
    m_read.device = m_working.device;
    m_read.alarmOutputs = m_working.alarmOutputs;
}

void CDecoderConfigLogic::AdoptPage(Page page, const Records& records)
{
    if (page < 0 || page >= PageCount || !m_notLoaded[page])
        return;
    Adopt(page, records, m_working);
    Adopt(page, records, m_read);
    m_notLoaded[page] = false;
}

std::uint16_t CDecoderConfigLogic::DeviceType() const
{
    return static_cast<std::uint16_t>(m_working.device[138] | (m_working.device[139] << 8));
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
    const ConfigBlock<180>& device = m_working.device;
    StatusTexts texts;
    texts.deviceType = Text(device, 140, 24);
    texts.channels = QString::number(device[124]);
    texts.alarmInputs = QString::number(device[116]);
    texts.alarmOutputs = QString::number(device[117]);
    texts.serial = QString::fromLatin1(FieldText(device.data() + 44, 48).c_str());
    texts.version = QString::fromStdString(
        CDeviceConfigAccess::FormatSoftwareVersion(U32(device, 92), U32(device, 96)));
    texts.encodeVersion = QString::fromStdString(
        CDeviceConfigAccess::FormatDSPVersion(U32(device, 100), U32(device, 104)));
    texts.panelVersion = QString("V%1").arg(U32(device, 108));
    texts.hardwareVersion = QString("0x%1").arg(U32(device, 112), 0, 16);
    return texts;
}

QString CDecoderConfigLogic::DeviceName() const
{
    return Text(m_working.device, 4, 32);
}

QString CDecoderConfigLogic::DeviceNumber() const
{
    return QString::number(U32(m_working.device, 36));
}

namespace {

// The IPv4 text of a 144-byte address block.
template <std::size_t N>
QString Address(const ConfigBlock<N>& block, std::size_t offset)
{
    return QString::fromLatin1(FieldText(block.data() + offset, 16).c_str());
}

} // namespace

CDecoderConfigLogic::NetworkValues CDecoderConfigLogic::Network() const
{
    const ConfigBlock<1956>& network = m_working.network;
    NetworkValues values;
    values.nicType = static_cast<int>(U32(network, 292));
    values.address = Address(network, 4);
    values.obtainAutoOffered = network[1050] != 255;
    values.obtainAuto = network[1050] == 1;
    values.port = QString::number(network[296] | (network[297] << 8));
    values.mask = Address(network, 148);
    values.gateway = Address(network, 1552);
    QStringList bytes;
    for (std::size_t i = 0; i < 6; ++i)
        bytes << QString("%1").arg(network[300 + i], 2, 16, QChar('0'));
    values.mac = bytes.join(':');
    return values;
}

CDecoderConfigLogic::SerialValues CDecoderConfigLogic::Serial() const
{
    const ConfigBlock<492>& rs232 = m_working.rs232;
    SerialValues values;
    values.baudRate = static_cast<int>(U32(rs232, 4));
    values.dataBits = rs232[8];
    values.stopBits = rs232[9];
    values.parity = rs232[10];
    values.flowControl = rs232[11];
    values.workingMode = static_cast<int>(U32(rs232, 12));
    return values;
}

CDecoderConfigLogic::UserList CDecoderConfigLogic::Users(const QString& loginUser) const
{
    constexpr std::size_t kEntries = 32;
    constexpr std::size_t kEntryBytes = 792;
    const ConfigBlock<25348>& users = m_working.users;
    auto entryAt = [&users](std::size_t i) { return users.data() + 4 + i * kEntryBytes; };
    auto nameOf = [&](std::size_t i) { return ToQString(FieldText(entryAt(i), 32).c_str()); };
    auto levelOf = [&](std::size_t i) { return entryAt(i)[774]; };
    auto rowOf = [&](std::size_t i) {
        const std::uint8_t* pEntry = entryAt(i);
        UserRow row;
        row.entry = static_cast<int>(i);
        row.name = nameOf(i);
        const std::uint8_t level = levelOf(i);
        if (level == 0 || (level == 255 && i != 0))
            row.level = QCoreApplication::translate("CDecoderConfig", "Guest");
        else if (level == 1)
            row.level = QCoreApplication::translate("CDecoderConfig", "Operator");
        else if (level == 2 || level == 255)
            row.level = QCoreApplication::translate("CDecoderConfig", "Administrator");
        row.address = QString::fromLatin1(FieldText(pEntry + 624, 16).c_str());
        QStringList bytes;
        for (std::size_t b = 0; b < 6; ++b)
            bytes << QString("%1").arg(pEntry[768 + b], 2, 16, QChar('0'));
        row.mac = bytes.join(':');
        return row;
    };
    UserList list;
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (nameOf(i) != loginUser)
            continue;
        const std::uint8_t level = levelOf(i);
        if (level == 0 || level == 1 || (level == 255 && i != 0)) {
            list.administrator = false;
            list.ownEntry = static_cast<int>(i);
            list.rows.push_back(rowOf(i));
            return list;
        }
        break;
    }
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (!nameOf(i).isEmpty())
            list.rows.push_back(rowOf(i));
    }
    return list;
}
