#include "ResourceFixture.h"

#include "module/Public/Utilities/LoginAddress.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Vantic;
using VanticTest::CResourceTest;

class LoginAddressTest : public CResourceTest
{
protected:
    static LoginAddressQuery ServerQuery(const std::string& serverAddress)
    {
        LoginAddressQuery query;
        query.kind = LoginAddressKind::ResolveServer;
        query.port = 8000;
        query.serverAddress = serverAddress;
        query.serverPort = Site().Simulator().ResolverPort();
        return query;
    }
};

TEST_F(LoginAddressTest, EachKindGivesTheAddressAndPortALoginConnectsTo)
{
    struct Case
    {
        const char* what;
        LoginAddressQuery query;
        std::vector<std::string> addresses;  // any of them
        unsigned short port;
    };
    std::vector<Case> cases;
    {
        LoginAddressQuery query;
        query.address = "192.168.1.64";
        query.port = 8000;
        cases.push_back({"IPv4 address as stored", query, {"192.168.1.64"}, 8000});
        query.address = "fe80::1";
        cases.push_back({"IPv6 address as stored", query, {"fe80::1"}, 8000});
        query.kind = LoginAddressKind::DomainName;
        query.address = "localhost";
        cases.push_back({"host name", query,
                         {"127.0.0.1", "0000:0000:0000:0000:0000:0000:0000:0001"}, 8000});
    }
    {
        LoginAddressQuery query = ServerQuery("127.0.0.1");
        query.deviceId = "TDVR0001";
        query.resolvedPort = ResolvedPort::FromServer;
        cases.push_back({"device ID as serial, port from the server", query, {"127.0.0.1"},
                         Port("DVR-1")});
        query.deviceId = "IPC-1";
        query.resolvedPort = ResolvedPort::Stored;
        cases.push_back({"device ID as name, stored port", query, {"127.0.0.1"}, 8000});
    }
    {
        // A DDNS server given by name is resolved before it is asked.
        LoginAddressQuery query = ServerQuery("localhost");
        query.serverName = ServerNameResolution::Resolve;
        query.deviceId = "TIPC0001";
        query.resolvedPort = ResolvedPort::FromServer;
        cases.push_back({"server by host name", query, {"127.0.0.1"}, Port("IPC-1")});
    }
    {
        LoginAddressQuery query = ServerQuery("127.0.0.1");
        query.lookup = DeviceIdLookup::NameAndSerial;
        query.deviceName = "DVR-1";
        query.serialNumber = "TDVR0001";
        cases.push_back({"name and serial together", query, {"127.0.0.1"}, 8000});
    }
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        const LoginAddress found = ResolveLoginAddress(item.query);
        ASSERT_TRUE(found.IsValid());
        EXPECT_NE(std::find(item.addresses.begin(), item.addresses.end(), found.address),
                  item.addresses.end())
            << found.address;
        EXPECT_EQ(found.port, item.port);
    }
}

TEST_F(LoginAddressTest, FailuresSayWhetherANameOrTheServerFailed)
{
    LoginAddressQuery unknownHost;
    unknownHost.kind = LoginAddressKind::DomainName;
    unknownHost.address = "no-such-host.invalid";
    EXPECT_EQ(ResolveLoginAddress(unknownHost).error, LoginAddressError::NameNotResolved);

    LoginAddressQuery unknownServer = ServerQuery("no-such-host.invalid");
    unknownServer.serverName = ServerNameResolution::Resolve;
    unknownServer.deviceId = "TDVR0001";
    EXPECT_EQ(ResolveLoginAddress(unknownServer).error, LoginAddressError::NameNotResolved);

    // Neither as serial nor as name: the library's last error says why.
    LoginAddressQuery unknownDevice = ServerQuery("127.0.0.1");
    unknownDevice.deviceId = "NOSUCHSERIAL";
    const LoginAddress notFound = ResolveLoginAddress(unknownDevice);
    EXPECT_EQ(notFound.error, LoginAddressError::ServerFailed);
    EXPECT_TRUE(notFound.address.empty());
    EXPECT_EQ(DLK_GetLastError(), static_cast<uint32_t>(DLK_ERR_RESOLVE));

    // Asked by name and serial together, one request and no second try.
    LoginAddressQuery bothWrong = ServerQuery("127.0.0.1");
    bothWrong.lookup = DeviceIdLookup::NameAndSerial;
    bothWrong.deviceName = "nobody";
    bothWrong.serialNumber = "NOSUCHSERIAL";
    EXPECT_EQ(ResolveLoginAddress(bothWrong).error, LoginAddressError::ServerFailed);
}
