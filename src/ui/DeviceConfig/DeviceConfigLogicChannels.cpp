// The Channels page's mapping: the analog switches, the IP channels in use and the cameras
// behind them.
#include "ui/DeviceConfig/DeviceConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

constexpr int kAnalogChannels = 64;
constexpr int kOlderIPChannels = 32; // the links of the older IP-channel record

bool ValidIPChannel(int index)
{
    return index >= 0 && index < IPParams::kChannels;
}

// Whether a source entry names a camera, and whether the list ends there: a direct entry
// without a device is skipped; a server or DDNS entry without its address, or an unknown
// kind, ends the list.
enum class SourceKind
{
    InUse,
    Skipped,
    End,
};

SourceKind KindOf(const std::uint8_t* ip, int index)
{
    const std::size_t source = IPParams::Source(index);
    switch (U8(ip, source + IPParams::kSourceKind)) {
    case StreamSource::kDirect:
        return U8(ip, source + IPParams::kSourceDevice) == 0 ? SourceKind::Skipped
                                                               : SourceKind::InUse;
    case StreamSource::kIPServer: {
        const std::string server = Text(ip, source + IPParams::kSourceServer,
                                             IPParams::kSourceServerIPv4Bytes);
        return server.empty() || server == "0.0.0.0" ? SourceKind::End : SourceKind::InUse;
    }
    case StreamSource::kDdns:
        return Text(ip, source + IPParams::kSourceServer, IPParams::kSourceServerBytes).empty()
                   ? SourceKind::End
                   : SourceKind::InUse;
    default:
        return SourceKind::End;
    }
}

// The protocol number of the device's own cameras: the one whose name holds "qov".
std::uint32_t OwnProtocol(const ConfigBlock<IPCProtocols::kBytes>& list)
{
    const std::uint8_t* protocols = list.data();
    const int count = std::min<int>(int(U32(protocols, IPCProtocols::kCount)),
                                    IPCProtocols::kMaxEntries);
    for (int entry = 0; entry < count; ++entry) {
        const std::size_t at = IPCProtocols::kEntries + IPCProtocols::kEntryBytes * std::size_t(entry);
        if (QString::fromLatin1(Text(protocols, at + IPCProtocols::kEntryName, 16).c_str())
                .contains(QStringLiteral("qov"), Qt::CaseInsensitive))
            return U32(protocols, at + IPCProtocols::kEntryNumber);
    }
    return 0;
}

} // namespace

bool CDeviceConfigLogic::ChannelsEditable() const
{
    return m_data.ipParamsRead;
}

std::vector<bool> CDeviceConfigLogic::AnalogChannels(ConfigCopy copy) const
{
    const int count =
        std::min<int>(U8(CopyOf(m_data.deviceParams, copy), DeviceParams::kAnalogCount), kAnalogChannels);
    const std::uint8_t* ip = CopyOf(m_data.ipParams, copy);
    std::vector<bool> channels;
    for (int i = 0; i < count; ++i)
        channels.push_back(!m_data.ipParamsRead
                           || U8(ip, IPParams::kAnalogEnable + std::size_t(i)) != 0);
    return channels;
}

void CDeviceConfigLogic::SetAnalogChannel(int index, bool enabled)
{
    if (index < 0 || index >= kAnalogChannels || !ChannelsEditable())
        return;
    SetU8(m_data.ipParams.W(), IPParams::kAnalogEnable + std::size_t(index), enabled ? 1 : 0);
}

std::vector<tagIPChannelItem> CDeviceConfigLogic::IPChannels(ConfigCopy copy) const
{
    std::vector<tagIPChannelItem> channels;
    if (!m_data.ipParamsRead && m_data.ipParamsV31Read) {
        const std::uint8_t* links = m_data.ipParamsV31.data() + IPParamsV31::kLinks;
        for (int index = 0; index < kOlderIPChannels; ++index) {
            if (U8(links, IPParamsV31::kLinkBytes * std::size_t(index) + IPParamsV31::kLinkDevice)
                != 0)
                channels.push_back({index, false});
        }
        return channels;
    }
    if (!m_data.ipParamsRead)
        return channels;
    const std::uint8_t* ip = CopyOf(m_data.ipParams, copy);
    for (int index = 0; index < IPParams::kChannels; ++index) {
        const SourceKind kind = KindOf(ip, index);
        if (kind == SourceKind::End)
            break;
        if (kind == SourceKind::Skipped)
            continue;
        channels.push_back(
            {index, U8(ip, IPParams::Source(index) + IPParams::kSourceOnline) != 0});
    }
    return channels;
}

bool CDeviceConfigLogic::CustomProtocolsOffered() const
{
    return m_data.Types().SupportsLogBackup(m_data.TypeCode());
}

tagIPChannelChoice CDeviceConfigLogic::IPChannelChoice(int index) const
{
    const tagDeviceConfigData& data = m_data;
    tagIPChannelChoice choice;
    if (!ValidIPChannel(index))
        return choice;
    const int device = data.SourceDevice(index);
    // Device references beyond the 64 entries of the record name no camera.
    choice.ownCamera = data.SourceOnline(index) && device != 0 && device <= IPParams::kChannels
                       && U8(data.ipParams.W(), IPParams::Device(device - 1) + IPParams::kDeviceProtocol)
                              == OwnProtocol(data.ipcProtocols);
    if (data.nicSelect) {
        const auto found = data.dynAbilities.find(data.DigitalChannelNumber(index));
        if (found != data.dynAbilities.end())
            choice.removable = !found->second.chanNICConfig.NICSelect;
    }
    return choice;
}

void CDeviceConfigLogic::TakeIPChannel(int index, const ConfigBlock<IPParams::kBytes>& block,
                                       const ConfigBlock<132>* addMode)
{
    if (!ChannelsEditable())
        return;
    if (addMode != nullptr)
        m_data.nicQueue[index + m_data.firstDigitalChannel] = *addMode;
    m_data.ipParams.work = block;
}

int CDeviceConfigLogic::IPChannelSlots()
{
    return IPParams::kChannels;
}

void CDeviceConfigLogic::RemoveIPChannel(int index)
{
    if (!ValidIPChannel(index) || !ChannelsEditable())
        return;
    tagDeviceConfigData& data = m_data;
    std::uint8_t* ip = data.ipParams.W();
    const int device = data.SourceDevice(index);
    bool shared = false;
    for (int other = 0; other < IPParams::kChannels; ++other)
        shared = shared || (other != index && data.SourceDevice(other) == device);
    if (device != 0 && device <= IPParams::kChannels && !shared)
        std::memset(ip + IPParams::Device(device - 1), 0, IPParams::kDeviceBytes);
    std::memset(ip + IPParams::Source(index) + IPParams::kSourceChannelPart, 0,
                IPParams::kSourceChannelPartBytes);
}

int CDeviceConfigLogic::CameraEntry(int index) const
{
    const int device = m_data.SourceDevice(index) - 1;
    return device >= 0 && device < IPParams::kChannels ? device : -1;
}

int CDeviceConfigLogic::OnlineCameraEntry(int index) const
{
    return m_data.SourceOnline(index) ? CameraEntry(index) : -1;
}

tagIPCameraNet CDeviceConfigLogic::IPCameraNet(int index) const
{
    const int device = OnlineCameraEntry(index);
    if (device < 0)
        return {};
    const std::uint8_t* entry = m_data.ipParams.W() + IPParams::Device(device);
    return {QString::fromLatin1(Text(entry, IPDevice::kIPv4, IPDevice::kIPv4Bytes).c_str()),
            QString::number(U16(entry, IPDevice::kPort))};
}

void CDeviceConfigLogic::SetIPCameraNet(int index, const ConfigBlock<IPCNetRecord::kBytes>& record)
{
    const int device = OnlineCameraEntry(index);
    if (device < 0)
        return;
    m_data.ipcNetQueue[index] = record;
    std::uint8_t* entry = m_data.ipParams.W() + IPParams::Device(device);
    std::memcpy(entry + IPDevice::kIPv4, record.data() + IPCNetRecord::kAddress, IPDevice::kIPv4Bytes);
    SetU16(entry, IPDevice::kPort, U16(record.data(), IPCNetRecord::kPort));
}

QString CDeviceConfigLogic::IPCameraPassword(int index) const
{
    const int device = OnlineCameraEntry(index);
    if (device < 0)
        return QString();
    const std::uint8_t* entry = m_data.ipParams.W() + IPParams::Device(device);
    // The cameras keep their passwords in the device's language text.
    return ToQString(Text(entry, IPDevice::kPassword, IPDevice::kPasswordBytes).c_str(),
                     TEXT_ENCODING_LANGUAGE);
}

void CDeviceConfigLogic::SetIPCameraPassword(int index, const QString& password)
{
    const int device = OnlineCameraEntry(index);
    if (device < 0)
        return;
    std::uint8_t* entry = m_data.ipParams.W() + IPParams::Device(device);
    ConfigBlock<IPCPasswordRecord::kBytes> record{};
    std::memcpy(record.data() + IPCPasswordRecord::kOld, entry + IPDevice::kPassword,
                IPCPasswordRecord::kPasswordBytes);
    const std::string text = ToStdString(password, TEXT_ENCODING_LANGUAGE);
    SetText(record.data(), IPCPasswordRecord::kNew, IPCPasswordRecord::kPasswordBytes, text);
    m_data.ipcPasswordQueue[index] = record;
    SetText(entry, IPDevice::kPassword, IPDevice::kPasswordBytes, text);
}

} // namespace Vantic
