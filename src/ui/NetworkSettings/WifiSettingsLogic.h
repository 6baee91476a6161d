#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"
#include "module/InfoMgr/CapabilitySet/WifiRecords.h"

#include <QString>

#include <array>

namespace Vantic {

// The Wi-Fi dialog's logic: the records the opener hands over (configuration, NIC working
// mode, WPS PIN, WPS switch, and the WPS connection request the dialog builds), what the
// form shows of them, the checks of Confirm in their order and what Confirm stores.
// Fields the operator cannot edit (disabled or hidden) are neither checked nor written.
class CWifiSettingsLogic
{
public:
    using WifiBlock = ConfigBlock<WifiRecord::kBytes>;
    using WorkModeBlock = ConfigBlock<WifiWorkModeRecord::kBytes>;
    using PinBlock = ConfigBlock<WifiPinRecord::kBytes>;
    using WpsBlock = ConfigBlock<WpsRecord::kBytes>;
    using ConnectBlock = ConfigBlock<WpsConnectRecord::kBytes>;

    enum Security
    {
        SECURITY_NONE = 0,
        SECURITY_WEP = 1,
        SECURITY_WPA_PSK = 2,
        SECURITY_WPA_ENTERPRISE = 3,
        SECURITY_WPA2_PSK = 4,
        SECURITY_WPA2_ENTERPRISE = 5,
    };
    enum EapMethod
    {
        EAP_TTLS = 0,
        EAP_PEAP = 1,
        EAP_TLS = 2,
    };
    enum Field
    {
        FIELD_NONE = 0,
        FIELD_SSID,
        FIELD_KEY_1, // FIELD_KEY_1 + n for key n + 1
        FIELD_KEY_2,
        FIELD_KEY_3,
        FIELD_KEY_4,
        FIELD_USER_NAME,
        FIELD_IDENTITY,
        FIELD_PASSWORD,
        FIELD_IP,
        FIELD_MASK,
        FIELD_GATEWAY,
        FIELD_DNS_1,
        FIELD_DNS_2,
        FIELD_ROUTER_PIN,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CWifiSettings"
    };

    // What the form holds; texts as typed. -1 in a choice: nothing chosen (or hidden).
    struct tagInput
    {
        QString ssid;
        bool manage = true;
        int security = -1;
        int certify = -1;    // 0 open, 1 shared
        int keyLength = -1;  // 0 64-bit, 1 128-bit, 2 152-bit
        int keyType = -1;    // 0 hexadecimal, 1 ASCII
        int defaultKey = -1; // 0 to 3
        std::array<QString, 4> keys;
        int encryption = -1; // 0 AES, 1 TKIP
        int eapMethod = -1;
        int eapolVersion = -1; // the values of the lists' current items
        int innerAuth = -1;
        int peapVersion = -1;
        int peapLabel = -1;
        QString anonymousIdentity;
        QString identity;
        QString userName;
        QString password;
        bool wps = false;
        int connectType = -1; // 0 push button, 1 AP PIN
        QString routerPin;
        QString routerSsid;
        int nicMode = -1; // -1: the row is hidden
        QString ip;
        QString mask;
        QString gateway;
        QString dns1;
        QString dns2;
        bool dhcp = false;
        bool autoDns = false;
    };

    // What the form shows of the configuration record.
    struct tagShown
    {
        QString ssid;
        bool manage = true;
        int security = 0; // as stored
        int certify = 0;
        int keyLength = 0;
        int keyType = 0;
        int defaultKey = 0;
        std::array<QString, 4> keys; // WEP keys, or the pre-shared key first
        int encryption = 0;
        int eapMethod = 0;
        int eapolVersion = 0;
        int innerAuth = 0;
        int peapVersion = 0;
        int peapLabel = 0;
        QString anonymousIdentity;
        QString identity;
        QString userName;
        QString password;
        QString ip;
        QString mask;
        QString gateway;
        QString dns1;
        QString dns2;
        QString mac;
        int dhcp = 0;
        bool autoDns = false;
        int nicMode = 0;
        QString devicePin;
        bool wps = false;
    };

    CWifiSettingsLogic();

    WifiBlock& Wifi() { return m_wifi; }
    WorkModeBlock& WorkMode() { return m_workMode; }
    PinBlock& Pin() { return m_pin; }
    WpsBlock& Wps() { return m_wps; }
    ConnectBlock& Connect() { return m_connect; }
    const WifiBlock& Wifi() const { return m_wifi; }
    const WorkModeBlock& WorkMode() const { return m_workMode; }
    const WpsBlock& Wps() const { return m_wps; }
    const ConnectBlock& Connect() const { return m_connect; }
    // Whether the dialog built a connection request the opener should send.
    bool ConnectRequested() const { return m_connectRequested; }
    void SetConnectRequested(bool requested) { m_connectRequested = requested; }

    tagShown Shown() const;

    // Checks in the dialog's order and, when nothing is refused, stores the input. The WPS
    // choices are taken before the address checks, as the form's order has them.
    tagRefusal Confirm(const tagInput& input);

    // The router PIN and SSID of a connection request; refuses an AP PIN that is not 8
    // digits. Stores the request only when it is accepted.
    tagRefusal PrepareConnect(int connectType, const QString& routerPin, const QString& routerSsid);

    // A picked network: its SSID, working mode and security mode.
    void TakeNetwork(const ConfigBlock<1048>& list, int index);

    static bool HasNonHexChar(const QString& text);

private:
    tagRefusal CheckSecurity(const tagInput& input) const;
    static tagRefusal CheckAddresses(const tagInput& input);
    void StoreWps(const tagInput& input);
    void StoreConfiguration(const tagInput& input);

    WifiBlock m_wifi{};
    WorkModeBlock m_workMode{};
    PinBlock m_pin{};
    WpsBlock m_wps{};
    ConnectBlock m_connect{};
    bool m_connectRequested = false;
};

// The seen networks as the picker lists them: at most 20 of the count.
struct tagSeenNetwork
{
    QString ssid;
    std::uint32_t workMode = 0;
    std::uint32_t security = 0;
    std::uint32_t channel = 0;
    std::uint32_t signal = 0;
    std::uint32_t rate = 0;
};
std::vector<tagSeenNetwork> SeenNetworks(const ConfigBlock<1048>& list);

} // namespace Vantic
