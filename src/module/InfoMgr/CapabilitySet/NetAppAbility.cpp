/*
 * Parses the network application ability document into one record per network service. The
 * outermost Parse enters the root and hands each service element to its record, and Net and HTTPS
 * pass on to further records in the same way. Every Parse returns at once on empty text and
 * otherwise builds its own reader, so a service missing from the document keeps its default
 * values. The present flags are raised from the lookups and never lowered here, so a caller should
 * test present before using a record's values.
 */
#include "module/InfoMgr/CapabilitySet/NetAppAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

NtpAbility::NtpAbility(const std::string& text)
{
    Parse(text);
}

void NtpAbility::Parse(const std::string& text)
{
    // Default construction passes an empty text and ends here, which leaves present false.
    if (text.empty())
        return;
    CAbilityReader reader(text);
    if (reader.TextByText("intervalUnit", intervalUnit))
        present = true;
}

NetworkInterfaceEntryAbility::NetworkInterfaceEntryAbility(const std::string& text)
{
    Parse(text);
}

void NetworkInterfaceEntryAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // One found value is enough for present, so an entry with an id may still lack its type
    // choices or its MTU bounds.
    if (reader.UIntByText("id", id))
        present = true;
    ReadOptionsPresent(reader, "type", type, present);
    ReadBoundsPresent(reader, "MTU", MTU, present);
}

NetworkInterfaceAbility::NetworkInterfaceAbility(const std::string& text)
{
    Parse(text);
}

void NetworkInterfaceAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // The count has to be read before the loop, which it limits. It starts at 0, so a document
    // that gives no count gets no entries, even if it has "NetworkInterfaceEntry" elements.
    if (reader.UIntByText("networkInterfaceNum", networkInterfaceNum))
        present = true;
    // A failed lookup ends the loop: no later one can succeed.
    for (std::uint32_t i = 0; i < networkInterfaceNum && reader.Find("NetworkInterfaceEntry");
         ++i)
        entries.emplace_back(reader.Doc().GetContent());
    // Only entries really read count here. With a count of 4 and two elements, entries holds 2
    // while networkInterfaceNum stays 4, so code that walks the entries must use the size of the
    // vector.
    if (!entries.empty())
        present = true;
}

NetAbility::NetAbility(const std::string& text)
{
    Parse(text);
}

void NetAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // Both calls work on the one present flag, so Net can be present through its interfaces, its
    // multicast choices or both.
    ReadNestedPresent(reader, "NetworkInterface", NetworkInterface, present);
    ReadOptionsPresent(reader, "multicastIpAddr", multicastIpAddr, present);
}

EmailAbility::EmailAbility(const std::string& text)
{
    Parse(text);
}

void EmailAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // The two lookups are independent: a receiver count marks the record present even if the test
    // flag is not found.
    if (reader.UIntByText("receiverNum", receiverNum))
        present = true;
    if (reader.TrueTextFlag("emailTest", emailTest))
        present = true;
}

BonjourAbility::BonjourAbility(const std::string& text)
{
    Parse(text);
}

void BonjourAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // The flag lookup is the sole source of present in this record.
    if (reader.TrueTextFlag("enabled", enabled))
        present = true;
}

SocksAbility::SocksAbility(const std::string& text)
{
    Parse(text);
}

void SocksAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadOptionsPresent(reader, "SOCKSVersion", SOCKSVersion, present);
    ReadOptionsPresent(reader, "proxyIP", proxyIP, present);
    // These three are numeric limits, read as bounds, while the version and proxy address above
    // are read as choices.
    ReadBoundsPresent(reader, "proxyPort", proxyPort, present);
    ReadBoundsPresent(reader, "userNameLength", userNameLength, present);
    ReadBoundsPresent(reader, "passwordLength", passwordLength, present);
}

QosAbility::QosAbility(const std::string& text)
{
    Parse(text);
}

void QosAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // Each traffic class has its own range, so a device may limit one and say nothing about the
    // others.
    ReadBoundsPresent(reader, "manageDscp", manageDscp, present);
    ReadBoundsPresent(reader, "alarmDscp", alarmDscp, present);
    ReadBoundsPresent(reader, "videoDscp", videoDscp, present);
    ReadBoundsPresent(reader, "audioDscp", audioDscp, present);
    ReadOptionsPresent(reader, "flagType", flagType, present);
}

CertificateAbility::CertificateAbility(const std::string& text)
{
    Parse(text);
}

void CertificateAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadOptionsPresent(reader, "certtype", certtype, present);
    ReadOptionsPresent(reader, "fileType", fileType, present);
    ReadOptionsPresent(reader, "keyAlgorithm", keyAlgorithm, present);
    // The key length is read as a set of choices, not as a minimum and maximum, unlike the length
    // limits of SOCKS.
    ReadOptionsPresent(reader, "keyLen", keyLen, present);
    ReadOptionsPresent(reader, "SignatureAlgorithm", SignatureAlgorithm, present);
}

HttpsAbility::HttpsAbility(const std::string& text)
{
    Parse(text);
}

void HttpsAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadBoundsPresent(reader, "HTTPSPort", HTTPSPort, present);
    ReadNestedPresent(reader, "Certificate", Certificate, present);
}

NetAppAbility::NetAppAbility(const std::string& text)
{
    Parse(text);
}

void NetAppAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // Entering the root comes first because the service elements looked up below are its children.
    reader.EnterRoot("NetAppAbility");
    // The calls share the document's present flag, so one recognised service can mark the whole
    // document present.
    ReadNestedPresent(reader, "NTP", NTP, present);
    ReadNestedPresent(reader, "Net", Net, present);
    ReadNestedPresent(reader, "Email", Email, present);
    ReadNestedPresent(reader, "Bonjour", Bonjour, present);
    ReadNestedPresent(reader, "SOCKS", SOCKS, present);
    ReadNestedPresent(reader, "QoS", QoS, present);
    ReadNestedPresent(reader, "HTTPS", HTTPS, present);
}

} // namespace Vantic
