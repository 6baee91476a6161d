#include "module/InfoMgr/DeviceMgr/ServerPorts.h"

#include <QtGlobal>

namespace Vantic {

namespace {

// Read at each call, so a test may point the client at a simulator started late.
unsigned short PortFromEnvironment(const char* name, unsigned short fallback)
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue(name, &ok);
    return ok && port > 0 && port <= 65535 ? static_cast<unsigned short>(port) : fallback;
}

} // namespace

unsigned short GetIPServerPort()
{
    return PortFromEnvironment("VANTIC_IPSERVER_PORT", kDefaultIPServerPort);
}

unsigned short GetSMSStatePort()
{
    return PortFromEnvironment("VANTIC_SMS_STATE_PORT", kDefaultSMSStatePort);
}

} // namespace Vantic
