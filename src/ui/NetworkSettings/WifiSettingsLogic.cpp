#include "WifiSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QtGlobal>

#include <cstring>

namespace Vantic {

using namespace ConfigRecord;
namespace W = WifiRecord;

namespace {

// The three text forms of the records: the language codec, the locale codec, and the
// string class's own 8-bit form (UTF-8).
QString LanguageText(const std::uint8_t* block, std::size_t offset, std::size_t width)
{
    return ToQString(Text(block, offset, width).c_str(), TEXT_ENCODING_LANGUAGE);
}

QString PlainText(const std::uint8_t* block, std::size_t offset, std::size_t width)
{
    return QString::fromStdString(Text(block, offset, width));
}

void SetLanguageText(std::uint8_t* block, std::size_t offset, std::size_t width,
                     const QString& text)
{
    SetText(block, offset, width, ToStdString(text, TEXT_ENCODING_LANGUAGE));
}

void SetPlainText(std::uint8_t* block, std::size_t offset, std::size_t width, const QString& text)
{
    SetText(block, offset, width, text.toStdString());
}

bool IsEnterprise(int security)
{
    return security == CWifiSettingsLogic::SECURITY_WPA_ENTERPRISE
           || security == CWifiSettingsLogic::SECURITY_WPA2_ENTERPRISE;
}

bool IsPsk(int security)
{
    return security == CWifiSettingsLogic::SECURITY_WPA_PSK
           || security == CWifiSettingsLogic::SECURITY_WPA2_PSK;
}

// An address field may be empty or 0.0.0.0 (not set); otherwise it must be valid.
bool AddressRefused(const QString& text, bool (*valid)(const QString&))
{
    return !text.isEmpty() && text != QLatin1String("0.0.0.0") && !valid(text);
}

const char* const kKeyEmpty[4] = {
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 1 cannot be empty."),
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 2 cannot be empty."),
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 3 cannot be empty."),
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 4 cannot be empty."),
};
const char* const kKeyQuote[4] = {
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 1 cannot contain the following symbols(like '.)."),
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 2 cannot contain the following symbols(like '.)."),
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 3 cannot contain the following symbols(like '.)."),
    QT_TRANSLATE_NOOP("CWifiSettings", "Key 4 cannot contain the following symbols(like '.)."),
};

} // namespace

CWifiSettingsLogic::CWifiSettingsLogic()
{
    SetU32(m_connect.data(), 0, WpsConnectRecord::kBytes);
}

bool CWifiSettingsLogic::HasNonHexChar(const QString& text)
{
    for (const QChar c : text) {
        const char byte = c.toLatin1();
        const bool hex = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f')
                         || (byte >= 'A' && byte <= 'F');
        if (!hex)
            return true;
    }
    return false;
}

CWifiSettingsLogic::tagShown CWifiSettingsLogic::Shown() const
{
    const std::uint8_t* w = m_wifi.data();
    tagShown s;
    s.ssid = LanguageText(w, W::kSsid, W::kSsidBytes);
    s.manage = U32(w, W::kWorkMode) == 0;
    s.security = static_cast<int>(std::min<std::uint32_t>(U32(w, W::kSecurityMode), 0x7FFFFFFF));
    if (s.security == SECURITY_WEP) {
        s.certify = U32(w, W::kWepCertify) == 0 ? 0 : 1;
        s.keyLength = static_cast<int>(std::min<std::uint32_t>(U32(w, W::kWepKeyLength), 99));
        s.keyType = U32(w, W::kWepKeyType) == 0 ? 0 : 1;
        s.defaultKey = static_cast<int>(std::min<std::uint32_t>(U32(w, W::kWepDefaultKey), 99));
        for (int key = 0; key < 4; ++key)
            s.keys[key] = PlainText(w, W::WepKey(key), W::kWepKeyBytes);
    } else if (IsPsk(s.security)) {
        s.keys[0] = PlainText(w, W::kPskKey, W::kPskKeyBytes);
        s.encryption = U8(w, W::kPskEncryption);
    } else if (IsEnterprise(s.security)) {
        s.encryption = U8(w, W::kEapEncryption);
        s.eapMethod = U8(w, W::kEapMethod);
        s.eapolVersion = U8(w, W::kEapolVersion);
        s.innerAuth = U8(w, W::kInnerAuth);
        s.peapVersion = U8(w, W::kPeapVersion);
        s.peapLabel = U8(w, W::kPeapLabel);
        const std::size_t n = W::kEapTextBytes;
        switch (s.eapMethod) {
        case EAP_TTLS:
            s.anonymousIdentity = PlainText(w, W::kEapText1, n);
            s.userName = LanguageText(w, W::kEapText2, n);
            s.password = LanguageText(w, W::kEapText3, n);
            break;
        case EAP_PEAP:
            s.anonymousIdentity = LanguageText(w, W::kEapText1, n);
            s.userName = LanguageText(w, W::kEapText2, n);
            s.password = PlainText(w, W::kEapText3, n);
            break;
        case EAP_TLS:
            s.identity = LanguageText(w, W::kEapText1, n);
            s.password = PlainText(w, W::kEapText2, n);
            break;
        default:
            break;
        }
    }
    s.ip = PlainText(w, W::kAddress, W::kAddressBytes);
    s.mask = PlainText(w, W::kMask, W::kAddressBytes);
    s.gateway = PlainText(w, W::kGateway, W::kAddressBytes);
    s.dns1 = PlainText(w, W::kDns1, W::kAddressBytes);
    s.dns2 = PlainText(w, W::kDns2, W::kAddressBytes);
    s.mac = QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", w[W::kMac], w[W::kMac + 1],
                              w[W::kMac + 2], w[W::kMac + 3], w[W::kMac + 4], w[W::kMac + 5]);
    s.dhcp = static_cast<int>(std::min<std::uint32_t>(U32(w, W::kDhcp), 99));
    s.autoDns = U32(w, W::kAutoDns) != 0;
    s.nicMode = static_cast<int>(std::min<std::uint32_t>(U32(m_workMode.data(), WifiWorkModeRecord::kNicMode), 99));
    s.devicePin = PlainText(m_pin.data(), WifiPinRecord::kPin, WifiPinRecord::kPinBytes);
    s.wps = U8(m_wps.data(), WpsRecord::kEnabled) == 1;
    return s;
}

CWifiSettingsLogic::tagRefusal CWifiSettingsLogic::CheckSecurity(const tagInput& input) const
{
    const QString ssid = input.ssid.trimmed();
    if (ssid.isEmpty())
        return {FIELD_SSID, QT_TRANSLATE_NOOP("CWifiSettings", "SSID cannot be empty.")};
    if (ssid.contains(QLatin1Char('\'')))
        return {FIELD_SSID, QT_TRANSLATE_NOOP("CWifiSettings",
                                              "SSID cannot contain the following symbols(like '.).")};
    if (input.security == SECURITY_WEP && input.defaultKey >= 0 && input.defaultKey < 4) {
        const int index = input.defaultKey;
        const QString& key = input.keys[index];
        const Field field = static_cast<Field>(FIELD_KEY_1 + index);
        if (key.isEmpty())
            return {field, kKeyEmpty[index]};
        if (key.contains(QLatin1Char('\'')))
            return {field, kKeyQuote[index]};
        if (input.keyType == 0) {
            if (HasNonHexChar(key))
                return {field, QT_TRANSLATE_NOOP("CWifiSettings", "Please input valid hex characters.")};
            if (input.keyLength == 0 && key.size() != 10)
                return {field, QT_TRANSLATE_NOOP("CWifiSettings", "Please input 10 Hex characters.")};
            if (input.keyLength == 1 && key.size() != 26)
                return {field, QT_TRANSLATE_NOOP("CWifiSettings", "Please input 26 Hex characters.")};
        } else if (input.keyType == 1) {
            if (input.keyLength == 0 && key.size() != 5)
                return {field, QT_TRANSLATE_NOOP("CWifiSettings", "Please input 5 ASCII characters.")};
            if (input.keyLength == 1 && key.size() != 13)
                return {field, QT_TRANSLATE_NOOP("CWifiSettings", "Please input 13 ASCII characters.")};
        }
    }
    if (IsPsk(input.security)) {
        const QString& key = input.keys[0];
        if (key.isEmpty())
            return {FIELD_KEY_1, kKeyEmpty[0]};
        if (key.contains(QLatin1Char('\'')))
            return {FIELD_KEY_1, kKeyQuote[0]};
        if (key.size() > 63)
            return {FIELD_KEY_1, QT_TRANSLATE_NOOP("CWifiSettings", "Key length ranges from 0 to 63.")};
    }
    if (IsEnterprise(input.security) && input.eapMethod >= EAP_TTLS && input.eapMethod <= EAP_TLS) {
        if (input.eapMethod != EAP_TLS && input.userName.trimmed().isEmpty())
            return {FIELD_USER_NAME, QT_TRANSLATE_NOOP("CWifiSettings", "User name cannot be empty.")};
        if (input.eapMethod == EAP_TLS && input.identity.trimmed().isEmpty())
            return {FIELD_IDENTITY, QT_TRANSLATE_NOOP("CWifiSettings", "Identity cannot be empty.")};
        if (input.password.trimmed().isEmpty())
            return {FIELD_PASSWORD, QT_TRANSLATE_NOOP("CWifiSettings", "Password cannot be empty.")};
    }
    return {};
}

CWifiSettingsLogic::tagRefusal CWifiSettingsLogic::CheckAddresses(const tagInput& input)
{
    // Addresses the DHCP or automatic DNS switch greys out are the device's matter.
    if (!input.dhcp) {
        if (AddressRefused(input.ip.trimmed(), IsValidUnicastIPv4))
            return {FIELD_IP, QT_TRANSLATE_NOOP("CWifiSettings", "IP address is not correct.")};
        if (AddressRefused(input.mask.trimmed(), IsValidSubnetMask))
            return {FIELD_MASK, QT_TRANSLATE_NOOP("CWifiSettings", "Subnet mask is not correct.")};
        if (AddressRefused(input.gateway.trimmed(), IsValidUnicastIPv4))
            return {FIELD_GATEWAY,
                    QT_TRANSLATE_NOOP("CWifiSettings", "Default gateway is not correct.")};
    }
    if (!input.autoDns) {
        if (AddressRefused(input.dns1.trimmed(), IsValidUnicastIPv4))
            return {FIELD_DNS_1, QT_TRANSLATE_NOOP("CWifiSettings", "DNS 1 is not correct.")};
        if (AddressRefused(input.dns2.trimmed(), IsValidUnicastIPv4))
            return {FIELD_DNS_2, QT_TRANSLATE_NOOP("CWifiSettings", "DNS 2  is not correct.")};
    }
    return {};
}

void CWifiSettingsLogic::StoreWps(const tagInput& input)
{
    std::uint8_t* c = m_connect.data();
    SetU8(m_wps.data(), WpsRecord::kEnabled, input.wps ? 1 : 0);
    if (!input.wps)
        return;
    if (input.connectType == 0) {
        SetU8(c, WpsConnectRecord::kConnectType, 0);
    } else if (input.connectType == 1) {
        SetU8(c, WpsConnectRecord::kConnectType, 1);
        SetLanguageText(c, WpsConnectRecord::kRouterPin, WpsConnectRecord::kRouterPinBytes,
                        input.routerPin);
        SetLanguageText(c, WpsConnectRecord::kRouterSsid, WpsConnectRecord::kRouterSsidBytes,
                        input.routerSsid);
    }
    // A connection chosen on confirm goes with the opener's save.
    if (input.connectType >= 0)
        m_connectRequested = true;
}

void CWifiSettingsLogic::StoreConfiguration(const tagInput& input)
{
    std::uint8_t* w = m_wifi.data();
    SetLanguageText(w, W::kSsid, W::kSsidBytes, input.ssid.trimmed());
    SetU32(w, W::kWorkMode, input.manage ? 0 : 1);
    const auto storeIf = [](std::uint8_t* block, std::size_t offset, int value, bool byte) {
        if (value < 0)
            return;
        if (byte)
            SetU8(block, offset, static_cast<std::uint8_t>(value));
        else
            SetU32(block, offset, static_cast<std::uint32_t>(value));
    };
    switch (input.security) {
    case SECURITY_NONE:
        SetU32(w, W::kSecurityMode, SECURITY_NONE);
        break;
    case SECURITY_WEP:
        SetU32(w, W::kSecurityMode, SECURITY_WEP);
        SetU32(w, W::kWepCertify, input.certify == 0 ? 0 : 1);
        SetU32(w, W::kWepKeyLength, input.keyLength == 0 ? 0 : input.keyLength == 1 ? 1 : 2);
        SetU32(w, W::kWepKeyType, input.keyType == 0 ? 0 : 1);
        storeIf(w, W::kWepDefaultKey, input.defaultKey, false);
        for (int key = 0; key < 4; ++key)
            SetPlainText(w, W::WepKey(key), W::kWepKeyBytes, input.keys[key]);
        break;
    case SECURITY_WPA_PSK:
    case SECURITY_WPA2_PSK:
        SetU32(w, W::kSecurityMode, static_cast<std::uint32_t>(input.security));
        SetU32(w, W::kPskKeyLength, static_cast<std::uint32_t>(input.keys[0].size()));
        SetPlainText(w, W::kPskKey, W::kPskKeyBytes, input.keys[0]);
        storeIf(w, W::kPskEncryption, input.encryption, true);
        break;
    case SECURITY_WPA_ENTERPRISE:
    case SECURITY_WPA2_ENTERPRISE: {
        SetU32(w, W::kSecurityMode, static_cast<std::uint32_t>(input.security));
        storeIf(w, W::kEapEncryption, input.encryption, true);
        const std::size_t n = W::kEapTextBytes;
        switch (input.eapMethod) {
        case EAP_TTLS:
        case EAP_PEAP:
            SetU8(w, W::kEapMethod, static_cast<std::uint8_t>(input.eapMethod));
            storeIf(w, W::kEapolVersion, input.eapolVersion, true);
            storeIf(w, W::kInnerAuth, input.innerAuth, true);
            if (input.eapMethod == EAP_PEAP) {
                storeIf(w, W::kPeapVersion, input.peapVersion, true);
                storeIf(w, W::kPeapLabel, input.peapLabel, true);
            }
            SetLanguageText(w, W::kEapText1, n, input.anonymousIdentity.trimmed());
            SetLanguageText(w, W::kEapText2, n, input.userName.trimmed());
            // Passwords go as typed: never trimmed.
            SetLanguageText(w, W::kEapText3, n, input.password);
            break;
        case EAP_TLS:
            SetU8(w, W::kEapMethod, EAP_TLS);
            storeIf(w, W::kEapolVersion, input.eapolVersion, true);
            SetLanguageText(w, W::kEapText1, n, input.identity.trimmed());
            SetLanguageText(w, W::kEapText2, n, input.password);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break; // no security chosen: nothing of it is written
    }
    if (input.nicMode >= 0)
        SetU32(m_workMode.data(), WifiWorkModeRecord::kNicMode, input.nicMode == 0 ? 0 : 1);
    if (!input.dhcp) {
        SetPlainText(w, W::kAddress, W::kAddressBytes, input.ip.trimmed());
        SetPlainText(w, W::kMask, W::kAddressBytes, input.mask.trimmed());
        SetPlainText(w, W::kGateway, W::kAddressBytes, input.gateway.trimmed());
    } else {
        SetU32(w, W::kAutoDns, input.autoDns ? 1 : 0);
    }
    if (!input.autoDns) {
        SetPlainText(w, W::kDns1, W::kAddressBytes, input.dns1.trimmed());
        SetPlainText(w, W::kDns2, W::kAddressBytes, input.dns2.trimmed());
    }
    SetU32(w, W::kDhcp, input.dhcp ? 1 : 0);
}

CWifiSettingsLogic::tagRefusal CWifiSettingsLogic::Confirm(const tagInput& input)
{
    const tagRefusal security = CheckSecurity(input);
    if (security.field != FIELD_NONE)
        return security;
    StoreWps(input);
    const tagRefusal addresses = CheckAddresses(input);
    if (addresses.field != FIELD_NONE)
        return addresses;
    StoreConfiguration(input);
    return {};
}

CWifiSettingsLogic::tagRefusal CWifiSettingsLogic::PrepareConnect(int connectType,
                                                                  const QString& routerPin,
                                                                  const QString& routerSsid)
{
    const std::string pin = ToStdString(routerPin.trimmed(), TEXT_ENCODING_LANGUAGE);
    if (connectType == 1 && pin.size() != WpsConnectRecord::kRouterPinBytes)
        return {FIELD_ROUTER_PIN, QT_TRANSLATE_NOOP("CWifiSettings", "Pin code is not correct.")};
    std::uint8_t* c = m_connect.data();
    SetU8(c, WpsConnectRecord::kConnectType, connectType == 0 ? 0 : 1);
    SetText(c, WpsConnectRecord::kRouterPin, WpsConnectRecord::kRouterPinBytes, pin);
    SetLanguageText(c, WpsConnectRecord::kRouterSsid, WpsConnectRecord::kRouterSsidBytes,
                    routerSsid);
    return {};
}

void CWifiSettingsLogic::TakeNetwork(const ConfigBlock<1048>& list, int index)
{
    const std::uint32_t count = U32(list.data(), WifiApListRecord::kCount);
    if (index < 0 || index >= WifiApListRecord::kMaxEntries || std::uint32_t(index) >= count)
        return;
    const std::size_t entry = WifiApListRecord::Entry(index);
    std::memcpy(m_wifi.data() + W::kSsid, list.data() + entry + WifiApListRecord::kSsid,
                W::kSsidBytes);
    SetU32(m_wifi.data(), W::kWorkMode, U32(list.data(), entry + WifiApListRecord::kWorkMode));
    SetU32(m_wifi.data(), W::kSecurityMode,
           U32(list.data(), entry + WifiApListRecord::kSecurityMode));
}

std::vector<tagSeenNetwork> SeenNetworks(const ConfigBlock<1048>& list)
{
    const std::uint32_t count = std::min<std::uint32_t>(U32(list.data(), WifiApListRecord::kCount),
                                                        WifiApListRecord::kMaxEntries);
    std::vector<tagSeenNetwork> networks;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const std::size_t entry = WifiApListRecord::Entry(i);
        tagSeenNetwork n;
        n.ssid = LanguageText(list.data(), entry + WifiApListRecord::kSsid, 32);
        n.workMode = U32(list.data(), entry + WifiApListRecord::kWorkMode);
        n.security = U32(list.data(), entry + WifiApListRecord::kSecurityMode);
        n.channel = U32(list.data(), entry + WifiApListRecord::kChannel);
        n.signal = U32(list.data(), entry + WifiApListRecord::kSignal);
        n.rate = U32(list.data(), entry + WifiApListRecord::kRate);
        networks.push_back(n);
    }
    return networks;
}

} // namespace Vantic
