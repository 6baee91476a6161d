/*
 * Converts between the network block's address and port fields and the texts a form shows and
 * edits. Confirm is the way in for changes: it runs Check on the whole input first and touches the
 * block only if nothing is refused. Each address has an IPv4 part and an IPv6 part, and
 * StoreAddress sets one and resets the other, which is what lets AddressText tell later which kind
 * is in use.
 */
#include "NetAdvanceSettingsLogic.h"

#include "module/Public/Utilities/TextUtil.h"

namespace Vantic {

using namespace ConfigRecord;

namespace {

// Accepted as an address beside the unicast ones, and written into the IPv4 part whenever the text
// is stored as IPv6.
const QString kAnyIPv4 = QStringLiteral("0.0.0.0");

bool IsIPv4Text(const QString& text)
{
    return text == kAnyIPv4 || IsValidUnicastIPv4(text);
}

bool IsAddress(const QString& text)
{
    // An empty text passes, so each of the three addresses is optional.
    return text.isEmpty() || IsIPv4Text(text) || IsValidIPv6(text);
}

// Writes both parts every time. AddressText looks at the IPv6 part first, so an old IPv6 address
// left in place would hide a newly stored IPv4 one.
void StoreAddress(std::uint8_t* data, std::size_t address, const QString& text)
{
    if (IsIPv4Text(text)) {
        SetIPv4(data, address, text.toStdString());
        SetIPv6(data, address, "::");
    } else {
        SetIPv6(data, address, text.toStdString());
        SetIPv4(data, address, kAnyIPv4.toStdString());
    }
}

} // namespace

CNetAdvanceSettingsLogic::Block CNetAdvanceSettingsLogic::DefaultBlock()
{
    Block block{};
    SetU16(block.data(), NetAdvance::kAlarmHostPort, 7200);
    return block;
}

QString CNetAdvanceSettingsLogic::AddressText(const Block& block, std::size_t address)
{
    const QString ipv6 = QString::fromLatin1(IPv6(block.data(), address).c_str());
    // "::" is what StoreAddress puts beside an IPv4 address, so it counts here as no IPv6 address.
    if (!ipv6.isEmpty() && ipv6 != QLatin1String("::"))
        return ipv6;
    return QString::fromLatin1(IPv4(block.data(), address).c_str());
}

int CNetAdvanceSettingsLogic::Port(const Block& block)
{
    return U16(block.data(), NetAdvance::kAlarmHostPort);
}

// Returns the first refusal in the order DNS 1, DNS 2, host; a default tagRefusal (FIELD_NONE)
// means accepted. The port is not looked at here.
CNetAdvanceSettingsLogic::tagRefusal CNetAdvanceSettingsLogic::Check(const tagInput& input)
{
    const QChar apostrophe(QLatin1Char('\''));
    const QString dns1 = input.dns1.trimmed();
    const QString dns2 = input.dns2.trimmed();
    const QString host = input.host.trimmed();
    if (!IsAddress(dns1))
        return {FIELD_DNS1, QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DNS server1 address is not correct.")};
    if (dns1.contains(apostrophe))
        return {FIELD_DNS1, QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DDNS1 contain the following symbol (')!"),
                true};
    if (!IsAddress(dns2))
        return {FIELD_DNS2, QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DNS Server2 address is not correct.")};
    if (dns2.contains(apostrophe))
        return {FIELD_DNS2, QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DDNS2 contain the following symbol (')!"),
                true};
    if (!IsAddress(host))
        return {FIELD_HOST,
                QT_TRANSLATE_NOOP("CNetAdvanceSettings", "Alarm host IP address is not correct.")};
    if (host.contains(apostrophe))
        return {FIELD_HOST,
                QT_TRANSLATE_NOOP("CNetAdvanceSettings",
                                  "Alarm host IP address contain the following symbol (')."),
                true};
    return {};
}

CNetAdvanceSettingsLogic::tagRefusal CNetAdvanceSettingsLogic::Confirm(Block& block,
                                                                       const tagInput& input)
{
    const tagRefusal refusal = Check(input);
    if (refusal.field != FIELD_NONE)
        return refusal;
    std::uint8_t* data = block.data();
    StoreAddress(data, NetAdvance::kDns1, input.dns1.trimmed());
    StoreAddress(data, NetAdvance::kDns2, input.dns2.trimmed());
    StoreAddress(data, NetAdvance::kAlarmHost, input.host.trimmed());
    bool ok = false;
    const uint port = input.port.trimmed().toUInt(&ok, 10);
    // A port that does not parse or does not fit 16 bits is stored as 0 without a refusal: "7200"
    // gives 7200, "70000" parses but exceeds 65535 and gives 0.
    SetU16(data, NetAdvance::kAlarmHostPort, ok && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : 0);
    return {};
}

} // namespace Vantic
