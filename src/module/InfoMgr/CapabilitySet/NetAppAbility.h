/*
 * Declares the plain records that hold what a device reports about its network services, from NTP
 * to HTTPS. Each is built from a piece of XML text, either through its constructor or by calling
 * Parse, and owns its nested records by value, so copying the outermost record copies the whole
 * tree. Values are limits and choices a caller can check settings against, and the present flag of
 * each record tells whether its part was found.
 */
#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

struct NtpAbility
{
    // False until Parse finds something that counts; the other members then hold just their
    // defaults.
    bool present = false;
    std::string intervalUnit;

    // The default argument makes this the default constructor too, which lets the record be a
    // plain member of another. Being explicit, it keeps a string from turning into a record
    // unnoticed.
    explicit NtpAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct NetworkInterfaceEntryAbility
{
    bool present = false;
    std::uint32_t id = 0;
    AbilityOpt type;
    AbilityRange MTU;

    explicit NetworkInterfaceEntryAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// At most "networkInterfaceNum" entries are read.
struct NetworkInterfaceAbility
{
    bool present = false;
    // The number the device states; it caps the reading and can exceed the size of entries.
    std::uint32_t networkInterfaceNum = 0;
    // In document order; an empty element still takes a place, with its present false.
    std::vector<NetworkInterfaceEntryAbility> entries;

    explicit NetworkInterfaceAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct NetAbility
{
    bool present = false;
    NetworkInterfaceAbility NetworkInterface;
    AbilityOpt multicastIpAddr;

    explicit NetAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct EmailAbility
{
    bool present = false;
    std::uint32_t receiverNum = 0;
    // False is also the starting value, so by itself it does not show that the device reported
    // anything.
    bool emailTest = false;

    explicit EmailAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct BonjourAbility
{
    bool present = false;
    bool enabled = false;

    explicit BonjourAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct SocksAbility
{
    bool present = false;
    AbilityOpt SOCKSVersion;
    AbilityOpt proxyIP;
    AbilityRange proxyPort;
    AbilityRange userNameLength;
    AbilityRange passwordLength;

    explicit SocksAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct QosAbility
{
    bool present = false;
    AbilityRange manageDscp;
    AbilityRange alarmDscp;
    AbilityRange videoDscp;
    AbilityRange audioDscp;
    AbilityOpt flagType;

    explicit QosAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct CertificateAbility
{
    bool present = false;
    AbilityOpt certtype;
    AbilityOpt fileType;
    AbilityOpt keyAlgorithm;
    AbilityOpt keyLen;
    AbilityOpt SignatureAlgorithm;

    explicit CertificateAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct HttpsAbility
{
    bool present = false;
    AbilityRange HTTPSPort;
    CertificateAbility Certificate;

    explicit HttpsAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The network application ability document: the device's network services.
struct NetAppAbility
{
    // Tells about the document as a whole; check the flag of the single service before using its
    // limits.
    bool present = false;
    NtpAbility NTP;
    NetAbility Net;
    EmailAbility Email;
    BonjourAbility Bonjour;
    SocksAbility SOCKS;
    QosAbility QoS;
    HttpsAbility HTTPS;

    explicit NetAppAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
