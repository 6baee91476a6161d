#pragma once

#include "module/Public/Utilities/TextUtil.h"

#include <string>

namespace Vantic {

// How the address a login connects to is found. Devices, NVR servers and decoders map
// their own login types onto these.
enum class LoginAddressKind
{
    // An IPv4 or IPv6 address, used as stored.
    Address,
    // A host name, resolved by the name service; the first answer is used.
    DomainName,
    // An IP server or DDNS server asked for the device's current address.
    ResolveServer,
};

// How a resolution server is asked for a device.
enum class DeviceIdLookup
{
    // The device ID as serial number; when that fails, as the registered name.
    IdAsSerialThenName,
    // The device's name and serial number in one request.
    NameAndSerial,
};

// Where the server's own address comes from when it is not an IP address.
enum class ServerNameResolution
{
    // Resolved here first; no answer fails as NameNotResolved.
    Resolve,
    // Handed to the device library as stored.
    PassToLibrary,
};

// Which port the login uses after a server answered.
enum class ResolvedPort
{
    FromServer,
    Stored,
};

struct LoginAddressQuery
{
    LoginAddressKind kind = LoginAddressKind::Address;
    // Address or host name and port as stored with the device.
    std::string address;
    unsigned short port = 0;

    // ResolveServer only.
    std::string serverAddress;
    unsigned short serverPort = 0;
    ServerNameResolution serverName = ServerNameResolution::PassToLibrary;
    DeviceIdLookup lookup = DeviceIdLookup::IdAsSerialThenName;
    std::string deviceId;      // IdAsSerialThenName
    std::string deviceName;    // NameAndSerial
    std::string serialNumber;  // NameAndSerial
    ResolvedPort resolvedPort = ResolvedPort::Stored;
};

enum class LoginAddressError
{
    None,
    // A host name (the device's or the server's) has no address: the caller's DNS error.
    NameNotResolved,
    // The resolution server gave no address; the device library's last error says why.
    ServerFailed,
};

struct LoginAddress
{
    LoginAddressError error = LoginAddressError::None;
    // At most 64 characters, what the device records and the library's buffers hold.
    std::string address;
    unsigned short port = 0;

    bool IsValid() const { return error == LoginAddressError::None; }
};

// A query of kind with the fields that device, NVR server and decoder records share:
// the stored address and port and the resolution server's address.
template <class Record>
LoginAddressQuery LoginAddressQueryOf(const Record& data, LoginAddressKind kind)
{
    LoginAddressQuery query;
    query.kind = kind;
    query.address = FieldText(data.Address);
    query.port = data.Port;
    query.serverAddress = FieldText(data.IPServerAddr);
    return query;
}

// Finds the address and port a login connects to. Blocks for the name service and the
// resolution server; call it without holding a device's data lock.
LoginAddress ResolveLoginAddress(const LoginAddressQuery& query);

} // namespace Vantic
