#include "module/Public/Utilities/ServerPorts.h"

#include <QtGlobal>

namespace Vantic {

namespace {

unsigned short PortFromEnvironment(const char* name, unsigned short fallback)
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue(name, &ok);
    return ok && port > 0 && port <= 65535 ? static_cast<unsigned short>(port) : fallback;
}

} // namespace

// Read at each call, so a test may point the client at a simulator started late.
unsigned short GetIPServerPort()
{
    return CModuleContext::Current().GetServerPorts().IPServer;
}

unsigned short GetSMSStatePort()
{
    return CModuleContext::Current().GetServerPorts().SMSState;
}

tagServerPorts ServerPortsFromEnvironment()
{
    tagServerPorts ports;
    ports.IPServer = PortFromEnvironment("VANTIC_IPSERVER_PORT", ports.IPServer);
    ports.SMSState = PortFromEnvironment("VANTIC_SMS_STATE_PORT", ports.SMSState);
    return ports;
}

} // namespace Vantic
