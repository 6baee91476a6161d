/*
 * Parses the network-setting ability document, which covers Wi-Fi and WPS. Most records get their
 * bodies from field-list macros, while the security modes have a handwritten Parse because a
 * device can report them in two forms and one element can fill two records. NetworkSettingAbility
 * enters the root and starts the descent into both parts.
 */
#include "module/InfoMgr/CapabilitySet/NetworkSettingAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityRecordParse.h"

#include <algorithm>

namespace Vantic {

// Each line takes the same field list that declares the record in the header, so a field added to
// the list reaches both places.
VANTIC_DEFINE_ABILITY_RECORD(EapCertificateAbility, VANTIC_EAP_CERTIFICATE_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(EapTtlsAbility, VANTIC_EAP_TTLS_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(EapPeapAbility, VANTIC_EAP_PEAP_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(EapTlsAbility, VANTIC_EAP_TLS_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(WepAbility, VANTIC_WEP_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(WpaPersonalAbility, VANTIC_WPA_PERSONAL_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(WpaEnterpriseAbility, VANTIC_WPA_ENTERPRISE_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(WirelessSettingAbility, VANTIC_WIRELESS_SETTING_FIELDS)
VANTIC_DEFINE_ABILITY_RECORD(WpsAbility, VANTIC_WPS_FIELDS)

SecurityModeAbility::SecurityModeAbility(const std::string& text)
{
    Parse(text);
}

void SecurityModeAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // An empty list does not count as a finding, even when the lookup succeeds.
    if (reader.IntListByText("Range", modes) && !modes.empty())
        present = true;
    // With a "NONE" element the device lists its modes as elements, not in "Range".
    const bool elementForm = reader.Find("NONE");
    if (elementForm) {
        modes.push_back(0);
        present = true;
    }
    // Finding the element and filling the record are separate: an empty "WEP" can add mode 1 while
    // WEP.present stays false.
    if (reader.Nested("WEP", WEP)) {
        if (WEP.present)
            present = true;
        if (elementForm)
            modes.push_back(1);
    }
    if (reader.Find("WPA_PSK")) {
        // One "WPA_PSK" element describes both generations, so its content is kept and parsed
        // twice, and in element form it stands for modes 2 and 4.
        const std::string content = reader.Doc().GetContent();
        WPA_PSK.Parse(content);
        WPA2_PSK.Parse(content);
        if (WPA_PSK.present || WPA2_PSK.present)
            present = true;
        if (elementForm) {
            modes.push_back(2);
            modes.push_back(4);
        }
    }
    if (reader.Find("WPA_enterprise")) {
        const std::string content = reader.Doc().GetContent();
        WPA_enterprise.Parse(content);
        WPA2_enterprise.Parse(content);
        if (WPA_enterprise.present || WPA2_enterprise.present)
            present = true;
        if (elementForm) {
            modes.push_back(3);
            modes.push_back(5);
        }
    }
    // The pushes above are not in code order: all four elements give 0, 1, 2, 4, 3, 5, which
    // becomes 0 to 5 here.
    std::sort(modes.begin(), modes.end());
}

NetworkSettingAbility::NetworkSettingAbility(const std::string& text)
{
    Parse(text);
}

void NetworkSettingAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("NetworkSetting");
    ReadNestedPresent(reader, "WirelessSetting", WirelessSetting, present);
    ReadNestedPresent(reader, "WPS", WPS, present);
}

} // namespace Vantic
