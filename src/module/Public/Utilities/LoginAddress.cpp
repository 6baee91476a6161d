/*
 * Turns a login query into the address and port to connect to: the stored ones, the first answer
 * of the name service, or the answer of a resolution server. ResolveLoginAddress picks the way,
 * and AskResolveServer may look up the server's own name before it sends its requests through
 * AskServer. Results are built by Found, which limits the address length, or by Failed, which
 * leaves address and port at their defaults.
 */
#include "module/Public/Utilities/LoginAddress.h"

#include "module/Public/SoftAssert.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"

#include <devlink/Devlink.h>

#include <arpa/inet.h>

#include <cstdint>
#include <vector>

namespace Vantic {

namespace {

constexpr size_t kMaxAddressBytes = 64;

LoginAddress Failed(LoginAddressError error)
{
    LoginAddress result;
    result.error = error;
    return result;
}

LoginAddress Found(const std::string& address, unsigned short port)
{
    LoginAddress result;
    result.address = CutToByteLimit(address, kMaxAddressBytes);
    result.port = port;
    return result;
}

bool IsIPAddressText(const std::string& text)
{
    unsigned char buffer[16] = {};
    return inet_pton(AF_INET, text.c_str(), buffer) == 1
           || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// The first address of a host name; empty when the name service has none.
std::string FirstHostAddress(const std::string& hostName)
{
    const std::vector<std::string> addresses = GetHostAddresses(hostName);
    return addresses.empty() ? std::string() : addresses.front();
}

// One request to the resolution server; false when it gave no address.
bool AskServer(const std::string& serverAddress, unsigned short serverPort,
               const std::string& name, const std::string& serial, std::string& outAddress,
               unsigned short& outPort)
{
    // The extra zeroed byte keeps the text terminated when all 64 characters are used.
    char address[kMaxAddressBytes + 1] = {};
    uint32_t port = 0;
    const int answered = DLK_GetDVRIPByResolveSvr_EX(
        serverAddress.c_str(), serverPort, reinterpret_cast<const uint8_t*>(name.c_str()),
        static_cast<uint16_t>(name.size()), reinterpret_cast<const uint8_t*>(serial.c_str()),
        static_cast<uint16_t>(serial.size()), address, &port);
    // The outputs stay untouched on failure, so a second request starts with the caller's initial
    // values.
    if (answered == 0)
        return false;
    outAddress = FieldText(address, kMaxAddressBytes);
    outPort = static_cast<unsigned short>(port);
    return true;
}

LoginAddress AskResolveServer(const LoginAddressQuery& query)
{
    std::string serverAddress = query.serverAddress;
    // A server address that is already numeric skips the name service, even under Resolve.
    if (query.serverName == ServerNameResolution::Resolve && !IsIPAddressText(serverAddress)) {
        serverAddress = FirstHostAddress(serverAddress);
        if (serverAddress.empty())
            return Failed(LoginAddressError::NameNotResolved);
    }
    std::string address;
    unsigned short port = 0;
    bool answered = false;
    switch (query.lookup) {
    case DeviceIdLookup::IdAsSerialThenName:
        // The second request is sent only if the first fails; the same ID then moves from the
        // serial argument to the name argument.
        answered = AskServer(serverAddress, query.serverPort, std::string(), query.deviceId,
                             address, port)
                   || AskServer(serverAddress, query.serverPort, query.deviceId,
                                std::string(), address, port);
        break;
    case DeviceIdLookup::NameAndSerial:
        answered = AskServer(serverAddress, query.serverPort, query.deviceName,
                             query.serialNumber, address, port);
        break;
    }
    if (!answered)
        return Failed(LoginAddressError::ServerFailed);
    // With Stored, the port the server answered is dropped: an answer of 9000 for a device stored
    // with 8000 still gives 8000.
    return Found(address, query.resolvedPort == ResolvedPort::FromServer ? port : query.port);
}

} // namespace

LoginAddress ResolveLoginAddress(const LoginAddressQuery& query)
{
    switch (query.kind) {
    case LoginAddressKind::Address:
        return Found(query.address, query.port);
    case LoginAddressKind::DomainName: {
        const std::string address = FirstHostAddress(query.address);
        if (address.empty())
            return Failed(LoginAddressError::NameNotResolved);
        return Found(address, query.port);
    }
    case LoginAddressKind::ResolveServer:
        return AskResolveServer(query);
    }
    // Each listed kind has returned by now, so only a value outside the enumeration gets here.
    VANTIC_ASSERT(!"a login address kind without a case", {});
    return Failed(LoginAddressError::ServerFailed);
}

} // namespace Vantic
