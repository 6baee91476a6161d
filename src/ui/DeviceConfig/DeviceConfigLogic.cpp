#include "ui/DeviceConfig/DeviceConfigLogic.h"
#include "ui/DeviceConfig/DeviceConfigSaver.h"

#include "ui/RemoteConfigDialogs/AlarmPortNames.h"
#include "ui/RemoteConfigDialogs/AuxAlarmActionEdit.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"
#include "ui/RemoteConfigDialogs/NetworkFields.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

// The dialog's texts keep the dialog's translation context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CDeviceConfig", text);
}

constexpr std::uint16_t kFixedPortsType = 2301;

int Code(ChoiceCode code, int stored)
{
    return code ? *code : stored;
}

QString Latin(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

QString DeviceText(const std::string& text)
{
    return ToQString(text.c_str(), TEXT_ENCODING_LANGUAGE);
}

// An address field as the page shows it: the IPv6 text for a device reached over IPv6.
QString AddressText(const std::uint8_t* record, std::size_t address, bool ipv6)
{
    return Latin(ipv6 ? IPv6(record, address) : IPv4(record, address));
}

QString MulticastText(const std::uint8_t* record, std::size_t address)
{
    const QString ipv6 = Latin(IPv6(record, address));
    if (ipv6 == "::" || !IsIPv6Address(ipv6))
        return Latin(IPv4(record, address));
    return ipv6;
}

// An IPv4 multicast text (or "0.0.0.0") goes to the IPv4 text and resets the IPv6 text; an
// IPv6 text goes to the IPv6 text and resets the IPv4 one; anything else changes nothing.
void StoreMulticast(std::uint8_t* record, std::size_t address, const QString& typed)
{
    const QString text = typed.trimmed();
    if (IsMulticastIPv4(text) || text == "0.0.0.0") {
        SetIPv4(record, address, text.toStdString());
        if (!IPv6(record, address).empty())
            SetIPv6(record, address, "::");
    } else if (IsValidIPv6(text)) {
        SetIPv6(record, address, text.toStdString());
        SetIPv4(record, address, "0.0.0.0");
    }
}

void StoreAddress(std::uint8_t* record, std::size_t address, const QString& text)
{
    SetIPv4(record, address, text.trimmed().toStdString());
}

IPChanRef EntryRef(const std::uint8_t* table, int entry)
{
    const std::size_t at = IPAlarmTable::kEntries + IPAlarmTable::kEntryBytes * std::size_t(entry);
    return IPChanRef{U8(table, at + IPAlarmTable::kDeviceId), U8(table, at + IPAlarmTable::kNumber)};
}

// Where an IP alarm port comes from: the IP device's address.
QString PortSource(const tagDeviceConfigData& data, const std::uint8_t* table, int entry)
{
    const int device = EntryRef(table, entry).byDeviceId;
    if (device == 0)
        return Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Off Line"));
    if (device > IPParams::kChannels)
        return QString();
    return Latin(IPv4(data.ipParams.W(), IPParams::Device(device - 1) + IPParams::kDeviceAddress));
}

// The IP device ids of the 64 IP channels, for the "D<n>" labels.
std::array<std::uint8_t, 64> ChannelDeviceIds(const tagDeviceConfigData& data)
{
    std::array<std::uint8_t, 64> ids{};
    for (int channel = 0; channel < 64; ++channel)
        ids[std::size_t(channel)] = std::uint8_t(data.SourceDevice(channel));
    return ids;
}

// The first auxiliary entry of a kind, or -1: the page shows and stores that one.
int FirstAuxEntry(const std::uint8_t* aux, int kind)
{
    for (int entry = 0; entry < AuxAlarm::kEntryCount; ++entry) {
        if (U8(aux, AuxAlarm::Entry(entry) + AuxAlarm::kKind) == kind)
            return entry;
    }
    return -1;
}

// Where the name and switch of an auxiliary alarm lie, or npos.
std::size_t AuxRecord(const std::uint8_t* aux, int kind, int wireless)
{
    if (kind != AUX_PIR && kind != AUX_WIRELESS && kind != AUX_EMERGENCY)
        return std::string::npos;
    const int entry = FirstAuxEntry(aux, kind);
    if (entry < 0)
        return std::string::npos;
    const std::size_t record = AuxAlarm::Entry(entry) + AuxAlarm::kRecord;
    if (kind != AUX_WIRELESS)
        return record;
    if (wireless < 0 || wireless > 7)
        return std::string::npos;
    return record + AuxAlarm::kWirelessRecordBytes * std::size_t(wireless);
}

tagNicValues NicOf(const std::uint8_t* record, std::size_t entry, bool ipv6)
{
    tagNicValues nic;
    nic.nicType = int(U32(record, entry + NicEntry::kNicType));
    nic.address = AddressText(record, entry + NicEntry::kAddress, ipv6);
    nic.dhcp = U8(record, entry + NicEntry::kDhcp) == 1;
    nic.mask = AddressText(record, entry + NicEntry::kMask, ipv6);
    nic.gateway = AddressText(record, entry + NicEntry::kGateway, ipv6);
    nic.mac = Latin(MacText(record, entry + NicEntry::kMac));
    nic.mtu = QString::number(U16(record, entry + NicEntry::kMtu));
    return nic;
}

} // namespace

// ---- General ----

tagGeneralLayout CDeviceConfigLogic::GeneralLayout() const
{
    const tagDeviceConfigData& data = m_data;
    tagGeneralLayout layout;
    layout.ipcPlug = data.HasBasic() && data.basic.software.IPCPlug;
    layout.scale = !(data.HasSoftware() && !data.basic.software.VideoOutScaleConfig);
    layout.syncIPC = data.Types().SupportsSynchronousIPC(data.TypeCode());
    const AbilityOpt& outputs = data.basic.software.LocalVout.mainVoutType;
    const auto has = [&outputs](const char* option) {
        return std::find(outputs.options.begin(), outputs.options.end(), option)
               != outputs.options.end();
    };
    if (data.HasSoftware() && outputs.present && !(has("auto") && outputs.options.size() == 1)) {
        layout.menuOutput = true;
        static const std::pair<const char*, std::pair<const char*, int>> kKinds[] = {
            {"auto", {QT_TRANSLATE_NOOP("CDeviceConfig", "Auto"), 0}},
            {"mainCVBS", {QT_TRANSLATE_NOOP("CDeviceConfig", "Main CVBS"), 1}},
            {"HDMI", {QT_TRANSLATE_NOOP("CDeviceConfig", "HDMI"), 2}},
            {"HDMI/VGA", {QT_TRANSLATE_NOOP("CDeviceConfig", "HDMI/VGA"), 2}},
            {"VGA", {QT_TRANSLATE_NOOP("CDeviceConfig", "VGA"), 3}}};
        for (const auto& [option, item] : kKinds) {
            if (has(option))
                layout.menuOutputs.push_back(item);
        }
    }
    if (data.TypeCode() == kFixedPortsType)
        layout.menuOutput = false;
    return layout;
}

tagGeneralValues CDeviceConfigLogic::General(ConfigCopy copy) const
{
    const std::uint8_t* params = CopyOf(m_data.deviceParams, copy);
    const std::uint8_t* scale = CopyOf(m_data.scale, copy);
    tagGeneralValues values;
    values.name = DeviceText(Text(params, DeviceParams::kName, DeviceParams::kNameBytes));
    values.number = QString::number(U32(params, DeviceParams::kDeviceNumber));
    values.overwrite = int(U32(params, DeviceParams::kOverwrite));
    values.mainScale = int(U32(scale, ScaleRecord::kMain));
    values.subScale = int(U32(scale, ScaleRecord::kSub));
    values.syncIPC = U8(CopyOf(m_data.syncIPC, copy), SyncIPCRecord::kEnable) == 1;
    const std::uint8_t plug = U8(params, DeviceParams::kIPCPlug);
    if (plug == 0 || plug == 1)
        values.ipcPlug = plug == 1;
    values.menuOutput = U8(CopyOf(m_data.menuOutput, copy), MenuOutputRecord::kMode);
    return values;
}

void CDeviceConfigLogic::SetGeneral(const tagGeneralValues& values)
{
    tagDeviceConfigData& data = m_data;
    std::uint8_t* params = data.deviceParams.W();
    SetText(params, DeviceParams::kName, DeviceParams::kNameBytes,
            ToStdString(values.name.trimmed(), TEXT_ENCODING_LANGUAGE));
    SetU32(params, DeviceParams::kDeviceNumber, values.number.trimmed().toUInt());
    SetU32(params, DeviceParams::kOverwrite,
           std::uint32_t(Code(values.overwrite, int(U32(params, DeviceParams::kOverwrite)))));
    std::uint8_t* scale = data.scale.W();
    SetU32(scale, ScaleRecord::kMain,
           std::uint32_t(Code(values.mainScale, int(U32(scale, ScaleRecord::kMain)))));
    SetU32(scale, ScaleRecord::kSub,
           std::uint32_t(Code(values.subScale, int(U32(scale, ScaleRecord::kSub)))));
    const tagGeneralLayout layout = GeneralLayout();
    if (layout.syncIPC)
        SetU8(data.syncIPC.W(), SyncIPCRecord::kEnable, values.syncIPC ? 1 : 0);
    if (layout.ipcPlug && values.ipcPlug)
        SetU8(params, DeviceParams::kIPCPlug, *values.ipcPlug ? 1 : 0);
    const AbilityOpt& outputs = data.basic.software.LocalVout.mainVoutType;
    if (data.menuOutputRead && outputs.present && outputs.options.size() > 1)
        SetU8(data.menuOutput.W(), MenuOutputRecord::kMode,
              std::uint8_t(Code(values.menuOutput, U8(data.menuOutput.W(), MenuOutputRecord::kMode))));
}

// ---- Network ----

tagNetworkLayout CDeviceConfigLogic::NetworkLayout() const
{
    const tagDeviceConfigData& data = m_data;
    const std::uint16_t type = data.TypeCode();
    const CDeviceTypeAbility& types = data.Types();
    const bool ipc = types.IsIPCType(type);
    const bool softwarePart = data.HasSoftware();
    const SoftwareCapability& software = data.basic.software;
    tagNetworkLayout layout;
    layout.email = !softwarePart || software.EmailSupport;
    layout.pppoe = !(softwarePart && !software.PPPoEConfig) && type != kFixedPortsType;
    layout.wifi = data.HasHardware() ? data.basic.hardware.WiFiSupport : ipc;
    layout.ftp = softwarePart ? software.UploadFTP : types.SupportsFtp(type);
    layout.snmp = softwarePart ? software.SNMPSupport : types.SupportsSnmp(type);
    layout.upnp = data.upnpRead;
    layout.dst = data.dstRead;
    const std::uint8_t* net = data.net.W();
    layout.dhcp = HasDhcpSwitch(net) && type != 200;
    layout.pppoeOn = U32(net, NetRecord::kPPPoE + PPPoEPart::kEnable) == 1;
    layout.poe = data.nicSelect;
    // MTU: only later versions take it, and no camera.
    layout.mtuEditable = types.GetVersionClass(data.SoftwareVersion()) == 3 && !ipc;
    layout.mtuChecked = layout.mtuEditable && type != 200 && type != kFixedPortsType;
    layout.rtspShown = !data.HasBasic() || software.RtspSupport;
    const int rtsp = data.netResults.rtsp;
    layout.rtspChecked = layout.rtspShown && rtsp != 23 && rtsp != 13 && rtsp != 2;
    layout.multiInterface = IsMultiInterfaceDevice(data);
    layout.fixedPorts = type == kFixedPortsType;
    if (layout.fixedPorts) {
        layout.dhcp = false;
        layout.rtspChecked = false;
    }
    return layout;
}

tagNetworkValues CDeviceConfigLogic::Network(ConfigCopy copy) const
{
    const tagDeviceConfigData& data = m_data;
    const std::uint8_t* net = CopyOf(data.net, copy);
    const bool ipv6 = m_bIPv6;
    tagNetworkValues values;
    tagNicValues& nic = values.nic[0];
    nic.nicType = int(U32(net, NetRecord::kNicType));
    nic.address = AddressText(net, NetRecord::kAddress, ipv6);
    nic.dhcp = U8(net, NetRecord::kDhcp) == 1;
    nic.mask = AddressText(net, NetRecord::kMask, ipv6);
    nic.gateway = AddressText(net, NetRecord::kGateway, ipv6);
    nic.mac = Latin(MacText(net, NetRecord::kMac));
    nic.mtu = QString::number(U16(net, NetRecord::kMtu));
    values.devicePort = QString::number(U16(net, NetRecord::kDevicePort));
    values.httpPort = QString::number(U16(net, NetRecord::kHttpPort));
    values.multicast = MulticastText(net, NetRecord::kMulticast);
    if (!data.HasBasic() || data.basic.software.RtspSupport)
        values.rtspPort = QString::number(U16(CopyOf(data.rtsp, copy), RtspRecord::kPort));
    if (data.nicSelect)
        values.poeAddress = AddressText(CopyOf(data.poe, copy), PoERecord::kAddress, ipv6);
    if (U32(net, NetRecord::kPPPoE + PPPoEPart::kEnable) == 1)
        nic.dhcp = false;
    return values;
}

bool CDeviceConfigLogic::PortsBonded() const
{
    return U8(m_data.bonding.W(), BondingRecord::kOn) != 0;
}

bool CDeviceConfigLogic::HasSecondCard() const
{
    return U8(m_data.multiNet.W(), MultiNetRecord::kNicCount) == 2;
}

bool CDeviceConfigLogic::ParamsOfferSNMPv3() const
{
    return m_data.Types().HasSupportBit0(U8(m_data.deviceParams.W(), DeviceParams::kSupport2));
}

bool CDeviceConfigLogic::SetPPPoE(const ConfigBlock<PPPoEPart::kBytes>& part,
                                  bool intoMultiAddress)
{
    tagDeviceConfigData& data = m_data;
    data.pppoe.work = part;
    if (intoMultiAddress)
        std::memcpy(data.multiNet.W() + MultiNetRecord::kPPPoE, part.data(), PPPoEPart::kBytes);
    else
        std::memcpy(data.net.W() + NetRecord::kPPPoE, part.data(), PPPoEPart::kBytes);
    return U32(part.data(), PPPoEPart::kEnable) == 1;
}

int CDeviceConfigLogic::DeviceWorkMode() const
{
    if (!IsMultiInterfaceDevice(m_data))
        return -1;
    const std::uint8_t* bonding = m_data.bonding.W();
    if (U8(bonding, BondingRecord::kOn) == 0)
        return 2;
    // Bonded ports whose state is not settled show no mode of their own.
    if (U8(bonding, BondingRecord::kState) != 1)
        return -1;
    return U8(bonding, BondingRecord::kWorkMode);
}

tagWorkModeView CDeviceConfigLogic::WorkModeView(int mode) const
{
    const tagDeviceConfigData& data = m_data;
    const bool ipv6 = m_bIPv6;
    const bool pppoe = U32(data.net.W(), NetRecord::kPPPoE + PPPoEPart::kEnable) == 1;
    tagWorkModeView view;
    view.mode = mode;
    if (mode == 0 || mode == 1) {
        const std::uint8_t* bonding = data.bonding.W();
        tagNicValues& nic = view.nic[0];
        nic.nicType = 5; // the bond negotiates
        nic.address = AddressText(bonding, BondingRecord::kAddress, ipv6);
        nic.dhcp = U8(bonding, BondingRecord::kDhcp) == 1 && !pppoe;
        nic.mask = AddressText(bonding, BondingRecord::kMask, ipv6);
        nic.mtu = QString::number(U16(bonding, BondingRecord::kMtu));
        nic.gateway = AddressText(bonding, BondingRecord::kGateway, ipv6);
        nic.mac = Latin(MacText(bonding, BondingRecord::kMac));
        view.mainNic = U8(bonding, BondingRecord::kMainNic);
        return view;
    }
    const std::uint8_t* multi = data.multiNet.W();
    view.portsShown = true;
    view.defaultRoute = U8(multi, MultiNetRecord::kDefaultRoute);
    view.nic[0] = NicOf(multi, MultiNetRecord::Entry(0), ipv6);
    view.devicePort = QString::number(U16(multi, MultiNetRecord::kDevicePort));
    view.httpPort = QString::number(U16(multi, MultiNetRecord::kHttpPort));
    view.multicast = MulticastText(multi, MultiNetRecord::kMulticast);
    view.secondNic = U8(multi, MultiNetRecord::kNicCount) == 2;
    if (view.secondNic)
        view.nic[1] = NicOf(multi, MultiNetRecord::Entry(1), ipv6);
    if (pppoe) {
        view.nic[0].dhcp = false;
        view.nic[1].dhcp = false;
    }
    return view;
}

void CDeviceConfigLogic::SetNetwork(const tagNetworkValues& values)
{
    tagDeviceConfigData& data = m_data;
    const bool ipv6 = m_bIPv6;
    const bool multiInterface = IsMultiInterfaceDevice(data);
    const tagNicValues& first = values.nic[0];
    std::uint8_t* net = data.net.W();
    SetU32(net, NetRecord::kNicType,
           std::uint32_t(Code(first.nicType, int(U32(net, NetRecord::kNicType)))));
    if (!multiInterface) {
        if (!ipv6) {
            StoreAddress(net, NetRecord::kAddress, first.address);
            StoreAddress(net, NetRecord::kMask, first.mask);
            StoreAddress(net, NetRecord::kGateway, first.gateway);
        }
        SetDhcp(net, first.dhcp);
    }
    SetU16(net, NetRecord::kDevicePort, ParsePort(values.devicePort));
    StoreMulticast(net, NetRecord::kMulticast, values.multicast);
    if (data.nicSelect && !ipv6)
        StoreAddress(data.poe.W(), PoERecord::kAddress, values.poeAddress);
    SetU16(net, NetRecord::kHttpPort, ParsePort(values.httpPort));
    if (!data.HasBasic() || data.basic.software.RtspSupport)
        SetU16(data.rtsp.W(), RtspRecord::kPort, ParsePort(values.rtspPort));
    SetU16(net, NetRecord::kMtu, ParsePort(first.mtu));
    // The DNS servers and the alarm host come from the network record: where it was not
    // read there is nothing of the device's to pass on, and the records keep theirs.
    const std::uint8_t* advance = data.netAdvance.W();
    const bool advanceFolded = FoldNetAdvance(advance, data.net);
    data.workMode = multiInterface ? values.workMode : 0;
    data.addressIsIPv6 = ipv6;

    // Only two-port devices use the bonding and multi-address records.
    if (!multiInterface)
        return;
    const int mode = values.workMode;
    std::uint8_t* bonding = data.bonding.W();
    // The record's "stored" mark goes with a change of the record, so that looking at
    // the page and saving writes nothing.
    const auto markStored = [&data, bonding] {
        ConfigBlock<BondingRecord::kBytes> unmarked = data.bonding.work;
        SetU8(unmarked.data(), BondingRecord::kStored, U8(data.bonding.R(), BondingRecord::kStored));
        if (unmarked != data.bonding.read)
            SetU8(bonding, BondingRecord::kStored, 1);
    };
    if (mode == 0 || mode == 1) {
        SetU8(bonding, BondingRecord::kOn, 1);
        SetU8(bonding, BondingRecord::kWorkMode, std::uint8_t(mode));
        SetU8(bonding, BondingRecord::kDhcp, first.dhcp ? 1 : 0);
        if (mode == 0)
            SetU8(bonding, BondingRecord::kMainNic, std::uint8_t(std::max(0, values.mainNic)));
        SetU16(bonding, BondingRecord::kDevicePort, ParsePort(values.devicePort));
        SetU16(bonding, BondingRecord::kMtu, ParsePort(first.mtu));
        if (!ipv6) {
            StoreAddress(bonding, BondingRecord::kAddress, first.address);
            StoreAddress(bonding, BondingRecord::kMask, first.mask);
            StoreAddress(bonding, BondingRecord::kGateway, first.gateway);
        }
        markStored();
        return;
    }
    if (mode != 2)
        return;
    SetU8(bonding, BondingRecord::kOn, 0);
    markStored();
    std::uint8_t* multi = data.multiNet.W();
    SetU8(multi, MultiNetRecord::kDefaultRoute, std::uint8_t(std::max(0, values.defaultRoute)));
    SetU16(multi, MultiNetRecord::kDevicePort, ParsePort(values.devicePort));
    SetU16(multi, MultiNetRecord::kHttpPort, ParsePort(values.httpPort));
    const auto store = [&](int nic, const tagNicValues& shown) {
        const std::size_t entry = MultiNetRecord::Entry(nic);
        SetU8(multi, entry + NicEntry::kDhcp, shown.dhcp ? 1 : 0);
        if (!ipv6) {
            StoreAddress(multi, entry + NicEntry::kAddress, shown.address);
            StoreAddress(multi, entry + NicEntry::kMask, shown.mask);
            StoreAddress(multi, entry + NicEntry::kGateway, shown.gateway);
        }
        SetU32(multi, entry + NicEntry::kNicType,
               std::uint32_t(Code(shown.nicType, int(U32(multi, entry + NicEntry::kNicType)))));
        SetU16(multi, entry + NicEntry::kMtu, ParsePort(shown.mtu));
    };
    store(0, first);
    StoreMulticast(multi, MultiNetRecord::kMulticast, values.multicast);
    if (U8(multi, MultiNetRecord::kNicCount) == 2)
        store(1, values.nic[1]);
    // The multi-address record carries them too, from the same block.
    if (!advanceFolded)
        return;
    const std::size_t entry = MultiNetRecord::Entry(0);
    std::memcpy(multi + entry + NicEntry::kDns1, advance + NetAdvance::kDns1, kAddressBytes);
    std::memcpy(multi + entry + NicEntry::kDns2, advance + NetAdvance::kDns2, kAddressBytes);
    std::memcpy(multi + MultiNetRecord::kAlarmHost, advance + NetAdvance::kAlarmHost, kAddressBytes);
    SetU16(multi, MultiNetRecord::kAlarmHostPort, U16(advance, NetAdvance::kAlarmHostPort));
}

// ---- Alarm ----

std::vector<std::pair<QString, int>> CDeviceConfigLogic::AlarmInputs() const
{
    const tagDeviceConfigData& data = m_data;
    const bool byId = data.TypeCode() == kFixedPortsType;
    const std::array<std::uint8_t, 64> ids = ChannelDeviceIds(data);
    std::vector<std::pair<QString, int>> inputs;
    const auto exists = [&data](int input) {
        return std::size_t(input) < data.alarmIn.size()
               && U32(data.alarmIn[std::size_t(input)].W(), 0) != 0;
    };
    for (int input = 0; input < kLocalAlarmPorts; ++input) {
        if (exists(input))
            inputs.emplace_back(FormatAlarmInName(input), input);
    }
    for (int input = kLocalAlarmPorts; input < kAlarmInputs && data.ipParamsRead; ++input) {
        if (!exists(input))
            continue;
        const IPChanRef ref = EntryRef(data.ipAlarmInTable.data(), input - kLocalAlarmPorts);
        const std::string label = byId ? FormatIPChanLabelInById(ref)
                                       : FormatIPChanLabelIn(ids.data(), ids.size(), ref);
        inputs.emplace_back(QString::fromStdString(label), input);
    }
    return inputs;
}

std::vector<std::pair<QString, int>> CDeviceConfigLogic::AlarmOutputs() const
{
    const tagDeviceConfigData& data = m_data;
    const bool byId = data.TypeCode() == kFixedPortsType;
    const std::array<std::uint8_t, 64> ids = ChannelDeviceIds(data);
    std::vector<std::pair<QString, int>> outputs;
    for (int output = 0; output < kLocalAlarmPorts && std::size_t(output) < data.alarmOut.size();
         ++output) {
        if (U32(data.alarmOut[std::size_t(output)].W(), 0) != 0)
            outputs.emplace_back(FormatAlarmOutName(output), output);
    }
    for (int entry = 0; entry < kAlarmOutputs - kLocalAlarmPorts && data.ipParamsRead; ++entry) {
        const IPChanRef ref = EntryRef(data.ipAlarmOutTable.data(), entry);
        if (ref.byDeviceId == 0)
            continue;
        const std::string label = byId ? FormatIPChanLabelOutById(ref)
                                       : FormatIPChanLabelOut(ids.data(), ids.size(), ref);
        outputs.emplace_back(QString::fromStdString(label), kLocalAlarmPorts + entry);
    }
    return outputs;
}

QString CDeviceConfigLogic::AlarmInSource(int input) const
{
    if (input < kLocalAlarmPorts)
        return Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Local"));
    return PortSource(m_data, m_data.ipAlarmInTable.data(), input - kLocalAlarmPorts);
}

QString CDeviceConfigLogic::AlarmOutSource(int output) const
{
    if (output < kLocalAlarmPorts)
        return Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Local"));
    return PortSource(m_data, m_data.ipAlarmOutTable.data(), output - kLocalAlarmPorts);
}

tagAlarmInValues CDeviceConfigLogic::AlarmIn(int input, ConfigCopy copy) const
{
    tagAlarmInValues values;
    if (input < 0 || std::size_t(input) >= m_data.alarmIn.size())
        return values;
    const std::uint8_t* block = CopyOf(m_data.alarmIn[std::size_t(input)], copy);
    values.name = DeviceText(Text(block, AlarmInBlock::kName, AlarmInBlock::kNameBytes));
    values.contact = U8(block, AlarmInBlock::kContact);
    values.handling = U8(block, AlarmInBlock::kHandling) != 0;
    return values;
}

void CDeviceConfigLogic::SetAlarmIn(int input, const tagAlarmInValues& values)
{
    if (input < 0 || std::size_t(input) >= m_data.alarmIn.size())
        return;
    std::uint8_t* block = m_data.alarmIn[std::size_t(input)].W();
    SetText(block, AlarmInBlock::kName, AlarmInBlock::kNameBytes,
            ToStdString(values.name.trimmed(), TEXT_ENCODING_LANGUAGE));
    SetU8(block, AlarmInBlock::kContact,
          std::uint8_t(Code(values.contact, U8(block, AlarmInBlock::kContact))));
    SetU8(block, AlarmInBlock::kHandling, values.handling ? 1 : 0);
}

bool CDeviceConfigLogic::ArmAllDayOnHandling(int input)
{
    if (input < 0 || std::size_t(input) >= m_data.alarmIn.size())
        return false;
    std::uint8_t* block = m_data.alarmIn[std::size_t(input)].W();
    if (U8(block, AlarmInBlock::kHandling) != 0)
        return false;
    CDeviceScheduleConvert::SetAllDay(block, AlarmInBlock::kSchedule);
    return true;
}

ChoiceCode CDeviceConfigLogic::AlarmOutDelay(int output, ConfigCopy copy) const
{
    if (output < 0 || std::size_t(output) >= m_data.alarmOut.size())
        return std::nullopt;
    return int(U32(CopyOf(m_data.alarmOut[std::size_t(output)], copy), AlarmOutBlock::kDelay));
}

void CDeviceConfigLogic::SetAlarmOutDelay(int output, ChoiceCode delay)
{
    if (output < 0 || std::size_t(output) >= m_data.alarmOut.size())
        return;
    std::uint8_t* block = m_data.alarmOut[std::size_t(output)].W();
    SetU32(block, AlarmOutBlock::kDelay,
           std::uint32_t(Code(delay, int(U32(block, AlarmOutBlock::kDelay)))));
}

bool CDeviceConfigLogic::HasAuxAlarms() const
{
    const AlarmChannelAbility* pAux = m_data.FirstAlarmChannel();
    return m_data.alarmAbility.present && pAux != nullptr
           && (pAux->PIRAlarm.present || pAux->wirelessAlarm.present || pAux->CallHelpAlarm.present);
}

int CDeviceConfigLogic::WirelessAlarmCount() const
{
    const AlarmChannelAbility* pAux = m_data.FirstAlarmChannel();
    if (pAux == nullptr)
        return 0;
    return std::clamp(int(pAux->wirelessAlarm.wirelessAlarmID.Max), 0, 8);
}

tagAuxAlarmValues CDeviceConfigLogic::AuxAlarm(int kind, int wireless, ConfigCopy copy) const
{
    tagAuxAlarmValues values;
    const std::uint8_t* aux = CopyOf(m_data.auxAlarm, copy);
    const std::size_t at = AuxRecord(aux, kind, wireless);
    if (at == std::string::npos)
        return values;
    values.present = true;
    if (kind == AUX_EMERGENCY) {
        values.enabled = U8(aux, at + AuxAlarm::kEmergencyEnable) != 0;
        return values;
    }
    values.name = DeviceText(Text(aux, at + AuxAlarm::kRecordName, AuxAlarm::kRecordNameBytes));
    values.enabled = U8(aux, at + AuxAlarm::kRecordEnable) != 0;
    return values;
}

void CDeviceConfigLogic::SetAuxAlarm(int kind, int wireless, const tagAuxAlarmValues& values)
{
    if (kind != AUX_PIR && kind != AUX_WIRELESS)
        return;
    std::uint8_t* aux = m_data.auxAlarm.W();
    const std::size_t at = AuxRecord(aux, kind, wireless);
    if (at == std::string::npos)
        return;
    SetU8(aux, at + AuxAlarm::kRecordEnable, values.enabled ? 1 : 0);
    SetText(aux, at + AuxAlarm::kRecordName, AuxAlarm::kRecordNameBytes,
            ToStdString(values.name, TEXT_ENCODING_LANGUAGE));
}

std::vector<std::uint8_t> CDeviceConfigLogic::AuxAction(int kind, int wireless) const
{
    const std::uint8_t* aux = m_data.auxAlarm.W();
    const std::size_t at = AuxRecord(aux, kind, wireless);
    const std::size_t bytes = CAuxAlarmActionEdit::BlockBytes(kind);
    if (at == std::string::npos || bytes == 0)
        return {};
    return std::vector<std::uint8_t>(aux + at, aux + at + bytes);
}

bool CDeviceConfigLogic::SetAuxAction(int kind, int wireless,
                                      const std::vector<std::uint8_t>& action)
{
    std::uint8_t* aux = m_data.auxAlarm.W();
    const std::size_t at = AuxRecord(aux, kind, wireless);
    const std::size_t bytes = CAuxAlarmActionEdit::BlockBytes(kind);
    if (at == std::string::npos || bytes == 0 || action.size() != bytes)
        return false;
    std::memcpy(aux + at, action.data(), bytes);
    return true;
}

int CDeviceConfigLogic::AnalogChannelCount() const
{
    return U8(m_data.deviceParams.W(), DeviceParams::kAnalogCount);
}

std::array<bool, 96> CDeviceConfigLogic::AlarmOutputsPresent() const
{
    std::array<bool, 96> present{};
    for (std::size_t n = 0; n < present.size() && n < m_data.alarmOut.size(); ++n)
        present[n] = U32(m_data.alarmOut[n].W(), 0) != 0;
    return present;
}

// ---- Exception ----

CAlarmActionEdit::Block CDeviceConfigLogic::AlarmInAction(int input) const
{
    CAlarmActionEdit::Block action{};
    if (input >= 0 && std::size_t(input) < m_data.alarmIn.size())
        std::memcpy(action.data(), m_data.alarmIn[std::size_t(input)].W(), action.size());
    return action;
}

void CDeviceConfigLogic::SetAlarmInAction(int input, const CAlarmActionEdit::Block& action)
{
    if (input >= 0 && std::size_t(input) < m_data.alarmIn.size())
        std::memcpy(m_data.alarmIn[std::size_t(input)].W(), action.data(), action.size());
}

ScheduleMap CDeviceConfigLogic::AlarmSchedule(bool input, int number, bool withHoliday) const
{
    const tagDeviceConfigData& data = m_data;
    const std::size_t count = input ? data.alarmIn.size() : data.alarmOut.size();
    const std::size_t holidays = input ? data.alarmInHoliday.size() : data.alarmOutHoliday.size();
    if (number < 0 || std::size_t(number) >= count || std::size_t(number) >= holidays)
        return {};
    const std::size_t at = std::size_t(number);
    const std::uint8_t* block = input ? data.alarmIn[at].W() : data.alarmOut[at].W();
    const std::uint8_t* holiday = input ? data.alarmInHoliday[at].W() : data.alarmOutHoliday[at].W();
    return CDeviceScheduleConvert::ToEditor(block,
                                            input ? AlarmInBlock::kSchedule : AlarmOutBlock::kSchedule,
                                            withHoliday ? holiday : nullptr, HolidayBlock::kSegments);
}

void CDeviceConfigLogic::SetAlarmSchedule(bool input, int number, const ScheduleMap& schedule,
                                          bool withHoliday)
{
    tagDeviceConfigData& data = m_data;
    const std::size_t count = input ? data.alarmIn.size() : data.alarmOut.size();
    const std::size_t holidays = input ? data.alarmInHoliday.size() : data.alarmOutHoliday.size();
    if (number < 0 || std::size_t(number) >= count || std::size_t(number) >= holidays)
        return;
    const std::size_t at = std::size_t(number);
    std::uint8_t* block = input ? data.alarmIn[at].W() : data.alarmOut[at].W();
    std::uint8_t* holiday = input ? data.alarmInHoliday[at].W() : data.alarmOutHoliday[at].W();
    CDeviceScheduleConvert::FromEditor(schedule, block,
                                       input ? AlarmInBlock::kSchedule : AlarmOutBlock::kSchedule,
                                       withHoliday ? holiday : nullptr, HolidayBlock::kSegments);
}

bool CDeviceConfigLogic::HasLinkedIPAlarmOutput() const
{
    if (!m_data.ipParamsRead)
        return false;
    for (int entry = 0; entry < 64; ++entry) {
        if (U8(m_data.ipAlarmOutTable.data(),
               IPAlarmTable::kEntries + std::size_t(entry) * IPAlarmTable::kEntryBytes)
            != 0)
            return true;
    }
    return false;
}

bool CDeviceConfigLogic::IsSerialPort(int port)
{
    return port >= 0 && port < RS232Record::kPortCount;
}

bool CDeviceConfigLogic::IsExceptionType(int type)
{
    return type >= 0 && type < ExceptionTable::kEntryCount;
}

tagExceptionAction CDeviceConfigLogic::ExceptionAction(int type, ConfigCopy copy) const
{
    tagExceptionAction action;
    if (type < 0 || type >= ExceptionTable::kEntryCount)
        return action;
    const std::uint8_t* table = CopyOf(m_data.exceptions, copy);
    const std::size_t entry = ExceptionTable::Entry(type);
    const std::uint32_t mask = U32(table, entry + ExceptionTable::kMask);
    action.audio = (mask & ExceptionTable::kMaskAudio) != 0;
    action.upload = (mask & ExceptionTable::kMaskUpload) != 0;
    action.alarmOutput = (mask & ExceptionTable::kMaskAlarmOutput) != 0;
    action.email = (mask & ExceptionTable::kMaskEmail) != 0;
    for (std::size_t output = 0; output < action.outputs.size(); ++output)
        action.outputs[output] = U8(table, entry + ExceptionTable::kOutputs + output) == 1;
    return action;
}

void CDeviceConfigLogic::SetExceptionAction(int type, const tagExceptionAction& action,
                                            const std::vector<int>& listedOutputs)
{
    if (type < 0 || type >= ExceptionTable::kEntryCount)
        return;
    using namespace ExceptionTable;
    std::uint8_t* table = m_data.exceptions.W();
    const std::size_t entry = Entry(type);
    std::uint32_t mask =
        U32(table, entry + kMask) & ~(kMaskAudio | kMaskUpload | kMaskAlarmOutput | kMaskEmail);
    mask |= (action.audio ? kMaskAudio : 0) | (action.upload ? kMaskUpload : 0)
            | (action.alarmOutput ? kMaskAlarmOutput : 0) | (action.email ? kMaskEmail : 0);
    SetU32(table, entry + kMask, mask);
    for (int output : listedOutputs) {
        if (output < 0 || std::size_t(output) >= action.outputs.size())
            continue;
        const bool on = action.outputs[std::size_t(output)];
        SetU8(table, entry + kOutputs + std::size_t(output), on ? 1 : 0);
    }
}

// ---- Other: serial ports ----

tagSerialPortValues CDeviceConfigLogic::SerialPort(int port, ConfigCopy copy) const
{
    tagSerialPortValues values;
    if (port < 0 || port >= RS232Record::kPortCount)
        return values;
    const std::uint8_t* rs232 = CopyOf(m_data.rs232, copy);
    const std::size_t at = RS232Record::Port(port);
    values.baud = int(U32(rs232, at + RS232Record::kBaud));
    values.dataBits = U8(rs232, at + RS232Record::kDataBits);
    values.stopBits = U8(rs232, at + RS232Record::kStopBits);
    values.parity = U8(rs232, at + RS232Record::kParity);
    values.flowControl = U8(rs232, at + RS232Record::kFlow);
    values.mode = int(U32(rs232, at + RS232Record::kMode));
    return values;
}

void CDeviceConfigLogic::SetSerialPort(int port, const tagSerialPortValues& values)
{
    if (port < 0 || port >= RS232Record::kPortCount)
        return;
    std::uint8_t* rs232 = m_data.rs232.W();
    const std::size_t at = RS232Record::Port(port);
    const auto byte = [rs232, at](std::size_t field, ChoiceCode code) {
        SetU8(rs232, at + field, std::uint8_t(Code(code, U8(rs232, at + field))));
    };
    const auto word = [rs232, at](std::size_t field, ChoiceCode code) {
        SetU32(rs232, at + field, std::uint32_t(Code(code, int(U32(rs232, at + field)))));
    };
    word(RS232Record::kBaud, values.baud);
    byte(RS232Record::kDataBits, values.dataBits);
    byte(RS232Record::kStopBits, values.stopBits);
    byte(RS232Record::kParity, values.parity);
    byte(RS232Record::kFlow, values.flowControl);
    word(RS232Record::kMode, values.mode);
}

// ---- Zero channel ----

int CDeviceConfigLogic::ParamsZeroChannelCount() const
{
    return U8(m_data.deviceParams.W(), DeviceParams::kZeroChannelCount);
}

CZeroOrderEdit::Record CDeviceConfigLogic::ZeroSequence(ChoiceCode mode) const
{
    CZeroOrderEdit::Record record{};
    std::memcpy(record.data(), m_data.zeroSequence.W(), record.size());
    if (mode)
        SetU8(record.data(), CZeroOrderEdit::kMode, std::uint8_t(*mode));
    return record;
}

void CDeviceConfigLogic::SetZeroSequence(const CZeroOrderEdit::Record& record)
{
    std::memcpy(m_data.zeroSequence.W(), record.data(), record.size());
}

tagZeroChannelValues CDeviceConfigLogic::ZeroChannel(ConfigCopy copy) const
{
    const std::uint8_t* zero = CopyOf(m_data.zeroChannel, copy);
    const std::uint8_t* sequence = CopyOf(m_data.zeroSequence, copy);
    tagZeroChannelValues values;
    values.encoding = U8(zero, ZeroChannelRecord::kEncoding);
    values.bitrate = int(U32(zero, ZeroChannelRecord::kBitrate));
    values.frameRate = int(U32(zero, ZeroChannelRecord::kFrameRate));
    values.mode = U8(sequence, ZeroSequenceRecord::kMode);
    values.dwellTime = U16(sequence, ZeroSequenceRecord::kInterval);
    return values;
}

void CDeviceConfigLogic::SetZeroChannel(const tagZeroChannelValues& values)
{
    std::uint8_t* zero = m_data.zeroChannel.W();
    std::uint8_t* sequence = m_data.zeroSequence.W();
    SetU8(zero, ZeroChannelRecord::kEncoding,
          std::uint8_t(Code(values.encoding, U8(zero, ZeroChannelRecord::kEncoding))));
    SetU32(zero, ZeroChannelRecord::kBitrate,
           std::uint32_t(Code(values.bitrate, int(U32(zero, ZeroChannelRecord::kBitrate)))));
    SetU32(zero, ZeroChannelRecord::kFrameRate,
           std::uint32_t(Code(values.frameRate, int(U32(zero, ZeroChannelRecord::kFrameRate)))));
    SetU8(sequence, ZeroSequenceRecord::kMode,
          std::uint8_t(Code(values.mode, U8(sequence, ZeroSequenceRecord::kMode))));
    SetU16(sequence, ZeroSequenceRecord::kInterval,
           std::uint16_t(Code(values.dwellTime, U16(sequence, ZeroSequenceRecord::kInterval))));
}

// ---- the check ----

tagConfigCheck CDeviceConfigLogic::CheckValues(const tagConfigValueTexts& texts)
{
    const auto fail = [](ConfigField field, DeviceConfigPage page, const char* message) {
        return tagConfigCheck{field, page, Tr(message)};
    };
    const auto number = [](const QString& text) { return text.trimmed().toInt(); };
    // A device without a name cannot be told apart in the client's lists.
    if (texts.generalRead && texts.deviceName.trimmed().isEmpty())
        return fail(ConfigField::DeviceName, DEVICE_PAGE_GENERAL,
                    QT_TRANSLATE_NOOP("CDeviceConfig", "Device name cannot be empty."));
    if (texts.generalRead && texts.deviceNumberShown) {
        const int value = number(texts.deviceNumber);
        if (value < 1 || value > 255)
            return fail(ConfigField::DeviceNumber, DEVICE_PAGE_GENERAL,
                        QT_TRANSLATE_NOOP("CDeviceConfig", "Device No. range is 1-255."));
    }
    if (texts.networkRead) {
        const auto networkError = [&fail](ConfigField field, const char* message) {
            return fail(field, DEVICE_PAGE_NETWORK, message);
        };
        const tagNetworkValues& net = texts.network;
        const bool second = texts.secondNicShown;
        const QString address = net.nic[0].address.trimmed();
        if (!IsValidUnicastIPv4(address) && !IsValidIPv6(address)
            && !(texts.ipcType && address == "0.0.0.0"))
            return networkError(ConfigField::Address,
                                QT_TRANSLATE_NOOP("CDeviceConfig", "IP address is not correct."));
        const QString address2 = net.nic[1].address.trimmed();
        if (second && !IsValidUnicastIPv4(address2) && !IsValidIPv6(address2)
            && address2 != "0.0.0.0")
            return networkError(ConfigField::SecondAddress,
                                QT_TRANSLATE_NOOP("CDeviceConfig", "IP address is not correct."));
        const int port = number(net.devicePort);
        if (port < 2000 || port > 65535)
            return networkError(ConfigField::DevicePort, QT_TRANSLATE_NOOP(
                                    "CDeviceConfig", "Device port range is 2000-65535."));
        const bool ipv6 = texts.addressIsIPv6;
        const auto checkMask = [&](const QString& typed, ConfigField field) {
            const QString mask = typed.trimmed();
            if (mask == "0.0.0.0" || ipv6)
                return tagConfigCheck();
            if (mask.isEmpty())
                return networkError(field, QT_TRANSLATE_NOOP(
                                               "CDeviceConfig", "Subnet mask address cannot be empty."));
            if (!IsValidSubnetMask(mask))
                return networkError(field, QT_TRANSLATE_NOOP(
                                               "CDeviceConfig", "Subnet mask address is not correct."));
            return tagConfigCheck();
        };
        const auto checkGateway = [&](const QString& typed, const QString& nicAddress,
                                      ConfigField field) {
            const QString gateway = typed.trimmed();
            if (gateway == "0.0.0.0" || ipv6)
                return tagConfigCheck();
            if (gateway.isEmpty())
                return networkError(field, QT_TRANSLATE_NOOP(
                                               "CDeviceConfig", "Default gateway cannot be empty."));
            if (!IsValidUnicastIPv4(gateway) && !IsValidIPv6(nicAddress))
                return networkError(field, QT_TRANSLATE_NOOP(
                                               "CDeviceConfig", "Default gateway is not correct."));
            return tagConfigCheck();
        };
        const auto checkMtu = [&](const QString& typed, ConfigField field) {
            const int mtu = number(typed);
            if (mtu < 500 || mtu > 9676)
                return networkError(field, QT_TRANSLATE_NOOP(
                                               "CDeviceConfig", "MTU ranges from 500 to 9676."));
            return tagConfigCheck();
        };
        std::vector<tagConfigCheck> checks;
        checks.push_back(checkMask(net.nic[0].mask, ConfigField::Mask));
        if (second)
            checks.push_back(checkMask(net.nic[1].mask, ConfigField::SecondMask));
        checks.push_back(checkGateway(net.nic[0].gateway, address, ConfigField::Gateway));
        if (second)
            checks.push_back(checkGateway(net.nic[1].gateway, address2, ConfigField::SecondGateway));
        for (const tagConfigCheck& check : checks) {
            if (!check.Passed())
                return check;
        }
        const QString multicast = net.multicast.trimmed();
        if (!multicast.isEmpty() && multicast != "0.0.0.0" && !IsMulticastAddress(multicast))
            return networkError(ConfigField::Multicast, QT_TRANSLATE_NOOP(
                                    "CDeviceConfig", "Multicast address is not correct."));
        const int http = number(net.httpPort);
        if (http < 1 || http > 65535)
            return networkError(ConfigField::HttpPort,
                                QT_TRANSLATE_NOOP("CDeviceConfig", "Http port range is 1-65535."));
        if (texts.rtspChecked) {
            const int rtsp = number(net.rtspPort);
            if (rtsp != 554 && (rtsp < 1024 || rtsp > 65535))
                return networkError(ConfigField::RtspPort,
                                    QT_TRANSLATE_NOOP("CDeviceConfig",
                                                      "Rtsp port range should be 554 or 1024-65535."));
        }
        if (texts.mtuChecked) {
            tagConfigCheck mtu = checkMtu(net.nic[0].mtu, ConfigField::Mtu);
            if (mtu.Passed() && second)
                mtu = checkMtu(net.nic[1].mtu, ConfigField::SecondMtu);
            if (!mtu.Passed())
                return mtu;
        }
    }
    if (texts.atmChecked) {
        const QString address = texts.atmAddress.trimmed();
        if (!IsValidIPv4(address) && !IsValidIPv6(address) && address != "0.0.0.0")
            return fail(ConfigField::AtmAddress, DEVICE_PAGE_ATM,
                        QT_TRANSLATE_NOOP("CDeviceConfig", "IP address is not correct."));
    }
    if (texts.dstChecked && texts.dstStartMonth == texts.dstEndMonth)
        return fail(ConfigField::DstMonths, DEVICE_PAGE_OTHER,
                    QT_TRANSLATE_NOOP("CDeviceConfig", "The month of DST start time and end "
                                                       "time are the same. Operation failed."));
    return tagConfigCheck();
}


QString CDeviceConfigLogic::FailedItems(const tagSaveResults& r, const QString& reason)
{
    QString failed;
    const auto add = [&failed](bool fails, const char* text) {
        if (fails)
            failed += Tr(text);
    };
    add(r.general != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "General "));
    if (r.scale != 0)
        failed += r.scale == 23
                      ? Tr(QT_TRANSLATE_NOOP("CDeviceConfig",
                                             "Scaling parameters,device does not support"))
                      : Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Scaling parameters")) + " ";
    add(r.sync != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Synronous "));
    add(r.channels != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Channels "));
    add(r.ipcPassword != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC Password "));
    add(r.ipcNet != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC NetConfig "));
    add(r.customProtocols != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Custom Protocol Manage"));
    add(r.poe != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Poe IP"));
    add(r.network != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Network "));
    add(r.rtsp != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "RTSP"));
    add(r.ntp != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "NTP "));
    add(r.dst != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "DST "));
    add(r.email != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Email "));
    add(r.ftp != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "FTP "));
    add(r.snmp != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "SNMP "));
    add(r.upnp != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "UPnP"));
    add(r.drawFrame != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Draw Frame"));
    add(r.ddns != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "DDNS "));
    add(r.alarmIn != 0 || r.alarmInHoliday != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm In "));
    add(r.alarmOut != 0 || r.alarmOutHoliday != 0,
        QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Out "));
    add(r.auxAlarm != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Other Alarm"));
    add(r.users != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "User "));
    add(r.hdd != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD "));
    add(r.portUsage != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "eSATA/miniSAS Config "));
    add(r.storageMode != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Storage Mode "));
    add(r.nfs != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "NFS "));
    add(r.hddGroup != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Group "));
    add(r.quota != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Quota "));
    add(r.exceptions != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Exception "));
    add(r.rs232 != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Other "));
    add(r.holiday != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "Holiday "));
    add(r.zero != 0, QT_TRANSLATE_NOOP("CDeviceConfig", "ZeroCamera"));
    if (!failed.isEmpty() && !reason.isEmpty())
        failed = failed.trimmed() + ". " + reason;
    return failed;
}

} // namespace Vantic
