/*
 * Keeps a copy of the IP-channel block and converts between it and dialog forms. Each channel has
 * a source record, which can name an entry in a device table by a one-based number. Modes 0 and 1
 * keep address and login in the device entry, while modes 2 and 3 keep theirs in the source
 * record. Apply is the single writer: it runs Check, IsDuplicate and, where needed, FreeDevice
 * before touching a byte, so a refusal leaves the block as it was.
 */
#include "ui/RemoteConfigDialogs/IPChannelEdit.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the source text.
QString IPChannelTr(const char* text)
{
    return QCoreApplication::translate("CIPCParameter", text);
}

QString FieldText(const std::uint8_t* data, std::size_t offset, std::size_t width)
{
    return Vantic::ToQString(Text(data, offset, width).c_str());
}

// Stores the text cut to the field; returns the bytes stored.
std::uint16_t SetField(std::uint8_t* data, std::size_t offset, std::size_t width,
                       const QString& text)
{
    SetText(data, offset, width, Vantic::ToStdString(text));
    // Reading the text back gives the length after the cut, not that of the input. Apply puts it
    // in the length fields, which must describe what the record really holds.
    return std::uint16_t(Text(data, offset, width).size());
}

// An unsigned 16-bit decimal number; 0 for text that is not one.
int Number16(const QString& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    // 0 doubles as the error value: "70000", "-1", "abc" and empty text all give 0, so callers
    // treat anything below 1 as wrong.
    return ok && value <= 0xFFFF ? int(value) : 0;
}

bool Shown(int mode)
{
    return mode == 0 || mode == 1;
}

} // namespace

// The clamp keeps the loops bounded by m_maxChannels inside the source table; a negative count
// becomes 0 and offers no channel.
CIPChannelEdit::CIPChannelEdit(const Block& block, int maxChannels)
    : m_block(block)
    , m_maxChannels(std::clamp(maxChannels, 0, IPParams::kChannels))
{
}

// Lists channel indexes in ascending order. A direct source is free when its device number is 0,
// and the scan goes on. A server source without an address is listed too but ends the scan; an
// unknown type ends it unlisted. Direct sources naming devices 3, 0 and 0, followed by an empty
// server source, give 1, 2, 3.
std::vector<int> CIPChannelEdit::FreeChannels() const
{
    std::vector<int> free;
    const std::uint8_t* b = m_block.data();
    for (int j = 0; j < m_maxChannels; ++j) {
        const std::size_t at = IPParams::Source(j);
        switch (U8(b, at + StreamSource::kType)) {
        case StreamSource::kDirect:
            if (U8(b, at + StreamSource::kDevice) == 0)
                free.push_back(j);
            continue;
        case StreamSource::kIPServer: {
            const std::string server =
                Text(b, at + StreamSource::kServerAddress, StreamSource::kServerAddressBytes);
            if (server.empty() || server == "0.0.0.0") {
                free.push_back(j);
                return free;
            }
            continue;
        }
        case StreamSource::kDdns:
            if (Text(b, at + StreamSource::kDdnsAddress, StreamSource::kDdnsAddressBytes).empty()) {
                free.push_back(j);
                return free;
            }
            continue;
        default:
            return free;
        }
    }
    return free;
}

// Sources count devices from 1 and use 0 for none, so number 5 gives index 4. Numbers outside the
// table also give -1, which callers must test for before computing an offset.
int CIPChannelEdit::DeviceIndexOf(int index) const
{
    if (index < 0 || index >= IPParams::kChannels)
        return -1;
    const int id = U8(m_block.data(), IPParams::Source(index) + StreamSource::kDevice);
    return id >= 1 && id <= IPParams::kChannels ? id - 1 : -1;
}

int CIPChannelEdit::StoredMode(int index) const
{
    if (index < 0 || index >= IPParams::kChannels)
        return 0;
    const std::uint8_t* b = m_block.data();
    switch (U8(b, IPParams::Source(index) + StreamSource::kType)) {
    case StreamSource::kIPServer:
        return 2;
    case StreamSource::kDdns:
        return 3;
    default:
        break;
    }
    // For the remaining types a filled domain field decides for mode 1. Apply keeps this working
    // by zeroing the domain when it writes an IP address.
    const int device = DeviceIndexOf(index);
    if (device >= 0
        && !Text(b, IPParams::Device(device) + IPDevice::kDomain, IPDevice::kDomainBytes).empty())
        return 1;
    return 0;
}

// The mode is the one the caller wants to show and may differ from the stored one. If a server
// mode does not match the source type, only form.mode is set and the other members keep their
// defaults.
tagIPChannelForm CIPChannelEdit::Stored(int index, int mode) const
{
    tagIPChannelForm form;
    form.mode = mode;
    if (index < 0 || index >= IPParams::kChannels)
        return form;
    const std::uint8_t* b = m_block.data();
    const std::size_t source = IPParams::Source(index);
    const int type = U8(b, source + StreamSource::kType);
    if (Shown(mode)) {
        const int device = DeviceIndexOf(index);
        if (device < 0)
            return form;
        const std::size_t at = IPParams::Device(device);
        form.address = mode == 0 ? FieldText(b, at + IPDevice::kIPv4, IPDevice::kIPv4Bytes)
                                 : FieldText(b, at + IPDevice::kDomain, IPDevice::kDomainBytes);
        form.port = QString::number(U16(b, at + IPDevice::kPort));
        form.user = FieldText(b, at + IPDevice::kUser, IPDevice::kUserBytes);
        form.password = FieldText(b, at + IPDevice::kPassword, IPDevice::kPasswordBytes);
        form.channelNo = QString::number(U8(b, source + StreamSource::kDirectChannel));
        form.protocolType = U8(b, at + IPDevice::kProtocol);
    } else if (mode == 2 && type == StreamSource::kIPServer) {
        form.server = FieldText(b, source + StreamSource::kServerAddress,
                                StreamSource::kServerAddressBytes);
        form.port = QString::number(U16(b, source + StreamSource::kServerPort));
        form.deviceName = FieldText(b, source + StreamSource::kName, StreamSource::kNameBytes);
        form.serial = FieldText(b, source + StreamSource::kSerial, StreamSource::kSerialBytes);
        form.user = FieldText(b, source + StreamSource::kServerUser, IPDevice::kUserBytes);
        form.password =
            FieldText(b, source + StreamSource::kServerPassword, IPDevice::kPasswordBytes);
        form.channelNo = QString::number(U8(b, source + StreamSource::kServerChannel));
    } else if (mode == 3 && type == StreamSource::kDdns) {
        form.server =
            FieldText(b, source + StreamSource::kDdnsAddress, StreamSource::kDdnsAddressBytes);
        form.port = QString::number(U16(b, source + StreamSource::kDdnsPort));
        form.devDomain = FieldText(b, source + StreamSource::kDomain, StreamSource::kDomainBytes);
        form.user = FieldText(b, source + StreamSource::kDdnsUser, IPDevice::kUserBytes);
        form.password = FieldText(b, source + StreamSource::kDdnsPassword, IPDevice::kPasswordBytes);
        form.channelNo = QString::number(U8(b, source + StreamSource::kDdnsChannel));
    }
    return form;
}

// Tests run in a fixed order, and the first failure is returned with the field the dialog points
// at. Texts are judged trimmed, as Apply later stores them; the password is trimmed in neither
// place, so spaces in it count.
CIPChannelEdit::Refusal CIPChannelEdit::Check(const tagIPChannelForm& form) const
{
    const QString address = form.address.trimmed();
    const QString port = form.port.trimmed();
    const QString user = form.user.trimmed();
    const QString channel = form.channelNo.trimmed();
    const QChar quote('\'');
    if (Shown(form.mode) && address.isEmpty())
        return {Field::Address, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Address cannot be empty."))};
    if (form.mode == 0 && !IsValidUnicastIPv4(address))
        return {Field::Address, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "IP address is not correct."))};
    if (form.mode == 1 && address.contains(quote))
        return {Field::Address, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Domain name cannot contain the following symbol (')."))};
    if (port.isEmpty())
        return {Field::Port, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Port cannot be empty."))};
    // Number16 gives 0 for text that is no number or exceeds 65535, so one comparison covers those
    // cases and port 0 itself.
    if (Number16(port) < 1)
        return {Field::Port, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Port range is 1 to 65535."))};
    if (user.isEmpty())
        return {Field::User, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "User name cannot be empty."))};
    if (user.contains(quote))
        return {Field::User, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "User name cannot contain the following symbol (')."))};
    if (form.password.isEmpty())
        return {Field::Password, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Password cannot be empty."))};
    if (form.password.contains(quote))
        return {Field::Password, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Password cannot contain the following symbol (')."))};
    if (channel.isEmpty())
        return {Field::ChannelNo, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Channel No. cannot be empty."))};
    const int number = Number16(channel);
    // The upper limit also lets Apply store the number in a single byte.
    if (number < 1 || number > 64)
        return {Field::ChannelNo, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Channel No. ranges from 1 to 64."))};
    if (form.mode == 2 && form.deviceName.trimmed().isEmpty() && form.serial.trimmed().isEmpty())
        return {Field::Serial, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Device name and serial cannot be both empty."))};
    if (form.mode == 3 && form.devDomain.trimmed().isEmpty())
        return {Field::DevDomain, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Device name cannot be empty."))};
    return {};
}

// Address modes search the device entries; server modes search the source records of the same
// type. On a change the channel's own entry or record is left out, otherwise saving it unaltered
// would be refused.
bool CIPChannelEdit::IsDuplicate(const tagIPChannelForm& form, bool add, int index) const
{
    const std::uint8_t* b = m_block.data();
    const QString address = form.address.trimmed();
    const QString server = form.server.trimmed();
    const int port = Number16(form.port.trimmed());
    const int number = Number16(form.channelNo.trimmed());
    const int own = add ? -1 : DeviceIndexOf(index);
    if (Shown(form.mode)) {
        for (int k = 0; k < IPParams::kChannels; ++k) {
            if (k == own)
                continue;
            const std::size_t at = IPParams::Device(k);
            if (U16(b, at + IPDevice::kPort) != port)
                continue;
            // For a domain name, an equal name and port are enough; neither channel number nor
            // protocol is looked at.
            if (form.mode == 1) {
                if (FieldText(b, at + IPDevice::kDomain, IPDevice::kDomainBytes) == address)
                    return true;
                continue;
            }
            if (FieldText(b, at + IPDevice::kIPv4, IPDevice::kIPv4Bytes) != address)
                continue;
            // On an add, a different protocol makes it a different device; on a change the
            // protocol is ignored.
            if (add && U8(b, at + IPDevice::kProtocol) != std::uint8_t(form.protocolType))
                continue;
            // An equal IP address and port clash only if a channel names this entry with the same
            // channel number. So channels 1 and 2 of one device can both be added, but channel 1
            // with the same protocol is refused the second time.
            for (int j = 0; j < m_maxChannels; ++j) {
                const std::size_t source = IPParams::Source(j);
                if (U8(b, source + StreamSource::kDevice) == k + 1
                    && U8(b, source + StreamSource::kDirectChannel) == number)
                    return true;
            }
        }
        return false;
    }
    const int type = form.mode == 2 ? StreamSource::kIPServer : StreamSource::kDdns;
    for (int j = 0; j < IPParams::kChannels; ++j) {
        const std::size_t at = IPParams::Source(j);
        if ((!add && j == index) || U8(b, at + StreamSource::kType) != type)
            continue;
        const tagIPChannelForm stored = Stored(j, form.mode);
        // Port and channel are compared as numbers, so a typed "0080" still matches a stored 80.
        if (stored.server != server || Number16(stored.port) != port
            || Number16(stored.channelNo) != number)
            continue;
        if (form.mode == 2
            && (stored.deviceName == form.deviceName.trimmed()
                || stored.serial == form.serial.trimmed()))
            return true;
        if (form.mode == 3 && stored.devDomain == form.devDomain.trimmed())
            return true;
    }
    return false;
}

// Returns the lowest entry that is both disabled and unnamed, or -1 if there is none. If entry 0
// is enabled, entry 1 is disabled but named by a source holding 2, and entry 2 is disabled and
// unnamed, the result is 2.
int CIPChannelEdit::FreeDevice() const
{
    // An entry a channel still names is not free, whatever its enabled byte says.
    std::vector<bool> named(IPParams::kChannels, false);
    for (int j = 0; j < IPParams::kChannels; ++j) {
        const int id = U8(m_block.data(), IPParams::Source(j) + StreamSource::kDevice);
        if (id >= 1 && id <= IPParams::kChannels)
            named[std::size_t(id - 1)] = true;
    }
    for (int k = 0; k < IPParams::kChannels; ++k) {
        if (U8(m_block.data(), IPParams::Device(k) + IPDevice::kEnabled) == 0 && !named[std::size_t(k)])
            return k;
    }
    return -1;
}

CIPChannelEdit::Refusal CIPChannelEdit::Apply(const tagIPChannelForm& form, bool add, int index)
{
    if (index < 0 || index >= IPParams::kChannels)
        return {Field::Notice, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "Channel number already achieved maximum."))};
    Refusal refusal = Check(form);
    if (!refusal.Ok())
        return refusal;
    if (IsDuplicate(form, add, index))
        return {Field::Notice, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "This IP channel already exist."))};

    std::uint8_t* b = m_block.data();
    const std::size_t source = IPParams::Source(index);
    // An add takes a free device entry; so does a channel that has none to show.
    int device = add ? -1 : DeviceIndexOf(index);
    // An add reserves an entry in the server modes as well, although only its number is stored and
    // the entry is neither filled nor enabled; FreeDevice later skips it because a source names
    // it. A change to a server mode leaves the device number alone.
    if (device < 0 && (add || Shown(form.mode))) {
        device = FreeDevice();
        if (device < 0)
            return {Field::Notice, IPChannelTr(QT_TRANSLATE_NOOP("CIPCParameter", "No free IP device entry is left."))};
    }
    // Stored one-based: entry index 4 is written as 5, which DeviceIndexOf turns back into 4.
    if (device >= 0 && (add || Shown(form.mode)))
        SetU8(b, source + StreamSource::kDevice, std::uint8_t(device + 1));

    const int port = Number16(form.port.trimmed());
    const int number = Number16(form.channelNo.trimmed());
    const QString user = form.user.trimmed();
    if (Shown(form.mode)) {
        const std::size_t at = IPParams::Device(device);
        const QString address = form.address.trimmed();
        if (form.mode == 0) {
            SetField(b, at + IPDevice::kIPv4, IPDevice::kIPv4Bytes, address);
            // The domain must be emptied, since StoredMode reports mode 1 for a direct source as
            // soon as it holds text.
            std::memset(b + at + IPDevice::kDomain, 0, IPDevice::kDomainBytes);
        } else {
            SetField(b, at + IPDevice::kDomain, IPDevice::kDomainBytes, address);
            SetField(b, at + IPDevice::kIPv4, IPDevice::kIPv4Bytes, QStringLiteral("0.0.0.0"));
        }
        SetU16(b, at + IPDevice::kPort, std::uint16_t(port));
        SetField(b, at + IPDevice::kUser, IPDevice::kUserBytes, user);
        SetField(b, at + IPDevice::kPassword, IPDevice::kPasswordBytes, form.password);
        // From here on FreeDevice passes over the entry even if no source names it.
        SetU8(b, at + IPDevice::kEnabled, 1);
        SetU8(b, at + IPDevice::kProtocol, std::uint8_t(form.protocolType));
        SetU8(b, source + StreamSource::kDirectChannel, std::uint8_t(number));
        return {};
    }
    if (form.mode == 2) {
        SetU8(b, source + StreamSource::kType, StreamSource::kIPServer);
        SetU8(b, source + StreamSource::kEnable, 1);
        SetField(b, source + StreamSource::kServerAddress, StreamSource::kServerAddressBytes,
                 form.server.trimmed());
        SetU16(b, source + StreamSource::kServerPort, std::uint16_t(port));
        // The inner SetField writes the name first, and the number of bytes it kept becomes the
        // length, so a name too long for the field gets the shortened length.
        SetU16(b, source + StreamSource::kNameLength,
               SetField(b, source + StreamSource::kName, StreamSource::kNameBytes,
                        form.deviceName.trimmed()));
        SetU16(b, source + StreamSource::kSerialLength,
               SetField(b, source + StreamSource::kSerial, StreamSource::kSerialBytes,
                        form.serial.trimmed()));
        SetField(b, source + StreamSource::kServerUser, IPDevice::kUserBytes, user);
        SetField(b, source + StreamSource::kServerPassword, IPDevice::kPasswordBytes,
                 form.password);
        SetU8(b, source + StreamSource::kServerChannel, std::uint8_t(number));
        return {};
    }
    // Reached for mode 3 and for any other value that is not 0, 1 or 2.
    SetU8(b, source + StreamSource::kType, StreamSource::kDdns);
    SetU8(b, source + StreamSource::kEnable, 1);
    SetField(b, source + StreamSource::kDdnsAddress, StreamSource::kDdnsAddressBytes,
             form.server.trimmed());
    SetU16(b, source + StreamSource::kDdnsPort, std::uint16_t(port));
    SetU16(b, source + StreamSource::kDomainLength,
           SetField(b, source + StreamSource::kDomain, StreamSource::kDomainBytes,
                    form.devDomain.trimmed()));
    // This mode identifies the device by its domain, so a serial left from earlier data is
    // emptied: the length is zeroed and so is the first byte, which ends the text for a reader
    // that ignores the length.
    SetU16(b, source + StreamSource::kDdnsSerialLength, 0);
    SetU8(b, source + StreamSource::kDdnsSerial, 0);
    SetField(b, source + StreamSource::kDdnsUser, IPDevice::kUserBytes, user);
    SetField(b, source + StreamSource::kDdnsPassword, IPDevice::kPasswordBytes, form.password);
    SetU8(b, source + StreamSource::kDdnsChannel, std::uint8_t(number));
    return {};
}
