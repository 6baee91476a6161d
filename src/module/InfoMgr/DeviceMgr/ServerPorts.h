// The fixed ports of the servers that decoders and NVR servers (the IP server) and
// stream-media servers (their state queries) are reached on. A site on other ports (the
// simulator in tests, a lab) names them in the environment variables VANTIC_IPSERVER_PORT
// and VANTIC_SMS_STATE_PORT; without them, or with a value that is no port, the usual
// ports apply.
#pragma once

namespace Vantic {

constexpr unsigned short kDefaultIPServerPort = 7071;
constexpr unsigned short kDefaultSMSStatePort = 11119;

unsigned short GetIPServerPort();
unsigned short GetSMSStatePort();

} // namespace Vantic
