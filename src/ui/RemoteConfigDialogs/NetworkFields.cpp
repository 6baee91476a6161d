#include "ui/RemoteConfigDialogs/NetworkFields.h"

#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

constexpr std::uint8_t kNoDhcpSwitch = 0xFF;

QString Latin(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

} // namespace

tagBasicNetwork ReadBasicNetwork(const std::uint8_t* net)
{
    tagBasicNetwork values;
    values.nicType = int(U32(net, NetRecord::kNicType));
    values.address = Latin(IPv4(net, NetRecord::kAddress));
    values.mask = Latin(IPv4(net, NetRecord::kMask));
    values.gateway = Latin(IPv4(net, NetRecord::kGateway));
    values.dhcpOffered = HasDhcpSwitch(net);
    values.dhcp = U8(net, NetRecord::kDhcp) == 1;
    values.port = QString::number(U16(net, NetRecord::kDevicePort));
    values.mac = Latin(MacText(net, NetRecord::kMac));
    return values;
}

void WriteBasicNetwork(std::uint8_t* net, const tagBasicNetworkInput& input)
{
    if (input.nicType)
        SetU32(net, NetRecord::kNicType, std::uint32_t(*input.nicType));
    SetIPv4(net, NetRecord::kAddress, input.address.trimmed().toStdString());
    SetIPv4(net, NetRecord::kMask, input.mask.trimmed().toStdString());
    SetIPv4(net, NetRecord::kGateway, input.gateway.trimmed().toStdString());
    if (input.dhcp)
        SetDhcp(net, *input.dhcp);
    SetU16(net, NetRecord::kDevicePort, ParsePort(input.port));
}

bool HasDhcpSwitch(const std::uint8_t* net)
{
    return U8(net, NetRecord::kDhcp) != kNoDhcpSwitch;
}

void SetDhcp(std::uint8_t* net, bool on)
{
    if (HasDhcpSwitch(net))
        SetU8(net, NetRecord::kDhcp, on ? 1 : 0);
}

std::uint16_t ParsePort(const QString& text)
{
    return std::uint16_t(text.trimmed().toUInt());
}

bool UnfoldNetAdvance(const CBlockPair<NetRecord::kBytes>& net, std::uint8_t* advance)
{
    if (!net.valid)
        return false;
    const std::uint8_t* record = net.W();
    std::memcpy(advance + NetAdvance::kDns1, record + NetRecord::kDns1, kAddressBytes);
    std::memcpy(advance + NetAdvance::kDns2, record + NetRecord::kDns2, kAddressBytes);
    std::memcpy(advance + NetAdvance::kAlarmHost, record + NetRecord::kAlarmHost, kAddressBytes);
    SetU16(advance, NetAdvance::kAlarmHostPort, U16(record, NetRecord::kAlarmHostPort));
    return true;
}

bool FoldNetAdvance(const std::uint8_t* advance, CBlockPair<NetRecord::kBytes>& net)
{
    if (!net.valid)
        return false;
    std::uint8_t* record = net.W();
    std::memcpy(record + NetRecord::kDns1, advance + NetAdvance::kDns1, kAddressBytes);
    std::memcpy(record + NetRecord::kDns2, advance + NetAdvance::kDns2, kAddressBytes);
    std::memcpy(record + NetRecord::kAlarmHost, advance + NetAdvance::kAlarmHost, kAddressBytes);
    SetU16(record, NetRecord::kAlarmHostPort, U16(advance, NetAdvance::kAlarmHostPort));
    return true;
}

bool PortOrPPPoEChanged(const std::uint8_t* written, const std::uint8_t* read)
{
    const std::size_t pppoe = NetRecord::kPPPoE;
    return U16(written, NetRecord::kDevicePort) != U16(read, NetRecord::kDevicePort)
           || U32(written, pppoe + PPPoEPart::kEnable) != U32(read, pppoe + PPPoEPart::kEnable)
           || Text(written, pppoe + PPPoEPart::kUser, PPPoEPart::kUserBytes)
                  != Text(read, pppoe + PPPoEPart::kUser, PPPoEPart::kUserBytes)
           || Text(written, pppoe + PPPoEPart::kPassword, PPPoEPart::kPasswordBytes)
                  != Text(read, pppoe + PPPoEPart::kPassword, PPPoEPart::kPasswordBytes);
}

} // namespace Vantic
