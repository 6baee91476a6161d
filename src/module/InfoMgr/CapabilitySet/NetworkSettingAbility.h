/*
 * Declares the Wi-Fi and WPS ability records, most of them through field lists. Each list names a
 * member, its type and how it is read, and is expanded again in the source file to define the
 * record. SecurityModeAbility is written out by hand because its mode codes are gathered from
 * several elements. It is then used as an ordinary field of the wireless record, and
 * NetworkSettingAbility holds the result together with WPS.
 */
#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// The records hold limits and choices only, never a key, password or identity.

#define VANTIC_EAP_CERTIFICATE_FIELDS(X) \
    X(Certtype, AbilityList, Nested)     \
    X(FileType, AbilityList, Nested)
// The records that follow use this one as a field type, so it has to be declared before them; the
// same holds for each record named in a later list.
VANTIC_DECLARE_ABILITY_RECORD(EapCertificateAbility, VANTIC_EAP_CERTIFICATE_FIELDS)

#define VANTIC_EAP_TTLS_FIELDS(X)                     \
    X(EapolVersion, AbilityList, Nested)              \
    X(InterAuthType, AbilityList, Nested)             \
    X(AnonyIdentityLength, AbilityRange, Nested)      \
    X(UserNameLength, AbilityRange, Nested)           \
    X(PasswordLength, AbilityRange, Nested)           \
    X(Certificate, EapCertificateAbility, Nested)
VANTIC_DECLARE_ABILITY_RECORD(EapTtlsAbility, VANTIC_EAP_TTLS_FIELDS)

// PEAP has no password-length range.
#define VANTIC_EAP_PEAP_FIELDS(X)                     \
    X(EapolVersion, AbilityList, Nested)              \
    X(InterAuthType, AbilityList, Nested)             \
    X(PeapVersion, AbilityList, Nested)               \
    X(PeapLabel, AbilityList, Nested)                 \
    X(AnonyIdentityLength, AbilityRange, Nested)      \
    X(UserNameLength, AbilityRange, Nested)           \
    X(Certificate, EapCertificateAbility, Nested)
VANTIC_DECLARE_ABILITY_RECORD(EapPeapAbility, VANTIC_EAP_PEAP_FIELDS)

#define VANTIC_EAP_TLS_FIELDS(X)                      \
    X(EapolVersion, AbilityList, Nested)              \
    X(IdentityLength, AbilityRange, Nested)           \
    X(PrivateKeyPswdLength, AbilityRange, Nested)     \
    X(Certificate, EapCertificateAbility, Nested)
VANTIC_DECLARE_ABILITY_RECORD(EapTlsAbility, VANTIC_EAP_TLS_FIELDS)

#define VANTIC_WEP_FIELDS(X)                          \
    X(AuthenticationType, AbilityList, Nested)        \
    X(WEPKeyLength, AbilityList, Nested)              \
    X(WEPKeyType, AbilityList, Nested)
VANTIC_DECLARE_ABILITY_RECORD(WepAbility, VANTIC_WEP_FIELDS)

#define VANTIC_WPA_PERSONAL_FIELDS(X)                 \
    X(WPAKeyLength, AbilityRange, Nested)             \
    X(WPAEncryptType, AbilityList, Nested)
VANTIC_DECLARE_ABILITY_RECORD(WpaPersonalAbility, VANTIC_WPA_PERSONAL_FIELDS)

#define VANTIC_WPA_ENTERPRISE_FIELDS(X)               \
    X(WPAEncryptType, AbilityList, Nested)            \
    X(AuthType, AbilityList, Nested)                  \
    X(EAP_TTLS, EapTtlsAbility, Nested)               \
    X(EAP_PEAP, EapPeapAbility, Nested)               \
    X(EAP_TLS, EapTlsAbility, Nested)
VANTIC_DECLARE_ABILITY_RECORD(WpaEnterpriseAbility, VANTIC_WPA_ENTERPRISE_FIELDS)

// Security mode codes: 0 none, 1 WEP, 2 WPA-PSK, 3 WPA enterprise, 4 WPA2-PSK,
// 5 WPA2 enterprise. A device lists them in "Range" or as one element per mode.
struct SecurityModeAbility
{
    // Raised by a non-empty "Range", by a "NONE" element, or by a nested record that is itself
    // present.
    bool present = false;
    // Parse sorts the list last, whichever form the device used; a device with "NONE" and
    // "WPA_PSK" elements and no "Range" gives 0, 2, 4.
    std::vector<std::int32_t> modes; // ascending
    WepAbility WEP;
    // Filled from the same element as WPA2_PSK, so after one Parse both carry the same key-length
    // and encryption limits.
    WpaPersonalAbility WPA_PSK;
    WpaPersonalAbility WPA2_PSK;
    // Shares its source element with WPA2_enterprise in the same way. To learn whether a mode is
    // offered, look in modes; these records only give its limits.
    WpaEnterpriseAbility WPA_enterprise;
    WpaEnterpriseAbility WPA2_enterprise;

    explicit SecurityModeAbility(const std::string& text = std::string());
    // Adds to modes without clearing it first, so use it on a newly built record.
    void Parse(const std::string& text);
};

// SecurityMode can stand in the list like any other field because the handwritten record offers
// the same present flag, text constructor and Parse as the other ability records.
#define VANTIC_WIRELESS_SETTING_FIELDS(X)             \
    X(InterfaceMode, AbilityList, Nested)             \
    X(NetworkMode, AbilityList, Nested)               \
    X(SecurityMode, SecurityModeAbility, Nested)
VANTIC_DECLARE_ABILITY_RECORD(WirelessSettingAbility, VANTIC_WIRELESS_SETTING_FIELDS)

#define VANTIC_WPS_FIELDS(X)                          \
    X(Enabled, AbilityList, Nested)                   \
    X(WPSConnect, AbilityList, Nested)
VANTIC_DECLARE_ABILITY_RECORD(WpsAbility, VANTIC_WPS_FIELDS)

// The network-setting ability document: Wi-Fi and WPS.
struct NetworkSettingAbility
{
    // Either part can raise it, so a device with WPS limits alone still has a present document.
    bool present = false;
    WirelessSettingAbility WirelessSetting;
    WpsAbility WPS;

    // Without an argument it builds an empty record, to be filled by a later call to Parse.
    explicit NetworkSettingAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
