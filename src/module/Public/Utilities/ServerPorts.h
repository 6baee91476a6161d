// The ports of the servers that decoders and NVR servers (the IP server) and
// stream-media servers (their state queries) are reached on. They are settings of
// the module context (tagServerPorts): the usual ports unless the program or a test
// names others for its site (the simulator, a lab).
#pragma once

#include "module/Public/ModuleContext.h"

namespace Vantic {

constexpr unsigned short kDefaultIPServerPort = tagServerPorts{}.IPServer;
constexpr unsigned short kDefaultSMSStatePort = tagServerPorts{}.SMSState;

unsigned short GetIPServerPort();
unsigned short GetSMSStatePort();

// The ports a site names in VANTIC_IPSERVER_PORT and VANTIC_SMS_STATE_PORT; a
// variable that is missing or holds no port leaves the usual one. Read once by the
// program at start-up, which puts them into its context.
tagServerPorts ServerPortsFromEnvironment();

} // namespace Vantic
